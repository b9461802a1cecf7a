/*
 * Tests how a PDF report template is prepared for a logger and how values get into it.
 * Placeholders in the page text are found, blanked and remembered as byte positions and lengths in
 * the position blocks of the logger image, and values are later written over the blanks at those
 * positions. Since the positions are offsets into the file, every step has to keep the file's
 * length, which many tests here compare. Between the two lie the graph numbers: value axis,
 * histogram bars and column heights, computed from the recording with dimensions from the same
 * block. The last class runs the whole path with the volume tool and reads the result back.
 */
#include "brelvanatest.h"
#include "cpdfgraphscale.h"
#include "filebytes.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "loggerpdffiller.h"
#include "loggerpdfsample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Runs an outside program for at most 30 seconds and returns both of its output streams joined, so
// a test can look for a text wherever the program printed it. A crash is reported as -1 in
// exitCode, which cannot be taken for a success.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

// A driver set up for one logger PDF sample.
void prepare(Cv7LcdMu& d, const LoggerPdfSample& s, bool humidity, quint16 tripMax)
{
    // Both settings start from the same status value; for humidity the temperature channel bit is
    // taken out and the humidity bit put in, which makes LocatePdfField fill the second block as
    // well.
    d.image.status = humidity ? (0x21002006u & ~v7LcdMuStatus::TempChannel) | v7LcdMuStatus::HumChannel
                              : 0x21002006u;
    // With 0xFFFF here the field for the remaining trips is not located; the tests that want it
    // pass 10.
    d.image.tripMax = tripMax;
    // The sample lists its markers in pairs, page one before page two: curves, histogram bars,
    // bookmark squares. LocatePdfField looks for exactly these texts, so a wrong order would send
    // positions to the wrong block.
    const QStringList m = s.markers();
    d.markerCurve = m.at(0), d.markerCurve2 = m.at(1), d.markerHistBar = m.at(2);
    d.markerHistBar2 = m.at(3), d.markerBookmark = m.at(4), d.markerBookmark2 = m.at(5);
}

// Hands out a translation for labels, like a loaded language file.
class FrenchLabels : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // One label is translated; for any other the null string tells Qt that there is no
        // translation here, and the source text is used.
        if (qstrcmp(source, "File Created at:") == 0)
            return QString::fromLatin1("Fichier cr\xE9\xE9 le:");
        return QString();
    }
};

}  // namespace

