#include "cv7lcdmu.h"

#include "cfirmwareimage.h"
#include "externalcommand.h"
#include "uncachedfile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstring>

// ---------------------------------------------------------------------------
// Firmware images and upgrade

namespace {

// Image of hardware 1 and below: program bytes, version bytes at 129,018-129,021,
// checksum of every byte before it at 129,022.
constexpr int SmallImageSize = 129024;
constexpr int SmallVersionOffset = 129018;
constexpr int SmallChecksumOffset = 129022;
// HEX files of small images hold no more; larger files are PIC24 images.
constexpr qint64 SmallFileSizeMax = 307199;

// PIC24 image of hardware 2 and above: 4-byte program slots whose fourth byte is not
// program data; version at 348,144, 348,145, 348,148 and 348,149, checksum at 348,156.
constexpr int Pic24ImageSize = 348160;
constexpr int Pic24VersionOffset = 348144;
constexpr int Pic24ChecksumOffset = 348156;
constexpr int Pic24InfoOffset = 0x54FF0;

// The logger firmware takes every write at offset 0 of its data file as the next piece.
constexpr int UpgradePieceSize = 65536;

bool isPic24Hardware(quint8 hardware)
{
    return hardware >= 2;
}

QString hexWord(quint16 v)
{
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
}

quint16 imageChecksum(const QByteArray& bytes, bool pic24)
{
    return pic24 ? CFirmwareImage::NegatedSlotSum(bytes, 0, Pic24ChecksumOffset)
                 : CFirmwareImage::NegatedByteSum(bytes, 0, SmallChecksumOffset);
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
    const int size = pic24 ? Pic24ImageSize : SmallImageSize;
    if (firmwareBuffer.size() < FirmwareBufferSize)
        firmwareBuffer.resize(FirmwareBufferSize);
    std::memset(firmwareBuffer.data(), 0xFF, size);

    // The image goes beside the HEX file; a name without ".hex" would overwrite it.
    const QString imagePath = CFirmwareImage::ImagePathFor(path);
    if (imagePath.isEmpty())
        return FirmwareFailure(tr("The firmware file %1 does not end with \".hex\".").arg(path));
    QStringList lines;
    if (!CFirmwareImage::ReadHexLines(path, &lines))
        return FirmwareFailure(tr("Cannot read the firmware file %1.").arg(path));
    if (pic24 && (lines.isEmpty() || lines.last() != QLatin1String(":00000001FF")))
        return FirmwareFailure(tr("The firmware file %1 does not end with the end record.").arg(path));

    const auto notRecord = [&](int n) {
        return FirmwareFailure(
            tr("Line %1 of the firmware file %2 is not a HEX record.").arg(QString::number(n + 1), path));
    };
    const auto badChecksum = [&](int n) {
        return FirmwareFailure(
            tr("Line %1 of the firmware file %2 has a wrong checksum.").arg(QString::number(n + 1), path));
    };
    qint64 upperAddress = 0;
    for (int n = 0; n < lines.size(); ++n) {
        CFirmwareImage::Record record;
        if (!CFirmwareImage::ParseRecord(lines.at(n), &record))
            return notRecord(n);
        if (record.type == CFirmwareImage::RecordData) {
            const qint64 start = upperAddress + record.address;
            if (start >= size)
                continue;  // beyond the image: ignored unchecked
            if (!record.ChecksumValid())
                return badChecksum(n);
            for (int i = 0; i < record.data.size() && start + i < size; ++i)
                firmwareBuffer[int(start + i)] = record.data.at(i);
        } else if (record.type == CFirmwareImage::RecordUpperAddress) {
            if (pic24 && record.address != 0)
                continue;
            if (pic24 && !record.ChecksumValid())
                return badChecksum(n);
            if (record.count < 2)
                return notRecord(n);
            upperAddress = qint64(record.FirstWord()) << 16;
        }
    }

    const int checksumOffset = pic24 ? Pic24ChecksumOffset : SmallChecksumOffset;
    CFirmwareImage::SetBigEndianWord(&firmwareBuffer, checksumOffset, imageChecksum(firmwareBuffer, pic24));
    QString error;
    if (!CFirmwareImage::SaveImageFile(imagePath, firmwareBuffer.left(size), &error))
        return FirmwareFailure(error);
    return true;
}

// Reads an image file and checks its size and checksum for the logger's processor.
bool Cv7LcdMu::ReadFirmwareImage(const QString& path, bool pic24, QByteArray* bytes)
{
    QString error;
    if (!CFirmwareImage::ReadImageFile(path, bytes, &error))
        return FirmwareFailure(error);
    const int size = pic24 ? Pic24ImageSize : SmallImageSize;
    if (bytes->size() != size)
        return FirmwareFailure(tr("%1 is not a firmware image for this logger: %2 bytes instead of %3.")
                                   .arg(path, QString::number(bytes->size()), QString::number(size)));
    const quint16 stored = CFirmwareImage::BigEndianWord(*bytes, pic24 ? Pic24ChecksumOffset : SmallChecksumOffset);
    const quint16 computed = imageChecksum(*bytes, pic24);
    if (stored != computed)
        return FirmwareFailure(tr("The firmware image %1 is damaged: checksum %2 instead of %3.")
                                   .arg(path, hexWord(stored), hexWord(computed)));
    return true;
}

bool Cv7LcdMu::ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);
    if (!pic24 && QFileInfo(path).size() > SmallFileSizeMax)
        return FirmwareFailure(
            tr("%1 holds no firmware image for hardware version %2.").arg(path, QString::number(hardware)));

    if (path.endsWith(QLatin1String(".hex"))) {
        if (!(pic24 ? Hex2BinPIC24(path) : Hex2Bin(path)))
            return false;
    } else if (path.endsWith(QLatin1String(".vkx"))) {
        QByteArray bytes;
        if (!ReadFirmwareImage(path, pic24, &bytes))
            return false;
        if (firmwareBuffer.size() < FirmwareBufferSize)
            firmwareBuffer.resize(FirmwareBufferSize);
        std::memcpy(firmwareBuffer.data(), bytes.constData(), size_t(bytes.size()));
    } else {
        return FirmwareFailure(tr("%1 is neither a \".hex\" nor a \".vkx\" firmware file.").arg(path));
    }

    const auto at = [this](int offset) { return static_cast<quint8>(firmwareBuffer.at(offset)); };
    if (pic24) {
        qDebug().noquote() << QString::asprintf("Info:%05X - %02X", Pic24InfoOffset, at(Pic24InfoOffset));
        record->hardware = at(Pic24VersionOffset);
        record->major = at(Pic24VersionOffset + 1);
        record->minor = at(Pic24VersionOffset + 4);
        record->letter = static_cast<char>(at(Pic24VersionOffset + 5));
        record->checksum = CFirmwareImage::BigEndianWord(firmwareBuffer, Pic24ChecksumOffset);
    } else {
        record->hardware = at(SmallVersionOffset);
        record->major = at(SmallVersionOffset + 1);
        record->minor = at(SmallVersionOffset + 2);
        record->letter = static_cast<char>(at(SmallVersionOffset + 3));
        record->checksum = CFirmwareImage::BigEndianWord(firmwareBuffer, SmallChecksumOffset);
    }
    return true;
}

