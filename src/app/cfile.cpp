#include "cfile.h"

#include "appinfo.h"
#include "clock.h"
#include "inputfile.h"
#include "cmainapp.h"
#include "folderfile.h"
#include "pathwalk.h"
#include "privatefolder.h"
#include "protectedfolders.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "settingstruct.h"
#include "startup.h"
#include "foldertree.h"
#include "storefile.h"
#include "sharedfolders.h"
#include "startfolders.h"
#include "leftdrafts.h"
#include "loggertype.h"
#include "settingstext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <exception>
#include <functional>
#include <memory>

namespace {

struct StringKey {
    const char* key;
    QString settingStruct::*field;
};
struct IntKey {
    const char* key;
    int settingStruct::*field;
};
struct BoolKey {
    const char* key;
    bool settingStruct::*field;
};
struct DoubleKey {
    const char* key;
    double settingStruct::*field;
};
struct ColorKey {
    const char* key;
    QColor settingStruct::*field;
};

// Keys whose missing value is the empty text, 0, false, 0.0 or opaque black.
const StringKey kStrings[] = {
    {"HomePath", &settingStruct::HomePath},
    {"timeZone", &settingStruct::timeZone},
    {"prodPath", &settingStruct::prodPath},
    {"prodDeviceName", &settingStruct::prodDeviceName},
    {"prodTemplate", &settingStruct::prodTemplate},
    {"prodFirmwarePath", &settingStruct::prodFirmwarePath},
    {"prodVersion", &settingStruct::prodVersion},
    {"prodNbRecMin", &settingStruct::prodNbRecMin},
    {"prodBattMin", &settingStruct::prodBattMin},
    {"prodNbReset", &settingStruct::prodNbReset},
    {"prodTempMin", &settingStruct::prodTempMin},
    {"prodTempMax", &settingStruct::prodTempMax},
    {"prodHumMin", &settingStruct::prodHumMin},
    {"prodHumMax", &settingStruct::prodHumMax},
    {"prodDescriptionNumber", &settingStruct::prodDescriptionNumber},
    {"calRepLoggerPath", &settingStruct::calRepLoggerPath},
    {"calRepPdfPath", &settingStruct::calRepPdfPath},
    {"calRepRefFile", &settingStruct::calRepRefFile},
    {"calRepRefFileHum", &settingStruct::calRepRefFileHum},
    {"CalHomePath", &settingStruct::CalHomePath},
    {"calMergePathTemp", &settingStruct::calMergePathTemp},
    {"calMergePathHum", &settingStruct::calMergePathHum},
    {"calMergePathFinal", &settingStruct::calMergePathFinal},
    {"calCertServerAddress", &settingStruct::calCertServerAddress},
    {"calCertFtpUser", &settingStruct::calCertFtpUser},
    {"latestProdSerial1S", &settingStruct::latestProdSerial1S},
    {"latestProdSerial1M", &settingStruct::latestProdSerial1M},
    {"latestProdSerialLS", &settingStruct::latestProdSerialLS},
    {"latestProdSerialLM", &settingStruct::latestProdSerialLM},
    {"latestProdSerial2L", &settingStruct::latestProdSerial2L},
    {"templateButtonPass", &settingStruct::templateButtonPass},
};

const IntKey kInts[] = {
    {"GMT", &settingStruct::GMT},
    {"autoSetTab", &settingStruct::autoSetTab},
    {"language", &settingStruct::language},
    {"apparenceConfFrame", &settingStruct::apparenceConfFrame},
    {"curveWidth", &settingStruct::curveWidth},
    {"curveWidth2", &settingStruct::curveWidth2},
    {"gridWidth", &settingStruct::gridWidth},
    {"textSize", &settingStruct::textSize},
    {"alarmWidthHH", &settingStruct::alarmWidthHH},
    {"alarmWidthH", &settingStruct::alarmWidthH},
    {"alarmWidthL", &settingStruct::alarmWidthL},
    {"alarmWidthLL", &settingStruct::alarmWidthLL},
    {"alarmStyle", &settingStruct::alarmStyle},
    {"currentGraphTheme", &settingStruct::currentGraphTheme},
    {"curveLogPdfWidth", &settingStruct::curveLogPdfWidth},
    {"curveLog2PdfWidth", &settingStruct::curveLog2PdfWidth},
    {"logPdfAlarmWidthHH", &settingStruct::logPdfAlarmWidthHH},
    {"logPdfAlarmWidthH", &settingStruct::logPdfAlarmWidthH},
    {"logPdfAlarmWidthL", &settingStruct::logPdfAlarmWidthL},
    {"logPdfAlarmWidthLL", &settingStruct::logPdfAlarmWidthLL},
    {"csvSepIndex", &settingStruct::csvSepIndex},
    {"csvDecIndex", &settingStruct::csvDecIndex},
    {"calRepNbPoints", &settingStruct::calRepNbPoints},
    {"calRepNbPointsHum", &settingStruct::calRepNbPointsHum},
};

const BoolKey kBools[] = {
    {"modeCelsius", &settingStruct::modeCelsius},
    {"flagAutoUpgradeDisable", &settingStruct::flagAutoUpgradeDisable},
    {"flagItalianTimeZone", &settingStruct::flagItalianTimeZone},
    {"zoomFitToScreen", &settingStruct::zoomFitToScreen},
    {"showTitle", &settingStruct::showTitle},
    {"showStatistics", &settingStruct::showStatistics},
    {"showLegends", &settingStruct::showLegends},
    {"showStatisticsTable", &settingStruct::showStatisticsTable},
    {"showLegendSerial", &settingStruct::showLegendSerial},
    {"showLegendDescription", &settingStruct::showLegendDescription},
    {"calRepAutoSync", &settingStruct::calRepAutoSync},
    {"flagSoundEnable", &settingStruct::flagSoundEnable},
    {"flagCalAsFound", &settingStruct::flagCalAsFound},
};

const DoubleKey kDoubles[] = {
    {"calRepStability", &settingStruct::calRepStability},
    {"calRepAccuracy", &settingStruct::calRepAccuracy},
    {"calRepStabilityHum", &settingStruct::calRepStabilityHum},
    {"calRepAccuracyHum", &settingStruct::calRepAccuracyHum},
    {"calHumTmin", &settingStruct::calHumTmin},
    {"calHumTmax", &settingStruct::calHumTmax},
};

const ColorKey kColors[] = {
    {"backgroundColor", &settingStruct::backgroundColor},
    {"curveColor", &settingStruct::curveColor},
    {"curveColor2", &settingStruct::curveColor2},
    {"textColor", &settingStruct::textColor},
    {"gridColor", &settingStruct::gridColor},
    {"alarmHHColor", &settingStruct::alarmHHColor},
    {"alarmHColor", &settingStruct::alarmHColor},
    {"alarmLColor", &settingStruct::alarmLColor},
    {"alarmLLColor", &settingStruct::alarmLLColor},
    {"curveLogPdfColor", &settingStruct::curveLogPdfColor},
    {"curveLog2PdfColor", &settingStruct::curveLog2PdfColor},
    {"logPdfAlarmColorHH", &settingStruct::logPdfAlarmColorHH},
    {"logPdfAlarmColorH", &settingStruct::logPdfAlarmColorH},
    {"logPdfAlarmColorL", &settingStruct::logPdfAlarmColorL},
    {"logPdfAlarmColorLL", &settingStruct::logPdfAlarmColorLL},
};

const double kDefaultActivationEnergy = 83.1447;
const int kMaxStartButtonDelay = 12;
const char kSharedSettingsName[] = ".settings.ini";

QString key(const char* name) { return QString::fromLatin1(name); }
uint storedColor(const QColor& c) { return SettingsMerge::storedColor(c); }
QColor loadedColor(const QVariant& v) { return SettingsMerge::loadedColor(v); }

}  // namespace

