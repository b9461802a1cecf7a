// The production document page that the quality and the heat-treatment reports share:
// the logger's configuration box, the document's own box, the recorded graph of the
// model family, the accuracy sentence and the maker's logo.
#include "cpdf.h"

#include "appinfo.h"
#include "clock.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "settingstruct.h"

#include <QVector>

namespace {

// Builds a one-page document from a logger's stored image and the caller's own lines.
// CreateProductionPage drives it: the configuration lines come from ProductionConfigurationLines,
// which first copies the driver's image into a ProductionFields record and from then on hardly
// depends on the model. familyOf decides both which driver is read and which graph is drawn, so
// the two cannot disagree. A logger of no known family still gets its page, with an empty
// configuration list and no graph.
const QString kJoin1 = QStringLiteral("\t|\t");
// The number of tabs evens out the label lengths: English labels of up to 11 characters take
// three, those of 12 to 16 two and those of 17 one. The bar separates label and value.
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");

// None stands for an unknown type code as well as for a known one whose driver object is absent.
enum class Family { None, Lcd, LcdMu, Mu };

// Checks the driver pointer along with the type code, which is what lets productionFields
// dereference it without a test of its own. The logger itself must not be null.
Family familyOf(const loggerStruct* logger)
{
    switch (logger->loggerType) {
    case 0x11:
        return logger->m_v7Lcd ? Family::Lcd : Family::None;
    case 0x12:
        return logger->m_v7LcdMu ? Family::LcdMu : Family::None;
    case 0x10:
        return logger->m_v7Mu ? Family::Mu : Family::None;
    default:
        return Family::None;
    }
}

// The length is bounded by the field size, because a name that fills its field completely has no
// terminating zero to stop at.
QString latin1Field(const char* field, int size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

// What the configuration lines read of one family's image and driver.
struct ProductionFields {
    // The initial values are also what productionFields returns for no family; callers test family
    // before using the rest.
    Family family = Family::None;
    QString name, serial;
    int hardware = 0, firmware = 0;
    char letter = 0;
    quint8 zone = 0;
    int tripNb = 0, tripMax = 0;
    quint32 status = 0;
    QDateTime interval, startDelay;  // durations
    QDateTime start, stop;
    int records = 0;
    int rangeLow = 0, rangeHigh = 0;
    int battery = 0;
};

// The drivers are separate types that merely use the same member names, hence a template. A
// further family can use it only if its image and its two time conversions carry these names.
template <class Driver>
ProductionFields fieldsOf(Family family, const Driver& d)
{
    const auto& im = d.image;
    ProductionFields f;
    f.family = family;
    f.name = latin1Field(im.strName, sizeof im.strName);
    f.serial = latin1Field(im.strSerial, sizeof im.strSerial);
    f.hardware = im.hardware;
    f.firmware = im.firmware;
    f.letter = char(im.firmwareLetter);
    f.zone = im.timeZone;
    f.tripNb = im.tripNb;
    f.tripMax = im.tripMax;
    f.status = im.status;
    f.interval = d.Sec2TimeControl(int(quint32(im.interval)));
    f.startDelay = d.Sec2TimeControl(int(quint32(im.startDelay)));
    f.start = d.Rtcc2DateTimeControl(im.startRtcc);
    f.stop = d.Rtcc2DateTimeControl(im.stopRtcc);
    f.records = im.nbRec;
    f.rangeLow = im.intTemp.rangeLow;
    f.rangeHigh = im.intTemp.rangeHigh;
    f.battery = im.vBatt;
    return f;
}

ProductionFields productionFields(const loggerStruct* logger)
{
    switch (familyOf(logger)) {
    case Family::Lcd:
        return fieldsOf(Family::Lcd, *logger->m_v7Lcd);
    case Family::LcdMu:
        return fieldsOf(Family::LcdMu, *logger->m_v7LcdMu);
    case Family::Mu:
        return fieldsOf(Family::Mu, *logger->m_v7Mu);
    case Family::None:
        break;
    }
    return ProductionFields();
}

// Masks for the image's status word: the first picks the device type text, the other two tell
// whether a start or stop time was programmed.
constexpr quint32 kHumidityBit = 1u << 26;
constexpr quint32 kStartAtTime = 1u << 3;
constexpr quint32 kStopAtTime = 1u << 4;

}  // namespace

// The type code alone does not settle the text; the humidity bit and parts of the device name
// refine it. An unknown code gives an empty string.
QString CPdf::ProductionDeviceType(int loggerType, const QString& name, quint32 status)
{
    const bool humidity = status & kHumidityBit;
    switch (loggerType) {
    case 0x11:
        return tr("Single use Int.Temp.");
    case 0x12:
        // Humidity is tested before the name, so a humidity logger whose name ends in MuE is still
        // shown as Temp/Hum.
        if (humidity)
            return tr("Multi-use Temp/Hum");
        return name.endsWith(QLatin1String("MuE")) ? tr("Multi-use Ext.Temp.") : tr("Multi-use Int.Temp.");
    case 0x10:
        // These endings come before the Mu test: a name that contains Mu and ends in HT is a high
        // temperature model here.
        if (name.endsWith(QLatin1String("HT")) || name.endsWith(QLatin1String("HR Peak T")))
            return tr("Multi-use High Temp.");
        if (name.contains(QLatin1String("Mu")))
            return humidity ? tr("Multi-use Int.Temp/Hum") : tr("Multi-use Int.Temp.");
        return tr("Single use Int.Temp.");
    default:
        return QString();
    }
}

// The voltage comes in hundredths of a volt. At 280 the general scale gives (280 - 260) * 100 / 40
// = 50 %, the multi-sensor one (280 - 230) * 100 / 70 = 71 %.
QString CPdf::ProductionBatteryText(int v, bool multiSensorLcd)
{
    // Linear from the family's empty level up to 3.00 V.
    const int empty = multiSensorLcd ? 230 : 260;
    const int span = multiSensorLcd ? 70 : 40;
    if (v >= 300)
        return QString::asprintf("%d.%02dV - 100%%", v / 100, v % 100);
    // Integer division rounds down, so 2.99 V shows 97 % or 98 % and 100 % is kept for 3.00 V and
    // above.
    if (v >= empty)
        return QString::asprintf("%d.%02dV - %3d%%", v / 100, v % 100, (v - empty) * 100 / span);
    // Below the empty level the formula would turn negative, so the percentage is held at 0 while
    // the real voltage is still printed.
    return QString::asprintf("%d.%02dV -   0%%", v / 100, v % 100);
}

QString CPdf::ProductionRangeText(int low, int high) const
{
    auto range = [](int from, int to) { return tr("%1 to %2").arg(from).arg(QStringLiteral("+%1").arg(to)); };
    if (Settings().modeCelsius)
        return range(low, high) + QStringLiteral("°C");
    // The cast drops the fraction: 80 °C gives 176, but 1 °C gives 33 rather than 33.8.
    auto f = [](int c) { return int(c * 9.0 / 5.0 + 32.0); };
    return range(f(low), f(high)) + QStringLiteral("°F");
}

QStringList CPdf::ProductionConfigurationLines(loggerStruct* logger)
{
    const ProductionFields f = productionFields(logger);
    if (f.family == Family::None)
        return QStringList();
    QString trips;
    // A maximum of 0xFFFF means no trip limit, so no difference is taken. Otherwise 10 allowed and
    // 3 used leaves 7.
    if (f.tripMax != 0xFFFF)
        trips = QString::number(f.tripMax - f.tripNb);
    else
        trips = tr("Multiple");
    QString records;
    // Only the Lcd family counts whole records. The others count words, so 2000 with 2 words per
    // record is 1000 records; with zero words per record the value stays blank instead of dividing
    // by zero.
    if (f.family == Family::Lcd)
        records = QString::number(f.records);
    else if (logger->nbWordPerRec)
        records = QString::number(f.records / int(logger->nbWordPerRec));
    const QString stamp = f.family == Family::LcdMu && Settings().language == 9 ? QStringLiteral("yy/MM/dd hh:mm")
                                                                                 : QStringLiteral("dd/MM/yy hh:mm");
    // With its status bit clear, the stored date is not shown, whatever it holds.
    auto programmed = [&](quint32 bit, const QDateTime& at) {
        return (f.status & bit) ? at.toString(stamp) : tr("Parameter not set");
    };
    // Hardware 2, firmware 5 and letter b give 2.05b; a zero letter adds nothing.
    QString firmware = QString::asprintf("%d.%02d", f.hardware, f.firmware);
    if (f.letter)
        firmware += QChar::fromLatin1(f.letter);
    return {
        tr("Device Name:") + kJoin2 + f.name,
        tr("Device Type:") + kJoin2 + ProductionDeviceType(logger->loggerType, f.name, f.status),
        tr("Serial Number:") + kJoin2 + f.serial,
        tr("Time Zone") + kJoin3 + TimeZoneText(f.zone),
        tr("Firmware Version:") + kJoin1 + firmware,
        tr("Software Version:") + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        tr("Trip Number:") + kJoin2 + QString::number(f.tripNb),
        tr("Trips Remaining:") + kJoin2 + trips,
        tr("Temp. Unit:") + kJoin3 + (Settings().modeCelsius ? tr("Celsius") : tr("Fahrenheit")),
        tr("Temp. Range:") + kJoin2 + ProductionRangeText(f.rangeLow, f.rangeHigh),
        tr("Battery:") + kJoin3 + ProductionBatteryText(f.battery, f.family == Family::LcdMu),
        tr("Total Records:") + kJoin2 + records,
        tr("Sampling Rate:") + kJoin2 + FormatDateTimeToString(f.interval),
        tr("Start Delay:") + kJoin2 + FormatDateTimeToString(f.startDelay),
        tr("Start Time:") + kJoin3 + programmed(kStartAtTime, f.start),
        tr("Stop Time:") + kJoin3 + programmed(kStopAtTime, f.stop),
    };
}

// Returns false before drawing when there is no logger or no document could be started; after that
// the result is that of SaveDocument.
bool CPdf::CreateProductionPage(loggerStruct* logger, const ProductionDocument& document, const QString& path)
{
    if (!logger || !NewDocument(true))
        return false;
    titleSize = 10;
    lineSize = 8;
    // Chinese and Japanese: the full reports' fonts, so the phrase codes of the box
    // texts show; WinAnsi Courier for every other language.
    const int language = Settings().language;
    if (language == 0 || language == 9) {
        LoadFullReportFonts(true);
    } else {
        fontBold = LoadFont("Courier-Bold");
        font = LoadFont("Courier");
    }
    NewPage();
    AddPage();

    DrawGroupBox(135, height - 40, 215, 142, tr("Specification & Configuration"),
                 ProductionConfigurationLines(logger), 100, 0, 0, 0, 18);

    const QString title =
        document.title + QLatin1Char(' ') + Clock::now().toString(QStringLiteral("yy/MM/dd hh:mm:ss"));
    // Placed from the right edge: 400 points wide starting at width - 435 leaves a margin of 35,
    // the same as the graph below. The configuration box ends at 350, so the two stay apart on
    // pages wider than 785 points.
    DrawGroupBox(width - 435, height - 40, 400, 142, title, document.lines, document.columns[0],
                 document.columns[1], document.columns[2], document.columns[3], 18);
    // Optional hook of the calling report. It runs while the page is open, after both boxes and
    // before the graph.
    if (document.afterBox)
        document.afterBox();

    const QString graphTitle = tr("Description:") + QLatin1Char(' ') + logger->strDescription;
    // Work space for the graph, one entry for each of the 600 columns passed along with it; the
    // two sizes must change together.
    QVector<int> columns(600, 0);
    switch (familyOf(logger)) {
    case Family::Lcd:
        DrawGraphBox_v7LcdFull(logger, 35, height - 190, width - 70, 380, graphTitle, columns.data(), 600, 0, 0);
        break;
    case Family::LcdMu:
        DrawGraphBox_v7LcdMuFull(logger, 35, height - 190, width - 70, 380, graphTitle, columns.data(), 600, 0, 0,
                                 0);
        break;
    case Family::Mu:
        DrawGraphBox_v7MuFull(logger, 35, height - 190, width - 70, 380, graphTitle, columns.data(), 600, 0, 0, 0);
        break;
    case Family::None:
        break;
    }

    fontItalic = LoadFont("Times-Italic");
    // Translated first and filled in afterwards, so a translation has to keep the model word
    // unchanged or the device name will not appear.
    QString sentence =
        tr("This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a "
           "resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.");
    sentence.replace(QLatin1String("v7Lcd"), logger->strName);
    sentence.replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    DrawFootSentence(sentence);

    DrawLogo(35, height - 40, 85, 60, false);
    return SaveDocument(path);
}
