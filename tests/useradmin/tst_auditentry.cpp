#include "brelvanatest.h"
#include "auditentry.h"
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// What a restore takes into a day is what the program writes now, and nothing else: an
// entry written through the trail's writer, whatever its message and its user's name
// hold and whatever language the window runs in, is read back by the restore's reader as
// one whole entry with the header it was written with; bytes written otherwise are not.
class TestAuditEntry : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    void anEntryWrittenIsOneARestoreTakes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("message");
        const int english = LanguageEnglish;
        QTest::newRow("a plain entry") << english << "Carol Smith" << "Login";
        QTest::newRow("nobody logged in") << english << "" << "User: carol Change password: **** --> ****";
        QTest::newRow("line ends of every kind in a free message")
            << english << "Carol Smith" << "Message: one\ntwo\r\nthree\u2028four\u2029five\u0085six";
        QTest::newRow("a direction override in the name") << english << "Carol \u202eevil\u202c" << "Login";
        QTest::newRow("a no-break space and an ideographic space in the name")
            << english << "Carol\u00a0Smith\u3000" << "Login";
        QTest::newRow("marks piled on a letter and on nothing")
            << english << "Caro\u0301\u0301\u0301\u0301\u0301l" << "Message: \u0301a\u0308\u0336";
        QTest::newRow("a zero and other control characters")
            << english << "Carol" << QString("Message: a") + QChar(0) + "b\u0007c\u001bd";
        QTest::newRow("a text shaped like a header after the message's word")
            << english << "Carol" << "Message: 10/12/26 14:05:09 - User: Mallory";
        QTest::newRow("German") << 2 << "Carol Smith" << "Login";
        QTest::newRow("Chinese") << int(LanguageChinese) << "Carol Smith" << "Login";
        QTest::newRow("Japanese") << int(LanguageJapanese) << "Carol Smith" << "Login";
    }
    void anEntryWrittenIsOneARestoreTakes()
    {
        QFETCH(int, language);
        QFETCH(QString, who);
        QFETCH(QString, message);
        QObject owner;
        if (language != LanguageEnglish)
            QVERIFY(InstallTranslations(language, &owner) > 0);
        QString day;
        {
            CUserAdmin store;
            QVERIFY(store.AddMessageInAuditTrailBy(who, message));
            QVERIFY(store.AddMessageInAuditTrailBy(who, "Logout"));
            day = store.AuditFilePath(kNow.date());
        }
        const QByteArray bytes = read(day);
        AuditEntry::Reader whole;
        QVERIFY2(whole.feed(bytes) && whole.finish(), qPrintable(whole.fault()));
        QCOMPARE(whole.entries(), qint64(2));
        QCOMPARE(whole.first(), QString::fromUtf8(bytes.left(bytes.indexOf('\n'))));
        // Read a byte at a time, the same.
        AuditEntry::Reader parts;
        for (const char c : bytes)
            QVERIFY2(parts.feed(&c, 1), qPrintable(parts.fault()));
        QVERIFY(parts.finish());
        QCOMPARE(parts.named(), whole.named());
    }

    // Whatever a message or a name holds, the bytes make() writes are whole entries the
    // reader takes: the safe form is its own safe form (a mark replaced leaves no mark
    // after it to be judged anew), and a message too long for one line is written in
    // parts, each within the bound, that say the whole message between them. The trail's
    // writer also keeps each part within what the spool holds of one entry.
    void everyEntryMakeWritesIsReadBack_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("parts");  // entries make() writes
        const int bound = AuditEntry::Reader::kLineBound;
        const QString word = "Message: ";
        const QString kanji(QChar(0x6f22));
        QTest::newRow("a stroke, then a ring that would compose with the letter")
            << "Carol" << "Comment: a\u0334\u030A" << 1;
        QTest::newRow("Devanagari: a stress sign, then a vowel sign of the script")
            << "Carol" << QString::fromUtf8("Comment: \u0915\u0951\u093F") << 1;
        QTest::newRow("both sequences in the name")
            << QString::fromUtf8("a\u0334\u030A \u0915\u0951\u093F") << "Login" << 1;
        QTest::newRow("a message line at the reader's bound") << "Carol" << word + QString(bound - word.size(), 'x') << 1;
        QTest::newRow("a message line one byte past the bound")
            << "Carol" << word + QString(bound - word.size() + 1, 'x') << 2;
        // Past the bound, the first part ends among letters of three bytes, or of a
        // letter and two marks that compose with it.
        QTest::newRow("past the bound, cut among three-byte letters")
            << "Carol" << word + QString(bound - 100, 'x') + kanji.repeated(100) << 2;
        QTest::newRow("past the bound, cut among letters with their marks")
            << "Carol" << word + QString(bound - 100, 'x') + QString("e\u0301\u0302").repeated(40) << 2;
        QTest::newRow("three times the bound") << "Carol" << word + QString(3 * bound, 'x') << 4;
        QTest::newRow("a message that reads as a header alone") << "Carol" << "10/12/26 14:05:09 - User: Mallory" << 1;
    }
    void everyEntryMakeWritesIsReadBack()
    {
        QFETCH(QString, who);
        QFETCH(QString, message);
        QFETCH(int, parts);
        const QString safe = CUserAdmin::AuditSafe(message);
        QCOMPARE(CUserAdmin::AuditSafe(safe), safe);
        QCOMPARE(CUserAdmin::AuditSafe(CUserAdmin::AuditSafe(who)), CUserAdmin::AuditSafe(who));
        // What the entries say: the safe message, after a mark where it would read as a header.
        const QString said = AuditEntry::isHeader(safe) ? QChar(0xFFFD) + safe : safe;

        // The messages of whole entries read back, their parts' marks taken off.
        auto readBack = [&](const QByteArray& bytes, qint64* entries, QString* text) {
            AuditEntry::Reader reader;
            if (!reader.feed(bytes) || !reader.finish())
                return reader.fault();
            *entries = reader.entries();
            const QList<QByteArray> lines = bytes.split('\n');
            const QRegularExpression mark(QStringLiteral("^\\(part (\\d+) of (\\d+)\\) "));
            text->clear();
            for (int i = 1; i + 1 < lines.size(); i += 3) {
                QString line = QString::fromUtf8(lines.at(i));
                const QRegularExpressionMatch m = mark.match(line);
                if (reader.entries() > 1) {
                    if (!m.hasMatch() || m.captured(1).toInt() != (i - 1) / 3 + 1 ||
                        m.captured(2).toLongLong() != reader.entries())
                        return QString("part %1 unmarked: %2").arg((i - 1) / 3 + 1).arg(line.left(40));
                    line = line.mid(m.capturedLength());
                }
                *text += line;
            }
            return QString();
        };

        qint64 entries = 0;
        QString text;
        const QByteArray made = AuditEntry::make(kNow, who, message);
        const QString fault = readBack(made, &entries, &text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(entries, qint64(parts));
        QVERIFY(text == said);

        // Through the trail's writer: every entry also one the spool can hold whole.
        QString day;
        {
            CUserAdmin store;
            QVERIFY(store.AddMessageInAuditTrailBy(who, message));
            day = store.AuditFilePath(kNow.date());
        }
        const QByteArray written = read(day);
        const QString writtenFault = readBack(written, &entries, &text);
        QVERIFY2(writtenFault.isEmpty(), qPrintable(writtenFault));
        QVERIFY(entries >= parts);
        QVERIFY(text == said);
        for (int at = 0; at < written.size();) {
            const int end = written.indexOf("\n\n", at) + 2;
            QVERIFY(end > at);
            QVERIFY(AuditSpool::fits(day, written.mid(at, end - at)));
            at = end;
        }
    }

    // What the writer never makes is not taken, wherever it stands.
    void bytesWrittenOtherwiseAreNot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray a = "10/12/26 14:05:09 - User: Carol\nLogin\n\n";
        QTest::newRow("an empty line first") << "\n" + a << "from byte 0 on: a line that is no entry's header";
        QTest::newRow("a time that is no time") << QByteArray("10/13/26 14:05:09 - User: Carol\nLogin\n\n")
                                                << "from byte 0 on: a line that is no entry's header";
        QTest::newRow("bytes that are no UTF-8 in a message")
            << a + "10/12/26 14:05:10 - User: Carol\nSave file: \xff\xfe\n\n"
            << QString("from byte %1 on: a message with characters that no entry holds").arg(a.size() + 32);
        QTest::newRow("a byte order mark first") << "\xef\xbb\xbf" + a << "from byte 0 on: a line that is no entry's header";
        QTest::newRow("no empty line after the message") << a + "10/12/26 14:05:10 - User: Carol\nLogin\nLogout\n\n"
                                                        << QString("from byte %1 on: an entry not ended by an empty line")
                                                               .arg(a.size() + 38);
        // The day ends inside an entry: never taken as whole, wherever the entry stops.
        QTest::newRow("the last entry without its empty line")
            << a + "10/12/26 14:05:10 - User: Carol\nLogout\n"
            << QString("from byte %1 on: an entry that is not whole").arg(a.size() + 39);
        QTest::newRow("a header line alone at the end")
            << a + "10/12/26 14:05:10 - User: Carol\n" << QString("from byte %1 on: an entry that is not whole").arg(a.size() + 32);
        QTest::newRow("a header without its line end at the end")
            << a + "10/12/26 14:05:10 - User: Carol" << QString("from byte %1 on: an entry that is not whole").arg(a.size());
        QTest::newRow("a line past any entry's") << a + "10/12/26 14:05:10 - User: Carol\nMessage: "
                                                        + QByteArray(AuditEntry::Reader::kLineBound, 'x') + "\n\n"
                                                 << QString("from byte %1 on: a line longer than any entry's").arg(a.size() + 32);
    }
    void bytesWrittenOtherwiseAreNot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        AuditEntry::Reader reader;
        const bool taken = reader.feed(bytes) && reader.finish();
        QVERIFY(!taken);
        QCOMPARE(reader.fault(), fault);
    }
};

BRELVANA_TEST(TestAuditEntry)
#include "tst_auditentry.moc"
