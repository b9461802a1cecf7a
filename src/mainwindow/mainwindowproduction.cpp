// The production tab of the main window: its option boxes, settings fields,
// barcode field and calibration position, and the rules that enable them.
#include "mainwindow.h"

#include "appinfo.h"
#include "cchamber.h"
#include "changedtext.h"
#include "cfirmware.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "loggertype.h"
#include "productionmodel.h"
#include "typednumber.h"
#include "ui_mainwindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Bits whose boxes are only saved; the others also refresh the window.
const quint32 kSaveOnlyBits = ProdStopLogger | ProdSaveVtd | ProdSaveTxt | ProdSaveCsv | ProdSavePdf | ProdSaveLoggerPdf
    | ProdSaveJpg | ProdTurnOff;

// Given to ShowMessage with the reason when a typed limit is refused.
const int kMessageSeconds = 10;

// The texts offered by the device type combo, in this order. The text itself is stored as
// prodDeviceName and found again by an exact, case-sensitive search in UpdateProductionControls,
// so an entry spelled differently here no longer matches the names already stored.
const char* const kDeviceTypes[] = {"v7", "v7Mu", "v7LcdSu", "v7LcdMu", "uKeg"};

// The barcode field's editingFinished slot asks this of the current logger before it adds or
// changes a serial prefix.
bool isPlainOrMultiUse(int loggerType) { return loggerType == LoggerTypeV7 || loggerType == LoggerTypeV7Mu; }
}  // namespace

