// Calibration files: one sensor's point sets in an INI file, read and written
// through QSettings so that the vendor server's files stay readable both ways.
#include "cfile.h"
#include "cuseradmin.h"
#include "recorddoor.h"
#include "savefailure.h"
#include "settingstext.h"

#include "clock.h"
#include "inputfile.h"
#include "scratchfile.h"
#include "settingstruct.h"
#include "storefile.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

const int kMaxPoints = 32;
// Entries 0 to 6 of every point-set array are always written and read; more points
// than that add keys 7 and up, which older readers never look for.
const int kBaseEntries = 7;
const char* const kDateFormat = "MM/dd/yyyy";

// One point-set array and the stem of its keys ("calRef" gives calRef0, calRef1...).
struct ArrayKey {
    const char* stem;
    double* values;
};

int boundedCount(int count) { return std::clamp(count, 0, kMaxPoints); }

QString key(const char* stem, int index) { return QLatin1String(stem) + QString::number(index); }

// Reads one section; a file that cannot be parsed reads as one without keys.
class Section
{
public:
    Section(QSettings* ini, const QString& group) : ini(ini), prefix(group + QLatin1Char('/')) {}
    QVariant value(const QString& name) const { return ini ? ini->value(prefix + name) : QVariant(); }
    bool contains(const QString& name) const { return ini && ini->contains(prefix + name); }

private:
    QSettings* ini;
    QString prefix;
};

double readDouble(const Section& ini, const QString& name)
{
    bool ok = false;
    const double v = ini.value(name).toString().toDouble(&ok);
    return ok ? v : 0.0;
}

int readInt(const Section& ini, const QString& name)
{
    bool ok = false;
    const int v = ini.value(name).toString().toInt(&ok);
    return ok ? v : 0;
}

QDate readDate(const Section& ini, const QString& name)
{
    return QDate::fromString(ini.value(name).toString(), QLatin1String(kDateFormat));
}

// Dates are text: a QDate variant would be written as "@Variant(...)".
QString dateText(const QDate& date) { return date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString(); }

void writeArrays(QSettings& ini, const QList<ArrayKey>& arrays, int count)
{
    const int entries = std::max(kBaseEntries, boundedCount(count));
    for (const ArrayKey& a : arrays)
        for (int i = 0; i < entries; ++i)
            ini.setValue(key(a.stem, i), a.values[i]);
}

// Entries 0 to 6 read as the file has them (a missing key is 0.0); entries from 7 up
// to the count are read when the file holds them and otherwise keep their values.
// Returns true when the file holds every entry its count asks for.
bool readArrays(const Section& ini, const QList<ArrayKey>& arrays, int count)
{
    bool complete = true;
    for (const ArrayKey& a : arrays) {
        for (int i = 0; i < kBaseEntries; ++i)
            a.values[i] = readDouble(ini, key(a.stem, i));
        for (int i = kBaseEntries; i < count; ++i) {
            const QString name = key(a.stem, i);
            if (ini.contains(name))
                a.values[i] = readDouble(ini, name);
            else
                complete = false;
        }
    }
    return complete;
}

QList<ArrayKey> mainArrays(double* ref, double* logg, double* coeff, double* adj, double* newErr, double* newVal,
                           const char* suffix)
{
    // Stems are static texts: the suffix picks one of two fixed tables.
    const bool ambient = QLatin1String(suffix) == QLatin1String("Ambient");
    if (ambient)
        return {{"calRefAmbient", ref},   {"calLoggAmbient", logg},     {"calCoeffAmbient", coeff},
                {"calAdjAmbient", adj},   {"calNewErrAmbient", newErr}, {"calNewValAmbient", newVal}};
    return {{"calRef", ref}, {"calLogg", logg}, {"calCoeff", coeff}, {"calAdj", adj}, {"calNewErr", newErr}, {"calNewVal", newVal}};
}

QList<ArrayKey> mainSet(settingStruct* s)
{
    return mainArrays(s->calRef, s->calLogg, s->calCoeff, s->calAdj, s->calNewErr, s->calNewVal, "");
}

QList<ArrayKey> tabSet(calTabCoefStruct* t, const char* suffix)
{
    return mainArrays(t->calRef, t->calLogg, t->calCoeff, t->calAdj, t->calNewErr, t->calNewVal, suffix);
}

QList<ArrayKey> humiditySet(settingStruct* s)
{
    return {{"calRefHum", s->calRefHum},
            {"calLoggHum", s->calLoggHum},
            {"calAdjHum", s->calAdjHum},
            {"calNewErrHum", s->calNewErrHum},
            {"calNewValHum", s->calNewValHum}};
}

