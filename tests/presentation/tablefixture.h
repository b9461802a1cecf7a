#pragma once
// Recordings for the data-table tests: an application object with the factory
// settings, whose open recordings the real drivers made from volumes laid out by the
// logger-volume library, and a table widget to fill.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "csettings.h"
#include "ctable.h"
#include "decodedrecording.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "lcdpdffirmware.h"
#include "loggervolume.h"

#include <QDir>
#include <QDirIterator>
#include <QTableWidget>
#include <ctime>
#include <functional>

Q_DECLARE_METATYPE(LoggerVolume::Params)

// TZ for the life of the object; the test kit's zone comes back after it.
struct ZoneRule
{
    const QByteArray saved = qgetenv("TZ");
    explicit ZoneRule(const QByteArray& rule)
    {
        qputenv("TZ", rule);
        tzset();
    }
    ~ZoneRule()
    {
        qputenv("TZ", saved);
        tzset();
    }
};

// The files below folder whose names end with suffix, as saving left them.
inline QStringList filesIn(const QString& folder, const QString& suffix)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            found << path;
    }
    return found;
}

struct TableFixture
{
    CMainApp app;
    QTableWidget table;

    TableFixture()
    {
        CSettings(nullptr, &app.setting).SetAllDefault();
        app.setting.modeCelsius = true;
    }

    QString root() const
    {
        const QString r = QDir(testkit::volumes()).filePath(QString::number(app.loggerList.size()));
        QDir(r).removeRecursively();
        QDir().mkpath(r);
        return r;
    }

    // Loads the laid-out data file with a new driver of the application and keeps the
    // decoded recording. Returns its index.
    template <class Driver>
    int keep(const QString& path, const std::function<void(Driver&)>& alter, bool knowsPath)
    {
        auto* driver = new Driver(&app);
        loggerStruct log;
        if (!decodeRecording(*driver, path, alter, knowsPath, &log))
            return -1;
        app.loggerList << log;
        return app.loggerList.size() - 1;
    }

    // Lays out the volume, loads it, lets alter change the image, then copies and
    // decodes the recording as a download does. Returns its index.
    int add(const LoggerVolume::Params& p, const std::function<void(Cv7LcdMu&)>& alter = {})
    {
        return keep(LoggerVolume::layOut(root(), p), alter, true);
    }

    int addMultiUse(const LoggerVolume::Params& p, const std::function<void(Cv7Mu&)>& alter = {})
    {
        return keep(LoggerVolume::layOut(root(), p), alter, false);
    }

    // withTemplate: the logger PDF written and located into the image, as configuring does.
    int addSingleSensor(const LoggerVolume::Params& p, const std::function<void(Cv7Lcd&)>& alter = {},
                        bool withTemplate = false)
    {
        const QString path = LoggerVolume::layOut(root(), p);
        if (withTemplate && !path.isEmpty() && !LcdPdfFirmware::installTemplate(path, nullptr))
            return -1;
        return keep(path, alter, true);
    }

    // A box logger: its volume with the located logger PDF, loaded and decoded.
    int addBox(const BoxVolume::Params& p, const std::function<void(CkPod&)>& alter = {})
    {
        const QString path = BoxVolume::layOut(root(), p);
        if (path.isEmpty() || !BoxVolume::installTemplate(path))
            return -1;
        return keep(path, alter, true);
    }

    // The memory image of a recording's driver, as bytes, to set fields the table
    // reads after the recording was decoded.
    uchar* image(int index)
    {
        loggerStruct& rec = app.loggerList[index];
        if (rec.m_v7Mu)
            return reinterpret_cast<uchar*>(&rec.m_v7Mu->image);
        if (rec.m_v7Lcd)
            return reinterpret_cast<uchar*>(&rec.m_v7Lcd->image);
        if (rec.m_v7LcdMu)
            return reinterpret_cast<uchar*>(&rec.m_v7LcdMu->image);
        return reinterpret_cast<uchar*>(&rec.m_kPod->image);
    }
    void setU8(int index, int offset, quint8 v) { image(index)[offset] = v; }
    void setU16(int index, int offset, quint16 v)
    {
        setU8(index, offset, quint8(v));
        setU8(index, offset + 1, quint8(v >> 8));
    }
    void setU32(int index, int offset, quint32 v)
    {
        setU16(index, offset, quint16(v));
        setU16(index, offset + 2, quint16(v >> 16));
    }
    quint32 u32(int index, int offset)
    {
        const uchar* b = image(index);
        return quint32(b[offset]) | quint32(b[offset + 1]) << 8 | quint32(b[offset + 2]) << 16 | quint32(b[offset + 3]) << 24;
    }

    // By the model's name, as the poll picks the driver.
    int addAny(const LoggerVolume::Params& p)
    {
        if (LoggerVolume::isMultiUse(p.model))
            return addMultiUse(p);
        if (LoggerVolume::isSingleSensorLcd(p.model))
            return addSingleSensor(p);
        return add(p);
    }

    static LoggerVolume::Params recording(const QString& model, const QVector<double>& temps,
                                          const QDateTime& start = QDateTime(QDate(2024, 3, 15), QTime(10, 0)),
                                          const QString& serial = "A1234567")
    {
        LoggerVolume::Params p;
        p.model = model;
        p.label = model;
        p.serial = serial;
        p.temperatures = temps;
        p.start = start;
        return p;
    }

    QList<int> all() const
    {
        QList<int> list;
        for (int i = 0; i < app.loggerList.size(); ++i)
            list << i;
        return list;
    }

    // Builds the table as the main window does.
    int fill(QList<int> selection)
    {
        app.table->InitTable(&table, &selection);
        return app.table->FillTable(&table, &selection);
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = table.item(row, column);
        return item ? item->text() : QString();
    }
    // The cells of a row from column 0 to last, joined by "|".
    QString rowText(int row, int last) const
    {
        QStringList cells;
        for (int c = 0; c <= last; ++c)
            cells << cell(row, c);
        return cells.join('|');
    }
    // Saves recording 0 by the automation into folder; true when it wrote one text export
    // and one report, whose paths are given back.
    bool saveOneTxtAndPdf(const QString& folder, QString* txt, QString* pdf)
    {
        app.currentLogger = 0;
        app.selectedLoggers = {0};
        app.SaveFileAutomation();
        const QStringList texts = filesIn(folder, ".txt"), reports = filesIn(folder, ".pdf");
        *txt = texts.value(0);
        *pdf = reports.value(0);
        return texts.size() == 1 && reports.size() == 1;
    }
    QStringList header() const
    {
        QStringList titles;
        for (int c = 0; c < table.columnCount(); ++c)
            titles << (table.horizontalHeaderItem(c) ? table.horizontalHeaderItem(c)->text() : QString());
        return titles;
    }
};
