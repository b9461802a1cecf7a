#pragma once
// The values a configuration shows and stores in a logger's image: durations and their
// texts, hundredths, units, the battery's volts, the password and text fields, bits of
// a word. Format code: the configuration tab (ConfigTab) shows them, the drivers write
// them.
#include "imageblocks.h"

#include <QDateTime>
#include <QString>
#include <cstring>
#include <initializer_list>

class ConfigFields
{
public:
    static const QDate& durationOrigin();
    // A delay shown in a time editor: the time of day only, on the zero-duration date.
    static QDateTime timeOfDay(qint64 seconds);
    // Hundredths stored in a signed 16-bit field, truncated toward zero.
    static qint16 toHundredths(double v);
    static double toDisplay(double celsius, bool fahrenheit);
    static double toCelsius(double display, bool fahrenheit);

    // "(=008d 21h12m00s max.)" of a duration, with the translated format.
    static QString durationMaxText(qint32 seconds, const QString& format, int language);
    // The stop-delay text without its leading digit; empty when the duration is unknown.
    static QString stopDelayText(quint32 seconds, bool known, const QString& format, int language);
    // The duration texts of language 2 write the unit letters as "S", "M" and "T".
    static QString unitLettersBack(QString text);

    static QString volts(int vBatt);
    static QString voltsAndResistance(int vBatt, int resistance, int percent);

    // The password's coded field is rewritten whole.
    template <size_t N>
    static void storePassword(char (&field)[N], const QString& password)
    {
        std::memset(field, 0, N);
        if (!password.isEmpty())
            storeCoded(field, int(N), password);
    }

    static QString latin1Text(const char* field, int size);
    static bool endsWithAny(const QString& text, std::initializer_list<const char*> endings);
    static bool containsAny(const QString& text, std::initializer_list<const char*> parts);
    static void setBit(LeU32& word, quint32 bit, bool on);
    static void setBit(LeU16& word, quint16 bit, bool on);

private:
    static void storeCoded(char* field, int size, const QString& password);
};
