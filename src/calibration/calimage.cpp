/*
 * Checks a calibration and stores it, little-endian on whatever machine, in a logger image that
 * the caller owns. The writers that return a result test offsets and values first and touch the
 * image only when all pass, so a refusal leaves no half-written calibration. Alarm words are read,
 * changed bit by bit and written back, because their other bits must survive.
 */
#include "calimage.h"

#include "settingstruct.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const int kBoxAlarm = 118;
const int kBoxPoints = 120;
const int kBoxDate = 121;
const int kBoxDue = 124;
// Four arrays of seven 4-byte floats follow one another: 136 + 28 = 164, then 192, 220 and the
// end, 248.
const int kBoxCoeff = 136;
const int kBoxRef = 164;
const int kBoxLogg = 192;
const int kBoxNewErr = 220;
const int kBoxEnd = 248;
const int kTablePoints = 32;

bool fits(int size, int offset, int bytes) { return offset >= 0 && offset + bytes <= size; }

quint16 u16(const uchar* image, int offset) { return qFromLittleEndian<quint16>(image + offset); }
void setU16(uchar* image, int offset, quint16 v) { qToLittleEndian(v, image + offset); }

void setF32(uchar* image, int offset, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, image + offset);
}

// A double such as 1e39 is finite but has no finite float, so both forms are tested.
bool finiteFloat(double v) { return std::isfinite(v) && std::isfinite(float(v)); }

// An unset date is written as zeros.
void writeDate(uchar* image, int offset, const QDate& d)
{
    if (!d.isValid()) {
        std::memset(image + offset, 0, 3);
        return;
    }
    image[offset] = uchar(d.day());
    image[offset + 1] = uchar(d.month());
    image[offset + 2] = uchar(d.year() - 2000);
}

}  // namespace

namespace CalImage {

quint16 CountField(int coefficients)
{
    // Seven coefficients give 4, which sets CountBit2 alone; five give 2, CountBit1 alone. Fewer
    // than three are treated as three.
    const int f = std::clamp(coefficients - 3, 0, 7);
    return quint16((f & 1 ? CountBit0 : 0) | (f & 2 ? CountBit1 : 0) | (f & 4 ? CountBit2 : 0));
}

QString NonFinite(const double* c, int count)
{
    for (int i = 0; i < count; ++i)
        if (!finiteFloat(c[i]))
            return QString::number(c[i]);
    return QString();
}

bool WritePolynomial(uchar* image, int size, Channel ch, const double* c, int n)
{
    if (!fits(size, ch.alarm, 2) || !fits(size, ch.coef, 4 * Coefficients))
        return false;
    const int m = std::clamp(n, 0, Coefficients);
    if (!NonFinite(c, m).isEmpty())
        return false;
    quint16 alarm = u16(image, ch.alarm);
    // Bits not named here, such as UserOffset, keep their value. With n below 3 Present stays
    // clear, though the coefficients are still written.
    alarm &= quint16(~(Present | StatementOfAccuracy | CountBit2 | CountBit0 | CountBit1));
    if (n >= 3)
        alarm |= Present | CountField(m);
    setU16(image, ch.alarm, alarm);
    // With m = 3, slot 0 takes c[2], the constant, slot 2 takes c[0], and slots 3 to 6 become 0.0.
    for (int i = 0; i < Coefficients; ++i)
        setF32(image, ch.coef + 4 * i, i < m ? float(c[m - 1 - i]) : 0.0f);
    return true;
}

bool WriteLine(uchar* image, int size, Channel ch, int points, double c0, double c1)
{
    if (!fits(size, ch.alarm, 2) || !fits(size, ch.coef, 8))
        return false;
    const bool present = points != 0;
    // Without points zeros are stored, so c0 and c1 are not tested.
    if (present && (!finiteFloat(c0) || !finiteFloat(c1)))
        return false;
    quint16 alarm = u16(image, ch.alarm);
    alarm = present ? quint16(alarm | Present) : quint16(alarm & ~Present);
    setU16(image, ch.alarm, alarm);
    setF32(image, ch.coef, present ? float(c0) : 0.0f);
    setF32(image, ch.coef + 4, present ? float(c1) : 0.0f);
    return true;
}

void WriteRawTable(uchar* image, int size, int offset, const calTableStruct& table)
{
    if (!fits(size, offset, 2 + 4 * kTablePoints))
        return;
    setU16(image, offset, quint16(table.calNbPoint));
    const int count = std::clamp(table.calNbPoint, 0, kTablePoints);
    // Out-of-range values keep their low 16 bits, as the logger's table always has.
    auto cut = [](double v) { return std::isfinite(v) ? quint16(qint64(std::trunc(std::clamp(v, -9e18, 9e18)))) : 0; };
    for (int i = 0; i < count; ++i) {
        // A reference of 20.125 is stored as 2012, one of -5.5 as 64986, the low 16 bits of -550.
        setU16(image, offset + 2 + 2 * i, cut(table.calRef[i] * 100));
        setU16(image, offset + 2 + 2 * kTablePoints + 2 * i, cut(table.calLogg[i]));
    }
}

bool WriteBoxHeader(uchar* image, int size, const BoxHeader& h)
{
    if (!fits(size, kBoxAlarm, kBoxEnd - kBoxAlarm))
        return false;
    const double* arrays[] = {h.coeff, h.ref, h.logg, h.newErr};
    // The pointers start out null in BoxHeader; a missing array is refused like a bad value,
    // before the first write.
    for (const double* a : arrays)
        if (!a || !NonFinite(a, Coefficients).isEmpty())
            return false;
    writeDate(image, kBoxDate, h.date);
    writeDate(image, kBoxDue, h.due);
    image[kBoxPoints] = uchar(h.points);
    // The calibration-present bit follows the point count.
    if (h.points != 0)
        image[kBoxAlarm + 1] |= 0x80;
    else
        image[kBoxAlarm + 1] &= 0x7F;
    const int offsets[] = {kBoxCoeff, kBoxRef, kBoxLogg, kBoxNewErr};
    for (int a = 0; a < 4; ++a)
        for (int i = 0; i < Coefficients; ++i)
            setF32(image, offsets[a] + 4 * i, float(arrays[a][i]));
    return true;
}

void EraseBoxHeader(uchar* image, int size)
{
    if (!fits(size, kBoxAlarm, kBoxEnd - kBoxAlarm))
        return;
    image[kBoxPoints] = 0;
    // This is the high byte of the little-endian alarm word, so its bit 7 is bit 15 of the word,
    // Present.
    image[kBoxAlarm + 1] &= 0x7F;
    std::memset(image + kBoxCoeff, 0, kBoxEnd - kBoxCoeff);
}

}  // namespace CalImage
