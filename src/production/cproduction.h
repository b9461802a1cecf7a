#pragma once
#include <QObject>

class CMainApp;
class QTimer;

// Production sequencer: one step every 100 ms while production is enabled
// (bit 0 of the setting prodStatus), which every start switches off.
class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(QObject* parent = nullptr);

    // Step 0 keeps the sequence where it is; another step restarts it there.
    void Process(int step);
    int CurrentStep() const { return currentStep; }

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;
    int currentStep = 0;
};
