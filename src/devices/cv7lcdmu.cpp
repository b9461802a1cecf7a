/*
 * Drives a data logger that appears as a mounted volume: it reads the data file, decodes the
 * recorded words, evaluates alarms and trips, and writes headers, commands, firmware and PDFs
 * back. The binary header `image` is the shared state that nearly every step reads or rewrites,
 * while `rawData` and `dataOffset` locate the recorded words. Data flows from LoadFromLogger or
 * LoadLoggerFile through CopyV7Lcd2Log, which fills the record, to FillData, which decodes into
 * that record and needs it filled first. Configuration flows from UpdateControls through
 * PopulateLogFromControls and PrepareLogger into `image`, and Save2Logger then writes it out.
 * Graph methods depend on the axis that CalculateGraphPdf leaves in the object.
 */
#include "cv7lcdmu.h"

#include "cfirmwareimage.h"
#include "cf0.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdfgraphscale.h"
#include "cmkt.h"
#include "externalcommand.h"
#include "loggerfiles.h"
#include "imagetext.h"
#include "uncachedfile.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"
#include "mainwindow.h"
#include "cuseradmin.h"
#include "cproduction.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

Cv7LcdMu::Cv7LcdMu(QObject* parent) : QObject(parent)
{
    // Null when the parent is not a CMainApp, as for the parentless probe in LoadTemplate before
    // it copies the pointer. The accessors below then fall back to the object's own `settings`.
    mainApp = qobject_cast<CMainApp*>(parent);
    std::memset(&image, 0, sizeof image);
    std::memset(&imageCopy, 0, sizeof imageCopy);
    std::memset(&imageBackup, 0, sizeof imageBackup);
    // Points into this object's own image. Assigning a whole image, as Restore_image and
    // LoadLoggerFile do, overwrites the bytes in place, so the pointer stays valid without being
    // set again.
    pdf2 = &image.pdf2;
}

Cv7LcdMu::~Cv7LcdMu()
{
    clearTrips();
}

// The list owns its trips. Pointers taken from it dangle after this call, which FillData makes at
// the start of each decoding, so do not keep a trip pointer across FillData.
void Cv7LcdMu::clearTrips()
{
    qDeleteAll(tripList);
    tripList.clear();
}

// Recorded words are big-endian: with a 512-byte header, index 3 is at byte 518, and the bytes
// 0x09 0xC4 give 0x09C4 = 2500. Positions outside the buffer read as zero instead of failing, so a
// count larger than the file yields zeros at the end.
quint16 Cv7LcdMu::wordAt(int headerSize, qint64 index) const
{
    const qint64 pos = headerSize + 2 * index;
    if (pos >= 0 && pos + 1 < rawData.size()) {
        const uchar* d = reinterpret_cast<const uchar*>(rawData.constData()) + pos;
        return static_cast<quint16>(d[0] << 8 | d[1]);
    }
    // Reached when at least one of the two bytes lies outside the buffer. A file with an odd
    // length thus still gives its last byte as the high half, with 0 as the low half.
    const quint8 hi = pos >= 0 && pos < rawData.size() ? static_cast<quint8>(rawData[int(pos)]) : 0;
    const quint8 lo = pos + 1 >= 0 && pos + 1 < rawData.size() ? static_cast<quint8>(rawData[int(pos + 1)]) : 0;
    return static_cast<quint16>(hi << 8 | lo);
}

bool Cv7LcdMu::displayCelsius() const
{
    return mainApp ? mainApp->setting.modeCelsius : settings.modeCelsius;
}

double Cv7LcdMu::activationEnergy() const
{
    // A zero, negative or NaN setting fails the comparison below and is replaced by the default,
    // so CMkt does not start from a meaningless energy.
    const double e = mainApp ? mainApp->setting.mktActivationEvergy : settings.mktActivationEvergy;
    return e > 0.0 ? e : 83.1447;
}

QString Cv7LcdMu::timeZoneId() const
{
    return mainApp ? mainApp->setting.timeZone : settings.timeZone;
}

int Cv7LcdMu::selectedTrip() const
{
    return mainApp ? mainApp->selectedTripIndex : settings.selectedTripIndex;
}

// The result carries the zone's date and time fields but is labelled local time, so read its
// fields and do not compare it as an instant. At 12:00 UTC with a zone two hours ahead it holds
// 14:00. An unknown zone name falls back to the computer's clock.
QDateTime Cv7LcdMu::zoneNow() const
{
    const QTimeZone zone(timeZoneId().toLatin1());
    if (!zone.isValid())
        return Clock::now();
    const QDateTime inZone = Clock::nowUtc().toTimeZone(zone);
    // The zone's wall-clock fields, as the logger keeps them.
    return QDateTime(inZone.date(), inZone.time(), Qt::LocalTime);
}

// ---------------------------------------------------------------------------
// Clock records, durations, units

QDateTime Cv7LcdMu::Rtcc2DateTimeControl(v7LcdMuRtccTimeDate rtcc) const
{
    // Each byte is binary-coded decimal, one digit per nibble: 0x23 is 2 * 10 + 3 = 23. A nibble
    // above 9, as in 0x1A or an erased 0xFF, makes the whole clock record invalid rather than
    // giving a wrong time. The array order fixes which index of `v` is used for the date and the
    // time below.
    const quint8 fields[6] = {rtcc.hour, rtcc.minute, rtcc.second, rtcc.day, rtcc.month, rtcc.year};
    int v[6];
    for (int i = 0; i < 6; ++i) {
        const int hi = fields[i] >> 4, lo = fields[i] & 0x0F;
        if (hi > 9 || lo > 9)
            return QDateTime();
        v[i] = hi * 10 + lo;
    }
    // Two year digits cover 2000 to 2099. A record of zeros has day 0 and month 0, which QDate
    // rejects, so an unset clock also comes back as an invalid QDateTime; callers test isValid for
    // this.
    const QDate d(2000 + v[5], v[4], v[3]);
    const QTime t(v[0], v[1], v[2], 0);
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t, Qt::LocalTime);
}

v7LcdMuRtccTimeDate Cv7LcdMu::DateTimeControl2Rtcc(const QDateTime& t) const
{
    const QDate d = t.date();
    const QTime tm = t.time();
    v7LcdMuRtccTimeDate r;
    // Adding 48 and keeping the low byte equals year - 2000, because 2048 is a multiple of 256:
    // 2024 + 48 = 2072, low byte 24, stored as 0x24. The week day further down is stored as a
    // plain number, 1 for Monday to 7 for Sunday. A null date gives day 0 and month 0, which
    // Rtcc2DateTimeControl reads back as invalid.
    r.year = Dec2Hex(static_cast<quint8>((d.year() + 48) & 0xFF));
    r.zero = 0;
    r.day = Dec2Hex(static_cast<quint8>(d.day()));
    r.month = Dec2Hex(static_cast<quint8>(d.month()));
    r.hour = Dec2Hex(static_cast<quint8>(tm.hour()));
    r.weekDay = static_cast<quint8>(d.dayOfWeek());
    r.second = Dec2Hex(static_cast<quint8>(tm.second()));
    r.minute = Dec2Hex(static_cast<quint8>(tm.minute()));
    return r;
}

// Packs a duration into a date so that a date-time editor can show it: whole days go into the year
// and the rest into the time. 90,061 seconds become year 2001 at 01:01:01, that is one day, one
// hour, one minute and one second. DateTimeControl2Sec reverses this.
QDateTime Cv7LcdMu::Sec2TimeControl(int seconds) const
{
    const int days = seconds / 86400;
    const int rest = seconds - days * 86400;
    return QDateTime(QDate(2000 + days, 1, 1), QTime(0, 0, 0).addSecs(rest), Qt::LocalTime);
}

// Takes the day count from the last three digits of the year and ignores month and day. Year 2003
// at 00:05:00 gives 3 * 86,400 + 300 = 259,500 seconds.
int Cv7LcdMu::DateTimeControl2Sec(const QDateTime& t) const
{
    const quint32 s = quint32(t.date().year() % 1000) * 86400u + quint32(t.time().hour()) * 3600u +
                      quint32(t.time().minute()) * 60u + quint32(t.time().second());
    return static_cast<int>(s);
}

// Whole days are dropped, unlike in Sec2TimeControl: 1,500 minutes are 90,000 seconds, one day is
// taken off and 01:00 remains.
QDateTime Cv7LcdMu::Minute2TimeControl(int minutes) const
{
    const int secs = minutes * 60;
    const int days = secs / 86400;
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0).addSecs(secs - days * 86400), Qt::LocalTime);
}

int Cv7LcdMu::DateTimeControl2Minute(const QDateTime& t) const
{
    return t.time().hour() * 60 + t.time().minute();
}

int Cv7LcdMu::TimeControl2Sec(const QTime& t) const
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

