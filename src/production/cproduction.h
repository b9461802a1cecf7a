#pragma once
#include <QDate>
#include <QObject>
#include <QString>

class CMainApp;
class QTimer;
struct loggerStruct;
struct settingStruct;

// Production sequencer: one step every 100 ms while production is enabled
// (bit 0 of the setting prodStatus), which every start switches off. Also gives the
// production serial numbers and keeps the yearly production log.
class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(QObject* parent = nullptr);

    // Step 0 keeps the sequence where it is; another step restarts it there.
    void Process(int step);
    int CurrentStep() const { return currentStep; }

    // ---- serial numbers and description numbers ----
    // Proposes the serial of the next logger, stores it in prodSerial and returns it.
    QString GenerateSerial(settingStruct* settings);
    // The prefix and the highest serial body found in the production year folder;
    // the prefix alone when no file qualifies, empty without a year folder.
    QString SearchForLatestSerialInProductionPath(const QString& prefix);
    // Advances prodSerial by one and stores the settings.
    void IncrementSerial();
    // Advances the number that ends prodDescriptionNumber (not stored here).
    void IncrementDescriptionNumber();

    // Year character of a serial: one base-36 digit of year - 2010, so 2010 to 2025
    // read as before ("0" to "F") and 2026 is "G", keeping serials eight characters.
    static QString SerialYear(int year);
    // The serial built from a prefix and a day: prefix, year, month, "0001".
    static QString BuildSerial(const QString& prefix, const QDate& day);

    // ---- yearly production log and history ----
    // Appends the run's row to the year's log (header first in a new file); false
    // when the row could not be written.
    bool SaveLog(loggerStruct* log, const QString& result);
    // False for an empty serial or when the logger's newest earlier run failed.
    bool CheckHistoryFile(const QString& serial);
    // The logger's newest history line, separators turned into ",", line end kept.
    QString GetLastHistoryLine(const QString& serial);
    // The same search, telling in trace every file searched ("*.csv" under the
    // production folder), each line of the logger ("\t" + line) and, last, "-->" + the newest.
    QString TraceHistory(const QString& serial, QStringList* trace);
    // Path of the log of a year.
    QString LogFilePath(int year) const;
    // The separator of the log from csvSepIndex.
    QString Separator() const;

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    settingStruct* settings = nullptr;
    QTimer* timer;
    int currentStep = 0;

private:
    QString SearchHistory(const QString& serial, bool skipHistoryResults, QStringList* trace = nullptr);
};
