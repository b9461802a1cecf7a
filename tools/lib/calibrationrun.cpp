/*
 * Simulates a chamber that holds set points and ramps between them, and writes what several
 * loggers and a reference instrument would record of it. Both kinds of file take their values from
 * chamber(), which depends on nothing but the parameters and the sample number. loggerReading()
 * adds a logger's error to that value and referenceFile() prints it without one, so the two differ
 * by the configured errors, rounding aside. write() produces the recordings first, then the
 * reference files.
 */
#include "calibrationrun.h"

#include "loggervolume.h"

#include <QDir>
#include <QSaveFile>
#include <QtMath>

namespace {
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile replaces the target at commit(), so a failed write leaves an older file of that
    // name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
}  // namespace

int CalibrationRun::samples(const Params& p)
{
    const int n = p.setPoints.size();
    // No ramp follows the last point: the defaults give 3 x 30 + 2 x 10 = 110 samples.
    return n == 0 ? 0 : n * p.hold + (n - 1) * p.ramp;
}

double CalibrationRun::chamber(const Params& p, int sample, bool humidity)
{
    const QVector<double>& points = humidity ? p.humidities : p.setPoints;
    if (points.isEmpty())
        return 0;
    const int period = p.hold + p.ramp;
    // Before the run and after it the chamber stays at the first and last set point.
    if (sample <= 0)
        return points.first();
    if (sample >= samples(p))
        return points.last();
    // With hold and ramp both 0, samples() is 0 and the two returns above catch every sample, so
    // this never divides by zero.
    const int step = sample / period;
    const int within = sample % period;
    // The run's length comes from the temperature set points; a shorter humidity list stays at its
    // last value.
    if (within < p.hold || step + 1 >= points.size())
        return points[qMin(step, points.size() - 1)];
    const double from = points[step];
    const double to = points[step + 1];
    // The + 1 terms keep ramp samples strictly between the set points: from 0 to 20 with hold 30
    // and ramp 10, sample 30 reads 20 x 1 / 11 = 1.82, sample 39 reads 18.18 and sample 40 starts
    // the next hold.
    return from + (to - from) * (within - p.hold + 1) / (p.ramp + 1);
}

QString CalibrationRun::serial(const Params& p, int logger)
{
    const int digits = qMax(1, 8 - p.serialPrefix.size());
    // Prefix "CR" leaves six digits, so logger 0 becomes "CR000001"; a number too long for its
    // digits is not cut.
    return p.serialPrefix + QStringLiteral("%1").arg(logger + 1, digits, 10, QLatin1Char('0'));
}

double CalibrationRun::loggerReading(const Params& p, int logger, int sample, bool humidity)
{
    const double v = chamber(p, sample, humidity);
    if (humidity)
        return v + (logger + 1) * p.humidityOffsetStep;
    // With the defaults, logger 0 at 20 degrees reads 20 + 0.05 + 0.04 = 20.09.
    return v + (logger + 1) * p.offsetStep + p.slope * v;
}

QByteArray CalibrationRun::referenceFile(const Params& p, bool humidity)
{
    QByteArray out = humidity ? "Date\tTime\tChannel\tRH\r\n" : "Date\tTime\tChannel\tTemperature\r\n";
    const int total = samples(p);
    // Negative k gives times before the start, where chamber() returns the first set point; the
    // defaults write 120 lines from 07:55:00.
    for (int k = -p.refLead; k < total + p.refLead; ++k) {
        const QDateTime t = p.start.addSecs(qint64(k) * p.interval);
        out += t.toString(QStringLiteral("MM-dd-yy\thh:mm:ss")).toLatin1();
        out += humidity ? "\tH1\t" : "\tT1\t";
        out += QByteArray::number(chamber(p, k, humidity), 'f', 2);
        out += "\r\n";
    }
    return out;
}

QStringList CalibrationRun::write(const QString& folder, const Params& p, QString* error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return {};
    }
    const bool humidity = !p.humidities.isEmpty();
    const int total = samples(p);
    QStringList paths;
    for (int logger = 0; logger < p.loggers; ++logger) {
        LoggerVolume::Params v;
        v.model = humidity ? QStringLiteral("v7LcdMuH") : QStringLiteral("v7LcdMu");
        v.serial = serial(p, logger);
        v.interval = p.interval;
        v.start = p.start;
        v.description = QStringLiteral("Calibration run");
        for (int k = 0; k < total; ++k) {
            v.temperatures << loggerReading(p, logger, k, false);
            if (humidity)
                v.humidities << loggerReading(p, logger, k, true);
        }
        const QVector<quint16> words = LoggerVolume::words(v);
        // Set before image(v) is called, so the image is built from the same capacity that
        // dataFile() gets.
        v.capacityWords = words.size();
        const QString path = folder + QLatin1Char('/') + v.serial + QStringLiteral(".vtd");
        if (!writeWhole(path, LoggerVolume::dataFile(LoggerVolume::image(v), words, words.size()), error))
            return {};
        paths << path;
    }
    if (!writeWhole(folder + QLatin1Char('/') + p.temperatureRef, referenceFile(p, false), error))
        return {};
    if (humidity && !writeWhole(folder + QLatin1Char('/') + p.humidityRef, referenceFile(p, true), error))
        return {};
    return paths;
}