// Wires the option boxes and typed fields from two tables, so a new option needs a row here and
// one in UpdateProductionControls, which shows it. To be called once per window: a second call
// would connect each signal again and run its handler twice.
void MainWindow::ConnectProductionOptions()
{
    // Pointers to members rather than widgets: the table is static and shared, and the widget is
    // looked up in this window's ui when the signal is connected.
    struct Option {
        QCheckBox* Ui::MainWindow::*box;
        quint32 bit;
    };
    static const Option kOptions[] = {
        {&Ui::MainWindow::m_checkBoxProdStopLogger, ProdStopLogger},
        {&Ui::MainWindow::m_checkBoxProdSaveVtd, ProdSaveVtd},
        {&Ui::MainWindow::m_checkBoxProdSaveTxt, ProdSaveTxt},
        {&Ui::MainWindow::m_checkBoxProdSaveCsv, ProdSaveCsv},
        {&Ui::MainWindow::m_checkBoxProdSavePdf, ProdSavePdf},
        {&Ui::MainWindow::m_checkBoxProdSaveLoggerPdf, ProdSaveLoggerPdf},
        {&Ui::MainWindow::m_checkBoxProdSaveJpg, ProdSaveJpg},
        {&Ui::MainWindow::m_checkBoxProdConfigure, ProdConfigure},
        {&Ui::MainWindow::m_checkBoxProdUpgradeFirmware, ProdUpgradeFirmware},
        {&Ui::MainWindow::m_checkBoxProdSerialNumber, ProdSerialNumber},
        {&Ui::MainWindow::m_checkBoxProdReadSensor, ProdReadSensor},
        {&Ui::MainWindow::m_checkBoxProdTurnOffLogger, ProdTurnOff},
        {&Ui::MainWindow::m_checkBoxProdCheckVersion, ProdCheckVersion},
        {&Ui::MainWindow::m_checkBoxProdBarcodeReader, ProdBarcode},
        {&Ui::MainWindow::m_checkBoxProdCleanCalibration, ProdCleanCalibration},
        {&Ui::MainWindow::m_checkBoxProdStatementOfAccuracy, ProdStatementOfAccuracy},
        {&Ui::MainWindow::m_checkBoxProdDoubleCheck, ProdDoubleCheck},
        {&Ui::MainWindow::m_checkBoxProdGetCalibration, ProdGetCalibration},
        {&Ui::MainWindow::m_checkBoxProdCreateStatementOfAccuracy, ProdCreateStatement},
        {&Ui::MainWindow::m_checkBoxProdCheckTime, ProdCheckTime},
        {&Ui::MainWindow::m_checkBoxProdCheckHistory, ProdCheckHistory},
        {&Ui::MainWindow::m_checkBoxProdIncDescriptionNumber, ProdIncDescription},
        {&Ui::MainWindow::m_checkBoxProdCheckNbRecMin, ProdCheckNbRecMin},
        {&Ui::MainWindow::m_checkBoxProdCheckNbReset, ProdCheckNbReset},
        {&Ui::MainWindow::m_checkBoxProdCheckBattMin, ProdCheckBattMin},
        {&Ui::MainWindow::m_checkBoxProdCalPos, ProdCalPos},
    };
    for (const Option& o : kOptions) {
        // Copied out of the row so that the lambda captures a plain number by value.
        const quint32 bit = o.bit;
        // clicked is emitted for the user's clicks but not by setChecked, so the refresh that sets
        // these boxes from the status does not come back here as an edit.
        connect(ui->*o.box, &QCheckBox::clicked, this, [this, bit](bool checked) { ProdOptionClicked(bit, checked); });
    }
    // The settings typed: texts stored as typed (the description number refreshes the
    // tab), limits as one number.
    struct Field {
        // The widget, the setting it edits and the way its text is treated: Text saves as typed,
        // TextRefreshing also updates the window, Limit goes through the number check of
        // ProdLimitEdited.
        QLineEdit* Ui::MainWindow::*field;
        QString settingStruct::*value;
        enum { Text, TextRefreshing, Limit } kind;
    };
    static const Field kFields[] = {
        {&Ui::MainWindow::m_lineEditProdVersion, &settingStruct::prodVersion, Field::Text},
        {&Ui::MainWindow::m_lineEditProdNbRecMin, &settingStruct::prodNbRecMin, Field::Text},
        {&Ui::MainWindow::m_lineEditProdBatt, &settingStruct::prodBattMin, Field::Text},
        {&Ui::MainWindow::m_lineEditNbResetMax, &settingStruct::prodNbReset, Field::Text},
        {&Ui::MainWindow::m_lineEditProdTempMin, &settingStruct::prodTempMin, Field::Limit},
        {&Ui::MainWindow::m_lineEditProdTempMax, &settingStruct::prodTempMax, Field::Limit},
        {&Ui::MainWindow::m_lineEditProdHumMin, &settingStruct::prodHumMin, Field::Limit},
        {&Ui::MainWindow::m_lineEditProdHumMax, &settingStruct::prodHumMax, Field::Limit},
        {&Ui::MainWindow::m_lineEditProdTemplate, &settingStruct::prodTemplate, Field::Text},
        {&Ui::MainWindow::m_lineEditProdFirmwareFile, &settingStruct::prodFirmwarePath, Field::Text},
        {&Ui::MainWindow::m_lineEditProdDescriptionNumber, &settingStruct::prodDescriptionNumber, Field::TextRefreshing},
    };
    for (const Field& f : kFields) {
        QLineEdit* field = ui->*f.field;
        // The row is copied into the lambda, as the loop's reference ends long before the signal
        // comes.
        const Field typed = f;
        // editingFinished comes when Return is pressed or the field loses the focus, not at each
        // key, so a half-typed number is neither refused nor saved.
        connect(field, &QLineEdit::editingFinished, this, [this, field, typed] {
            // The member is resolved at each signal, so the pointer handed on points into
            // mainApp->setting, the struct that the handlers save.
            QString* setting = &(mainApp->setting.*typed.value);
            if (typed.kind == Field::Limit)
                ProdLimitEdited(setting, field);
            else
                ProdTextEdited(setting, field->text(), typed.kind == Field::TextRefreshing);
        });
    }
}

// Fills the combo anew from kDeviceTypes. Emptying it and adding the first entry both change the
// current index, and without the guard that signal would store the combo's text as the chosen
// device.
void MainWindow::FillProductionDeviceTypes()
{
    // The earlier value is put back at the end rather than false, so a call made during a larger
    // update leaves that update still guarded.
    const bool updating = m_updating;
    m_updating = true;
    ui->m_comboBoxProdDeviceType->clear();
    for (const char* name : kDeviceTypes)
        ui->m_comboBoxProdDeviceType->addItem(QLatin1String(name));
    m_updating = updating;
}

