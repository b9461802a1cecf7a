// The whole road as a person takes it, over the real program and its main window:
// the login, every logger model laid out as a volume with its firmware played by
// tools/loggervolume, the vendor server on 127.0.0.1, the download and what the
// window shows of it, the exports read back, a configuration and a start, the audit
// trail, and a language switch through the preferences and a restart.
#include "../mainwindow/quietwindow.h"
#include "boxvolume.h"
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cmkt.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "eventwaits.h"
#include "loggervolume.h"
#include "v7lcdmuimage.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "recordingdrivers.h"
#include "startup.h"
#include "pdfreadback.h"
#include "playerprocesses.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QtEndian>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <qcustomplot.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace {
// The one moment the whole run lives in. The program's clock is pinned to it, the firmware player
// and the PDF filler are given it, and file names and clock texts are compared with it.
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const int kSamples = 40;

// One logger model as a person plugs it in: the name its image holds, the volume
// label it comes under, its hardware generation and what its second channel is.
struct Model
{
    const char* name;
    const char* label;
    quint8 hardware;
    const char* second;  // "" none, "hum", "light", "ambient", "external"
    bool calCertQuery;   // the download asks the vendor server for certificate dates
};
// The index in this array is the test data's "row" and ends up in the serial and the description,
// while the name becomes the row's tag. A new entry also changes the number of audit lines the
// trail test expects.
const Model kModels[] = {
    {"v7LcdMu", "v7LcdMu", 6, "", true},       {"v7LcdMuH", "v7LcdMu", 6, "hum", true},
    {"v7LcdMuL", "v7LcdMu", 6, "light", true}, {"Solvan", "v7Lcd", 4, "", false},
    {"v7LcdC", "v7Lcd", 4, "", false},         {"v7Mu", "v7Mu", 1, "", true},
    {"v7MuH", "v7Mu", 1, "hum", true},         {"v7MuHV5", "v7Mu", 5, "hum", true},
    {"v7HT", "v7HT", 1, "ambient", true},      {"uKeg", "uKeg", 1, "external", false},
    {"kPod", "kPod", 1, "external", false},
};
constexpr int kModelCount = int(sizeof kModels / sizeof kModels[0]);

// Goes by the volume label. A box has its own volume layout, command file path and record count,
// and gets no Start/Stop button, so most tests branch on this.
bool isBox(const Model& m) { return qstrcmp(m.label, "uKeg") == 0 || qstrcmp(m.label, "kPod") == 0; }

// Samples in hundredths, as a logger records them.
QVector<double> series(double base, double swing, double phase)
{
    QVector<double> v;
    // A sine with a slow rise, rounded to two decimals. With base 20, swing 3 and phase 0, sample
    // 0 is 20.00 and sample 1 is 20 + 0.887 + 0.01, rounded to 20.90.
    for (int i = 0; i < kSamples; ++i)
        v << std::round((base + swing * std::sin(i * 0.3 + phase) + 0.01 * i) * 100.0) / 100.0;
    return v;
}

// What the fixture put on a volume, to compare with what the program shows.
struct Laid
{
    QString serial;
    QString dataPath;
    QVector<double> first;   // temperatures (the box: internal sensor)
    QVector<double> second;  // humidity, light, ambient or external values; empty without
    // These four need a filled "first": an empty Laid, as plugIn() returns on failure, has no
    // element to dereference. Callers check the recording count before they ask.
    double min() const { return *std::min_element(first.begin(), first.end()); }
    double max() const { return *std::max_element(first.begin(), first.end()); }
    // The start value 0.0 keeps the sum a double; an int 0 would cut off the decimals at every
    // addition.
    double mean() const { return std::accumulate(first.begin(), first.end(), 0.0) / first.size(); }
    double mkt() const
    {
        // The expected value comes from the CMkt class itself, so the comparison shows that the
        // right samples reached the table, not that the formula is right.
        CMkt m(83.14472);
        for (double t : first)
            m.AddTempIntoMkt(t);
        return m.CalculateMkt();
    }
};

