// Calibration tab of the main window: the points tab, writing a calibration into
// the current recording's image, and the offset tab.
#include "mainwindow.h"

#include "appinfo.h"
#include "calimage.h"
#include "ccal.h"
#include "cfile.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "formsnapshot.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "typednumber.h"
#include "ui_mainwindow.h"

#include <QDateEdit>
#include <QDebug>
#include <QColor>
#include <QMessageBox>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Keeps the calibration being worked on in mainApp->setting and moves it into the image of the
// current recording. Typed or loaded points go into the settings, UpdateCalTable fits and draws
// them, and CalSet writes the result into the image in the layout of that logger type; CalClr
// erases it again. The image is a copy in memory that reaches the logger with a later
// configuration. The offset tab is different: its boxes change the image directly, and its command
// buttons write to the logger at once. Signals raised by filling the table are held off with
// calTableUpdating.
const int kMessageSeconds = 10;
// Upper bound for point counts and table rows. Counts from the settings are clamped to it before
// they are used, since a file may have supplied them.
const int kMaxPoints = 32;
// The single-sensor LCD image keeps its temperature channel where the others do.
const CalImage::Channel kLcdTemp{118, 120};
// Raw point table of the multi-sensor LCD image.
const int kRawTableOffset = 672;

// An image as bytes, whether a driver keeps it as a record or as a byte array.
template <class Image>
uchar* bytesOf(Image& image)
{
    // Needs the image object itself: handed a pointer, it would return the bytes of the pointer.
    return reinterpret_cast<uchar*>(&image);
}
template <class Image>
int sizeOf(const Image& image)
{
    // The reference parameter keeps an array's type, so sizeof gives the whole array and not the
    // size of a pointer.
    return int(sizeof image);
}

// A channel block's alarm word and coefficients as offsets in its image.
template <class Image>
CalImage::Channel channelOf(const Image& image, const channelStruct& channel)
{
    // The offset is the distance between two addresses, so the channel must be a member of this
    // very image object. A channel taken from a copy of the image would give a meaningless number.
    const int base = int(reinterpret_cast<const uchar*>(&channel) - reinterpret_cast<const uchar*>(&image));
    return {base + int(offsetof(channelStruct, alarm)), base + int(offsetof(channelStruct, calibCoef))};
}

QString cellText(double v) { return QStringLiteral("%1").arg(v); }

// A refused cell is marked until a number is typed into it or the table is refilled.
void markCell(QTableWidgetItem* item, const QString& why)
{
    // An empty reason sets an invalid QVariant, which returns the cell to the table's normal
    // background. Both calls raise itemChanged, so the caller must have calTableUpdating set.
    item->setData(Qt::BackgroundRole, why.isEmpty() ? QVariant() : QVariant(TypedNumber::RefusedBackground()));
    item->setToolTip(why);
}

}  // namespace

// ---- hand-offs of the application object ----

void MainWindow::ConnectCalibration()
{
    // A logger without calibration dates shows the editors' lowest date: say "not set" there.
    for (QDateEdit* edit : {ui->m_dateEditConfCalDate, ui->m_dateEditConfCalDue}) {
        // Qt shows this text when an editor stands at its minimum date, which is where
        // SetCalibrationDates puts a date it cannot read.
        edit->setSpecialValueText(tr("not set"));
        // Every fill that shows them sets them through FormSnapshot: the restore
        // before it no longer sets them to the form's date first.
        FormSnapshot::hold(edit);
    }
    connect(mainApp, &CMainApp::CalibrationCoefficientsArrived, this, &MainWindow::CalibrationCoefficientsArrived);
    connect(mainApp, &CMainApp::CalibrationSetRequested, this, &MainWindow::CalibrationSetRequested);
    connect(mainApp, &CMainApp::LocalCalibrationRequested, this, [this] {
        CalClr();
        CalSet();
    });
    connect(mainApp, &CMainApp::CalibrationDatesArrived, this, &MainWindow::SetCalibrationDates);
    connect(mainApp, &CMainApp::CalibrationFileArrived, this, [this](const QString& text, QString* refusal) {
        // Asked for to be set on its arrival: the right is asked again, after the wait.
        if ((mainApp->serverFlags & ServerFlagCalSetOnArrival) && !CanConfigure()) {
            if (refusal)
                *refusal = tr("You are not allowed to configure loggers.");
            return;
        }
        // The refusal pointer may be null; the reason then stays in calSetRefusal.
        if (!SetCalibrationIniFile(text) && refusal)
            *refusal = calSetRefusal;
    });
}

