#pragma once
#include "folderfile.h"
#include "settingsmerge.h"
#include "settingstruct.h"
#include "writtenfile.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class QSettings;
struct settingStruct;
struct specStruct;
struct tableListMultiStruct;

// File and settings helpers: the settings store, the dated log, logger-type
// detection and small file utilities. Keeps no state but its parent.
class CFile : public QObject
{
    Q_OBJECT
public:
    explicit CFile(QObject* parent = nullptr);

    // Settings store: the native QSettings store, then the shared ".settings.ini"
    // copy in filePathUA when modeRemoteFilePathUA is set. Another window or computer
    // may have changed a store since this object read it: a save writes only what the
    // record changed since (see SettingsMerge) and takes the lists as merged. True when
    // every store took it; otherwise none keeps it, NotSavedText() says why, and a
    // list changed elsewhere is read again into the record.
    bool SaveSetting(settingStruct* setting);
    void LoadSetting(settingStruct* setting);
    // Display choices made without the right to change the preferences last the session
    // and are stored by nobody: from HoldDisplay() on, every save writes them as the record
    // held them then. ReleaseDisplay() ends that: with shownBack, the record takes them
    // again (the session ended); without, what is shown is the user's to keep.
    void HoldDisplay(const settingStruct& setting);
    void ReleaseDisplay(settingStruct* shownBack = nullptr);
    bool DisplayHeld() const { return m_heldDisplay.has_value(); }
    // Why the last save was not stored: a list changed elsewhere, or the store that
    // refused it and why.
    QString NotSavedText() const;
    // A change that was not stored is taken back: the record as it was before it, but
    // with the lists the failed save read again.
    void TakeBack(settingStruct* setting, const settingStruct& before) const;
    void SaveSettingToGroup(QSettings& settings, settingStruct* setting);
    // Returns true when the record came from the legacy version and was migrated
    // in memory; the caller then saves it.
    bool LoadSettingToGroup(QSettings& settings, settingStruct* setting);
    static QString SharedSettingsPath(const settingStruct* setting);
    // The native settings store's file.
    static QString NativeSettingsPath();

    // Parses the whole store once. A damaged value (a list that claims more
    // entries than any file holds) makes QSettings throw while parsing; such a
    // store counts as unreadable. Every QSettings that reads a file from outside
    // goes through this before its first value.
    static bool StoreReadable(QSettings& settings);
    // Renames a damaged file aside, so that it is kept rather than overwritten;
    // returns the new path, or an empty text when it could not be renamed.
    static QString KeepAside(const QString& path);
    // Settings files the last load found damaged: the file and where it was kept.
    struct DamagedFile {
        QString path;
        QString keptAs;
        // Set where the store's door refused the file (a link, a special file, another
        // account's file): its message, naming the file.
        QString refusal;
    };
    QList<DamagedFile> TakeDamagedFiles();

signals:
    // A settings store could not be written (full or write-protected folder); the
    // stored file keeps its last contents.
    void SettingsNotSaved(const QString& path);

public:

    // Appends the text, creating the file; false when it could not be written (Durable:
    // nor synced to the disk).
    bool AddStringInFile(const QString& path, const QString& text,
                         FolderFile::Durability durability = FolderFile::Cached);
    bool AddStrToLog(const QString& text);
    bool AddStrToLogNoDate(const QString& text);
    QString LogFilePath() const;
    int CheckLoggerType(const QString& path);
    // The same for the bytes of a recording file (its first 180 tell it).
    static int LoggerTypeOfHead(const QByteArray& head);
    bool SaveStr2File(const QString& path, const QString& text);
    QStringList FindAllFiles(const QString& folder, const QString& filter, int depth);
    QStringList FindLoggerInHistory(const QString& path, const QString& key);
    bool RenameVtdFile(const QString& source, const QString& folder, const QString& serial, const QString& name);
    QString File2String(const QString& path);

    // The data table's export rows as a text file: CSV for a ".csv" name (separator
    // and decimal mark by the indexes), tab-separated and aligned for ".txt", tab-
    // separated otherwise. Latin-1, CRLF. Written whole through the door of kind:
    // false, with any old file kept, when it could not be.
    bool SaveLoggerTxtFile(const QString& path, QList<int>* selected, QList<tableListMultiStruct>* rows,
                           QList<specStruct>* specRows, int separatorIndex, int decimalIndex,
                           WrittenFile::Kind kind = WrittenFile::Named);

    // Makes a text from a logger, a recording, a server or a text field a single
    // safe file-name component: no separators, no control characters, never "."
    // or "..". Ordinary names come back unchanged.
    static QString SafeFileName(const QString& text);
    // The separator of the CSV files the user chose (`csvSepIndex`): tab, ";", "," or blank.
    static QChar CsvSeparator(int index);

    // ---- calibration files (INI, section "Settings" and the raw "calTable") ----
    // Writers update the file CalHomePath/sensorId[_yyyyMMdd_hhmmss].ini in place;
    // false (with the path tried in *path) when it could not be written.
    bool SaveCal(settingStruct* setting, bool stamp, QString* path = nullptr);
    bool SaveCalHT(settingStruct* setting, bool stamp, QString* path = nullptr);
    // Readers never fail: a missing or unreadable file reads as one without keys.
    void LoadCal(const QString& path, settingStruct* setting);
    void LoadCalHT(const QString& path, settingStruct* setting);
    static QString CalFilePath(const settingStruct* setting, bool stamp);

    // The certificate upload password is never stored; older stores may hold it.
    static constexpr const char* kRetiredPasswordKey = "calCertFtpPass";

private:
    QString logFolder() const;
    // Loads one store through its door; a damaged one is set aside, a refused one said.
    bool LoadStore(const QString& path, settingStruct* setting);
    // Whether the store parses (a missing one does).
    static bool Parses(const QString& path);

    QList<DamagedFile> damaged;
    // Each store as this object read it or last wrote it, by path.
    QHash<QString, SettingsMerge::Seen> m_seen;
    QString m_notSavedPath;
    // The shared folder of the settings as last read or written.
    QString m_sharedFolder;
    // Whether its identity is kept (it was there when read or first written).
    bool m_sharedKept = false;
    SettingsMerge::List m_changedElsewhere = SettingsMerge::NoList;
    bool m_profilesReadAgain = false;
    bool m_buttonsReadAgain = false;
    std::optional<DisplayChoices> m_heldDisplay;
};
