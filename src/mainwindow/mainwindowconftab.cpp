// The configuration tab's own controls: the form into the image, identity, trip
// counters, options, the logger password, the statement of accuracy and the manual
// range of the logger PDF's graph and the configuration profile. Nothing is sent to a
// logger here.
#include "mainwindow.h"

#include "appinfo.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "configimage.h"
#include "cplot.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTableWidgetItem>

namespace {
constexpr int kDescriptionLength = 32;
constexpr int kIdentityLength = 16;
// What the coded password field holds besides its terminating zero.
constexpr int kPasswordBytes = 16;

bool hasOwnImage(int type)
{
    return type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu || type == LoggerTypeKPod;
}
}  // namespace

void MainWindow::PopulateLogger()
{
    ShowCurrentIn(View::Configure);
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const int connected = rec->flagConnected;
    if (rec->loggerType == LoggerTypeV7Mu && rec->m_v7Mu)
        rec->m_v7Mu->PopulateLogFromControls(ui, connected);
    else if (rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd)
        rec->m_v7Lcd->PopulateLogFromControls(ui, connected);
    else if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
        rec->m_v7LcdMu->PopulateLogFromControls(ui, connected);
    else if (rec->loggerType == LoggerTypeKPod && rec->m_kPod)
        rec->m_kPod->PopulateLogFromControls(ui, connected);
    else if (rec->loggerType == LoggerTypeQ8 && rec->m_q8)
        rec->m_q8->PopulateLogFromControls(ui, rec);
}

// ---- identity ----

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
    if (ConfTabIdle())
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec || !hasOwnImage(rec->loggerType))
        return;
    ConfigImage image(rec);
    if (!image.valid())
        return;
    const QString text = ui->m_lineEditConfDeviceName->text().left(kIdentityLength);
    image.setText(image.layout()->name, ConfigImage::NameSize, text.toLatin1());
    rec->strName = text;
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
    if (ConfTabIdle())
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec || !hasOwnImage(rec->loggerType))
        return;
    ConfigImage image(rec);
    if (!image.valid())
        return;
    const QString text = ui->m_lineEditConfDeviceSerial->text().left(kIdentityLength);
    image.setText(image.layout()->serial, ConfigImage::SerialSize, text.toLatin1());
    rec->strSerial = text;
    // Box loggers have neither link.
    if (rec->m_v7Mu) {
        rec->m_v7Mu->UpdateQualityReportLink(ui, rec);
        rec->m_v7Mu->UpdateCalCertLink(ui, rec);
    } else if (rec->m_v7Lcd) {
        rec->m_v7Lcd->UpdateQualityReportLink(ui, rec);
        rec->m_v7Lcd->UpdateCalCertLink(ui, rec);
    } else if (rec->m_v7LcdMu) {
        rec->m_v7LcdMu->UpdateQualityReportLink(ui, rec);
        rec->m_v7LcdMu->UpdateCalCertLink(ui, rec);
    }
}

void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString& text)
{
    if (ConfTabIdle())
        return;
    if (text.size() > kDescriptionLength) {
        // Putting the cut text back runs this slot again with it.
        ui->m_lineEditConfDeviceDescription->setText(text.left(kDescriptionLength));
        return;
    }
    ConfigImage image(CurrentRecording());
    if (image.valid())
        image.setText(image.layout()->description, ConfigImage::DescriptionSize, text.toLatin1());
}

void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished()
{
    const QString text = ui->m_lineEditConfDeviceDescription->text();
    if (text.size() > kDescriptionLength)
        ui->m_lineEditConfDeviceDescription->setText(text.left(kDescriptionLength));
}

// ---- trips ----

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString& text)
{
    if (ConfTabIdle() || !CurrentRecording())
        return;
    ConfigImage image(CurrentRecording());
    image.setU16(ConfigImage::TripNumber, quint16(qBound(0, text.toInt(), 0xFFFF)));
    UpdateControls();
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString& text)
{
    if (ConfTabIdle() || !CurrentRecording())
        return;
    if (text.toLongLong() > 0xFFFF) {
        // 65535 is also the "no limit" value.
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("65535"));
        return;
    }
    ConfigImage image(CurrentRecording());
    image.setU16(ConfigImage::TripMax, quint16(qBound(0, ui->m_lineEditConfMaxTrip->text().toInt(), 0xFFFF)));
    UpdateControls();
}

void MainWindow::on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem* item)
{
    loggerStruct* rec = CurrentRecording();
    if (!item || !rec)
        return;
    const QString text = item->text();
    ConfigImage image(rec);
    const int index = mainApp->currentLogger;
    // The labels as the data table shows them.
    auto label = [](const char* source) { return QCoreApplication::translate("CTable", source); };
    if (rec->loggerType == LoggerTypeV7Mu || rec->loggerType == LoggerTypeV7Lcd || rec->loggerType == LoggerTypeV7LcdMu) {
        if (text.contains(label("Trip Number:"))) {
            image.setU16(ConfigImage::TripNumber, 0);
            RefreshTable(index, false);
            UpdateControls();
        }
        if (text.contains(label("Trips Remaining:"))) {
            if (image.u16(ConfigImage::TripMax) == 0xFFFF) {
                image.setU16(ConfigImage::TripMax, 1);
                image.setU16(ConfigImage::TripNumber, 0);
            } else {
                image.setU16(ConfigImage::TripMax, 0xFFFF);
            }
            RefreshTable(index, false);
            UpdateControls();
        }
    } else if (rec->loggerType == LoggerTypeKPod
               && (text.contains(QLatin1String("Odometer")) || text.contains(label("Odometer:")))) {
        image.setU32(image.layout() ? image.layout()->odometer : -1, 0);
        RefreshTable(index, false);
    }
}