void MainWindow::CalibrationCoefficientsArrived(const QString& iniPath, QString* refusal)
{
    // The file is read now: it is removed as soon as the signal returns.
    settingStruct probe = mainApp->setting;
    // Loaded into a copy first, because the sensor id has to be compared before the live settings
    // may change. Case is ignored here, unlike in SetCalibrationIniFile.
    mainApp->file->LoadCal(iniPath, &probe);
    QString why;
    loggerStruct* rec = CurrentRecording();
    if (!rec || rec->loggerType != LoggerTypeKPod || !rec->m_kPod)
        why = tr("The calibration coefficients from the server were not set: the current recording is no box logger.");
    else if (probe.sensorId.compare(rec->m_kPod->SensorIdText(), Qt::CaseInsensitive) != 0)
        why = tr("The calibration coefficients from the server were not set: they are not for the sensor of %1.")
                  .arg(RecordedTrip::loggerSerial(*rec));
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return;
    }
    // The same file is read a second time, now into the live settings, once the sensor is known to
    // match.
    mainApp->file->LoadCal(iniPath, &mainApp->setting);
}

void MainWindow::CalibrationSetRequested(QString* refusal)
{
    CalSet(refusal);
}

// ---- points tab ----

void MainWindow::SetTextCalInfo(const QString& line)
{
    // An empty line is the request to clear the list, so a blank row cannot be added this way.
    if (line.isEmpty())
        ui->m_listWidgetCalInfo->clear();
    else
        ui->m_listWidgetCalInfo->addItem(line);
}

double MainWindow::RoundDouble(double x, int d)
{
    const double p = std::pow(10.0, d);
    const double y = x * p;
    if (y >= 0)
        return double(qint32(y + 0.5)) / p;
    // A whole number at or below y is taken first, so that the remainder is positive and the cast
    // cuts it downwards. For y = -12.5, w is -13, the remainder plus a half is 1.0, and the result
    // is -12.
    const qint32 w = qint32(y - 1);
    return (w + qint32(y - w + 0.5)) / p;
}

