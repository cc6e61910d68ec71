// nchwsettings.cpp - the global check settings and their defaults.
#include "nachweise/model/nchwsettings.h"

NchwGlobalSettings Nchw_Settings = {
    0,
    4, 1, {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    0, 1, 1, 1, {1.3, 1.3, 1.0}, 0.6, {0.6, 0.7, 0.8, 0.9, 1.1},
    1, {300, 150, 200, 100, 200, 100},
    0,
};

void Reset_Nchw_Settings()
{
    Nchw_Settings = NchwGlobalSettings{
        0,
        4, 1, {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
        0, 1, 1, 1, {1.3, 1.3, 1.0}, 0.6, {0.6, 0.7, 0.8, 0.9, 1.1},
        1, {300, 150, 200, 100, 200, 100},
        0,
    };
}

double Kmod_DIN1052(int duration_class)
{
    if (duration_class < 0 || duration_class > 4) return 0.0;
    return Nchw_Settings.kmod[duration_class];
}
