#pragma once
// Memory image of the box loggers (device type 0x21). The same 796 bytes open the
// data file on the logger volume and the recording file on the computer; every
// offset below is a file format. Multi-byte numbers are little-endian; the record
// has alignment 1 and no padding. Bytes 0-119 have the multi-sensor LCD layout.
#include "imageblocks.h"

#include <cstddef>
#include <type_traits>
#include <QtGlobal>

using kPodRtccTimeDate = v7LcdMuRtccTimeDate;

// Positions and widths of the value fields of the box logger PDF.
struct kPodPdfStruct
{
    LeU16 graphStartPos;   // first curve: position of the curve marker
    LeU16 graphStartPos2;  // second curve; 0xFFFF when the template has one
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
    LeU16 posSensorSerial;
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
    quint8 lenSensorSerial;
};

struct kPodImage
{
    quint8 header;        // 0xAA
    quint8 loggerType;    // 0x21
    quint8 hardware;      // firmware major version
    quint8 firmware;      // firmware minor version
    LeU16 tripNb;
    LeU16 tripMax;        // 0xFFFF unlimited
    LeU32 status;
    LeU32 interval;       // seconds
    LeU32 startDelay;     // seconds
    LeU32 stopDelay;      // records
    kPodRtccTimeDate startRtcc;
    kPodRtccTimeDate stopRtcc;
    LeF32 activationEnergy;
    LeI16 startTempDelay;      // minutes
    LeI16 startTempThreshold;  // hundredths of a degree C
    kPodRtccTimeDate recStartRtcc;
    kPodRtccTimeDate recStopRtcc;
    LeU16 nbRec;          // 4-byte records
    LeU16 nbRecMax;
    LeU16 sensor;         // internal sensor word
    LeU16 reserved70;
    channelHeadStruct intTemp;
    // Calibration of the internal sensor, written by the calibration tab and carried.
    quint8 calPoints;     // 0: not calibrated
    quint8 calDate[3];    // day, month, year - 2000
    quint8 calDueDate[3];
    quint8 reserved127;
    LeU32 sensorId[2];
    LeF32 calibCoef[7];
    LeF32 calRef[7];
    LeF32 calLogg[7];
    LeF32 calNewErr[7];
    LeU16 extSensor;      // external sensor word
    LeU16 reserved250;
    channelHeadStruct extTemp;
    quint8 reserved300[138];
    quint8 decimalChar;
    quint8 csvSeparator;
    LeU32 pdfSize;
    char strName[17];
    char strSerial[17];
    char strDeviceDescription[33];
    char strPassword[17];
    LeU32 status2;        // bit 0: a reassessment window is applied
    quint8 reserved532[30];
    LeU16 reassessmentStart;
    LeU16 reassessmentEnd;
    quint8 firmwareLetter;
    quint8 timeZone;      // the settings' GMT code, written at configuration
    quint8 reserved568[3];
    quint8 statusByte;    // cleared at preparation; copied into the record
    LeU16 statusWords[8]; // copied into the record; not interpreted
    quint8 reserved588[8];
    kPodPdfStruct pdf;
    quint8 reserved794[2];
};

