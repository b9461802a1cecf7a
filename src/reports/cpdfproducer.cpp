// The Producer rewrite of a full report, made where the texts it changes are: each
// text shown on a page whose content lies before the file's first zero byte is
// rewritten as it is written, and at saving only the objects other than those pages'
// content are read, up to the first zero byte. The bytes are those the rewrite of the
// whole saved file made (RewriteProducer), and the file is not read through for them.
#include "cpdf.h"

#include <hpdf_doc.h>
#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <cstring>

namespace {

// The bytes [from, to) of a memory stream, or an empty array when it does not hold them.
QByteArray streamBytes(HPDF_Stream stream, HPDF_UINT from, HPDF_UINT to)
{
    QByteArray bytes;
    const HPDF_UINT piece = HPDF_MemStream_GetBufSize(stream);
    if (piece == 0 || to <= from)
        return bytes;
    bytes.reserve(int(to - from));
    for (HPDF_UINT at = from; at < to;) {
        HPDF_UINT length = 0;
        const HPDF_BYTE* data = HPDF_MemStream_GetBufPtr(stream, at / piece, &length);
        const HPDF_UINT offset = at % piece;
        if (!data || offset >= length)
            return QByteArray();
        const HPDF_UINT n = qMin(length - offset, to - at);
        bytes.append(reinterpret_cast<const char*>(data + offset), int(n));
        at += n;
    }
    return bytes;
}

void putStreamBytes(HPDF_Stream stream, HPDF_UINT from, const QByteArray& bytes)
{
    const HPDF_UINT piece = HPDF_MemStream_GetBufSize(stream);
    const HPDF_UINT to = from + HPDF_UINT(bytes.size());
    for (HPDF_UINT at = from; piece && at < to;) {
        HPDF_UINT length = 0;
        HPDF_BYTE* data = HPDF_MemStream_GetBufPtr(stream, at / piece, &length);
        const HPDF_UINT offset = at % piece;
        if (!data || offset >= length)
            return;
        const HPDF_UINT n = qMin(length - offset, to - at);
        std::memcpy(data + offset, bytes.constData() + (at - from), n);
        at += n;
    }
}

// The bytes [from, to) of the stream rewritten; whether a zero byte ended them.
bool rewriteStream(HPDF_Stream stream, HPDF_UINT from, HPDF_UINT to)
{
    QByteArray bytes = streamBytes(stream, from, to);
    const QByteArray before = bytes;
    CPdf::RewriteProducer(&bytes);
    if (bytes != before)
        putStreamBytes(stream, from, bytes);
    return bytes.contains('\0');
}

HPDF_Stream contentStream(HPDF_Page page)
{
    return page ? static_cast<HPDF_PageAttr>(page->attr)->stream : nullptr;
}

}  // namespace

void CPdf::NoteObjects()
{
    if (!pdf || !pdf->xref)
        return;
    const HPDF_List entries = pdf->xref->entries;
    for (; objectsSeen < int(entries->count); ++objectsSeen) {
        const auto entry = static_cast<HPDF_XrefEntry>(HPDF_List_ItemAt(entries, HPDF_UINT(objectsSeen)));
        const auto header = entry ? static_cast<const HPDF_Obj_Header*>(entry->obj) : nullptr;
        if (!header || (header->obj_class & HPDF_OCLASS_ANY) != HPDF_OCLASS_DICT)
            continue;
        // A stream other than a page's content (a picture, a font file) may hold zero bytes.
        const auto dict = static_cast<HPDF_Dict>(entry->obj);
        if (dict->stream && !contentStreams.contains(dict))
            binarySeen = true;
    }
}

void CPdf::NotePage(HPDF_Page added)
{
    const auto contents = static_cast<HPDF_PageAttr>(added->attr)->contents;
    contentStreams.insert(contents);
    if (rewrites && !binarySeen && contents && contents->filter == HPDF_STREAM_FILTER_NONE) {
        rewrittenPages.insert(added);
        rewrittenContents.insert(contents);
    }
    NoteObjects();
}

HPDF_UINT CPdf::ContentSize(HPDF_Page target) const
{
    const HPDF_Stream stream = contentStream(target);
    return stream ? stream->size : 0;
}

void CPdf::RewriteShown(HPDF_Page target, HPDF_UINT from)
{
    if (rewrittenPages.contains(target))
        rewriteStream(contentStream(target), from, ContentSize(target));
}

void CPdf::ShowRuns(HPDF_Page target, const CPdfTextRuns::Runs& runs)
{
    bool sought = false;
    for (const CPdfTextRuns::Run& run : runs)
        sought = sought || SoughtBytes(run.bytes.constData(), run.bytes.size());
    const HPDF_UINT from = sought ? ContentSize(target) : 0;
    CPdfTextRuns::Show(target, runs);
    if (sought)
        RewriteShown(target, from);
}

bool CPdf::RewriteSaved()
{
    // The objects in the order written, each up to where the next starts; the pages'
    // content rewritten as drawn holds no zero byte (libharu writes its strings escaped).
    const HPDF_Xref xref = pdf->xref;
    if (!xref || xref->prev || xref->start_offset != 0 || !pdf->stream)
        return false;
    const HPDF_List entries = xref->entries;
    for (HPDF_UINT i = 1; i < entries->count; ++i) {
        const auto entry = static_cast<HPDF_XrefEntry>(HPDF_List_ItemAt(entries, i));
        const auto next = i + 1 < entries->count ? static_cast<HPDF_XrefEntry>(HPDF_List_ItemAt(entries, i + 1)) : nullptr;
        const HPDF_UINT to = next ? next->byte_offset : xref->addr;
        if (!entry || to < entry->byte_offset)
            return false;
        if (rewrittenContents.contains(entry->obj))
            continue;
        if (rewriteStream(pdf->stream, entry->byte_offset, to))
            break;
    }
    return true;
}
