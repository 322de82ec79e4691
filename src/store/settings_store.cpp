#include "settings_store.h"

#include "ini_document.h"
#include "lighting_fields.h"
#include "safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A copy that holds the lock is writing a file of a few hundred bytes; one
// that holds it longer than this has hung, and the user is not kept waiting.
constexpr std::chrono::milliseconds LockPatience{400};

// Numbers are written with a decimal point whatever the user's locale, and
// read back through the same parsers that check what the user types.
QByteArray stored(long double value, int maxDecimals)
{
    return decimalText(value, 0, maxDecimals, u'.').toLatin1();
}

// The single values live in [lighting] under their keys of the lighting
// fields' table (lighting_fields.h): a new setting is one more row there.
constexpr QByteArrayView LightingSection = "lighting";

QByteArrayView keyOf(const LightingField &field)
{
    return QByteArrayView(field.key.data(), field.key.size());
}

// Where the lamps window and the schedule window were last left: "x,y", the
// corner of the frame. Not lighting settings: "Przywróć domyślne" leaves them
// as they are.
constexpr QByteArrayView WindowsSection = "windows";
constexpr std::array<QByteArrayView, KeptWindowCount> WindowKeys = {"lampsWindow", "scheduleWindow"};

QByteArray windowPlaceText(const WindowPlace &place)
{
    return QByteArray::number(place.x) + ',' + QByteArray::number(place.y);
}

// The lamp list: "<n>\<field>" for lamps 1 to size, as QSettings writes an array.
constexpr QByteArrayView LampsSection = "lamps";
constexpr QByteArrayView SizeKey = "size";
constexpr QByteArrayView TypeField = "type";
constexpr QByteArrayView WattsField = "watts";
constexpr QByteArrayView LumensField = "lumens";
// Written by this version and later; a lamp without them has the defaults.
constexpr QByteArrayView LengthField = "lengthCm";
constexpr QByteArrayView BeamField = "beamAngle";

// A count or index as QSettings writes one: decimal digits, no sign, no
// leading zero, at most nine of them.
std::optional<qint64> arrayNumber(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 9 || text.front() == '0')
        return std::nullopt;
    qint64 number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

struct LampKey {
    qint64 index;
    QByteArrayView field;
};

// "12\type" (QSettings' own separator) or "12/type".
std::optional<LampKey> lampKey(QByteArrayView key)
{
    const qsizetype separator = std::find_if(key.begin(), key.end(), [](char c) { return c == '\\' || c == '/'; })
                                - key.begin();
    if (separator == 0 || separator + 1 >= key.size())
        return std::nullopt;
    const std::optional<qint64> index = arrayNumber(key.first(separator));
    if (!index)
        return std::nullopt;
    return LampKey{*index, key.sliced(separator + 1)};
}

struct LampRecord {
    std::optional<QByteArray> type;
    std::optional<QByteArray> watts;
    std::optional<QByteArray> lumens;
    std::optional<QByteArray> length;
    std::optional<QByteArray> beam;
    // How its photons were given and its fitting (lamp_description.h).
    QHash<QByteArray, QByteArray> description;
    // The fields other versions write, which this one keeps with the lamp:
    // the last value of each, in the order they first came.
    QList<IniDocument::Entry> others;
    QHash<QByteArray, qsizetype> otherIndex;
};

// The lamp entries of the file by index, up to its size. Only entries that
// are there are collected, whatever the size says.
std::map<qint64, LampRecord> lampRecords(const IniDocument &document)
{
    const QList<IniDocument::Entry> entries = document.entries(LampsSection);
    std::optional<qint64> size;
    for (const IniDocument::Entry &entry : entries) {
        if (entry.key == SizeKey)
            size = arrayNumber(entry.value.trimmed());
    }
    std::map<qint64, LampRecord> records;
    for (const IniDocument::Entry &entry : entries) {
        const std::optional<LampKey> key = lampKey(entry.key);
        if (!key || (size && key->index > *size))
            continue;
        LampRecord &record = records[key->index];
        if (key->field == TypeField) {
            record.type = entry.value;
        } else if (key->field == WattsField) {
            record.watts = entry.value;
        } else if (key->field == LumensField) {
            record.lumens = entry.value;
        } else if (key->field == LengthField) {
            record.length = entry.value;
        } else if (key->field == BeamField) {
            record.beam = entry.value;
        } else if (isLampDescriptionKey(QLatin1StringView(key->field))) {
            record.description.insert(key->field.toByteArray(), entry.value);
        } else {
            const QByteArray field = key->field.toByteArray();
            if (const auto seen = record.otherIndex.constFind(field); seen != record.otherIndex.cend()) {
                record.others[*seen].value = entry.value;
            } else {
                record.otherIndex.insert(field, record.others.size());
                record.others.append({field, entry.value});
            }
        }
    }
    return records;
}