// Writes the model's volume and returns what was put on it; an empty dataPath means it failed. The
// serial is the step's first letter and the row in seven digits, so "download" with row 3 gives
// D0000003. Step names therefore need different first letters.
Laid layOut(const Model& m, int row, const QString& step)
{
    Laid laid;
    // A serial per model and step: the audit trail tells the steps apart.
    laid.serial = QStringLiteral("%1%2").arg(step.left(1).toUpper()).arg(row, 7, 10, QLatin1Char('0'));
    // Of the names in kModels only v7LcdC ends in C. Its series swings around -60, which takes
    // negative values through the whole road.
    const bool extended = QByteArray(m.name).endsWith('C');
    laid.first = series(extended ? -60.0 : isBox(m) ? 4.0 : 20.0, 3.0, 0.0);
    const QString second = QString::fromLatin1(m.second);
    if (second == "hum")
        laid.second = series(50.0, 10.0, 1.0);
    else if (second == "light")
        for (double lux : series(300.0, 100.0, 2.0))
            laid.second << std::round(lux);  // whole lux
    else if (second == "ambient")
        laid.second = series(25.0, 2.0, 1.0);
    else if (second == "external")
        laid.second = series(-18.0, 3.0, 1.0);
    // A box volume takes its name as label and model alike and stores two temperature series,
    // internal and external. The other models go through LoggerVolume below.
    if (isBox(m)) {
        BoxVolume::Params p;
        p.label = p.model = QString::fromLatin1(m.name);
        p.serial = laid.serial;
        p.hardware = m.hardware;
        p.internal = laid.first;
        p.external = laid.second;
        laid.dataPath = BoxVolume::layOut(testkit::volumes(), p);
        return laid;
    }
    LoggerVolume::Params p;
    p.label = QString::fromLatin1(m.label);
    p.model = QString::fromLatin1(m.name);
    p.hardware = m.hardware;
    p.serial = laid.serial;
    p.temperatures = laid.first;
    // Ambient temperatures travel in the humidities field too, as the second channel of a logger
    // without light. For a model with one channel the series is empty and the field stays so.
    if (second == "light")
        p.lights = laid.second;
    else
        p.humidities = laid.second;
    laid.dataPath = LoggerVolume::layOut(testkit::volumes(), p);
    return laid;
}

// A file that can't be opened reads as an empty array, the same as a file of no length.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first number in a text ("+23.26°C", "Max:14:05:10 25.37°C" gives the last).
double lastNumber(const QString& text)
{
    // Every match overwrites v, so the last number wins: the time in "Max:14:05:10 25.37°C" has no
    // decimal point and the result is 25.37. A text without a match gives NaN, and near() is false
    // for NaN, so the check fails instead of passing by chance.
    static const QRegularExpression number(QStringLiteral("[-+]?\\d+\\.\\d+"));
    double v = qQNaN();
    auto it = number.globalMatch(text);
    while (it.hasNext())
        v = it.next().captured().toDouble();
    return v;
}

// The memory image a recording's driver holds.
QByteArray recordingImage(loggerStruct& rec)
{
    // The driver's type depends on the recording, hence the generic lambda. The bytes are copied
    // out, so the result stays as it was when the recording changes later.
    QByteArray bytes;
    RecordingDrivers::with(rec, [&](auto& d) {
        bytes = QByteArray(reinterpret_cast<const char*>(RecordingDrivers::imageBytes(d)), int(sizeof d.image));
    });
    return bytes;
}

// Half a hundredth and a little room for binary rounding: 23.265 still counts as 23.26, while
// 23.27 does not.
bool near(double a, double b) { return std::fabs(a - b) < 0.0051; }

// Data rows of a text or spreadsheet export: the record number, the elapsed time,
// date, time, then the channels' values.
QList<QStringList> exportRows(const QString& text, QChar separator)
{
    // Empty fields are dropped before counting, so index 4 is the first channel's value only while
    // the four fields before it are filled. The size test comes first because first() must not be
    // called on an empty list. Headings fall out since their first field isn't a whole number.
    QList<QStringList> rows;
    static const QRegularExpression record(QStringLiteral("^\\d+$"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QStringList fields = line.trimmed().split(separator, Qt::SkipEmptyParts);
        if (fields.size() >= 5 && record.match(fields.first()).hasMatch())
            rows << fields;
    }
    return rows;
}
}  // namespace

// Reads "step" from the calling scope and leaves the calling function on failure, as QVERIFY2
// does. It therefore works in test slots that return void, not in plugIn(), which returns a value.
// The three texts are filled in by one arg() call, so a "%1" inside a message isn't replaced
// again.
#define STEP_VERIFY(cond, what) \
    QVERIFY2(cond, qPrintable(QStringLiteral("%1, %2: %3").arg(QString::fromLatin1(QTest::currentDataTag()), step, what)))

// One program window serves the tests one after another, and Qt Test runs the slots in the order
// they are declared. The three tests per model add the lines they cause to expectedAudit, the
// trail test then reads them all back, and the language test comes last because it replaces the
// window. Moving a slot, or running a selection of rows, upsets the audit count.
class TestEndToEnd : public QObject
{
    Q_OBJECT
    MainWindow* window = nullptr;
    // Like ui, taken from the window: both have to be fetched again whenever the window is
    // replaced.
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;
    TestHttpServer server;
    testkit::PlayerProcesses players;
    // The stage a failure message names. plugIn() sets it, and the tests move it on as they go.
    QString step;
    // Null until the language test installs one. It is a member because QCoreApplication doesn't
    // take ownership and the texts must stay loaded beyond a single row.
    std::unique_ptr<QTranslator> translator;
    // Lines the audit trail must hold, in order, as the steps wrote them.
    QStringList expectedAudit;

    QString exports() const { return testkit::home() + "/exports"; }

