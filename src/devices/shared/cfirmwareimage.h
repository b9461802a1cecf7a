#pragma once
// The logger firmware images: Intel HEX records, the negated byte-sum checksums of
// the image trailers and the ".vkx" image file (exactly the image bytes, no header).
// Every image family is one description (size, address rules, version and checksum
// places); one converter and one check are driven by it, for every driver.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct firmwareStruct;

class CFirmwareImage
{
    Q_DECLARE_TR_FUNCTIONS(CFirmwareImage)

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
    // lines skipped; false when the file cannot be read (*error says why).
    static bool ReadHexLines(const QString& path, QStringList* lines, QString* error = nullptr);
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
    // Reads a whole image file; false when it cannot be read or is no plain file
    // within a firmware package's bound.
    static bool ReadImageFile(const QString& path, QByteArray* image, QString* error);

    // ---- image families ----

    // How a type 04 record sets the upper address of the data records after it.
    enum class UpperAddress {
        Ignored,           // no extended addressing
        Unchecked,         // word x 65,536, record checksum not checked
        AddressZeroOnly,   // only with address field 0, checksum checked
        Pic32Flash,        // program flash 0x1D00/0x1D01 at 0, boot flash 0x1FC0 at 0x20000
    };
    // Bytes begin..end-1 summed into a negated 16-bit word stored big-endian at `at`;
    // with skipSlotByte the fourth byte of every 4-byte PIC24 program slot is left out.
    struct Checksum
    {
        int begin;
        int end;
        int at;
        bool skipSlotByte;
    };
    // A data record belongs to the region its start lies in; its bytes beyond the
    // region's end are dropped. A record starting outside every region is ignored
    // without its checksum being checked.
    struct Region
    {
        int begin;
        int end;
    };
    struct Family
    {
        const char* name;
        int size;
        UpperAddress upperAddress;
        bool endRecordLast;  // the last line must be ":00000001FF"
        Region regions[2];
        int regionCount;
        Checksum checksums[2];
        int checksumCount;
        // Version record: first version byte, major, minor, letter, stored word.
        int hardwareAt, majorAt, minorAt, letterAt, versionWordAt;
        int infoAt;  // byte shown in the "Info:" debug line, -1 for none
    };
    static const Family LcdMuSmall;  // multi-sensor LCD, hardware 1 and below
    static const Family Pic24;       // multi-sensor LCD hardware 2+, single-sensor LCD hardware 5+
    static const Family Small;       // multi-use and single-sensor LCD, hardware 4 and below
    static const Family Pic32;       // multi-use, hardware 5 and above
    static const Family Box;         // box loggers

    // Converts a HEX file into the family's image in `buffer` (grown to the image
    // size when smaller; bytes beyond it untouched) and saves it beside the source
    // as ".vkx". False with the reason, and no image file written, on any fault.
    static bool Convert(const Family& family, const QString& hexPath, QByteArray* buffer, QString* error);
    // Exact size and every checksum recomputed.
    static bool Check(const Family& family, const QByteArray& image, const QString& path, QString* error);
    // Reads an image file and checks it.
    static bool ReadChecked(const Family& family, const QString& path, QByteArray* image, QString* error);
    // The version record from the family's places; writes the "Info:" line when it has one.
    static void FillVersion(const Family& family, const QByteArray& image, firmwareStruct* record);
    // Version record of a ".hex" file (converted, ".vkx" written) or a ".vkx" file
    // (checked) in `buffer`. False with the reason, record unchanged, for any other
    // path or a file that holds no valid image of the family.
    static bool ReadVersion(const Family& family, const QString& path, QByteArray* buffer, firmwareStruct* record,
                            QString* error);
    // Writes every checksum of the family into the image.
    static void Seal(const Family& family, QByteArray* image);

    // The ".TXT" file beside a ".VTD" data file, through which the older processors
    // take their image: only the suffix changes. Empty for any other data file.
    static QString TextTargetOf(const QString& dataFilePath);
};
