#include "cv7lcd.h"

#include "cfirmwareimage.h"
#include "firmwaretransfer.h"
#include "loggercommands.h"

#include <QDebug>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// Firmware images and upgrade: hardware 4 and below runs the small image (as the
// multi-use logger's), hardware 5 and above the PIC24 image (as the multi-sensor
// LCD logger's).

namespace {

// Files larger than this hold a PIC24 image whatever the hardware.
constexpr qint64 SmallFileSizeMax = 307199;

// The logger firmware takes every write at offset 0 of its data file as the next piece.
constexpr int UpgradePieceSize = 65536;

bool isPic24Hardware(quint8 hardware)
{
    return hardware > 4;
}

const CFirmwareImage::Family& familyOf(bool pic24)
{
    return pic24 ? CFirmwareImage::Pic24 : CFirmwareImage::Small;
}

}  // namespace

bool Cv7Lcd::FirmwareFailure(const QString& reason)
{
    firmwareError = reason;
    qWarning().noquote() << reason;
    return false;
}

bool Cv7Lcd::Hex2Bin(const QString& path)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::Convert(CFirmwareImage::Small, path, &firmwareBuffer, &error) || FirmwareFailure(error);
}

bool Cv7Lcd::Hex2BinPIC24(const QString& path)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::Convert(CFirmwareImage::Pic24, path, &firmwareBuffer, &error) || FirmwareFailure(error);
}

bool Cv7Lcd::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware) || QFileInfo(path).size() > SmallFileSizeMax;
    // A HEX file is converted for the logger's own processor only: a large one on
    // small-image hardware has no version to show.
    if (pic24 && !isPic24Hardware(hardware) && path.endsWith(QLatin1String(".hex")))
        return FirmwareFailure(
            tr("%1 holds no firmware image for hardware version %2.").arg(path, QString::number(hardware)));
    if (firmwareBuffer.size() < FirmwareBufferSize)
        firmwareBuffer.resize(FirmwareBufferSize);
    QString error;
    return CFirmwareImage::ReadVersion(familyOf(pic24), path, &firmwareBuffer, record, &error) ||
           FirmwareFailure(error);
}

bool Cv7Lcd::UpgradeFirmware(const QString& path, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !FirmwareTransfer::present(loggerFilePath))
        return FirmwareFailure(tr("No logger data file to upgrade."));
    if (image.header != 0xAA || image.loggerType != 0x11)
        return FirmwareFailure(tr("The connected logger is not a single-sensor LCD logger."));
    if (isPic24Hardware(image.hardware) != pic24)
        return FirmwareFailure(tr("Firmware for hardware version %1 does not fit this logger (hardware version %2).")
                                   .arg(hardware)
                                   .arg(image.hardware));
    QByteArray bytes;
    QString error;
    if (!CFirmwareImage::ReadChecked(familyOf(pic24), path, &bytes, &error))
        return FirmwareFailure(error);
    // Old hardware takes the image through the ".TXT" file beside the data file.
    const QString target = CFirmwareImage::TextTargetOf(loggerFilePath);
    if (!pic24 && target.isEmpty())
        return FirmwareFailure(tr("The logger data file %1 has no firmware file beside it.").arg(loggerFilePath));

    if (!FirmwareTransfer::checkTargets({LoggerCommands::commandFile(loggerFilePath), pic24 ? loggerFilePath : target},
                                        &error))
        return FirmwareFailure(error);

    // The copy "dd" reads is made before the logger is told to wait for an image.
    FirmwareTransfer copy;
    if (!pic24 && !copy.prepareCopy(bytes, &error))
        return FirmwareFailure(error);

    if (!SaveCmd2Logger(loggerFilePath, QStringLiteral(".FD\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));
    const bool sent = pic24 ? FirmwareTransfer::writePieces(loggerFilePath, bytes, UpgradePieceSize, &error)
                            : copy.runCopy(target, CFirmwareImage::Small.size, &error);
    return sent || FirmwareFailure(error);
}
