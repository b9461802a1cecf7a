#pragma once
// Memory image of the single-sensor LCD logger (device type 0x11). The same 512 bytes
// open the data file on the logger volume and the recording file on the computer.
// Bytes 0-247 have the layout of the multi-sensor image; from 248 on it is its own.
// Multi-byte numbers are little-endian; the record has alignment 1 and no padding.
#include "imageblocks.h"

#include <cstddef>
#include <type_traits>
#include <QtGlobal>

using v7LcdRtccTimeDate = v7LcdMuRtccTimeDate;

struct v7LcdImage
{
    quint8 header;        // 0xAA
    quint8 loggerType;    // 0x11
    quint8 hardware;
    quint8 firmware;      // bytes 2-3 big-endian: the firmware word
    LeU16 tripNb;
    LeU16 tripMax;        // 0xFFFF unlimited
    LeU32 status;
    LeU32 interval;       // seconds
    LeU32 startDelay;     // seconds
    LeU32 stopDelay;      // samples
    v7LcdRtccTimeDate startRtcc;
    v7LcdRtccTimeDate stopRtcc;
    LeF32 activationEnergy;
    LeU16 startTempDelay;      // minutes
    LeI16 startTempThreshold;  // hundredths
    v7LcdRtccTimeDate recStartRtcc;
    v7LcdRtccTimeDate recStopRtcc;
    LeU16 nbRec;
    LeU16 nbRecMax;
    LeU16 sensor;         // 1 = internal NTC
    LeU16 reserved70;
    channelStruct intTemp;  // its flag word is the LCD configuration word
    quint8 decimalChar;
    quint8 calDate[3];    // day, month, year - 2000
    quint8 calDueDate[3];
    quint8 csvSeparator;
    LeU32 pdfSize;
    char strName[17];
    char strSerial[17];
    char strDeviceDescription[33];
    char strPassword[17];
    char strName1[11];    // user who prepared the logger
    quint8 userDate[3];
    quint8 reserved262[14];
    LeU32 reassessmentFlags;  // bit 0: a reassessment window is applied
    LeU16 reassessmentStart;
    LeU16 reassessmentEnd;
    quint8 reserved284[2];
    quint8 firmwareLetter;
    quint8 timeZone;      // low byte of the settings' GMT value
    LeU16 vBatt;          // 10 mV
    quint8 configMark;    // 2 once the program wrote a configuration
    quint8 bookmarkCount; // written by the logger, cleared at preparation
    LeU16 bookmarks[8];   // record indexes, the first bookmarkCount in use
    quint8 nbReset;
    quint8 reserved309;
    // Field positions of the logger PDF: the standard block, whose last (unwritten)
    // byte is the image's reserved byte 511.
    v7LcdMuPdfStruct pdf;

    // Bytes 2-3 read big-endian: hardware x 256 + firmware.
    quint16 firmwareWord() const { return static_cast<quint16>(hardware << 8 | firmware); }
};

#define V7LCD_AT(field, offset) static_assert(offsetof(v7LcdImage, field) == (offset), #field " at " #offset)
static_assert(sizeof(v7LcdImage) == 512, "image is 512 bytes");
V7LCD_AT(tripNb, 4);
V7LCD_AT(tripMax, 6);
V7LCD_AT(status, 8);
V7LCD_AT(interval, 12);
V7LCD_AT(startDelay, 16);
V7LCD_AT(stopDelay, 20);
V7LCD_AT(startRtcc, 24);
V7LCD_AT(stopRtcc, 32);
V7LCD_AT(activationEnergy, 40);
V7LCD_AT(startTempDelay, 44);
V7LCD_AT(startTempThreshold, 46);
V7LCD_AT(recStartRtcc, 48);
V7LCD_AT(recStopRtcc, 56);
V7LCD_AT(nbRec, 64);
V7LCD_AT(nbRecMax, 66);
V7LCD_AT(sensor, 68);
V7LCD_AT(intTemp, 72);
V7LCD_AT(intTemp.alarm, 118);
V7LCD_AT(intTemp.calibCoef, 120);
V7LCD_AT(intTemp.flag, 148);
V7LCD_AT(intTemp.startButtonDelay, 150);
V7LCD_AT(intTemp.language, 151);
V7LCD_AT(decimalChar, 152);
V7LCD_AT(calDate, 153);
V7LCD_AT(calDueDate, 156);
V7LCD_AT(csvSeparator, 159);
V7LCD_AT(pdfSize, 160);
V7LCD_AT(strName, 164);
V7LCD_AT(strSerial, 181);
V7LCD_AT(strDeviceDescription, 198);
V7LCD_AT(strPassword, 231);
V7LCD_AT(strName1, 248);
V7LCD_AT(userDate, 259);
V7LCD_AT(reassessmentFlags, 276);
V7LCD_AT(reassessmentStart, 280);
V7LCD_AT(reassessmentEnd, 282);
V7LCD_AT(firmwareLetter, 286);
V7LCD_AT(timeZone, 287);
V7LCD_AT(vBatt, 288);
V7LCD_AT(configMark, 290);
V7LCD_AT(bookmarkCount, 291);
V7LCD_AT(bookmarks, 292);
V7LCD_AT(nbReset, 308);
V7LCD_AT(pdf, 310);
V7LCD_AT(pdf.graphHeight, 318);
V7LCD_AT(pdf.lenTripsRemaining, 510);
#undef V7LCD_AT
static_assert(alignof(v7LcdImage) == 1, "no padding anywhere");
static_assert(std::is_trivially_copyable<v7LcdImage>::value, "copied as bytes");

// Status bits of the image.
namespace v7LcdStatus {
enum : quint32 {
    StartDelay = 1u << 1,
    StopDelay = 1u << 2,
    StartAtTime = 1u << 3,
    StopAtTime = 1u << 4,
    Prepared = 1u << 5,
    Fahrenheit = 1u << 8,
    FixedGraphRange = 1u << 9,
    StartOnTemp = 1u << 10,
    StartTempDirection = 1u << 11,
    TempChannel = 1u << 24,
    ExtTempChannel = 1u << 25,
    HumChannel = 1u << 26,
    ExtendedRange = 1u << 27,
    StopButton = 1u << 29,
    LcdForcedOn = 1u << 31,
};
}
// Alarm word bits of the temperature channel.
namespace v7LcdAlarm {
enum : quint16 {
    StatementOfAccuracy = 1u << 5,
    Written = 1u << 7,
    RawCounts = 1u << 14,
    Calibrated = 1u << 15,
    // Kept by a template, cleared by erasing the calibration: bits 6, 12, 13 and 15.
    CalibrationBits = 0xB040,
};
}
