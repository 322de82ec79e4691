/*
 * Lets the user type PAR meter readings into a table, then fits the tank's floor light model to
 * them and hands the fitted values to the tank session. Data runs in one loop: takeReadings parses
 * the table and the immersion and flux controls into a TankMeter and gives it to the session, and
 * the session's changed signal runs refresh, which shows the readings, the modelled values and the
 * fit. m_filling is set while the window writes cells itself, so the itemChanged handler does not
 * read back half-filled rows. m_rowOfReading maps each kept reading to its table row, because
 * incomplete rows are skipped. A fit is kept with the meter and lighting it was made from, and
 * refresh drops it once either differs.
 */
#include "meter_window.h"

#include "number_text.h"
#include "screen_place.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Columns is the column count given to the table; the first six hold the user's input, the last
// three only what the window works out.
enum Column { ColX, ColY, ColDepth, ColValue, ColInWater, ColCorrected, ColModel, ColFitted, ColResidual, Columns };

// The accessible name drops the mnemonic marker, so "&Dodaj pomiar" is read as "Dodaj pomiar";
// TabFocus means a mouse click does not move the focus to the button.
QToolButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setAccessibleName(QString(text).remove(u'&'));
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumHeight(28);
    return b;
}

// A cell showing a kept value: the value itself is kept with it, so that a
// reading is not rounded to what the cell shows as long as nobody edits it.
QTableWidgetItem *numberItem(double value, const QString &text)
{
    // UserRole holds the kept value and UserRole+1 the text it was shown as; cellNumber uses the
    // kept value only while the text still matches.
    auto *item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, value);
    item->setData(Qt::UserRole + 1, text);
    return item;
}

// A place in cm as shown, kept in metres.
QTableWidgetItem *placeItem(double metres, const QString &text)
{
    // UserRole holds centimetres, so an unedited cell gives cellNumber the number in cm, and
    // UserRole+2 keeps the metres; 0.123456 m is kept as 12.3456 cm whatever the cell rounds it
    // to.
    QTableWidgetItem *item = numberItem(metres * 100, text);
    item->setData(Qt::UserRole + 2, metres);
    return item;
}

// Empty is none; a number with a decimal comma or point, 0 or more.
std::optional<double> cellNumber(const QTableWidgetItem *item, double maximum)
{
    if (!item)
        return std::nullopt;
    // An unedited cell gives back its kept value unrounded, without checking it against maximum.
    if (item->data(Qt::UserRole).isValid() && item->text() == item->data(Qt::UserRole + 1).toString())
        return item->data(Qt::UserRole).toDouble();
    QString text = item->text().trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > maximum || text.contains(u'e', Qt::CaseInsensitive))
        return std::nullopt;
    return value;
}