// A damaged entry costs that lamp only.
std::optional<UserLamp> lampOf(const LampRecord &record)
{
    if (!record.type)
        return std::nullopt;
    bool typeOk = false;
    UserLamp lamp;
    const int typeNumber = QString::fromUtf8(*record.type).toInt(&typeOk);
    if (!typeOk)
        return std::nullopt;
    lamp.lampType = static_cast<LampType>(typeNumber);
    if (lamp.lampType == LedLamps && record.lumens && !record.lumens->isEmpty()) {
        const auto lumens = parseLampLumens(QString::fromUtf8(*record.lumens));
        if (!lumens.value)
            return std::nullopt;
        lamp.lumens = *lumens.value;
    } else {
        const auto watts = parseLampWatts(record.watts ? QString::fromUtf8(*record.watts) : QString());
        if (!watts.value)
            return std::nullopt;
        lamp.watts = *watts.value;
    }
    if (!isUsableLamp(lamp))
        return std::nullopt;
    // A damaged length or angle costs the default, not the lamp.
    if (record.length) {
        if (const auto length = parseLampLength(QString::fromUtf8(*record.length)); length.value)
            lamp.lengthCm = *length.value;
    }
    if (record.beam) {
        if (const auto beam = parseBeamAngle(QString::fromUtf8(*record.beam)); beam.value)
            lamp.beamAngleDeg = *beam.value;
    }
    lamp.photons = lampDescriptionOf([&record](QLatin1StringView key) -> std::optional<QString> {
        const auto value = record.description.constFind(QByteArray(key.data(), key.size()));
        if (value == record.description.cend())
            return std::nullopt;
        return QString::fromUtf8(*value);
    });
    return lamp;
}

void writeLamps(IniDocument &document, const QList<UserLamp> &lamps)
{
    // The lamps the file has now, to hand on what other versions keep of each.
    QList<std::pair<std::optional<UserLamp>, QList<IniDocument::Entry>>> before;
    for (const auto &[index, record] : lampRecords(document))
        before.append({lampOf(record), record.others});

    QList<IniDocument::Entry> entries;
    qsizetype next = 0;
    for (qsizetype i = 0; i < lamps.size(); ++i) {
        const UserLamp &lamp = lamps.at(i);
        const QByteArray prefix = QByteArray::number(i + 1) + '\\';
        entries.append({prefix + TypeField.toByteArray(), QByteArray::number(lampTypeIndex(lamp.lampType))});
        if (lamp.lampType == LedLamps && lamp.lumens > 0)
            entries.append({prefix + LumensField.toByteArray(), stored(lamp.lumens, 2)});
        else
            entries.append({prefix + WattsField.toByteArray(), stored(lamp.watts, 2)});
        if (lamp.lengthCm >= 0)
            entries.append({prefix + LengthField.toByteArray(), stored(lamp.lengthCm, 0)});
        if (lamp.beamAngleDeg != UserLamp{}.beamAngleDeg)
            entries.append({prefix + BeamField.toByteArray(), stored(lamp.beamAngleDeg, 0)});
        for (const auto &[key, value] : lampDescriptionEntries(lamp.photons))
            entries.append({prefix + QByteArray(key.data(), key.size()), value.toUtf8()});
        // The same lamp further down the old list, in order: an added or
        // removed lamp leaves the others' fields with them.
        for (qsizetype j = next; j < before.size(); ++j) {
            if (before.at(j).first == lamp) {
                for (const IniDocument::Entry &other : before.at(j).second)
                    entries.append({prefix + other.key, other.value});
                next = j + 1;
                break;
            }
        }
    }
    if (!lamps.isEmpty())
        entries.append({SizeKey.toByteArray(), QByteArray::number(lamps.size())});
    document.replaceKeys(
        LampsSection, [](QByteArrayView key) { return key == SizeKey || lampKey(key).has_value(); }, entries);
}

} // namespace

LightingSettings lightingSettingsFrom(const IniDocument &document)
{
    LightingSettings settings;
    for (const LightingField &field : lightingFields()) {
        // A value the parser refuses leaves the default.
        if (const std::optional<QByteArray> text = document.value(LightingSection, keyOf(field)))
            field.read(settings, QString::fromUtf8(*text));
    }
    for (const auto &[index, record] : lampRecords(document)) {
        if (settings.lamps.size() >= MaxUserLamps)
            break;
        if (const std::optional<UserLamp> lamp = lampOf(record))
            settings.lamps.append(*lamp);
    }
    return settings;
}

void writeLightingSettings(IniDocument &document, const LightingSettings &known, const LightingSettings &settings,
                           bool everything)
{
    for (const LightingField &field : lightingFields()) {
        if (everything || !field.same(known, settings))
            document.setValue(LightingSection, keyOf(field), field.storedText(settings).toUtf8());
    }
    if (everything || known.lamps != settings.lamps)
        writeLamps(document, settings.lamps);
}

LightingSettingsStore::LightingSettingsStore()
    : LightingSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            + u"/fitolum/fitolum.ini"_s)
{
}

LightingSettingsStore::LightingSettingsStore(const QString &filePath) : m_filePath(filePath) { }

LightingSettingsStore::~LightingSettingsStore() = default;

