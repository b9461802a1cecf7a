/*
 * Finds a logger's data file on its volume, moves bytes to and from volume files and decodes the
 * memory image into a recording. findDataFile() gives the path, loadImage() reads it and pads the
 * image to its full size, and copyToRecord() takes the fields out through u8(), u16(), u32() and
 * text(). read() and write() leave their outcome in one shared refusal text, which lastRefusal()
 * returns and the next read or write replaces, so it has to be fetched before that. Writes also
 * pass the installed watch.
 */
#include "loggerfiles.h"

#include "cpdffieldlocator.h"
#include "descriptor.h"
#include "foldertree.h"
#include "loggercodes.h"
#include "loggerstruct.h"
#include "loggervolumes.h"
#include "uncachedfile.h"
#include "volumefile.h"
#include "volumelimits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Field sizes in bytes. A field filled to its end without a NUL still gives all its characters.
const int kSerialSize = 17;
const int kDescriptionSize = 33;
const int kNameSize = 17;
const int kPasswordSize = 17;
// Byte offsets that are the same in every image copied here; those that differ by model come in
// Layout.
const int kStatus = 8;
const int kInterval = 12;
const int kNbRec = 64;
const int kRangeLow = 74;
const int kRangeHigh = 76;
}  // namespace

QString LoggerFiles::findDataFile(const QList<Folder>& folders, bool firstExistingOnly, QDir::SortFlags order)
{
    for (const Folder& f : folders) {
        const QString folder = LoggerVolumes::folder(QString::fromLatin1(f.label));
        if (folder.isEmpty())
            continue;
        // The volume folder opened once, as its files are reached, and listed through that
        // descriptor; the files of this download are then read only from this very folder.
        Descriptor::Held volume = VolumeFile::openVolume(folder);
        const int dir = volume.get();
        QStringList entries;
        if (dir >= 0) {
            VolumeFile::keepVolume(folder, dir);
            // Files and links to files as a plain listing takes them. Hidden entries are
            // left out: a "._" companion file that some systems write beside each file
            // sorts first but holds no recording.
            QList<FolderTree::Entry> listed = FolderTree::entriesIn(dir, folder);
            listed.erase(std::remove_if(listed.begin(), listed.end(),
                                        [dir](const FolderTree::Entry& e) {
                                            // Flags of 0 make fstatat() follow the link, so a link
                                            // stays in the list only when its target exists and is
                                            // a regular file.
                                            struct stat st {};
                                            return e.name.startsWith(QLatin1Char('.'))
                                                || (e.type != FolderTree::Entry::Plain
                                                    && (e.type != FolderTree::Entry::Link
                                                        || ::fstatat(dir, QFile::encodeName(e.name).constData(), &st, 0) != 0
                                                        || !S_ISREG(st.st_mode)));
                                        }),
                         listed.end());
            // The listing and the link checks above work through this descriptor, so it is
            // released only after them.
            volume.reset();
            entries = FolderTree::namesOf(listed, {QString::fromLatin1(f.filter)});
            // IgnoreCase is tested first and sorts by name whatever the other sort bits say.
            // QDir::Name has the value 0, so it must be compared after masking and cannot be
            // tested as a flag. Any other order leaves the entries as listed.
            if (order & QDir::IgnoreCase)
                std::sort(entries.begin(), entries.end(),
                          [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            else if (int(order & QDir::SortByMask) == QDir::Name)
                entries.sort();
        }
        // Only the first entry counts: if its ending does not match, later entries of this folder
        // are not tried and the search moves on to the next folder.
        if (!entries.isEmpty() && entries.first().endsWith(QLatin1String(f.ending)))
            return folder + QLatin1Char('/') + entries.first();
        // A folder that was not found has already been skipped above, so this stops after the
        // first one found, even when it holds no data file.
        if (firstExistingOnly)
            return QString();
    }
    return QString();
}

namespace {
// One text for the whole program, created at first use and not locked, which is why its users must
// stay on one thread.
QString& refusal()
{
    static QString text;
    return text;
}

// The command file has one name and one bound on every model; a larger one is no
// logger's and is written no more than it is read.
qint64 writeBoundOf(const QString& path)
{
    return QFileInfo(path).fileName() == QLatin1String("CMD.TXT") ? VolumeLimits::CommandFile : UncachedFile::Unbounded;
}
}  // namespace

QString LoggerFiles::lastRefusal()
{
    return refusal();
}

bool LoggerFiles::read(const QString& path, qint64 maxSize, QByteArray* data)
{
    QString error;
    const bool ok = UncachedFile::read(path, data, maxSize, &error);
    // Cleared on success too, so that the reason of an earlier failure is not taken for this
    // call's.
    refusal() = ok ? QString() : VolumeFile::refusal(path, error);
    if (!ok)
        qWarning().noquote() << "volume file not read:" << error;
    return ok;
}

// Meant to run before a series of writes: it stops at the first file that fails, and an empty
// result means that every file passed.
QString LoggerFiles::firstUnwritable(const QStringList& files)
{
    for (const QString& file : files) {
        QString error;
        if (UncachedFile::checkWritable(file, &error, writeBoundOf(file)))
            continue;
        qWarning().noquote() << "volume file not writable:" << error;
        // This local hides the function refusal(): the reason goes back as the result, and the
        // text behind lastRefusal() is not set here.
        const QString refusal = VolumeFile::refusal(file, error);
        if (!refusal.isEmpty())
            return refusal;
        return QCoreApplication::translate("LoggerFiles", "%1 cannot be written, so nothing on the logger was changed")
            .arg(QDir::toNativeSeparators(file));
    }
    return QString();
}

QString LoggerFiles::failedAfter(const QString& step, const QStringList& changed)
{
    if (changed.isEmpty())
        return step;
    QStringList names;
    for (const QString& file : changed)
        names << QDir::toNativeSeparators(file);
    // Both values go into one arg() call, which replaces them in a single pass; with chained calls
    // a "%2" inside a path would be taken for a placeholder.
    return QCoreApplication::translate("LoggerFiles",
                                       "%1. Already changed on the logger: %2. The logger needs another Configure.")
        .arg(step, names.join(QLatin1String(", ")));
}

// Replaces the watch set before; there is one for all writes.
void LoggerFiles::setWriteWatch(const WriteWatch& watch) { WriteWatch::installed() = watch; }

bool LoggerFiles::write(const QString& path, const QByteArray& bytes)
{
    const WriteWatch& watch = WriteWatch::installed();
    QString why;
    // A write the watch forbids ends here: the file is not opened, and tell() is not called for
    // it.
    if (!watch.allows(path, bytes, &why)) {
        refusal() = why;
        return false;
    }
    QString error;
    const bool ok = UncachedFile::writeAtStart(path, bytes, &error, writeBoundOf(path));
    // The watch is told before the refusal text is set, so a read or write it makes itself cannot
    // leave its own text in place of this write's.
    watch.tell(path, ok);
    refusal() = ok ? QString() : VolumeFile::refusal(path, error);
    if (!ok)
        qWarning().noquote() << "volume file not written:" << error;
    return ok;
}

bool LoggerFiles::loadImage(const QString& path, int imageSize, qint64 maxSize, QByteArray* raw, QByteArray* image)
{
    QByteArray data;
    if (!read(path, maxSize, &data))
        return false;
    *raw = data;
    *image = data.left(imageSize);
    // Zeros fill a short file, so that the fixed offsets read as 0: a 1000-byte file with an
    // imageSize of 1024 gets 24 of them.
    if (image->size() < imageSize)
        image->append(QByteArray(imageSize - image->size(), '\0'));
    return true;
}

quint8 LoggerFiles::u8(const QByteArray& image, int offset)
{
    // An offset outside the image reads as 0, and the wider readers inherit this because they are
    // built on this one.
    return offset >= 0 && offset < image.size() ? quint8(image.at(offset)) : 0;
}

quint16 LoggerFiles::u16(const QByteArray& image, int offset)
{
    // Low byte first: 0x34 0x12 gives 0x1234.
    return quint16(u8(image, offset) | u8(image, offset + 1) << 8);
}

quint32 LoggerFiles::u32(const QByteArray& image, int offset)
{
    // The upper half is widened to unsigned before the shift; as a promoted int, a value from
    // 0x8000 up would overflow.
    return quint32(u16(image, offset)) | quint32(u16(image, offset + 2)) << 16;
}

QString LoggerFiles::text(const QByteArray& image, int offset, int fieldSize)
{
    QByteArray field = image.mid(offset, fieldSize);
    const int nul = field.indexOf('\0');
    if (nul >= 0)
        field.truncate(nul);
    return QString::fromLatin1(field);
}

void LoggerFiles::copyToRecord(const QByteArray& image, const Layout& layout, const QString& path, loggerStruct* record)
{
    record->strPath = path;
    record->header = u8(image, 0);
    record->loggerType = layout.loggerType;
    // The firmware bytes stand high byte first, unlike the u16() fields: 0x01 0x02 gives 0x0102.
    record->firmware = quint16(u8(image, 2) << 8 | u8(image, 3));
    record->strName = text(image, layout.name, kNameSize);
    record->strSerial = text(image, layout.serial, kSerialSize);
    record->strDescription = text(image, layout.description, kDescriptionSize);
    // Neither value can begin a coded password: 0x00 would decode to 0xFF, which UTF-8 never
    // contains, and 0xFF to a NUL. For the same reason no zero occurs within the code, so the
    // first zero ends it.
    const quint8 first = u8(image, layout.password);
    record->strPassword = (first == 0 || first == 0xFF)
                              ? QString()
                              : LoggerCodes::DecodePassword(image.mid(layout.password, kPasswordSize).split('\0').first());
    record->status = u32(image, kStatus);
    record->interval = u32(image, kInterval);
    record->nbRec = u16(image, kNbRec);
    // The range is signed, so 0xFFF6 becomes -10; the record keeps it both for itself and for its
    // first channel.
    record->rangeLow = record->channel[0].rangeLow = qint16(u16(image, kRangeLow));
    record->rangeHigh = record->channel[0].rangeHigh = qint16(u16(image, kRangeHigh));
    record->bookmarkCount = u8(image, layout.bookmarkCount);
    // All eight positions are copied whatever the count says; position 2 lies 5 bytes after the
    // count byte.
    for (int i = 0; i < 8; ++i)
        record->bookmarks[i] = u16(image, layout.bookmarkCount + 1 + 2 * i);
    record->flagConnected = true;
    record->flagClose = false;
}

QDateTime LoggerFiles::pdfDateTime(const QString& dataFilePath, const char* context)
{
    // The suffix test is case-sensitive, and other data files give an invalid time without any PDF
    // being opened.
    if (!dataFilePath.endsWith(QLatin1String(".VTD")))
        return QDateTime();
    return CPdfFieldLocator::extractDateTime(dataFilePath.left(dataFilePath.size() - 4) + QLatin1String(".PDF"), context);
}
