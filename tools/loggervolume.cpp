// Lays out simulated multi-sensor LCD, single-sensor LCD, multi-use and box logger
// volumes and plays the logger firmware's side of their command file. Multi-use models
// (--model): v7, v7Mu, v7MuH, v7MuV5, v7MuHV5, v7HT; their hardware defaults to 1, or 5
// for a "V5" name. Single-sensor LCD models: Solvan, SolvanC, v7Lcd, v7LcdC (label
// v7Lcd; hardware 4 unless given). Box models: uKeg, kPod (--temps internal, --ext
// external; volume label uKeg or kPod).
//
//   loggervolume demo <folder> [--clock T]     demo volumes inside <folder>, and its
//                                              certificate folder <folder>/CalCert
//                                              (recorded up to T, default now)
//   loggervolume make <folder> [options]       a volume from parameters
//   loggervolume answer <volume> [options]     answer the command in CMD.TXT once
//   loggervolume play <volume> [--seconds N]   keep answering commands and play
//                                              firmware upgrades (--away ms: reboot time;
//                                              --return-file F: away until F exists too)
//   loggervolume fill <volume> [--clock T]     fill the located fields of its PDF
//   loggervolume plugged                       exit 0 when a logger volume is mounted
//   loggervolume calrun <folder> [options]     a calibration run: recordings and reference files
//
// "make --template" puts a located logger PDF template on the volume (every model);
// the demo volumes get one, filled.
#include "boxvolume.h"
#include "calibrationrun.h"
#include "certfolder.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerpdffiller.h"
#include "loggervolume.h"
#include "upgradeplayer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtMath>
#include <cmath>
#include <cstdio>

