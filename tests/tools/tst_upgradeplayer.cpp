// The firmware player of tools/loggervolume driven look by look, on a volume written
// as the application writes it: the update command, then the image in 64 KiB pieces
// at the start of the data file, however long each one takes to arrive.
#include "brelvanatest.h"
#include "cfirmwareimage.h"
#include "firmwarebuilder.h"
#include "firmwaretransfer.h"
#include "loggercommands.h"
#include "loggervolume.h"
#include "uncachedfile.h"
#include "upgradeplayer.h"
#include "../devices/filebytes.h"

namespace {
constexpr int PieceSize = 65536;
// More looks than the player ever waited for quiet writes.
constexpr int LongPause = 20;
// More looks than it waits for a first piece before it gives up.
constexpr int GivenUpPause = 150;

// One round of the play loop: the command file answered as the logger answers it
// (when asked to), then the player's look. What it said, if anything, is kept.
void look(UpgradePlayer& player, const QString& volume, bool answer, QStringList* said)
{
    QString command;
    if (answer && readFile(volume + "/CMD.TXT").startsWith('.')
        && !LoggerVolume::answerCommand(volume, QDateTime(QDate(2025, 11, 3), QTime(14, 15)), 21.5, 45.2, &command))
        *said << "(the command file could not be answered)";
    const QString event = player.tick(command);
    if (!event.isEmpty())
        *said << event;
}

QString layOut()
{
    LoggerVolume::Params p;
    p.serial = "LMFB0042";
    p.hardware = 6;
    p.firmware = 1;
    p.temperatures = {4.5, 4.75, 5.0};
    return LoggerVolume::layOut(testkit::volumes(), p);
}
}  // namespace

class TestUpgradePlayer : public QObject
{
    Q_OBJECT

private slots:
    void init() { testkit::clearVolumes(); }

    // The image is taken once its last piece is written, never before, with its own
    // version, however the writes and the player's looks fall.
    void installsAfterTheLastPiece_data()
    {
        QTest::addColumn<bool>("answered");   // the player answers the command file
        QTest::addColumn<int>("atOnce");      // pieces written with the command, before a look
        QTest::addColumn<int>("firstPause");  // looks after those, before the next piece
        QTest::addColumn<int>("pause");       // looks between the later pieces
        QTest::addColumn<bool>("renewed");    // volume laid out anew at its path once played
        QTest::addColumn<int>("rounds");      // upgrades in a row
        QTest::newRow("slow pieces") << true << 0 << LongPause << LongPause << false << 1;
        QTest::newRow("command and every piece before one look") << true << 6 << 0 << 0 << false << 1;
        QTest::newRow("command and two pieces before one look, then slow pieces")
            << true << 2 << LongPause << LongPause << false << 1;
        QTest::newRow("command never answered") << false << 1 << LongPause << LongPause << false << 1;
        QTest::newRow("first piece after the player gave up waiting")
            << true << 0 << GivenUpPause << LongPause << false << 1;
        QTest::newRow("volume laid out anew at its path") << true << 0 << LongPause << LongPause << true << 1;
        QTest::newRow("second upgrade after the volume was away") << true << 0 << LongPause << LongPause << false << 2;
    }
    void installsAfterTheLastPiece()
    {
        QFETCH(bool, answered);
        QFETCH(int, atOnce);
        QFETCH(int, firstPause);
        QFETCH(int, pause);
        QFETCH(bool, renewed);
        QFETCH(int, rounds);
        QString data = layOut();
        QVERIFY(!data.isEmpty());
        const QString volume = QFileInfo(data).absolutePath();
        UpgradePlayer player(volume, 0);
        QStringList said;
        look(player, volume, answered, &said);
        if (renewed) {
            QVERIFY(QDir(volume).removeRecursively());
            data = layOut();
            QCOMPARE(QFileInfo(data).absolutePath(), volume);
            look(player, volume, answered, &said);
        }
        QCOMPARE(said, QStringList());

        for (int round = 0; round < rounds; ++round) {
            const quint8 minor = quint8(3 + round);
            const char letter = char('B' + round);
            const QByteArray image = FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, minor, letter);
            const int pieces = (image.size() + PieceSize - 1) / PieceSize;
            QCOMPARE(pieces, 6);
            const QByteArray before = readFile(data);
            said.clear();

            // What the application writes before the command (its checks open the
            // files for writing, a header goes out again) is no piece of the image.
            QString error;
            QVERIFY2(FirmwareTransfer::checkTargets({LoggerCommands::commandFile(data), data}, &error),
                     qPrintable(error));
            QVERIFY2(UncachedFile::writeAtStart(data, before.left(1024), &error), qPrintable(error));
            QVERIFY(LoggerCommands::write(data, ".FD\r\n"));

            int written = 0;
            const auto nextPiece = [&] {
                QString why;
                const bool ok = UncachedFile::writeAtStart(data, image.mid(written * PieceSize, PieceSize), &why);
                ++written;
                return ok ? QString() : why;
            };
            for (int i = 0; i < atOnce; ++i)
                QCOMPARE(nextPiece(), QString());
            for (int i = 0; i < firstPause; ++i)
                look(player, volume, answered, &said);
            while (written < pieces) {
                QCOMPARE(nextPiece(), QString());
                if (written < pieces)
                    for (int i = 0; i < pause; ++i)
                        look(player, volume, answered, &said);
                // Still in update mode: nothing installed, the volume as written.
                QVERIFY2(!said.join('\n').contains("upgraded"), qPrintable(said.join('\n')));
            }
            // Taken at the next looks, without waiting for quiet.
            for (int i = 0; i < 2 && !said.join('\n').contains("upgraded"); ++i)
                look(player, volume, answered, &said);
            const QString version = QString("6.0%1%2").arg(minor).arg(letter);
            QVERIFY2(said.endsWith("upgraded to " + version), qPrintable(said.join('\n')));
            QCOMPARE(said.filter("upgraded").size(), 1);

            // Back with the memory it had, carrying the new version.
            QByteArray expected = before;
            expected[2] = char(6);
            expected[3] = char(minor);
            expected[286] = letter;
            QCOMPARE(readFile(data), expected);
            QVERIFY(!QFileInfo::exists(QFileInfo(volume).dir().filePath("." + QFileInfo(volume).fileName() + ".away")));
        }
    }
};

BRELVANA_TEST(TestUpgradePlayer)
#include "tst_upgradeplayer.moc"
