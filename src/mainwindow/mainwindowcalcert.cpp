// Calibration certificate service of the main window (dates, calibration files from
// the server, Get/Set/Configure) and the calibration file commands of the points tab.
#include "mainwindow.h"

#include "appinfo.h"
#include "calimage.h"
#include "ccal.h"
#include "cfile.h"
#include "ckpod.h"
#include "clock.h"
#include "inputfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "desktopopen.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "savefailuretext.h"
#include "scratchfile.h"
#include "ui_mainwindow.h"
#include "vendorserver.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Brings calibration data into the main window from server answers, from files the user opens and
// from a box logger's own image. Server requests are only sent here: CalGet reports whether one
// went out, and the answer comes back later through SetCalibrationIniFile for a calibration file
// or SetCalibrationDates for certificate dates. Points and coefficients are kept in
// mainApp->setting, which UpdateCalTable draws and CalSet writes into the current recording's
// image. A server file is loaded into a copy of the settings and checked before it replaces them,
// while an opened file is checked before it is loaded.
const int kMessageSeconds = 10;

// "%d-%d-%d" as day, month, year; an invalid date when the text does not read so.
QDate dayMonthYear(const QString& text)
{
    // The pattern has no end anchor, so text after the year is ignored: "05-03-2024 10:15" reads
    // as 5 March 2024.
    static const QRegularExpression form(QStringLiteral("^\\s*([+-]?\\d+)\\s*-\\s*([+-]?\\d+)\\s*-\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QDate();
    // QDate wants year, month, day, hence the reversed captures. Numbers that form no calendar
    // day, such as 31-02-2024, give an invalid date here as well.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

// Compares the end of the model name, case included. The answer decides whether a server file goes
// through LoadCalHT, after which the ambient coefficients are checked too.
bool isHighTemperatureModel(const QString& model)
{
    return model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("HR Peak T"));
}

float floatAt(const uchar* image, int offset)
{
    // The image holds little-endian floats. The bits are assembled first and then copied into the
    // float, which avoids an unaligned or aliased read. The offset is not checked: the caller must
    // keep offset + 4 within the image.
    const quint32 bits = qFromLittleEndian<quint32>(image + offset);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A calibration file that can be read as INI: a plain file within its bound that
// parses. Otherwise *error says why.
bool readableCalFile(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!InputFile::read(path, InputFile::CalibrationFile, &bytes, error)) {
        if (InputFile::refusal(path, *error).isEmpty())
            *error = MainWindow::tr("The calibration file cannot be read: %1").arg(path);
        return false;
    }
    // Two failures are kept apart: parseIni returning false leaves with the error it was handed,
    // while a parse that ran but found an unreadable store gets the message below. The error
    // pointer is written without a test, so it must not be null.
    bool parsed = false;
    if (!ScratchFile::parseIni(
            bytes, [&](QSettings& ini) { parsed = CFile::StoreReadable(ini) && ini.status() == QSettings::NoError; },
            error))
        return false;
    if (!parsed)
        *error = MainWindow::tr("The calibration file cannot be read: %1").arg(path);
    return parsed;
}

}  // namespace

// ---- certificate dates ----

void MainWindow::GetCalibrationDates()
{
    // This sends the request and returns. The dates come back through CalibrationDatesArrived,
    // which is connected to SetCalibrationDates.
    if (const loggerStruct* rec = CurrentRecording())
        mainApp->RequestCalCertQuery(RecordedTrip::loggerSerial(*rec));
}

void MainWindow::on_m_actionGetCalibrationDates_triggered() { GetCalibrationDates(); }

// Takes one "key=value" field per call and ignores keys other than CalDate and CalDue. The due
// date is what completes a pending configure request, so the calibration date has to arrive before
// it to be on the form when the logger is configured.
void MainWindow::SetCalibrationDates(const QString& field)
{
    // A date that does not read shows as none (the editors' lowest date).
    auto show = [](QDateEdit* edit, const QDate& date) { edit->setDate(date.isValid() ? date : edit->minimumDate()); };
    if (field.startsWith(QLatin1String("CalDate="))) {
        // The 8 skipped characters are "CalDate="; the shorter "CalDue=" below takes 7.
        show(ui->m_dateEditConfCalDate, dayMonthYear(field.mid(8)));
        return;
    }
    if (!field.startsWith(QLatin1String("CalDue=")))
        return;
    const QDate due = dayMonthYear(field.mid(7));
    show(ui->m_dateEditConfCalDue, due);
    if (!due.isValid()) {
        // A due date that does not read must not reach a logger.
        if (m_calDatesConfigureRequest) {
            m_calDatesConfigureRequest = false;
            ShowMessage(tr("The calibration due date from the server is no date: the logger was not configured."),
                        kMessageSeconds);
        }
        return;
    }
    ShowMessage(tr("Get Calibration Dates: ") + ui->m_dateEditConfCalDue->text(), 4);
    if (m_calDatesConfigureRequest) {
        // Cleared before the call, so one request leads to one configuration even if a further due
        // date is handed in meanwhile.
        m_calDatesConfigureRequest = false;
        ConfigureLogger(true);
    }
}

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec || !CanConfigure())
        return;
    QDate calDate, calDue;
    // Fills both dates. When it returns false, the audit entry and the countdown below are
    // skipped.
    if (!mainApp->UpdateCalCertDate(ui->m_comboBoxCalDateUpdate->currentIndex(), &calDate, &calDue))
        return;
    AddStrInAuditTrail(QStringLiteral("Update Calibration Dates: %1 %2 %3")
                           .arg(CUserAdmin::AuditSafe(RecordedTrip::loggerSerial(*rec)), calDate.toString(QStringLiteral("dd-MM-yyyy")),
                                calDue.toString(QStringLiteral("dd-MM-yyyy"))));
    m_calDatesCountdown = 2;
}

