#include "namedrecordingfile.h"

#include "cfile.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "foldertree.h"
#include "inputfile.h"
#include "loggertype.h"
#include "reassessmentfields.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "savefailure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <cmath>
#include <algorithm>
#include <memory>
#include <vector>

using Additions = NamedRecordingFile::Additions;
using Plan = NamedRecordingFile::Plan;
using How = NamedRecordingFile::How;

namespace {
// The files one automatic save writes under one name.
const char* const kSaveSet[] = {".vtd", ".txt", ".csv", ".pdf", ".jpg"};
const QString kVtd = QStringLiteral(".vtd");
// As many annotations as a recording file keeps.
constexpr int kMaxAnnotations = 31;
// Looks at a name that changed while it was written: another save of this program
// (another window) does it in a moment, and one that goes on is not waited for.
constexpr int kTries = 3;

// A plain file stands there; a folder or a link is left to the writer, which refuses it.
bool plainFileAt(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool anyOfSetAt(const QString& stem)
{
    for (const char* extension : kSaveSet)
        if (plainFileAt(stem + QLatin1String(extension)))
            return true;
    return false;
}

QString stemOf(const QString& vtdPath) { return vtdPath.left(vtdPath.size() - kVtd.size()); }

// ---- what a driver's recording file holds of the user's ----

// The window as a recording file keeps it: one that a reading would drop is none.
template <class D>
void windowOf(const D& d, int loggerType, Additions* a)
{
    const ReassessmentFields* f = ReassessmentFields::of(loggerType);
    if (!f || int(sizeof d.image) < f->stop + 2)
        return;
    const uchar* bytes = reinterpret_cast<const uchar*>(&d.image);
    const quint32 flags = qFromLittleEndian<quint32>(bytes + f->flagWord);
    const quint16 start = qFromLittleEndian<quint16>(bytes + f->start);
    const quint16 stop = qFromLittleEndian<quint16>(bytes + f->stop);
    if (flags == 0xFFFFFFFFu || !(flags & 1u) || start == 0xFFFF || stop == 0 || stop == 0xFFFF || start >= stop)
        return;
    a->window = true;
    a->windowStart = start;
    a->windowStop = stop;
}

// Only the multi-sensor LCD recording files keep the graph's annotations.
template <class D>
void annotationsOf(const D&, Additions*)
{
}
void annotationsOf(const Cv7LcdMu& d, Additions* a)
{
    const int count = qMin(d.annotationText.size(), qMin(d.annotationX.size(), d.annotationY.size()));
    for (int i = 0; i < count; ++i)
        a->annotations.append({d.annotationText.at(i), d.annotationX.at(i), d.annotationY.at(i)});
}

// What the user took away from the recording: kept by its driver, no part of a file.
template <class D>
QList<Additions::Annotation> removedOf(const D&)
{
    return {};
}
QList<Additions::Annotation> removedOf(const Cv7LcdMu& d)
{
    QList<Additions::Annotation> gone;
    const int count = qMin(d.goneAnnotationText.size(), qMin(d.goneAnnotationX.size(), d.goneAnnotationY.size()));
    for (int i = 0; i < count; ++i)
        gone.append({d.goneAnnotationText.at(i), d.goneAnnotationX.at(i), d.goneAnnotationY.at(i)});
    return gone;
}

template <class D>
Additions additionsOf(const D& d, int loggerType)
{
    Additions a;
    a.comment = d.comment;
    windowOf(d, loggerType, &a);
    annotationsOf(d, &a);
    a.removed = removedOf(d);
    return a;
}

// While it lives, the driver writes the additions carried over besides its own; they
// are its own again after.
template <class D>
class CarriedInto
{
public:
    CarriedInto(D& d, const Additions& carried) : m_d(d), m_comment(d.comment)
    {
        if (!carried.comment.isEmpty())
            d.comment = carried.comment;
    }
    ~CarriedInto() { m_d.comment = m_comment; }

private:
    D& m_d;
    QString m_comment;
};
template <>
class CarriedInto<Cv7LcdMu>
{
public:
    CarriedInto(Cv7LcdMu& d, const Additions& carried)
        : m_d(d), m_comment(d.comment), m_count(d.annotationCount), m_text(d.annotationText), m_x(d.annotationX),
          m_y(d.annotationY)
    {
        if (!carried.comment.isEmpty())
            d.comment = carried.comment;
        if (carried.annotations.isEmpty())
            return;
        const int count = qMin(d.annotationText.size(), qMin(d.annotationX.size(), d.annotationY.size()));
        d.annotationText = d.annotationText.mid(0, count);
        d.annotationX = d.annotationX.mid(0, count);
        d.annotationY = d.annotationY.mid(0, count);
        for (const Additions::Annotation& a : carried.annotations) {
            d.annotationText.append(a.text);
            d.annotationX.append(a.x);
            d.annotationY.append(a.y);
        }
        d.annotationCount = d.annotationText.size();
    }
    ~CarriedInto()
    {
        m_d.comment = m_comment;
        m_d.annotationCount = m_count;
        m_d.annotationText = m_text;
        m_d.annotationX = m_x;
        m_d.annotationY = m_y;
    }

private:
    Cv7LcdMu& m_d;
    QString m_comment;
    int m_count;
    QStringList m_text;
    QList<double> m_x, m_y;
};

// ---- a recording file there ----

struct FileThere
{
    loggerStruct rec;
    QString serial;
    Additions additions;
    FileIdentity identity;
};

// A recording of a model read by load and decoded whole (a reassessment window aside),
// as opening its file does; false when it cannot be read as a recording. samples false:
// read for its serial and additions alone, its samples not decoded.
template <class Load>
bool readRecording(CMainApp* app, int type, Load load, FileThere* out, bool samples = true)
{
    bool read = false;
    auto decode = [&](auto* made, auto member) {
        std::unique_ptr<std::remove_pointer_t<decltype(made)>> driver(made);
        if (!load(*driver))
            return;
        loggerStruct rec;
        RecordingDrivers::copyToLog(*driver, &rec);
        rec.loggerType = quint16(type);
        rec.*member = driver.get();
        if (samples)
            driver->FillData(&rec, true);
        RecordedTrip::keep(&rec);
        out->serial = RecordedTrip::serial(rec);
        out->additions = additionsOf(*driver, type);
        rec.*member = nullptr;
        out->rec = rec;
        read = true;
    };
    switch (type) {
    case LoggerTypeV7Mu: decode(new Cv7Mu(app), &loggerStruct::m_v7Mu); break;
    case LoggerTypeV7Lcd: decode(new Cv7Lcd(app), &loggerStruct::m_v7Lcd); break;
    case LoggerTypeV7LcdMu: decode(new Cv7LcdMu(app), &loggerStruct::m_v7LcdMu); break;
    case LoggerTypeKPod: decode(new CkPod(app), &loggerStruct::m_kPod); break;
    default: break;
    }
    return read;
}

// The recording file at path, with the identity of the file read.
bool readRecordingFile(CMainApp* app, const QString& path, FileThere* out, bool samples = true)
{
    return readRecording(app, app->file->CheckLoggerType(path),
                         [&](auto& d) {
                             const bool loaded = d.LoadLoggerFile(path, true);
                             out->identity = d.pcFiles.value(path);
                             return loaded;
                         },
                         out, samples);
}

// The plain file at path holds the very bytes given: nothing of it is lost where they
// replace it (*seen: the file read).
bool holdsTheBytes(const QString& path, const QByteArray& bytes, FileIdentity* seen)
{
    QByteArray there;
    return !bytes.isEmpty() && plainFileAt(path) &&
           InputFile::read(path, InputFile::Recording, InputFile::bound(InputFile::Recording), &there, nullptr, seen) &&
           there == bytes;
}

// What a driver would write (bytes, made by it), read back as its file will be.
template <class D>
FileThere writtenBy(CMainApp* app, const D& driver, const loggerStruct& rec, const QByteArray& bytes)
{
    FileThere out;
    if (bytes.isEmpty() ||
        !readRecording(app, rec.loggerType, [&](auto& d) { return d.LoadLoggerBytes(bytes, true); }, &out)) {
        // Nothing that reads back: the recording as it is decoded here.
        out.rec = rec;
        out.serial = RecordedTrip::serial(rec);
        out.additions = additionsOf(driver, rec.loggerType);
    }
    out.additions.removed = removedOf(driver);
    return out;
}

// Times in milliseconds: a decoded time is a whole second, or a fraction the same
// decoding gives again.
qint64 timeKey(double seconds) { return qint64(std::llround(seconds * 1000.0)); }

// A sample as the comparison reads it.
struct Sample
{
    qint64 at;
    double value;
};

bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Every sample of old among now's (the same value at the same time), both given in time
// order by index (nowAt(i), oldAt(i)): one walk over the two, the samples of now at one
// time looked through for each old sample at that time; each time made once a sample.
template <class NowAt, class OldAt>
bool walkHolds(int nowSize, NowAt nowAt, int oldSize, OldAt oldAt)
{
    int from = 0;  // now's first sample not before the old sample's time
    Sample first = nowSize > 0 ? nowAt(0) : Sample{0, 0};
    for (int i = 0; i < oldSize; ++i) {
        const Sample old = oldAt(i);
        while (from < nowSize && first.at < old.at) {
            if (++from < nowSize)
                first = nowAt(from);
        }
        bool found = false;
        for (int k = from; k < nowSize && !found; ++k) {
            const Sample now = k == from ? first : nowAt(k);
            if (now.at != old.at)
                break;
            found = sameValue(now.value, old.value);
        }
        if (!found)
            return false;
    }
    return true;
}

// The times of a series never go back (a time that is not a number does).
bool inTimeOrder(const QList<double>& times, int size)
{
    for (int i = 1; i < size; ++i)
        if (!(times.at(i) >= times.at(i - 1)))
            return false;
    return true;
}

// The first size samples of a series, in time order.
std::vector<Sample> sortedSamples(const QList<double>& times, const QList<double>& values, int size)
{
    std::vector<Sample> samples;
    samples.reserve(size_t(size));
    for (int i = 0; i < size; ++i)
        samples.push_back({timeKey(times.at(i)), values.at(i)});
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.at < b.at; });
    return samples;
}

