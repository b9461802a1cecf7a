/*
 * Turns open recordings into guarded references to their driver objects and looks such references
 * up again in a list, by comparing drivers rather than positions.
 */
#include "recordingref.h"

#include "ckpod.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"

namespace Recordings {

RecordingRef refOf(const loggerStruct& rec)
{
    if (rec.m_v7Mu)
        return rec.m_v7Mu;
    if (rec.m_v7Lcd)
        return rec.m_v7Lcd;
    if (rec.m_v7LcdMu)
        return rec.m_v7LcdMu;
    if (rec.m_kPod)
        return rec.m_kPod;
    // With no driver set at all this is null too, which gives a null reference.
    return rec.m_q8;
}

int indexOf(const QList<loggerStruct>& list, const RecordingRef& ref)
{
    // A null guard (closed, or never a recording) matches nothing.
    if (ref.isNull())
        return -1;
    for (int i = 0; i < list.size(); ++i)
        if (refOf(list.at(i)) == ref)
            return i;
    return -1;
}

loggerStruct* find(QList<loggerStruct>& list, const RecordingRef& ref)
{
    const int index = indexOf(list, ref);
    // Points into the list itself, so use it before the list is changed.
    return index == -1 ? nullptr : &list[index];
}

RecordingRef at(const QList<loggerStruct>& list, int index)
{
    return index >= 0 && index < list.size() ? refOf(list.at(index)) : RecordingRef();
}

void deleteDriver(const loggerStruct& rec)
{
    // Deleting null does nothing, so pointers that are not set need no test.
    delete rec.m_v7Mu;
    delete rec.m_v7Lcd;
    delete rec.m_v7LcdMu;
    delete rec.m_kPod;
}

}  // namespace Recordings
