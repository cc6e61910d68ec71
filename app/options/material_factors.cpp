// material_factors.cpp - gamma_M of the checks from the check type and the
// active national annex.
#include "app/options/material_factors.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3.h"

namespace {

// EN 1993-1-1 recommended values stand in until an annex is loaded; the
// accidental situation uses 1.0 for both.
constexpr Material_GammaM kDefaults = {1.0, 1.1, 1.0, 1.0};
Material_GammaM g_gamma = kDefaults;

int Walk_Apply(Nachweis* check, int*, void*) { return Apply_GammaM_To_Nachweis(check); }

}  // namespace

const Material_GammaM& Current_GammaM() { return g_gamma; }

void Load_NAD_GammaM() {
    g_gamma = kDefaults;
    if (const NAD_EC3_Parameter* ec3 = Get_NAD_EC3()) {
        g_gamma.gamma_M0 = ec3->EC3_1.gamma_M0;
        g_gamma.gamma_M1 = ec3->EC3_1.gamma_M1;
        g_gamma.gamma_M0_acc = ec3->EC3_1.gamma_M0_acc;
        g_gamma.gamma_M1_acc = ec3->EC3_1.gamma_M1_acc;
    }
}

void Apply_NAD_GammaM() {
    Load_NAD_GammaM();
    if (Current_Nachweisgruppe) Walk_Nachweise(Current_Nachweisgruppe, Walk_Apply, nullptr);
}

Nachweisdaten* Set_Analysis_GammaM(Nachweisdaten* data) {
    if (!data || data->n_real < 1 || !data->reals) return data;
    double r0 = 1.0, r1 = 1.0;
    switch (data->typ) {
        case 11: case 12:
            // DIN 18800 checks carry their own gamma_M of 1.1
            r0 = r1 = 1.1;
            break;
        case 211: {
            bool stability = data->n_int > 0 && data->ints && data->ints[0] != 0;
            r0 = stability ? g_gamma.gamma_M1 : g_gamma.gamma_M0;
            r1 = stability ? g_gamma.gamma_M1_acc : g_gamma.gamma_M0_acc;
            break;
        }
        case 212:
            r0 = g_gamma.gamma_M1;
            r1 = g_gamma.gamma_M1_acc;
            break;
        default:
            break;
    }
    data->reals[0] = r0;
    if (data->n_real > 1) data->reals[1] = r1;
    return data;
}

int Apply_GammaM_To_Nachweis(Nachweis* check) {
    if (check) Set_Analysis_GammaM(Get_Nachweisdaten(check));
    return 1;
}
