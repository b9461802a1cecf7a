/*
 * Checks the texts that CPdf makes from temperatures, humidity, light, durations and delays,
 * comparing whole strings, blanks and signs included. Most tables run once in the C locale and
 * once in German, with the same expected text, so a decimal comma creeping into a report would
 * show. The tests share one application object and its modeCelsius setting, which stays as the
 * last test left it; a test whose result depends on the unit therefore sets it first. The default
 * locale is shared in the same way but is put back after every row.
 */
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cpdf.h"

#include <QLocale>

namespace {

// A duration as the system holds it: year 2000 + days, the rest as time of day.
QDateTime duration(int days, int h, int m, int s) { return QDateTime(QDate(2000 + days, 1, 1), QTime(h, m, s)); }

// Every table runs in the C locale and again under German, whose decimal mark is ",".
void addLocaleRows(const std::function<void(const char* suffix, bool german)>& rows)
{
    // The suffix keeps row names apart, so a failure shows which locale it came from.
    rows("", false);
    rows(" (German)", true);
}

// Returns a new array that lives until the end of the full newRow() expression, long enough for
// the name to be copied.
QByteArray rowName(const char* name, const char* suffix) { return QByteArray(name) + suffix; }

}  // namespace

// Each test makes its own CPdf on the shared app, because part of a writer's state, such as its
// unit text, is fixed at construction.
class TestPdfFormatters : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

    // This changes the default locale of the whole process, not of one writer, so a test that
    // calls it relies on cleanup() to undo it.
    void useLocale(bool german) { QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c()); }

