/*
 * Checks what the table's rows become when they are written out: the TXT and CSV exports byte by
 * byte, and the files and PDF report that automatic saving puts into a home folder. Most tests add
 * recordings to a TableFixture, let fill turn them into exportRows and hand these to
 * TableExport::save, so fill has to run again whenever the selection changes. Some give a plain
 * list of rows to SaveLoggerTxtFile instead, which takes the recordings out of the picture or
 * serves as a second path to compare with. The clock is pinned around every test because each
 * export begins with its time of creation.
 */
#include "cfile.h"
#include "tableexport.h"
#include "clock.h"
#include "tablefixture.h"
#include "pdfreadback.h"
#include "settingstruct.h"
#include "urlopener.h"

#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <ctime>

namespace {
// Day 1 and month 2 differ, so a date written month first would show as 02/01/2024.
const QDateTime kFirst(QDate(2024, 2, 1), QTime(10, 0));

// A file that cannot be opened gives a marker text instead of empty bytes, so a failed comparison
// shows that the file is missing and not that it is empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The order counts, since the export picks rows by their place: rows 0, 1 and 4 are written, while
// the time zone and firmware rows are there to show that they are left out.
QList<specStruct> identification()
{
    QList<specStruct> rows;
    const QStringList labels{"Device Name:", "Serial Number:", "Time Zone:", "Firmware Version:", "Description:"};
    const QStringList values{"v7LcdMuH", "H1", "GMT:+1:00 ", "3.06", QString::fromUtf8("Salle réfrigérée")};
    for (int i = 0; i < labels.size(); ++i) {
        specStruct s;
        s.label = labels[i];
        s.firstValues << values[i];
        rows << s;
    }
    return rows;
}
}  // namespace

class TestTableExport : public QObject
{
    Q_OBJECT
private slots:
    // This moment appears in every expected header as 02/02/24 08:09:10.
    void init() { Clock::pin(QDateTime(QDate(2024, 2, 2), QTime(8, 9, 10))); }
    // Qt Test runs cleanup after a failed test too, so the pinned clock does not leak into the
    // next one.
    void cleanup() { Clock::unpin(); }

