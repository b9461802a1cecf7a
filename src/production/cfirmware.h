#pragma once
#include "firmwarestruct.h"
#include "recordingref.h"

#include <QDialog>
#include <QString>

class MainWindow;
class CMainApp;
class QTimer;
class QDragEnterEvent;
class QDropEvent;
struct loggerStruct;

namespace Ui {
class CFirmware;
}

// The firmware upgrade dialog: the connected logger's model and firmware version,
// the choice of a firmware file (button, typed path, drop) with the version it
// holds, and the newest firmware of the model from the vendor server.
class CFirmware : public QDialog
{
    Q_OBJECT
public:
    // parent is the main window; it stays the dialog's owner of record, not its Qt parent.
    CFirmware(QObject* parent, loggerStruct* logger, QString firmwareFile);
    ~CFirmware() override;

    // Takes a firmware file (production, a finished download) and closes the dialog
    // at the end of an upgrade started without the button.
    void UpdateData(QString firmwareFile);
    // One step of the upgrade sequence; true starts it.
    void Event(bool start);
    void UpdateControls();
    // Asks for the download of a package that the vendor server's list names.
    void NewFirmware(QString fileName);

    // The file chosen and the version record read from it.
    QString FilePath() const { return m_newFirmware.filePath; }
    const firmwareStruct& NewFirmwareRecord() const { return m_newFirmware; }
    const firmwareStruct& CurrentFirmwareRecord() const { return m_currentFirmware; }
    // The recording being upgraded, by its identity: the one the dialog was opened for,
    // then the same logger back from its update mode; null while it is not listed.
    loggerStruct* Logger() const;
    // The upgrade sequence's step (0 idle) and its end: true once "Upgrade done..."
    // was reached; the reason when it stopped short.
    int Step() const { return m_step; }
    bool Upgraded() const { return m_upgraded; }
    QString FailureText() const { return m_failure; }
    QString BackupFile() const { return m_backupFile; }
    // Checks the chosen file against the logger before anything is written: model,
    // hardware family, exact size and every checksum. False with the reason.
    bool CheckFirmwareFile(loggerStruct* log, QString* reason);

public slots:
    void Timer();
    void Timer1s();

private slots:
    void on_m_pushButtonFirmwareFile_clicked();
    void on_m_lineEditNewFirmwareFile_editingFinished();
    void on_m_pushButtonUpgrade_clicked();
    void on_m_pushButtonUpgradeDebug_clicked();
    void on_m_pushButtonCheckFirmware_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CMainApp* mainApp() const;
    // Reads the chosen file's version through the logger's driver; resetOnFailure
    // empties the record when the box logger's file cannot be read.
    void ReadFileVersion(bool resetOnFailure);

    // ---- upgrade sequence ----
    void StepStart();
    void StepReboot();
    void StepUpload();
    void StepReload();
    void StepReconfigure();
    void StepDone();
    // Ends the sequence short with a reason: the backup stays, the dialog started
    // without the button closes.
    void Stop(const QString& reason);
    void SetInfo(const QString& text);
    // The connected recording of the logger the upgrade started with (its serial and
    // model), or null; index receives its place in the list.
    loggerStruct* PinnedLogger(int* index = nullptr) const;

    MainWindow* m_mainWindow = nullptr;
    RecordingRef m_recording;
    QTimer* m_timer = nullptr;
    QTimer* m_timer1s = nullptr;
    bool m_updating = false;
    firmwareStruct m_currentFirmware;
    firmwareStruct m_newFirmware;  // its filePath is the chosen file
    bool m_autoClose = false;
    QString m_backupFile;
    int m_step = 0;
    QString m_serial;   // the logger the upgrade started with
    int m_type = 0;
    bool m_upgraded = false;
    QString m_failure;
    Ui::CFirmware* ui;
};
