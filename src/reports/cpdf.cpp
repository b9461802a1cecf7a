#include "cpdf.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "settingstruct.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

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
    page = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    return page;
}

void CPdf::AddPage()
{
    if (!pdf || !page)
        return;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 735, 20 - lineSize);
    HPDF_Page_ShowText(page, QString::asprintf("(p.%u)", pdf->cur_page_num).toLatin1().constData());
    HPDF_Page_EndText(page);
}

void CPdf::FreeDocument()
{
    if (pdf)
        HPDF_Free(pdf);
    pdf = nullptr;
    page = pageFirst = pageSecond = nullptr;
}

namespace {

// Whole file through QSaveFile: the target is replaced only by a complete write.
bool writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {})
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    if (permissions && !file.setPermissions(permissions))
        return false;
    return file.commit();
}

}  // namespace

bool CPdf::SaveDocument(const QString& path, bool rewriteProducer)
{
    QByteArray bytes;
    bool ok = pdf && haruError == 0 && HPDF_SaveToStream(pdf) == HPDF_OK && haruError == 0;
    if (ok) {
        const HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
        bytes.resize(int(size));
        HPDF_UINT32 read = size;
        const HPDF_STATUS status = HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
        ok = size > 0 && read == size && (status == HPDF_OK || status == HPDF_STREAM_EOF);
    }
    if (!ok && pdf)
        qDebug("PDF not saved to %s: libharu error 0x%04X", qPrintable(path), unsigned(haruError));
    FreeDocument();
    if (!ok)
        return false;
    if (rewriteProducer)
        RewriteProducer(&bytes);
    return writeWhole(path, bytes);
}

void CPdf::RewriteProducer(QByteArray* bytes)
{
    // Only the part before the first zero byte: behind it lie image data whose
    // bytes must stay, and nothing may move so the cross-reference table holds.
    const int zero = bytes->indexOf('\0');
    const int limit = zero < 0 ? bytes->size() : zero;
    QByteArray head = bytes->left(limit);
    head.replace("Elapsed", "ELAPSED");
    head.replace(BRELVANA_HARU_PRODUCER, CPdfFieldLocator::producerText().toLatin1());
    bytes->replace(0, limit, head);
}

bool CPdf::ReformatPdfForEmbeddedJpg(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    in.close();
    RewriteProducer(&bytes);
    return writeWhole(path, bytes, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}
