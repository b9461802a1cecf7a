#include "ckpod.h"

#include "cfirmwareimage.h"
#include "firmwaretransfer.h"
#include "uncachedfile.h"

#include <QDebug>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// Firmware image and upgrade: the box logger takes its image as the file
// "FIRMWARE.VTD" on its volume, between two command-file instructions.

bool CkPod::FirmwareFailure(const QString& reason)
{
    firmwareError = reason;
    qWarning().noquote() << reason;
    return false;
}

bool CkPod::Hex2Bin(const QString& path)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::Convert(CFirmwareImage::Box, path, &firmwareBuffer, &error) || FirmwareFailure(error);
}

bool CkPod::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record)
{
    firmwareError.clear();
    QString error;
    return CFirmwareImage::ReadVersion(CFirmwareImage::Box, path, &firmwareBuffer, record, &error) ||
           FirmwareFailure(error);
}

bool CkPod::UpgradeFirmware(const QString& path)
{
    firmwareError.clear();

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !FirmwareTransfer::present(loggerFilePath))
        return FirmwareFailure(tr("No logger data file to upgrade."));
    if (image.header != 0xAA || image.loggerType != 0x21)
        return FirmwareFailure(tr("The connected logger is not a box logger."));
    QByteArray bytes;
    QString error;
    if (!CFirmwareImage::ReadChecked(CFirmwareImage::Box, path, &bytes, &error))
        return FirmwareFailure(error);
    const QString commandFile = ReplaceFileName(loggerFilePath, QStringLiteral("SYSTEM/CMD.TXT"));
    const QString target = ReplaceFileName(loggerFilePath, QStringLiteral("FIRMWARE.VTD"));
    if (!FirmwareTransfer::present(commandFile))
        return FirmwareFailure(tr("The logger has no command file %1.").arg(commandFile));
    // The image file is made new: a link or anything else in its place is refused
    // before the logger is told to wait for an image.
    const QStringList targets =
        FirmwareTransfer::present(target) ? QStringList{commandFile, target} : QStringList{commandFile};
    if (!FirmwareTransfer::checkTargets(targets, &error))
        return FirmwareFailure(error);

    // The image just checked is written in process: no copy in the home folder that
    // an earlier run could have left behind.
    if (!SaveCmd2Logger(commandFile, QStringLiteral(".0B01\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));
    if (!UncachedFile::writeWhole(target, bytes, &error))
        return FirmwareFailure(tr("Writing the firmware to the logger failed: %1").arg(error));
    if (!SaveCmd2Logger(commandFile, QStringLiteral(".08\r\n")) || !SaveCmd2Logger(commandFile, QStringLiteral(".26\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware install commands to the logger."));
    return true;
}
