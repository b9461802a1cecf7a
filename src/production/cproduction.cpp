/*
 * Makes and advances production serial numbers, keeps a yearly CSV log of finished runs, reads
 * such logs back for a logger's earlier results, and sets the pace of the timer behind the run.
 * Serials are compared through parseSerialBody, which turns year, month and counter into one
 * number, so the files on disk, the stored latest serials and the increment agree on the order.
 * StoreUsedSerial has to succeed before a serial is given to a logger, and GenerateSerial
 * continues after what it stored. SaveLog and SearchHistory share the row format: the date column,
 * the "His:" mark and the word "ERROR" are written by the run and read here again.
 */
#include "cproduction.h"

#include "cuseradmin.h"
#include "recorddoor.h"
#include "savefailure.h"

#include "appinfo.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "foldertree.h"
#include "inputfile.h"
#include "loggerstruct.h"
#include "productionmodel.h"
#include "settingstruct.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <limits>

namespace {
// SaveLog writes the date column with this format and SearchHistory parses it, so rows already on
// disk depend on it: a row whose date no longer parses is never chosen as the newest.
const char* const kDateTimeFormat = "hh:mm:ss dd/MM/yyyy";
const int kStepMs = 100;
// Production off: a look once a second, when the poll wakes the program anyway.
const int kIdleStepMs = 1000;

// The stored latest serial of a serial's two-character prefix; null for a prefix without a key.
const QString* latestSerialFor(const settingStruct& s, const QString& prefix)
{
    if (prefix == QLatin1String("1S"))
        return &s.latestProdSerial1S;
    if (prefix == QLatin1String("1M"))
        return &s.latestProdSerial1M;
    if (prefix == QLatin1String("LS"))
        return &s.latestProdSerialLS;
    if (prefix == QLatin1String("LM"))
        return &s.latestProdSerialLM;
    if (prefix == QLatin1String("2L"))
        return &s.latestProdSerial2L;
    return nullptr;
}

// Year, month and counter of a serial body (the serial without its prefix); false
// when the body is not of the generated form.
// Years past 2045 take two characters, the second a letter no month is (D to Z), so
// that no serial of an earlier year reads the same.
constexpr int kOneCharacterYears = 36;
// D to Z are 23 letters, so two characters cover 36 * 23 = 828 more years after the first 36.
constexpr int kSecondYearCharacters = 23;

// The key orders serials by year, then month, then counter: the counter has at most nine digits
// and so stays below the factor 1000000000. "FB0007" gives (15 * 16 + 11) * 1000000000 + 7 =
// 251000000007. On false, key and counterAt are left as the caller set them, and callers rely on
// that with their -1 and 0 defaults.
bool parseSerialBody(const QString& body, qint64* key, int* counterAt = nullptr)
{
    static const QRegularExpression form(QStringLiteral("^([0-9A-Z]|[0-9A-Z][D-Z])([1-9A-C])(\\d{4,9})$"));
    const QRegularExpressionMatch m = form.match(body);
    if (!m.hasMatch())
        return false;
    const QString y = m.captured(1);
    // Counts years from 2010, the reverse of SerialYear: "G" is 16 (2026), "0D" is 36 + 0 * 23 + 0
    // = 36 (2046) and "1E" is 36 + 1 * 23 + 1 = 60 (2070).
    const qint64 year = y.size() == 1 ? y.toInt(nullptr, 36)
                                      : kOneCharacterYears + y.left(1).toInt(nullptr, 36) * kSecondYearCharacters +
                                            (y.at(1).unicode() - 'D');
    const qint64 month = m.captured(2).toInt(nullptr, 16);
    const qint64 counter = m.captured(3).toLongLong();
    *key = (year * 16 + month) * 1000000000LL + counter;
    // The position is counted within the body, so a caller holding the whole serial adds the two
    // prefix characters.
    if (counterAt)
        *counterAt = m.capturedStart(3);
    return true;
}
}  // namespace

// With a parent that is no CMainApp, mainApp and settings stay null; the timer still runs, and
// Process returns at once. Otherwise settings points into the program's own setting object, so a
// change made here is seen everywhere that object is used.
CProduction::CProduction(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    if (mainApp) {
        settings = &mainApp->setting;
        mainApp->setting.prodStatus &= ~quint32(ProdEnable);
    }
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CProduction::Timer);
    // Idle, it wakes with the program's other one-second timers, on the whole second.
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->start(kIdleStepMs);
}

