#pragma once
// A recording decoded by a real driver from the data file of a laid-out volume, as a
// download does.
#include "recordingdrivers.h"

#include <functional>

inline void attach(loggerStruct& log, Cv7LcdMu* d) { log.m_v7LcdMu = d; }
inline void attach(loggerStruct& log, Cv7Mu* d) { log.m_v7Mu = d; }
inline void attach(loggerStruct& log, Cv7Lcd* d) { log.m_v7Lcd = d; }
inline void attach(loggerStruct& log, CkPod* d) { log.m_kPod = d; }

// Loads path into driver, lets alter change the image, then copies the recording into
// log and decodes it; false when nothing loaded. knowsPath: the driver keeps path as
// its logger's data file, as after a search.
template <class Driver>
bool decodeRecording(Driver& driver, const QString& path, const std::function<void(Driver&)>& alter,
                     bool knowsPath, loggerStruct* log)
{
    if (path.isEmpty() || !driver.LoadFromLogger(path))
        return false;
    if (knowsPath)
        driver.loggerFilePath = path;
    if (alter)
        alter(driver);
    RecordingDrivers::copyToLog(driver, log);
    attach(*log, &driver);
    driver.FillData(log, false);
    return true;
}