// Redraws the points tab from the settings and refits the points on the way, so it may change the
// settings as well as the display. Call it after changing points, dates, sensor id or file name
// there.
void MainWindow::UpdateCalTable()
{
    settingStruct& s = mainApp->setting;
    // Filling the spin box and the cells raises the same signals as typing. Without this flag the
    // handlers would store half-filled values and call back into this method. It is reset on the
    // last line, so a return added in between would leave the tab deaf to input.
    calTableUpdating = true;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    const bool reportMode = ui->m_checkBoxCalReportEnable->isChecked();
    // This follows the temperature count alone; humidity points are drawn only when there are
    // temperature points too.
    const bool havePoints = s.calNbPoint != 0;

    ui->m_dateEditCalDate->setEnabled(havePoints);
    ui->m_dateEditCalDue->setEnabled(havePoints);
    ui->m_dateEditCalDate->setDate(s.calDate);
    ui->m_dateEditCalDue->setDate(s.calDue);
    // In report mode the report's own dates are left as they are.
    if (!reportMode) {
        ui->m_dateEditCalRepDate->setDate(s.calDate);
        ui->m_dateEditCalRepDue->setDate(s.calDue);
    }
    ui->m_lineEditCalId->setText(s.sensorId);
    const int count = std::clamp(temperature ? s.calNbPoint : s.calNbPointHum, 0, kMaxPoints);
    ui->m_spinBoxCalNbPoints->setValue(count);

    QTableWidget* table = ui->m_tableWidgetCal;
    // clear() removes cells and headers but keeps the number of rows and columns; the branches
    // below set those anew.
    table->clear();
    ui->m_pushButtonCalClose->setEnabled(havePoints);
    // Depends on the id field, which therefore has to be filled before this line.
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    ui->m_labelCalFileName->setText(s.calFileName);

    QFont tableFont(QStringLiteral("Courier New"), 11);
    tableFont.setWeight(QFont::Bold);
    QFont cellFont(QStringLiteral("Courier New"), 11);
    cellFont.setWeight(QFont::Normal);
    auto cell = [&](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(cellFont);
        return item;
    };

    if (havePoints) {
        // Fitted before drawn: the trend shows these points, not the coefficients a Get or
        // an opened file left (As Found shows the stored ones).
        const bool refs = !(s.calRef[0] == 0.0 && s.calRef[1] == 0.0);
        // The fit is skipped only when As Found is selected and First Cal is not.
        if (refs && (ui->m_radioButtonCalReportFirstCal->isChecked() || !ui->m_radioButtonCalReportAsFound->isChecked())) {
            mainApp->cal->CalculatePolyReg(&s);
            mainApp->cal->CalculateLinearReg(&s);
        }
        if (!reportMode)
            mainApp->cal->UpdatePlot(ui->m_widgetGraphCal, &s, temperature);
        table->setFont(tableFont);
        table->setEnabled(true);
        table->setColumnCount(4);
        for (int c = 0; c < 4; ++c)
            table->setColumnWidth(c, 55);
        table->setHorizontalHeaderLabels({tr("Ref."), tr("Logger"), tr("Error"), tr("New")});
        table->setRowCount(count);
        const double* ref = temperature ? s.calRef : s.calRefHum;
        const double* logg = temperature ? s.calLogg : s.calLoggHum;
        const double* newErr = temperature ? s.calNewErr : s.calNewErrHum;
        for (int i = 0; i < count; ++i) {
            table->setItem(i, 0, cell(cellText(ref[i])));
            table->setItem(i, 1, cell(cellText(logg[i])));
            // Cut to three decimals toward zero, not rounded: 0.12399 becomes 123 thousandths and
            // shows as 0.123. NaN and infinity bypass the integer cast, whose result would be
            // undefined for them.
            const double cut = std::isfinite(newErr[i]) ? double(qint64(newErr[i] * 1000)) / 1000 : newErr[i];
            QTableWidgetItem* error = cell(cellText(ref[i] - logg[i]));
            QTableWidgetItem* fresh = cell(cellText(cut));
            // Error and New are calculated, so these two columns cannot be edited. The change
            // handler can therefore treat a column other than 0 as the logger's reading.
            error->setFlags(Qt::ItemIsEnabled);
            fresh->setFlags(Qt::ItemIsEnabled);
            table->setItem(i, 2, error);
            table->setItem(i, 3, fresh);
        }
    } else if (s.calTable.calNbPoint >= 1 && s.calTable.calNbPoint <= kMaxPoints) {
        table->setFont(tableFont);
        table->setEnabled(true);
        table->setColumnCount(2);
        table->setColumnWidth(0, 80);
        table->setColumnWidth(1, 80);
        table->setHorizontalHeaderLabels({tr("Ref."), tr("Logger")});
        table->setRowCount(s.calTable.calNbPoint);
        for (int i = 0; i < s.calTable.calNbPoint; ++i) {
            table->setItem(i, 0, cell(cellText(s.calTable.calRef[i])));
            const double logger = s.calTable.calLogg[i];
            // The raw logger values are shown as whole numbers, cut toward zero; one that is not
            // finite shows as 0.
            table->setItem(i, 1, cell(QString::number(std::isfinite(logger) ? qint64(logger) : 0)));
        }
    }
    calTableUpdating = false;
}

