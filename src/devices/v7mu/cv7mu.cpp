#include "cv7mu.h"

#include "cfile.h"
#include "cmainapp.h"
#include "clock.h"
#include "loggerfiles.h"
#include "loggerstruct.h"

namespace {
const LoggerFiles::Layout kLayout{LoggerTypeV7Mu, 244, 261, 278, 311};
}

Cv7Mu::Cv7Mu(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}

bool Cv7Mu::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{
        {"v7Mu", "*.vtd", ".VTD"},   {"lm3Mu", "*.lrx", ".LRX"}, {"SolvanMu", "*.vtd", ".VTD"},
        {"v7HT", "*.vtd", ".VTD"},   {"lm3HT", "*.lrx", ".LRX"}, {"SolvanHT", "*.vtd", ".VTD"},
    };
    const QString path = LoggerFiles::findDataFile(folders, false);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool Cv7Mu::LoadFromLogger(const QString& path)
{
    if (!LoggerFiles::loadImage(path, ImageSize, &rawData, &image))
        return false;
    // A serial written with the old prefix "LS" is known everywhere else as "1M".
    if (image.mid(kLayout.serial, 2) == "LS")
        image.replace(kLayout.serial, 2, "1M");
    downloadDateTime = Clock::now();
    return true;
}

void Cv7Mu::CopyV7Mu2Log(loggerStruct* log) { LoggerFiles::copyToRecord(image, kLayout, loggerFilePath, log); }

void Cv7Mu::FillData(loggerStruct* log, bool fromStart)
{
    // The samples are decoded by the full multi-use driver.
    Q_UNUSED(log);
    Q_UNUSED(fromStart);
}

QDateTime Cv7Mu::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    return LoggerFiles::pdfDateTime(dataFilePath, "Cv7Mu");
}

QString Cv7Mu::Serial() const { return LoggerFiles::text(image, kLayout.serial, 17); }

quint16 Cv7Mu::TempAlarm() const { return LoggerFiles::u16(image, TempAlarmOffset); }