// Converts to the display unit, which may be Celsius: 25 stays 25 in Celsius mode and becomes 77
// otherwise. F2C undoes it only while the display unit stays the same between the two calls.
double Cv7LcdMu::C2F(double celsius) const
{
    return displayCelsius() ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

double Cv7LcdMu::F2C(double display) const
{
    return displayCelsius() ? display : (display - 32.0) * 5.0 / 9.0;
}

// Works by removing the gap of 6 between a hex digit and a decimal one for each ten: 0x45 is 69,
// and 69 - 6 * 4 = 45.
quint8 Cv7LcdMu::Hex2Dec(quint8 bcd)
{
    return static_cast<quint8>(bcd - 6 * (bcd >> 4));
}

// The reverse step, for values 0 to 99: 45 + 6 * 4 = 69, which is 0x45.
quint8 Cv7LcdMu::Dec2Hex(quint8 value)
{
    return static_cast<quint8>(value + 6 * (value / 10));
}

// ---------------------------------------------------------------------------
// Memory image

quint32 Cv7LcdMu::WordsPerRecord(quint32 status)
{
    // A temperature bit is tested before the humidity bit, so a status holding both counts one
    // word, not two. Light adds a word to either. Without any channel the result is 0, so callers
    // have to test it before they divide by it.
    quint32 words = 0;
    if (status & (v7LcdMuStatus::TempChannel | v7LcdMuStatus::ExtTempChannel))
        words = 1;
    else if (status & v7LcdMuStatus::HumChannel)
        words = 2;
    if (status & v7LcdMuStatus::LightChannel)
        ++words;
    return words;
}

// Gives the place of the first recorded word in the logger's own data file. It depends on the
// firmware word in `image`, so the header must be loaded before this is called. Files saved on the
// computer use RecordingHeaderSize instead.
int Cv7LcdMu::HeaderSize() const
{
    return image.firmwareWord() >= 276 ? 1024 : 512;
}

// Builds a blank configuration from nothing: the image is zeroed first, so fields not set below
// are 0 and the text fields start empty. The display unit at the time of the call is written into
// the status.
void Cv7LcdMu::PopulateNewLog(const QString& model)
{
    std::memset(&image, 0, sizeof image);
    // The values 0xAA and 0x12 are the header mark and logger type that LoadLoggerFile demands
    // before it accepts a recording.
    const quint8 head[8] = {0xAA, 0x12, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(&image, head, sizeof head);
    quint32 status = 0x21002006;
    if (!displayCelsius())
        status |= v7LcdMuStatus::Fahrenheit;
    // The temperature bit has to go when humidity is set: WordsPerRecord looks at temperature
    // first and would count one word for records that hold two.
    if (model.endsWith(QLatin1Char('H'))) {
        status &= ~v7LcdMuStatus::TempChannel;
        status |= v7LcdMuStatus::HumChannel;
    }
    image.status = status;
    image.interval = 60;
    image.activationEnergy = static_cast<float>(activationEnergy());
    image.nbRec = 0;
    image.nbRecMax = 44543;
    image.sensor = static_cast<quint16>((image.sensor & ~0x44u) | 0x04u);
    image.sensorHum = static_cast<quint16>((image.sensorHum & ~0x44u) | 0x04u);

    // Ranges are whole degrees or percent, while thresholds are hundredths, so 3200 means 32.00. A
    // delay of 1 lets a single sample beyond the threshold trigger. The alarm word 0x0080 has its
    // low four bits clear, so all four levels start disabled.
    auto channel = [](channelStruct& c, qint16 low, qint16 high, const qint16 (&thresholds)[4]) {
        c.rangeLow = low;
        c.rangeHigh = high;
        for (int i = 0; i < 4; ++i) {
            c.threshold[i] = thresholds[i];
            c.delayConsecutive[i] = 1;
            c.delayCumulative[i] = 1;
            c.counter[i] = 0;
        }
        c.alarm = 0x0080;
    };
    channel(image.intTemp, -40, 80, {3200, 3000, 2000, 1800});
    image.intTemp.flag = 0x23FF;
    channel(image.intHum, 0, 100, {9000, 8000, 2000, 1000});

    WriteImageText(image.strName, model.toLatin1());
    WriteImageText(image.strSerial, "00000000");
    WriteImageText(image.strDeviceDescription, tr("New file...").toLatin1());
    // Stands for 2.90 V. That is above the 269 limit under which UpdateControls shows the low
    // battery caption and disables the configure button.
    image.vBatt = 290;
}

void Cv7LcdMu::Copy_image2imageCopy()
{
    imageCopy = image;
}

// Compares the first 512 bytes one by one against the copy taken by Copy_image2imageCopy. A
// difference at offset 512 or later is not reported.
bool Cv7LcdMu::Compare_image2imageCopy() const
{
    const auto* a = reinterpret_cast<const quint8*>(&image);
    const auto* b = reinterpret_cast<const quint8*>(&imageCopy);
    for (int i = 0; i < 512; ++i) {
        // The logger rewrites the low byte of its sensor word.
        if (i != 68 && a[i] != b[i])
            return false;
    }
    return true;
}

// SelectTripTPX with trip -1 restores from this same backup. Calling it while a single trip is
// selected would therefore make that trip's counts and times pass for the whole recording.
void Cv7LcdMu::Save_image()
{
    imageBackup = image;
}

void Cv7LcdMu::Restore_image()
{
    image = imageBackup;
}

// ---------------------------------------------------------------------------
// Recording record

void Cv7LcdMu::CopyV7Lcd2Log(loggerStruct* log)
{
    // Run this after loading and before FillData, which takes the name, firmware word, words per
    // record and ranges from the record rather than from the image. The call also sets the header
    // mark and logger type in the image, so it is not a pure read.
    log->strPath = loggerFilePath;
    image.header = 0xAA;
    image.loggerType = 0x12;
    log->header = 0xAA;
    log->loggerType = 18;
    log->strName = QString::fromUtf8(ReadImageText(image.strName));
    log->strSerial = QString::fromUtf8(ReadImageText(image.strSerial));
    // Written as Latin-1 by the configuration and by ManageDescriptionName: read alike,
    // or an accented letter is lost on the way back.
    log->strDescription = QString::fromLatin1(ReadImageText(image.strDeviceDescription));
    // A first byte of 0 or 0xFF means that no password is stored, so the field is not passed to
    // the decoder.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    log->strPassword = (first == 0 || first == 0xFF) ? QString() : CMainApp::DecodePassword(ReadImageText(image.strPassword));
    log->rangeLow = log->channel[0].rangeLow = image.intTemp.rangeLow;
    log->rangeHigh = log->channel[0].rangeHigh = image.intTemp.rangeHigh;
    log->rangeLowHum = log->channel[2].rangeLow = image.intHum.rangeLow;
    log->rangeHighHum = log->channel[2].rangeHigh = image.intHum.rangeHigh;
    log->nbRec = image.nbRec;
    log->nbWordPerRec = WordsPerRecord(image.status);
    log->status = image.status;
    log->firmware = image.firmwareWord();
    CopyAlarmV7Lcd2Log(log);
    log->flagConnected = true;
    log->flagClose = false;
    log->interval = image.interval;
    log->flagTemp = true;
    // A light channel also raises this flag, although it records no humidity. UpdateControls uses
    // the flag to decide whether the second calibration list is shown.
    log->flagHum = (image.status & (v7LcdMuStatus::HumChannel | v7LcdMuStatus::LightChannel)) != 0;
    log->flagCalAdjust = log->flagCalFirst = false;
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxTemp2 = log->indexMinTemp2 = -1;
    log->indexMaxHum = log->indexMinHum = -1;
    log->flagRecoverMode = false;
}

void Cv7LcdMu::CopyAlarmV7Lcd2Log(loggerStruct* log)
{
    // The image keeps thresholds in hundredths and the record in units: 3200 becomes 32.0. Channel
    // 0 is temperature and channel 2 humidity; without a humidity channel the record's channel 2
    // keeps what it held before.
    auto copy = [](loggerChannelStruct& to, const channelStruct& from) {
        to.alarm = from.alarm;
        for (int i = 0; i < 4; ++i) {
            to.threshold[i] = from.threshold[i] / 100.0;
            to.counter[i] = from.counter[i];
        }
    };
    copy(log->channel[0], image.intTemp);
    if (image.status & v7LcdMuStatus::HumChannel)
        copy(log->channel[2], image.intHum);
}

void Cv7LcdMu::ManageDescriptionName(loggerStruct* log, const QString& text)
{
    // Text after the first bar is replaced, not appended to: "Fridge|old" with "new" becomes
    // "Fridge|new". Repeated calls therefore do not make the description grow.
    QString d = log->strDescription;
    const int bar = d.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        d.truncate(bar);
    d += QLatin1Char('|') + text;
    // The image field holds 32 characters: keep the record and the image alike.
    d.truncate(int(sizeof image.strDeviceDescription) - 1);
    log->strDescription = d;
    WriteImageText(image.strDeviceDescription, d.toLatin1());
}

// ---------------------------------------------------------------------------
// Volume and data file

QString Cv7LcdMu::PdfPathOf(const QString& dataFilePath)
{
    // The comparison is case-sensitive, so a path ending in lower-case ".vtd" gives an empty
    // result. Callers treat empty as a failure and do not touch a file.
    if (dataFilePath.endsWith(QLatin1String(".VTD")) || dataFilePath.endsWith(QLatin1String(".LRX")))
        return dataFilePath.left(dataFilePath.size() - 4) + QLatin1String(".PDF");
    return QString();
}

bool Cv7LcdMu::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{
        {"v7LcdMu", "*.vtd", ".VTD"},
        {"nanoKx", "*.vtd", ".VTD"},
        {"lm3LcdMu", "*.lrx", ".LRX"},
        {"Solvan-R", "*.vtd", ".VTD"},
    };
    // The first entry as the volume lists it.
    const QString path = LoggerFiles::findDataFile(folders, false, QDir::Unsorted);
    if (path.isEmpty())
        return false;
    // Set only after a file was found, so a failed search leaves the path of the earlier logger in
    // place.
    loggerFilePath = path;
    return true;
}

bool Cv7LcdMu::LoadFromLogger(const QString& path)
{
    QByteArray data;
    if (!UncachedFile::read(path, &data))
        return false;
    // The buffer is replaced only after a successful read, so a failed one leaves the recording
    // that was loaded before.
    rawData = data;
    std::memset(&image, 0, sizeof image);
    // A file shorter than the header fills the front of the image and leaves the rest at the zeros
    // written just above.
    std::memcpy(&image, rawData.constData(), qMin<size_t>(sizeof image, size_t(rawData.size())));
    // Must follow the copy into the image, because HeaderSize looks at the firmware word there.
    // The shift flag cleared next belonged to the previous recording's start time.
    dataOffset = HeaderSize();
    loopStartShifted = false;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    downloadDateTime = Clock::now();
    // Runs before the whole recording's stop time is taken below, so that a stop time worked out
    // here is also the one that SaveLoggerFile puts back later.
    PatchStopTimeError();
    // The whole recording, which a saved file keeps even with the reassessment bit set.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    // Bit 15 marks a calibration held in the logger. With a constant term of 100 or more the whole
    // calibration is dropped, flags included, instead of being shown and carried on.
    if ((image.intTemp.alarm & 0x8000) && image.intTemp.calibCoef[0] >= 100.0f)
        EraseCalibrationSettings();

    const QByteArray name = ReadImageText(image.strName);
    const bool nanoKE = name == "nano KE" || name == "nano K1";
    // The sensor word is brought in line with the model: for these two names, hardware up to 4
    // gets bit 0 alone, whatever the word held.
    if (image.hardware <= 4 && nanoKE) {
        image.sensor = 0x0001;
    } else if ((image.sensor & 0x0001) && nanoKE) {
        // On later hardware bit 0 is moved to bit 1 and the other bits stay: 0x0005 becomes
        // 0x0006. GetSensorInfo then lists the external sensor instead of the internal one.
        image.sensor = static_cast<quint16>((image.sensor & ~0x0003u) | 0x0002u);
    } else if (image.sensor & 0x0001) {
        // Other names with bit 0 set are only checked for the spelling without a space. It matters
        // because FillData compares with the exact text "nano KE" when it chooses how words are
        // decoded.
        if (name == "nanoKE")
            WriteImageText(image.strName, "nano KE");
        else if (name == "nanoK1")
            WriteImageText(image.strName, "nano K1");
    }

    qDebug() << "logger" << ReadImageText(image.strDeviceDescription) << "vBatt" << quint16(image.vBatt)
             << "RtdRef" << quint32(image.RtdRef) << "RtdCur" << quint32(image.RtdCur) << "nbReset" << image.nbReset
             << "light" << bool(image.status & v7LcdMuStatus::LightChannel)
             << "loopMode" << bool(image.status2 & v7LcdMuStatus2::LoopMode)
             << "flagLoop" << bool(image.status2 & v7LcdMuStatus2::FlagLoop) << "recNbLoop" << quint16(image.recNbLoop);

    MeasureBatteryCapacity();
    annotationCount = 0;
    annotationText.clear();
    annotationX.clear();
    annotationY.clear();
    return true;
}

bool Cv7LcdMu::PatchStopTimeError()
{
    const QDateTime stop = Rtcc2DateTimeControl(image.recStopRtcc);
    // Nothing is changed for an empty recording, or for one marked as stopped with a readable stop
    // time. Otherwise the stop time is calculated, and true tells the caller that the image
    // changed.
    if (image.nbRec == 0 || ((image.status & v7LcdMuStatus::Stopped) && stop.isValid()))
        return false;
    const quint32 words = WordsPerRecord(image.status);
    if (words == 0)
        return false;
    const QDateTime start = Rtcc2DateTimeControl(image.recStartRtcc);
    // The count is in words, so it is divided down to records first, and the last record lies one
    // interval less than the count after the start. 2,000 words at 2 per record and 300 s give 999
    // * 300 = 299,700 s. The product is 64-bit to leave room for long intervals.
    const qint64 span = (qint64(image.nbRec / words) - 1) * qint64(quint32(image.interval));
    image.recStopRtcc = DateTimeControl2Rtcc(start.addSecs(span));
    return true;
}

void Cv7LcdMu::EraseCalibrationSettings()
{
    // The mask clears bits 15, 13, 12 and 6 and keeps the others, among them the enabled levels,
    // the triggered levels and the raw-count bit. For humidity only bit 15 is cleared.
    image.intTemp.alarm &= 0x4FBF;
    for (auto& c : image.intTemp.calibCoef)
        c = 0.0f;
    image.intHum.alarm &= 0x7FFF;
    image.intHum.calibCoef[0] = 0.0f;
    image.intHum.calibCoef[1] = 0.0f;
}

void Cv7LcdMu::MeasureBatteryCapacity()
{
    const int r = image.battResistance;
    const int v = image.vBatt;
    // Resistance and voltage give one percentage each, and the result is their mean. Resistance
    // 1000 gives 6,006 * 100 / 6,411 = 93, a voltage of 290 gives 4,000 / 50 = 80, and the mean is
    // 86. Readings past the limits, above 7005 or below 251, count as 0.
    const int a = r <= 7005 ? (7006 - r) * 100 / 6411 : 0;
    const int b = v >= 251 ? (v * 100 - 25000) / 50 : 0;
    image.battPercent = static_cast<quint8>((a + b) / 2);
}

bool Cv7LcdMu::Save2Logger(const QString& path)
{
    // Only the header is rewritten, at offset 0, and exactly as long as the data
    // file's own header: the recorded words after it are never touched.
    QByteArray header(reinterpret_cast<const char*>(&image), int(sizeof image));
    // Filling up to 1,024 bytes first lets the one truncation below produce either header size,
    // with 0xFF in the part that the image does not cover.
    header.append(QByteArray(1024 - int(sizeof image), char(0xFF)));
    header.truncate(HeaderSize());
    QString error;
    if (!UncachedFile::writeAtStart(path, header, &error)) {
        qWarning() << "header not written:" << error;
        return false;
    }
    return true;
}

bool Cv7LcdMu::SavePdf2Logger(const QString& pcPdfPath, const QString& path)
{
    QFile pc(pcPdfPath);
    if (!pc.open(QIODevice::ReadOnly))
        return false;
    // The whole PDF is read before the volume is touched, so a file that cannot be opened leaves
    // the logger's PDF as it was.
    const QByteArray bytes = pc.readAll();
    pc.close();
    const QString target = PdfPathOf(path);
    QString error;
    if (target.isEmpty() || !UncachedFile::writeAtStart(target, bytes, &error)) {
        qWarning() << "logger PDF not written:" << (target.isEmpty() ? path : error);
        return false;
    }
    return true;
}

bool Cv7LcdMu::CopyPdfLogger2PC(const QString& path, const QString& destination)
{
    // Unlike PdfPathOf, this accepts only the ".VTD" ending, so a ".LRX" data file returns false
    // here.
    if (!path.endsWith(QLatin1String(".VTD")))
        return false;
    const QString source = path.left(path.size() - 4) + QLatin1String(".PDF");
    QString error;
    // The "--" ends the options of cp, so a path that begins with a dash is still taken as a file
    // name. The -f lets it replace a destination that cannot be opened for writing.
    if (!ExternalCommand::run(QStringLiteral("cp"), {QStringLiteral("-f"), QStringLiteral("--"), source, destination},
                              ExternalCommand::DefaultTimeoutMs, &error)) {
        qWarning() << "logger PDF not copied:" << error;
        return false;
    }
    return true;
}

bool Cv7LcdMu::ComparePdfFiles(const QString& path, const QString& pcPdfPath)
{
    const QString volumePdf = PdfPathOf(path);
    QByteArray onVolume;
    if (volumePdf.isEmpty() || !UncachedFile::read(volumePdf, &onVolume))
        return false;
    QFile pc(pcPdfPath);
    if (!pc.open(QIODevice::ReadOnly))
        return false;
    const QByteArray onPc = pc.readAll();
    // Writing at the start of the file leaves an older, longer PDF's tail on the volume, so only
    // the computer file's length is compared. A shorter file on the volume differs in size and
    // fails the comparison.
    if (onVolume.size() > onPc.size())
        onVolume.truncate(onPc.size());
    return onVolume == onPc;
}

QDateTime Cv7LcdMu::CreateStartTimeFromVirginLogger(loggerStruct* log)
{
    // The recording's length is the count times the interval. The start is then placed that far
    // before now, so the returned end is the present moment to the second.
    const qint32 span = static_cast<qint32>(log->nbRec * log->interval);
    const QDateTime ref(QDate(2020, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
    // Keeps the start as seconds from the beginning of 2020, measured on the logger's own clock,
    // while the start stored in the image below comes from the computer's clock.
    startRefSeconds = static_cast<int>(ref.secsTo(log->loggerDateTime) - span);
    image.recStartRtcc = DateTimeControl2Rtcc(Clock::now().addSecs(-span));
    // Read back from the image instead of reusing the computed time: the clock record holds whole
    // seconds, so the record and the image agree exactly.
    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    loggerClock = log->startDateTime;
    return log->startDateTime.addSecs(span);
}

quint16 Cv7LcdMu::RecoverMode()
{
    // The search stops two words short of the end of the buffer: 200 bytes after the header are
    // 100 words, so at most 98 are counted.
    const qint64 limit = (qint64(rawData.size()) - dataOffset) / 2 - 2;
    qint64 count = 0;
    // A file without room for one word has nothing to recover.
    if (limit > -2) {
        // Counts words up to the first 0xFFFF, which is taken as the end of the recording. The
        // result replaces the count in the image; the count in the record is left to the caller.
        for (qint64 i = 0;; ++i) {
            if (wordAt(dataOffset, i) == 0xFFFF)
                break;
            ++count;
            if (count >= limit)
                break;
        }
    }
    image.nbRec = static_cast<quint16>(count);
    return static_cast<quint16>(count);
}

// ---------------------------------------------------------------------------
// Recording file on the computer

namespace {
constexpr int RecordingHeaderSize = 1024;
// A trailer that claims more annotations than this, or a negative number, is read as having none,
// so a damaged count cannot drive the reading loop.
constexpr int MaxAnnotations = 31;
// The stream version is fixed so that files keep the same layout whatever Qt version the program
// is built with. Changing it would make the trailer of existing files read differently.
constexpr QDataStream::Version TrailerVersion = QDataStream::Qt_5_15;
}  // namespace

bool Cv7LcdMu::SaveLoggerFile(const QString& path)
{
    // Writes the header image, the recorded words in big-endian order, then the trailer: download
    // time, comment, annotation count and each annotation's text, x and y. LoadLoggerFile reads
    // the fields in the same order, so both have to change together.
    pcFilePath = path;
    // QSaveFile writes to a temporary file and replaces the target on commit. Any return before
    // that leaves an existing recording at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    // The file keeps the whole recording; the reassessment window stays in the image.
    v7LcdMuImage out = image;
    // The file keeps the start the logger wrote; decoding moves it again.
    if (loopStartShifted && out.recStartRtcc == loopStartShiftedTo)
        out.recStartRtcc = loopStartLogger;
    // The image may hold the trimmed count and times that SetReassessment wrote. The file needs
    // the originals, because loading it applies the window again, and a start already moved would
    // be moved twice.
    if (out.status2 & v7LcdMuStatus2::ReassessmentEnable) {
        out.nbRec = static_cast<quint16>(nbRecWhole);
        out.recStartRtcc = DateTimeControl2Rtcc(recStartWhole);
        out.recStopRtcc = DateTimeControl2Rtcc(recStopWhole);
    }
    qint64 first = 0;
    const int selected = selectedTrip();
    // A valid selection means that only this trip is written. The count and the start and stop
    // times come from the image, so SelectTripTPX must have put the trip there first. An index of
    // -1 or past the list saves the whole recording.
    const bool oneTrip = (out.status2 & v7LcdMuStatus2::TripMode) && !tripList.isEmpty() && selected >= 0 &&
                         selected < tripList.size();
    if (oneTrip) {
        // One trip is a plain recording without trip markers.
        out.status2 &= ~v7LcdMuStatus2::TripMode;
        first = tripList[selected]->startIndex;
    }

    QByteArray bytes(reinterpret_cast<const char*>(&out), int(sizeof out));
    // Every recording file has a 1,024-byte header, whatever the logger's own header.
    bytes.append(QByteArray(RecordingHeaderSize - int(sizeof out), char(0xFF)));
    const int n = out.nbRec;
    QByteArray words(2 * n, 0);
    for (int i = 0; i < n; ++i) {
        quint16 w = wordAt(dataOffset, first + i);
        // Bit 15 marks samples inside a trip. Since the saved header no longer has trip mode,
        // FillData would not strip the bit, and 0x89C4 would be decoded with it instead of as
        // 0x09C4.
        if (oneTrip)
            w &= 0x7FFF;
        // wordAt returns the value in the computer's byte order, so it is turned back into the
        // file's order here.
        qToBigEndian(w, words.data() + 2 * i);
    }
    bytes.append(words);
    file.write(bytes);

    QDataStream stream(&file);
    stream.setVersion(TrailerVersion);
    stream << downloadDateTime;
    // QDataStream writes a null string differently from an empty one; replacing null keeps one
    // form in the file.
    stream << (comment.isNull() ? QString("") : comment);
    // The shortest of the three lists decides, so each annotation written has its text and both
    // coordinates.
    const int count = qMin(annotationText.size(), qMin(annotationX.size(), annotationY.size()));
    stream << qint32(count);
    for (int i = 0; i < count; ++i)
        stream << annotationText[i] << annotationX[i] << annotationY[i];
    // A stream error returns before commit, and commit itself fails if an earlier write to the
    // file failed. Either way the previous file remains.
    if (stream.status() != QDataStream::Ok)
        return false;
    return file.commit();
}

bool Cv7LcdMu::LoadLoggerFile(const QString& path, bool keepWhole)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // The tests up to the assignment of `rawData` work on local copies, so a refused file leaves
    // the object's present recording untouched.
    if (data.size() < int(sizeof(v7LcdMuImage)))
        return false;
    v7LcdMuImage loaded;
    std::memcpy(&loaded, data.constData(), sizeof loaded);
    // Not a recording of this logger, or its words are cut short.
    if (loaded.header != 0xAA || loaded.loggerType != 0x12)
        return false;
    // The count in the header has to fit in the file: 1,000 words need at least 1,024 + 2,000 =
    // 3,024 bytes. The trailer may be missing, the words may not.
    if (data.size() < RecordingHeaderSize + 2 * int(loaded.nbRec))
        return false;

    rawData = data;
    image = loaded;
    dataOffset = RecordingHeaderSize;
    loopStartShifted = false;
    // Erased memory reads as 0xFF. A text starting with that byte is made empty so that it is not
    // shown as a row of odd characters.
    for (char* text : {image.strDeviceDescription, image.strName, image.strSerial}) {
        if (static_cast<quint8>(text[0]) == 0xFF)
            text[0] = 0;
    }
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    // The trailer: a missing or short one reads as its defaults.
    downloadDateTime = QDateTime();
    comment = QString("");
    annotationCount = 0;
    annotationText.clear();
    annotationX.clear();
    annotationY.clear();
    QDataStream stream(data.mid(RecordingHeaderSize + 2 * int(image.nbRec)));
    stream.setVersion(TrailerVersion);
    QDateTime downloaded;
    QString text;
    qint32 count = 0;
    // A stream keeps its first error, so once one trailer field cannot be read, the later ones
    // also keep their defaults. Each field is read into a local variable and taken over only when
    // the status is good.
    stream >> downloaded;
    if (stream.status() == QDataStream::Ok)
        downloadDateTime = downloaded;
    stream >> text;
    if (stream.status() == QDataStream::Ok)
        comment = text;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > MaxAnnotations)
        count = 0;
    for (int i = 0; i < count; ++i) {
        // All three parts are read before any is appended, so a file that ends inside an
        // annotation cannot leave the lists with different lengths.
        QString t;
        double x = 0, y = 0;
        stream >> t >> x >> y;
        if (stream.status() != QDataStream::Ok)
            break;
        annotationText << t;
        annotationX << x;
        annotationY << y;
    }
    annotationCount = annotationText.size();

    if (PatchStopTimeError())
        recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    const QByteArray name = ReadImageText(image.strName);
    quint32 status = image.status;
    const quint32 channels = v7LcdMuStatus::TempChannel | v7LcdMuStatus::ExtTempChannel | v7LcdMuStatus::HumChannel |
                             v7LcdMuStatus::LightChannel;
    // The model name outranks the channel bits stored in the file, and since WordsPerRecord
    // depends on these bits, it also settles how the words are grouped. Names ending in "EL" are
    // left out of the light case, as they are in FillData.
    if (name.endsWith('H'))
        status = (status & ~channels) | v7LcdMuStatus::HumChannel;
    else if (name.endsWith('C'))
        status = (status & ~channels) | v7LcdMuStatus::TempChannel;
    else if (name.endsWith('L') && !name.endsWith("EL"))
        status = (status & ~channels) | v7LcdMuStatus::TempChannel | v7LcdMuStatus::LightChannel;
    image.status = status;

    // Heights are scaled by this value, so 0 would flatten a light curve to nothing. 312 is also
    // the height that LocatePdfField uses for the first page.
    if (image.pdf.graphHeight == 0)
        image.pdf.graphHeight = 312;

    // A window counts only with a start before its end and neither at an erased value. A status of
    // all ones is erased memory, whose enable bit means nothing. In these cases the window is
    // switched off and zeroed, so later code needs only to test the enable bit.
    const quint16 start = image.reassessmentStart, end = image.reassessmentEnd;
    if (image.status2 == 0xFFFFFFFFu || start == 0xFFFF || end == 0 || end == 0xFFFF || start >= end) {
        image.status2 &= ~v7LcdMuStatus2::ReassessmentEnable;
        image.reassessmentStart = 0;
        image.reassessmentEnd = 0;
    }
    // With `keepWhole` the window stays recorded in the image but the count and times still
    // describe the whole recording. Otherwise they are cut to the window here, and FillData skips
    // the words before it.
    if ((image.status2 & v7LcdMuStatus2::ReassessmentEnable) && !keepWhole)
        SetReassessment();
    MeasureBatteryCapacity();
    return true;
}

void Cv7LcdMu::SetReassessment()
{
    if (!(image.status2 & v7LcdMuStatus2::ReassessmentEnable))
        return;
    // Both ends belong to the window. Start 10 and end 19 with two words per record give (19 - 10
    // + 1) * 2 = 20 words, a start 10 intervals later, and a stop 9 intervals after that. The
    // start is overwritten, so a second call on the same image would move it again.
    const int start = image.reassessmentStart, end = image.reassessmentEnd;
    const quint32 words = WordsPerRecord(image.status);
    image.nbRec = static_cast<quint16>((end - start + 1) * int(words));
    const qint64 interval = quint32(image.interval);
    const QDateTime newStart = Rtcc2DateTimeControl(image.recStartRtcc).addSecs(start * interval);
    image.recStartRtcc = DateTimeControl2Rtcc(newStart);
    image.recStopRtcc = DateTimeControl2Rtcc(newStart.addSecs((end - start) * interval));
}

// ---------------------------------------------------------------------------
// Decoding, alarms, trips

namespace {
// One sample's value in hundredths as a signed 16-bit number, the way the image keeps it.
qint16 toImageValue(double hundredths)
{
    // Written as a negated test so that NaN fails it too. Converting such a value to an integer
    // would be undefined in C++, so 0 is returned; values inside the range keep their low 16 bits.
    if (!(hundredths > -2147483648.0 && hundredths < 2147483647.0))
        return 0;
    return static_cast<qint16>(static_cast<qint32>(hundredths));
}

// A decoded sample is a whole number of hundredths, but its double times 100 can fall
// just short of it (0.29 gives 28.999...): rounded, so that no hundredth is lost.
qint16 sampleHundredths(double value)
{
    const double x = value * 100.0;
    if (x > -2147483648.0 && x < 2147483647.0) {
        // std::round, half away from zero, without a library call per sample: the
        // fraction of a value in this range is exact.
        qint64 i = static_cast<qint64>(x);
        const double fraction = x - static_cast<double>(i);
        // The two comparisons yield +1, 0 or -1. For -0.29 the product is about -28.999, the cast
        // gives -28 with a fraction near -0.999, and the result is -29.
        i += qint64(fraction >= 0.5) - qint64(fraction <= -0.5);
        return toImageValue(static_cast<double>(i));
    }
    return toImageValue(std::round(x));
}

bool endsWithAny(const QByteArray& name, std::initializer_list<const char*> endings)
{
    for (const char* e : endings) {
        if (name.endsWith(e))
            return true;
    }
    return false;
}
}  // namespace

namespace {
// Statistics start values, no counted samples and no triggered level.
void resetChannelFigures(channelStruct& c, qint16 min, qint16 avg, qint16 max)
{
    // The minimum is meant to start high and the maximum low, so that the first accepted sample
    // replaces both. Bits 8 to 11 are the triggered levels and are cleared; bits 0 to 3, which
    // enable the levels, stay.
    c.min = min;
    c.avg = avg;
    c.max = max;
    for (auto& counter : c.counter)
        counter = 0;
    c.alarm &= ~0x0F00;
}
}  // namespace

namespace {
// A list of n zeros, to be filled through its iterators: appending a recording's
// values one at a time costs more than decoding them. Whole blocks of zeros are
// copied in, with no list made on the way.
QList<double> zeroList(int n)
{
    static const QList<double> zeros = QVector<double>(4096, 0.0).toList();
    QList<double> list;
    if (n <= 0)
        return list;
    list.reserve(n);
    // Not empty, or the first block would replace the reserved room by a shared copy.
    list.append(0.0);
    // For n = 10,000 the list starts with one zero, takes two blocks to reach 8,193, and gets the
    // last 1,807 one at a time. The length is exactly n, which the iterator loops in FillData rely
    // on.
    while (list.size() + zeros.size() <= n)
        list.append(zeros);
    while (list.size() < n)
        list.append(0.0);
    return list;
}
}  // namespace

int Cv7LcdMu::hundredthsCelsius(double display, bool celsius)
{
    // Thresholds and statistics are hundredths of a degree C whatever the display
    // unit; a value converted back from Fahrenheit is rounded, not cut, so that the
    // conversion's last bit does not move it down a hundredth.
    if (celsius)
        return sampleHundredths(display);
    // For example 89.6 gives 32.0 degrees and so 3200. Infinite or NaN input skips the rounding,
    // and toImageValue turns it into 0.
    const double c = (display - 32.0) * 5.0 / 9.0 * 100.0;
    return toImageValue(std::isfinite(c) ? std::round(c) : c);
}

// Decodes the words into the record's lists, one common time list and a value list per channel,
// and leaves statistics, trips and alarms in the record and the image. CopyV7Lcd2Log must have
// filled the record first. It may run again on the same data, since what the last run added is
// removed or undone. `fromStart` reads from the first word even with a reassessment window set.
void Cv7LcdMu::FillData(loggerStruct* log, bool fromStart)
{
    const bool celsius = displayCelsius();
    const QByteArray name = log->strName.toLatin1();
    const quint32 status = image.status;
    const quint32 status2 = image.status2;
    const bool reassess = status2 & v7LcdMuStatus2::ReassessmentEnable;
    const bool flagLoop = status2 & v7LcdMuStatus2::FlagLoop;
    const bool tripMode = status2 & v7LcdMuStatus2::TripMode;
    // In the temperature path raw counts are shown as the word itself, with no sign handling and
    // no division by 100.
    const bool raw = image.intTemp.alarm & 0x4000;
    const quint32 interval = image.interval;
    const quint32 perRecord = log->nbWordPerRec;
    const int header = dataOffset;

    // 1-2. Start time; a wrapped loop buffer starts at its write position. The shift
    // counts from the start the logger wrote, however often this runs.
    if (loopStartShifted && image.recStartRtcc == loopStartShiftedTo)
        image.recStartRtcc = loopStartLogger;
    loopStartShifted = false;
    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    // Times on the x axis are seconds since 1970. An unreadable start time puts the first sample
    // at 0 instead of stopping the decoding.
    double x0 = log->startDateTime.isValid() ? double(log->startDateTime.toSecsSinceEpoch()) : 0.0;
    if (flagLoop && perRecord != 0) {
        // Works out how far the oldest sample still held lies after the original start. With 2
        // full passes of 1,000 words, 200 more words, 60 s and one word per record, the shift is
        // 2,200 * 60 = 132,000 s.
        const quint32 shift = ((quint32(image.nbLoop) * quint32(image.nbRecMax) + quint32(image.recNbLoop)) * interval) /
                              perRecord;
        // The original start and the shifted one are both kept. A later FillData or SaveLoggerFile
        // goes back to the original only if the image still holds the shifted value, so a start
        // changed in between, for instance by a trip selection, is respected.
        loopStartLogger = image.recStartRtcc;
        log->startDateTime = log->startDateTime.addSecs(shift);
        image.recStartRtcc = DateTimeControl2Rtcc(log->startDateTime);
        loopStartShiftedTo = image.recStartRtcc;
        loopStartShifted = true;
        x0 += shift;
    }

    // 3-4. Accumulators and start values.
    CMkt mkt(activationEnergy());
    CF0 f0(interval, 121.0, 10.0);
    // The limits start at the opposite ends of the sensor range. If no sample lies above the low
    // end or below the high end, the start value remains and the index stays at -1.
    log->maxTemp = log->rangeLow;
    log->minTemp = log->rangeHigh;
    log->maxHum = log->rangeLowHum;
    log->minHum = log->rangeHighHum;
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxHum = log->indexMinHum = -1;

    // 5. Model flags.
    const int nbRec = image.nbRec;
    // Applies to the temperature path; the humidity path works out its own offset in the same way.
    // The word count in the image is expected to be cut to the window already by SetReassessment.
    const qint64 first = (reassess && !fromStart) ? image.reassessmentStart : 0;
    const bool light = (name.endsWith('L') && !name.endsWith("EL")) || (status & v7LcdMuStatus::LightChannel);
    bool fifteenBit = false;
    // Names ending in "E", other than "nano KE", are decided by the firmware word. "nano KE" and
    // names ending in "K1" are decided by the data itself.
    if (name.endsWith('E') && name != "nano KE") {
        fifteenBit = log->firmware >= 288;
    } else if (name == "nano KE" || name.endsWith("K1")) {
        if (status & v7LcdMuStatus::TempChannel) {
            const qint64 from = reassess ? image.reassessmentStart : 0;
            // A negative value in the 15-bit form has bit 14 set: -100 is stored as 32,668. The
            // 14-bit form stores it as 16,284, where that bit is clear. One word with the bit set
            // is therefore enough, and the search stops there.
            for (int i = 0; i < nbRec && !fifteenBit; ++i)
                fifteenBit = wordAt(header, from + i) & 0x4000;
        }
    }

    // The recorded words without a call per word; wordAt handles the ends.
    const uchar* bytes = reinterpret_cast<const uchar*>(rawData.constData());
    const qint64 byteCount = rawData.size();
    const auto word = [this, bytes, byteCount, header](qint64 index) -> quint16 {
        const qint64 pos = header + 2 * index;
        if (pos >= 0 && pos + 1 < byteCount)
            return static_cast<quint16>(bytes[pos] << 8 | bytes[pos + 1]);
        return wordAt(header, index);
    };

    // 6. Trips of the previous decoding go.
    log->tripData.clear();
    clearTrips();

    QList<double> times, temps, hums, lights;
    QList<int> kinds;
    double tempSum = 0, humSum = 0;
    int tempCount = 0, humCount = 0;
    // The order of the tests matters: a name ending in "EC" also ends in "C" and would be decoded
    // as a plain signed word if the longer ending were not tested first. Names that match nothing
    // keep the standard rule.
    enum Rule { RuleEC, RuleEL, RuleSigned, RuleFifteen, RuleProbe, RuleStandard } rule = RuleStandard;
    if (name.endsWith("EC"))
        rule = RuleEC;
    else if (name.endsWith("EL"))
        rule = RuleEL;
    else if (endsWithAny(name, {"C", "KB", "-D"}))
        rule = RuleSigned;
    else if (endsWithAny(name, {"E", "K1"}))
        rule = fifteenBit ? RuleFifteen : RuleProbe;

    // Sensor bit 6 selects this path even when the status has no temperature bit, so the humidity
    // branch below is then not reached.
    if ((status & v7LcdMuStatus::TempChannel) || (image.sensor & 0x0040)) {
        // 7-8. Temperature path.
        kinds << (endsWithAny(name, {"C", "KB", "-D"}) ? 3 : endsWithAny(name, {"E", "K1"}) ? 2 : 1);
        if (light)
            kinds << 6;
        // A light record is a pair of words, temperature first and light second, so the loop moves
        // two words at a time.
        const int step = light ? 2 : 1;
        const qint64 records = nbRec / step;
        const qint64 loopOffset = quint32(image.recNbLoop) / quint32(step);
        bool previousWarm = false;
        int tripCount = 0;
        tripStruct* open = nullptr;
        // The exact number of loop passes, an incomplete last pair included: 7 words in steps of 2
        // give 6 / 2 + 1 = 4. The lists are written through iterators, so a smaller size would
        // write past their end.
        const int samples = nbRec > 0 ? (nbRec - 1) / step + 1 : 0;
        times = zeroList(samples);
        temps = zeroList(samples);
        if (light)
            lights = zeroList(samples);
        // The lists must not be appended to or copied while these iterators are in use, as either
        // could move the data away from under them.
        QList<double>::iterator timeOut = times.begin(), tempOut = temps.begin(), lightOut = lights.begin();
        // Kept here, not in the record, while the lists are written.
        double maxTemp = log->maxTemp, minTemp = log->minTemp;
        int indexMaxTemp = -1, indexMinTemp = -1;
        int n = 0;
        for (int i = 0; i < nbRec; i += step, ++n) {
            qint64 p = n + first;
            if (flagLoop) {
                // In a wrapped buffer the oldest record lies at the write position. With 1,000
                // records and the position at 200, sample 0 reads record 200 and sample 800 comes
                // to 1,000, which wraps to record 0. The samples thus come out in order of time.
                p += loopOffset;
                if (p * step >= nbRec && records > 0)
                    p -= records;
            }
            quint16 w = word(p * step);
            const double x = x0 + double(quint32(interval * quint32(n)));
            // Bit 15 tells whether the sample belongs to a trip: the first marked sample opens one
            // and the next unmarked sample closes it. `tripData` gets an entry per sample, either
            // the trip's number counted from 1 or 0 between trips.
            if (tripMode) {
                if (w & 0x8000) {
                    if (!open) {
                        // The new trip goes into `tripList`, which owns it. `open` only remembers
                        // which trip is still waiting for its end.
                        open = new tripStruct;
                        open->startIndex = n;
                        open->startX = x;
                        open->startDateTime = log->startDateTime.addSecs(qint64(interval) * n);
                        tripList.append(open);
                        ++tripCount;
                    }
                    log->tripData << double(tripCount);
                } else {
                    if (open) {
                        // The end index is one past the last sample of the trip: the marks 0 1 1 0
                        // give start 1 and end 3. The stop time is that of the first sample
                        // outside the trip.
                        open->endIndex = n;
                        open->stopX = x;
                        open->stopDateTime = log->startDateTime.addSecs(qint64(interval) * n);
                        open = nullptr;
                    }
                    log->tripData << 0.0;
                }
                // The mark has to be removed before decoding, where it would otherwise be taken as
                // part of the value.
                w &= 0x7FFF;
            }
            double t;
            if (raw) {
                t = w;
            } else {
                int v;
                // Reads the word as a 14-bit signed number with bit 13 as the sign: 16,284 becomes
                // -100, which is -1.00 degrees.
                const int c14 = (w & 0x2000) ? int(w) - 16384 : int(w);
                switch (rule) {
                case RuleEC:
                    // Very low temperatures need more room than the sign bit gives, so words from
                    // 5,384 up also count as negative. 5,383 is 53.83 degrees, while 5,384 is
                    // -11,000, or -110.00 degrees.
                    v = (w & 0x2000) ? int(w) - 16384 : (w < 5384 ? int(w) : int(w) - 16384);
                    break;
                case RuleEL:
                    // The same idea with the border at 7,168: 7,167 is 71.67 degrees and 7,168 is
                    // -9,216, or -92.16 degrees.
                    v = (w & 0x2000) ? int(w) - 16384 : (w < 7168 ? int(w) : int(w) - 16384);
                    break;
                case RuleSigned:
                    v = qint16(w);
                    break;
                case RuleFifteen:
                    // Bit 14 is the sign. A result below -41.00 degrees is taken as a high
                    // positive value instead: 20,000 would be -12,768 and is therefore read as
                    // 200.00 degrees.
                    v = (w & 0x4000) ? int(w) - 32768 : int(w);
                    if (v < -4100)
                        v = w;
                    break;
                case RuleProbe:
                    // Tested before the ranges below, which would turn this mark into a high
                    // positive temperature. It also leaves `previousWarm` alone, so the sample
                    // after it is judged by the last real reading.
                    if (c14 == -5000) {
                        v = -5000;  // probe disconnected
                        break;
                    }
                    // Words from 12,284 to 13,183 can mean -41.00 to -32.01 or 122.84 to 131.83
                    // degrees. The previous sample decides: after one of at least 0.26 degrees the
                    // word is read as hot, otherwise as cold. Below that band the word is read as
                    // positive, so 12,000 gives 120.00; above it the signed value holds.
                    if (c14 <= -4101)
                        v = w;
                    else if (c14 <= -3201)
                        v = previousWarm ? int(w) : c14;
                    else
                        v = c14;
                    previousWarm = v >= 26;
                    break;
                case RuleStandard:
                default:
                    // The second test undoes the first for part of the range: 7,168 gives -9,216,
                    // lies below -41.00 degrees, and becomes 71.68 again. In effect the 14-bit
                    // words up to 12,283 are positive and those from 12,284 on are negative.
                    v = (w >= 7168 || (w & 0x2000)) ? int(w) - 16384 : int(w);
                    if (v < -4100)
                        v = w;
                    break;
                }
                t = v / 100.0;
            }
            const double shown = celsius ? t : t * 9.0 / 5.0 + 32.0;
            // Values at or below -300 degrees are still drawn but stay out of the extremes, the
            // average, MKT and F0.
            if (t > -300.0) {
                mkt.AddTempIntoMkt(t);
                f0.AddTempIntoF0(t);
                if (t > maxTemp) {
                    maxTemp = t;
                    indexMaxTemp = n;
                }
                if (t < minTemp) {
                    minTemp = t;
                    indexMinTemp = n;
                }
                // The sum is taken in the display unit, so the average needs no conversion later.
                // The extremes, MKT and F0 above work in degrees Celsius.
                tempSum += shown;
                ++tempCount;
            }
            *tempOut++ = shown;
            *timeOut++ = x;
            if (light)
                *lightOut++ = double(word(p * step + 1));
        }
        log->maxTemp = maxTemp;
        log->minTemp = minTemp;
        log->indexMaxTemp = indexMaxTemp;
        log->indexMinTemp = indexMinTemp;
        // The recording ended inside a trip. `n` is now the number of samples, so the end index is
        // again one past the last one, while the stop time is that of the last sample itself.
        if (open) {
            open->endIndex = n;
            open->stopX = x0 + double(quint32(interval * quint32(n - 1)));
            open->stopDateTime = log->startDateTime.addSecs(qint64(interval) * (n - 1));
        }
    } else if (status & v7LcdMuStatus::HumChannel) {
        // 9. Humidity path: records of a temperature word and a humidity word.
        kinds << 4 << 5;
        if (perRecord != 0) {
            // An incomplete record at the end is dropped here, so the loop below reads complete
            // temperature and humidity pairs.
            const qint64 records = nbRec / qint64(perRecord);
            const qint64 from = (reassess && !fromStart) ? image.reassessmentStart : 0;
            times = zeroList(int(records));
            temps = zeroList(int(records));
            hums = zeroList(int(records));
            QList<double>::iterator timeOut = times.begin(), tempOut = temps.begin(), humOut = hums.begin();
            double maxTemp = log->maxTemp, minTemp = log->minTemp, maxHum = log->maxHum, minHum = log->minHum;
            int indexMaxTemp = -1, indexMinTemp = -1, indexMaxHum = -1, indexMinHum = -1;
            for (qint64 r = 0; r < records; ++r) {
                qint64 p = from + r;
                if (flagLoop) {
                    // The write position counts words and is halved to get records. The wrap to
                    // the first record works as in the temperature path.
                    p += quint32(image.recNbLoop) / 2u;
                    if (p * qint64(perRecord) >= nbRec)
                        p -= records;
                }
                const quint16 tw = word(2 * p);
                const quint16 hw = word(2 * p + 1);
                const int v = (tw & 0x2000) ? int(tw) - 0x4000 : int(tw);
                const double t = raw ? double(v) : v / 100.0;
                mkt.AddTempIntoMkt(t);
                f0.AddTempIntoF0(t);
                if (t > maxTemp) {
                    maxTemp = t;
                    indexMaxTemp = int(r);
                }
                if (t < minTemp) {
                    minTemp = t;
                    indexMinTemp = int(r);
                }
                const double shown = celsius ? t : t * 9.0 / 5.0 + 32.0;
                *tempOut++ = shown;
                tempSum += shown;
                ++tempCount;
                double h = hw;
                if (!raw) {
                    h = hw / 100.0;
                    // A humidity above 100 % is replaced by 0 and enters the minimum and the
                    // average as such: the word 10,250 would be 102.5 % and counts as 0.
                    if (h > 100.0)
                        h = 0.0;
                }
                *humOut++ = h;
                if (h > maxHum) {
                    maxHum = h;
                    indexMaxHum = int(r);
                }
                if (h < minHum) {
                    minHum = h;
                    indexMinHum = int(r);
                }
                humSum += h;
                ++humCount;
                *timeOut++ = x0 + double(quint32(interval * quint32(r)));
            }
            log->maxTemp = maxTemp;
            log->minTemp = minTemp;
            log->maxHum = maxHum;
            log->minHum = minHum;
            log->indexMaxTemp = indexMaxTemp;
            log->indexMinTemp = indexMinTemp;
            log->indexMaxHum = indexMaxHum;
            log->indexMinHum = indexMinHum;
        }
    }

    // 10. Results.
    log->dataType = kinds;
    log->xData = {times};
    log->yData = {temps};
    if (status & v7LcdMuStatus::HumChannel)
        log->yData << hums;
    // Series 0 is temperature; with no humidity channel the light values come directly after it as
    // series 1, which is where GetLightDataMinMaxForGraph looks for them.
    if (light)
        log->yData << lights;

    // The averages count only the samples taken into the sums.
    const double avgTemp = tempCount ? tempSum / tempCount : 0.0;
    const double avgHum = humCount ? humSum / humCount : 0.0;
    // Kept apart because selecting a trip overwrites these figures in the record. SelectTripTPX
    // with -1 copies them back.
    whole.nbRec = log->nbRec;
    whole.maxTemp = log->maxTemp;
    whole.minTemp = log->minTemp;
    whole.avgTemp = avgTemp;
    whole.indexMaxTemp = log->indexMaxTemp;
    whole.indexMinTemp = log->indexMinTemp;

    // 11. Trips.
    const bool trips = tripMode && !log->tripData.isEmpty();
    if (trips) {
        // These backups are what ManageTripTPX cuts the trips from and what a return to the whole
        // recording restores, so they have to be filled before either runs.
        xDataBackup = log->xData[0];
        yDataBackup = log->yData[0];
        PatchValMinAvgMax(log);
        // The image must be saved before the first trip is selected, since every selection
        // overwrites its count, times, MKT and alarms. Going through the trips once fills in their
        // own alarms and extremes, and the final -1 brings back the whole recording.
        Save_image();
        ManageTripTPX(log);
        for (int k = 0; k < tripList.size(); ++k)
            SelectTripTPX(log, 0, k);
        SelectTripTPX(log, 0, -1);
    }

    // 12. Averages, MKT, F0.
    log->avgTemp = avgTemp;
    log->avgHum = avgHum;
    // Set after the trips were visited, because selecting one writes that trip's MKT into the same
    // field and the return to the whole recording restores the older image. The value is in
    // hundredths of a degree Celsius, or 0 when no sample was counted.
    image.intTemp.mkt = mkt.Count() ? toImageValue(mkt.CalculateMkt() * 100.0) : qint16(0);
    f0Value = f0.CalculateF0();

    // 13. A single sample is drawn as two points.
    if (log->xData[0].size() == 1) {
        // The second point lies one interval after the first, so the curve has a length that can
        // be drawn.
        log->xData[0] << x0 + interval;
        log->yData[0] << log->yData[0].first();
    }
    if ((status & v7LcdMuStatus::HumChannel) && log->yData.size() > 1 && log->yData[1].size() == 1)
        log->yData[1] << log->yData[1].first();

    // 14. Image statistics and alarms. The alarm evaluation rewrites every figure that
    // PatchValMinAvgMax would write here, from the same series, so it alone runs.
    AlarmManager(log);
    AlarmHumManager(log);
    // Going back from a trip gives the whole recording exactly as decoded here.
    if (trips)
        Save_image();
}

void Cv7LcdMu::PatchValMinAvgMax(loggerStruct* log)
{
    channelStruct& c = image.intTemp;
    resetChannelFigures(c, 20000, -20000, -20000);
    if (log->yData.isEmpty() || log->yData[0].isEmpty())
        return;
    qint32 sum = 0;
    qint16 o = 0;
    const bool celsius = displayCelsius();
    // Reading through a const view keeps the shared list from being copied just because it is
    // iterated.
    for (double y : qAsConst(log->yData).at(0)) {
        o = static_cast<qint16>(hundredthsCelsius(y, celsius));
        if (o > c.max)
            c.max = o;
        // Samples at or below the sensor's low limit are not accepted as the minimum. With a limit
        // of -40, only values above -4000 hundredths count, so an error reading does not become
        // the lowest temperature.
        if (o < c.min && o > c.rangeLow * 100)
            c.min = o;
        sum += o;
    }
    c.last = o;
    c.avg = static_cast<qint16>(sum / log->yData[0].size());

    if (log->yData.size() > 1 && !log->yData[1].isEmpty()) {
        channelStruct& h = image.intHum;
        h.min = 10000;
        h.avg = 0;
        h.max = 0;
        sum = 0;
        for (double y : qAsConst(log->yData).at(1)) {
            o = sampleHundredths(y);
            if (o > h.max)
                h.max = o;
            if (o < h.min)
                h.min = o;
            sum += o;
        }
        h.last = o;
        h.avg = static_cast<qint16>(sum / log->yData[1].size());
    }
}

namespace {
// One alarm level over a channel's values: how many samples it counted, and whether
// it triggered. Within a run of samples beyond the threshold the consecutive and
// cumulative counts only grow, so from the first sample that reaches a delay to the
// end of the run every sample counts. A delay of 0 leaves its rule out; the counts
// are held at 0xFFFF, so a longer delay is never reached.
template <bool High>
bool runAlarmLevel(const qint16* values, int n, int threshold, quint32 delayConsecutive, quint32 delayCumulative,
                   quint16* counter)
{
    // High levels trigger above the threshold and low levels below it. A sample exactly on the
    // threshold does neither.
    const auto beyond = [threshold](int v) { return High ? v > threshold : v < threshold; };
    const bool consecutive = delayConsecutive != 0 && delayConsecutive <= 0xFFFFu;
    const bool cumulative = delayCumulative != 0 && delayCumulative <= 0xFFFFu;
    // With neither rule in force the counter is left as it was and the level cannot trigger.
    if (!consecutive && !cumulative)
        return false;
    qint64 beyondBefore = 0;  // samples beyond the threshold before the run
    qint64 counted = 0;
    bool triggered = false;
    int i = 0;
    while (i < n) {
        while (i < n && !beyond(values[i]))
            ++i;
        const int start = i;
        while (i < n && beyond(values[i]))
            ++i;
        const qint64 length = i - start;
        // The run's k-th sample (from 0) has the consecutive count k + 1 and the
        // cumulative count beyondBefore + k + 1.
        qint64 first = length;
        if (consecutive)
            first = qMin<qint64>(first, qint64(delayConsecutive) - 1);
        if (cumulative)
            first = qMin<qint64>(first, qMax<qint64>(0, qint64(delayCumulative) - beyondBefore - 1));
        if (first < length) {
            // With a consecutive delay of 3 and a run of 5 samples, `first` is 2, so samples 2, 3
            // and 4 count and the level triggers. With a cumulative delay of 4 and 3 earlier
            // samples beyond the threshold, `first` is 0 and the whole run counts.
            counted += length - first;
            triggered = true;
        }
        beyondBefore += length;
    }
    *counter = quint16(*counter + quint64(counted));
    return triggered;
}

// The four-level alarm machine over one channel's values (hundredths). The levels
// do not depend on each other, so each runs over the values on its own.
void evaluateAlarms(channelStruct& c, const QVector<qint16>& values, bool rangeTestOnMin)
{
    if (values.isEmpty())
        return;
    const qint16* v = values.constData();
    const int n = values.size();
    int max = c.max, min = c.min;
    // For temperature, values at or below the sensor range are kept out of the minimum. Humidity
    // passes false, because 0 % is a legitimate minimum there.
    const int rangeLow = rangeTestOnMin ? c.rangeLow * 100 : INT_MIN;
    qint32 sum = 0;
    for (int i = 0; i < n; ++i) {
        max = qMax(max, int(v[i]));
        if (v[i] < min && v[i] > rangeLow)
            min = v[i];
        sum += v[i];
    }
    quint16 alarm = c.alarm;
    const quint16 enabled = c.alarm & 0x000F;
    for (int l = 0; l < 4; ++l) {
        // Only levels enabled in bits 0 to 3 are evaluated; a disabled one keeps its counter and
        // cannot set its triggered bit.
        if (!(enabled & (1u << l)))
            continue;
        quint16 counter = c.counter[l];
        // Levels 0 and 1 are the high limits, 2 and 3 the low ones, in the order of the editors
        // HH, H, L, LL. A triggered level sets bit 8 plus its number, so level 2 sets 0x0400.
        const bool triggered =
            l < 2 ? runAlarmLevel<true>(v, n, c.threshold[l], c.delayConsecutive[l], c.delayCumulative[l], &counter)
                  : runAlarmLevel<false>(v, n, c.threshold[l], c.delayConsecutive[l], c.delayCumulative[l], &counter);
        if (triggered)
            alarm |= quint16(0x0100u << l);
        c.counter[l] = counter;
    }
    // The figures are collected in local variables and written back together once all values are
    // processed.
    c.max = qint16(max);
    c.min = qint16(min);
    c.alarm = alarm;
    c.last = values.last();
    c.avg = static_cast<qint16>(sum / n);
}
}  // namespace

void Cv7LcdMu::AlarmManager(loggerStruct* log)
{
    channelStruct& c = image.intTemp;
    // The reset makes the evaluation repeatable: counters and triggered bits start from zero, so
    // running it again on the same series gives the same result.
    resetChannelFigures(c, 20000, -20000, -20000);
    if (log->yData.isEmpty() || log->yData[0].isEmpty())
        return;
    const QList<double>& shown = qAsConst(log->yData).at(0);
    // The series is in the display unit and the thresholds are in hundredths of a degree Celsius,
    // so the values are converted back first. The display unit must still be the one used when the
    // series was decoded.
    QVector<qint16> values(shown.size());
    qint16* out = values.data();
    const bool celsius = displayCelsius();
    if (celsius) {
        for (double y : shown)
            *out++ = sampleHundredths(y);
    } else {
        for (double y : shown)
            *out++ = static_cast<qint16>(hundredthsCelsius(y, false));
    }
    evaluateAlarms(c, values, true);
}

void Cv7LcdMu::AlarmHumManager(loggerStruct* log)
{
    channelStruct& c = image.intHum;
    // Humidity starts with the minimum at 100.00 % and the maximum at 0. Without a second series
    // these start values are what remains in the image.
    resetChannelFigures(c, 10000, 0, 0);
    if (log->yData.size() < 2 || log->yData[1].isEmpty())
        return;
    const QList<double>& hums = qAsConst(log->yData).at(1);
    QVector<qint16> values(hums.size());
    qint16* out = values.data();
    for (double y : hums)
        *out++ = sampleHundredths(y);
    evaluateAlarms(c, values, false);
}

void Cv7LcdMu::ReassessAlarmAndStats(loggerStruct* log)
{
    AlarmManager(log);
    AlarmHumManager(log);
}

void Cv7LcdMu::ManageTripTPX(loggerStruct*)
{
    for (tripStruct* trip : tripList) {
        trip->xData.clear();
        trip->yData.clear();
        CMkt mkt(activationEnergy());
        // The end index is exclusive. The two size tests keep a trip whose indexes reach past the
        // backup lists from reading outside them.
        for (int j = trip->startIndex; j < trip->endIndex && j < xDataBackup.size() && j < yDataBackup.size(); ++j) {
            trip->xData << xDataBackup[j];
            trip->yData << yDataBackup[j];
            // MKT is calculated in degrees Celsius, so a value held in Fahrenheit is converted
            // back first.
            mkt.AddTempIntoMkt(F2C(yDataBackup[j]));
        }
        trip->mkt = mkt.Count() ? mkt.CalculateMkt() : 0.0;
    }
}

void Cv7LcdMu::SelectTripTPX(loggerStruct* log, int, int trip)
{
    // Trip -1 stands for the whole recording. Any other index outside the list returns before the
    // record or the image is touched.
    if (trip >= tripList.size() || trip < -1)
        return;
    if (log->xData.isEmpty())
        log->xData << QList<double>();
    if (log->yData.isEmpty())
        log->yData << QList<double>();
    log->xData[0].clear();
    log->yData[0].clear();
    if (trip == -1) {
        // The whole recording as decoded, figures included.
        image = imageBackup;
        log->xData[0] = xDataBackup;
        log->yData[0] = yDataBackup;
        log->nbRec = whole.nbRec;
        log->maxTemp = whole.maxTemp;
        log->minTemp = whole.minTemp;
        log->avgTemp = whole.avgTemp;
        log->indexMaxTemp = whole.indexMaxTemp;
        log->indexMinTemp = whole.indexMinTemp;
        return;
    }
    // From here the record and the image are changed to describe this one trip: series, count,
    // start, stop, MKT and alarms. They stay that way until -1 is selected, and SaveLoggerFile
    // uses this state to write a single trip.
    tripStruct* t = tripList[trip];
    log->xData[0] = t->xData;
    log->yData[0] = t->yData;
    const int n = log->xData[0].size();
    log->nbRec = quint32(n);
    t->nbRec = n;
    image.nbRec = static_cast<quint16>(n);
    image.recStartRtcc = DateTimeControl2Rtcc(t->startDateTime);
    image.recStopRtcc = DateTimeControl2Rtcc(t->stopDateTime);
    image.intTemp.mkt = toImageValue(t->mkt * 100.0);
    AlarmManager(log);
    AlarmHumManager(log);
    // Taken after the alarm evaluation, so the trip keeps its own triggered levels when another
    // one is selected.
    t->alarm = image.intTemp.alarm;
    RecalculateMinMaxTPX(log, trip);
}

void Cv7LcdMu::RecalculateMinMaxTPX(loggerStruct* log, int trip)
{
    if (trip < 0 || trip >= tripList.size())
        return;
    tripStruct* t = tripList[trip];
    // Start values beyond any real reading, so the first sample replaces both. An empty trip keeps
    // them, and the record's figures are then left alone.
    t->minTemp = 20000.0;
    t->maxTemp = -20000.0;
    t->avgTemp = 0;
    if (log->yData.isEmpty() || log->yData[0].isEmpty())
        return;
    double sum = 0;
    const QList<double>& y = log->yData[0];
    for (int k = 0; k < y.size(); ++k) {
        if (y[k] > t->maxTemp) {
            t->maxTemp = y[k];
            t->indexMaxTemp = k;
        }
        if (y[k] < t->minTemp) {
            t->minTemp = y[k];
            t->indexMinTemp = k;
        }
        sum += y[k];
    }
    t->avgTemp = sum / y.size();
    // The trip's figures also go into the record, so that the display shows the selected trip.
    // SelectTripTPX restores the whole recording's figures from `whole`.
    log->maxTemp = t->maxTemp;
    log->minTemp = t->minTemp;
    log->avgTemp = t->avgTemp;
    log->indexMaxTemp = t->indexMaxTemp;
    log->indexMinTemp = t->indexMinTemp;
}

// ---------------------------------------------------------------------------
// Command file and live values

namespace {
constexpr char CommandFileName[] = "CMD.TXT";

QString commandFileOf(const QString& path)
{
    // The command file lies beside the data file: for "v7LcdMu/A.VTD" the result is
    // "v7LcdMu/CMD.TXT". Without a slash lastIndexOf gives -1, the folder part is empty, and the
    // bare file name remains.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1String(CommandFileName);
}
}  // namespace

bool Cv7LcdMu::SaveCmd2Logger(const QString& path, const QString& command)
{
    // The command ends at its first NUL, which is not written itself.
    QByteArray bytes = command.toLatin1();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Over the start of the file: what the logger wrote beyond the line stays.
    QString error;
    if (!UncachedFile::writeAtStart(commandFileOf(path), bytes, &error)) {
        qWarning() << "command not written:" << error;
        return false;
    }
    return true;
}

bool Cv7LcdMu::SyncRTC(loggerStruct* log)
{
    const QDateTime now = zoneNow();
    // The fields are sent as plain hexadecimal, not as the decimal-coded digits of the image: hour
    // 14 goes out as 0E and year 24 as 18. The time is the configured zone's wall clock, the same
    // one CheckLoggerRTC compares with.
    const QString line = QString::asprintf(".%02X%02X%02X%02X%02X%02X%02X%02X\r\n", 0x31, now.time().hour(),
                                           now.time().minute(), now.time().second(), now.date().dayOfWeek(),
                                           now.date().day(), now.date().month(), now.date().year() - 2000);
    return SaveCmd2Logger(log->strPath, line);
}

bool Cv7LcdMu::StopLogger(loggerStruct* log)
{
    // Like the other commands here, this reports only whether the line was written to the command
    // file. It does not wait for the logger to act on it.
    return SaveCmd2Logger(log->strPath, QStringLiteral(".2000\r\n"));
}

bool Cv7LcdMu::TurnOffLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".04\r\n"));
}

