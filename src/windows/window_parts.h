#pragma once
// Building blocks shared by the windows. The windows' forms (.ui files) place
// every control at a fixed pixel position; what is done here keeps the texts
// fitting those places (fonts of known metrics at fixed pixel sizes, labels
// sized to their texts) and gives every form the same finishing touches.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QComboBox;
class QLineEdit;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// The font families the forms name. Fonts of these names are rarely
// installed; installFontSubstitutions maps each to the metric-compatible font
// the program carries (window_fonts.h).
inline const QString WindowFontFamily = QStringLiteral("MS Sans Serif");
inline const QString FixedFontFamily = QStringLiteral("Courier");   // plant lines
inline const QString TitleFontFamily = QStringLiteral("Times New Roman");
inline const QString FieldFontFamily = QStringLiteral("Arial");     // the add window's fields

void installFontSubstitutions();

// Fonts for windows built in code: a family at a pixel size, hinted
// vertically only (see fixFontsToLayout); the window font at 11 pixels.
QFont pixelFont(const QString &family, int pixels, bool bold = false);
QFont windowFont(int pixels = 11, bool bold = false);

// What every form needs once it is set up: the program's version in place of
// the "%1" of its title, fonts fixed to the layout (fixFontsToLayout),
// accessible names after the labels (nameControlsAfterTheirLabels) and
// accessible descriptions after the hints (describeControlsByTheirHints).
// A window made at start but shown only later may leave its fonts to its
// first show: they are what it is drawn with, and loading them costs every
// start that never shows it.
enum class FormFonts { Now, Later };
void finishForm(QWidget *window, FormFonts fonts = FormFonts::Now);

// The forms are laid out in pixels for a screen of 96 dots per inch, where a
// font of 8 points is 11 pixels high. Designer files hold point sizes: this
// fixes every font of the window to the pixel size its points have at 96 dpi,
// so that the texts fill the places they were laid out for on any screen, and
// lets hinting move the letters vertically only: full hinting, if the system
// asks for it, rounds every letter's width and lengthens a line by several
// pixels, where the layout was measured with the widths unrounded.
void fixFontsToLayout(QWidget *window);

// Gives each control that a label of the window names as its buddy the text
// of that label as its accessible name (without the label's trailing dots and
// colon), so that screen readers announce "Długość" rather than an anonymous
// combo box.
void nameControlsAfterTheirLabels(QWidget *window);

// What a screen reader hears of a caption or a radio item: its visible text
// without the padding blanks and dot leaders the forms line texts up with
// ("Wysokość światła nad akwarium....." is read "Wysokość światła nad
// akwarium"). The visible texts stay as they are.
QString spokenText(const QString &visibleText);
void nameCaptionsByTheirText(QWidget *window);

// A button's or label's text as a screen reader should say it: without the
// Alt mark, and without a key given as a digit in brackets ("Dobór lampy:
// zestawy (&1)" is read "Dobór lampy: zestawy"), which windows whose letters
// are all taken use.
QString textWithoutKey(const QString &text);
// Names `control` after `label`'s text (without its key and the trailing
// colon) and makes the label its buddy.
void nameAfterLabel(QWidget *control, QLabel *label);

// The program's windows are frames or dialogs to a screen reader, not
// anonymous panes.
void exposeAsWindow(QWidget *window, bool dialog);

// A label whose text is news (a verdict, a status line): the text is shown,
// given to screen readers as the label's description, and its change
// announced to them.
void setAnnouncedText(QLabel *label, const QString &text);

// The hint a control shows under the pointer is also what a screen reader
// tells about it (its accessible description): "Podwójne kliknięcie…" says
// how to use a list to those who never rest a pointer on it.
void describeControlsByTheirHints(QWidget *window);

// Sizes every label of a window to its text: its advance and also its ink,
// which for some glyphs (a bold "y", the tail of "ą", a slash) reaches a pixel
// further and would be cut off at the label's edge. The add and delete windows
// do it when they are first shown rather than when they are created: measuring
// text loads the fonts, which a start-up should not pay for hidden windows.
void fitLabelsToText(QWidget *window);
void fitLabelToText(QLabel *label);
// Widens a label that its text (advance or ink) has outgrown; a label wide
// enough keeps its size to the pixel.
void widenLabelToText(QLabel *label);
// How wide a label must be for the ink of its one-line text, margins included.
int labelInkWidth(const QLabel *label);

// The window sizes the hidden windows were laid out with count the frame: a
// border of 4 pixels on each side and a caption bar of 19. This is the inside
// they leave.
QSize innerSizeOf(int outerWidth, int outerHeight);

// The window title with the program's version in place of its "%1".
QString titleWithVersion(const QString &title);

// No item chosen and no text: how every combo box is emptied.
void clearComboBox(QComboBox *box);

// For windows built in code, as the forms have them: the navy of captions,
// labels and buttons; a plain-text label; a flat button with a bold caption
// that never takes the focus.
inline const QColor Navy(0, 0, 128);
// Sets the colour of the widget's own text (labels, captions, buttons); a
// disabled control keeps the desktop's grey.
void setTextColour(QWidget *widget, const QColor &colour);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint place);
QToolButton *makeSpeedButton(QWidget *parent, const char *name, const QString &text, const QRect &place);
// For the windows laid out by layouts: a raised panel, and a caption in the
// windows' font, placed by the layout that takes them.
QFrame *addPanel(QWidget *parent, const char *name);
QLabel *addCaption(QWidget *parent, const char *name, const QString &text, bool bold = false);
// A figure shown in a read-only field that Tab still reaches, so that screen
// readers read it.
QLineEdit *addReadOnlyField(QWidget *parent, const char *name);
