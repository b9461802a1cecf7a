/*
 * Turns Intel HEX firmware files into flat flash images with checksums, and reads such images back
 * after checking them. ReadVersion is the path through it all: a ".hex" file goes through Convert,
 * which also writes a ".vkx" image beside it, while a ".vkx" file goes through ReadChecked, and
 * both leave their bytes in the caller's buffer for FillVersion. A Family table supplies the
 * sizes, address rules and offsets, so the code itself has no fixed layout. Seal serves both
 * writing and checking, so the two cannot disagree on how a checksum is computed. Failures return
 * false with a message in *error.
 */
#include "cfirmwareimage.h"

#include "firmwarestruct.h"
#include "inputfile.h"
#include "savefailure.h"
#include "wholefile.h"
#include "writtenfile.h"

#include <QDebug>
#include <QFile>
#include <cstring>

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
    // The -1 of a bad digit must be caught before the shift, or it would be mixed into the value
    // of the other digit.
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

QString hexWord(quint16 v)
{
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

// Sizes, address rules, version and checksum places of each image family, as the
// logger processors lay out their flash.
const CFirmwareImage::Family CFirmwareImage::LcdMuSmall = {
    "multi-sensor LCD small", 129024, UpperAddress::Unchecked, false,
    {{0, 129024}, {0, 0}}, 1,
    {{0, 129022, 129022, false}, {0, 0, 0, false}}, 1,
    129018, 129019, 129020, 129021, 129022, -1};
// The sum stops at 348156, the start of the last four-byte slot, and its result is stored there.
// The true flag leaves every fourth byte out of the sum.
const CFirmwareImage::Family CFirmwareImage::Pic24 = {
    "PIC24", 348160, UpperAddress::AddressZeroOnly, true,
    {{0, 348160}, {0, 0}}, 1,
    {{0, 348156, 348156, true}, {0, 0, 0, false}}, 1,
    348144, 348145, 348148, 348149, 348156, 0x54FF0};
const CFirmwareImage::Family CFirmwareImage::Small = {
    "small", 64512, UpperAddress::Ignored, false,
    {{0, 64512}, {0, 0}}, 1,
    {{0, 64510, 64510, false}, {0, 0, 0, false}}, 1,
    64506, 64507, 64508, 64509, 64510, -1};
// The two regions lie back to back in the image, 0x20000 and 0x800 bytes, together 133120. Each
// ends in its own checksum word, so both must be sealed and both are compared.
const CFirmwareImage::Family CFirmwareImage::Pic32 = {
    "PIC32", 133120, UpperAddress::Pic32Flash, false,
    {{0, 0x20000}, {0x20000, 0x20800}}, 2,
    {{0, 0x1FFFE, 0x1FFFE, false}, {0x20000, 0x207FE, 0x207FE, false}}, 2,
    0x1FFF8, 0x1FFF9, 0x1FFFA, 0x1FFFB, 0x1FFFC, -1};
const CFirmwareImage::Family CFirmwareImage::Box = {
    "box", 174080, UpperAddress::AddressZeroOnly, true,
    {{0, 174080}, {0, 0}}, 1,
    {{0, 174076, 174076, false}, {0, 0, 0, false}}, 1,
    174068, 174069, 174072, 174073, 174076, -1};

// All bytes of a record, its checksum included, add up to a multiple of 256. The end record
// :00000001FF gives 0 + 0 + 0 + 1 + 255 = 256, whose low byte is 0.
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

bool CFirmwareImage::ReadHexLines(const QString& path, QStringList* lines, QString* error)
{
    QByteArray all;
    if (!InputFile::read(path, InputFile::FirmwarePackage, &all, error))
        return false;
    lines->clear();
    // Any of CR, LF or CR LF ends a line, so a file with old Mac line ends is not
    // read as one record.
    QByteArray unified = all;
    // CR LF becomes two line ends and leaves an empty piece, which is dropped below along with
    // blank lines. Line numbers in Convert's messages therefore count only lines that hold
    // something.
    unified.replace('\r', '\n');
    for (const QByteArray& line : unified.split('\n'))
        if (!line.isEmpty())
            lines->append(QString::fromLatin1(line));
    return true;
}

// Positions are character offsets: count at 1, address at 3 and 5, type at 7, data from 9,
// checksum right after the data. In :02000004000AF0 the count is 2, so the checksum is read at 9 +
// 2 * 2 = 13. The checksum is only read here; testing it is left to Convert, which ignores some
// records unchecked. The record is filled only once the whole line has parsed.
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

// The two's complement of the byte sum over begin up to but not including end, so that the sum
// plus the stored word is 0 modulo 65536. Three bytes of 0xFF add up to 765, which gives 0xFD03.
// Without the cast to unsigned, a byte of 0xFF could count as -1 instead of 255.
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
    // Slots are counted from the start of the image, not from begin: offsets 3, 7, 11 and so on
    // are left out.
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

// The ending is matched by case, so "a.hex" gives "a.vkx" while "a.HEX" gives an empty string,
// which Convert takes as a refusal.
QString CFirmwareImage::ImagePathFor(const QString& hexPath)
{
    static const QString hex = QStringLiteral(".hex");
    if (!hexPath.endsWith(hex, Qt::CaseSensitive))
        return QString();
    return hexPath.left(hexPath.size() - hex.size()) + QStringLiteral(".vkx");
}

bool CFirmwareImage::SaveImageFile(const QString& path, const QByteArray& image, QString* error)
{
    // Named beside the HEX file the user picked: never written through a link there.
    QString why;
    // The text of a refusal is passed on as it stands; any other failure is put into a message
    // with the path.
    if (!WrittenFile::save(WrittenFile::Named, path, image, &why)) {
        *error = SaveFailure::of(path).reason == SaveFailure::Refused
                     ? why
                     : tr("Cannot write the firmware image %1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool CFirmwareImage::ReadImageFile(const QString& path, QByteArray* image, QString* error)
{
    QString why;
    if (!InputFile::read(path, InputFile::FirmwarePackage, image, &why)) {
        const QString refusal = InputFile::refusal(path, why);
        *error = refusal.isEmpty() ? tr("Cannot read the firmware image %1.").arg(path) : refusal;
        return false;
    }
    return true;
}

// No sum covers a place where a checksum is stored, so sealing an already sealed image gives the
// same words again. Check depends on this. The image must hold at least family.size bytes.
void CFirmwareImage::Seal(const Family& family, QByteArray* image)
{
    for (int c = 0; c < family.checksumCount; ++c) {
        const Checksum& k = family.checksums[c];
        const quint16 sum = k.skipSlotByte ? NegatedSlotSum(*image, k.begin, k.end)
                                           : NegatedByteSum(*image, k.begin, k.end);
        SetBigEndianWord(image, k.at, sum);
    }
}

bool CFirmwareImage::Convert(const Family& family, const QString& hexPath, QByteArray* buffer, QString* error)
{
    if (buffer->size() < family.size)
        buffer->resize(family.size);
    // Bytes that no record sets stay 0xFF, as in erased flash. The buffer is overwritten before
    // the path and file are checked, so its former content is lost even when Convert fails.
    std::memset(buffer->data(), 0xFF, size_t(family.size));

    // The image goes beside the HEX file; a name without ".hex" would overwrite it.
    const QString imagePath = ImagePathFor(hexPath);
    if (imagePath.isEmpty()) {
        *error = tr("The firmware file %1 does not end with \".hex\".").arg(hexPath);
        return false;
    }
    QStringList lines;
    QString why;
    if (!ReadHexLines(hexPath, &lines, &why)) {
        const QString refusal = InputFile::refusal(hexPath, why);
        *error = refusal.isEmpty() ? tr("Cannot read the firmware file %1.").arg(hexPath) : refusal;
        return false;
    }
    // The text is compared exactly, so an end record in lower case or with a trailing space is
    // refused.
    if (family.endRecordLast && (lines.isEmpty() || lines.last() != QLatin1String(":00000001FF"))) {
        *error = tr("The firmware file %1 does not end with the end record.").arg(hexPath);
        return false;
    }
    const auto notRecord = [&](int n) {
        *error = tr("Line %1 of the firmware file %2 is not a HEX record.").arg(QString::number(n + 1), hexPath);
        return false;
    };
    const auto badChecksum = [&](int n) {
        *error = tr("Line %1 of the firmware file %2 has a wrong checksum.").arg(QString::number(n + 1), hexPath);
        return false;
    };

    // 64 bits wide because an upper word such as 0xFFFF shifted by 16 does not fit a signed 32-bit
    // number.
    qint64 upper = 0;
    for (int n = 0; n < lines.size(); ++n) {
        Record record;
        if (!ParseRecord(lines.at(n), &record))
            return notRecord(n);
        if (record.type == RecordData) {
            const qint64 start = upper + record.address;
            const Region* region = nullptr;
            for (int r = 0; r < family.regionCount; ++r)
                if (start >= family.regions[r].begin && start < family.regions[r].end)
                    region = &family.regions[r];
            if (!region)
                continue;  // beyond the image: ignored unchecked
            if (!record.ChecksumValid())
                return badChecksum(n);
            // A record is cut at the end of the region it starts in. In the PIC32 family, 16 bytes
            // starting at 0x1FFF8 store only 8 and do not run on into the region at 0x20000.
            for (int i = 0; i < record.data.size() && start + i < region->end; ++i)
                (*buffer)[int(start + i)] = record.data.at(i);
        } else if (record.type == RecordUpperAddress) {
            // A continue in this switch goes on to the next line of the file and leaves the upper
            // address as it was.
            switch (family.upperAddress) {
            case UpperAddress::Ignored:
                continue;
            case UpperAddress::AddressZeroOnly:
                if (record.address != 0)
                    continue;
                if (!record.ChecksumValid())
                    return badChecksum(n);
                break;
            case UpperAddress::Unchecked:
            case UpperAddress::Pic32Flash:
                break;
            }
            // FirstWord gives 0 for fewer than two bytes, which would silently move the following
            // data to the start of the image.
            if (record.count < 2)
                return notRecord(n);
            const qint64 word = record.FirstWord();
            // PIC32 words are folded onto the image: 0x1D00 gives 0, 0x1D01 gives 0x10000, and
            // 0x1D02 to 0x1FC0 give 0x20000, the second region. From 0x1FC1 on the address lies
            // far beyond the image, so the data after it is ignored.
            if (family.upperAddress != UpperAddress::Pic32Flash)
                upper = word << 16;
            else if (word < 0x1D02)
                upper = (word & 1) << 16;
            else if (word < 0x1FC1)
                upper = qint64(2) << 16;
            else
                upper = word << 16;
        }
    }

    // The sealed bytes are copied back so that the caller's buffer matches the file written. Only
    // the first family.size bytes are touched; a larger buffer keeps its tail.
    QByteArray image = buffer->left(family.size);
    Seal(family, &image);
    std::memcpy(buffer->data(), image.constData(), size_t(family.size));
    return SaveImageFile(imagePath, image, error);
}

bool CFirmwareImage::Check(const Family& family, const QByteArray& image, const QString& path, QString* error)
{
    // The size comes first because sealing and reading the words use fixed offsets that a shorter
    // image would not have.
    if (image.size() != family.size) {
        *error = tr("%1 is not a firmware image for this logger: %2 bytes instead of %3.")
                     .arg(path, QString::number(image.size()), QString::number(family.size));
        return false;
    }
    // A copy is sealed afresh and its words are compared with the stored ones, which leaves the
    // caller's image unchanged.
    QByteArray sealed = image;
    Seal(family, &sealed);
    for (int c = 0; c < family.checksumCount; ++c) {
        const int at = family.checksums[c].at;
        const quint16 stored = BigEndianWord(image, at);
        const quint16 computed = BigEndianWord(sealed, at);
        if (stored != computed) {
            *error = tr("The firmware image %1 is damaged: checksum %2 instead of %3.")
                         .arg(path, hexWord(stored), hexWord(computed));
            return false;
        }
    }
    return true;
}

bool CFirmwareImage::ReadChecked(const Family& family, const QString& path, QByteArray* image, QString* error)
{
    return ReadImageFile(path, image, error) && Check(family, *image, path, error);
}

// The image must reach past every offset of the family; ReadVersion ensures this by calling it
// only after a successful conversion or check.
void CFirmwareImage::FillVersion(const Family& family, const QByteArray& image, firmwareStruct* record)
{
    const auto at = [&image](int offset) { return static_cast<quint8>(image.at(offset)); };
    if (family.infoAt >= 0)
        qDebug().noquote() << QString::asprintf("Info:%05X - %02X", family.infoAt, at(family.infoAt));
    record->hardware = at(family.hardwareAt);
    record->major = at(family.majorAt);
    record->minor = at(family.minorAt);
    record->letter = static_cast<char>(at(family.letterAt));
    record->checksum = BigEndianWord(image, family.versionWordAt);
}

bool CFirmwareImage::ReadVersion(const Family& family, const QString& path, QByteArray* buffer,
                                 firmwareStruct* record, QString* error)
{
    if (path.endsWith(QLatin1String(".hex"), Qt::CaseSensitive)) {
        if (!Convert(family, path, buffer, error))
            return false;
    } else if (path.endsWith(QLatin1String(".vkx"), Qt::CaseSensitive)) {
        // Read into a separate array first, so a missing or damaged image leaves the caller's
        // buffer as it was.
        QByteArray bytes;
        if (!ReadChecked(family, path, &bytes, error))
            return false;
        if (buffer->size() < bytes.size())
            buffer->resize(bytes.size());
        std::memcpy(buffer->data(), bytes.constData(), size_t(bytes.size()));
    } else {
        *error = tr("%1 is neither a \".hex\" nor a \".vkx\" firmware file.").arg(path);
        return false;
    }
    FillVersion(family, *buffer, record);
    return true;
}

// "A.VTD" gives "A.TXT"; any other ending, ".vtd" included, gives an empty string, so callers must
// test for it.
QString CFirmwareImage::TextTargetOf(const QString& dataFilePath)
{
    static const QString vtd = QStringLiteral(".VTD");
    if (!dataFilePath.endsWith(vtd, Qt::CaseSensitive))
        return QString();
    return dataFilePath.left(dataFilePath.size() - vtd.size()) + QStringLiteral(".TXT");
}
