// Waits on a monotonic clock, and durations held in a date-time.
#include "cmainapp.h"

#include "nestedevents.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
const int kDelaySliceMs = 100;
const int kSecondsPerDay = 86400;
}  // namespace

void CMainApp::delay(int ms)
{
    // A monotonic clock: the wait neither ends at midnight nor follows clock changes.
    QElapsedTimer clock;
    clock.start();
    NestedEventScope nested;
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(qMin<qint64>(left, kDelaySliceMs)), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

int CMainApp::Delay2Sec(const QDateTime& d)
{
    const QTime t = d.time();
    return t.second() + 60 * t.minute() + 3600 * t.hour() + kSecondsPerDay * (d.date().year() - 2000);
}

bool CMainApp::DelayRound(QDateTime* d, int step)
{
    if (step == 0)
        return false;
    const int s = Delay2Sec(*d);
    const int r = s % step;
    if (r == 0 && s != 0)
        return false;
    const int down = s - r;
    const int up = down + step;
    const int result = s < (step + 2 * down) / 2 ? down : up;
    d->setDate(QDate(2000 + result / kSecondsPerDay, 1, 1));
    d->setTime(QTime(0, 0).addSecs(result % kSecondsPerDay));
    return true;
}
