/*
 * Keeps what differs between logger models in constant tables and answers questions about a
 * recording from them. ProductionModel::Of picks a row by device type and high-temperature name,
 * and ImageBytes exposes the driver's memory image as plain bytes. ImageFirmwareOf joins the two
 * to read the version, which FirmwareListOf then matches against the server lists. The production
 * checks (RewriteDeviceName, SerialPrefix, ModelTestPasses) and FirmwarePackageOf work on names
 * instead. A lookup that finds nothing answers with null, false or empty text.
 */
#include "productionmodel.h"

#include "ckpod.h"
#include "cmainapp.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"
#include "loggertype.h"

#include <QRegularExpression>
#include <iterator>

namespace {
const int kNameWidth = 17;

bool readV7LcdMuFile(loggerStruct* log, const QString& path, firmwareStruct* record)
{
    // A recording without this driver yields false, and record is left untouched.
    if (!log->m_v7LcdMu)
        return false;
    return log->m_v7LcdMu->ExtractFirmwareVersionFromUpgradeFile(path, record, log->m_v7LcdMu->image.hardware);
}

bool readV7MuFile(loggerStruct* log, const QString& path, firmwareStruct* record)
{
    return log->m_v7Mu && log->m_v7Mu->ExtractFirmwareVersionFromUpgradeFile(path, record, log->m_v7Mu->image.hardware);
}

bool readV7LcdFile(loggerStruct* log, const QString& path, firmwareStruct* record)
{
    return log->m_v7Lcd &&
           log->m_v7Lcd->ExtractFirmwareVersionFromUpgradeFile(path, record, log->m_v7Lcd->image.hardware);
}

bool readKPodFile(loggerStruct* log, const QString& path, firmwareStruct* record)
{
    // Unlike the v7 readers, this call passes no hardware value from the image.
    return log->m_kPod && log->m_kPod->ExtractFirmwareVersionFromUpgradeFile(path, record);
}

// Initialised by position, so the values must follow the field order of ProductionModel. The five
// numbers are the name, serial, description, letter and battery offsets. Of takes the first row
// with an equal type and variant flag, so that pair must stay unique.
const ProductionModel kModels[] = {
    {LoggerTypeV7Mu, true, "v7HT", "image: url(:/Pictures/v7HT.png)", "v7HTFirmwareHis.txt",
     244, 261, 278, 328, 330, readV7MuFile},
    {LoggerTypeV7Mu, false, "v7Mu", "image: url(:/Pictures/v7MubanSmall.png)", "v7MuFirmwareHis.txt",
     244, 261, 278, 328, 330, readV7MuFile},
    {LoggerTypeV7Lcd, false, "Solvan", "image: url(:/Pictures/v7Lcd.png)", "v7LcdFirmwareHis.txt",
     164, 181, 198, 286, 288, readV7LcdFile},
    {LoggerTypeV7LcdMu, false, "v7LcdMu", "image: url(:/Pictures/v7Lcd.png)", "v7LcdMuFirmwareHis.txt",
     164, 181, 198, 286, 288, readV7LcdMuFile},
    {LoggerTypeKPod, false, "uKeg", "image: url(:/Pictures/kPod.png)", nullptr,
     444, 461, -1, 566, -1, readKPodFile},
};

// Serial prefixes by production device name (exact names).
const struct {
    const char* deviceName;
    const char* prefix;
} kPrefixes[] = {
    {"v7", "1S"}, {"v7Mu", "1M"}, {"v7LcdSu", "LS"}, {"v7LcdMu", "LM"}, {"q8", "2L"}, {"uKeg", "UG"},
};

// Newest-firmware lists: the first row that matches a recording wins.
const struct {
    int loggerType;
    int highTemperature;  // -1 either, 0 plain, 1 high-temperature variant
    // Both ends of the major and word ranges are inclusive, and a version must lie in both.
    int majorMin, majorMax;
    int wordMin, wordMax;  // firmware word, major x 256 + minor
    const char* listFile;
    int kind;
} kLists[] = {
    {LoggerTypeV7Mu, 1, 5, 255, 0, 0xFFFF, "v7HTFirmware.txt", ServerRequestTextV7Mu},
    {LoggerTypeV7Mu, 0, 5, 255, 0, 0x5FF, "v7MuFirmware.txt", ServerRequestTextV7Mu},
    {LoggerTypeV7Mu, 0, 5, 255, 0x600, 0xFFFF, "v7V6Firmware.txt", ServerRequestTextV7Mu},
    {LoggerTypeV7Lcd, -1, 5, 255, 0, 0xFFFF, "v7LcdFirmware.txt", ServerRequestTextV7Lcd},
    {LoggerTypeV7LcdMu, -1, 5, 5, 0, 0xFFFF, "v7LcdMuFirmware.txt", ServerRequestTextV7LcdMu},
    {LoggerTypeV7LcdMu, -1, 6, 6, 0, 0xFFFF, "v7LcdMuV6Firmware.txt", ServerRequestTextV7LcdMu},
};

// Compared in this order: "v7Lcd_" must never be taken for the start of "v7LcdMu_".
const FirmwarePackage kPackages[] = {
    {"v7Lcd_", "v7LcdFirmware.txt", ServerRequestFileDownloadV7Lcd},
    {"v7LcdMu_", "v7LcdMuFirmware.txt", ServerRequestFileDownloadV7LcdMu},
    {"v7Mu_", "v7MuFirmware.txt", ServerRequestFileDownloadV7Mu},
    {"v7HT_", "v7HTFirmware.txt", ServerRequestFileDownloadV7HT},
};
}  // namespace

