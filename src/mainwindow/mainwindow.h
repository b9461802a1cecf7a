#pragma once
#include <QMainWindow>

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

    Ui::MainWindow* ui;
    CMainApp* mainApp;
};
