#include "shell.h"

#include "failure.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QLabel>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

ScopedBoxRecorder *activeRecorder = nullptr;

bool recordBox(BoxKind kind, const QString &text, const QString &caption, bool *answer)
{
    ScopedBoxRecorder *recorder = activeRecorder;
    if (!recorder)
        return false;
    const BoxCall call{kind, text, caption};
    recorder->calls.append(call);
    if (recorder->onBox)
        recorder->onBox(call);
    if (answer)
        *answer = recorder->answers.isEmpty() ? true : recorder->answers.takeFirst();
    return true;
}

// The window the last box belonged to.
QPointer<QWidget> lastBoxOwner;

QWidget *boxParent()
{
    // A box belongs to the window that opened it: transient for it, so it
    // stays above it and gets no task-bar entry of its own; application
    // modality blocks every window while it is open. That window is the
    // active one, except right after another box has closed (the notice
    // after the delete question), when the desktop has not yet given the
    // activation back: then it is the window the closed box belonged to.
    QWidget *owner = QApplication::activeWindow();
    if (owner && owner->isVisible())
        return lastBoxOwner = owner;
    if (lastBoxOwner && lastBoxOwner->isVisible())
        return lastBoxOwner;
    return nullptr;
}

// A quoted value in a box text ("'%s' is not a valid integer value") is what
// the user pasted or the plant file holds, of any length. Past 60 characters
// it keeps its first and last characters around "…": that still shows what
// was meant (no whole number has more than 11 characters, no plant name more
// than 60), takes a few lines of the narrowest box at most, and the rest of
// the text reads as always. The cut is made here rather than where the
// failure is raised, since only a box knows what it can show: the failure
// keeps the whole value.
constexpr qsizetype QuotedValueLength = 60;

// When the window manager's frame is not known yet, this much is kept free
// around a box for its title bar and borders.
constexpr int FrameAllowanceHeight = 48;
constexpr int FrameAllowanceWidth = 16;

QString withQuotedValueCut(const QString &text)
{
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = text.lastIndexOf(u'\'');
    if (open < 0 || close - open - 1 <= QuotedValueLength)
        return text;
    const QStringView value = QStringView(text).sliced(open + 1, close - open - 1);
    return text.first(open + 1) + cutInTheMiddle(value, QuotedValueLength) + text.sliced(close);
}

// The room a box may take: the screen's available area less the frame.
QSize roomForBox(const QWidget *box)
{
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect frame = box->frameGeometry();
    const int extraWidth = std::max(frame.width() - box->width(), FrameAllowanceWidth);
    const int extraHeight = std::max(frame.height() - box->height(), FrameAllowanceHeight);
    return {available.width() - extraWidth, available.height() - extraHeight};
}

// Gives the box `text`, cut in the middle no more than needed for the box
// to fit the screen's available area with its buttons: `show` puts a text
// into the box and lays it out. A text that fits is shown as it is.
void showFitting(QWidget *box, const QString &text, const std::function<void(const QString &)> &show)
{
    const QSize room = roomForBox(box);
    const auto fits = [&](const QString &candidate) {
        show(candidate);
        return box->width() <= room.width() && box->height() <= room.height();
    };
    if (fits(text))
        return;
    // More characters than the screen could hold even in the narrowest
    // letters never fit: laying them out would only cost time.
    const QFontMetrics metrics(box->font());
    const qsizetype screenful = qsizetype(room.width() / std::max(1, metrics.horizontalAdvance(u'.')) + 1)
        * (room.height() / std::max(1, metrics.lineSpacing()) + 1);
    qsizetype low = 1; // "…" alone always fits
    qsizetype high = std::min(text.size() - 1, screenful);
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(cutInTheMiddle(text, middle)))
            low = middle;
        else
            high = middle - 1;
    }
    show(cutInTheMiddle(text, low));
}

// The question and error boxes: the desktop's standard box, kept on the
// screen whatever its text.
class ScreenBoundBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The standard box sizes itself to its text as it is shown.
        QMessageBox::showEvent(event);
        const QPoint centre = frameGeometry().center();
        showFitting(this, text(), [this](const QString &candidate) {
            setText(candidate);
            adjustSize();
        });
        const QScreen *screen = this->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        QRect placed = frameGeometry();
        placed.moveCenter(centre);
        // Smaller now, it stays where it was centred, within the screen.
        placed.moveLeft(std::clamp(placed.left(), available.left(),
                                   std::max(available.left(), available.x() + available.width() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), available.top(),
                                  std::max(available.top(), available.y() + available.height() - placed.height())));
        move(placed.topLeft());
    }
};

// The question box can only be answered: Esc and the close box do nothing.
class QuestionBox : public ScreenBoundBox {
public:
    using ScreenBoundBox::ScreenBoundBox;
    bool answered = false;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        ScreenBoundBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!answered) {
            event->ignore();
            return;
        }
        ScreenBoundBox::closeEvent(event);
    }
};

QString expandTabs(const QString &text)
{
    QString out;
    out.reserve(text.size());
    int column = 0;
    for (const QChar c : text) {
        if (c == u'\t') {
            const int spaces = 8 - column % 8;
            out.append(QString(spaces, u' '));
            column += spaces;
        } else {
            out.append(c);
            column = (c == u'\n') ? 0 : column + 1;
        }
    }
    return out;
}

} // namespace

