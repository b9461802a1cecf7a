/*
 * Checks password hashing against keys that Qt derives on its own. Each data row gives a password,
 * a salt and a round count. The test first builds stored strings from Qt's keys, for SHA-512 and
 * SHA-256, and expects verify to accept the right password and refuse a wrong password or an
 * altered key. It then goes the other way: it takes apart a string from make and derives its key
 * again with Qt.
 */
#include "brelvanatest.h"
#include "passwordhash.h"

#include <QPasswordDigestor>

// The stored hashes hold the key Qt's PBKDF2 gives: a users file written by any
// version verifies in every other, whichever library derived its keys.
class TestPasswordHash : public QObject
{
    Q_OBJECT

    static QString stored(const QString& prefix, int iterations, const QByteArray& salt, const QByteArray& key)
    {
        // Base64 has no '$', so the four fields stay separable: salt byte 0x5a with 3 rounds gives
        // "prefix$3$Wg==$" and then the key.
        return QStringLiteral("%1$%2$%3$%4")
            .arg(prefix)
            .arg(iterations)
            .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
    }

private slots:
    // Qt Test pairs this with sameKeyAsQt by the _data suffix; column names and types must match
    // the QFETCH lines there.
    void sameKeyAsQt_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        const QByteArray salt16 = QByteArray::fromHex("00ff10e37a5c9d2b44c1f0086e3b2a91");
        QTest::newRow("plain, one round") << QStringLiteral("Pass99x") << salt16 << 1;
        QTest::newRow("plain, many rounds") << QStringLiteral("Brelva1") << salt16 << 2000;
        QTest::newRow("one letter, a salt of one byte") << QStringLiteral("x") << QByteArray("\x5a", 1) << 3;
        QTest::newRow("letters beyond Latin-1") << QStringLiteral("Zażółć1\u4E2D\u6587") << salt16 << 50;
        // One letter here is two QChars but four UTF-8 bytes, so the password is 7 QChars and 9
        // bytes.
        QTest::newRow("a letter beyond the first plane") << QStringLiteral("Pw\U0001F600rd9") << salt16 << 7;
        // The zero is joined as a QChar so the length counts it; code that stopped at a zero would
        // see only "ab".
        QTest::newRow("a zero inside") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd1X") << salt16 << 9;
        // Longer than a SHA-512 block: HMAC hashes the key first.
        QTest::newRow("longer than a hash block") << QString(200, QLatin1Char('k')) + QStringLiteral("9Z") << salt16
                                                 << 11;
        QTest::newRow("a long salt with zeros") << QStringLiteral("Pass99x") << QByteArray(64, '\0') << 5;
    }
    void sameKeyAsQt()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        const QByteArray utf8 = password.toUtf8();
        struct Form {
            const char* prefix;
            QCryptographicHash::Algorithm algorithm;
            int bytes;
        };
        for (const Form& f : {Form{"pbkdf2-sha512", QCryptographicHash::Sha512, 64},
                              Form{"pbkdf2-sha256", QCryptographicHash::Sha256, 32}}) {
            const QByteArray qtKey = QPasswordDigestor::deriveKeyPbkdf2(f.algorithm, utf8, salt, iterations, f.bytes);
            const QString hash = stored(QString::fromLatin1(f.prefix), iterations, salt, qtKey);
            QVERIFY2(PasswordHash::verify(hash, password), f.prefix);
            QVERIFY2(!PasswordHash::verify(hash, password + QLatin1Char('.')), f.prefix);
            // A key of one bit off never verifies.
            QByteArray off = qtKey;
            // Flips the lowest bit of the last byte, so the length stays right and only a
            // comparison reaching the key's end notices.
            off[off.size() - 1] = char(off.at(off.size() - 1) ^ 1);
            QVERIFY2(!PasswordHash::verify(stored(QString::fromLatin1(f.prefix), iterations, salt, off), password),
                     f.prefix);
        }
        // A hash made now holds Qt's key of its own salt, in the stored form.
        const QString made = PasswordHash::make(password, iterations);
        const QStringList parts = made.split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha512"));
        QCOMPARE(parts.at(1).toInt(), iterations);
        const QByteArray madeSalt = QByteArray::fromBase64(parts.at(2).toLatin1());
        QCOMPARE(madeSalt.size(), 16);
        // The salt comes from make, so the expected key can only be derived after reading it back.
        QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()),
                 QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, utf8, madeSalt, iterations, 64));
        QVERIFY(PasswordHash::verify(made, password));
    }
};

BRELVANA_TEST(TestPasswordHash)
#include "tst_passwordhash.moc"
