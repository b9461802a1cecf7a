#include "loggerpdffiles.h"

#include "externalcommand.h"
#include "uncachedfile.h"

#include <QDebug>
#include <QFile>

QString LoggerPdfFiles::pathOf(const QString& dataFilePath)
{
    if (dataFilePath.endsWith(QLatin1String(".VTD")) || dataFilePath.endsWith(QLatin1String(".LRX")))
        return dataFilePath.left(dataFilePath.size() - 4) + QLatin1String(".PDF");
    return QString();
}

bool LoggerPdfFiles::save(const QString& pcPdfPath, const QString& dataFilePath)
{
    QFile pc(pcPdfPath);
    if (!pc.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = pc.readAll();
    pc.close();
    const QString target = pathOf(dataFilePath);
    QString error;
    if (target.isEmpty() || !UncachedFile::writeAtStart(target, bytes, &error)) {
        qWarning() << "logger PDF not written:" << (target.isEmpty() ? dataFilePath : error);
        return false;
    }
    return true;
}

bool LoggerPdfFiles::copyToPc(const QString& dataFilePath, const QString& destination)
{
    if (!dataFilePath.endsWith(QLatin1String(".VTD")))
        return false;
    const QString source = dataFilePath.left(dataFilePath.size() - 4) + QLatin1String(".PDF");
    QString error;
    if (!ExternalCommand::run(QStringLiteral("cp"), {QStringLiteral("-f"), QStringLiteral("--"), source, destination},
                              ExternalCommand::DefaultTimeoutMs, &error)) {
        qWarning() << "logger PDF not copied:" << error;
        return false;
    }
    return true;
}

bool LoggerPdfFiles::compare(const QString& dataFilePath, const QString& pcPdfPath)
{
    const QString volumePdf = pathOf(dataFilePath);
    QByteArray onVolume;
    if (volumePdf.isEmpty() || !UncachedFile::read(volumePdf, &onVolume))
        return false;
    QFile pc(pcPdfPath);
    if (!pc.open(QIODevice::ReadOnly))
        return false;
    const QByteArray onPc = pc.readAll();
    if (onVolume.size() > onPc.size())
        onVolume.truncate(onPc.size());
    return onVolume == onPc;
}
