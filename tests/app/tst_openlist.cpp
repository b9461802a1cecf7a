#include "brelvanatest.h"
#include "cmainapp.h"

// A recording leaves the open list through CMainApp::TakeOutOfList: the selection and
// the current recording go on naming the recordings they named; when the current one
// goes, the last selected row left takes its place, as the tree makes the last selected
// row current; a channel or trip row stays chosen only with its own recording.
class TestOpenList : public QObject
{
    Q_OBJECT

    static void open(CMainApp& app, int count)
    {
        for (int i = 0; i < count; ++i) {
            loggerStruct rec;
            rec.strSerial = QStringLiteral("R%1").arg(i);
            app.loggerList.append(rec);
        }
    }
    static QStringList serials(const CMainApp& app, const QList<int>& indexes)
    {
        QStringList out;
        for (int i : indexes)
            out << (i >= 0 && i < app.loggerList.size() ? app.loggerList.at(i).strSerial : QStringLiteral("(none)"));
        return out;
    }

private slots:
    void selectionFollowsTheRecordings_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("gone");
        QTest::addColumn<QStringList>("selectedAfter");
        QTest::addColumn<QString>("currentAfter");
        QTest::addColumn<bool>("rowKept");  // the channel and trip rows chosen
        QTest::newRow("the current goes: the highest selected row left")
            << QList<int>{1, 3, 4} << 4 << QList<int>{4} << QStringList{"R1", "R3"} << "R3" << false;
        QTest::newRow("the current goes between the others")
            << QList<int>{0, 2, 3} << 2 << QList<int>{2} << QStringList{"R0", "R3"} << "R3" << false;
        QTest::newRow("another recording goes: the current stays with its rows")
            << QList<int>{1, 3} << 3 << QList<int>{0} << QStringList{"R1", "R3"} << "R3" << true;
        QTest::newRow("every selected one goes: the first left")
            << QList<int>{1, 2} << 2 << QList<int>{1, 2} << QStringList{"R0"} << "R0" << false;
    }
    void selectionFollowsTheRecordings()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(QList<int>, gone);
        QFETCH(QStringList, selectedAfter);
        QFETCH(QString, currentAfter);
        QFETCH(bool, rowKept);
        CMainApp app;
        open(app, 5);
        app.selectedLoggers = selected;
        app.currentLogger = current;
        app.currentChannel = 1;
        app.selectedTripIndex = 0;
        app.TakeOutOfList(gone);
        QCOMPARE(app.loggerList.size(), 5 - gone.size());
        QCOMPARE(serials(app, app.selectedLoggers), selectedAfter);
        QCOMPARE(serials(app, {app.currentLogger}), QStringList{currentAfter});
        QCOMPARE(app.currentChannel, rowKept ? 1 : -1);
        QCOMPARE(app.selectedTripIndex, rowKept ? 0 : -1);
    }
};

BRELVANA_TEST(TestOpenList)
#include "tst_openlist.moc"