QString LightingSettingsStore::fileName() const
{
    return m_filePath;
}

QString LightingSettingsStore::backupFileName() const
{
    return m_filePath + u".bak"_s;
}

LightingSettings LightingSettingsStore::load()
{
    const safefile::ReadResult file = safefile::readRegularFile(QFile::encodeName(m_filePath), MaxSettingsFileSize);
    IniDocument document;
    switch (file.state) {
    case safefile::ReadState::Read:
        document = IniDocument(file.bytes);
        m_lastLoad = document.damagedLines() > 0 ? SettingsLoad::Damaged : SettingsLoad::Read;
        break;
    case safefile::ReadState::Missing: m_lastLoad = SettingsLoad::Missing; break;
    case safefile::ReadState::NotRegular: m_lastLoad = SettingsLoad::NotRegularFile; break;
    case safefile::ReadState::TooLarge: m_lastLoad = SettingsLoad::TooLarge; break;
    case safefile::ReadState::Failed: m_lastLoad = SettingsLoad::Unreadable; break;
    }
    m_known = lightingSettingsFrom(document);
    for (std::size_t window = 0; window < KeptWindowCount; ++window) {
        m_places[window] = {};
        if (const std::optional<QByteArray> text = document.value(WindowsSection, WindowKeys[window])) {
            if (const std::optional<WindowPlace> place = parseWindowPlace(QString::fromLatin1(*text)))
                m_places[window] = *place;
        }
    }
    return m_known;
}

bool LightingSettingsStore::save(const LightingSettings &settings)
{
    return write(settings, false);
}

bool LightingSettingsStore::restoreDefaults()
{
    return write(LightingSettings{}, true);
}

bool LightingSettingsStore::saveWindowPlace(KeptWindow window, const WindowPlace &place)
{
    return write(m_known, false, PlaceToWrite{window, place});
}

bool LightingSettingsStore::write(const LightingSettings &settings, bool everything,
                                  std::optional<PlaceToWrite> place)
{
    const auto finish = [this](SettingsSave outcome) {
        m_lastSave = outcome;
        return outcome == SettingsSave::Saved || outcome == SettingsSave::SavedWithBackup;
    };

    // The folder is made at the first save, never at a load.
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return finish(SettingsSave::Failed);
    // A settings file that is a link to one elsewhere stays a link: the file
    // at its end is replaced, from a new file beside that one.
    int error = 0;
    const QByteArray target = safefile::resolveLinks(QFile::encodeName(m_filePath), &error);
    if (target.isEmpty())
        return finish(SettingsSave::Failed);
    const safefile::FolderLock lock(safefile::folderOf(target), LockPatience);
    if (lock.state() == safefile::FolderLock::State::Busy)
        return finish(SettingsSave::LockBusy);
    if (lock.state() == safefile::FolderLock::State::Locked) {
        // What a copy that died mid-save left: only temporaries of this file and of its backup.
        const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
        const QByteArray backup = QFile::encodeName(QFileInfo(backupFileName()).fileName());
        safefile::removeStaleTemporaries(safefile::folderOf(target), [&name, &backup](QByteArrayView of) {
            return of == name || of == backup;
        });
    }

    // From here to the rename the file is this copy's: what another copy
    // wrote since this one loaded is read again and kept.
    const safefile::ReadResult file = safefile::readRegularFile(target, MaxSettingsFileSize);
    IniDocument document;
    bool keepOld = false;
    switch (file.state) {
    case safefile::ReadState::Read:
        document = IniDocument(file.bytes);
        keepOld = document.damagedLines() > 0;
        break;
    case safefile::ReadState::Missing: break;
    case safefile::ReadState::TooLarge:
        // Nothing of it can be merged: the new file holds this copy's whole state.
        keepOld = true;
        everything = true;
        break;
    case safefile::ReadState::NotRegular: return finish(SettingsSave::NotRegularFile);
    // A file that cannot be read is not replaced by a guess at it.
    case safefile::ReadState::Failed: return finish(SettingsSave::Failed);
    }
    writeLightingSettings(document, m_known, settings, everything);
    if (place && place->place.known)
        document.setValue(WindowsSection, WindowKeys[std::size_t(place->window)], windowPlaceText(place->place));

    safefile::Replacement replacement(target, document.toBytes());
    if (replacement.error() != 0)
        return finish(SettingsSave::Failed);
    bool keptOld = false;
    if (keepOld) {
        // Once: a backup that is there already is the first damaged file,
        // and stays.
        const safefile::CopyState copy = safefile::keepCopy(target, QFile::encodeName(backupFileName()));
        if (copy == safefile::CopyState::Failed)
            return finish(SettingsSave::Failed);
        keptOld = copy == safefile::CopyState::Kept;
    }
    if (replacement.commit() != 0)
        return finish(SettingsSave::Failed);
    m_known = settings;
    if (place && place->place.known)
        m_places[std::size_t(place->window)] = place->place;
    return finish(keptOld ? SettingsSave::SavedWithBackup : SettingsSave::Saved);
}
