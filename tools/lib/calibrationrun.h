#pragma once
// A calibration run as the report tab meets it: multi-sensor LCD recordings made in a
// chamber that stepped through set points and held each one, and the reference
// instrument files that recorded the same chamber.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

class CalibrationRun
{
public:
    struct Params
    {
        int loggers = 3;
        QString serialPrefix = "CR";       // serial = prefix + number, 8 characters
        QVector<double> setPoints{0.0, 20.0, 40.0};  // degrees C
        // %RH per set point; empty: temperature loggers. The report merges humidity set
        // points less than 5 %RH apart, and a ramp reading within the stability can move a
        // set point's mean towards its neighbour: keep them more than 5 apart.
        QVector<double> humidities;
        int hold = 30;                     // samples held at each set point
        int ramp = 10;                     // samples moving between two set points
        quint32 interval = 60;
        QDateTime start = QDateTime(QDate(2024, 3, 15), QTime(8, 0, 0));
        int refLead = 5;                   // reference readings before the first and after the last sample
        // Logger k (from 0) reads the chamber + (k + 1) x offsetStep + slope x chamber.
        double offsetStep = 0.05;
        double slope = 0.002;
        double humidityOffsetStep = 0.5;
        QString temperatureRef = "reference_T.txt";
        QString humidityRef = "reference_H.log";
    };

    // Chamber value of sample k (temperature, or humidity when humidity is set).
    static double chamber(const Params& p, int sample, bool humidity);
    static int samples(const Params& p);
    static QString serial(const Params& p, int logger);
    // What logger k records at sample s.
    static double loggerReading(const Params& p, int logger, int sample, bool humidity);

    // Writes <folder>/<serial>.vtd for every logger and the reference files (the
    // humidity one only with humidities). Returns the recordings' paths; empty with
    // error set on failure.
    static QStringList write(const QString& folder, const Params& p, QString* error = nullptr);
    // One reference file: "MM-dd-yy<TAB>hh:mm:ss<TAB>channel<TAB>value" lines after a header.
    static QByteArray referenceFile(const Params& p, bool humidity);
};