QString MainWindow::LatestCalCertAddress()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return QString();
    // The serial number is percent-encoded so that a character such as "/" cannot change the path:
    // "A/1" becomes "A%2F1". A second arg() chained after this one would take that "%2" for a
    // place marker.
    return VendorServer::url(QStringLiteral("/Brelvana/calCert/CalCert_%1_Latest.pdf")
                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(RecordedTrip::loggerSerial(*rec)))));
}

void MainWindow::on_m_actionCalibrationReport_triggered()
{
    // The latest certificate of the current recording's logger, in the browser (the
    // configuration tab's link leads to the same document).
    lastCalCertAddress = LatestCalCertAddress();
    if (lastCalCertAddress.isEmpty()) {
        ShowMessage(tr("Calibration Report: select the recording of the logger whose certificate is wanted."),
                    kMessageSeconds);
        return;
    }
    DesktopOpen::Open(this, QUrl(lastCalCertAddress));
}

// ---- getting a calibration ----

bool MainWindow::CalGet()
{
    // Returns true only when a server request is on its way. A box logger is read from its image
    // on the spot and therefore gives false, as do a missing recording and a serial number that
    // cannot be asked for.
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return false;
    settingStruct& s = mainApp->setting;
    const QString serial = RecordedTrip::loggerSerial(*rec);
    bool sent = false;
    switch (rec->loggerType) {
    case LoggerTypeV7LcdMu:
        // This type takes the serial number as the sensor id at once; the two types below only
        // show it in the id field until a file arrives.
        s.sensorId = serial;
        [[fallthrough]];
    case LoggerTypeV7Mu:
    case LoggerTypeV7Lcd:
        ui->m_lineEditCalId->setText(serial);
        sent = mainApp->RequestCalFile(serial);
        if (sent)
            ShowMessage(tr("Get Calibration file from the server: ") + serial + QStringLiteral(".ini"), kMessageSeconds);
        else
            ShowMessage(tr("No calibration file can be asked for this serial number: %1").arg(serial), kMessageSeconds);
        break;
    case LoggerTypeKPod: {
        if (!rec->m_kPod)
            break;
        const uchar* image = reinterpret_cast<const uchar*>(&rec->m_kPod->image);
        s.sensorId = rec->m_kPod->SensorIdText();
        ui->m_lineEditCalId->setText(s.sensorId);
        // Day, month and year since 2000 lie in three consecutive bytes: 5, 3, 24 gives 5 March
        // 2024. A zero day or month gives an invalid date.
        s.calDate = QDate(2000 + image[123], image[122], image[121]);
        s.calDue = QDate(2000 + image[126], image[125], image[124]);
        ui->m_dateEditCalDate->setDate(s.calDate);
        ui->m_dateEditCalDue->setDate(s.calDue);
        s.calNbPoint = image[120];
        for (int i = 0; i < CalImage::Coefficients; ++i) {
            // The four blocks start 28 bytes apart, which is room for seven four-byte floats each.
            // For i = 2 the coefficient is read at 136 + 8 = 144 and the reference at 164 + 8 =
            // 172. The coefficients stay unrounded, since they are calculated with; the other
            // three are rounded for the table.
            s.calCoeff[i] = double(floatAt(image, 136 + 4 * i));
            s.calRef[i] = RoundDouble(double(floatAt(image, 164 + 4 * i)), 2);
            s.calLogg[i] = RoundDouble(double(floatAt(image, 192 + 4 * i)), 2);
            s.calNewErr[i] = RoundDouble(double(floatAt(image, 220 + 4 * i)), 3);
        }
        s.calFileName = tr("Data Logger");
        UpdateCalTable();
        ShowMessage(tr("Get Calibration file from the server: ") + s.sensorId + QStringLiteral(".ini"), kMessageSeconds);
        break;
    }
    default:
        break;
    }
    // A box logger comes through here too, although its data was just loaded.
    if (!sent) {
        // No answer will come: whoever waits for one is told at once.
        mainApp->serverFlags &= ~quint32(ServerFlagCalSetOnArrival);
        mainApp->serverFlags |= ServerFlagCalFileAnswered;
    }
    // Called inside a selection change too: the tree stays as that change left it.
    const bool treeUpdating = m_treeUpdating;
    m_treeUpdating = true;
    UpdateControls();
    m_treeUpdating = treeUpdating;
    return sent;
}

