/*
 * Drives the firmware dialog through its named widgets and checks what it shows, what it asks of a
 * local HTTP server and what it leaves in the application's state. Recordings come either from a
 * logger volume laid out on disk and polled in, or from device objects filled by hand and appended
 * to the list. The server address goes into the environment before each window is opened, and
 * replies and recorded requests are cleared after it, so a test counts only its own traffic. The
 * dialog works on an element of the application's logger list, so that list must stay unchanged
 * while a test uses the pointer.
 */
#include "brelvanatest.h"
#include "../mainwindow/quietwindow.h"
#include "cfirmware.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "eventwaits.h"
#include "firmwarebuilder.h"
#include "imagebuilder.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "productionmodel.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <cstring>

// The firmware dialog on real logger volumes and against a real HTTP server: model,
// versions, the file chosen by typing or dropping, the vendor server's lists and the
// download of the package they name.
class TestFirmwareDialog : public QObject, protected QuietWindowFixture
{
    Q_OBJECT
    TestHttpServer server;

    // The lookup gives null unless a child has both this object name and this type. Callers use
    // the result at once, so the names here must match those in the dialog's form.
    template <class T>
    static T* child(QObject* dialog, const char* name)
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    static QString text(QObject* dialog, const char* name) { return child<QLineEdit>(dialog, name)->text(); }