CFile::CFile(QObject* parent) : QObject(parent) {}

QString CFile::SharedSettingsPath(const settingStruct* setting)
{
    return setting->filePathUA + "/" + QLatin1String(kSharedSettingsName);
}

QString CFile::NativeSettingsPath()
{
    // Where QSettings keeps the native store of this organisation and application;
    // named here, as a QSettings object made to ask would open the file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           appinfo::kOrganisation + QLatin1Char('/') + appinfo::kStoreApplication + QStringLiteral(".conf");
}

void CFile::SaveSettingToGroup(QSettings& s, settingStruct* st)
{
    s.beginGroup(appinfo::kSettingsGroup);
    st->appVersion = appinfo::kVersion;
    s.setValue(QStringLiteral("appVersion"), st->appVersion);
    for (const auto& k : kStrings)
        s.setValue(key(k.key), st->*k.field);
    s.setValue(QStringLiteral("filePathUA"), st->filePathUA);
    for (const auto& k : kInts)
        s.setValue(key(k.key), st->*k.field);
    s.setValue(QStringLiteral("startButtonDelay"), st->startButtonDelay);
    s.setValue(QStringLiteral("modeRemoteFilePathUA"), st->modeRemoteFilePathUA);
    s.setValue(QStringLiteral("UserAdminLogoutTime"), st->UserAdminLogoutTime);
    for (const auto& k : kBools)
        s.setValue(key(k.key), st->*k.field);
    for (const auto& k : kDoubles)
        s.setValue(key(k.key), st->*k.field);
    s.setValue(QStringLiteral("mktActivationEvergy"), st->mktActivationEvergy);
    for (const auto& k : kColors)
        s.setValue(key(k.key), storedColor(st->*k.field));
    s.setValue(QStringLiteral("subFolder"), uint(st->subFolder));
    s.setValue(QStringLiteral("automtion"), uint(st->automtion));
    s.setValue(QStringLiteral("pdfstatus"), uint(st->pdfstatus));
    s.setValue(QStringLiteral("dataStatus"), uint(st->dataStatus));
    s.setValue(QStringLiteral("prodStatus"), uint(st->prodStatus));
    s.setValue(QStringLiteral("loggerStatus"), uint(st->loggerStatus));
    s.setValue(QStringLiteral("plotLegendPosition"), st->plotLegendPosition);
    s.remove(QLatin1String(kRetiredPasswordKey));
    for (int i = 0; i < st->templateButtons.size(); ++i)
        SettingsMerge::writeButton(s, i, st->templateButtons.at(i));
    SettingsMerge::writeProfiles(s, st->profiles);
    s.endGroup();
}