// Every sample of old's series among now's. A decoded series is in time order and is
// walked as it stands; one that is not is walked in a sorted copy.
bool seriesHeld(const QList<double>& nowX, const QList<double>& nowY, const QList<double>& oldX,
                const QList<double>& oldY)
{
    const int nowSize = qMin(nowX.size(), nowY.size());
    const int oldSize = oldX.size();
    if (inTimeOrder(nowX, nowSize) && inTimeOrder(oldX, oldSize))
        return walkHolds(
            nowSize, [&](int i) { return Sample{timeKey(nowX.at(i)), nowY.at(i)}; }, oldSize,
            [&](int i) { return Sample{timeKey(oldX.at(i)), oldY.at(i)}; });
    const std::vector<Sample> now = sortedSamples(nowX, nowY, nowSize);
    const std::vector<Sample> old = sortedSamples(oldX, oldY, oldSize);
    return walkHolds(
        nowSize, [&](int i) { return now[size_t(i)]; }, oldSize, [&](int i) { return old[size_t(i)]; });
}

// No sample in any series: the logger was emptied (configured) since its trip began.
bool emptied(const loggerStruct& rec)
{
    for (const QList<double>& x : rec.xData)
        if (!x.isEmpty())
            return false;
    return true;
}

}  // namespace