// The field finder and the escape normaliser on hand-made page text.
class TestPdfFieldText : public QObject
{
    Q_OBJECT
private slots:
    void extractsEachPlaceholderKind_data()
    {
        // The digits at the end of a placeholder give its width, and the text is as long as that
        // number says: "xx005" has 5 characters, "HRange......00017" has 17. For a value field the
        // position is that of the placeholder; for graph texts such as GT5 or HMax the label
        // itself is part of the field and is blanked too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("position");  // -1: not found
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("after");
        // The parenthesis is at 0, the label at 1 to 8 and a blank at 9, so the placeholder starts
        // at 10.
        QTest::newRow("xx005") << "(Battery: xx005) Tj" << "Battery:" << 0 << 10 << 5 << "(Battery:      ) Tj";
        QTest::newRow("blanks and 012") << "(Memory: xx       012)" << "Memory:" << 0 << 9 << 12
                                        << "(Memory:             )";
        QTest::newRow("zeros and 012") << "(Memory: xx0000000012)" << "Memory:" << 0 << 9 << 12
                                       << "(Memory:             )";
        QTest::newRow("time label") << "(GT5xx008) Tj" << "GT5" << 0 << 1 << 8 << "(        ) Tj";
        QTest::newRow("date label") << "(GDCxx008) Tj" << "GDC" << 0 << 1 << 8 << "(        ) Tj";
        QTest::newRow("y label") << "(GY0) Tj" << "GY0" << 0 << 1 << 3 << "(   ) Tj";
        QTest::newRow("HMax") << "(HMax.000011) Tj" << "HMax" << 0 << 1 << 11 << "(           ) Tj";
        QTest::newRow("HRange") << "(HRange......00017)" << "HRange" << 0 << 1 << 17 << "(                 )";
        QTest::newRow("ALR05") << "(ALR05) Tj" << "ALR" << 0 << 1 << 5 << "(     ) Tj";
        QTest::newRow("colour") << "q 0.99 0.99 0.993 rg 1 2 3 4 re f Q (x)" << "0.99 0.99 0.993 rg" << 0 << 2
                                << 18 << "q                    1 2 3 4 re f Q (x)";
        // The search starts at 5, inside the first string, so it finds the second label at 11 and
        // its placeholder at 14; the first field keeps its text.
        QTest::newRow("from skips the first") << "(A: xx005)(A: xx005)" << "A:" << 5 << 14 << 5
                                              << "(A: xx005)(A:      )";
        QTest::newRow("no label") << "(Battery: xx005)" << "Status:" << 0 << -1 << 0 << "(Battery: xx005)";
        QTest::newRow("no placeholder") << "(Battery: 12)" << "Battery:" << 0 << -1 << 0 << "(Battery: 12)";
        QTest::newRow("no closing parenthesis") << "(Battery: xx005" << "Battery:" << 0 << -1 << 0
                                                << "(Battery: xx005";
        // Nine characters from position 10 would reach beyond the closing parenthesis at 15 and
        // into the next string, so the field is turned down.
        QTest::newRow("width past the string") << "(Battery: xx009) (Status: xx005)" << "Battery:" << 0 << -1
                                               << 0 << "(Battery: xx009) (Status: xx005)";
        // Positions are stored in 16 bits. One past 65535 counts as not found; cut down to 16 bits
        // it would point somewhere else in the file.
        QTest::newRow("beyond 16-bit positions") << QString(70000, ' ') + "(Battery: xx005)" << "Battery:" << 0 << -1
                                                 << 0 << QString(70000, ' ') + "(Battery: xx005)";
        QTest::newRow("width not a number") << "(Battery: xxabc)" << "Battery:" << 0 << -1 << 0
                                            << "(Battery: xxabc)";
    }
    void extractsEachPlaceholderKind()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(int, from);
        QFETCH(int, position);
        QFETCH(int, width);
        QFETCH(QString, after);
        Cv7LcdMu d;
        // Values no row expects, to show that a failed search leaves both outputs alone as well as
        // the text.
        quint16 pos = 0xBEEF;
        quint8 len = 0xAB;
        QCOMPARE(d.ExtractPdfField(&text, label, &pos, &len, quint16(from)), position >= 0);
        QCOMPARE(text, after);
        QCOMPARE(int(pos), position >= 0 ? position : 0xBEEF);
        QCOMPARE(int(len), position >= 0 ? width : 0xAB);
    }

    // "H:" occurs inside "EH:" first; the blanked placeholder of EH sends it on to its own.
    void alarmLabelsInsideOthersGetTheirOwnFields()
    {
        QString text = "(EH: xx0006)(H: xx0006)(L: xx0006)(EL: xx0006)";
        Cv7LcdMu d;
        const char* labels[] = {"EH:", "H:", "L:", "EL:"};
        const int expected[] = {5, 16, 27, 39};
        // The four searches share one text and start at 0, so their order matters: asked first,
        // "H:" would match inside "EH:" at offset 2. Once that field is blank, the search moves on
        // and finds its own at 16.
        for (int i = 0; i < 4; ++i) {
            quint16 pos = 0;
            quint8 len = 0;
            QVERIFY(d.ExtractPdfField(&text, labels[i], &pos, &len, 0));
            QCOMPARE(int(pos), expected[i]);
            QCOMPARE(int(len), 6);
        }
    }

    // In hexadecimal strings the position still counts characters of the page text, while the
    // width counts characters of the value, each two digits long. So "xx005" has width 5 and takes
    // up ten digits, and a blank is written as 20.
    void chineseFieldsAreHexadecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("after");
        // "Battery:" as character codes, then "xx005".
        QTest::newRow("ascii codes") << "<426174746572793A207878303035>" << "Battery:" << 19 << 5
                                     << "<426174746572793A202020202020>";
        // A phrase of the code table, then a twelve-character placeholder: 24 digits.
        QTest::newRow("phrase, width 12") << "<C4DAB4E620787830303030303030303132>" << "Memory Used:" << 11
                                          << 12 << "<C4DAB4E620202020202020202020202020>";
        QTest::newRow("y label") << "<475930>" << "GY0" << 1 << 3 << "<202020>";
        // The label alone is not enough: without a placeholder behind it the text stays as it is.
        QTest::newRow("no placeholder") << "<426174746572793A>" << "Battery:" << -1 << 0 << "<426174746572793A>";
    }
    void chineseFieldsAreHexadecimal()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(int, position);
        QFETCH(int, width);
        QFETCH(QString, after);
        CMainApp app;
        // Language 0 is the one that makes the driver search in character codes; it takes the
        // setting and the code table from the application object passed to it.
        app.setting.language = 0;
        // An entry of the test's own, put in front of the table: C4DAB4E6 is what the second row's
        // text has in place of the label.
        app.chineseCodes.prepend({QStringLiteral("Memory Used:"), QByteArray::fromHex("C4DAB4E6")});
        Cv7LcdMu d(&app);
        quint16 pos = 0;
        quint8 len = 0;
        QCOMPARE(d.ExtractPdfField(&text, label, &pos, &len, 0), position >= 0);
        QCOMPARE(text, after);
        // After a failed search only the result and the unchanged text are compared.
        if (position >= 0) {
            QCOMPARE(int(pos), position);
            QCOMPARE(int(len), width);
        }
    }

    // In Chinese the creation time is found after the summary heading.
    void chineseCreationFieldFollowsTheSummary()
    {
        using L = CPdfFieldLocator;
        // This lookup knows the summary heading and answers everything else with a text that does
        // not occur on the page.
        L locator("Cv7LcdMu", 0, [](const QString& label) {
            return label == QLatin1String("Summary / Statistics") ? QStringLiteral("D5AAD2AA") : QStringLiteral(">NoStr<");
        });
        // "File Created at:" as character codes first, to show that it is not the one searched.
        locator.text() = "<46696C652043726561746564206174 3A 7878303035> <D5AAD2AA 7878303035>";
        v7LcdMuPdfStruct block;
        std::memset(&block, 0, sizeof block);
        // The result is false because the text has no fields for the other rows of the first page;
        // the creation field is entered in the block all the same.
        QVERIFY(!locator.locateRows(L::lcdMuFirstPage(), {reinterpret_cast<uchar*>(&block), &L::standardLayout()},
                                    nullptr, true));
        QCOMPARE(int(block.posFileCreated), 57);
        QCOMPARE(int(block.lenFileCreated), 5);
    }

    void escapesKeepEveryLaterOffset_data()
    {
        // An escape of four characters becomes one, and the three freed places are filled with
        // blanks before the closing parenthesis of the same string. Two escapes in one string
        // therefore leave six blanks. The text after that string does not move.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("after");
        QTest::newRow("one") << "(R\\351sum) Tj (x)" << -1 << QString::fromLatin1("(R\xE9sum   ) Tj (x)");
        QTest::newRow("two in a string") << "(\\351t\\351) Tj" << -1 << QString::fromLatin1("(\xE9t\xE9      ) Tj");
        // An escaped parenthesis does not end the string; the blanks go before the real one.
        QTest::newRow("escaped parenthesis") << "(d\\351tail \\(x\\)) Tj" << -1
                                             << QString::fromLatin1("(d\xE9tail \\(x\\)   ) Tj");
        // With a limit of 6 the first escape is replaced, and the one behind the image entry
        // stays.
        QTest::newRow("after the limit") << "(\\351) /Type /XObject (\\351)" << 6
                                         << QString::fromLatin1("(\xE9   ) /Type /XObject (\\351)");
        // Without a closing parenthesis there is no place for the blanks, so the escape is left as
        // it is.
        QTest::newRow("no closing parenthesis") << "(\\351" << -1 << "(\\351";
    }
    void escapesKeepEveryLaterOffset()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, after);
        const QString result = Cv7LcdMu::ReplaceCharInText(text, "\\351", QString(QChar(0xE9)), limit);
        QCOMPARE(result, after);
        // The length is compared in addition to the text because every position found later counts
        // on it.
        QCOMPARE(result.size(), text.size());
    }

    // The locator's block layout is the one of the image's position blocks.
    void layoutMatchesTheImageBlock()
    {
        using L = CPdfFieldLocator;
        // The locator writes into the block through a byte pointer and these offsets, not through
        // the struct's members. If a member moves in v7LcdMuPdfStruct, the layout has to follow,
        // or positions land in neighbouring fields without an error from the compiler.
        const L::Layout& l = L::standardLayout();
        QCOMPARE(int(l.pos[L::TotalRecords]), int(offsetof(v7LcdMuPdfStruct, posTotalRecords)));
        QCOMPARE(int(l.pos[L::Mkt]), int(offsetof(v7LcdMuPdfStruct, posMkt)));
        // Positions take two bytes, so element 12 of posGY lies 24 bytes after the first, and
        // alarm colour 4 lies 8 bytes after its first.
        QCOMPARE(int(l.pos[L::GY0 + 12]), int(offsetof(v7LcdMuPdfStruct, posGY) + 24));
        QCOMPARE(int(l.pos[L::AlarmColour0 + 4]), int(offsetof(v7LcdMuPdfStruct, posAlarmColour) + 8));
        QCOMPARE(int(l.pos[L::TripsRemaining]), int(offsetof(v7LcdMuPdfStruct, posTripsRemaining)));
        QCOMPARE(int(l.len[L::StoppedBy]), int(offsetof(v7LcdMuPdfStruct, lenStoppedBy)));
        QCOMPARE(int(l.len[L::MemoryUsed]), int(offsetof(v7LcdMuPdfStruct, lenMemoryUsed)));
        QCOMPARE(int(l.len[L::ALR]), int(offsetof(v7LcdMuPdfStruct, lenALR)));
        QCOMPARE(int(l.len[L::TripsRemaining]), int(offsetof(v7LcdMuPdfStruct, lenTripsRemaining)));
        QCOMPARE(int(l.bookmarkSize), int(offsetof(v7LcdMuPdfStruct, bookmarkSize)));
        QCOMPARE(int(l.alarmLineWidth), int(offsetof(v7LcdMuPdfStruct, alarmLineWidth)));
    }
};

