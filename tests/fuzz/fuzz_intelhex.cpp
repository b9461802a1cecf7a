// Intel HEX firmware files converted into images of every family, and firmware files
// (".hex" and ".vkx") read for their version.
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "firmwarestruct.h"
#include "fuzzkit.h"

// The same input bytes are stored under both extensions, so the version readers meet identical
// content by either name, while the converters get the ".hex" path alone. Results are discarded:
// any input, however malformed, must simply be survived.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzkit::bytes(data, size);
    const QString hex = fuzzkit::writeInput("firmware.hex", bytes);
    const QString image = fuzzkit::writeInput("upgrade.vkx", bytes);
    Cv7LcdMu driver;
    driver.Hex2Bin(hex);
    driver.Hex2BinPIC24(hex);
    Cv7Mu v7Mu;
    v7Mu.Hex2Bin(hex);
    v7Mu.Hex2BinPIC32(hex);
    Cv7Lcd v7Lcd;
    v7Lcd.Hex2Bin(hex);
    v7Lcd.Hex2BinPIC24(hex);
    CkPod kPod;
    kPod.Hex2Bin(hex);
    // Each hardware number starts with a fresh record, but the six reads within a pass share it,
    // so a later read starts from whatever an earlier one left there.
    for (const quint8 hardware : {quint8(1), quint8(2), quint8(4), quint8(5)}) {
        firmwareStruct record;
        driver.ExtractFirmwareVersionFromUpgradeFile(hex, &record, hardware);
        driver.ExtractFirmwareVersionFromUpgradeFile(image, &record, hardware);
        v7Mu.ExtractFirmwareVersionFromUpgradeFile(hex, &record, hardware);
        v7Mu.ExtractFirmwareVersionFromUpgradeFile(image, &record, hardware);
        v7Lcd.ExtractFirmwareVersionFromUpgradeFile(hex, &record, hardware);
        v7Lcd.ExtractFirmwareVersionFromUpgradeFile(image, &record, hardware);
    }
    // This reader takes no hardware number, so one pass outside the loop covers it.
    firmwareStruct record;
    kPod.ExtractFirmwareVersionFromUpgradeFile(hex, &record);
    kPod.ExtractFirmwareVersionFromUpgradeFile(image, &record);
    return 0;
}
