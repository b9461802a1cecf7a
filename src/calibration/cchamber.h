#pragma once
#include <QObject>

class CMainApp;

// Chamber mapping store.
class CChamber : public QObject
{
    Q_OBJECT
public:
    explicit CChamber(QObject* parent = nullptr);

    // Size of the mapping grid and levels found in the table file.
    int columns = 10;
    int rows = 24;
    int levelCount = 0;

protected:
    CMainApp* mainApp;
};
