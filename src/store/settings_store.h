#pragma once
// The user's price per kWh, hours of light a day, LED efficacy and lamps,
// kept between runs in an INI file of the user's configuration folder (never
// beside the plant list), in the form earlier versions wrote through QSettings:
//
//   [lighting]  pricePerKwh=0.35  hoursPerDay=12  ledEfficacy=120
//   [lamps]     1\type=1  1\watts=24  2\type=3  2\lumens=1500  ...  size=2
//
// Loading never fails: a missing file, one that is not a regular file, one
// over MaxSettingsFileSize, a damaged line or a value out of its range gives
// the default for what it spoils, and the store says what it met.
//
// Two copies of the program may share the file. A save takes the folder's
// lock (waiting a moment at most), reads the file again and writes into it
// only what this copy changed since it last loaded or saved: each value on its
// own, the lamp list as one whole. Everything else in the file (other
// sections, keys of other versions, comments) stays as it was. The new file
// replaces the old one in one step. A file that could not be read whole is
// kept as <name>.bak, once, before a save replaces it.

#include "lighting.h"
#include "window_place.h"

#include <QString>

#include <array>
#include <optional>

class IniDocument;

// A larger file is neither read nor written into.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

enum class SettingsLoad {
    Read,
    Missing,
    NotRegularFile, // a folder, device, named pipe or socket: refused, never written
    TooLarge,
    Damaged,    // lines that could not be read; the rest was
    Unreadable, // the file could not be opened or read
};

enum class SettingsSave {
    Saved,
    SavedWithBackup, // the file replaced had damaged lines or was too large: kept as backupFileName()
    LockBusy,        // another copy held the lock throughout: not saved
    NotRegularFile,  // not saved
    Failed,          // not saved
};

// The windows whose place the settings file keeps: "Lampy i koszty" and
// "Harmonogram i taryfa".
enum class KeptWindow { Lamps, Schedule };
inline constexpr std::size_t KeptWindowCount = 2;

class LightingSettingsStore {
public:
    // fitolum/fitolum.ini in the user's configuration folder.
    LightingSettingsStore();
    // A file of the caller's choice (tests use a temporary folder).
    explicit LightingSettingsStore(const QString &filePath);
    ~LightingSettingsStore();
    LightingSettingsStore(const LightingSettingsStore &) = delete;
    LightingSettingsStore &operator=(const LightingSettingsStore &) = delete;

    QString fileName() const;
    // Where a damaged or oversized file is kept: fileName() + ".bak".
    QString backupFileName() const;

    // What the file holds now; what a later save compares with.
    LightingSettings load();
    SettingsLoad lastLoad() const { return m_lastLoad; }

    // Writes what differs from the last load or save. False when nothing was
    // written; lastSave() says why.
    bool save(const LightingSettings &settings);
    // Writes the defaults and removes every lamp. False as for save.
    bool restoreDefaults();
    SettingsSave lastSave() const { return m_lastSave; }

    // Where a window was last left, as the last load or save found it; and a
    // save of a new place alone, merged as the settings are.
    WindowPlace windowPlace(KeptWindow window) const { return m_places[std::size_t(window)]; }
    bool saveWindowPlace(KeptWindow window, const WindowPlace &place);
    WindowPlace lampsWindowPlace() const { return windowPlace(KeptWindow::Lamps); }
    bool saveLampsWindowPlace(const WindowPlace &place) { return saveWindowPlace(KeptWindow::Lamps, place); }

private:
    struct PlaceToWrite {
        KeptWindow window;
        WindowPlace place;
    };
    bool write(const LightingSettings &settings, bool everything, std::optional<PlaceToWrite> place = std::nullopt);

    QString m_filePath;
    LightingSettings m_known;
    std::array<WindowPlace, KeptWindowCount> m_places{};
    SettingsLoad m_lastLoad = SettingsLoad::Missing;
    SettingsSave m_lastSave = SettingsSave::Saved;
};

// The settings a document holds, each damaged value left at its default; the
// lamps as far as the file holds entries, and no more than MaxUserLamps.
LightingSettings lightingSettingsFrom(const IniDocument &document);

// Writes into the document what `settings` changed from `known`; every value
// and the whole lamp list when `everything`. A new lamp list takes the place of
// every lamp entry of the section; keys of a lamp that other versions wrote
// and this one does not know stay with the same lamp while it is in the list.
void writeLightingSettings(IniDocument &document, const LightingSettings &known, const LightingSettings &settings,
                           bool everything);
