#pragma once
// What the graph reads of a recording's driver: the memory image's bytes (whatever
// form the driver keeps them in), its comment and the image fields by model.
#include "loggerstruct.h"
#include "recordedtrip.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <type_traits>
#include <utility>

namespace plotimage {

template <typename T, typename = void>
struct HasComment : std::false_type {};
template <typename T>
struct HasComment<T, std::void_t<decltype(std::declval<T>().comment)>> : std::true_type {};

template <typename T>
QByteArray bytesOf(const T& image)
{
    if constexpr (std::is_same<T, QByteArray>::value)
        return image;
    else
        return QByteArray(reinterpret_cast<const char*>(&image), int(sizeof image));
}

template <typename D>
QByteArray driverImage(const D* driver)
{
    return driver ? bytesOf(driver->image) : QByteArray();
}

template <typename D>
QString driverComment(const D* driver)
{
    if constexpr (HasComment<D>::value)
        return driver ? driver->comment : QString();
    else
        return QString();
}

// The memory image of the recording as recorded (the driver's when nothing is kept);
// empty without a driver.
QByteArray Image(const loggerStruct* recording);
// The comment of the recording file; empty when none or the driver keeps none.
QString Comment(const loggerStruct* recording);

// Little-endian fields; 0 beyond the image.
inline quint8 U8(const QByteArray& image, int offset)
{
    return offset >= 0 && offset < image.size() ? quint8(image.at(offset)) : 0;
}
inline quint16 U16(const QByteArray& image, int offset)
{
    return offset >= 0 && offset + 2 <= image.size() ? qFromLittleEndian<quint16>(image.constData() + offset) : 0;
}
inline qint16 I16(const QByteArray& image, int offset) { return qint16(U16(image, offset)); }
inline quint32 U32(const QByteArray& image, int offset)
{
    return offset >= 0 && offset + 4 <= image.size() ? qFromLittleEndian<quint32>(image.constData() + offset) : 0;
}
// NUL-terminated 8-bit text of at most width bytes.
QString Text(const QByteArray& image, int offset, int width);

// Model fields the graph reads.
struct Layout
{
    int name = -1, serial = -1, description = -1;  // -1: none
    int bookmarkCount = -1, bookmarkPos = -1;
};
Layout LayoutOf(quint16 loggerType);

// Model names whose missing samples read -50.0 instead of -300.0.
inline bool LowLimitModel(const loggerStruct* r)
{
    const QString name = RecordedTrip::name(*r);
    return name.endsWith("E") || name.endsWith("T1");
}
// High-temperature multi-use models: their second channel may be an ambient temperature.
inline bool HighTemperatureModel(const loggerStruct* r)
{
    const QString name = RecordedTrip::name(*r);
    return name.endsWith("HT") || name.endsWith("HR Peak T");
}

// A multi-sensor LCD recording whose second series is light (light without humidity).
bool SecondIsLight(const loggerStruct* recording);

// The statistics fields of a recording's second channel: the multi-sensor LCD driver
// keeps them in the humidity fields (the light fields for light, which hold no extreme
// values, only their indexes: null), the other drivers in the second-temperature
// fields (the multi-use humidity average in the humidity one).
struct SecondStatistics
{
    double* maximum;
    double* minimum;
    double* average;
    int* indexMax;
    int* indexMin;
};
SecondStatistics SecondChannel(loggerStruct* recording);

// Bookmark count (as stored) and positions of the recording's image.
int BookmarkCount(const loggerStruct* recording);
quint16 BookmarkPosition(const loggerStruct* recording, int index);

}  // namespace plotimage