bool Cv7LcdMu::SendRefreshLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".39\r\n"));
}

bool Cv7LcdMu::SendRtdCalLogger(loggerStruct* log, bool reference)
{
    return SaveCmd2Logger(log->strPath, reference ? QStringLiteral(".5201\r\n") : QStringLiteral(".5200\r\n"));
}

bool Cv7LcdMu::SendResetRtdRefCur(loggerStruct* log, bool reference)
{
    return SaveCmd2Logger(log->strPath, reference ? QStringLiteral(".5301\r\n") : QStringLiteral(".5300\r\n"));
}

bool Cv7LcdMu::SendAdminModeLogger(loggerStruct* log, bool on)
{
    return SaveCmd2Logger(log->strPath, on ? QStringLiteral(".3701\r\n") : QStringLiteral(".3700\r\n"));
}

bool Cv7LcdMu::ReadLoggerCMD(const QString& path)
{
    // Returns true on every path, also when the file could not be read. A caller that must know
    // whether there was an answer has to look at `cmdText`, which is empty after a failed read.
    QByteArray bytes;
    if (!UncachedFile::read(commandFileOf(path), &bytes)) {
        // Nothing read: no text of an earlier read is left to pass for this one.
        cmdText.clear();
        return true;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    cmdText = QString::fromLatin1(bytes);
    // The degree sign is written as its UTF-8 bytes followed by "260"; read one
    // character per byte.
    const QString degree = QString::fromLatin1("\xC2\xB0" "260");
    // Text without a temperature unit, such as a plain reply, is kept in `cmdText`, and the live
    // values of the last reading stay as they are.
    if (!cmdText.contains(degree) && !cmdText.contains(QLatin1Char('C')))
        return true;
    QString text = cmdText;
    // The unit marks become tabs so that the text can be split into fields. The long form with the
    // degree sign has to be replaced before the single "C", or the bytes of the sign would stay
    // attached to the number. "+-5.20C" ends as the one field "-5.20".
    text.replace(degree + QLatin1Char('C'), QLatin1String("\t"));
    text.replace(degree + QLatin1Char('F'), QLatin1String("\t"));
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    text.remove(QLatin1Char('%'));
    const QStringList fields = text.trimmed().split(QLatin1Char('\t'));
    liveTempText.clear();
    if (!fields.isEmpty()) {
        liveTemp = fields[0].toDouble();
        liveTempText = FormatTempToString(liveTemp);
    }
    liveHumText.clear();
    if (fields.size() >= 2) {
        if (!fields[1].isEmpty()) {
            liveHum = fields[1].toDouble();
            liveHumText = FormatHumToString(liveHum);
        }
        QString clock = fields.last();
        const int slash = clock.lastIndexOf(QLatin1Char('/'));
        // The clock has a two-digit year after its last slash, and the parser wants four:
        // "07/05/24" becomes "07/05/2024". Text that still does not match gives an invalid clock,
        // which CheckLoggerRTC reports as false.
        if (slash >= 0)
            clock.insert(slash + 1, QLatin1String("20"));
        loggerClock = QDateTime::fromString(clock, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return true;
}

bool Cv7LcdMu::CheckLoggerRTC()
{
    ReadLoggerCMD(loggerFilePath);
    const QTimeZone zone(timeZoneId().toLatin1());
    QDateTime now, logger;
    if (zone.isValid()) {
        now = Clock::nowUtc().toTimeZone(zone);
        // The parsed clock is labelled as local time, although its fields are the configured
        // zone's wall clock. It is rebuilt with the same fields in that zone, so that the
        // comparison is between real instants.
        logger = loggerClock.timeZone() == zone ? loggerClock
                                                : QDateTime(loggerClock.date(), loggerClock.time(), zone);
    } else {
        // Without a valid zone the clock was set in local time.
        now = Clock::now();
        logger = loggerClock;
    }
    if (!logger.isValid() || !now.isValid())
        return false;
    // The difference may go either way and must be less than 3 whole seconds, which leaves room
    // for the time between the logger writing its line and this read.
    return qAbs(logger.secsTo(now)) < 3;
}

QString Cv7LcdMu::FormatTempToString(double celsius) const
{
    const bool c = displayCelsius();
    const double t = c ? celsius : celsius * 9.0 / 5.0 + 32.0;
    // The plus sign is written unconditionally and then removed for negative values: -5 gives
    // "+-5.00" and ends as "-5.00".
    QString text = QString::asprintf("+%3.2f", t);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (c ? QString::fromUtf8("°C") : QString::fromUtf8("°F"));
}

QString Cv7LcdMu::FormatHumToString(double humidity) const
{
    return QString::asprintf("%3.2f%%", humidity);
}

// ---------------------------------------------------------------------------
// Firmware images and upgrade

namespace {

// Image of hardware 1 and below: program bytes, version bytes at 129,018-129,021,
// checksum of every byte before it at 129,022.
constexpr int SmallImageSize = 129024;
constexpr int SmallVersionOffset = 129018;
constexpr int SmallChecksumOffset = 129022;
// HEX files of small images hold no more; larger files are PIC24 images.
constexpr qint64 SmallFileSizeMax = 307199;

// PIC24 image of hardware 2 and above: 4-byte program slots whose fourth byte is not
// program data; version at 348,144, 348,145, 348,148 and 348,149, checksum at 348,156.
constexpr int Pic24ImageSize = 348160;
constexpr int Pic24VersionOffset = 348144;
constexpr int Pic24ChecksumOffset = 348156;
constexpr int Pic24InfoOffset = 0x54FF0;

// The logger firmware takes every write at offset 0 of its data file as the next piece.
constexpr int UpgradePieceSize = 65536;

bool isPic24Hardware(quint8 hardware)
{
    // The one place that decides between the two image formats. Conversion, version reading and
    // upgrade all depend on this answer, so a new hardware number has to be sorted here.
    return hardware >= 2;
}

QString hexWord(quint16 v)
{
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
}

quint16 imageChecksum(const QByteArray& bytes, bool pic24)
{
    // The sum ends where the stored checksum begins, so the stored value does not count itself.
    // ConvertHex uses this to write the checksum and ReadFirmwareImage to verify it.
    return pic24 ? CFirmwareImage::NegatedSlotSum(bytes, 0, Pic24ChecksumOffset)
                 : CFirmwareImage::NegatedByteSum(bytes, 0, SmallChecksumOffset);
}

}  // namespace

bool Cv7LcdMu::FirmwareFailure(const QString& reason)
{
    // Returns false so that callers can report and leave in one statement. The text stays in
    // `firmwareError` until the next conversion, version read or upgrade clears it.
    firmwareError = reason;
    qWarning().noquote() << reason;
    return false;
}

bool Cv7LcdMu::Hex2Bin(const QString& path)
{
    return ConvertHex(path, false);
}

bool Cv7LcdMu::Hex2BinPIC24(const QString& path)
{
    return ConvertHex(path, true);
}

bool Cv7LcdMu::ConvertHex(const QString& path, bool pic24)
{
    firmwareError.clear();
    const int size = pic24 ? Pic24ImageSize : SmallImageSize;
    // The buffer only grows and is shared with ExtractFirmwareVersionFromUpgradeFile, which reads
    // the version from it after the conversion. Just the part used by this image is set to 0xFF,
    // so addresses that the HEX file does not mention hold that value.
    if (firmwareBuffer.size() < FirmwareBufferSize)
        firmwareBuffer.resize(FirmwareBufferSize);
    std::memset(firmwareBuffer.data(), 0xFF, size);

    // The image goes beside the HEX file; a name without ".hex" would overwrite it.
    const QString imagePath = CFirmwareImage::ImagePathFor(path);
    if (imagePath.isEmpty())
        return FirmwareFailure(tr("The firmware file %1 does not end with \".hex\".").arg(path));
    QStringList lines;
    if (!CFirmwareImage::ReadHexLines(path, &lines))
        return FirmwareFailure(tr("Cannot read the firmware file %1.").arg(path));
    // A PIC24 file has to finish with the standard end record. A file cut off in the middle is
    // refused here, before any image is written.
    if (pic24 && (lines.isEmpty() || lines.last() != QLatin1String(":00000001FF")))
        return FirmwareFailure(tr("The firmware file %1 does not end with the end record.").arg(path));

    const auto notRecord = [&](int n) {
        return FirmwareFailure(
            tr("Line %1 of the firmware file %2 is not a HEX record.").arg(QString::number(n + 1), path));
    };
    const auto badChecksum = [&](int n) {
        return FirmwareFailure(
            tr("Line %1 of the firmware file %2 has a wrong checksum.").arg(QString::number(n + 1), path));
    };
    // Carries the high half of the address for the data records that follow. After an upper
    // address of 1, a record at 0x0010 goes to 0x10010.
    qint64 upperAddress = 0;
    for (int n = 0; n < lines.size(); ++n) {
        CFirmwareImage::Record record;
        if (!CFirmwareImage::ParseRecord(lines.at(n), &record))
            return notRecord(n);
        if (record.type == CFirmwareImage::RecordData) {
            const qint64 start = upperAddress + record.address;
            if (start >= size)
                continue;  // beyond the image: ignored unchecked
            if (!record.ChecksumValid())
                return badChecksum(n);
            // A record that begins inside the image but runs past its end is cut at the end
            // instead of being written beyond it.
            for (int i = 0; i < record.data.size() && start + i < size; ++i)
                firmwareBuffer[int(start + i)] = record.data.at(i);
        } else if (record.type == CFirmwareImage::RecordUpperAddress) {
            if (pic24 && record.address != 0)
                continue;
            if (pic24 && !record.ChecksumValid())
                return badChecksum(n);
            // The upper address takes two data bytes, so a record with fewer cannot be used and
            // stops the conversion.
            if (record.count < 2)
                return notRecord(n);
            upperAddress = qint64(record.FirstWord()) << 16;
        }
    }

    const int checksumOffset = pic24 ? Pic24ChecksumOffset : SmallChecksumOffset;
    // Calculated after the last record is in place, and written over whatever the HEX file had at
    // that position.
    CFirmwareImage::SetBigEndianWord(&firmwareBuffer, checksumOffset, imageChecksum(firmwareBuffer, pic24));
    QString error;
    if (!CFirmwareImage::SaveImageFile(imagePath, firmwareBuffer.left(size), &error))
        return FirmwareFailure(error);
    return true;
}

// Reads an image file and checks its size and checksum for the logger's processor.
bool Cv7LcdMu::ReadFirmwareImage(const QString& path, bool pic24, QByteArray* bytes)
{
    QString error;
    if (!CFirmwareImage::ReadImageFile(path, bytes, &error))
        return FirmwareFailure(error);
    const int size = pic24 ? Pic24ImageSize : SmallImageSize;
    // The size has to be right before the checksum is looked up, because its offset lies near the
    // end of the image and differs between the two formats.
    if (bytes->size() != size)
        return FirmwareFailure(tr("%1 is not a firmware image for this logger: %2 bytes instead of %3.")
                                   .arg(path, QString::number(bytes->size()), QString::number(size)));
    const quint16 stored = CFirmwareImage::BigEndianWord(*bytes, pic24 ? Pic24ChecksumOffset : SmallChecksumOffset);
    const quint16 computed = imageChecksum(*bytes, pic24);
    if (stored != computed)
        return FirmwareFailure(tr("The firmware image %1 is damaged: checksum %2 instead of %3.")
                                   .arg(path, hexWord(stored), hexWord(computed)));
    return true;
}

bool Cv7LcdMu::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);
    // A large file belongs to the other processor, and is turned away by its size before anything
    // is converted.
    if (!pic24 && QFileInfo(path).size() > SmallFileSizeMax)
        return FirmwareFailure(
            tr("%1 holds no firmware image for hardware version %2.").arg(path, QString::number(hardware)));

    // The endings are compared case-sensitively. A HEX file is converted first, which also writes
    // the image file beside it; an image file is only read and checked.
    if (path.endsWith(QLatin1String(".hex"))) {
        if (!(pic24 ? Hex2BinPIC24(path) : Hex2Bin(path)))
            return false;
    } else if (path.endsWith(QLatin1String(".vkx"))) {
        QByteArray bytes;
        if (!ReadFirmwareImage(path, pic24, &bytes))
            return false;
        if (firmwareBuffer.size() < FirmwareBufferSize)
            firmwareBuffer.resize(FirmwareBufferSize);
        // Both kinds of file end up in the same buffer, so the version can be read below without
        // knowing where it came from. The copy needs FirmwareBufferSize to be at least as large as
        // either image.
        std::memcpy(firmwareBuffer.data(), bytes.constData(), size_t(bytes.size()));
    } else {
        return FirmwareFailure(tr("%1 is neither a \".hex\" nor a \".vkx\" firmware file.").arg(path));
    }

    const auto at = [this](int offset) { return static_cast<quint8>(firmwareBuffer.at(offset)); };
    if (pic24) {
        qDebug().noquote() << QString::asprintf("Info:%05X - %02X", Pic24InfoOffset, at(Pic24InfoOffset));
        record->hardware = at(Pic24VersionOffset);
        record->major = at(Pic24VersionOffset + 1);
        // The offset jumps from 1 to 4 because the version uses the first two bytes of two
        // neighbouring 4-byte slots, which avoids the fourth byte that carries no program data.
        record->minor = at(Pic24VersionOffset + 4);
        record->letter = static_cast<char>(at(Pic24VersionOffset + 5));
        record->checksum = CFirmwareImage::BigEndianWord(firmwareBuffer, Pic24ChecksumOffset);
    } else {
        record->hardware = at(SmallVersionOffset);
        record->major = at(SmallVersionOffset + 1);
        record->minor = at(SmallVersionOffset + 2);
        record->letter = static_cast<char>(at(SmallVersionOffset + 3));
        record->checksum = CFirmwareImage::BigEndianWord(firmwareBuffer, SmallChecksumOffset);
    }
    return true;
}

bool Cv7LcdMu::UpgradeFirmware(const QString& path, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !QFileInfo(loggerFilePath).isFile())
        return FirmwareFailure(tr("No logger data file to upgrade."));
    // The checks use the header in `image`, so the connected logger must have been loaded with
    // LoadFromLogger before an upgrade is started.
    if (image.header != 0xAA || image.loggerType != 0x12)
        return FirmwareFailure(tr("The connected logger is not a multi-sensor LCD logger."));
    if (isPic24Hardware(image.hardware) != pic24)
        return FirmwareFailure(tr("Firmware for hardware version %1 does not fit this logger (hardware version %2).")
                                   .arg(hardware)
                                   .arg(image.hardware));
    QByteArray bytes;
    if (!ReadFirmwareImage(path, pic24, &bytes))
        return false;
    // Old hardware takes the image through the ".TXT" file beside the data file.
    static const QString vtd = QStringLiteral(".VTD");
    if (!pic24 && !loggerFilePath.endsWith(vtd))
        return FirmwareFailure(tr("The logger data file %1 has no firmware file beside it.").arg(loggerFilePath));

    // The copy the old hardware's transfer reads is made before the logger is told to
    // wait for an image, so that a failure here leaves the logger as it was.
    QTemporaryFile temp(QDir::homePath() + QStringLiteral("/temp.XXXXXX.txt"));
    // The flush matters because dd opens the file by name and would miss bytes still held in the
    // program's buffer. The temporary file is removed when this object goes out of scope, which is
    // after dd has finished.
    if (!pic24 && (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()))
        return FirmwareFailure(tr("Cannot write the temporary firmware file: %1").arg(temp.errorString()));

    if (!SaveCmd2Logger(loggerFilePath, QStringLiteral(".FD\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));

    QString error;
    if (!pic24) {
        // The target has the data file's name with ".TXT" in place of the ".VTD" ending that was
        // checked above.
        const QString target = loggerFilePath.left(loggerFilePath.size() - vtd.size()) + QStringLiteral(".TXT");
        // conv=notrunc makes dd write over the start of the existing file without shortening it.
        // With blocks of one byte, the count is simply the image size in bytes.
        const QStringList arguments = {QStringLiteral("if=") + temp.fileName(), QStringLiteral("of=") + target,
                                       QStringLiteral("conv=notrunc"), QStringLiteral("bs=1"),
                                       QStringLiteral("count=%1").arg(SmallImageSize)};
        if (!ExternalCommand::run(QStringLiteral("dd"), arguments, ExternalCommand::DefaultTimeoutMs, &error))
            return FirmwareFailure(tr("Copying the firmware to the logger failed: %1").arg(error));
        return true;
    }

    // Rounds up: 348,160 bytes in pieces of 65,536 make 6 pieces, the last one with 20,480 bytes.
    // They must go out in order, since each is written to the same offset and carries no number of
    // its own.
    const int pieces = (bytes.size() + UpgradePieceSize - 1) / UpgradePieceSize;
    for (int i = 0; i < pieces; ++i) {
        if (!UncachedFile::writeAtStart(loggerFilePath, bytes.mid(i * UpgradePieceSize, UpgradePieceSize), &error))
            return FirmwareFailure(
                tr("Writing firmware piece %1 of %2 to the logger failed: %3")
                    .arg(QString::number(i + 1), QString::number(pieces), error));
    }
    return true;
}

// ---- logger PDF field location ----

quint32 Cv7LcdMu::SetPdfFileNameAndSize(const QString& path)
{
    // PrepareLogger copies this size into the image, so call this before preparing a logger whose
    // PDF has changed.
    pdfFilePath = path;
    pdfFileSize = CPdfFieldLocator::fileSize(path);
    return pdfFileSize;
}

CPdfFieldLocator Cv7LcdMu::pdfLocator() const
{
    // Without the application as parent there is no language setting and no label translation, so
    // a fixed language number is used. The lambda below keeps the application pointer, so the
    // locator must not outlive it.
    const CMainApp* app = qobject_cast<const CMainApp*>(parent());
    if (!app)
        return CPdfFieldLocator("Cv7LcdMu", 3);
    return CPdfFieldLocator("Cv7LcdMu", app->setting.language,
                            [app](const QString& label) { return app->GetChineseStringCodes(label); });
}

bool Cv7LcdMu::LocatePdfField(const QString& path)
{
    // Works in order: read the template, bring its text into one form, search the fields, write
    // the changed template back. The searches run on the changed text, so the positions they find
    // belong to the file that is written at the end.
    CPdfFieldLocator locator = pdfLocator();
    if (!locator.read(path))
        return false;
    locator.normaliseEscapes();
    locator.rewriteProducer();

    const quint32 status = image.status;
    const bool humidity = status & v7LcdMuStatus::HumChannel;
    const bool light = status & v7LcdMuStatus::LightChannel;
    const bool tripLimit = image.tripMax != 0xFFFF;
    const CPdfFieldLocator::Layout& layout = CPdfFieldLocator::standardLayout();
    // Both blocks point straight into the image, so the positions found are stored there as the
    // search goes on. They reach the logger once the header is saved.
    const CPdfFieldLocator::Block page1{reinterpret_cast<uchar*>(&image.pdf), &layout};
    const CPdfFieldLocator::Block page2{reinterpret_cast<uchar*>(pdf2), &layout};

    // Results are joined with &=, which still makes every call, so one missing field does not keep
    // the following ones from being located.
    bool found = locator.locateRows(CPdfFieldLocator::lcdMuFirstPage(), page1, nullptr, tripLimit);
    if (humidity)
        found &= locator.locateRows(CPdfFieldLocator::lcdMuHumidityPage(), page2, &page1, tripLimit);
    // A light curve is drawn first, in the same graph as the temperature curve.
    if (light) {
        found &= locator.locateCurve(page2, markerCurve2, 0, 310, "pdf2");
        // The search begins where the light curve was found, so that the marker of the temperature
        // curve is looked for behind it. The two calls cannot change places.
        found &= locator.locateCurve(page1, markerCurve, pdf2->graphStartPos, 312, "pdf");
    } else {
        found &= locator.locateCurve(page1, markerCurve, 0, 312, "pdf");
    }
    if (humidity)
        found &= locator.locateCurve(page2, markerCurve2, image.pdf.graphStartPos, 310, "pdf2");
    found &= locator.locateHistBar(page1, markerHistBar, 0);
    if (humidity)
        found &= locator.locateHistBar(page2, markerHistBar2, image.pdf.histBarPos);
    found &= locator.locateBookmark(page1, markerBookmark, 0);
    if (humidity)
        found &= locator.locateBookmark(page2, markerBookmark2, image.pdf.bookmarkPos);
    const int curveStart = light ? pdf2->graphStartPos : image.pdf.graphStartPos;
    // Alarm lines are searched from 200 positions before the first curve drawn on the page, which
    // is the light curve when there is one.
    found &= locator.locateAlarmLines(page1, markerCurve, curveStart - 200);
    if (humidity)
        found &= locator.locateAlarmLines(page2, markerCurve2, pdf2->graphStartPos - 200);

    // The template is written even when a field was not found. True needs both the write and every
    // search to have succeeded.
    const bool written = locator.write(path);
    if (!written)
        qWarning() << "logger PDF template not written:" << path;
    return written && found;
}

bool Cv7LcdMu::ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width,
                               quint16 from)
{
    return pdfLocator().extractField(text, label, position, width, from);
}

QString Cv7LcdMu::ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit)
{
    return CPdfFieldLocator::ReplaceCharInText(text, escape, letter, limit);
}

QDateTime Cv7LcdMu::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    const QString pdf = PdfPathOf(dataFilePath);
    return pdf.isEmpty() ? QDateTime() : CPdfFieldLocator::extractDateTime(pdf, "Cv7LcdMu");
}

