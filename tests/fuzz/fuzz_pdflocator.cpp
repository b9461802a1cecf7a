// A logger PDF template, searched for its value fields as at configuration, and the
// logger PDF on a volume, read for its creation time.
#include "cv7lcdmu.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzkit::bytes(data, size);
    const QString pdf = fuzzkit::writeInput("template.pdf", bytes);
    Cv7LcdMu driver;
    driver.PopulateNewLog(QStringLiteral("nano LCD TH"));
    driver.SetPdfFileNameAndSize(pdf);
    driver.LocatePdfField(pdf);
    fuzzkit::writeInput("DATA.PDF", bytes);
    driver.ExtractDateTimeFromPdf(fuzzkit::folder() + "/DATA.VTD");
    return 0;
}