// Location on real PDFs written by libharu the way the logger templates are.
class TestPdfFieldLocate : public QObject
{
    Q_OBJECT
    QString path() const { return testkit::home() + "/temp.pdf"; }

private slots:
    void locatesEveryFieldOfBothPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("before");  // text of the field in the written template
        using L = CPdfFieldLocator;
        // Both pages carry the same rows; the extremes are labelled by the quantity of the page,
        // so that label depends on the page number.
        for (int page = 1; page <= 2; ++page) {
            const QString kind = page == 1 ? "Temperature:" : "Humidity:";
            const struct {
                L::Field f;
                QString label;
                QString placeholder;
            } values[] = {
                {L::Battery, "Battery:", "xx005"},          {L::TotalRecords, "Total Records:", "xx0006"},
                {L::EH, "EH:", "xx0006"},                   {L::H, "H:", "xx0006"},
                {L::L, "L:", "xx0006"},                     {L::EL, "EL:", "xx0006"},
                {L::TripNumber, "Trip Number:", "xx005"},   {L::TripsRemaining, "Trips Remaining:", "xx005"},
                {L::Maximum, "Maximum " + kind, "xx000008"}, {L::Status, "Status:", "xx0000000012"},
                {L::StoppedBy, "Stopped by:", "xx0000000012"},
                {L::FileCreated, "File Created at:", "xx000000000000017"},
            };
            // The whole text, such as "Battery: xx005", is kept as one string; the test splits it
            // again at its last blank.
            for (const auto& v : values)
                QTest::addRow("%d %s", page, qPrintable(v.label)) << page << int(v.f) << v.label + " " + v.placeholder;
            // The last character of a graph label is a hexadecimal digit that gives the index: GTC
            // is element 12, GYA element 10.
            QTest::addRow("%d GD0", page) << page << int(L::GD0) << "GD0xx008";
            QTest::addRow("%d GTC", page) << page << int(L::GT0 + 12) << "GTCxx008";
            QTest::addRow("%d GYA", page) << page << int(L::GY0 + 10) << "GYA";
            QTest::addRow("%d HMax", page) << page << int(L::HMax) << "HMax.000011";
            QTest::addRow("%d HRange", page) << page << int(L::HRange) << "HRange......00017";
            QTest::addRow("%d ALR", page) << page << int(L::ALR) << "ALR05";
            QTest::addRow("%d colour EL", page) << page << int(L::AlarmColour0 + 4) << "0.99 0.99 0.995 rg";
            QTest::addRow("%d alarm text colour", page) << page << int(L::AlarmTextColour) << "0.99 0.99 0.996 rg";
        }
        // These two rows exist for page one alone. The mean kinetic temperature and the last value
        // labels are not located on the second page, as the next test shows.
        QTest::addRow("1 MKT") << 1 << int(L::Mkt) << "Mean Kinetic Temp: xx000008";
        QTest::addRow("1 GYC") << 1 << int(L::GY0 + 12) << "GYC";
    }
    void locatesEveryFieldOfBothPages()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(QString, before);
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        // Read before LocatePdfField, which rewrites the file in place and blanks the
        // placeholders. Positions are compared with this text, blanks with the new one.
        const QByteArray original = readFile(path());
        Cv7LcdMu d;
        prepare(d, sample, true, 10);
        QVERIFY(d.LocatePdfField(path()));
        const QByteArray written = readFile(path());

        using L = CPdfFieldLocator;
        const L::Block first{reinterpret_cast<uchar*>(&d.image.pdf), &L::standardLayout()};
        const L::Block b{reinterpret_cast<uchar*>(page == 1 ? &d.image.pdf : d.pdf2), &L::standardLayout()};
        const L::Field f = L::Field(field);
        const int len = b.len(f);
        // The position names the placeholder (value fields) or the whole graph text.
        const bool value = before.contains(' ') && !before.startsWith("0.99");
        const QByteArray placeholder = value ? before.section(' ', -1).toLatin1() : before.toLatin1();
        QCOMPARE(original.mid(b.pos(f), len), placeholder);
        if (value)
            QCOMPARE(original.mid(b.pos(f) - before.size() + placeholder.size(), before.size()), before.toLatin1());
        // The place found is now blank over its full width, ready to be written over.
        QCOMPARE(written.mid(b.pos(f), len), QByteArray(len, ' '));
        // The second page comes later in the file, so an equal or smaller position would mean that
        // the field of page one was found again.
        if (page == 2)
            QVERIFY(b.pos(f) > first.pos(f));
    }

    void secondPageKeepsWhatItDoesNotLocate()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        Cv7LcdMu d;
        prepare(d, sample, true, 10);
        // Filled with a pattern, so that an entry that is not written can be told from one set to
        // 0.
        std::memset(d.pdf2, 0xEE, sizeof *d.pdf2);
        QVERIFY(d.LocatePdfField(path()));
        QCOMPARE(int(d.pdf2->posMkt), 0xEEEE);
        QCOMPARE(int(d.pdf2->lenMkt), 0xEE);
        QCOMPARE(int(d.pdf2->posGY[11]), 0xEEEE);
        QCOMPARE(int(d.pdf2->posGY[12]), 0xEEEE);
        QCOMPARE(int(d.pdf2->reserved201), 0xEE);
        // The memory used is not looked for a second time; the second block gets the position and
        // length of the first.
        QCOMPARE(int(d.pdf2->posMemoryUsed), int(d.image.pdf.posMemoryUsed));
        QCOMPARE(int(d.pdf2->lenMemoryUsed), int(d.image.pdf.lenMemoryUsed));
        // The plot height differs between the blocks, 310 here against 312 in the first.
        QCOMPARE(int(d.pdf2->graphHeight), 310);
        QCOMPARE(int(d.image.pdf.graphHeight), 312);
    }

    void temperatureOnlyLeavesSecondBlock()
    {
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        Cv7LcdMu d;
        prepare(d, sample, false, 10);
        std::memset(d.pdf2, 0x5A, sizeof *d.pdf2);
        QVERIFY(d.LocatePdfField(path()));
        // The second block is compared as a whole, so not a single byte of it may change when
        // there is one channel only.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.pdf2), sizeof *d.pdf2),
                 QByteArray(sizeof *d.pdf2, 0x5A));
        // Guards against passing because nothing was located at all.
        QVERIFY(d.image.pdf.posBattery != 0);
    }

    // A light logger draws its light curve first, in the temperature graph: the second
    // block gets that curve and nothing else.
    void lightCurveGoesToTheSecondBlock()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;  // two curves, the first standing for the light curve
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        Cv7LcdMu d;
        prepare(d, sample, false, 10);
        d.image.status |= v7LcdMuStatus::LightChannel;
        // The first curve in the file now stands for light and belongs to the second block; the
        // second curve stands for temperature and belongs to the first.
        std::swap(d.markerCurve, d.markerCurve2);
        std::memset(d.pdf2, 0x5A, sizeof *d.pdf2);
        QVERIFY(d.LocatePdfField(path()));
        // graphStartPos lies four characters into the marker. In a marker of the form "123 456 m"
        // that is past the x value and its blank, where the y value begins.
        QCOMPARE(original.mid(d.pdf2->graphStartPos - 4, d.markerCurve2.size()), d.markerCurve2.toLatin1());
        // The height goes with the block and not with the curve: this is the first curve in the
        // file, yet it gets 310.
        QCOMPARE(int(d.pdf2->graphHeight), 310);
        QCOMPARE(original.mid(d.image.pdf.graphStartPos - 4, d.markerCurve.size()), d.markerCurve.toLatin1());
        QVERIFY(d.image.pdf.graphStartPos > d.pdf2->graphStartPos);
        // The alarm lines are taken from the temperature graph: 259 is one below the 260 at which
        // the second curve starts.
        QCOMPARE(original.mid(d.image.pdf.alarmLinePos[0], 3), QByteArray("259"));
        QCOMPARE(int(d.pdf2->posBattery), 0x5A5A);
        QCOMPARE(int(d.pdf2->histBarPos), 0x5A5A);
        QCOMPARE(int(d.pdf2->alarmLinePos[0]), 0x5A5A);
    }

    void graphMarkersOfBothPages()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        Cv7LcdMu d;
        prepare(d, sample, true, 10);
        QVERIFY(d.LocatePdfField(path()));
        const v7LcdMuPdfStruct* blocks[] = {&d.image.pdf, d.pdf2};
        const QString curves[] = {d.markerCurve, d.markerCurve2};
        const QString bars[] = {d.markerHistBar, d.markerHistBar2};
        const QString squares[] = {d.markerBookmark, d.markerBookmark2};
        // The y value at which each curve of the sample starts and the height its block is given,
        // page one first.
        const int curveY[] = {250, 260}, height[] = {312, 310};
        for (int p = 0; p < 2; ++p) {
            const v7LcdMuPdfStruct& b = *blocks[p];
            QCOMPARE(original.mid(b.graphStartPos - 4, curves[p].size()), curves[p].toLatin1());
            // Four characters after graphEndPos stands the S that strokes the curve.
            QCOMPARE(original.at(b.graphEndPos + 4), 'S');
            QCOMPARE(int(b.graphX), 100);
            // The origin may be negative and is stored in 16 bits: 250 - 312 = -62 becomes 65474,
            // and 260 - 310 = -50 becomes 65486.
            QCOMPARE(int(b.graphOriginY), (curveY[p] - height[p]) & 0xFFFF);
            // The four alarm lines lie 1 to 4 below the start of the curve, 249 down to 246 on
            // page one. The stored width is the length of that number as text, 3 characters, since
            // the text is what can be replaced.
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(original.mid(b.alarmLinePos[k], 3), QByteArray::number(curveY[p] - k - 1));
                QCOMPARE(int(b.alarmLineWidth[k]), 3);
                // The alarm lines are drawn ahead of the curve, so they have to be found in the
                // text before it.
                QVERIFY(b.alarmLinePos[k] < b.graphStartPos);
            }
            // histBarPos lies seven characters into the bar's marker, on the number for its
            // length. In the file that number is "-60"; the block keeps its text length, 3, and
            // the length without the sign, 60.
            QCOMPARE(original.mid(b.histBarPos - 7, bars[p].size()), bars[p].toLatin1());
            QCOMPARE(original.mid(b.histBarPos, b.histBarTextLen), QByteArray("-60"));
            QCOMPARE(int(b.histBarLength), 60);
            QCOMPARE(int(b.histBarTextLen), 3);
            QCOMPARE(original.mid(b.bookmarkPos, squares[p].size()), squares[p].toLatin1());
            QCOMPARE(int(b.bookmarkMarkerLen), squares[p].size());
            QCOMPARE(int(b.bookmarkSize), 10);
        }
        QVERIFY(d.pdf2->graphStartPos > d.image.pdf.graphStartPos);
    }

    // The written template is still a sound PDF of the same length, with our producer.
    void rewriteKeepsLengthAndProducer()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        // The library's own producer text has to be in the sample, or its absence further down
        // would prove nothing.
        QVERIFY(original.contains("/Producer (" BRELVANA_HARU_PRODUCER ")"));
        Cv7LcdMu d;
        prepare(d, sample, true, 10);
        // Has to be asked before the rewrite or after it with the same result, as the length does
        // not change.
        QCOMPARE(d.SetPdfFileNameAndSize(path()), quint32(original.size()));
        QVERIFY(d.LocatePdfField(path()));
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), original.size());
        // The new producer is filled up with blanks to the length of the old one, so the offsets
        // in the cross-reference table still hold.
        QVERIFY(written.contains("/Producer (Brelvana Manager 1.26.01   )"));
        QVERIFY(!written.contains("Haru Free PDF Library"));
        QCOMPARE(written.right(4), original.right(4));
        int rc = -1;
        run("qpdf", {"--check", path()}, &rc);
        // qpdf ends with 0 when it has neither errors nor warnings, so a table that is merely
        // repairable fails here as well.
        QCOMPARE(rc, 0);
        QVERIFY(run("pdfinfo", {path()}).contains("Brelvana Manager 1.26.01"));
        const QString text = run("pdftotext", {path(), "-"});
        QVERIFY(text.contains("Battery:"));
        // The labels stay readable in the page while the placeholders and graph texts are gone.
        QVERIFY(!text.contains("xx005"));
        QVERIFY(!text.contains("GD0"));
        // A file that does not exist gives size 0, but its path is remembered all the same.
        QCOMPARE(d.SetPdfFileNameAndSize(testkit::home() + "/missing.pdf"), 0u);
        QCOMPARE(d.pdfFilePath, testkit::home() + "/missing.pdf");
    }

    void escapesBeforeTheImageOnly()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;
        sample.withImage = true;
        sample.extraPage1Text = QString::fromLatin1("R\xE9sum\xE9 (d\xE9tail)");
        sample.extraPage2Text = QString::fromLatin1("Pr\xE9vu");
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        // Makes sure that the library did write the accented letters as octal escapes, which is
        // the case under test.
        QVERIFY(original.contains("(R\\351sum\\351 \\050d\\351tail\\051)"));
        Cv7LcdMu d;
        prepare(d, sample, true, 10);
        QVERIFY(d.LocatePdfField(path()));
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), original.size());
        // Three escapes shrink from four characters to one, leaving nine blanks at the end of the
        // string. The escaped parentheses \050 and \051 stay, because written out they would
        // change the structure of the string.
        QVERIFY(written.contains("(R\xE9sum\xE9 \\050d\xE9tail\\051         )"));
        // The text of page two comes after the image in the file and keeps its escape.
        QVERIFY(written.contains("(Pr\\351vu)"));
        // Offsets after the normalised string still match the original file.
        QCOMPARE(original.mid(d.pdf2->graphStartPos - 4, d.markerCurve2.size()), d.markerCurve2.toLatin1());
        int rc = -1;
        run("qpdf", {"--check", path()}, &rc);
        QCOMPARE(rc, 0);
    }

    void withoutTripLimitTripsRemainingStays()
    {
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        Cv7LcdMu d;
        prepare(d, sample, false, 0xFFFF);
        // Values put in by hand; they have to survive, and the placeholder has to stay visible in
        // the file.
        d.image.pdf.posTripsRemaining = 1234;
        d.image.pdf.lenTripsRemaining = 7;
        QVERIFY(d.LocatePdfField(path()));
        QCOMPARE(int(d.image.pdf.posTripsRemaining), 1234);
        QCOMPARE(int(d.image.pdf.lenTripsRemaining), 7);
        QVERIFY(readFile(path()).contains("(Trips Remaining: xx005)"));
    }

    // A marker or placeholder that is not there fails the location; nothing is
    // computed from the failed search, everything else is still located.
    void missingItemsFailWithoutInventedPositions_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("curve") << "curve";
        QTest::newRow("bar") << "bar";
        QTest::newRow("square") << "square";
        QTest::newRow("label") << "label";
    }
    void missingItemsFailWithoutInventedPositions()
    {
        QFETCH(QString, what);
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        if (what == "label") {
            QByteArray bytes = readFile(path());
            // The label is changed in the file, whereas the other three cases ask the driver for a
            // marker that the sample does not contain.
            bytes.replace("(Battery: xx005)", "(Charge: xx005)");
            QVERIFY(writeFile(path(), bytes));
        }
        Cv7LcdMu d;
        prepare(d, sample, false, 10);
        if (what == "curve")
            d.markerCurve = "123 456 m\n124 456 l\n";
        if (what == "bar")
            d.markerHistBar = "1 2 -60 8 re\n";
        if (what == "square")
            d.markerBookmark = "9 9 10 10";
        // A pattern again, so that a position never written reads as 0x7777.
        std::memset(&d.image.pdf, 0x77, sizeof d.image.pdf);
        QVERIFY(!d.LocatePdfField(path()));
        const v7LcdMuPdfStruct& b = d.image.pdf;
        // Each line works both ways: the item left out keeps the pattern, and in the other three
        // cases the same item must have been found. The alarm lines go with the curve, as they are
        // searched for relative to it.
        QCOMPARE(int(b.graphStartPos) == 0x7777, what == "curve");
        QCOMPARE(int(b.alarmLinePos[0]) == 0x7777, what == "curve");
        QCOMPARE(int(b.histBarPos) == 0x7777, what == "bar");
        QCOMPARE(int(b.bookmarkPos) == 0x7777, what == "square");
        QCOMPARE(int(b.posBattery) == 0x7777, what == "label");
        QVERIFY(b.posStatus != 0x7777);
        // The file is written even when the location fails, with the new producer in it.
        QVERIFY(readFile(path()).contains("Brelvana Manager"));
    }

    void unreadableTemplateChangesNothing()
    {
        Cv7LcdMu d;
        // The complete image is filled and compared, not just the position block, and the failed
        // call must not create the file either.
        std::memset(&d.image, 0x33, sizeof d.image);
        const QByteArray before(reinterpret_cast<const char*>(&d.image), sizeof d.image);
        QVERIFY(!d.LocatePdfField(testkit::home() + "/none.pdf"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.image), sizeof d.image), before);
        QVERIFY(!QFile::exists(testkit::home() + "/none.pdf"));
    }

    void creationTimeFromTheVolumePdf_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QDateTime>("expected");
        // The PDF gives the day first and a two-digit year: 05/03/24 is 5 March 2024.
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 55));
        QTest::newRow("english") << QByteArray("BT (File Created at: 05/03/24 14:07:55) Tj ET") << false << t;
        QTest::newRow("translated") << QByteArray("BT (Fichier cr\xE9\xE9 le: 05/03/24 14:07:55) Tj ET") << true << t;
        // A PDF written in English has to be read under another language too, so the untranslated
        // label counts as well.
        QTest::newRow("english under a translation") << QByteArray("(File Created at: 05/03/24 14:07:55)") << true
                                                     << t;
        // A field that is located but not yet filled yields an invalid time, the same as a PDF
        // without the label.
        QTest::newRow("still blank") << QByteArray("(File Created at:                  )") << false << QDateTime();
        QTest::newRow("no label") << QByteArray("(Battery: 100%)") << false << QDateTime();
    }
    void creationTimeFromTheVolumePdf()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, french);
        QFETCH(QDateTime, expected);
        FrenchLabels labels;
        // installTranslator only keeps the pointer, so labels has to live until it is removed
        // again below.
        if (french)
            QVERIFY(QCoreApplication::installTranslator(&labels));
        const QString volume = testkit::volumes() + "/LOGGER";
        QDir().mkpath(volume);
        QVERIFY(writeFile(volume + "/DATA.PDF", content));
        Cv7LcdMu d;
        // The argument is the path of the data file; the PDF beside it with the same base name is
        // read, and the data file itself does not exist here.
        const QDateTime got = d.ExtractDateTimeFromPdf(volume + "/DATA.VTD");
        QCoreApplication::removeTranslator(&labels);
        QCOMPARE(got, expected);
        // There is no OTHER.PDF in the folder, which gives an invalid time and not that of
        // DATA.PDF.
        QVERIFY(!d.ExtractDateTimeFromPdf(volume + "/OTHER.VTD").isValid());
    }
    // The logger-volume tool writes the PDF's creation time as the firmware does.
    void creationTimeFromAToolVolume_data()
    {
        QTest::addColumn<QDateTime>("created");
        QTest::newRow("2024") << QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30));
        // The two-digit year 31 has to come back as 2031, and single digits need their leading
        // zeros.
        QTest::newRow("2031, single digits") << QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5));
    }
    void creationTimeFromAToolVolume()
    {
        QFETCH(QDateTime, created);
        LoggerVolume::Params p;
        p.start = created;
        p.temperatures = {20.0, 21.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!path.isEmpty());
        Cv7LcdMu d;
        QCOMPARE(d.ExtractDateTimeFromPdf(path), created);
    }
};