void CProduction::KeepPace()
{
    // A timer a test or a caller stopped stays stopped.
    if (!timer->isActive())
        return;
    // The countdown is counted in ticks, so the fast pace has to last until it reaches 0, even
    // when production is switched off meanwhile.
    const bool running = (settings && (settings->prodStatus & ProdEnable)) || currentStep != 0 || countdown != 0;
    const int pace = running ? kStepMs : kIdleStepMs;
    // Starting a timer begins its interval anew, so it is started again only when the pace really
    // changes.
    if (timer->interval() != pace) {
        timer->setTimerType(running ? Qt::CoarseTimer : Qt::VeryCoarseTimer);
        timer->start(pace);
    }
}

// ---- serial numbers and description numbers ----

QString CProduction::SerialYear(int year)
{
    const int value = year - 2010;
    // The covered range is 2010 to 2873 (36 + 828 = 864 years); a year outside it gives "0".
    if (value < 0 || value >= kOneCharacterYears + kOneCharacterYears * kSecondYearCharacters)
        return QStringLiteral("0");
    if (value < kOneCharacterYears)
        return QString::number(value, 36).toUpper();
    const int later = value - kOneCharacterYears;
    // For 2070 the value is 60 and later is 24: 24 / 23 = 1 gives "1" and 24 % 23 = 1 gives "E",
    // together "1E".
    return QString::number(later / kSecondYearCharacters, 36).toUpper() + QChar('D' + later % kSecondYearCharacters);
}

QString CProduction::BuildSerial(const QString& prefix, const QDate& day)
{
    // Prefix "LM" and a day in November 2025 give "LMFB0001": 2025 - 2010 = 15 is "F" and month 11
    // is "B".
    return prefix + SerialYear(day.year()) + QString::number(day.month(), 16).toUpper() + QStringLiteral("0001");
}

// Starts from the serial built for today, then continues after the higher of two others: the best
// one found among the files and the one stored as used. With LMFB0007 on disk and LMFB0009 stored
// it returns LMFB0010; the year and month of the continued serial are kept. The search and the
// increment work on this object's settings, so s has to be that same object.
QString CProduction::GenerateSerial(settingStruct* s)
{
    ProductionModel::RewriteDeviceName(&s->prodDeviceName);
    const QString prefix = ProductionModel::SerialPrefix(s->prodDeviceName);
    const QString built = BuildSerial(prefix, Clock::now().date());
    const QString* latest = latestSerialFor(*s, built.left(2));
    s->prodSerial = built;
    // A prefix without a stored latest serial keeps the built one, and the folder is not searched.
    if (latest && !latest->isEmpty()) {
        QString found = SearchForLatestSerialInProductionPath(built.left(2));
        // A serial a run stored as used counts as well: its logger may have left no file.
        qint64 foundKey = -1, usedKey = -1;
        // Both keys start at -1, below the key of a readable serial, so one that cannot be parsed
        // loses the comparison.
        if (found.size() > 2)
            parseSerialBody(found.mid(2), &foundKey);
        if (latest->startsWith(built.left(2)) && parseSerialBody(latest->mid(2), &usedKey) && usedKey > foundKey)
            found = *latest;
        // Without a year folder or a qualifying file the built serial stands.
        if (found.size() > 2) {
            s->prodSerial = found;
            IncrementSerial();
        }
    }
    return s->prodSerial;
}

QString CProduction::SearchForLatestSerialInProductionPath(const QString& prefix)
{
    if (!settings || !mainApp)
        return QString();
    const QString& path = settings->prodPath;
    // The year folder is the first path part that begins with "20", and it must be followed by
    // another "/": "C:/Data/2025/Line1" gives "C:/Data/2025", while "C:/Data/2025" alone gives an
    // empty result.
    const int century = path.indexOf(QLatin1String("/20"));
    if (century < 0)
        return QString();
    const int end = path.indexOf(QLatin1Char('/'), century + 1);
    if (end < 0)
        return QString();
    const QString yearFolder = path.left(end);

    QString best;
    qint64 bestKey = -1;
    for (const QString& file : mainApp->file->FindAllFiles(yearFolder, prefix + QLatin1Char('*'), 0)) {
        const QFileInfo info(file);
        const QString name = info.fileName();
        const QString extension = info.suffix().toLower();
        if (!name.startsWith(prefix) || (extension != QLatin1String("vtd") && extension != QLatin1String("lrx")))
            continue;
        // The serial ends at the date part of the name ("_yyyyMMdd_hhmmss") or the extension.
        QString serial = info.completeBaseName();
        // "LMFB0007_20251103_101500.vtd" is cut to "LMFB0007", and its body is "FB0007".
        const int cut = serial.indexOf(QLatin1Char('_'));
        if (cut >= 0)
            serial.truncate(cut);
        const QString body = serial.mid(prefix.size());
        qint64 key = 0;
        if (!parseSerialBody(body, &key))
            continue;
        // Keys are compared rather than texts, because as text "FB10000" would sort before
        // "FB9999".
        if (key > bestKey) {
            bestKey = key;
            best = body;
        }
    }
    // With no qualifying file this is the two-character prefix alone, which GenerateSerial
    // recognises by its length.
    return prefix + best;
}