bool Cv7LcdMu::UpgradeFirmware(const QString& path, quint8 hardware)
{
    firmwareError.clear();
    const bool pic24 = isPic24Hardware(hardware);

    // Everything is checked before the logger is touched.
    if (loggerFilePath.isEmpty() || !QFileInfo(loggerFilePath).isFile())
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
    static const QString vtd = QStringLiteral(".VTD");
    if (!pic24 && !loggerFilePath.endsWith(vtd))
        return FirmwareFailure(tr("The logger data file %1 has no firmware file beside it.").arg(loggerFilePath));

    // The copy the old hardware's transfer reads is made before the logger is told to
    // wait for an image, so that a failure here leaves the logger as it was.
    QTemporaryFile temp(QDir::homePath() + QStringLiteral("/temp.XXXXXX.txt"));
    if (!pic24 && (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()))
        return FirmwareFailure(tr("Cannot write the temporary firmware file: %1").arg(temp.errorString()));

    if (!SaveCmd2Logger(loggerFilePath, QStringLiteral(".FD\r\n")))
        return FirmwareFailure(tr("Cannot send the firmware update command to the logger."));

    QString error;
    if (!pic24) {
        const QString target = loggerFilePath.left(loggerFilePath.size() - vtd.size()) + QStringLiteral(".TXT");
        const QStringList arguments = {QStringLiteral("if=") + temp.fileName(), QStringLiteral("of=") + target,
                                       QStringLiteral("conv=notrunc"), QStringLiteral("bs=1"),
                                       QStringLiteral("count=%1").arg(SmallImageSize)};
        if (!ExternalCommand::run(QStringLiteral("dd"), arguments, ExternalCommand::DefaultTimeoutMs, &error))
            return FirmwareFailure(tr("Copying the firmware to the logger failed: %1").arg(error));
        return true;
    }

    const int pieces = (bytes.size() + UpgradePieceSize - 1) / UpgradePieceSize;
    for (int i = 0; i < pieces; ++i) {
        if (!UncachedFile::writeAtStart(loggerFilePath, bytes.mid(i * UpgradePieceSize, UpgradePieceSize), &error))
            return FirmwareFailure(
                tr("Writing firmware piece %1 of %2 to the logger failed: %3")
                    .arg(QString::number(i + 1), QString::number(pieces), error));
    }
    return true;
}