    // A multi-sensor LCD logger's volume (hardware 5, firmware 3, letter "a"), downloaded.
    loggerStruct* downloadLcdMu()
    {
        // Hardware 5, firmware 3 and the letter written below give the version "5.03a" that the
        // tests expect from this logger.
        LoggerVolume::Params p;
        p.serial = "LMFB0042";
        p.hardware = 5;
        p.firmware = 3;
        p.temperatures = {20.5, 21.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        // The volume is laid out first and then rewritten with byte 286 changed, because the
        // letter is not among the parameters set here. Any failure on the way gives null, which
        // callers check before they build a dialog.
        if (path.isEmpty() || !writeFile(path, ImageBuilder(readFile(path)).u8(286, 'a').bytes()))
            return nullptr;
        // The poll is called directly, so the recording is in the list on return and no test has
        // to wait for a timer.
        app->Timer1Sec();
        // The pointer is to the list's own element and holds only as long as that element stays
        // there. Any count but one gives null, so a leftover recording is noticed here.
        return app->loggerList.size() == 1 ? &app->loggerList[0] : nullptr;
    }

    // A recording of the given model whose image holds major, minor and the model name.
    loggerStruct* addRecording(int type, const QString& name, int major, int minor)
    {
        loggerStruct rec;
        rec.loggerType = quint16(type);
        rec.strName = name;
        // Only the device pointer that belongs to the type is set. A new type needs a case of its
        // own, or its recording is appended without a device.
        switch (type) {
        case 16: {
            // This model's image is built as raw bytes: major at 2, minor at 3, letter at 328 and
            // the name at 244. The other models set their version through named fields.
            auto* d = new Cv7Mu(app);
            const QByteArray image = ImageBuilder(Cv7Mu::ImageSize).u8(0, 0xAA).u8(1, 0x10).u8(2, quint8(major))
                                         .u8(3, quint8(minor)).u8(328, 'C').text(244, 17, name.toLatin1()).bytes();
            // The copy reads as many bytes as the structure holds, so the built image must be at
            // least that long.
            std::memcpy(&d->image, image.constData(), sizeof d->image);
            rec.m_v7Mu = d;
            break;
        }
        case 17: {
            auto* d = new Cv7Lcd(app);
            d->image.hardware = quint8(major);
            d->image.firmware = quint8(minor);
            rec.m_v7Lcd = d;
            break;
        }
        case 18: {
            auto* d = new Cv7LcdMu(app);
            d->image.hardware = quint8(major);
            d->image.firmware = quint8(minor);
            rec.m_v7LcdMu = d;
            break;
        }
        case 33: {
            auto* d = new CkPod(app);
            d->image.hardware = quint8(major);
            d->image.firmware = quint8(minor);
            d->image.firmwareLetter = 'k';
            rec.m_kPod = d;
            break;
        }
        }
        app->loggerList.append(rec);
        return &app->loggerList.last();
    }

    // Only paths below the firmware folder count, so other requests made by the window do not
    // upset the comparisons. The order of arrival is kept, which the download test relies on.
    QStringList firmwareRequests() const
    {
        QStringList paths;
        for (const RecordedRequest& r : server.requests())
            if (r.path.startsWith("/Quelvo/firmware/"))
                paths << QString::fromLatin1(r.path);
        return paths;
    }

    // Plays a drag as two events. Qt passes a drop on to the widget that accepted the drag's enter
    // event, so the enter has to be sent first. Both are sent synchronously, so the data and the
    // events may live on the stack.
    static void drop(QWidget* target, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // The address is set before the window is opened, so requests made from its start on can
        // already go to the local server.
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        testkit::clearVolumes();
        openWindow();
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = true;
        // Cleared last, so that requests made while the window was opening do not count in the
        // test.
        server.clearReplies();
        server.clearRequests();
    }
    void cleanup() { closeWindow(); }

    void showsLoggerAndVersions()
    {
        loggerStruct* rec = downloadLcdMu();
        QVERIFY(rec);
        CFirmware dialog(window, rec, QString());
        QCOMPARE(dialog.windowTitle(), QString("Firmware Upgrade... Brelvana Manager 1.26.01"));
        QCOMPARE(text(&dialog, "m_lineEditLoggerType"), QString("v7LcdMu"));
        QCOMPARE(text(&dialog, "m_lineEditCurrentFirmwareVersion"), QString("5.03a"));
        QCOMPARE(child<QLabel>(&dialog, "m_labelPicture")->styleSheet(), QString("image: url(:/Pictures/v7Lcd.png)"));
        // The history link must begin with the local server's address, which shows that the
        // address from the environment reaches the label too.
        QVERIFY(child<QLabel>(&dialog, "m_labelFirmwareHis")->text().contains(
            server.baseUrl() + "/Quelvo/firmware/v7LcdMuFirmwareHis.txt"));
        QVERIFY(child<QPushButton>(&dialog, "m_pushButtonCheckFirmware")->isEnabled());
        // No file: the new-version row is disabled, upgrading still offered.
        QVERIFY(!child<QLineEdit>(&dialog, "m_lineEditNewFirmwareVersion")->isEnabled());
        QVERIFY(text(&dialog, "m_lineEditNewFirmwareVersion").isEmpty());
        QVERIFY(child<QPushButton>(&dialog, "m_pushButtonUpgrade")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "m_pushButtonUpgradeDebug")->isHidden());
    }