bool CFile::StoreReadable(QSettings& settings)
{
    try {
        (void)settings.allKeys();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

QString CFile::KeepAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged");
    for (int n = 0; n < 100; ++n) {
        const QString target = n == 0 ? base : base + QString::number(n);
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        return StoreFile::renameAside(path, target) ? target : QString();
    }
    return QString();
}

QList<CFile::DamagedFile> CFile::TakeDamagedFiles()
{
    QList<DamagedFile> out;
    out.swap(damaged);
    return out;
}

bool CFile::LoadStore(const QString& path, settingStruct* setting)
{
    bool migrated = false, readable = true, missing = false;
    QString error;
    bool fromFile = true;
    const auto load = [&](QSettings& s) {
        readable = StoreReadable(s);
        migrated = LoadSettingToGroup(s, setting);
        // A store without a version was not read, and a migrated one is written whole.
        if (fromFile && readable && !setting->appVersion.isEmpty() && !migrated)
            m_seen.insert(path, SettingsMerge::read(this, *setting, s));
    };
    if (!StoreFile::readSettings(path, QSettings::IniFormat, load, &error, &missing)) {
        fromFile = false;
        // A store that cannot be read gives the defaults, and unless it is missing it is
        // said: one the door refused in the door's words, one not parsed as damaged.
        SettingsText::parse(QByteArray(), QSettings::IniFormat, load);
        const QString refusal = StoreFile::refusal(path, error);
        if (!refusal.isEmpty())
            damaged.append({path, QString(), refusal});
        else if (!missing)
            damaged.append({path, QString(), QString()});
        return migrated;
    }
    if (!readable)
        damaged.append({path, KeepAside(path), QString()});
    return migrated;
}

bool CFile::LoadSettingToGroup(QSettings& s, settingStruct* st)
{
    // A store that cannot be parsed reads like an empty one.
    if (!StoreReadable(s)) {
        st->appVersion.clear();
        return false;
    }
    s.beginGroup(appinfo::kSettingsGroup);
    st->appVersion = s.value(QStringLiteral("appVersion")).toString();
    if (st->appVersion.isEmpty()) {
        s.endGroup();
        return false;
    }
    for (const auto& k : kStrings)
        st->*k.field = s.value(key(k.key)).toString();
    for (const auto& k : kInts)
        st->*k.field = s.value(key(k.key)).toInt();
    for (const auto& k : kBools)
        st->*k.field = s.value(key(k.key)).toBool();
    for (const auto& k : kDoubles)
        st->*k.field = s.value(key(k.key)).toDouble();
    for (const auto& k : kColors)
        st->*k.field = loadedColor(s.value(key(k.key)));
    st->subFolder = uint8_t(s.value(QStringLiteral("subFolder")).toUInt() & 0xFF);
    st->automtion = uint16_t(s.value(QStringLiteral("automtion")).toUInt() & 0xFFFF);
    st->pdfstatus = uint16_t(s.value(QStringLiteral("pdfstatus")).toUInt() & 0xFFFF);
    st->dataStatus = uint16_t(s.value(QStringLiteral("dataStatus")).toUInt() & 0xFFFF);
    st->prodStatus = uint32_t(s.value(QStringLiteral("prodStatus")).toUInt());
    st->loggerStatus = uint32_t(s.value(QStringLiteral("loggerStatus")).toUInt());

    st->mktActivationEvergy = s.value(QStringLiteral("mktActivationEvergy")).toDouble();
    if (!(st->mktActivationEvergy > 0.0))
        st->mktActivationEvergy = kDefaultActivationEnergy;
    const QVariant delay = s.value(QStringLiteral("startButtonDelay"));
    st->startButtonDelay = delay.isValid() ? qMin(delay.toInt(), kMaxStartButtonDelay) : kMaxStartButtonDelay;
    if (s.contains(QStringLiteral("filePathUA")))
        st->filePathUA = s.value(QStringLiteral("filePathUA")).toString();
    if (s.contains(QStringLiteral("modeRemoteFilePathUA")))
        st->modeRemoteFilePathUA = s.value(QStringLiteral("modeRemoteFilePathUA")).toInt();
    if (s.contains(QStringLiteral("UserAdminLogoutTime")))
        st->UserAdminLogoutTime = s.value(QStringLiteral("UserAdminLogoutTime")).toInt();
    if (s.contains(QStringLiteral("plotLegendPosition"))) {
        st->plotLegendPosition = s.value(QStringLiteral("plotLegendPosition")).toRectF();
        st->plotLegendPositionCurrent = st->plotLegendPosition;
    }

    SettingsMerge::readButtons(s, &st->templateButtons);
    st->profiles = SettingsMerge::readProfiles(s);
    s.endGroup();

    bool migrated = false;
    if (st->appVersion == appinfo::kLegacyVersion) {
        st->language = RemapLegacyLanguage(st->language);
        migrated = true;
    }
    if (!(st->dataStatus & (DataColorBlack | DataColorText | DataColorBackground)))
        st->dataStatus |= DataColorBackground;
    if (!st->showLegendSerial && !st->showLegendDescription)
        st->showLegendSerial = true;
    return migrated;
}

bool CFile::Parses(const QString& path)
{
    // A missing store can be written; one the door refuses is refused by the rewrite too.
    bool readable = true;
    StoreFile::readSettings(path, QSettings::IniFormat, [&](QSettings& s) { readable = StoreReadable(s); });
    return readable;
}

bool CFile::SaveSetting(settingStruct* setting)
{
    // A save stamps the record with this version, whatever it writes.
    setting->appVersion = appinfo::kVersion;
    m_notSavedPath.clear();
    m_changedElsewhere = SettingsMerge::NoList;
    m_profilesReadAgain = m_buttonsReadAgain = false;
    settingStruct asStored = *setting;
    if (m_heldDisplay)
        m_heldDisplay->applyTo(&asStored);
    const SettingsMerge::Seen mine = SettingsMerge::of(this, asStored);

    struct Store {
        QString path;
        QSettings::Format format;
    };
    QList<Store> stores;
    {
        stores.append({NativeSettingsPath(), QSettings::NativeFormat});
    }
    // A shared folder that does not exist is neither created nor written; but the next
    // start reads the copy there once it is back, so nothing is stored meanwhile. Nor
    // is another folder at its path (an empty mount point of a share unmounted).
    // A folder named anew (not read nor written here yet) is made by the next start.
    const bool shared = setting->modeRemoteFilePathUA != 0 && !setting->filePathUA.isEmpty();
    bool usersFileGone = false;
    if (shared && setting->filePathUA == m_sharedFolder && !StartFolders::folderHere(setting->filePathUA, &usersFileGone)) {
        const QString path = SharedSettingsPath(setting);
        SaveFailure::refuse(path, usersFileGone ? StartFolders::usersFileMissing(path)
                                                : tr("The shared folder %1 cannot be reached.").arg(setting->filePathUA));
        m_notSavedPath = path;
        emit SettingsNotSaved(path);
        return false;
    }
    if (shared && QFileInfo(setting->filePathUA).isDir()) {
        // Named anew, or away since the start: taken as it is now, and written from now on.
        if (setting->filePathUA != m_sharedFolder || !m_sharedKept)
            m_sharedKept = StartFolders::keepFolder(setting->filePathUA);
        stores.append({SharedSettingsPath(setting), QSettings::IniFormat});
    }
    // The store's own folder is made on its first save, for its owner alone: it names
    // the user folder the program trusts.
    {
        const PathWalk::Split store = PathWalk::split(stores.first().path);
        PathWalk::make(QFile::encodeName(PathWalk::split(store.folder).folder));
        // A folder that cannot be the user's own (another account's in its place, a link)
        // takes no settings: nothing is stored, and that is said.
        QString why;
        if (!PrivateFolder::make(store.folder, DoorSteps::Reach::Owner, &why)) {
            SaveFailure::refuse(stores.first().path, why);
            m_notSavedPath = stores.first().path;
            emit SettingsNotSaved(stores.first().path);
            return false;
        }
    }
    if (stores.size() > 1)
        SharedFolders::setShared(setting->filePathUA, true);

    // Each store gets this window's changes since it read that store; one it has not
    // read (a new shared folder) is written whole.
    QList<std::pair<Store, std::shared_ptr<SettingsMerge>>> written;
    // What went into the stores already comes out again where a later one refuses.
    const auto takeBackWritten = [&] {
        for (const auto& w : written) {
            const std::shared_ptr<SettingsMerge> merge = w.second;
            if (!StoreFile::rewriteSettings(w.first.path, w.first.format, [&](QSettings& s) { merge->undo(s); }))
                qWarning("a settings store keeps a change that was not stored everywhere");
        }
    };
    for (const Store& store : stores) {
        {
            // A damaged file that could not be set aside is left as it is, not overwritten.
            if (!Parses(store.path)) {
                qWarning("settings store is damaged and was not written");
                SaveFailure::note(store.path, 0, tr("The stored settings are damaged and were left as they are."));
                m_notSavedPath = store.path;
                takeBackWritten();
                return false;
            }
        }
        // A store that is gone (or never was) gets the whole record again.
        const auto known = QFileInfo::exists(store.path) ? m_seen.constFind(store.path) : m_seen.cend();
        auto merge = std::make_shared<SettingsMerge>(known != m_seen.cend() ? &known.value() : nullptr, mine);
        // A shared copy lives in the shared user folder: for the site's group, as the users file.
        const DoorSteps::Reach reach =
            store.format == QSettings::IniFormat ? DoorSteps::Reach::OwnerAndGroup : DoorSteps::Reach::Owner;
        if (!StoreFile::rewriteSettings(store.path, store.format, [&](QSettings& s) { merge->apply(s); },
                                        PrivateFolder::fileMode(reach))) {
            qWarning("settings store could not be written");
            m_notSavedPath = store.path;
            takeBackWritten();
            emit SettingsNotSaved(store.path);
            return false;
        }
        if (merge->clash() != SettingsMerge::NoList) {
            m_changedElsewhere = merge->clash();
            m_profilesReadAgain = merge->readAgain(SettingsMerge::Profiles);
            m_buttonsReadAgain = merge->readAgain(SettingsMerge::TemplateButtons);
            takeBackWritten();
            // Changed elsewhere since read: the list as each store holds it now is the
            // one this window saw there, and the one it shows is what a start reads.
            for (const Store& other : stores) {
                QList<profileStruct> profiles;
                QList<templateButtonStruct> buttons = setting->templateButtons;
                SettingsMerge::readLists(other.path, other.format, &profiles, &buttons);
                const auto seen = m_seen.find(other.path);
                if (m_profilesReadAgain) {
                    setting->profiles = profiles;
                    if (seen != m_seen.end())
                        seen->profiles = profiles;
                }
                if (m_buttonsReadAgain) {
                    setting->templateButtons = buttons;
                    if (seen != m_seen.end())
                        seen->buttons = buttons;
                }
            }
            return false;
        }
        written.append({store, merge});
    }
    // The lists as merged: those of the store read last at a start.
    for (const auto& w : written)
        m_seen[w.first.path] = w.second->result();
    if (stores.size() > 1)
        m_sharedFolder = setting->filePathUA;
    setting->profiles = written.last().second->result().profiles;
    setting->templateButtons = written.last().second->result().buttons;
    return true;
}

void CFile::HoldDisplay(const settingStruct& setting)
{
    // The first choice of the session: what the record held before it.
    if (!m_heldDisplay)
        m_heldDisplay = DisplayChoices::of(setting);
}

void CFile::ReleaseDisplay(settingStruct* shownBack)
{
    if (m_heldDisplay && shownBack) {
        m_heldDisplay->applyTo(shownBack);
        // The legend is placed again where it is stored, and only that place is kept.
        shownBack->plotLegendPositionCurrent = shownBack->plotLegendPosition;
        shownBack->plotLegendPositionApplied = false;
    }
    m_heldDisplay.reset();
}

QString CFile::NotSavedText() const
{
    switch (m_changedElsewhere) {
    case SettingsMerge::Profiles:
        return tr("The profiles were changed elsewhere; they are read again.");
    case SettingsMerge::TemplateButtons:
        return tr("The template buttons were changed elsewhere; they are read again.");
    case SettingsMerge::NoList:
        break;
    }
    return SaveFailureText::message(m_notSavedPath);
}

void CFile::TakeBack(settingStruct* setting, const settingStruct& before) const
{
    const QList<profileStruct> profiles = setting->profiles;
    const QList<templateButtonStruct> buttons = setting->templateButtons;
    *setting = before;
    if (m_profilesReadAgain)
        setting->profiles = profiles;
    if (m_buttonsReadAgain)
        setting->templateButtons = buttons;
}

namespace {
// Drafts of a settings store that a killed write left beside it go, while no write runs
// (another window holding the lock longer than a start waits leaves them to the next).
void removeStoreDrafts(const QString& path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return;
    StoreLock lock(path);
    if (lock.isLocked())
        LeftDrafts::remove(path, lock);
}
}  // namespace

void CFile::LoadSetting(settingStruct* setting)
{
    bool migrated = false;
    m_seen.clear();
    {
        const QString path = NativeSettingsPath();
        const QString folder = QFileInfo(path).absolutePath();
        // What an older version left readable by every account is closed at once.
        PrivateFolder::narrow(folder, DoorSteps::Reach::Owner,
                              QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QFileInfo(path).fileName())
                                                 + QStringLiteral("(\\.lock|\\.damaged\\d*)?$")));
        removeStoreDrafts(path);
        // No save the user picks may land on the settings store.
        ProtectedFolders::set(QStringLiteral("settings"), folder);
        migrated = LoadStore(path, setting);
    }
    m_sharedFolder.clear();
    m_sharedKept = false;
    if (setting->modeRemoteFilePathUA != 0 && !setting->filePathUA.isEmpty()) {
        // The shared folder the next start reads too: a save while it is away stores nothing.
        m_sharedFolder = setting->filePathUA;
        m_sharedKept = StartFolders::keepFolder(m_sharedFolder);
        const QString path = SharedSettingsPath(setting);
        SharedFolders::setShared(setting->filePathUA, true);
        removeStoreDrafts(path);
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            // An unreadable or damaged copy reads as an empty one and changes nothing.
            const QString nativeVersion = setting->appVersion;
            migrated = LoadStore(path, setting) || migrated;
            if (setting->appVersion.isEmpty())
                setting->appVersion = nativeVersion;
        }
    }
    // Saved once after both reads, so that the shared copy is read before it is rewritten.
    if (migrated) {
        m_seen.clear();
        SaveSetting(setting);
    }
}

