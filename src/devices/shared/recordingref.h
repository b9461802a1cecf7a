#pragma once
// The identity of an open recording: a guarded pointer to its driver object (each
// recording has its own). It is never reused: once the recording is closed and its
// driver deleted it is null, and matches no recording opened later at the same address.
// Whatever let events run (a dialog's exec(), a prompt, a countdown) keeps this and
// looks its recording up again before it acts.
#include <QList>
#include <QObject>
#include <QPointer>

struct loggerStruct;

using RecordingRef = QPointer<QObject>;

namespace Recordings {

// The identity of a recording; null for one without a driver.
RecordingRef refOf(const loggerStruct& rec);
// Index of the recording of that identity in list; -1 once it was closed.
int indexOf(const QList<loggerStruct>& list, const RecordingRef& ref);
// The recording of that identity in list; null once it was closed.
loggerStruct* find(QList<loggerStruct>& list, const RecordingRef& ref);
// The identity of list's recording at index; null when index is outside it.
RecordingRef at(const QList<loggerStruct>& list, int index);
// Deletes the driver of a recording that leaves every list.
void deleteDriver(const loggerStruct& rec);

}  // namespace Recordings