bool NamedRecordingFile::holdsSamples(const loggerStruct& now, const QString& nowSerial, const loggerStruct& old,
                                      const QString& oldSerial)
{
    if (now.loggerType != old.loggerType || nowSerial != oldSerial || now.startDateTime != old.startDateTime)
        return false;
    if (emptied(old) && !emptied(now))
        return false;
    if (old.xData.size() > now.xData.size() || old.yData.size() > now.yData.size())
        return false;
    for (int series = 0; series < old.xData.size(); ++series) {
        const QList<double>& oldX = old.xData.at(series);
        const QList<double> oldY = old.yData.value(series);
        const QList<double>& nowX = now.xData.at(series);
        const QList<double> nowY = now.yData.value(series);
        if (oldY.size() < oldX.size() || !seriesHeld(nowX, nowY, oldX, oldY))
            return false;
    }
    return true;
}

namespace {

// What the recording does with the file there: replaces it, carries its additions
// over, or cannot (*carried then the additions to carry).
How judge(const FileThere& there, const loggerStruct& rec, const QString& serial, const Additions& mine,
          Additions* carried)
{
    if (!NamedRecordingFile::holdsSamples(rec, serial, there.rec, there.serial))
        return How::Beside;
    const Additions& theirs = there.additions;
    if (mine.holds(theirs))
        return How::Replace;
    // A window decides the alarms and statistics a recording file keeps in its header: one
    // the recording lacks cannot be added to it, only kept.
    if (theirs.window && !(mine.window && mine.windowStart == theirs.windowStart && mine.windowStop == theirs.windowStop))
        return How::Beside;
    // Two comments make no one: the file keeps its own.
    if (!theirs.comment.isEmpty() && !mine.comment.isEmpty() && theirs.comment != mine.comment)
        return How::Beside;
    Additions add;
    if (mine.comment.isEmpty())
        add.comment = theirs.comment;
    for (const Additions::Annotation& a : theirs.annotations)
        if (!mine.annotations.contains(a) && !mine.removed.contains(a) && !add.annotations.contains(a))
            add.annotations.append(a);
    if (mine.annotations.size() + add.annotations.size() > kMaxAnnotations)
        return How::Beside;
    *carried = add;
    return How::CarryOver;
}

// The file there holds everything the recording would: nothing of it is new.
bool holdsAll(const FileThere& there, const loggerStruct& rec, const QString& serial, const Additions& mine)
{
    // One the user took away is still there: the file is not what the recording is.
    for (const Additions::Annotation& a : mine.removed)
        if (there.additions.annotations.contains(a) && !mine.annotations.contains(a))
            return false;
    return there.additions.holds(mine) && NamedRecordingFile::holdsSamples(there.rec, there.serial, rec, serial);
}

// What names saved beside stem add before their extension, as a pattern.
QString besidePattern(bool stamped)
{
    return stamped ? QStringLiteral("_(\\d+)") : QStringLiteral("_(\\d{8}_\\d{6})(?:_(\\d+))?");
}

// The recording file saved beside stem last (the latest stamp, the highest number);
// empty when there is none.
QString lastBeside(const QString& stem, bool stamped)
{
    const QFileInfo info(stem + kVtd);
    const QString base = QFileInfo(stem).fileName();
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(base) + besidePattern(stamped) +
                                  QRegularExpression::escape(kVtd) + QLatin1Char('$'));
    QString best;
    QString bestStamp;
    qint64 bestNumber = 0;
    for (const FolderTree::Entry& entry : FolderTree::entries(info.absolutePath())) {
        if (entry.type != FolderTree::Entry::Plain)
            continue;
        const QRegularExpressionMatch m = name.match(entry.name);
        if (!m.hasMatch())
            continue;
        const QString stamp = stamped ? QString() : m.captured(1);
        const QString numberText = m.captured(stamped ? 1 : 2);
        const qint64 number = numberText.isEmpty() ? 1 : numberText.left(12).toLongLong();
        if (best.isEmpty() || stamp > bestStamp || (stamp == bestStamp && number > bestNumber)) {
            best = entry.name;
            bestStamp = stamp;
            bestNumber = number;
        }
    }
    return best.isEmpty() ? QString() : info.absolutePath() + QLatin1Char('/') + best;
}

