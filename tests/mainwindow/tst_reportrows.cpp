// Every writer of a recording's full PDF report takes that recording's own rows,
// whatever else is selected and in which order it was clicked: Save As .pdf, File >
// Save PDF, the automatic PDF save and production's Save PDF, on recordings of every
// model opened from real recording files, selected with real clicks in the tree.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "boxvolume.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QTreeWidget>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
constexpr int kSamples = 6;

// Recording n's temperatures: whole degrees plus n + 1 tenths, so that a value tells
// whose it is.
QString value(int n, int i) { return QString::number(20.0 + i + 0.1 * (n + 1), 'f', 2); }

QString serialOf(int n) { return QStringLiteral("R%1").arg(5100 + n, 7, 10, QLatin1Char('0')); }

QString layOut(const QString& root, const QString& model, int n)
{
    const QString folder = QStringLiteral("%1/%2-%3").arg(root, model).arg(n);
    QDir().mkpath(folder);
    const QString serial = serialOf(n);
    if (model == QLatin1String("uKeg")) {
        BoxVolume::Params p;
        p.serial = serial;
        p.capacityRecords = 64;
        for (int i = 0; i < kSamples; ++i) {
            p.internal << value(n, i).toDouble();
            p.external << -30.0 - i;
        }
        return BoxVolume::layOut(folder, p);
    }
    LoggerVolume::Params p;
    p.model = model;
    p.serial = serial;
    const bool multiUse = LoggerVolume::isMultiUse(model);
    const bool single = LoggerVolume::isSingleSensorLcd(model);
    p.label = multiUse ? "v7Mu" : single ? "v7Lcd" : "v7LcdMu";
    if (multiUse)
        p.hardware = 5;
    if (single)
        p.hardware = 4;
    p.capacityWords = 64;
    for (int i = 0; i < kSamples; ++i) {
        p.temperatures << value(n, i).toDouble();
        if (model.contains(QLatin1Char('H')))
            p.humidities << 70.0 + i;
    }
    return LoggerVolume::layOut(folder, p);
}
}  // namespace

class TestReportRows : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString root;

    // The single PDF written into folder, empty when there is not exactly one.
    static QString onlyPdf(const QString& folder)
    {
        const QStringList files = QDir(folder).entryList({"*.pdf"}, QDir::Files);
        return files.size() == 1 ? folder + "/" + files.first() : QString();
    }
    // Chooses the recordings' tree items in this order: the first alone, the others
    // added to the selection one by one.
    void click(const QList<int>& order)
    {
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(order.first()));
        for (int k = 1; k < order.size(); ++k)
            tree->topLevelItem(order[k])->setSelected(true);
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        openQuietWindow();
        app->setting.subFolder = 0;
        app->setting.pdfstatus = PdfAddData;
        app->setting.modeCelsius = true;
        app->userAdmin->loggedUser = 0;
        root = testkit::home() + "/rows";
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        window->resize(1024, 768);
        window->show();
    }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    void reportHoldsItsOwnRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("clicks");
        const QList<QPair<const char*, QList<int>>> orders{
            {"first two, in tree order", {0, 1}},  {"first two, last first", {1, 0}},
            {"last two, in tree order", {1, 2}},   {"last two, last first", {2, 1}},
            {"all three, in tree order", {0, 1, 2}}, {"all three, last first", {2, 1, 0}},
            {"outer two, middle unselected", {2, 0}}};
        for (const char* model : {"v7LcdMuH", "v7MuH", "Solvan", "uKeg"}) {
            for (const auto& order : orders)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(model, order.first))) << model << order.second;
        }
    }
    // The report of the current recording (the highest one selected) carries its serial
    // and its readings, and none of another selected recording's.
    void reportHoldsItsOwnRows()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, clicks);
        for (int n = 0; n < 3; ++n) {
            const QString path = layOut(root + "/sources", model, n);
            QVERIFY(!path.isEmpty());
            window->LoadFile({path});
        }
        window->Timer();
        QCOMPARE(app->loggerList.size(), 3);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 3);
        click(clicks);
        QList<int> sorted = clicks;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(app->selectedLoggers, sorted);
        const int current = sorted.last();
        QCOMPARE(app->currentLogger, current);

        // A multi-sensor LCD logger with several selected gets the multi-logger report
        // from File > Save PDF and production: only the other writers write its own.
        const bool single = model != QLatin1String("v7LcdMuH");
        QMap<QString, QString> written;
        // A save the user asked for names the selected recordings its report leaves out.
        MessageBoxDriver boxes;
        QStringList leftOut;
        for (int n : sorted)
            if (n != current)
                leftOut << serialOf(n);
        // What the one box said left out, in tree order; why not, when it was not one box.
        auto saidLeftOut = [&boxes]() -> QString {
            const QStringList said = boxes.texts;
            boxes.clear();
            if (said.size() != 1)
                return "boxes: " + said.join('|');
            const int at = said.first().indexOf("Left out: ");
            return at < 0 ? said.first() : said.first().mid(at + 10);
        };
        QDir().mkpath(root + "/saveas");
        QVERIFY(window->SaveAs(root + "/saveas/chosen.pdf"));
        QCOMPARE(saidLeftOut(), leftOut.join(", "));
        written["Save As"] = root + "/saveas/chosen.pdf";
        app->setting.automtion = AutoSavePdf;
        app->setting.HomePath = root + "/auto";
        QDir().mkpath(app->setting.HomePath);
        app->SaveFileAutomation();
        app->setting.automtion = 0;
        written["automatic"] = onlyPdf(app->setting.HomePath);
        if (single) {
            app->setting.HomePath = root + "/menu";
            QDir().mkpath(app->setting.HomePath);
            ui->m_actionSavePdfFile->setEnabled(true);
            ui->m_actionSavePdfFile->trigger();
            QCOMPARE(saidLeftOut(), leftOut.join(", "));
            written["File > Save PDF"] = onlyPdf(app->setting.HomePath);
            QDir().mkpath(root + "/production");
            QVERIFY(window->SavePdf(root + "/production"));
            written["production"] = onlyPdf(root + "/production");
        }
        QCOMPARE(boxes.texts, QStringList());  // the automatic and production saves ask nobody
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            QCOMPARE(pdfreadback::qpdfCheck(it.value()), 0);
            const QString text = pdfreadback::text(it.value());
            const QString why = it.key() + ":\n" + text;
            for (int n = 0; n < 3; ++n) {
                const QString serial = serialOf(n);
                QCOMPARE(text.contains(serial), n == current);
                for (int i = 0; i < kSamples; ++i)
                    QVERIFY2(text.contains(value(n, i)) == (n == current), qPrintable(value(n, i) + " in " + why));
            }
        }
    }
};

BRELVANA_TEST(TestReportRows)
#include "tst_reportrows.moc"
