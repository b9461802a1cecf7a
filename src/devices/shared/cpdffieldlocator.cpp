/*
 * Finds the places in a PDF template that a logger may overwrite, and stores their offsets and
 * widths in a binary block laid out by a Layout. read loads the file, normaliseEscapes makes
 * accented labels searchable, locateRows works through a table of labels, and the other locate
 * methods handle the graph, the histogram bar, the bookmark and the alarm lines; write saves the
 * edited template. They all share m_text, which holds one character per byte, so every edit must
 * keep its length or the offsets already stored become wrong. Located fields are blanked in
 * m_text, so the first page has to be located before a page that searches from its positions.
 */
#include "cpdffieldlocator.h"

#include "cpdftextruns.h"
#include "inputfile.h"
#include "loggercodes.h"
#include "uncachedfile.h"
#include "volumelimits.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace {

const char* const kAppName = "Brelvana Manager";

// The accented letters whose octal escapes the PDF writer puts in page text.
const struct {
    // The escape is the four characters found in the page text, the letter its Latin-1 code: octal
    // 350 is 0xE8. Both normaliseEscapes and contentByte use this list, which keeps the text and
    // the labels sought in it in the same form.
    const char* escape;
    ushort letter;
} kEscapes[] = {
    {"\\350", 0xE8}, {"\\351", 0xE9}, {"\\352", 0xEA}, {"\\340", 0xE0}, {"\\361", 0xF1},
    {"\\370", 0xF8}, {"\\345", 0xE5}, {"\\346", 0xE6}, {"\\363", 0xF3}, {"\\372", 0xFA},
    {"\\374", 0xFC}, {"\\341", 0xE1}, {"\\344", 0xE4}, {"\\366", 0xF6}, {"\\355", 0xED},
};