void MainWindow::on_m_radioButtonCalTemp_clicked() { UpdateCalTable(); }

void MainWindow::on_m_radioButtonCalHum_clicked() { UpdateCalTable(); }

void MainWindow::on_m_pushButtonCalculate_clicked()
{
    // The refresh fits the points and draws that fit.
    UpdateCalTable();
}

void MainWindow::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    if (calTableUpdating)
        return;
    if (!CanConfigure(QStringLiteral("Calibration setting"))) {
        // The refresh puts the spin box back to the stored count.
        UpdateCalTable();
        return;
    }
    settingStruct& s = mainApp->setting;
    value = std::clamp(value, 0, kMaxPoints);
    // One or two points are raised to three, so choosing 2 gives three rows. Zero stays zero and
    // means no points.
    if (value >= 1 && value <= 3)
        value = 3;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    // A reference, so the assignment further down writes into the settings.
    int& count = temperature ? s.calNbPoint : s.calNbPointHum;
    // Stepping from 5 to 6 adds the point at index 5; it is zeroed so that a value left from an
    // earlier, longer list does not return.
    if (count < value) {
        (temperature ? s.calRef : s.calRefHum)[value - 1] = 0.0;
        (temperature ? s.calLogg : s.calLoggHum)[value - 1] = 0.0;
    }
    count = value;
    // The points are the user's now: they may be fitted again.
    (temperature ? s.calPointsMissing : s.calPointsMissingHum) = false;
    UpdateCalTable();
    // Saved after the refresh, so whatever the refit changed in the settings is saved with the
    // count.
    mainApp->file->SaveSetting(&s);
}

void MainWindow::on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item)
{
    if (calTableUpdating || !item)
        return;
    settingStruct& s = mainApp->setting;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    const int row = item->row();
    if (row < 0 || row >= kMaxPoints)
        return;
    double* target = item->column() == 0 ? (temperature ? s.calRef : s.calRefHum)
                                         : (temperature ? s.calLogg : s.calLoggHum);
    // Without the right to configure, the cell goes back to its stored value. That setText raises
    // itemChanged again, hence the flag around it.
    if (!CanConfigure(QStringLiteral("Calibration setting"))) {
        calTableUpdating = true;
        item->setText(cellText(target[row]));
        calTableUpdating = false;
        return;
    }
    double value = 0.0;
    const QString typed = item->text();
    const bool number = TypedNumber::Read(typed, s.language, &value);
    const QString why = number ? QString() : NotOneNumberText(typed);
    // Nothing stored for a refused text: the cell shows the point's value again, marked.
    calTableUpdating = true;
    if (!number)
        item->setText(cellText(target[row]));
    markCell(item, why);
    calTableUpdating = false;
    if (!number) {
        ShowMessage(why, kMessageSeconds);
        return;
    }
    // Storing a cell does not refit the points: Error and New keep their earlier values until
    // Calculate or another refresh runs.
    target[row] = value;
    (temperature ? s.calPointsMissing : s.calPointsMissingHum) = false;
    mainApp->file->SaveSetting(&s);
}

QString MainWindow::NotOneNumberText(const QString& typed) const
{
    const QChar sign = TypedNumber::DecimalSign(mainApp->setting.language);
    // When the language's sign is already the point, naming a second choice would repeat it. In
    // the other text both markers are filled by one arg() call, so a "%2" typed by the user is not
    // replaced.
    return sign == QLatin1Char('.')
               ? tr("\"%1\" is not one number: nothing was stored. Type the decimal sign as \".\", without group separators.")
                     .arg(typed)
               : tr("\"%1\" is not one number: nothing was stored. Type the decimal sign as \".\" or \"%2\", "
                    "without group separators.")
                     .arg(typed, QString(sign));
}

