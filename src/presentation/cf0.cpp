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
    lethality.append(c.lethality);
}

double CF0::CalculateF0()
{
    double f0 = 0;
    for (int i = 0; i + 1 < lethality.size(); ++i)
        f0 += ((lethality[i] + lethality[i + 1]) * 0.5) * interval;
    result = f0;
    qDebug() << "f0Val:" << result;
    return result;
}