// ---- logger PDF graph and histogram data ----

void Cv7LcdMu::CalculateGraphPdf(int channel)
{
    CPdfGraphScale::Axis axis;
    // An empty recording has no extremes to build an axis from, so it uses the sensor range, as
    // does a logger set to a fixed graph range.
    if ((image.status & v7LcdMuStatus::FixedGraphRange) || image.nbRec == 0) {
        axis = CPdfGraphScale::fixedAxis(image.intTemp.rangeLow, image.intTemp.rangeHigh);
    } else {
        int lo, hi;
        // A range set by hand for this channel replaces the one derived from the channel's minimum
        // and maximum. These come from the image, so FillData must have run for them to fit the
        // recording.
        if ((channel == 0 || channel == 1) && pdfRangeManual[channel]) {
            lo = int(pdfRangeMin[channel]);
            hi = int(pdfRangeMax[channel]);
        } else {
            const channelStruct& ch = channel == 0 ? image.intTemp : image.intHum;
            lo = CPdfGraphScale::lowBound(ch.min);
            hi = CPdfGraphScale::highBound(ch.max);
        }
        axis = channel == 0 ? CPdfGraphScale::temperatureAxis(lo, hi, !displayCelsius())
                            : CPdfGraphScale::humidityAxis(lo, hi);
    }
    // The curve, the alarm heights and the histogram read the axis from these members. Call this
    // method for a channel before using the others for it, or the previous channel's axis is
    // applied.
    graphYMin = axis.min;
    graphYMax = axis.max;
    graphYStep = axis.step;
}

