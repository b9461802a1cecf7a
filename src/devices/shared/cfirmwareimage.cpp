#include "cfirmwareimage.h"

#include <QFile>
#include <QSaveFile>

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Two hexadecimal digits at `pos`; -1 when missing or not hexadecimal.
int hexByte(const QString& line, int pos)
{
    if (pos + 2 > line.size())
        return -1;
    const int high = hexDigit(line.at(pos));
    const int low = hexDigit(line.at(pos + 1));
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

}  // namespace

bool CFirmwareImage::Record::ChecksumValid() const
{
    int sum = count + (address >> 8) + (address & 0xFF) + type + checksum;
    for (char b : data)
        sum += static_cast<quint8>(b);
    return (sum & 0xFF) == 0;
}

int CFirmwareImage::Record::FirstWord() const
{
    if (data.size() < 2)
        return 0;
    return static_cast<quint8>(data.at(0)) << 8 | static_cast<quint8>(data.at(1));
}

bool CFirmwareImage::ReadHexLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines->clear();
    // Any of CR, LF or CR LF ends a line, so a file with old Mac line ends is not
    // read as one record.
    QByteArray unified = all;
    unified.replace('\r', '\n');
    for (const QByteArray& line : unified.split('\n'))
        if (!line.isEmpty())
            lines->append(QString::fromLatin1(line));
    return true;
}

bool CFirmwareImage::ParseRecord(const QString& line, Record* record)
{
    if (!line.startsWith(QLatin1Char(':')))
        return false;
    const int count = hexByte(line, 1);
    const int addressHigh = hexByte(line, 3);
    const int addressLow = hexByte(line, 5);
    const int type = hexByte(line, 7);
    if (count < 0 || addressHigh < 0 || addressLow < 0 || type < 0)
        return false;
    QByteArray data;
    data.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int b = hexByte(line, 9 + 2 * i);
        if (b < 0)
            return false;
        data.append(static_cast<char>(b));
    }
    const int checksum = hexByte(line, 9 + 2 * count);
    if (checksum < 0)
        return false;
    record->count = count;
    record->address = addressHigh << 8 | addressLow;
    record->type = type;
    record->data = data;
    record->checksum = checksum;
    return true;
}

quint16 CFirmwareImage::NegatedByteSum(const QByteArray& image, int begin, int end)
{
    quint32 sum = 0;
    for (int i = begin; i < end; ++i)
        sum += static_cast<quint8>(image.at(i));
    return static_cast<quint16>(0u - sum);
}

quint16 CFirmwareImage::NegatedSlotSum(const QByteArray& image, int begin, int end)
{
    quint32 sum = 0;
    for (int i = begin; i < end; ++i)
        if (i % 4 != 3)
            sum += static_cast<quint8>(image.at(i));
    return static_cast<quint16>(0u - sum);
}

quint16 CFirmwareImage::BigEndianWord(const QByteArray& image, int offset)
{
    return static_cast<quint16>(static_cast<quint8>(image.at(offset)) << 8 |
                                static_cast<quint8>(image.at(offset + 1)));
}

void CFirmwareImage::SetBigEndianWord(QByteArray* image, int offset, quint16 value)
{
    (*image)[offset] = static_cast<char>(value >> 8);
    (*image)[offset + 1] = static_cast<char>(value & 0xFF);
}

QString CFirmwareImage::ImagePathFor(const QString& hexPath)
{
    static const QString hex = QStringLiteral(".hex");
    if (!hexPath.endsWith(hex, Qt::CaseSensitive))
        return QString();
    return hexPath.left(hexPath.size() - hex.size()) + QStringLiteral(".vkx");
}

bool CFirmwareImage::SaveImageFile(const QString& path, const QByteArray& image, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        *error = QStringLiteral("Cannot write the firmware image %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool CFirmwareImage::ReadImageFile(const QString& path, QByteArray* image, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open the firmware image %1: %2").arg(path, file.errorString());
        return false;
    }
    *image = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Cannot read the firmware image %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
