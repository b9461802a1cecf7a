#include "cpdf.h"
#include "inputfile.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "settingstruct.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <vector>

#include <hpdf_doc.h>
#include <hpdf_streams.h>
#include <utility>

CPdf::CPdf(QObject* parent) : QObject(parent), app(qobject_cast<CMainApp*>(parent))
{
    unit = Settings().modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
}

CPdf::~CPdf()
{
    // A creator that returned early must not leak its document.
    FreeDocument();
}

const settingStruct& CPdf::Settings() const
{
    if (app)
        return app->setting;
    static const settingStruct defaults = [] {
        settingStruct s;
        s.modeCelsius = true;
        s.language = 3;
        return s;
    }();
    return defaults;
}

bool CPdf::Chinese() const { return Settings().language == 0; }

QString CPdf::PageDate(QString dayFirst) const
{
    if (Settings().language != 9)
        return dayFirst;
    return dayFirst.replace(QLatin1String("dd/MM/yyyy"), QLatin1String("yyyy/MM/dd"))
        .replace(QLatin1String("dd/MM/yy"), QLatin1String("yy/MM/dd"));
}

QString CPdf::StoredShortDate(int day, int month, int year) const
{
    return Settings().language == 9 ? QString::asprintf("%02d/%02d/%02d", year, month, day)
                                    : QString::asprintf("%02d/%02d/%02d", day, month, year);
}

bool CPdf::IsDescriptionTitle(const QString& title)
{
    return title.startsWith(QLatin1String("Description:")) || title.startsWith(tr("Description:"));
}

void HPDF_STDCALL CPdf::RecordError(HPDF_STATUS error, HPDF_STATUS detail, void* writer)
{
    CPdf* self = static_cast<CPdf*>(writer);
    qDebug("libharu error 0x%04X, detail %u", unsigned(error), unsigned(detail));
    if (self->haruError == 0) {
        self->haruError = error;
        self->haruErrorDetail = detail;
    }
}

bool CPdf::NewDocument(bool compressed)
{
    FreeDocument();
    titleSize = 10;
    lineSize = 8;
    haruError = haruErrorDetail = 0;
    pdf = HPDF_New(&CPdf::RecordError, this);
    if (!pdf)
        return false;
    if (compressed)
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    return true;
}

HPDF_Font CPdf::LoadFont(const char* name) { return HPDF_GetFont(pdf, name, "WinAnsiEncoding"); }

HPDF_Page CPdf::NewPage()
{
    if (!reservedPages.isEmpty()) {
        page = reservedPages.takeFirst();
    } else {
        page = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    }
    ++pageCount;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    return page;
}

void CPdf::ReservePages(int count)
{
    for (int i = 0; pdf && i < count; ++i) {
        HPDF_Page reserved = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(reserved, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        reservedPages << reserved;
    }
}

void CPdf::AddPage()
{
    if (!pdf || !page)
        return;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 735, 20 - lineSize);
    PageShowText(page, QString::asprintf("(p.%u)", pageCount));
    HPDF_Page_EndText(page);
}

void CPdf::FreeDocument()
{
    if (pdf)
        HPDF_Free(pdf);
    pdf = nullptr;
    page = pageFirst = pageSecond = nullptr;
    textRuns.reset();
    pageCount = 0;
    reservedPages.clear();
    // Its fonts went with the document: a handle may come back as another font.
    byteWidths.clear();
}

namespace {

// libharu's save written straight into the file: its many small writes gathered into
// pieces, each passed through the Producer rewrite on its way. A report of a full
// memory is megabytes that need not first be saved into libharu's memory and read
// out of it again.
class PieceSink
{
public:
    PieceSink(WrittenFile* file, bool rewriteProducer) : file(file), rewriter(rewriteProducer) { piece.reserve(kPiece); }

    static HPDF_STATUS HPDF_STDCALL Write(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size)
    {
        static_cast<PieceSink*>(stream->attr)->Take(reinterpret_cast<const char*>(bytes), size);
        // A failed write is the file's, not the library's: the save runs on and nothing
        // is committed.
        return HPDF_OK;
    }

    // The last piece handed on; whether every byte reached the file.
    bool Finish()
    {
        Flush(true);
        return ok && written > 0;
    }

private:
    static constexpr size_t kPiece = 64 * 1024;

    void Take(const char* bytes, size_t size)
    {
        while (ok && size > 0) {
            const size_t n = std::min(size, kPiece - piece.size());
            piece.insert(piece.end(), bytes, bytes + n);
            bytes += n;
            size -= n;
            if (piece.size() == kPiece)
                Flush(false);
        }
    }

    void Flush(bool last)
    {
        if (!ok || (piece.empty() && !last))
            return;
        const char* ready = nullptr;
        const int n = rewriter.take(piece.data(), int(piece.size()), last, &ready);
        ok = file->write(ready, n);
        written += piece.size();
        piece.clear();
    }