// A free name beside stem: the time stamp, or a number where the name has one already.
QString freeBeside(const QString& stem, bool stamped, bool set)
{
    const QString stamp = stamped ? QString() : Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    for (int number = stamped ? 2 : 1;; ++number) {
        const QString candidate = stem + stamp + (number > 1 ? QStringLiteral("_%1").arg(number) : QString());
        const QFileInfo info(candidate + kVtd);
        if (!(set && anyOfSetAt(candidate)) && !info.exists() && !info.isSymLink())
            return candidate + kVtd;
    }
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }
QString shown(const QString& path, bool fullPaths)
{
    return fullPaths ? QDir::toNativeSeparators(path) : fileName(path);
}
}  // namespace

bool NamedRecordingFile::Additions::holds(const Additions& other) const
{
    if (!other.comment.isEmpty() && other.comment != comment)
        return false;
    // One taken away here is no loss.
    for (const Annotation& a : other.annotations)
        if (!annotations.contains(a) && !removed.contains(a))
            return false;
    return !other.window || (window && windowStart == other.windowStart && windowStop == other.windowStop);
}

QString NamedRecordingFile::Plan::addition() const
{
    if (path.isEmpty() || asked.isEmpty() || !path.endsWith(kVtd) || !asked.endsWith(kVtd))
        return QString();
    const QString stem = stemOf(asked);
    const QString to = stemOf(path);
    return to.startsWith(stem) ? to.mid(stem.size()) : QString();
}

