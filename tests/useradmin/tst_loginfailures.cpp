#include "brelvanatest.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "clock.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "loginfailures.h"

#include <QDirIterator>
#include <QMessageAuthenticationCode>

#include <limits>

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
    for (const QString& folder : {userFolder(), SpoolFolder::parentPath()}) {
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

// A list of 10,000 names a reader of the folder tries: the text typed among them.
QStringList nameList()
{
    QStringList list{kTyped};
    for (int i = 1; list.size() < 10000; ++i)
        list << QStringLiteral("Word%1!").arg(i);
    return list;
}

// The names of list a reader cannot tell from each name kept in the files: for each key
// kept and each file that may be the key (one keyed hash a word, the speed the counts of
// an older version allowed), the words whose hash begins as that key does.
QMap<QString, QStringList> candidates(const QStringList& list, const QMap<QString, QByteArray>& files)
{
    const QStringList kept = keptOfNames(files);
    QMap<QString, QStringList> found;
    for (const QByteArray& key : files) {
        if (key.size() != 32)
            continue;
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
        for (const QString& word : list) {
            mac.reset();
            mac.addData(word.toUtf8());
            const QByteArray hex = mac.result().toHex();
            for (const QString& k : kept)
                if (hex.startsWith(k.toLatin1()))
                    found[k + "/" + QString::fromLatin1(key.toHex().left(8))] << word;
        }
    }
    return found;
}

// The fewest names of the list any key kept leaves beside the ones typed, and whether
// each name typed is among them (the reader's test is the right one).
int fewestCandidates(const QStringList& typed, const QMap<QString, QByteArray>& files)
{
    const QMap<QString, QStringList> found = candidates(nameList(), files);
    int fewest = std::numeric_limits<int>::max();
    QStringList seen;
    for (const QStringList& words : found) {
        // Only the key that holds the names typed: under another, the kept keys meet
        // words by chance alone.
        bool holdsTyped = false;
        for (const QString& t : typed)
            holdsTyped = holdsTyped || words.contains(t);
        if (!holdsTyped)
            continue;
        seen += words;
        fewest = qMin(fewest, words.size());
    }
    for (const QString& t : typed)
        if (!seen.contains(t))
            return 0;
    return fewest;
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
        QDir(SpoolFolder::parentPath()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
    }
    void cleanup() { Clock::unpin(); }

    // A password typed three times into the name field: the wait at that text holds,
    // and from a list of 10,000 names that holds it, the files leave many other
    // candidates beside it, where the whole keyed hash an older version kept, or 20
    // bits of it, left it alone. The files of those older versions are taken at a
    // start: the wait goes on, the longer key leaves the folder.
    void typedNameCannotBeSingledOut_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("olderDigits");  // hexadecimal digits of the key an older version kept
        QTest::newRow("counted in the user folder") << "folder" << 0;
        QTest::newRow("counted on this computer") << "local" << 0;
        QTest::newRow("counted whole by an older version, started again") << "older" << 64;
        QTest::newRow("counted under 20 bits by the version before, started again") << "older" << 5;
    }
    void typedNameCannotBeSingledOut()
    {
        QFETCH(QString, kept);
        QFETCH(int, olderDigits);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
            if (kept == "local")
                QVERIFY(QDir().mkdir(store.LoginFailuresPath()));
            if (kept == "older") {
                // The count as an older version kept it: under a longer key.
                store.LoginFailureKey(kTyped);
                QFile f(store.LoginKeyPath());
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QByteArray key = f.readAll();
                const QString longer =
                    QChar(0x2) + QStringLiteral("name:") +
                    QString::fromLatin1(
                        QMessageAuthenticationCode::hash(kTyped.toUtf8(), key, QCryptographicHash::Sha256).toHex())
                        .left(olderDigits);
                LoginFailures older(store.LoginFailuresPath());
                for (int i = 0; i < 3; ++i)
                    older.Failed(longer);
                QVERIFY(older.Save(store.UsersFileMode()));
                // What that version left: the text typed alone, or nearly, out of the whole list.
                const int fewest = fewestCandidates({kTyped}, readableFiles());
                QVERIFY2(fewest >= 1 && fewest <= 2, qPrintable(QString::number(fewest)));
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
        // About 40 a key; fewer than 10 happens about once in a hundred million.
        const int fewest = fewestCandidates({kTyped}, files);
        QVERIFY2(fewest >= 10, qPrintable(QString::number(fewest) + ": " + keptOfNames(files).join(", ")));
    }

    // Twenty-one names of one list typed at the login, a password among them, each once
    // with a wrong password: with the folder's key, each name kept leaves many names of
    // the list beside the one typed.
    void typedNamesOfAListAreNotSingledOut()
    {
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
        const QStringList list = nameList();
        QStringList typed{kTyped};
        for (int i = 1; typed.size() < 21; ++i)
            typed << list.at(i * 397);
        for (const QString& name : typed)
            QCOMPARE(store.TryLogin(name, "Wrong1a"), -1);
        const QMap<QString, QByteArray> files = readableFiles();
        const int fewest = fewestCandidates(typed, files);
        QVERIFY2(fewest >= 10, qPrintable(QString::number(fewest) + ": " + keptOfNames(files).join(", ")));
    }
};

BRELVANA_TEST(TestLoginFailures)
#include "tst_loginfailures.moc"
