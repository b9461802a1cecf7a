/*
 * Moves a firmware image onto a logger volume in one of two ways: piece by piece, each written at
 * the start of a data file, or by "dd" from a scratch file, which prepareCopy must have filled
 * before runCopy is called. A step that fails returns false at its first error with a translated
 * message in *error, which must not be null; on success *error is left as it was.
 */
#include "firmwaretransfer.h"

#include "externalcommand.h"
#include "uncachedfile.h"
#include "volumefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool FirmwareTransfer::checkTargets(const QStringList& files, QString* error)
{
    for (const QString& file : files) {
        QString why;
        if (!UncachedFile::checkWritable(file, &why)) {
            *error = QCoreApplication::translate("FirmwareTransfer", "The firmware cannot be written to the logger: %1")
                         .arg(why);
            return false;
        }
    }
    return true;
}

bool FirmwareTransfer::present(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links, so without the second test a link to a missing file would count as
    // absent.
    return info.exists() || info.isSymLink();
}

bool FirmwareTransfer::writePieces(const QString& dataFile, const QByteArray& image, int pieceSize, QString* error)
{
    // Rounded up so that a shorter last piece counts: 1000 bytes in pieces of 512 give (1000 +
    // 511) / 512 = 2, the second of 488 bytes. An empty image writes nothing and succeeds;
    // pieceSize must be above zero.
    const int pieces = (image.size() + pieceSize - 1) / pieceSize;
    for (int i = 0; i < pieces; ++i) {
        QString why;
        if (!UncachedFile::writeAtStart(dataFile, image.mid(i * pieceSize, pieceSize), &why)) {
            *error = QCoreApplication::translate("FirmwareTransfer", "Writing firmware piece %1 of %2 to the logger failed: %3")
                         .arg(QString::number(i + 1), QString::number(pieces), why);
            return false;
        }
    }
    return true;
}

bool FirmwareTransfer::prepareCopy(const QByteArray& image, QString* error)
{
    QString why;
    // A failed create skips the write, so why holds the first error.
    if (!m_temp.create(&why) || !m_temp.write(image, &why)) {
        *error = QCoreApplication::translate("FirmwareTransfer", "Cannot write the temporary firmware file: %1").arg(why);
        return false;
    }
    return true;
}

bool FirmwareTransfer::runCopy(const QString& target, int count, QString* error)
{
    // "dd" would follow a link put where the target was: it is given the target as
    // opened and checked here, not its name.
    const QStringList arguments = {QStringLiteral("if=") + m_temp.path(),
                                   QStringLiteral("of=") + QLatin1String(ExternalCommand::kOpenFile),
                                   QStringLiteral("conv=notrunc"), QStringLiteral("bs=1"),
                                   QStringLiteral("count=%1").arg(count)};
    if (!checkTargets({target}, error))
        return false;
    VolumeFile file(target);
    QString why;
    if (!file.open(VolumeFile::Write, &why)) {
        *error = QCoreApplication::translate("FirmwareTransfer", "The firmware cannot be written to the logger: %1")
                     .arg(why);
        return false;
    }
    const bool copied = ExternalCommand::runWithFile(QStringLiteral("dd"), arguments, file.descriptor(),
                                                     ExternalCommand::DefaultTimeoutMs, &why);
    QString closing;
    // A failed close also fails the copy, but does not replace the reason when "dd" itself failed.
    if (!file.close(&closing) && copied)
        why = closing;
    if (!copied || !closing.isEmpty()) {
        *error = QCoreApplication::translate("FirmwareTransfer", "Copying the firmware to the logger failed: %1").arg(why);
        return false;
    }
    return true;
}
