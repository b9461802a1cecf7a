/*
 * Checks that a password is coded byte by byte over its UTF-8 form and decodes back to the same
 * text. Fixed codes pin the stored form, round trips cover characters of one to four bytes, and
 * the last slot walks the 7-bit range for coded bytes that would break a zero-ended store.
 */
#include "brelvanatest.h"
#include "cmainapp.h"

class TestPasswordCoding : public QObject
{
    Q_OBJECT
private slots:
    void knownCodes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("coded");
        // The codes fit swapping bits 0 and 7 and then inverting: "a" is 0x61, swapped 0xE0,
        // inverted 0x1F. "b", 0x62, has both bits clear and just inverts to 0x9D.
        QTest::newRow("abc") << "abc" << QByteArray::fromHex("1F9D1D");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("bit 0 and bit 7") << QString("\x01") << QByteArray::fromHex("7F");
        QTest::newRow("accented") << QString::fromUtf8("é") << QByteArray::fromHex("3C56");
        QTest::newRow("cjk") << QString::fromUtf8("中") << QByteArray::fromHex("9AC652");
    }
    void knownCodes()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, coded);
        QCOMPARE(CMainApp::EncodePassword(password), coded);
        QCOMPARE(CMainApp::DecodePassword(coded), password);
    }

    void roundTrips()
    {
        const QStringList samples = {"a", "Passw0rd!", QString::fromUtf8("Grüße"), QString::fromUtf8("パスワード"),
                                     QString::fromUtf8("😀x"), QString(40, 'z')};
        for (const QString& p : samples) {
            const QByteArray coded = CMainApp::EncodePassword(p);
            // Counted in UTF-8 bytes: the emoji sample is 3 QChars but 5 bytes.
            QCOMPARE(coded.size(), p.toUtf8().size());
            // Only 0xFF would code to zero, and UTF-8 holds no such byte.
            QVERIFY2(!coded.contains('\0'), qPrintable(p));
            QCOMPARE(CMainApp::DecodePassword(coded), p);
        }
    }

    void everyTypedByteCodesToANonZeroByte()
    {
        // Bytes 1 to 127 one by one; the coded form never holds 0x00 or 0xFF,
        // so it can be stored zero-ended.
        for (int i = 1; i < 128; ++i) {
            const QByteArray coded = CMainApp::EncodePassword(QString(QChar(i)));
            QCOMPARE(coded.size(), 1);
            QVERIFY(uchar(coded.at(0)) != 0x00 && uchar(coded.at(0)) != 0xFF);
            QCOMPARE(CMainApp::DecodePassword(coded), QString(QChar(i)));
        }
        // 0xFF and 0x00 code to each other.
        QCOMPARE(CMainApp::EncodePassword(QString(QChar(0))), QByteArray(1, '\xFF'));
    }
};
BRELVANA_TEST(TestPasswordCoding)
#include "tst_passwordcoding.moc"
