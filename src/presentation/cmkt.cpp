#include "cmkt.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>

namespace {
constexpr double GasConstant = 8.3144;
// 273.15 as the single-precision constant the published figures were computed with.
constexpr double KelvinOffset = static_cast<double>(273.15f);
}  // namespace

CMkt::CMkt(double energy) : activationEnergy(energy)
{
    Reset();
}

void CMkt::Reset()
{
    result = 0;
    sum = 0;
    count = 0;
    k = activationEnergy * 1000.0 / GasConstant;
    // No temperature is NaN-equal to anything: every slot starts empty.
    for (Cached& c : cache)
        c = {std::nan(""), 0.0};
}

double CMkt::weight(double temperature)
{
    quint64 bits;
    std::memcpy(&bits, &temperature, sizeof bits);
    Cached& c = cache[(bits ^ (bits >> 29) ^ (bits >> 41)) % CacheSize];
    if (c.temperature != temperature) {
        c.temperature = temperature;
        c.weight = std::exp(-k / (temperature + KelvinOffset));
    }
    return c.weight;
}

void CMkt::AddTempIntoMkt(double temperature)
{
    sum += weight(temperature);
    ++count;
}

double CMkt::CalculateMkt()
{
    const double n = static_cast<double>(static_cast<float>(count));
    result = -KelvinOffset - k / std::log(sum / n);
    return result;
}
