#include "cmkt.h"

#include <QtGlobal>

#include <cmath>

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
    weights.clear();
}

double CMkt::CalculateMkt()
{
    const double n = static_cast<double>(static_cast<float>(count));
    result = -KelvinOffset - k / std::log(sum / n);
    return result;
}
