#include "lamp_type_needs_label.h"

#include "day_figures.h"
#include "floor_advice.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QEvent>

using namespace Qt::StringLiterals;

LampTypeNeedsLabel::LampTypeNeedsLabel(TankSession &session, QChar decimalSeparator, QWidget *parent)
    : QLabel(parent), m_session(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"LabPotrzebaLamp"_s);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(tr("Potrzeba lamp według modelu światła przy dnie"));
    hide();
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
    QStringList lines{tr("Wykres i „Ilość watów” według dawnej reguły (jak w oknie głównym). Z modelu światła "
                         "przy dnie, jedna lampa o domyślnej długości i kącie:")};
    for (LampTypeNeed need : lampTypeNeeds(*m_session.calculation(), m_session.lighting(), figures.lighting.par)) {
        // Priced as the chart is: by the schedule and tariff where they are on.
        if (figures.day.shown && need.physics.available) {
            const std::optional<CostFigures> cost =
                typeCostAt(figures.day, need.physics.setup.lampType, need.physics.wattsForFloor);
            need.physics.monthlyCostForFloor = cost ? cost->monthCost : 0;
            need.physics.yearlyCostForFloor = cost ? cost->yearCost : 0;
        }
        lines.append(lampTypeNeedText(need, m_decimalSeparator));
    }
    setAnnouncedText(this, lines.join(u'\n'));
    show();
}
