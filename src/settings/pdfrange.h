#pragma once
// The manual logger-PDF graph range of one recording, reached through the driver
// its device type names. A model with a PDF range adds one row to the table in
// pdfrange.cpp; every other model, and no recording, has no range.
#include <QDateTime>

struct loggerStruct;

class PdfRange
{
public:
    explicit PdfRange(loggerStruct* log);

    // The recording has a range (its driver keeps range fields).
    bool IsValid() const { return m_entry != nullptr; }
    // Channels (1 or 2) whose limits are set and whose automatic range is refreshed
    // when the preferences open.
    int ChannelsAtOpen() const;
    // Channel 0 or 1; null pointers without a range.
    QDateTime* Start(int channel) const;
    QDateTime* End(int channel) const;
    double* Max(int channel) const;
    double* Min(int channel) const;
    bool* Manual(int channel) const;
    // The automatic range of a channel: x from the image's recording start and stop clock
    // records, y from the driver's logger-PDF graph scale.
    void Recompute(int channel) const;

    // The range of both channels as values, for a dialog that edits a copy and writes
    // it back after its exec() into the recording looked up again.
    struct Values
    {
        QDateTime start[2], end[2];
        double max[2] = {0, 0}, min[2] = {0, 0};
        bool manual[2] = {false, false};
    };
    Values Read() const;
    void Write(const Values& values) const;

    // Range fields of one driver, per channel.
    struct Fields
    {
        QDateTime* start;
        QDateTime* end;
        double* max;
        double* min;
        bool* manual;
    };
    struct Entry
    {
        int loggerType;
        Fields (*fields)(loggerStruct*, int channel);
        int (*channelsAtOpen)(loggerStruct*);
        void (*recompute)(loggerStruct*, int channel);
    };

private:
    Fields fields(int channel) const;

    loggerStruct* m_log;
    const Entry* m_entry = nullptr;
};
