#pragma once
// The plants the user picks for the calculation, without any widget.
//
//   pick box text + item test -> beginPick (refuse, or list the plant and
//   choose its slot) -> readPickedLux (LISTRO.TXT, linear scan) -> slot filled
//   list row -> removeAt -> slots emptied, maxLux/resultPlantName rescanned,
//   and what the pick box is to show next
//
// The main window routes its pick box and its list of chosen plants here and
// shows what comes back; the calculation reads state() and its findings are
// stored by rememberFindings.
//
// Invariants kept outside the failures of readPickedLux: listedNames() has one
// line per picked plant in picking order and selectedCount equals its size;
// never more than 30 lines; a filled slot holds a listed name and the lux of
// its line, no two filled slots share a name; an empty slot has the empty
// name and lux 0. A failing readPickedLux leaves the line listed without a slot.

#include "item_test.h"
#include "plant_selection.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// The pick box's items: the lines of LISTRO.TXT sorted by the locale's
// collation, ignoring case. Built for plant files of many thousand lines:
// every sort key and item-test key is computed once, when the lines are set.
class PlantPickItems {
public:
    explicit PlantPickItems(const QLocale &locale = QLocale::system());

    // The lines as they are, sorted here.
    void setLines(const QStringList &lines);
    // Lines already in the order of sortedPlantLines for this locale.
    void setSortedLines(QStringList lines);
    void clear();

    const QStringList &lines() const { return m_lines; }
    // The item test: some item equals text, both trimmed and in upper case.
    bool containsIgnoringCase(QStringView text) const;
    // The first item exactly equal to text; -1 if none.
    qsizetype indexOf(const QString &text) const;

private:
    void buildLookups() const;

    QLocale m_locale;
    QStringList m_lines;
    mutable bool m_lookupsBuilt = false;
    mutable QSet<QString> m_testKeys;
    mutable QHash<QString, qsizetype> m_firstIndex;
};

// The notices of a pick, in the language spoken.
QString plantAlreadyChosenMessage();
QString notAnItemMessage();
QString selectionFullMessage();

class PlantSelectionModel {
public:
    static constexpr int Capacity = PlantSelection::SlotCount;

    enum class PickOutcome {
        Nothing,       // the pick box shows no text
        NotAnItem,     // notAnItemMessage(); the pick box is to be cleared
        AlreadyChosen, // plantAlreadyChosenMessage(); nothing changed
        SelectionFull, // selectionFullMessage(); nothing changed
        Listed,        // pickText is the new last line; readPickedLux comes next
    };
    struct Pick {
        PickOutcome outcome = PickOutcome::Nothing;
        QString pickText;
        int slot = -1; // index 0..29 of the slot the plant is to fill
    };

    enum class PickBoxChange { Unchanged, Clear, Show };
    struct Removal {
        PickBoxChange pickBox = PickBoxChange::Unchanged;
        QString shownText; // for Show
    };

    const PlantSelection &state() const { return m_state; }
    // What a calculation found (its largest lux, the name its result is for),
    // kept for the next one.
    void rememberFindings(const LuxFindings &findings);
    const QStringList &listedNames() const { return m_listed; }

    // Back to the initial state: no line, every slot empty, maxLux 0, no result name.
    void clear();

    // The checks of a pick and, when they pass, the new line and its slot.
    Pick beginPick(const QString &pickBoxText, bool pickBoxTextIsItem);
    // Reads LISTRO.TXT to its end; every line equal to the pick text fills the
    // pick's slot with the lux value after its last blank. Throws Failure (file
    // or conversion); the line stays listed and counted then, without a slot.
    void readPickedLux(const Pick &pick);

    // Removes line `row` and empties the slots of its plant. Throws the list
    // index failure when there is no such line (-1: no line selected).
    Removal removeAt(int row, const QString &pickBoxText);

private:
    int slotForNewPick() const;
    void rescanMaxLux();

    PlantSelection m_state;
    QStringList m_listed;
};