bool startsWithAny(const QString& s, std::initializer_list<const char*> prefixes)
{
    for (const char* p : prefixes)
        if (s.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// First ")" at or after from that closes a string (not written as "\)").
int closingParen(const QString& text, int from)
{
    for (int i = text.indexOf(QLatin1Char(')'), from); i >= 0; i = text.indexOf(QLatin1Char(')'), i + 1)) {
        // An odd number of backslashes means that the last one escapes the parenthesis, while
        // pairs are escaped backslashes: "\)" is passed over, "\\)" closes the string.
        int slashes = 0;
        while (i - slashes - 1 >= 0 && text.at(i - slashes - 1) == QLatin1Char('\\'))
            ++slashes;
        if (slashes % 2 == 0)
            return i;
    }
    return -1;
}

// A byte of a text string as the PDF writer puts it in page content: printable ASCII
// as it is, the rest and the PDF's delimiters as octal escapes, the accented letters
// of the list above as the escape normaliser leaves them.
QString contentByte(uchar b)
{
    // The range tests come first, which also keeps a zero byte away from strchr: it would match
    // the NUL that ends the list.
    const bool escaped = b < 0x20 || b > 0x7E || std::strchr("#%()/<>[\\]{}", char(b));
    if (!escaped)
        return QString(QChar(b));
    for (const auto& e : kEscapes)
        if (e.letter == b)
            return QString(QChar(b));
    // Three octal digits, padded with zeros: "(" is 0x28 and becomes "\050".
    return QStringLiteral("\\%1").arg(int(b), 3, 8, QLatin1Char('0'));
}

QString contentBytes(const QByteArray& bytes)
{
    QString out;
    for (const char b : bytes)
        out += contentByte(uchar(b));
    return out;
}

// Strict decimal reading: blanks around the digits allowed, nothing else.
bool readNumber(const QString& s, int* value)
{
    // toInt also sets *value to 0 when it fails, so only the returned flag tells a real 0 from a
    // text that is no number.
    bool ok = false;
    *value = s.trimmed().toInt(&ok);
    return ok;
}

// Items of a marker text split at every blank; false unless item n is a number.
bool markerItem(const QString& marker, int n, int* value)
{
    // "100 200 m" gives the items 100, 200 and m. A leading or doubled blank makes an empty item,
    // which shifts the later ones and is itself no number.
    const QStringList items = marker.split(QLatin1Char(' '));
    return n < items.size() && readNumber(items.at(n), value);
}

// A search that may not start before 0 or find an empty marker.
int find(const QString& text, const QString& what, int from)
{
    // indexOf would report an empty text as found at once, and would count a negative start from
    // the end of the text; both are ruled out here.
    if (what.isEmpty())
        return -1;
    return text.indexOf(what, qMax(0, from));
}

}  // namespace

// Offsets into the block: positions are 16-bit words in bytes 0..163, widths are single bytes from
// 164 on. The table is built once, on the first call, and shared by every block that refers to it.
const CPdfFieldLocator::Layout& CPdfFieldLocator::standardLayout()
{
    static const Layout layout = [] {
        Layout l;
        // -1 marks a field the block has no place for. Block::pos and Block::len return -1 for it
        // and locateRows skips its row; SensorSerial stays so in this layout.
        for (int f = 0; f < FieldCount; ++f)
            l.pos[f] = l.len[f] = -1;
        // Value fields, in block order: positions from 18, widths from 168.
        const Field values[] = {TotalRecords, Battery,   StartedBy,    StoppedBy,  EH,
                                H,            L,         EL,           Maximum,    Minimum,
                                Average,      Mkt,       Bookmarks,    TripDuration, TimeInSpec,
                                StartedTime,  StoppedTime, MemoryUsed};
        // The order of the list fixes the offsets: TotalRecords gets position 18 and width 168,
        // MemoryUsed, the eighteenth, gets 52 and 185. Inserting a field in the middle would move
        // all those after it.
        for (int i = 0; i < int(sizeof values / sizeof *values); ++i) {
            l.pos[values[i]] = qint16(18 + 2 * i);
            l.len[values[i]] = qint16(168 + i);
        }
        // Each of the 13 graph texts of a group has its own position, but the group shares one
        // width byte, so the width located last is the one that stays. The texts of a group
        // therefore need equal widths.
        for (int n = 0; n < 13; ++n) {
            l.pos[GD0 + n] = qint16(54 + 2 * n);
            l.len[GD0 + n] = 186;
            l.pos[GT0 + n] = qint16(80 + 2 * n);
            l.len[GT0 + n] = 187;
            l.pos[GY0 + n] = qint16(106 + 2 * n);
            l.len[GY0 + n] = 188;
        }
        // The five alarm colours also share a single width byte. They fit it because their labels
        // are equally long and the label's length is the width.
        for (int n = 0; n < 5; ++n) {
            l.pos[AlarmColour0 + n] = qint16(142 + 2 * n);
            l.len[AlarmColour0 + n] = 194;
        }
        l.pos[HMax] = 136, l.len[HMax] = 190;
        l.pos[HRange] = 138, l.len[HRange] = 191;
        l.pos[ALR] = 152, l.len[ALR] = 195;
        l.pos[AlarmTextColour] = 154, l.len[AlarmTextColour] = 196;
        l.pos[Status] = 156, l.len[Status] = 197;
        l.pos[FileCreated] = 158, l.len[FileCreated] = 198;
        l.pos[TripNumber] = 160, l.len[TripNumber] = 199;
        l.pos[TripsRemaining] = 162, l.len[TripsRemaining] = 200;
        l.graphStartPos = 0, l.graphEndPos = 2, l.graphX = 4, l.graphOriginY = 6, l.graphHeight = 8;
        // First of four consecutive entries: the positions lie at 10, 12, 14 and 16, the widths at
        // 164 to 167. locateAlarmLines adds the index of the line.
        l.alarmLinePos = 10, l.alarmLineWidth = 164;
        l.histBarPos = 132, l.histBarLength = 134, l.histBarTextLen = 189;
        l.bookmarkPos = 140, l.bookmarkMarkerLen = 192, l.bookmarkSize = 193;
        return l;
    }();
    return layout;
}

const CPdfFieldLocator::Layout& CPdfFieldLocator::boxLayout()
{
    static const Layout layout = [] {
        // The same offsets with every width two bytes lower: the table has no trip
        // fields, and "Sensor Serial:" stands where the trip number does.
        Layout l = standardLayout();
        // Only widths that exist are lowered; a -1 must stay -1, since it marks an absent field.
        // TotalRecords, for example, goes from 168 to 166.
        for (int f = 0; f < FieldCount; ++f) {
            if (l.len[f] >= 0)
                l.len[f] = qint16(l.len[f] - 2);
        }
        l.alarmLineWidth -= 2, l.histBarTextLen -= 2, l.bookmarkMarkerLen -= 2, l.bookmarkSize -= 2;
        // Done after the loop, because the loop would otherwise lower the width given to
        // SensorSerial by two as well. SensorSerial takes over the position word of TripNumber,
        // and its width byte once lowered: 199 - 2 = 197.
        l.pos[TripNumber] = l.len[TripNumber] = -1;
        l.pos[TripsRemaining] = l.len[TripsRemaining] = -1;
        l.pos[SensorSerial] = 160, l.len[SensorSerial] = 197;
        return l;
    }();
    return layout;
}

// The labels are translated in the driver's context. Each stands in its own
// QT_TRANSLATE_NOOP: lupdate expands no macro, so a label inside one is never offered
// for translation.

namespace {

using Row = CPdfFieldLocator::Row;
using F = CPdfFieldLocator::Field;
// Short names for the row flags. kLit: the label is sought untranslated. kTrip: the row counts
// only with a trip limit. kSum: in language 0 the summary title is sought instead. kFrom: the
// search starts at a first-page position. kCopy: the first page's place is taken over without a
// search.
constexpr int kLit = CPdfFieldLocator::Literal;
constexpr int kTrip = CPdfFieldLocator::NeedsTripLimit;
constexpr int kSum = CPdfFieldLocator::SummaryInChinese;
constexpr int kFrom = CPdfFieldLocator::FromFirstPage;
constexpr int kCopy = CPdfFieldLocator::CopyFirstPage;

// The graph labels common to all page tables. It stops at GYA: GYB and GYC are listed separately
// by the tables that have them, and the two humidity tables do not. The casts are needed because
// adding to an enumerator gives an int.
#define GRAPH_ROWS(flags)                                                                   \
    {"GD0", F(F::GD0 + 0), flags, F(F::GD0 + 0)}, {"GD1", F(F::GD0 + 1), flags, F(F::GD0 + 1)},   \
    {"GD2", F(F::GD0 + 2), flags, F(F::GD0 + 2)}, {"GD3", F(F::GD0 + 3), flags, F(F::GD0 + 3)},   \
    {"GD4", F(F::GD0 + 4), flags, F(F::GD0 + 4)}, {"GD5", F(F::GD0 + 5), flags, F(F::GD0 + 5)},   \
    {"GD6", F(F::GD0 + 6), flags, F(F::GD0 + 6)}, {"GD7", F(F::GD0 + 7), flags, F(F::GD0 + 7)},   \
    {"GD8", F(F::GD0 + 8), flags, F(F::GD0 + 8)}, {"GD9", F(F::GD0 + 9), flags, F(F::GD0 + 9)},   \
    {"GDA", F(F::GD0 + 10), flags, F(F::GD0 + 10)}, {"GDB", F(F::GD0 + 11), flags, F(F::GD0 + 11)}, \
    {"GDC", F(F::GD0 + 12), flags, F(F::GD0 + 12)},                                            \
    {"GT0", F(F::GT0 + 0), flags, F(F::GT0 + 0)}, {"GT1", F(F::GT0 + 1), flags, F(F::GT0 + 1)},   \
    {"GT2", F(F::GT0 + 2), flags, F(F::GT0 + 2)}, {"GT3", F(F::GT0 + 3), flags, F(F::GT0 + 3)},   \
    {"GT4", F(F::GT0 + 4), flags, F(F::GT0 + 4)}, {"GT5", F(F::GT0 + 5), flags, F(F::GT0 + 5)},   \
    {"GT6", F(F::GT0 + 6), flags, F(F::GT0 + 6)}, {"GT7", F(F::GT0 + 7), flags, F(F::GT0 + 7)},   \
    {"GT8", F(F::GT0 + 8), flags, F(F::GT0 + 8)}, {"GT9", F(F::GT0 + 9), flags, F(F::GT0 + 9)},   \
    {"GTA", F(F::GT0 + 10), flags, F(F::GT0 + 10)}, {"GTB", F(F::GT0 + 11), flags, F(F::GT0 + 11)}, \
    {"GTC", F(F::GT0 + 12), flags, F(F::GT0 + 12)},                                            \
    {"GY0", F(F::GY0 + 0), flags, F(F::GY0 + 0)}, {"GY1", F(F::GY0 + 1), flags, F(F::GY0 + 1)},   \
    {"GY2", F(F::GY0 + 2), flags, F(F::GY0 + 2)}, {"GY3", F(F::GY0 + 3), flags, F(F::GY0 + 3)},   \
    {"GY4", F(F::GY0 + 4), flags, F(F::GY0 + 4)}, {"GY5", F(F::GY0 + 5), flags, F(F::GY0 + 5)},   \
    {"GY6", F(F::GY0 + 6), flags, F(F::GY0 + 6)}, {"GY7", F(F::GY0 + 7), flags, F(F::GY0 + 7)},   \
    {"GY8", F(F::GY0 + 8), flags, F(F::GY0 + 8)}, {"GY9", F(F::GY0 + 9), flags, F(F::GY0 + 9)},   \
    {"GYA", F(F::GY0 + 10), flags, F(F::GY0 + 10)}

// The colours differ only in their last digit, which makes each "rg" operator unique in the page
// text and so a marker that can be searched for. The whole label is the field: 18 characters,
// blanked and stored as the width.
#define COLOUR_ROWS(flags)                                                                      \
    {"0.99 0.99 0.991 rg", F(F::AlarmColour0 + 0), flags, F(F::AlarmColour0 + 0)},                  \
    {"0.99 0.99 0.992 rg", F(F::AlarmColour0 + 1), flags, F(F::AlarmColour0 + 1)},                  \
    {"0.99 0.99 0.993 rg", F(F::AlarmColour0 + 2), flags, F(F::AlarmColour0 + 2)},                  \
    {"0.99 0.99 0.994 rg", F(F::AlarmColour0 + 3), flags, F(F::AlarmColour0 + 3)},                  \
    {"0.99 0.99 0.995 rg", F(F::AlarmColour0 + 4), flags, F(F::AlarmColour0 + 4)},                  \
    {"0.99 0.99 0.996 rg", F::AlarmTextColour, flags, F::AlarmTextColour}, {"ALR", F::ALR, flags, F::ALR}

// The columns are the label, the field stored, the flags and the first-page field where a search
// with kFrom starts. Rows are located from top to bottom and the order matters: "H:" is also found
// inside "EH:", and it gets the right value only because EH's "xx" has been blanked by then and
// the search runs on to the next placeholder.
const Row kLcdMuFirst[] = {
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Battery:"), F::Battery, 0, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Total Records:"), F::TotalRecords, 0, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EH:"), F::EH, 0, F::EH},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "H:"), F::H, 0, F::H},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "L:"), F::L, 0, F::L},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EL:"), F::EL, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trip Number:"), F::TripNumber, 0, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trips Remaining:"), F::TripsRemaining, kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Maximum Temperature:"), F::Maximum, 0, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Status:"), F::Status, 0, F::Status},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Minimum Temperature:"), F::Minimum, 0, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trip Duration:"), F::TripDuration, 0, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Average Temperature:"), F::Average, 0, F::Average},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Time within Spec:"), F::TimeInSpec, 0, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Mean Kinetic Temp:"), F::Mkt, 0, F::Mkt},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started Time:"), F::StartedTime, 0, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Active Bookmarks:"), F::Bookmarks, 0, F::Bookmarks},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped Time:"), F::StoppedTime, 0, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started by:"), F::StartedBy, 0, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Memory Used:"), F::MemoryUsed, 0, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped by:"), F::StoppedBy, 0, F::StoppedBy},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "File Created at:"), F::FileCreated, kSum, F::FileCreated},
    {"HMax", F::HMax, kLit, F::HMax},
    {"HRange", F::HRange, kLit, F::HRange},
    GRAPH_ROWS(kLit),
    {"GYB", F(F::GY0 + 11), kLit, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit),
};

