// material_factors.h - the material partial factors gamma_M of the checks:
// the four process-wide values from the active national annex and the rule
// that sets the two reals (persistent/transient and accidental situation)
// of every check data record from its check type.
#pragma once

struct Nachweis;
struct Nachweisdaten;

struct Material_GammaM {
    double gamma_M0, gamma_M1;            // persistent and transient situations
    double gamma_M0_acc, gamma_M1_acc;    // accidental situation
};

// The values in force (defaults 1.0, 1.1, 1.0, 1.0 until loaded).
const Material_GammaM& Current_GammaM();

// Defaults, then the EN 1993-1-1 factors of the active annex when it has them.
void Load_NAD_GammaM();
// Load_NAD_GammaM, then the factor rule on every check of the current group.
void Apply_NAD_GammaM();
// The factor rule on one record (nothing without reals); answers the record.
Nachweisdaten* Set_Analysis_GammaM(Nachweisdaten* data);
// The same on a check's data record; always 1 so that a walk goes on.
int Apply_GammaM_To_Nachweis(Nachweis* check);