void MainWindow::on_m_lineEditCalId_editingFinished()
{
    // Qt sends editingFinished on leaving the field even if nothing was typed; the comparison
    // keeps that from asking for the right and saving again.
    if (calTableUpdating || ui->m_lineEditCalId->text() == mainApp->setting.sensorId)
        return;
    if (!CanConfigure(QStringLiteral("Calibration setting"))) {
        ui->m_lineEditCalId->setText(mainApp->setting.sensorId);
        return;
    }
    mainApp->setting.sensorId = ui->m_lineEditCalId->text();
    mainApp->file->SaveSetting(&mainApp->setting);
}

void MainWindow::on_m_pushButtonCalSet_clicked()
{
    if (!CanConfigure()) {
        ui->m_pushButtonCalSet->setChecked(false);
        return;
    }
    // A click on a checkable button toggles it, so a second click would release it. It is set down
    // explicitly.
    ui->m_pushButtonCalSet->setChecked(true);
    CalSet();
}

void MainWindow::on_m_pushButtonCalClear_clicked()
{
    // Erases the calibration of the logger's next configuration, as Set writes it.
    if (CanConfigure())
        CalClr();
}

// ---- writing a calibration into the current recording's image ----

loggerStruct* MainWindow::CurrentRecording()
{
    // The index may point outside the list, and the result is then null. The pointer leads into
    // loggerList and holds only while the list is unchanged, so after a dialog the recording must
    // be looked up again with RecordingAfterDialog.
    const int index = mainApp->currentLogger;
    return index >= 0 && index < mainApp->loggerList.size() ? &mainApp->loggerList[index] : nullptr;
}

loggerStruct* MainWindow::RecordingAfterDialog(const RecordingRef& ref, bool current)
{
    // Dialogs keep the event loop running, so loggers can come and go behind them. The reference
    // taken before the dialog finds the same recording even if its position has moved.
    loggerStruct* rec = Recordings::find(mainApp->loggerList, ref);
    if (!rec) {
        ShowMessage(tr("The logger was unplugged while the dialog was open: nothing was changed."), kMessageSeconds);
        return nullptr;
    }
    // With current set, finding the recording is not enough: it must still be the selected one,
    // since the caller goes on to act on the current recording.
    if (current && Recordings::at(mainApp->loggerList, mainApp->currentLogger) != ref) {
        ShowMessage(tr("Another recording became current meanwhile: nothing was changed."), kMessageSeconds);
        return nullptr;
    }
    return rec;
}

loggerStruct* MainWindow::CurrentLcdMu()
{
    loggerStruct* rec = CurrentRecording();
    // Checks the driver pointer as well as the type, so callers may use m_v7LcdMu without a test
    // of their own.
    return rec && rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu ? rec : nullptr;
}

bool MainWindow::CanConfigure() { return CanConfigure(QStringLiteral("Calibration")); }

bool MainWindow::CanConfigure(const QString& act)
{
    // The buttons follow the rights at every refresh; this guards the handlers too.
    return Allowed(mainApp->userAdmin->IsCurrentUserAllowForConfigure(), act,
                   tr("You are not allowed to configure loggers."));
}

