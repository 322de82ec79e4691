/*
 * Writes one line per lamp type with what it needs, under a header naming the rule the chart
 * follows, and only while its parent page is shown. It filters the parent's Show events and
 * follows the session's changed signal, but refreshes on a change only while the parent is
 * visible, so a hidden page costs nothing. With no calculation or no lighting figures it empties
 * and hides itself.
 */
#include "lamp_type_needs_label.h"

#include "floor_advice.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

LampTypeNeedsLabel::LampTypeNeedsLabel(TankSession &session, QChar decimalSeparator, QWidget *parent)
    : QLabel(parent), m_session(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"LabPotrzebaLamp"_s);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(tr("Potrzeba lamp według modelu światła przy dnie"));
    hide();
    // Without a parent nothing ever refreshes the label: no filter is installed, and the changed
    // handler needs a visible parent.
    if (parent)
        parent->installEventFilter(this);
    connectGuarded(&m_session, &TankSession::changed, this, [this] {
        if (parentWidget() && parentWidget()->isVisible())
            refresh();
    });
}

bool LampTypeNeedsLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Show)
        runGuarded([this] { refresh(); });
    return QLabel::eventFilter(watched, event);
}

void LampTypeNeedsLabel::refresh()
{
    const TankFigures &figures = m_session.figures();
    if (!m_session.calculation() || !figures.lighting.available) {
        setAnnouncedText(this, QString());
        hide();
        return;
    }
    // One type without the floor model switches the header to the old rule's text.
    const bool everyType = std::all_of(figures.typeNeeds.cbegin(), figures.typeNeeds.cend(),
                                       [](const LampTypeNeed &need) { return need.physics.available; });
    QStringList lines{everyType ? tr("Wykres, „Ilość watów” i koszty z modelu światła przy dnie (słupki: %1 % dna), kreska "
                         "na słupku mocy to dawna reguła z okna głównego. Jedna lampa o domyślnej długości i kącie:")
                          .arg(formatFixed(100 * FloorShareTarget, 0, m_decimalSeparator))
                                : tr("Model światła przy dnie nie obliczy tu każdego rodzaju lamp: wykres według "
                                     "dawnej reguły (jak w oknie głównym). Jedna lampa o domyślnej długości i kącie:")};
    // Worked out and priced once by the session.
    for (const LampTypeNeed &need : figures.typeNeeds)
        lines.append(lampTypeNeedText(need, m_decimalSeparator));
    // The text format is plain, so the figures show exactly as written, one per line.
    setAnnouncedText(this, lines.join(u'\n'));
    show();
}