QString deriveApplicationTitle(const QString &executablePath)
{
    const qsizetype slash = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    QString name = executablePath.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    // The first letter is capitalised so that an executable installed under a
    // lower-case name, as on Linux, still shows as "Fitolum".
    if (!name.isEmpty())
        name = name.left(1).toUpper() + name.mid(1).toLower();
    return name;
}

QString applicationTitle()
{
    static const QString title = deriveApplicationTitle(QCoreApplication::applicationFilePath());
    return title;
}

QString cutInTheMiddle(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text.toString();
    qsizetype head = (length - 1) / 2;
    qsizetype tail = length - 1 - head;
    // Never half of a character that takes two code units.
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.first(head).toString() + u'…' + text.last(tail).toString();
}

QString withFullStop(const QString &text)
{
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void showNotice(const QString &text)
{
    if (recordBox(BoxKind::Notice, text, applicationTitle(), nullptr))
        return;

    QDialog box(boxParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                 | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("ShowNotice"));
    box.setWindowTitle(applicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(QApplication::font("QMessageBox"));

    auto *label = new QLabel(&box);
    label->setObjectName(QStringLiteral("text"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int halfScreen = screen ? screen->availableGeometry().width() / 2 : 640;
    label->setMaximumWidth(halfScreen);

    auto *ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(14);
    layout->addWidget(label);
    layout->addLayout(buttons);

    showFitting(&box, withQuotedValueCut(expandTabs(text)), [&box, label, halfScreen](const QString &candidate) {
        label->setText(candidate);
        // A short text keeps its natural width; a long one wraps at half the screen.
        const int natural = label->fontMetrics().boundingRect(QRect(0, 0, halfScreen, 10000), Qt::TextExpandTabs,
                                                              candidate).width();
        label->setMinimumWidth(std::min(natural + 2, halfScreen));
        box.adjustSize();
    });
    if (screen)
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

bool askYesNo(const QString &text, const QString &caption)
{
    bool answer = true;
    if (recordBox(BoxKind::Question, text, caption, &answer))
        return answer;

    QuestionBox box(QMessageBox::Question, caption, withQuotedValueCut(text), QMessageBox::Yes | QMessageBox::No,
                    boxParent());
    box.setObjectName(QStringLiteral("AskYesNo"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box] { box.answered = true; });
    box.exec();
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

bool confirm(const QString &text, const QString &caption)
{
    bool answer = true;
    if (recordBox(BoxKind::Question, text, caption, &answer))
        return answer;

    ScreenBoundBox box(QMessageBox::Question, caption, withQuotedValueCut(text), QMessageBox::Yes | QMessageBox::No,
                       boxParent());
    box.setObjectName(QStringLiteral("Confirm"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> askText(const QString &prompt, const QString &caption, const QString &initial,
                               int maxLength)
{
    if (ScopedBoxRecorder *recorder = activeRecorder) {
        recorder->textQuestions.append(prompt);
        if (recorder->textAnswers.isEmpty())
            return std::nullopt;
        return recorder->textAnswers.takeFirst().left(maxLength);
    }
    QDialog dialog(boxParent());
    dialog.setObjectName(QStringLiteral("AskText"));
    dialog.setWindowTitle(caption);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto *field = new QLineEdit(initial, &dialog);
    field->setObjectName(QStringLiteral("EOdpowiedz"));
    field->setMaxLength(maxLength);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
    field->setAccessibleName(prompt);
    field->selectAll();
    label->setBuddy(field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

void showFailure(const QString &text)
{
    if (recordBox(BoxKind::Failure, text, applicationTitle(), nullptr))
        return;

    ScreenBoundBox box(QMessageBox::Critical, applicationTitle(), withQuotedValueCut(withFullStop(text)),
                       QMessageBox::Ok, boxParent());
    box.setObjectName(QStringLiteral("ShowFailure"));
    // Failure texts quote what the user typed or the file holds; markup in
    // them is text, as in the other two boxes.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void installDesktopTranslations()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return;
    auto *candidate = new QTranslator(QCoreApplication::instance());
    if (candidate->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(candidate);
        translator = candidate;
    } else {
        delete candidate;
    }
}

void runGuarded(const std::function<void()> &handler) noexcept
{
    try {
        try {
            handler();
        } catch (const Failure &failure) {
            showFailure(failure.text());
        } catch (const std::bad_alloc &) {
            showFailure(QStringLiteral("Out of memory"));
        } catch (const std::exception &error) {
            showFailure(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            showFailure(QCoreApplication::translate("Shell", "Nieznany błąd"));
        }
    } catch (...) {
        // Showing the box itself failed; there is nothing left to tell the user with.
    }
}

ScopedBoxRecorder::ScopedBoxRecorder()
{
    activeRecorder = this;
}

ScopedBoxRecorder::~ScopedBoxRecorder()
{
    if (activeRecorder == this)
        activeRecorder = nullptr;
}

QStringList ScopedBoxRecorder::texts() const
{
    QStringList out;
    for (const BoxCall &call : calls)
        out.append(call.text);
    return out;
}
