/*
 * Runs the configuration tab's password dialog against a laid-out volume for each of four models
 * and checks that the read-only line edit, the recording and its 17-byte image field agree after
 * setting, cancelling and clearing. Each step queues an action in a ModalDriver and then clicks
 * the button, so the action has to be in place before the dialog opens. The steps build on one
 * another: cancelling is checked against the password set first, and clearing removes that same
 * one. A message handler gathers the Qt messages meanwhile, and they are searched for the typed
 * passwords at the end.
 */
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "ui_mainwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// The password is captured by value, because the action runs later, when the dialog is up and the
// caller's temporary string is gone.
ModalDriver::Action setTwice(const QString& password)
{
    return [password](QDialog* d) {
        d->findChild<QRadioButton*>("m_radioButtonPass")->click();
        d->findChild<QLineEdit*>("m_lineEditPass1")->setText(password);
        d->findChild<QLineEdit*>("m_lineEditPass2")->setText(password);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

ModalDriver::Action noPassword()
{
    return [](QDialog* d) {
        d->findChild<QRadioButton*>("m_radioButtonNoPass")->click();
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

// Both entries match, so nothing but the Cancel button keeps them from being a valid new password.
// The radio buttons stay as the dialog opened them.
ModalDriver::Action typeThenCancel(const QString& password)
{
    return [password](QDialog* d) {
        d->findChild<QLineEdit*>("m_lineEditPass1")->setText(password);
        d->findChild<QLineEdit*>("m_lineEditPass2")->setText(password);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    };
}

// Every message of the program while the dialog runs; a password must never be among them.
QStringList* g_messages = nullptr;
// A Qt message handler is a plain function pointer and cannot capture anything, hence the global
// list. Messages are not passed on to the previous handler.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_messages)
        g_messages->append(text);
}
struct MessageCollector {
    QStringList messages;
    QtMessageHandler previous;
    // The handler is installed before the pointer is set; a message arriving in between is dropped
    // by the null test in collect().
    MessageCollector() : previous(qInstallMessageHandler(collect)) { g_messages = &messages; }
    ~MessageCollector()
    {
        // The old handler comes back before the pointer is cleared and the list destroyed.
        // Collectors must not be nested, since the inner one would leave g_messages null for the
        // outer.
        qInstallMessageHandler(previous);
        g_messages = nullptr;
    }
};

// The 17-byte password field of the recording's image, whatever its model.
QByteArray imageField(const loggerStruct& log)
{
    const char* field = log.m_v7Mu ? log.m_v7Mu->image.strPassword
        : log.m_v7Lcd               ? log.m_v7Lcd->image.strPassword
        : log.m_v7LcdMu             ? log.m_v7LcdMu->image.strPassword
        : log.m_kPod                ? log.m_kPod->image.strPassword
                                    : nullptr;
    // The explicit length keeps zero bytes and whatever follows them, so remains of an older
    // password behind a terminator would show up in a comparison.
    return field ? QByteArray(field, 17) : QByteArray();
}

QByteArray codedField(const QString& password)
{
    QByteArray bytes = CMainApp::EncodePassword(password);
    // Zero padding to the full field width: an encoded password of 6 bytes would get 11 zeros.
    bytes.append(QByteArray(17 - bytes.size(), '\0'));
    return bytes;
}
}  // namespace

// The configuration tab's "Edit" button: the logger password is changed only through
// its dialog; the recording and its image take the new one, for every model that has
// the field; the logger gets it with the next configuration.
class TestConfPassword : public QObject
{
    Q_OBJECT
private slots:
    void passwordGoesToRecordingAndImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu" << 18;
        QTest::newRow("single-sensor LCD") << "v7Lcd" << 17;
        QTest::newRow("multi-use") << "v7Mu" << 16;
        QTest::newRow("box") << "kPod" << 33;
    }
    void passwordGoesToRecordingAndImage()
    {
        QFETCH(QString, model);
        QFETCH(int, type);
        testkit::clearVolumes();
        if (model == "kPod") {
            BoxVolume::Params p;
            p.internal = {20.0, 20.5};
            p.external = {21.0, 21.5};
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
        } else {
            LoggerVolume::Params p;
            p.label = model;
            p.model = model;
            p.temperatures = {20.5, 21.0, 21.5};
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        }

        MainWindow window;
        CMainApp* app = window.App();
        // With the timers stopped, the two direct calls below are the ticks that bring in the
        // logger, at a known point of the test.
        app->timer1Sec->stop();
        window.Dispatcher()->stop();
        window.SecondTimer()->stop();
        app->setting.automtion = 0;
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = true;
        app->userAdmin->countdownSeconds = 0;
        app->Timer1Sec();
        window.Timer();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->currentLogger, 0);
        QCOMPARE(int(app->loggerList[0].loggerType), type);
        QLineEdit* field = window.Form()->m_lineEditConfPassword;
        QVERIFY(field->isReadOnly());
        QVERIFY(window.Form()->m_pushButtonConfPassword->isEnabled());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // The field starts out empty, so the bytes found later must come from the dialog.
        QCOMPARE(imageField(app->loggerList[0])[0], '\0');

        MessageCollector log;
        ModalDriver driver;
        driver.add(setTwice("Ab12cd"));
        window.Form()->m_pushButtonConfPassword->click();
        QCOMPARE(driver.seen, QStringList({"CPass"}));
        // text() returns the real characters even though the echo mode shows them masked.
        QCOMPARE(field->text(), QString("Ab12cd"));
        QCOMPARE(app->loggerList[0].strPassword, QString("Ab12cd"));
        QCOMPARE(imageField(app->loggerList[0]), codedField("Ab12cd"));

        // Cancel keeps what is set, also after matching entries were typed.
        driver.add(typeThenCancel("Zz9999"));
        window.Form()->m_pushButtonConfPassword->click();
        QCOMPARE(field->text(), QString("Ab12cd"));
        QCOMPARE(imageField(app->loggerList[0]), codedField("Ab12cd"));

        driver.add(noPassword());
        window.Form()->m_pushButtonConfPassword->click();
        QCOMPARE(field->text(), QString());
        QVERIFY(app->loggerList[0].strPassword.isEmpty());
        // All 17 bytes must be zero, not just the first.
        QCOMPARE(imageField(app->loggerList[0]), QByteArray(17, '\0'));
        // Three entries prove that the cancelled dialog really opened too.
        QCOMPARE(driver.seen, QStringList({"CPass", "CPass", "CPass"}));
        for (const QString& m : log.messages)
            QVERIFY2(!m.contains("Ab12cd") && !m.contains("Zz9999"), qPrintable(m));
    }
};

BRELVANA_TEST(TestConfPassword)
#include "tst_confpassword.moc"
