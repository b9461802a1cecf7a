/*
 * Pins down the text format that SimpleCrypt reads and writes: fixed cipher bytes, round trips,
 * the choice of compression, and the error left behind by refused input. A test function with a
 * matching _data function runs once per row of that table. As the tables show, a cipher text opens
 * with a version byte of 3 and a flags byte, both unencrypted, followed by a chained part that
 * holds a random byte, the checksum and the payload. An empty result can mean success or refusal,
 * so several tests read lastError() to tell the two apart.
 */
#include "brelvanatest.h"
#include "simplecrypt.h"

#include <QRandomGenerator>

// Cipher texts must stay readable by the vendor server and by other copies of the
// program, so the expected bytes below were computed outside this code.
class TestSimpleCrypt : public QObject
{
    Q_OBJECT
private slots:
    void crc16_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("crc");
        // The column is int because QCOMPARE needs equal types on both sides. The value also has
        // its top bit set: 0x906E is 36974, but would arrive as -28562 from a signed 16-bit
        // result.
        QTest::newRow("check value") << QByteArray("123456789") << 0x906E;
        QTest::newRow("empty") << QByteArray() << 0x0000;
        QTest::newRow("one byte") << QByteArray("A") << 0xA3F5;
    }
    void crc16()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, crc);
        QCOMPARE(int(SimpleCrypt::crc16(data)), crc);
    }

    void knownCipherBytes_data()
    {
        QTest::addColumn<quint64>("key");
        QTest::addColumn<int>("random");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QByteArray>("cipherHex");
        QTest::addColumn<QString>("base64");
        QTest::newRow("built-in key") << quint64(0x3A7F1C92D4E5B608ULL) << 0x5A << QString("abc")
                                      << QByteArray("03 02 52 7a ba 0f ff 80") << QString("AwJSeroP/4A=");
        // The easiest row to follow by hand. Each byte is XORed with the next key byte, lowest
        // first, and with the cipher byte before it: random 00^EF gives EF, then the two zero CRC
        // bytes give 00^CD^EF = 22 and 00^AB^22 = 89.
        QTest::newRow("empty text") << quint64(0x0123456789ABCDEFULL) << 0 << QString()
                                    << QByteArray("03 02 ef 22 89") << QString("AwLvIok=");
        // The seven UTF-8 bytes of the text, the random byte and the CRC make ten chained bytes,
        // so this row also covers the key starting over after its eighth byte.
        QTest::newRow("utf-8 text") << quint64(0x0123456789ABCDEFULL) << 0xFF << QString::fromUtf8("Grüße")
                                    << QByteArray("03 02 10 77 36 f8 ed 6b f4 36 46 ee") << QString("AwIQdzb47Wv0Nkbu");
    }
    void knownCipherBytes()
    {
        QFETCH(quint64, key);
        QFETCH(int, random);
        QFETCH(QString, plain);
        QFETCH(QByteArray, cipherHex);
        QFETCH(QString, base64);
        SimpleCrypt crypt(key);
        // Without a pinned random byte the output would differ from call to call. The pin has to
        // last for both encrypt calls below, since the hex and the Base64 column describe the same
        // bytes.
        crypt.setFixedRandomByte(random);
        const QByteArray expected = QByteArray::fromHex(cipherHex.replace(' ', ""));
        QCOMPARE(crypt.encryptToByteArray(plain), expected);
        QCOMPARE(crypt.encryptToString(plain), base64);
        QCOMPARE(crypt.lastError(), SimpleCrypt::CryptOk);
        QCOMPARE(crypt.decryptToString(base64), plain);
    }

    void builtInKeyIsTheBuildOption()
    {
        // The default build keeps the value every released copy uses.
        QCOMPARE(quint64(BRELVANA_CIPHER_KEY), quint64(0x3A7F1C92D4E5B608ULL));
    }

    void randomByteVariesTheText()
    {
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        QSet<QString> seen;
        for (int i = 0; i < 8; ++i) {
            const QString c = crypt.encryptToString(QString("same text"));
            QCOMPARE(crypt.decryptToString(c), QString("same text"));
            seen.insert(c);
        }
        // Two of the eight texts may draw the same random byte by chance, so the test asks for
        // more than one distinct text, not for eight.
        QVERIFY(seen.size() > 1);
    }

    void compression_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("short") << QByteArray("PATH=/x SERIAL=1 GET") << false;
        QTest::newRow("long repetitive") << QByteArray("0123456789").repeated(50) << true;
    }
    void compression()
    {
        QFETCH(QByteArray, plain);
        QFETCH(bool, compressed);
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        const QByteArray c = crypt.encryptToByteArray(plain);
        QCOMPARE(bool(c.at(1) & SimpleCrypt::CipherCompressed), compressed);
        QCOMPARE(c.at(1) & SimpleCrypt::CipherCrc16, int(SimpleCrypt::CipherCrc16));
        // An unpacked text grows by exactly five bytes: version, flags, random byte and two CRC
        // bytes. The 20-byte row therefore gives 25, and the empty one 5.
        if (compressed)
            QVERIFY(c.size() < plain.size());
        else
            QCOMPARE(c.size(), plain.size() + 5);
        QCOMPARE(crypt.decryptToByteArray(c), plain);
    }

    void roundTripsOverRandomData()
    {
        // A fixed seed makes the plain texts the same in every run. The random byte inside each
        // cipher text is not pinned here.
        QRandomGenerator rng(20261212);
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        for (int round = 0; round < 200; ++round) {
            QByteArray plain(int(rng.bounded(600)), Qt::Uninitialized);
            // Every third round uses runs of seven equal letters (aaaaaaabbbbbbbccccccc, then a
            // again), which pack well; the other rounds use random bytes, which hardly do.
            const bool repetitive = round % 3 == 0;
            for (int i = 0; i < plain.size(); ++i)
                plain[i] = repetitive ? char('a' + (i / 7) % 3) : char(rng.bounded(256));
            const QString text = crypt.encryptToString(plain);
            QCOMPARE(crypt.decryptToByteArray(text), plain);
            // The length can be drawn as 0, and then the comparison above would also hold for a
            // refused text; only the error code rules that out.
            QCOMPARE(crypt.lastError(), SimpleCrypt::CryptOk);
        }
    }

    void refusedTexts_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::addColumn<int>("error");
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        const QByteArray good = crypt.encryptToByteArray(QString("PATH=/var/www SERIAL=A1 GET"));
        QByteArray flipped = good;
        // The last cipher byte has no successor in the chain, so exactly one bit of the decrypted
        // payload changes. A CRC-16 catches every single-bit error, whatever random byte was
        // drawn.
        flipped[good.size() - 1] = char(flipped.at(good.size() - 1) ^ 0x01);
        QByteArray badVersion = good;
        badVersion[0] = 2;
        // Keeps version, flags, random byte and only the first half of the CRC.
        QByteArray noCrcRoom = good.left(4);
        // Replacing the whole flags byte also clears the CRC flag. The old CRC bytes then count as
        // the start of the packed data, and the refusal has to come from the unpacking step.
        QByteArray packedJunk = good;
        packedJunk[1] = char(SimpleCrypt::CipherCompressed);  // garbage that claims to be compressed
        QTest::newRow("last byte flipped") << flipped << int(SimpleCrypt::CryptCorrupt);
        QTest::newRow("cut to half") << good.left(good.size() / 2) << int(SimpleCrypt::CryptCorrupt);
        QTest::newRow("cut before the CRC") << noCrcRoom << int(SimpleCrypt::CryptCorrupt);
        QTest::newRow("cut to two bytes") << good.left(2) << int(SimpleCrypt::CryptCorrupt);
        QTest::newRow("not version 3") << badVersion << int(SimpleCrypt::CryptBadVersion);
        QTest::newRow("uncompressible") << packedJunk << int(SimpleCrypt::CryptCorrupt);
        // A packed text that declares far more than it holds: qUncompress would take
        // the declared size first.
        SimpleCrypt plainCrypt(BRELVANA_CIPHER_KEY);
        // Both modes are switched off so that the hand-made bytes follow the random byte directly,
        // with no second packing and no checksum in front of them.
        plainCrypt.setCompressionMode(SimpleCrypt::PackNever);
        plainCrypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityNone);
        // qCompress puts the unpacked size, four bytes with the highest first, before the zlib
        // stream. mid(4) drops the true size of 1, and 7F FF FF FF declares 2147483647 bytes in
        // its place, while the stream itself stays valid.
        QByteArray oversized = plainCrypt.encryptToByteArray(QByteArray("\x7F\xFF\xFF\xFF", 4) + qCompress("x").mid(4));
        oversized[1] = char(SimpleCrypt::CipherCompressed);
        QTest::newRow("declares 2 GiB unpacked") << oversized << int(SimpleCrypt::CryptCorrupt);
        SimpleCrypt other(0x1111111111111111ULL);
        other.setFixedRandomByte(7);  // pinned: a chance CRC match must not make this flaky
        QTest::newRow("other key") << other.encryptToByteArray(QString("PATH=/var/www SERIAL=A1 GET"))
                                   << int(SimpleCrypt::CryptCorrupt);
    }
    void refusedTexts()
    {
        QFETCH(QByteArray, cipher);
        QFETCH(int, error);
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        // A successful call first sets the error to CryptOk, so the code checked at the end must
        // have been set by the decryption.
        crypt.encryptToByteArray(QString("leaves CryptOk behind"));
        QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
        QCOMPARE(int(crypt.lastError()), error);
    }

    void withoutKeyNothingWorks()
    {
        SimpleCrypt crypt;
        // Has to precede the call that warns. It covers one message and fails the test if that
        // message never comes, so the warning itself is checked too.
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.encryptToString(QString("x")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::CryptNoKey);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.decryptToString(QString("AwLvIok=")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::CryptNoKey);
    }

    void otherIntegrityForms_data()
    {
        QTest::addColumn<int>("integrity");
        QTest::addColumn<int>("pack");
        QTest::addColumn<int>("flags");
        // The flags byte is compared as a whole: 0x04 also shows that the CRC bit 0x02 is off once
        // SHA-1 is chosen, and 0x01 in the next row that no integrity bit is set.
        QTest::newRow("sha1") << int(SimpleCrypt::IntegritySha1) << int(SimpleCrypt::PackNever) << 0x04;
        QTest::newRow("none, packed") << int(SimpleCrypt::IntegrityNone) << int(SimpleCrypt::PackAlways) << 0x01;
    }
    void otherIntegrityForms()
    {
        QFETCH(int, integrity);
        QFETCH(int, pack);
        QFETCH(int, flags);
        SimpleCrypt writer(BRELVANA_CIPHER_KEY);
        writer.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(integrity));
        writer.setCompressionMode(SimpleCrypt::CompressionMode(pack));
        const QByteArray c = writer.encryptToByteArray(QString("calibration"));
        QCOMPARE(int(c.at(1)), flags);
        // The reader keeps its default modes and still accepts every flag combination.
        SimpleCrypt reader(BRELVANA_CIPHER_KEY);
        QCOMPARE(reader.decryptToString(c), QString("calibration"));
    }

    void crcAndShaFlagsTestTheCrcOnly()
    {
        SimpleCrypt crypt(0x0123456789ABCDEFULL);
        crypt.setFixedRandomByte(0);
        QByteArray c = crypt.encryptToByteArray(QByteArray());
        // The flags lie outside both the chain and the CRC, so they can be changed afterwards.
        // Only three bytes follow them, far too few for a 20-byte SHA-1 digest, so success means
        // that the digest was not looked for.
        c[1] = char(SimpleCrypt::CipherCrc16 | SimpleCrypt::CipherSha1);
        QVERIFY(crypt.decryptToByteArray(c).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::CryptOk);
    }
};
BRELVANA_TEST(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