bool CProduction::StoreUsedSerial()
{
    if (!settings || !mainApp)
        return false;
    const QString serial = settings->prodSerial;
    // The helper returns a pointer to const, but it points into the settings object held here,
    // which may be written.
    QString* latest = const_cast<QString*>(latestSerialFor(*settings, serial.left(2)));
    const QString before = latest ? *latest : QString();
    qint64 key = -1, storedKey = -1;
    // The stored latest serial only moves up: an equal or lower serial leaves it alone. A stored
    // text of another prefix or form does not count and is replaced. A serial outside the
    // generated form changes nothing here, yet the settings are still saved.
    if (latest && parseSerialBody(serial.mid(2), &key)
        && !(latest->startsWith(serial.left(2)) && parseSerialBody(latest->mid(2), &storedKey) && storedKey >= key))
        *latest = serial;
    if (mainApp->file->SaveSetting(settings))
        return true;
    // Takes the change back in memory, so that the settings in use match what the store still
    // holds.
    if (latest)
        *latest = before;
    return false;
}

bool CProduction::IncrementSerial()
{
    if (!settings)
        return false;
    QString& serial = settings->prodSerial;
    // The counter follows the year and month, which take three characters past 2045.
    qint64 key = 0;
    int counterAt = 2;
    // For "LMFB0009" the counter starts at 2 in the body, so the head is the first four
    // characters; for "LM0D10009" it starts at 3 and the head is five. A serial of another form is
    // split after four.
    const int head = serial.size() > 2 && parseSerialBody(serial.mid(2), &key, &counterAt) ? 2 + counterAt : 4;
    const QString rest = serial.mid(head);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,15}$"));
    if (digits.match(rest).hasMatch()) {
        // The whole counter advances, so LMFB10000 becomes LMFB10001, never LMFB0001 again.
        const qint64 next = rest.toLongLong() + 1;
        // At least four digits are kept and a longer counter keeps its width: "0009" becomes
        // "0010" and "9999" becomes "10000".
        serial = serial.left(head) + QString::number(next).rightJustified(qMax(4, rest.size()), QLatin1Char('0'));
    } else {
        // Without a plain counter after the head, the last four characters are tried as a number
        // and the result follows the first four characters: "ABCD" becomes "ABCD0001", and an
        // empty serial becomes "0001".
        bool ok = false;
        int n = serial.right(4).toInt(&ok);
        if (!ok)
            n = 0;
        serial = serial.left(4) + QString::asprintf("%04d", n + 1);
    }
    return mainApp && mainApp->file->SaveSetting(settings);
}

void CProduction::IncrementDescriptionNumber()
{
    if (!settings)
        return;
    // The lazy first group leaves as many closing digits as possible, up to ten, to the second; a
    // greedy one would leave just the last digit. "Lot 0099" splits into "Lot " and 0099 and
    // becomes "Lot 0100", while "Lot 99" becomes "Lot 100".
    static const QRegularExpression form(QStringLiteral("^(.*?)(\\d{1,10})$"));
    const QRegularExpressionMatch m = form.match(settings->prodDescriptionNumber);
    if (!m.hasMatch())
        return;
    const QString digits = m.captured(2);
    bool ok = false;
    const int number = digits.toInt(&ok);
    // A number that does not fit an int, or could not grow by one, leaves the description as it
    // is.
    if (!ok || number == std::numeric_limits<int>::max())
        return;
    QString next = QString::number(number + 1);
    if (next.size() > digits.size())
        qDebug() << "Overflow detected, adding a digit";
    else
        next = next.rightJustified(digits.size(), QLatin1Char('0'));
    settings->prodDescriptionNumber = m.captured(1) + next;
}

// ---- yearly production log and history ----

QString CProduction::Separator() const
{
    return CFile::CsvSeparator(settings ? settings->csvSepIndex : 1);
}

