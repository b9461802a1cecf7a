/*
 * Starts the lethality sum at zero and hands it out as F0.
 */
#include "cf0.h"

#include <cmath>

CF0::CF0(unsigned seconds, double reference, double zValue)
    : referenceTemperature(reference), z(zValue), running{0, 0, 0, static_cast<double>(seconds)}
{
}

double CF0::CalculateF0()
{
    result = running.sum;
    return result;
}