    WrittenFile* file;
    CPdf::ProducerRewriter rewriter;
    std::vector<char> piece;
    size_t written = 0;
    bool ok = true;
};

}  // namespace

bool CPdf::SaveDocument(const QString& path, bool rewriteProducer, WrittenFile::Kind kind)
{
    const std::unique_ptr<WrittenFile> file = WrittenFile::of(kind, path);
    bool ok = pdf && haruError == 0 && file->open(nullptr);
    if (ok) {
        // The document's save stream is libharu's memory stream unless one is set: a
        // writer of ours takes its place for this save.
        PieceSink sink(file.get(), rewriteProducer);
        HPDF_Stream writer = HPDF_CallbackWriter_New(pdf->mmgr, &PieceSink::Write, &sink);
        ok = writer != nullptr;
        if (ok) {
            HPDF_Stream before = pdf->stream;
            pdf->stream = writer;
            ok = HPDF_SaveToStream(pdf) == HPDF_OK && haruError == 0;
            pdf->stream = before;
            HPDF_Stream_Free(writer);
        }
        ok = sink.Finish() && ok;
    }
    if (!ok && pdf)
        qDebug("PDF not saved to %s: libharu error 0x%04X", qPrintable(path), unsigned(haruError));
    FreeDocument();
    // Without a commit nothing is put at path.
    return ok && file->commit(nullptr);
}

QByteArray CPdf::ProducerRewriter::feed(const char* data, int size, bool last)
{
    const char* ready = nullptr;
    const int n = take(data, size, last, &ready);
    return QByteArray(ready, n);
}

int CPdf::ProducerRewriter::take(const char* data, int size, bool last, const char** ready)
{
    static_assert(sizeof(BRELVANA_HARU_PRODUCER) - 2 <= size_t(kKeep), "the Producer must fit what is kept back");
    // What was handed out last time goes; the part kept back moves to the front.
    pending.remove(0, handed);
    handed = 0;
    if (!active && pending.isEmpty()) {
        *ready = data;
        return size;
    }
    pending.append(data, size);
    if (active) {
        // The rewrite stops at the first zero byte (see RewriteProducer).
        char* bytes = pending.data();
        const void* zero = std::memchr(bytes, '\0', size_t(pending.size()));
        RewriteBytes(bytes, zero ? int(static_cast<const char*>(zero) - bytes) : pending.size(), true);
        if (zero)
            active = false;
    }
    // A text split between two pieces is found with the next one: keep back as many
    // bytes as the longest sought text less one.
    const int keep = (last || !active) ? 0 : qMin(pending.size(), kKeep);
    handed = pending.size() - keep;
    *ready = pending.constData();
    return handed;
}

namespace {

// Every occurrence, left to right, overwritten by a text of the same length: nothing
// moves and nothing is copied. The C library's search: it passes over a report's
// megabytes in a fraction of the time of a skip table.
void overwriteAll(char* data, int size, const QByteArray& from, const QByteArray& to)
{
    char* at = data;
    char* const end = data + size;
    while (void* found = memmem(at, size_t(end - at), from.constData(), size_t(from.size()))) {
        at = static_cast<char*>(found);
        std::memcpy(at, to.constData(), size_t(to.size()));
        at += from.size();
    }
}

}  // namespace

void CPdf::RewriteProducer(QByteArray* bytes, bool elapsed)
{
    // Only the part before the first zero byte: behind it lie image data whose
    // bytes must stay, and nothing may move so the cross-reference table holds.
    const int zero = bytes->indexOf('\0');
    RewriteBytes(bytes->data(), zero < 0 ? bytes->size() : zero, elapsed);
}

void CPdf::RewriteBytes(char* data, int size, bool elapsed)
{
    static const QByteArray producer = CPdfFieldLocator::producerText().toLatin1();
    static const QByteArray haru(BRELVANA_HARU_PRODUCER);
    if (elapsed)
        overwriteAll(data, size, QByteArrayLiteral("Elapsed"), QByteArrayLiteral("ELAPSED"));
    if (producer.size() == haru.size())
        overwriteAll(data, size, haru, producer);
}

namespace {
// A report this program wrote, read back for a rewrite: a plain file of a report's size.
constexpr qint64 kReportBound = 256 * 1024 * 1024;
}  // namespace

bool CPdf::ReformatPdfForEmbeddedJpg(const QString& path)
{
    QByteArray bytes;
    if (!InputFile::read(path, InputFile::LoggerPdf, kReportBound, &bytes))
        return false;
    RewriteProducer(&bytes);
    return WrittenFile::save(WrittenFile::Named, path, bytes, nullptr,
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

bool CPdf::SetDegreeInPdf(QString path)
{
    QByteArray bytes;
    if (!InputFile::read(path, InputFile::LoggerPdf, kReportBound, &bytes))
        return false;
    const QFileDevice::Permissions mode = QFileInfo(path).permissions();
    RewriteProducer(&bytes, false);
    return WrittenFile::save(WrittenFile::Named, path, bytes, nullptr, mode);
}