// Sets or clears one bit of prodStatus for a clicked box, settles the options that exclude each
// other, saves, and refreshes the window where other controls depend on the bit.
void MainWindow::ProdOptionClicked(quint32 bit, bool checked)
{
    if (m_updating)
        return;
    // On a refusal MayEditProduction has already refreshed the window, so the status is left
    // untouched here.
    if (!MayEditProduction())
        return;
    // A reference: the changes below go straight into the setting that is saved.
    quint32& status = mainApp->setting.prodStatus;
    // The other bits stay as they are: a status of 5 with bit 2 checked becomes 7, and a status of
    // 5 with bit 4 unchecked becomes 1.
    status = checked ? status | bit : status & ~bit;
    // Calibration from the server and a local calibration exclude each other.
    if (checked && bit == ProdGetCalibration)
        status &= ~quint32(ProdCleanCalibration | ProdStatementOfAccuracy);
    // The exclusion works from this side too. Cleaning and the statement may be on together, but
    // either of them switches the server's calibration off; unchecking a box switches nothing else
    // on.
    if (checked && (bit == ProdCleanCalibration || bit == ProdStatementOfAccuracy))
        status &= ~quint32(ProdGetCalibration);
    // Saved after the exclusions, so the file does not receive both kinds of calibration from this
    // click.
    mainApp->file->SaveSetting(&mainApp->setting);
    // The three calibration bits are not among the save-only ones, so a box whose bit was cleared
    // above is also unticked on screen.
    if (!(bit & kSaveOnlyBits))
        UpdateControls();
}

// Switches production on or off. Unlike the option boxes it asks MayRun of the production object,
// and asks it for switching on alone: a user without the right can still switch a running
// production off.
void MainWindow::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    if (m_updating)
        return;
    if (checked && !mainApp->production->MayRun()) {
        // Production is disabled before the refusal is reported, and the return below keeps
        // ProdEnable from being set.
        mainApp->production->Disable();
        Allowed(false, QStringLiteral("Production"), tr("Only a user with the configure right can run the production."));
        return;
    }
    settingStruct& s = mainApp->setting;
    // ProdEnable shares prodStatus with the options, so just its own bit is changed and the chosen
    // steps survive a stop and a new start.
    s.prodStatus = checked ? s.prodStatus | ProdEnable : s.prodStatus & ~quint32(ProdEnable);
    // A serial already in the field is kept; one is generated when the field is empty.
    if (ui->m_lineEditProdSerial->text().isEmpty())
        mainApp->production->GenerateSerial(&s);
    UpdateControls();
}

// The right check shared by the production edits. Callers place it after their other tests, so an
// unchanged field or a cancelled file dialog asks for no right.
bool MainWindow::MayEditProduction()
{
    // The settings production runs by ask the right production asks; a refused
    // edit shows the stored settings again.
    if (CanConfigure(QStringLiteral("Production settings")))
        return true;
    // The control already shows what the user typed or ticked, while the setting was not changed.
    UpdateControls();
    return false;
}

// Stores a text exactly as typed. The pointer has to lead into mainApp->setting, because that
// struct is what is saved; a string elsewhere would change without reaching the file.
void MainWindow::ProdTextEdited(QString* setting, const QString& text, bool refresh)
{
    // Leaving a field unchanged writes nothing, so it asks nothing.
    if (m_updating || *setting == text || !MayEditProduction())
        return;
    *setting = text;
    // Saved before the refresh, so the file holds the text as typed even where UpdateControls goes
    // on to adjust other settings.
    mainApp->file->SaveSetting(&mainApp->setting);
    if (refresh)
        UpdateControls();
}

// Gives the text a limit field displays for a stored limit. A stored "2,5" is read as 2.5 and
// written out in StoredText's form, while a stored "abc" comes back unchanged.
QString MainWindow::ProdLimitShown(const QString& stored)
{
    // A limit stored with a decimal comma shows as it is now stored; a text that is
    // no number shows as it stands, for the user to mend.
    double value = 0.0;
    return TypedNumber::ReadStored(stored, &value) ? TypedNumber::StoredText(value) : stored;
}

// Checks a typed limit and stores it in one form whatever way it was typed. A refused text leaves
// the setting alone: the field goes back to the stored limit and carries the reason as a mark.
void MainWindow::ProdLimitEdited(QString* setting, QLineEdit* field)
{
    if (m_updating)
        return;
    const QString typed = field->text();
    // Compared with the shown form, not the stored one: a limit stored as "2,5" may be displayed
    // differently, and merely leaving its field would otherwise count as an edit.
    if (typed == ProdLimitShown(*setting) || !MayEditProduction())
        return;
    double value = 0.0;
    // An empty field is a limit not set, as production has always read it.
    const bool empty = typed.trimmed().isEmpty();
    // Typed text is read by the rules of the user's language, whereas ReadStored, used for the
    // stored form, takes no language.
    if (!empty && !TypedNumber::Read(typed, mainApp->setting.language, &value)) {
        const QString why = NotOneNumberText(typed);
        // The field is put back first and marked after, so the mark with its reason stands beside
        // the limit that still applies.
        field->setText(ProdLimitShown(*setting));
        TypedNumber::MarkRefused(field, why);
        ShowMessage(why, kMessageSeconds);
        return;
    }
    *setting = empty ? QString() : TypedNumber::StoredText(value);
    // The field takes the normalised text, so it shows the same form as the setting.
    field->setText(*setting);
    // An empty reason removes the mark left by an earlier refusal.
    TypedNumber::MarkRefused(field, QString());
    mainApp->file->SaveSetting(&mainApp->setting);
}

