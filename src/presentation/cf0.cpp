#include "cf0.h"

#include <QDebug>
#include <cmath>

CF0::CF0(unsigned seconds, double reference, double zValue)
    : interval(static_cast<double>(seconds)), referenceTemperature(reference), z(zValue)
{
}

void CF0::AddTempIntoF0(double temperature)
{
    lethality.append(std::pow(10.0, (temperature - referenceTemperature) / z));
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
