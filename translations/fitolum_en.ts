<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>O programie – Fitolum</source>
        <translation>About – Fitolum</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Zapotrzebowanie światła w akwarium roślinnym: moc, koszt, lumeny, PAR i światło przy dnie.</source>
        <translation>The light a planted aquarium needs: power, cost, lumens, PAR and light at the floor.</translation>
    </message>
    <message>
        <source>Fitolum jest wolnym oprogramowaniem: możesz je rozpowszechniać i zmieniać na warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License) w wersji 3 albo, według Twojego wyboru, dowolnej późniejszej (GPL-3.0-or-later). Program rozpowszechniany jest bez jakiejkolwiek gwarancji.</source>
        <translation>Fitolum is free software: you can redistribute it and change it under the terms of the GNU General Public License, version 3 or, at your choice, any later version (GPL-3.0-or-later). The program is distributed without any warranty.</translation>
    </message>
    <message>
        <source>Czcionki Liberation Sans, Liberation Serif i Liberation Mono 2.1.5 (© 2010 Google Corporation, © 2012 Red Hat, Inc.) są rozpowszechniane na warunkach licencji SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>The fonts Liberation Sans, Liberation Serif and Liberation Mono 2.1.5 (© 2010 Google Corporation, © 2012 Red Hat, Inc.) are distributed under the SIL Open Font License 1.1 (OFL-1.1).</translation>
    </message>
    <message>
        <source>Strona programu: %1</source>
        <translation>The program&apos;s web page: %1</translation>
    </message>
    <message>
        <source>Fitolum, wersja %1, licencja GPL-3.0-or-later</source>
        <translation>Fitolum, version %1, licence GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>AddPlantWindow</name>
    <message>
        <source>Fitolum - wersja %1</source>
        <translation>Fitolum - version %1</translation>
    </message>
    <message>
        <source>Dopisanie rośliny do bazy</source>
        <translation>Adding a plant to the list</translation>
    </message>
    <message>
        <source>Nazwa rośliny :</source>
        <translation>Plant name :</translation>
    </message>
    <message>
        <source>Wymagania świetlne rosliny :</source>
        <translation>Light the plant needs :</translation>
    </message>
    <message>
        <source>Wyczyść &amp;dane</source>
        <translation>Clear &amp;fields</translation>
    </message>
    <message>
        <source>&amp;Zapisz dane do bazy</source>
        <translation>&amp;Save to the list</translation>
    </message>
    <message>
        <source>&amp;Powrót do programu</source>
        <translation>&amp;Back to the program</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>fitolum: brak ekranu, na którym można otworzyć okno (nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY).
Fitolum jest programem okienkowym: uruchom go na pulpicie graficznym.
</source>
        <translation>fitolum: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Fitolum is a windowed program: start it on a graphical desktop.
</translation>
    </message>
    <message>
        <source>fitolum: nie można połączyć się z ekranem, na którym miało się otworzyć okno.
Fitolum jest programem okienkowym: uruchom go na pulpicie graficznym.
</source>
        <translation>fitolum: cannot connect to the display the window was to open on.
Fitolum is a windowed program: start it on a graphical desktop.
</translation>
    </message>
    <message>
        <source>Opcje programu wyświetla polecenie: fitolum --help
</source>
        <translation>To see the options, run: fitolum --help
</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”.</source>
        <translation>unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>opcja --lang wymaga nazwy języka: pl albo en.</source>
        <translation>the option --lang needs a language: pl or en.</translation>
    </message>
    <message>
        <source>opcje -h, -v i --user-data nie przyjmują wartości.</source>
        <translation>the options -h, -v and --user-data take no value.</translation>
    </message>
    <message>
        <source>nieoczekiwany argument „%1”: program nie przyjmuje nazw plików ani innych argumentów.</source>
        <translation>unexpected argument &quot;%1&quot;: the program takes no file names or other arguments.</translation>
    </message>
    <message>
        <source>nieznany język „%1”: program mówi po polsku (pl) i po angielsku (en).</source>
        <translation>unknown language &quot;%1&quot;: the program speaks Polish (pl) and English (en).</translation>
    </message>
    <message>
        <source>Użycie: fitolum [OPCJA]

Fitolum oblicza, ile białego światła potrzebuje akwarium z roślinami
i ile kosztuje miesięcznie jego oświetlenie.

Opcje:
  -h, --help      wyświetla tę pomoc i kończy działanie
  -v, --version   wyświetla wersję programu i kończy działanie
  --user-data     pracuje w folderze danych użytkownika, nie w bieżącym
  --lang pl|en    mówi po polsku (pl) albo po angielsku (en); bez tej opcji
                  językiem pulpitu, jeśli program go zna, a inaczej po polsku

Listę roślin, plik LISTRO.TXT, program trzyma w folderze, w którym pracuje:
bez opcji w bieżącym folderze, z opcją --user-data w folderze
  %1
tworzonym przy pierwszym uruchomieniu. Z menu pulpitu program startuje
z opcją --user-data.
</source>
        <translation>Usage: fitolum [OPTION]

Fitolum works out how much white light a planted aquarium needs
and what lighting it costs a month.

Options:
  -h, --help      show this help and exit
  -v, --version   show the program&apos;s version and exit
  --user-data     work in the user&apos;s data folder, not the current one
  --lang pl|en    speak Polish (pl) or English (en); without this option
                  the desktop&apos;s language if the program knows it, else Polish

The program keeps its plant list, the file LISTRO.TXT, in the folder it works in:
without options the current folder, with --user-data the folder
  %1
made at the first start. From the desktop&apos;s menu the program starts
with --user-data.
</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1 na listę roślin ani w nim pracować.</source>
        <translation>Cannot create the folder %1 for the plant list or work in it.</translation>
    </message>
</context>
<context>
    <name>DayFigures</name>
    <message>
        <source>Harmonogram: %1</source>
        <translation>Schedule: %1</translation>
    </message>
    <message>
        <source>ciemno cały dzień</source>
        <translation>dark all day</translation>
    </message>
    <message>
        <source>Światło: %1 h włączone, %2 h pełnego światła</source>
        <translation>Light: %1 h on, %2 h at full light</translation>
    </message>
    <message>
        <source>DLI przy dnie: %1 mol/m²/dzień; dawkę potrzebną roślinom dostaje %2% dna</source>
        <translation>DLI at the floor: %1 mol/m²/day; %2% of the floor gets the dose the plants need</translation>
    </message>
    <message>
        <source>Taryfa: %1</source>
        <translation>Tariff: %1</translation>
    </message>
    <message>
        <source> (czas zimowy cały rok)</source>
        <translation> (winter time all year)</translation>
    </message>
    <message>
        <source>Twoje lampy: %1 W</source>
        <translation>Your lamps: %1 W</translation>
    </message>
    <message>
        <source>Energia: %1 kWh dziennie, %2 kWh miesięcznie, %3 kWh rocznie</source>
        <translation>Energy: %1 kWh a day, %2 kWh a month, %3 kWh a year</translation>
    </message>
    <message>
        <source>Koszt: %1 zł dziennie, %2 zł miesięcznie, %3 zł rocznie</source>
        <translation>Cost: PLN %1 a day, PLN %2 a month, PLN %3 a year</translation>
    </message>
    <message>
        <source>  %1: %2 kWh, %3 zł rocznie</source>
        <translation>  %1: %2 kWh, PLN %3 a year</translation>
    </message>
    <message>
        <source>%1, %2 W: %3 zł miesięcznie, %4 zł rocznie</source>
        <translation>%1, %2 W: PLN %3 a month, PLN %4 a year</translation>
    </message>
    <message>
        <source>Przesunięcie startu nie oszczędza więcej niż 5%.</source>
        <translation>Moving the start saves no more than 5%.</translation>
    </message>
    <message>
        <source>Koszty: %1 h świecenia od %2</source>
        <translation>Costs: %1 h of light from %2</translation>
    </message>
    <message>
        <source>Koszty według harmonogramu: %1 h włączone, %2 h pełnego światła</source>
        <translation>Costs by the schedule: %1 h on, %2 h at full light</translation>
    </message>
    <message>
        <source>taryfa G11: miesiąc 30 dni, rok 365 dni</source>
        <translation>tariff G11: a month of 30 days, a year of 365</translation>
    </message>
    <message>
        <source>taryfa %1: rok od %2 dzień po dniu, miesiąc 30 jego średnich dni</source>
        <translation>tariff %1: the year from %2 day by day, a month 30 of its mean days</translation>
    </message>
    <message>
        <source>Koszt miesięczny (zł): harmonogram, %1</source>
        <translation>Monthly cost (PLN): schedule, %1</translation>
    </message>
    <message>
        <source>Koszt miesięczny (zł): %1</source>
        <translation>Monthly cost (PLN): %1</translation>
    </message>
    <message>
        <source>Potrzebne lampy: %1 W (model światła przy dnie, 90 % dna)</source>
        <translation>Lamps needed: %1 W (model of the light at the floor, 90 % of the floor)</translation>
    </message>
    <message>
        <source>Potrzebne lampy: %1 W (dawna reguła, jak w oknie głównym: model światła przy dnie nie obliczy tego akwarium)</source>
        <translation>Lamps needed: %1 W (the old rule, as in the main window: the model of the light at the floor cannot size this tank)</translation>
    </message>