bool ProductionModel::IsHighTemperatureName(const QString& modelName)
{
    return Cv7Mu::IsHighTemperature(modelName);
}

const ProductionModel* ProductionModel::Of(const loggerStruct& log)
{
    // The name counts for multi-use loggers alone. Other types have only rows with highTemperature
    // false, so a flag raised by their name would leave them without a row.
    const bool high = log.loggerType == LoggerTypeV7Mu && IsHighTemperatureName(log.strName);
    for (const ProductionModel& model : kModels)
        if (model.loggerType == log.loggerType && model.highTemperature == high)
            return &model;
    return nullptr;
}

QByteArray ProductionModel::ImageBytes(const loggerStruct& log)
{
    // Each case returns a deep copy, so the bytes stay valid after the driver changes or goes. A
    // null driver breaks out to the empty array at the end.
    switch (log.loggerType) {
    case LoggerTypeV7LcdMu:
        if (log.m_v7LcdMu)
            return QByteArray(reinterpret_cast<const char*>(&log.m_v7LcdMu->image), int(sizeof(v7LcdMuImage)));
        break;
    case LoggerTypeV7Mu:
        if (log.m_v7Mu)
            return QByteArray(reinterpret_cast<const char*>(&log.m_v7Mu->image), int(sizeof(v7MuImage)));
        break;
    case LoggerTypeV7Lcd:
        if (log.m_v7Lcd)
            return QByteArray(reinterpret_cast<const char*>(&log.m_v7Lcd->image), Cv7Lcd::ImageSize);
        break;
    case LoggerTypeKPod:
        if (log.m_kPod)
            return QByteArray(reinterpret_cast<const char*>(&log.m_kPod->image), int(sizeof(kPodImage)));
        break;
    default:
        break;
    }
    return QByteArray();
}

QString ProductionModel::ImageText(const QByteArray& image, int offset, int width)
{
    // Also catches the -1 of a model without the field.
    if (offset < 0 || offset >= image.size())
        return QString();
    // mid clips at the end of the image, so a field that runs past it comes back shorter.
    QByteArray field = image.mid(offset, width);
    const int nul = field.indexOf('\0');
    // A field filled to its full width has no terminator and is kept whole.
    if (nul >= 0)
        field.truncate(nul);
    return QString::fromLatin1(field);
}

void ProductionModel::RewriteDeviceName(QString* deviceName)
{
    deviceName->replace(QLatin1String("Lm3"), QLatin1String("v7"));
}

QString ProductionModel::SerialPrefix(const QString& deviceName)
{
    // The match is exact and the name is not rewritten here: "Lm3Mu" finds nothing until
    // RewriteDeviceName has made it "v7Mu", which gives "1M".
    for (const auto& row : kPrefixes)
        if (deviceName == QLatin1String(row.deviceName))
            return QLatin1String(row.prefix);
    return QString();
}

