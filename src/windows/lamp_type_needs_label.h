#pragma once
// Under the chart, whose bars follow the floor model: what one lamp of each
// type, of its default length and beam at the main window's height, needs, for the floor's mean and for
// 90 % of the floor, with the cost a month and a year, and the old rule's
// watts beside. The session works the figures out; the label writes them
// while the chart's page (its parent) is on show, and again when the session
// changes then; hidden while there is nothing to say.

#include <QLabel>

class TankSession;

class LampTypeNeedsLabel : public QLabel {
    Q_OBJECT
public:
    LampTypeNeedsLabel(TankSession &session, QChar decimalSeparator, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    TankSession &m_session;
    QChar m_decimalSeparator;
};
