// Report engine: the set-point CSV and the calibration table file of loggers that are
// calibrated by table (with the driver's point table).
#include "ccalreport.h"
#include "loggertype.h"

#include "calimage.h"
#include "cfile.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "savefailuretext.h"
#include "settingstruct.h"
#include "storefile.h"
#include "typednumber.h"
#include "writtenfile.h"

#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cstddef>

namespace {

// Saves the outcome of a calibration to the folder in CalHomePath, either as a CSV of set points
// or as an INI table of reference and logger pairs. Both saves clear fileError, build the path
// from a sanitised name and an optional time stamp, and return false with a message in fileError
// when writing fails. Without settings they return false and leave fileError empty. The table save
// then copies the same pairs into the in-memory image of a LoggerTypeV7LcdMu recording, so file
// and image agree.
const int kTablePoints = 32;

QString stampText(bool stamped)
{
    return stamped ? Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss")) : QString();
}

// Named here, in the calibration folder the user chose.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why)
{
    QString error;
    if (WrittenFile::save(WrittenFile::Named, path, bytes, &error))
        return true;
    // The reason found for the path takes precedence; the writer's own error is the fallback when
    // there is none.
    const QString reason = SaveFailureText::reason(path);
    *why = reason.isEmpty() ? error : reason;
    return false;
}

}  // namespace

bool CCalReport::SaveCalRepCsvFile(const QString& name, settingStruct* settings, bool stamped)
{
    fileError.clear();
    if (!settings)
        return false;
    const QString path = settings->CalHomePath + "/" + CFile::SafeFileName(name) + stampText(stamped) + ".csv";
    const QString sep = CFile::CsvSeparator(settings->csvSepIndex);
    const QString header = "#" + sep + "Ref" + sep + "Logger" + sep + "Error\r\n";
    auto row = [&](int number, const calAreaStruct& a) {
        // An adjusted area reports its adjusted logger value, and the error is reference minus
        // logger: 25.000 against 24.800 gives 0.200.
        const double logger = a.adjusted ? a.loggerAdj : a.loggerMean;
        return QString::number(number) + sep + TypedNumber::FixedText(a.refMean, 3) + sep +
               TypedNumber::FixedText(logger, 3) + sep + TypedNumber::FixedText(a.refMean - logger, 3) + sep +
               QString::number(a.refNbPoints) + sep + "\r\n";
    };
    QString text = header;
    for (int i = 0; i < calArea.size(); ++i)
        text += row(i + 1, calArea.at(i));
    if (!calAreaHum.isEmpty()) {
        text += "\r\n" + header;
        // Rows keep the number of their area, so with only the first and third enabled they read 1
        // and 3. An area without an entry in calAreaHumEnable counts as disabled, which also keeps
        // the index inside that list.
        for (int i = 0; i < calAreaHum.size(); ++i)
            if (i < calAreaHumEnable.size() && calAreaHumEnable.at(i))
                text += row(i + 1, calAreaHum.at(i));
    }
    QString why;
    if (writeWhole(path, text.toUtf8(), &why))
        return true;
    fileError = tr("The set-point file %1 could not be written: %2").arg(path, why);
    return false;
}

bool CCalReport::SaveCalTable(loggerStruct* recording, settingStruct* settings, bool stamped)
{
    fileError.clear();
    if (!settings)
        return false;
    const QString path =
        settings->CalHomePath + "/" + CFile::SafeFileName(settings->sensorId) + stampText(stamped) + "_table.ini";
    calTableStruct table;
    table.calNbPoint = settings->calNbPoint;
    // The logger's table holds 32 pairs; the file lists the same ones.
    const int count = std::min(int(calArea.size()), kTablePoints);
    // The pairs take loggerMean even for an adjusted area, unlike the CSV. Set points after the
    // 32nd are left out, as calRef and calLogg have no room for them.
    for (int i = 0; i < count; ++i) {
        table.calRef[i] = calArea.at(i).refMean;
        table.calLogg[i] = calArea.at(i).loggerMean;
    }

    // Written whole beside the file, read back and put in place; nothing of an
    // earlier file is kept.
    const bool written = StoreFile::rewriteSettings(path, QSettings::IniFormat, [&](QSettings& ini) {
        ini.clear();
        ini.beginGroup(QStringLiteral("calTable"));
        ini.setValue(QStringLiteral("appVersion"), settings->appVersion);
        ini.setValue(QStringLiteral("sensorId"), settings->sensorId);
        ini.setValue(QStringLiteral("calDate"), settings->calDate.toString(QStringLiteral("MM/dd/yyyy")));
        ini.setValue(QStringLiteral("calDue"), settings->calDue.toString(QStringLiteral("MM/dd/yyyy")));
        ini.setValue(QStringLiteral("calNbPoint"), settings->calNbPoint);
        // Keys count from zero and stop at the pairs filled above: five set points give calRef0 to
        // calRef4.
        for (int i = 0; i < count; ++i) {
            ini.setValue(QStringLiteral("calRef%1").arg(i), table.calRef[i]);
            ini.setValue(QStringLiteral("calLogg%1").arg(i), table.calLogg[i]);
        }
        ini.endGroup();
    });
    if (!written) {
        const QString why = SaveFailureText::reason(path);
        fileError = why.isEmpty() ? tr("The calibration table file %1 could not be written.").arg(path)
                                  : tr("The calibration table file %1 could not be written: %2").arg(path, why);
        return false;
    }

    // Reached only once the file is in place, so a failed save leaves the image as it was. A null
    // recording or another logger type still counts as success.
    if (recording && recording->loggerType == LoggerTypeV7LcdMu && recording->m_v7LcdMu) {
        v7LcdMuImage& image = recording->m_v7LcdMu->image;
        CalImage::WriteRawTable(reinterpret_cast<uchar*>(&image), sizeof image, offsetof(v7LcdMuImage, pdf2), table);
    }
    return true;
}