bool Cv7LcdMu::pdfWindow(loggerStruct* log, int channel, int* first, int* last) const
{
    if (!log || log->xData.isEmpty() || (channel != 0 && channel != 1) || !pdfRangeManual[channel])
        return false;
    // Finds the last sample before each limit, or 0 when there is none. For times 0, 60, 120, 180
    // with limits 100 and 170, `first` is 1 and `last` is 2. The times are expected to rise, as
    // FillData writes them.
    const QList<double>& times = log->xData.at(0);
    const double from = pdfRangeStart[channel].toSecsSinceEpoch();
    const double to = pdfRangeEnd[channel].toSecsSinceEpoch();
    *first = *last = 0;
    for (int i = 0; i < times.size(); ++i) {
        if (times.at(i) < from)
            *first = i;
        if (times.at(i) < to)
            *last = i;
    }
    return true;
}

bool Cv7LcdMu::graphColumn(loggerStruct* log, int column, int channel, int columns, bool window, int* start,
                           int* per) const
{
    if (!log || log->xData.isEmpty())
        return false;
    int first = 0, last = 0;
    if (window && pdfWindow(log, channel, &first, &last)) {
        // With 1,200 samples in the window and 600 columns each column covers 2 samples, and
        // column 10 begins 20 after the first. With fewer samples than columns `per` is 0, and
        // neighbouring columns repeat a sample.
        const int n = last - first;
        *per = n > columns ? n / columns : 0;
        *start = first + n * column / columns;
        return true;
    }
    const int count = log->xData.at(0).size();
    // Whether samples are grouped is decided by the record count in the image, while their
    // positions come from the length of the list. The words-per-record test prevents a division by
    // zero.
    const quint32 records = log->nbWordPerRec ? image.nbRec / log->nbWordPerRec : 0;
    *per = records > quint32(columns) ? count / columns : 0;
    *start = count * column / columns;
    return true;
}

