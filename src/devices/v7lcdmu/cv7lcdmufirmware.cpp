#include "cv7lcdmu.h"

#include "cfirmwareimage.h"
#include "firmwaretransfer.h"
#include "loggercommands.h"

#include <QDebug>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// Firmware images and upgrade

namespace {

// HEX files of small images hold no more; larger files are PIC24 images.
constexpr qint64 SmallFileSizeMax = 307199;

// The logger firmware takes every write at offset 0 of its data file as the next piece.
constexpr int UpgradePieceSize = 65536;

bool isPic24Hardware(quint8 hardware)
{
    return hardware >= 2;
}

const CFirmwareImage::Family& familyOf(bool pic24)
{
    return pic24 ? CFirmwareImage::Pic24 : CFirmwareImage::LcdMuSmall;
}

}  // namespace

bool Cv7LcdMu::FirmwareFailure(const QString& reason)
{
    firmwareError = reason;
    qWarning().noquote() << reason;
    return false;
}

bool Cv7LcdMu::Hex2Bin(const QString& path)
{
    return ConvertHex(path, false);
}

bool Cv7LcdMu::Hex2BinPIC24(const QString& path)
{
    return ConvertHex(path, true);
}

bool Cv7LcdMu::ConvertHex(const QString& path, bool pic24)
{
    firmwareError.clear();
    if (firmwareBuffer.size() < FirmwareBufferSize)
        firmwareBuffer.resize(FirmwareBufferSize);
    QString error;
    if (!CFirmwareImage::Convert(familyOf(pic24), path, &firmwareBuffer, &error))
        return FirmwareFailure(error);
    return true;
}

// Reads an image file and checks its size and checksum for the logger's processor.
bool Cv7LcdMu::ReadFirmwareImage(const QString& path, bool pic24, QByteArray* bytes)
{
    QString error;
    if (!CFirmwareImage::ReadChecked(familyOf(pic24), path, bytes, &error))
        return FirmwareFailure(error);
    return true;
}

bool Cv7LcdMu::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);
    if (!pic24 && QFileInfo(path).size() > SmallFileSizeMax)
        return FirmwareFailure(
            tr("%1 holds no firmware image for hardware version %2.").arg(path, QString::number(hardware)));

    if (firmwareBuffer.size() < FirmwareBufferSize)
        firmwareBuffer.resize(FirmwareBufferSize);
    QString error;
    if (!CFirmwareImage::ReadVersion(familyOf(pic24), path, &firmwareBuffer, record, &error))
        return FirmwareFailure(error);
    return true;
}

bool Cv7LcdMu::UpgradeFirmware(const QString& path, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !FirmwareTransfer::present(loggerFilePath))
        return FirmwareFailure(tr("No logger data file to upgrade."));
    if (image.header != 0xAA || image.loggerType != 0x12)
        return FirmwareFailure(tr("The connected logger is not a multi-sensor LCD logger."));
    if (isPic24Hardware(image.hardware) != pic24)
        return FirmwareFailure(tr("Firmware for hardware version %1 does not fit this logger (hardware version %2).")
                                   .arg(hardware)
                                   .arg(image.hardware));
    QByteArray bytes;
    if (!ReadFirmwareImage(path, pic24, &bytes))
        return false;
    // Old hardware takes the image through the ".TXT" file beside the data file.
    const QString target = CFirmwareImage::TextTargetOf(loggerFilePath);
    if (!pic24 && target.isEmpty())
        return FirmwareFailure(tr("The logger data file %1 has no firmware file beside it.").arg(loggerFilePath));

    QString error;
    if (!FirmwareTransfer::checkTargets({LoggerCommands::commandFile(loggerFilePath), pic24 ? loggerFilePath : target},
                                        &error))
        return FirmwareFailure(error);

    // The copy the old hardware's transfer reads is made before the logger is told to
    // wait for an image, so that a failure here leaves the logger as it was.
    FirmwareTransfer copy;
    if (!pic24 && !copy.prepareCopy(bytes, &error))
        return FirmwareFailure(error);

    if (!SaveCmd2Logger(loggerFilePath, QStringLiteral(".FD\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));

    const bool sent = pic24 ? FirmwareTransfer::writePieces(loggerFilePath, bytes, UpgradePieceSize, &error)
                            : copy.runCopy(target, CFirmwareImage::LcdMuSmall.size, &error);
    return sent || FirmwareFailure(error);
}
