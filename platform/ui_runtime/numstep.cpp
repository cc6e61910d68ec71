// Rounded number steps.
#include "platform/ui_runtime/numstep.h"

#include <cmath>

double calcNumberStep(double, double step, int)
{
    if (!(step > 0) || !std::isfinite(step))
        return 0.0;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double unit = step / power;
    const double rounded = unit < 1.5 ? 1.0 : unit < 3.5 ? 2.0 : unit < 7.5 ? 5.0 : 10.0;
    return rounded * power;
}