NamedRecordingFile::Plan NamedRecordingFile::plan(CMainApp* app, const QString& path, const loggerStruct& rec,
                                                  const QString& serial, const Additions& mine,
                                                  const FileIdentity& own, const Options& options,
                                                  const QByteArray& bytes)
{
    // Carried only where a driver writes the recording with what it carries.
    auto judged = [&](const FileThere& there, Additions* carried) {
        const How how = judge(there, rec, serial, mine, carried);
        return how == How::CarryOver && !options.carry ? How::Beside : how;
    };
    Plan plan;
    plan.asked = plan.path = path;
    if (path.isEmpty() || !path.endsWith(kVtd))
        return plan;
    const QString stem = stemOf(path);
    // A folder or a link at the recording file's name is the writers' to refuse, and say.
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !plainFileAt(path)) {
        plan.how = How::Replace;
        return plan;
    }
    // The very bytes there already: nothing of the file is lost.
    FileIdentity seen;
    if (holdsTheBytes(path, bytes, &seen)) {
        plan.how = How::Replace;
        plan.holds = WrittenFile::NameHolds::theFile(seen);
        return plan;
    }
    if (plainFileAt(path)) {
        FileThere there;
        if (readRecordingFile(app, path, &there)) {
            plan.holds = WrittenFile::NameHolds::theFile(there.identity);
            // The file this recording was opened from, as it was read: every difference is
            // the user's doing here, as long as every sample of it stays (not so for a
            // view of one of its trips, kept beside).
            if (own.known() && there.identity.known() && own.sameAs(there.identity) &&
                holdsSamples(rec, serial, there.rec, there.serial)) {
                plan.how = How::Replace;
                return plan;
            }
            plan.how = judged(there, &plan.carried);
            if (plan.how != How::Beside)
                return plan;
        }
        plan.kept = path;
    } else if (options.set && anyOfSetAt(stem)) {
        // Files of the set without their recording cannot tell what they were made from.
        for (const char* extension : kSaveSet)
            if (plan.kept.isEmpty() && plainFileAt(stem + QLatin1String(extension)))
                plan.kept = stem + QLatin1String(extension);
    } else {
        plan.holds = WrittenFile::NameHolds::nothing();
        return plan;
    }

    // Kept: beside it goes this recording, unless the one saved there last holds it, or
    // takes it as the name asked for would.
    plan.how = How::Beside;
    plan.carried = Additions();
    const QString last = lastBeside(stem, options.stamped);
    FileThere there;
    if (!last.isEmpty() && readRecordingFile(app, last, &there)) {
        if (options.notAgain && holdsAll(there, rec, serial, mine)) {
            plan.how = How::Saved;
            plan.path = last;
            plan.holds = WrittenFile::NameHolds::theFile(there.identity);
            return plan;
        }
        Additions carried;
        const How how = judged(there, &carried);
        if (how != How::Beside) {
            plan.path = last;
            plan.carried = carried;
            plan.holds = WrittenFile::NameHolds::theFile(there.identity);
            // Said as a save beside the file kept; the additions carried with it.
            return plan;
        }
    }
    plan.path = freeBeside(stem, options.stamped, options.set);
    plan.holds = WrittenFile::NameHolds::nothing();
    return plan;
}

