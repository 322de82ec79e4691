#pragma once
// The help window (Form8, F1): a short guide to a first calculation, what
// each figure means and where its rules come from, and the keys. And the
// about window (Form9): the program's name, version, licence, the licence of
// the fonts it carries and its web address.
//
// One of each for the program, made when first asked for and kept, a child
// of the main window like the others; asked for again, it comes to the front.
// Both are read with the keys alone: Tab reaches the text, the arrows and
// Page keys scroll it, Escape closes the window.

#include <QDialog>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The program's help window, made the first time, shown in front.
    static HelpWindow *showFor(QWidget *parent);

    // The guide as the window shows it (rich text).
    static QString guideText();

private:
    explicit HelpWindow(QWidget *owner);

    QTextBrowser *m_text = nullptr;
};

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static AboutWindow *showFor(QWidget *parent);

private:
    explicit AboutWindow(QWidget *owner);
};
