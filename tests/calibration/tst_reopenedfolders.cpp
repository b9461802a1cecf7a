// Every place that lists a folder and then reads what it listed: another account that may
// write the folder's parent swaps the folder, by a second process, for a link to another
// folder of the user's (or for that folder itself) between the listing and the read. What
// is read is what was listed, or nothing; nothing of the other folder is read or written.
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "foldertree.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "privatefolder.h"
#include "storefile.h"
#include "ui_mainwindow.h"
#include "../mainwindow/quietwindow.h"
#include "startfolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <sys/stat.h>

namespace {
const QString kOwnSerial = "OW000001";
const QString kOtherSerial = "OT000009";

// A multi-sensor LCD logger's data file of that serial, as a recording file opens.
QByteArray recordingBytes(const QString& serial)
{
    const QString data = layOutSampleLogger(serial);
    const QByteArray bytes = data.isEmpty() ? QByteArray() : readFile(data);
    testkit::clearVolumes();
    return bytes;
}

// A second process moves the folder aside and puts at its path a link to other
// ("link") or other itself ("folder"); put back by undo.
bool swapFolder(const QString& how, const QString& folder, const QString& moved, const QString& other)
{
    const QString script = how == "link" ? "mv \"$1\" \"$2\" && ln -s \"$3\" \"$1\"" : "mv \"$1\" \"$2\" && mv \"$3\" \"$1\"";
    QProcess swapper;
    swapper.start("/bin/sh", {"-c", script, "swapper", folder, moved, other});
    return swapper.waitForFinished(60000) && swapper.exitStatus() == QProcess::NormalExit && swapper.exitCode() == 0;
}

void undo(const QString& how, const QString& folder, const QString& moved, const QString& other)
{
    if (how == "link")
        QFile::remove(folder);
    else if (how == "folder")
        QDir().rename(folder, other);
    if (QFileInfo::exists(moved))
        QDir().rename(moved, folder);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

class TestReopenedFolders : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init() { openQuietWindow(); }
    void cleanup()
    {
        FolderTree::setAfterListing({});
        closeWindow();
    }

    void swappedBetweenListingAndRead_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("swap");
        const QStringList places = {"calibration report list", "merge", "production history",
                                    "logger volume",           "backup", "folder narrowing"};
        for (const QString& place : places)
            for (const char* swap : {"none", "link", "folder"})
                QTest::addRow("%s, %s", qPrintable(place), swap) << place << QString(swap);
    }
    void swappedBetweenListingAndRead()
    {
        QFETCH(QString, place);
        QFETCH(QString, swap);
        const QString base = testkit::root() + "/" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        QDir(base).removeRecursively();
        QString folder = base + "/own";
        const QString other = base + "/other";
        const QString moved = base + "/moved";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(other));
        // What the place reads, laid out in both folders under the same names.
        const auto both = [&](const QString& name, const QByteArray& own, const QByteArray& theirs) {
            return writeFile(folder + "/" + name, own) && writeFile(other + "/" + name, theirs);
        };
        std::function<void()> act;       // lists, then reads (the swap comes between)
        std::function<bool()> readOwn;   // the own folder's file was read (no swap)
        std::function<bool()> readOther; // anything of the other folder was read or written
        bool swapBeforeAct = false;
        const QByteArray ownRecording = recordingBytes(kOwnSerial);
        const QByteArray otherRecording = recordingBytes(kOtherSerial);
        QVERIFY(!ownRecording.isEmpty() && !otherRecording.isEmpty());
        QString line;  // a history line found
        const auto serialsOpen = [this] {
            QStringList serials;
            for (const loggerStruct& rec : app->loggerList)
                serials << rec.strSerial;
            return serials;
        };

