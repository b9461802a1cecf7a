#include "cf0.h"

#include <QDebug>
#include <cmath>

CF0::CF0(unsigned seconds, double reference, double zValue)
    : interval(static_cast<double>(seconds)), referenceTemperature(reference), z(zValue)
{
}

double CF0::CalculateF0()
{
    result = sum;
    qDebug() << "f0Val:" << result;
    return result;
}
