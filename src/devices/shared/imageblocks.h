#pragma once
// Blocks that the multi-sensor LCD and multi-use memory images share byte for byte:
// the logger clock record, the 80-byte measuring channel and the 202-byte block of
// logger PDF field positions. Every offset is a file format.
#include "littleendian.h"

#include <cstddef>
#include <QtGlobal>

// Logger clock: BCD fields in this byte order; passed around as one 64-bit word
// whose low byte is byte 0.
struct v7LcdMuRtccTimeDate
{
    quint8 year;     // year - 2000, BCD
    quint8 zero;     // always 0
    quint8 day;      // BCD
    quint8 month;    // BCD
    quint8 hour;     // BCD
    quint8 weekDay;  // 1 = Monday .. 7 = Sunday, binary
    quint8 second;   // BCD
    quint8 minute;   // BCD

    quint64 toWord() const
    {
        return quint64(year) | quint64(zero) << 8 | quint64(day) << 16 | quint64(month) << 24 |
               quint64(hour) << 32 | quint64(weekDay) << 40 | quint64(second) << 48 | quint64(minute) << 56;
    }
    static v7LcdMuRtccTimeDate fromWord(quint64 w)
    {
        v7LcdMuRtccTimeDate r;
        quint8* b = &r.year;
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<quint8>(w >> (8 * i));
        return r;
    }
    bool operator==(const v7LcdMuRtccTimeDate& o) const { return toWord() == o.toWord(); }
    bool operator!=(const v7LcdMuRtccTimeDate& o) const { return !(*this == o); }
};
static_assert(sizeof(v7LcdMuRtccTimeDate) == 8, "clock record is 8 bytes");

// The first 48 bytes of a measuring channel: range, statistics and the four alarm
// levels. The box logger keeps its channels in this form only.
struct channelHeadStruct
{
    LeI16 last;
    LeI16 rangeLow;          // whole units
    LeI16 rangeHigh;
    LeI16 min;               // hundredths
    LeI16 avg;
    LeI16 max;
    LeI16 mkt;
    LeI16 threshold[4];      // HH, H, L, LL, hundredths
    LeU16 delayConsecutive[4];  // samples
    LeU16 delayCumulative[4];   // samples
    LeU16 counter[4];           // samples in alarm
    LeU16 alarm;             // bits 0-3 enabled, 8-11 triggered, 14 raw, 15 calibrated
};

// One measuring channel (temperature at 72; humidity at 516 or 152 by model).
struct channelStruct
{
    LeI16 last;
    LeI16 rangeLow;          // whole units
    LeI16 rangeHigh;
    LeI16 min;               // hundredths
    LeI16 avg;
    LeI16 max;
    LeI16 mkt;
    LeI16 threshold[4];      // HH, H, L, LL, hundredths
    LeU16 delayConsecutive[4];  // samples
    LeU16 delayCumulative[4];   // samples
    LeU16 counter[4];           // samples in alarm
    LeU16 alarm;             // bits 0-3 enabled, 8-11 triggered, 14 raw, 15 calibrated
    LeF32 calibCoef[7];
    LeU16 flag;              // temperature channel: LCD configuration word
    quint8 startButtonDelay; // temperature channel only
    quint8 language;         // temperature channel only
};

// The light channel of the multi-sensor LCD logger (from byte 596): the first 48
// bytes of a measuring channel, with unsigned lux statistics.
struct lightChannelStruct
{
    LeU16 last;
    LeI16 rangeLow;          // lux
    LeI16 rangeHigh;
    LeU16 min;               // lux
    LeU16 avg;
    LeU16 max;
    LeU16 reserved12;
    LeI16 threshold[4];      // HH, H, L, LL
    LeU16 delayConsecutive[4];
    LeU16 delayCumulative[4];
    LeU16 counter[4];
    LeU16 alarm;             // bits as in a measuring channel
};