namespace {
// Splits at commas and keeps the order, skipping empty items, so "0,20,40" gives three values and
// "4,,5" two. An empty list gives an empty vector, which calrun takes as "no humidities". An item
// that does not parse counts as 0.0.
QVector<double> numbers(const QString& list)
{
    QVector<double> out;
    for (const QString& s : list.split(',', Qt::SkipEmptyParts))
        out << s.toDouble();
    return out;
}

// Reads each item as base 16 whether or not it has a 0x prefix, and the cast keeps the low 16
// bits: "1F4" becomes 500, "12345" becomes 0x2345.
QVector<quint16> hexWords(const QString& list)
{
    QVector<quint16> out;
    for (const QString& s : list.split(',', Qt::SkipEmptyParts))
        out << static_cast<quint16>(s.toUInt(nullptr, 16));
    return out;
}

// Returns the exit status, so that a caller can end main with "return fail(...)". The message goes
// to stderr, which leaves stdout to the paths, commands and events a script may read.
int fail(const QString& message)
{
    std::fprintf(stderr, "loggervolume: %s\n", qPrintable(message));
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Simulated logger volumes");
    parser.addHelpOption();
    parser.addPositionalArgument("mode", "demo, make, answer, play, fill or plugged");
    parser.addPositionalArgument("folder", "folder that holds the volumes (demo, make) or the volume (answer, play)");
    // This default suits the multi-sensor LCD volume only. The box branch asks isSet first,
    // because value() would hand it this label even when none was given.
    const QCommandLineOption label("label", "volume label", "label", "v7LcdMu");
    const QCommandLineOption model("model", "model name", "model", "v7LcdMu");
    const QCommandLineOption serial("serial", "serial number", "serial", "A1234567");
    const QCommandLineOption file("file", "data file name", "name");
    // The same holds here: 6 is kept for multi-sensor LCD models, while the other families replace
    // it or leave it out unless the option was really given.
    const QCommandLineOption hardware("hardware", "hardware version", "n", "6");
    const QCommandLineOption firmware("firmware", "firmware version", "n", "3");
    const QCommandLineOption interval("interval", "interval in seconds", "s", "60");
    const QCommandLineOption start("start", "recording start, ISO date-time", "time");
    const QCommandLineOption temps("temps", "temperatures in degrees C, comma-separated", "list");
    const QCommandLineOption hums("hums", "humidities in %RH, comma-separated", "list");
    const QCommandLineOption words("words", "raw recorded words in hex, comma-separated", "list");
    const QCommandLineOption capacity("capacity", "room for words in the data file", "n", "2048");
    const QCommandLineOption running("running", "the recording has not stopped");
    // Shared by demo, fill, answer and play. In play a given time stays fixed for every answer;
    // without it each answer reads the system clock anew.
    const QCommandLineOption clock("clock", "logger clock to report, ISO date-time (default now)", "time");
    const QCommandLineOption temp("temp", "live temperature", "t", "21.5");
    const QCommandLineOption hum("hum", "live humidity (nan: none)", "h", "45.2");
    const QCommandLineOption seconds("seconds", "how long to play", "s", "3600");
    const QCommandLineOption pdfTemplate("template", "a located logger PDF template on the volume");
    const QCommandLineOption away("away", "play: milliseconds a rebooting logger stays away", "ms", "2000");
    const QCommandLineOption returnFile("return-file",
                                        "play: a rebooting logger also stays away until this file exists", "path");
    const QCommandLineOption ext("ext", "box loggers: external temperatures in degrees C, comma-separated", "list");
    const QCommandLineOption loggers("loggers", "calrun: number of recordings", "n", "3");
    const QCommandLineOption setPoints("setpoints", "calrun: set points in degrees C, comma-separated", "list",
                                       "0,20,40");
    const QCommandLineOption hold("hold", "calrun: samples held at each set point", "n", "30");
    const QCommandLineOption ramp("ramp", "calrun: samples between two set points", "n", "10");
    // An option missing from this list is refused as unknown by process() below, so a new one has
    // to be added here as well as declared.
    parser.addOptions({label, model, serial, file, hardware, firmware, interval, start, temps, hums, words, capacity,
                       running, clock, temp, hum, seconds, pdfTemplate, ext, away, returnFile, loggers, setPoints,
                       hold, ramp});
    // Ends the program itself on --help or an unknown option, so the code below sees a well-formed
    // command line.
    parser.process(app);
    const QStringList pos = parser.positionalArguments();
    // The one mode without a folder, so it must be handled before the check for two positional
    // arguments.
    if (pos.size() == 1 && pos[0] == "plugged") {
        // The application's own search, so that a demo never hides a real logger.
        Cv7Lcd v7Lcd;
        Cv7LcdMu v7LcdMu;
        Cv7Mu v7Mu;
        CkPod kPod;
        // The searches run in this order and stop at the first hit. The path is read from the very
        // object whose search succeeded.
        const QString found = v7Lcd.SearchForLogger()     ? v7Lcd.loggerFilePath
                              : v7LcdMu.SearchForLogger() ? v7LcdMu.loggerFilePath
                              : v7Mu.SearchForLogger()    ? v7Mu.loggerFilePath
                              : kPod.SearchForLogger()    ? kPod.loggerFilePath
                                                          : QString();
        // Finding nothing is an ordinary answer here, not an error: status 1 without a message.
        if (found.isEmpty())
            return 1;
        std::printf("%s\n", qPrintable(found));
        return 0;
    }
    // showHelp does not return; it exits with status 2, apart from the 1 of a failed run. Past
    // this point pos[0] and pos[1] both exist.
    if (pos.size() != 2)
        parser.showHelp(2);
    const QString mode = pos[0];
    const QString folder = pos[1];

    if (mode == "calrun") {
        CalibrationRun::Params c;
        c.loggers = parser.value(loggers).toInt();
        c.setPoints = numbers(parser.value(setPoints));
        c.humidities = numbers(parser.value(hums));
        c.hold = parser.value(hold).toInt();
        c.ramp = parser.value(ramp).toInt();
        c.interval = parser.value(interval).toUInt();
        // Without --start the default of Params stays in place; parsing the empty value would
        // overwrite it with an invalid date.
        if (parser.isSet(start))
            c.start = QDateTime::fromString(parser.value(start), Qt::ISODate);
        // Text that is no number converts to 0, so this also catches a mistyped count, hold or
        // interval. A ramp of 0 is allowed. Humidities are either absent or pair up with the set
        // points: with the default three set points, "45,50" is refused.
        if (c.loggers < 1 || c.hold < 1 || c.ramp < 0 || c.interval < 1 || c.setPoints.isEmpty()
            || (!c.humidities.isEmpty() && c.humidities.size() != c.setPoints.size()))
            return fail("calrun: loggers, hold and interval must be 1 or more, one humidity per set point");
        QString error;
        // An empty list means failure, and error then holds the reason.
        const QStringList paths = CalibrationRun::write(folder, c, &error);
        if (paths.isEmpty())
            return fail(error);
        for (const QString& path : paths)
            std::printf("%s\n", qPrintable(path));
        return 0;
    }

    // The model name decides this for make alone. An existing volume is recognised by its folder
    // instead, so answer, play and fill need no --model.
    const bool boxModel = parser.value(model) == "uKeg" || parser.value(model) == "kPod";
    if (mode == "make" && boxModel) {
        BoxVolume::Params b;
        b.label = parser.isSet(label) ? parser.value(label) : QStringLiteral("kPod");
        b.model = parser.value(model);
        // Serial, hardware and firmware are taken over only when given, since the option defaults
        // belong to LCD loggers. Otherwise the values BoxVolume::Params starts with remain.
        if (parser.isSet(serial))
            b.serial = parser.value(serial);
        b.fileName = parser.value(file);
        if (parser.isSet(hardware))
            b.hardware = static_cast<quint8>(parser.value(hardware).toUInt());
        if (parser.isSet(firmware))
            b.firmware = static_cast<quint8>(parser.value(firmware).toUInt());
        // Interval and capacity are taken even when not given, so a box volume gets 60 seconds and
        // room for 2048, counted here in records and not in words.
        b.interval = parser.value(interval).toUInt();
        if (parser.isSet(start))
            b.start = QDateTime::fromString(parser.value(start), Qt::ISODate);
        b.internal = numbers(parser.value(temps));
        b.external = numbers(parser.value(ext));
        b.capacityRecords = parser.value(capacity).toInt();
        b.running = parser.isSet(running);
        QString error;
        const QString path = BoxVolume::layOut(folder, b, &error);
        if (path.isEmpty())
            return fail(error);
        // Comes after the layout because it works from the data file path that layOut returned.
        if (parser.isSet(pdfTemplate) && !BoxVolume::installTemplate(path, &error))
            return fail(error);
        // Printed last, so a path on stdout means that every step before it succeeded.
        std::printf("%s\n", qPrintable(path));
        return 0;
    }

    // The demo's "now": given, its volumes are the same from run to run.
    const QDateTime demoNow = parser.isSet(clock) ? QDateTime::fromString(parser.value(clock), Qt::ISODate)
                                                  : QDateTime::currentDateTime();
    // Both modes fill the same p and share the layout below; demo then adds its further volumes
    // around it.
    if (mode == "demo" || mode == "make") {
        LoggerVolume::Params p;
        if (mode == "demo") {
            // A day of a humidity logger, one sample every 15 minutes.
            p.model = "v7LcdMuH";
            p.serial = "D0000001";
            p.interval = 900;
            p.start = demoNow.addDays(-1);
            // Rounds down to the full hour. With a now of 14:37 the recording starts at 14:00 the
            // day before, and its last sample, 95 steps of 15 minutes later, falls at 13:45 today,
            // still before now.
            p.start.setTime(QTime(p.start.time().hour(), 0));
            // 96 samples of 15 minutes make 24 hours, and i * pi / 48 runs through one full period
            // in that time. Temperature swings between 2 and 8 degrees, reaching 8 at i = 24;
            // humidity swings between 45 and 65 %RH.
            for (int i = 0; i < 96; ++i) {
                p.temperatures << 5.0 + 3.0 * std::sin(i * M_PI / 48.0);
                p.humidities << 55.0 + 10.0 * std::cos(i * M_PI / 48.0);
            }
        } else {
            p.label = parser.value(label);
            p.model = parser.value(model);
            p.serial = parser.value(serial);
            p.fileName = parser.value(file);
            p.hardware = static_cast<quint8>(parser.value(hardware).toUInt());
            // The option default of 6 is not meant for these models, so it is replaced unless
            // --hardware was typed: v7MuHV5 gets 5, v7MuH gets 1. An explicit --hardware wins,
            // even an explicit 6.
            if (LoggerVolume::isMultiUse(p.model) && !parser.isSet(hardware))
                p.hardware = p.model.contains("V5") ? 5 : 1;
            if (LoggerVolume::isSingleSensorLcd(p.model) && !parser.isSet(hardware))
                p.hardware = 4;
            p.firmware = static_cast<quint8>(parser.value(firmware).toUInt());
            p.interval = parser.value(interval).toUInt();
            if (parser.isSet(start))
                p.start = QDateTime::fromString(parser.value(start), Qt::ISODate);
            p.temperatures = numbers(parser.value(temps));
            p.humidities = numbers(parser.value(hums));
            p.rawWords = hexWords(parser.value(words));
            p.capacityWords = parser.value(capacity).toInt();
            // The option is phrased the other way round from the field: without --running the
            // recording counts as stopped.
            p.stopped = !parser.isSet(running);
        }
        QString error;
        // The result is the path of the data file, needed again for the template and the final
        // output; empty means failure.
        const QString path = LoggerVolume::layOut(folder, p, &error);
        if (path.isEmpty())
            return fail(error);
        if (mode == "demo") {
            // A multi-use humidity logger beside it, a day every 30 minutes.
            LoggerVolume::Params mu;
            mu.label = "v7Mu";
            mu.model = "v7MuH";
            mu.serial = "D0000002";
            mu.hardware = 1;
            mu.firmware = 1;
            mu.interval = 1800;
            mu.start = p.start;
            mu.liveTemp = 4.5;
            mu.liveHum = 61.0;
            // Again one full period over the recording: 48 samples of 30 minutes, 2 to 6 degrees
            // and 52 to 68 %RH.
            for (int i = 0; i < 48; ++i) {
                mu.temperatures << 4.0 + 2.0 * std::sin(i * M_PI / 24.0);
                mu.humidities << 60.0 + 8.0 * std::cos(i * M_PI / 24.0);
            }
            const QString muPath = LoggerVolume::layOut(folder, mu, &error);
            // The order matters: layout, then template, then filling, each building on the one
            // before. The || stops at the first step that fails, so error carries that step's
            // message.
            if (muPath.isEmpty() || !LoggerPdfFiller::installTemplate(muPath, &error) ||
                !LoggerPdfFiller::fillVolume(muPath, demoNow, &error))
                return fail(error);
            // A single-sensor LCD logger, two days every hour, with its PDF filled.
            LoggerVolume::Params su;
            su.label = "v7Lcd";
            su.model = "Solvan";
            su.serial = "D0000003";
            su.hardware = 4;
            su.firmware = 3;
            su.interval = 3600;
            // Starts a day before the first volume, because 48 hourly samples span two days. The
            // last one then falls one hour before the full hour of now.
            su.start = p.start.addDays(-1);
            su.liveTemp = -18.25;
            for (int i = 0; i < 48; ++i)
                su.temperatures << -18.0 + 1.5 * std::sin(i * M_PI / 12.0);
            const QString suPath = LoggerVolume::layOut(folder, su, &error);
            if (suPath.isEmpty() || !LoggerPdfFiller::installTemplate(suPath, &error) ||
                !LoggerPdfFiller::fillVolume(suPath, demoNow, &error))
                return fail(error);
            // A box logger too: internal sensor and probe, a day every 30 minutes.
            BoxVolume::Params box;
            // Label, model, hardware and firmware are left at the defaults of BoxVolume::Params.
            box.serial = "D0000004";
            box.interval = 1800;
            box.start = p.start;
            for (int i = 0; i < 48; ++i) {
                box.internal << 3.0 + 1.5 * std::sin(i * M_PI / 24.0);
                box.external << -18.0 + 2.5 * std::cos(i * M_PI / 24.0);
            }
            const QString boxPath = BoxVolume::layOut(folder, box, &error);
            // The same three steps as above, but through BoxVolume, which has its own template and
            // filling for box volumes.
            if (boxPath.isEmpty() || !BoxVolume::installTemplate(boxPath, &error) ||
                !BoxVolume::fillVolume(boxPath, demoNow, &error))
                return fail(error);
        }
        if (mode == "demo") {
            // A second multi-sensor LCD logger under another label of that family, half
            // an hour later and a little warmer: two recordings to report together.
            LoggerVolume::Params second = p;
            second.label = "nanoKx";
            second.serial = "D0000005";
            second.start = p.start.addSecs(1800);
            second.liveTemp = 7.5;
            // Works on the copy, so p stays as laid out. The range moves from 2 to 8 degrees up to
            // 3.5 to 9.5; the humidities stay the same.
            for (double& t : second.temperatures)
                t += 1.5;
            const QString secondPath = LoggerVolume::layOut(folder, second, &error);
            if (secondPath.isEmpty() || !LoggerPdfFiller::installTemplate(secondPath, &error) ||
                !LoggerPdfFiller::fillVolume(secondPath, demoNow, &error))
                return fail(error);
        }
        // The certificate folder of the calibration report: template and pictures.
        if (mode == "demo" && !CertFolder::layOut(QDir(folder).filePath("CalCert"), &error))
            return fail(error);
        // With make the template is put there only on request and is left unfilled; the fill mode
        // can do that later.
        if (mode == "demo" || parser.isSet(pdfTemplate)) {
            if (!LoggerPdfFiller::installTemplate(path, &error))
                return fail(error);
            if (mode == "demo" && !LoggerPdfFiller::fillVolume(path, demoNow, &error))
                return fail(error);
        }
        // In demo mode this names the first volume only; the other volumes are not listed.
        std::printf("%s\n", qPrintable(path));
        return 0;
    }

    if (mode == "fill") {
        // Sorted by name, so that the same file is picked each time when the folder holds several.
        const QStringList data = QDir(folder).entryList({"*.VTD", "*.LRX"}, QDir::Files, QDir::Name);
        if (data.isEmpty())
            return fail("no logger data file in " + folder);
        const QDateTime created = parser.isSet(clock) ? QDateTime::fromString(parser.value(clock), Qt::ISODate)
                                                      : QDateTime::currentDateTime();
        QString error;
        const QString dataPath = QDir(folder).filePath(data.first());
        // Both branches are negated, so the condition is true when filling failed, whichever kind
        // of volume it is.
        if (BoxVolume::isBoxVolume(folder) ? !BoxVolume::fillVolume(dataPath, created, &error)
                                           : !LoggerPdfFiller::fillVolume(dataPath, created, &error))
            return fail(error);
        return 0;
    }

    if (mode == "answer" || mode == "play") {
        if (!QDir(folder).exists())
            return fail("no volume folder " + folder);
        const double t = parser.value(temp).toDouble();
        // The word nan is matched as typed and stands for a logger without a humidity reading.
        const double h = parser.value(hum) == "nan" ? qQNaN() : parser.value(hum).toDouble();
        // A function rather than a value, so that a long play reports a running clock instead of
        // the time it was started.
        auto logClock = [&] {
            return parser.isSet(clock) ? QDateTime::fromString(parser.value(clock), Qt::ISODate)
                                       : QDateTime::currentDateTime();
        };
        // Determined once, before the loop: it selects the command file, the test for a command
        // and the answering code for the whole run.
        const bool box = BoxVolume::isBoxVolume(folder);
        if (mode == "answer") {
            QString command;
            if (box ? !BoxVolume::answerCommand(folder, logClock(), &command)
                    : !LoggerVolume::answerCommand(folder, logClock(), t, h, &command))
                return fail("cannot answer in " + folder);
            std::printf("%s\n", qPrintable(command));
            return 0;
        }
        // In milliseconds: the default of 3600 seconds gives 3,600,000. The limit is checked
        // between rounds only, so a reboot played inside tick() can carry the run past it.
        const qint64 until = QDateTime::currentMSecsSinceEpoch() + 1000 * parser.value(seconds).toLongLong();
        // One player for the whole run, made before the first command is read: it watches the
        // folder from construction and carries its snapshot, piece count and state from tick to
        // tick.
        UpgradePlayer upgrade(folder, parser.value(away).toInt(), parser.value(returnFile));
        bool announced = false;
        while (QDateTime::currentMSecsSinceEpoch() < until) {
            QFile f(QDir(folder).filePath(box ? "SYSTEM/CMD.TXT" : "CMD.TXT"));
            // Fresh in every round, so tick() sees a command only in the round that answered it.
            QString command;
            // A waiting command is told by its dot: the first byte of the file, or for a box the
            // last of up to eight bytes read. This keeps an answer already written from being
            // answered again. A file that does not open simply means no command in this round.
            if (f.open(QIODevice::ReadOnly) && f.peek(box ? 8 : 1).endsWith(".")) {
                // Closed before answering, so that this handle is not still open on the file while
                // answerCommand works on it.
                f.close();
                if (box)
                    BoxVolume::answerCommand(folder, logClock(), &command);
                else
                    LoggerVolume::answerCommand(folder, logClock(), t, h, &command);
                std::printf("%s\n", qPrintable(command));
                // Output to a pipe is buffered in blocks; without the flush a program reading
                // along would get these lines late.
                std::fflush(stdout);
            }
            // The firmware's side of an upgrade: update mode, image, reboot.
            const QString event = upgrade.tick(command);
            // Most rounds bring no event. tick() is still called in each of them, because it
            // counts quiet and waiting rounds to decide when an image is complete or has failed to
            // come.
            if (!event.isEmpty()) {
                std::printf("%s\n", qPrintable(event));
                std::fflush(stdout);
            }
            // After the first look at the volume: from now on an upgrade is recognised.
            if (!announced) {
                std::printf("playing %s\n", qPrintable(folder));
                std::fflush(stdout);
                announced = true;
            }
            // This pause sets the length of the player's ticks: its 5 settled ticks take about
            // half a second and its 100 arrival ticks about 10 seconds. Changing it changes both.
            QThread::msleep(100);
        }
        return 0;
    }
    // Reached by any other word given with a folder, including plugged, which is accepted only
    // when it stands alone.
    return fail("unknown mode " + mode);
}