// Asks for a refresh because the boxes for saving files are enabled by whether this folder exists.
void MainWindow::on_m_lineEditProdPath_editingFinished()
{
    ProdTextEdited(&mainApp->setting.prodPath, ui->m_lineEditProdPath->text(), true);
}

// Picks the folder in a dialog that starts at the present one. The right is asked after the
// dialog, so it is judged for the user logged in when the choice is made.
void MainWindow::on_m_pushButtonProdPath_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Home Path").arg(appinfo::kName), mainApp->setting.prodPath,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty text, which must not erase the stored folder.
    if (folder.isEmpty() || !MayEditProduction())
        return;
    mainApp->setting.prodPath = folder;
    UpdateControls();
    mainApp->file->SaveSetting(&mainApp->setting);
}

// The signal also comes when the code changes the index, and ProdTextEdited drops it then because
// m_updating is set. A real choice refreshes the window, as the turn-off option depends on the
// model.
void MainWindow::on_m_comboBoxProdDeviceType_currentIndexChanged(int)
{
    ProdTextEdited(&mainApp->setting.prodDeviceName, ui->m_comboBoxProdDeviceType->currentText(), true);
}

// Stores a typed serial and, when its prefix is known, also records it as the latest of that
// series.
void MainWindow::on_m_lineEditProdSerial_editingFinished()
{
    if (m_updating)
        return;
    settingStruct& s = mainApp->setting;
    const QString text = ui->m_lineEditProdSerial->text();
    if (text == s.prodSerial || !MayEditProduction())
        return;
    s.prodSerial = text;
    // A typed serial of a known prefix makes the generator continue from the folder.
    const QString prefix = text.left(2);
    // The prefix is compared with its case: "1M000123" also becomes latestProdSerial1M, while
    // "1m000123" or "XX000123" changes prodSerial alone.
    QString* latest = prefix == QLatin1String("1S")   ? &s.latestProdSerial1S
                      : prefix == QLatin1String("1M") ? &s.latestProdSerial1M
                      : prefix == QLatin1String("LS") ? &s.latestProdSerialLS
                      : prefix == QLatin1String("LM") ? &s.latestProdSerialLM
                      : prefix == QLatin1String("2L") ? &s.latestProdSerial2L
                                                      : nullptr;
    if (latest)
        *latest = text;
    mainApp->file->SaveSetting(&s);
}

// The generator works on the settings, and the refresh then carries prodSerial into the field.
void MainWindow::on_m_pushButtonProdGenerateSerial_clicked()
{
    if (!MayEditProduction())
        return;
    mainApp->production->GenerateSerial(&mainApp->setting);
    UpdateControls();
}

// Completes a scanned serial while it arrives, before the field's editingFinished. It runs at
// every change of the text, so it acts on a text of exactly six characters and leaves the others
// alone.
void MainWindow::on_m_lineEditProdBarcodeSerial_textChanged(const QString& text)
{
    settingStruct& s = mainApp->setting;
    // Scans count while production is ticked and the barcode option is on.
    if (m_updating || !ui->m_checkBoxProdStressTestEnable->isChecked() || !(s.prodStatus & ProdBarcode))
        return;
    const QString serial = text.trimmed();
    ProductionModel::RewriteDeviceName(&s.prodDeviceName);
    // A plain logger's barcode carries the serial without its prefix.
    if (serial.size() != 6 || serial.contains(QLatin1String("1M")) || serial.contains(QLatin1String("1S"))
        || s.prodDeviceName != QLatin1String("v7"))
        return;
    // With the device "v7" a scan of "123456" becomes "1S123456".
    s.prodSerial = QStringLiteral("1S") + serial;
    // Setting the text enters this slot again, now with eight characters, and the length test ends
    // that second call.
    ui->m_lineEditProdBarcodeSerial->setText(s.prodSerial);
}