template <class Driver>
FileIdentity NamedRecordingFile::ownFile(const Driver& driver, const loggerStruct& rec, const QString& path)
{
    // A recording opened from a file: the file as it was read there.
    const bool opened = !rec.flagConnected && !path.isEmpty() &&
                        QFileInfo(rec.strPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
    return opened ? driver.pcFiles.value(rec.strPath) : FileIdentity();
}

NamedRecordingFile::Plan NamedRecordingFile::plan(CMainApp* app, loggerStruct& rec, const QString& path,
                                                  const Options& options)
{
    Plan made;
    made.asked = made.path = path;
    RecordingDrivers::with(rec, [&](auto& d) {
        const FileThere mine = writtenBy(app, d, rec, d.RecordingFileBytes());
        made = plan(app, path, mine.rec, mine.serial, mine.additions, ownFile(d, rec, path), options);
    });
    return made;
}

template <class Driver>
bool NamedRecordingFile::save(CMainApp* app, Driver& driver, const loggerStruct& rec, const QString& path,
                              const Options& options, Plan* plan)
{
    // What replaces a file is compared as it will be read back: its bytes, not the
    // recording shown (which a reassessment window may narrow). A file that holds these
    // very bytes (a save over an unchanged earlier save) is compared by them alone: the
    // bytes are read back and decoded only where it holds others.
    const QByteArray bytes = driver.RecordingFileBytes();
    FileThere mine;
    bool readBack = false;
    const FileIdentity own = ownFile(driver, rec, path);
    for (int tries = 0;; ++tries) {
        FileIdentity seen;
        if (holdsTheBytes(path, bytes, &seen)) {
            *plan = Plan();
            plan->asked = plan->path = path;
            plan->how = How::Replace;
            plan->holds = WrittenFile::NameHolds::theFile(seen);
        } else {
            if (!readBack) {
                mine = writtenBy(app, driver, rec, bytes);
                readBack = true;
            }
            *plan = NamedRecordingFile::plan(app, path, mine.rec, mine.serial, mine.additions, own, options);
        }
        if (plan->how == How::Saved)
            return true;
        bool written = false;
        {
            const CarriedInto<Driver> carried(driver, plan->carried);
            written = driver.SaveLoggerFile(plan->path, WrittenFile::Named, plan->holds);
        }
        if (written || tries + 1 >= kTries || !WrittenFile::changedMeanwhile(plan->path))
            return written;
    }
}

bool NamedRecordingFile::saveBytes(CMainApp* app, const QByteArray& bytes, const QString& path, Options options,
                                   Plan* plan)
{
    FileThere mine;
    const int type = CFile::LoggerTypeOfHead(bytes);
    // Bytes that read as no recording compare with nothing but the same bytes.
    if (!readRecording(app, type, [&](auto& d) { return d.LoadLoggerBytes(bytes, true); }, &mine))
        mine = FileThere();
    options.carry = false;
    for (int tries = 0;; ++tries) {
        *plan = NamedRecordingFile::plan(app, path, mine.rec, mine.serial, mine.additions, FileIdentity(), options, bytes);
        if (plan->how == How::Saved)
            return true;
        const bool written = WrittenFile::save(WrittenFile::Named, plan->path, bytes, plan->holds, nullptr);
        if (written || tries + 1 >= kTries || !WrittenFile::changedMeanwhile(plan->path))
            return written;
    }
}

template <class Driver>
bool NamedRecordingFile::fileHoldsAll(CMainApp* app, const Driver& driver, const loggerStruct& rec, const QString& path)
{
    FileThere there;
    if (!plainFileAt(path) || !readRecordingFile(app, path, &there))
        return false;
    const FileThere mine = writtenBy(app, driver, rec, driver.RecordingFileBytes());
    return holdsAll(there, mine.rec, mine.serial, mine.additions);
}

bool NamedRecordingFile::additionsAt(CMainApp* app, const QString& path, Additions* additions)
{
    // The additions are in its header and trailer: its samples are not decoded.
    FileThere there;
    if (!plainFileAt(path) || !readRecordingFile(app, path, &there, false))
        return false;
    *additions = there.additions;
    return true;
}

bool NamedRecordingFile::additionsOfBytes(CMainApp* app, const QByteArray& bytes, Additions* additions)
{
    FileThere there;
    if (!readRecording(app, CFile::LoggerTypeOfHead(bytes), [&](auto& d) { return d.LoadLoggerBytes(bytes, true); },
                       &there, false))
        return false;
    *additions = there.additions;
    return true;
}

NamedRecordingFile::Additions NamedRecordingFile::additionsOf(const loggerStruct& rec)
{
    Additions a;
    // Read only: the drivers' dispatch takes a recording it may change.
    RecordingDrivers::with(const_cast<loggerStruct&>(rec), [&](const auto& d) { a = ::additionsOf(d, rec.loggerType); });
    return a;
}

bool NamedRecordingFile::keepsSamplesOf(CMainApp* app, const QString& path, const QByteArray& bytes, QString* refusal,
                                        const FileIdentity& opened)
{
    FileThere there;
    if (!plainFileAt(path) || !readRecordingFile(app, path, &there))
        return true;
    if (opened.known() && there.identity.known() && !opened.sameAs(there.identity))
        return true;
    FileThere mine;
    const bool read = readRecording(app, CFile::LoggerTypeOfHead(bytes),
                                    [&](auto& d) { return d.LoadLoggerBytes(bytes, true); }, &mine);
    if (read && holdsSamples(mine.rec, mine.serial, there.rec, there.serial))
        return true;
    const QString text =
        tr("Nothing was written to %1: what would replace it lacks samples it holds.").arg(QDir::toNativeSeparators(path));
    SaveFailure::refuse(path, text);
    if (refusal)
        *refusal = text;
    return false;
}

template <class Driver>
bool NamedRecordingFile::rewrite(CMainApp* app, Driver& driver, const QString& path)
{
    const FileIdentity opened = driver.pcFiles.value(path);
    return keepsSamplesOf(app, path, driver.RecordingFileBytes(), nullptr, opened) &&
           driver.SaveLoggerFile(path, WrittenFile::Picked, WrittenFile::NameHolds::theFile(opened));
}

template bool NamedRecordingFile::rewrite(CMainApp*, Cv7Mu&, const QString&);
template bool NamedRecordingFile::rewrite(CMainApp*, Cv7Lcd&, const QString&);
template bool NamedRecordingFile::rewrite(CMainApp*, Cv7LcdMu&, const QString&);
template bool NamedRecordingFile::rewrite(CMainApp*, CkPod&, const QString&);

template bool NamedRecordingFile::fileHoldsAll(CMainApp*, const Cv7Mu&, const loggerStruct&, const QString&);
template bool NamedRecordingFile::fileHoldsAll(CMainApp*, const Cv7Lcd&, const loggerStruct&, const QString&);
template bool NamedRecordingFile::fileHoldsAll(CMainApp*, const Cv7LcdMu&, const loggerStruct&, const QString&);
template bool NamedRecordingFile::fileHoldsAll(CMainApp*, const CkPod&, const loggerStruct&, const QString&);

template bool NamedRecordingFile::save(CMainApp*, Cv7Mu&, const loggerStruct&, const QString&, const Options&, Plan*);
template bool NamedRecordingFile::save(CMainApp*, Cv7Lcd&, const loggerStruct&, const QString&, const Options&, Plan*);
template bool NamedRecordingFile::save(CMainApp*, Cv7LcdMu&, const loggerStruct&, const QString&, const Options&,
                                       Plan*);
template bool NamedRecordingFile::save(CMainApp*, CkPod&, const loggerStruct&, const QString&, const Options&, Plan*);

QString NamedRecordingFile::note(const Plan& plan, bool fullPaths)
{
    // What the file there adds, carried into the one written.
    auto carriedFrom = [&](const QString& from) {
        const Additions& c = plan.carried;
        if (!c.comment.isEmpty() && !c.annotations.isEmpty())
            return tr("The comment and the annotations of %1 are carried over.").arg(from);
        if (!c.comment.isEmpty())
            return tr("The comment of %1 is carried over.").arg(from);
        if (!c.annotations.isEmpty())
            return tr("The annotations of %1 are carried over.").arg(from);
        return QString();
    };
    switch (plan.how) {
    case How::New:
    case How::Replace: return QString();
    case How::CarryOver: return carriedFrom(shown(plan.asked, fullPaths));
    case How::Saved: return tr("Not saved again: %1 holds this recording already.").arg(shown(plan.path, fullPaths));
    case How::Beside: {
        const QString kept = tr("%1 is kept: it holds what this recording lacks.").arg(shown(plan.kept, fullPaths));
        const QString carried = carriedFrom(shown(plan.path, fullPaths));
        return carried.isEmpty() ? kept : kept + QLatin1Char(' ') + carried;
    }
    }
    return QString();
}

QString NamedRecordingFile::shownName(const Plan& plan, const QString& path, bool fullPaths)
{
    return fullPaths || note(plan, false).isEmpty() ? QDir::toNativeSeparators(path) : fileName(path);
}

QString NamedRecordingFile::savedMessage(const Plan& plan, bool fullPaths)
{
    const QString note = NamedRecordingFile::note(plan, fullPaths);
    const QString saved = tr("Saved:") + QLatin1Char(' ') + shownName(plan, plan.path, fullPaths);
    return note.isEmpty() ? saved : note + QLatin1Char(' ') + saved;
}
