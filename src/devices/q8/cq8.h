#pragma once
// Driver of the second logger series (device type 32): its recording is a file whose
// first 784 bytes are the series' configuration record, read straight into the
// recording record, shown in the configuration tab and edited there in memory.
// The driver holds no state of its own.
#include <QDateTime>
#include <QObject>
#include <QString>

struct loggerStruct;
namespace Ui {
class MainWindow;
}

// The series' clock record: binary (not BCD) fields, byte 0 in the low byte.
struct rtccTimeDate
{
    quint8 year;     // year - 2000
    quint8 zero;
    quint8 day;
    quint8 month;
    quint8 hour;
    quint8 weekDay;  // 1 = Monday
    quint8 second;
    quint8 minute;
};
static_assert(sizeof(rtccTimeDate) == 8, "clock record is 8 bytes");

class CQ8 : public QObject
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 784;

    explicit CQ8(QObject* parent = nullptr);

    // Reads the file's first 784 bytes into the record (bytes past the file read 0).
    bool LoadLogger(const QString& path, loggerStruct* log);
    // Writes the record's 784 bytes, whole or not at all.
    bool SaveLogger(const QString& path, loggerStruct* log);
    // The configuration tab (src/configtabs): the record shown, and read back.
    void UpdateControls(Ui::MainWindow* ui, loggerStruct* log);
    void PopulateLogFromControls(Ui::MainWindow* ui, loggerStruct* log);

    QDateTime Rtcc2DateTimeControl(rtccTimeDate rtcc) const;
    rtccTimeDate DateTimeControl2Rtcc(const QDateTime& t) const;
    QDateTime Sec2TimeControl(int seconds) const;
    // Days read modulo 100, as the series' editors hold them.
    int TimeControl2Sec(const QDateTime& t) const;
};
