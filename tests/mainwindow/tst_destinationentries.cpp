// A folder the user chose for files the program names (the backup destination, the
// folder of a batch export) holds, under the name of one of those files, a link to a
// file elsewhere, a link to another file of its own, a FIFO or a folder: nothing is
// written through it, the file it leads to stays as it was, and the message names
// the entry. The same save into an empty folder writes its files.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "filedialogdriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"
#include "writtenfile.h"
#include "../devices/filebytes.h"

#include <QStatusBar>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QByteArray kOwn = "export PATH=$HOME/bin:$PATH\n";
}  // namespace

class TestDestinationEntries : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString m_destination, m_outside;

private slots:
    void init()
    {
        Clock::pin(kNow);
        m_destination = testkit::root() + "/stick";
        m_outside = testkit::home() + "/.bashrc";
        QDir(m_destination).removeRecursively();
        QVERIFY(QDir().mkpath(m_destination));
        QVERIFY(writeFile(m_outside, kOwn));
        LoggerVolume::Params p;
        p.serial = "C0000042";
        p.label = "v7LcdMu";
        p.model = "v7LcdMuH";
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {40, 41, 42};
        // The window first: it empties the folder of volumes.
        openQuietWindow();
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        // The poll sees the volume once the watch has told it.
        QTRY_VERIFY((app->Timer1Sec(), app->loggerList.size() == 1));
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->UpdateControls();
    }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    void nothingIsWrittenThroughAnEntry_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("entry");  // the name planted in the folder
        QTest::addColumn<QString>("kind");
        const QList<QPair<QString, QString>> writers = {{"backup", "QuelvoManagerAudit-250603.txt"},
                                                        {"backup", "ua.bin"},
                                                        {"batch export", "C0000042.csv"},
                                                        {"batch report", "C0000042.pdf"}};
        for (const auto& w : writers)
            for (const char* kind : {"link outside", "link inside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1, %2: %3").arg(w.first, w.second, kind)))
                    << w.first << w.second << QString(kind);
    }
    void nothingIsWrittenThroughAnEntry()
    {
        QFETCH(QString, writer);
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        const QString path = m_destination + "/" + entry;
        QVERIFY(plantNoPlainFile(kind, path, m_outside));
        const auto before = entrySnapshot(m_destination);

        const auto run = [&](const QString& folder) {
            MessageBoxDriver boxes;
            if (writer == "backup") {
                FileDialogDriver folders;
                folders.answer(folder);
                ui->m_actionUserAdminBackup->trigger();
            } else {
                // The recording lies in the folder: the batch writes beside it.
                app->loggerList[0].strPath = folder + "/C0000042.vtd";
                QAction* action = writer == "batch export" ? ui->m_actionExportBatchExcel : ui->m_actionExportBatchPdf;
                action->setEnabled(true);
                action->trigger();
            }
            return boxes.texts;
        };
        const QStringList shown = run(m_destination);
        QCOMPARE(readFile(m_outside), kOwn);
        // The entry and what it leads to are as they were; copies made before it stay.
        QCOMPARE(earlierEntries(m_destination, before), before);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QDir::toNativeSeparators(path)), qPrintable(shown.first()));
        if (writer == "backup")
            QVERIFY(shown.first().startsWith("Backup Failed.\nError\n"));
        if (kind != "folder")
            QVERIFY2(shown.first().endsWith(WrittenFile::notAFile(path)), qPrintable(shown.first()));
        QVERIFY(!window->statusBar()->currentMessage().startsWith("Saved:"));

        // The control: an empty folder gets the files.
        const QString empty = testkit::root() + "/empty";
        QDir(empty).removeRecursively();
        QVERIFY(QDir().mkpath(empty));
        const QStringList told = run(empty);
        QVERIFY(QFileInfo(empty + "/" + entry).isFile() && !QFileInfo(empty + "/" + entry).isSymLink());
        QVERIFY(QFileInfo(empty + "/" + entry).size() > 0);
        if (writer == "backup") {
            QCOMPARE(told, QStringList{"Backup done.\n" + empty + "\nSuccess"});
            QVERIFY(QFileInfo(empty + "/check.txt").isFile());
        } else {
            QVERIFY(told.isEmpty());
        }
    }
};

BRELVANA_TEST(TestDestinationEntries)
#include "tst_destinationentries.moc"