int Cv7LcdMu::graphMinMax(loggerStruct* log, int column, int channel, int columns, int height, int* minHeight,
                          int* maxHeight)
{
    int start = 0, per = 0;
    // On a refused channel or column the result is 0 and the two output values are not written, so
    // the caller should set them beforehand.
    if ((channel != 0 && channel != 1) || !graphColumn(log, column, channel, columns, true, &start, &per) ||
        channel >= log->yData.size())
        return 0;
    const QList<double>& values = log->yData.at(channel);
    if (start < 0 || start >= values.size())
        return 0;
    int high = int(values.at(start) * 100);
    int low = high;
    // The limit is inclusive, so the column also looks at the sample after its own group.
    // Neighbouring columns thus share a value and their strokes meet.
    for (int i = 1; i <= per && start + i < values.size(); ++i) {
        const int v = int(values.at(start + i) * 100);
        // The axis limits are whole units and the samples hundredths, hence the factor 100. Values
        // outside the axis are moved to its edge.
        high = qBound(graphYMin * 100, qMax(high, v), graphYMax * 100);
        low = qBound(graphYMin * 100, qMin(low, v), graphYMax * 100);
    }
    const CPdfGraphScale::Axis axis{graphYMin, graphYMax, graphYStep};
    *maxHeight = CPdfGraphScale::height(high, axis, height);
    *minHeight = CPdfGraphScale::height(low, axis, height);
    // A temperature on the axis minimum still shows; error readings stay at 0.
    if (channel == 0 && low > -20000) {
        if (*maxHeight == 0)
            *maxHeight = 1;
        if (*minHeight == 0)
            *minHeight = 1;
    }
    return *minHeight;
}

int Cv7LcdMu::GetDataMinMaxForGraph(loggerStruct* log, int column, int channel, int* minHeight, int* maxHeight)
{
    return graphMinMax(log, column, channel, 600, image.pdf.graphHeight, minHeight, maxHeight);
}

int Cv7LcdMu::GetDataMinMaxForGraphMulti(loggerStruct* log, int column, int channel, int* minHeight,
                                         int* maxHeight)
{
    return graphMinMax(log, column, channel, 650, 362, minHeight, maxHeight);
}

int Cv7LcdMu::GetLightDataMinMaxForGraph(loggerStruct* log, int column, int series, int* minHeight,
                                         int* maxHeight)
{
    int start = 0, per = 0;
    // Light is read from series 1 over the whole recording; a range set by hand is not applied
    // here.
    if (series != 1 || !graphColumn(log, column, series, 600, false, &start, &per) || series >= log->yData.size())
        return 0;
    const QList<double>& values = log->yData.at(series);
    if (start < 0 || start >= values.size())
        return 0;
    int high = int(values.at(start));
    int low = high;
    for (int i = 1; i <= per && start + i < values.size(); ++i) {
        const int v = int(values.at(start + i));
        high = qBound(0, qMax(high, v), 240);
        low = qBound(0, qMin(low, v), 240);
    }
    // The light scale runs from 0 to 240 over the full graph height: a value of 120 at height 312
    // gives 156.
    const int h = image.pdf.graphHeight;
    *maxHeight = high * h / 240;
    *minHeight = low * h / 240;
    return *minHeight;
}

QDateTime Cv7LcdMu::CalculateGraphDateTime(int label, int channel) const
{
    QDateTime start, end;
    if ((channel == 0 || channel == 1) && pdfRangeManual[channel]) {
        start = pdfRangeStart[channel];
        end = pdfRangeEnd[channel];
    } else {
        start = Rtcc2DateTimeControl(image.recStartRtcc);
        end = Rtcc2DateTimeControl(image.recStopRtcc);
    }
    // The axis is divided into 12 equal parts: label 0 is the start and label 12 the end. Over 24
    // hours, label 3 lies 6 hours after the start.
    return start.addSecs(start.secsTo(end) * label / 12);
}

int Cv7LcdMu::Val2Graph(int value) const
{
    // The value comes in hundredths of a degree Celsius, as thresholds are kept, and is converted
    // when the axis is in Fahrenheit.
    const int x = displayCelsius() ? value : CPdfGraphScale::fahrenheitHundredths(value);
    return CPdfGraphScale::height(x, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight);
}

int Cv7LcdMu::Val2GraphBookmark(int value) const
{
    return Val2Graph(value);
}

int Cv7LcdMu::Hum2Graph(int value) const
{
    return CPdfGraphScale::height(value, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight - 2);
}

void Cv7LcdMu::CreateHistPdf(loggerStruct* log, int channel)
{
    // Cleared before the checks, so an invalid channel gives an empty histogram instead of the
    // bars of the previous one.
    std::fill(std::begin(histBins), std::end(histBins), 0);
    if (!log || channel < 0 || channel >= log->yData.size())
        return;
    int first = 0, end = 0;
    // Without a range set by hand the histogram covers the whole recording, from 0 to the number
    // of records. If the words per record are 0 the range stays empty.
    if (!pdfWindow(log, channel, &first, &end) && log->nbWordPerRec)
        end = int(image.nbRec / log->nbWordPerRec);
    const QString unit = channel != 0 ? QStringLiteral("%")
                         : displayCelsius() ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
    const CPdfGraphScale::Histogram h = CPdfGraphScale::histogram(
        log->yData.at(channel), first, end, {graphYMin, graphYMax, graphYStep}, image.pdf.histBarLength,
        image.nbRec == 0, unit);
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(histBins));
    histMaxText = h.maxText;
    histRangeText = h.rangeText;
}

// ---------------------------------------------------------------------------
// Configuration tab: display, read-back, preparation, templates, links

namespace {

// Bits of the sensor, alarm and LCD configuration words used by the tab.
constexpr quint16 SensorStsExt = 1u << 6;
constexpr quint16 AlarmUserOffset = 1u << 4;
constexpr quint16 AlarmStatementOfAccuracy = 1u << 5;
constexpr quint16 AlarmWritten = 1u << 7;
constexpr quint16 AlarmRawCounts = 1u << 14;
constexpr quint16 AlarmCalibrated = 1u << 15;
// This bit has the reverse sense of its check box: set means that the display is not always on.
// Both UpdateControls and PopulateLogFromControls invert it.
constexpr quint16 FlagDisplayNotAlwaysOn = 1u << 11;

// Temperature polynomial of the first hardware, c0 to c6.
const float kDefaultPolynomial[7] = {132.51648f,     -0.029062392f,   3.1042023e-06f, -4.8798233e-11f,
                                     -2.6611759e-14f, 2.4241109e-18f, -6.6138332e-23f};

// The editors of one channel's four alarm levels (HH, H, L, LL).
struct AlarmEditors
{
    QCheckBox* check[4];
    QDoubleSpinBox* spin[4];
    QSlider* slider[4];
    QDateTimeEdit* delay[4];
    QDateTimeEdit* total[4];
};

AlarmEditors tempEditors(Ui::MainWindow* ui)
{
    // The order within each group has to be HH, H, L, LL, because the index is also the
    // threshold's index and the alarm enable bit in the image.
    return {{ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
             ui->m_checkBoxConfAlarm_IT_LL},
            {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H, ui->m_spinBoxConfAlarm_IT_L,
             ui->m_spinBoxConfAlarm_IT_LL},
            {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
             ui->m_horizontalSlider_IT_LL},
            {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
             ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL},
            {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
             ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL}};
}

AlarmEditors humEditors(Ui::MainWindow* ui)
{
    return {{ui->m_checkBoxConfAlarm_IH_HH, ui->m_checkBoxConfAlarm_IH_H, ui->m_checkBoxConfAlarm_IH_L,
             ui->m_checkBoxConfAlarm_IH_LL},
            {ui->m_spinBoxConfAlarm_IH_HH, ui->m_spinBoxConfAlarm_IH_H, ui->m_spinBoxConfAlarm_IH_L,
             ui->m_spinBoxConfAlarm_IH_LL},
            {ui->m_horizontalSlider_IH_HH, ui->m_horizontalSlider_IH_H, ui->m_horizontalSlider_IH_L,
             ui->m_horizontalSlider_IH_LL},
            {ui->m_timeEditConfAlarmDelayHumHH, ui->m_timeEditConfAlarmDelayHumH, ui->m_timeEditConfAlarmDelayHumL,
             ui->m_timeEditConfAlarmDelayHumLL},
            {ui->m_timeEditConfAlarmTotalHumHH, ui->m_timeEditConfAlarmTotalHumH, ui->m_timeEditConfAlarmTotalHumL,
             ui->m_timeEditConfAlarmTotalHumLL}};
}

const QDate kDurationOrigin(2000, 1, 1);

// A delay of `seconds` shown in a time editor: the time of day only, on the zero-duration date.
QDateTime timeOfDay(qint64 seconds)
{
    // Brings the value into 0 to 86,399 even when it is negative: -60 becomes 86,340, shown as
    // 23:59. Whole days are lost, so a delay of exactly one day shows as zero.
    const qint64 s = ((seconds % 86400) + 86400) % 86400;
    return QDateTime(kDurationOrigin, QTime(0, 0).addSecs(static_cast<int>(s)));
}

// Hundredths stored in a signed 16-bit field, truncated toward zero. The small nudge keeps
// values such as 89.6 °F (exactly 32 °C) from losing a hundredth to binary rounding.
qint16 toHundredths(double v)
{
    double h = v * 100.0;
    h += h >= 0 ? 1e-6 : -1e-6;
    h = std::trunc(h);
    // Values outside the 16-bit range stop at its limits instead of wrapping: 400 degrees would be
    // 40,000 and is stored as 32,767.
    return static_cast<qint16>(qBound(-32768.0, h, 32767.0));
}

bool endsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* e : endings)
        if (text.endsWith(QLatin1String(e)))
            return true;
    return false;
}

bool containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* p : parts)
        if (text.contains(QLatin1String(p)))
            return true;
    return false;
}

void setBit(LeU32& word, quint32 bit, bool on)
{
    word = on ? (word | bit) : (word & ~bit);
}

void setBit(LeU16& word, quint16 bit, bool on)
{
    word = on ? quint16(word | bit) : quint16(word & ~bit);
}

QString latin1Text(const char* field, int size)
{
    // A text may fill its field without a closing NUL, so the length search is limited to the size
    // of the field.
    const int len = static_cast<int>(qstrnlen(field, static_cast<uint>(size)));
    return QString::fromLatin1(field, len);
}

}  // namespace

int Cv7LcdMu::languageIndex() const
{
    return mainApp ? mainApp->setting.language : 0;
}

MainWindow* Cv7LcdMu::mainWindow() const
{
    return mainApp ? qobject_cast<MainWindow*>(mainApp->parent()) : nullptr;
}

int Cv7LcdMu::productionStep() const
{
    return mainApp && mainApp->production ? mainApp->production->CurrentStep() : 0;
}

QString Cv7LcdMu::loggedUserShortName() const
{
    return mainApp && mainApp->userAdmin ? mainApp->userAdmin->LoggedUserShortName() : QString();
}

QString Cv7LcdMu::CalculateDurationMax(int interval, int wordsPerRecord)
{
    // Total words times the interval, divided by the words per record. For 44,543 words at 60 s
    // and one word per record that is 2,672,580 s, or 30 days, 22 hours and 23 minutes.
    qint32 seconds = static_cast<qint32>(static_cast<quint32>(interval) * image.nbRecMax);
    if (wordsPerRecord != 0)
        seconds /= wordsPerRecord;
    QString text = Sec2TimeControl(seconds).toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
    // For this language the last letter of the translated text is replaced by "s" before anything
    // is appended, because the position is counted from the end.
    if (languageIndex() == 2 && !text.isEmpty())
        text[text.size() - 1] = QLatin1Char('s');
    text += QStringLiteral(" max.)");
    // The days stand in the year, so the text begins with "2030d" for 30 days. Removing the first
    // digit leaves "030d", which is why durations start from the year 2000.
    text.remove(0, 1);
    return QStringLiteral("(=") + text;
}

int Cv7LcdMu::GetNbSensor() const
{
    return static_cast<int>(WordsPerRecord(image.status));
}

