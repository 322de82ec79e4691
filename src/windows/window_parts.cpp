#include "window_parts.h"

#include "version.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPalette>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

void installFontSubstitutions()
{
    // Only the fonts the program carries: their metrics are the ones the
    // layout was measured with.
    QFont::insertSubstitution(WindowFontFamily, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(FieldFontFamily, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(FixedFontFamily, QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(TitleFontFamily, QStringLiteral("Liberation Serif"));
}

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont windowFont(int pixels, bool bold)
{
    return pixelFont(WindowFontFamily, pixels, bold);
}

void finishForm(QWidget *window, FormFonts fonts)
{
    window->setWindowTitle(titleWithVersion(window->windowTitle()));
    if (fonts == FormFonts::Now)
        fixFontsToLayout(window);
    nameControlsAfterTheirLabels(window);
    nameCaptionsByTheirText(window);
    describeControlsByTheirHints(window);
    exposeAsWindow(window, window->windowType() == Qt::Dialog);
}

namespace {

void fixFontToLayout(QWidget *widget)
{
    // Only fonts the form sets, and those of controls with a style sheet of
    // their own, which no longer follow their parent's font. A control left
    // with the desktop's font keeps it.
    if (!widget->testAttribute(Qt::WA_SetFont) && widget->styleSheet().isEmpty())
        return;
    QFont font = widget->font();
    const bool pointSized = font.pixelSize() <= 0 && font.pointSizeF() > 0;
    if (!pointSized && font.hintingPreference() == QFont::PreferVerticalHinting)
        return;
    if (pointSized)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    widget->setFont(font);
}

} // namespace

void fixFontsToLayout(QWidget *window)
{
    // Parents first: a child that only inherits its font has the pixel size
    // and the hinting by the time it is reached and is left alone.
    fixFontToLayout(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        fixFontToLayout(child);
}

void nameControlsAfterTheirLabels(QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        QWidget *control = label->buddy();
        if (!control)
            continue;
        QString name = label->text();
        while (!name.isEmpty() && (name.back() == u'.' || name.back() == u':' || name.back() == u' '))
            name.chop(1);
        control->setAccessibleName(name.simplified());
    }
}

QString spokenText(const QString &visibleText)
{
    QString text = visibleText.simplified();
    // Two dots or more at the end are a leader; one is a full stop.
    qsizetype dots = 0;
    while (dots < text.size() && text.at(text.size() - 1 - dots) == u'.')
        ++dots;
    if (dots >= 2)
        text = text.chopped(dots).trimmed();
    return text;
}

QString textWithoutKey(const QString &text)
{
    static const QRegularExpression keyInBrackets(uR"(\s*\(&\d\))"_s);
    QString plain = text;
    plain.remove(keyInBrackets);
    QString spoken;
    spoken.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == u'&' && i + 1 < plain.size())
            ++i;
        spoken.append(plain.at(i));
    }
    return spoken;
}

void nameAfterLabel(QWidget *control, QLabel *label)
{
    QString name = textWithoutKey(label->text());
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u':' || name.back() == u' '))
        name.chop(1);
    control->setAccessibleName(name);
    label->setBuddy(control);
}

void nameCaptionsByTheirText(QWidget *window)
{
    const auto nameIfPadded = [](QWidget *widget, QString text) {
        if (!widget->accessibleName().isEmpty())
            return;
        // "&" marks the Alt letter; "&&" stands for one "&".
        QString shown;
        shown.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'&' && i + 1 < text.size())
                ++i;
            shown.append(text.at(i));
        }
        text = shown;
        if (const QString spoken = spokenText(text); spoken != text)
            widget->setAccessibleName(spoken);
    };
    for (QLabel *label : window->findChildren<QLabel *>())
        nameIfPadded(label, label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        nameIfPadded(button, button->text());
}

namespace {

const char *const WindowRoleProperty = "fitolumAccessibleRole";

QAccessibleInterface *windowAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->isWindow()) {
        const QVariant role = widget->property(WindowRoleProperty);
        return role.isValid() ? new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt())) : nullptr;
    }
    // The forms' panels only group controls: read as frames, they would
    // sound like windows of their own.
    if (object->metaObject() == &QFrame::staticMetaObject && object->objectName().startsWith(u"Panel"_s)
        && widget->window()->property(WindowRoleProperty).isValid())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void exposeAsWindow(QWidget *window, bool dialog)
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(WindowRoleProperty, int(dialog ? QAccessible::Dialog : QAccessible::Window));
}

void setAnnouncedText(QLabel *label, const QString &text)
{
    if (label->text() == text && label->accessibleDescription() == text)
        return;
    label->setText(text);
    label->setAccessibleDescription(text);
    QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void describeControlsByTheirHints(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty() && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(control->toolTip());
    }
}

void fitLabelsToText(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        fitLabelToText(label);
}

void fitLabelToText(QLabel *label)
{
    label->adjustSize();
    widenLabelToText(label);
}

int labelInkWidth(const QLabel *label)
{
    const QMargins margins = label->contentsMargins();
    // Line by line: measured whole, the lines of a text would count as one.
    int widest = 0;
    for (const QString &line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().boundingRect(line).right() + 1);
    return widest + 2 * label->margin() + margins.left() + margins.right();
}

void widenLabelToText(QLabel *label)
{
    const int needed = std::max(label->sizeHint().width(), labelInkWidth(label));
    if (needed > label->width())
        label->resize(needed, label->height());
}

QSize innerSizeOf(int outerWidth, int outerHeight)
{
    constexpr int Border = 4;
    constexpr int Caption = 19;
    return {outerWidth - 2 * Border, outerHeight - 2 * Border - Caption};
}

QString titleWithVersion(const QString &title)
{
    return title.arg(QLatin1String(ProgramVersion));
}

void clearComboBox(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->clearEditText();
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    return label;
}

QToolButton *makeSpeedButton(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(windowFont(11, true));
    setTextColour(button, Navy);
    button->setGeometry(place);
    return button;
}

QFrame *addPanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

QLineEdit *addReadOnlyField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::TabFocus);
    field->setFont(windowFont(11));
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(shadow); background: palette(base);"
                                        " padding: 0px 2px; }"));
    return field;
}

QLabel *addCaption(QWidget *parent, const char *name, const QString &text, bool bold)
{
    QLabel *label = makeLabel(parent, name, text, {});
    label->setFont(windowFont(11, bold));
    return label;
}
