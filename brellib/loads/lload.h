// lload.h - line loads (load type 2), imperfections among them: the record of
// one line load or of a drawing copy of it, its creation and freeing, its
// extent along the beam and how that follows insertions and removals of
// sections, its operation table for the action model and its text form in
// the "Einwirkungen" block.
//
// Extent codes (low byte): 4 whole sections with a trapezoid of rise a and
// fall b; 5 from a behind the start of the first section to b before the end
// of the last one; 6 like 5, for split pieces and drawing copies.  The high
// byte is the drawing family (0 arrows, 1 self weight, 2 temperature, 3 axial
// or torsion, 5 and 6 drawn like 0 and 1).
#pragma once

#include <cstdio>

#include "brellib/loads/loadutil.h"

struct LineLoad {
    int extent;           // extent code (low byte) and drawing family (high byte)
    int group;
    int group_high;
    int first;            // first section index
    int end;              // end section index, exclusive
    double a;             // offset a, m
    double b;             // offset b, m
    double start_value;   // ordinates shown in the drawing
    double end_value;
    double x;             // absolute start x, m (recomputed)
    double length;        // loaded length, m (recomputed)
    LineLoadValues *values;  // owned by a master, shared by a drawing copy
    int draw_state[8];    // pixel x start/end, constant part start/end, three heights, flags
    int draw_slot;
    int draw_level;
    LastfallLast *model_load;
    Lastfall *lastfall;
    Einwirkung *einwirkung;
    Activity *activity;
    int body_mouse;
    PickArea *body_pick;
    int tag_mouse;
    PickArea *tag_pick;
    LineLoad *master;
};

// Shortest line load, m.
constexpr double LLOAD_MIN_LENGTH = 0.002;

LineLoad *LLoad_New(const LineLoad *source);
void LLoad_Free(LineLoad *load);
int LLoad_Is_Original(const LineLoad *load);
int LLoad_In_Imperfection_Case(const LineLoad *load);

void LLoads_Revalidate(void);
void LLoads_Section_Inserted(const BeamSection *node);
void LLoads_Section_Removed(const BeamSection *node);
void LLoads_Renumber_Inserted(int r);
void LLoads_Renumber_Removed(int r);
void Loads_Recompute_Positions(void);
// One load: clamping, and the trapezoid normalisation (step T).
void LLoad_Revalidate(LineLoad *load);
void LLoad_Normalise_Trapezoid(LineLoad *load);

extern const LoadTypeOps LineLoadTypeOps;
void *LLoad_Type_Create(LastfallLast *model_load);
void LLoad_Type_Destroy(void *load, const LoadTypeOps *table);
void *LLoad_Read(FILE *file, LastfallLast *model_load);
int LLoad_Write(FILE *file, void *load, const LoadTypeOps *table);