// Shows the image in the configuration tab, but also corrects it: an overlong interval or start
// delay, the sensor ranges and the statement of accuracy bit may change. The record's name and
// serial are refreshed from the image as well. The steps build on one another, so keep their
// order.
void Cv7LcdMu::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    const bool celsius = displayCelsius();
    const quint32 status = image.status;
    const quint32 status2 = image.status2;
    const quint16 sensor = image.sensor;

    // 1. Password row, statement of accuracy, LCD options by firmware.
    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    ui->m_pushButtonConfPassword->show();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    // An interval of more than a day is replaced in the image itself, before the durations below
    // are calculated from it.
    if (image.interval > 86400)
        image.interval = 300;
    const quint16 fwWord = image.firmwareWord();
    ui->m_pushButtonConfLcdMenu->setVisible(fwWord >= 280 || (image.hardware == 1 && image.firmware == 1));
    ui->m_checkBoxConfLcdAlwaysOn->setVisible(log->firmware >= 1287);

    // 2. Alarm editor ranges.
    const QString model = latin1Text(image.strName, sizeof image.strName);
    int lowC = -40, highC = 80, lowF = -40, highF = 176;
    if (containsAny(model, {"LcdMuEL", "LcdMuEC"}))
        lowC = -90, highC = 40, lowF = -130, highF = 104;
    else if (containsAny(model, {"LcdMuC", "Solvan-D"}))
        lowC = -200, highC = 130, lowF = -328, highF = 266;
    else if (containsAny(model, {"nano KC", "nano KB"}))
        lowC = -200, highC = 200, lowF = -328, highF = 392;
    else if (endsWithAny(model, {"LcdMuE", "KE"}))
        lowC = -40, highC = 130, lowF = -40, highF = 266;
    const int low = celsius ? lowC : lowF;
    const int high = celsius ? highC : highF;
    const AlarmEditors temp = tempEditors(ui);
    const AlarmEditors hum = humEditors(ui);
    for (int k = 0; k < 4; ++k) {
        // The ranges have to be set before the values in step 8: a spin box or slider limits a new
        // value to its current range, so an old range could cut a threshold of this model.
        temp.slider[k]->setRange(low, high);
        temp.spin[k]->setRange(low, high);
        hum.slider[k]->setRange(0, 100);
        hum.spin[k]->setRange(0, 100);
    }

    // 3. Channel tabs.
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    // The external tab may have been taken out by an earlier call, and indexOf then gives -1. The
    // page widget still exists and is switched separately.
    const auto setTabOn = [tabs](QWidget* page, bool on) {
        const int i = tabs->indexOf(page);
        if (i >= 0)
            tabs->setTabEnabled(i, on);
        page->setEnabled(on);
    };
    setTabOn(ui->m_tabIntTemp, (status & (v7LcdMuStatus::TempChannel | v7LcdMuStatus::HumChannel)) ||
                                   (sensor & SensorStsExt));
    setTabOn(ui->m_tabIntHum, status & v7LcdMuStatus::HumChannel);
    setTabOn(ui->m_tabExtTemp, (status & v7LcdMuStatus::ExtTempChannel) || (sensor & SensorStsExt));
    const bool external =
        endsWithAny(log->strName, {"E", "ET", "K1", "EL", "EC", "MuC", "-D", "nano KC", "nano KB"});
    // On these models the one temperature channel is an external probe. The separate external tab
    // is removed, and the internal tab gets the external title.
    if (external) {
        const int ext = tabs->indexOf(ui->m_tabExtTemp);
        if (ext >= 0)
            tabs->removeTab(ext);
    }
    const int intTab = tabs->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        tabs->setTabText(intTab, external ? tr("Ext. Temp.") : tr("Int. Temp."));

    // 4. Longest recording.
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(static_cast<int>(image.interval),
                                                             static_cast<int>(log->nbWordPerRec)));

    // 5. Options shown by model and firmware; trip mode set again below.
    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStopButtonEnable->show();
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_checkBoxConfLoopMode->setVisible(fwWord >= 1288);
    ui->m_checkBoxConfTPXEnable->hide();
    ui->m_labelTPX->hide();

    // 6. Sensor ranges of the image.
    if ((status & v7LcdMuStatus::TempChannel) || (sensor & SensorStsExt)) {
        // The range depends on the model name alone and is written into the image, where the alarm
        // evaluation uses the low end to keep error readings out of the minimum.
        qint16 lo = -40, hi = 80;
        if (model.contains(QLatin1String("LcdMuEL")))
            lo = -90, hi = 40;
        else if (containsAny(model, {"LcdMuC", "Solvan-D"}))
            lo = -200, hi = 130;
        else if (containsAny(model, {"nano KC", "nano KB"}))
            lo = -200, hi = 200;
        else if (endsWithAny(model, {"LcdMuE", "RE", "KE"}))
            lo = -40, hi = 130;
        image.intTemp.rangeLow = lo;
        image.intTemp.rangeHigh = hi;
    } else if (status & v7LcdMuStatus::HumChannel) {
        image.intTemp.rangeLow = qint16(-40);
        image.intTemp.rangeHigh = qint16(80);
        image.intHum.rangeLow = qint16(0);
        image.intHum.rangeHigh = qint16(100);
    }

    // 7. Identity.
    const QString serial = latin1Text(image.strSerial, sizeof image.strSerial);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(
        latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    QString version = QString::asprintf("%d.%02d", image.hardware, image.firmware);
    if (image.firmwareLetter != 0)
        version += QChar(image.firmwareLetter);
    ui->m_lineEditConfFirmwareVersion->setText(version);
    log->strSerialImage = serial;
    log->strName = model;

    // 8. Alarm levels, thresholds and delays.
    const qint64 interval = image.interval;
    for (int k = 0; k < 4; ++k) {
        temp.check[k]->setChecked(image.intTemp.alarm & (1u << k));
        double t = image.intTemp.threshold[k] / 100.0;
        if (!celsius)
            t = t * 9 / 5 + 32;
        temp.spin[k]->setValue(t);
        // Taken from the spin box after it was set, so the slider follows the limited and rounded
        // value rather than the stored one.
        temp.slider[k]->setValue(static_cast<int>(temp.spin[k]->value()));
        // Delays are stored in samples and shown as time: 10 samples at 300 s give 3,000 s, or 50
        // minutes. PopulateLogFromControls divides by the interval again.
        temp.delay[k]->setDateTime(timeOfDay(qint16(image.intTemp.delayConsecutive[k]) * interval));
        temp.total[k]->setDateTime(timeOfDay(qint16(image.intTemp.delayCumulative[k]) * interval));

        hum.check[k]->setChecked(image.intHum.alarm & (1u << k));
        hum.spin[k]->setValue(image.intHum.threshold[k] / 100.0);
        hum.slider[k]->setValue(static_cast<int>(hum.spin[k]->value()));
        hum.delay[k]->setDateTime(timeOfDay(qint16(image.intHum.delayConsecutive[k]) * interval));
        hum.total[k]->setDateTime(timeOfDay(qint16(image.intHum.delayCumulative[k]) * interval));
    }

    // 9. Start and stop options.
    ui->m_checkBoxConfStartTime->setChecked(status & v7LcdMuStatus::StartAtTime);
    ui->m_checkBoxConfStartDelay->setChecked(status & v7LcdMuStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & v7LcdMuStatus::StartOnTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & v7LcdMuStatus::StopAtTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & v7LcdMuStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & v7LcdMuStatus::StopButton);
    ui->m_checkBoxConfLoopMode->setChecked(status2 & v7LcdMuStatus2::LoopMode);
    ui->m_checkBoxConfLcdAlwaysOn->setChecked(!(image.intTemp.flag & FlagDisplayNotAlwaysOn));
    ui->m_checkBoxConfManualRestartEnable->setVisible(image.tripMax >= 2);
    ui->m_checkBoxConfManualRestartEnable->setChecked(status & v7LcdMuStatus::ManualRestart);
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(image.intTemp.alarm & AlarmStatementOfAccuracy);
    const bool tripMode = status2 & v7LcdMuStatus2::TripMode;
    ui->m_checkBoxConfTPXEnable->show();
    ui->m_checkBoxConfTPXEnable->setChecked(tripMode);
    ui->m_labelTPX->setVisible(tripMode);
    // Trip mode and manual restart exclude each other, so the second box is unchecked and locked
    // while trip mode is on.
    if (tripMode)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!tripMode);

    // 10. Durations and times.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.startDelay))));
    // A year above 2099 means a delay of 100 days or more, which is treated as no delay. The image
    // is set to 0 too, so that the display and the image agree.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(kDurationOrigin, QTime(0, 0)));
    }
    const quint32 words = log->nbWordPerRec;
    QString stopText;
    if (languageIndex() == 2) {
        if (words != 0) {
            // The stop delay counts words, not seconds: 2,000 words at 60 s with 2 words per
            // record are 60,000 s, or 16:40:00.
            const quint32 s = quint32(image.stopDelay) * quint32(image.interval) / words;
            stopText = Sec2TimeControl(static_cast<int>(s)).toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
        }
        // The translated text may use other letters for days, hours and minutes. They are changed
        // to those of the parse pattern below, which would otherwise reject the text.
        stopText.replace(QLatin1Char('S'), QLatin1Char('h'))
            .replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!stopText.isEmpty())
            stopText[stopText.size() - 1] = QLatin1Char('s');
    } else if (words != 0) {
        const quint32 s = quint32(image.stopDelay) * quint32(image.interval) / words;
        stopText = Sec2TimeControl(static_cast<int>(s)).toString(QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
    }
    // "2003d 04h05m06s" becomes "003d 04h05m06s", so that the day number has three digits and fits
    // the millisecond section it is parsed into.
    stopText.remove(0, 1);
    stopDelayText = stopText;
    // The day count lands in the milliseconds, which the editor shows as days.
    QTime stopTime = QTime::fromString(stopText, QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    if (!stopTime.isValid())
        stopTime = QTime(0, 0);
    ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(kDurationOrigin, stopTime));
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(timeOfDay(qint64(image.startTempDelay) * 60));
    ui->m_spinBoxConfStartTemp->setRange(-40.0, celsius ? 80.0 : 176.0);
    double startTemp = image.startTempThreshold / 100.0;
    if (!celsius)
        startTemp = startTemp * 9 / 5 + 32;
    ui->m_spinBoxConfStartTemp->setValue(startTemp);
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & v7LcdMuStatus::StartTempDirection) ? 0 : 1);

    // 11. Memory.
    ui->m_progressBarMem->setMaximum(image.nbRecMax);
    ui->m_progressBarMem->setValue(image.nbRec);
    // The percentage is left out when the capacity is 0, as it would divide by it.
    if (image.nbRecMax != 0)
        ui->m_labelProgressBar->setText(tr("Memory Used:") +
                                        QString::asprintf(" %d%% %d/%d", int(image.nbRec) * 100 / int(image.nbRecMax),
                                                          int(image.nbRec), int(image.nbRecMax)));

    // 12. Trips.
    ui->m_lineEditConfCurrentTrip->setText(QString::number(image.tripNb));
    ui->m_lineEditConfMaxTrip->setText(QString::number(image.tripMax));

    // 13. Production labels while a production run is going.
    const int step = productionStep();
    if (step >= 1 && step <= 809) {
        ui->m_labelProdNbReset->setText(QString::number(image.nbReset));
        ui->m_labelProdNbRec->setText(QString::number(image.nbRec));
        ui->m_labelProdBatt->setText(QString::number(image.battPercent));
        ui->m_labelProdVersion->setText(ui->m_lineEditConfFirmwareVersion->text());
    }

    // 14. Calibration report lists and the document links.
    ui->m_tableWidgetCalRepLoggerList->setVisible(log->flagTemp);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(log->flagHum);
    UpdateQualityReportLink(ui, log);
    // Has to come after step 9: it copies the statement of accuracy box back into the image, and
    // before that step the box would still show the previous logger's choice.
    UpdateCalCertLink(ui, log);

    // 15. Calibration held in the logger.
    const bool raw = image.intTemp.alarm & AlarmRawCounts;
    ui->m_pushButtonCalRepAdj->setEnabled(!raw);
    ui->m_pushButtonCalRepAuto->setEnabled(!raw);
    MainWindow* window = mainWindow();
    const bool humCal = image.intHum.alarm & AlarmCalibrated;
    if (window && ((image.intTemp.alarm & AlarmCalibrated) || humCal)) {
        window->SetTextCalInfo(QString());
        window->SetTextCalInfo(QStringLiteral("Logger's content for Temperature:"));
        for (int i = 0; i < 6; ++i)
            window->SetTextCalInfo(QString::asprintf("c%d=%13.12f", i, double(image.intTemp.calibCoef[i])));
        if (humCal) {
            window->SetTextCalInfo(QStringLiteral("Logger's content for Humidity:"));
            window->SetTextCalInfo(
                QString::asprintf("y=%fx+%f", double(image.intHum.calibCoef[1]), double(image.intHum.calibCoef[0])));
        }
    }

    // 16. Calibration points kept in the image.
    if (mainApp) {
        // The calibration points share their memory with the second PDF block, so the same bytes
        // are read here as a table. A count outside 1 to 31 is taken to mean that there are no
        // points, and nothing is copied.
        const v7LcdMuCalTable* points = reinterpret_cast<const v7LcdMuCalTable*>(&image.pdf2);
        calTableStruct& table = mainApp->setting.calTable;
        table.calNbPoint = points->count;
        if (table.calNbPoint >= 1 && table.calNbPoint <= 31) {
            for (int i = 0; i < table.calNbPoint; ++i) {
                table.calRef[i] = points->reference[i] / 100.0;
                table.calLogg[i] = points->logger[i];
            }
            if (window)
                window->UpdateCalTable();
        }
    }

    // 17. Battery picture.
    const int vBatt = image.vBatt;
    const int level = vBatt >= 290 ? 4 : vBatt >= 270 ? 3 : vBatt >= 250 ? 2 : vBatt >= 230 ? 1 : 0;
    ui->m_labelBatt->show();
    ui->m_labelBatt->setStyleSheet(QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(level));

    // 18. Sensor button.
    if (log->firmware >= 1536) {
        ui->m_pushButtonSensor->show();
        ui->m_pushButtonSensor->setToolTip(GetSensorInfo());
    } else {
        ui->m_pushButtonSensor->hide();
    }

    // 19. Configure button.
    const bool armed = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked() ||
                       ui->m_checkBoxConfStartTemp->isChecked();
    const quint16 tripNb = image.tripNb;
    const quint16 tripMax = image.tripMax;
    bool allowed = armed;
    QString caption;
    // Checked first, since a logger without trips left cannot be configured whatever its battery
    // says: trip 3 of 3 already stops here. On hardware above 5 the caption shows voltage,
    // resistance and percentage; older hardware needs more than 2.69 V.
    if (tripNb >= tripMax) {
        caption = tr("No more trip available.");
        allowed = false;
    } else if (image.hardware > 5) {
        caption = tr("Configure") + QString::asprintf(" %3.2fV / %3.2f", vBatt / 100.0, image.battResistance / 100.0) +
                  QChar(0x03A9) + QString::asprintf(" = %d%%", int(image.battPercent));
    } else if (vBatt > 269) {
        caption = tr("Configure") + QString::asprintf(" %3.2fV", vBatt / 100.0);
    } else {
        caption = tr("Low Batt.") + QString::asprintf("%3.2fV", vBatt / 100.0);
        allowed = false;
    }
    ui->m_pushButtonConfigureLogger->setText(caption);
    ui->m_pushButtonConfigureLogger->setEnabled(allowed);
    ui->m_pushButtonCalOffsetConf->setEnabled(allowed);
    ui->m_pushButtonStartStopLogger->setEnabled(armed);
    ui->m_actionProgramLogger->setEnabled(allowed && (tripMax == 0xFFFF || tripNb < tripMax));

    // 20. Password: shown masked, never logged.
    ui->m_lineEditConfPassword->setText(QString());
    // The field was emptied just above, so a logger without a password does not keep showing the
    // previous one's. The same first-byte test as in CopyV7Lcd2Log tells whether one is stored.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    if (first != 0 && first != 0xFF && mainApp)
        ui->m_lineEditConfPassword->setText(mainApp->DecodePassword(ReadImageText(image.strPassword)));

    // 21. User offsets.
    const bool tempOffset = image.intTemp.alarm & AlarmUserOffset;
    ui->m_checkBoxCalOffsetTempEnable->setChecked(tempOffset);
    ui->m_spinBoxCalOffsetTemp->setEnabled(tempOffset);
    if (tempOffset)
        ui->m_spinBoxCalOffsetTemp->setValue(image.intTemp.calibCoef[0]);
    const bool humidity = status & v7LcdMuStatus::HumChannel;
    const bool humOffset = humidity && (image.intHum.alarm & AlarmUserOffset);
    ui->m_checkBoxCalOffsetHumEnable->setEnabled(humidity);
    ui->m_checkBoxCalOffsetHumEnable->setChecked(humOffset);
    ui->m_spinBoxCalOffsetHum->setEnabled(humOffset);
    if (humOffset)
        ui->m_spinBoxCalOffsetHum->setValue(image.intHum.calibCoef[0]);

    // 22. Reassessment window.
    const bool reassess = status2 & v7LcdMuStatus2::ReassessmentEnable;
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    qDebug("====> image.status2.bits.flagReassessmentEnable=%d image.reassessmentStart=%d", int(reassess),
           int(image.reassessmentStart));
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    if (reassess) {
        // Setting an editor emits its change signal just as a user's input does. The guard flag is
        // raised for that moment, so the window can tell the two apart.
        const auto guarded = [window](QDateTimeEdit* edit, const QDateTime& t) {
            if (window)
                window->flagUpdateGuard = true;
            edit->setDateTime(t);
            if (window)
                window->flagUpdateGuard = false;
        };
        guarded(ui->m_dateTimeEditReassessmentStart,
                log->startDateTime.addSecs(qint64(image.reassessmentStart) * image.interval));
        guarded(ui->m_dateTimeEditReassessmentStop,
                log->startDateTime.addSecs(qint64(image.reassessmentEnd) * image.interval));
    }

    // 23. Comment of the recording.
    ui->m_lineEditAddEditText2Graph->setText(comment);

    // 24. RTD probe controls.
    QAbstractButton* rtdClear[2] = {ui->m_pushButtonCalRtdRefClear, ui->m_pushButtonCalRtdCurClear};
    QLineEdit* rtdEdit[2] = {ui->m_lineEditCalRtdRef, ui->m_lineEditCalRtdCur};
    const quint32 rtd[2] = {image.RtdRef, image.RtdCur};
    // On hardware below 5 the probe fields are disabled and emptied, so the two values in the
    // image are not shown there.
    const bool rtdOn = image.hardware >= 5;
    ui->m_pushButtonCalRtdRefCalc->setEnabled(rtdOn);
    ui->m_pushButtonCalRtdCurCalc->setEnabled(rtdOn);
    for (int i = 0; i < 2; ++i) {
        rtdClear[i]->setEnabled(rtdOn);
        rtdEdit[i]->setEnabled(rtdOn);
        rtdClear[i]->setChecked(rtdOn && rtd[i] != 0);
        rtdEdit[i]->setText(rtdOn ? QString::asprintf("%u", rtd[i]) : QString());
    }
}