bool MainWindow::CalSet(QString* failure)
{
    // Said in the status bar, or handed to the caller that reports it.
    // Without a recording of a logger nothing is said, unless the caller must report it.
    auto fail = [&](const QString& why) {
        if (failure)
            *failure = why.isEmpty() ? tr("Calibration not set: the current recording is no logger's.") : why;
        else if (!why.isEmpty())
            ShowMessage(why, kMessageSeconds);
        return false;
    };
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return fail(QString());
    settingStruct& s = mainApp->setting;
    // The dates come from the editors, not from the settings, so a caller that has loaded new
    // settings must refresh the tab before calling this.
    s.calDate = ui->m_dateEditCalDate->date();
    s.calDue = ui->m_dateEditCalDue->date();
    // With zero points the V7 types keep their channel coefficients as they are, while the box
    // logger's header is still written, with a count of zero.
    const int n = std::clamp(s.calNbPoint, 0, kMaxPoints);
    bool written = true;
    switch (rec->loggerType) {
    case LoggerTypeV7Mu: {
        if (!rec->m_v7Mu)
            return fail(QString());
        v7MuImage& image = rec->m_v7Mu->image;
        // Two channels are written one after the other, and the second may be refused after the
        // first went in. This copy puts the image back, so it does not end up with a mixture of
        // old and new coefficients.
        const v7MuImage before = image;
        const CalImage::Channel temp = channelOf(image, image.intTemp), second = channelOf(image, image.intHum);
        // High-temperature models use the humidity channel's place for an ambient temperature
        // sensor, so it receives a polynomial here and not the humidity line.
        if (n != 0 && Cv7Mu::IsHighTemperature(rec->strName)) {
            // The ambient sensor's coefficients follow the ambient set's own count.
            const int ambient = std::clamp(s.calTabCoefAmbientHT.calNbPoint, 0, kMaxPoints);
            written = CalImage::WritePolynomial(bytesOf(image), sizeof image, temp, s.calTabCoefIntHT.calCoeff, n) &&
                      CalImage::WritePolynomial(bytesOf(image), sizeof image, second, s.calTabCoefAmbientHT.calCoeff,
                                                ambient);
            for (int i = 0; written && i < std::min(ambient, CalImage::Coefficients); ++i)
                qDebug().noquote() << QString::asprintf("====> log->m_v7Mu->image.intHum.calibCoef[%d]=%f", i,
                                                        double(image.intHum.calibCoef[i].value()));
        } else if (n != 0) {
            // The second write runs only if the first succeeded; humidity takes a line of two
            // coefficients and its own point count.
            written = CalImage::WritePolynomial(bytesOf(image), sizeof image, temp, s.calCoeff, n) &&
                      CalImage::WriteLine(bytesOf(image), sizeof image, second, s.calNbPointHum, s.calCoeffHumC0,
                                          s.calCoeffHumC1);
        }
        if (!written)
            image = before;
        break;
    }
    case LoggerTypeV7Lcd: {
        if (!rec->m_v7Lcd)
            return fail(QString());
        auto& image = rec->m_v7Lcd->image;
        if (n != 0)
            written = CalImage::WritePolynomial(bytesOf(image), sizeOf(image), kLcdTemp, s.calCoeff, n);
        break;
    }
    case LoggerTypeV7LcdMu: {
        if (!rec->m_v7LcdMu)
            return fail(QString());
        v7LcdMuImage& image = rec->m_v7LcdMu->image;
        const v7LcdMuImage before = image;
        // No points means no coefficient write, and written stays true, so the raw table below is
        // still stored.
        if (n != 0)
            written = CalImage::WritePolynomial(bytesOf(image), sizeof image, channelOf(image, image.intTemp), s.calCoeff,
                                                n) &&
                      CalImage::WriteLine(bytesOf(image), sizeof image, channelOf(image, image.intHum), s.calNbPointHum,
                                          s.calCoeffHumC0, s.calCoeffHumC1);
        // The raw table goes in last, once the coefficients have been accepted; otherwise the
        // whole image returns to its earlier state.
        if (written)
            CalImage::WriteRawTable(bytesOf(image), sizeof image, kRawTableOffset, s.calTable);
        else
            image = before;
        break;
    }
    case LoggerTypeKPod: {
        if (!rec->m_kPod)
            return fail(QString());
        auto& image = rec->m_kPod->image;
        CalImage::BoxHeader header;
        // The box logger takes count, dates, coefficients and point columns together in one
        // header, the same fields that CalGet reads back.
        header.points = n;
        header.date = s.calDate;
        header.due = s.calDue;
        header.coeff = s.calCoeff;
        header.ref = s.calRef;
        header.logg = s.calLogg;
        header.newErr = s.calNewErr;
        written = CalImage::WriteBoxHeader(bytesOf(image), sizeOf(image), header);
        break;
    }
    default:
        return fail(QString());
    }
    if (!written)
        return fail(tr("Calibration not set: a coefficient is not a number the logger can hold (%1).").arg(RecordedTrip::loggerSerial(*rec)));
    ShowMessage(tr("Set Calibration to the logger: ") + RecordedTrip::loggerSerial(*rec), kMessageSeconds);
    return true;
}

