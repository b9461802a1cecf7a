// Every door of a file the user picks to read, driven through the main window: what
// stands at the picked name may be a FIFO, a device, a folder or a sparse file far
// larger than its kind can be, first bytes right. Each is refused at once, unread and
// with a message naming it; memory stays bounded; the same door opens a real file.
#include "../calibration/calrunwindow.h"
#include "../devices/filebytes.h"
#include "certfolder.h"
#include "cchamber.h"
#include "cfirmware.h"
#include "csettings.h"
#include "filedialogdriver.h"
#include "firmwarebuilder.h"
#include "inputfile.h"
#include "loggervolume.h"
#include "memorypeak.h"
#include "messageboxdriver.h"
#include "oddfiles.h"

#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {
// Runs one table of rows, each pairing a way of reading a picked file with a kind of thing lying
// at that path. For its row the test lays out the file and fills two functions, one that uses the
// door and one that tells whether the content got in. A common tail then runs the first under a
// FIFO watch and a memory measure, and judges the result with the second. Plain rows must succeed,
// which shows that a refusal in the other rows comes from the kind of file and not from a broken
// set-up. Each row starts with an emptied folder and a newly opened window.
QString picked() { return testkit::root() + "/picked"; }

// A multi-sensor LCD logger's data file, as a recording file opens.
QByteArray recordingBytes(const QString& serial)
{
    // The serial is the caller's, so recordings used together in one row can be told apart. An
    // empty result means that the volume could not be laid out.
    LoggerVolume::Params p;
    p.label = "v7LcdMu";
    p.model = "v7LcdMuH";
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    p.humidities = {40, 41, 42, 43};
    const QString data = LoggerVolume::layOut(testkit::root() + "/sources", p);
    return data.isEmpty() ? QByteArray() : readFile(data);
}

QByteArray calibrationText()
{
    // Three points, each with a reference, a logger value and a coefficient. The test looks for
    // sensorId S1 and calNbPoint 3 after loading.
    return "[Settings]\nsensorId=S1\ncalDate=03/07/2025\ncalDue=03/07/2026\ncalNbPoint=3\ncalRef0=0\ncalRef1=20\n"
           "calRef2=40\ncalLogg0=0.1\ncalLogg1=20.2\ncalLogg2=40.3\ncalCoeff0=0.001\ncalCoeff1=-0.02\ncalCoeff2=0.3\n";
}

// One level, one set point: a table of the chamber's 24 rows and 10 columns.
QByteArray chamberText()
{
    QByteArray rows;
    for (int r = 0; r < 24; ++r) {
        QByteArray row;
        // The comma goes before each element but the first, so a row reads [0.1,0.1,...] with ten
        // values and no trailing comma, which JSON would not allow.
        for (int c = 0; c < 10; ++c)
            row += QByteArray(c ? "," : "") + "0.1";
        rows += QByteArray(r ? "," : "") + "[" + row + "]";
    }
    return "{\"Level 1\": {\"20\": [" + rows + "]}}";
}

// A small picture, as a template button shows.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The odd thing of a row, or the real file (kind "plain"), at path; its first bytes
// are those of the real file.
bool layOut(const QString& kind, const QString& path, const QByteArray& real)
{
    // Some paths lie in folders not made yet, so the parent is created first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == "plain")
        return writeFile(path, real);
    // The size asked for is 1,992,294,400 bytes, still below 2^31, so it fits a signed 32-bit size
    // and must be refused for being too large, not because a number overflowed.
    return testkit::layOutOdd(kind, path, real, qint64(1900) * 1024 * 1024);
}
}  // namespace

