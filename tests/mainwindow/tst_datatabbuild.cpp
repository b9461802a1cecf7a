// What a build of the Data tab does to the shown table: each property it sets is set
// once, to its final value: no font change relays the tab out after the first build,
// and the table's viewport is painted once; the graph behind it is laid out once for
// its emptying and once for its drawing.
#include "quietwindow.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>

namespace {
// Counts font changes of a widget and paints of another.
class EventCounter : public QObject
{
public:
    EventCounter(QWidget* fontOf, QWidget* paintsOf) : m_fontOf(fontOf), m_paintsOf(paintsOf)
    {
        fontOf->installEventFilter(this);
        paintsOf->installEventFilter(this);
    }
    int fontChanges = 0;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_fontOf && event->type() == QEvent::FontChange)
            ++fontChanges;
        if (watched == m_paintsOf && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* m_fontOf;
    QWidget* m_paintsOf;
};

// Everything posted so far run, and whatever that posted in turn.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
}  // namespace

class TestDataTabBuild : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init() { openQuietWindow(); }
    void cleanup() { closeWindow(); }

    // Recordings shown in turn, each built anew: no font change after the first build,
    // the table painted once a build; the font the sections leave.
    void buildSetsTheFontOnce_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<bool>("bold");
        QTest::newRow("every section") << int(DataSpec | DataAlarms | DataStatistics | DataData) << false;
        QTest::newRow("data alone") << int(DataData) << false;
        QTest::newRow("configuration and alarms") << int(DataSpec | DataAlarms) << false;
        // The alarm section keeps the font the table has: bold, as no section set one.
        QTest::newRow("alarms alone") << int(DataAlarms) << true;
        QTest::newRow("no section") << 0 << true;
    }
    void buildSetsTheFontOnce()
    {
        QFETCH(int, sections);
        QFETCH(bool, bold);
        app->setting.dataStatus = quint16(sections);
        // Recordings opened from files, of two models.
        const QStringList serials{"D0000061", "D0000062", "D0000063", "D0000064"};
        for (const QString& serial : serials) {
            const bool multiUse = serial.endsWith('2');
            LoggerVolume::Params p;
            p.serial = serial;
            p.model = multiUse ? "v7MuH" : "v7LcdMuH";
            p.label = multiUse ? "v7Mu" : "v7LcdMu";
            for (int i = 0; i < 200; ++i) {
                p.temperatures << 20.0 + 0.01 * i + serial.right(1).toInt();
                p.humidities << 40.0 + 0.02 * i;
            }
            p.bookmarks = {5};
            const QString folder = testkit::root() + "/sources/" + serial;
            QDir().mkpath(folder);
            const QString path = LoggerVolume::layOut(folder, p);
            QVERIFY(!path.isEmpty());
            window->LoadFile({path});
        }
        window->Timer();
        QCOMPARE(app->loggerList.size(), serials.size());
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QTableWidget* table = ui->m_tableWidgetTable;
        tree->setCurrentItem(tree->topLevelItem(0));
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        settle();
        QCOMPARE(table->font().family(), QString("Courier New"));
        QCOMPARE(table->font().bold(), bold);
        EventCounter counter(table, table->viewport());
        // The graph behind the Data tab is not laid out at a click: that waits until it
        // is shown.
        int layouts = 0;
        QObject counting;
        connect(ui->m_widgetGraph, &QCustomPlot::afterLayout, &counting, [&layouts] { ++layouts; });
        for (int i = 1; i < serials.size(); ++i) {
            const int paintsBefore = counter.paints;
            layouts = 0;
            tree->setCurrentItem(tree->topLevelItem(i));
            QCOMPARE(layouts, 0);
            QCOMPARE(app->selectedLoggers, QList<int>{i});
            QTRY_VERIFY(counter.paints > paintsBefore);
            settle();
            QCOMPARE(counter.paints - paintsBefore, 1);
            QCOMPARE(counter.fontChanges, 0);
            QCOMPARE(table->font().bold(), bold);
        }
    }
};

BRELVANA_TEST(TestDataTabBuild)
#include "tst_datatabbuild.moc"