QTableWidgetItem *shownItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cell can be selected but not typed into.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem *checkItem(bool checked)
{
    auto *item = new QTableWidgetItem;
    // The user can toggle the box but cannot edit any text in the cell.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

MeterWindow::MeterWindow(TankSession &session, QChar decimalSeparator, QWidget *owner)
    : QWidget(owner, Qt::Window), m_session(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"Form10"_s);
    setWindowTitle(tr("Pomiary"));
    setFont(windowFont());
    exposeAsWindow(this, false);
    auto *root = new QVBoxLayout(this);

    auto *labPomiary = new QLabel(tr("Po&miary miernikiem PAR:"), this);
    labPomiary->setObjectName(u"LabPomiary"_s);
    labPomiary->setFont(windowFont(11, true));
    root->addWidget(labPomiary);
    m_gridPomiary = new QTableWidget(0, Columns, this);
    m_gridPomiary->setObjectName(u"GridPomiary"_s);
    m_gridPomiary->setHorizontalHeaderLabels({tr("x (cm)"), tr("y (cm)"), tr("głębokość (cm)"), tr("odczyt"),
                                              tr("w wodzie"), tr("z korekcją"), tr("model"), tr("dopasowany"),
                                              tr("różnica")});
    m_gridPomiary->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_gridPomiary->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridPomiary->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridPomiary->setMinimumHeight(150);
    m_gridPomiary->setToolTip(tr("x wzdłuż akwarium od lewej, y od przedniej szyby; głębokość pusta: na dnie; "
                                 "odczyt w µmol/m²/s"));
    labPomiary->setBuddy(m_gridPomiary);
    m_gridPomiary->setAccessibleName(tr("Pomiary miernikiem PAR"));
    root->addWidget(m_gridPomiary, 1);

    auto *rowButtons = new QHBoxLayout;
    root->addLayout(rowButtons);
    m_sbDodajPomiar = button(this, "SBDodajPomiar", tr("&Dodaj pomiar"));
    m_sbUsunPomiar = button(this, "SBUsunPomiar", tr("&Usuń pomiar"));
    rowButtons->addWidget(m_sbDodajPomiar);
    rowButtons->addWidget(m_sbUsunPomiar);
    rowButtons->addStretch(1);

    auto *grid = new QGridLayout;
    root->addLayout(grid);
    auto *labZanurzenie = new QLabel(tr("Współczynnik &zanurzenia czujnika:"), this);
    labZanurzenie->setObjectName(u"LabZanurzenie"_s);
    m_eZanurzenie = new QLineEdit(this);
    m_eZanurzenie->setObjectName(u"EZanurzenie"_s);
    m_eZanurzenie->setMaximumWidth(90);
    m_eZanurzenie->setToolTip(tr("O tyle za mało pokazuje w wodzie czujnik bez korekcji; zwykle 1,25"));
    labZanurzenie->setBuddy(m_eZanurzenie);
    m_eZanurzenie->setAccessibleName(tr("Współczynnik zanurzenia czujnika"));
    auto *labStrumien = new QLabel(tr("&Strumień lamp:"), this);
    labStrumien->setObjectName(u"LabStrumien"_s);
    m_cbStrumien = new QComboBox(this);
    m_cbStrumien->setObjectName(u"CBStrumien"_s);
    m_cbStrumien->addItems({tr("jak podany"), tr("dopasuj mnożnik")});
    m_cbStrumien->setToolTip(tr("Czy dopasować też mnożnik strumienia lamp"));
    labStrumien->setBuddy(m_cbStrumien);
    m_cbStrumien->setAccessibleName(tr("Strumień lamp"));
    grid->addWidget(labZanurzenie, 0, 0);
    grid->addWidget(m_eZanurzenie, 0, 1);
    grid->addWidget(labStrumien, 1, 0);
    grid->addWidget(m_cbStrumien, 1, 1);
    grid->setColumnStretch(2, 1);

    auto *fitButtons = new QHBoxLayout;
    root->addLayout(fitButtons);
    m_sbDopasuj = button(this, "SBDopasuj", tr("Dopasu&j"));
    m_sbZastosuj = button(this, "SBZastosuj", tr("Zas&tosuj"));
    fitButtons->addWidget(m_sbDopasuj);
    fitButtons->addWidget(m_sbZastosuj);
    fitButtons->addStretch(1);

    m_labWynik = new QLabel(this);
    m_labWynik->setObjectName(u"LabWynik"_s);
    m_labWynik->setWordWrap(true);
    m_labWynik->setAccessibleName(tr("Wynik dopasowania"));
    m_labWynik->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    root->addWidget(m_labWynik);
    auto *bottom = new QHBoxLayout;
    root->addLayout(bottom);
    m_labStanPomiarow = new QLabel(this);
    m_labStanPomiarow->setObjectName(u"LabStanPomiarow"_s);
    m_labStanPomiarow->setWordWrap(true);
    m_labStanPomiarow->setAccessibleName(tr("Stan pomiarów"));
    m_sbPowrot = button(this, "SBPowrot", tr("&Powrót do programu"));
    bottom->addWidget(m_labStanPomiarow, 1);
    bottom->addWidget(m_sbPowrot);
    describeControlsByTheirHints(this);

    setTabOrder(m_gridPomiary, m_sbDodajPomiar);
    setTabOrder(m_sbDodajPomiar, m_sbUsunPomiar);
    setTabOrder(m_sbUsunPomiar, m_eZanurzenie);
    setTabOrder(m_eZanurzenie, m_cbStrumien);
    setTabOrder(m_cbStrumien, m_sbDopasuj);
    setTabOrder(m_sbDopasuj, m_sbZastosuj);
    setTabOrder(m_sbZastosuj, m_sbPowrot);

    connectGuarded(m_sbDodajPomiar, &QToolButton::clicked, this, [this] { sbDodajPomiarClick(); });
    connectGuarded(m_sbUsunPomiar, &QToolButton::clicked, this, [this] { sbUsunPomiarClick(); });
    connectGuarded(m_sbDopasuj, &QToolButton::clicked, this, [this] { sbDopasujClick(); });
    connectGuarded(m_sbZastosuj, &QToolButton::clicked, this, [this] { sbZastosujClick(); });
    connectGuarded(m_sbPowrot, &QToolButton::clicked, this, [this] { hide(); });
    // Cells that the window sets itself while m_filling is on are not read back.
    connectGuarded(m_gridPomiary, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            takeReadings();
    });
    // A typed immersion factor is taken when editing ends, not on every key.
    connectGuarded(m_eZanurzenie, &QLineEdit::editingFinished, this, [this] { takeReadings(); });
    connectGuarded(m_cbStrumien, &QComboBox::activated, this, [this] { takeReadings(); });
    // Any change in the session, including this window's own setMeter, redraws the window.
    connectGuarded(&m_session, &TankSession::changed, this, [this] { refresh(); });
    refresh();
    resize(760, 480);
}