void Cv7LcdMu::PopulateLogFromControls(Ui::MainWindow* ui, int)
{
    const bool celsius = displayCelsius();
    // The reverse of the conversion in UpdateControls. Editors show the display unit, while the
    // image keeps Celsius.
    const auto toCelsius = [celsius](double v) { return celsius ? v : (v - 32) * 5 / 9; };

    // 1. Identity, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());

    // 2. Configuration mark, external-probe model, "written by the program" alarm bit.
    image.configMark = 2;
    // Looks at the name that was written into the image just above, so the identity has to be
    // stored before this step.
    if (endsWithAny(latin1Text(image.strName, sizeof image.strName), {"E", "EC", "EL"}))
        image.status |= v7LcdMuStatus::ExtProbeModel;
    image.intTemp.alarm |= AlarmWritten;

    // 3.-6. Alarms; delays are kept in samples, so they need an interval.
    const AlarmEditors temp = tempEditors(ui);
    for (int k = 0; k < 4; ++k) {
        setBit(image.intTemp.alarm, quint16(1u << k), temp.check[k]->isChecked());
        image.intTemp.threshold[k] = toHundredths(toCelsius(temp.spin[k]->value()));
    }
    // The new interval must be stored before the delays and the stop delay below, because both are
    // converted with it.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = static_cast<int>(quint32(image.interval));
    const auto samples = [this, interval](QDateTimeEdit* edit) {
        // The division drops the rest: 50 s at an interval of 60 s gives 0 samples. A delay of 0
        // switches that alarm rule off in the evaluation.
        return quint16(DateTimeControl2Sec(edit->dateTime()) / interval);
    };
    // With an interval of 0 the stored delays are kept, since there is nothing to divide by.
    if (interval != 0)
        for (int k = 0; k < 4; ++k) {
            image.intTemp.delayConsecutive[k] = samples(temp.delay[k]);
            image.intTemp.delayCumulative[k] = samples(temp.total[k]);
        }
    // Without a humidity channel the humidity fields of the image stay as they were, whatever the
    // disabled editors show.
    if (image.status & v7LcdMuStatus::HumChannel) {
        const AlarmEditors hum = humEditors(ui);
        for (int k = 0; k < 4; ++k) {
            setBit(image.intHum.alarm, quint16(1u << k), hum.check[k]->isChecked());
            image.intHum.threshold[k] = toHundredths(hum.spin[k]->value());
            if (interval != 0) {
                image.intHum.delayConsecutive[k] = samples(hum.delay[k]);
                image.intHum.delayCumulative[k] = samples(hum.total[k]);
            }
        }
    }

    // 7. Start delay.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));

    // 8. Stop delay: the editor shows days in its millisecond section; a leading "2"
    //    turns the text back into a four-digit year for parsing.
    QString text = ui->m_dateTimeEditConfStopDelay->text();
    if (languageIndex() == 2) {
        text.replace(QLatin1Char('S'), QLatin1Char('h'))
            .replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!text.isEmpty())
            text[text.size() - 1] = QLatin1Char('s');
    } else {
        text.replace(QLatin1Char('u'), QLatin1Char('h'));
    }
    if (interval != 0) {
        // The editor's "003d 04h05m06s" becomes "2003d 04h05m06s", which parses as the year 2003.
        // DateTimeControl2Sec then reads that year as 3 days.
        const QDateTime duration =
            QDateTime::fromString(QLatin1Char('2') + text, QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
        // An unreadable text keeps the stop delay rather than storing zero.
        if (duration.isValid()) {
            // Stored in words, the reverse of the calculation in UpdateControls: 60,000 s at 60 s
            // with 2 words per record give 2,000.
            image.stopDelay = quint32(qint32(WordsPerRecord(image.status)) * DateTimeControl2Sec(duration) / interval);
            stopDelayText = text;
        }
    }

    // 9. Programmed start and stop.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());

    // 10. Options.
    setBit(image.status, v7LcdMuStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    setBit(image.status, v7LcdMuStatus::StartOnTemp, ui->m_checkBoxConfStartTemp->isChecked());
    setBit(image.status, v7LcdMuStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    setBit(image.status, v7LcdMuStatus::StartAtTime, ui->m_checkBoxConfStartTime->isChecked());
    setBit(image.status, v7LcdMuStatus::StopAtTime, ui->m_checkBoxConfStopTime->isChecked());
    setBit(image.status, v7LcdMuStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());
    setBit(image.status2, v7LcdMuStatus2::LoopMode, ui->m_checkBoxConfLoopMode->isChecked());
    setBit(image.status2, v7LcdMuStatus2::TripMode, ui->m_checkBoxConfTPXEnable->isChecked());
    setBit(image.intTemp.flag, FlagDisplayNotAlwaysOn, !ui->m_checkBoxConfLcdAlwaysOn->isChecked());
    setBit(image.status, v7LcdMuStatus::ManualRestart, ui->m_checkBoxConfManualRestartEnable->isChecked());
    setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());
    ui->m_checkBoxConfManualResetAlarms->hide();

    // 11. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    tempDelay->setDate(kDurationOrigin);
    const QTime delayTime = tempDelay->time();
    // Kept in whole minutes, so the seconds of the editor are dropped. UpdateControls multiplies
    // by 60 to show the delay again.
    image.startTempDelay = quint16(delayTime.hour() * 60 + delayTime.minute());
    image.startTempThreshold = toHundredths(toCelsius(ui->m_spinBoxConfStartTemp->value()));
    setBit(image.status, v7LcdMuStatus::StartTempDirection, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 12. Calibration dates: day, month, year - 2000.
    const auto storeDate = [](quint8* field, const QDateEdit* edit) {
        const QDate d = edit->date();
        // The editor's minimum stands for a date the logger does not hold: keep its bytes.
        if (d == edit->minimumDate() && !QDate(2000 + field[2], field[1], field[0]).isValid())
            return;
        field[0] = quint8(d.day());
        field[1] = quint8(d.month());
        // The low byte of year + 48 equals year - 2000, as in DateTimeControl2Rtcc, but here it is
        // stored as a plain number and not in decimal-coded digits.
        field[2] = quint8((d.year() + 48) & 0xFF);
    };
    storeDate(image.calDate, ui->m_dateEditConfCalDate);
    storeDate(image.calDueDate, ui->m_dateEditConfCalDue);

    // 13. Trips (0 when not a number).
    image.tripNb = ui->m_lineEditConfCurrentTrip->text().toUShort();
    image.tripMax = ui->m_lineEditConfMaxTrip->text().toUShort();

    // 14. Password: the whole field is rewritten, so no byte of an older password stays.
    const QString password = ui->m_lineEditConfPassword->text();
    std::memset(image.strPassword, 0, sizeof image.strPassword);
    if (!password.isEmpty() && mainApp)
        WriteImageText(image.strPassword, mainApp->EncodePassword(password));

    // 15. User offsets.
    if (ui->m_checkBoxCalOffsetTempEnable->isChecked()) {
        // A user offset takes the place of the calibration polynomial: the constant term holds the
        // offset and the others become 0. When the box is unchecked, only the user offset bit is
        // cleared; the coefficients and the other two bits stay.
        image.intTemp.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        image.intTemp.calibCoef[0] = float(ui->m_spinBoxCalOffsetTemp->value());
        for (int i = 1; i < 7; ++i)
            image.intTemp.calibCoef[i] = 0.0f;
    } else {
        setBit(image.intTemp.alarm, AlarmUserOffset, false);
    }
    if (ui->m_checkBoxCalOffsetHumEnable->isChecked()) {
        image.intHum.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        image.intHum.calibCoef[0] = float(ui->m_spinBoxCalOffsetHum->value());
        image.intHum.calibCoef[1] = 0.0f;
    } else {
        setBit(image.intHum.alarm, AlarmUserOffset, false);
    }
}

void Cv7LcdMu::PrepareLogger(loggerStruct* log)
{
    // The image that gets prepared is that of the record's own driver if it has one. The settings
    // come from this object's application, or from defaults when there is none.
    Cv7LcdMu* driver = log->m_v7LcdMu ? log->m_v7LcdMu : this;
    v7LcdMuImage& im = driver->image;
    static const settingStruct defaults;
    const settingStruct& s = mainApp ? mainApp->setting : defaults;

    // 1. A fresh recording: run flags and counts cleared.
    im.status |= v7LcdMuStatus::Prepared;
    // Clears the flags of the previous run, bits 0 and 7, the stopped flag and bits 16 to 23. With
    // the count set to 0 as well, the old recording is no longer referred to.
    im.status &= ~(quint32(1u << 0) | v7LcdMuStatus::Stopped | quint32(1u << 7) | 0x00FF0000u);
    im.nbRec = 0;
    im.prepareClear = 0;

    // 2. Triggered alarms and statistics.
    im.intTemp.alarm &= quint16(~0x0F00u);
    im.intTemp.max = qint16(im.intTemp.rangeLow);
    im.intTemp.avg = qint16(0);
    im.intTemp.min = qint16(im.intTemp.rangeHigh);
    im.intHum.alarm &= quint16(~0x0F00u);
    im.intHum.max = qint16(0);
    im.intHum.min = qint16(0);
    im.intHum.avg = qint16(0);

    // 3.-5. PDF size and the settings the logger uses for its own reports.
    im.pdfSize = driver->pdfFileSize;
    setBit(im.status, v7LcdMuStatus::Fahrenheit, !displayCelsius());
    static const char separators[] = {'\t', ';', ',', ' '};
    // An index outside the table gives a semicolon instead of reading past its end.
    im.csvSeparator = quint8(s.csvSepIndex >= 0 && s.csvSepIndex < 4 ? separators[s.csvSepIndex] : ';');
    im.decimalChar = quint8(s.csvDecIndex == 1 ? ',' : '.');
    im.activationEnergy = float(s.mktActivationEvergy);
    im.intTemp.language = quint8(s.language);
    im.intTemp.startButtonDelay = quint8(s.startButtonDelay);

    // 6.
    if (im.setting308 == 0)
        im.setting308 = quint16(3600);

    // 7.-8. Default polynomial of the first hardware's firmwares.
    const quint16 v = quint16(im.hardware | (im.firmware << 8));
    const bool firstHardware = im.hardware == 1;
    // First hardware below firmware 23 gets the default polynomial written and marked as
    // calibrated. Firmware 15 is the one exception.
    if (v < 0x1701 && v != 0x0F01 && firstHardware) {
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = kDefaultPolynomial[i];
        im.intTemp.alarm |= AlarmCalibrated;
    }
    // From firmware 23 on, the default polynomial is not to pass for a calibration, so the mark is
    // removed when the constant term is the default one. The exact comparison works because the
    // same float constant was stored.
    if (v >= 0x1701 && firstHardware && (im.intTemp.alarm & AlarmCalibrated) &&
        float(im.intTemp.calibCoef[0]) == kDefaultPolynomial[0])
        setBit(im.intTemp.alarm, AlarmCalibrated, false);
    setBit(im.intTemp.alarm, AlarmRawCounts, s.flagRawData);
    // On the older firmware the calibrated mark is the opposite of the raw data setting. This
    // comes after the default polynomial step and therefore overrides the mark set there.
    if (v < 0x1701 && firstHardware)
        setBit(im.intTemp.alarm, AlarmCalibrated, !s.flagRawData);

    // 9. Display forced on.
    setBit(im.status, v7LcdMuStatus::LcdForcedOn, s.flagForceLcdOn);
    // Comes after the setting was applied, so for these model endings the display is forced on
    // even when the setting says otherwise.
    if (endsWithAny(log->strName, {"E", "ET", "K1", "C", "KB", "-D"}))
        im.status |= v7LcdMuStatus::LcdForcedOn;

    // 10. Who prepared the logger, and when (at most 10 characters).
    WriteImageText(im.strName1, loggedUserShortName().left(11).toLatin1());
    // The field is used for ten characters and a closing NUL, which this line ensures whatever
    // WriteImageText did with the eleventh.
    im.strName1[10] = 0;
    const QDate today = Clock::now().date();
    im.userDate[0] = quint8(today.day());
    im.userDate[1] = quint8(today.month());
    im.userDate[2] = quint8(today.year() - 2000);

    // 11.
    im.reserved596[2] = 0x00;
    im.reserved596[3] = 0x00;
    im.reserved596[4] = 0xF0;
    im.reserved596[5] = 0x00;

    // 12. Logger options of the newer hardware.
    setBit(im.status2, quint32(1u << 3), false);
    setBit(im.status2, quint32(1u << 4), im.hardware >= 6 && im.firmware >= 3 && (s.loggerStatus & 0x2));
}

bool Cv7LcdMu::LoadTemplate(const QString& path)
{
    // Read the template apart first: an unreadable file, or one of another kind of
    // logger, leaves this logger's image untouched. Another model of this family is
    // taken, its model name with it (a factory-blank logger gets its model this way).
    Cv7LcdMu probe;
    // The probe has no parent, so it gets the application pointer and the settings from this
    // object. It then decodes under the same conditions as the real load below.
    probe.mainApp = mainApp;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;
    if (probe.image.header != image.header || probe.image.loggerType != image.loggerType)
        return false;
    const QByteArray ownModel = ReadImageText(image.strName);

    // 1. What stays of the logger itself.
    const v7LcdMuImage logger = image;
    // The copy of the logger's image is taken before the template overwrites it. A serial ending
    // in six zeros counts as blank, like the one PopulateNewLog writes, and is then replaced by
    // the template's.
    const bool keepSerial = !ReadImageText(logger.strSerial).endsWith("000000");
    const bool keepPoints = ownModel.endsWith("EL");

    // 2.
    if (!LoadLoggerFile(path, false)) {
        // The file was readable a moment ago but may have changed since. The image goes back to
        // the logger's own, so it does not keep half of a template.
        image = logger;
        return false;
    }

    // 3. Identity, firmware and calibration written back.
    image.header = logger.header;
    image.loggerType = logger.loggerType;
    image.hardware = logger.hardware;
    image.firmware = logger.firmware;
    image.firmwareLetter = logger.firmwareLetter;
    if (keepSerial)
        std::memcpy(image.strSerial, logger.strSerial, sizeof image.strSerial);
    // The two masks complete each other to 0xFFFF, so each bit has one source. Bits 15, 13, 12, 6
    // and 5 come from the logger, among them the calibration mark and the statement of accuracy.
    // The enabled levels and the other bits come from the template.
    image.intTemp.alarm = quint16((image.intTemp.alarm & 0x4F9F) | (logger.intTemp.alarm & 0xB060));
    image.intHum.alarm = quint16((image.intHum.alarm & 0x4F9F) | (logger.intHum.alarm & 0xB060));
    std::memcpy(image.intTemp.calibCoef, logger.intTemp.calibCoef, sizeof image.intTemp.calibCoef);
    image.intHum.calibCoef[0] = logger.intHum.calibCoef[0];
    image.intHum.calibCoef[1] = logger.intHum.calibCoef[1];
    std::memcpy(image.calDate, logger.calDate, sizeof image.calDate);
    std::memcpy(image.calDueDate, logger.calDueDate, sizeof image.calDueDate);
    // The battery is this logger's: the configure button must not judge another's.
    image.vBatt = logger.vBatt;
    image.battResistance = logger.battResistance;
    image.battPercent = logger.battPercent;
    // For models ending in "EL" the calibration points live in the second PDF block, which the
    // template has just overwritten, so that part is copied back.
    if (keepPoints)
        std::memcpy(&image.pdf2, &logger.pdf2, sizeof(v7LcdMuCalTable));

    // 4.-5. The template's reassessment and recorded words are not this logger's.
    setBit(image.status2, v7LcdMuStatus2::ReassessmentEnable, false);
    image.reassessmentStart = quint16(0);
    image.reassessmentEnd = quint16(0);
    // The template's recorded words are still in `rawData`; a count of 0 keeps them from being
    // shown as this logger's recording.
    image.nbRec = quint16(0);
    return true;
}

void Cv7LcdMu::UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = latin1Text(image.strSerial, sizeof image.strSerial);
    log->strName = latin1Text(image.strName, sizeof image.strName);

    QString year = QStringLiteral("2018");
    const QString& serialImage = log->strSerialImage;
    // The third character of the serial gives the year: "9" is 2019, "A" is 2020, and so on up to
    // "F" for 2025. Shorter serials and other characters keep 2018.
    if (serialImage.size() > 2) {
        static const char* const years[] = {"2019", "2020", "2021", "2022", "2023", "2024", "2025"};
        const int i = QStringLiteral("9ABCDEF").indexOf(serialImage.at(2));
        if (i >= 0)
            year = QLatin1String(years[i]);
    }
    QString html = QStringLiteral("Quality Report").toHtmlEscaped();
    // The link is built only for a serial that passes this test. Otherwise the label shows the
    // plain text without a link.
    if (VendorLink::isSafeSerial(log->strSerial))
        html = VendorLink::anchor(
            VendorLink::document(QStringLiteral("/Quelvo/%1/QualityReport_%2.pdf")
                                     .arg(year, VendorLink::encode(log->strSerial))),
            QStringLiteral("Quality Report"));
    VendorLink::show(ui->m_labelQualityReport, html);
}

void Cv7LcdMu::UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = latin1Text(image.strSerial, sizeof image.strSerial);
    // Copies the check box into the image, so the box must already show this logger's state when
    // the method is called.
    setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());

    const QString& serial = log->strSerialImage;
    const bool safe = VendorLink::isSafeSerial(serial);
    QString html;
    if (log->strName == QLatin1String("Solvan-R") || log->strName == QLatin1String("Solvan-RE") ||
        log->strName == QLatin1String("Solvan-RH")) {
        bool ok = false;
        // Reads the third and fourth characters as one hexadecimal number: "8A" is 0x8A and passes
        // the limit of 0x85. Older or unreadable serials get the general document.
        const int v = serial.mid(2, 2).toInt(&ok, 16);
        QString path = QStringLiteral("/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7LcdMu.pdf");
        if (ok && v >= 0x85 && safe) {
            const QChar c = serial.at(2);
            // "8" and "9" stand for 2018 and 2019, and the letters count on from 2020: "A" is 10,
            // so 2010 + 10 = 2020.
            const int year = c == QLatin1Char('8')   ? 2018
                             : c == QLatin1Char('9') ? 2019
                                                     : 2010 + QString(c).toInt(nullptr, 16);
            // The default path doubles as a pattern: its model part is replaced by the serial and
            // its folder part by the year.
            path.replace(QLatin1String("v7LcdMu"), VendorLink::encode(serial));
            path.replace(QLatin1String("calCert"), QString::asprintf("%04d", year));
        }
        html = VendorLink::anchor(VendorLink::document(path), QStringLiteral("Statement of Accuracy"));
    } else if (safe) {
        html = VendorLink::anchor(
            VendorLink::document(QStringLiteral("/Brelvana/calCert/CalCert_%1_Latest.pdf").arg(VendorLink::encode(serial))),
            QStringLiteral("Calibration Report"));
    } else {
        html = QStringLiteral("Calibration Report").toHtmlEscaped();
    }
    VendorLink::show(ui->m_labelCalCert, html);

    // A date editor ignores an invalid date and would keep the previous logger's; a logger
    // without the date shows the editor's minimum instead, which read-back leaves alone.
    const auto showDate = [](QDateEdit* edit, const quint8* field) {
        // Stored as day, month and year - 2000 in plain numbers. A field of zeros is not a valid
        // date, which marks a logger without one.
        const QDate date(2000 + field[2], field[1], field[0]);
        edit->setDate(date.isValid() ? date : edit->minimumDate());
    };
    showDate(ui->m_dateEditConfCalDate, image.calDate);
    showDate(ui->m_dateEditConfCalDue, image.calDueDate);
}

QString Cv7LcdMu::GetSensorInfo() const
{
    struct Line
    {
        quint16 bit;
        const char* label;
        const char* sensor;
        const char* range;
    };
    // Each row ties a bit of the sensor word to one line of the tool tip. Bit 3 appears twice
    // because that sensor measures both temperature and humidity. A logger with several bits set
    // gets a line for each matching row, in this order.
    static const Line lines[] = {
        {1u << 2, "Temperature Int.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 6, "Temperature Ext.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 3, "Temperature Int.:", "SHT40 - Accuracy:\u00b10.2\u00b0C\t\t", "Range:-40 +80\u00b0C"},
        {1u << 3, "Humidity Int.:", "SHT40 - Accuracy:\u00b11.8%R.H.", "Range:0 +100%"},
        {1u << 0, "Temperature Int.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 1, "Temperature Ext.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 4, "Temperature Ext.:", "RTD - Accuracy:\u00b10.5\u00b0C", "Range:-200 +200\u00b0C"},
    };
    QString text = latin1Text(image.strName, sizeof image.strName);
    const quint16 sensor = image.sensor;
    for (const Line& l : lines)
        if (sensor & l.bit)
            text += QStringLiteral("\r\n") + QString::fromUtf8(l.label) + QLatin1Char('\t') +
                    QString::fromUtf8(l.sensor) + QLatin1Char('\t') + QString::fromUtf8(l.range);
    return text;
}