// Positions and widths of the value fields of one page of the logger PDF.
struct v7LcdMuPdfStruct
{
    LeU16 graphStartPos;
    LeU16 graphEndPos;
    LeU16 graphX;
    LeU16 graphOriginY;
    LeU16 graphHeight;
    LeU16 alarmLinePos[4];
    LeU16 posTotalRecords;
    LeU16 posBattery;
    LeU16 posStartedBy;
    LeU16 posStoppedBy;
    LeU16 posEH;
    LeU16 posH;
    LeU16 posL;
    LeU16 posEL;
    LeU16 posMaximum;
    LeU16 posMinimum;
    LeU16 posAverage;
    LeU16 posMkt;
    LeU16 posBookmarks;
    LeU16 posTripDuration;
    LeU16 posTimeInSpec;
    LeU16 posStartedTime;
    LeU16 posStoppedTime;
    LeU16 posMemoryUsed;
    LeU16 posGD[13];
    LeU16 posGT[13];
    LeU16 posGY[13];
    LeU16 histBarPos;
    LeU16 histBarLength;
    LeU16 posHMax;
    LeU16 posHRange;
    LeU16 bookmarkPos;
    LeU16 posAlarmColour[5];
    LeU16 posALR;
    LeU16 posAlarmTextColour;
    LeU16 posStatus;
    LeU16 posFileCreated;
    LeU16 posTripNumber;
    LeU16 posTripsRemaining;
    quint8 alarmLineWidth[4];
    quint8 lenTotalRecords;
    quint8 lenBattery;
    quint8 lenStartedBy;
    quint8 lenStoppedBy;
    quint8 lenEH;
    quint8 lenH;
    quint8 lenL;
    quint8 lenEL;
    quint8 lenMaximum;
    quint8 lenMinimum;
    quint8 lenAverage;
    quint8 lenMkt;
    quint8 lenBookmarks;
    quint8 lenTripDuration;
    quint8 lenTimeInSpec;
    quint8 lenStartedTime;
    quint8 lenStoppedTime;
    quint8 lenMemoryUsed;
    quint8 lenGD;
    quint8 lenGT;
    quint8 lenGY;
    quint8 histBarTextLen;
    quint8 lenHMax;
    quint8 lenHRange;
    quint8 bookmarkMarkerLen;
    quint8 bookmarkSize;
    quint8 lenAlarmColour;
    quint8 lenALR;
    quint8 lenAlarmTextColour;
    quint8 lenStatus;
    quint8 lenFileCreated;
    quint8 lenTripNumber;
    quint8 lenTripsRemaining;
    quint8 reserved201;
};

using v7MuRtccTimeDate = v7LcdMuRtccTimeDate;

#define IMAGEBLOCK_AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #field " at " #offset)
static_assert(sizeof(channelHeadStruct) == 48, "channel head is 48 bytes");
IMAGEBLOCK_AT(channelHeadStruct, counter, 38);
IMAGEBLOCK_AT(channelHeadStruct, alarm, 46);
static_assert(sizeof(channelStruct) == 80, "channel is 80 bytes");
IMAGEBLOCK_AT(channelStruct, rangeLow, 2);
IMAGEBLOCK_AT(channelStruct, min, 6);
IMAGEBLOCK_AT(channelStruct, mkt, 12);
IMAGEBLOCK_AT(channelStruct, threshold, 14);
IMAGEBLOCK_AT(channelStruct, delayConsecutive, 22);
IMAGEBLOCK_AT(channelStruct, delayCumulative, 30);
IMAGEBLOCK_AT(channelStruct, counter, 38);
IMAGEBLOCK_AT(channelStruct, alarm, 46);
IMAGEBLOCK_AT(channelStruct, calibCoef, 48);
IMAGEBLOCK_AT(channelStruct, flag, 76);
IMAGEBLOCK_AT(channelStruct, startButtonDelay, 78);
IMAGEBLOCK_AT(channelStruct, language, 79);

static_assert(sizeof(lightChannelStruct) == 48, "light channel is 48 bytes");
IMAGEBLOCK_AT(lightChannelStruct, threshold, 14);
IMAGEBLOCK_AT(lightChannelStruct, counter, 38);
IMAGEBLOCK_AT(lightChannelStruct, alarm, 46);

static_assert(sizeof(v7LcdMuPdfStruct) == 202, "pdf block is 202 bytes");
IMAGEBLOCK_AT(v7LcdMuPdfStruct, graphHeight, 8);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, alarmLinePos, 10);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posTotalRecords, 18);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posMemoryUsed, 52);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posGD, 54);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posGT, 80);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posGY, 106);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, histBarPos, 132);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posAlarmColour, 142);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posALR, 152);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, posTripsRemaining, 162);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, alarmLineWidth, 164);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, lenTotalRecords, 168);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, lenGD, 186);
IMAGEBLOCK_AT(v7LcdMuPdfStruct, lenTripsRemaining, 200);

#undef IMAGEBLOCK_AT