// Takes the finished scan as the serial of production. The current logger's type counts here as
// well as the chosen device name, so the current index is checked before the list is read.
void MainWindow::on_m_lineEditProdBarcodeSerial_editingFinished()
{
    settingStruct& s = mainApp->setting;
    const int current = mainApp->currentLogger;
    if (m_updating || !ui->m_checkBoxProdStressTestEnable->isChecked() || !(s.prodStatus & ProdBarcode)
        || current < 0 || current >= mainApp->loggerList.size())
        return;
    // Trimmed, so blanks around the scan neither spoil the length test nor enter the serial.
    QString serial = ui->m_lineEditProdBarcodeSerial->text().trimmed();
    ProductionModel::RewriteDeviceName(&s.prodDeviceName);
    const bool plainName = s.prodDeviceName == QLatin1String("v7");
    const bool plainLogger = isPlainOrMultiUse(mainApp->loggerList.at(current).loggerType);
    // Six characters mean that the prefix is absent: "123456" becomes "1S123456". A six-character
    // text already containing "1M" or "1S" is left as it is.
    if (serial.size() == 6 && plainLogger && plainName && !serial.contains(QLatin1String("1M"))
        && !serial.contains(QLatin1String("1S")))
        serial.prepend(QLatin1String("1S"));
    if (plainLogger && plainName) {
        // For the device "v7" the serial has to be of the 1S series, so a scanned "1M123456" is
        // stored and shown as "1S123456".
        serial.replace(QLatin1String("1M"), QLatin1String("1S"));
        ui->m_lineEditProdBarcodeSerial->setText(serial);
    }
    // For other devices the trimmed text is stored without any change of prefix.
    s.prodSerial = serial;
    UpdateControls();
}

// Takes the version in the configuration tab's field as the one required, which is the same field
// that CompareVersions reads later.
void MainWindow::on_m_pushButtonProdGetVersion_clicked()
{
    mainApp->setting.prodVersion = ui->m_lineEditConfFirmwareVersion->text();
    UpdateControls();
}

// Takes the battery level from the caption of the configure button, and does nothing when the
// caption shows none.
void MainWindow::on_m_pushButtonProdGetBatt_clicked()
{
    const QString caption = ui->m_pushButtonConfigureLogger->text();
    if (!caption.contains(QLatin1Char('=')) || !caption.contains(QLatin1Char('%')))
        return;
    // The pattern wants an equals sign, one space, digits and a percent sign: "Battery = 87%"
    // gives "87", whereas "Battery =87%" gives no match.
    static const QRegularExpression level(QStringLiteral("= (\\d+)%"));
    const QRegularExpressionMatch m = level.match(caption);
    if (!m.hasMatch())
        return;
    mainApp->setting.prodBattMin = m.captured(1);
    UpdateControls();
}

// Takes the record count out of the memory label as the minimum required.
void MainWindow::on_m_pushButtonProdGetNbRec_clicked()
{
    // The memory label reads "Memory Used: <percent>% <records>/<capacity>": the records.
    static const QRegularExpression records(QStringLiteral("(\\d+)\\s*/"));
    // In "Memory Used: 12% 345/16000" the 12 is followed by a percent sign and not a slash, so the
    // first match is 345.
    const QRegularExpressionMatch m = records.match(ui->m_labelProgressBar->text());
    if (!m.hasMatch())
        return;
    mainApp->setting.prodNbRecMin = m.captured(1);
    UpdateControls();
}

// Takes the part of the device description after its first bar as the description number; without
// a bar the field keeps its text.
void MainWindow::on_m_pushButtonProdGetDescriptionName_clicked()
{
    const QString description = ui->m_lineEditConfDeviceDescription->text();
    const int bar = description.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return;
    // The bar itself and any later ones are removed: "Probe|0042" gives "0042", and "A|12|34"
    // gives "1234".
    ui->m_lineEditProdDescriptionNumber->setText(description.mid(bar).remove(QLatin1Char('|')));
}

// Chooses the template used by the configure step. A cancelled dialog or a refused right keeps the
// stored one.
void MainWindow::on_m_pushButtonProdTemplatePath_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(appinfo::kName),
                                                      mainApp->GetHomePath(),
                                                      QStringLiteral("%1 (*%2);;").arg(appinfo::kName, QStringLiteral(".vtd")));
    if (file.isEmpty() || !MayEditProduction())
        return;
    mainApp->setting.prodTemplate = file;
    UpdateControls();
    mainApp->file->SaveSetting(&mainApp->setting);
}

