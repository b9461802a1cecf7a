#pragma once
#include <QDialog>

namespace Ui {
class CAbout;
}

// Name, version, vendor links and release history of the application.
class CAbout : public QDialog
{
    Q_OBJECT
public:
    explicit CAbout(QObject* parent);
    ~CAbout() override;

private:
    QObject* m_parent;
    Ui::CAbout* ui;
};
