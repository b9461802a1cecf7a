/*
 * Checks calibration file handling by clicking the window's own buttons and action, while drivers
 * answer the file dialogs and collect the message texts. Settings are read back from the app and
 * labels from the widgets, so both sides of a command are covered. A fresh window and a folder
 * under the test root are set up before a test, and the window is closed after it. Dialog answers
 * must be queued before the click that opens the dialog.
 */
#include "calfixture.h"
#include "../mainwindow/quietwindow.h"

#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "filedialogdriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>

namespace {
// Creates the parent folders, replaces an existing file and hands the path back, so a call can be
// nested inside a dialog answer. The local QFile closes on return, so the content is on disk
// before the caller uses the path.
QString writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
    return path;
}
// Builds a three-point temperature calibration. Its dates are month first: 03/07/2025 is 7 March
// 2025, which the open test reads back.
QByteArray calText(const QString& sensor)
{
    return "[Settings]\nsensorId=" + sensor.toLatin1() +
           "\ncalDate=03/07/2025\ncalDue=03/07/2026\ncalNbPoint=3\ncalRef0=0\ncalRef1=20\ncalRef2=40\n"
           "calLogg0=0.1\ncalLogg1=20.2\ncalLogg2=40.3\ncalCoeff0=0.001\ncalCoeff1=-0.02\ncalCoeff2=0.3\n";
}
}  // namespace

// Open, Save and Close of the points tab and the Open Calibration File action, driven
// through their widgets with the file dialogs answered.
class TestCalFileCommands : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString folder;

