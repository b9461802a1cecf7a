/*
 * Turns the running sum of weights into a mean kinetic temperature.
 */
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
    running = {0, 0};
    k = activationEnergy * 1000.0 / GasConstant;
    weights.clear();
}

double CMkt::CalculateMkt()
{
    const double n = static_cast<double>(static_cast<float>(running.count));
    // Inverts weightOf(): the logarithm of the mean weight is -k/T, which gives T in kelvin.
    result = -KelvinOffset - k / std::log(running.sum / n);
    return result;
}