void MainWindow::on_m_pushButtonFirmwareFilePath_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(appinfo::kName),
                                                      mainApp->setting.prodFirmwarePath,
                                                      tr("%1 (*.hex);;%2 (*.vkx)").arg(appinfo::kName, appinfo::kName));
    if (file.isEmpty() || !MayEditProduction())
        return;
    mainApp->setting.prodFirmwarePath = file;
    mainApp->file->SaveSetting(&mainApp->setting);
    UpdateControls();
}

// Opens the firmware dialog for the current logger. With no logger it returns before the right is
// asked, so no refusal is reported for an upgrade that could not start.
void MainWindow::on_m_actionFirmware_triggered()
{
    const int current = mainApp->currentLogger;
    if (current < 0 || current >= mainApp->loggerList.size())
        return;
    if (!Allowed(mainApp->userAdmin->IsCurrentUserAllowForConfigure(), QStringLiteral("Firmware"),
                 tr("Only a user with the configure right can upgrade firmware.")))
        return;
    // A firmware name left from an earlier page request must not start a download.
    mainApp->serverText.clear();
    CFirmware dialog(this, &mainApp->loggerList[current], mainApp->downloadFilePath);
    dialog.exec();
}

// ---- calibration position, serial and version helpers of the step machine ----

void MainWindow::IncreaseProdCalPos()
{
    // Moves to the next calibration place, along the rows first and then to the next column; the
    // level stays. With 5 rows and 3 columns, row 5 of column 2 leads to row 1 of column 3, and
    // row 5 of column 3 leads back to row 1 of column 1.
    int row = ui->m_spinBoxProdCalRow->value() + 1;
    int column = ui->m_spinBoxProdCalCol->value();
    // The limits are the boxes' own maxima, which UpdateProductionControls sets from the chamber.
    if (row > ui->m_spinBoxProdCalRow->maximum()) {
        row = 1;
        if (++column > ui->m_spinBoxProdCalCol->maximum())
            column = 1;
    }
    // Both boxes change under the guard, so a slot that honours m_updating does not react to a new
    // column paired with the old row.
    const bool updating = m_updating;
    m_updating = true;
    ui->m_spinBoxProdCalCol->setValue(column);
    ui->m_spinBoxProdCalRow->setValue(row);
    m_updating = updating;
}

void MainWindow::GetProdCalPos(int* row, int* column, int* level)
{
    *row = ui->m_spinBoxProdCalRow->value();
    *column = ui->m_spinBoxProdCalCol->value();
    *level = ui->m_spinBoxProdCalLevel->value();
}

// Writes to the configuration tab's serial field and leaves prodSerial alone.
void MainWindow::UpdateSerialNumberControl(const QString& serial) { ui->m_lineEditConfDeviceSerial->setText(serial); }

