#pragma once
// What production and the firmware dialog know of each logger model: one table of
// rows by device type, never a copy per model. A row names the memory-image fields
// read for the production log and the firmware version, the text and picture the
// firmware dialog shows, its history page and how a firmware file's version is read.
#include "firmwarestruct.h"

#include <QByteArray>
#include <QString>

struct loggerStruct;

struct ProductionModel
{
    int loggerType = 0;
    bool highTemperature = false;  // the multi-use row of the high-temperature variant
    const char* modelText = nullptr;
    const char* picture = nullptr;      // style sheet of the dialog's picture label
    const char* historyFile = nullptr;  // firmware history page on the vendor server
    // Image byte offsets, -1 where the model has no such field.
    int nameOffset = -1;
    int serialOffset = -1;
    int descriptionOffset = -1;
    int letterOffset = -1;
    int batteryOffset = -1;  // 16-bit, units of 10 mV
    // Reads a firmware file's version through the model's driver; null while the
    // driver cannot read firmware files.
    bool (*readFileVersion)(loggerStruct* log, const QString& path, firmwareStruct* record) = nullptr;

    // The row of a recording (its device type and, for multi-use loggers, its model
    // name); null for a model the table does not know.
    static const ProductionModel* Of(const loggerStruct& log);

    // The recording's memory image as bytes (empty when it has no driver).
    static QByteArray ImageBytes(const loggerStruct& log);
    // A zero-terminated Latin-1 text field of at most width bytes.
    static QString ImageText(const QByteArray& image, int offset, int width);

    // True for a multi-use model name of the high-temperature variant.
    static bool IsHighTemperatureName(const QString& modelName);

    // Production device names: every "Lm3" becomes "v7" in place (the further
    // edition's series prefix is the family's), before every comparison.
    static void RewriteDeviceName(QString* deviceName);
    // Two-character serial prefix of a production device name; empty for others.
    static QString SerialPrefix(const QString& deviceName);
    // The production model test: the recording's model is the one produced. The
    // device name is rewritten first, and stays rewritten.
    static bool ModelTestPasses(const loggerStruct& log, QString* deviceName);
};

// Version fields of the image as the firmware dialog and the log show them.
struct ImageFirmware
{
    int major = 0;
    int minor = 0;
    char letter = 0;
    // "%d.%02d%c", the letter left out while it is 0.
    QString Text() const;
};
ImageFirmware ImageFirmwareOf(const loggerStruct& log);
// "%d.%02d%c" of a version record, the letter left out while it is 0.
QString FirmwareVersionText(int major, int minor, char letter);

// The vendor server's firmware lists and packages.
struct FirmwareServerList
{
    QString listFile;  // under the firmware folder of the vendor server
    int kind = 0;      // text request kind of CMainApp::DownloadFromServer
};
// The newest-firmware list of a recording's model and generation; false when there is none.
bool FirmwareListOf(const loggerStruct& log, FirmwareServerList* list);

struct FirmwarePackage
{
    const char* prefix;
    const char* listFile;  // the list whose folder holds the package
    int kind;              // file download kind of CMainApp::DownloadFromServer
};
// The package family of a plain file name of the package form (known prefix, major,
// "_", two digits, one letter, ".vkx"); null for any other text.
const FirmwarePackage* FirmwarePackageOf(const QString& fileName);
// Folder of the firmware lists and packages on the vendor server.
inline const char* const kFirmwareFolder = "/Quelvo/firmware/";
