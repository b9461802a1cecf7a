#include "brelvanatest.h"
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "loginfailures.h"

#include <QDirIterator>
#include <QMessageAuthenticationCode>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
// A password typed into the name field.
const QString kTyped = QStringLiteral("Summer2026!");

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Every file a reader of the user folder and of the account's local data finds there.
QMap<QString, QByteArray> readableFiles()
{
    QMap<QString, QByteArray> files;
    for (const QString& folder : {userFolder(), AuditSpool::parentFolder()}) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                files.insert(f.fileName(), f.readAll());
        }
    }
    return files;
}

// What the files keep of each name of no user: the hexadecimal digits after its mark, as
// the counts' files write their keys (UTF-16, big-endian), however many there are.
QStringList keptOfNames(const QMap<QString, QByteArray>& files)
{
    const QByteArray mark = utf16(QChar(0x2) + QStringLiteral("name:"), true);
    QStringList kept;
    for (const QByteArray& bytes : files) {
        for (int at = bytes.indexOf(mark); at >= 0; at = bytes.indexOf(mark, at + 1)) {
            QString digits;
            for (int i = at + mark.size(); i + 1 < bytes.size() && bytes.at(i) == 0 && isxdigit(uchar(bytes.at(i + 1)));
                 i += 2)
                digits += QLatin1Char(bytes.at(i + 1));
            if (!digits.isEmpty())
                kept << digits;
        }
    }
    return kept;
}

// The words a reader cannot tell from the name typed: those whose hash, keyed with a
// file that may be the key, begins as a name kept in the files does (one keyed hash a
// word, the speed the counts of an older version allowed). The words given are tried,
// then, where others is set, the words "Word1!", "Word2!" and on, a list as long as it
// takes to find that many more (at most about 30 million words) under each key that
// finds one of the given ones.
QStringList candidates(const QStringList& words, const QMap<QString, QByteArray>& files, int others = 0)
{
    const QStringList kept = keptOfNames(files);
    QStringList found;
    for (const QByteArray& key : files) {
        if (key.size() != 32)
            continue;
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
        const auto matches = [&](const QString& word) {
            mac.reset();
            mac.addData(word.toUtf8());
            const QByteArray hex = mac.result().toHex();
            for (const QString& k : kept)
                if (hex.startsWith(k.toLatin1()))
                    return true;
            return false;
        };
        bool keyed = false;
        for (const QString& word : words)
            if (matches(word)) {
                found << word;
                keyed = true;
            }
        for (int i = 1, more = 0; keyed && more < others && i < (1 << 25); ++i) {
            const QString word = QStringLiteral("Word%1!").arg(i);
            if (matches(word)) {
                found << word;
                ++more;
            }
        }
    }
    found.removeDuplicates();
    return found;
}
}  // namespace

// What the user folder keeps of a name typed at the login that is no user's: never its
// text, and too little to single it out of a word list, whoever reads the folder's files
// with their key.
class TestLoginFailures : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        QDir(AuditSpool::parentFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
    }
    void cleanup() { Clock::unpin(); }

    // A password typed three times into the name field: the wait at that text holds,
    // and from a word list that holds it, the files leave other candidates too (one in
    // a million words), where the whole keyed hash an older version kept left it
    // alone. The files of that older version are taken at a start: the wait goes on,
    // the whole hash leaves the folder.
    void typedNameCannotBeSingledOut_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("counted in the user folder") << "folder";
        QTest::newRow("counted on this computer") << "local";
        QTest::newRow("counted whole by an older version, started again") << "older";
    }
    void typedNameCannotBeSingledOut()
    {
        QFETCH(QString, kept);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
            if (kept == "local")
                QVERIFY(QDir().mkdir(store.LoginFailuresPath()));
            if (kept == "older") {
                // The count as an older version kept it: under the whole keyed hash.
                QByteArray key;
                store.LoginFailureKey(kTyped);
                QFile f(store.LoginKeyPath());
                QVERIFY(f.open(QIODevice::ReadOnly));
                key = f.readAll();
                const QString whole =
                    QChar(0x2) + QStringLiteral("name:") +
                    QString::fromLatin1(
                        QMessageAuthenticationCode::hash(kTyped.toUtf8(), key, QCryptographicHash::Sha256).toHex());
                LoginFailures older(store.LoginFailuresPath());
                for (int i = 0; i < 3; ++i)
                    older.Failed(whole);
                QVERIFY(older.Save(store.UsersFileMode()));
                QCOMPARE(candidates({kTyped, "Winter2026!", "jdoe"}, readableFiles()), QStringList{kTyped});
            } else {
                for (const char* password : {"Wrong1a", "Wrong2b", "Wrong3c"})
                    QCOMPARE(store.TryLogin(kTyped, password), -1);
            }
        }
        CUserAdmin store;
        QVERIFY(store.NextLoginAt(kTyped).isValid());
        QCOMPARE(QFile::exists(store.LoginFailuresFallbackPath()), kept == "local");

        const QMap<QString, QByteArray> files = readableFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            for (const QByteArray& form : {kTyped.toUtf8(), utf16(kTyped, true), utf16(kTyped, false)})
                QVERIFY2(!it->contains(form), qPrintable(it.key()));
        const QStringList found = candidates({kTyped}, files, 3);
        // The reader's test is the right one: the text typed is among what it finds, and
        // so are other words of a list a few million long.
        QVERIFY2(found.contains(kTyped), qPrintable(keptOfNames(files).join(", ")));
        QVERIFY2(found.size() >= 4, qPrintable(found.join(", ")));
    }
};

BRELVANA_TEST(TestLoginFailures)
#include "tst_loginfailures.moc"
