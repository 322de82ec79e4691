#include "main_window.h"
#include "forms/ui_main_window.h"

#include "failure.h"
#include "item_test.h"
#include "light_demand.h"
#include "pictures.h"
#include "plant_file.h"
#include "plant_list.h"
#include "readable_colours.h"
#include "screen_place.h"
#include "shell.h"
#include "shown_lines.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

QString webAddress()
{
    return QString::fromUtf8(FITOLUM_WEB_ADDRESS);
}

// The items of a radio group are the radio buttons standing in it, in the
// order of the form; standing together, they exclude each other.
QList<QRadioButton *> radioItemsOf(const QWidget *group)
{
    return group ? group->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly)
                 : QList<QRadioButton *>();
}

QRadioButton *chosenItemOf(const QWidget *group)
{
    for (QRadioButton *item : radioItemsOf(group)) {
        if (item->isChecked())
            return item;
    }
    return nullptr;
}

QStringList itemTextsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// The character that a key press types, as the desktop's own text input would
// hand it to a control; nothing for keys that type none (arrows, Delete,
// function keys, Tab's focus move, Alt combinations).
std::optional<char16_t> typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return std::nullopt;
    if (alt && !control)
        return std::nullopt;
    if (key == Qt::Key_Backspace)
        return control ? char16_t{127} : Backspace;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return control ? char16_t{10} : Enter;
    if (key == Qt::Key_Escape)
        return char16_t{27};
    if (control && !alt) {
        // The clipboard shortcuts and their kin type control characters:
        // Ctrl+C 3, Ctrl+V 22, Ctrl+X 24.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char16_t>(key - Qt::Key_A + 1);
        if (key == Qt::Key_BracketLeft)
            return char16_t{27};
        if (key == Qt::Key_Backslash)
            return char16_t{28};
        if (key == Qt::Key_BracketRight)
            return char16_t{29};
        return std::nullopt;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    return text.at(0).unicode();
}

} // namespace

int radioGroupItemIndex(const QGroupBox *group)
{
    const QList<QRadioButton *> items = radioItemsOf(group);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i)->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void setRadioGroupItemIndex(QGroupBox *group, int index)
{
    const QList<QRadioButton *> items = radioItemsOf(group);
    if (index >= 0 && index < items.size())
        items.at(index)->setChecked(true);
}

MainWindow::MainWindow(PlantList &plantList, TankSession &session, QWidget *owner)
    : QWidget(owner, owner ? Qt::Window : Qt::Widget), m_ui(std::make_unique<Ui::MainWindow>()), m_plantList(plantList),
      m_session(session)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    finishForm(this);
    {
        // The Sans we carry is a little wider than the font this panel was
        // drawn for: this line would end on the panel's frame, the tail of its
        // last "ą" over the frame line. A twentieth of a pixel less after each
        // letter ends it three pixels short of the frame, with no visible
        // change to the text. Designer files cannot say this.
        QFont note = m_ui->Label32->font();
        note.setLetterSpacing(QFont::AbsoluteSpacing, -0.05);
        m_ui->Label32->setFont(note);
    }
    // The labels' sizes are the form's, measured with the fonts the program
    // carries; measuring them all again would hold up every start. Only the
    // web address, which the build sets, is measured here.
    m_ui->LabWWW->setText(webAddress());
    fitLabelToText(m_ui->LabWWW);
    // The frame can be resized, but the controls keep their pixel places:
    // a window smaller than the form would hide some of them.
    setMinimumSize(size());

    const QString decimalPoint = QLocale().decimalPoint();
    m_decimalSeparator = decimalPoint.isEmpty() ? QChar(u'.') : decimalPoint.at(0);

    putButtonPictures(this);

    for (QComboBox *field : sizeFields()) {
        // Completion would put text into the field that the user did not type.
        field->setCompleter(nullptr);
        // An input method would hand over composed text past the key
        // presses; digits need none.
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    m_ui->CBOswPrzejrz->setCompleter(nullptr);
    // The longest clarity class is wider than the box: let its list show it whole.
    QAbstractItemView *clarityList = m_ui->CBOswPrzejrz->view();
    clarityList->setMinimumWidth(clarityList->sizeHintForColumn(0)
                                 + clarityList->verticalScrollBar()->sizeHint().width());

    // A plant file may hold many thousand lines: one string list instead of
    // an item object per line, rows of one height, no measuring of every item.
    // The items show their lines cut; the program reads them from m_pickItems.
    m_pickModel = new ShownLinesModel(m_ui->CBOswRos);
    m_ui->CBOswRos->setModel(m_pickModel);
    if (auto *view = qobject_cast<QListView *>(m_ui->CBOswRos->view()))
        view->setUniformItemSizes(true);
    {
        // A name shown that is none of the items is drawn as the placeholder;
        // it must look like any other text the box shows.
        QPalette palette = m_ui->CBOswRos->palette();
        palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
        m_ui->CBOswRos->setPalette(palette);
    }
    for (QLineEdit *field : {m_ui->EOsw, m_ui->ERos, m_ui->EKoszt}) {
        // Disabled so that they never take the focus, yet the results must
        // read as plainly as any other text.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
        field->setPalette(palette);
    }

    // Last, once every colour of the form and of the lines above is set.
    keepTextReadable(this);

    connectHandlers();
    connectGuarded(&m_session, &TankSession::changed, this, [this] { showSession(); });

    runGuarded([this] { formCreate(); });
}

