#include "cv7mu.h"

#include "cfirmwareimage.h"
#include "firmwaretransfer.h"
#include "loggercommands.h"
#include "uncachedfile.h"

#include <QDebug>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// Firmware images and upgrade: hardware 4 and below runs the small image, hardware
// 5 and above the PIC32 image of program and boot flash.

namespace {

// HEX files of small images hold no more.
constexpr qint64 SmallFileSizeMax = 204799;

bool isPic32Hardware(quint8 hardware)
{
    return hardware > 4;
}

const CFirmwareImage::Family& familyOf(bool pic32)
{
    return pic32 ? CFirmwareImage::Pic32 : CFirmwareImage::Small;
}

}  // namespace

bool Cv7Mu::FirmwareFailure(const QString& reason)
{
    firmwareError = reason;
    qWarning().noquote() << reason;
    return false;
}

bool Cv7Mu::Hex2Bin(const QString& path)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::Convert(CFirmwareImage::Small, path, &firmwareBuffer, &error) || FirmwareFailure(error);
}

bool Cv7Mu::Hex2BinPIC32(const QString& path)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::Convert(CFirmwareImage::Pic32, path, &firmwareBuffer, &error) || FirmwareFailure(error);
}

bool Cv7Mu::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware)
{
    firmwareError.clear();
    const bool pic32 = isPic32Hardware(hardware);
    // A file this large holds no small image: there is no version to show.
    if (!pic32 && QFileInfo(path).size() > SmallFileSizeMax)
        return FirmwareFailure(
            tr("%1 holds no firmware image for hardware version %2.").arg(path, QString::number(hardware)));
    QString error;
    return CFirmwareImage::ReadVersion(familyOf(pic32), path, &firmwareBuffer, record, &error) ||
           FirmwareFailure(error);
}

bool Cv7Mu::UpgradeFirmware(const QString& path, quint8 hardware)
{
    firmwareError.clear();
    const bool pic32 = isPic32Hardware(hardware);

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !FirmwareTransfer::present(loggerFilePath))
        return FirmwareFailure(tr("No logger data file to upgrade."));
    if (image.header != 0xAA || image.loggerType != 0x10)
        return FirmwareFailure(tr("The connected logger is not a multi-use logger."));
    if (isPic32Hardware(image.hardware) != pic32)
        return FirmwareFailure(tr("Firmware for hardware version %1 does not fit this logger (hardware version %2).")
                                   .arg(hardware)
                                   .arg(image.hardware));
    QByteArray bytes;
    QString error;
    if (!CFirmwareImage::ReadChecked(familyOf(pic32), path, &bytes, &error))
        return FirmwareFailure(error);
    // The PIC32 image goes over the start of the data file in one write; the small
    // image over the start of the ".TXT" file beside it, which the logger keeps.
    const QString target = pic32 ? loggerFilePath : CFirmwareImage::TextTargetOf(loggerFilePath);
    if (target.isEmpty())
        return FirmwareFailure(tr("The logger data file %1 has no firmware file beside it.").arg(loggerFilePath));
    if (!FirmwareTransfer::present(target))
        return FirmwareFailure(tr("The logger has no firmware file %1.").arg(target));
    if (!FirmwareTransfer::checkTargets({LoggerCommands::commandFile(loggerFilePath), target}, &error))
        return FirmwareFailure(error);

    if (!SaveCmd2Logger(loggerFilePath, QStringLiteral(".FD\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));
    if (!UncachedFile::writeAtStart(target, bytes, &error))
        return FirmwareFailure(tr("Writing the firmware to the logger failed: %1").arg(error));
    return true;
}
