// global_options.cpp - the program's global options record and its defaults.
#include "app/options/global_options.h"

namespace {

// The two design codes' default check options, in field order.
const CheckOptions kDinDefaults = {3, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0.001, 3, 0};
const CheckOptions kEcDefaults = {3, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0.001, 3, 0};

IterationSettings Make_Template() {
    IterationSettings t{};
    t.maxIterations = 50;
    Set_Displacement_Tolerances(&t, 1e-7, 1e-7, 1e-7);
    Set_Force_Tolerances(&t, 1e-4, 1e-4, 1e-4);
    return t;
}

}  // namespace

void Set_Displacement_Tolerances(IterationSettings* it, double disp, double rot, double twist) {
    for (int i = 0; i < 3; ++i) it->disp_tol[i] = disp;
    for (int i = 3; i < 6; ++i) it->disp_tol[i] = rot;
    it->disp_tol[6] = twist;
}

void Set_Force_Tolerances(IterationSettings* it, double force, double moment, double bimoment) {
    for (int i = 0; i < 3; ++i) it->force_tol[i] = force;
    for (int i = 3; i < 6; ++i) it->force_tol[i] = moment;
    it->force_tol[6] = bimoment;
}

const IterationSettings& Iteration_Template() {
    static const IterationSettings t = Make_Template();
    return t;
}

const CheckOptions& Default_Check_Options(int code_number) { return code_number == 1 ? kEcDefaults : kDinDefaults; }

namespace {

// The options before any input file is read.
GlobalOptions Initial_Options() {
    GlobalOptions o{};
    o.gravityChoice = 2;
    o.gravityVector[0] = 0.0;
    o.gravityVector[1] = 0.0;
    o.gravityVector[2] = 1.0;
    o.autoDivision = 1;
    o.maxElementLength = 1.0;
    o.warpingLengthFactor = 1.0;
    o.elasticLengthFactor = 1.0;
    o.bucklingLengthFactor = 0.5;
    o.haunchDivisions = 3;
    o.maxResultPointDistance = 0.1;
    o.check = kEcDefaults;   // the initial options equal the Eurocode table
    o.iteration = Iteration_Template();
    o.calcFlags = 0x1F | CALC_WAGNER;
    o.normId = 1;
    return o;
}

// The record holds its initial values from the start of the program, so
// that everything selected before the input file is read (the design code
// of the start-up, the wizard's radio) sees the Eurocode.
GlobalOptions g_options = Initial_Options();

}  // namespace

GlobalOptions& Global_Options() { return g_options; }

void Reset_Global_Options() { g_options = Initial_Options(); }