void writeHeader(QSettings& ini, const settingStruct* s)
{
    ini.setValue(QStringLiteral("appVersion"), s->appVersion);
    ini.setValue(QStringLiteral("sensorId"), s->sensorId);
    ini.setValue(QStringLiteral("calDate"), dateText(s->calDate));
    ini.setValue(QStringLiteral("calDue"), dateText(s->calDue));
    ini.setValue(QStringLiteral("calNbPoint"), s->calNbPoint);
}

// The header keys of section "Settings"; returns the main count, bounded.
int readHeader(const Section& ini, settingStruct* s)
{
    s->sensorId = ini.value(QStringLiteral("sensorId")).toString();
    s->calDate = readDate(ini, QStringLiteral("calDate"));
    s->calDue = readDate(ini, QStringLiteral("calDue"));
    s->calNbPoint = boundedCount(readInt(ini, QStringLiteral("calNbPoint")));
    return s->calNbPoint;
}

void readTable(QSettings* file, settingStruct* s)
{
    const Section ini(file, QStringLiteral("calTable"));
    calTableStruct& t = s->calTable;
    // The count stays as read; only the 32 entries of the table are filled.
    t.calNbPoint = readInt(ini, QStringLiteral("calNbPoint"));
    for (int i = 0; i < t.calNbPoint && i < kMaxPoints; ++i) {
        t.calRef[i] = readDouble(ini, key("calRef", i));
        t.calLogg[i] = readDouble(ini, key("calLogg", i));
    }
}

}  // namespace

QString CFile::CalFilePath(const settingStruct* setting, bool stamp)
{
    QString name = setting->sensorId.isEmpty() ? QString() : SafeFileName(setting->sensorId);
    if (stamp)
        name += Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    return setting->CalHomePath + QLatin1Char('/') + name + QStringLiteral(".ini");
}

namespace {
// The values of INI settings as text, by key.
QMap<QString, QString> valuesOf(QSettings& ini)
{
    QMap<QString, QString> values;
    for (const QString& key : ini.allKeys()) {
        const QVariant v = ini.value(key);
        values.insert(key, v.type() == QVariant::StringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString());
    }
    return values;
}

// The values of an INI file as text, by key; empty where there is none.
QMap<QString, QString> iniValues(const QString& path)
{
    QMap<QString, QString> values;
    StoreFile::readSettings(path, QSettings::IniFormat, [&values](QSettings& ini) { values = valuesOf(ini); });
    return values;
}

// A calibration file rewritten by write, on the record with each value it changed.
bool savedOnRecord(const QString& file, const std::function<bool()>& write)
{
    const QMap<QString, QString> before = iniValues(file);
    const QString entry = QStringLiteral("Save calibration file: ") + CUserAdmin::AuditSafe(file);
    auto entryAfter = [&](const QMap<QString, QString>& after) {
        QStringList changes;
        QStringList keys = before.keys() + after.keys();
        keys.removeDuplicates();
        keys.sort();
        for (const QString& key : qAsConst(keys))
            if (before.value(key) != after.value(key) || before.contains(key) != after.contains(key))
                changes << key + QStringLiteral(": \"") + CUserAdmin::AuditSafe(before.value(key)) +
                               QStringLiteral("\" --> \"") + CUserAdmin::AuditSafe(after.value(key)) + QLatin1Char('"');
        return entry + (before.isEmpty() ? QStringLiteral(" (new)") : QString()) +
               (changes.isEmpty() || before.isEmpty() ? QString() : QStringLiteral(": ") + changes.join(QStringLiteral("; ")));
    };
    RecordDoor::Act act(entry);
    // Recorded with the values the store places, as it places them.
    act.setEntryOfBytes([&](const QByteArray& placed) {
        QMap<QString, QString> after;
        SettingsText::parse(placed, QSettings::IniFormat, [&after](QSettings& ini) { after = valuesOf(ini); });
        return entryAfter(after);
    });
    // Where the record cannot be kept, nothing changes.
    if (!act.recordReplaced(file)) {
        act.quiet();
        SaveFailure::refuse(file, RecordDoor::notRecorded(file));
        return false;
    }
    if (!write()) {
        act.quiet();
        return false;
    }
    // Said as stored: the same as recorded unless another program changed it meanwhile.
    act.setEntry(entryAfter(iniValues(file)));
    act.changedNow(file);
    return true;
}
}  // namespace

