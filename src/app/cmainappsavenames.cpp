// The home folder of a recording and the names its files are saved under.
#include "cmainapp.h"

#include "cfile.h"
#include "clock.h"
#include "pathwalk.h"
#include "protectedfolders.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

QString CMainApp::ComposeHomePath(const settingStruct& s, const RecordingIdentity* rec, const QDate& today)
{
    QString path = s.HomePath;
    const uint8_t bits = s.subFolder;
    if (bits & SubFolderDate) {
        path += "/" + today.toString(QStringLiteral("yyyyMMdd"));
    } else if ((bits & SubFolderModel) && rec) {
        path += "/" + CFile::SafeFileName(rec->model);
    } else if ((bits & SubFolderSerial) && rec) {
        path += "/" + CFile::SafeFileName(rec->serial);
    } else if ((bits & SubFolderDescription) && rec) {
        if (!(bits & SubFolderNameAfterBar))
            path += "/" + CFile::SafeFileName(rec->description);
        else if (rec->description.contains(QLatin1Char('|')))
            path += "/" + CFile::SafeFileName(rec->description.section(QLatin1Char('|'), 0, 0));
    }
    return path;
}

bool CMainApp::CurrentRecordingIdentity(RecordingIdentity* identity) const
{
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return false;
    const loggerStruct& rec = loggerList.at(currentLogger);
    identity->model = rec.strName;
    identity->serial = rec.strSerial;
    identity->description = rec.strDescription;
    return true;
}

QString CMainApp::GetHomePath()
{
    RecordingIdentity identity;
    const bool hasRecording = CurrentRecordingIdentity(&identity);
    const QString path = ComposeHomePath(setting, hasRecording ? &identity : nullptr, Clock::now().date());
    // Only the sub-folder is made: a home folder that is away (an unmounted share) stays away.
    // Nothing is made inside a folder of the program's stores (the user, spool or settings
    // folder): the save there is refused by its door, and leaves no folder behind.
    if (!ProtectedFolders::covers(path))
        PathWalk::make(QFile::encodeName(path), nullptr, PathWalk::Made::Last);
    return path;
}

QString CMainApp::AutoSavePath(const QString& serialText, quint16 tripNumber, const QString& extension)
{
    SaveNameParts parts;
    parts.serial = serialText;
    parts.trip = tripNumber;
    parts.stamp = setting.automtion & AutoDateInName;
    parts.extension = extension;
    return BuildSaveName(parts);
}

QString CMainApp::BuildSaveName(const SaveNameParts& parts)
{
    const QString folder = parts.folder.isEmpty() ? GetHomePath() : parts.folder;
    QString name;
    RecordingIdentity identity;
    if (parts.descriptionRule && CurrentRecordingIdentity(&identity) && (setting.subFolder & SubFolderDescription) &&
        (setting.subFolder & SubFolderNameAfterBar) && identity.description.contains(QLatin1Char('|'))) {
        const QStringList pieces = identity.description.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (pieces.size() >= 2)
            name = folder + "/" + CFile::SafeFileName(pieces.at(1)) + parts.extension;
    }
    if (name.isEmpty()) {
        const QString trip = parts.trip >= 0 ? QString::asprintf("_%04d", parts.trip) : QString();
        const QString stamp = parts.stamp ? Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss")) : QString();
        name = folder + "/" + CFile::SafeFileName(parts.serial) + trip + stamp + parts.extension;
    }
    // A name is always a file inside its folder.
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(name);
    if (!clean.startsWith(base) || clean.size() == base.size() || clean.indexOf(QLatin1Char('/'), base.size()) >= 0)
        return QString();
    return name;
}

bool CMainApp::ImageSerialAndTrip(int loggerType, const QByteArray& image, QString* serial, quint16* trip)
{
    int serialOffset = -1;
    switch (loggerType) {
    case 16: serialOffset = 261; break;
    case 17:
    case 18: serialOffset = 181; break;
    case 33: serialOffset = 461; break;
    default: return false;
    }
    const int fieldSize = 17;
    if (image.size() < serialOffset + fieldSize)
        return false;
    // A field without a NUL ends at its own end, not in the next field.
    QByteArray text = image.mid(serialOffset, fieldSize);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (serial)
        *serial = QString::fromUtf8(text);
    if (trip)
        *trip = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(image.constData()) + 4);
    return true;
}
