// global_options.h - the component-wide settings of the analysis and of the
// member checks (design code, self-weight direction, effects included,
// iteration limits, element division, cross-section checks), one record for
// the program, stored in the block "globale Daten" of the input file.
#pragma once

struct CheckOptions {
    int checkMethod;          // 0 elastic, 1 partial internal forces, 2 strain iteration, 3 extended method
    int dinNormalStress;      // DIN 18800 Gl. 31
    int dinShearStress;       // Gl. 32
    int dinEquivalentStress;  // Gl. 33
    int dinLocalPlasticity;   // locally limited plastification
    int dinEl747, dinEl749, dinEl750;
    int noMomentLimit;        // El. 755 limit moments not applied
    int limitCt;              // grenz (c/t) applies
    int tsvThreePlate;        // partial-internal-forces method for three-plate sections
    int noShearIteration;     // strain iteration without iterating the shear utilisation
    double iterationAccuracy; // accuracy of the strain iteration
    int plasticMethodWord;    // low 16 bits: last plastic method; bits 16-18: options of the extended method
    int exAccuracy;           // accuracy of the extended method (1..10, else 3)
};

// Tolerances per component: ux uy uz phix phiy phiz twist (displacements)
// and N Vy Vz Mx My Mz bimoment (forces), each group with four spare slots.
struct IterationSettings {
    int maxIterations;
    int reserved;
    double disp_tol[7];
    double disp_spare[4];
    double force_tol[7];
    double force_spare[4];
};

struct GlobalOptions {
    int gravityChoice;            // 0 X, 1 Y, 2 Z, 3 gravityVector
    double gravityVector[3];
    int autoDivision;             // 1: the program divides the sections itself
    double maxElementLength;      // m
    double warpingLengthFactor;
    double elasticLengthFactor;
    double bucklingLengthFactor;
    int haunchDivisions;
    double maxResultPointDistance;   // m
    CheckOptions check;
    IterationSettings iteration;
    int calcFlags;                // bits 0-4 DOFs (4 warping), 28 Wagner, 29 imperfections in deformations
    int normId;                   // 0 DIN 18800, 1 Eurocode
};

constexpr int CALC_WARPING = 1 << 4;
constexpr int CALC_WAGNER = 1 << 28;
constexpr int CALC_IMPERFECT_DEFORMATIONS = 1 << 29;

GlobalOptions& Global_Options();
// Every field to its value before any input file is read.
void Reset_Global_Options();
// The built-in iteration template (50 passes, 1e-7 and 1e-4).
const IterationSettings& Iteration_Template();
// The check-option default table of a design code (1 Eurocode, else DIN 18800).
const CheckOptions& Default_Check_Options(int code_number);

// Sets every member of a tolerance group (0..2 displacements, 3..5
// rotations, 6 twist; force groups alike) the way the input file stores them:
// one value for ux/uy/uz, one for the three rotations, one for the twist.
void Set_Displacement_Tolerances(IterationSettings* it, double disp, double rot, double twist);
void Set_Force_Tolerances(IterationSettings* it, double force, double moment, double bimoment);