bool ProductionModel::ModelTestPasses(const loggerStruct& log, QString* deviceName)
{
    // Must come before the comparisons, which know only the "v7" spelling: "Lm3LcdSu" passes for a
    // single-sensor LCD logger only as "v7LcdSu".
    RewriteDeviceName(deviceName);
    const QString& name = *deviceName;
    switch (log.loggerType) {
    case LoggerTypeV7Lcd:
        return name == QLatin1String("v7LcdSu") || name == QLatin1String("Solvan");
    case LoggerTypeV7LcdMu:
        return name == QLatin1String("v7LcdMu");
    case LoggerTypeV7Mu:
        return name.startsWith(QLatin1String("v7")) || name == QLatin1String("SolvanMu");
    // Box loggers end here too, so they do not pass this test.
    default:
        return false;
    }
}

QString FirmwareVersionText(int major, int minor, char letter)
{
    // The minor number is padded to two digits: 5, 7 and 'B' give "5.07B".
    QString text = QString::asprintf("%d.%02d", major, minor);
    if (letter != 0)
        text += QLatin1Char(letter);
    return text;
}

QString ImageFirmware::Text() const { return FirmwareVersionText(major, minor, letter); }

ImageFirmware ImageFirmwareOf(const loggerStruct& log)
{
    ImageFirmware out;
    const QByteArray image = ProductionModel::ImageBytes(log);
    // Too short for the version bytes, as with a missing driver: the version stays 0.00 without a
    // letter.
    if (image.size() < 4)
        return out;
    // quint8 keeps bytes above 127 positive where char is signed: 0xC8 reads as 200, not -56.
    out.major = quint8(image.at(2));
    out.minor = quint8(image.at(3));
    const ProductionModel* model = ProductionModel::Of(log);
    // Models unknown to the table, or whose letter lies outside the image, keep letter 0.
    if (model && model->letterOffset >= 0 && model->letterOffset < image.size())
        out.letter = image.at(model->letterOffset);
    return out;
}

bool FirmwareListOf(const loggerStruct& log, FirmwareServerList* list)
{
    const ImageFirmware version = ImageFirmwareOf(log);
    // One number orders versions across majors: 5.12 gives 5 * 256 + 12 = 1292 (0x50C), within the
    // plain multi-use row ending at 0x5FF, while 6.00 gives 0x600 and takes the next row.
    const int word = version.major * 256 + version.minor;
    const bool high = ProductionModel::IsHighTemperatureName(log.strName);
    for (const auto& row : kLists) {
        if (row.loggerType != log.loggerType)
            continue;
        // Rows with -1 skip this test, so the name does not matter for the LCD loggers.
        if (row.highTemperature >= 0 && (row.highTemperature == 1) != high)
            continue;
        // An unread version has major 0, below every row's minimum of 5, so it gets no list.
        if (version.major < row.majorMin || version.major > row.majorMax || word < row.wordMin || word > row.wordMax)
            continue;
        // list is written only on a match; after false it still holds what the caller put there.
        list->listFile = QLatin1String(row.listFile);
        list->kind = row.kind;
        return true;
    }
    return false;
}

const FirmwarePackage* FirmwarePackageOf(const QString& fileName)
{
    // Matches what follows the prefix, as "5_07B.vkx" in "v7LcdMu_5_07B.vkx". The last character
    // before the extension may be a digit as well as a letter. Static, so the pattern is built
    // once.
    static const QRegularExpression rest(QStringLiteral("^\\d{1,3}_\\d{2}[A-Za-z0-9]\\.vkx$"));
    // The result points into the constant table, so callers must not free it. A name with a folder
    // in front matches no prefix and gives null.
    for (const FirmwarePackage& package : kPackages) {
        const QLatin1String prefix(package.prefix);
        if (!fileName.startsWith(prefix))
            continue;
        // The first prefix that starts the name decides; the rest must be the package form.
        return rest.match(fileName.mid(prefix.size())).hasMatch() ? &package : nullptr;
    }
    return nullptr;
}
