#pragma once
#include <QMainWindow>
#include <QString>

namespace Ui {
class MainWindow;
}
class CMainApp;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Keeps the file named on the command line.
    void SetArg(const QString& path);

    // ---- hooks of the logger drivers' configuration display ----
    // Raised while a driver sets the reassessment editors, whose handlers then do nothing.
    bool flagUpdateGuard = false;
    // Appends a line to the calibration information list; an empty line clears it.
    void SetTextCalInfo(const QString& line);
    // Redraws the calibration points table from the settings' calibration table.
    void UpdateCalTable();

    // ---- requests of the logger poll and what it calls ----
    // One-shot requests, consumed by the 10 ms timer in this order.
    bool flagPasswordRequest = false;
    bool flagRefreshRequest = false;
    bool flagAdjustRequest = false;
    bool flagAutoSaveRequest = false;
    // Reads the live line of the current recording's logger through its driver.
    void ReadCmd();
    void AddStrInAuditTrail(const QString& message);
    void UpdateControls();
    void RefreshCurrentPlot();
    void RefreshTable(int index, bool force);
    void ShowMessage(const QString& text, int seconds);
    bool IsCalReportEnable() const;
    bool GetStatementOfAccuracyCheckBox() const;
    // Until the login dialog exists, the one built-in user is logged in at start.
    void RunLogin();

    Ui::MainWindow* ui;
    CMainApp* mainApp;
    QString argPath;

private:
    void ApplyFactoryDefaultsIfNeeded();
};
