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

    Ui::MainWindow* ui;
    CMainApp* mainApp;
    QString argPath;

private:
    void ApplyFactoryDefaultsIfNeeded();
};
