/*
 * Keeps the PDF on a logger volume in step with the one on the computer. Because a volume file is
 * overwritten from its start and never shortened, fitToVolume() has to run before save(): it
 * lengthens the computer's PDF to cover the old one. compare() can then check what was written,
 * and copyToPc() goes the other way. pathOf() gives them all the volume PDF's path, and an empty
 * path makes each of them stop.
 */
#include "loggerpdffiles.h"

#include "inputfile.h"
#include "loggerfiles.h"
#include "uncachedfile.h"
#include "volumefile.h"
#include "volumelimits.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

QString LoggerPdfFiles::pathOf(const QString& dataFilePath)
{
    if (dataFilePath.endsWith(QLatin1String(".VTD")) || dataFilePath.endsWith(QLatin1String(".LRX")))
        return dataFilePath.left(dataFilePath.size() - 4) + QLatin1String(".PDF");
    return QString();
}

QByteArray LoggerPdfFiles::padded(const QByteArray& pdf, qint64 length)
{
    // Searches backwards from the end: the last "startxref", the ">>" before it that closes the
    // trailer dictionary, then the "trailer" before that. Each miss is passed on as -1, since
    // lastIndexOf() would take a start of -1 as the end of the data and search everything.
    const int startxref = pdf.lastIndexOf("startxref");
    const int close = startxref < 0 ? -1 : pdf.lastIndexOf(">>", startxref);
    const int trailer = close < 0 ? -1 : pdf.lastIndexOf("trailer", close);
    if (trailer < 0)
        return QByteArray();
    // Comes after the trailer test, so a document without a trailer gives an empty result even if
    // it is long enough.
    if (length <= pdf.size())
        return pdf;
    // Lines of blanks: whitespace between a dictionary's tokens means nothing.
    QByteArray blanks;
    // A room of 130 bytes gets line ends at positions 63, 127 and 129 and blanks elsewhere; the
    // last byte is always a line end, which keeps the padding apart from the ">>".
    const qint64 room = length - pdf.size();
    blanks.reserve(int(room));
    while (blanks.size() < room)
        blanks.append(blanks.size() % 64 == 63 || blanks.size() + 1 == room ? '\n' : ' ');
    QByteArray out = pdf;
    out.insert(close, blanks);
    return out;
}

bool LoggerPdfFiles::fitToVolume(const QString& pcPdfPath, const QString& dataFilePath, QString* error)
{
    const QString volumePdf = pathOf(dataFilePath);
    VolumeFile file(volumePdf);
    QString why;
    // The empty path is tested first, so that no open is tried with it.
    if (volumePdf.isEmpty() || !file.open(VolumeFile::Read, &why)) {
        // A missing volume PDF is found by the write; anything else stops here.
        const QString refusal = VolumeFile::refusal(volumePdf, why);
        if (error)
            *error = refusal;
        return refusal.isEmpty();
    }
    if (file.size() > VolumeLimits::LoggerPdf) {
        if (error)
            *error = VolumeFile::tooLarge(volumePdf);
        return false;
    }
    QByteArray bytes;
    if (!InputFile::read(pcPdfPath, InputFile::LoggerPdf, &bytes))
        return false;
    // A new document at least as long covers the old one completely and stays unchanged.
    if (file.size() <= bytes.size())
        return true;
    // The padded document replaces the computer's own file, so save() and compare() later read the
    // same bytes.
    const QByteArray out = padded(bytes, file.size());
    if (out.isEmpty() || !WrittenFile::save(WrittenFile::Named, pcPdfPath, out)) {
        qWarning() << "logger PDF not padded:" << pcPdfPath;
        return false;
    }
    return true;
}

bool LoggerPdfFiles::save(const QString& pcPdfPath, const QString& dataFilePath)
{
    const QString target = pathOf(dataFilePath);
    QByteArray bytes;
    // The computer's PDF is read completely before the volume is touched. When this fails,
    // LoggerFiles::lastRefusal() still tells of an earlier call.
    if (target.isEmpty() || !InputFile::read(pcPdfPath, InputFile::LoggerPdf, &bytes))
        return false;
    return LoggerFiles::write(target, bytes);
}

bool LoggerPdfFiles::copyToPc(const QString& dataFilePath, const QString& destination)
{
    // Narrower than pathOf(), which also accepts ".LRX".
    if (!dataFilePath.endsWith(QLatin1String(".VTD")))
        return false;
    // Read as every volume file is, rather than by "cp", which follows links and
    // waits on a FIFO.
    QByteArray bytes;
    if (!LoggerFiles::read(pathOf(dataFilePath), VolumeLimits::LoggerPdf, &bytes))
        return false;
    // Named by production in its folder: never written through what that folder holds.
    QString error;
    if (!WrittenFile::save(WrittenFile::Named, destination, bytes, &error)) {
        qWarning() << "logger PDF not copied:" << error;
        return false;
    }
    return true;
}

bool LoggerPdfFiles::compare(const QString& dataFilePath, const QString& pcPdfPath)
{
    const QString volumePdf = pathOf(dataFilePath);
    QByteArray onVolume;
    if (volumePdf.isEmpty() || !LoggerFiles::read(volumePdf, VolumeLimits::LoggerPdf, &onVolume))
        return false;
    QByteArray onPc;
    if (!InputFile::read(pcPdfPath, InputFile::LoggerPdf, &onPc))
        return false;
    // Only a longer volume PDF is cut; a shorter one keeps its size and so compares as different.
    if (onVolume.size() > onPc.size())
        onVolume.truncate(onPc.size());
    return onVolume == onPc;
}