// ---- options ----

void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked()
{
    UpdateLogger();
}

void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked()
{
    UpdateLogger();
}

void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked()
{
    UpdateLogger();
}

void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked()
{
    UpdateLogger();
}

void MainWindow::on_m_checkBoxConfTPXEnable_clicked()
{
    // Trip mode and manual restart exclude each other.
    const bool trip = ui->m_checkBoxConfTPXEnable->isChecked();
    ui->m_labelTPX->setVisible(trip);
    if (trip)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!trip);
    UpdateLogger();
}

void MainWindow::on_m_pushButtonSensor_clicked() {}

// ---- password ----

void MainWindow::SetPassword(const QString& password)
{
    ui->m_lineEditConfPassword->setText(password);
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString& text)
{
    // The coded field holds 16 bytes: the text is cut at a character boundary to what fits.
    const QString cut = ConfigImage::cutToUtf8Bytes(text, kPasswordBytes);
    if (cut != text) {
        ui->m_lineEditConfPassword->setText(cut);
        return;
    }
    if (ConfTabIdle())
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    // The image takes the text first, or the refresh would put the image's old one back.
    ConfigImage image(rec);
    if (image.valid()) {
        rec->strPassword = text;
        image.setText(image.layout()->password, ConfigImage::PasswordSize, CMainApp::EncodePassword(text));
    }
    UpdateControls();
}

// ---- statement of accuracy ----

void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked(bool checked)
{
    if (checked)
        return;
    if (loggerStruct* rec = CurrentRecording()) {
        ConfigImage image(rec);
        // A box logger keeps a calibration instead; the others lose the statement bit.
        if (rec->loggerType == LoggerTypeKPod)
            image.setBit16(ConfigImage::AlarmWord, ConfigImage::AlarmCalibrationHeld, true);
        else
            image.setBit16(ConfigImage::AlarmWord, ConfigImage::AlarmStatementOfAccuracy, false);
    }
    // Applied on arrival only while a request is on its way.
    if (CalGet())
        mainApp->serverFlags |= ServerFlagCalSetOnArrival;
}

// ---- manual range of the logger PDF's graph ----

void MainWindow::SetGraphTempRange2PDF()
{
    SetGraphRange2PDF(0);
}

void MainWindow::SetGraphHumRange2PDF()
{
    SetGraphRange2PDF(1);
}

void MainWindow::SetGraphRange2PDF(int channel)
{
    ShowCurrentIn(View::Graph);
    loggerStruct* rec = CurrentLcdMu();
    if (!rec || !m_plot)
        return;
    Cv7LcdMu* driver = rec->m_v7LcdMu;
    const channelStruct& limits = channel == 0 ? driver->image.intTemp : driver->image.intHum;
    const QRect view = m_plot->GetCurrentViewCoordinate(rec);
    driver->pdfRangeManual[channel] = true;
    driver->pdfRangeMax[channel] = qMin(view.bottom(), int(qint16(limits.rangeHigh)));
    driver->pdfRangeMin[channel] = qMax(view.top(), int(qint16(limits.rangeLow)));
    driver->pdfRangeStart[channel] = rec->startDateTime.addSecs(qint64(view.left()) * rec->interval);
    driver->pdfRangeEnd[channel] = rec->startDateTime.addSecs(qint64(view.right()) * rec->interval);
}

// ---- configuration profile ----

void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int index)
{
    // Entry 0 stands for no profile, entry i for profile i - 1.
    const QList<profileStruct>& profiles = mainApp ? mainApp->setting.profiles : QList<profileStruct>();
    if (index <= 0 || ConfTabIdle() || index > profiles.size())
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const profileStruct profile = profiles.at(index - 1);
    const int templateType = GetDeviceTypeFromLoggerFile(profile.templateFile);
    if (!profile.templateFile.isEmpty() && templateType != rec->loggerType) {
        QMessageBox::warning(this, QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                             tr("The selected template doesn't match the curent device: ")
                                 + QString::asprintf("%02X - %02X", unsigned(rec->loggerType), unsigned(templateType)));
        return;
    }
    if (rec->loggerType != LoggerTypeV7LcdMu || !rec->m_v7LcdMu)
        return;
    Cv7LcdMu* driver = rec->m_v7LcdMu;
    driver->LoadTemplate(profile.templateFile);
    ConfigImage image(rec);
    image.setBit32(image.layout()->status2, ConfigImage::Status2TripMode, true);
    // Seven bytes and the terminating zero, cut at a character boundary.
    image.setText(image.layout()->profileId, ConfigImage::ProfileIdSize,
                  ConfigImage::cutToUtf8Bytes(profile.id, ConfigImage::ProfileIdSize - 1).toUtf8());
    // The profile is the next trip's configuration: a recording read from a logger or a
    // file goes on describing its trip as recorded; only a recording made here takes it.
    if (rec->recordedHeader.isEmpty()) {
        driver->CopyV7Lcd2Log(rec);
        rec->loggerType = driver->image.loggerType;
    }
    m_refreshRequest = true;
}
