#pragma once
// Adding one plant to LISTRO.TXT: the checks of the add window in their order,
// the duplicate test over the whole file and the append. The add window hands
// in the texts of its two fields and the index of the chosen light class and
// shows the message of the outcome; nothing here touches a widget.

#include <QString>
#include <QStringList>

// The nine light classes of the add window, as its list shows them in the
// language spoken (lightClassItems) and in Polish.
QStringList lightClassItems();
extern const QStringList LightClassItems;
// "200" ... "3500" for classes 0 to 8; empty for any other index.
QString lightClassLuxText(int lightClass);


inline constexpr qsizetype MaxAddedNameLength = 46;

struct AddPlantRequest {
    QString nameText;        // the name field as typed, untrimmed
    QString lightClassText;  // the light class field as it stands
    int lightClass = -1;     // the chosen item, -1 when none was chosen
};

// In the order of the checks.
enum class AddPlantOutcome {
    NothingEntered,      // a field is empty
    BlankName,           // the name is nothing but spaces of any kind or control characters
    NameTooLong,         // more than 46 characters after trimming
    NameNotStorable,     // a character the plant list file cannot hold
    NoPlantListFile,
    AlreadyInList,       // the trimmed name occurs inside a line of the file
    NoLightClassChosen,  // text typed into the class field instead of choosing an item
    Added,
};

struct AddPlantResult {
    AddPlantOutcome outcome = AddPlantOutcome::NothingEntered;
    QString trimmedName;
    QString message; // the text the add window shows for this outcome
};

// Checks in this order: both fields given; a name left once blanks and every
// kind of space are trimmed; at most 46 characters; only characters of code
// page 1250 and none that cannot be seen (control characters, invisible
// formatting); LISTRO.TXT present; the name found in no line (byte for byte,
// case distinct); a class chosen from the list. Then appends the line made by
// makePlantLine, the duplicate test and the append under one lock. Failures
// of reading or appending are thrown.
AddPlantResult addPlantToList(const AddPlantRequest &request);