    void typedAndDroppedFiles()
    {
        loggerStruct* rec = downloadLcdMu();
        QVERIFY(rec);
        const QString vkx = testkit::root() + "/v7LcdMu_6_03B.vkx";
        const QString other = testkit::root() + "/notes.txt";
        QVERIFY(writeFile(vkx, FirmwareBuilder::firmwareImage(true, 0x12, 6, 3, 'B')));
        QVERIFY(writeFile(other, "not firmware"));

        CFirmware dialog(window, rec, QString());
        QLineEdit* path = child<QLineEdit>(&dialog, "m_lineEditNewFirmwareFile");
        // Setting the text in code does not make a line edit emit editingFinished, so the signal
        // is emitted by hand as if the user had left the field.
        path->setText(vkx);
        emit path->editingFinished();
        QVERIFY(child<QLineEdit>(&dialog, "m_lineEditNewFirmwareVersion")->isEnabled());
        QCOMPARE(text(&dialog, "m_lineEditNewFirmwareVersion"), QString("6.03B"));
        QCOMPARE(app->downloadFilePath, vkx);

        // A file holding no firmware shows no version, not the one before.
        drop(&dialog, {QUrl::fromLocalFile(other), QUrl::fromLocalFile(vkx)});
        // Of two dropped files the first is taken: notes.txt leads the list, and the firmware file
        // behind it is passed over.
        QCOMPARE(path->text(), other);
        QCOMPARE(app->downloadFilePath, other);
        QVERIFY(text(&dialog, "m_lineEditNewFirmwareVersion").isEmpty());

        // Only local files are taken.
        drop(&dialog, {QUrl("http://127.0.0.1:1/v7LcdMu_6_03B.vkx")});
        // The refused address leaves the path as the drop before it had set it.
        QCOMPARE(path->text(), other);

        // Built with a path, as the main window offers the last one.
        CFirmware again(window, rec, vkx);
        QCOMPARE(text(&again, "m_lineEditNewFirmwareFile"), vkx);
        QCOMPARE(text(&again, "m_lineEditNewFirmwareVersion"), QString("6.03B"));
    }

    void serverList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("list");  // empty: nothing asked
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("model");