void MainWindow::on_m_pushButtonCalMatch_clicked() { CalGet(); }

void MainWindow::on_m_pushButtonCalGetSetConf_clicked()
{
    if (!CurrentRecording() || !CanConfigure())
        return;
    m_calState = 10;
}

bool MainWindow::SetCalibrationIniFile(const QString& text)
{
    // A refusal is reported by the application object's route, which hands the text over.
    calSetRefusal.clear();
    // Nothing in the settings changes until the last check has passed. Each refusal leaves its
    // reason in calSetRefusal, which the CalibrationFileArrived connection copies out.
    loggerStruct* rec = CurrentRecording();
    if (!rec) {
        calSetRefusal = tr("The calibration file from the server was not taken: no recording is current.");
        return false;
    }
    // The id runs from behind the 9 characters of "sensorId=" to the end of that line, and a
    // carriage return is dropped: "sensorId=AB12\r\n" gives "AB12". Without a line break after it
    // the id counts as missing.
    const int key = text.indexOf(QLatin1String("sensorId="));
    const int end = key < 0 ? -1 : text.indexOf(QLatin1Char('\n'), key);
    QString id = end < 0 ? QString() : text.mid(key + 9, end - key - 9);
    id.remove(QLatin1Char('\r'));
    if (id.isEmpty()) {
        calSetRefusal = tr("The calibration file from the server holds no sensor.");
        return false;
    }
    // Only the calibration of the logger that was asked about, with real coefficients,
    // may go on towards its image.
    const QString serial = RecordedTrip::loggerSerial(*rec);
    if (id != serial) {
        calSetRefusal = tr("The calibration file from the server is not for %1: refused.").arg(serial);
        return false;
    }
    // LoadCal and LoadCalHT read from a path, so the received text has to become a file first.
    ScratchFile file(QStringLiteral("calFile-XXXXXX.ini"));
    QString notKept;
    if (!file.create(&notKept) || !file.write(text.toUtf8(), &notKept)) {
        calSetRefusal = tr("The calibration file from the server could not be kept: %1").arg(notKept);
        return false;
    }
    // Starting from the current settings means that fields the loader leaves alone keep their
    // values when the copy is taken over.
    settingStruct probe = mainApp->setting;
    const bool ht = isHighTemperatureModel(rec->strName);
    if (ht)
        mainApp->file->LoadCalHT(file.path(), &probe);
    else
        mainApp->file->LoadCal(file.path(), &probe);
    // The count comes from the file, so it is limited before it is used as an array length: -3
    // becomes 0, and a count above Coefficients becomes Coefficients.
    const int n = std::clamp(probe.calNbPoint, 0, CalImage::Coefficients);
    QString bad = CalImage::NonFinite(probe.calCoeff, n);
    if (bad.isEmpty() && ht)
        bad = CalImage::NonFinite(probe.calTabCoefAmbientHT.calCoeff,
                                  std::clamp(probe.calTabCoefAmbientHT.calNbPoint, 0, CalImage::Coefficients));
    if (bad.isEmpty() && probe.calNbPointHum != 0) {
        // Humidity is corrected by a straight line, so two coefficients are all there is to check,
        // and only when humidity points exist.
        const double line[2] = {probe.calCoeffHumC0, probe.calCoeffHumC1};
        bad = CalImage::NonFinite(line, 2);
    }
    // The id the loader read is compared as well, because the search above takes the first
    // "sensorId=" wherever it stands in the text.
    if (probe.sensorId != serial || !bad.isEmpty()) {
        calSetRefusal = tr("The calibration file from the server is refused: a coefficient is not a number (%1).")
                            .arg(serial);
        return false;
    }
    mainApp->setting = probe;
    // This is a name to show and to save under; no file is written there by this method. The
    // scratch file's own name would mean nothing to the user.
    mainApp->setting.calFileName = QDir::homePath() + QLatin1Char('/') + id + QStringLiteral(".ini");
    UpdateCalTable();
    ui->m_dateEditConfCalDate->setDate(mainApp->setting.calDate);
    ui->m_dateEditConfCalDue->setDate(mainApp->setting.calDue);
    return true;
}

