#pragma once
// Memory image of the multi-sensor LCD logger (device type 0x12). The same 928 bytes
// open the data file on the logger volume and the recording file on the computer,
// and the logger firmware reads the same layout: every offset below is a file format.
// Multi-byte numbers are little-endian; the record has alignment 1 and no padding.
#include "imageblocks.h"

#include <cstddef>
#include <QtGlobal>

struct v7LcdMuImage
{
    quint8 header;        // 0xAA
    quint8 loggerType;    // 0x12
    quint8 hardware;
    quint8 firmware;      // bytes 2-3 big-endian: the firmware word
    LeU16 tripNb;
    LeU16 tripMax;        // 0xFFFF unlimited
    LeU32 status;
    LeU32 interval;       // seconds
    LeU32 startDelay;     // seconds
    LeU32 stopDelay;      // recorded words
    v7LcdMuRtccTimeDate startRtcc;
    v7LcdMuRtccTimeDate stopRtcc;
    LeF32 activationEnergy;
    LeU16 startTempDelay;      // minutes
    LeI16 startTempThreshold;  // hundredths
    v7LcdMuRtccTimeDate recStartRtcc;
    v7LcdMuRtccTimeDate recStopRtcc;
    LeU16 nbRec;          // recorded 16-bit words
    LeU16 nbRecMax;
    LeU16 sensor;
    LeU16 reserved70;
    channelStruct intTemp;
    quint8 decimalChar;
    quint8 calDate[3];    // day, month, year - 2000
    quint8 calDueDate[3];
    quint8 csvSeparator;
    LeU32 pdfSize;
    char strName[17];
    char strSerial[17];
    char strDeviceDescription[33];
    char strPassword[17];
    LeU32 status2;
    char strName1[11];
    quint8 userDate[3];
    quint8 reserved266[16];
    LeU16 reassessmentStart;
    LeU16 reassessmentEnd;
    quint8 firmwareLetter;
    quint8 timeZone;      // bits 4-7 hours, 0-1 quarters, 2 west, 3 daylight saving
    LeU16 vBatt;          // 10 mV
    quint8 configMark;    // 2 once the program wrote a configuration
    quint8 bookmarkCount; // written by the logger, cleared at preparation
    LeU16 bookmarks[8];   // record indexes, the first bookmarkCount in use
    LeU16 setting308;     // 3600 when 0 at preparation
    v7LcdMuPdfStruct pdf;
    LeU16 sensorHum;
    LeU16 reserved514;
    channelStruct intHum;
    lightChannelStruct light;
    quint8 reserved644[28];
    v7LcdMuPdfStruct pdf2;  // also read as the calibration point table
    quint8 nbReset;
    quint8 reserved875;
    LeU32 RtdRef;
    LeU32 RtdCur;
    LeU16 recNbLoop;
    LeU16 battResistance;
    quint8 battPercent;
    quint8 reserved889;
    LeU16 nbLoop;
    quint8 reserved892[36];

    // Bytes 2-3 read big-endian: hardware x 256 + firmware.
    quint16 firmwareWord() const { return static_cast<quint16>(hardware << 8 | firmware); }
};

// The calibration point table that shares bytes 672-801 with pdf2.
struct v7LcdMuCalTable
{
    LeU16 count;
    LeI16 reference[32];  // hundredths of a degree
    LeU16 logger[32];
};
static_assert(sizeof(v7LcdMuCalTable) == 130, "calibration table is 130 bytes");

