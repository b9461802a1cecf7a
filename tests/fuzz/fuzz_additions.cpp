// A multi-sensor LCD recording file opened as the main window opens it, then edited as
// a person edits it: a row of the tree of recordings chosen (the recording's own, or in
// trip mode one of its trips), the comment or an annotation changed, and the recording
// written, as each edit ends, into the very file it was opened from, or (the row byte's
// high bit) into the program's own file of it, the name it chooses, as additions that no
// file holds are kept. Read again after every write, the file written is the recording
// it was (series, trips, start) with the comment and annotations it holds now; no write
// is refused (what is written holds every sample of the file); the trip shown stays
// shown. The input: 8 bytes of edits (a row and an edit each), then the file.
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "namedrecordingfile.h"
#include "recordedtrip.h"
#include "roundtrip.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kEdits = 4;
constexpr int kMaxAnnotations = 31;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "additions: %s\n", what);
    std::abort();
}

// Texts a person may type, the awkward ones among them.
QString textOf(int n)
{
    static const char* const texts[] = {"Door open", "", "Checked by QA\nbatch 7", "a\xcc\xb4\xcc\x8a", "\xe0\xa4\x95\xe0\xa5\x91\xe0\xa4\xbf",
                                        "  ", "\xe2\x80\xae" "reversed", "%1 %2"};
    return QString::fromUtf8(texts[n % int(sizeof texts / sizeof *texts)]);
}

// The recording a file holds, opened as the main window opens it.
struct Opened
{
    std::unique_ptr<Cv7LcdMu> driver;
    loggerStruct rec;
};
bool openFile(CMainApp* app, const QString& path, Opened* out)
{
    out->driver.reset(new Cv7LcdMu(app));
    Cv7LcdMu& d = *out->driver;
    if (!d.LoadLoggerFile(path, false))
        return false;
    d.CopyV7Lcd2Log(&out->rec);
    out->rec.m_v7LcdMu = &d;
    out->rec.loggerType = LoggerTypeV7LcdMu;
    out->rec.strPath = path;
    out->rec.flagConnected = false;
    d.FillData(&out->rec, false);
    d.CopyAlarmV7Lcd2Log(&out->rec);
    RecordedTrip::keep(&out->rec);
    return true;
}

void edit(Cv7LcdMu& d, const loggerStruct& rec, int kind, int n)
{
    const QList<double> x = rec.xData.value(0);
    switch (kind % 4) {
    case 0: d.comment = textOf(n); break;
    case 1:
        if (d.annotationText.size() < kMaxAnnotations) {
            d.annotationText << textOf(n);
            d.annotationX << (x.isEmpty() ? 0.0 : x.at(n % x.size()));
            d.annotationY << double(n) / 4;
        }
        break;
    case 2:
        if (!d.annotationText.isEmpty())
            d.annotationText.first() = textOf(n + 1);
        break;
    default:
        if (!d.annotationText.isEmpty()) {
            d.annotationText.removeLast();
            d.annotationX.removeLast();
            d.annotationY.removeLast();
        }
        break;
    }
    d.annotationCount = d.annotationText.size();
}

// What a file written holds of the user's: the comment and the annotations.
struct Held
{
    QString comment;
    QStringList text;
    QList<double> x, y;
};
Held heldBy(const Cv7LcdMu& d) { return Held{d.comment, d.annotationText, d.annotationX, d.annotationY}; }

// The program's own file of the recording: saved under the name asked for, kept or
// carried over where a file there holds more (NamedRecordingFile::save). The file
// written, and what it holds: the recording's additions with those carried over.
QString saveNamed(CMainApp* app, Cv7LcdMu& d, const loggerStruct& rec, const QString& path, Held* held)
{
    NamedRecordingFile::Plan plan;
    if (!NamedRecordingFile::save(app, d, rec, path, NamedRecordingFile::Options(), &plan))
        fault("the program's own file was not written");
    *held = heldBy(d);
    if (plan.how == NamedRecordingFile::How::CarryOver) {
        if (!plan.carried.comment.isEmpty())
            held->comment = plan.carried.comment;
        for (const NamedRecordingFile::Additions::Annotation& a : plan.carried.annotations) {
            held->text << a.text;
            held->x << a.x;
            held->y << a.y;
        }
    }
    return plan.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMainApp* app = fuzzkit::application();
    fuzzkit::Input in(data, size);
    const QByteArray edits = in.bytes(2 * kEdits);
    const QString path = fuzzkit::writeInput("opened.vtd", in.rest());
    const QString named = fuzzkit::folder() + "/named.vtd";
    QDir folder(fuzzkit::folder());
    for (const QString& left : folder.entryList({"named*"}, QDir::Files))
        folder.remove(left);
    Opened opened;
    if (!openFile(app, path, &opened))
        return 0;
    Cv7LcdMu& d = *opened.driver;
    loggerStruct& rec = opened.rec;
    const loggerStruct whole = rec;
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        const bool own = quint8(edits.at(i)) & 0x80;
        const int row = (quint8(edits.at(i)) & 0x7F) % (d.tripList.size() + 1) - 1;
        RecordedTrip::showTrip(&rec, row);
        const QList<QList<double>> shown = rec.xData;
        edit(d, rec, quint8(edits.at(i + 1)), quint8(edits.at(i + 1)) >> 2);
        const QByteArray before = bytesOf(path);
        bool written = false;
        QString file = path;
        Held held = heldBy(d);
        {
            const RecordedTrip recorded(&rec, RecordedTrip::Whole);
            if (own)
                file = saveNamed(app, d, rec, named, &held);
            written = own || NamedRecordingFile::rewrite(app, d, path);
        }
        if (rec.xData != shown)
            fault("the trip shown changed with the write");
        // The whole recording holds every sample of its file: nothing refuses its write.
        if (!written)
            fault(bytesOf(path) == before ? "the whole recording's write was refused"
                                          : "a write refused changed the file");
        Opened back;
        if (!openFile(app, file, &back))
            fault("the file written does not open");
        fuzzkit::roundtrip::compare("times of series", whole.xData, back.rec.xData);
        fuzzkit::roundtrip::compare("series", whole.yData, back.rec.yData);
        fuzzkit::roundtrip::compare("trips", 0, whole.tripData, back.rec.tripData);
        if (back.rec.startDateTime != whole.startDateTime)
            fault("the start changed");
        if (back.driver->comment != held.comment)
            fault("the comment read back differs");
        if (back.driver->annotationText != held.text)
            fault("the annotations read back differ");
        // A coordinate the file holds as NaN reads back as NaN: the same annotation.
        fuzzkit::roundtrip::compare("annotation x", 0, held.x, back.driver->annotationX);
        fuzzkit::roundtrip::compare("annotation y", 0, held.y, back.driver->annotationY);
    }
    return 0;
}