// Compares the two fields as texts, not as numbers: "1.2" and "1.20" differ, and two empty fields
// are equal.
bool MainWindow::CompareVersions()
{
    return ui->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

// Shows a line of progress on whichever of the production and template tabs is open. With another
// tab open the text is not displayed.
void MainWindow::SetProdInfo(const QString& text)
{
    // The words are matched with their case and ERROR is tested first, so a text holding both
    // ERROR and Done is red.
    const QString colour = text.contains(QLatin1String("ERROR")) ? QStringLiteral("color: rgb(200, 0, 0);")
                           : text.contains(QLatin1String("Done")) ? QStringLiteral("color: rgb(0, 160, 0);")
                                                                  : QStringLiteral("color: rgb(0, 0, 0);");
    ui->m_labelProdInfo->setStyleSheet(colour);
    // Serials and paths in it come from loggers and files: never markup.
    ui->m_labelProdInfo->setTextFormat(Qt::PlainText);
    ui->m_labelTemplateButtonInfo->setTextFormat(Qt::PlainText);
    // The text goes to the visible tab's label alone; the other label keeps what it had.
    QWidget* shown = ui->m_tabWidget->currentWidget();
    if (shown == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    if (shown == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text);
}

// ---- enabling rules ----

void MainWindow::UpdateProductionControls()
{
    // Production switched on steps every 100 ms from now on.
    mainApp->production->KeepPace();
    // Everything below sets widgets from the settings. Without the guard the signals of the combo
    // and the spin boxes could be taken for edits.
    const bool updating = m_updating;
    m_updating = true;
    // Not const: this refresh also corrects settings that contradict each other before it shows
    // them.
    settingStruct& s = mainApp->setting;

    // A store that names no model yet produces the one the combo shows.
    if (s.prodDeviceName.isEmpty())
        s.prodDeviceName = ui->m_comboBoxProdDeviceType->currentText();
    // When the version check is off no upgrade can follow from it.
    if (!(s.prodStatus & ProdCheckVersion))
        s.prodStatus &= ~quint32(ProdUpgradeFirmware);
    // Only models that can be turned off keep the turn-off option.
    QString deviceName = s.prodDeviceName;
    // Rewritten in a copy, so the stored name stays as it is.
    ProductionModel::RewriteDeviceName(&deviceName);
    // Both "v7LcdSu" and "v7LcdMu" pass by their common beginning; "uKeg" does not.
    const bool canTurnOff = deviceName == QLatin1String("v7") || deviceName == QLatin1String("v7Mu")
        || deviceName.startsWith(QLatin1String("v7Lcd"));
    if (!canTurnOff)
        s.prodStatus &= ~quint32(ProdTurnOff);
    // Taken after the corrections above, so a bit just cleared shows as an unticked box.
    const quint32 status = s.prodStatus;

    // One row per option: its box, its bit and the controls that make sense while it is on. Built
    // at each call because it holds this window's widgets.
    const struct {
        QCheckBox* box;
        quint32 bit;
        QList<QWidget*> enabled;
    } options[] = {
        {ui->m_checkBoxProdStressTestEnable, ProdEnable, {}},
        {ui->m_checkBoxProdSerialNumber, ProdSerialNumber, {ui->m_lineEditProdSerial, ui->m_pushButtonProdGenerateSerial}},
        {ui->m_checkBoxProdBarcodeReader, ProdBarcode, {ui->m_lineEditProdBarcodeSerial}},
        {ui->m_checkBoxProdStopLogger, ProdStopLogger, {}},
        {ui->m_checkBoxProdSaveVtd, ProdSaveVtd, {}},
        {ui->m_checkBoxProdSaveTxt, ProdSaveTxt, {}},
        {ui->m_checkBoxProdSaveCsv, ProdSaveCsv, {}},
        {ui->m_checkBoxProdSavePdf, ProdSavePdf, {}},
        {ui->m_checkBoxProdSaveLoggerPdf, ProdSaveLoggerPdf, {}},
        {ui->m_checkBoxProdSaveJpg, ProdSaveJpg, {}},
        {ui->m_checkBoxProdCheckVersion, ProdCheckVersion, {ui->m_lineEditProdVersion, ui->m_pushButtonProdGetVersion}},
        {ui->m_checkBoxProdCheckNbRecMin, ProdCheckNbRecMin, {ui->m_lineEditProdNbRecMin, ui->m_pushButtonProdGetNbRec}},
        {ui->m_checkBoxProdCheckBattMin, ProdCheckBattMin, {ui->m_lineEditProdBatt, ui->m_pushButtonProdGetBatt}},
        {ui->m_checkBoxProdCheckNbReset, ProdCheckNbReset, {ui->m_lineEditNbResetMax}},
        {ui->m_checkBoxProdReadSensor, ProdReadSensor,
         {ui->m_lineEditProdTempMin, ui->m_lineEditProdTempMax, ui->m_lineEditProdHumMin, ui->m_lineEditProdHumMax}},
        {ui->m_checkBoxProdCheckTime, ProdCheckTime, {}},
        {ui->m_checkBoxProdTurnOffLogger, ProdTurnOff, {}},
        {ui->m_checkBoxProdConfigure, ProdConfigure, {ui->m_lineEditProdTemplate, ui->m_pushButtonProdTemplatePath}},
        {ui->m_checkBoxProdCleanCalibration, ProdCleanCalibration, {}},
        {ui->m_checkBoxProdGetCalibration, ProdGetCalibration, {}},
        {ui->m_checkBoxProdIncDescriptionNumber, ProdIncDescription,
         {ui->m_lineEditProdDescriptionNumber, ui->m_pushButtonProdGetDescriptionName}},
        {ui->m_checkBoxProdStatementOfAccuracy, ProdStatementOfAccuracy, {}},
        {ui->m_checkBoxProdCreateStatementOfAccuracy, ProdCreateStatement, {}},
        {ui->m_checkBoxProdDoubleCheck, ProdDoubleCheck, {}},
        {ui->m_checkBoxProdCheckHistory, ProdCheckHistory, {}},
        {ui->m_checkBoxProdUpgradeFirmware, ProdUpgradeFirmware,
         {ui->m_lineEditProdFirmwareFile, ui->m_pushButtonFirmwareFilePath}},
        {ui->m_checkBoxProdCalPos, ProdCalPos,
         {ui->m_labelProdCalCol, ui->m_labelProdCalRow, ui->m_labelProdCalLevel, ui->m_spinBoxProdCalCol,
          ui->m_spinBoxProdCalRow, ui->m_spinBoxProdCalLevel}},
    };
    for (const auto& option : options) {
        // Any bit that is set converts to true, whatever its position.
        const bool on = status & option.bit;
        option.box->setChecked(on);
        // The controls are switched off with their option, but their texts stay and return to use
        // with it.
        for (QWidget* w : option.enabled)
            w->setEnabled(on);
    }

    // Texts come from the settings, so a refused edit is overwritten here with the stored value.
    SetChangedText(ui->m_lineEditProdPath, s.prodPath);
    SetChangedText(ui->m_lineEditProdSerial, s.prodSerial);
    const struct {
        QLineEdit* field;
        const QString& text;
    } fields[] = {
        {ui->m_lineEditProdVersion, s.prodVersion},     {ui->m_lineEditProdNbRecMin, s.prodNbRecMin},
        {ui->m_lineEditProdBatt, s.prodBattMin},         {ui->m_lineEditNbResetMax, s.prodNbReset},
        {ui->m_lineEditProdTemplate, s.prodTemplate},    {ui->m_lineEditProdFirmwareFile, s.prodFirmwarePath},
        {ui->m_lineEditProdDescriptionNumber, s.prodDescriptionNumber},
    };
    for (const auto& f : fields)
        SetChangedText(f.field, f.text);
    const struct {
        QLineEdit* field;
        const QString& stored;
    } limits[] = {
        {ui->m_lineEditProdTempMin, s.prodTempMin},
        {ui->m_lineEditProdTempMax, s.prodTempMax},
        {ui->m_lineEditProdHumMin, s.prodHumMin},
        {ui->m_lineEditProdHumMax, s.prodHumMax},
    };
    for (const auto& l : limits) {
        // Limits go through ProdLimitShown, the form with which ProdLimitEdited compares the
        // field.
        SetChangedText(l.field, ProdLimitShown(l.stored));
        // A stored text that is no number (written before limits were checked) is
        // marked as a refused one is, until a number replaces it.
        double value = 0.0;
        // An empty limit is one not set and is therefore not marked as wrong.
        const bool number = l.stored.trimmed().isEmpty() || TypedNumber::ReadStored(l.stored, &value);
        TypedNumber::MarkRefused(l.field, number ? QString() : NotOneNumberText(l.stored));
    }

    // Matches the correction above: without the version check the upgrade is off and cannot be
    // ticked.
    ui->m_checkBoxProdUpgradeFirmware->setEnabled(status & ProdCheckVersion);
    ui->m_checkBoxProdTurnOffLogger->setEnabled(canTurnOff);
    // The name the steps will use, "Lm3" names as they rewrite them.
    const int index = ui->m_comboBoxProdDeviceType->findText(deviceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for an unknown name, and setting that index would empty the selection.
    if (index >= 0)
        ui->m_comboBoxProdDeviceType->setCurrentIndex(index);
    ui->m_checkBoxProdIncDescriptionNumber->show();
    ui->m_lineEditProdDescriptionNumber->show();
    ui->m_pushButtonProdGetDescriptionName->show();

    // Files can only be saved into a folder that exists.
    const QString folder = ui->m_lineEditProdPath->text();
    const bool folderExists = !folder.isEmpty() && QFileInfo(folder).isDir();
    // Just the boxes are disabled. Their bits stay stored, so the choice is there again once the
    // folder exists.
    for (QCheckBox* box : {ui->m_checkBoxProdSaveVtd, ui->m_checkBoxProdSaveTxt, ui->m_checkBoxProdSaveCsv,
                           ui->m_checkBoxProdSavePdf, ui->m_checkBoxProdSaveLoggerPdf, ui->m_checkBoxProdSaveJpg})
        box->setEnabled(folderExists);

    const CChamber* chamber = mainApp->chamber;
    // At least 1, so a chamber with 0 columns gives the range 1 to 1 rather than a maximum below
    // the minimum. Rows follow the same rule, while levels start at 0.
    ui->m_spinBoxProdCalCol->setRange(1, qMax(1, chamber->columns));
    ui->m_spinBoxProdCalRow->setRange(1, qMax(1, chamber->rows));
    ui->m_spinBoxProdCalLevel->setRange(0, qMax(0, chamber->levelCount));

    // Restored after the ranges too, as a narrower range can change a spin box's value and send
    // its signal.
    m_updating = updating;
}
