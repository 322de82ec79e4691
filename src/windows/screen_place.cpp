#include "screen_place.h"

#include "window_place.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A caption and border as most window managers draw them; used only until
// the program has a framed window to measure.
const QMargins UsualFrame(1, 20, 1, 1);

QMargins framedMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

bool guessedFrame(const QWidget *window)
{
    return window->windowHandle() == nullptr || window->windowHandle()->frameMargins().isNull();
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The window manager may frame the window differently from the guess: once
// it has, a frame that sticks out is brought back inside.
void checkOnceFramed(QWidget *window)
{
    if (!guessedFrame(window))
        return;
    QTimer::singleShot(300, window, [target = QPointer<QWidget>(window)] {
        if (!target || !target->isVisible() || guessedFrame(target))
            return;
        const QRect area = freeAreaOf(target);
        if (area.contains(target->frameGeometry()))
            return;
        fitToFreeArea(target);
        target->move(cornerInside(target->frameGeometry(), area));
    });
}

} // namespace

QMargins frameMarginsOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (const QMargins margins = framedMargins(other); !margins.isNull())
            return margins;
    }
    return UsualFrame;
}

QRect freeAreaOf(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect frameAt(const QWidget *window, QPoint frameTopLeft)
{
    const QMargins margins = frameMarginsOf(window);
    return {frameTopLeft, window->size().grownBy(margins)};
}

bool wholeOnAScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QScreen *screen) { return screen->availableGeometry().contains(frame); });
}

QPoint cornerInside(const QRect &frame, const QRect &area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

void moveFrameTo(QWidget *window, QPoint frameTopLeft)
{
    if (window->isVisible() && !guessedFrame(window)) {
        window->move(frameTopLeft);
        return;
    }
    const QMargins margins = frameMarginsOf(window);
    window->setGeometry(QRect(frameTopLeft + QPoint(margins.left(), margins.top()), window->size()));
}

void shrinkToFitFrom(QWidget *window, QPoint frameTopLeft)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto holder = std::find_if(screens.begin(), screens.end(), [frameTopLeft](const QScreen *screen) {
        return screen->availableGeometry().contains(frameTopLeft);
    });
    if (holder == screens.end())
        return;
    const QRect area = (*holder)->availableGeometry();
    const QRect frame = frameAt(window, frameTopLeft);
    if (area.contains(frame))
        return;
    const QMargins margins = frameMarginsOf(window);
    const QSize room(area.right() + 1 - frameTopLeft.x() - margins.left() - margins.right(),
                     area.bottom() + 1 - frameTopLeft.y() - margins.top() - margins.bottom());
    // Not into a corner: a place that leaves the window less than half the
    // screen is given up for the usual one.
    if (room.width() < area.width() / 2 || room.height() < area.height() / 2)
        return;
    const QSize fitted = window->size().boundedTo(room);
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
}

void placeWhereLeft(QWidget *window, const WindowPlace &left)
{
    fitToFreeArea(window);
    if (left.known)
        shrinkToFitFrom(window, {left.x, left.y});
    if (left.known && wholeOnAScreen(frameAt(window, {left.x, left.y})))
        moveFrameTo(window, {left.x, left.y});
    else
        placeBesideOwner(window);
}

void fitToFreeArea(QWidget *window)
{
    const QRect area = freeAreaOf(window);
    if (area.isEmpty())
        return;
    const QMargins margins = frameMarginsOf(window);
    const QSize room = area.size().shrunkBy(margins);
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    scrollFormContents(window);
    // A scroll bar along one side takes room the content had on the other:
    // given back where the screen has it, so that only one side scrolls.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize wanted = size;
    if (size.height() > room.height())
        wanted.rwidth() += bar;
    if (size.width() > room.width())
        wanted.rheight() += bar;
    const QSize fitted = wanted.boundedTo(room);
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
}