// This page repeats labels of the first one, so each search starts at a position located there: a
// value lies after its label, and the first page's label is thereby passed. EH, H and L start from
// the first page's EL, behind the other alarm values. MemoryUsed has no label and takes over the
// first page's place.
const Row kLcdMuHumidity[] = {
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Total Records:"), F::TotalRecords, kFrom, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Battery:"), F::Battery, kFrom, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EH:"), F::EH, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "H:"), F::H, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "L:"), F::L, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EL:"), F::EL, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Status:"), F::Status, kFrom, F::Status},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trip Number:"), F::TripNumber, kFrom, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trips Remaining:"), F::TripsRemaining, kFrom | kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Maximum Humidity:"), F::Maximum, kFrom, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Minimum Humidity:"), F::Minimum, kFrom, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Average Humidity:"), F::Average, kFrom, F::Average},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Active Bookmarks:"), F::Bookmarks, kFrom, F::Bookmarks},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trip Duration:"), F::TripDuration, kFrom, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Time within Spec:"), F::TimeInSpec, kFrom, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started Time:"), F::StartedTime, kFrom, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped Time:"), F::StoppedTime, kFrom, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started by:"), F::StartedBy, kFrom, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped by:"), F::StoppedBy, kFrom, F::StoppedBy},
    {nullptr, F::MemoryUsed, kCopy, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "File Created at:"), F::FileCreated, kFrom | kSum, F::FileCreated},
    {"HMax", F::HMax, kLit | kFrom, F::HMax},
    {"HRange", F::HRange, kLit | kFrom, F::HRange},
    GRAPH_ROWS(kLit | kFrom),
    COLOUR_ROWS(kLit | kFrom),
};


// The labels are looked up in the "QObject" context, and the creation time keeps its own label in
// every language, as its row has no kSum.
const Row kLcdFirst[] = {
    {QT_TRANSLATE_NOOP("QObject", "Total Records:"), F::TotalRecords, 0, F::TotalRecords},
    {QT_TRANSLATE_NOOP("QObject", "Battery:"), F::Battery, 0, F::Battery},
    {QT_TRANSLATE_NOOP("QObject", "EH:"), F::EH, 0, F::EH},
    {QT_TRANSLATE_NOOP("QObject", "H:"), F::H, 0, F::H},
    {QT_TRANSLATE_NOOP("QObject", "L:"), F::L, 0, F::L},
    {QT_TRANSLATE_NOOP("QObject", "EL:"), F::EL, 0, F::EL},
    {QT_TRANSLATE_NOOP("QObject", "Status:"), F::Status, 0, F::Status},
    {QT_TRANSLATE_NOOP("QObject", "Trip Number:"), F::TripNumber, 0, F::TripNumber},
    {QT_TRANSLATE_NOOP("QObject", "Trips Remaining:"), F::TripsRemaining, kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("QObject", "Maximum Temperature:"), F::Maximum, 0, F::Maximum},
    {QT_TRANSLATE_NOOP("QObject", "Minimum Temperature:"), F::Minimum, 0, F::Minimum},
    {QT_TRANSLATE_NOOP("QObject", "Average Temperature:"), F::Average, 0, F::Average},
    {QT_TRANSLATE_NOOP("QObject", "Mean Kinetic Temp:"), F::Mkt, 0, F::Mkt},
    {QT_TRANSLATE_NOOP("QObject", "Active Bookmarks:"), F::Bookmarks, 0, F::Bookmarks},
    {QT_TRANSLATE_NOOP("QObject", "Trip Duration:"), F::TripDuration, 0, F::TripDuration},
    {QT_TRANSLATE_NOOP("QObject", "Time within Spec:"), F::TimeInSpec, 0, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("QObject", "Started Time:"), F::StartedTime, 0, F::StartedTime},
    {QT_TRANSLATE_NOOP("QObject", "Stopped Time:"), F::StoppedTime, 0, F::StoppedTime},
    {QT_TRANSLATE_NOOP("QObject", "Started by:"), F::StartedBy, 0, F::StartedBy},
    {QT_TRANSLATE_NOOP("QObject", "Stopped by:"), F::StoppedBy, 0, F::StoppedBy},
    {QT_TRANSLATE_NOOP("QObject", "Memory Used:"), F::MemoryUsed, 0, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("QObject", "File Created at:"), F::FileCreated, 0, F::FileCreated},
    {"HMax", F::HMax, kLit, F::HMax},
    {"HRange", F::HRange, kLit, F::HRange},
    GRAPH_ROWS(kLit),
    {"GYB", F(F::GY0 + 11), kLit, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit),
};