namespace {

// A recording of one temperature (and optionally one humidity) sample a minute.
loggerStruct recording(Cv7LcdMu& d, const QList<double>& temps, const QList<double>& hums = {})
{
    // Builds the recording and sets the parts of the driver's image that the graph functions use
    // with it, so the driver passed in and the log returned belong together. Some tests pass light
    // values as the second series.
    loggerStruct log;
    log.nbWordPerRec = hums.isEmpty() ? 1 : 2;
    QList<double> times;
    for (int i = 0; i < temps.size(); ++i)
        times << 1700000000.0 + 60 * i;
    log.xData << times;
    log.yData << temps;
    if (!hums.isEmpty())
        log.yData << hums;
    // nbRec counts words, not samples: three temperatures with three humidities make 6. It holds
    // 16 bits, which limits a recording made here to 65535 words.
    d.image.nbRec = quint16(temps.size() * log.nbWordPerRec);
    d.image.pdf.graphHeight = 312;
    d.image.pdf.histBarLength = 60;
    // The sensor range in whole degrees, used for the axis when there are no records or the range
    // is fixed.
    d.image.intTemp.rangeLow = -40;
    d.image.intTemp.rangeHigh = 80;
    return log;
}

}  // namespace

// The graph numbers of the PDF reports.
class TestPdfGraphData : public QObject
{
    Q_OBJECT
private slots:
    void valueAxis_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("records");
        // The extremes are hundredths of a degree Celsius or of a percent, as in the image; the
        // three axis columns are whole units of the display.
        QTest::addColumn<int>("low");   // hundredths
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("step");
        QTest::newRow("no records, temperature") << 0 << true << false << 0 << 0 << 0 << -40 << 80 << 10;
        // The temperature range in the humidity graph's ten divisions, so its labels name its ticks.
        QTest::newRow("no records, humidity") << 1 << true << false << 0 << 0 << 0 << -40 << 80 << 12;
        QTest::newRow("fixed range") << 0 << true << true << 100 << 2137 << 2480 << -40 << 80 << 10;
        // The extremes widen to whole bounds, 21 and 25. A spread of 4 fits twelve divisions of 1,
        // and six of them on each side of the centre 23 give 17 to 29.
        QTest::newRow("21.37 to 24.80 C") << 0 << true << false << 100 << 2137 << 2480 << 17 << 29 << 1;
        QTest::newRow("21.37 to 24.80 in F") << 0 << false << false << 100 << 2137 << 2480 << 67 << 79 << 1;
        // The top bound is -18, not -19 under the maximum: spread 13, step 2, centre -24.
        QTest::newRow("-30.50 to -18.20") << 0 << true << false << 100 << -3050 << -1820 << -36 << -12 << 2;
        // Bounds of -6 and 0 have their centre at -3, and six divisions of 1 on each side give -9
        // to 3. The low bound goes down from -5.75, away from zero.
        QTest::newRow("-5.75 to -0.25") << 0 << true << false << 100 << -575 << -25 << -9 << 3 << 1;
        // 70 over twelve divisions is 5.8, rounded up to 6; twelve times 6 from the bottom value 0
        // reaches 72.
        QTest::newRow("spread of 70") << 0 << true << false << 100 << 0 << 7000 << 0 << 72 << 6;
        // 40 over twelve divisions is rounded up to 4; centred on 20 that makes -4 to 44.
        QTest::newRow("spread of 40") << 0 << true << false << 100 << 0 << 4000 << -4 << 44 << 4;
        // A wide spread: the step rounded up, so the top label reaches 95.
        QTest::newRow("humidity 20 to 95") << 1 << true << false << 100 << 2000 << 9500 << 20 << 100 << 8;
        QTest::newRow("humidity 40 to 60") << 1 << true << false << 100 << 4000 << 6000 << 40 << 60 << 2;
        // Centred on a multiple of 2 the axis would end at 64 below 65: the step grows.
        QTest::newRow("humidity 45 to 65") << 1 << true << false << 100 << 4500 << 6500 << 39 << 69 << 3;
        // 24 over twelve divisions is exactly 2, but centred on 12 the axis would run from 0 to 24
        // and miss 25. With a step of 3 it runs from -6 to 30. The row below is the same case
        // under zero.
        QTest::newRow("1 to 25") << 0 << true << false << 100 << 100 << 2500 << -6 << 30 << 3;
        QTest::newRow("-25 to -1") << 0 << true << false << 100 << -2500 << -100 << -30 << 6 << 3;
        // Equal extremes still get a step of 1, so the axis never shrinks to nothing: 20 less 6 to
        // 20 plus 6.
        QTest::newRow("flat at 20") << 0 << true << false << 100 << 2000 << 2000 << 14 << 26 << 1;
        // 25.90 C is 78.62 F: the top bound goes up to 79, not down to 78.
        QTest::newRow("20.10 to 25.90 in F") << 0 << false << false << 100 << 2010 << 2590 << 67 << 79 << 1;
    }
    void valueAxis()
    {
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(bool, fixed);
        QFETCH(int, records);
        QFETCH(int, low);
        QFETCH(int, high);
        Cv7LcdMu d;
        // Called for the sensor range it sets; the record count is put in afterwards, and the
        // extremes go straight into the channel.
        recording(d, {});
        d.settings.modeCelsius = celsius;
        d.image.status = fixed ? quint32(v7LcdMuStatus::FixedGraphRange) : 0u;
        d.image.nbRec = quint16(records);
        channelStruct& ch = channel == 0 ? d.image.intTemp : d.image.intHum;
        ch.min = qint16(low);
        ch.max = qint16(high);
        d.CalculateGraphPdf(channel);
        QTEST(d.graphYMin, "axisMin");
        QTEST(d.graphYMax, "axisMax");
        QTEST(d.graphYStep, "step");
    }

    // Every axis holds the values it is made for, from the whole bounds around them, and
    // its labels min + i x step name its ticks (max = min + divisions x step); a narrow
    // one keeps its labels on multiples of the step. For every pair of bounds from -60
    // to 240 apart: temperature in C and F, humidity, humidity within a sensor range,
    // and fixed ranges.
    void axisHoldsItsValues()
    {
        QStringList wrong;
        // Notes a failure instead of stopping, so one run shows how many pairs are wrong and which
        // come first.
        auto check = [&](const CPdfGraphScale::Axis& a, double lo, double hi, int divisions, bool aligned,
                         const QString& what) {
            if (a.step < 1 || a.min > lo || a.max < hi || a.max != a.min + divisions * a.step ||
                (aligned && a.min % a.step != 0))
                wrong << QString("%1 %2..%3: axis %4..%5 step %6").arg(what).arg(lo).arg(hi).arg(a.min).arg(a.max).arg(a.step);
        };
        // 171 lower bounds times 241 spreads, passed as whole degrees or percent.
        for (int lo = -60; lo <= 110; ++lo)
            for (int d = 0; d <= 240; ++d) {
                const int hi = lo + d;
                // Labels on multiples of the step are asked for only below a spread of 59, for
                // humidity below 51; wider ones may start anywhere, as 0 to 70 in percent or -4 to
                // 44 would not show.
                check(CPdfGraphScale::temperatureAxis(lo, hi, false), lo, hi, 12, d < 59, "C");
                // The bounds go in as Celsius while the axis comes out in Fahrenheit, so the
                // values compared with it are converted here.
                check(CPdfGraphScale::temperatureAxis(lo, hi, true), lo * 9.0 / 5.0 + 32.0, hi * 9.0 / 5.0 + 32.0, 12, false, "F");
                check(CPdfGraphScale::humidityAxis(lo, hi), lo, hi, 10, d < 51, "RH");
                // The bounds also go beyond the sensor range of 0 to 100, and the axis still has
                // to hold them.
                check(CPdfGraphScale::humidityAxisInRange(lo, hi, 0, 100), lo, hi, 10, d < 51, "RH in 0..100");
                // A fixed range without any width has no step of at least 1 to be checked.
                if (d > 0) {
                    check(CPdfGraphScale::fixedAxis(lo, hi, 12), lo, hi, 12, false, "fixed 12");
                    check(CPdfGraphScale::fixedAxis(lo, hi, 10), lo, hi, 10, false, "fixed 10");
                }
            }
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 wrong, first: ").arg(wrong.size()) + wrong.mid(0, 8).join("; ")));
    }

    // The recorded extremes, in hundredths, lie within the whole bounds taken from them
    // and so on the axis: below 0, on 0 and above, on whole units and between them.
    void axisHoldsRecordedExtremes()
    {
        QStringList wrong;
        // 37 has no factor in common with 100, so the lower value passes through every possible
        // remainder of a whole unit, on both sides of zero.
        for (int m = -6037; m <= 12500; m += 37)
            for (int d = 0; d <= 9000; d += 113) {
                const int lo = CPdfGraphScale::lowBound(m), hi = CPdfGraphScale::highBound(m + d);
                // When the bounds are already wrong, the axes made from them would fail too, and
                // the pair would be reported more than once.
                if (lo * 100 > m || hi * 100 < m + d) {
                    wrong << QString("%1..%2: bounds %3..%4").arg(m).arg(m + d).arg(lo).arg(hi);
                    continue;
                }
                for (bool humidity : {false, true}) {
                    const CPdfGraphScale::Axis a =
                        humidity ? CPdfGraphScale::humidityAxis(lo, hi) : CPdfGraphScale::temperatureAxis(lo, hi, false);
                    if (a.min * 100 > m || a.max * 100 < m + d)
                        wrong << QString("%1..%2: axis %3..%4").arg(m).arg(m + d).arg(a.min).arg(a.max);
                }
            }
        // Here the bounds must also be tight, less than one unit away from the value: -1901 lies
        // between -20 and -19, and -2000 gives -20 for both.
        for (int m : {-2000, -1999, -1901, -100, -99, -1, 0, 1, 99, 100, 101})
            if (CPdfGraphScale::lowBound(m) * 100 > m || CPdfGraphScale::highBound(m) * 100 < m ||
                CPdfGraphScale::lowBound(m) * 100 <= m - 100 || CPdfGraphScale::highBound(m) * 100 >= m + 100)
                wrong << QString("%1: bounds %2..%3").arg(m).arg(CPdfGraphScale::lowBound(m)).arg(CPdfGraphScale::highBound(m));
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 wrong, first: ").arg(wrong.size()) + wrong.mid(0, 8).join("; ")));
    }

    void manualRangeIsTakenInWholeUnits()
    {
        Cv7LcdMu d;
        // The recorded 20.0 lies outside the manual range and has no influence: the axis is
        // centred on 22, six divisions of 1 to each side.
        recording(d, {20.0});
        d.pdfRangeManual[0] = true;
        d.pdfRangeMin[0] = 21.7;
        d.pdfRangeMax[0] = 24.9;  // 21 .. 24: step 1 around 22
        d.CalculateGraphPdf(0);
        QCOMPARE(d.graphYMin, 16);
        QCOMPARE(d.graphYMax, 28);
    }

    void histogram_data()
    {
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("bars");  // bin, length pairs; the others 0
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("rangeText");
        // A bin is half a division wide. With an axis from 17 in steps of 1, 23.1 to 23.3 fall
        // into bin (23.1 - 17) / 0.5 = 12 and 20.0 into bin 6. The fullest bin gets the full bar
        // of 60, the other 1/3 of it, and the range text names the fullest bin's bounds.
        QTest::newRow("fullest bin") << QList<double>{23.1, 23.2, 23.3, 20.0} << 0 << true << 17 << 1
                                     << QList<int>{12, 60, 6, 20} << "Max. #3" << QString::fromUtf8("+23.0/+23.5°C");
        // Samples in the lowest bin are not counted, so there is no bar and the count is 0, while
        // the text still names that bin's range.
        QTest::newRow("lowest half division only") << QList<double>{17.1, 17.2} << 0 << true << 17 << 1
                                                   << QList<int>{} << "Max. #0" << QString::fromUtf8("+17.0/+17.5°C");
        // 5.0 and 40.0 lie off the axis of 17 to 29 and are dropped, not added to the outermost
        // bins.
        QTest::newRow("outside the axis") << QList<double>{5.0, 40.0, 20.0} << 0 << true << 17 << 1
                                          << QList<int>{6, 60} << "Max. #1" << QString::fromUtf8("+20.0/+20.5°C");
        QTest::newRow("negative bounds") << QList<double>{-30.0, -29.9} << 0 << true << -31 << 1
                                         << QList<int>{2, 60} << "Max. #2" << QString::fromUtf8("-30.0/-29.5°C");
        QTest::newRow("bound below 0.10 has no sign") << QList<double>{0.05} << 0 << true << -6 << 1
                                                      << QList<int>{12, 60} << "Max. #1"
                                                      << QString::fromUtf8("0.0/+0.5°C");
        QTest::newRow("bound between -1 and 0 keeps its minus")
            << QList<double>{-0.3} << 0 << true << -6 << 1 << QList<int>{11, 60} << "Max. #1"
            << QString::fromUtf8("-0.5/0.0°C");
        // The samples of the log are already in the display unit: 73.4 is Fahrenheit here, unlike
        // the extremes in the image, which stay in Celsius.
        QTest::newRow("Fahrenheit") << QList<double>{73.4} << 0 << false << 67 << 1 << QList<int>{12, 60}
                                    << "Max. #1" << QString::fromUtf8("+73.0/+73.5°F");
        // A step of 4 makes bins of 2: 52.0 and 53.0 fall into bin 11, 54.5 into bin 12 with half
        // the bar.
        QTest::newRow("humidity") << QList<double>{52.0, 53.0, 54.5} << 1 << true << 30 << 4
                                  << QList<int>{11, 60, 12, 30} << "Max. #2" << "+52.0/+54.0%";
    }
    void histogram()
    {
        QFETCH(QList<double>, samples);
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(int, axisMin);
        QFETCH(int, step);
        QFETCH(QList<int>, bars);
        Cv7LcdMu d;
        loggerStruct log = channel == 0 ? recording(d, samples) : recording(d, samples, samples);
        d.settings.modeCelsius = celsius;
        d.graphYMin = axisMin;
        d.graphYStep = step;
        // Twelve divisions of two bins each account for the 24 bins compared below.
        d.graphYMax = axisMin + 12 * step;
        d.CreateHistPdf(&log, channel);
        // Bins the row does not name are expected to be 0, so a sample counted in the wrong place
        // fails the test.
        int expected[24] = {};
        for (int i = 0; i + 1 < bars.size(); i += 2)
            expected[bars.at(i)] = bars.at(i + 1);
        for (int b = 0; b < 24; ++b)
            QCOMPARE(d.histBins[b], expected[b]);
        QTEST(d.histMaxText, "maxText");
        QTEST(d.histRangeText, "rangeText");
    }

    void histogramGuards()
    {
        Cv7LcdMu d;
        loggerStruct log = recording(d, {20.0, 21.0});
        // An axis without width and a step of 0, both of which the functions divide by or scale
        // with; they have to return plain results instead.
        d.graphYMin = d.graphYMax = 20;
        d.graphYStep = 0;  // a fixed range narrower than twelve degrees
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histMaxText, QString("Max. #0"));
        // With no words per record the number of samples cannot be worked out by division, and the
        // result has to be an empty histogram.
        log.nbWordPerRec = 0;
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histMaxText, QString("Max. #0"));
        d.image.nbRec = 0;
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histRangeText, QString(" "));
        int low = -7, high = -7;
        // The height is 0 for want of data and is returned as 1, the smallest height of a column.
        QCOMPARE(d.GetDataMinMaxForGraph(&log, 0, 0, &low, &high), 1);  // raised from 0
        QCOMPARE(d.Val2Graph(2000), 0);
        QCOMPARE(d.Hum2Graph(2000), 0);
    }

    // A damaged bar length (65535) times a full bar of a long recording passed the
    // int range; the bar is the exact length kept to 16 bits.
    void histogramWithADamagedBarLength()
    {
        QList<double> temps;
        for (int i = 0; i < 50000; ++i)
            temps << (i < 10000 ? 20.0 : 23.1);
        Cv7LcdMu d;
        loggerStruct log = recording(d, temps);
        // 65535 * 40000 is 2,621,400,000 and exceeds the 2,147,483,647 an int can hold.
        d.image.pdf.histBarLength = 65535;
        d.graphYMin = 17, d.graphYMax = 29, d.graphYStep = 1;
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histMaxText, QString("Max. #40000"));
        // Cut to 16 signed bits, the full bar of 65535 reads as -1. The smaller bar is 65535 / 4,
        // rounded down to 16383, and fits.
        QCOMPARE(d.histBins[12], int(qint16(65535)));
        QCOMPARE(d.histBins[6], 65535 * 10000 / 40000);
    }

    // 1,800 samples: a column takes its first sample and the three after it; 600 or
    // fewer: one sample, not clamped.
    void columnHeights_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Heights are hundredths above the axis minimum, scaled to the 312 points of the plot over
        // an axis of 1200 hundredths: 600 * 312 / 1200 = 156.
        QTest::newRow("one sample a column") << 600 << 5 << (2300 - 1700) * 312 / 1200 << (2300 - 1700) * 312 / 1200;
        // With a single sample in the column the height may pass the plot: 1800 * 312 / 1200 =
        // 468.
        QTest::newRow("one sample above the axis") << 600 << 7 << (3500 - 1700) * 312 / 1200
                                                   << (3500 - 1700) * 312 / 1200;
        // The lowest sample, 18.0, gives 100 * 312 / 1200 = 26; the highest, 35.0, is held at the
        // top of the plot, 312.
        QTest::newRow("four samples a column") << 1800 << 1 << (1800 - 1700) * 312 / 1200 << 312;
        // A sample exactly on the minimum would have height 0 and is raised to 1.
        QTest::newRow("on the axis minimum") << 600 << 9 << 1 << 1;
    }
    void columnHeights()
    {
        QFETCH(int, count);
        QFETCH(int, column);
        QList<double> temps;
        for (int i = 0; i < count; ++i)
            temps << 23.0;
        // 1,800 samples over 600 columns advance by three a column, so column 1 starts at sample
        // 3.
        const int first = count == 1800 ? 3 * column : column;
        if (count == 1800) {
            // Column 1 reads samples 3 to 6, and sample 6 is also the first of column 2, so
            // neighbouring columns meet. Sample 7 lies outside; if it were read, its 10.0 would
            // pull the low end down.
            temps[first + 1] = 18.0;
            temps[first + 3] = 35.0;  // clamped to the axis maximum
            temps[first + 4] = 10.0;  // next column
        } else if (column == 7) {
            temps[first] = 35.0;
        } else if (column == 9) {
            temps[first] = 17.0;
        }
        Cv7LcdMu d;
        loggerStruct log = recording(d, temps);
        d.graphYMin = 17, d.graphYMax = 29, d.graphYStep = 1;
        int low = 0, high = 0;
        const int result = d.GetDataMinMaxForGraph(&log, column, 0, &low, &high);
        QCOMPARE(result, low);
        QTEST(low, "low");
        QTEST(high, "high");
    }

    void otherChannelsAndShortSeriesGetNoHeights()
    {
        Cv7LcdMu d;
        loggerStruct log = recording(d, {23.0, 24.0});
        d.graphYMin = 17, d.graphYMax = 29, d.graphYStep = 1;
        // A value no height can take, to show that the outputs are not touched for a channel that
        // has no series or is not the one asked for.
        int low = -7, high = -7;
        d.GetDataMinMaxForGraph(&log, 0, 2, &low, &high);
        d.GetDataMinMaxForGraph(&log, 0, 1, &low, &high);  // no humidity series
        d.GetLightDataMinMaxForGraph(&log, 0, 0, &low, &high);
        QCOMPARE(low, -7);
        QCOMPARE(high, -7);
        // The multi-logger graph lays the axis on the 360 points of its ticks.
        bool any = false;
        // Column 649 shows the second sample, 24.0, and 700 * 360 / 1200 makes 210.
        d.GetDataMinMaxForGraphMulti(&log, 649, 0, &low, &high, &any);
        QCOMPARE(high, (2400 - 1700) * 360 / 1200);
        QVERIFY(any);
    }

    void lightHeightsAreClamped()
    {
        // Values on both sides of the light axis of 0 to 240. With two samples a column, both ends
        // show up in one column and are held at 0 and at the full height of 312.
        QList<double> light;
        for (int i = 0; i < 1200; ++i)
            light << (i % 2 ? 300.0 : -5.0);
        Cv7LcdMu d;
        loggerStruct log = recording(d, light, light);
        int low = 0, high = 0;
        d.GetLightDataMinMaxForGraph(&log, 10, 1, &low, &high);
        QCOMPARE(low, 0);
        QCOMPARE(high, 312);
    }

    // A column of one light sample is bounded to 0-240 like any other (49152 lux stays
    // at the top of the plot), and a damaged graph height (65535) stays within int.
    void lightHeightOfADamagedGraphHeight()
    {
        // 600 samples make one a column, so column 10 is the bright sample and column 11 an
        // ordinary one.
        QList<double> light;
        for (int i = 0; i < 600; ++i)
            light << (i == 10 ? 49152.0 : 100.0);
        Cv7LcdMu d;
        loggerStruct log = recording(d, light, light);
        d.image.pdf.graphHeight = 65535;
        int low = 0, high = 0;
        d.GetLightDataMinMaxForGraph(&log, 10, 1, &low, &high);
        QCOMPARE(high, 65535);
        QCOMPARE(low, high);
        d.GetLightDataMinMaxForGraph(&log, 11, 1, &low, &high);
        // 100 of 240 at this height is 27306, rounded down.
        QCOMPARE(high, 100 * 65535 / 240);
    }

    void heightsAndLabels()
    {
        Cv7LcdMu d;
        recording(d, {20.0});
        d.settings.modeCelsius = false;
        // 25.00 C is 77 F, 45 above the minimum on an axis 72 long: 45 * 312 / 72 = 195.
        d.graphYMin = 32, d.graphYMax = 104, d.graphYStep = 6;
        QCOMPARE(d.Val2Graph(2500), 195);
        QCOMPARE(d.Val2GraphBookmark(2500), 195);
        d.graphYMin = 0, d.graphYMax = 100;
        QCOMPARE(d.Hum2Graph(5000), 155);
        const QDateTime start(QDate(2024, 3, 5), QTime(0, 0));
        // Without a manual range the time axis runs from the start to the stop of the recording in
        // twelve equal parts, so of twelve hours tick 6 is six hours in.
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(start);
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(start.addSecs(12 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(0, 0), start);
        QCOMPARE(d.CalculateGraphDateTime(6, 0), start.addSecs(6 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(12, 1), start.addSecs(12 * 3600));
        // The manual window is kept per channel. For channel 1 it now replaces the recorded times:
        // 3/12 of one day is 6 hours after its start.
        d.pdfRangeManual[1] = true;
        d.pdfRangeStart[1] = start.addDays(1);
        d.pdfRangeEnd[1] = start.addDays(2);
        QCOMPARE(d.CalculateGraphDateTime(3, 1), start.addDays(1).addSecs(6 * 3600));
    }

    // A manual time window narrows the histogram to the samples inside it.
    void manualWindowHistogram()
    {
        QList<double> temps;
        for (int i = 0; i < 100; ++i)
            temps << (i < 50 ? 20.0 : 25.0);
        Cv7LcdMu d;
        loggerStruct log = recording(d, temps);
        d.graphYMin = 17, d.graphYMax = 29, d.graphYStep = 1;
        d.pdfRangeManual[0] = true;
        // The samples are a minute apart, and the extra 30 seconds keep both ends of the window
        // off a sample. Samples 61 to 80 lie inside, twenty of them and all 25.0, which is bin (25
        // - 17) / 0.5 = 16.
        d.pdfRangeStart[0] = QDateTime::fromSecsSinceEpoch(1700000000 + 60 * 60 + 30);
        d.pdfRangeEnd[0] = QDateTime::fromSecsSinceEpoch(1700000000 + 60 * 80 + 30);
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histMaxText, QString("Max. #20"));
        QCOMPARE(d.histBins[16], 60);
        QCOMPARE(d.histBins[6], 0);
    }
};