void MeterWindow::showWindow()
{
    // Refreshed before showing, since the session may have changed while the window was hidden.
    refresh();
    // The first time in the middle of the screen, no larger than its free
    // area (a netbook's, or a screen scaled to 150 %).
    if (!m_placed) {
        centreOnScreen(this);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void MeterWindow::refresh()
{
    // Any change to the readings, the immersion factor, the flux option or the lighting makes a
    // kept fit void, so stale fitted columns are never shown.
    const TankMeter &meter = m_session.meter();
    // A fit holds only for what it was made with.
    if (m_fit && (meter != m_fitMeter || m_session.lighting() != m_fitLighting))
        m_fit.reset();
    showReadings();
    showModel();
    showFit();
}

void MeterWindow::showReadings()
{
    const TankMeter &meter = m_session.meter();
    m_filling = true;
    const auto number = [this](double value) { return decimalText(value, 0, 2, m_decimalSeparator); };
    // The factor is not rewritten while the user is typing in it, which would throw away their
    // edit.
    if (!m_eZanurzenie->hasFocus())
        m_eZanurzenie->setText(decimalText(meter.immersionFactor, 2, 3, m_decimalSeparator));
    m_cbStrumien->setCurrentIndex(meter.fitFluxScale ? 1 : 0);
    // Readings that came from elsewhere (a tank opened) fill the table anew;
    // the table's own stay as typed.
    if (meter != m_shownMeter || m_rowOfReading.size() != meter.readings.size()) {
        m_gridPomiary->setRowCount(static_cast<int>(meter.readings.size()));
        m_rowOfReading.clear();
        int row = 0;
        for (const MeterReading &reading : meter.readings) {
            m_gridPomiary->setItem(row, ColX, placeItem(reading.xM, number(reading.xM * 100)));
            m_gridPomiary->setItem(row, ColY, placeItem(reading.yM, number(reading.yM * 100)));
            // A reading with a negative depth lies on the floor and shows an empty depth cell.
            m_gridPomiary->setItem(row, ColDepth, reading.depthM >= 0
                                                      ? placeItem(reading.depthM, number(reading.depthM * 100))
                                                      : new QTableWidgetItem);
            m_gridPomiary->setItem(row, ColValue, numberItem(reading.value, number(reading.value)));
            m_gridPomiary->setItem(row, ColInWater, checkItem(reading.inWater));
            m_gridPomiary->setItem(row, ColCorrected, checkItem(reading.corrected));
            m_rowOfReading.push_back(row);
            ++row;
        }
        m_shownMeter = meter;
    }
    m_filling = false;
}

void MeterWindow::takeReadings()
{
    TankMeter meter = m_session.meter();
    QString typed = m_eZanurzenie->text().trimmed();
    typed.replace(u',', u'.');
    bool ok = false;
    const double factor = typed.toDouble(&ok);
    QString message;
    // A factor out of range or not a number keeps the session's previous one and only shows the
    // message.
    if (ok && factor >= MinImmersionFactor && factor <= MaxImmersionFactor)
        meter.immersionFactor = factor;
    else
        message = tr("Współczynnik zanurzenia: od 1 do 2.");
    meter.fitFluxScale = m_cbStrumien->currentIndex() == 1;
    // The readings are rebuilt from the table each time, so a removed or spoilt row simply drops
    // out.
    meter.readings.clear();
    std::vector<int> rows;
    int incomplete = 0;
    for (int row = 0; row < m_gridPomiary->rowCount(); ++row) {
        const auto x = cellNumber(m_gridPomiary->item(row, ColX), 5000);
        const auto y = cellNumber(m_gridPomiary->item(row, ColY), 5000);
        const auto value = cellNumber(m_gridPomiary->item(row, ColValue), MaxMeterValue);
        const QTableWidgetItem *depthItem = m_gridPomiary->item(row, ColDepth);
        // An empty depth cell means the floor; depth gets a value only so that the completeness
        // check passes, and the reading's depth becomes -1.
        const bool onFloor = !depthItem || depthItem->text().trimmed().isEmpty();
        const auto depth = onFloor ? std::optional<double>(-100) : cellNumber(depthItem, 5000);
        // Rows missing a place or a reading, or with a number out of range, are counted for the
        // message and kept in the table but not in the meter.
        if (!x || !y || !value || !depth) {
            ++incomplete;
            continue;
        }
        MeterReading reading;
        // Metres as the readings were kept, where the cell still holds one.
        // A place the cell still shows as kept is taken in the metres it
        // was kept in, not again from centimetres.
        const auto metres = [this, row](int column, double cm) {
            // The metres come back only when UserRole+2 is set and the text is unchanged; an
            // edited cell is converted from its typed centimetres.
            const QTableWidgetItem *item = m_gridPomiary->item(row, column);
            if (item && item->data(Qt::UserRole + 2).isValid()
                && item->text() == item->data(Qt::UserRole + 1).toString())
                return item->data(Qt::UserRole + 2).toDouble();
            return cm / 100;
        };
        reading.xM = metres(ColX, *x);
        reading.yM = metres(ColY, *y);
        reading.depthM = onFloor ? -1 : metres(ColDepth, *depth);
        reading.value = *value;
        const QTableWidgetItem *inWater = m_gridPomiary->item(row, ColInWater);
        const QTableWidgetItem *corrected = m_gridPomiary->item(row, ColCorrected);
        // A row without an in-water cell counts as in water and one without a corrected cell as
        // not corrected, matching the defaults sbDodajPomiarClick gives.
        reading.inWater = !inWater || inWater->checkState() == Qt::Checked;
        reading.corrected = corrected && corrected->checkState() == Qt::Checked;
        // Rows past MaxMeterReadings are left out without being counted as incomplete.
        if (meter.readings.size() < static_cast<std::size_t>(MaxMeterReadings)) {
            meter.readings.push_back(reading);
            rows.push_back(row);
        }
    }
    if (incomplete > 0)
        message += (message.isEmpty() ? QString() : u" "_s)
                   + tr("Pomiarów niepełnych lub błędnych: %1 (nie są brane pod uwagę).").arg(incomplete);
    setAnnouncedText(m_labStanPomiarow, message);
    // Set before setMeter, so the refresh the session triggers finds this meter on show and does
    // not rebuild the table under the user.
    m_shownMeter = meter;
    m_rowOfReading = rows;
    m_session.setMeter(meter);
}

void MeterWindow::showModel()
{
    const TankMeter &meter = m_session.meter();
    std::vector<double> model;
    // Without a calculation in the session the model stays empty and every complete row shows a
    // dash.
    if (const auto &calculation = m_session.calculation()) {
        const CalibrationInput input = calibrationInputOf(*calculation, m_session.lighting(), meter);
        // The model as it stands, from the input's own wall and clarity factors, for comparison
        // with the fitted column.
        model = modelledReadings(input, input.model.floor.wallFactor, input.clarityFactor, 1.0);
    }
    m_filling = true;
    // All rows are blanked first, so incomplete rows keep an empty model cell.
    for (int row = 0; row < m_gridPomiary->rowCount(); ++row)
        m_gridPomiary->setItem(row, ColModel, shownItem(QString()));
    for (std::size_t i = 0; i < m_rowOfReading.size(); ++i)
        m_gridPomiary->setItem(m_rowOfReading[i], ColModel,
                               shownItem(i < model.size() ? formatFixed(model[i], 1, m_decimalSeparator) : u"—"_s));
    m_filling = false;
}

void MeterWindow::showFit()
{
    m_filling = true;
    for (int row = 0; row < m_gridPomiary->rowCount(); ++row) {
        m_gridPomiary->setItem(row, ColFitted, shownItem(QString()));
        m_gridPomiary->setItem(row, ColResidual, shownItem(QString()));
    }
    // Fitted and residual values go only to rows that hold a reading, in the order of
    // m_rowOfReading.
    if (m_fit && m_fit->fitted()) {
        for (std::size_t i = 0; i < m_rowOfReading.size() && i < m_fit->modelled.size(); ++i) {
            m_gridPomiary->setItem(m_rowOfReading[i], ColFitted,
                                   shownItem(formatFixed(m_fit->modelled[i], 1, m_decimalSeparator)));
            m_gridPomiary->setItem(m_rowOfReading[i], ColResidual,
                                   shownItem(formatFixed(m_fit->residuals[i], 1, m_decimalSeparator)));
        }
    }
    m_filling = false;
    // Zastosuj works only with a successful fit.
    m_sbZastosuj->setEnabled(m_fit && m_fit->fitted());
    if (!m_fit) {
        m_labWynik->clear();
        return;
    }
    if (!m_fit->fitted()) {
        setAnnouncedText(m_labWynik, m_fit->message);
        return;
    }
    const auto value = [this](const FittedValue &fitted, int decimals) {
        // An uncertainty that is not finite is named as undetermined instead of being printed as a
        // number.
        if (!std::isfinite(fitted.uncertainty))
            return tr("%1 (niepewność nieokreślona)").arg(formatFixed(fitted.value, decimals, m_decimalSeparator));
        return tr("%1 ± %2").arg(formatFixed(fitted.value, decimals, m_decimalSeparator),
                                 formatFixed(fitted.uncertainty, decimals, m_decimalSeparator));
    };
    QString text = tr("Odbicie od szyb: %1; przejrzystość wody (co zostaje po 50 cm): %2")
                       .arg(value(m_fit->wallFactor, 2), value(m_fit->clarityFactor, 3));
    // The flux multiplier is named only when the user chose to fit it.
    if (m_session.meter().fitFluxScale)
        text += tr("; mnożnik strumienia lamp: %1").arg(value(m_fit->fluxScale, 2));
    // relativeRms is a fraction; 0.083 is shown as 8.3 %, written with the window's decimal
    // separator.
    text += tr("; średni błąd względny %1%.").arg(formatFixed(100 * m_fit->relativeRms, 1, m_decimalSeparator));
    setAnnouncedText(m_labWynik, text);
}

void MeterWindow::sbDodajPomiarClick()
{
    // The new row gets only its two check boxes, so it counts as incomplete until x, y and the
    // reading are typed.
    const int row = m_gridPomiary->rowCount();
    m_filling = true;
    m_gridPomiary->insertRow(row);
    m_gridPomiary->setItem(row, ColInWater, checkItem(true));
    m_gridPomiary->setItem(row, ColCorrected, checkItem(false));
    // The session is not told of the row; it enters the meter once its cells are filled and
    // itemChanged takes the readings.
    m_filling = false;
    m_gridPomiary->setCurrentCell(row, ColX);
    m_gridPomiary->setFocus(Qt::OtherFocusReason);
}

void MeterWindow::sbUsunPomiarClick()
{
    const int row = m_gridPomiary->currentRow();
    // Without a current row nothing is removed.
    if (row < 0)
        return;
    m_gridPomiary->removeRow(row);
    // The session drops the removed row's reading.
    takeReadings();
}

void MeterWindow::sbDopasujClick()
{
    // Taken first, so the fit uses what the table shows now; the refresh this triggers may reset
    // the previous fit.
    takeReadings();
    const auto &calculation = m_session.calculation();
    CalibrationResult result;
    if (calculation)
        result = calibrateFloorModel(calibrationInputOf(*calculation, m_session.lighting(), m_session.meter()));
    // No calculation, or a missing model without an explanation of its own, gets a message
    // pointing the user to the main window.
    if (!calculation || (result.status == CalibrationStatus::NoModel && result.message.isEmpty()))
        result.message = tr("Brak modelu akwarium: naciśnij „Wylicz” w oknie głównym i dodaj swoje lampy.");
    m_fit = result;
    // The basis of the fit, which refresh compares with the session to tell when it has gone
    // stale.
    m_fitMeter = m_session.meter();
    m_fitLighting = m_session.lighting();
    showFit();
}

void MeterWindow::sbZastosujClick()
{
    if (!m_fit || !m_fit->fitted())
        return;
    // Copied first: once the lighting is changed it differs from m_fitLighting, and any refresh
    // the session triggers then resets m_fit.
    const CalibrationResult fit = *m_fit;
    m_session.keepLighting(withCalibration(m_session.lighting(), fit));
    setAnnouncedText(m_labStanPomiarow, tr("Dopasowane wartości zastosowano do akwarium."));
}
