// scale_settings.h - the five drawing scale factors (section heights,
// point-load and line-load symbols, force bars, result-curve height), kept
// at the end of the "Einstellungen" block of the component input file and
// edited on the sheet "Skalierungen".
#pragma once
#include <cstdio>

constexpr int SCALE_FACTOR_COUNT = 5;
constexpr int SCALE_SECTION_HEIGHTS = 0;
constexpr int SCALE_POINT_LOADS = 1;
constexpr int SCALE_LINE_LOADS = 2;
constexpr int SCALE_FORCES = 3;
constexpr int SCALE_RESULT_CURVES = 4;

struct ScaleSettings {
    int flag;                              // stored with the factors, used by nothing else
    double factors[SCALE_FACTOR_COUNT];    // each within its bounds
};

// The program's record (flag 0, every factor 1.0 at start).
ScaleSettings& Program_Scale_Settings();

// Lower and upper bound of factor index (0..4).
double Scale_Factor_Min(int index);
double Scale_Factor_Max(int index);

// Factor of the program's record, 1.0 for another index.
double Get_Scale_Factor(int index);
// The same for a given record; 1.0 for a null record or another index.
double Get_Scale_Value(const ScaleSettings* record, int index);

// Reads " %d%d" (count, flag) and count factors, each clamped to its bounds.
// Answers 0 when the two numbers are missing, the count exceeds 5 or a
// factor cannot be read (factors read so far stay); 1 otherwise.
int Read_Scale_Settings(FILE* file, ScaleSettings* record);
// Writes "5 flag\n" and the five factors; 1 when every write succeeded.
int Write_Scale_Settings(FILE* file, const ScaleSettings* record);

// The sheet "Skalierungen" on the caller's record: 1 after OK (the factors
// are taken over and both views are to be redrawn), 0 after cancel or for a
// null record (the record is unchanged).
int Edit_Scale_Settings(ScaleSettings* record);
