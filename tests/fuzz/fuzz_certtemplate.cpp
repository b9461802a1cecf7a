// The calibration certificate's template file (logo and signature places, the lines
// with their position, size and style prefixes and their placeholders), read and drawn
// into a certificate of a recording with calibration areas.
#include "ccalreport.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzkit::folder() + "/certificate";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The pictures a template names, once, where it may find them.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(folder + "/logo.jpg", "JPG");
    QFile::copy(folder + "/logo.jpg", folder + "/sign.jpg");
    fuzzkit::writeInput("certificate/BrelvanaCalCertPdfTemplate.ini", fuzzkit::bytes(data, size));

    settingStruct settings;
    settings.calRepPdfPath = folder;
    settings.language = size > 0 ? data[0] % 12 : 3;
    loggerStruct logger;
    logger.strSerial = QStringLiteral("LMFB0012");
    logger.strName = QStringLiteral("v7LcdMuH");
    logger.strDescription = QStringLiteral("Demo \u0080logger");
    CCalReport report;
    for (int k = 0; k < 3; ++k) {
        calAreaStruct area;
        area.refMean = -0.001 + 20 * k;
        area.loggerMean = 0.002 + 20 * k;
        report.calArea << area;
        report.calAreaEnable << true;
    }
    const bool written = report.CreateCalCertPdf(&logger, &settings, QDate(2026, 3, 20), QDate(2027, 3, 20), true);
    // A certificate said to be written lies where its name says; a refused one names why.
    if (written && !QFileInfo(report.calCertFileName).isFile())
        std::abort();
    if (!written && report.certError.isEmpty())
        std::abort();
    return 0;
}
