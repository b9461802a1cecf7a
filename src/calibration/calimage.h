#pragma once
// Writes a calibration into a logger's memory image by byte offsets, so that one
// writer serves every model: a channel block's alarm word and seven float32
// coefficients (multi-use, single-sensor and multi-sensor LCD loggers), the raw
// point table of the multi-sensor LCD logger and the box logger's calibration
// header. Format code only: no widgets, no settings store.
#include <QDate>
#include <QString>
#include <QtGlobal>

struct calTableStruct;

namespace CalImage {

// Bits of a channel's alarm word.
enum AlarmBits : quint16 {
    UserOffset = 1u << 4,
    StatementOfAccuracy = 1u << 5,
    CountBit2 = 1u << 6,   // coefficient count - 3, highest bit
    CountBit0 = 1u << 12,  // lowest bit
    CountBit1 = 1u << 13,  // middle bit
    Present = 1u << 15,
};
constexpr int Coefficients = 7;

// A channel block's alarm word and first coefficient, as byte offsets in the image.
struct Channel {
    int alarm;
    int coef;
};

// The coefficient-count field of an alarm word: count - 3 in bits 12, 13 and 6.
quint16 CountField(int coefficients);

// Temperature polynomial: c holds the coefficients highest power first, n is the
// point count. Bit 15 follows n >= 3; bits 5, 6, 12, 13 are cleared and the count
// field set; the coefficients go in lowest power first, the rest 0.0. False, with
// nothing written, when a value to be written is not a finite float.
bool WritePolynomial(uchar* image, int size, Channel ch, const double* c, int n);
// Humidity line: with points, bit 15 and calibCoef[0] = c0, [1] = c1; without, both 0.0
// and bit 15 clear. False, nothing written, for a value that is not a finite float.
bool WriteLine(uchar* image, int size, Channel ch, int points, double c0, double c1);

// Raw point table of the multi-sensor LCD logger: count word, then 32 references in
// hundredths and 32 logger values, each cut toward zero to 16 bits.
void WriteRawTable(uchar* image, int size, int offset, const calTableStruct& table);

// Box logger calibration header (bytes 118 to 247 of its image).
struct BoxHeader {
    int points = 0;
    QDate date, due;
    const double* coeff = nullptr;   // 7, highest power first (kept in that order)
    const double* ref = nullptr;     // 7 each
    const double* logg = nullptr;
    const double* newErr = nullptr;
};
bool WriteBoxHeader(uchar* image, int size, const BoxHeader& header);
// Count 0, bit 7 of byte 119 clear and the four arrays (bytes 136 to 247) 0.0.
void EraseBoxHeader(uchar* image, int size);

// The first value of c[0..count) that is no finite float; empty text when all are.
QString NonFinite(const double* c, int count);

}  // namespace CalImage