    // One temperature and humidity recording, with the identification rows the
    // configuration section gives.
    void oneRecording_data()
    {
        // Separator index 0 is a tab, 1 a semicolon and 2 a comma; decimal 1 asks for a decimal
        // comma. Both only have an effect on files with a csv suffix.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("decimal");
        QTest::addColumn<QByteArray>("titles");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<char>("idSeparator");
        // TXT ignores both choices and pads with extra tabs for alignment. The literals are split
        // after \xB0 because a hex escape takes in every hex digit that follows, and the C of the
        // unit is one.
        QTest::newRow("txt") << "out.txt" << 1 << 1
                             << QByteArray("#\tElapsed\t\t\tDate\t\tTime\t\tInternal T.\xB0" "C\tInternal R.H.%\t\r\n")
                             << QByteArray("1\t000 00:00:00\t01/02/2024\t10:00:00\t23.45\t\t\t45.60\t\r\n") << '\t';
        QTest::newRow("csv, semicolon and decimal comma")
            << "out.csv" << 1 << 1 << QByteArray("#;Elapsed;Date;Time;Internal T.\xB0" "C;Internal R.H.%;\r\n")
            << QByteArray("1;000 00:00:00;01/02/2024;10:00:00;23,45;45,60;\r\n") << ';';
        QTest::newRow("csv, tab and point")
            << "out.csv" << 0 << 0 << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xB0" "C\tInternal R.H.%\t\r\n")
            << QByteArray("1\t000 00:00:00\t01/02/2024\t10:00:00\t23.45\t45.60\t\r\n") << '\t';
        // A decimal comma would split 23.45 into two fields here, so the request for it is
        // overruled.
        QTest::newRow("csv, comma keeps the point")
            << "out.csv" << 2 << 1 << QByteArray("#,Elapsed,Date,Time,Internal T.\xB0" "C,Internal R.H.%,\r\n")
            << QByteArray("1,000 00:00:00,01/02/2024,10:00:00,23.45,45.60,\r\n") << ',';
        // The suffix is compared without regard to case.
        QTest::newRow("csv suffix in capitals") << "OUT.CSV" << 1 << 0
                                                << QByteArray("#;Elapsed;Date;Time;Internal T.\xB0" "C;Internal R.H.%;\r\n")
                                                << QByteArray("1;000 00:00:00;01/02/2024;10:00:00;23.45;45.60;\r\n") << ';';
        // An index with no separator behind it falls back to the semicolon.
        QTest::newRow("separator index out of range") << "out.csv" << 7 << 0
                                                      << QByteArray("#;Elapsed;Date;Time;Internal T.\xB0" "C;Internal R.H.%;\r\n")
                                                      << QByteArray("1;000 00:00:00;01/02/2024;10:00:00;23.45;45.60;\r\n") << ';';
        // An unknown suffix gives single tabs and the decimal point: neither the alignment tabs of
        // TXT nor the choices made for CSV.
        QTest::newRow("other suffix") << "out.dat" << 1 << 1
                                      << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xB0" "C\tInternal R.H.%\t\r\n")
                                      << QByteArray("1\t000 00:00:00\t01/02/2024\t10:00:00\t23.45\t45.60\t\r\n") << '\t';
        // Only the end of the file name may decide the format; a search for ".csv" in the whole
        // path would pick the wrong one.
        QTest::newRow("txt inside a .csv folder")
            << "in.csv/out.txt" << 1 << 1
            << QByteArray("#\tElapsed\t\t\tDate\t\tTime\t\tInternal T.\xB0" "C\tInternal R.H.%\t\r\n")
            << QByteArray("1\t000 00:00:00\t01/02/2024\t10:00:00\t23.45\t\t\t45.60\t\r\n") << '\t';
    }
    void oneRecording()
    {
        QFETCH(QString, name);
        QFETCH(int, separator);
        QFETCH(int, decimal);
        QFETCH(QByteArray, titles);
        QFETCH(QByteArray, line);
        QFETCH(char, idSeparator);
        TableFixture f;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {23.45, 24.0}, kFirst, "H1");
        p.humidities = {45.6, 50.0};
        QVERIFY(f.add(p) >= 0);
        QList<int> selection{0};
        f.fill(selection);
        QList<specStruct> identRows = identification();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // One case writes into a subfolder, which has to exist first because save does not create
        // folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(TableExport::save(path, &selection, f.app.table->exportRows, &identRows, separator, decimal));
        const QByteArray sep(1, idSeparator);
        // The first line keeps its tab whatever the separator is; only the identification lines
        // below it use the chosen one. The description is expected in Latin-1, one byte 0xE9 for
        // each é.
        const QByteArray expected = "File Created at:\t02/02/24 08:09:10\r\n"
                                    "Device Name:" + sep + "v7LcdMuH\r\n"
                                    "Serial Number:" + sep + "H1\r\n"
                                    "Description:" + sep + "Salle r\xE9" "frig\xE9r\xE9" "e\r\n" +
                                    titles + line;
        const QByteArray written = readAll(path);
        // The expected text ends with the first record; the line count below covers the rest.
        QVERIFY2(written.startsWith(expected), written.constData());
        // One creation line, three identification lines, one title line and two records make 7, so
        // nothing else was written.
        QCOMPARE(written.count("\r\n"), 7);
    }

    // Each interface language with a description in its own letters: where every text
    // fits Latin-1 the file is Latin-1 without a mark, otherwise UTF-8 with a byte-order
    // mark; either way every label, title and letter reads back.
    void lettersOfEveryLanguage_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("description");
        // True when every text in the file, labels and titles included, fits Latin-1; a single
        // letter outside it changes the encoding of the whole file.
        QTest::addColumn<bool>("latin1");
        QTest::newRow("English") << "" << "Cold room 4" << true;
        // The euro sign is not part of Latin-1, so this one character is enough to switch an
        // English export to UTF-8.
        QTest::newRow("English, euro sign") << "" << QString::fromUtf8("Cold room 4 €") << false;
        QTest::newRow("German") << "de" << QString::fromUtf8("Kühlraum groß") << true;
        QTest::newRow("French") << "fr" << QString::fromUtf8("Chambre froide été") << true;
        QTest::newRow("Danish") << "dk" << QString::fromUtf8("Kølerum på lager") << true;
        QTest::newRow("Spanish") << "es" << QString::fromUtf8("Cámara frigorífica año") << true;
        QTest::newRow("Polish") << "pl" << QString::fromUtf8("Chłodnia źródło żółć") << false;
        // The description alone would fit; the translated labels and titles are what make this
        // file UTF-8.
        QTest::newRow("Polish, Latin-1 description") << "pl" << "Magazyn 2" << false;
        QTest::newRow("Vietnamese") << "vn" << QString::fromUtf8("Kho lạnh Hà Nội") << false;
        QTest::newRow("Chinese") << "cn" << QString::fromUtf8("冷藏庫 溫度") << false;
        QTest::newRow("Japanese") << "jp" << QString::fromUtf8("冷蔵倉庫 ５番") << false;
        // This character lies beyond the 16-bit range and takes two QChars, so it only survives if
        // the pair is encoded together.
        QTest::newRow("Japanese, emoji") << "jp" << QString::fromUtf8("倉庫 \U0001F9CA") << false;
    }
    void lettersOfEveryLanguage()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, description);
        QFETCH(bool, latin1);
        QTranslator translator;
        if (!suffix.isEmpty()) {
            // The translation has to be installed before the fixture fills the table, since labels
            // and titles are translated while the rows are built.
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        TableFixture f;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {23.45, 24.0}, kFirst, "H1");
        p.humidities = {45.6, 50.0};
        QVERIFY(f.add(p) >= 0);
        QList<int> selection{0};
        f.fill(selection);
        // Here the table's own identification rows are used, not the fixed English ones, so that
        // their labels are in the language under test.
        QList<specStruct> identRows = f.app.table->specRows;
        QVERIFY(identRows.size() > 4);
        // Row 4 is the description; the size check above guards this index.
        identRows[4].firstValues = QStringList{description};
        const QStringList titles = f.app.table->exportRows.value(0).titles;
        QStringList expected{identRows[0].label, identRows[1].label, identRows[4].label, description,
                             CFile::tr("Date")};
        expected << titles;
        QTemporaryDir dir;
        for (const QString name : {"out.txt", "out.csv"}) {
            QVERIFY(TableExport::save(dir.filePath(name), &selection, f.app.table->exportRows,
                                                  &identRows, 1, 1));
            const QByteArray written = readAll(dir.filePath(name));
            const QByteArray mark("\xEF\xBB\xBF");
            // The byte-order mark is present exactly when the file is UTF-8, and the reading below
            // relies on it to skip the right number of bytes.
            QCOMPARE(written.startsWith(mark), !latin1);
            const QString text = latin1 ? QString::fromLatin1(written)
                                        : QString::fromUtf8(written.mid(mark.size()));
            // A Latin-1 file holds only what Latin-1 encodes; UTF-8 loses nothing.
            if (latin1)
                QCOMPARE(QString::fromLatin1(text.toLatin1()), text);
            else
                QVERIFY(!text.contains(QChar::ReplacementCharacter));
            for (const QString& t : expected)
                QVERIFY2(text.contains(t), qPrintable(name + ": no " + t));
            // One check serves both names: the CSV has semicolons and decimal commas, the TXT tabs
            // and points.
            QVERIFY(text.contains("1;000 00:00:00;01/02/2024;10:00:00;23,45;45,60;\r\n") ||
                    text.contains("1\t000 00:00:00\t01/02/2024\t10:00:00\t23.45\t\t\t45.60\t\r\n"));
            // A letter lost in a conversion to Latin-1 typically turns into a question mark, and
            // none of the texts contains one of its own.
            QVERIFY(!text.contains('?'));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // A light recording: its light values stand in the column its title names, one
    // recording alone or beside another that has no record at that time.
    void lightValuesAreWritten()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x08;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuL", {23.45, 24.0}, kFirst, "L1");
        p.lights = {1234, 56};
        QVERIFY(f.add(p) >= 0);
        p.serial = "L2";
        // The second recording starts one interval later, so the two overlap in one minute only:
        // 10:00 has the first alone, 10:01 both and 10:02 the second alone.
        p.start = kFirst.addSecs(60);
        QVERIFY(f.add(p) >= 0);
        QTemporaryDir dir;
        QList<int> one{0};
        f.fill(one);
        QList<specStruct> identRows = identification();
        QVERIFY(TableExport::save(dir.filePath("one.csv"), &one, f.app.table->exportRows, &identRows, 1, 0));
        // 1234 is written with a blank in front and 56 without; the comparison is exact, so that
        // blank is part of the format.
        QVERIFY(readAll(dir.filePath("one.csv"))
                    .endsWith("#;Elapsed;Date;Time;Internal T.\xB0" "C;Internal Lux;\r\n"
                              "1;000 00:00:00;01/02/2024;10:00:00;23.45; 1234;\r\n"
                              "2;000 00:01:00;01/02/2024;10:01:00;24.00;56;\r\n"));
        QList<int> both{0, 1};
        // Rows for both recordings replace those of the first export. With more than one recording
        // the titles name the serial number instead of "Internal".
        f.fill(both);
        QVERIFY(TableExport::save(dir.filePath("two.csv"), &both, f.app.table->exportRows, &identRows, 1, 0));
        // A recording without a record at that time fills each of its columns with a dash, so the
        // values of the other stay under their own titles.
        QVERIFY(readAll(dir.filePath("two.csv"))
                    .endsWith("#;Elapsed;Date;Time;L1 T.\xB0" "C;L1 Lux;L2 T.\xB0" "C;L2 Lux;\r\n"
                              "1;000 00:00:00;01/02/2024;10:00:00;23.45; 1234;  -  ;  -  ;\r\n"
                              "2;000 00:01:00;01/02/2024;10:01:00;24.00;56;23.45; 1234;\r\n"
                              "3;000 00:02:00;01/02/2024;10:02:00;  -  ;  -  ;24.00;56;\r\n"));
    }

    void identificationOnlyFromRowsThatExist()
    {
        TableFixture f;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0}, kFirst)) >= 0);
        QList<int> selection{0};
        f.fill(selection);
        // Only the first two rows are handed over, so there is no description at index 4, and the
        // titles must follow the serial number directly.
        QList<specStruct> identRows = identification().mid(0, 2);
        QTemporaryDir dir;
        QVERIFY(TableExport::save(dir.filePath("a.csv"), &selection, f.app.table->exportRows, &identRows, 1, 0));
        QVERIFY(readAll(dir.filePath("a.csv")).startsWith("File Created at:\t02/02/24 08:09:10\r\n"
                                                           "Device Name:;v7LcdMuH\r\n"
                                                           "Serial Number:;H1\r\n"
                                                           "#;"));
        // An empty list is allowed and leaves just the creation line above the titles.
        QList<specStruct> none;
        QVERIFY(TableExport::save(dir.filePath("b.csv"), &selection, f.app.table->exportRows, &none, 1, 0));
        QVERIFY(readAll(dir.filePath("b.csv")).startsWith("File Created at:\t02/02/24 08:09:10\r\n#;"));
    }

    // Several recordings: no identification lines, alignment tabs after every value,
    // and no second value for recordings without a second channel.
    void severalRecordings()
    {
        TableFixture f;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kFirst, "A")) >= 0);
        // A single record at 10:01 leaves a gap at 10:00, which has to show as a dash in the first
        // line.
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {31.0}, kFirst.addSecs(60), "B")) >= 0);
        QList<int> selection{0, 1};
        f.fill(selection);
        // The rows are passed although none may appear: the export itself leaves them out when
        // more than one recording is selected.
        QList<specStruct> identRows = identification();
        QTemporaryDir dir;
        QVERIFY(TableExport::save(dir.filePath("two.txt"), &selection, f.app.table->exportRows, &identRows, 1, 1));
        // The whole file is compared, so a stray line or a tab too many at any place fails the
        // test.
        QCOMPARE(readAll(dir.filePath("two.txt")), QByteArray("File Created at:\t02/02/24 08:09:10\r\n"
                                                              "#\tElapsed\t\t\tDate\t\tTime\t\tA\tB\t\r\n"
                                                              "1\t000 00:00:00\t01/02/2024\t10:00:00\t21.00\t\t  -  \t\t\r\n"
                                                              "2\t000 00:01:00\t01/02/2024\t10:01:00\t22.00\t\t31.00\t\t\r\n"));
    }

    // A long export is made into text in parts at once: its lines stay in order, each
    // whole; a letter beyond Latin-1 in any row, however far down, makes the whole file
    // UTF-8, written again from its start.
    void longExportInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("wideRow");  // -1: none
        QTest::newRow("one window, Latin-1") << 9000 << -1;
        // The cases only do what their names say while 70000 rows need more than one window and
        // row 69000 falls into the second. A change of the window size means choosing these
        // numbers again.
        QTest::newRow("two windows, Latin-1") << 70000 << -1;
        QTest::newRow("two windows, a wide letter in the second") << 70000 << 69000;
        QTest::newRow("two windows, a wide letter in the first row") << 70000 << 0;
        QTest::newRow("two windows, a wide letter in a later part of the first") << 70000 << 20000;
        // A short export with a wide letter in its last row, number 2 counted from zero.
        QTest::newRow("a few rows, a wide letter") << 3 << 2;
    }
    void longExportInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, wideRow);
        TableFixture f;
        QList<int> selection{0};
        QList<tableListMultiStruct> rows;
        // UTC keeps the expected lines simple: 70000 minutes run from February into March, and no
        // change of the clock can shift a line.
        const QDateTime start(QDate(2024, 2, 1), QTime(10, 0), Qt::UTC);
        const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        // The single character U+2103 is not in Latin-1, unlike the degree sign the titles
        // normally use, so this value forces UTF-8.
        const QString wide = QString::fromUtf8("4\u2103");
        QString expected;
        for (int k = 0; k < count; ++k) {
            tableListMultiStruct row;
            // Only the first row carries the titles; the export reads them from there.
            if (k == 0)
                row.titles = QStringList{"#", "Elapsed", "Time", "T"};
            row.dateTime = start.addSecs(k * 60);
            // Elapsed time is held as a date counted from midnight on 1 January 2000, so its time
            // of day is the part below one day.
            row.elapsed = origin.addSecs(k * 60);
            row.texts = QStringList{k == wideRow ? wide : QString::number(k % 977)};
            rows << row;
            // The days are worked out from k separately: row 1500 is 90000 s in, which gives "001
            // 01:00:00".
            expected += QStringLiteral("%1;%2;%3;%4;\r\n")
                            .arg(k + 1)
                            .arg(QStringLiteral("%1 %2").arg(k * 60 / 86400, 3, 10, QLatin1Char('0')).arg(row.elapsed.toString(QStringLiteral("hh:mm:ss"))))
                            .arg(row.dateTime.toString(QStringLiteral("dd/MM/yyyy;hh:mm:ss")))
                            .arg(row.texts.first());
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("long.csv");
        // A null pointer for the identification rows is accepted and gives no such lines.
        QVERIFY(f.app.file->SaveLoggerTxtFile(path, &selection, &rows, nullptr, 1, 0));
        const QByteArray written = readAll(path);
        const QByteArray mark("\xEF\xBB\xBF");
        QCOMPARE(written.startsWith(mark), wideRow >= 0);
        // Exactly one mark: if the UTF-8 text were added behind lines already written, a second
        // one or leftovers would turn up.
        QCOMPARE(written.count(mark), wideRow >= 0 ? 1 : 0);
        const QString text = wideRow >= 0 ? QString::fromUtf8(written.mid(mark.size())) : QString::fromLatin1(written);
        // The comparison starts at the first record, past the creation and title lines. If that
        // record is not found, indexOf gives -1 and body becomes 1, which the check below catches.
        const int body = text.indexOf(QStringLiteral("\r\n1;")) + 2;
        QVERIFY(body > 2);
        QCOMPARE(text.mid(body), expected);
    }

    void noRows()
    {
        TableFixture f;
        QList<int> selection{0};
        QList<tableListMultiStruct> rows;
        QList<specStruct> identRows = identification();
        QTemporaryDir dir;
        // An empty list is not an error: the file is written and says so in its last line.
        QVERIFY(f.app.file->SaveLoggerTxtFile(dir.filePath("e.csv"), &selection, &rows, &identRows, 1, 1));
        QVERIFY(readAll(dir.filePath("e.csv")).endsWith("No data...\r\n"));
    }

    void overwritesWholeOrNotAtAll()
    {
        TableFixture f;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0}, kFirst)) >= 0);
        QList<int> selection{0};
        f.fill(selection);
        QList<specStruct> identRows;
        QTemporaryDir dir;
        const QString path = dir.filePath("old.txt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // 10000 bytes are far more than the new export needs, so any part of the old file left
            // behind would show up as an x.
            old.write(QByteArray(10000, 'x'));
        }
        QVERIFY(TableExport::save(path, &selection, f.app.table->exportRows, &identRows, 0, 0));
        QVERIFY(!readAll(path).contains('x'));
        // A target that cannot be written: false, nothing created.
        QVERIFY(!TableExport::save(dir.filePath("missing/out.txt"), &selection, f.app.table->exportRows,
                                               &identRows, 0, 0));
        QVERIFY(!QFile::exists(dir.filePath("missing/out.txt")));
        // A folder with the target's name is the other way to make writing fail, and it must still
        // be a folder afterwards.
        QVERIFY(QDir().mkpath(dir.filePath("folder.txt")));
        QVERIFY(!TableExport::save(dir.filePath("folder.txt"), &selection, f.app.table->exportRows, &identRows,
                                               0, 0));
        QVERIFY(QFileInfo(dir.filePath("folder.txt")).isDir());
    }

    // Automatic saving of the current recording into the home folder.
    void automaticSaving_data()
    {
        QTest::addColumn<int>("automtion");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("files");
        // Without subfolder options the files are named after the serial number and the trip
        // number, here S1 and 0000.
        QTest::newRow("vtd, txt and csv") << 0x0E << 0 << "Demo logger"
                                          << QStringList{"S1_0000.csv", "S1_0000.txt", "S1_0000.vtd"};
        // The bar divides the description: the part before it names the folder, the part after it
        // the files.
        QTest::newRow("description names folder and files")
            << 0x0E << 0x18 << "Site|Run 5" << QStringList{"Site/Run 5.csv", "Site/Run 5.txt", "Site/Run 5.vtd"};
        // This bit and the one below only act on a report, so on their own they leave the home
        // folder empty.
        QTest::newRow("stamp alone") << 0x80 << 0 << "Demo logger" << QStringList{};
        QTest::newRow("open without report") << 0x40 << 0 << "Demo logger" << QStringList{};
    }
    void automaticSaving()
    {
        QFETCH(int, automtion);
        QFETCH(int, subFolder);
        QFETCH(QString, description);
        QFETCH(QStringList, files);
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.automtion = quint16(automtion);
        f.app.setting.subFolder = quint8(subFolder);
        f.app.setting.csvSepIndex = 1;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMu", {21.0, 22.0}, kFirst, "S1");
        p.description = description;
        QVERIFY(f.add(p) >= 0);
        // The current recording is the one that is saved, so it has to be set before
        // SaveFileAutomation is called.
        f.app.currentLogger = 0;
        f.app.selectedLoggers = {0};
        f.app.SaveFileAutomation();
        QStringList written;
        QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written << QDir(home.path()).relativeFilePath(it.next());
        // The directory iterator gives no fixed order, so the names are sorted to match the sorted
        // lists of the data rows.
        written.sort();
        QCOMPARE(written, files);
        // The cases without files end here, because the checks below take names out of the list.
        if (files.isEmpty())
            return;
        // Sorted by suffix, index 0 is the csv, 1 the txt and 2 the vtd file.
        const QByteArray csv = readAll(home.filePath(files.first()));
        QVERIFY(csv.contains("2;000 00:01:00;01/02/2024;10:01:00;22.00;\r\n"));
        const QByteArray txt = readAll(home.filePath(files.at(1)));
        QVERIFY(txt.contains("2\t000 00:01:00\t01/02/2024\t10:01:00\t22.00\t\r\n"));
        // The recording file reads back as the same recording.
        Cv7LcdMu reread;
        QVERIFY(reread.LoadLoggerFile(home.filePath(files.at(2))));
        QCOMPARE(int(reread.image.nbRec), 2);
    }

    void automaticSavingGoesOnAfterAFailedKind()
    {
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.automtion = 0x0C;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0}, kFirst, "S1")) >= 0);
        f.app.currentLogger = 0;
        f.app.selectedLoggers = {0};
        // A folder under the name of the text file makes that one kind fail.
        QVERIFY(QDir().mkpath(home.filePath("S1_0000.txt")));
        f.app.SaveFileAutomation();
        QVERIFY(QFileInfo(home.filePath("S1_0000.txt")).isDir());
        // The csv must be there all the same, so a failure of one kind may not end the whole run.
        QVERIFY(QFileInfo(home.filePath("S1_0000.csv")).isFile());
    }

    // The full report of a multi-sensor LCD, single-sensor LCD or box recording, opened
    // when asked; a report that could not be written is not opened.
    void automaticReport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("automtion");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("opened");
        for (const QString model : {"v7LcdMu", "v7Lcd", "box", "v7Mu"}) {
            // 0x10 asks for the report and 0x40 for opening it, so 0x50 is both. The model goes
            // into the name to keep every data row distinct.
            QTest::addRow("%s, report and open", qPrintable(model)) << model << 0x50 << false << 1;
            QTest::addRow("%s, report alone", qPrintable(model)) << model << 0x10 << false << 0;
            QTest::addRow("%s, failed report not opened", qPrintable(model)) << model << 0x50 << true << 0;
        }
    }
    void automaticReport()
    {
        QFETCH(QString, model);
        QFETCH(int, automtion);
        QFETCH(bool, blocked);
        QFETCH(int, opened);
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.automtion = quint16(automtion);
        // Without this option the report would have no data page, and the page count below would
        // not be 2.
        f.app.setting.pdfstatus = PdfAddData;
        if (model == "box") {
            BoxVolume::Params p;
            p.serial = "S1";
            p.start = kFirst;
            p.internal = {21.0, 22.0};
            p.external = {5.0, 6.0};
            QVERIFY(f.addBox(p) >= 0);
        } else {
            QVERIFY(f.addAny(TableFixture::recording(model, {21.0, 22.0}, kFirst, "S1")) >= 0);
        }
        f.app.currentLogger = 0;
        f.app.selectedLoggers = {0};
        quint16 trip = 0;
        QString serial;
        // The path is built from the serial and trip number in the recording's own image, by the
        // same function the program uses, so the test does not repeat the naming rule.
        QVERIFY(CMainApp::ImageSerialAndTrip(f.app.loggerList[0].loggerType,
                                             f.app.RecordingImage(f.app.loggerList[0]), &serial, &trip));
        const QString path = f.app.AutoSavePath(serial, trip, ".pdf");
        // A folder at the report's path makes writing it fail.
        if (blocked)
            QVERIFY(QDir().mkpath(path));
        QList<QUrl> urls;
        // The opener is replaced by one that notes the address and reports success, so no viewer
        // starts during the test.
        UrlOpener::replace([&urls](const QUrl& url) {
            urls << url;
            return true;
        });
        f.app.SaveFileAutomation();
        // Put back before the first check: a failing check leaves the function at once, and the
        // replacement refers to the local list of addresses.
        UrlOpener::replace(nullptr);
        QCOMPARE(urls.size(), opened);
        if (opened)
            QCOMPARE(urls.first(), QUrl::fromLocalFile(path));
        // isFile is false for the folder in the blocked cases, so this also shows that the folder
        // was not replaced by a report.
        QCOMPARE(QFileInfo(path).isFile(), !blocked);
        if (!blocked) {
            // Two report rows on a data page behind the report page.
            QVERIFY(pdfreadback::info(path).contains(QRegularExpression("Pages:\\s+2\n")));
            // The data page pads record numbers to five digits.
            QVERIFY(pdfreadback::text(path).contains("00002"));
        }
    }

    // A daily recording of 400 samples: the elapsed time counts its days on past a
    // year, the same in the Data tab, the text export and the report's data pages.
    void elapsedDaysPastAYear_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "box";
    }
    void elapsedDaysPastAYear()
    {
        QFETCH(QString, model);
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.automtion = AutoSaveTxt | AutoSavePdf;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.dataStatus = DataData;
        // Elapsed time is held as a date from 1 January 2000, and 2000 has 366 days, so a day
        // number taken from that date would start again at day 366. 400 samples go past this
        // point.
        constexpr int kDays = 400;
        QVector<double> values;
        for (int i = 0; i < kDays; ++i)
            values << 4.0 + (i % 9) * 0.25;
        if (model == "box") {
            BoxVolume::Params p;
            p.serial = "S1";
            p.start = kFirst;
            p.interval = 86400;
            p.internal = values;
            p.external = values;
            QVERIFY(f.addBox(p) >= 0);
        } else {
            LoggerVolume::Params p = TableFixture::recording(model, values, kFirst, "S1");
            p.interval = 86400;
            // 2 * 400 + 64 gives 864 words of memory, enough for the 400 samples.
            p.capacityWords = 2 * kDays + 64;
            QVERIFY(f.addAny(p) >= 0);
        }
        // One heading row comes before the records, so record n is in row n and its elapsed time
        // is n - 1 days.
        QCOMPARE(f.fill({0}), kDays + 1);
        QCOMPARE(f.cell(1, 1), QString("000 00:00:00"));
        // These two rows stand on either side of the turn of the year, 365 being the last day of
        // 2000 and 366 the first of 2001.
        QCOMPARE(f.cell(366, 1), QString("365 00:00:00"));
        QCOMPARE(f.cell(367, 1), QString("366 00:00:00"));
        QCOMPARE(f.cell(kDays, 1), QString("399 00:00:00"));
        QString txt, pdf;
        QVERIFY(f.saveOneTxtAndPdf(home.path(), &txt, &pdf));
        const QByteArray text = readAll(txt);
        QVERIFY(text.contains("\n366\t365 00:00:00\t"));
        QVERIFY(text.contains("\n367\t366 00:00:00\t"));
        QVERIFY(text.contains("\n400\t399 00:00:00\t"));
        const QString report = pdfreadback::text(pdf);
        // Text taken out of a PDF may or may not keep the bar and blanks between two columns, so
        // the pattern allows both.
        const QRegularExpression row367("00367\\s+\\|?\\s*366 00:00:00");
        // On a failure the message shows the 80 characters around this row instead of the whole
        // report.
        QVERIFY2(report.contains(row367), qPrintable(report.mid(report.indexOf("00367") - 20, 80)));
        QVERIFY(report.contains(QRegularExpression("00400\\s+\\|?\\s*399 00:00:00")));
    }

    // One recording's rows are held as numbers and written from them: what they write
    // is what the rows they stand for write, byte for byte, in every layout and unit.
    void numbersWriteWhatTheirRowsWrite_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QByteArray>("zone");  // empty: the kit's
        QTest::newRow("humidity, alarms and bookmarks") << "v7LcdMuH" << 300 << true << false << QByteArray();
        QTest::newRow("humidity in Fahrenheit") << "v7LcdMuH" << 300 << false << false << QByteArray();
        QTest::newRow("light without humidity") << "v7LcdMuL" << 120 << true << false << QByteArray();
        // The values for this model swing around -48 by 9 degrees, down to -57, so that some fall
        // below the limit.
        QTest::newRow("low limit: dashes below it") << "v7LcdMuE" << 90 << true << false << QByteArray();
        QTest::newRow("raw counts") << "v7LcdMu" << 60 << true << true << QByteArray();
        QTest::newRow("multi-use with humidity") << "v7MuH" << 80 << false << false << QByteArray();
        // 9000 hourly records from 21:00 on 31 December 2023 cross the year end after three hours
        // and the next one as well, ending in January 2025.
        QTest::newRow("single sensor, over a year end and in halves") << "v7Lcd" << 9000 << true << false << QByteArray();
        QTest::newRow("single sensor, over a year end, written in parts") << "v7Lcd" << 33000 << true << false << QByteArray();
        QTest::newRow("box logger") << "kPod" << 150 << true << false << QByteArray();
        // Summer time two hours ahead ends at 01:00, back to 23:00: a day met again after the next.
        QTest::newRow("single sensor, the clock back over midnight")
            << "v7Lcd" << 96 << true << false << QByteArray("STD4DST2,M9.1.0/0,M4.1.0/1");
    }
    void numbersWriteWhatTheirRowsWrite()
    {
        QFETCH(QString, model);
        QFETCH(int, count);
        QFETCH(bool, celsius);
        QFETCH(bool, raw);
        QFETCH(QByteArray, zone);
        const QByteArray kitZone = qgetenv("TZ");
        if (!zone.isEmpty()) {
            // Setting the variable is not enough: tzset makes the C library read it again. Both
            // come before the recordings are built, since their times are local.
            qputenv("TZ", zone);
            tzset();
        }
        // The guard restores the zone on every way out, including the early return of a failed
        // check, so later tests do not run in the changed one.
        const auto zoneBack = qScopeGuard([&] {
            qputenv("TZ", kitZone);
            tzset();
        });
        TableFixture f;
        f.app.setting.modeCelsius = celsius;
        QVector<double> first, second;
        for (int i = 0; i < count; ++i) {
            // The values are rounded to hundredths and the second channel to tenths. The sine and
            // cosine run at different speeds, so the two channels do not move together.
            first << std::round(((model.endsWith('E') ? -48.0 : 10.0) + 9.0 * std::sin(i * 0.3)) * 100) / 100;
            second << std::round((50.0 + 30.0 * std::cos(i * 0.2)) * 10) / 10;
        }
        const QDateTime start = zone.isEmpty() ? QDateTime(QDate(2023, 12, 31), QTime(21, 0))
                                               : QDateTime(QDate(2024, 4, 5), QTime(12, 0));
        int added = -1;
        if (model == "kPod") {
            BoxVolume::Params b;
            b.model = b.label = "kPod";
            b.start = start;
            b.internal = first;
            b.external = second;
            added = f.addBox(b);
        } else {
            LoggerVolume::Params p = TableFixture::recording(model, first, start, "N1");
            p.interval = 3600;
            // A long recording nearly fills the memory: four times its words would not fit.
            p.capacityWords = count > 10000 ? count + 64 : 4 * count + 64;
            // Bookmarks on the first, the fourth and the last record cover both ends of the
            // recording.
            p.bookmarks = {0, 3, quint16(count - 1)};
            p.levels[0] = 0xF;
            p.levels[1] = 0x5;
            p.levels[2] = 0x3;
            if (model.endsWith('H'))
                p.humidities = second;
            if (model.endsWith('L'))
                for (int i = 0; i < count; ++i)
                    p.lights << (i * 37) % 2000;
            if (LoggerVolume::isMultiUse(model))
                p.hardware = p.firmware = 1;
            if (LoggerVolume::isSingleSensorLcd(model))
                p.hardware = 4;
            // The lambda takes any driver type because the three add functions below each work
            // with their own. It sets the bit for raw counts in the first channel's alarm word and
            // does nothing in the other cases.
            auto rawCounts = [raw](auto& driver) {
                if (raw)
                    driver.image.intTemp.alarm |= 0x4000;
            };
            added = LoggerVolume::isMultiUse(model)         ? f.addMultiUse(p, rawCounts)
                    : LoggerVolume::isSingleSensorLcd(model) ? f.addSingleSensor(p, rawCounts)
                                                            : f.add(p, rawCounts);
        }
        QVERIFY(added >= 0);
        QList<int> selection{0};
        f.app.table->PrepareLists(&selection);
        // Without this check the test could pass while comparing rows with rows, which would prove
        // nothing about the numbers.
        QVERIFY(f.app.table->exportRows.numbers());
        QCOMPARE(f.app.table->exportRows.size(), count);
        // The conversion turns every number record into a full row, the form that the second
        // export path takes.
        QList<tableListMultiStruct> rows = f.app.table->exportRows;
        // Makes sure the zone really took effect: 23:00 on 6 April has to occur twice, once before
        // and once after the clock goes back.
        if (!zone.isEmpty()) {
            int twice = 0;
            for (const tableListMultiStruct& row : rows)
                twice += row.dateTime.toString("dd/MM/yyyy hh:mm") == "06/04/2024 23:00";
            QCOMPARE(twice, 2);
        }
        QList<specStruct> identRows = identification();
        QTemporaryDir dir;
        // TXT; CSV by tab, semicolon with a decimal comma, comma (which keeps the point), blank.
        const struct
        {
            const char* name;
            int separator, decimal;
        } files[] = {{"a.txt", 1, 1}, {"a.csv", 0, 0}, {"a.csv", 1, 1}, {"a.csv", 2, 1}, {"a.csv", 3, 0}};
        for (const auto& file : files) {
            // The prefixes n and r keep the two outputs apart; the csv names repeat, so each round
            // writes over the files of the one before.
            const QString fromNumbers = dir.filePath(QString("n") + file.name);
            const QString fromRows = dir.filePath(QString("r") + file.name);
            QVERIFY(TableExport::save(fromNumbers, &selection, f.app.table->exportRows, &identRows, file.separator,
                                      file.decimal));
            QVERIFY(f.app.file->SaveLoggerTxtFile(fromRows, &selection, &rows, &identRows, file.separator, file.decimal));
            // The creation lines agree as well, because the clock is pinned for both exports.
            QCOMPARE(readAll(fromNumbers), readAll(fromRows));
        }
    }

    void automaticSavingWithoutCurrentRecording()
    {
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.automtion = 0x3E;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0}, kFirst, "S1")) >= 0);
        // -1 means that no recording is current, although one is loaded and several kinds of file
        // are asked for.
        f.app.currentLogger = -1;
        f.app.SaveFileAutomation();
        // Folders are listed too, so not even an empty subfolder may be left behind.
        QVERIFY(QDir(home.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
};
BRELVANA_TEST(TestTableExport)
#include "tst_tableexport.moc"
