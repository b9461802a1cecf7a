#include "cf0.h"

#include <QDebug>
#include <cmath>
#include <cstring>

CF0::CF0(unsigned seconds, double reference, double zValue)
    : interval(static_cast<double>(seconds)), referenceTemperature(reference), z(zValue)
{
    for (Cached& c : cache)
        c = {std::nan(""), 0.0};
}

void CF0::AddTempIntoF0(double temperature)
{
    quint64 bits;
    std::memcpy(&bits, &temperature, sizeof bits);
    Cached& c = cache[(bits ^ (bits >> 29) ^ (bits >> 41)) % CacheSize];
    if (c.temperature != temperature) {
        c.temperature = temperature;
        c.lethality = std::pow(10.0, (temperature - referenceTemperature) / z);
    }
    if (count > 0)
        sum += ((lastLethality + c.lethality) * 0.5) * interval;
    lastLethality = c.lethality;
    ++count;
}

double CF0::CalculateF0()
{
    result = sum;
    qDebug() << "f0Val:" << result;
    return result;
}