bool CFile::SaveCal(settingStruct* s, bool stamp, QString* path)
{
    const QString file = CalFilePath(s, stamp);
    if (path)
        *path = file;
    // Written whole beside the file and put in place: a full disk leaves the earlier file.
    return savedOnRecord(file, [&] { return StoreFile::rewriteSettings(file, QSettings::IniFormat, [s](QSettings& ini) {
        ini.beginGroup(QStringLiteral("Settings"));
        writeHeader(ini, s);
        writeArrays(ini, mainSet(s), s->calNbPoint);
        ini.setValue(QStringLiteral("calNbPointHum"), s->calNbPointHum);
        if (s->calNbPointHum != 0) {
            writeArrays(ini, humiditySet(s), s->calNbPointHum);
            ini.setValue(QStringLiteral("calCoeffHumC0"), s->calCoeffHumC0);
            ini.setValue(QStringLiteral("calCoeffHumC1"), s->calCoeffHumC1);
        }
        ini.endGroup();
    }); });
}

bool CFile::SaveCalHT(settingStruct* s, bool stamp, QString* path)
{
    const QString file = CalFilePath(s, stamp);
    if (path)
        *path = file;
    return savedOnRecord(file, [&] { return StoreFile::rewriteSettings(file, QSettings::IniFormat, [s](QSettings& ini) {
        ini.beginGroup(QStringLiteral("Settings"));
        writeHeader(ini, s);
        // The first block holds the first sensor's pass under the main count.
        writeArrays(ini, tabSet(&s->calTabCoefIntHT, ""), s->calNbPoint);
        calTabCoefStruct& ambient = s->calTabCoefAmbientHT;
        ini.setValue(QStringLiteral("calNbPointAmbient"), ambient.calNbPoint);
        if (ambient.calNbPoint != 0)
            writeArrays(ini, tabSet(&ambient, "Ambient"), ambient.calNbPoint);
        ini.endGroup();
    }); });
}

namespace {
// A calibration file is one the user picked (or a scratch copy of the server's): read
// through its door and parsed from the bytes read. One that cannot be read or parsed
// reads as one without keys.
void withCalFile(const QString& path, const std::function<void(QSettings*)>& read)
{
    QByteArray bytes;
    bool done = false;
    if (InputFile::read(path, InputFile::CalibrationFile, &bytes)) {
        ScratchFile::parseIni(bytes, [&](QSettings& ini) {
            done = true;
            read(CFile::StoreReadable(ini) ? &ini : nullptr);
        });
    }
    if (!done)
        read(nullptr);
}
}  // namespace

void CFile::LoadCal(const QString& path, settingStruct* s)
{
    withCalFile(path, [s](QSettings* file) {
        const Section src(file, QStringLiteral("Settings"));
        const int n = readHeader(src, s);
        s->calPointsMissing = !readArrays(src, mainSet(s), n);
        s->calNbPointHum = boundedCount(readInt(src, QStringLiteral("calNbPointHum")));
        if (s->calNbPointHum != 0) {
            s->calPointsMissingHum = !readArrays(src, humiditySet(s), s->calNbPointHum);
            s->calCoeffHumC0 = readDouble(src, QStringLiteral("calCoeffHumC0"));
            s->calCoeffHumC1 = readDouble(src, QStringLiteral("calCoeffHumC1"));
        } else {
            s->calPointsMissingHum = false;
        }
        readTable(file, s);
    });
}

void CFile::LoadCalHT(const QString& path, settingStruct* s)
{
    withCalFile(path, [s](QSettings* file) {
        const Section src(file, QStringLiteral("Settings"));
        const int n = readHeader(src, s);
        calTabCoefStruct& first = s->calTabCoefIntHT;
        s->calPointsMissing = !readArrays(src, tabSet(&first, ""), n);
        calTabCoefStruct& ambient = s->calTabCoefAmbientHT;
        ambient.calNbPoint = boundedCount(readInt(src, QStringLiteral("calNbPointAmbient")));
        if (ambient.calNbPoint != 0) {
            readArrays(src, tabSet(&ambient, "Ambient"), ambient.calNbPoint);
            s->calCoeffHumC0 = readDouble(src, QStringLiteral("calCoeffHumC0"));
            s->calCoeffHumC1 = readDouble(src, QStringLiteral("calCoeffHumC1"));
        }
        // The main set is the file's first set.
        std::copy(first.calRef, first.calRef + kMaxPoints, s->calRef);
        std::copy(first.calLogg, first.calLogg + kMaxPoints, s->calLogg);
        std::copy(first.calCoeff, first.calCoeff + kMaxPoints, s->calCoeff);
        std::copy(first.calAdj, first.calAdj + kMaxPoints, s->calAdj);
        std::copy(first.calNewErr, first.calNewErr + kMaxPoints, s->calNewErr);
        std::copy(first.calNewVal, first.calNewVal + kMaxPoints, s->calNewVal);
        readTable(file, s);
    });
}
