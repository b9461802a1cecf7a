// The name fold that tells users apart: a name in Latin letters and the same name with
// Cyrillic or Greek letters that look like them, with the same marks and blanks, read
// alike; a reading read again is itself, for any text.
//
// The input is a small program: a byte below 0xC0 writes a letter (the next byte
// chooses the Latin one or one of its look-alikes), a byte from 0xC0 a combining mark,
// from 0xF0 a blank; both names take the same marks and blanks. The bytes read as
// UTF-8 are a name of their own for the second check.
#include "fuzzkit.h"
#include "namefold.h"

#include <QVector>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Letter {
    char latin;
    QVector<uint> lookalikes;  // Cyrillic and Greek, the same case
};

const QVector<Letter>& letters()
{
    static const QVector<Letter> table = {
        {'A', {0x0410, 0x0391}}, {'a', {0x0430, 0x03B1}}, {'B', {0x0412, 0x0392}},
        {'b', {0x042C}},               {'C', {0x0421, 0x03F9}}, {'c', {0x0441, 0x03F2}},
        {'D', {}},               {'d', {0x0501}},         {'E', {0x0415, 0x0395}},
        {'e', {0x0435}},         {'F', {}},               {'f', {}},
        {'G', {}},               {'g', {}},               {'H', {0x041D, 0x0397}},
        {'h', {0x04BB}},         {'I', {0x0406, 0x0399, 0x04C0}},
        {'i', {0x0456, 0x03B9}}, {'J', {0x0408, 0x037F}}, {'j', {0x0458, 0x03F3}},
        {'K', {0x041A, 0x039A}}, {'k', {}},               {'L', {}},
        {'l', {0x04C0}},         {'M', {0x041C, 0x039C}}, {'m', {}},
        {'N', {0x039D}},         {'n', {}},               {'O', {0x041E, 0x039F}},
        {'o', {0x043E, 0x03BF}}, {'P', {0x0420, 0x03A1}}, {'p', {0x0440, 0x03C1}},
        {'Q', {}},               {'q', {0x051B}},         {'R', {}},
        {'r', {}},               {'S', {0x0405}},         {'s', {0x0455}},
        {'T', {0x0422, 0x03A4}}, {'t', {}},               {'U', {}},
        {'u', {}},               {'V', {0x0474}},         {'v', {0x03BD, 0x0475}},
        {'W', {0x051C}},         {'w', {0x051D}},         {'X', {0x0425, 0x03A7}},
        {'x', {0x0445}},         {'Y', {0x04AE, 0x03A5}}, {'y', {0x0443, 0x04AF, 0x03B3}},
        {'Z', {0x0396}},         {'z', {}},
    };
    return table;
}

const uint kMarks[] = {0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x0309, 0x030A, 0x030B,
                       0x030C, 0x030F, 0x0311, 0x031B, 0x0323, 0x0324, 0x0325, 0x0326, 0x0327, 0x0328, 0x032D,
                       0x032E, 0x0330, 0x0331, 0x0338, 0x0342, 0x0344, 0x0345, 0x034F, 0x0483, 0x0487};
const uint kBlanks[] = {0x0020, 0x00A0, 0x2003, 0x3000, 0x200B, 0xFEFF, 0x0009, 0x2028, 0x205F, 0x1680, 0x200F, 0x2060};

QString codes(const QString& text)
{
    QString out;
    for (const uint c : text.toUcs4())
        out += QString::asprintf(" %04X", c);
    return out;
}

void fail(const char* what, const QString& a, const QString& b)
{
    std::fprintf(stderr, "%s:\n  [%s]\n  [%s]\n", what, qPrintable(codes(a)), qPrintable(codes(b)));
    std::abort();
}

// A reading read again is itself, both ways.
void settles(const QString& name)
{
    const NameFold::Reading once = NameFold::readAs(name);
    const NameFold::Reading twice = NameFold::readAs(once.asWritten);
    if (twice.asWritten != once.asWritten)
        fail("read as written, then again", once.asWritten, twice.asWritten);
    const NameFold::Reading small = NameFold::readAs(once.small);
    if (small.small != once.small)
        fail("read in small letters, then again", once.small, small.small);
    if (!NameFold::alike(name, name))
        fail("a name reads as itself", name, name);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Names are short (a line edit takes sixteen characters): the start of a longer input.
    size = std::min<size_t>(size, 96);
    QVector<uint> latin, spoof;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t op = data[i];
        if (op < 0xC0) {
            const Letter& letter = letters().at(op % letters().size());
            const uint8_t pick = i + 1 < size ? data[++i] : 0;
            latin.append(uint(uchar(letter.latin)));
            const int n = letter.lookalikes.size();
            spoof.append(n == 0 || pick % (n + 1) == 0 ? uint(uchar(letter.latin)) : letter.lookalikes.at(pick % (n + 1) - 1));
        } else if (op < 0xF0) {
            const uint mark = kMarks[(op - 0xC0) % (sizeof kMarks / sizeof *kMarks)];
            latin.append(mark);
            spoof.append(mark);
        } else {
            const uint blank = kBlanks[(op - 0xF0) % (sizeof kBlanks / sizeof *kBlanks)];
            latin.append(blank);
            spoof.append(blank);
        }
    }
    const QString a = QString::fromUcs4(latin.constData(), latin.size());
    const QString b = QString::fromUcs4(spoof.constData(), spoof.size());
    if (!NameFold::alike(a, b))
        fail("a name and its look-alike read apart", a, b);
    settles(a);
    settles(b);
    settles(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
