/*
 * Selects a configuration profile in the tab's combo box and compares what changes in the device
 * image with what must stay in the recording. Each test puts a template path into the settings,
 * clears the refresh flag and calls choose(), which rebuilds the box before selecting. Success
 * shows as new image bytes and a raised refresh flag; a mismatching or empty template must leave
 * both untouched.
 */
#include "confwindow.h"
#include "imagetext.h"
#include "modaldriver.h"

#include <QComboBox>
#include <QFile>
#include <QMessageBox>

namespace {
// Chooses profile entry i of the tab (0: none).
void choose(ConfWindow& w, int entry)
{
    // The box has to be refilled first, since the tests have just replaced the profile list.
    // QComboBox signals a change only when the index differs from the current one.
    w.window->UpdateProfiles();
    w.ui->m_comboBoxConfProfile->setCurrentIndex(entry);
}

ModalDriver::Action collectText(QStringList* texts)
{
    return [texts](QDialog* d) {
        // A dialog that is not a message box adds an empty string, so it still upsets the
        // comparison of texts.
        auto* box = qobject_cast<QMessageBox*>(d);
        *texts << (box ? box->text() : QString());
        d->done(QDialog::Accepted);
    };
}
}  // namespace

// A configuration profile applies its template to the next trip of a multi-sensor LCD
// logger and marks it with the profile's id, leaving the recording read from it as it
// was; a template of another model is refused.
class TestConfProfile : public QObject
{
    Q_OBJECT
private slots:
    void profileOnMultiSensorLcd_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short id") << "P-12" << QByteArray("P-12");
        QTest::newRow("cut to 7 bytes") << "FREEZER-ROOM" << QByteArray("FREEZER");
        // The second "ü" takes two bytes and would fill bytes 7 and 8. The cut therefore falls
        // after "Kühl-", which is 6 bytes long, rather than splitting the character.
        QTest::newRow("cut at a character boundary") << QString::fromUtf8("Kühl-üß") << QString::fromUtf8("Kühl-").toUtf8();
    }
    void profileOnMultiSensorLcd()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, stored);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        loggerStruct& rec = w.rec();
        Cv7LcdMu* d = rec.m_v7LcdMu;
        // The template: this recording with another interval and description.
        const QString templatePath = testkit::home() + "/profile.vtd";
        // The image is changed just long enough to save the template, then put back. The 900 found
        // later can thus come only from the file.
        const v7LcdMuImage own = d->image;
        d->image.interval = 900u;
        WriteImageText(d->image.strDeviceDescription, "From the profile");
        QVERIFY(d->SaveLoggerFile(templatePath));
        d->image = own;
        // Bit 0x20 is cleared beforehand so that finding it set below proves the profile did it.
        w.setU32(248, w.u32(248) & ~0x20u);
        w.app->setting.profiles = {{"Cold room", id, Qt::blue, templatePath}};
        w.window->RefreshRequest() = false;
        const loggerStruct recorded = rec;
        // Copied separately because the words sit behind the device pointer, not in the
        // loggerStruct copied above.
        const QByteArray words = d->rawData;
        choose(w, 1);
        QCOMPARE(d->image.interval.value(), 900u);
        QCOMPARE(w.text(198, 33), QByteArray("From the profile"));
        QVERIFY(w.u32(248) & 0x20u);
        // The id field is 8 bytes with at least one closing zero: "P-12" is followed by four,
        // "FREEZER" by one.
        QCOMPARE(w.image().mid(920, 8), stored + QByteArray(8 - stored.size(), '\0'));
        // The recording: its header, description, interval and words as recorded.
        QCOMPARE(rec.recordedHeader, recorded.recordedHeader);
        QCOMPARE(rec.strDescription, recorded.strDescription);
        QCOMPARE(rec.interval, recorded.interval);
        QCOMPARE(rec.nbRec, recorded.nbRec);
        QCOMPARE(d->rawData, words);
        QCOMPARE(int(rec.loggerType), 18);
        QVERIFY(w.window->RefreshRequest());
    }

    void mismatchingTemplate()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        const QString templatePath = testkit::home() + "/lcd.vtd";
        QFile f(templatePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The 11 in the second byte reappears as the last number of the expected message.
        f.write(QByteArray::fromHex("AA11000000"));
        // Closing flushes the bytes to disk before the profile is read.
        f.close();
        w.app->setting.profiles = {{"Other", "X1", Qt::red, templatePath}};
        const QByteArray before = w.image();
        QStringList texts;
        ModalDriver driver;
        driver.add(collectText(&texts));
        w.window->RefreshRequest() = false;
        choose(w, 1);
        QCOMPARE(texts, QStringList{"The selected template doesn't match the curent device: 12 - 11"});
        QCOMPARE(w.image(), before);
        QVERIFY(!w.window->RefreshRequest());
    }

    void emptyTemplateOnAnotherModel()
    {
        ConfWindow w;
        QVERIFY(w.open("v7Lcd"));
        w.app->setting.profiles = {{"None set", "X2", Qt::green, QString()}};
        const QByteArray before = w.image();
        ModalDriver driver;
        w.window->RefreshRequest() = false;
        choose(w, 1);
        // No action was queued; an empty list means that no dialog came up at all.
        QVERIFY(driver.seen.isEmpty());
        QCOMPARE(w.image(), before);
        QVERIFY(!w.window->RefreshRequest());
    }
};

BRELVANA_TEST(TestConfProfile)
#include "tst_confprofile.moc"