private slots:
    void initTestCase() { app = new CMainApp; }
    void cleanupTestCase() { delete app; }
    // Qt calls this after every data row, also after a failed one, so a German row cannot affect
    // the row or test that follows.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Inputs are hundredths in a signed 16-bit word, so -32768 reads -327.68. One number goes
    // through both formatters: 2345 in Fahrenheit mode is 23.45 * 1.8 + 32 = 74.21 as a
    // temperature but stays 23.45 as humidity. Zero gets a plus sign, and -1 keeps its minus
    // although the whole part is 0.
    void temperatures_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("hum");
        addLocaleRows([](const char* sfx, bool de) {
            QTest::newRow(rowName("23.45", sfx)) << de << true << 2345 << "+23.45" << "+23.45";
            QTest::newRow(rowName("zero", sfx)) << de << true << 0 << "+0.00" << "+0.00";
            QTest::newRow(rowName("minus one hundredth", sfx)) << de << true << -1 << "-0.01" << "-0.01";
            QTest::newRow(rowName("lowest word", sfx)) << de << true << -32768 << "-327.68" << "-327.68";
            QTest::newRow(rowName("-10 C in F", sfx)) << de << false << -1000 << "+14.00" << "-10.00";
            QTest::newRow(rowName("23.45 C in F", sfx)) << de << false << 2345 << "+74.21" << "+23.45";
            QTest::newRow(rowName("humidity C", sfx)) << de << true << 5000 << "+50.00" << "+50.00";
            QTest::newRow(rowName("humidity F", sfx)) << de << false << 5000 << "+122.00" << "+50.00";
        });
    }
    // Temperatures follow the unit setting at every call; humidity never converts.
    void temperatures()
    {
        QFETCH(bool, german);
        QFETCH(bool, celsius);
        QFETCH(int, hundredths);
        useLocale(german);
        // The writer is made in Celsius mode and the row's unit set only afterwards. A writer that
        // remembered the unit from its construction would fail the Fahrenheit rows.
        app->setting.modeCelsius = true;
        CPdf pdf(app);
        app->setting.modeCelsius = celsius;
        QFETCH(QString, temp);
        QFETCH(QString, hum);
        QCOMPARE(pdf.FormatTempToString(short(hundredths)), temp);
        QCOMPARE(pdf.FormatHumToString(short(hundredths)), hum);
    }

    // The word is signed in the call but read as unsigned: -1 becomes 65535 and -32768 becomes
    // 32768. Numbers are padded on the left to five places, the width of the largest one.
    void light_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small, right-aligned") << 12 << "   12";
        QTest::newRow("zero") << 0 << "    0";
        QTest::newRow("largest positive word") << 32767 << "32767";
        QTest::newRow("-1 read unsigned") << -1 << "65535";
        QTest::newRow("lowest word read unsigned") << -32768 << "32768";
    }
    // Light never converts and ignores the locale.
    void light()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        // Fahrenheit and German are both set on purpose: neither a conversion nor a digit group
        // separator may appear in the result.
        app->setting.modeCelsius = false;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CPdf pdf(app);
        QCOMPARE(pdf.FormatLightToString(short(value)), expected);
    }

    // Four decimals and a sign are expected, with no padding: 123.25 simply gets longer. -40 is
    // the point where both scales agree, -40 * 1.8 + 32 = -40, so that row holds the sign and
    // layout in Fahrenheit mode.
    void doubleTemperatures_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        addLocaleRows([](const char* sfx, bool de) {
            QTest::newRow(rowName("printf rounding", sfx)) << de << true << 5.12345 << "+5.1235";
            QTest::newRow(rowName("negative, no blank left", sfx)) << de << true << -12.5 << "-12.5000";
            QTest::newRow(rowName("wide", sfx)) << de << true << 123.25 << "+123.2500";
            QTest::newRow(rowName("Fahrenheit", sfx)) << de << false << -40.0 << "-40.0000";
        });
    }
    void doubleTemperatures()
    {
        QFETCH(bool, german);
        QFETCH(bool, celsius);
        useLocale(german);
        app->setting.modeCelsius = celsius;
        QFETCH(double, value);
        QFETCH(QString, expected);
        CPdf pdf(app);
        QCOMPARE(pdf.FormatDoubleTempToString(value), expected);
    }

    // The short text is "7 sec" below a minute and a clock time from 00:01:00 on. The full text
    // puts four blanks where "03d " would stand, so times line up up to 99 days; from 100 days on
    // the text grows instead of losing digits. 123 days are stored as the year 2123.
    void durations_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("fullText");
        addLocaleRows([](const char* sfx, bool de) {
            QTest::newRow(rowName("seconds only", sfx)) << de << duration(0, 0, 0, 7) << "7 sec" << "    00:00:07";
            QTest::newRow(rowName("one minute", sfx)) << de << duration(0, 0, 1, 0) << "00:01:00" << "    00:01:00";
            QTest::newRow(rowName("one hour", sfx)) << de << duration(0, 1, 0, 0) << "01:00:00" << "    01:00:00";
            QTest::newRow(rowName("days", sfx)) << de << duration(3, 4, 5, 6) << "03d 04:05:06" << "03d 04:05:06";
            QTest::newRow(rowName("99 days", sfx)) << de << duration(99, 0, 0, 0) << "99d 00:00:00" << "99d 00:00:00";
            QTest::newRow(rowName("123 days", sfx)) << de << duration(123, 0, 0, 0) << "123d 00:00:00" << "123d 00:00:00";
            QTest::newRow(rowName("150 days 1 s", sfx)) << de << duration(150, 0, 0, 1) << "150d 00:00:01" << "150d 00:00:01";
            QTest::newRow(rowName("1,000 days", sfx)) << de << duration(1000, 23, 59, 59) << "1000d 23:59:59" << "1000d 23:59:59";
        });
    }
    void durations()
    {
        QFETCH(bool, german);
        useLocale(german);
        QFETCH(QDateTime, value);
        QFETCH(QString, shortText);
        QFETCH(QString, fullText);
        CPdf pdf(app);
        QCOMPARE(pdf.FormatDateTimeToString(value), shortText);
        QCOMPARE(pdf.FormatDateTimeToStringFull(value), fullText);
    }

    // The delay is seconds times multiplier: 90000 is 86400 + 3600, a day and an hour, and 60 *
    // 1440 is exactly one day. 2147483647 * 2 = 4294967294 seconds leaves 23294 after 49710 days,
    // which is 06:28:14; a product cut to 32 signed bits would give something else.
    void delays_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("expected");
        addLocaleRows([](const char* sfx, bool de) {
            QTest::newRow(rowName("a day and an hour", sfx)) << de << 90000 << 1 << "01d 01:00:00";
            QTest::newRow(rowName("multiplied", sfx)) << de << 3600 << 2 << "02:00:00";
            QTest::newRow(rowName("just under a day", sfx)) << de << 86399 << 1 << "23:59:59";
            QTest::newRow(rowName("exactly a day", sfx)) << de << 60 << 1440 << "01d 00:00:00";
            QTest::newRow(rowName("100 days", sfx)) << de << 8640000 << 1 << "100d 00:00:00";
            // 2,592,000 s x 86,400 passes 32 bits: the product is kept whole.
            QTest::newRow(rowName("beyond 32 bits", sfx)) << de << 2592000 << 86400 << "2592000d 00:00:00";
            QTest::newRow(rowName("largest int times 2", sfx)) << de << 2147483647 << 2 << "49710d 06:28:14";
        });
    }
    void delays()
    {
        QFETCH(bool, german);
        useLocale(german);
        QFETCH(int, seconds);
        QFETCH(int, multiplier);
        QFETCH(QString, expected);
        // The unit setting is left alone here, since a delay has no temperature in it.
        CPdf pdf(app);
        QCOMPARE(pdf.FormatDelay(seconds, multiplier), expected);
    }

    // The unit text is fixed when the writer is made; C2F follows the setting.
    void unitAndConversion()
    {
        // The writer is made in Fahrenheit mode and the setting is then switched twice. Its unit
        // text stays °F, while C2F leaves 100 alone in Celsius mode and gives 100 * 1.8 + 32 = 212
        // after the switch back.
        app->setting.modeCelsius = false;
        CPdf fahrenheit(app);
        app->setting.modeCelsius = true;
        QCOMPARE(fahrenheit.unit, QString("°F"));
        QCOMPARE(fahrenheit.C2F(100.0), 100.0);
        app->setting.modeCelsius = false;
        QCOMPARE(fahrenheit.C2F(100.0), 212.0);

        // Without an application object: Celsius and English.
        CPdf tool;
        // The shared app is in Fahrenheit mode at this point, so °C and an unconverted +23.45 show
        // that this writer uses its own defaults and not that object's settings.
        QCOMPARE(tool.unit, QString("°C"));
        QCOMPARE(tool.C2F(-40.0), -40.0);
        QCOMPARE(tool.FormatTempToString(2345), QString("+23.45"));
        QCOMPARE(tool.Settings().language, 3);
    }
};

// As with any Q_OBJECT class defined in a .cpp file, the moc include has to follow the class
// definition.
BRELVANA_TEST(TestPdfFormatters)
#include "tst_cpdfformat.moc"