// ---- calibration file commands ----

bool MainWindow::OpenCalibrationFile(const QString& path)
{
    // The check has to come first, because LoadCal below writes straight into the live settings
    // and could not be undone.
    QString why;
    if (!readableCalFile(path, &why)) {
        QMessageBox box(QMessageBox::Warning, appinfo::title(), why, QMessageBox::Ok, this);
        // The message contains the file's path; as plain text, a "<" in it is not taken for
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    settingStruct& s = mainApp->setting;
    mainApp->file->LoadCal(path, &s);
    // "/home/u/AB12.ini" is kept as "AB12". A file named just ".ini" leaves an empty name, which
    // on_m_actionOpenCalibrationFile_triggered treats as nothing to set.
    s.calFileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).remove(QStringLiteral(".ini"));
    UpdateCalTable();
    return true;
}

namespace {
QString openCalibrationDialog(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, MainWindow::tr("%1 Calibration Files Open").arg(appinfo::kName), folder,
                                        QStringLiteral("*") + QStringLiteral(".ini"));
}
}  // namespace

void MainWindow::on_m_pushButtonCalOpen_clicked()
{
    // Released before the dialog, so the button also comes up when the dialog is cancelled.
    ui->m_pushButtonCalSet->setChecked(false);
    const QString path = openCalibrationDialog(this, mainApp->setting.CalHomePath);
    if (path.isEmpty())
        return;
    OpenCalibrationFile(path);
}

void MainWindow::on_m_pushButtonCalSave_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    if (!CanConfigure(QStringLiteral("Calibration Save")))
        return;
    settingStruct& s = mainApp->setting;
    // SaveCal works from the settings, so the editors are read into them first. These values stay
    // there even if saving fails.
    s.calDate = ui->m_dateEditCalDate->date();
    s.calDue = ui->m_dateEditCalDue->date();
    s.CalHomePath = ui->m_lineEditCalReportPdfPath->text();
    QString path;
    if (!mainApp->file->SaveCal(&s, true, &path)) {
        const QString why = SaveFailureText::reason(path);
        QMessageBox box(QMessageBox::Warning, appinfo::title(),
                        tr("The calibration file could not be saved: %1").arg(path) + (why.isEmpty() ? QString() : "\n" + why),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

// Empties the points tab and the settings behind it. The recording's image is not touched; CalClr
// erases that.
void MainWindow::on_m_pushButtonCalClose_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    settingStruct& s = mainApp->setting;
    s.calFileName.clear();
    // With this count at zero the refresh at the end draws the raw table if calTable still holds 1
    // to 32 points.
    s.calNbPoint = 0;
    s.sensorId.clear();
    const QDate today = Clock::now().date();
    ui->m_dateEditCalDate->setDate(today);
    ui->m_dateEditCalDue->setDate(today.addYears(1));
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = 0.0;
        s.calCoeff[i] = 0.0;
    }
    ui->m_listWidgetCalInfo->clear();
    mainApp->cal->RemoveAllGraphs(ui->m_widgetGraphCal);
    UpdateCalTable();
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    ui->m_pushButtonCalSet->setChecked(false);
    if (!CurrentRecording() || !CanConfigure())
        return;
    // Set only while its request is on its way: an answer or a failure clears it.
    if (CalGet())
        mainApp->serverFlags |= ServerFlagCalSetOnArrival;
}

void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    const QString path = openCalibrationDialog(this, mainApp->setting.HomePath);
    if (path.isEmpty())
        return;
    if (!OpenCalibrationFile(path) || mainApp->setting.calFileName.isEmpty())
        return;
    // Opening and viewing a file needs neither a recording nor the right to configure; writing it
    // into an image needs both.
    if (!CurrentRecording() || !CanConfigure())
        return;
    // CalSet takes the dates from the editors, which OpenCalibrationFile has just refilled from
    // the file.
    CalSet();
    QMessageBox box(QMessageBox::Information, appinfo::title(),
                    tr("New calibration coeficient will be transfered into the logger during the next configuration."),
                    QMessageBox::Ok, this);
    box.exec();
}
