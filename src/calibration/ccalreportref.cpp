// Reference-instrument files of the calibration report: TAB-separated readings of a
// reference thermometer or hygrometer, one per line.
#include "ccalreport.h"

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

const int kMaxLineBytes = 1023;
const int kMinReadingLength = 11;

enum StampResult { StampRead, StampMissing, StampImpossible };

// Date and time of a reading: "MM-dd-yy<TAB>hh:mm:ss", the year counted from 2000.
StampResult readStamp(const QString& date, const QString& time, QDate* dayRead, QTime* clockRead)
{
    static const QRegularExpression dateForm(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{1,4})$"));
    static const QRegularExpression timeForm(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch d = dateForm.match(date.trimmed());
    const QRegularExpressionMatch t = timeForm.match(time.trimmed());
    if (!d.hasMatch() || !t.hasMatch())
        return StampMissing;
    const QDate day(2000 + d.captured(3).toInt(), d.captured(1).toInt(), d.captured(2).toInt());
    const QTime clock(t.captured(1).toInt(), t.captured(2).toInt(), t.captured(3).toInt());
    if (!day.isValid() || !clock.isValid())
        return StampImpossible;
    *dayRead = day;
    *clockRead = clock;
    return StampRead;
}

const qint64 kZoneChanges = std::numeric_limits<qint64>::min();

// Offset from UTC in force at an instant: one answer per instant, unlike a wall time.
int offsetAt(qint64 epoch) { return QDateTime::fromSecsSinceEpoch(epoch).offsetFromUtc(); }

// Epoch seconds of a local wall time given as seconds since 1970 read as UTC, by one fixed
// rule: a time the clock shows twice (the hour repeated when it goes back) is its first
// occurrence; a time it skips is read with the offset after the change. The C library's
// own answer for such times depends on the conversions made before it, so a file read
// twice could move by an hour.
qint64 wallToEpoch(qint64 wall)
{
    const int before = offsetAt(wall - 86400);
    const int after = offsetAt(wall + 86400);
    const qint64 early = wall - before;
    const qint64 late = wall - after;
    const bool earlyFits = offsetAt(early) == before;
    const bool lateFits = offsetAt(late) == after;
    if (earlyFits && lateFits)
        return std::min(early, late);
    return earlyFits ? early : late;
}

// Epoch seconds of a local time. Each conversion asks the time zone (a file look-up),
// so an hour without a zone change is converted once and its minutes and seconds added.
qint64 localEpoch(const QDate& day, const QTime& clock, QHash<qint64, qint64>* hours)
{
    const qint64 key = day.toJulianDay() * 24 + clock.hour();
    const qint64 hourWall = QDateTime(day, QTime(clock.hour(), 0, 0), Qt::UTC).toSecsSinceEpoch();
    auto it = hours->constFind(key);
    if (it == hours->constEnd()) {
        const qint64 start = wallToEpoch(hourWall);
        const bool steady = wallToEpoch(hourWall + 3599) - start == 3599;
        it = hours->insert(key, steady ? start : kZoneChanges);
    }
    const int rest = clock.minute() * 60 + clock.second();
    if (it.value() != kZoneChanges)
        return it.value() + rest;
    return wallToEpoch(hourWall + rest);
}

bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

}  // namespace

bool CCalReport::LoadRefFile(const QString& path)
{
    return LoadReference(path, &refTime, &refTemp, &refSkipped, &refProblem);
}

bool CCalReport::LoadRefFileHum(const QString& path)
{
    return LoadReference(path, &refHumTime, &refHum, &refHumSkipped, &refHumProblem);
}

bool CCalReport::LoadReference(const QString& path, QList<double>* times, QList<double>* values,
                               QList<SkippedLine>* skipped, QString* problem)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = tr("%1: the reference file cannot be opened").arg(name.isEmpty() ? path : name);
        return false;
    }
    times->clear();
    values->clear();
    skipped->clear();
    problem->clear();
    int lineNumber = 0;
    bool continued = false;
    QHash<qint64, qint64> hours;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine(kMaxLineBytes + 1);
        if (bytes.isEmpty())
            break;
        // A longer line goes on as pieces of its own but keeps its number.
        if (!continued)
            ++lineNumber;
        continued = !bytes.endsWith('\n');
        QString line = QString::fromLatin1(bytes);
        if (line.size() < kMinReadingLength || line.at(2) != QLatin1Char('-') || line.at(5) != QLatin1Char('-'))
            continue;
        line.replace(QLatin1Char(','), QLatin1Char('.'));
        line.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        if (fields.size() < 4) {
            skipped->append({lineNumber, tr("fewer than four fields")});
            continue;
        }
        QDate day;
        QTime clock;
        const StampResult read = readStamp(fields.at(0), fields.at(1), &day, &clock);
        if (read != StampRead) {
            skipped->append({lineNumber, read == StampMissing ? tr("no date and time") : tr("impossible date or time")});
            continue;
        }
        double value = 0.0;
        if (!readNumber(fields.at(3), &value)) {
            skipped->append({lineNumber, tr("value is no number")});
            continue;
        }
        times->append(double(localEpoch(day, clock, &hours)) + syncOffset + refShift);
        values->append(value);
    }
    if (!skipped->isEmpty())
        *problem = tr("%1: %n lines skipped, first: line %2 (%3)", nullptr, skipped->size())
                       .arg(name)
                       .arg(skipped->first().line)
                       .arg(skipped->first().reason);
    return true;
}