// The multi-use logger's pages, labels in its own translation context. The
// high-temperature template has no bookmark field.
const Row kMuFirst[] = {
    {QT_TRANSLATE_NOOP("Cv7Mu", "Total Records:"), F::TotalRecords, 0, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Battery:"), F::Battery, 0, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EH:"), F::EH, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "H:"), F::H, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "L:"), F::L, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EL:"), F::EL, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Status:"), F::Status, 0, F::Status},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Number:"), F::TripNumber, 0, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trips Remaining:"), F::TripsRemaining, kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Maximum Temperature:"), F::Maximum, 0, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Minimum Temperature:"), F::Minimum, 0, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Average Temperature:"), F::Average, 0, F::Average},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Mean Kinetic Temp:"), F::Mkt, 0, F::Mkt},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Active Bookmarks:"), F::Bookmarks, 0, F::Bookmarks},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Duration:"), F::TripDuration, 0, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Time within Spec:"), F::TimeInSpec, 0, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started Time:"), F::StartedTime, 0, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped Time:"), F::StoppedTime, 0, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started by:"), F::StartedBy, 0, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped by:"), F::StoppedBy, 0, F::StoppedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Memory Used:"), F::MemoryUsed, 0, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7Mu", "File Created at:"), F::FileCreated, kSum, F::FileCreated},
    {"HMax", F::HMax, kLit, F::HMax},
    {"HRange", F::HRange, kLit, F::HRange},
    GRAPH_ROWS(kLit),
    {"GYB", F(F::GY0 + 11), kLit, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit),
};

// EH, H and L name EL in the last column, but without kFrom that column is not read and the search
// starts at the beginning of the text.
const Row kMuFirstHighTemp[] = {
    {QT_TRANSLATE_NOOP("Cv7Mu", "Total Records:"), F::TotalRecords, 0, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Battery:"), F::Battery, 0, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EH:"), F::EH, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "H:"), F::H, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "L:"), F::L, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EL:"), F::EL, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Status:"), F::Status, 0, F::Status},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Number:"), F::TripNumber, 0, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trips Remaining:"), F::TripsRemaining, kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Maximum Temperature:"), F::Maximum, 0, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Minimum Temperature:"), F::Minimum, 0, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Average Temperature:"), F::Average, 0, F::Average},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Mean Kinetic Temp:"), F::Mkt, 0, F::Mkt},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Duration:"), F::TripDuration, 0, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Time within Spec:"), F::TimeInSpec, 0, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started Time:"), F::StartedTime, 0, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped Time:"), F::StoppedTime, 0, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started by:"), F::StartedBy, 0, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped by:"), F::StoppedBy, 0, F::StoppedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Memory Used:"), F::MemoryUsed, 0, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7Mu", "File Created at:"), F::FileCreated, kSum, F::FileCreated},
    {"HMax", F::HMax, kLit, F::HMax},
    {"HRange", F::HRange, kLit, F::HRange},
    GRAPH_ROWS(kLit),
    {"GYB", F(F::GY0 + 11), kLit, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit),
};

// Meant for a block with boxLayout: under standardLayout the SensorSerial row would be skipped,
// since that layout has no place for it. There are no trip rows, and the labels use the "Cv7LcdMu"
// context.
const Row kBox[] = {
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Total Records:"), F::TotalRecords, 0, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Battery:"), F::Battery, 0, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EH:"), F::EH, 0, F::EH},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "H:"), F::H, 0, F::H},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "L:"), F::L, 0, F::L},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "EL:"), F::EL, 0, F::EL},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Status:"), F::Status, 0, F::Status},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Maximum Temperature:"), F::Maximum, 0, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Minimum Temperature:"), F::Minimum, 0, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Average Temperature:"), F::Average, 0, F::Average},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Mean Kinetic Temp:"), F::Mkt, 0, F::Mkt},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Active Bookmarks:"), F::Bookmarks, 0, F::Bookmarks},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Trip Duration:"), F::TripDuration, 0, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Time within Spec:"), F::TimeInSpec, 0, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started Time:"), F::StartedTime, 0, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped Time:"), F::StoppedTime, 0, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Started by:"), F::StartedBy, 0, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Stopped by:"), F::StoppedBy, 0, F::StoppedBy},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Memory Used:"), F::MemoryUsed, 0, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "File Created at:"), F::FileCreated, 0, F::FileCreated},
    {QT_TRANSLATE_NOOP("Cv7LcdMu", "Sensor Serial:"), F::SensorSerial, 0, F::SensorSerial},
    {"HMax", F::HMax, kLit, F::HMax},
    {"HRange", F::HRange, kLit, F::HRange},
    GRAPH_ROWS(kLit),
    {"GYB", F(F::GY0 + 11), kLit, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit),
};

// Built like the other humidity table, with labels from the "Cv7Mu" context. Without a first page
// its MemoryUsed row leaves the block as it is, and the searches start at 0.
const Row kMuHumidity[] = {
    {QT_TRANSLATE_NOOP("Cv7Mu", "Total Records:"), F::TotalRecords, kFrom, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Battery:"), F::Battery, kFrom, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EH:"), F::EH, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "H:"), F::H, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "L:"), F::L, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EL:"), F::EL, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Status:"), F::Status, kFrom, F::Status},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Number:"), F::TripNumber, kFrom, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trips Remaining:"), F::TripsRemaining, kFrom | kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Maximum Humidity:"), F::Maximum, kFrom, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Minimum Humidity:"), F::Minimum, kFrom, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Average Humidity:"), F::Average, kFrom, F::Average},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Active Bookmarks:"), F::Bookmarks, kFrom, F::Bookmarks},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Duration:"), F::TripDuration, kFrom, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Time within Spec:"), F::TimeInSpec, kFrom, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started Time:"), F::StartedTime, kFrom, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped Time:"), F::StoppedTime, kFrom, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started by:"), F::StartedBy, kFrom, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped by:"), F::StoppedBy, kFrom, F::StoppedBy},
    {nullptr, F::MemoryUsed, kCopy, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7Mu", "File Created at:"), F::FileCreated, kFrom | kSum, F::FileCreated},
    {"HMax", F::HMax, kLit | kFrom, F::HMax},
    {"HRange", F::HRange, kLit | kFrom, F::HRange},
    GRAPH_ROWS(kLit | kFrom),
    COLOUR_ROWS(kLit | kFrom),
};

