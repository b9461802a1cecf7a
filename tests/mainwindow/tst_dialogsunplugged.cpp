// Dialogs opened for a connected logger's recording while the poll runs under them:
// the logger unplugged meanwhile (its recording and driver freed, another recording
// made current), what the dialog changed goes to nothing, and the user is told. Run
// under valgrind, these also show that nothing reads or writes the freed driver.
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "recordingfixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

namespace {
// The other recording's state that any of these dialogs could change.
QByteArray stateOf(const loggerStruct& rec)
{
    const Cv7LcdMu* d = rec.m_v7LcdMu;
    QByteArray bytes(reinterpret_cast<const char*>(&d->image), int(sizeof d->image));
    for (int c = 0; c < 2; ++c)
        bytes += QByteArray::number(d->pdfRangeMax[c]) + QByteArray::number(d->pdfRangeMin[c])
                 + QByteArray::number(int(d->pdfRangeManual[c])) + d->pdfRangeStart[c].toString().toUtf8()
                 + d->pdfRangeEnd[c].toString().toUtf8();
    return bytes + rec.strPassword.toUtf8() + rec.strPath.toUtf8();
}

// Ok as a person presses it; a dialog that does not take it is closed, so that the
// test fails instead of waiting.
void pressOk(QDialog* d)
{
    QAbstractButton* ok = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(d))
        ok = box->button(QMessageBox::Ok);
    else if (auto* buttons = d->findChild<QDialogButtonBox*>())
        ok = buttons->button(QDialogButtonBox::Ok);
    if (ok)
        ok->click();
    if (d->isVisible())
        d->reject();
}
}  // namespace

class TestDialogsUnplugged : public QObject
{
    Q_OBJECT

private slots:
    void changeAppliedToNothingElse_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("preferences, PDF range") << "preferences";
        QTest::newRow("LCD menu") << "lcd menu";
        QTest::newRow("logger password") << "password";
        QTest::newRow("configure, start after stop question") << "configure";
        QTest::newRow("save as") << "save as";
    }
    void changeAppliedToNothingElse()
    {
        QFETCH(QString, dialog);
        fixture::Window w;
        Ui::MainWindow* ui = w.window->Form();
        // The other recording: a logger of the same model, saved on the computer.
        QVERIFY(!fixture::layOut("v7LcdMuH", "D0000101", fixture::ramp(6)).isEmpty());
        QVERIFY(w.download(1));
        QVERIFY(!w.saveAsFile(0, "other.vtd").isEmpty());
        testkit::clearVolumes();
        // The logger the dialog is opened for, current.
        const QString data = fixture::layOut("v7LcdMuH", "D0000102", fixture::ramp(6, 30));
        QVERIFY(!data.isEmpty());
        QVERIFY(w.download(2));
        QCOMPARE(w.app->currentLogger, 1);
        QCOMPARE(w.app->loggerList.at(1).strSerial, QString("D0000102"));
        const QByteArray before = stateOf(w.app->loggerList.at(0));
        const QString saveAs = QDir::homePath() + "/chosen for D0000102.vtd";

        ModalDriver driver;
        QString seen;
        driver.add([&](QDialog* d) {
            seen = QString::fromLatin1(d->metaObject()->className());
            // Unplugged under the dialog: the poll frees its recording and driver.
            QVERIFY(QFile::remove(data));
            w.app->Timer1Sec();
            QCOMPARE(w.app->loggerList.size(), 1);
            if (dialog == "preferences") {
                d->findChild<QSpinBox*>("m_spinBoxPdfRangeMaxY1")->setValue(60);
                d->findChild<QSpinBox*>("m_spinBoxPdfRangeMinY1")->setValue(-10);
                d->accept();
            } else if (dialog == "lcd menu") {
                d->findChild<QPushButton*>("m_pushButtonLcdMenu")->click();
                pressOk(d);
            } else if (dialog == "password") {
                d->findChild<QRadioButton*>("m_radioButtonPass")->click();
                d->findChild<QLineEdit*>("m_lineEditPass1")->setText("Newpass1");
                d->findChild<QLineEdit*>("m_lineEditPass2")->setText("Newpass1");
                pressOk(d);
            } else if (dialog == "save as") {
                ModalDriver::chooseFile(saveAs)(d);
            } else {
                pressOk(d);
            }
        });
        if (dialog == "preferences") {
            ui->m_actionPreferences->trigger();
        } else if (dialog == "lcd menu") {
            QVERIFY(QMetaObject::invokeMethod(w.window, "on_m_pushButtonConfLcdMenu_clicked"));
        } else if (dialog == "password") {
            QVERIFY(QMetaObject::invokeMethod(w.window, "on_m_pushButtonConfPassword_clicked"));
        } else if (dialog == "save as") {
            ui->m_actionSave_As->trigger();
        } else {
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(true);
            QVERIFY(QMetaObject::invokeMethod(w.window, "on_m_pushButtonConfigureLogger_clicked"));
        }
        QVERIFY2(!seen.isEmpty(), "the dialog was not shown");
        QCOMPARE(driver.seen.size(), 1);
        // The recording left is as it was, and nothing was saved under the name chosen.
        QCOMPARE(w.app->loggerList.size(), 1);
        QCOMPARE(stateOf(w.app->loggerList.at(0)), before);
        QVERIFY(!QFile::exists(saveAs));
        const QString message = w.window->statusBar()->currentMessage();
        QVERIFY2(message.contains("unplugged"), qPrintable(message));
    }
};

BRELVANA_TEST(TestDialogsUnplugged)
#include "tst_dialogsunplugged.moc"
