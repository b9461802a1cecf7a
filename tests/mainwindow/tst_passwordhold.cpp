// A protected logger is held while its password is asked for: whatever the poll, the
// user or the end of the session does meanwhile, nothing of it is current, drawn,
// listed or saved before the right password, and nothing after a refusal; an answer
// never goes to another logger that came in its place.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace {
const QString kProtected = "UG000942";
const QString kPassword = "s3cret";
}  // namespace

class TestPasswordHold : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString m_home;

    // Files in the home folder that carry the serial in their name.
    QStringList savedOf(const QString& serial) const
    {
        QStringList found;
        QDirIterator it(m_home, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (QFileInfo(it.next()).fileName().contains(serial))
                found << it.fileName();
        return found;
    }
    bool inTree(const QString& serial) const
    {
        for (int i = 0; i < ui->m_treeWidgetLogger->topLevelItemCount(); ++i)
            if (ui->m_treeWidgetLogger->topLevelItem(i)->text(1).contains(serial))
                return true;
        return false;
    }
    bool inList(const QString& serial) const
    {
        for (const loggerStruct& rec : app->loggerList)
            if (rec.strSerial.contains(serial))
                return true;
        return false;
    }
    // The protected box records 4 to 5 °C inside and -18 to -19 °C outside; the
    // other loggers 20 °C and more: a value below 10 on the graph is the box's.
    bool drawn() const
    {
        QCustomPlot* plot = ui->m_widgetGraph;
        for (int g = 0; g < plot->graphCount(); ++g)
            for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it)
                if (it->value < 10)
                    return true;
        return false;
    }
    // Anything of the serial where a person or an action would meet it.
    QStringList traces(const QString& serial) const
    {
        QStringList where;
        if (inList(serial))
            where << "open list";
        if (inTree(serial))
            where << "tree";
        if (drawn())
            where << "graph";
        if (!savedOf(serial).isEmpty())
            where << "home folder: " + savedOf(serial).join(", ");
        return where;
    }
    bool settle(int ticks = 3)
    {
        for (int i = 0; i < ticks; ++i)
            tick();
        return true;
    }