#define V7LCDMU_AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #field " at " #offset)
static_assert(sizeof(v7LcdMuImage) == 928, "image is 928 bytes");
V7LCDMU_AT(v7LcdMuImage, tripNb, 4);
V7LCDMU_AT(v7LcdMuImage, tripMax, 6);
V7LCDMU_AT(v7LcdMuImage, status, 8);
V7LCDMU_AT(v7LcdMuImage, interval, 12);
V7LCDMU_AT(v7LcdMuImage, startDelay, 16);
V7LCDMU_AT(v7LcdMuImage, stopDelay, 20);
V7LCDMU_AT(v7LcdMuImage, startRtcc, 24);
V7LCDMU_AT(v7LcdMuImage, stopRtcc, 32);
V7LCDMU_AT(v7LcdMuImage, activationEnergy, 40);
V7LCDMU_AT(v7LcdMuImage, startTempDelay, 44);
V7LCDMU_AT(v7LcdMuImage, startTempThreshold, 46);
V7LCDMU_AT(v7LcdMuImage, recStartRtcc, 48);
V7LCDMU_AT(v7LcdMuImage, recStopRtcc, 56);
V7LCDMU_AT(v7LcdMuImage, nbRec, 64);
V7LCDMU_AT(v7LcdMuImage, nbRecMax, 66);
V7LCDMU_AT(v7LcdMuImage, sensor, 68);
V7LCDMU_AT(v7LcdMuImage, intTemp, 72);
V7LCDMU_AT(v7LcdMuImage, decimalChar, 152);
V7LCDMU_AT(v7LcdMuImage, calDate, 153);
V7LCDMU_AT(v7LcdMuImage, calDueDate, 156);
V7LCDMU_AT(v7LcdMuImage, csvSeparator, 159);
V7LCDMU_AT(v7LcdMuImage, pdfSize, 160);
V7LCDMU_AT(v7LcdMuImage, strName, 164);
V7LCDMU_AT(v7LcdMuImage, strSerial, 181);
V7LCDMU_AT(v7LcdMuImage, strDeviceDescription, 198);
V7LCDMU_AT(v7LcdMuImage, strPassword, 231);
V7LCDMU_AT(v7LcdMuImage, status2, 248);
V7LCDMU_AT(v7LcdMuImage, strName1, 252);
V7LCDMU_AT(v7LcdMuImage, userDate, 263);
V7LCDMU_AT(v7LcdMuImage, reassessmentStart, 282);
V7LCDMU_AT(v7LcdMuImage, reassessmentEnd, 284);
V7LCDMU_AT(v7LcdMuImage, firmwareLetter, 286);
V7LCDMU_AT(v7LcdMuImage, timeZone, 287);
V7LCDMU_AT(v7LcdMuImage, vBatt, 288);
V7LCDMU_AT(v7LcdMuImage, configMark, 290);
V7LCDMU_AT(v7LcdMuImage, bookmarkCount, 291);
V7LCDMU_AT(v7LcdMuImage, bookmarks, 292);
V7LCDMU_AT(v7LcdMuImage, setting308, 308);
V7LCDMU_AT(v7LcdMuImage, pdf, 310);
V7LCDMU_AT(v7LcdMuImage, sensorHum, 512);
V7LCDMU_AT(v7LcdMuImage, intHum, 516);
V7LCDMU_AT(v7LcdMuImage, light, 596);
V7LCDMU_AT(v7LcdMuImage, light.threshold, 610);
V7LCDMU_AT(v7LcdMuImage, light.alarm, 642);
V7LCDMU_AT(v7LcdMuImage, pdf2, 672);
V7LCDMU_AT(v7LcdMuImage, nbReset, 874);
V7LCDMU_AT(v7LcdMuImage, RtdRef, 876);
V7LCDMU_AT(v7LcdMuImage, RtdCur, 880);
V7LCDMU_AT(v7LcdMuImage, recNbLoop, 884);
V7LCDMU_AT(v7LcdMuImage, battResistance, 886);
V7LCDMU_AT(v7LcdMuImage, battPercent, 888);
V7LCDMU_AT(v7LcdMuImage, nbLoop, 890);
#undef V7LCDMU_AT
static_assert(alignof(v7LcdMuImage) == 1, "no padding anywhere");
static_assert(std::is_trivially_copyable<v7LcdMuImage>::value, "copied as bytes");

// Status bits of the image.
namespace v7LcdMuStatus {
enum : quint32 {
    StartDelay = 1u << 1,
    StopDelay = 1u << 2,
    StartAtTime = 1u << 3,
    StopAtTime = 1u << 4,
    Prepared = 1u << 5,
    Stopped = 1u << 6,
    Fahrenheit = 1u << 8,
    FixedGraphRange = 1u << 9,
    StartOnTemp = 1u << 10,
    StartTempDirection = 1u << 11,
    ExtProbeModel = 1u << 13,
    TempChannel = 1u << 24,
    ExtTempChannel = 1u << 25,
    HumChannel = 1u << 26,
    LightChannel = 1u << 27,
    ManualRestart = 1u << 28,
    StopButton = 1u << 29,
    LcdForcedOn = 1u << 31,
};
}
namespace v7LcdMuStatus2 {
enum : quint32 {
    ReassessmentEnable = 1u << 0,
    LoopMode = 1u << 1,
    FlagLoop = 1u << 2,
    TripMode = 1u << 5,
};
}
