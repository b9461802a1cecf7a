#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class CMainApp;
class MainWindow;
class QTimer;
struct loggerStruct;
struct settingStruct;

// Production sequencer: one step every 100 ms while production is enabled
// (bit 0 of the setting prodStatus), which every start switches off; while it is off
// and no run ends, the timer only looks once a second, with the logger poll. Also
// gives the production serial numbers and keeps the yearly production log.
class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(QObject* parent = nullptr);

    // One tick of the production run. start 0 continues; another step (1 from the
    // logger poll) restarts the run there. A call made while a tick is still running
    // (under a warning box or the firmware dialog) does nothing.
    void Process(int start);
    // Switches production off, in the settings store too, ends the run and shows the
    // production tab with Enable off: at a logout and for a user without the right.
    // Called under a running step, the run ends when that step returns.
    void Disable();
    // Production writes to loggers: only a user with the configure (or admin) right.
    bool MayRun() const;
    int CurrentStep() const { return currentStep; }
    QTimer* StepTimer() const { return timer; }
    // A running step timer ticks every 100 ms while production is on or a run ends,
    // else every second. Called at each tick and where production is switched on.
    void KeepPace();
    // The last result line of a run ("Done...", "ERROR...").
    QString ResultLine() const { return resultLine; }

    // What the end of a run reads of its logger, kept when the steps after the
    // configuration start: a logger that leaves once turned off is still logged.
    struct RunCopy
    {
        bool valid = false;
        int loggerType = 0;
        QString strName;
        QByteArray image;
        QDateTime loggerDateTime;
        QString serial;
    };
    static RunCopy CopyOf(const loggerStruct& log);

    // ---- serial numbers and description numbers ----
    // Proposes the serial of the next logger, stores it in prodSerial and returns it.
    QString GenerateSerial(settingStruct* settings);
    // The prefix and the highest serial body found in the production year folder;
    // the prefix alone when no file qualifies, empty without a year folder.
    QString SearchForLatestSerialInProductionPath(const QString& prefix);
    // Advances prodSerial by one and stores the settings; false when they were not stored.
    bool IncrementSerial();
    // Stores prodSerial as used (the latest serial of its prefix, which the next
    // GenerateSerial continues after) before a run gives it to a logger; false when
    // the settings could not be stored, and the serial must not be used.
    bool StoreUsedSerial();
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
    bool SaveLog(const RunCopy& run, const QString& result);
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
    // A live-value limit of the sensor check as the production tab stored it; an empty
    // text is 0. False for a text that is no number: the check then stops the run.
    static bool ReadLimit(const QString& stored, double* value);

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    settingStruct* settings = nullptr;
    QTimer* timer;
    int currentStep = 0;

private:
    // ---- the step machine ----
    void Step(loggerStruct* rec);
    void SetInfo(const QString& text);
    // The status bar says why a file of the run was not written, naming it.
    void SayNotSaved(const QString& path);
    void Warn(const QString& text);
    // A file of the run: prodPath + "/" + serial + date-time + suffix.
    QString RunFileName(const QString& suffix, bool loggerPdf = false) const;
    bool FolderExists() const;
    bool ModelTest(loggerStruct* rec);
    // The run's phases, each a range of step numbers.
    void StepBeginRun(loggerStruct* rec, quint32 status);
    void StepCheckRecording(loggerStruct* rec, quint32 status);
    void StepSaveFiles(loggerStruct* rec, quint32 status, MainWindow* window);
    void StepCheckLogger(loggerStruct* rec, quint32 status, MainWindow* window);
    void StepCalibrateAndConfigure(loggerStruct* rec, quint32 status, MainWindow* window);
    void StepEndRun(loggerStruct* rec, quint32 status);
    void StepSaveVtd(loggerStruct* rec);
    bool StepReadSensor(loggerStruct* rec);
    bool StepCheckClock(loggerStruct* rec);
    void StepTemplate(loggerStruct* rec);
    void StepConfigure(loggerStruct* rec);
    void StepDoubleCheck(loggerStruct* rec);
    void StepResult(loggerStruct* rec);

    bool processing = false;  // re-entrancy guard
    int countdown = 0;
    bool clearInfo = true;
    QString clockText;
    QString resultLine;
    // Run result state, cleared at every start.
    bool errorFlag = false;
    bool clockFlag = false;
    bool firmwareFlag = false;
    bool dataFlag = false;
    bool battFlag = false;
    int resetCount = 0;
    bool doubleCheckFlag = false;
    bool historyFlag = false;
    double lastTemp = 0;
    double lastHum = 0;
    QStringList failedFiles;  // file steps whose save failed, by name
    bool configureFailed = false;
    RunCopy runCopy;

    QString SearchHistory(const QString& serial, bool skipHistoryResults, QStringList* trace = nullptr);
};
