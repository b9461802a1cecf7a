#pragma once
#include <QMainWindow>
#include <QString>

class QTimer;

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
    bool m_askPasswordRequest = false;
    bool m_refreshRequest = false;
    bool m_adjustRequest = false;
    bool m_autoSaveRequest = false;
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

    // ---- timers, deferred work and window refresh ----
    bool m_maxDurationRequest = false;
    // Set while code fills controls: the form's change slots then write nothing back.
    bool m_updating = false;
    // Set while a selection change redraws: the tree is not rebuilt under it.
    bool m_treeUpdating = false;
    QTimer* m_timer = nullptr;
    QTimer* m_timer1s = nullptr;
    // Applies the dock layout setting: dock and status box shown or hidden.
    void UpdateDeviceList();
    void UpdateTree(int currentIndex);
    void TreeSelectionChanged();
    void CleanAllControls();
    void UpdateStatus();
    void EnableAlarmLevels();

public slots:
    // 10 ms: the one-shot requests, in their fixed order.
    void Timer();
    // 1 s: the early window resizes.
    void Timer1s();

private slots:
    void on_m_treeWidgetLogger_itemSelectionChanged();
    // Steps the dock layout: dock shown, dock and status box shown, dock hidden.
    void on_m_actionDeviceList_toggled(bool checked);

private:
    void ApplyFactoryDefaultsIfNeeded();
    int earlyResizeCount = 2;
};