QString CProduction::LogFilePath(int year) const
{
    // The settings are not tested here, so callers must have them in place.
    return settings->prodPath + QLatin1Char('/') + appinfo::kStoreApplication + QLatin1Char('_')
        + QString::number(year).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".csv");
}

CProduction::RunCopy CProduction::CopyOf(const loggerStruct& log)
{
    RunCopy run;
    run.valid = true;
    run.loggerType = log.loggerType;
    run.strName = log.strName;
    run.image = ProductionModel::ImageBytes(log);
    run.loggerDateTime = log.loggerDateTime;
    // The serial comes from the image, not from the log's own text. A model without a row leaves
    // it empty, and CheckHistoryFile returns false for an empty serial.
    if (const ProductionModel* row = ProductionModel::Of(log))
        run.serial = ProductionModel::ImageText(run.image, row->serialOffset, 17);
    return run;
}

bool CProduction::SaveLog(loggerStruct* log, const QString& result)
{
    return log && SaveLog(CopyOf(*log), result);
}

bool CProduction::SaveLog(const RunCopy& run, const QString& result)
{
    if (!settings || !mainApp || !run.valid)
        return false;
    const QString separator = Separator();
    // A field never splits the row: its separators, commas and line ends become blanks.
    auto field = [&separator](QString text) {
        // SearchHistory turns semicolons and tabs into commas and reads line by line, so a
        // separator or line end inside a text would shift the columns or break the row in two.
        text.replace(separator, QStringLiteral(" "));
        for (const char* c : {",", "\r", "\n"})
            text.replace(QLatin1String(c), QStringLiteral(" "));
        return text;
    };
    // No folder set is no folder: the log is never written at the root of the disk.
    if (settings->prodPath.trimmed().isEmpty())
        return false;
    const QDateTime now = Clock::now();
    const QString path = LogFilePath(now.date().year());

    // A year's file that a failed first write left empty gets its header still.
    if (QFileInfo(path).size() == 0) {
        const QStringList header = {
            QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("Serial"), QStringLiteral("Description"),
            QStringLiteral("Firmware"), QStringLiteral("Template"), QStringLiteral("Turn OFF"),
            QStringLiteral("Clean Cal."), QStringLiteral("Statement of Accuracy"), QStringLiteral("Double Check"),
            QStringLiteral("Logger Time"), QStringLiteral("Results"), QStringLiteral("vBatt"),
            QStringLiteral("ManagerVersion"), QStringLiteral("Success")};
        const QString text = header.join(separator) + QStringLiteral("\r\n");
        if (!mainApp->file->AddStringInFile(path, text, FolderFile::Durable))
            return false;
    }

    const uint32_t status = settings->prodStatus;
    // The model rows need only the model of the recording, not its driver.
    loggerStruct model;
    model.loggerType = quint16(run.loggerType);
    model.strName = run.strName;
    const bool passes = ProductionModel::ModelTestPasses(model, &settings->prodDeviceName);
    const ProductionModel* row = ProductionModel::Of(model);
    const QByteArray& image = run.image;
    QString name, serial, description, firmware, battery;
    // When the model test fails, the fields taken from the image stay blank, but the row is still
    // written.
    if (passes && row) {
        name = ProductionModel::ImageText(image, row->nameOffset, 17);
        serial = ProductionModel::ImageText(image, row->serialOffset, 17);
        description = ProductionModel::ImageText(image, row->descriptionOffset, 33);
        if (image.size() > 3) {
            ImageFirmware version;
            version.major = quint8(image.at(2));
            version.minor = quint8(image.at(3));
            if (row->letterOffset >= 0 && row->letterOffset < image.size())
                version.letter = image.at(row->letterOffset);
            firmware = version.Text();
        }
        if (row->batteryOffset >= 0 && row->batteryOffset + 1 < image.size()) {
            // The low byte comes first and the word counts hundredths: bytes 0x2C 0x01 are 300,
            // written as "3.00".
            const int word = quint8(image.at(row->batteryOffset)) | quint8(image.at(row->batteryOffset + 1)) << 8;
            battery = QString::asprintf("%3.2f", word / 100.0);
        }
    }
    auto yes = [status](uint32_t bit) { return (status & bit) ? QStringLiteral("Yes") : QStringLiteral("-"); };
    // The order must follow the header above: these are its first fourteen columns, and the
    // fifteenth, "Success", is added after them.
    const QStringList fields = {
        now.toString(QLatin1String(kDateTimeFormat)),
        name,
        serial,
        description,
        firmware,
        (status & ProdConfigure) ? settings->prodTemplate : QStringLiteral("Configuration not set"),
        yes(ProdTurnOff),
        yes(ProdCleanCalibration),
        yes(ProdStatementOfAccuracy),
        yes(ProdDoubleCheck),
        run.loggerDateTime.isValid() ? run.loggerDateTime.toString(QLatin1String(kDateTimeFormat)) : QString(),
        result,
        battery,
        QStringLiteral("%1 Admin").arg(appinfo::kVersion),
    };
    QString line;
    for (const QString& text : fields)
        line += field(text) + separator;
    // The whole line is searched, so the word in a description or template name marks the row as
    // well. CheckHistoryFile later looks for the same word in the row.
    line += line.contains(QLatin1String("ERROR")) ? QStringLiteral("ERROR") : QStringLiteral("YES");
    line += QStringLiteral("\r\n");
    // The line on the record with the file it goes into, held before it is appended.
    RecordDoor::Act act(QStringLiteral("Production log: ") + CUserAdmin::AuditSafe(path) + QStringLiteral(": ") +
                        CUserAdmin::AuditSafe(line.trimmed()));
    const QByteArray bytes = line.toUtf8();
    // Not on the record: not appended either.
    if (!act.recordAppended(path, QFileInfo(path).size(), bytes)) {
        act.quiet();
        SaveFailure::refuse(path, RecordDoor::notRecorded(path));
        return false;
    }
    // On the disk before the act's entry says so.
    if (!mainApp->file->AddStringInFile(path, line, FolderFile::Durable)) {
        act.quiet();
        return false;
    }
    act.changedNow(path);
    return true;
}

