#pragma once
// Memory image of the multi-use loggers (device type 0x10). The same 784 bytes open
// the data file on the logger volume and the recording file on the computer; every
// offset below is a file format. Multi-byte numbers are little-endian; the record
// has alignment 1 and no padding.
#include "imageblocks.h"

#include <cstddef>
#include <type_traits>
#include <QtGlobal>

struct v7MuImage
{
    quint8 header;        // 0xAA
    quint8 loggerType;    // 0x10
    quint8 hardware;
    quint8 firmware;      // bytes 2-3 big-endian: the firmware word
    LeU16 tripNb;
    LeU16 tripMax;        // 0xFFFF unlimited
    LeU32 status;
    LeU32 interval;       // seconds
    LeU32 startDelay;     // seconds
    LeU32 stopDelay;      // recorded words
    v7MuRtccTimeDate startRtcc;
    v7MuRtccTimeDate stopRtcc;
    LeF32 activationEnergy;
    LeU16 startTempDelay;      // minutes
    LeI16 startTempThreshold;  // hundredths
    v7MuRtccTimeDate recStartRtcc;
    v7MuRtccTimeDate recStopRtcc;
    LeU16 nbRec;          // recorded 16-bit words
    LeU16 nbRecMax;
    LeU16 sensor;         // channel-1 sensor word
    LeU16 reserved70;
    channelStruct intTemp;  // its flag word is sensorHum
    channelStruct intHum;   // its flag word's low byte is nbReset
    quint8 decimalChar;
    quint8 calDate[3];    // day, month, year - 2000
    quint8 calDueDate[3];
    quint8 csvSeparator;
    LeU32 pdfSize;
    char strName[17];
    char strSerial[17];
    char strDeviceDescription[33];
    char strPassword[17];
    quint8 firmwareLetter;
    quint8 timeZone;      // coded as in the multi-sensor LCD image
    LeU16 vBatt;          // 10 mV
    quint8 configMark;    // 2 once the program wrote a configuration
    quint8 bookmarkCount; // written by the logger, cleared at preparation
    LeU16 bookmarks[8];   // record indexes, the first bookmarkCount in use
    LeU16 battResistance; // hundredths of an ohm
    v7LcdMuPdfStruct pdf;
    v7LcdMuPdfStruct pdf2;
    LeU32 status2;        // bit 0: a reassessment window is applied
    LeU16 reassessmentStart;
    LeU16 reassessmentEnd;
    char strName1[12];    // user who prepared the logger; byte 775 always 0
    quint8 userDate[3];
    quint8 reserved779[3];
    LeU16 battPercent;

    // Channel-2 sensor word: the flag word of the first channel block.
    LeU16& sensorHum() { return intTemp.flag; }
    const LeU16& sensorHum() const { return intTemp.flag; }
    // Logger resets: the low byte of the flag word of the second channel block.
    quint8& nbReset() { return intHum.flag.bytes[0]; }
    quint8 nbReset() const { return intHum.flag.bytes[0]; }
    // Written at preparation, in the second channel block's last two bytes.
    quint8& startButtonDelay() { return intHum.startButtonDelay; }
    quint8& language() { return intHum.language; }

    // Bytes 2-3 read big-endian: hardware x 256 + firmware.
    quint16 firmwareWord() const { return static_cast<quint16>(hardware << 8 | firmware); }
};

#define V7MU_AT(field, offset) static_assert(offsetof(v7MuImage, field) == (offset), #field " at " #offset)
static_assert(sizeof(v7MuImage) == 784, "image is 784 bytes");
V7MU_AT(tripNb, 4);
V7MU_AT(tripMax, 6);
V7MU_AT(status, 8);
V7MU_AT(interval, 12);
V7MU_AT(startDelay, 16);
V7MU_AT(stopDelay, 20);
V7MU_AT(startRtcc, 24);
V7MU_AT(stopRtcc, 32);
V7MU_AT(activationEnergy, 40);
V7MU_AT(startTempDelay, 44);
V7MU_AT(startTempThreshold, 46);
V7MU_AT(recStartRtcc, 48);
V7MU_AT(recStopRtcc, 56);
V7MU_AT(nbRec, 64);
V7MU_AT(nbRecMax, 66);
V7MU_AT(sensor, 68);
V7MU_AT(intTemp, 72);
V7MU_AT(intTemp.flag, 148);
V7MU_AT(intHum, 152);
V7MU_AT(intHum.flag, 228);
V7MU_AT(intHum.startButtonDelay, 230);
V7MU_AT(intHum.language, 231);
V7MU_AT(decimalChar, 232);
V7MU_AT(calDate, 233);
V7MU_AT(calDueDate, 236);
V7MU_AT(csvSeparator, 239);
V7MU_AT(pdfSize, 240);
V7MU_AT(strName, 244);
V7MU_AT(strSerial, 261);
V7MU_AT(strDeviceDescription, 278);
V7MU_AT(strPassword, 311);
V7MU_AT(firmwareLetter, 328);
V7MU_AT(vBatt, 330);
V7MU_AT(configMark, 332);
V7MU_AT(timeZone, 329);
V7MU_AT(bookmarkCount, 333);
V7MU_AT(bookmarks, 334);
V7MU_AT(battResistance, 350);
V7MU_AT(pdf, 352);
V7MU_AT(pdf.graphHeight, 360);
V7MU_AT(pdf2, 554);
V7MU_AT(status2, 756);
V7MU_AT(reassessmentStart, 760);
V7MU_AT(reassessmentEnd, 762);
V7MU_AT(strName1, 764);
V7MU_AT(userDate, 776);
V7MU_AT(battPercent, 782);
#undef V7MU_AT
static_assert(alignof(v7MuImage) == 1, "no padding anywhere");
static_assert(std::is_trivially_copyable<v7MuImage>::value, "copied as bytes");

// Status bits of the image.
namespace v7MuStatus {
enum : quint32 {
    Running = 1u << 0,
    StartDelay = 1u << 1,
    StopDelay = 1u << 2,
    Prepared = 1u << 5,
    Stopped = 1u << 6,
    Fahrenheit = 1u << 8,
    TempChannel = 1u << 24,
    ExtTempChannel = 1u << 25,
    HumChannel = 1u << 26,
    OneWordChannel = 1u << 27,
    StopButton = 1u << 29,
};
}
// Sensor word bits.
namespace v7MuSensor {
enum : quint16 {
    Ntc = 1u << 0,
    Sts40 = 1u << 2,
    Sht40 = 1u << 3,
};
}
