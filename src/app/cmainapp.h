#pragma once
#include <QObject>

// The application object: owns the settings record, the open recordings and the
// long-lived helpers. Child of the main window.
class CMainApp : public QObject
{
    Q_OBJECT
public:
    explicit CMainApp(QObject* parent = nullptr);
    ~CMainApp() override;
};
