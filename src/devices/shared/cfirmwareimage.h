#pragma once
// Building blocks of the logger firmware images: Intel HEX records, the negated
// byte-sum checksums of the image trailers and the ".vkx" image file (exactly the
// image bytes, no header). The drivers differ in image sizes and address rules.
#include <QByteArray>
#include <QString>
#include <QStringList>

class CFirmwareImage
{
public:
    enum RecordType { RecordData = 0x00, RecordEnd = 0x01, RecordUpperAddress = 0x04 };

    // ":" count(2) address(4) type(2) data(2 x count) checksum(2), hexadecimal digits.
    struct Record
    {
        int count = 0;
        int address = 0;
        int type = 0;
        QByteArray data;
        int checksum = 0;

        // The low byte of count + both address bytes + type + data + checksum is 0.
        bool ChecksumValid() const;
        // The first data word (big-endian): the upper address of a type 04 record.
        int FirstWord() const;
    };

    // The lines of a HEX file with carriage returns and line feeds removed and empty
    // lines skipped; false when the file cannot be read.
    static bool ReadHexLines(const QString& path, QStringList* lines);
    // False when the line is not a whole record: no ":", a character that is not a
    // hexadecimal digit, or fewer digits than its byte count needs.
    static bool ParseRecord(const QString& line, Record* record);

    // Two's complement (16 bits) of the sum of the bytes begin..end-1.
    static quint16 NegatedByteSum(const QByteArray& image, int begin, int end);
    // The same over PIC24 program slots: bytes whose offset modulo 4 is 3 are not counted.
    static quint16 NegatedSlotSum(const QByteArray& image, int begin, int end);
    static quint16 BigEndianWord(const QByteArray& image, int offset);
    static void SetBigEndianWord(QByteArray* image, int offset, quint16 value);

    // The image file beside a HEX file: its ".hex" ending (case-sensitive) becomes
    // ".vkx". Empty when the path has no such ending, so the source is never overwritten.
    static QString ImagePathFor(const QString& hexPath);
    // Writes the image file whole; on failure an earlier file stays as it was.
    static bool SaveImageFile(const QString& path, const QByteArray& image, QString* error);
    // Reads a whole image file; false when it cannot be read.
    static bool ReadImageFile(const QString& path, QByteArray* image, QString* error);
};