</context>
<context>
    <name>DeletePlantWindow</name>
    <message>
        <source>Fitolum - wersja %1</source>
        <translation>Fitolum - version %1</translation>
    </message>
    <message>
        <source>Kasowanie rośliny z bazy</source>
        <translation>Deleting a plant from the list</translation>
    </message>
    <message>
        <source>Baza roślin :</source>
        <translation>Plant list :</translation>
    </message>
    <message>
        <source>Podwójne kliknięcie wybiera roślinę do skasowania</source>
        <translation>Double-click chooses the plant to delete</translation>
    </message>
    <message>
        <source>Roślina do skasowania</source>
        <translation>Plant to delete</translation>
    </message>
    <message>
        <source>&amp;Rezygnacja</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Skasuj  roślinę</source>
        <translation>&amp;Delete the plant</translation>
    </message>
    <message>
        <source>&amp;Powrót do programu</source>
        <translation>&amp;Back to the program</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz skasować ?</source>
        <translation>Do you really want to delete it?</translation>
    </message>
    <message>
        <source>Pozostawiono  dane bez zmiany</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Skasowano wybraną przez Ciebie roślinę</source>
        <translation>The plant you chose has been deleted.</translation>
    </message>
    <message>
        <source>Operacja kasowania nieudana. Pozostawiono stan poprzedni</source>
        <translation>The plant could not be deleted. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Nie mozna otworzyc pliku %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Lista indeksow poza granica (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Dowiązanie</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>FloorCalibration</name>
    <message>
        <source>Za mało pomiarów: potrzeba co najmniej %1 pomiarów w %2 różnych miejscach.</source>
        <translation>Too few readings: at least %1 readings at %2 different places are needed.</translation>
    </message>
    <message>
        <source>Pomiary w tym samym miejscu różnią się o %1%: sprawdź je, zanim model zostanie dopasowany.</source>
        <translation>Readings at the same place differ by %1%: check them before the model is fitted.</translation>
    </message>
    <message>
        <source>Nie ma z czym porównać pomiarów: model nie liczy światła dla tego zbiornika.</source>
        <translation>Nothing to compare the readings with: the model computes no light for this tank.</translation>
    </message>
    <message>
        <source>Pomiary przeczą sobie: żadne ustawienie szyb i wody nie zbliża do nich modelu (średnio %1% różnicy).</source>
        <translation>The readings contradict each other: no setting of the walls and the water brings the model near them (%1% apart on average).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pierwsze obliczenie</source>
        <translation>Your first calculation</translation>
    </message>
    <message>
        <source>Wpisz wewnętrzne wymiary akwarium w centymetrach: długość, szerokość i wysokość (same cyfry).</source>
        <translation>Enter the inner size of the tank in centimetres: length, width and height (digits only).</translation>
    </message>
    <message>
        <source>Wybierz przejrzystość wody, rodzaj oświetlenia (kompakty, świetlówki, HQI albo LED) i zaznacz, czy pod lampami leżą szyby nakrywowe.</source>
        <translation>Choose the water clarity and the lamp type (compact lamps, tubes, HQI or LED), and mark whether cover glass lies under the lamps.</translation>
    </message>
    <message>
        <source>Podaj, na jakiej wysokości nad wodą wiszą lampy, w centymetrach.</source>
        <translation>Enter how high above the water the lamps hang, in centimetres.</translation>
    </message>
    <message>
        <source>Z listy „Rośliny w akwarium” wybierz rośliny, które hodujesz (najwyżej 30). Każda trafia na listę wybranych ze swoim zapotrzebowaniem na światło w luksach; Delete usuwa z niej zaznaczoną.</source>
        <translation>From the list &quot;Plants in the tank&quot; choose the plants you keep (at most 30). Each goes to the list of chosen plants with the light it needs in lux; Delete removes the selected one from it.</translation>
    </message>
    <message>
        <source>Wybierz opcję obliczeń: dla rośliny najbardziej albo najmniej światłolubnej, albo uśrednione.</source>
        <translation>Choose how to calculate: for the plant that needs the most light, for the one that needs the least, or the average.</translation>
    </message>
    <message>
        <source>Naciśnij „Wylicz” (Alt+W). Wynik pokazuje się po prawej stronie okna.</source>
        <translation>Press &quot;Calculate&quot; (Alt+C). The result appears on the right of the window.</translation>
    </message>
    <message>
        <source>„Lampy i koszty” (Alt+L) mówi, co wynik znaczy: tam podasz swoją cenę energii, godziny świecenia i skuteczność lamp LED oraz dopiszesz lampy, które masz.</source>
        <translation>&quot;Lamps and costs&quot; (Alt+L) tells what the result means: there you give your energy price, hours of light and LED efficacy, and list the lamps you have.</translation>
    </message>
    <message>
        <source>Co znaczą wyniki</source>
        <translation>What the results mean</translation>
    </message>
    <message>
        <source>Ilość watów (dla światła białego)</source>
        <translation>Watts (of white light)</translation>
    </message>
    <message>
        <source>moc lamp wybranego rodzaju według reguły programu: luksy wybranej rośliny razy powierzchnia dna, z poprawkami na przejrzystość wody, szyby nakrywowe, wysokość lamp i głębokość akwarium. Reguła zakłada, że do roślin dociera niewiele światła lamp.</source>
        <translation>the power of lamps of the chosen type by the program&apos;s rule: the chosen plant&apos;s lux times the floor area, corrected for the water clarity, the cover glass, the height of the lamps and the depth of the tank. The rule assumes that little of the lamps&apos; light reaches the plants.</translation>
    </message>
    <message>
        <source>Koszt miesięczny i roczny</source>
        <translation>Monthly and yearly cost</translation>
    </message>
    <message>
        <source>moc razy godziny świecenia dziennie razy 30 (albo 365) dni razy cena za kWh; bez Twoich ustawień 12 godzin po 0,35 zł.</source>
        <translation>the power times the hours of light a day times 30 (or 365) days times the price per kWh; without your settings, 12 hours at 0.35 PLN.</translation>
    </message>
    <message>
        <source>Potrzebny strumień świetlny (lm)</source>
        <translation>Luminous flux needed (lm)</translation>
    </message>
    <message>
        <source>moc razy światło na wat danego rodzaju lamp: kompakty 64 lm/W, świetlówki 80, HQI 107, LED według Twojego ustawienia (120, jeśli go nie zmienisz).</source>
        <translation>the power times the light per watt of the lamp type: compact lamps 64 lm/W, tubes 80, HQI 107, LED as you set it (120 unless you change it).</translation>
    </message>
    <message>
        <source>Lumeny na litr</source>
        <translation>Lumens per litre</translation>
    </message>
    <message>
        <source>strumień podzielony przez pojemność akwarium. Pasma z poradników akwarystycznych: niskie 10–20, średnie 20–40, wysokie powyżej 40. To szacunek.</source>
        <translation>the flux divided by the volume of the tank. Bands from aquarium keepers&apos; guides: low 10–20, medium 20–40, high above 40. It is an estimate.</translation>
    </message>
    <message>
        <source>luksy roślin razy przelicznik dla rodzaju światła: 0,0135 dla kompaktów i świetlówek, 0,0141 dla HQI (Thimijan i Heins, 1983), 0,015 dla białych LED (Sharakshane, 2018). Pasma: niskie 10–30, średnie 30–50, wysokie powyżej 50. To szacunek.</source>
        <translation>the plants&apos; lux times a factor for the kind of light: 0.0135 for compact lamps and tubes, 0.0141 for HQI (Thimijan and Heins, 1983), 0.015 for white LED (Sharakshane, 2018). Bands: low 10–30, medium 30–50, high above 50. It is an estimate.</translation>
    </message>
    <message>
        <source>Pokrycie zapotrzebowania</source>
        <translation>Share of the need covered</translation>
    </message>
    <message>
        <source>strumień Twoich lamp wobec potrzebnego: poniżej 80% za mało, poniżej 100% prawie wystarczy, do 150% wystarczy, powyżej tego dużo więcej, niż potrzeba.</source>
        <translation>the flux of your lamps against the flux needed: under 80% too little, under 100% nearly enough, up to 150% enough, above that much more than needed.</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Światło przy dnie (model fizyczny)</source>
        <translation>Light at the floor (physical model)</translation>
    </message>
    <message>
        <source>ile światła Twoich lamp dochodzi do dna: rozsył wiązki lampy (I. Moreno, C.-C. Sun, Optics Express 16, 2008), 5% straty na szybach nakrywowych, załamanie i odbicie na powierzchni wody według praw Snella i Fresnela (E. Hecht, „Optics”), pochłanianie w wodzie (prawo Beera–Lamberta) i odbicia od szyb bocznych. Mapa dna pokazuje PAR w każdym polu; pola poniżej potrzeby roślin są zakreskowane.</source>
        <translation>how much of your lamps&apos; light reaches the floor: the spread of each lamp&apos;s beam (I. Moreno, C.-C. Sun, Optics Express 16, 2008), 5% lost in the cover glass, refraction and reflection at the water surface by Snell&apos;s and Fresnel&apos;s laws (E. Hecht, &quot;Optics&quot;), absorption in the water (the Beer–Lambert law) and reflections from the side glass. The floor map shows the PAR in each cell; cells below the plants&apos; need are hatched.</translation>
    </message>
    <message>
        <source>Ściemniacz</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Dzienna dawka światła (DLI)</source>
        <translation>Daily light integral (DLI)</translation>
    </message>
    <message>
        <source>średnia PAR przy dnie razy godziny świecenia razy 0,0036, w mol/m²/dzień.</source>
        <translation>the mean PAR at the floor times the hours of light times 0.0036, in mol/m²/day.</translation>
    </message>
    <message>
        <source>Uwaga o CO₂</source>
        <translation>Note on CO₂</translation>
    </message>
    <message>
        <source>pojawia się, gdy średnio przy dnie jest ponad 50 µmol/m²/s, a akwarium nie dostaje CO₂: silne światło bez CO₂ sprzyja glonom.</source>
        <translation>appears when the mean at the floor is over 50 µmol/m²/s and the tank gets no CO₂: strong light without CO₂ favours algae.</translation>
    </message>
    <message>
        <source>Raport i schowek</source>
        <translation>Report and clipboard</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C w oknie głównym i w „Lampy i koszty” kopiuje do schowka podsumowanie akwarium i wyników, z tymi samymi liczbami co w oknach. Ten sam raport zapiszesz jako plik PDF albo wydrukujesz na jednej stronie A4.</source>
        <translation>Ctrl+Shift+C in the main window and in &quot;Lamps and costs&quot; copies a summary of the tank and the results to the clipboard, with the same figures as the windows. The same report can be saved as a PDF file or printed on one A4 page.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Tab przechodzi między polami, Alt z podkreśloną literą naciska przycisk, F1 otwiera tę pomoc, a Escape ją zamyka. Ctrl+Q kończy program.</source>
        <translation>Tab moves between the fields, Alt with the underlined letter presses a button, F1 opens this help and Escape closes it. Ctrl+Q quits the program.</translation>
    </message>
    <message>
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Lista roślin to plik LISTRO.TXT w folderze, w którym pracuje program; możesz dopisywać do niej własne rośliny i je z niej usuwać. Twoje ustawienia i lampy są w pliku ~/.config/fitolum/fitolum.ini.</source>
        <translation>The plant list is the file LISTRO.TXT in the folder the program works in; you can add your own plants to it and delete plants from it. Your settings and lamps are kept in the file ~/.config/fitolum/fitolum.ini.</translation>
    </message>
    <message>
        <source>Pomoc – Fitolum</source>
        <translation>Help – Fitolum</translation>
    </message>
    <message>
        <source>Jak wykonać pierwsze obliczenie i co znaczą wyniki</source>
        <translation>How to make a first calculation and what the results mean</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;O programie</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Moje akwaria</source>
        <translation>My tanks</translation>
    </message>
    <message>
        <source>„Moje akwaria” (Alt+M) zapisuje bieżące akwarium pod nazwą, którą podasz: wymiary, wodę, lampy, rośliny i ustawienia z „Lampy i koszty”. Otwarcie przywraca wszystko i od razu liczy wynik. Tam są też przyciski „Zapisz PDF…”, „Drukuj…” i „Kopiuj wynik”. Akwaria leżą w folderze ~/.local/share/fitolum/akwaria, każde w osobnym pliku.</source>
        <translation>&quot;My tanks&quot; (Alt+M) saves the current tank under a name you give: sizes, water, lamps, plants and the settings of &quot;Lamps and costs&quot;. Opening one brings everything back and calculates the result at once. The buttons &quot;Save as PDF…&quot;, &quot;Print…&quot; and &quot;Copy the result&quot; are there too. The tanks are kept in the folder ~/.local/share/fitolum/akwaria, one file each.</translation>
    </message>
    <message>
        <source>Ocena światła przy dnie</source>
        <translation>Verdict on the light at the floor</translation>
    </message>
    <message>
        <source>wystarczy, gdy co najmniej 80% dna dostaje tyle, ile potrzebują rośliny (dużo więcej, gdy średnia przekracza też 150% potrzeby); od 50% prawie wystarczy; mniej to za mało, a gdy średnia mimo to sięga potrzeby, światło zbiera się w jasnej plamie pod lampą.</source>
        <translation>enough when at least 80% of the floor gets what the plants need (much more when the mean also passes 150% of the need); from 50% nearly enough; less is too little, and when the mean reaches the need all the same, the light gathers in a bright spot under the lamp.</translation>
    </message>
    <message>
        <source>najniższe ustawienie ściemniacza lamp LED, przy którym co najmniej 80% dna wciąż dostaje tyle, ile potrzebują rośliny.</source>
        <translation>the lowest LED dimmer setting at which at least 80% of the floor still gets what the plants need.</translation>
    </message>
    <message>
        <source>Potrzeba roślin przy dnie (µmol/m²/s)</source>
        <translation>Plants&apos; need at the floor (µmol/m²/s)</translation>
    </message>
    <message>
        <source>Ilość watów, koszty i strumień w oknie „Lampy i koszty”</source>
        <translation>Watts, costs and flux in the window “Lamps and costs”</translation>
    </message>
    <message>
        <source>z modelu światła przy dnie: moc i strumień jednej lampy rodzaju z obliczenia, przy których 90% dna dostaje potrzebę roślin, w nawiasie te, przy których średnia jej równa, i koszt tej mocy. Pod nimi wiersz dawnej reguły, tej z okna głównego; gdy model nie obliczy akwarium, pola pokazują dawną regułę i mówią to.</source>
        <translation>from the model of the light at the floor: the watts and flux of one lamp of the calculation&apos;s type at which 90% of the floor gets the plants&apos; need, in brackets those at which the mean equals it, and what those watts cost. Under them a line of the old rule, the main window&apos;s; where the model cannot take the tank, the fields show the old rule and say so.</translation>
    </message>
    <message>
        <source>moc jednej lampy każdego z czterech rodzajów według modelu światła przy dnie, na 90% dna, i jej koszt miesięczny; kreska na słupku mocy to dawna reguła. Rodzaj z obliczenia jest wyróżniony.</source>
        <translation>the watts of one lamp of each of the four types by the model of the light at the floor, for 90% of the floor, and their monthly cost; the tick on a power bar is the old rule. The type of the calculation stands out.</translation>
    </message>
</context>
<context>
    <name>HourlyPrices</name>
    <message>
        <source>nie da się odczytać daty i godziny</source>
        <translation>the date and hour cannot be read</translation>
    </message>
    <message>
        <source>ceny nie są podane na pełne godziny</source>
        <translation>the prices are not for whole hours</translation>
    </message>
    <message>
        <source>nie da się odczytać ceny</source>
        <translation>the price cannot be read</translation>
    </message>
    <message>
        <source>cena poza zakresem od −100 do 100 zł/kWh</source>
        <translation>the price is outside −100 to 100 PLN/kWh</translation>
    </message>
    <message>
        <source>tej godziny nie ma w tym dniu</source>
        <translation>that day has no such hour</translation>
    </message>
    <message>
        <source>cena tej godziny już była</source>
        <translation>that hour&apos;s price came before</translation>
    </message>
</context>
<context>
    <name>HourlyPricesFile</name>
    <message>
        <source>Nie ma pliku %1; ceny godzinowe zostają, jakie były.</source>
        <translation>There is no file %1; the hourly prices stay as they were.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem; nie został odczytany, ceny godzinowe zostają, jakie były.</source>
        <translation>%1 is not a regular file; it was not read, and the hourly prices stay as they were.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży na ceny godzinowe (ponad 4 MB); nie został odczytany, ceny zostają, jakie były.</source>
        <translation>The file %1 is too large for hourly prices (over 4 MB); it was not read, and the prices stay as they were.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2. Ceny godzinowe zostają, jakie były.</source>
        <translation>Cannot read the file %1: %2. The hourly prices stay as they were.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: w wierszu %2 %3. Nie wczytano z niego nic; ceny godzinowe zostają, jakie były.</source>
        <translation>The file %1 is damaged: on line %2 %3. Nothing was taken from it; the hourly prices stay as they were.</translation>
    </message>
    <message>
        <source>Plik %1 nie zawiera cen godzinowych (data i godzina, cena za kWh lub MWh); ceny zostają, jakie były.</source>
        <translation>The file %1 holds no hourly prices (date and hour, price per kWh or MWh); the prices stay as they were.</translation>
    </message>
</context>
<context>
    <name>KeeperActions</name>
    <message>
        <source>Najpierw oblicz wynik: wpisz dane akwarium, wybierz rośliny i naciśnij „Wylicz” w oknie głównym.</source>
        <translation>Calculate a result first: enter the tank&apos;s data, choose the plants and press &quot;Calculate&quot; in the main window.</translation>
    </message>
    <message>
        <source>nie można utworzyć pliku</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>dowiązania tworzą pętlę</source>
        <translation>the links form a loop</translation>
    </message>
    <message>
        <source>Nie można zapisać raportu w pliku %1: %2</source>
        <translation>Cannot save the report in the file %1: %2</translation>
    </message>
    <message>
        <source>%1 to folder, nie plik: raport nie został zapisany.</source>
        <translation>%1 is a folder, not a file: the report was not saved.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem: raport nie został w nim zapisany.</source>
        <translation>%1 is not a regular file: the report was not saved in it.</translation>
    </message>
    <message>
        <source>Nie można przygotować raportu do zapisu.</source>
        <translation>Cannot prepare the report for saving.</translation>
    </message>
    <message>
        <source>raport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Zapisz raport PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Zastąpić go?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Drukuj raport</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Nie można wydrukować raportu: drukarka nie przyjęła strony</source>
        <translation>Cannot print the report: the printer did not accept the page</translation>
    </message>
    <message>
        <source>Zapisano raport w pliku %1.</source>
        <translation>Report saved in the file %1.</translation>
    </message>
    <message>
        <source>Wysłano raport do drukarki %1.</source>
        <translation>Report sent to the printer %1.</translation>
    </message>
    <message>
        <source>Wynik skopiowano do schowka.</source>
        <translation>Result copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>LampAdvisorPanel</name>
    <message>
        <source>Dobór lampy (model &amp;fizyczny):</source>
        <translation>Ad&amp;visor&apos;s set-ups (physical model):</translation>
    </message>
    <message>
        <source>Zestaw</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Dobór lampy</source>
        <translation>Lamp advisor</translation>
    </message>
    <message>
        <source>Zestawy lamp dla tego akwarium: strumień i moc na średnią potrzebę roślin i na 90% dna, równomierność (najciemniejsze miejsce wobec średniej) i koszt roczny</source>
        <translation>Lamp set-ups for this tank: flux and power for the plants&apos; need on average and on 90% of the floor, uniformity (the darkest spot against the mean) and the yearly cost</translation>
    </message>
    <message>
        <source>Kol&amp;ejność:</source>
        <translation>Ran&amp;k by:</translation>
    </message>
    <message>
        <source>najtańsze w roku</source>
        <translation>cheapest a year</translation>
    </message>
    <message>
        <source>najrówniej oświetlone dno</source>
        <translation>most evenly lit floor</translation>
    </message>
    <message>
        <source>najmniej lumenów</source>
        <translation>fewest lumens</translation>
    </message>
    <message>
        <source>Kolejność</source>
        <translation>Rank by</translation>
    </message>
    <message>
        <source>Dodaje zaznaczony zestaw, dobrany na 90% dna</source>
        <translation>Adds the chosen set-up, sized for 90% of the floor</translation>
    </message>
    <message>
        <source>Uwaga o doborze lampy</source>
        <translation>Note on the lamp advisor</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym.</source>
        <translation>No result yet: press &quot;Calculate&quot; in the main window.</translation>
    </message>
    <message>
        <source>Koszt roczny zestawu dobranego na 90% dna, przy %1 h świecenia dziennie.</source>
        <translation>The yearly cost of the set-up sized for 90% of the floor, at %1 h of light a day.</translation>
    </message>
    <message>
        <source>Zaznacz w tabeli zestaw, który chcesz dodać !!</source>
        <translation>Choose in the table the set-up you want to add !!</translation>
    </message>
    <message>
        <source>Tego zestawu nie da się zapisać wśród Twoich lamp: lampa wychodzi poza zakres mocy !!</source>
        <translation>This set-up cannot be kept among your lamps: a lamp falls outside the power range !!</translation>
    </message>
    <message>
        <source>Równo</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>zł/rok</source>
        <translation>PLN/year</translation>
    </message>
    <message>
        <source>Dodaj do Twoich lamp (&amp;2)</source>
        <translation>E&amp;xtend your lamps with it</translation>
    </message>
    <message>
        <source>Śr. lm</source>
        <translation>Mean lm</translation>
    </message>
    <message>
        <source>90% lm</source>
        <translation>90% lm</translation>
    </message>
    <message>
        <source>Zestaw lamp</source>
        <translation>Set-up of lamps</translation>
    </message>
    <message>
        <source>Strumień (lm) na średnią równą potrzebie roślin; moc (W) w podpowiedzi komórki</source>
        <translation>Luminous flux (lm) for a mean equal to the plants&apos; need; the watts in the cell&apos;s tooltip</translation>
    </message>
    <message>
        <source>Strumień (lm) na potrzebę roślin na 90% dna; moc (W) w podpowiedzi komórki</source>
        <translation>Luminous flux (lm) for the plants&apos; need on 90% of the floor; the watts in the cell&apos;s tooltip</translation>
    </message>
    <message>
        <source>Równomierność: najciemniejsze miejsce dna wobec średniej</source>
        <translation>Uniformity: the floor&apos;s darkest spot against its mean</translation>
    </message>
    <message>
        <source>Koszt roczny zestawu dobranego na 90% dna (zł)</source>
        <translation>Yearly cost of the set-up sized for 90% of the floor (PLN)</translation>
    </message>
    <message>
        <source>Zaznaczony zestaw</source>
        <translation>Chosen set-up</translation>
    </message>
    <message>
        <source>%1 lm (%2 W)</source>
        <translation>%1 lm (%2 W)</translation>
    </message>
    <message>
        <source>%1: model nie dobierze tego zestawu</source>
        <translation>%1: the model cannot size this set-up</translation>
    </message>
    <message>
        <source>%1: średnia %2, 90% dna %3, równo %4%, %5 zł rocznie</source>
        <translation>%1: mean %2, 90% of the floor %3, even %4%, PLN %5 a year</translation>
    </message>
    <message>
        <source>%1 zł rocznie</source>
        <translation>PLN %1 a year</translation>
    </message>
</context>
<context>
    <name>LampDescriptionDialog</name>
    <message>
        <source>Opis lampy</source>
        <translation>Lamp description</translation>
    </message>
    <message>
        <source>według rodzaju lampy</source>
        <translation>by the lamp type</translation>
    </message>
    <message>
        <source>lumeny z barwą i oddawaniem kolorów</source>
        <translation>lumens with colour and colour rendering</translation>
    </message>
    <message>
        <source>PPF podany przez producenta</source>
        <translation>PPF given by the maker</translation>
    </message>
    <message>
        <source>µmol/J × waty</source>
        <translation>µmol/J × watts</translation>
    </message>
    <message>
        <source>kanały RGB(W)</source>
        <translation>RGB(W) channels</translation>
    </message>
    <message>
        <source>Jak producent podaje światło lampy</source>
        <translation>How the maker gives the lamp&apos;s light</translation>
    </message>
    <message>
        <source>&amp;Sposób podania:</source>
        <translation>&amp;Given as:</translation>
    </message>
    <message>
        <source>Temperatura barwowa od 2700 do 6500 K; puste: nieznana</source>
        <translation>Colour temperature from 2700 to 6500 K; empty: unknown</translation>
    </message>
    <message>
        <source>&amp;Barwa (K):</source>
        <translation>Colour &amp;temperature (K):</translation>
    </message>
    <message>
        <source>Wskaźnik oddawania barw (CRI, Ra)</source>
        <translation>Colour rendering index (CRI, Ra)</translation>
    </message>
    <message>
        <source>Oddawanie &amp;kolorów:</source>
        <translation>Colour &amp;rendering:</translation>
    </message>
    <message>
        <source>Strumień fotonów PAR lampy podany przez producenta</source>
        <translation>The lamp&apos;s PAR photon flux as the maker gives it</translation>
    </message>
    <message>
        <source>&amp;PPF (µmol/s):</source>
        <translation>&amp;PPF (µmol/s):</translation>
    </message>
    <message>
        <source>Wydajność fotonowa lampy; liczona z mocą lampy w watach</source>
        <translation>The lamp&apos;s photon efficacy; counted with the lamp&apos;s watts</translation>
    </message>
    <message>
        <source>&amp;Wydajność (µmol/J):</source>
        <translation>&amp;Efficacy (µmol/J):</translation>
    </message>
    <message>
        <source>Kanały: moc (W) albo PPF (µmol/s)</source>
        <translation>Channels: power (W) or PPF (µmol/s)</translation>
    </message>
    <message>
        <source>&amp;Czerwony:</source>
        <translation>Re&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Zielony:</source>
        <translation>Gree&amp;n:</translation>
    </message>
    <message>
        <source>&amp;Niebieski:</source>
        <translation>&amp;Blue:</translation>
    </message>
    <message>
        <source>B&amp;iały:</source>
        <translation>&amp;White:</translation>
    </message>
    <message>
        <source>, moc (W)</source>
        <translation>, power (W)</translation>
    </message>
    <message>
        <source>, PPF (µmol/s)</source>
        <translation>, PPF (µmol/s)</translation>
    </message>
    <message>
        <source>Moc kanału w watach</source>
        <translation>The channel&apos;s power in watts</translation>
    </message>
    <message>
        <source>PPF kanału; gdy podany, liczy się zamiast mocy</source>
        <translation>The channel&apos;s PPF; when given, it counts instead of the power</translation>
    </message>
    <message>
        <source>Ile światła lampy idzie w dół, do wody</source>
        <translation>How much of the lamp&apos;s light goes down into the water</translation>
    </message>
    <message>
        <source>&amp;Oprawa:</source>
        <translation>&amp;Fitting:</translation>
    </message>
    <message>
        <source>Uwaga o opisie</source>
        <translation>Note on the description</translation>
    </message>
    <message>
        <source>&amp;Gotowe</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Wybierz oddawanie kolorów lampy (Ra 80, 90 albo 95+).</source>
        <translation>Choose the lamp&apos;s colour rendering (Ra 80, 90 or 95+).</translation>
    </message>
    <message>
        <source>Podaj PPF lampy: od 0 do 20000 µmol/s.</source>
        <translation>Enter the lamp&apos;s PPF: from 0 to 20000 µmol/s.</translation>
    </message>
    <message>
        <source>Podaj wydajność lampy: od 0 do 5 µmol/J.</source>
        <translation>Enter the lamp&apos;s efficacy: from 0 to 5 µmol/J.</translation>
    </message>
    <message>
        <source>Podaj moc kanału od 0 do 2000 W, a PPF od 0 do 20000 µmol/s.</source>
        <translation>Enter a channel&apos;s power from 0 to 2000 W and its PPF from 0 to 20000 µmol/s.</translation>
    </message>
    <message>
        <source>Podaj moc albo PPF choć jednego kanału.</source>
        <translation>Enter the power or the PPF of at least one channel.</translation>
    </message>
    <message>
        <source>Podaj barwę lampy: od 2700 do 6500 K.</source>
        <translation>Enter the lamp&apos;s colour temperature: from 2700 to 6500 K.</translation>
    </message>
</context>
<context>
    <name>LampTypeNeedsLabel</name>
    <message>
        <source>Potrzeba lamp według modelu światła przy dnie</source>
        <translation>What the lamps need by the model of the light at the floor</translation>
    </message>
    <message>
        <source>Wykres, „Ilość watów” i koszty z modelu światła przy dnie (słupki: %1 % dna), kreska na słupku mocy to dawna reguła z okna głównego. Jedna lampa o domyślnej długości i kącie:</source>
        <translation>Chart, “Watts” and costs from the model of the light at the floor (bars: %1 % of the floor); the tick on a power bar is the old rule of the main window. One lamp of the default length and beam:</translation>
    </message>
    <message>
        <source>Model światła przy dnie nie obliczy tu każdego rodzaju lamp: wykres według dawnej reguły (jak w oknie głównym). Jedna lampa o domyślnej długości i kącie:</source>
        <translation>The model of the light at the floor cannot size every lamp type here: the chart follows the old rule (as in the main window). One lamp of the default length and beam:</translation>
    </message>
</context>
<context>
    <name>LampsWindow</name>
    <message>
        <source>Długość %1–%2 cm, szerokość %3–%4 cm: %5 µmol/m²/s, za mało</source>
        <translation>Length %1–%2 cm, width %3–%4 cm: %5 µmol/m²/s, too little</translation>
    </message>
    <message>
        <source>Długość %1–%2 cm, szerokość %3–%4 cm: %5 µmol/m²/s</source>
        <translation>Length %1–%2 cm, width %3–%4 cm: %5 µmol/m²/s</translation>
    </message>
    <message>
        <source>Mapa pojawi się po obliczeniu w oknie głównym, gdy dodasz swoje lampy.</source>
        <translation>The map appears after a calculation in the main window, once you add your lamps.</translation>
    </message>
    <message>
        <source>poniżej %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>%1 na %2 pól; strzałki przechodzą po polach</source>
        <translation>%1 by %2 cells; the arrow keys move between cells</translation>
    </message>
    <message>
        <source>%1 (wybrane): %2 W, %3 zł miesięcznie</source>
        <translation>%1 (chosen): %2 W, %3 PLN a month</translation>
    </message>
    <message>
        <source>%1: %2 W, %3 zł miesięcznie</source>
        <translation>%1: %2 W, %3 PLN a month</translation>
    </message>
    <message>
        <source>Wykres pojawi się po obliczeniu w oknie głównym (przycisk „Wylicz”).</source>
        <translation>The chart appears after a calculation in the main window (the &quot;Calculate&quot; button).</translation>
    </message>
    <message>
        <source>Moc (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Koszt miesięczny (zł)</source>
        <translation>Monthly cost (PLN)</translation>
    </message>
    <message>
        <source>cena %1 zł/kWh, %2 godzin świecenia dziennie, LED %3 lm/W</source>
        <translation>price %1 PLN/kWh, %2 hours of light a day, LED %3 lm/W</translation>
    </message>
    <message>
        <source>Plik ustawień %1 nie jest zwykłym plikiem: ustawienia nie są z niego odczytywane ani w nim zapisywane.</source>
        <translation>The settings file %1 is not a regular file: settings are neither read from it nor saved in it.</translation>
    </message>
    <message>
        <source>Plik ustawień %1 ma ponad 1 MB i nie został odczytany: obowiązują ustawienia domyślne.</source>
        <translation>The settings file %1 is over 1 MB and was not read: the default settings apply.</translation>
    </message>
    <message>
        <source>Plik ustawień %1 jest częściowo uszkodzony: odczytano z niego, co się dało.</source>
        <translation>The settings file %1 is partly damaged: what could be read was read.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku ustawień %1: obowiązują ustawienia domyślne.</source>
        <translation>Cannot read the settings file %1: the default settings apply.</translation>
    </message>
    <message>
        <source>Poprzedni plik ustawień, którego nie dało się odczytać w całości, zachowano jako %1.</source>
        <translation>The old settings file, which could not be read whole, was kept as %1.</translation>
    </message>
    <message>
        <source>Nie zapisano ustawień w pliku %1, bo zapisuje go inna kopia programu: zmiana obowiązuje do końca tej pracy.</source>
        <translation>Settings not saved in %1, as another copy of the program is writing it: the change holds until you close the program.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku %1.</source>
        <translation>Cannot save the settings in the file %1.</translation>
    </message>
    <message>
        <source>Lampy i koszty</source>
        <translation>Lamps and costs</translation>
    </message>
    <message>
        <source>&amp;Cena energii (zł/kWh):</source>
        <translation>&amp;Energy price (PLN/kWh):</translation>
    </message>
    <message>
        <source>&amp;Godziny świecenia dziennie:</source>
        <translation>&amp;Hours of light a day:</translation>
    </message>
    <message>
        <source>&amp;Skuteczność lamp LED (lm/W):</source>
        <translation>LED lamp e&amp;fficacy (lm/W):</translation>
    </message>
    <message>
        <source>Przywróć &amp;domyślne</source>
        <translation>Restore &amp;defaults</translation>
    </message>
    <message>
        <source>Ustawienia domyślne: %1, bez listy lamp</source>
        <translation>Default settings: %1, no lamp list</translation>
    </message>
    <message>
        <source>Śc&amp;iemniacz lamp LED (%):</source>
        <translation>LED d&amp;immer (%):</translation>
    </message>
    <message>
        <source>Od&amp;bicie od szyb bocznych (%):</source>
        <translation>&amp;Side glass reflection (%):</translation>
    </message>
    <message>
        <source>Ile światła odbitego szyby boczne oddają roślinom: brud, rysy i tło zabierają resztę (0: nic)</source>
        <translation>How much reflected light the side glass gives back to the plants: dirt, scratches and the background take the rest (0: none)</translation>
    </message>
    <message>
        <source>Dozowa&amp;nie CO₂:</source>
        <translation>CO₂ i&amp;njection:</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia w obliczeniu:</source>
        <translation>Lamp type in the calculation:</translation>
    </message>
    <message>
        <source>Ilość watów:</source>
        <translation>Watts:</translation>
    </message>
    <message>
        <source>Koszt miesięczny (zł):</source>
        <translation>Monthly cost (PLN):</translation>
    </message>
    <message>
        <source>Koszt roczny (zł):</source>
        <translation>Yearly cost (PLN):</translation>
    </message>
    <message>
        <source>Potrzebny strumień świetlny (lm):</source>
        <translation>Luminous flux needed (lm):</translation>
    </message>
    <message>
        <source>Lumeny na litr (szacunkowo):</source>
        <translation>Lumens per litre (estimate):</translation>
    </message>
    <message>
        <source>Lumeny na litr i PAR to szacunki: pasma niskie, średnie i wysokie
według poradników akwarystycznych.</source>
        <translation>Lumens per litre and PAR are estimates: the low, medium and high
bands are those of aquarium keepers&apos; guides.</translation>
    </message>
    <message>
        <source>&amp;Rodzaj lampy:</source>
        <translation>Lamp &amp;type:</translation>
    </message>
    <message>
        <source>&amp;Moc lub strumień:</source>
        <translation>&amp;Power or flux:</translation>
    </message>
    <message>
        <source>Dodaj &amp;lampę</source>
        <translation>Add &amp;lamp</translation>
    </message>
    <message>
        <source>&amp;Twoje lampy:</source>
        <translation>&amp;Your lamps:</translation>
    </message>
    <message>
        <source>Klawisz Delete usuwa zaznaczoną lampę</source>
        <translation>The Delete key removes the selected lamp</translation>
    </message>
    <message>
        <source>&amp;Usuń lampę</source>
        <translation>Re&amp;move lamp</translation>
    </message>
    <message>
        <source>Dług&amp;ość lampy (cm):</source>
        <translation>Lamp len&amp;gth (cm):</translation>
    </message>
    <message>
        <source>domyślna</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Puste: świetlówki i LED o 10 cm krótsze od akwarium, kompakty i HQI punktowe; 0: lampa punktowa</source>
        <translation>Empty: tubes and LED 10 cm shorter than the tank, compact lamps and HQI as points; 0: a point lamp</translation>
    </message>
    <message>
        <source>&amp;Kąt świecenia (°):</source>
        <translation>Beam &amp;angle (°):</translation>
    </message>
    <message>
        <source>Pełny kąt, przy którym jasność spada o połowę</source>
        <translation>The full angle at which the brightness falls to half</translation>
    </message>
    <message>
        <source>Pokrycie zapotrzebowania:</source>
        <translation>Share of the need covered:</translation>
    </message>
    <message>
        <source>Dawna reguła lumenów (jak w oknie głównym):</source>
        <translation>Old lumens rule (as in the main window):</translation>
    </message>
    <message>
        <source>Ocena lamp</source>
        <translation>Verdict on the lamps</translation>
    </message>
    <message>
        <source>Moc i koszt Twoich lamp:</source>
        <translation>Power and cost of your lamps:</translation>
    </message>
    <message>
        <source>według dawnej reguły lumenów</source>
        <translation>by the old lumens rule</translation>
    </message>
    <message>
        <source>&amp;Wykres: moc i koszt dla każdego rodzaju lamp</source>
        <translation>&amp;Chart: power and cost for each lamp type</translation>
    </message>
    <message>
        <source>W&amp;ykres</source>
        <translation>Cha&amp;rt</translation>
    </message>
    <message>
        <source>M&amp;apa dna</source>
        <translation>Fl&amp;oor map</translation>
    </message>
    <message>
        <source>Stan ustawień</source>
        <translation>Settings status</translation>
    </message>
    <message>
        <source>&amp;Powrót do programu</source>
        <translation>&amp;Back to the program</translation>
    </message>
    <message>
        <source>Można podać najwyżej %1 lamp !!</source>
        <translation>You can list at most %1 lamps.</translation>
    </message>
    <message>
        <source>Zaznacz na liście lampę, którą chcesz usunąć !!</source>
        <translation>Select the lamp you want to remove in the list.</translation>
    </message>
    <message>
        <source>Przywrócić ustawienia domyślne (%1) i usunąć listę Twoich lamp?</source>
        <translation>Restore the default settings (%1) and remove the list of your lamps?</translation>
    </message>
    <message>
        <source>&amp;Jednostka:</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>&amp;Harmonogram i taryfa…</source>
        <translation>Ad&amp;just schedule and tariff…</translation>
    </message>
    <message>
        <source>z modelu światła przy dnie</source>
        <translation>from the model of the light at the floor</translation>
    </message>
    <message>
        <source>Potrzeba roślin przy dnie (µmol/m²/s):</source>
        <translation>Plants&apos; need at the floor (µmol/m²/s):</translation>
    </message>
    <message>
        <source>&amp;Zmień lampę</source>
        <translation>Over&amp;write lamp</translation>
    </message>
    <message>
        <source>Zaznaczona lampa dostaje rodzaj, moc, długość i kąt z pól powyżej</source>
        <translation>The chosen lamp takes the type, power, length and angle from the fields above</translation>
    </message>
    <message>
        <source>Uwaga o długości lamp</source>
        <translation>Note on lamp lengths</translation>
    </message>
    <message>
        <source>Lampa %1 (%2 cm) jest dłuższa od akwarium (%3 cm): jej część poza akwarium nie oświetla dna.</source>
        <translation>Lamp %1 (%2 cm) is longer than the tank (%3 cm): its part beyond the tank lights nothing of the floor.</translation>
    </message>
    <message>
        <source>Zaznacz na liście lampę, którą chcesz zmienić !!</source>
        <translation>Select the lamp you want to change in the list.</translation>
    </message>
    <message>
        <source>Dobór lampy: zestawy (&amp;1)</source>
        <translation>Si&amp;zing: which lamp to buy</translation>
    </message>
    <message>
        <source>Opis lampy: barwa, PPF, µmol/J, kanały, oprawa; zaznaczonej albo następnej dodanej</source>
        <translation>Lamp description: colour, PPF, µmol/J, channels, fitting; of the selected lamp or the next one added</translation>
    </message>
    <message>
        <source>Pomiary miernikiem… (&amp;4)</source>
        <translation>&amp;Quantum meter readings…</translation>
    </message>
    <message>
        <source>Odczyty miernika PAR i dopasowanie modelu do nich</source>
        <translation>PAR meter readings and the model fitted to them</translation>
    </message>
    <message>
        <source>Opis lampy… (&amp;3)</source>
        <translation>Lamp details… (&amp;3)</translation>
    </message>
    <message>
        <source>x %1 cm, y %2 cm: %3 µmol/m²/s</source>
        <translation>x %1 cm, y %2 cm: %3 µmol/m²/s</translation>
    </message>
    <message>
        <source>tył</source>
        <translation>back</translation>
    </message>
    <message>
        <source>przód</source>
        <translation>front</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>%1 cm: średnio %2, równo %3 %</source>
        <translation>%1 cm: mean %2, evenness %3 %</translation>
    </message>
    <message>
        <source>Wykres wysokości pojawi się po obliczeniu, gdy dodasz swoje lampy.</source>
        <translation>The height plot appears after a calculation, once you add your lamps.</translation>
    </message>
    <message>
        <source>równomierność</source>
        <translation>evenness</translation>
    </message>
    <message>
        <source>Nie można zapisać siatki w pliku %1: %2</source>
        <translation>Cannot save the grid in the file %1: %2</translation>
    </message>
    <message>
        <source>%1 to folder, nie plik: siatka nie została zapisana.</source>
        <translation>%1 is a folder, not a file: the grid was not saved.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem: siatka nie została w nim zapisana.</source>
        <translation>%1 is not a regular file: the grid was not saved in it.</translation>
    </message>
    <message>
        <source>Mapa PAR przy dnie (model fizyczny):</source>
        <translation>PAR map at the floor (physical model):</translation>
    </message>
    <message>
        <source>Ściemniacz i wysokość lamp na suwakach, rośliny na dnie i wykres wysokości; wciśnięty jeszcze raz wraca do liczb</source>
        <translation>The dimmer and the lamps&apos; height on sliders, the plants on the floor and the height plot; pressed again it goes back to the figures</translation>
    </message>
    <message>
        <source>Odczyt mapy</source>
        <translation>Map readout</translation>
    </message>
    <message>
        <source>PAR przy dnie z Twoich lamp (µmol/m²/s):</source>
        <translation>PAR at the floor from your lamps (µmol/m²/s):</translation>
    </message>
    <message>
        <source>Pokrycie przy dnie:</source>
        <translation>Coverage at the floor:</translation>
    </message>
    <message>
        <source>Najniższe wystarczające ustawienie ściemniacza LED:</source>
        <translation>Lowest LED dimmer setting that is enough:</translation>
    </message>
    <message>
        <source>Dzienna dawka światła (DLI):</source>
        <translation>Daily light integral (DLI):</translation>
    </message>
    <message>
        <source>Ocena światła przy dnie</source>
        <translation>Verdict on the light at the floor</translation>
    </message>
    <message>
        <source>Uwaga o CO₂</source>
        <translation>Note on CO₂</translation>
    </message>
    <message>
        <source>Zakres fal na mapie (&amp;5):</source>
        <translation>Waveband on the map (&amp;5):</translation>
    </message>
    <message>
        <source>PAR (400–700 nm)</source>
        <translation>PAR (400–700 nm)</translation>
    </message>
    <message>
        <source>niebieskie (400–500 nm)</source>
        <translation>blue (400–500 nm)</translation>
    </message>
    <message>
        <source>zielone (500–600 nm)</source>
        <translation>green (500–600 nm)</translation>
    </message>
    <message>
        <source>czerwone (600–700 nm)</source>
        <translation>red (600–700 nm)</translation>
    </message>
    <message>
        <source>Ściemniacz LED:</source>
        <translation>LED dimmer:</translation>
    </message>
    <message>
        <source>To samo ustawienie co „Ściemniacz lamp LED”; mapa zmienia się w trakcie</source>
        <translation>The same setting as &quot;LED dimmer (%)&quot;; the map follows as it moves</translation>
    </message>
    <message>
        <source>Wysokość lamp (&amp;9):</source>
        <translation>Lamp height (&amp;9):</translation>
    </message>
    <message>
        <source>Podgląd dna przy innej wysokości lamp nad wodą; wysokość w obliczeniu zmienia się w oknie głównym</source>
        <translation>A preview of the floor with the lamps at another height above the water; the height of the calculation is changed in the main window</translation>
    </message>
    <message>
        <source>Stała skala barw (&amp;6)</source>
        <translation>Hold colour scale (&amp;6)</translation>
    </message>
    <message>
        <source>Barwy mapy znaczą to samo, gdy zmieniasz ustawienia</source>
        <translation>The map&apos;s colours keep their meaning while you change settings</translation>
    </message>
    <message>
        <source>Zapisz siatkę CSV… (&amp;7)</source>
        <translation>Save grid as CSV… (&amp;7)</translation>
    </message>
    <message>
        <source>Wartości pól mapy w pliku CSV, z położeniami w cm</source>
        <translation>The map&apos;s cell values in a CSV file, with their places in cm</translation>
    </message>
    <message>
        <source>Rośliny na dnie (&amp;0):</source>
        <translation>Plants on the floor (&amp;0):</translation>
    </message>
    <message>
        <source>Zaznaczona roślina: na mapie obwiedzione pola, na których ma dość światła</source>
        <translation>The selected plant: the cells where it has enough light are outlined on the map</translation>
    </message>
    <message>
        <source>Dno a wysokość lamp</source>
        <translation>The floor against the lamp height</translation>
    </message>
    <message>
        <source>Rada co do wysokości lamp</source>
        <translation>Advice on the lamp height</translation>
    </message>
    <message>
        <source>Wskaż pole mapy.</source>
        <translation>Point at a cell of the map.</translation>
    </message>
    <message>
        <source>%1 cm – podgląd</source>
        <translation>%1 cm – preview</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Mapa jest pusta: najpierw oblicz wynik i dodaj swoje lampy.</source>
        <translation>The map is empty: calculate first and add your lamps.</translation>
    </message>
    <message>
        <source>Zapisz siatkę CSV</source>
        <translation>Save grid as CSV</translation>
    </message>
    <message>
        <source>dno</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Zastąpić go?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Zapisano siatkę mapy w pliku %1.</source>
        <translation>The map&apos;s grid was saved in the file %1.</translation>
    </message>
    <message>
        <source>Suwaki (&amp;8)</source>
        <translation>Sliders (&amp;8)</translation>
    </message>
    <message>
        <source>średnia PAR</source>
        <translation>mean PAR</translation>
    </message>
    <message>
        <source>Podstawa kosztów</source>
        <translation>What the costs rest on</translation>
    </message>
    <message>
        <source>Według dawnej reguły lumenów</source>
        <translation>By the old lumens rule</translation>
    </message>
    <message>
        <source>Z modelu światła przy dnie, na %1 % dna; w nawiasie dawna reguła</source>
        <translation>From the model of the light at the floor, for %1 % of the floor; the old rule in brackets</translation>
    </message>
    <message>
        <source> (dawna reguła: %1 W)</source>
        <translation> (old rule: %1 W)</translation>
    </message>
    <message>
        <source>Moc (W) na %1 % dna</source>
        <translation>Power (W) for %1 % of the floor</translation>
    </message>
    <message>
        <source>dawna reguła</source>
        <translation>old rule</translation>
    </message>
    <message>
        <source>Dawna reguła</source>
        <translation>Old rule</translation>
    </message>
    <message>
        <source>z lumenów dawnej reguły (jak w oknie głównym)</source>
        <translation>from the old rule&apos;s lumens (as in the main window)</translation>
    </message>
</context>
<context>
    <name>LightDemand</name>
    <message>
        <source>Należy podać długość akwarium !??</source>
        <translation>Enter the length of the tank.</translation>
    </message>
    <message>
        <source>Należy podać szerokość akwarium !??</source>
        <translation>Enter the width of the tank.</translation>
    </message>
    <message>
        <source>Należy podać wysokość akwarium !??</source>
        <translation>Enter the height of the tank.</translation>
    </message>
    <message>
        <source>Należy podać odległość oświetlenia od akwarium !??</source>
        <translation>Enter the height of the lamps above the tank.</translation>
    </message>
    <message>
        <source>Nie wybrano przejrzystości wody. Należy wybrać !??</source>
        <translation>No water clarity chosen. Choose one.</translation>
    </message>
    <message>
        <source>Nie wybrano żadnej rośliny. Należy je wprowadzić !??</source>
        <translation>No plants chosen. Choose them first.</translation>
    </message>
    <message>
        <source>Wartości uśrednione</source>
        <translation>Averaged values</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym.</source>
        <translation>No result yet: press &quot;Calculate&quot; in the main window.</translation>
    </message>
    <message>
        <source>Dodaj swoje lampy, aby zobaczyć, ile światła dochodzi do dna.</source>
        <translation>Add your lamps to see how much light reaches the floor.</translation>
    </message>
    <message>
        <source>Tego akwarium model nie policzy: sprawdź jego wymiary.</source>
        <translation>The model cannot compute this tank: check its size.</translation>
    </message>
    <message>
        <source>średnio %1; środek %2; min. %3; maks. %4</source>
        <translation>mean %1; middle %2; min. %3; max. %4</translation>
    </message>
    <message>
        <source>%1% dna ma dość światła</source>
        <translation>%1% of the floor has enough light</translation>
    </message>
    <message>
        <source>Brak zapotrzebowania na światło, nie ma czego porównać.</source>
        <translation>No light is needed, there is nothing to compare.</translation>
    </message>
    <message>
        <source>brak lamp LED</source>
        <translation>no LED lamps</translation>
    </message>
    <message>
        <source>nawet przy 100% za słabo</source>
        <translation>too weak even at 100%</translation>
    </message>
    <message>
        <source>%1% (wtedy %2% dna ma dość światła)</source>
        <translation>%1% (then %2% of the floor has enough light)</translation>
    </message>
    <message>
        <source>%1 mol/m²/dzień przy %2 h świecenia</source>
        <translation>%1 mol/m²/day at %2 h of light</translation>
    </message>
    <message>
        <source>Silne światło bez CO₂ sprzyja glonom: przy średnio %1 µmol/m²/s przy dnie dozuj CO₂ albo przyciemnij lampy.</source>
        <translation>Strong light without CO₂ favours algae: at a mean of %1 µmol/m²/s at the floor, add CO₂ or dim the lamps.</translation>
    </message>
    <message>
        <source>kompakty</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>świetlówki</source>
        <translation>tubes</translation>
    </message>
    <message>
        <source>bardzo niskie</source>
        <translation>very low</translation>
    </message>
    <message>
        <source>niskie</source>
        <translation>low</translation>
    </message>
    <message>
        <source>średnie</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>wysokie</source>
        <translation>high</translation>
    </message>
    <message>
        <source>( %1 zł/KWh)</source>
        <translation>( %1/kWh)</translation>
    </message>
    <message numerus="yes">
        <source>Przybliżony koszt miesięczny oświetlania przez %n godzin</source>
        <translation>
            <numerusform>Approximate monthly cost of lighting for %n hour</numerusform>
            <numerusform>Approximate monthly cost of lighting for %n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 W – %2 zł miesięcznie, %3 zł rocznie</source>
        <translation>%1 W – %2 PLN a month, %3 PLN a year</translation>
    </message>
    <message>
        <source>Dodaj swoje lampy, aby sprawdzić, czy wystarczą.</source>
        <translation>Add your lamps to see whether they are enough.</translation>
    </message>
    <message>
        <source>Za mało światła: brakuje około %1 lm.</source>
        <translation>Too little light: about %1 lm short.</translation>
    </message>
    <message>
        <source>Prawie wystarczy: brakuje około %1 lm.</source>
        <translation>Nearly enough: about %1 lm short.</translation>
    </message>
    <message>
        <source>Twoje lampy wystarczą.</source>
        <translation>Your lamps are enough.</translation>
    </message>
    <message>
        <source>Twoje lampy dają dużo więcej światła, niż potrzeba.</source>
        <translation>Your lamps give much more light than needed.</translation>
    </message>
    <message>
        <source>Podaj cenę energii od 0 do 100 zł za kWh !!</source>
        <translation>Enter an energy price from 0 to 100 PLN per kWh.</translation>
    </message>
    <message>
        <source>Podaj liczbę godzin świecenia dziennie, od 1 do 24 !!</source>
        <translation>Enter the hours of light a day, from 1 to 24.</translation>
    </message>
    <message>
        <source>Skuteczność świetlna LED musi wynosić od 40 do 250 lm/W !!</source>
        <translation>The LED efficacy must be from 40 to 250 lm/W.</translation>
    </message>
    <message>
        <source>Podaj moc lampy od 0,1 do 2000 W !!</source>
        <translation>Enter a lamp power from 0.1 to 2000 W.</translation>
    </message>
    <message>
        <source>Podaj strumień świetlny lampy od 1 do 500000 lm !!</source>
        <translation>Enter a luminous flux from 1 to 500000 lm.</translation>
    </message>
    <message>
        <source>Podaj długość lampy od 0 do 500 cm (0: lampa punktowa) !!</source>
        <translation>Enter a lamp length from 0 to 500 cm (0: a point lamp).</translation>
    </message>
    <message>
        <source>Podaj kąt świecenia lampy od 10 do 180° !!</source>
        <translation>Enter a beam angle from 10 to 180°.</translation>
    </message>
    <message>
        <source>Podaj ustawienie ściemniacza od 1 do 100 % !!</source>
        <translation>Enter a dimmer setting from 1 to 100 %.</translation>
    </message>
    <message>
        <source>Podaj, ile światła oddają szyby boczne: od 0 do 100 % !!</source>
        <translation>Enter how much light the side glass gives back: from 0 to 100 %.</translation>
    </message>
    <message>
        <source>Wybierz tak albo nie !!</source>
        <translation>Choose yes or no.</translation>
    </message>
    <message>
        <source>Ta taryfa nie ma stref</source>
        <translation>This tariff has no zones</translation>
    </message>
    <message>
        <source>Podaj cenę każdej strefy taryfy</source>
        <translation>Enter the price of each zone of the tariff</translation>
    </message>
    <message>
        <source>Godziny stref taryfy nie do odczytania</source>
        <translation>The tariff zones&apos; hours cannot be read</translation>
    </message>
    <message>
        <source>Harmonogram nie do odczytania</source>
        <translation>The schedule cannot be read</translation>
    </message>
    <message>
        <source>Nieznana taryfa</source>
        <translation>Unknown tariff</translation>
    </message>
    <message>
        <source>Na wysokości %1 cm nad wodą dość światła miałoby %2 % dna (teraz %3 %).</source>
        <translation>Hung %1 cm above the water, the lamps would give %2 % of the floor enough light (now %3 %).</translation>
    </message>
    <message>
        <source>%1: %2 % dna</source>
        <translation>%1: %2 % of the floor</translation>
    </message>
    <message>
        <source>%1: %2 % dna – z przodu za mało</source>
        <translation>%1: %2 % of the floor – too little at the front</translation>
    </message>
    <message>
        <source>%1: %2 % dna – z tyłu za mało</source>
        <translation>%1: %2 % of the floor – too little at the back</translation>
    </message>
    <message>
        <source>%1: %2 % dna – z lewej za mało</source>
        <translation>%1: %2 % of the floor – too little on the left</translation>
    </message>
    <message>
        <source>%1: %2 % dna – z prawej za mało</source>
        <translation>%1: %2 % of the floor – too little on the right</translation>
    </message>
    <message>
        <source>%1: %2 % dna – przy bocznych szybach za mało</source>
        <translation>%1: %2 % of the floor – too little at the side panes</translation>
    </message>
    <message>
        <source>%1: %2 % dna – przy szybach za mało</source>
        <translation>%1: %2 % of the floor – too little along the glass</translation>
    </message>
    <message>
        <source>%1: %2 % dna – pośrodku za mało</source>
        <translation>%1: %2 % of the floor – too little in the middle</translation>
    </message>
    <message>
        <source>%1: %2 % dna – miejscami za mało</source>
        <translation>%1: %2 % of the floor – too little in places</translation>
    </message>
    <message>
        <source>%1: %2 % dna – wszędzie za mało</source>
        <translation>%1: %2 % of the floor – too little everywhere</translation>
    </message>
    <message>
        <source>Za mało światła przy dnie: średnio %1 µmol/m²/s przy potrzebie roślin %2; %3.</source>
        <translation>Too little light at the floor: a mean of %1 µmol/m²/s against the plants&apos; need of %2; %3.</translation>
    </message>
    <message>
        <source>Za mało dla większości dna, jasna plama pod lampą: %1, choć średnio %2 µmol/m²/s przy potrzebie roślin %3.</source>
        <translation>Too little for most of the floor, a bright spot under the lamp: %1, though the mean is %2 µmol/m²/s against the plants&apos; need of %3.</translation>
    </message>
    <message>
        <source>Prawie wystarczy: %1, a wystarczy od %2% (potrzeba roślin %3 µmol/m²/s).</source>
        <translation>Nearly enough: %1, and %2% is enough (plants&apos; need %3 µmol/m²/s).</translation>
    </message>
    <message>
        <source>Twoje lampy wystarczą: %1 (potrzeba roślin %2 µmol/m²/s).</source>
        <translation>Your lamps are enough: %1 (plants&apos; need %2 µmol/m²/s).</translation>
    </message>
    <message>
        <source>Twoje lampy dają dużo więcej światła, niż potrzeba: %1 (potrzeba roślin %2 µmol/m²/s).</source>
        <translation>Your lamps give much more light than needed: %1 (plants&apos; need %2 µmol/m²/s).</translation>
    </message>
    <message>
        <source>Dawna reguła lumenów: %1 % – zakłada, że do dna dochodzi około %2 % światła lamp; model tego akwarium: %3 %</source>
        <translation>Old lumens rule: %1 % – it assumes about %2 % of the lamps&apos; light reaches the floor; the model of this tank: %3 %</translation>
    </message>
    <message>
        <source>%1: model tego akwarium nie policzy; dawna reguła: %2 W</source>
        <translation>%1: the model cannot take this tank; old rule: %2 W</translation>
    </message>
    <message>
        <source>%1: %2 W (%3 lm) na średnią, %4 W (%5 lm) na %6 % dna – %7 zł miesięcznie, %8 zł rocznie; dawna reguła: %9 W</source>
        <translation>%1: %2 W (%3 lm) for the mean, %4 W (%5 lm) for %6 % of the floor – %7 PLN a month, %8 PLN a year; old rule: %9 W</translation>
    </message>
    <message>
        <source>%1% dna, średnio %2%</source>
        <translation>%1% of the floor, mean %2%</translation>
    </message>
    <message>
        <source>z odbłyśnikiem</source>
        <translation>with a reflector</translation>
    </message>
    <message>
        <source>w zwykłej oprawie</source>
        <translation>in a plain fixture</translation>
    </message>
    <message>
        <source>goła</source>
        <translation>bare</translation>
    </message>
    <message>
        <source>listwa LED</source>
        <translation>LED bar</translation>
    </message>
    <message>
        <source>niebieski</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>green</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>red</translation>
    </message>
    <message>
        <source>świetlówka</source>
        <translation>fluorescent</translation>
    </message>
    <message>
        <source>metalohalogenek</source>
        <translation>metal halide</translation>
    </message>
    <message>
        <source>biały</source>
        <translation>white</translation>
    </message>
    <message>
        <source>nieznany</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 K, %2</source>
        <translation>%1 K, %2</translation>
    </message>
    <message>
        <source>PPF %1 µmol/s</source>
        <translation>PPF %1 µmol/s</translation>
    </message>
    <message>
        <source>%1 µmol/J</source>
        <translation>%1 µmol/J</translation>
    </message>
    <message>
        <source>kanały: %1</source>
        <translation>channels: %1</translation>
    </message>
    <message>
        <source>Podaj zmierzoną przejrzystość wody: 0 (według okna głównego) albo od 0,05 do 1 !!</source>
        <translation>Enter the measured water clarity: 0 (as in the main window) or from 0.05 to 1 !!</translation>
    </message>
    <message>
        <source>Podaj mnożnik strumienia lamp: od 0,2 do 5 !!</source>
        <translation>Enter the lamp flux scale: from 0.2 to 5 !!</translation>
    </message>
    <message>
        <source>zakres średniej %1–%2</source>
        <translation>mean between %1 and %2</translation>
    </message>
    <message>
        <source>Nie wiadomo, czy wystarczy: światło przy dnie może wynosić od %1 do %2 µmol/m²/s, a potrzeba %3; podaj barwę lampy albo jej PPF.</source>
        <translation>It may or may not be enough: the light at the floor may be from %1 to %2 µmol/m²/s, and %3 is needed; give the lamp&apos;s colour or its PPF.</translation>
    </message>
    <message>
        <source>%1 (średnia: %2)</source>
        <translation>%1 (mean: %2)</translation>
    </message>
    <message>
        <source>Model światła przy dnie nie obliczy tego akwarium: moc, koszty i strumień według dawnej reguły (jak w oknie głównym).</source>
        <translation>The model of the light at the floor cannot take this tank: watts, costs and flux follow the old rule (as in the main window).</translation>
    </message>
    <message>
        <source>według dawnej reguły lumenów, jak w oknie głównym</source>
        <translation>by the old lumens rule, as in the main window</translation>
    </message>
    <message>
        <source>Dawna reguła (jak w oknie głównym): %1 W, %2 lm</source>
        <translation>Old rule (as in the main window): %1 W, %2 lm</translation>
    </message>
    <message>
        <source>Dawna reguła (jak w oknie głównym): %1 W, %2 lm – %3 zł miesięcznie, %4 zł rocznie</source>
        <translation>Old rule (as in the main window): %1 W, %2 lm – %3 PLN a month, %4 PLN a year</translation>
    </message>
    <message>
        <source>z modelu światła przy dnie: %1 % dna dostaje potrzebę roślin, w nawiasie średnia równa potrzebie</source>
        <translation>from the model of the light at the floor: %1 % of the floor gets the plants&apos; need; in brackets, a mean equal to the need</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Fitolum -wersja %1</source>
        <translation>Fitolum - version %1</translation>
    </message>
    <message>
        <source>Zapotrzebowanie światła w akwarium</source>
        <translation>Light needed in the aquarium</translation>
    </message>
    <message>
        <source>Długość</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Wymiary akwarium</source>
        <translation>Tank size</translation>
    </message>
    <message>
        <source>Przejrzystość wody..........</source>
        <translation>Water clarity..........</translation>
    </message>
    <message>
        <source>Krystalicznie czysta</source>
        <translation>Crystal clear</translation>
    </message>
    <message>
        <source>Niewielkie przebarwienia np. po dodatku torfu</source>
        <translation>Slightly tinted, e.g. by peat</translation>
    </message>
    <message>
        <source>Niewielkie zanieczyszczenia mechaniczne</source>
        <translation>Slight suspended dirt</translation>
    </message>
    <message>
        <source>Czysta o dużym przebarwieniu (np podanie zieleni malachit.)</source>
        <translation>Clear but strongly tinted (e.g. malachite green)</translation>
    </message>
    <message>
        <source>Mętnawa z większymi zanieczyszczeniami</source>
        <translation>Somewhat cloudy with more dirt</translation>
    </message>
    <message>
        <source>Mętna koloru mlecznego o średniej przejrzystości</source>
        <translation>Milky cloudy, medium clarity</translation>
    </message>
    <message>
        <source>Zanieczyszczona o małej przejrzystości</source>
        <translation>Dirty, low clarity</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia :</source>
        <translation>Lamp type :</translation>
    </message>
    <message>
        <source>kompakty                       </source>
        <translation>compact                       </translation>
    </message>
    <message>
        <source>świetlówki                       </source>
        <translation>tubes                       </translation>
    </message>
    <message>
        <source>Wysokość światła nad akwarium............................................</source>
        <translation>Height of the lamps above the tank.......................................</translation>
    </message>
    <message>
        <source>Szyby nakrywowe :</source>
        <translation>Cover glass :</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Rośliny w akwarium...</source>
        <translation>Plants in the tank...</translation>
    </message>
    <message>
        <source>Zapotrzebow.światła</source>
        <translation>Light needed</translation>
    </message>
    <message>
        <source>Wybierz właściwą roślinę</source>
        <translation>Choose the right plant</translation>
    </message>
    <message>
        <source>Wybrane rośliny :</source>
        <translation>Chosen plants :</translation>
    </message>
    <message>
        <source>Podwójne kliknięcie kasuje daną roślinę spośród wybranych</source>
        <translation>Double-click removes the plant from the chosen ones</translation>
    </message>
    <message>
        <source>Wyczyść &amp;rośliny</source>
        <translation>Clear &amp;plants</translation>
    </message>
    <message>
        <source>Opcje :</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Obliczenia dla rośliny najbardziej światłolubnej</source>
        <translation>Calculate for the plant that needs the most light</translation>
    </message>
    <message>
        <source>Obliczenia dla rośliny najmniej śwaitłolubnej</source>
        <translation>Calculate for the plant that needs the least light</translation>
    </message>
    <message>
        <source>Obliczenia uśrednione dla wybranych roslin</source>
        <translation>Calculate the average of the chosen plants</translation>
    </message>
    <message>
        <source>Ilość watów (dla światła białego)................</source>
        <translation>Watts (of white light)................</translation>
    </message>
    <message>
        <source>Dane dotyczą wybranej przez Ciebie rośliny  wg opcji.</source>
        <translation>The figures are for the plant picked by the option.</translation>
    </message>
    <message>
        <source>Z wybranych  roślin jest to :</source>
        <translation>Of the chosen plants it is :</translation>
    </message>
    <message>
        <source>Przybliżony koszt miesięczny oświetlania przez 12 godzin</source>
        <translation>Approximate monthly cost of lighting for 12 hours</translation>
    </message>
    <message>
        <source>dziennie</source>
        <translation>a day</translation>
    </message>
    <message>
        <source>( 0,35 zł/KWh)</source>
        <translation>( 0.35/kWh)</translation>
    </message>
    <message>
        <source>zł.......</source>
        <translation>PLN</translation>
    </message>
    <message>
        <source>Należy zwrócić uwagę na fakt, iż  wyliczone koszty dotyczą</source>
        <translation>Note that the costs are worked out for the watts</translation>
    </message>
    <message>
        <source>ilości watów wyliczonych. Dobrane oświetlenie mieć będzie</source>
        <translation>calculated. The lamps you choose will most likely</translation>
    </message>
    <message>
        <source>zapewne inną, większą moc.</source>
        <translation>have another, higher power.</translation>
    </message>
    <message>
        <source>Wyczyść &amp;dane</source>
        <translation>Clear &amp;data</translation>
    </message>
    <message>
        <source>&amp;Wylicz</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Lampy i koszty</source>
        <translation>&amp;Lamps and costs</translation>
    </message>
    <message>
        <source>Szczegółowe opisy wszystkich wymienionych tu roślin</source>
        <translation>Full descriptions of all the plants listed here</translation>
    </message>
    <message>
        <source>oraz bardziej szczegółowe dane odnośnie doboru</source>
        <translation>and more detailed advice on choosing</translation>
    </message>
    <message>
        <source>konkretnych źródeł światła znajdziesz na :</source>
        <translation>particular light sources are at :</translation>
    </message>
    <message>
        <source>Dwukrotne kliknięcie uruchamia stronę www</source>
        <translation>Double-click opens the web page</translation>
    </message>
    <message>
        <source>Do&amp;pisz roślinę do swojej bazy</source>
        <translation>&amp;Add a plant to your list</translation>
    </message>
    <message>
        <source>&amp;Skasuj roślinę ze swojej bazy</source>
        <translation>D&amp;elete a plant from your list</translation>
    </message>
    <message>
        <source>Wyjś&amp;cie</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Nie można samodzielnie wprowadzać danych. Należy wybrać!!</source>
        <translation>You cannot type here. Choose from the list.</translation>
    </message>
    <message>
        <source>Można wprowadzać tylko cyfry, Backspace, ENTER!!</source>
        <translation>Only digits, Backspace and Enter can be typed here.</translation>
    </message>
    <message>
        <source>Lampy LED o skuteczności %1 lm/W; zmienisz ją w oknie „Lampy i koszty”</source>
        <translation>LED lamps of %1 lm/W; change it in the window &quot;Lamps and costs&quot;</translation>
    </message>
    <message>
        <source>%1 %2 %3 w zł</source>
        <extracomment>The monthly cost as a screen reader names it: the label of the hours, &quot;dziennie&quot; and the price.</extracomment>
        <translation>%1 %2 %3 in PLN</translation>
    </message>
    <message>
        <source>&amp;Moje akwaria</source>
        <translation>&amp;My tanks</translation>
    </message>
</context>
<context>
    <name>MeterWindow</name>
    <message>
        <source>Pomiary</source>
        <translation>Meter readings</translation>
    </message>
    <message>
        <source>Po&amp;miary miernikiem PAR:</source>
        <translation>PAR &amp;meter readings:</translation>
    </message>
    <message>
        <source>x (cm)</source>
        <translation>x (cm)</translation>
    </message>
    <message>
        <source>y (cm)</source>
        <translation>y (cm)</translation>
    </message>
    <message>
        <source>głębokość (cm)</source>
        <translation>depth (cm)</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>w wodzie</source>
        <translation>in water</translation>
    </message>
    <message>
        <source>z korekcją</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>dopasowany</source>
        <translation>fitted</translation>
    </message>
    <message>
        <source>różnica</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>x wzdłuż akwarium od lewej, y od przedniej szyby; głębokość pusta: na dnie; odczyt w µmol/m²/s</source>
        <translation>x along the tank from the left, y from the front glass; depth empty: on the floor; reading in µmol/m²/s</translation>
    </message>
    <message>
        <source>Pomiary miernikiem PAR</source>
        <translation>PAR meter readings</translation>
    </message>
    <message>
        <source>&amp;Dodaj pomiar</source>
        <translation>&amp;Add reading</translation>
    </message>
    <message>
        <source>&amp;Usuń pomiar</source>
        <translation>&amp;Remove reading</translation>
    </message>
    <message>
        <source>Współczynnik &amp;zanurzenia czujnika:</source>
        <translation>Sensor&apos;s &amp;immersion factor:</translation>
    </message>
    <message>
        <source>O tyle za mało pokazuje w wodzie czujnik bez korekcji; zwykle 1,25</source>
        <translation>How much too low a sensor without correction reads in water; usually 1.25</translation>
    </message>
    <message>
        <source>Współczynnik zanurzenia czujnika</source>
        <translation>Sensor&apos;s immersion factor</translation>
    </message>
    <message>
        <source>&amp;Strumień lamp:</source>
        <translation>Lamp f&amp;lux:</translation>
    </message>
    <message>
        <source>jak podany</source>
        <translation>as given</translation>
    </message>
    <message>
        <source>dopasuj mnożnik</source>
        <translation>fit a scale</translation>
    </message>
    <message>
        <source>Czy dopasować też mnożnik strumienia lamp</source>
        <translation>Whether to fit a scale on the lamp flux too</translation>
    </message>
    <message>
        <source>Strumień lamp</source>
        <translation>Lamp flux</translation>
    </message>
    <message>
        <source>Dopasu&amp;j</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>Zas&amp;tosuj</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Wynik dopasowania</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Stan pomiarów</source>
        <translation>State of the readings</translation>
    </message>
    <message>
        <source>&amp;Powrót do programu</source>
        <translation>&amp;Back to the program</translation>
    </message>
    <message>
        <source>Współczynnik zanurzenia: od 1 do 2.</source>
        <translation>Immersion factor: from 1 to 2.</translation>
    </message>
    <message>
        <source>Pomiarów niepełnych lub błędnych: %1 (nie są brane pod uwagę).</source>
        <translation>Readings incomplete or wrong: %1 (left out).</translation>
    </message>
    <message>
        <source>%1 (niepewność nieokreślona)</source>
        <translation>%1 (uncertainty unknown)</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>Odbicie od szyb: %1; przejrzystość wody (co zostaje po 50 cm): %2</source>
        <translation>Side glass reflection: %1; water clarity (what is left after 50 cm): %2</translation>
    </message>
    <message>
        <source>; mnożnik strumienia lamp: %1</source>
        <translation>; lamp flux scale: %1</translation>
    </message>
    <message>
        <source>; średni błąd względny %1%.</source>
        <translation>; mean relative error %1%.</translation>
    </message>
    <message>
        <source>Brak modelu akwarium: naciśnij „Wylicz” w oknie głównym i dodaj swoje lampy.</source>
        <translation>No model of the tank: press &quot;Calculate&quot; in the main window and add your lamps.</translation>
    </message>
    <message>
        <source>Dopasowane wartości zastosowano do akwarium.</source>
        <translation>The fitted values were applied to the tank.</translation>
    </message>
</context>
<context>
    <name>PlantList</name>
    <message>
        <source>Bardzo niskie.............................do   200 luksów</source>
        <translation>Very low..................................up to   200 lux</translation>
    </message>
    <message>
        <source>Niskie........................................do   400 luksów</source>
        <translation>Low..........................................up to   400 lux</translation>
    </message>
    <message>
        <source>Średnio niskie............................do   800 luksów</source>
        <translation>Medium low..............................up to   800 lux</translation>
    </message>
    <message>
        <source>Średnie......................................do 1000 luksów</source>
        <translation>Medium......................................up to 1000 lux</translation>
    </message>
    <message>
        <source>Średnio-wysokie.........................do 1200 luksów</source>
        <translation>Medium-high.............................up to 1200 lux</translation>
    </message>
    <message>
        <source>Średnio wysokie.........................do 1800 luksów</source>
        <translation>Medium high..............................up to 1800 lux</translation>
    </message>
    <message>
        <source>Wysokie.....................................do 2500 luksów</source>
        <translation>High.........................................up to 2500 lux</translation>
    </message>
    <message>
        <source>Bardzo wysokie..........................do 3000 luksów</source>
        <translation>Very high..................................up to 3000 lux</translation>
    </message>
    <message>
        <source>Wymaga specjalnego światła.....pow.3000 luksów</source>
        <translation>Needs special light...........over 3000 lux</translation>
    </message>
    <message>
        <source> Nie wpisano żadnych danych. Dane nie będą zapisane</source>
        <translation>Nothing was entered. Nothing will be saved.</translation>
    </message>
    <message>
        <source>Konieczne jest zmniejszenie długości nazwy rosliny !!!!</source>
        <translation>The plant name is too long: shorten it.</translation>
    </message>
    <message>
        <source>Nazwa rośliny zawiera znaki, których nie można zapisać w bazie. Dane nie będą zapisane</source>
        <translation>The plant name holds characters the list cannot store. Nothing will be saved.</translation>
    </message>
    <message>
        <source> Brak na ścieżce pliku tekstowego z roślinami !!!</source>
        <translation>The plant list file is not in the folder.</translation>
    </message>
    <message>
        <source>Taka roślina jest już w bazie !!!</source>
        <translation>This plant is already in the list.</translation>
    </message>
    <message>
        <source>Wymagania świetlne rośliny należy wybrać z listy. Dane nie będą zapisane</source>
        <translation>Choose the light the plant needs from the list. Nothing will be saved.</translation>
    </message>
    <message>
        <source>Wprowadzono roślinę  &gt;&gt;&gt; %1 &lt;&lt;&lt; do bazy</source>
        <translation>The plant &quot;%1&quot; has been added to the list.</translation>
    </message>
    <message>
        <source>Taka roślina jest już wybrana!! Wybierz inną lub wylicz dane</source>
        <translation>This plant is already chosen. Choose another or calculate.</translation>
    </message>
    <message>
        <source>Nie można nic dopisywać. Należy wybrać spośród istniejących!??</source>
        <translation>You cannot type a plant here. Choose one from the list.</translation>
    </message>
    <message>
        <source>Można wybrać najwyżej 30 roślin!! Usuń którąś z wybranych lub wylicz dane</source>
        <translation>You can choose at most 30 plants. Remove one of them or calculate.</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Akwarium: %1</source>
        <translation>Tank: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>… i jeszcze %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Moc (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Koszt miesięczny (zł)</source>
        <translation>Monthly cost (PLN)</translation>
    </message>
    <message>
        <source>Czarny słupek: rodzaj lamp w obliczeniu.</source>
        <translation>Black bar: the lamp type of the calculation.</translation>
    </message>
    <message>
        <source>poniżej potrzebnych %1 µmol/m²/s; linie: lampy</source>
        <translation>below the %1 µmol/m²/s needed; lines: lamps</translation>
    </message>
    <message>
        <source>%1 (dawna reguła: %2)</source>
        <translation>%1 (old rule: %2)</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Punkt %1: godzina poza zakresem 00:00–23:59.</source>
        <translation>Point %1: the time is outside 00:00–23:59.</translation>
    </message>
    <message>
        <source>Punkt %1: jasność poza zakresem 0–100%.</source>
        <translation>Point %1: the brightness is outside 0–100%.</translation>
    </message>
    <message>
        <source>Punkt %1 jest wcześniej niż poprzedni: punkty idą w kolejności dnia.</source>
        <translation>Point %1 comes before the one above it: the points follow the day in order.</translation>
    </message>
    <message>
        <source>Punkt %1: o jednej minucie mogą być najwyżej dwa punkty (skok jasności).</source>
        <translation>Point %1: one minute can hold two points at most (a jump in brightness).</translation>
    </message>
    <message>
        <source>stałe</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>świt i zmierzch</source>
        <translation>dawn and dusk</translation>
    </message>
    <message>
        <source>sjesta</source>
        <translation>siesta</translation>
    </message>
    <message>
        <source>księżyc</source>
        <translation>moonlight</translation>
    </message>
    <message>
        <source>Początek musi być między 00:00 a 23:59.</source>
        <translation>The start must be between 00:00 and 23:59.</translation>
    </message>
    <message>
        <source>Godzin świecenia musi być od 1 do 24.</source>
        <translation>The hours of light must be 1 to 24.</translation>
    </message>
    <message>
        <source>Sjesta musi trwać co najmniej godzinę i krócej niż czas świecenia.</source>
        <translation>The siesta must last an hour at least and less than the hours of light.</translation>
    </message>
    <message>
        <source>Rampa świtu i zmierzchu nie może trwać dłużej niż połowa światła, które otacza.</source>
        <translation>A dawn or dusk ramp cannot last longer than half the light it bounds.</translation>
    </message>
    <message>
        <source>Jasność księżyca musi być od 1 do 20%.</source>
        <translation>The moonlight must be 1 to 20%.</translation>
    </message>
    <message>
        <source>Księżyc potrzebuje nocy: godziny świecenia i księżyca razem muszą być krótsze niż doba.</source>
        <translation>The moonlight needs a night: the hours of light and of moonlight together must be under 24.</translation>
    </message>
    <message>
        <source>Lampy inne niż LED świecą pełną mocą przy każdej jasności powyżej 0% i gasną przy 0%.</source>
        <translation>Lamps other than LED shine at full power at any brightness above 0% and go off at 0%.</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Krzywa jasności w ciągu doby</source>
        <translation>Brightness over the day</translation>
    </message>
    <message>
        <source>Harmonogram i taryfa</source>
        <translation>Schedule and tariff</translation>
    </message>
    <message>
        <source>&amp;Harmonogram:</source>
        <translation>Sc&amp;hedule:</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>off</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Punkty &amp;dnia:</source>
        <translation>Points of the &amp;day:</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Jasność (%)</source>
        <translation>Brightness (%)</translation>
    </message>
    <message>
        <source>Punkty harmonogramu: godzina (GG:MM) i jasność od 0 do 100%, połączone liniami prostymi; dwa punkty o tej samej godzinie to skok. F2 zmienia komórkę.</source>
        <translation>The schedule&apos;s points: time (HH:MM) and brightness from 0 to 100%, joined by straight lines; two points at the same time are a jump. F2 edits a cell.</translation>
    </message>
    <message>
        <source>Dodaj &amp;punkt</source>
        <translation>Add &amp;point</translation>
    </message>
    <message>
        <source>&amp;Usuń punkt</source>
        <translation>Remo&amp;ve point</translation>
    </message>
    <message>
        <source>&amp;Wzór:</source>
        <translation>Pa&amp;ttern:</translation>
    </message>
    <message>
        <source>&amp;Start (GG:MM):</source>
        <translation>&amp;Start (HH:MM):</translation>
    </message>
    <message>
        <source>&amp;Godziny światła:</source>
        <translation>Hours of &amp;light:</translation>
    </message>
    <message>
        <source>&amp;Rampy (min):</source>
        <translation>Ra&amp;mps (min):</translation>
    </message>
    <message>
        <source>S&amp;jesta (h):</source>
        <translation>S&amp;iesta (h):</translation>
    </message>
    <message>
        <source>Ks&amp;iężyc (%):</source>
        <translation>M&amp;oon (%):</translation>
    </message>
    <message>
        <source>Świt i zmierzch: minuty od 0 do pełnej jasności i z powrotem (0: skok)</source>
        <translation>Dawn and dusk: minutes from 0 to full brightness and back (0: a jump)</translation>
    </message>
    <message>
        <source>Przerwa bez światła w środku dnia, z rampami po obu stronach</source>
        <translation>A pause without light in the middle of the day, with ramps on both sides</translation>
    </message>
    <message>
        <source>Jasność nocna od 1 do 20%</source>
        <translation>Night brightness from 1 to 20%</translation>
    </message>
    <message>
        <source>&amp;Nałóż wzór</source>
        <translation>Appl&amp;y pattern</translation>
    </message>
    <message>
        <source>Wypełnia tabelę punktami wybranego wzoru i włącza harmonogram</source>
        <translation>Fills the table with the chosen pattern&apos;s points and turns the schedule on</translation>
    </message>
    <message>
        <source>&amp;Taryfa:</source>
        <translation>T&amp;ariff:</translation>
    </message>
    <message>
        <source>G11: jedna cena, „Cena energii” z okna lamp</source>
        <translation>G11: one price, the lamps window&apos;s “Energy price”</translation>
    </message>
    <message>
        <source>Dni robocze, &amp;lato:</source>
        <translation>Working days, s&amp;ummer:</translation>
    </message>
    <message>
        <source>Dni wolne, l&amp;ato:</source>
        <translation>Free days, summ&amp;er:</translation>
    </message>
    <message>
        <source>Dni robocze, zi&amp;ma:</source>
        <translation>Working days, wi&amp;nter:</translation>
    </message>
    <message>
        <source>Dni woln&amp;e, zima:</source>
        <translation>Free days, winte&amp;r:</translation>
    </message>
    <message>
        <source>24 cyfry: strefa każdej godziny od 00:00 do 24:00 (lato: od kwietnia do września)</source>
        <translation>24 digits: the zone of each hour from 00:00 to 24:00 (summer: April to September)</translation>
    </message>
    <message>
        <source>Czas zimowy &amp;cały rok:</source>
        <translation>&amp;Winter time all year:</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Dystrybutor liczy strefy według czasu zimowego także latem</source>
        <translation>The distributor keeps the zones by winter time in summer too</translation>
    </message>
    <message>
        <source>Wczytaj ceny god&amp;zinowe…</source>
        <translation>Load hourly pri&amp;ces…</translation>
    </message>
    <message>
        <source>Plik CSV sprzedawcy: data i godzina, cena za kWh</source>
        <translation>The seller&apos;s CSV file: date and hour, price per kWh</translation>
    </message>
    <message>
        <source>&amp;Bilans dnia i koszty:</source>
        <translation>&amp;Balance of the day and costs:</translation>
    </message>
    <message>
        <source>Stan harmonogramu i taryfy</source>
        <translation>Schedule and tariff status</translation>
    </message>
    <message>
        <source>Zam&amp;knij</source>
        <translation>Bac&amp;k to the lamps</translation>
    </message>
    <message>
        <source>Brak pliku cen godzinowych.</source>
        <translation>No file of hourly prices.</translation>
    </message>
    <message>
        <source>%1: %2 cen godzinowych</source>
        <translation>%1: %2 hourly prices</translation>
    </message>
    <message>
        <source>Harmonogram wyłączony i taryfa G11: koszty jak w oknie lamp.</source>
        <translation>Schedule off and tariff G11: the costs are those of the lamps window.</translation>
    </message>
    <message>
        <source>Podaj godzinę jako GG:MM i jasność od 0 do 100%.</source>
        <translation>Enter the time as HH:MM and the brightness from 0 to 100%.</translation>
    </message>
    <message>
        <source>Podaj start jako GG:MM, godziny od 1 do 24, rampy w minutach, sjestę i księżyc w godzinach, jasność księżyca od 1 do 20%.</source>
        <translation>Enter the start as HH:MM, hours from 1 to 24, ramps in minutes, siesta and moon in hours, moon brightness from 1 to 20%.</translation>
    </message>
    <message>
        <source>Podaj 24 cyfry stref od 0 do %1.</source>
        <translation>Enter 24 zone digits from 0 to %1.</translation>
    </message>
    <message>
        <source>Ceny godzinowe</source>
        <translation>Hourly prices</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv *.txt);;Wszystkie pliki (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Księż&amp;yc (h):</source>
        <translation>Moon &amp;for (h):</translation>
    </message>
    <message>
        <source>Godziny księżyca po zmierzchu; 0: do świtu</source>
        <translation>Hours of moonlight after dusk; 0: until dawn</translation>
    </message>
    <message>
        <source>Cena brutto za kWh w tej strefie (zł)</source>
        <translation>Gross price per kWh in this zone (PLN)</translation>
    </message>
    <message>
        <source>Strefy godzin od 00:00 (0 – pierwsza):</source>
        <translation>Zones by the hour from 00:00 (0 – the first):</translation>
    </message>
    <message>
        <source>Strefa &amp;%1 – %2:</source>
        <translation>Zone &amp;%1 – %2:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Fitolum - wersja %1</source>
        <translation>Fitolum - version %1</translation>
    </message>
</context>
<context>
    <name>TankFile</name>
    <message>
        <source>%1 „%2”</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>długość lampy %1</source>
        <translation>length of lamp %1</translation>
    </message>
    <message>
        <source>kąt świecenia lampy %1</source>
        <translation>beam angle of lamp %1</translation>
    </message>
    <message>
        <source>długość akwarium</source>
        <translation>tank length</translation>
    </message>
    <message>
        <source>szerokość akwarium</source>
        <translation>tank width</translation>
    </message>
    <message>
        <source>wysokość akwarium</source>
        <translation>tank height</translation>
    </message>
    <message>
        <source>rodzaj oświetlenia</source>
        <translation>lamp type</translation>
    </message>
    <message>
        <source>wysokość światła nad akwarium</source>
        <translation>lamp height above the tank</translation>
    </message>
    <message>
        <source>szyby nakrywowe</source>
        <translation>cover glass</translation>
    </message>
    <message>
        <source>opcja</source>
        <translation>option</translation>
    </message>
    <message>
        <source>rośliny ponad %1 pierwszych (%2)</source>
        <translation>plants beyond the first %1 (%2)</translation>
    </message>
    <message>
        <source>cena energii</source>
        <translation>energy price</translation>
    </message>
    <message>
        <source>godziny świecenia</source>
        <translation>hours of light</translation>
    </message>
    <message>
        <source>skuteczność świetlna LED</source>
        <translation>LED efficacy</translation>
    </message>
    <message>
        <source>ściemniacz</source>
        <translation>dimmer</translation>
    </message>
    <message>
        <source>szyby boczne</source>
        <translation>side glass</translation>
    </message>
    <message>
        <source>CO₂</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>lampy ponad %1 pierwszych (%2)</source>
        <translation>lamps beyond the first %1 (%2)</translation>
    </message>
    <message>
        <source>lampa %1</source>
        <translation>lamp %1</translation>
    </message>
    <message>
        <source>harmonogram</source>
        <translation>schedule</translation>
    </message>
    <message>
        <source>taryfa</source>
        <translation>tariff</translation>
    </message>
    <message>
        <source>plik cen godzinowych</source>
        <translation>hourly prices file</translation>
    </message>
</context>
<context>
    <name>TankReport</name>
    <message>
        <source>dla rośliny najmniej światłolubnej</source>
        <translation>for the plant that needs the least light</translation>
    </message>
    <message>
        <source>uśrednione dla wybranych roślin</source>
        <translation>averaged over the chosen plants</translation>
    </message>
    <message>
        <source>dla rośliny najbardziej światłolubnej</source>
        <translation>for the plant that needs the most light</translation>
    </message>
    <message>
        <source>białe LED według Sharakshane, 2018</source>
        <translation>white LED after Sharakshane, 2018</translation>
    </message>
    <message>
        <source>według Thimijana i Heinsa, 1983</source>
        <translation>after Thimijan and Heins, 1983</translation>
    </message>
    <message>
        <source>Raport oświetlenia akwarium</source>
        <translation>Aquarium lighting report</translation>
    </message>
    <message>
        <source>Akwarium i oświetlenie</source>
        <translation>Tank and lighting</translation>
    </message>
    <message>
        <source>Wymiary (długość × szerokość × wysokość)</source>
        <translation>Size (length × width × height)</translation>
    </message>
    <message>
        <source>%1 × %2 × %3 cm</source>
        <translation>%1 × %2 × %3 cm</translation>
    </message>
    <message>
        <source>Pojemność</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 l</source>
        <translation>%1 l</translation>
    </message>
    <message>
        <source>długość × szerokość × wysokość</source>
        <translation>length × width × height</translation>
    </message>
    <message>
        <source>Przejrzystość wody</source>
        <translation>Water clarity</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia</source>
        <translation>Lamp type</translation>
    </message>
    <message>
        <source>Szyby nakrywowe</source>
        <translation>Cover glass</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Wysokość światła nad akwarium</source>
        <translation>Height of the lamps above the tank</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Obliczenia</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Wybrane rośliny</source>
        <translation>Chosen plants</translation>
    </message>
    <message>
        <source>%1 – %2 lx</source>
        <translation>%1 – %2 lx</translation>
    </message>
    <message>
        <source>Cena energii, czas świecenia, lampy LED</source>
        <translation>Energy price, hours of light, LED lamps</translation>
    </message>
    <message>
        <source>Cena energii</source>
        <translation>Energy price</translation>
    </message>
    <message>
        <source>%1 zł/kWh</source>
        <translation>%1 PLN/kWh</translation>
    </message>
    <message>
        <source>Godziny świecenia dziennie</source>
        <translation>Hours of light a day</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Skuteczność lamp LED</source>
        <translation>LED lamp efficacy</translation>
    </message>
    <message>
        <source>%1 lm/W</source>
        <translation>%1 lm/W</translation>
    </message>
    <message>
        <source>Ściemniacz lamp LED</source>
        <translation>LED dimmer</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Odbicie od szyb bocznych</source>
        <translation>Side glass reflection</translation>
    </message>
    <message>
        <source>Dozowanie CO₂</source>
        <translation>CO₂ injection</translation>
    </message>
    <message>
        <source>%1 h dziennie × 30 dni po %2 zł/kWh</source>
        <translation>%1 h a day × 30 days at %2 PLN/kWh</translation>
    </message>
    <message>
        <source>Wynik w oknie głównym</source>
        <translation>Result in the main window</translation>
    </message>
    <message>
        <source>Ilość watów (dla światła białego)</source>
        <translation>Watts (of white light)</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>reguła programu: %1 lx na %2 m² dna, poprawki na wodę, szyby, wysokość lampy i akwarium</source>
        <translation>the program&apos;s rule: %1 lx over %2 m² of floor, corrected for the water, the glass, the lamp height and the tank height</translation>
    </message>
    <message>
        <source>Z wybranych roślin jest to</source>
        <translation>Of the chosen plants it is</translation>
    </message>
    <message>
        <source>%1 lx, obliczenia %2</source>
        <translation>%1 lx, calculation %2</translation>
    </message>
    <message>
        <source>Przybliżony koszt miesięczny</source>
        <translation>Approximate monthly cost</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 PLN</translation>
    </message>
    <message>
        <source>Lampy i koszty: czego potrzebuje akwarium</source>
        <translation>Lamps and costs: what the tank needs</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia w obliczeniu</source>
        <translation>Lamp type in the calculation</translation>
    </message>
    <message>
        <source>jak w oknie głównym</source>
        <translation>as in the main window</translation>
    </message>
    <message>
        <source>%1 h dziennie × 365 dni po %2 zł/kWh</source>
        <translation>%1 h a day × 365 days at %2 PLN/kWh</translation>
    </message>
    <message>
        <source>%1 lm</source>
        <translation>%1 lm</translation>
    </message>
    <message>
        <source>moc × %1 lm/W, %2</source>
        <translation>power × %1 lm/W, %2</translation>
    </message>
    <message>
        <source>Lumeny na litr (lm/l, szacunkowo)</source>
        <translation>Lumens per litre (lm/l, estimate)</translation>
    </message>
    <message>
        <source>%1 lm na %2 l; pasma: niskie 10–20, średnie 20–40, wysokie powyżej 40</source>
        <translation>%1 lm over %2 l; bands: low 10–20, medium 20–40, high above 40</translation>
    </message>
    <message>
        <source>%1 lx × %2 µmol/m²/s na lx (%3); pasma: niskie 10–30, średnie 30–50, wysokie powyżej 50</source>
        <translation>%1 lx × %2 µmol/m²/s per lx (%3); bands: low 10–30, medium 30–50, high above 50</translation>
    </message>
    <message>
        <source>Twoje lampy</source>
        <translation>Your lamps</translation>
    </message>
    <message>
        <source>Pokrycie zapotrzebowania (dawna reguła lumenów)</source>
        <translation>Share of the need covered (old lumens rule)</translation>
    </message>
    <message>
        <source>%1 lm Twoich lamp wobec %2 lm potrzebnych</source>
        <translation>%1 lm from your lamps against %2 lm needed</translation>
    </message>
    <message>
        <source>Ocena Twoich lamp</source>
        <translation>Verdict on your lamps</translation>
    </message>
    <message>
        <source>pokrycie poniżej 80% za mało, poniżej 100% prawie, do 150% wystarczy, powyżej dużo więcej</source>
        <translation>coverage under 80% too little, under 100% nearly enough, up to 150% enough, above that much more</translation>
    </message>
    <message>
        <source>Moc i koszt Twoich lamp</source>
        <translation>Power and cost of your lamps</translation>
    </message>
    <message>
        <source>%1 h dziennie po %2 zł/kWh; miesiąc 30 dni, rok 365 dni</source>
        <translation>%1 h a day at %2 PLN/kWh; a month of 30 days, a year of 365 days</translation>
    </message>
    <message>
        <source>Światło przy dnie z Twoich lamp (model fizyczny)</source>
        <translation>Light at the floor from your lamps (physical model)</translation>
    </message>
    <message>
        <source>lampy nad wodą, szyby nakrywowe, załamanie i odbicie na powierzchni, woda, odbicie od szyb bocznych %1%</source>
        <translation>lamps above the water, cover glass, refraction and reflection at the surface, water, side glass reflection %1%</translation>
    </message>
    <message>
        <source>Pokrycie przy dnie</source>
        <translation>Coverage at the floor</translation>
    </message>
    <message>
        <source>średnio wobec potrzebnych %1 µmol/m²/s</source>
        <translation>mean against the %1 µmol/m²/s needed</translation>
    </message>
    <message>
        <source>Ocena światła przy dnie</source>
        <translation>Verdict on the light at the floor</translation>
    </message>
    <message>
        <source>Najniższe wystarczające ustawienie ściemniacza LED</source>
        <translation>Lowest LED dimmer setting that is enough</translation>
    </message>
    <message>
        <source>najniższe, przy którym średnia sięga potrzeby</source>
        <translation>the lowest at which the mean reaches the need</translation>
    </message>
    <message>
        <source>Dzienna dawka światła (DLI)</source>
        <translation>Daily light integral (DLI)</translation>
    </message>
    <message>
        <source>średnia PAR × godziny × 0,0036</source>
        <translation>mean PAR × hours × 0.0036</translation>
    </message>
    <message>
        <source>Uwaga o CO₂</source>
        <translation>Note on CO₂</translation>
    </message>
    <message>
        <source>Porównanie rodzajów lamp: moc (W) i koszt miesięczny (zł)</source>
        <translation>Lamp types compared: power (W) and monthly cost (PLN)</translation>
    </message>
    <message>
        <source>Mapa PAR przy dnie, z góry (przód akwarium na dole)</source>
        <translation>PAR map at the floor, from above (the front of the tank at the bottom)</translation>
    </message>
    <message>
        <source>Akwarium: %1</source>
        <translation>Tank: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>%1: %2 W, %3 zł</source>
        <translation>%1: %2 W, %3 PLN</translation>
    </message>
    <message>
        <source> (w obliczeniu)</source>
        <translation> (in the calculation)</translation>
    </message>
    <message>
        <source>Harmonogram i taryfa</source>
        <translation>Schedule and tariff</translation>
    </message>
    <message>
        <source>Pokrycie zapotrzebowania (model światła przy dnie)</source>
        <translation>Coverage of the need (model of the light at the floor)</translation>
    </message>
    <message>
        <source>część dna, do której dochodzi potrzeba roślin, i średnia wobec niej</source>
        <translation>the share of the floor that gets the plants&apos; need, and the mean against it</translation>
    </message>
    <message>
        <source>wystarczy, gdy potrzebę roślin dostaje co najmniej %1% dna</source>
        <translation>enough when at least %1% of the floor gets the plants&apos; need</translation>
    </message>
    <message>
        <source>Dawna reguła lumenów</source>
        <translation>Old lumens rule</translation>
    </message>
    <message>
        <source>PAR przy dnie z Twoich lamp (µmol/m²/s)</source>
        <translation>PAR at the floor from your lamps (µmol/m²/s)</translation>
    </message>
    <message>
        <source>Potrzeba roślin przy dnie (µmol/m²/s, szacunkowo)</source>
        <translation>Plants&apos; need at the floor (µmol/m²/s, estimate)</translation>
    </message>
    <message>
        <source>Dopasowane do pomiarów</source>
        <translation>Fitted to the readings</translation>
    </message>
    <message>
        <source>przejrzystość wody %1, mnożnik strumienia lamp %2</source>
        <translation>water clarity %1, lamp flux scale %2</translation>
    </message>
    <message>
        <source>według okna głównego</source>
        <translation>as in the main window</translation>
    </message>
    <message>
        <source>z okna „Pomiary”</source>
        <translation>from the window &quot;Meter readings&quot;</translation>
    </message>
    <message>
        <source>Porównanie rodzajów lamp: moc (W) i %1</source>
        <translation>Lamp types compared: power (W) and %1</translation>
    </message>
    <message>
        <source>model światła przy dnie</source>
        <translation>model of the light at the floor</translation>
    </message>
    <message>
        <source>jedna lampa o domyślnej długości i kącie na wysokości z okna głównego: %1 % dna dostaje potrzebę roślin (%2 µmol/m²/s), w nawiasie średnia równa potrzebie</source>
        <translation>one lamp of the default length and beam at the main window&apos;s height: %1 % of the floor gets the plants&apos; need (%2 µmol/m²/s); in brackets, a mean equal to the need</translation>
    </message>
    <message>
        <source>Ilość watów (%1)</source>
        <translation>Watts (%1)</translation>
    </message>
    <message>
        <source>%1 W (średnia: %2 W)</source>
        <translation>%1 W (mean: %2 W)</translation>
    </message>
    <message>
        <source>Koszt miesięczny (%1)</source>
        <translation>Monthly cost (%1)</translation>
    </message>
    <message>
        <source>Koszt roczny (%1)</source>
        <translation>Yearly cost (%1)</translation>
    </message>
    <message>
        <source>Potrzebny strumień świetlny (%1)</source>
        <translation>Luminous flux needed (%1)</translation>
    </message>
    <message>
        <source>%1 lm (średnia: %2 lm)</source>
        <translation>%1 lm (mean: %2 lm)</translation>
    </message>
    <message>
        <source>Model światła przy dnie</source>
        <translation>Model of the light at the floor</translation>
    </message>
    <message>
        <source>dawna reguła</source>
        <translation>old rule</translation>
    </message>
    <message>
        <source> – model światła przy dnie, %1 % dna; dawna reguła dla porównania</source>
        <translation> – model of the light at the floor, %1 % of the floor; the old rule for comparison</translation>
    </message>
    <message>
        <source> – dawna reguła</source>
        <translation> – old rule</translation>
    </message>
    <message>
        <source>; dawna reguła: %1 W</source>
        <translation>; old rule: %1 W</translation>
    </message>
</context>
<context>
    <name>TankStore</name>
    <message>
        <source>Plik %1 jest uszkodzony: nie da się z niego odczytać akwarium. Pozostaje nietknięty.</source>
        <translation>The file %1 is damaged: no tank can be read from it. It is left as it is.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest zapisanym akwarium tego programu. Pozostaje nietknięty.</source>
        <translation>The file %1 is not a tank saved by this program. It is left as it is.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży na zapisane akwarium (ponad 1 MB); nie został odczytany.</source>
        <translation>The file %1 is too large for a saved tank (over 1 MB); it was not read.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem; nie został odczytany.</source>
        <translation>%1 is not a regular file; it was not read.</translation>
    </message>
    <message>
        <source>Pliku %1 już nie ma.</source>
        <translation>The file %1 is gone.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Folder akwariów zmienia właśnie inna kopia programu. Nic nie zostało zmienione; spróbuj za chwilę.</source>
        <translation>Another copy of the program is changing the tanks folder right now. Nothing was changed; try again in a moment.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem; nic nie zostało zmienione.</source>
        <translation>%1 is not a regular file; nothing was changed.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zmian w folderze akwariów (%1). Poprzednie pliki pozostały nietknięte.</source>
        <translation>The change could not be written to the tanks folder (%1). The files there are as they were.</translation>
    </message>
    <message>
        <source>Nazwę tę ma już akwarium w pliku %1.</source>
        <translation>The tank in the file %1 has that name already.</translation>
    </message>
    <message>
        <source>W pliku %1 jest teraz inne akwarium: zmieniła go inna kopia programu.</source>
        <translation>The file %1 now holds another tank: another copy of the program changed it.</translation>
    </message>
    <message>
        <source>Nie zapisano akwarium „%1”.</source>
        <translation>The tank &quot;%1&quot; was not saved.</translation>
    </message>
    <message>
        <source>Nie zmieniono nazwy akwarium „%1”.</source>
        <translation>The tank &quot;%1&quot; was not renamed.</translation>
    </message>
    <message>
        <source>Nie usunięto pliku %1.</source>
        <translation>The file %1 was not deleted.</translation>
    </message>
    <message>
        <source>Nie usunięto akwarium „%1”.</source>
        <translation>The tank &quot;%1&quot; was not deleted.</translation>
    </message>
    <message>
        <source>Pliku %1 już nie ma: inna kopia programu mogła zmienić jego nazwę albo go usunąć.</source>
        <translation>The file %1 is no longer there: another copy of the program may have renamed or deleted it.</translation>
    </message>
    <message>
        <source>Folder akwariów zmienia właśnie inna kopia programu; spróbuj za chwilę.</source>
        <translation>Another copy of the program is changing the tanks folder right now; try again in a moment.</translation>
    </message>
    <message>
        <source>Nie udało się zmienić folderu akwariów (%1). Poprzednie pliki pozostały nietknięte.</source>
        <translation>The tanks folder could not be changed (%1). The files there are as they were.</translation>
    </message>
</context>
<context>
    <name>TanksWindow</name>
    <message>
        <source>Moje akwaria</source>
        <translation>My tanks</translation>
    </message>
    <message>
        <source>Zapisane &amp;akwaria:</source>
        <translation>S&amp;aved tanks:</translation>
    </message>
    <message>
        <source>Enter lub podwójne kliknięcie otwiera akwarium, Delete je usuwa</source>
        <translation>Enter or a double click opens a tank, Delete deletes it</translation>
    </message>
    <message>
        <source>Zapisane akwaria</source>
        <translation>Saved tanks</translation>
    </message>
    <message>
        <source>Akwarium</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>&amp;Zapisz bieżące…</source>
        <translation>&amp;Save the current one…</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Otwórz os&amp;tatnie</source>
        <translation>Open the las&amp;t one</translation>
    </message>
    <message>
        <source>Zmień &amp;nazwę…</source>
        <translation>Re&amp;name…</translation>
    </message>
    <message>
        <source>&amp;Usuń…</source>
        <translation>&amp;Delete…</translation>
    </message>
    <message>
        <source>Wynik na ekranie</source>
        <translation>The result on screen</translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>Pr&amp;int…</translation>
    </message>
    <message>
        <source>&amp;Kopiuj wynik</source>
        <translation>&amp;Copy the result</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C w oknie głównym i w oknie „Lampy i koszty”</source>
        <translation>Ctrl+Shift+C in the main window and in &quot;Lamps and costs&quot;</translation>
    </message>
    <message>
        <source>Stan akwariów</source>
        <translation>Tanks status</translation>
    </message>
    <message>
        <source>Pomo&amp;c (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>O p&amp;rogramie</source>
        <translation>Abo&amp;ut</translation>
    </message>
    <message>
        <source>Powrót do pro&amp;gramu</source>
        <translation>Back to the pro&amp;gram</translation>
    </message>
    <message>
        <source>%1 (zapisane %2)</source>
        <translation>%1 (saved %2)</translation>
    </message>
    <message>
        <source>%1 – nie do otwarcia</source>
        <translation>%1 – cannot be opened</translation>
    </message>
    <message>
        <source>Plik %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Otwórz os&amp;tatnie: %1</source>
        <translation>Open the las&amp;t one: %1</translation>
    </message>
    <message>
        <source>Nie da się otworzyć: %1. Te pliki pozostają nietknięte.</source>
        <translation>Cannot be opened: %1. These files are left as they are.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze zapisanych akwariów. Będą w folderze %1.</source>
        <translation>No tanks saved yet. They will be kept in the folder %1.</translation>
    </message>
    <message>
        <source>Nazwa akwarium:</source>
        <translation>Tank name:</translation>
    </message>
    <message>
        <source>Podaj nazwę akwarium.</source>
        <translation>Please give the tank a name.</translation>
    </message>
    <message>
        <source>Akwarium „%1” jest już zapisane. Zastąpić je bieżącym?</source>
        <translation>A tank named &quot;%1&quot; is saved already. Replace it with the current one?</translation>
    </message>
    <message>
        <source>Zapisano akwarium „%1” w pliku %2.</source>
        <translation>Saved the tank &quot;%1&quot; in the file %2.</translation>
    </message>
    <message>
        <source>Otwarto akwarium „%1”.</source>
        <translation>Opened the tank &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tych roślin nie ma już w liście roślin, więc pominięto je: %1</source>
        <translation>These plants are no longer in the plant list, so they were left out: %1</translation>
    </message>
    <message>
        <source>Nowa nazwa akwarium „%1”:</source>
        <translation>New name of the tank &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Akwarium „%1” już jest. Wybierz inną nazwę.</source>
        <translation>There is a tank named &quot;%1&quot; already. Choose another name.</translation>
    </message>
    <message>
        <source>Akwarium „%1” nazywa się teraz „%2”.</source>
        <translation>The tank &quot;%1&quot; is now called &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Usunąć akwarium „%1”? Tego nie da się cofnąć.</source>
        <translation>Delete the tank &quot;%1&quot;? This cannot be undone.</translation>
    </message>
    <message>
        <source>Usunąć plik %1, z którego nie da się otworzyć akwarium? Tego nie da się cofnąć.</source>
        <translation>Delete the file %1, which holds no tank that can be opened? This cannot be undone.</translation>
    </message>
    <message>
        <source>Usunięto akwarium „%1”.</source>
        <translation>Deleted the tank &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usunięto plik %1.</source>
        <translation>Deleted the file %1.</translation>
    </message>
    <message>
        <source>Z pliku %1 pominięto wartości, których program nie przyjmuje: %2.</source>
        <translation>These values of the file %1 were left out, as the program does not take them: %2.</translation>
    </message>
    <message>
        <source>Otwarte akwarium</source>
        <translation>Open tank</translation>
    </message>
    <message>
        <source>Żadne zapisane akwarium nie jest otwarte.</source>
        <translation>No saved tank is open.</translation>
    </message>
    <message>
        <source>Otwarte akwarium: „%1”, zmienione od zapisania.</source>
        <translation>Open tank: &quot;%1&quot;, changed since it was saved.</translation>
    </message>
    <message>
        <source>Otwarte akwarium: „%1”, bez zmian od zapisania.</source>
        <translation>Open tank: &quot;%1&quot;, unchanged since it was saved.</translation>
    </message>
    <message>
        <source>Otwarte akwarium: „%1”, zmienione od otwarcia.</source>
        <translation>Open tank: &quot;%1&quot;, changed since it was opened.</translation>
    </message>
    <message>
        <source>Otwarte akwarium: „%1”, bez zmian od otwarcia.</source>
        <translation>Open tank: &quot;%1&quot;, unchanged since it was opened.</translation>
    </message>
    <message>
        <source>Zmian w bieżącym akwarium nie zapisano: otwarcie akwarium „%1” je zastąpi. Otworzyć je?</source>
        <translation>The changes to the current tank are not saved: opening tank &quot;%1&quot; replaces them. Open it?</translation>
    </message>
</context>
<context>
    <name>Tariff</name>
    <message>
        <source>ceny godzinowe</source>
        <translation>hourly prices</translation>
    </message>
    <message>
        <source>całodobowa</source>
        <translation>all day</translation>
    </message>
    <message>
        <source>szczytowa</source>
        <translation>peak</translation>
    </message>
    <message>
        <source>pozaszczytowa</source>
        <translation>off-peak</translation>
    </message>
    <message>
        <source>szczyt przedpołudniowy</source>
        <translation>morning peak</translation>
    </message>
    <message>
        <source>szczyt popołudniowy</source>
        <translation>afternoon peak</translation>
    </message>
    <message>
        <source>pozostałe godziny</source>
        <translation>other hours</translation>
    </message>
    <message>
        <source>Cena strefy „%1” musi być od 0 do 100 zł/kWh.</source>
        <translation>The price of the zone “%1” must be 0 to 100 PLN/kWh.</translation>
    </message>
    <message>
        <source>Przesunięcie startu na %1 oszczędza %2 zł rocznie</source>
        <translation>Starting at %1 instead saves %2 PLN a year</translation>
    </message>
    <message>
        <source>Brak cen godzinowych: wczytaj plik od sprzedawcy.</source>
        <translation>No hourly prices: load the file from your seller.</translation>
    </message>
    <message>
        <source>Lato musi zaczynać się nie później, niż się kończy, w miesiącach od 1 do 12.</source>
        <translation>Summer must start no later than it ends, in months 1 to 12.</translation>
    </message>
    <message>
        <source>Każda godzina doby musi należeć do jednej ze stref taryfy.</source>
        <translation>Every hour of the day must belong to one of the tariff&apos;s zones.</translation>
    </message>
</context>
</TS>