// The logger-volume tool plays the firmware: it fills the located fields in place.
class TestLoggerPdfFill : public QObject
{
    Q_OBJECT

    // Whether every byte that differs between two files lies inside a located field.
    static bool changesOnlyInFields(const QByteArray& a, const QByteArray& b, const v7LcdMuImage& image)
    {
        using L = CPdfFieldLocator;
        // A block takes a pointer to bytes that may be changed, so it is laid over a copy and the
        // caller's image stays const.
        v7LcdMuImage copy = image;
        const L::Block blocks[] = {{reinterpret_cast<uchar*>(&copy.pdf), &L::standardLayout()},
                                   {reinterpret_cast<uchar*>(&copy.pdf2), &L::standardLayout()}};
        // Both files must have the same length, which the caller compares beforehand.
        for (int i = 0; i < a.size(); ++i) {
            if (a.at(i) == b.at(i))
                continue;
            bool inside = false;
            // A byte may belong to a field of either page. A negative position stands for a field
            // the block does not have and is passed over.
            for (const L::Block& blk : blocks)
                for (int f = 0; f < L::FieldCount && !inside; ++f)
                    inside = blk.pos(L::Field(f)) >= 0 && i >= blk.pos(L::Field(f)) &&
                             i < blk.pos(L::Field(f)) + blk.len(L::Field(f));
            if (!inside)
                return false;
        }
        return true;
    }

private slots:
    void toolFillsTheLocatedFieldsInPlace()
    {
        QProcess tool;
        // Makes a volume with two channels, three samples and a PDF that is still a template:
        // fields located and blanked, no values yet.
        tool.start(testkit::builtProgram("loggervolume"),
                   {"make", testkit::volumes(), "--model", "v7LcdMuH", "--temps", "20.5,21,22.25", "--hums",
                    "40,45,50", "--template"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        // The tool prints the path of the data file it wrote, and everything below starts from
        // that.
        const QString dataPath = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        const QString pdf = Cv7LcdMu::PdfPathOf(dataPath);
        v7LcdMuImage image;
        int header = 0;
        QVERIFY(LoggerPdfFiller::readImage(dataPath, &image, &header, nullptr));
        const QByteArray before = readFile(pdf);
        // The image holds the size of the PDF, so it has to match the file on the volume.
        QCOMPARE(int(image.pdfSize), before.size());
        QCOMPARE(before.mid(image.pdf.posFileCreated, image.pdf.lenFileCreated), QByteArray(17, ' '));

        // The second run works on the finished volume and writes the values into the blanks, with
        // a given clock so that the creation time is known.
        tool.start(testkit::builtProgram("loggervolume"),
                   {"fill", testkit::volumes() + "/v7LcdMu", "--clock", "2024-03-05T14:07:55"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray after = readFile(pdf);
        QCOMPARE(after.size(), before.size());
        QVERIFY(changesOnlyInFields(before, after, image));
        QCOMPARE(after.mid(image.pdf.posFileCreated, 17), QByteArray("05/03/24 14:07:55"));
        // The real template: "Total Records:" holds a five-character field.
        QCOMPARE(int(image.pdf.lenTotalRecords), 5);
        // Values start at the left of their field and are filled up with blanks, so nothing of the
        // template shows through.
        QCOMPARE(after.mid(image.pdf.posTotalRecords, image.pdf.lenTotalRecords), QByteArray("3    "));
        QCOMPARE(after.mid(image.pdf2.posFileCreated, 17), QByteArray("05/03/24 14:07:55"));
        QCOMPARE(after.mid(image.pdf2.posTotalRecords, image.pdf2.lenTotalRecords), QByteArray("3    "));
        // The axis is worked out again from the same image: the topmost value label in the PDF has
        // to be the axis maximum the driver computes.
        Cv7LcdMu scale;
        scale.image = image;
        scale.CalculateGraphPdf(0);
        QCOMPARE(after.mid(image.pdf.posGY[12], 3).trimmed(), QByteArray::number(scale.graphYMax));
        int rc = -1;
        run("qpdf", {"--check", pdf}, &rc);
        QCOMPARE(rc, 0);
        QVERIFY(run("pdftotext", {pdf, "-"}).contains("File Created at: 05/03/24 14:07:55"));
        Cv7LcdMu d;
        // Closes the circle: the driver reads back from the PDF the time given to the tool.
        QCOMPARE(d.ExtractDateTimeFromPdf(dataPath), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 55)));
    }

    void valuesStayInsideTheirFields()
    {
        const QString pdf = testkit::home() + "/fields.pdf";
        // The text is 32 bytes long, with the blank places for the values at 10 to 14 and at 26 to
        // 30.
        QVERIFY(writeFile(pdf, "(Battery:      ) (Status:      )"));
        v7LcdMuPdfStruct block;
        std::memset(&block, 0, sizeof block);
        block.posBattery = 10, block.lenBattery = 5;
        block.posStatus = 26, block.lenStatus = 5;
        LoggerPdfFiller::Values v;
        v[CPdfFieldLocator::Battery] = "a(b)\\cdefgh";
        v[CPdfFieldLocator::Status] = "ok";
        QVERIFY(LoggerPdfFiller::fill(pdf, block, v));
        QCOMPARE(readFile(pdf), QByteArray("(Battery: a b  ) (Status: ok   )"));
        // Five characters from 30 would need 35 bytes where there are 32; the call reports an
        // error and the file stays as it was.
        block.posStatus = 30;  // would run past the end of the text
        QString error;
        QVERIFY(!LoggerPdfFiller::fill(pdf, block, v, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(pdf), QByteArray("(Battery: a b  ) (Status: ok   )"));
    }
};

// Four independent test classes are registered here; the moc output follows them because it needs
// their definitions.
BRELVANA_TEST(TestPdfFieldText)
BRELVANA_TEST(TestPdfFieldLocate)
BRELVANA_TEST(TestPdfGraphData)
BRELVANA_TEST(TestLoggerPdfFill)
#include "tst_pdffields.moc"
