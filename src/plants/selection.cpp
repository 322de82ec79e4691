#include "selection.h"

#include "failure.h"
#include "plant_file.h"
#include "plant_name.h"
#include "plant_order.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

std::size_t slotIndex(int slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

QString plantAlreadyChosenMessage()
{
    return QCoreApplication::translate("PlantList", "Taka roślina jest już wybrana!! Wybierz inną lub wylicz dane");
}

QString notAnItemMessage()
{
    return QCoreApplication::translate("PlantList", "Nie można nic dopisywać. Należy wybrać spośród istniejących!??");
}

QString selectionFullMessage()
{
    return QCoreApplication::translate("PlantList",
                                       "Można wybrać najwyżej 30 roślin!! Usuń którąś z wybranych lub wylicz dane");
}

PlantPickItems::PlantPickItems(const QLocale &locale) : m_locale(locale) { }

void PlantPickItems::setLines(const QStringList &lines)
{
    setSortedLines(sortedPlantLines(lines, m_locale));
}

void PlantPickItems::setSortedLines(QStringList lines)
{
    m_lines = std::move(lines);
    // The lookups are built when first asked for: most loads are followed by
    // picks from the list itself, which need neither.
    m_lookupsBuilt = false;
    m_testKeys.clear();
    m_firstIndex.clear();
}

void PlantPickItems::buildLookups() const
{
    if (m_lookupsBuilt)
        return;
    m_testKeys.reserve(m_lines.size());
    m_firstIndex.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        m_testKeys.insert(itemTestKey(line, m_locale));
        if (!m_firstIndex.contains(line))
            m_firstIndex.insert(line, i);
    }
    m_lookupsBuilt = true;
}

void PlantPickItems::clear()
{
    m_lines.clear();
    m_lookupsBuilt = false;
    m_testKeys.clear();
    m_firstIndex.clear();
}

bool PlantPickItems::containsIgnoringCase(QStringView text) const
{
    buildLookups();
    return m_testKeys.contains(itemTestKey(text, m_locale));
}

qsizetype PlantPickItems::indexOf(const QString &text) const
{
    buildLookups();
    return m_firstIndex.value(text, -1);
}

void PlantSelectionModel::clear()
{
    m_state.maxLux = 0;
    m_state.resultPlantName.clear();
    m_listed.clear();
    m_state.selectedCount = 0;
    for (int slot = 0; slot < Capacity; ++slot) {
        m_state.selectedLux[slotIndex(slot)] = 0;
        m_state.selectedNames[slotIndex(slot)].clear();
    }
}

int PlantSelectionModel::slotForNewPick() const
{
    // The slot numbered by the new count, as long as it is free. Once a
    // removal has emptied a lower slot that one may still hold a plant; then
    // the lowest empty slot. Each filled slot belongs to a different listed
    // line and the new line is counted already, so an empty slot always exists.
    const int numbered = m_state.selectedCount - 1;
    if (numbered >= 0 && numbered < Capacity && m_state.selectedNames[slotIndex(numbered)].isEmpty())
        return numbered;
    for (int slot = 0; slot < Capacity; ++slot) {
        if (m_state.selectedNames[slotIndex(slot)].isEmpty())
            return slot;
    }
    return -1;
}

PlantSelectionModel::Pick PlantSelectionModel::beginPick(const QString &pickBoxText, bool pickBoxTextIsItem)
{
    Pick pick;
    if (pickBoxText.isEmpty())
        return pick;
    if (!pickBoxTextIsItem) {
        pick.outcome = PickOutcome::NotAnItem;
        return pick;
    }

    pick.pickText = plantNameOf(pickBoxText);
    // An empty pick text (an item of blanks) equals the name of any empty slot
    // and is refused here like a chosen plant.
    const auto &names = m_state.selectedNames;
    if (std::find(names.begin(), names.end(), pick.pickText) != names.end()) {
        pick.outcome = PickOutcome::AlreadyChosen;
        return pick;
    }
    // Lines of plants without a slot (their line had left the file) count as
    // well: the list never shows more plants than there are slots.
    if (m_listed.size() >= Capacity) {
        pick.outcome = PickOutcome::SelectionFull;
        return pick;
    }

    m_listed.append(pick.pickText);
    m_state.selectedCount = static_cast<std::int32_t>(m_listed.size());
    pick.outcome = PickOutcome::Listed;
    pick.slot = slotForNewPick();
    return pick;
}

void PlantSelectionModel::readPickedLux(const Pick &pick)
{
    if (pick.outcome != PickOutcome::Listed)
        return;
    // Opened without a test for existence: a file removed since the pick box
    // was loaded gives "File not found".
    TextFileReader reader(PlantListFileName);
    while (!reader.atEnd()) {
        // Only the name part is decoded: a hand-edited line may be very long.
        const QString line = decodeCp1250(plantNameBytesOf(reader.readLine()));
        if (line != pick.pickText)
            continue;
        // A line without any blank is read whole as its value.
        const std::int32_t lux = plantLineLux(line);
        if (pick.slot >= 0) {
            m_state.selectedNames[slotIndex(pick.slot)] = pick.pickText;
            m_state.selectedLux[slotIndex(pick.slot)] = lux;
        }
    }
    reader.close();
}

void PlantSelectionModel::rememberFindings(const LuxFindings &findings)
{
    storeFindings(m_state, findings);
}

void PlantSelectionModel::rescanMaxLux()
{
    if (scanMaxLux(m_state))
        return;
    // No plant left with a positive lux: name the plant that is still chosen
    // (the lowest filled slot) rather than keep the name of a removed one.
    m_state.resultPlantName.clear();
    for (int slot = 0; slot < Capacity; ++slot) {
        if (!m_state.selectedNames[slotIndex(slot)].isEmpty()) {
            m_state.resultPlantName = m_state.selectedNames[slotIndex(slot)];
            break;
        }
    }
}

PlantSelectionModel::Removal PlantSelectionModel::removeAt(int row, const QString &pickBoxText)
{
    if (row < 0 || row >= m_listed.size())
        throw listIndexError(row);

    const QString removedName = trimmedText(m_listed.at(row));
    for (int slot = 0; slot < Capacity; ++slot) {
        if (m_state.selectedNames[slotIndex(slot)] == removedName) {
            m_state.selectedNames[slotIndex(slot)].clear();
            m_state.selectedLux[slotIndex(slot)] = 0;
        }
    }
    rescanMaxLux();

    Removal removal;
    if (m_listed.size() == 1) {
        m_listed.clear();
        m_state.resultPlantName.clear();
        m_state.selectedCount = 0;
        removal.pickBox = PickBoxChange::Clear;
        return removal;
    }

    m_listed.removeAt(row);
    m_state.selectedCount = static_cast<std::int32_t>(m_listed.size());
    if (pickBoxText == removedName) {
        const auto &names = m_state.selectedNames;
        const auto lowest = std::find_if(names.begin(), names.end(),
                                         [](const QString &name) { return !name.isEmpty(); });
        if (lowest != names.end()) {
            removal.pickBox = PickBoxChange::Show;
            removal.shownText = *lowest;
        }
    }
    if (m_listed.size() == 1) {
        // The one plant left is what the pick box shows, whether or not it
        // has a slot with a positive lux.
        removal.pickBox = PickBoxChange::Show;
        removal.shownText = m_listed.constFirst();
    }
    return removal;
}