#define KPOD_AT(field, offset) static_assert(offsetof(kPodImage, field) == (offset), #field " at " #offset)
static_assert(sizeof(kPodPdfStruct) == 198, "pdf table is 198 bytes");
static_assert(sizeof(kPodImage) == 796, "image is 796 bytes");
KPOD_AT(tripNb, 4);
KPOD_AT(status, 8);
KPOD_AT(interval, 12);
KPOD_AT(startDelay, 16);
KPOD_AT(stopDelay, 20);
KPOD_AT(startRtcc, 24);
KPOD_AT(stopRtcc, 32);
KPOD_AT(activationEnergy, 40);
KPOD_AT(startTempDelay, 44);
KPOD_AT(startTempThreshold, 46);
KPOD_AT(recStartRtcc, 48);
KPOD_AT(recStopRtcc, 56);
KPOD_AT(nbRec, 64);
KPOD_AT(nbRecMax, 66);
KPOD_AT(sensor, 68);
KPOD_AT(intTemp, 72);
KPOD_AT(intTemp.rangeLow, 74);
KPOD_AT(intTemp.threshold, 86);
KPOD_AT(intTemp.delayConsecutive, 94);
KPOD_AT(intTemp.counter, 110);
KPOD_AT(intTemp.alarm, 118);
KPOD_AT(calPoints, 120);
KPOD_AT(calDate, 121);
KPOD_AT(calDueDate, 124);
KPOD_AT(sensorId, 128);
KPOD_AT(calibCoef, 136);
KPOD_AT(calRef, 164);
KPOD_AT(calLogg, 192);
KPOD_AT(calNewErr, 220);
KPOD_AT(extSensor, 248);
KPOD_AT(extTemp, 252);
KPOD_AT(extTemp.min, 258);
KPOD_AT(extTemp.max, 262);
KPOD_AT(extTemp.threshold, 266);
KPOD_AT(extTemp.alarm, 298);
KPOD_AT(reserved300, 300);
KPOD_AT(decimalChar, 438);
KPOD_AT(csvSeparator, 439);
KPOD_AT(pdfSize, 440);
KPOD_AT(strName, 444);
KPOD_AT(strSerial, 461);
KPOD_AT(strDeviceDescription, 478);
KPOD_AT(strPassword, 511);
KPOD_AT(status2, 528);
KPOD_AT(reassessmentStart, 562);
KPOD_AT(reassessmentEnd, 564);
KPOD_AT(firmwareLetter, 566);
KPOD_AT(timeZone, 567);
KPOD_AT(statusByte, 571);
KPOD_AT(statusWords, 572);
KPOD_AT(pdf, 596);
KPOD_AT(pdf.graphStartPos2, 598);
KPOD_AT(pdf.graphHeight, 604);
KPOD_AT(pdf.posTotalRecords, 614);
KPOD_AT(pdf.posMemoryUsed, 648);
KPOD_AT(pdf.posGD, 650);
KPOD_AT(pdf.posGT, 676);
KPOD_AT(pdf.posGY, 702);
KPOD_AT(pdf.histBarPos, 728);
KPOD_AT(pdf.bookmarkPos, 736);
KPOD_AT(pdf.posAlarmColour, 738);
KPOD_AT(pdf.posALR, 748);
KPOD_AT(pdf.posSensorSerial, 756);
KPOD_AT(pdf.alarmLineWidth, 758);
KPOD_AT(pdf.lenTotalRecords, 762);
KPOD_AT(pdf.lenMemoryUsed, 779);
KPOD_AT(pdf.lenGD, 780);
KPOD_AT(pdf.histBarTextLen, 783);
KPOD_AT(pdf.bookmarkMarkerLen, 786);
KPOD_AT(pdf.lenAlarmColour, 788);
KPOD_AT(pdf.lenSensorSerial, 793);
KPOD_AT(reserved794, 794);
#undef KPOD_AT
static_assert(alignof(kPodImage) == 1, "no padding anywhere");
static_assert(std::is_trivially_copyable<kPodImage>::value, "copied as bytes");

// Status bits of the image.
namespace kPodStatus {
enum : quint32 {
    Running = 1u << 0,
    StartDelay = 1u << 1,
    StopDelay = 1u << 2,
    StartTime = 1u << 3,
    StopTime = 1u << 4,
    Prepared = 1u << 5,
    Fahrenheit = 1u << 8,
    FixedGraphRange = 1u << 9,
    StartTemp = 1u << 10,
    StartTempRising = 1u << 11,
    IntTempChannel = 1u << 24,
    ExtTempChannel = 1u << 25,
    HumChannel = 1u << 26,
    HumChannel2 = 1u << 27,
    StopButton = 1u << 29,
};
}