void MainWindow::CalClr()
{
    // Done before the recording is looked up, so the button is released even when there is nothing
    // to erase.
    ui->m_pushButtonCalSet->setChecked(false);
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    settingStruct& s = mainApp->setting;
    // The settings are emptied along with the image; otherwise the next CalSet would write the
    // same points back.
    s.calNbPoint = 0;
    s.calTable.calNbPoint = 0;
    switch (rec->loggerType) {
    case LoggerTypeV7Mu:
        if (rec->m_v7Mu)
            rec->m_v7Mu->EraseCalibrationSettings();
        break;
    case LoggerTypeV7Lcd:
        if (rec->m_v7Lcd)
            rec->m_v7Lcd->EraseCalibrationSettings();
        break;
    case LoggerTypeV7LcdMu:
        if (rec->m_v7LcdMu)
            rec->m_v7LcdMu->EraseCalibrationSettings();
        break;
    case LoggerTypeKPod:
        if (rec->m_kPod)
            CalImage::EraseBoxHeader(bytesOf(rec->m_kPod->image), sizeOf(rec->m_kPod->image));
        // With both counts at zero UpdateCalTable sets no table size, and its clear() would leave
        // empty rows standing, so the size is taken away here.
        ui->m_tableWidgetCal->setColumnCount(0);
        ui->m_tableWidgetCal->setRowCount(0);
        UpdateCalTable();
        mainApp->file->SaveSetting(&s);
        break;
    default:
        break;
    }
    ShowMessage(tr("Clear Calibration from the logger: ") + RecordedTrip::loggerSerial(*rec), kMessageSeconds);
}

// ---- offset tab ----

void MainWindow::on_m_checkBoxCalOffsetTempEnable_stateChanged(int state)
{
    // The form is being filled by the program, not changed by the user, so the image must not
    // follow.
    if (m_updating)
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        channelStruct& ch = rec->m_v7LcdMu->image.intTemp;
        if (state == Qt::Checked) {
            // Switching on only marks the offset as the user's; the coefficients stay until they
            // are changed elsewhere.
            ch.alarm |= CalImage::UserOffset;
        } else {
            // The coefficients are erased only when they belong to a user offset. A calibration
            // written by CalSet without that mark survives the box being cleared.
            if (ch.alarm & CalImage::UserOffset) {
                // Clears the presence flag and the three count bits together, so the channel does
                // not announce coefficients that are zeroed next. The cast is needed because ~
                // widens the 16-bit word to int.
                ch.alarm &= quint16(~(CalImage::Present | CalImage::CountBit2 | CalImage::CountBit1 | CalImage::CountBit0));
                for (auto& c : ch.calibCoef)
                    c = 0.0f;
            }
            ch.alarm &= quint16(~CalImage::UserOffset);
        }
    }
    UpdateControls();
}

void MainWindow::on_m_checkBoxCalOffsetHumEnable_stateChanged(int state)
{
    if (m_updating)
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        channelStruct& ch = rec->m_v7LcdMu->image.intHum;
        if (state == Qt::Checked) {
            ch.alarm |= CalImage::UserOffset;
        } else {
            // The same rule as for temperature, but a humidity line has two coefficients, so just
            // these two are zeroed and the count bits are not touched.
            if (ch.alarm & CalImage::UserOffset) {
                ch.alarm &= quint16(~CalImage::Present);
                ch.calibCoef[0] = 0.0f;
                ch.calibCoef[1] = 0.0f;
            }
            ch.alarm &= quint16(~CalImage::UserOffset);
        }
    }
    UpdateControls();
}