QString CFile::logFolder() const
{
    if (const CMainApp* app = qobject_cast<const CMainApp*>(parent())) {
        if (!app->logPath.isEmpty())
            return app->logPath;
    }
    return QDir::homePath();
}

QString CFile::LogFilePath() const
{
    return logFolder() + "/" + QStringLiteral("Brelvana") + "-" + Clock::now().toString(QStringLiteral("yyMMdd")) +
           ".txt";
}

bool CFile::AddStringInFile(const QString& path, const QString& text, FolderFile::Durability durability)
{
    // One write of the whole row, taken back when it fails: no cut row is left to
    // glue the next one to.
    // The log lies in a folder the user chose: never appended through a link found there.
    return FolderFile::append(path, text.toUtf8(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, nullptr,
                              durability);
}

bool CFile::AddStrToLog(const QString& text)
{
    if (!PathWalk::make(QFile::encodeName(logFolder())).isOpen())
        return false;
    AddStringInFile(LogFilePath(),
                    Clock::now().toString(QStringLiteral("yy/MM/dd hh:mm:ss")) + " - " + text);
    return true;
}

bool CFile::AddStrToLogNoDate(const QString& text)
{
    if (!PathWalk::make(QFile::encodeName(logFolder())).isOpen())
        return false;
    AddStringInFile(LogFilePath(), text);
    return true;
}

int CFile::CheckLoggerType(const QString& path)
{
    // The model name lies at offset 4 or 164: the first 180 bytes tell the type.
    QByteArray head;
    if (!InputFile::readHead(path, InputFile::Recording, 180, &head))
        return 0;
    return LoggerTypeOfHead(head);
}

int CFile::LoggerTypeOfHead(const QByteArray& head)
{
    const uchar marker = head.size() > 0 ? uchar(head.at(0)) : 0;
    const uchar type = head.size() > 1 ? uchar(head.at(1)) : 0;
    if (marker == 0xAA)
        return type;
    QByteArray raw = head.mid(type == 0 ? 164 : qMin(head.size(), 4), 16);
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    const QString name = QString::fromLatin1(raw);

    int result = type;
    if (name == QLatin1String("v7"))
        result = LoggerTypeV7;
    if (name.startsWith(QLatin1String("v7Mu")))
        result = LoggerTypeV7Mu;
    if (name == QLatin1String("v7Lcd"))
        result = LoggerTypeV7Lcd;
    if (name.startsWith(QLatin1String("v7LcdMu")))
        result = LoggerTypeV7LcdMu;
    if (name.startsWith(QLatin1String("uKeg")))
        result = LoggerTypeKPod;
    return result;
}

bool CFile::SaveStr2File(const QString& path, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return WrittenFile::save(WrittenFile::Picked, path, bytes) && !bytes.isEmpty();
}

QStringList CFile::FindAllFiles(const QString& folder, const QString& filter, int depth)
{
    Q_UNUSED(depth)
    // Each folder below from its parent's descriptor: never a second look up of a path.
    return FolderTree::files(folder, filter);
}

QStringList CFile::FindLoggerInHistory(const QString& path, const QString& key)
{
    QStringList result;
    InputFile file(path, InputFile::ProductionLog);
    if (!file.open(nullptr))
        return result;
    // Lines of at most 1,023 bytes, as a line buffer of 1,024 takes them; a longer
    // line is read in pieces, each a line of its own.
    const int piece = 1023;
    QByteArray buffer;
    int at = 0;
    bool end = false;
    while (!end || at < buffer.size()) {
        if (!end && buffer.size() - at < piece) {
            QByteArray block;
            // A file that grew past what a history holds is not one.
            if (!file.readBlock(1024 * 1024, &block, nullptr))
                return QStringList();
            end = block.isEmpty();
            buffer = buffer.mid(at) + block;
            at = 0;
            continue;
        }
        const int newline = buffer.indexOf('\n', at);
        const int take = newline >= 0 && newline - at < piece ? newline + 1 - at : qMin(piece, buffer.size() - at);
        const char* line = buffer.constData() + at;
        at += take;
        const QString text = QString::fromLatin1(line, int(qstrnlen(line, size_t(take))));
        if (text.contains(key))
            result.append(text);
    }
    return result;
}

bool CFile::RenameVtdFile(const QString& source, const QString& folder, const QString& serial, const QString& name)
{
    QByteArray data;
    if (!InputFile::read(source, InputFile::Recording, &data))
        return false;

    // Each text stays inside its 17-byte field.
    const int fieldSize = 17;
    auto put = [&data, fieldSize](int offset, const QString& text) {
        const int n = qMin(text.size(), fieldSize);
        if (data.size() < offset + n)
            data.append(QByteArray(offset + n - data.size(), '\0'));
        for (int i = 0; i < n; ++i) {
            const ushort c = text.at(i).unicode();
            data[offset + i] = char(c > 255 ? 0 : c);
        }
    };
    put(181, serial);
    put(164, name);

    QString tail = source.mid(source.lastIndexOf('/'));
    const int underscore = tail.indexOf('_');
    if (underscore >= 0)
        tail = tail.mid(underscore);
    // Named here, in the folder given: never written through what that folder holds.
    return WrittenFile::save(WrittenFile::Named, folder + "/" + SafeFileName(serial) + tail, data);
}

QString CFile::File2String(const QString& path)
{
    QByteArray data;
    if (!InputFile::read(path, InputFile::TextFile, &data))
        return QString();
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    return QString::fromLatin1(data);
}

QString CFile::SafeFileName(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u == '/' || u == '\\' || u < 0x20 || u == 0x7F || ch.category() == QChar::Other_Control)
            out.append(QLatin1Char('_'));
        else
            out.append(ch);
    }
    // "." and ".." (and any name of dots only) would name a folder level.
    bool dotsOnly = !out.isEmpty();
    for (const QChar ch : out)
        dotsOnly = dotsOnly && ch == QLatin1Char('.');
    if (dotsOnly)
        out.fill(QLatin1Char('_'));
    return out;
}
