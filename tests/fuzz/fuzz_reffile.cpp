// Reference-instrument files of the calibration report as the program reads them:
// the temperature and the humidity reader, read twice as the report does (the second
// time with an offset), then the merge of a temperature and a humidity reference file
// and the merged file read back. The input is the temperature file, and after the
// first 0x1e byte (if any) the humidity file.
#include "ccalreport.h"
#include "cmainapp.h"
#include "fuzzkit.h"

#include <QDir>
#include <cmath>
#include <ctime>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// What every read must leave: series of equal length, finite values, skipped lines
// numbered from 1 in file order, a problem text exactly when something was skipped.
void checkRead(const QList<double>& times, const QList<double>& values, const QList<CCalReport::SkippedLine>& skipped,
               const QString& problem)
{
    check(times.size() == values.size());
    for (const double v : values)
        check(std::isfinite(v));
    int last = 0;
    for (const auto& s : skipped) {
        check(s.line >= 1 && s.line >= last && !s.reason.isEmpty());
        last = s.line;
    }
    check(skipped.isEmpty() == problem.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CMainApp* app = [] {
        // Local times with clock changes: the kit's UTC has none.
        qputenv("TZ", "Europe/Paris");
        tzset();
        return fuzzkit::application();
    }();
    const QByteArray input = fuzzkit::bytes(data, size);
    const int cut = input.indexOf('\x1e');
    const QString temp = fuzzkit::writeInput("REF.dbf", cut < 0 ? input : input.left(cut));
    const QString hum = fuzzkit::writeInput("HUM.log", cut < 0 ? input : input.mid(cut + 1));

    CCalReport report;
    check(report.LoadRefFile(temp) && report.LoadRefFileHum(hum));
    checkRead(report.refTime, report.refTemp, report.refSkipped, report.refProblem);
    checkRead(report.refHumTime, report.refHum, report.refHumSkipped, report.refHumProblem);
    const QList<double> firstTimes = report.refTime, firstValues = report.refTemp;
    const QList<double> firstHumTimes = report.refHumTime;

    // Read again with an offset: the same readings, each time moved by it.
    report.syncOffset = 120;
    report.refShift = -60;
    check(report.LoadRefFile(temp) && report.LoadRefFileHum(hum));
    check(report.refTemp == firstValues && report.refTime.size() == firstTimes.size());
    for (int i = 0; i < firstTimes.size(); ++i)
        check(report.refTime.at(i) == firstTimes.at(i) + 60);
    check(report.refHumTime.size() == firstHumTimes.size());

    // A file that cannot be opened keeps the series of the last read.
    check(!report.LoadRefFile(fuzzkit::folder() + "/missing.dbf"));
    check(report.refTemp == firstValues);

    const QString merged = fuzzkit::folder() + "/merged";
    QDir().mkpath(merged);
    if (app->MergeLoggerRefFile(temp, hum, merged)) {
        CCalReport back;
        check(back.LoadRefFile(merged + "/REF_merge.dbf"));
        checkRead(back.refTime, back.refTemp, back.refSkipped, back.refProblem);
    }
    return 0;
}
