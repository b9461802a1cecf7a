#pragma once

// Model code of a recording (type byte after the 0xAA marker of the memory images).
enum LoggerType {
    LoggerTypeV7 = 15,
    LoggerTypeV7Mu = 16,
    LoggerTypeV7Lcd = 17,
    LoggerTypeV7LcdMu = 18,
    LoggerTypeQ8 = 32,
    LoggerTypeKPod = 33,
};
