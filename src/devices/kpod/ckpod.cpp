#include "ckpod.h"

#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "loggerfiles.h"
#include "loggerstruct.h"

namespace {
const LoggerFiles::Layout kLayout{LoggerTypeKPod, 444, 461, 478, 511};
const int kCalPoints = 120;
const int kCalDue = 124;
const int kSensorId = 128;
}  // namespace

CkPod::CkPod(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}

bool CkPod::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{{"uKeg", "*.vtd", ".VTD"}, {"kPod", "*.vtd", ".VTD"}};
    const QString path = LoggerFiles::findDataFile(folders, false);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool CkPod::LoadFromLogger(const QString& path)
{
    if (!LoggerFiles::loadImage(path, ImageSize, &rawData, &image))
        return false;
    downloadDateTime = Clock::now();
    return true;
}

void CkPod::CopyKPod2Log(loggerStruct* log) { LoggerFiles::copyToRecord(image, kLayout, loggerFilePath, log); }

void CkPod::FillData(loggerStruct* log, bool whole)
{
    // The samples are decoded by the full box driver.
    Q_UNUSED(log);
    Q_UNUSED(whole);
}

QString CkPod::Serial() const { return LoggerFiles::text(image, kLayout.serial, 17); }

QString CkPod::SensorIdText() const
{
    return QString::asprintf("%08X%08X", LoggerFiles::u32(image, kSensorId), LoggerFiles::u32(image, kSensorId + 4));
}

QDate CkPod::CalibrationDue() const
{
    return QDate(2000 + LoggerFiles::u8(image, kCalDue + 2), LoggerFiles::u8(image, kCalDue + 1),
                 LoggerFiles::u8(image, kCalDue));
}

void CkPod::CheckAndDownloadCalibrationFile(loggerStruct* log)
{
    Q_UNUSED(log);
    const QDate due = CalibrationDue();
    const bool missing = LoggerFiles::u8(image, kCalPoints) == 0;
    if (!missing && due.isValid() && due >= Clock::now().date())
        return;
    if (mainApp)
        mainApp->SendServerRequest(ServerRequestCalCoef, SensorIdText());
}
