// nchwsettings.h - the global check settings of the check editor, which the
// checks section carries in its last lines ("Snow:", "Para:", "Holz:",
// "more:", "rest:"), with their defaults at program start.
#pragma once

struct NchwGlobalSettings {
    int snow;                 // 1: the structure stands above 1000 m
    int principle;            // DIN 18800 checks: 4 main/secondary, 1 leading/accompanying
    int gamma_choice;         // DIN 1055-100 gamma(G) choice 1, 2, 3
    double gamma_cs[8];       // gamma_c, gamma_s: persistent, accidental, fatigue, seismic
    int service_class;        // 0..2
    int std_gamma_m;          // timber material factors standard
    int std_kmod;             // modification factors standard
    int holz4;                // carried unchanged
    double gamma_m[3];        // persistent, seismic, accidental
    double kdef;
    double kmod[5];           // permanent, long, medium, short, very short
    int use_recommended;      // "more:" flag
    double limits[6];         // deflection limits as span divisors
    int auto_mask;            // automatic extremisation rules
};

extern NchwGlobalSettings Nchw_Settings;
void Reset_Nchw_Settings();

// k_mod of a load-duration class 0..4 from the settings (0 outside).
double Kmod_DIN1052(int duration_class);