// A second temperature page: it repeats the temperature labels of the first page, so only the
// starting positions keep the two apart. Unlike the humidity page it searches for its own
// MemoryUsed and has no bookmark row.
const Row kMuAmbient[] = {
    {QT_TRANSLATE_NOOP("Cv7Mu", "Total Records:"), F::TotalRecords, kFrom, F::TotalRecords},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Battery:"), F::Battery, kFrom, F::Battery},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EH:"), F::EH, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "H:"), F::H, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "L:"), F::L, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "EL:"), F::EL, kFrom, F::EL},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Status:"), F::Status, kFrom, F::Status},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Number:"), F::TripNumber, kFrom, F::TripNumber},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trips Remaining:"), F::TripsRemaining, kFrom | kTrip, F::TripsRemaining},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Maximum Temperature:"), F::Maximum, kFrom, F::Maximum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Minimum Temperature:"), F::Minimum, kFrom, F::Minimum},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Average Temperature:"), F::Average, kFrom, F::Average},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Mean Kinetic Temp:"), F::Mkt, kFrom, F::Mkt},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Trip Duration:"), F::TripDuration, kFrom, F::TripDuration},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Time within Spec:"), F::TimeInSpec, kFrom, F::TimeInSpec},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started Time:"), F::StartedTime, kFrom, F::StartedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped Time:"), F::StoppedTime, kFrom, F::StoppedTime},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Started by:"), F::StartedBy, kFrom, F::StartedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Stopped by:"), F::StoppedBy, kFrom, F::StoppedBy},
    {QT_TRANSLATE_NOOP("Cv7Mu", "Memory Used:"), F::MemoryUsed, kFrom, F::MemoryUsed},
    {QT_TRANSLATE_NOOP("Cv7Mu", "File Created at:"), F::FileCreated, kFrom | kSum, F::FileCreated},
    {"HMax", F::HMax, kLit | kFrom, F::HMax},
    {"HRange", F::HRange, kLit | kFrom, F::HRange},
    GRAPH_ROWS(kLit | kFrom),
    {"GYB", F(F::GY0 + 11), kLit | kFrom, F(F::GY0 + 11)},
    {"GYC", F(F::GY0 + 12), kLit | kFrom, F(F::GY0 + 12)},
    COLOUR_ROWS(kLit | kFrom),
};

}  // namespace

// The count is taken from the array itself, so a row added to a table needs no change here. The
// same holds for the other page functions.
CPdfFieldLocator::Table CPdfFieldLocator::lcdFirstPage()
{
    return {kLcdFirst, int(sizeof kLcdFirst / sizeof *kLcdFirst)};
}

CPdfFieldLocator::Table CPdfFieldLocator::boxPage()
{
    return {kBox, int(sizeof kBox / sizeof *kBox)};
}

CPdfFieldLocator::Table CPdfFieldLocator::lcdMuFirstPage()
{
    return {kLcdMuFirst, int(sizeof kLcdMuFirst / sizeof *kLcdMuFirst)};
}

CPdfFieldLocator::Table CPdfFieldLocator::lcdMuHumidityPage()
{
    return {kLcdMuHumidity, int(sizeof kLcdMuHumidity / sizeof *kLcdMuHumidity)};
}

// Lists the texts a table can make the locator look for: the English label, and its translation
// unless the label is literal. The English one is included even for translated labels, because
// translated() falls back to it when the phrase table lacks the translation.
QStringList CPdfFieldLocator::soughtTexts(const Table& table, const char* context)
{
    QStringList out;
    for (int i = 0; i < table.count; ++i) {
        const Row& row = table.rows[i];
        // A row that copies the first page's place has no label and nothing to seek.
        if (!row.label)
            continue;
        out << QLatin1String(row.label);
        if (!(row.flags & Literal))
            out << QCoreApplication::translate(context, row.label);
    }
    // Without a translation Qt returns the source text, so the same label would appear twice.
    out.removeDuplicates();
    return out;
}

CPdfFieldLocator::Table CPdfFieldLocator::muFirstPage()
{
    return {kMuFirst, int(sizeof kMuFirst / sizeof *kMuFirst)};
}

CPdfFieldLocator::Table CPdfFieldLocator::muFirstPageHighTemp()
{
    return {kMuFirstHighTemp, int(sizeof kMuFirstHighTemp / sizeof *kMuFirstHighTemp)};
}

CPdfFieldLocator::Table CPdfFieldLocator::muHumidityPage()
{
    return {kMuHumidity, int(sizeof kMuHumidity / sizeof *kMuHumidity)};
}

CPdfFieldLocator::Table CPdfFieldLocator::muAmbientPage()
{
    return {kMuAmbient, int(sizeof kMuAmbient / sizeof *kMuAmbient)};
}

// Reads back the position stored in the block, or -1 when the layout has no such field. The value
// is only meaningful once the field has been located; locateRows uses it to start searches on a
// later page.
int CPdfFieldLocator::Block::pos(Field f) const
{
    return layout->pos[f] < 0 ? -1 : u16(layout->pos[f]);
}

int CPdfFieldLocator::Block::len(Field f) const
{
    return layout->len[f] < 0 ? -1 : base[layout->len[f]];
}

// The words are little-endian in the block whatever the computer's byte order, and they are read
// and written bytewise, so the base needs no alignment.
int CPdfFieldLocator::Block::u16(qint16 offset) const
{
    return qFromLittleEndian<quint16>(base + offset);
}

// Keeps only the low 16 bits. The locating methods therefore compare text positions with 0xFFFF
// before they store them.
void CPdfFieldLocator::Block::setU16(qint16 offset, int v)
{
    qToLittleEndian<quint16>(quint16(v), base + offset);
}

void CPdfFieldLocator::Block::setU8(qint16 offset, int v)
{
    base[offset] = uchar(v);
}

// The context is the translation context of the labels; with a null context they are sought in
// English. Language 0 selects the Chinese handling, and phraseCodes, which may be empty, supplies
// the character codes of whole phrases for it.
CPdfFieldLocator::CPdfFieldLocator(const char* context, int language, PhraseCodes phraseCodes)
    : m_context(context), m_language(language), m_phraseCodes(std::move(phraseCodes))
{
}

