#pragma once
// Where top-level windows open: wholly inside the free area of their screen
// (the screen less its panels), the frame the window manager draws included,
// so that a title bar is never above the screen nor a button below it. A
// window larger than that area is made as large as the area and its content
// scrolls; the forms keep their pixel layout inside the scrolled area.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;
struct WindowPlace;

// The frame the window manager draws around the window: its own once it is
// framed, otherwise that of another framed window of the program, otherwise
// a usual caption and border.
QMargins frameMarginsOf(const QWidget *window);

// The free area of the screen the window is on.
QRect freeAreaOf(const QWidget *window);

// The window's frame as it would stand with its corner at `frameTopLeft`.
QRect frameAt(const QWidget *window, QPoint frameTopLeft);

// Whether the frame lies wholly in the free area of one of the screens.
bool wholeOnAScreen(const QRect &frame);

// The frame's corner nearest to `frame`'s that keeps the whole frame inside
// `area`; a frame larger than the area keeps its top left corner inside.
QPoint cornerInside(const QRect &frame, const QRect &area);

// Puts the window's frame at `frameTopLeft`. Before the window manager has
// framed the window, the client area goes where the frame expected around it
// leaves it, since a move then places the client area itself on some
// desktops (X11) and the frame would land a title bar higher.
void moveFrameTo(QWidget *window, QPoint frameTopLeft);

// Shrinks the window to the free area when its frame does not fit there,
// letting its content scroll.
void fitToFreeArea(QWidget *window);

// Where the frame put at `frameTopLeft` would run past the free area of the
// screen that holds that corner, the window shrinks to end there, its content
// scrolling: a place the keeper chose is kept when the window has grown
// since (a page arranged for a narrower screen is taller). Not below half
// the free area either way: such a place is left to the caller's usual one.
void shrinkToFitFrom(QWidget *window, QPoint frameTopLeft);

// Fits the window and puts it where the keeper left it, `left` being the
// corner of its frame (shrinkToFitFrom where it has grown since); where that
// place is unknown or no longer wholly on a screen, beside its owner
// (placeBesideOwner).
void placeWhereLeft(QWidget *window, const WindowPlace &left);

// Fits the window and puts its frame in the middle of the free area.
void centreOnScreen(QWidget *window);

// Fits the window and moves its frame to `frameTopLeft`, or as near as keeps
// it inside the free area.
void moveInsideScreen(QWidget *window, QPoint frameTopLeft);

// Where a window opened next to `other` covers it least: beside it where the
// screen has room, otherwise where the overlap is smallest. The corner of
// the frame.
QPoint placeBeside(const QWidget *window, const QWidget *other);
// A child window's place when it opens: beside its owner while that is on
// show (placeBeside), otherwise centred. Where the two fit side by side only
// once the owner moves, an owner the keeper has not moved moves.
void placeBesideOwner(QWidget *window);

// A form laid out in pixels, its controls placed on the window itself, gets
// a scrolled area (ScrollTresc) holding them on a panel of the form's size
// (PanelTresc). Keys, tab order and names stay as they were. Done once;
// nothing happens to a window that already scrolls.
void scrollFormContents(QWidget *window);