MainWindow::~MainWindow() = default;

QList<QComboBox *> MainWindow::sizeFields() const
{
    return {m_ui->CBOswDlug, m_ui->CBOswSzer, m_ui->CBOswWys, m_ui->CBSwiatla};
}

void MainWindow::connectHandlers()
{
    for (QComboBox *field : {m_ui->CBOswDlug, m_ui->CBOswSzer, m_ui->CBOswWys, m_ui->CBSwiatla, m_ui->CBOswRos}) {
        // Keys reach the focus widget: the combo box itself, which hands them
        // to its line edit directly. The line edit is watched too, for the
        // case that it holds the focus itself.
        field->installEventFilter(this);
        if (field->lineEdit())
            field->lineEdit()->installEventFilter(this);
    }
    for (QGroupBox *group : {m_ui->RG1, m_ui->RGSzyb, m_ui->RGOpcje}) {
        for (QRadioButton *item : radioItemsOf(group))
            item->installEventFilter(this);
    }
    m_ui->ListOsw->viewport()->installEventFilter(this);
    m_ui->LabWWW->installEventFilter(this);

    // A change of the clarity box: the user's choice from the list, or the
    // user's own typing, pasting or deleting; never the program's own setting.
    connectGuarded(m_ui->CBOswPrzejrz, &QComboBox::activated, this, [this] { cbOswPrzejrzChange(); });
    connectGuarded(m_ui->CBOswPrzejrz->lineEdit(), &QLineEdit::textEdited, this, [this] { cbOswPrzejrzChange(); });

    // activated also comes when the user chooses the item already shown; a
    // pick is only a change of the selected item.
    connectGuarded(m_ui->CBOswRos, &QComboBox::activated, this, [this](int index) {
        if (index == m_pickBoxIndex)
            return;
        m_pickBoxIndex = index;
        cbOswRosClick();
    });

    connectGuarded(m_ui->SBCzyscRos, &QToolButton::clicked, this, [this] { sbCzyscRosClick(); });
    connectGuarded(m_ui->SBWyczysc, &QToolButton::clicked, this, [this] { sbWyczyscClick(); });
    connectGuarded(m_ui->SBWylicz, &QToolButton::clicked, this, [this] { sbWyliczClick(); });
    connectGuarded(m_ui->SBDopiszRosl, &QToolButton::clicked, this, [this] { sbDopiszRoslClick(); });
    connectGuarded(m_ui->SBOpcje, &QToolButton::clicked, this, [this] { sbOpcjeClick(); });
    connectGuarded(m_ui->SBLampy, &QToolButton::clicked, this, [this] { sbLampyClick(); });
    connectGuarded(m_ui->SBAkwaria, &QToolButton::clicked, this, [this] { sbAkwariaClick(); });
    connectGuarded(m_ui->SBKoniec, &QToolButton::clicked, this, [this] { sbKoniecClick(); });

    // The desktop's own way to leave a program, beside Alt+J on "Wyjście".
    // A desktop whose key scheme knows no such key still gets Ctrl+Q.
    auto *quit = new QShortcut(this);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setKeys(quitKeys);
    connectGuarded(quit, &QShortcut::activated, this, [this] { sbKoniecClick(); });

    m_ui->ListOsw->installEventFilter(this);
    // A screen reader names each result after its label and reads the
    // result with it; the fields themselves never take the focus.
    for (QLineEdit *result : {m_ui->EOsw, m_ui->ERos, m_ui->EKoszt}) {
        connectGuarded(result, &QLineEdit::textChanged, this,
                       [result](const QString &text) { result->setAccessibleDescription(text); });
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        QComboBox *box = qobject_cast<QComboBox *>(watched);
        if (!box) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                box = qobject_cast<QComboBox *>(edit->parentWidget());
        }
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (watched == m_ui->ListOsw && !m_forwardingListKey)
            return chosenListKey(keyEvent);
        const bool altOnly =
            (keyEvent->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
        if (sizeFields().contains(box) && altOnly && !keyEvent->text().isEmpty())
            return true; // an Alt combination is a command, never text for a size field
        const std::optional<char16_t> typed = typedCharacter(keyEvent);
        if (box && typed) {
            char16_t key = *typed;
            runGuarded([&] {
                if (box == m_ui->CBOswDlug)
                    cbOswDlugKeyPress(key);
                else if (box == m_ui->CBOswSzer)
                    cbOswSzerKeyPress(key);
                else if (box == m_ui->CBOswWys)
                    cbOswWysKeyPress(key);
                else if (box == m_ui->CBSwiatla)
                    cbSwiatlaKeyPress(key);
                else if (box == m_ui->CBOswRos)
                    cbOswRosKeyPress(key);
            });
            return key == 0;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Tabbing into a radio group lands on its chosen item, so that Space
        // there cannot change the choice by accident.
        auto *radio = qobject_cast<QRadioButton *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QRadioButton *chosen = radio ? chosenItemOf(radio->parentWidget()) : nullptr;
        if (chosen && chosen != radio && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            QMetaObject::invokeMethod(
                chosen, [chosen, reason] { chosen->setFocus(reason); }, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == m_ui->ListOsw->viewport()) {
        // A click below the lines keeps the selected line, as the desktop's
        // own list boxes do, so that a double click there acts on that line.
        if (!m_ui->ListOsw->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid()) {
            m_ui->ListOsw->setFocus(Qt::MouseFocusReason);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click is one of the main button; the others mean nothing here.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return QWidget::eventFilter(watched, event);
        if (watched == m_ui->ListOsw->viewport()) {
            runGuarded([this] { listOswDblClick(); });
            return true;
        }
        if (watched == m_ui->LabWWW) {
            runGuarded([this] { labWWWDblClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::chosenListKey(const QKeyEvent *keyEvent)
{
    QListWidget *list = m_ui->ListOsw;
    // Delete takes the plant out, as a double click does: the selected line,
    // or the one that shows the focus when none is selected.
    if (keyEvent->matches(QKeySequence::Delete)) {
        if (list->selectedItems().isEmpty() && list->currentItem())
            list->currentItem()->setSelected(true);
        if (!list->selectedItems().isEmpty())
            runGuarded([this] { listOswDblClick(); });
        return true;
    }
    static const Qt::Key moves[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,
                                    Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown};
    if (keyEvent->modifiers() != Qt::NoModifier || !std::ranges::count(moves, keyEvent->key()))
        return false;
    // The list moves its cursor as it always does; the line it lands on is
    // then selected, also when the cursor was there already (Home on the
    // first line just tabbed into), so that Delete takes out what it shows.
    m_forwardingListKey = true;
    QKeyEvent copy(keyEvent->type(), keyEvent->key(), keyEvent->modifiers(), keyEvent->text(),
                   keyEvent->isAutoRepeat(), static_cast<ushort>(keyEvent->count()));
    QCoreApplication::sendEvent(list, &copy);
    m_forwardingListKey = false;
    if (QListWidgetItem *current = list->currentItem(); current && !current->isSelected())
        current->setSelected(true);
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // However the main window is closed, the program ends at once, add or
    // delete window open or not: the loop is ended directly rather than
    // asking every other window to close first.
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_centred && !parentWidget()) {
        m_centred = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

// ---- start -------------------------------------------------------------

void MainWindow::formCreate()
{
    ensurePlantListFile();
    reloadPlantPickBox();
    m_selection.clear();
    m_ui->ListOsw->clear();
    m_ui->LabWWW->setCursor(Qt::PointingHandCursor);
}

void MainWindow::reloadPlantPickBox()
{
    m_pickItems.clear();
    m_pickModel->setStringList({});
    clearPickBox();
    if (!plantListFileExists())
        return;
    m_plantList.load();
    m_pickItems.setSortedLines(m_plantList.sorted());
    m_pickModel->setStringList(m_pickItems.lines());
    // Loading the model selects its first row; the box starts empty.
    clearPickBox();
}

// ---- the pick box ------------------------------------------------------

QString MainWindow::pickBoxText() const
{
    const int index = m_ui->CBOswRos->currentIndex();
    return index >= 0 ? m_pickItems.lines().at(index) : m_ui->CBOswRos->placeholderText();
}

void MainWindow::clearPickBox()
{
    m_ui->CBOswRos->setPlaceholderText(QString());
    m_ui->CBOswRos->setCurrentIndex(-1);
    m_pickBoxIndex = -1;
}

void MainWindow::showInPickBox(const QString &text)
{
    const qsizetype index = m_pickItems.indexOf(text);
    if (index >= 0) {
        m_ui->CBOswRos->setPlaceholderText(QString());
        m_ui->CBOswRos->setCurrentIndex(static_cast<int>(index));
    } else {
        // A name that is none of the items (cut from a longer line, or its
        // line has left the file): shown, with no item selected.
        m_ui->CBOswRos->setPlaceholderText(text);
        m_ui->CBOswRos->setCurrentIndex(-1);
    }
    m_pickBoxIndex = m_ui->CBOswRos->currentIndex();
}

bool MainWindow::cbOswRosVerify() const
{
    // A text the box shows as its selected item is one of its items.
    if (m_ui->CBOswRos->currentIndex() >= 0)
        return true;
    return m_pickItems.containsIgnoringCase(pickBoxText());
}

void MainWindow::cbOswRosClick()
{
    const PlantSelectionModel::Pick pick = m_selection.beginPick(pickBoxText(), cbOswRosVerify());
    switch (pick.outcome) {
    case PlantSelectionModel::PickOutcome::Nothing:
        return;
    case PlantSelectionModel::PickOutcome::NotAnItem:
        showNotice(notAnItemMessage());
        clearPickBox();
        return;
    case PlantSelectionModel::PickOutcome::AlreadyChosen:
        showNotice(plantAlreadyChosenMessage());
        return;
    case PlantSelectionModel::PickOutcome::SelectionFull:
        showNotice(selectionFullMessage());
        return;
    case PlantSelectionModel::PickOutcome::Listed:
        m_ui->ListOsw->addItem(pick.pickText);
        m_selection.readPickedLux(pick);
        return;
    }
}

void MainWindow::cbOswRosKeyPress(char16_t &key)
{
    // The key still reaches the box afterwards; the box cannot be typed into anyway.
    if (key == Backspace || key == Enter)
        showNotice(tr("Nie można samodzielnie wprowadzać danych. Należy wybrać!!"));
}

void MainWindow::applyPickBoxAfterRemoval(const PlantSelectionModel::Removal &removal)
{
    switch (removal.pickBox) {
    case PlantSelectionModel::PickBoxChange::Unchanged:
        break;
    case PlantSelectionModel::PickBoxChange::Clear:
        clearPickBox();
        break;
    case PlantSelectionModel::PickBoxChange::Show:
        clearPickBox();
        showInPickBox(removal.shownText);
        break;
    }
}

void MainWindow::listOswDblClick()
{
    const QList<QListWidgetItem *> selected = m_ui->ListOsw->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_ui->ListOsw->row(selected.constFirst());
    const PlantSelectionModel::Removal removal = m_selection.removeAt(row, pickBoxText());
    delete m_ui->ListOsw->takeItem(row);
    m_ui->ListOsw->setCurrentItem(nullptr);
    m_ui->ListOsw->clearSelection();
    applyPickBoxAfterRemoval(removal);
}

void MainWindow::sbCzyscRosClick()
{
    m_selection.clear();
    clearPickBox();
    m_ui->ListOsw->clear();
}

// ---- the size fields and the clarity box -------------------------------

void MainWindow::digitFilter(QComboBox *field, char16_t &key)
{
    if (key == Backspace || (key >= u'0' && key <= u'9'))
        return;
    if (key == Enter) {
        field->setFocus();
        return;
    }
    key = 0;
    showNotice(tr("Można wprowadzać tylko cyfry, Backspace, ENTER!!"));
}

void MainWindow::cbOswDlugKeyPress(char16_t &key)
{
    digitFilter(m_ui->CBOswDlug, key);
}

void MainWindow::cbOswSzerKeyPress(char16_t &key)
{
    digitFilter(m_ui->CBOswSzer, key);
}

void MainWindow::cbOswWysKeyPress(char16_t &key)
{
    digitFilter(m_ui->CBOswWys, key);
}

void MainWindow::cbSwiatlaKeyPress(char16_t &key)
{
    digitFilter(m_ui->CBSwiatla, key);
}

qsizetype MainWindow::clarityItemIndex() const
{
    return findItemIgnoringCase(itemTextsOf(m_ui->CBOswPrzejrz), m_ui->CBOswPrzejrz->currentText(), QLocale::system());
}

bool MainWindow::cbOswPrzejrzVerify() const
{
    return clarityItemIndex() >= 0;
}

void MainWindow::cbOswPrzejrzChange()
{
    // The position of the item the text matched: for a choice from the list
    // that is the selected item, and a pasted item text gets its item's
    // position too, never a stale one.
    if (cbOswPrzejrzVerify()) {
        m_clarityIndex = static_cast<std::int32_t>(clarityItemIndex());
        return;
    }
    showNotice(notAnItemMessage());
    clearComboBox(m_ui->CBOswPrzejrz);
}

// ---- the buttons -------------------------------------------------------

void MainWindow::sbWyczyscClick()
{
    m_selection.clear();
    m_ui->EOsw->clear();
    m_ui->ERos->clear();
    m_ui->EKoszt->clear();
    for (QComboBox *box : {m_ui->CBOswDlug, m_ui->CBOswSzer, m_ui->CBOswWys, m_ui->CBSwiatla, m_ui->CBOswPrzejrz})
        clearComboBox(box);
    clearPickBox();
    m_ui->ListOsw->clear();
    setRadioGroupItemIndex(m_ui->RG1, lampTypeIndex(FluorescentTubes));
    setRadioGroupItemIndex(m_ui->RGSzyb, static_cast<int>(CoverGlass::GlassPresent));
    m_session.clearCalculation();
    emit calculationCleared();
}

void MainWindow::sbWyliczClick()
{
    // The controls' texts are read here, once; the session only ever gets
    // the numbers they stand for.
    LightDemandFields fields;
    fields.lengthText = m_ui->CBOswDlug->currentText();
    fields.widthText = m_ui->CBOswSzer->currentText();
    fields.tankHeightText = m_ui->CBOswWys->currentText();
    fields.lampHeightText = m_ui->CBSwiatla->currentText();
    fields.clarityText = m_ui->CBOswPrzejrz->currentText();
    fields.plantText = pickBoxText();
    fields.lampType = static_cast<LampType>(radioGroupItemIndex(m_ui->RG1));
    fields.coverGlass = static_cast<CoverGlass>(radioGroupItemIndex(m_ui->RGSzyb));
    fields.luxOption = static_cast<LuxOption>(radioGroupItemIndex(m_ui->RGOpcje));
    fields.clarityIndex = m_clarityIndex;
    const LightDemandReading reading = readLightDemandFields(fields);

    // The session works the result out and keeps it; the window shows it, or
    // says what stopped it.
    const std::optional<LightDemandResult> refused = refusalOf(reading, m_selection.state());
    const LightDemandResult result = refused ? *refused
                                             : m_session.calculate(reading.input, m_selection.state(), tankInputs(),
                                                                   m_decimalSeparator);
    m_selection.rememberFindings(result.findings);
    showCalculationOutcome(result);
}

void MainWindow::showCalculationOutcome(const LightDemandResult &result)
{
    switch (result.status) {
    case LightDemandStatus::InputMissing:
        for (const InputProblem &problem : result.problems) {
            showNotice(problem.message);
            QWidget *field = nullptr;
            switch (problem.field) {
            case InputField::Length: field = m_ui->CBOswDlug; break;
            case InputField::Width: field = m_ui->CBOswSzer; break;
            case InputField::TankHeight: field = m_ui->CBOswWys; break;
            case InputField::LampHeight: field = m_ui->CBSwiatla; break;
            case InputField::Clarity: field = m_ui->CBOswPrzejrz; break;
            case InputField::Plant: field = m_ui->CBOswRos; break;
            }
            field->setFocus();
        }
        break;
    case LightDemandStatus::NotAWholeNumber:
        m_ui->ERos->setText(result.plantNameText);
        showFailure(result.errorText);
        break;
    case LightDemandStatus::AverageUndefined:
        showFailure(result.errorText);
        break;
    case LightDemandStatus::Calculated:
        m_ui->ERos->setText(result.plantNameText);
        emit calculated(*m_session.calculation());
        break;
    }
}

TankInputs MainWindow::tankInputs() const
{
    TankInputs inputs;
    inputs.lengthText = m_ui->CBOswDlug->currentText();
    inputs.widthText = m_ui->CBOswSzer->currentText();
    inputs.heightText = m_ui->CBOswWys->currentText();
    inputs.clarityText = m_ui->CBOswPrzejrz->currentText();
    inputs.lampType = static_cast<LampType>(radioGroupItemIndex(m_ui->RG1));
    inputs.lampHeightText = m_ui->CBSwiatla->currentText();
    inputs.coverGlass = static_cast<CoverGlass>(radioGroupItemIndex(m_ui->RGSzyb));
    inputs.luxOption = static_cast<LuxOption>(radioGroupItemIndex(m_ui->RGOpcje));
    inputs.plantLines = m_selection.listedNames();
    return inputs;
}

QStringList MainWindow::openTankInputs(const TankInputs &kept)
{
    // The plants are chosen as picks would choose them, by the plant list as
    // it is now, but without the pick box: nothing is typed or picked in the
    // window, which then shows what the session holds.
    PlantSelectionModel selection;
    QStringList missing;
    for (const QString &line : kept.plantLines) {
        if (selection.listedNames().contains(line))
            continue;
        if (m_pickItems.indexOf(line) < 0) {
            missing.append(line);
            continue;
        }
        const PlantSelectionModel::Pick pick = selection.beginPick(line, true);
        if (pick.outcome == PlantSelectionModel::PickOutcome::Listed)
            selection.readPickedLux(pick);
    }
    // A clarity the box does not know is left out, as a typed one would be;
    // one it knows is named as the box names it.
    const qsizetype clarity
        = findItemIgnoringCase(itemTextsOf(m_ui->CBOswPrzejrz), kept.clarityText, QLocale::system());
    TankInputs inputs = kept;
    inputs.clarityText = clarity >= 0 ? m_ui->CBOswPrzejrz->itemText(static_cast<int>(clarity)) : QString();
    inputs.plantLines = selection.listedNames();
    if (clarity >= 0)
        m_clarityIndex = static_cast<std::int32_t>(clarity);

    m_selection = selection;
    const LightDemandResult result
        = m_session.openInputs(inputs, m_selection.state(), m_clarityIndex, m_decimalSeparator);
    m_selection.rememberFindings(result.findings);
    showSessionInputs();
    // Then what "Wylicz" would say of these inputs, boxes and all: a tank
    // kept with a field empty asks for it as it always did.
    showCalculationOutcome(result);
    return missing;
}

void MainWindow::showSessionInputs()
{
    const TankInputs &inputs = m_session.inputs();
    for (QLineEdit *result : {m_ui->EOsw, m_ui->ERos, m_ui->EKoszt})
        result->clear();
    m_ui->CBOswDlug->setEditText(inputs.lengthText);
    m_ui->CBOswSzer->setEditText(inputs.widthText);
    m_ui->CBOswWys->setEditText(inputs.heightText);
    m_ui->CBSwiatla->setEditText(inputs.lampHeightText);
    const qsizetype clarity
        = findItemIgnoringCase(itemTextsOf(m_ui->CBOswPrzejrz), inputs.clarityText, QLocale::system());
    if (clarity >= 0)
        m_ui->CBOswPrzejrz->setCurrentIndex(static_cast<int>(clarity));
    else
        clearComboBox(m_ui->CBOswPrzejrz);
    setRadioGroupItemIndex(m_ui->RG1, lampTypeIndex(inputs.lampType));
    setRadioGroupItemIndex(m_ui->RGSzyb, static_cast<int>(inputs.coverGlass));
    setRadioGroupItemIndex(m_ui->RGOpcje, static_cast<int>(inputs.luxOption));
    // The chosen plants, and in the pick box the last of them, as after picking them.
    m_ui->ListOsw->clear();
    m_ui->ListOsw->addItems(m_selection.listedNames());
    clearPickBox();
    if (!m_selection.listedNames().isEmpty())
        showInPickBox(m_selection.listedNames().constLast());
    showSession();
}

void MainWindow::useLightingSettings(const LightingSettings &settings)
{
    m_session.setLighting(settings);
}

const std::optional<TankCalculation> &MainWindow::shownCalculation() const
{
    return m_session.calculation();
}

const LightingSettings &MainWindow::lightingSettings() const
{
    return m_session.lighting();
}

void MainWindow::showSession()
{
    showLightingLabels();
    if (m_session.calculation())
        showLightFigures();
}

void MainWindow::showLightFigures()
{
    // The lamps window shows the same watts and cost: both are the session's
    // figures, so a new price or efficacy changes them alike.
    const LightingTexts texts = lightingTextsOf(m_session.figures().lighting, m_decimalSeparator);
    m_ui->EOsw->setText(texts.watts);
    m_ui->EKoszt->setText(texts.monthlyCost);
}

void MainWindow::showLightingLabels()
{
    // Another price or another number of hours may need more room. The
    // form's own texts are the defaults', which fit: a start with them pays
    // for no measuring.
    const auto show = [](QLabel *label, const QString &text) {
        if (label->text() == text)
            return;
        label->setText(text);
        widenLabelToText(label);
    };
    const LightingSettings &lighting = m_session.lighting();
    show(m_ui->Label31, priceLabelText(lighting.pricePerKwh, m_decimalSeparator));
    show(m_ui->Label27, costHoursLabelText(lighting.hoursPerDay));
    const QString ledHint = tr("Lampy LED o skuteczności %1 lm/W; zmienisz ją w oknie „Lampy i koszty”")
                                .arg(decimalText(lighting.ledEfficacy, 0, 2, m_decimalSeparator));
    m_ui->RG1Item3->setToolTip(ledHint);
    m_ui->RG1Item3->setAccessibleDescription(ledHint);
    // The cost is read with the hours and the price it stands for.
    QString price = spokenText(m_ui->Label31->text());
    price.replace(QStringLiteral("( "), QStringLiteral("("));
    //: The monthly cost as a screen reader names it: the label of the hours, "dziennie" and the price.
    m_ui->EKoszt->setAccessibleName(tr("%1 %2 %3 w zł").arg(m_ui->Label27->text(), m_ui->Label2->text(), price));
}

void MainWindow::sbDopiszRoslClick()
{
    emit addWindowRequested();
}

void MainWindow::sbOpcjeClick()
{
    emit deleteWindowRequested();
}

void MainWindow::sbLampyClick()
{
    emit lampsWindowRequested();
}

void MainWindow::sbAkwariaClick()
{
    emit tanksWindowRequested();
}

void MainWindow::sbKoniecClick()
{
    close();
}

void MainWindow::labWWWDblClick()
{
    // Only a web address is handed to the desktop: a build setting that names
    // a file or a program must not start anything.
    const QUrl address(webAddress(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return;
    QDesktopServices::openUrl(address);
}
