#include "plant_add.h"

#include "plant_file.h"
#include "plant_name.h"

#include <QByteArray>
#include <QCoreApplication>

#include <functional>

namespace {

// The first item is padded with blanks: the list is as wide as it always was.
constexpr qsizetype FirstLightClassPadding = 48;

constexpr const char *LightClassSources[] = {
    QT_TRANSLATE_NOOP("PlantList", "Bardzo niskie.............................do   200 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Niskie........................................do   400 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Średnio niskie............................do   800 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Średnie......................................do 1000 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Średnio-wysokie.........................do 1200 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Średnio wysokie.........................do 1800 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Wysokie.....................................do 2500 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Bardzo wysokie..........................do 3000 luksów"),
    QT_TRANSLATE_NOOP("PlantList", "Wymaga specjalnego światła.....pow.3000 luksów"),
};

QStringList lightClassTexts(const std::function<QString(const char *)> &text)
{
    QStringList items;
    for (const char *source : LightClassSources)
        items.append(text(source));
    items.first() += QString(FirstLightClassPadding, QLatin1Char(' '));
    return items;
}

} // namespace

const QStringList LightClassItems = lightClassTexts([](const char *source) { return QString::fromUtf8(source); });

QStringList lightClassItems()
{
    return lightClassTexts([](const char *source) { return QCoreApplication::translate("PlantList", source); });
}

QString lightClassLuxText(int lightClass)
{
    static const char *const luxTexts[] = {"200", "400", "800", "1000", "1200", "1800", "2500", "3000", "3500"};
    if (lightClass < 0 || lightClass >= int(std::size(luxTexts)))
        return {};
    return QString::fromLatin1(luxTexts[lightClass]);
}

namespace {

AddPlantResult refused(AddPlantOutcome outcome, const QString &name, const QString &message)
{
    return {outcome, name, message};
}

QString nothingEnteredMessage()
{
    return QCoreApplication::translate("PlantList", " Nie wpisano żadnych danych. Dane nie będą zapisane");
}

bool anyLineContains(QByteArrayView bytes)
{
    bool found = false;
    TextFileReader reader(PlantListFileName);
    while (!reader.atEnd()) {
        if (reader.readLine().contains(bytes))
            found = true;
    }
    reader.close();
    return found;
}

} // namespace

AddPlantResult addPlantToList(const AddPlantRequest &request)
{
    // Blanks alone are not empty here: such a name is caught after trimming.
    if (request.nameText.isEmpty() || request.lightClassText.isEmpty())
        return refused(AddPlantOutcome::NothingEntered, {}, nothingEnteredMessage());

    const QString name = trimmedText(request.nameText);
    // A line of blanks and a value would be a plant without a name, and so
    // would one of no-break spaces.
    if (isBlankName(name))
        return refused(AddPlantOutcome::BlankName, name, nothingEnteredMessage());

    if (name.size() > MaxAddedNameLength)
        return refused(AddPlantOutcome::NameTooLong, name,
                       QCoreApplication::translate("PlantList",
                               "Konieczne jest zmniejszenie długości nazwy rosliny !!!!"));

    // The file holds one byte per character of code page 1250 and one line per
    // plant: any other character would come back as a different one, and a
    // line break inside the name would split the plant in two. Characters
    // nobody can see would make two names that look the same.
    const std::optional<QByteArray> nameBytes = encodeCp1250(name);
    if (!nameBytes || holdsInvisibleCharacter(name))
        return refused(AddPlantOutcome::NameNotStorable, name,
                       QCoreApplication::translate("PlantList",
                               "Nazwa rośliny zawiera znaki, których nie można zapisać w bazie. "
                                      "Dane nie będą zapisane"));

    if (!plantListFileExists())
        return refused(AddPlantOutcome::NoPlantListFile, name,
                       QCoreApplication::translate("PlantList", " Brak na ścieżce pliku tekstowego z roślinami !!!"));

    const QString alreadyInListMessage = QCoreApplication::translate("PlantList", "Taka roślina jest już w bazie !!!");
    // The value of the line comes only from the chosen item. A text typed into
    // the field gives none, and a line without a value would break the file.
    // A name already in the list is reported first all the same.
    const QString luxText = lightClassLuxText(request.lightClass);
    if (luxText.isEmpty() || request.lightClassText != lightClassItems().at(request.lightClass)) {
        if (anyLineContains(*nameBytes))
            return refused(AddPlantOutcome::AlreadyInList, name, alreadyInListMessage);
        return refused(AddPlantOutcome::NoLightClassChosen, name,
                       QCoreApplication::translate("PlantList",
                               "Wymagania świetlne rośliny należy wybrać z listy. Dane nie będą zapisane"));
    }

    // The name and the value are both code page 1250, so the line is too. The
    // duplicate test and the append happen under one lock, so that a second
    // copy of the program cannot add the same plant in between.
    const std::optional<QByteArray> line = encodeCp1250(makePlantLine(name, luxText));
    if (appendLineUnlessContained(PlantListFileName, *nameBytes, *line))
        return refused(AddPlantOutcome::AlreadyInList, name, alreadyInListMessage);

    return {AddPlantOutcome::Added, name,
            QCoreApplication::translate("PlantList", "Wprowadzono roślinę  >>> %1 <<< do bazy").arg(name)};
}
