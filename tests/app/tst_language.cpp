/*
 * Checks how the program chooses its language at start, and what its environment dump writes.
 * LoadLanguageSetting() takes version and language from the settings store; numbers stored by one
 * old version follow the order that RemapLegacyLanguage() translates. The resulting index selects
 * the caption and the translation file through LanguageCaption() and LanguageResource(). init()
 * empties the store before each test and row, so each case begins with just the keys it writes
 * itself.
 */
#include "appinfo.h"
#include "brelvanatest.h"
#include "startup.h"
#include "storefixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

class TestLanguage : public QObject
{
    Q_OBJECT
    QSettings* store()
    {
        // The caller owns the object. Callers hold it in a QScopedPointer, since destroying a
        // QSettings writes out its pending changes.
        return new QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation,
                             appinfo::kStoreApplication);
    }
private slots:
    void init()
    {
        QScopedPointer<QSettings> s(store());
        s->clear();
    }

    void loadLanguageSetting_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<int>("expected");
        // Only the exact version "1.04.79" has its number remapped. The same 0 means English there
        // and Chinese in the current version.
        QTest::newRow("old 0 -> English") << QVariant("1.04.79") << QVariant(0) << 3;
        QTest::newRow("old 9 -> Chinese") << QVariant("1.04.79") << QVariant(9) << 0;
        QTest::newRow("old 4 -> Danish") << QVariant("1.04.79") << QVariant(4) << 1;
        QTest::newRow("old 11 unchanged") << QVariant("1.04.79") << QVariant(11) << 11;
        QTest::newRow("old -2 unchanged") << QVariant("1.04.79") << QVariant(-2) << -2;
        QTest::newRow("current 0 Chinese") << QVariant("1.26.01") << QVariant(0) << 0;
        QTest::newRow("current 3 English") << QVariant("1.26.01") << QVariant(3) << 3;
        QTest::newRow("current 11 Vietnamese") << QVariant("1.26.01") << QVariant(11) << 11;
        // Without a version the stored language is ignored, here 5, and English (3) is used.
        QTest::newRow("no version") << QVariant() << QVariant(5) << 3;
        QTest::newRow("empty version") << QVariant("") << QVariant(5) << 3;
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 3;
        // The version is compared as it stands: one blank more and 0 is no longer remapped.
        QTest::newRow("trailing blank") << QVariant("1.04.79 ") << QVariant(0) << 0;
        QTest::newRow("other case") << QVariant("1.04.79A") << QVariant(4) << 4;
        QTest::newRow("extra digit") << QVariant("1.04.791") << QVariant(4) << 4;
        // With a version present, an unreadable or missing language counts as 0, which is Chinese
        // and not the English default.
        QTest::newRow("unreadable language") << QVariant("1.26.01") << QVariant("abc") << 0;
        QTest::newRow("language missing") << QVariant("1.26.01") << QVariant() << 0;
    }
    void loadLanguageSetting()
    {
        QFETCH(QVariant, version);
        QFETCH(QVariant, language);
        QFETCH(int, expected);
        {
            QScopedPointer<QSettings> s(store());
            // An invalid QVariant in the table means that the key is left out, which differs from
            // storing an empty value.
            if (version.isValid())
                s->setValue("Settings/appVersion", version);
            if (language.isValid())
                s->setValue("Settings/language", language);
        }
        QCOMPARE(LoadLanguageSetting(), expected);
        // Reading the language never writes the store.
        QScopedPointer<QSettings> s(store());
        QCOMPARE(s->value("Settings/appVersion"), version.isValid() ? QVariant(version.toString()) : QVariant());
    }

    void damagedStoreStartsInEnglishAndIsNotTouched()
    {
        QScopedPointer<QSettings> s(store());
        const QString path = s->fileName();
        // The path is taken first and the object closed before the file is overwritten, so that no
        // open QSettings can write over the damaged text.
        s.reset();
        QVERIFY(writeStoreFile(path, damagedStoreText()));
        QCOMPARE(LoadLanguageSetting(), 3);
        QCOMPARE(readStoreFile(path), damagedStoreText());
        QFile::remove(path);
    }

    void legacyTable()
    {
        // The position is the old number and the value the new one. It must be applied just once:
        // old 0 becomes 3, and a second pass would turn that 3 into 6.
        const int table[10] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(RemapLegacyLanguage(i), table[i]);
        for (int i : {-1, 10, 11, 12, 99})
            QCOMPARE(RemapLegacyLanguage(i), i);
    }

    void resources_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("resource");
        const char* captions[] = {"Chinese", "Dansk",     "Deutsch",  "English", "Francais", "Nederlands",
                                  "Italian", "Polski",    "Português", "Japanese", "Spanish", "Vietnamese"};
        // English is the built-in text and has no translation file, so its resource name is empty.
        const char* suffix[] = {"cn", "dk", "de", nullptr, "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
        for (int i = 0; i < 12; ++i)
            QTest::addRow("%d", i) << i << QString::fromUtf8(captions[i])
                                   << (suffix[i] ? QString(":/Lang/QuelvoManager_%1.qm").arg(suffix[i]) : QString());
        // Indexes just outside 0 to 11 give empty strings.
        QTest::newRow("-1") << -1 << QString() << QString();
        QTest::newRow("12") << 12 << QString() << QString();
    }
    void resources()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, resource);
        QCOMPARE(LanguageCaption(index), caption);
        QCOMPARE(LanguageResource(index), resource);
        if (!resource.isEmpty()) {
            QTranslator t;
            // Loading shows that the file is really built into the program, not just named
            // correctly.
            QVERIFY(t.load(resource));
        }
    }

    void dumpEnvIsOwnerOnly()
    {
        qputenv("BRELVANA_DUMP_PROBE", "value=1");
        const QString path = testkit::root() + "/env.txt";
        QVERIFY(dumpEnv(QFile::encodeName(path).constData()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The name must begin a line, either after a newline or at the start of the text. The
        // value has an equals sign of its own, which must come through.
        QVERIFY(text.contains("\nBRELVANA_DUMP_PROBE=value=1\n") || text.startsWith("BRELVANA_DUMP_PROBE=value=1\n"));
        QVERIFY(text.endsWith('\n'));
        // Masked with the group and other bits, the permissions must come to nothing; the owner's
        // bits are not looked at.
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QVERIFY(!dumpEnv(QFile::encodeName(testkit::root() + "/missing/env.txt").constData()));
    }
};
BRELVANA_TEST(TestLanguage)
#include "tst_language.moc"