QString CProduction::SearchHistory(const QString& serial, bool skipHistoryResults, QStringList* trace)
{
    // Rows dated up to this moment, or with a date that cannot be read, are never chosen.
    QDateTime newest(QDate(2000, 1, 1), QTime(0, 0));
    QString chosen;
    // Each history is read only while its path leads to the file the search found.
    for (const FileIdentity& found : FolderTree::found(settings->prodPath, QStringLiteral("*.csv"))) {
        const QString& file = found.path;
        // Nothing below uses this object by name, but it must live until the end of this loop
        // pass, because the file is read within it.
        const InputFile::Expected same(found);
        qDebug() << file;
        if (trace)
            trace->append(file);
        for (QString line : mainApp->file->FindLoggerInHistory(file, serial)) {
            // Rows with "His:" come from runs that checked the history themselves. If they
            // counted, one failed check would write an "ERROR" row that makes the next check fail
            // too.
            if (skipHistoryResults && line.contains(QLatin1String("His:")))
                continue;
            line.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('\t'), QLatin1Char(','));
            const QString first = line.section(QLatin1Char(','), 0, 0);
            QDateTime when = QDateTime::fromString(first, QLatin1String(kDateTimeFormat));
            if (!when.isValid())
                when = QDateTime::fromString(first, QStringLiteral("hh/mm/ss dd/MM/yyyy"));
            qDebug().noquote() << "\t" + line.trimmed();
            if (trace)
                trace->append("\t" + line.trimmed());
            // Only a later date replaces the choice, so of two rows with the same date the one met
            // first stays.
            if (when.isValid() && when > newest) {
                newest = when;
                chosen = line;
            }
        }
    }
    if (!chosen.isEmpty())
        qDebug().noquote() << "-->" + chosen.trimmed();
    if (trace)
        trace->append("-->" + chosen.trimmed());
    return chosen;
}

bool CProduction::CheckHistoryFile(const QString& serial)
{
    if (serial.isEmpty() || !settings || !mainApp)
        return false;
    // A logger without an earlier row gives an empty line, which holds no "ERROR", so it passes.
    return !SearchHistory(serial, true).contains(QLatin1String("ERROR"));
}

QString CProduction::GetLastHistoryLine(const QString& serial)
{
    if (serial.isEmpty() || !settings || !mainApp)
        return QString();
    return SearchHistory(serial, false);
}

QString CProduction::TraceHistory(const QString& serial, QStringList* trace)
{
    if (serial.isEmpty() || !settings || !mainApp) {
        // The trace ends with "-->" even when nothing was searched, as it does after a search
        // without a match.
        if (trace)
            trace->append(QStringLiteral("-->"));
        return QString();
    }
    return SearchHistory(serial, false, trace);
}