    // One round of the program's work, done by hand: the application first, then the window, so
    // the window shows what the application has just found.
    void tick()
    {
        app->Timer1Sec();
        window->Timer();
    }
    // Every volume unplugged: the window lets their recordings go.
    void unplugAll()
    {
        // The players stop before their files vanish from under them. The folder is made again,
        // empty, for the next volume, and the tick lets the program notice that the loggers are
        // gone.
        players.stopAll();
        QDir(testkit::volumes()).removeRecursively();
        QDir().mkpath(testkit::volumes());
        tick();
    }
    // Plugs in one logger of the row's model, its firmware played, and downloads it.
    Laid plugIn(const QString& stepName)
    {
        // QFETCH looks in the data of the running test, so a caller needs the "row" column from
        // modelRows(). If the volume can't be laid out or played, an empty Laid comes back; if no
        // recording appears, the callers find out from the size of loggerList.
        step = stepName;
        unplugAll();
        QFETCH(int, row);
        const Model& m = kModels[row];
        Laid laid = layOut(m, row, stepName);
        if (laid.dataPath.isEmpty() || !players.play(QFileInfo(laid.dataPath).path(), 3000, kNow))
            return Laid();
        // Finding and downloading a logger may take more than one round. Four is the limit, so a
        // logger that isn't recognised ends in a failed check and not in an endless loop.
        for (int i = 0; i < 4 && app->loggerList.isEmpty(); ++i)
            tick();
        window->Timer();
        // The line is expected only when the download really gave one recording; in any other case
        // the caller's own check reports the row.
        if (app->loggerList.size() == 1)
            expectedAudit << QStringLiteral("Download: ") + laid.serial;
        return laid;
    }
    static void modelRows()
    {
        // The column holds an index, not a Model, so the struct needn't be known to Qt's meta-type
        // system.
        QTest::addColumn<int>("row");
        for (int i = 0; i < kModelCount; ++i)
            QTest::newRow(kModels[i].name) << i;
    }

private slots:
    void initTestCase()
    {
        // Pinned before the window exists, so that the login entry falls on the same day as the
        // entries the trail test reads.
        Clock::pin(kNow);
        QVERIFY(server.start());
        // The certificate query answers with the laid-out description and two dates.
        server.setReply("/update.php", "Desc=Demo logger %&% CalDate=03-03-2025 %&% CalDue=03-03-2026");
        // Set once the server runs, since the address comes from it, and before the window is
        // built, so the program's first requests already go to 127.0.0.1.
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        QDir().mkpath(testkit::volumes());
        // The login dialog is answered by the kit's driver as a person would.
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        quietWindow(window);
        app->setting.flagAutoUpgradeDisable = false;
        // Every request is answered at once; a time-out would only stand for a busy machine.
        app->serverTimeoutMs = 600000;
        app->setting.showStatistics = true;
        app->setting.showStatisticsTable = true;
        // With no subfolder chosen below, exports land directly in this folder, where
        // exportsReadBack() looks for them.
        app->setting.HomePath = exports();
        app->setting.subFolder = 0;
        app->setting.pdfstatus = PdfAddData;
        QVERIFY(QDir().mkpath(exports()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        // The login took place while the window was being built, so its line is the first in the
        // trail.
        expectedAudit << QStringLiteral("Login");
    }
    void cleanupTestCase()
    {
        // Taken down from the outside in: the players first, then the window, and only then the
        // translation, the server address and the clock it was running with.
        players.stopAll();
        delete window;
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        qunsetenv("BRELVANA_SERVER");
        Clock::unpin();
    }

    // The tree, the configuration tab, the graph, the data table and the statistics
    // show the values laid out on the volume.
    void downloadShowsTheLaidOutValues_data() { modelRows(); }
    void downloadShowsTheLaidOutValues()
    {
        QFETCH(int, row);
        const Model& m = kModels[row];
        // What earlier rows (and the update check at start) sent has had its answer.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::repliesHandled(app), 30000);
        // Cleared after the older answers have been handled, so that what is found below was sent
        // for this row.
        server.clearRequests();
        const Laid laid = plugIn("download");
        STEP_VERIFY(!laid.dataPath.isEmpty(), "volume laid out and played");
        STEP_VERIFY(app->loggerList.size() == 1, "one recording downloaded");
        const loggerStruct& rec = app->loggerList.at(0);
        // "v7MuHV5" is shown as "v7MuH"; the other names hold no "V5" and stay as they are.
        const QString name = QString::fromLatin1(m.name).remove("V5");
        const int channels = laid.second.isEmpty() ? 1 : 2;

        step = "tree";
        // Null on an empty tree. The next check stops the test in that case, before the item is
        // used.
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        STEP_VERIFY(ui->m_treeWidgetLogger->topLevelItemCount() == 1 && item, "one logger in the tree");
        STEP_VERIFY(item->text(0) == name, "model " + item->text(0));
        STEP_VERIFY(item->text(1) == laid.serial, "serial " + item->text(1));
        STEP_VERIFY(item->childCount() == channels, QString("%1 channels").arg(item->childCount()));

        step = "configuration tab";
        STEP_VERIFY(ui->m_lineEditConfDeviceSerial->text() == laid.serial, ui->m_lineEditConfDeviceSerial->text());
        STEP_VERIFY(ui->m_lineEditConfDeviceName->text() == name, ui->m_lineEditConfDeviceName->text());
        STEP_VERIFY(ui->m_groupBoxConfGeneral->isEnabled(), "general group enabled");
        // layOut() sets no interval, so this minute is the one the volume kit writes by itself.
        STEP_VERIFY(ui->m_dateTimeEditConfInterval->time() == QTime(0, 1, 0),
                    "interval " + ui->m_dateTimeEditConfInterval->time().toString());
        if (!isBox(m))
            STEP_VERIFY(ui->m_lineEditConfDeviceDescription->text() == "Demo logger",
                        "description " + ui->m_lineEditConfDeviceDescription->text());
        // Loggers with two channels count every value, 2 x 40 = 80, while the box counts 40 for
        // its two sensors together.
        STEP_VERIFY(rec.nbRec == quint32(kSamples * (isBox(m) ? 1 : channels)), QString::number(rec.nbRec));

        step = "vendor server";
        if (m.calCertQuery) {
            // The query goes out once the download is in; it names this row's logger.
            const QByteArray serial = "SERIAL=" + laid.serial.toLatin1() + "%20GET";
            // Goes through the whole list at each poll, because the query needn't be the first or
            // the last request to arrive.
            auto asked = [this, &serial] {
                for (const RecordedRequest& r : server.requests())
                    if (r.path == "/update.php" && r.target.contains(serial))
                        return true;
                return false;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(asked(), qPrintable(QStringLiteral("%1, vendor server: no query with %2")
                                                               .arg(QString::fromLatin1(m.name), QString::fromLatin1(serial))),
                                      30000);
            // The answer comes in through the event loop, hence the polling. Both dates are in one
            // reply, so once the due date is there the calibration date can be checked without
            // waiting.
            QTRY_VERIFY2(ui->m_dateEditConfCalDue->date() == QDate(2026, 3, 3),
                         qPrintable(QStringLiteral("%1, vendor server: due date %2")
                                        .arg(QString::fromLatin1(m.name), ui->m_dateEditConfCalDue->date().toString())));
            STEP_VERIFY(ui->m_dateEditConfCalDate->date() == QDate(2025, 3, 3), "calibration date");
        }

        step = "graph";
        // The tab is brought to the front before the timer pass, so that the pass finds the page
        // it has to fill in view. The data table further down is read in the same order.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        window->Timer();
        QCustomPlot* plot = ui->m_widgetGraph;
        // More curves than channels are allowed; what counts is that curve 0 is the temperature
        // and curve 1 the second channel.
        STEP_VERIFY(plot->graphCount() >= channels, QString("%1 curves").arg(plot->graphCount()));
        for (int c = 0; c < channels; ++c) {
            const QVector<double>& laidOut = c == 0 ? laid.first : laid.second;
            QVector<double> drawn;
            // QCustomPlot keeps a graph's points sorted by key, here the time, so the n-th point
            // belongs to the n-th sample.
            for (auto it = plot->graph(c)->data()->constBegin(); it != plot->graph(c)->data()->constEnd(); ++it)
                drawn << it->value;
            // Must come before the loop, which indexes both series up to kSamples.
            STEP_VERIFY(drawn.size() == kSamples, QString("curve %1 holds %2 points").arg(c).arg(drawn.size()));
            for (int i = 0; i < kSamples; ++i)
                STEP_VERIFY(near(drawn[i], laidOut[i]),
                            QString("curve %1 point %2: %3, laid out %4").arg(c).arg(i).arg(drawn[i]).arg(laidOut[i]));
        }

        step = "statistics";
        STEP_VERIFY(window->Plot(), "plot object");
        // A slot that holds no text item gives an empty string, which lastNumber() turns into NaN,
        // so a missing label fails the comparison.
        auto statText = [&](CPlot::StatItem slot) {
            auto* text = qobject_cast<QCPItemText*>(window->Plot()->statItems[slot]);
            return text ? text->text() : QString();
        };
        STEP_VERIFY(near(lastNumber(statText(CPlot::StatMaxText)), laid.max()), "graph maximum " + statText(CPlot::StatMaxText));
        STEP_VERIFY(near(lastNumber(statText(CPlot::StatMinText)), laid.min()), "graph minimum " + statText(CPlot::StatMinText));
        STEP_VERIFY(std::fabs(lastNumber(statText(CPlot::StatAvgText)) - laid.mean()) < 0.0051,
                    "graph average " + statText(CPlot::StatAvgText));
        // Row 0 holds the serial, then maximum, minimum, average and MKT of the temperature, then
        // maximum and minimum of the second channel. The expected figures are worked out from the
        // laid-out series, not from the recording.
        QTableWidget* stats = ui->m_tableWidgetMultiStat;
        auto cell = [&](int c) { return stats->item(0, c) ? stats->item(0, c)->text() : QString(); };
        STEP_VERIFY(stats->rowCount() == 1, QString("%1 rows").arg(stats->rowCount()));
        STEP_VERIFY(cell(0) == laid.serial, "serial " + cell(0));
        STEP_VERIFY(near(cell(1).toDouble(), laid.max()), "maximum " + cell(1));
        STEP_VERIFY(near(cell(2).toDouble(), laid.min()), "minimum " + cell(2));
        STEP_VERIFY(std::fabs(cell(3).toDouble() - laid.mean()) < 0.0051, "average " + cell(3));
        STEP_VERIFY(std::fabs(cell(4).toDouble() - laid.mkt()) < 0.0051, "MKT " + cell(4));
        if (channels == 2 && !isBox(m)) {  // the box's probe has no columns there
            const double max2 = *std::max_element(laid.second.begin(), laid.second.end());
            const double min2 = *std::min_element(laid.second.begin(), laid.second.end());
            STEP_VERIFY(near(cell(5).toDouble(), max2), "second channel maximum " + cell(5));
            STEP_VERIFY(near(cell(6).toDouble(), min2), "second channel minimum " + cell(6));
        }

        step = "data table";
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        window->Timer();
        QTableWidget* table = ui->m_tableWidgetTable;
        QStringList firstValues;
        static const QRegularExpression record(QStringLiteral("^\\d+$"));
        // Rows without a whole number in the first column are not records and are passed over.
        // From the others the first cell that starts like a decimal is taken: 23.26 matches,
        // 10:20:30 does not. The break keeps it to one value a record, so a record without any
        // shows up as a wrong count.
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* number = table->item(r, 0);
            if (!number || !record.match(number->text()).hasMatch())
                continue;
            static const QRegularExpression value(QStringLiteral("^[-+]?\\d+\\.\\d+"));
            for (int c = 1; c < table->columnCount(); ++c)
                if (table->item(r, c) && value.match(table->item(r, c)->text().trimmed()).hasMatch()) {
                    firstValues << table->item(r, c)->text();
                    break;
                }
        }
        STEP_VERIFY(firstValues.size() == kSamples, QString("%1 data rows").arg(firstValues.size()));
        // Every cell is text a person can read: no control character from an image field.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString text = table->item(r, c) ? table->item(r, c)->text() : QString();
                const bool readable = std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; });
                // Given in hex because the character at fault may not be printable. Tabs and line
                // breaks belong to this category too and fail as well.
                STEP_VERIFY(readable, QString("row %1 column %2: %3").arg(r).arg(c).arg(QString(text.toUtf8().toHex())));
            }
        for (int i = 0; i < firstValues.size(); ++i)
            STEP_VERIFY(near(lastNumber(firstValues[i]), laid.first[i]), QString("row %1: %2").arg(i).arg(firstValues[i]));
        // Leaves the window on the configuration tab for the next row.
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
    }

    // TXT, CSV and PDF of each logger are written under their built names and read back.
    void exportsReadBack_data() { modelRows(); }
    void exportsReadBack()
    {
        const Laid laid = plugIn("export");
        STEP_VERIFY(app->loggerList.size() == 1, "one recording downloaded");
        // Emptied after the download, so a file found below was written by this row.
        QDir(exports()).removeRecursively();
        QVERIFY(QDir().mkpath(exports()));
        // Serial and pinned time, for example E0000000_20250603_102030; the three exports differ
        // only in the extension.
        const QString base = exports() + "/" + laid.serial + kNow.toString("_yyyyMMdd_hhmmss");

        struct Kind
        {
            QAction* action;
            const char* extension;
            QChar separator;
        };
        for (const Kind& kind : {Kind{ui->m_actionSaveTextFile, "txt", '\t'}, Kind{ui->m_actionSaveExcelFile, "csv", ';'}}) {
            step = QString::fromLatin1(kind.extension).toUpper() + " export";
            const QString path = base + "." + kind.extension;
            STEP_VERIFY(kind.action->isEnabled(), "the action is enabled for the logged-in user");
            // trigger() runs the connected slot before it returns, so the file can be looked for
            // at once.
            kind.action->trigger();
            STEP_VERIFY(QFile::exists(path), "written as " + path);
            expectedAudit << "Save file: " + path;
            const QString text = QString::fromLatin1(readFile(path));
            STEP_VERIFY(text.contains(laid.serial), "serial in the file");
            const QList<QStringList> rows = exportRows(text, kind.separator);
            STEP_VERIFY(rows.size() == kSamples, QString("%1 records").arg(rows.size()));
            QVector<double> first;
            for (const QStringList& r : rows)
                first << r.at(4).toDouble();
            STEP_VERIFY(near(*std::max_element(first.begin(), first.end()), laid.max()), "maximum");
            STEP_VERIFY(near(*std::min_element(first.begin(), first.end()), laid.min()), "minimum");
            for (int i = 0; i < kSamples; ++i)
                STEP_VERIFY(near(first[i], laid.first[i]), QString("record %1: %2").arg(i + 1).arg(rows[i].join('|')));
        }

        step = "PDF export";
        const QString pdf = base + ".pdf";
        // Called directly, not through a menu action; the report is then expected beside the other
        // exports under the same built name.
        STEP_VERIFY(window->SavePdf(QString()), "report written");
        STEP_VERIFY(pdfreadback::qpdfCheck(pdf) == 0, "qpdf accepts " + pdf);
        expectedAudit << "Save file: " + pdf;
        const QString text = pdfreadback::text(pdf);
        STEP_VERIFY(text.contains(laid.serial), "serial in the report");
        // The gap between caption and number depends on how the text is extracted from the page,
        // so any run of white space will do.
        const QRegularExpressionMatch records = QRegularExpression("Total Records:\\s+(\\d+)").match(text);
        STEP_VERIFY(records.hasMatch() && records.captured(1).toInt() == kSamples, "record count " + records.captured(1));
        const QRegularExpressionMatch max = QRegularExpression("Maximum Temperature:\\s+([-+]?\\d+\\.\\d+)").match(text);
        const QRegularExpressionMatch min = QRegularExpression("Minimum Temperature:\\s+([-+]?\\d+\\.\\d+)").match(text);
        STEP_VERIFY(max.hasMatch() && near(max.captured(1).toDouble(), laid.max()), "maximum " + max.captured(1));
        STEP_VERIFY(min.hasMatch() && near(min.captured(1).toDouble(), laid.min()), "minimum " + min.captured(1));
    }

    // A logger of each model configured from the tab and started: the header written
    // as configured, the logger PDF filled by the firmware, the command file answered.
    void configureAndStart_data() { modelRows(); }
    void configureAndStart()
    {
        QFETCH(int, row);
        const Model& m = kModels[row];
        const bool box = isBox(m);
        app->setting.timeZone = "UTC";
        const Laid laid = plugIn("configure");
        STEP_VERIFY(app->loggerList.size() == 1, "one recording downloaded");
        const QString volume = QFileInfo(laid.dataPath).path();
        const QString commandFile = volume + (box ? "/SYSTEM/CMD.TXT" : "/CMD.TXT");
        // Cuts the last four characters, a dot and a three-letter extension, and puts .PDF in
        // their place: the logger's PDF bears the data file's name.
        const QString pdf = laid.dataPath.left(laid.dataPath.size() - 4) + ".PDF";
        // Read before anything is configured; the checks after it compare the length and the
        // recorded words with this copy.
        const QByteArray before = readFile(laid.dataPath);
        // Exactly the label v7Lcd, that is Solvan and v7LcdC, has the short header. The v7LcdMu
        // models and the boxes have 1024 bytes.
        const int headerSize = qstrcmp(m.label, "v7Lcd") == 0 ? 512 : 1024;
        // Lives to the end of the test, so the final check covers message boxes from the
        // configuration, the start and the stop.
        MessageBoxDriver boxes;

        step = "configure";
        // A manual start, a new description and a new high temperature level.
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        ui->m_checkBoxConfStartDelay->setChecked(true);
        // The row number makes the text new for each model, so an earlier model's audit entry
        // can't pass for this one.
        const QString description = QStringLiteral("Cold room %1").arg(row);
        ui->m_lineEditConfDeviceDescription->setText(description);
        ui->m_spinBoxConfAlarm_IT_H->setValue(31.5);
        STEP_VERIFY(ui->m_pushButtonConfigureLogger->isEnabled(), "Configure enabled once a start is chosen");
        ui->m_pushButtonConfigureLogger->click();
        STEP_VERIFY(boxes.texts.isEmpty(), "no message: " + boxes.texts.join(" | "));
        // Its entry names the logger and each field changed (matched up to its changes).
        expectedAudit << "Configure: " + laid.serial + ": ";
        STEP_VERIFY(app->userAdmin->ReadAudit(Clock::now().date()).contains("description: ") &&
                        app->userAdmin->ReadAudit(Clock::now().date()).contains(" --> \"" + description + "\""),
                    "the entry names the new description");

        step = "volume after configure";
        // Header and recorded words are checked apart: the front must equal the image the program
        // holds, and everything from headerSize on must be untouched, or configuring would have
        // damaged data.
        const QByteArray after = readFile(laid.dataPath);
        const QByteArray image = recordingImage(app->loggerList[0]);
        STEP_VERIFY(after.size() == before.size(), "the data file keeps its length");
        STEP_VERIFY(after.left(image.size()) == image, "the header is the configured image");
        STEP_VERIFY(after.mid(headerSize) == before.mid(headerSize), "the recorded words stay");
        STEP_VERIFY(after.left(headerSize).contains(description.toLatin1()), "description in the header");
        // The temperature channel's H level (the box keeps its channels at the same place).
        const int high = int(offsetof(v7LcdMuImage, intTemp) + offsetof(channelStruct, threshold)) + 2;
        // The level is the second 16-bit entry of the threshold, hence the 2 added above. 31.5 is
        // stored in hundredths as 3150, 0x0C4E, so the file holds the bytes 4E 0C.
        STEP_VERIFY(qFromLittleEndian<qint16>(after.constData() + high) == 3150,
                    QString("high level %1").arg(qFromLittleEndian<qint16>(after.constData() + high)));
        STEP_VERIFY(pdfreadback::qpdfCheck(pdf) == 0, "logger PDF on the volume");

        step = "command file after configure";
        // The firmware answers the clock command with its live line and the clock set.
        const QByteArray clock = kNow.toString("dd/MM/yy hh:mm:ss").toLatin1();
        // A leading dot marks a command still waiting. Polling for its absence and for the pinned
        // clock, 03/06/25 10:20:30, shows that the firmware player has answered.
        QTRY_VERIFY2_WITH_TIMEOUT(readFile(commandFile).contains(clock) && !readFile(commandFile).startsWith('.'),
                                  qPrintable(QStringLiteral("%1, %2: %3").arg(m.name, step,
                                                                            QString::fromLatin1(readFile(commandFile)))),
                                  30000);

        step = "logger PDF";
        // Filling the PDF runs as a program of its own, which doesn't share this process's pinned
        // clock. The time is passed along so that the creation field can be compared. The exit
        // code counts only once the program has finished, hence the order of the two conditions.
        QProcess fill;
        fill.start(testkit::builtProgram("loggervolume"), {"fill", volume, "--clock", kNow.toString(Qt::ISODate)});
        STEP_VERIFY(fill.waitForFinished(30000) && fill.exitCode() == 0,
                    "the firmware fills its PDF: " + QString::fromLatin1(fill.readAll()));
        STEP_VERIFY(pdfreadback::qpdfCheck(pdf) == 0, "the filled PDF reads");
        const QString text = pdfreadback::text(pdf);
        STEP_VERIFY(text.contains(laid.serial), "serial in the logger PDF");
        STEP_VERIFY(text.contains("File Created at: " + QString::fromLatin1(clock)), "creation field filled\n" + text);
        // The white space before the 0 and the word boundary after it keep 40 or 05 from counting
        // as none.
        STEP_VERIFY(QRegularExpression("Total Records:\\s+0\\b").match(text).hasMatch(), "no records yet\n" + text);

        step = "start";
        // Reads the configured volume again and refreshes the controls, so that the button's state
        // and caption below match what is now on the logger.
        app->ReloadVTD();
        window->UpdateControls();
        QPushButton* startStop = ui->m_pushButtonStartStopLogger;
        if (box) {
            // The box takes its start with the configuration's own commands: no button.
            STEP_VERIFY(!startStop->isVisible(), "no Start/Stop for the box");
        } else {
            STEP_VERIFY(startStop->isVisible() && startStop->isEnabled(), "Start/Stop offered");
            STEP_VERIFY(startStop->text() == "Start", "caption " + startStop->text());
            startStop->click();
            expectedAudit << "Start: " + laid.serial;
            QTRY_VERIFY2_WITH_TIMEOUT(!readFile(commandFile).startsWith('.'),
                                      qPrintable(QStringLiteral("%1, start: the firmware took the command").arg(m.name)),
                                      30000);
            // Bit 0 of the little-endian 32-bit word at byte 8 tells that the logger is recording.
            // It is read from the data file, so it shows what the firmware did and not what the
            // program believes.
            STEP_VERIFY(qFromLittleEndian<quint32>(readFile(laid.dataPath).constData() + 8) & 0x1, "the logger records");
            STEP_VERIFY(app->reloadVTDRequest == 5, "reload asked");
            // The start left a request of 5, and the reload is managed that many times before the
            // window is asked for the new state. The stop below goes the same way.
            for (int i = 0; i < 5; ++i)
                app->ManagerReloadVTD();
            window->UpdateControls();
            STEP_VERIFY(ui->m_labelStatusInfo->text() == "Recording", "state " + ui->m_labelStatusInfo->text());
            STEP_VERIFY(startStop->text() == "Stop", "caption " + startStop->text());

            step = "stop";
            // The same button, now with the caption Stop: a click sends the command that fits the
            // state it last showed, so the refresh above has to come first.
            startStop->click();
            expectedAudit << "Stop: " + laid.serial;
            QTRY_VERIFY2_WITH_TIMEOUT(!readFile(commandFile).startsWith('.'),
                                      qPrintable(QStringLiteral("%1, stop: the firmware took the command").arg(m.name)),
                                      30000);
            for (int i = 0; i < 5; ++i)
                app->ManagerReloadVTD();
            window->UpdateControls();
            STEP_VERIFY(ui->m_labelStatusInfo->text() == "Stopped", "state " + ui->m_labelStatusInfo->text());
            STEP_VERIFY(startStop->text() == "Restart", "caption " + startStop->text());
        }
        STEP_VERIFY(boxes.texts.isEmpty(), "no message: " + boxes.texts.join(" | "));
    }

    // The day's audit trail holds every step above, in the order they were taken.
    void auditTrailHoldsEveryStep()
    {
        step = "audit trail";
        const QString audit = app->userAdmin->ReadAudit(Clock::now().date());
        // Moves past each line found, so a later line must stand after it and equal lines each
        // need an entry of their own. Other entries in between don't matter. The added line break
        // keeps a line from matching the beginning of a longer one.
        int from = 0;
        for (const QString& line : expectedAudit) {
            // A line that ends with ": " is matched up to there: what follows names changes.
            const int at = audit.indexOf(line.endsWith(": ") ? line : line + "\n", from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("audit trail: \"%1\" missing after position %2").arg(line).arg(from)));
            from = at + line.size();
        }
        // Login, then for each model a download in each of three steps, two exports and
        // a report, a configuration, and a start and a stop of every model with commands.
        QCOMPARE(expectedAudit.size(), 1 + kModelCount * (3 + 3 + 1) + 2 * (kModelCount - 2));
    }

    // The language chosen in the preferences holds after a restart: a new program object
    // over the same settings store, its translation loaded as at start-up.
    void languageAfterRestart_data()
    {
        QTest::addColumn<QString>("item");
        // The number the settings store must hold for the language, not its position in the list,
        // which is found by name.
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("serialLabel");
        QTest::newRow("German") << "Deutsch" << 2 << QStringList({"Datei", "Bearbeiten", "Logger", "Hilfe"})
                                << QStringList({"Konfigurieren", "Grafik", "Daten"}) << "Seriennummer";
        // The literal is split after \xa9 because a hex escape takes in every hex digit that
        // follows, and the "e" of "es" is one.
        QTest::newRow("French") << "Francais" << 4 << QStringList({"Fichier", "Modifier", "Enregistreur", "Aide"})
                                << QStringList({"Configurer", "Graphique", QString::fromUtf8("Donn\xc3\xa9" "es")})
                                << QString::fromUtf8("Num\xc3\xa9ro de s\xc3\xa9rie");
    }
    void languageAfterRestart()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, tabs);
        QFETCH(QString, serialLabel);
        unplugAll();

        step = "preferences";
        MessageBoxDriver boxes;
        ModalDriver dialogs;
        bool listed = false;
        // Registered before the action is triggered, since a modal dialog keeps trigger() from
        // returning until it is closed. The result goes into "listed", because a check inside the
        // lambda would leave only the lambda. accept() runs even if the language is missing, or
        // the dialog would stay open.
        dialogs.add([&](QDialog* d) {
            auto* list = d->findChild<QComboBox*>("m_comboBoxLanguage");
            listed = list && list->findText(item) >= 0;
            if (listed)
                list->setCurrentIndex(list->findText(item));
            d->accept();
        });
        ui->m_actionPreferences->trigger();
        STEP_VERIFY(dialogs.seen == QStringList("CSettings"), "the preferences opened: " + dialogs.seen.join(","));
        STEP_VERIFY(listed, item + " in the language list");
        STEP_VERIFY(boxes.texts.size() == 1, "one restart message: " + boxes.texts.join(" | "));
        STEP_VERIFY(LoadLanguageSetting() == index, QString("language %1 in the store").arg(LoadLanguageSetting()));

        step = "restart";
        // The old window goes first, and the pointer is cleared because a failed check further
        // down returns early and cleanupTestCase() deletes the window again. Until the new one is
        // built, app and ui must not be used.
        delete window;
        window = nullptr;
        // True from the second row on: the previous language has to go, or its texts could fill in
        // for those the new one lacks.
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
        // As the program's main() does before it builds the window.
        translator.reset(new QTranslator);
        STEP_VERIFY(translator->load(LanguageResource(LoadLanguageSetting())), "translation " + LanguageResource(index));
        // Installed before the window is built, since the captions are translated as the form is
        // set up.
        QCoreApplication::installTranslator(translator.get());
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        quietWindow(window);
        STEP_VERIFY(app->userAdmin->loggedUser == 0, "logged in again");

        step = "translated window";
        const QStringList shownMenus = {ui->menuFile->title(), ui->menuEdit->title(), ui->menuLogger->title(),
                                        ui->menuHelp->title()};
        STEP_VERIFY(shownMenus == menus, shownMenus.join(","));
        // Found through their pages, so the order of the tabs plays no part.
        const QStringList shownTabs = {ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(ui->m_configure)),
                                       ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(ui->m_graph)),
                                       ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(ui->m_table))};
        STEP_VERIFY(shownTabs == tabs, shownTabs.join(","));
        STEP_VERIFY(ui->label_2->text() == serialLabel, "configuration tab: " + ui->label_2->text());
    }
};

BRELVANA_TEST(TestEndToEnd)
#include "tst_endtoend.moc"
