/*
 * Gives one interface to the logger-PDF range fields that four driver classes each keep for
 * themselves. The constructor matches the recording's device type to a row of kEntries, and the
 * other methods go through that row's function pointers. Nothing is cached but the row and the
 * recording pointer: reads and writes go straight to the driver's fields, so the recording and its
 * driver must outlive the object's use. Where no row matches or the driver is null, the accessors
 * give null pointers and the remaining calls do nothing or return defaults.
 */
#include "pdfrange.h"

#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"
#include "loggertype.h"

namespace {

// Drivers keep the range as pdfRangeStart/End/Max/Min/Manual[2].
template <class Driver>
PdfRange::Fields rangeFields(Driver* d, int c)
{
    return {&d->pdfRangeStart[c], &d->pdfRangeEnd[c], &d->pdfRangeMax[c], &d->pdfRangeMin[c], &d->pdfRangeManual[c]};
}

// Two-channel drivers scale each channel; single-channel drivers take no argument.
template <class Driver>
void recomputeTwoChannels(Driver* d, int c)
{
    d->pdfRangeStart[c] = d->Rtcc2DateTimeControl(d->image.recStartRtcc);
    d->pdfRangeEnd[c] = d->Rtcc2DateTimeControl(d->image.recStopRtcc);
    // Both channels share graphYMax and graphYMin, so the scale has to be copied out before the
    // next channel is calculated.
    d->CalculateGraphPdf(c);
    d->pdfRangeMax[c] = d->graphYMax;
    d->pdfRangeMin[c] = d->graphYMin;
}

template <class Driver>
void recomputeOneChannel(Driver* d, int c)
{
    d->pdfRangeStart[c] = d->Rtcc2DateTimeControl(d->image.recStartRtcc);
    d->pdfRangeEnd[c] = d->Rtcc2DateTimeControl(d->image.recStopRtcc);
    // The calculation takes no channel here; c just picks the slot the result is stored in.
    d->CalculateGraphPdf();
    d->pdfRangeMax[c] = d->graphYMax;
    d->pdfRangeMin[c] = d->graphYMin;
}

// The functions dereference the driver without a check, which is why the constructor calls
// hasDriver() before it picks a row.
const PdfRange::Entry kEntries[] = {
    {LoggerTypeV7LcdMu,
     [](loggerStruct* log, int c) { return rangeFields(log->m_v7LcdMu, c); },
     [](loggerStruct* log) { return (log->m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel) ? 2 : 1; },
     [](loggerStruct* log, int c) { recomputeTwoChannels(log->m_v7LcdMu, c); }},
    {LoggerTypeV7Lcd,
     [](loggerStruct* log, int c) { return rangeFields(log->m_v7Lcd, c); },
     [](loggerStruct*) { return 1; },
     [](loggerStruct* log, int c) { recomputeOneChannel(log->m_v7Lcd, c); }},
    {LoggerTypeV7Mu,
     [](loggerStruct* log, int c) { return rangeFields(log->m_v7Mu, c); },
     [](loggerStruct* log) { return (log->m_v7Mu->image.status & v7MuStatus::HumChannel) ? 2 : 1; },
     [](loggerStruct* log, int c) { recomputeTwoChannels(log->m_v7Mu, c); }},
    {LoggerTypeKPod,
     [](loggerStruct* log, int c) { return rangeFields(log->m_kPod, c); },
     [](loggerStruct*) { return 1; },
     [](loggerStruct* log, int c) { recomputeOneChannel(log->m_kPod, c); }},
};

// Must name the same types as kEntries: a type with a row there but no case here falls to the
// default and gets no range.
bool hasDriver(const loggerStruct* log)
{
    switch (log->loggerType) {
    case LoggerTypeV7Mu: return log->m_v7Mu != nullptr;
    case LoggerTypeV7Lcd: return log->m_v7Lcd != nullptr;
    case LoggerTypeV7LcdMu: return log->m_v7LcdMu != nullptr;
    case LoggerTypeKPod: return log->m_kPod != nullptr;
    default: return false;
    }
}

}  // namespace

PdfRange::PdfRange(loggerStruct* log) : m_log(log)
{
    if (!log || !hasDriver(log))
        return;
    for (const Entry& e : kEntries) {
        if (e.loggerType == log->loggerType)
            m_entry = &e;
    }
}

int PdfRange::ChannelsAtOpen() const { return m_entry ? m_entry->channelsAtOpen(m_log) : 0; }

PdfRange::Fields PdfRange::fields(int channel) const
{
    // The driver arrays are used with two slots, for single-channel models too, so channel 1 is
    // accepted even where ChannelsAtOpen() gives 1.
    if (!m_entry || channel < 0 || channel > 1)
        return {nullptr, nullptr, nullptr, nullptr, nullptr};
    return m_entry->fields(m_log, channel);
}

QDateTime* PdfRange::Start(int channel) const { return fields(channel).start; }
QDateTime* PdfRange::End(int channel) const { return fields(channel).end; }
double* PdfRange::Max(int channel) const { return fields(channel).max; }
double* PdfRange::Min(int channel) const { return fields(channel).min; }
bool* PdfRange::Manual(int channel) const { return fields(channel).manual; }

// Overwrites the stored range whatever the manual flag says, so a caller that wants to keep manual
// limits must check Manual() first.
void PdfRange::Recompute(int channel) const
{
    if (m_entry && channel >= 0 && channel <= 1)
        m_entry->recompute(m_log, channel);
}

// Without a range the result keeps its defaults: null date-times, zero limits and manual off.
PdfRange::Values PdfRange::Read() const
{
    Values v;
    for (int c = 0; c < 2 && m_entry; ++c) {
        const Fields f = fields(c);
        v.start[c] = *f.start;
        v.end[c] = *f.end;
        v.max[c] = *f.max;
        v.min[c] = *f.min;
        v.manual[c] = *f.manual;
    }
    return v;
}

// Both slots are written as given, with no check that min lies below max.
void PdfRange::Write(const Values& v) const
{
    for (int c = 0; c < 2 && m_entry; ++c) {
        const Fields f = fields(c);
        *f.start = v.start[c];
        *f.end = v.end[c];
        *f.max = v.max[c];
        *f.min = v.min[c];
        *f.manual = v.manual[c];
    }
}