bool CPdfFieldLocator::read(const QString& path)
{
    // A template written on this computer, no larger than a logger PDF can be.
    if (!InputFile::read(path, InputFile::LoggerPdf, &m_bytes))
        return false;
    // The text ends at the first NUL, but m_bytes keeps the whole file for write. Latin-1 maps
    // each byte to one character, so an index into m_text is also an offset into the file.
    const int zero = m_bytes.indexOf('\0');
    m_text = QString::fromLatin1(m_bytes.constData(), zero < 0 ? m_bytes.size() : zero);
    return true;
}

// Must run before labels with accented letters are sought, since contentForms expects those
// letters unescaped. With the flag set, escaped backslashes (octal 134) become degree signs (octal
// 260) in the whole text; both escapes are four characters, so nothing moves.
void CPdfFieldLocator::normaliseEscapes(bool backslashAsDegree)
{
    if (backslashAsDegree)
        m_text.replace(QLatin1String("\\134"), QLatin1String("\\260"));
    // Letters are replaced only before the first XObject. The limit can be taken once for all the
    // letters because ReplaceCharInText keeps the length of the text; without an XObject it is -1,
    // which means no limit.
    const int limit = m_text.indexOf(QLatin1String("/Type /XObject"));
    for (const auto& e : kEscapes)
        m_text = ReplaceCharInText(m_text, QLatin1String(e.escape), QString(QChar(e.letter)), limit);
}

// Padded with blanks or cut to the exact length of the library's own text, so that rewriteProducer
// can swap the two without moving any byte after them.
QString CPdfFieldLocator::producerText()
{
    const QString library = QStringLiteral(BRELVANA_HARU_PRODUCER);
    return QStringLiteral("%1 %2").arg(QLatin1String(kAppName), QLatin1String(APP_VERSION_TEXT))
        .leftJustified(library.size(), QLatin1Char(' '), true);
}

void CPdfFieldLocator::rewriteProducer()
{
    m_text.replace(QStringLiteral(BRELVANA_HARU_PRODUCER), producerText());
}

bool CPdfFieldLocator::write(const QString& path) const
{
    // The last four characters of the text and everything after it keep the bytes read.
    QByteArray out = m_bytes;
    // Copying by index works only because all edits keep the length of m_text. A text of four
    // characters or fewer leaves n at 0, and the file is written as it was read.
    const QByteArray latin = m_text.toLatin1();
    const int n = qMax(0, latin.size() - 4);
    out.replace(0, n, latin.constData(), n);
    // The template lies where the program made it: never written through a link.
    return WrittenFile::save(WrittenFile::Named, path, out);
}

// Replaces each escape that starts before the limit (-1 for none) by its letter and fills the
// freed characters with blanks at the end of the same string. The text is returned unchanged when
// the escape is empty or shorter than the letter.
QString CPdfFieldLocator::ReplaceCharInText(QString text, const QString& escape, const QString& letter,
                                            int limit)
{
    const int pad = escape.size() - letter.size();
    if (escape.isEmpty() || pad < 0)
        return text;
    // Each replaced escape pads its own string, so nothing after the string moves.
    int at = text.indexOf(escape);
    while (at >= 0 && (limit == -1 || at < limit)) {
        // The end of the string is located before the text is changed. An escape with no closing
        // parenthesis after it is left alone, as there would be no place for the blanks.
        const int close = closingParen(text, at + escape.size());
        if (close < 0) {
            at = text.indexOf(escape, at + escape.size());
            continue;
        }
        text.replace(at, escape.size(), letter);
        // The replacement has moved the parenthesis left by pad. In "(caf\351)" it stood at 8 and
        // now stands at 5; three blanks inserted there give "(café   )" and bring it back to 8.
        text.insert(close - pad, QString(pad, QLatin1Char(' ')));
        at = text.indexOf(escape, at + letter.size());
    }
    return text;
}

// 0 stands for a file that does not exist as well as for an empty one.
quint32 CPdfFieldLocator::fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? quint32(info.size()) : 0;
}

// Finds the label at or after from, reads the width of its field from the template and blanks the
// field in *text. For "(Battery: xx10      )" the placeholder is at 10 and the digits after it say
// 10, so position 10 and width 10 are returned, reaching exactly to the closing parenthesis at 20.
// On failure the text, *position and *width are unchanged.
bool CPdfFieldLocator::extractField(QString* text, const QString& label, quint16* position,
                                    quint8* width, int from) const
{
    const bool chinese = m_language == 0;
    // Three ways to get a width: labels that are their own width, labels whose string ends in a
    // two-digit width, and all others, whose width follows the "xx" placeholder.
    const bool labelWidth = startsWithAny(label, {"GY", "0.99"});
    const bool tailWidth = startsWithAny(label, {"HMax", "HRange", "ALR"});
    const bool special = labelWidth || tailWidth;
    // For these labels the field starts at the label itself, which is overwritten too. GD and GT
    // still take their width from a placeholder after the label.
    const bool atLabel = special || startsWithAny(label, {"GD", "GT"});
    const QString placeholder = chinese ? LoggerCodes::Convert2AsciiCode(QStringLiteral("xx")) : QStringLiteral("xx");
    const QChar close = chinese ? QLatin1Char('>') : QLatin1Char(')');

    int r = -1;
    // In a Chinese template the texts are strings of character codes closed by ">". The phrase's
    // codes are tried first, then the codes of the label's own characters, and finally the search
    // used for every other language.
    if (chinese) {
        const QString codes = m_phraseCodes ? m_phraseCodes(label) : QString();
        if (!codes.isEmpty() && codes != QLatin1String(">NoStr<"))
            r = text->indexOf(codes, from);
        if (r < 0)
            r = text->indexOf(LoggerCodes::Convert2AsciiCode(label), from);
    }
    if (r < 0)
        r = findLabel(*text, label, from);
    if (r < 0)
        return false;
    // The first placeholder left after the label is taken. Fields already located have been
    // blanked and are passed over, which is why the order of the table rows matters.
    const int x = text->indexOf(placeholder, r);
    if (x < 0 && !special)
        return false;
    const int s = special ? r : x + placeholder.size();
    // Labels that are their own width need no closing character after them.
    const int e = text->indexOf(close, s);
    // From here on e can be -1 only for labels that are their own width; the other branches may
    // use it as the end of the string.
    if (e < 0 && !labelWidth)
        return false;

    int w = 0;
    if (labelWidth) {
        w = label.size();
    } else {
        // Graph texts end in their width; placeholders hold it after "xx".
        QString digits = tailWidth ? text->mid(r, e - r) : text->mid(s, e - s);
        // The codes are turned back into characters before the last two are cut off: the width is
        // two characters, not two hexadecimal digits.
        if (chinese)
            digits = LoggerCodes::ConvertCode2Ascii(digits);
        if (tailWidth)
            digits = digits.right(2);
        // Blanks around the digits are accepted because the template pads the field up to its full
        // width.
        if (!readNumber(digits, &w))
            return false;
    }
    const int pos = atLabel ? r : s - placeholder.size();
    // A field is a run of characters the logger may overwrite: it must not reach past
    // the end of its string, or beyond what a block can express.
    const bool hexField = chinese && !label.startsWith(QLatin1String("0.99"));
    // A coded character takes two hexadecimal digits in the file, so the field spans 2 x w
    // characters while the stored width stays w. The colour labels are operators outside any coded
    // string and keep one character each.
    const int span = hexField ? 2 * w : w;
    // The width must fit a byte and the position a 16-bit word. Labels that are their own width
    // skip the test against the end, since for them e may be -1.
    if (w <= 0 || w > 255 || pos > 0xFFFF || (!labelWidth && pos + span > e))
        return false;
    // Blanking keeps the length, so positions stored earlier stay valid, and it uses up the
    // placeholder, so that the next search cannot find it again. In coded text a blank is written
    // as "20".
    text->replace(pos, span, hexField ? QStringLiteral("20").repeated(w) : QString(w, QLatin1Char(' ')));
    *position = quint16(pos);
    *width = quint8(w);
    return true;
}