void MainWindow::on_m_pushButtonCalOffsetConf_clicked()
{
    if (!CurrentRecording() || !CanConfigure())
        return;
    // Taken before the dialog opens, because afterwards the current index may belong to another
    // recording.
    const RecordingRef ref = Recordings::at(mainApp->loggerList, mainApp->currentLogger);
    if (!ui->m_checkBoxConfStartTime->isChecked() && ui->m_checkBoxConfStopTime->isChecked()) {
        QMessageBox box(QMessageBox::Question, appinfo::title(),
                        tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is "
                           "reached, which ends the recording."),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        // Cancel is the default, so pressing Enter without reading does not configure the logger.
        box.setDefaultButton(QMessageBox::Cancel);
        // The logger asked about is the one configured, or none.
        if (box.exec() != QMessageBox::Ok || !RecordingAfterDialog(ref, true))
            return;
    }
    ConfigureLogger(true);
}

// Common path of the offset tab's command buttons: it finds a fitting logger, asks for the right,
// sends and records. The command text is used for the audit trail alone; what goes to the logger
// is decided by the send function.
void MainWindow::SendOffsetTabCommand(const QString& command, const std::function<bool(Cv7LcdMu*, loggerStruct*)>& send)
{
    loggerStruct* rec = CurrentLcdMu();
    if (!rec || !CanConfigure())
        return;
    // A failed write returns early, so the audit trail lists only commands that were written.
    if (!send(rec->m_v7LcdMu, rec)) {
        ShowMessage(tr("The command could not be written to the logger: %1").arg(RecordedTrip::loggerSerial(*rec)), kMessageSeconds);
        return;
    }
    AddStrInAuditTrail(QStringLiteral("Logger command %1: %2").arg(command, CUserAdmin::AuditSafe(RecordedTrip::loggerSerial(*rec))));
}

void MainWindow::on_m_pushButtonCalRtdRefCalc_clicked()
{
    // The last digit of the text repeats the flag, 1 for true and 0 for false, here and in the
    // five handlers that follow. The two are passed separately, so a change to one needs the same
    // change to the other.
    SendOffsetTabCommand(QStringLiteral(".5201"), [](Cv7LcdMu* d, loggerStruct* r) { return d->SendRtdCalLogger(r, true); });
}

void MainWindow::on_m_pushButtonCalRtdCurCalc_clicked()
{
    SendOffsetTabCommand(QStringLiteral(".5200"), [](Cv7LcdMu* d, loggerStruct* r) { return d->SendRtdCalLogger(r, false); });
}

void MainWindow::on_m_pushButtonCalRtdRefClear_clicked()
{
    SendOffsetTabCommand(QStringLiteral(".5301"),
                         [](Cv7LcdMu* d, loggerStruct* r) { return d->SendResetRtdRefCur(r, true); });
}

void MainWindow::on_m_pushButtonCalRtdCurClear_clicked()
{
    SendOffsetTabCommand(QStringLiteral(".5300"),
                         [](Cv7LcdMu* d, loggerStruct* r) { return d->SendResetRtdRefCur(r, false); });
}

void MainWindow::on_m_pushButtonSetAdminMode_clicked()
{
    SendOffsetTabCommand(QStringLiteral(".3701"),
                         [](Cv7LcdMu* d, loggerStruct* r) { return d->SendAdminModeLogger(r, true); });
}

void MainWindow::on_m_pushButtonResetAdminMode_clicked()
{
    SendOffsetTabCommand(QStringLiteral(".3700"),
                         [](Cv7LcdMu* d, loggerStruct* r) { return d->SendAdminModeLogger(r, false); });
}

void MainWindow::on_m_pushButtonRefresh_clicked()
{
    // This command has no on and off form, so its text carries no flag digit.
    SendOffsetTabCommand(QStringLiteral(".39"), [](Cv7LcdMu* d, loggerStruct* r) { return d->SendRefreshLogger(r); });
}