private slots:
    void init()
    {
        openDispatchingWindow();
        // The automatic saves of this row only.
        m_home = testkit::root() + "/saved";
        QDir(m_home).removeRecursively();
        QDir().mkpath(m_home);
        app->setting.HomePath = m_home;
        app->setting.subFolder = 0;
        // Every download is saved as .vtd and .txt.
        app->setting.automtion = AutoSaveVtd | AutoSaveTxt;
    }
    void cleanup() { closeWindow(); }

    // What happens while the prompt is open, and the answer given to it (or to the
    // prompt that comes after it).
    void heldUntilItsPassword_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<bool>("right");
        for (const char* during : {"other unplugged", "other plugged", "close all", "logout due"}) {
            QTest::newRow(qPrintable(QString(during) + ", right password")) << QString(during) << true;
            QTest::newRow(qPrintable(QString(during) + ", refused")) << QString(during) << false;
        }
    }
    void heldUntilItsPassword()
    {
        QFETCH(QString, during);
        QFETCH(bool, right);
        const QString other = layOutSampleLogger("D0000090");
        QVERIFY(!other.isEmpty());
        tick();
        QVERIFY(inList("D0000090"));
        QVERIFY(!savedOf("D0000090").isEmpty());
        const QString box = layOutProtectedBox(kProtected, kPassword);
        QVERIFY(!box.isEmpty());
        app->Timer1Sec();
        QCOMPARE(window->PasswordHolder().PasswordHeld().size(), 1);
        QVERIFY(traces(kProtected).isEmpty());

        ModalDriver driver;
        QStringList duringPrompt, afterNestedTick;
        driver.add("CPassAsk", [&](QDialog* prompt) {
            duringPrompt = traces(kProtected);
            if (during == "other unplugged") {
                QFile::remove(other);
                app->Timer1Sec();
            } else if (during == "other plugged") {
                layOutSampleLogger("S0000091", "Solvan", "Solvan");
                app->Timer1Sec();
            } else if (during == "close all") {
                ui->m_actionCloseAllFiles->trigger();
            } else {
                app->userAdmin->logoutRequest = true;
                app->userAdmin->autoLogout = true;
            }
            // A tick of the dispatcher inside the prompt, as the running timer makes one.
            window->Timer();
            afterNestedTick = traces(kProtected);
            // Closed by Close All or by the end of the session: nothing left to answer.
            if (prompt->isVisible())
                ModalDriver::typePassword(prompt, right ? kPassword : "wrong");
        });
        // The prompt that follows (again after the login, or for the held box's own
        // turn): the answer of the row.
        driver.answerPassword(right ? kPassword : "wrong");
        window->Timer();
        QVERIFY2(duringPrompt.isEmpty(), qPrintable(duringPrompt.join("; ")));
        QVERIFY2(afterNestedTick.isEmpty(), qPrintable(afterNestedTick.join("; ")));
        if (during == "close all" || during == "logout due") {
            // Neither is a refusal: the box is read again and asked for once more.
            QVERIFY(!app->IsPasswordRefused(box));
            QVERIFY2(traces(kProtected).isEmpty(), qPrintable(traces(kProtected).join("; ")));
            QTRY_VERIFY_WITH_TIMEOUT((tick(), driver.seen.count("CPassAsk") >= 2), 10000);
        }
        settle();
        if (right) {
            QTRY_VERIFY_WITH_TIMEOUT((tick(), inTree(kProtected)), 10000);
            QVERIFY(inList(kProtected));
            QVERIFY(window->PasswordHolder().PasswordHeld().isEmpty());
        } else {
            QVERIFY2(traces(kProtected).isEmpty(), qPrintable(traces(kProtected).join("; ")));
            QVERIFY(window->PasswordHolder().PasswordHeld().isEmpty());
            // Asked once: the next polls neither read nor ask for it again.
            const int asked = driver.seen.count("CPassAsk");
            settle();
            QCOMPARE(driver.seen.count("CPassAsk"), asked);
            QVERIFY(traces(kProtected).isEmpty());
        }
        // The other logger, when it stayed, was neither closed nor replaced by the box.
        if (during == "other plugged")
            QVERIFY(inList("S0000091"));
    }

    // Box A unplugged while its prompt is open, box B of the same model plugged in:
    // A's prompt closes with A, B is asked for on its own and opens with its password.
    void answerGoesToTheLoggerAskedFor_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("B, right password") << true;
        QTest::newRow("B, refused") << false;
    }
    void answerGoesToTheLoggerAskedFor()
    {
        QFETCH(bool, right);
        const QString a = layOutProtectedBox("UG000950", "a-pass");
        QVERIFY(!a.isEmpty());
        app->Timer1Sec();
        QCOMPARE(window->PasswordHolder().PasswordHeld().size(), 1);

        ModalDriver driver;
        QStringList subjects;
        bool aPromptClosed = false;
        driver.add("CPassAsk", [&](QDialog* prompt) {
            subjects << prompt->findChild<QLabel*>("m_labelSubject")->text();
            QVERIFY(QFile::remove(a));
            app->Timer1Sec();
            QVERIFY(!layOutProtectedBox("UG000951", "b-pass").isEmpty());
            app->Timer1Sec();
            window->Timer();
            aPromptClosed = !prompt->isVisible() || prompt->result() == QDialog::Rejected;
        });
        driver.add("CPassAsk", [&](QDialog* prompt) {
            subjects << prompt->findChild<QLabel*>("m_labelSubject")->text();
            ModalDriver::typePassword(prompt, right ? "b-pass" : "a-pass");
        });
        window->Timer();
        QVERIFY(aPromptClosed);
        QCOMPARE(subjects, QStringList({"UG000950", "UG000951"}));
        QVERIFY(window->PasswordHolder().PasswordHeld().isEmpty());
        settle();
        QVERIFY(!inList("UG000950"));
        if (right) {
            QVERIFY(inList("UG000951"));
            QVERIFY(inTree("UG000951"));
            QVERIFY(!app->IsPasswordRefused(app->loggerList.first().strPath));
            QVERIFY2(!window->statusBar()->currentMessage().contains("UG000950"),
                     qPrintable(window->statusBar()->currentMessage()));
        } else {
            QVERIFY(app->loggerList.isEmpty());
            QVERIFY2(window->statusBar()->currentMessage().contains("UG000951"),
                     qPrintable(window->statusBar()->currentMessage()));
        }
    }
};

BRELVANA_TEST(TestPasswordHold)
#include "tst_passwordhold.moc"