private slots:
    void init()
    {
        openQuietWindow();
        app->userAdmin->loggedUser = 0;
        folder = testkit::root() + "/cal";
        QDir().mkpath(folder);
        app->setting.CalHomePath = folder;
    }
    void cleanup()
    {
        closeWindow();
        // Qt Test runs cleanup after a failed test too, so a clock pinned by the save test cannot
        // leak into the next one.
        Clock::unpin();
    }

    void openShowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stamped") << "S1_20250307_142501.ini" << "S1_20250307_142501";
        // Both endings go, giving "a", while the upper-case ending of the next row stays: the
        // match is case-sensitive.
        QTest::newRow("twice .ini") << "a.ini.ini" << "a";
        QTest::newRow("upper case") << "S1.INI" << "S1.INI";
    }
    void openShowsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString path = writeText(folder + "/" + name, calText("S1"));
        FileDialogDriver dialogs;
        dialogs.answer(path);
        // Checked beforehand, so finding it unchecked later proves that opening a file released
        // it.
        ui->m_pushButtonCalSet->setChecked(true);
        ui->m_pushButtonCalOpen->click();
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen[0].caption, QString("Brelvana Manager Calibration Files Open"));
        QCOMPARE(dialogs.seen[0].directory, folder);
        QCOMPARE(dialogs.seen[0].nameFilters, QStringList{"*.ini"});
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(ui->m_labelCalFileName->text(), shown);
        QCOMPARE(app->setting.calNbPoint, 3);
        QCOMPARE(app->setting.sensorId, QString("S1"));
        QCOMPARE(ui->m_dateEditCalDate->date(), QDate(2025, 3, 7));
        // Day first, as every date of the window; the file keeps month first.
        QCOMPARE(ui->m_dateEditCalDate->text(), QString("07/03/2025"));
        for (QDateEdit* edit : {ui->m_dateEditCalDue, ui->m_dateEditCalRepDate, ui->m_dateEditCalRepDue})
            QCOMPARE(edit->displayFormat(), QString("dd/MM/yyyy"));
    }

    void cancelOrUnreadableSetsNothing()
    {
        // Recognisable values that differ from what a loaded file would give; both must survive
        // the cancelled dialog and the missing file.
        app->setting.calFileName = "before";
        app->setting.calNbPoint = 4;
        FileDialogDriver dialogs;
        dialogs.answer(QString());
        ui->m_pushButtonCalOpen->click();
        MessageBoxDriver boxes;
        dialogs.answer(folder + "/missing.ini");
        ui->m_pushButtonCalOpen->click();
        QCOMPARE(dialogs.seen.size(), 2);
        // Comparing the whole list also proves that the missing file raised exactly one message.
        QCOMPARE(boxes.texts, QStringList{"The calibration file cannot be read: " + folder + "/missing.ini"});
        QCOMPARE(app->setting.calFileName, QString("before"));
        QCOMPARE(app->setting.calNbPoint, 4);
    }

    void saveStampsIntoTheCertificateFolder()
    {
        // The pinned time makes the stamp predictable: sensor S1 at 14:25:01 on 7 March 2025 gives
        // S1_20250307_142501.ini.
        Clock::pin(QDateTime(QDate(2025, 3, 7), QTime(14, 25, 1)));
        const QString certs = testkit::root() + "/certs";
        QDir().mkpath(certs);
        ui->m_lineEditCalReportPdfPath->setText(certs);
        app->setting.sensorId = "S1";
        app->setting.calNbPoint = 3;
        ui->m_dateEditCalDate->setDate(QDate(2025, 3, 7));
        ui->m_dateEditCalDue->setDate(QDate(2026, 3, 7));
        // click() does nothing on a disabled button, so it is enabled by hand.
        ui->m_pushButtonCalSave->setEnabled(true);
        ui->m_pushButtonCalSave->click();
        QVERIFY(QFile::exists(certs + "/S1_20250307_142501.ini"));
        QCOMPARE(app->setting.CalHomePath, certs);
        // The next Open starts there.
        FileDialogDriver dialogs;
        ui->m_pushButtonCalOpen->click();
        QCOMPARE(dialogs.seen.value(0).directory, certs);

        // A folder that cannot take the file: said so.
        ui->m_lineEditCalReportPdfPath->setText(writeText(testkit::root() + "/plain-file", "x"));
        // The path now names a regular file, and nothing can be created beneath it.
        MessageBoxDriver boxes;
        ui->m_pushButtonCalSave->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].startsWith("The calibration file could not be saved: "));
    }

    void closeForgetsTheTemperatureSet()
    {
        settingStruct& s = app->setting;
        s.calFileName = "S1";
        s.sensorId = "S1";
        s.calNbPoint = 3;
        // Non-zero values at different indexes, so the zeros checked after Close show real
        // clearing. The humidity reference of 33 has to stay.
        s.calRef[1] = 20;
        s.calCoeff[0] = 0.5;
        s.calNbPointHum = 2;
        s.calRefHum[0] = 33;
        ui->m_pushButtonCalClose->setEnabled(true);
        ui->m_pushButtonCalClose->click();
        QCOMPARE(s.calNbPoint, 0);
        QVERIFY(s.sensorId.isEmpty());
        QCOMPARE(s.calRef[1], 0.0);
        QCOMPARE(s.calCoeff[0], 0.0);
        QCOMPARE(s.calRefHum[0], 33.0);
        QVERIFY(ui->m_labelCalFileName->text().isEmpty());
        QVERIFY(!ui->m_dateEditCalDate->isEnabled());
    }

    void openCalibrationFileWritesTheRecord()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "S1");
        // The logger must be laid out before this tick, which brings it into loggerList; the
        // record checks below depend on that entry.
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        const QString home = testkit::root() + "/userhome";
        app->setting.HomePath = home;
        FileDialogDriver dialogs;
        MessageBoxDriver boxes;
        // A file named ".ini" loads but goes nowhere.
        dialogs.answer(writeText(home + "/.ini", calText("S1")));
        ui->m_actionOpenCalibrationFile->trigger();
        QCOMPARE(dialogs.seen.value(0).directory, home);
        QVERIFY(boxes.texts.isEmpty());
        // The flag is clear after the first open, so its presence at the end comes from the second
        // file.
        QVERIFY(!(app->loggerList[0].m_v7LcdMu->image.intTemp.alarm & 0x8000));

        dialogs.answer(writeText(home + "/S1.ini", calText("S1")));
        ui->m_actionOpenCalibrationFile->trigger();
        // The box driver has listened since before the first open, so one text in the list means
        // the ".ini" file stayed silent.
        QCOMPARE(boxes.texts,
                 QStringList{"New calibration coeficient will be transfered into the logger during the next configuration."});
        QCOMPARE(boxes.titles.value(0), QString("Brelvana Manager 1.26.01"));
        QVERIFY(app->loggerList[0].m_v7LcdMu->image.intTemp.alarm & 0x8000);
    }
};

BRELVANA_TEST(TestCalFileCommands)
#include "tst_calfilecommands.moc"
