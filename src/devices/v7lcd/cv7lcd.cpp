#include "cv7lcd.h"

#include "cfile.h"
#include "cmainapp.h"
#include "clock.h"
#include "loggerfiles.h"
#include "loggerstruct.h"

namespace {
const LoggerFiles::Layout kLayout{LoggerTypeV7Lcd, 164, 181, 198, 231};
}

Cv7Lcd::Cv7Lcd(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}

bool Cv7Lcd::SearchForLogger()
{
    // Only the first of these folders that exists is looked at.
    static const QList<LoggerFiles::Folder> folders{
        {"v7Lcd", "*.vtd", ".VTD"},
        {"lm3Lcd", "*.lrx", ".LRX"},
        {"Lm3LcdSu", "*.lrx", ".LRX"},
        {"Solvan", "*.vtd", ".VTD"},
    };
    const QString path = LoggerFiles::findDataFile(folders, true);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool Cv7Lcd::LoadFromLogger(const QString& path)
{
    if (!LoggerFiles::loadImage(path, ImageSize, &rawData, &image))
        return false;
    downloadDateTime = Clock::now();
    return true;
}

void Cv7Lcd::CopyV7Lcd2Log(loggerStruct* log) { LoggerFiles::copyToRecord(image, kLayout, loggerFilePath, log); }

void Cv7Lcd::FillData(loggerStruct* log, bool whole)
{
    // The samples are decoded by the full single-sensor LCD driver.
    Q_UNUSED(log);
    Q_UNUSED(whole);
}

QDateTime Cv7Lcd::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    return LoggerFiles::pdfDateTime(dataFilePath, "Cv7Lcd");
}

QString Cv7Lcd::Serial() const { return LoggerFiles::text(image, kLayout.serial, 17); }