class TestInputDoors : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    CalRunWindow w;

    // Sends the window the two events of a real drag, enter and then drop, aimed at the middle of
    // the logger tree. sendEvent returns only after the event is handled, so the mime data and
    // events can live on the stack.
    void drop(const QString& path)
    {
        // The window gets a size and is shown before the position is worked out, since the mapping
        // depends on the tree's laid-out geometry.
        w.window->resize(1200, 900);
        w.window->show();
        QWidget* tree = w.ui->m_treeWidgetLogger;
        const QPoint at = tree->mapTo(w.window, tree->rect().center());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.window, &enter);
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.window, &event);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // Removes what the previous row left, FIFOs and links included, so that a row finds only
        // its own files.
        QDir(picked()).removeRecursively();
        QVERIFY(QDir().mkpath(picked()));
        testkit::clearVolumes();
        QVERIFY(w.open(server));
    }
    void cleanup() { w.close(); }

    void doorsRefuseWhatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("kind");
        // Each name must have its branch in the test below: without one, act stays empty and
        // calling it throws std::bad_function_call.
        const QStringList doors = {"open",           "drop",
                                   "memory dump",    "load template",
                                   "reference file", "certificate template",
                                   "certificate picture", "calibration file",
                                   "firmware package", "chamber table",
                                   "restore folder", "merge",
                                   "button picture", "profiles file"};
        // Every door meets every odd kind plus "plain", under row names such as "open, fifo", so a
        // single pair can be run alone.
        for (const QString& door : doors)
            for (const QString& kind : testkit::oddKinds() + QStringList{"plain"})
                QTest::newRow(qPrintable(door + ", " + kind)) << door << kind;
    }
    void doorsRefuseWhatIsNoPlainFile()
    {
        QFETCH(QString, door);
        QFETCH(QString, kind);
        const bool plain = kind == "plain";
        // Made before the branches, so that boxes raised while a door is being prepared are
        // answered and recorded too.
        MessageBoxDriver boxes;
        QString path;
        // Each branch fills path, act and opened. The lambdas refer to locals of this function,
        // which is fine as they run before it returns; a local of a branch is gone by then and has
        // to be captured by value.
        std::function<void()> act;
        std::function<bool()> opened;

        if (door == "open" || door == "drop") {
            path = picked() + "/picked.vtd";
            QVERIFY(layOut(kind, path, recordingBytes("D0000001")));
            act = [&] {
                if (door == "drop") {
                    drop(path);
                } else {
                    FileDialogDriver dialogs;
                    dialogs.answer(path);
                    w.ui->m_actionOpen->trigger();
                }
            };
            // Exactly one logger must be listed, under the picked path, so a half-loaded or
            // doubled entry does not count as opened.
            opened = [&] { return w.app->loggerList.size() == 1 && w.app->loggerList.first().strPath == path; };
        } else if (door == "memory dump") {
            // Program memory, then a multi-sensor LCD logger's data memory, in Intel HEX.
            path = picked() + "/dump.hex";
            QByteArray data = recordingBytes("D0000006");
            // Pads the recording with 0xFF to 63,488 bytes, so that with the 65,536 bytes before
            // it the dump covers 129,024. The max keeps the count from going negative if the
            // recording is longer.
            data.append(QByteArray(std::max(0, 63488 - data.size()), char(0xFF)));
            QVERIFY(layOut(kind, path, FirmwareBuilder::hexFile(QByteArray(65536, char(0x3F)) + data)));
            act = [&] {
                FileDialogDriver dialogs;
                dialogs.answer(path);
                w.ui->m_actionOpen->trigger();
            };
            opened = [&] {
                // The dump is listed under a .vtd name beside it, not under the .hex name that was
                // picked.
                return w.app->loggerList.size() == 1 && w.app->loggerList.first().strPath == picked() + "/dump.vtd";
            };
        } else if (door == "load template") {
            const QString current = picked() + "/current.vtd";
            QVERIFY(writeFile(current, recordingBytes("D0000002")));
            // A template is applied to a recording already open, so a good file is loaded first;
            // the odd thing is only the template.
            w.window->LoadFile({current});
            QCOMPARE(w.app->loggerList.size(), 1);
            path = picked() + "/template.vtd";
            QVERIFY(layOut(kind, path, recordingBytes("D0000003")));
            act = [&] {
                FileDialogDriver dialogs;
                dialogs.answer(path);
                w.ui->m_actionLoadTemplate->trigger();
            };
            opened = [&] { return boxes.texts.isEmpty() && w.window->RefreshRequest(); };
            // Cleared after the recording is loaded, so that a true value seen later can only come
            // from loading the template.
            w.window->RefreshRequest() = false;
        } else if (door == "reference file") {
            path = picked() + "/reference_T.txt";
            // The real content is the temperature reference of the laid-out run, so the plain row
            // has values that suit it.
            QVERIFY(layOut(kind, path, readFile(w.folder + "/" + w.run.temperatureRef)));
            w.app->setting.calRepRefFile = path;
            act = [&] { w.enable(true); };
            opened = [&] { return !w.app->calReport->refTemp.isEmpty() && w.app->calReport->refProblem.isEmpty(); };
        } else if (door == "certificate template" || door == "certificate picture") {
            QString error;
            QVERIFY2(CertFolder::layOut(w.pdfFolder, &error), qPrintable(error));
            path = w.pdfFolder + (door == "certificate picture" ? "/logo.jpg" : "/BrelvanaCalCertPdfTemplate.ini");
            // The whole folder is laid out well, then a single file is read, removed and replaced,
            // so that the refusal can only be due to that one.
            const QByteArray real = readFile(path);
            QVERIFY(QFile::remove(path));
            QVERIFY(layOut(kind, path, real));
            w.enable(true);
            act = [&] {
                w.ui->m_pushButtonCalRepAdj->click();
                w.ui->m_pushButtonCalRepPdf->click();
            };
            opened = [&] {
                // Success is judged by the finished PDF in the folder, as the clicks themselves
                // return nothing.
                return !QDir(w.pdfFolder).entryList({"CalCert_*_Latest.pdf"}, QDir::Files).isEmpty();
            };
        } else if (door == "calibration file") {
            path = picked() + "/S1.ini";
            QVERIFY(layOut(kind, path, calibrationText()));
            // A known other value, so that finding S1 afterwards proves that the file was read.
            w.app->setting.sensorId = "before";
            act = [&] {
                FileDialogDriver dialogs;
                dialogs.answer(path);
                w.ui->m_pushButtonCalOpen->click();
            };
            opened = [&] { return w.app->setting.sensorId == "S1" && w.app->setting.calNbPoint == 3; };
        } else if (door == "firmware package") {
            // A multi-sensor LCD logger of hardware 5, whose firmware images the package holds.
            LoggerVolume::Params p;
            p.serial = "LMFB0042";
            p.hardware = 5;
            p.firmware = 3;
            p.temperatures = {20.5, 21.0};
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
            // One tick of the application's timer lists the logger volume just laid out; the
            // dialog below needs that entry.
            w.app->Timer1Sec();
            QCOMPARE(w.app->loggerList.size(), 1);
            path = picked() + "/v7LcdMu_6_03B.vkx";
            // Major 6, minor 3 and letter B, which the dialog must show as 6.03B.
            QVERIFY(layOut(kind, path, FirmwareBuilder::firmwareImage(true, 0x12, 6, 3, 'B')));
            act = [&] {
                CFirmware dialog(w.window, &w.app->loggerList[0], QString());
                auto* file = dialog.findChild<QLineEdit*>("m_lineEditNewFirmwareFile");
                file->setText(path);
                // Setting the text from code does not emit editingFinished, so it is emitted by
                // hand to make the dialog read the file.
                emit file->editingFinished();
                const QString info = dialog.findChild<QLabel*>("m_labelInfo")->text();
                if (!info.isEmpty())
                    w.messages << info;
                // The dialog is destroyed when act returns, so what it showed is copied into the
                // messages, where both the success check and the refusal check can find it.
                if (dialog.findChild<QLineEdit*>("m_lineEditNewFirmwareVersion")->text() == "6.03B")
                    w.messages << "version read";
            };
            opened = [&] { return w.said("version read"); };
        } else if (door == "chamber table") {
            path = picked() + "/tables.json";
            QVERIFY(layOut(kind, path, chamberText()));
            // The application's store reads its table when it is made, from the path a
            // download left in the settings of the run: the same read.
            CChamber* store = w.app->chamber;
            // The store reports through this signal, so its text is collected for the refusal
            // check. With the window as context object, the connection ends when the window is
            // destroyed.
            connect(store, &CChamber::downloadFinished, w.window,
                    [&](bool, const QString& message) { w.messages << message; });
            // The store pointer is a local of this branch and is copied into the lambda, while
            // path outlives the branch and is taken by reference.
            act = [&, store] {
                store->tableFilePath = path;
                store->ParseJson(path);
            };
            opened = [&, store] { return store->getLevels() == QStringList{"Level 1"}; };
        } else if (door == "restore folder") {
            const QString backup = picked() + "/backup";
            QVERIFY(QDir().mkpath(backup));
            QVERIFY(w.app->userAdmin->Backup(backup));
            // The dialog is answered with the backup folder, but the odd thing is a file inside
            // it, so the message must name that file and not the folder picked.
            path = backup + "/check.txt";
            const QByteArray real = readFile(path);
            QVERIFY(QFile::remove(path));
            QVERIFY(layOut(kind, path, real));
            act = [&, backup] {
                FileDialogDriver dialogs;
                dialogs.answer(backup);
                w.ui->m_actionUserAdminRestore->trigger();
            };
            opened = [&] { return boxes.texts.join("\n").contains("Restore done."); };
        } else if (door == "button picture") {
            path = picked() + "/button.png";
            QVERIFY(layOut(kind, path, pngBytes()));
            // The picture is not picked in a dialog here: its path sits in the settings, and
            // refreshing the buttons reads it. The icon stays null when the picture is refused.
            templateButtonStruct button;
            button.enabled = 1;
            button.caption = "Cold room";
            button.pictureFile = path;
            w.app->setting.templateButtons = {button};
            act = [&] { w.window->UpdateTemplateButton(-1); };
            opened = [&] { return !w.window->findChild<QPushButton*>("m_pushButtonTemplate_1")->icon().isNull(); };
        } else if (door == "profiles file") {
            path = picked() + "/profiles.json";
            const QByteArray profiles =
                R"([{"color": "#ff0000ff", "id": "CR-1", "name": "Cold room", "templateFile": ""}])";
            QVERIFY(layOut(kind, path, profiles));
            // Emptied first, so that the one profile found afterwards must come from the import.
            w.app->setting.profiles.clear();
            act = [&] {
                // The dialog works on the application's settings through the pointer, so the
                // imported profile is still there to check after the dialog is gone.
                CSettings dialog(w.window, &w.app->setting);
                FileDialogDriver dialogs;
                dialogs.answer(path);
                dialog.findChild<QPushButton*>("m_pushButtonProfileImportAll")->click();
            };
            opened = [&] {
                const QList<profileStruct>& taken = w.app->setting.profiles;
                return taken.size() == 1 && taken.first().name == "Cold room";
            };
        } else if (door == "merge") {
            settingStruct& s = w.app->setting;
            s.calMergePathTemp = picked() + "/t";
            s.calMergePathHum = picked() + "/h";
            s.calMergePathFinal = picked() + "/m";
            for (const QString& folder : {s.calMergePathTemp, s.calMergePathHum, s.calMergePathFinal})
                QVERIFY(QDir().mkpath(folder));
            // The two inputs pair up by the part before the suffix: A12_t and A12_h give
            // A12_merge. Only the temperature file is odd; the humidity one is always real, so the
            // merge can fail only because of the first.
            path = s.calMergePathTemp + "/A12_t.vtd";
            QVERIFY(layOut(kind, path, recordingBytes("D0000004")));
            QVERIFY(writeFile(s.calMergePathHum + "/A12_h.vtd", recordingBytes("D0000005")));
            act = [&] {
                // The folders were changed behind the window's back, so it has to be updated
                // before the button is clicked.
                w.window->UpdateMerge();
                w.ui->m_pushButtonCalMerge->click();
            };
            opened = [&] { return QFile::exists(picked() + "/m/A12_merge.vtd"); };
        }

        // The watch matters only for a FIFO; the other kinds get a path that does not exist, which
        // keeps the check below the same for all rows.
        const testkit::FifoWatch watch(kind == "fifo" ? path : QString("/nonexistent"));
        // Started after the preparation, so that building recordings and dumps does not count as
        // growth caused by the door.
        const testkit::MemoryPeak peak;
        act();
        // Nothing waited on the FIFO, and the 1.9 GB file was not taken into memory.
        QVERIFY(!watch.wasHeld());
        // The limit is 268,435,456 bytes, about a seventh of the sparse file, so reading that file
        // whole would go well past it.
        QVERIFY2(peak.growth() < 256 * 1024 * 1024, qPrintable(peak.describe()));
        // A plain file passes the same two checks above before its success is judged; on failure
        // the messages and boxes are printed to show why.
        if (plain) {
            QVERIFY2(opened(), qPrintable((w.messages + boxes.texts).join(" | ")));
            return;
        }
        QVERIFY(!opened());
        // A sparse file is a regular file, so it is refused for its size; the other kinds are
        // refused for not being files at all. Both texts are built from the path, so the message
        // has to name it.
        QString expected = kind == "sparse" ? InputFile::tooLarge(path) : InputFile::notAFile(path);
        // The "device" is a link to one: a backup's files are taken only as plain files of
        // its folder, so the link itself is refused.
        if (door == "restore folder" && kind == "device")
            expected = path + " is a link, not a file of the folder";
        // Some doors report in a box and others through a collected message, so both are searched.
        // The expected text may be part of a longer one.
        const QString said = (w.messages + boxes.texts).join(" | ");
        QVERIFY2(said.contains(expected), qPrintable(said));
    }
};

BRELVANA_TEST(TestInputDoors)
#include "tst_inputdoors.moc"
