#pragma once
#include <QObject>

class CMainApp;

// Chamber mapping store.
class CChamber : public QObject
{
    Q_OBJECT
public:
    explicit CChamber(QObject* parent = nullptr);

protected:
    CMainApp* mainApp;
};