        if (place == "calibration report list") {
            QVERIFY(both("CR000001.vtd", ownRecording, otherRecording));
            app->setting.calRepLoggerPath = folder;
            app->setting.calRepRefFile.clear();
            app->setting.calRepRefFileHum.clear();
            act = [&] { window->CalReport().UpdateCalRepLoggerList(); };
            readOwn = [&] { return serialsOpen() == QStringList{kOwnSerial}; };
            readOther = [&] { return serialsOpen().contains(kOtherSerial); };
        } else if (place == "merge") {
            const QString hum = base + "/hum", merged = base + "/merged";
            QVERIFY(QDir().mkpath(hum) && QDir().mkpath(merged));
            QVERIFY(both("A12_t.vtd", ownRecording, otherRecording));
            QVERIFY(writeFile(hum + "/A12_h.vtd", ownRecording));
            QVERIFY(both("T.dbf", "03-15-24\t14:05:30\tT1\t21.5\n", "03-15-24\t14:05:30\tT9\t21.5\n"));
            QVERIFY(writeFile(hum + "/H.dbf", "03-15-24\t14:05:30\t21.4\t55.2\n"));
            app->setting.calMergePathTemp = folder;
            app->setting.calMergePathHum = hum;
            app->setting.calMergePathFinal = merged;
            act = [&] {
                window->UpdateMerge();
                ui->m_pushButtonCalMerge->click();
            };
            readOwn = [=] {
                return readFile(merged + "/A12_merge.vtd").contains(kOwnSerial.toLatin1())
                    && readFile(merged + "/T_merge.dbf").contains("\tT1\t");
            };
            readOther = [=] {
                return readFile(merged + "/A12_merge.vtd").contains(kOtherSerial.toLatin1())
                    || readFile(merged + "/T_merge.dbf").contains("\tT9\t");
            };
        } else if (place == "production history") {
            QVERIFY(QDir().mkpath(folder + "/2025") && QDir().mkpath(other + "/2025"));
            QVERIFY(both("2025/history.csv", "14:16:00 03/11/2025,v7LcdMuH,LMFB0042,own\r\n",
                         "15:00:00 03/11/2025,v7LcdMuH,LMFB0042,theirs\r\n"));
            app->setting.prodPath = folder;
            act = [&] { line = app->production->GetLastHistoryLine("LMFB0042"); };
            readOwn = [&] { return line.contains(",own"); };
            readOther = [&] { return line.contains("theirs"); };
        } else if (place == "logger volume") {
            // The volume folder under the root of the volumes; the other one is a folder
            // of the user's laid out as a volume, on the same device.
            testkit::clearVolumes();
            folder = testkit::volumes() + "/v7Mu";
            QDir(folder).removeRecursively();
            LoggerVolume::Params p;
            p.label = "v7Mu";
            p.model = "v7Mu";
            p.fileName = "LOG.VTD";
            p.temperatures = {20.5, 21.0};
            p.serial = kOwnSerial;
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
            p.serial = kOtherSerial;
            QVERIFY(!LoggerVolume::layOut(base + "/elsewhere", p).isEmpty());
            QDir(other).removeRecursively();
            QVERIFY(QDir().rename(base + "/elsewhere/v7Mu", other));
            // A download as the one-second poll makes it, for a user logged in.
            app->userAdmin->loggedUser = 0;
            act = [&] { app->Timer1Sec(); };
            readOwn = [&] { return serialsOpen() == QStringList{kOwnSerial}; };
            readOther = [&] { return serialsOpen().contains(kOtherSerial); };
        } else if (place == "backup") {
            // The user folder, as the program kept it at its start.
            CUserAdmin* users = app->userAdmin;
            QVERIFY(users->AddMessageInAuditTrail("Login"));
            folder = users->userFolder;
            QVERIFY(writeFile(other + "/.ua.bin", "the other folder's users file"));
            const QString destination = base + "/backup";
            QVERIFY(QDir().mkpath(destination));
            act = [users, destination] { users->Backup(destination); };
            readOwn = [destination] { return QFileInfo(destination + "/ua.bin").size() > 0; };
            readOther = [destination] { return readFile(destination + "/ua.bin").contains("other folder"); };
        } else if (place == "folder narrowing") {
            // Kept at start, then narrowed: the modes of another folder put at its path
            // meanwhile stay as they are.
            QVERIFY(both("store.dat", "own", "theirs"));
            QVERIFY(::chmod(QFile::encodeName(folder + "/store.dat").constData(), 0644) == 0);
            QVERIFY(::chmod(QFile::encodeName(other + "/store.dat").constData(), 0644) == 0);
            QVERIFY(StartFolders::keepFolder(folder));
            swapBeforeAct = true;
            act = [&] { PrivateFolder::narrow(folder, DoorSteps::Reach::Owner, QRegularExpression("^store\\.dat$")); };
            readOwn = [&] { return modeOf(folder + "/store.dat") == 0600; };
            readOther = [&] { return modeOf((swap == "none" ? other : folder) + "/store.dat") != 0644; };
        }

        bool swapped = swap == "none";
        int listings = 0;
        if (swap != "none" && swapBeforeAct)
            swapped = swapFolder(swap, folder, moved, other);
        else if (swap != "none")
            FolderTree::setAfterListing([&] {
                if (listings++ == 0)
                    swapped = swapFolder(swap, folder, moved, other);
            });
        act();
        FolderTree::setAfterListing({});
        const bool own = readOwn();
        const bool theirs = readOther();
        undo(swap, folder, moved, other);
        QVERIFY(swapped);
        QVERIFY(swapBeforeAct || swap == "none" || listings > 0);
        QVERIFY(!theirs);
        if (swap == "none")
            QVERIFY(own);
    }
};

BRELVANA_TEST(TestReopenedFolders)
#include "tst_reopenedfolders.moc"
