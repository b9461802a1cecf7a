#include "cpdf.h"
#include "inputfile.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "settingstruct.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QByteArrayMatcher>
#include <cstring>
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
    digitFonts.clear();
}

bool CPdf::SaveDocument(const QString& path, bool rewriteProducer, WrittenFile::Kind kind)
{
    // Read from libharu's memory stream in pieces straight into the file: a report
    // of a full memory is megabytes that need not be held twice.
    constexpr HPDF_UINT32 kPiece = 64 * 1024;
    bool ok = pdf && haruError == 0 && HPDF_SaveToStream(pdf) == HPDF_OK && haruError == 0;
    const std::unique_ptr<WrittenFile> file = WrittenFile::of(kind, path);
    if (ok) {
        const HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
        ProducerRewriter rewriter(rewriteProducer);
        QByteArray piece(int(kPiece), '\0');
        HPDF_UINT32 done = 0;
        ok = size > 0 && file->open(nullptr);
        while (ok && done < size) {
            HPDF_UINT32 read = qMin(kPiece, size - done);
            const HPDF_STATUS status = HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(piece.data()), &read);
            ok = read > 0 && (status == HPDF_OK || status == HPDF_STREAM_EOF);
            done += read;
            const char* ready = nullptr;
            if (ok) {
                const int n = rewriter.take(piece.constData(), int(read), done >= size, &ready);
                ok = file->write(ready, n);
            }
        }
        ok = ok && done == size;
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
// moves and nothing is copied.
void overwriteAll(char* data, int size, const QByteArray& from, const QByteArray& to)
{
    const QByteArrayMatcher matcher(from);
    for (int at = matcher.indexIn(data, size, 0); at >= 0; at = matcher.indexIn(data, size, at + from.size()))
        std::memcpy(data + at, to.constData(), size_t(to.size()));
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