// Gives the label to search for. Both entries of the title list hold the same text; the second is
// there so that lupdate offers it in the other driver's context as well. Literal rows, and all
// rows when there is no context, use the label as it stands.
QString CPdfFieldLocator::translated(const Row& row) const
{
    // Translated in the driver's context, so each driver's context must offer it.
    static const char* const summaryTitle[] = {QT_TRANSLATE_NOOP("Cv7LcdMu", "Summary / Statistics"),
                                               QT_TRANSLATE_NOOP("Cv7Mu", "Summary / Statistics")};
    const char* label = (row.flags & SummaryInChinese) && m_language == 0 ? summaryTitle[0] : row.label;
    if ((row.flags & Literal) || !m_context)
        return QString::fromUtf8(label);
    // Sought in every form the page text may hold it in (contentForms).
    const QString text = QCoreApplication::translate(m_context, label);
    // A Chinese template keeps the English words of a label its phrase table lacks.
    if (m_language == 0 && m_phraseCodes && m_phraseCodes(text) == QLatin1String(">NoStr<"))
        return QString::fromUtf8(label);
    return text;
}

// Four uppercase hexadecimal digits for each UTF-16 unit, so "EH" gives "00450048".
// extractDateTime also compares with this form to see how a label was drawn.
QString CPdfFieldLocator::unicodeForm(const QString& label)
{
    QString hex;
    for (const QChar c : label)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QStringList CPdfFieldLocator::contentForms(const QString& label)
{
    // As the report text primitive (CPdfTextRuns) draws a text: in the page's WinAnsi
    // font, in the face's CP1250 font, or in the embedded Unicode font, whose strings are
    // the hexadecimal UTF-16 codes; and as '?' for a letter no font held.
    QStringList forms;
    QByteArray bytes;
    // A code page that cannot hold the label adds no form.
    if (CPdfTextRuns::Encode(CPdfTextRuns::WinAnsiCodec(), label, &bytes))
        forms << contentBytes(bytes);
    if (CPdfTextRuns::Encode(CPdfTextRuns::CentralEuropeCodec(), label, &bytes))
        forms << contentBytes(bytes);
    forms << unicodeForm(label) << contentBytes(label.toLatin1());
    // For plain ASCII labels the code pages usually agree: "H:" is left with the two forms "H:"
    // and "0048003A".
    forms.removeDuplicates();
    return forms;
}

// Looks for the label as it is and, only if that fails, for the forms it may have in page content.
// *form receives the spelling that was found, and the plain label when nothing was. The result is
// -1 when no form occurs at or after from.
int CPdfFieldLocator::findLabel(const QString& text, const QString& label, int from, QString* form)
{
    int at = text.indexOf(label, from);
    if (form)
        *form = label;
    if (at >= 0 || label.isEmpty())
        return at;
    for (const QString& f : contentForms(label)) {
        const int found = text.indexOf(f, from);
        // The earliest match wins, not the first form that matches: a later occurrence may belong
        // to another page.
        if (found >= 0 && (at < 0 || found < at)) {
            at = found;
            if (form)
                *form = f;
        }
    }
    return at;
}

// Locates the rows of one page and stores position and width of each in its block. A label that is
// not found makes the result false, but the remaining rows are still processed and the bytes of
// the failed field stay as they were. Since located fields are blanked in m_text, a second run
// would not find the same places again.
bool CPdfFieldLocator::locateRows(const Table& table, Block page, const Block* firstPage, bool tripLimit)
{
    bool all = true;
    for (int i = 0; i < table.count; ++i) {
        const Row& row = table.rows[i];
        // Rows skipped here, or because the layout has no place for the field, do not count as
        // failures.
        if ((row.flags & NeedsTripLimit) && !tripLimit)
            continue;
        const qint16 posAt = page.layout->pos[row.field];
        const qint16 lenAt = page.layout->len[row.field];
        if (posAt < 0 || lenAt < 0)
            continue;
        // Handled before the label is used, because these rows have none. The first page must
        // already be located, or whatever its block holds is copied.
        if (row.flags & CopyFirstPage) {
            if (firstPage) {
                page.setU16(posAt, firstPage->pos(row.field));
                page.setU8(lenAt, firstPage->len(row.field));
            }
            continue;
        }
        // Without a first page, or without the flag, the search starts at the beginning of the
        // text, where it would find the first page's label.
        const int from = (row.flags & FromFirstPage) && firstPage ? firstPage->pos(row.from) : 0;
        quint16 pos = 0;
        quint8 width = 0;
        if (!extractField(&m_text, translated(row), &pos, &width, from)) {
            qDebug() << "PDF field not found:" << row.label;
            all = false;
            continue;
        }
        page.setU16(posAt, pos);
        page.setU8(lenAt, width);
    }
    return all;
}

// Stores where the coordinates of a curve begin and end, and the origin and height of its graph.
// The marker starts with the x and y of the curve's first point, as in "100 200 m". All checks
// come before the first store, so a failure leaves the block unchanged; the name is used only for
// the debug line.
bool CPdfFieldLocator::locateCurve(Block page, const QString& marker, int from, int height, const char* name)
{
    int x = 0, y = 0;
    const int at = find(m_text, marker, from);
    if (at < 0 || !markerItem(marker, 0, &x) || !markerItem(marker, 1, &y))
        return false;
    // Skips four characters, a three-digit x and its blank, so the start lies on the y of the
    // marker.
    const int start = at + 4;
    // "S" is the PDF operator that strokes a path, so the first one after the start ends the
    // curve. The start cannot exceed the stroke, so testing the stroke against 0xFFFF covers both.
    const int stroke = m_text.indexOf(QLatin1Char('S'), start);
    if (stroke < 0 || stroke > 0xFFFF)
        return false;
    const Layout& l = *page.layout;
    page.setU16(l.graphStartPos, start);
    page.setU16(l.graphEndPos, stroke - 4);
    page.setU16(l.graphX, x);
    // The marker's y lies one graph height above the origin: with y 300 and height 120 the origin
    // is 180.
    page.setU16(l.graphOriginY, y - height);
    page.setU16(l.graphHeight, height);
    qDebug().noquote() << QStringLiteral("image.%1.graphStartPos-End=%2 - %3")
                              .arg(QLatin1String(name)).arg(start).arg(stroke - 4);
    return true;
}

// Stores the place of the histogram bar. The marker needs at least three items separated by
// blanks; nothing is stored when it has fewer or is not found.
bool CPdfFieldLocator::locateHistBar(Block page, const QString& marker, int from)
{
    const int at = find(m_text, marker, from);
    const QStringList items = marker.split(QLatin1Char(' '));
    if (at < 0 || at + 7 > 0xFFFF || items.size() < 3)
        return false;
    const Layout& l = *page.layout;
    page.setU16(l.histBarLength, 60);
    page.setU16(l.histBarPos, at + 7);
    // The number of characters of the third item is stored, not its value: "060" gives 3.
    // locateBookmark, by contrast, stores the value of its third item.
    page.setU8(l.histBarTextLen, items.at(2).size());
    return true;
}

// Stores the position and length of the whole marker, and the number in its third item as the
// size. A third item that is no number makes it fail before anything is stored.
bool CPdfFieldLocator::locateBookmark(Block page, const QString& marker, int from)
{
    int size = 0;
    const int at = find(m_text, marker, from);
    if (at < 0 || at > 0xFFFF || !markerItem(marker, 2, &size))
        return false;
    const Layout& l = *page.layout;
    page.setU16(l.bookmarkPos, at);
    page.setU8(l.bookmarkMarkerLen, marker.size());
    page.setU8(l.bookmarkSize, size);
    return true;
}

// Finds the four alarm lines, which start at the curve's x and 1 to 4 units below its y. With the
// curve marker "100 200 m" the texts sought are "100 199 m" to "100 196 m". When one is not found,
// the lines before it are already stored.
bool CPdfFieldLocator::locateAlarmLines(Block page, const QString& curveMarker, int from)
{
    int x = 0, y = 0;
    if (!markerItem(curveMarker, 0, &x) || !markerItem(curveMarker, 1, &y))
        return false;
    const Layout& l = *page.layout;
    for (int k = 1; k <= 4; ++k) {
        const int at = find(m_text, QString::asprintf("%3d %3d m", x, y - k), from);
        if (at < 0)
            return false;
        // Skips the x, three characters wide, and its blank; the field is the y that follows, up
        // to the next blank. For "100 199 m" the width is 3.
        const int value = at + 4;
        const int blank = m_text.indexOf(QLatin1Char(' '), value);
        if (blank < 0 || value > 0xFFFF)
            return false;
        page.setU16(qint16(l.alarmLinePos + 2 * (k - 1)), value);
        page.setU8(qint16(l.alarmLineWidth + (k - 1)), blank - value);
        // The next line is sought after this one, so the four must stand in this order in the
        // text.
        from = value;
    }
    return true;
}

// For a page where the same marker occurs twice. Unlike in locateCurve, the start is the first
// occurrence itself, without an offset, and the end is the second occurrence rather than a stroke
// operator.
bool CPdfFieldLocator::locateCurvePair(Block page, const QString& marker, int height)
{
    int x = 0, y = 0;
    const int first = find(m_text, marker, 0);
    if (first < 0 || first > 0xFFFF || !markerItem(marker, 0, &x) || !markerItem(marker, 1, &y))
        return false;
    const int second = find(m_text, marker, first + 1);
    const Layout& l = *page.layout;
    page.setU16(l.graphStartPos, first);
    // A second marker that is absent or out of range is no failure: the end is then stored as
    // 0xFFFF.
    page.setU16(l.graphEndPos, second < 0 || second > 0xFFFF ? 0xFFFF : second);
    page.setU16(l.graphX, x);
    page.setU16(l.graphOriginY, y - height);
    page.setU16(l.graphHeight, height);
    return true;
}

// Reads the creation time printed in a finished PDF, independently of any locator object. An
// invalid QDateTime is returned when the file cannot be read or when the label, the value's string
// or the date is not found in the expected form.
QDateTime CPdfFieldLocator::extractDateTime(const QString& pdfPath, const char* context)
{
    QByteArray bytes;
    if (!UncachedFile::read(pdfPath, &bytes, VolumeLimits::LoggerPdf))
        return {};
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromLatin1(bytes.constData(), zero < 0 ? bytes.size() : zero);
    const char* english = QT_TRANSLATE_NOOP("Cv7LcdMu", "File Created at:");
    const QString label = QCoreApplication::translate(context, english);
    QString form;
    int at = findLabel(text, label, 0, &form);
    // A PDF made in another language may still carry the English label. The form is set along with
    // the position, because it decides below how the value is reached.
    if (at < 0)
        at = text.indexOf(QLatin1String(english)), form = QLatin1String(english);
    if (at < 0)
        return {};
    // The value follows the label's ": " in its string, or fills the next string where
    // the label is drawn in a font of its own (hexadecimal codes).
    int start = -1;
    if (form != unicodeForm(label)) {
        const int colon = text.indexOf(QLatin1String(": "), at);
        start = colon < 0 ? -1 : colon + 2;
    } else {
        // The label's own string ends after the codes, so the value starts behind the next opening
        // parenthesis.
        const int open = text.indexOf(QLatin1Char('('), at + form.size());
        start = open < 0 ? -1 : open + 1;
    }
    if (start < 0)
        return {};
    const int end = closingParen(text, start);
    if (end < 0)
        return {};
    QString value = text.mid(start, end - start).trimmed();
    const int slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // The year is printed with two digits, which Qt would place in the 1900s. "05/03/24 10:20:30"
    // becomes "05/03/2024 10:20:30", so the result lies in 2000 to 2099.
    value.insert(slash + 1, QLatin1String("20"));
    return QDateTime::fromString(value, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}