namespace {

// The place the program last gave a window; a window found elsewhere was
// moved by the keeper, and the program leaves it there.
const char *const PlacedAt = "fitolumPlacedAt";

void notePlace(QWidget *window)
{
    window->setProperty(PlacedAt, window->pos());
}

bool movedByKeeper(const QWidget *window)
{
    const QVariant placed = window->property(PlacedAt);
    return !placed.isValid() || placed.toPoint() != window->pos();
}

} // namespace

void centreOnScreen(QWidget *window)
{
    fitToFreeArea(window);
    QRect frame = frameAt(window, {});
    frame.moveCenter(freeAreaOf(window).center());
    moveFrameTo(window, cornerInside(frame, freeAreaOf(window)));
    checkOnceFramed(window);
    notePlace(window);
}

void moveInsideScreen(QWidget *window, QPoint frameTopLeft)
{
    fitToFreeArea(window);
    moveFrameTo(window, cornerInside(frameAt(window, frameTopLeft), freeAreaOf(window)));
    checkOnceFramed(window);
}

QPoint placeBeside(const QWidget *window, const QWidget *other)
{
    const QRect area = freeAreaOf(window);
    const QRect otherFrame = other->frameGeometry();
    const QRect frame = frameAt(window, {});
    // Right, left, below, above: each as near the other window as the screen
    // allows, and the first that leaves it uncovered wins.
    const QPoint wanted[] = {
        {otherFrame.right() + 1, otherFrame.top()},
        {otherFrame.left() - frame.width(), otherFrame.top()},
        {otherFrame.left(), otherFrame.bottom() + 1},
        {otherFrame.left(), otherFrame.top() - frame.height()},
    };
    QPoint best;
    qint64 bestOverlap = -1;
    for (const QPoint corner : wanted) {
        const QPoint inside = cornerInside(QRect(corner, frame.size()), area);
        const qint64 covered = overlap(QRect(inside, frame.size()), otherFrame);
        if (bestOverlap < 0 || covered < bestOverlap) {
            best = inside;
            bestOverlap = covered;
        }
    }
    return best;
}

void scrollFormContents(QWidget *window)
{
    if (window->findChild<QScrollArea *>(u"ScrollTresc"_s, Qt::FindDirectChildrenOnly))
        return;
    if (window->layout()) {
        // A window laid out by a layout scrolls by having it built so.
        return;
    }
    // The order Tab follows, kept across the move.
    QList<QWidget *> tabChain;
    for (QWidget *next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
        if (window->isAncestorOf(next))
            tabChain.append(next);
    }

    auto *panel = new QWidget;
    panel->setObjectName(u"PanelTresc"_s);
    panel->resize(window->size());
    panel->setMinimumSize(window->size());
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(panel);
        child->setGeometry(place);
        if (!hidden)
            child->show();
    }

    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(u"ScrollTresc"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(panel);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    scroll->show();

    for (qsizetype i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain.at(i - 1), tabChain.at(i));
    // The focused control stays in view as Tab moves through the form.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, panel](QWidget *, QWidget *now) {
        if (now && panel->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
}

void placeBesideOwner(QWidget *window)
{
    QWidget *owner = window->parentWidget();
    if (!owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    QPoint corner = placeBeside(window, owner);
    // A screen wide enough for the pair side by side, while the owner sits
    // where the program put it (in the middle, leaving too little room on
    // either side): the owner steps aside so that the pair stands centred
    // together, and neither covers the other.
    const QRect area = freeAreaOf(window);
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frame = frameAt(window, {}).size();
    if (overlap(QRect(corner, frame), ownerFrame) > 0 && !movedByKeeper(owner)
        && ownerFrame.width() + frame.width() <= area.width() && area.contains(ownerFrame)) {
        const int left = area.left() + (area.width() - ownerFrame.width() - frame.width()) / 2;
        moveInsideScreen(owner, {left, ownerFrame.top()});
        notePlace(owner);
        corner = placeBeside(window, owner);
    }
    moveInsideScreen(window, corner);
}
