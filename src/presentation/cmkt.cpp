#include "cmkt.h"

#include <cmath>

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
}

void CMkt::AddTempIntoMkt(double temperature)
{
    sum += std::exp(-k / (temperature + KelvinOffset));
    ++count;
}

double CMkt::CalculateMkt()
{
    const double n = static_cast<double>(static_cast<float>(count));
    result = -KelvinOffset - k / std::log(sum / n);
    return result;
}
