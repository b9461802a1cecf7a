#pragma once
// The trip of a recording as its logger wrote it. The configuration tab edits the
// driver's memory image for the logger's next trip; the header the recording was read
// with is kept in the recording itself (loggerStruct::recordedHeader), and whatever
// shows or writes the trip (decoding, alarms and statistics, data table, graph,
// exports, reports, the recording file) reads that header. A recording made here
// (New) has none: its image is all there is of it.
#include "loggerstruct.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <cstring>

class RecordedTrip
{
public:
    // Keeps the driver's image as the recorded header, once the recording has been read
    // and decoded.
    static void keep(loggerStruct* rec);
    // The header as recorded; the driver's image when none is kept; empty without a driver.
    static QByteArray header(const loggerStruct& rec);
    // The header as shown: the view of the trip shown in trip mode, else the header as
    // recorded.
    static QByteArray shown(const loggerStruct& rec);
    // Shows trip (-1: the whole recording) of a recording in trip mode that has trips, as
    // a row of the tree of recordings asks: the trip's view is made from the header as
    // recorded, and stays a view. Nothing for any other recording.
    static void showTrip(loggerStruct* rec, int trip);
    // Model name and serial number as the header holds them (Latin-1); the record's texts,
    // which follow the configuration tab, when none is kept.
    static QString name(const loggerStruct& rec);
    static QString serial(const loggerStruct& rec);
    // The serial the logger itself answers to now (server requests about the logger):
    // the one last given to it, else the recorded one.
    static QString loggerSerial(const loggerStruct& rec)
    {
        return rec.loggerSerial.isEmpty() ? serial(rec) : rec.loggerSerial;
    }
    // The same as a model's image record; the image given when none is kept.
    template <class Image>
    static Image headerAs(const loggerStruct& rec, const Image& image)
    {
        return as(rec.recordedHeader, image);
    }
    // The header as shown, as a model's image record.
    template <class Image>
    static Image shownAs(const loggerStruct& rec, const Image& image)
    {
        return as(rec.tripView.isEmpty() ? rec.recordedHeader : rec.tripView, image);
    }

    // While it lives, the drivers of the recordings hold their recorded headers in place
    // of the tab's edits, and the records their recorded model names and serials: what
    // runs meanwhile reads and evaluates the trip as recorded, and what it changes of the
    // trip (reassessment window, recovered count, alarm counters, statistics, a file read
    // again) stays in the recorded header. The edits come back at the end. The recordings
    // must stay where they are meanwhile, and a driver already held by an enclosing one
    // is left to it.
    // A recording that shows one of its trips (trip mode) holds that trip's view: what
    // runs meanwhile shows, reports or saves that trip, and the view it leaves stays the
    // view, never the recorded header. Whole: the recorded header instead, and the
    // recording writes itself whole (the rewrite of the file it was opened from); the
    // trip shown is shown again at the end.
    enum Hold { Shown, Whole };
    explicit RecordedTrip(loggerStruct* rec, Hold how = Shown);
    explicit RecordedTrip(const QList<loggerStruct*>& recs);
    ~RecordedTrip();
    RecordedTrip(const RecordedTrip&) = delete;
    RecordedTrip& operator=(const RecordedTrip&) = delete;

private:
    template <class Image>
    static Image as(const QByteArray& kept, const Image& image)
    {
        if (kept.size() != int(sizeof(Image)))
            return image;
        Image out;
        std::memcpy(static_cast<void*>(&out), kept.constData(), sizeof out);
        return out;
    }
    struct Held
    {
        loggerStruct* rec;
        uchar* image;
        int size;
        QByteArray edits;
        QString name, serial;
        int setAside;  // Whole: the trip shown meanwhile set aside, else -1
    };
    void hold(loggerStruct* rec, Hold how);
    QVector<Held> held;
};