        // The name v7MuH is shown as the model v7Mu, and within type 16 the major version picks
        // the list: 6 asks for v7V6Firmware.txt, 5 for v7MuFirmware.txt, and 4 has none.
        QTest::newRow("multi-use major 6") << 16 << "v7MuH" << 6 << 1 << true << "v7V6Firmware.txt" << 5 << "v7Mu";
        QTest::newRow("multi-use major 5") << 16 << "v7Mu" << 5 << 20 << true << "v7MuFirmware.txt" << 5 << "v7Mu";
        QTest::newRow("multi-use major 4") << 16 << "v7Mu" << 4 << 9 << false << "" << 0 << "v7Mu";
        // The name outweighs the version here: type 16 and major 6 as in the first row, but this
        // name leads to the high-temperature list and model.
        QTest::newRow("high temperature") << 16 << "v7Mu HR Peak T" << 6 << 2 << true << "v7HTFirmware.txt" << 5 << "v7HT";
        QTest::newRow("single-sensor LCD") << 17 << "Solvan" << 5 << 1 << true << "v7LcdFirmware.txt" << 12 << "Solvan";
        QTest::newRow("multi-sensor LCD major 5") << 18 << "v7LcdMu" << 5 << 3 << true << "v7LcdMuFirmware.txt" << 10 << "v7LcdMu";
        // Major 6 changes only the file asked for; the kind stays 10 as for major 5.
        QTest::newRow("multi-sensor LCD major 6") << 18 << "v7LcdMu" << 6 << 3 << true << "v7LcdMuV6Firmware.txt" << 10 << "v7LcdMu";
        // Button and list are separate matters: the check is offered for major 7, yet a click
        // sends nothing because no list belongs to it. For the box logger the button itself is
        // disabled.
        QTest::newRow("multi-sensor LCD major 7") << 18 << "v7LcdMu" << 7 << 0 << true << "" << 0 << "v7LcdMu";
        QTest::newRow("box logger") << 33 << "uKeg" << 6 << 0 << false << "" << 0 << "uKeg";
    }
    void serverList()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, enabled);
        QFETCH(QString, list);
        QFETCH(int, kind);
        QFETCH(QString, model);
        loggerStruct* rec = addRecording(type, name, major, minor);
        FirmwareServerList chosen;
        // The return value tells whether a list exists. Without one the structure must still read
        // as an empty name and kind 0, which the two comparisons below check for those rows.
        QCOMPARE(FirmwareListOf(*rec, &chosen), !list.isEmpty());
        QCOMPARE(chosen.listFile, list);
        QCOMPARE(chosen.kind, kind);

        CFirmware dialog(window, rec, QString());
        QCOMPARE(text(&dialog, "m_lineEditLoggerType"), model);
        QPushButton* check = child<QPushButton>(&dialog, "m_pushButtonCheckFirmware");
        QCOMPARE(check->isEnabled(), enabled);
        // Whatever building the dialog may have requested is dropped, so only the click is
        // measured.
        server.clearRequests();
        if (enabled)
            check->click();
        if (list.isEmpty()) {
            // That nothing is sent can only be seen by waiting a fixed time; a polling check would
            // pass at once on the empty list.
            QTest::qWait(300);
            QVERIFY(firmwareRequests().isEmpty());
        } else {
            QTRY_COMPARE(firmwareRequests(), QStringList{"/Quelvo/firmware/" + list});
        }
    }

    void listReplyDownloadsThePackage()
    {
        loggerStruct* rec = downloadLcdMu();
        QVERIFY(rec);
        // The reply ends in a line break, but the request and the saved file must carry the bare
        // package name.
        server.setReply("/Quelvo/firmware/v7LcdMuFirmware.txt", "v7LcdMu_6_03B.vkx\r\n");
        server.setReply("/Quelvo/firmware/v7LcdMu_6_03B.vkx", FirmwareBuilder::firmwareImage(true, 0x12, 6, 3, 'B'));
        CFirmware dialog(window, rec, QString());
        child<QPushButton>(&dialog, "m_pushButtonCheckFirmware")->click();
        // One click starts the whole chain: fetch the list, fetch the package it names, save it,
        // read its version. The version field is waited for, and the checks after it rely on the
        // file being complete by then.
        QTRY_COMPARE_WITH_TIMEOUT(text(&dialog, "m_lineEditNewFirmwareVersion"), QString("6.03B"), 60000);
        const QString saved = testkit::home() + "/v7LcdMu_6_03B.vkx";
        QCOMPARE(app->downloadFilePath, saved);
        QCOMPARE(text(&dialog, "m_lineEditNewFirmwareFile"), saved);
        QCOMPARE(readFile(saved), FirmwareBuilder::firmwareImage(true, 0x12, 6, 3, 'B'));
        // Exactly two requests in this order: the list first, then the package it named.
        QCOMPARE(firmwareRequests(),
                 QStringList({"/Quelvo/firmware/v7LcdMuFirmware.txt", "/Quelvo/firmware/v7LcdMu_6_03B.vkx"}));
        // The flag must be down again once the dialog shows the file.
        QVERIFY(!(app->serverFlags & ServerFlagFileWritten));
    }

    void listReplyOutsideThePackageFormIsIgnored()
    {
        loggerStruct* rec = downloadLcdMu();
        QVERIFY(rec);
        server.setReply("/Quelvo/firmware/v7LcdMuFirmware.txt", "v7Mu_../../x\r\n");
        CFirmware dialog(window, rec, QString());
        child<QPushButton>(&dialog, "m_pushButtonCheckFirmware")->click();
        // The list itself is still requested, so one request is expected; the count must stay at
        // one after the answer has been handled.
        QTRY_COMPARE(firmwareRequests().size(), 1);
        // Its answer handled, no package is asked for.
        QTRY_VERIFY(testkit::repliesHandled(app));
        // The extra wait gives a wrongly started second request time to reach the server before
        // the count is taken again.
        QTest::qWait(400);
        QCOMPARE(firmwareRequests().size(), 1);
        QVERIFY(app->downloadFileName.isEmpty());
        QVERIFY(!QFileInfo::exists(testkit::root() + "/x"));
        QVERIFY(text(&dialog, "m_lineEditNewFirmwareFile").isEmpty());
    }

    void packageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("list");  // empty: ignored
        QTest::addColumn<int>("kind");
        // Package kinds are not the list kinds of serverList: 12, 10 and 5 for the lists become
        // 13, 11 and 6 here, while the high-temperature package has 14.
        QTest::newRow("single-sensor LCD") << "v7Lcd_5_01A.vkx" << "v7LcdFirmware.txt" << 13;
        QTest::newRow("multi-sensor LCD") << "v7LcdMu_6_03B.vkx" << "v7LcdMuFirmware.txt" << 11;
        QTest::newRow("multi-use") << "v7Mu_6_10c.vkx" << "v7MuFirmware.txt" << 6;
        QTest::newRow("high temperature") << "v7HT_5_02a.vkx" << "v7HTFirmware.txt" << 14;
        QTest::newRow("path") << "v7Mu_../../x" << "" << 0;
        // The text begins with a valid package name, so this row fails unless the whole name is
        // matched and not just its start.
        QTest::newRow("folder in the name") << "v7Mu_6_10c.vkx/../../evil.vkx" << "" << 0;
        // The minor version needs two digits: v7Mu_6_10c.vkx is accepted, v7Mu_6_1c.vkx is not.
        QTest::newRow("one minor digit") << "v7Mu_6_1c.vkx" << "" << 0;
        QTest::newRow("other extension") << "v7Mu_6_10c.hex" << "" << 0;
        QTest::newRow("unknown prefix") << "q8_6_10c.vkx" << "" << 0;
        QTest::newRow("address") << "http://x/v7Mu_6_10c.vkx" << "" << 0;
    }
    void packageNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, list);
        QFETCH(int, kind);
        // A null result means the name is ignored; otherwise the entry gives the list file and the
        // kind for that package.
        const FirmwarePackage* package = FirmwarePackageOf(name);
        QCOMPARE(package != nullptr, !list.isEmpty());
        if (package) {
            QCOMPARE(QString::fromLatin1(package->listFile), list);
            QCOMPARE(package->kind, kind);
        }
    }

    void firmwareActionOpensTheDialog()
    {
        QVERIFY(downloadLcdMu());
        // The window's own tick is what selects the logger, and the action below works on the
        // current one.
        window->Timer();
        QCOMPARE(app->currentLogger, 0);
        // A firmware name kept from an earlier page request must not reach the dialog.
        app->serverText = "left.vkx";
        app->downloadFileName = "kept.vkx";
        QString model, version;
        // Queued before the action is triggered, because the dialog is modal and the trigger
        // returns only once it has closed. The function runs inside the dialog's event loop, reads
        // the fields and rejects it. If no such dialog is active, the texts stay empty and the
        // comparisons fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CFirmware*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            model = text(dialog, "m_lineEditLoggerType");
            version = text(dialog, "m_lineEditCurrentFirmwareVersion");
            dialog->reject();
        });
        window->Form()->m_actionFirmware->trigger();
        QCOMPARE(model, QString("v7LcdMu"));
        QCOMPARE(version, QString("5.03a"));
        // Opening the dialog clears the server text but leaves the remembered download name as it
        // was.
        QVERIFY(app->serverText.isEmpty());
        QCOMPARE(app->downloadFileName, QString("kept.vkx"));
    }

    void removedRecordingIsNeverTouched()
    {
        loggerStruct* rec = addRecording(18, "v7LcdMu", 5, 3);
        CFirmware dialog(window, rec, QString());
        QCOMPARE(dialog.Logger(), rec);
        // Clearing the list destroys the element that rec points to, so from here on rec must not
        // be used. The dialog has to notice the loss itself and report null.
        app->loggerList.clear();
        QCOMPARE(dialog.Logger(), static_cast<loggerStruct*>(nullptr));
        // Refresh, timer tick and button click must each cope with the missing recording, and the
        // click must not send a request.
        dialog.UpdateControls();
        dialog.Timer1s();
        child<QPushButton>(&dialog, "m_pushButtonCheckFirmware")->click();
        QTest::qWait(100);
        QVERIFY(firmwareRequests().isEmpty());
    }
};

BRELVANA_TEST(TestFirmwareDialog)
#include "tst_firmwaredialog.moc"
