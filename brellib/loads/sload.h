// sload.h - point loads (load type 1): the record of one point load or of a
// drawing copy of it, its creation and freeing, its place on the beam and how
// that follows insertions and removals of sections, its operation table for
// the action model and its text form in the "Einwirkungen" block.
//
// Value kinds of PointLoadValues: 7 FZ/MY, 8 FY/MZ, 9 FX/MX, 10-12 imposed
// deformations (Z, Y, X), 16-18 deformation jumps; 1-6 and 13-15 the same in
// the second axis convention; 20-22 general load, deformation and jump.
#pragma once

#include <cstdio>

#include "brellib/loads/loadutil.h"

struct PointLoad {
    int draw_code;        // high byte: drawing family
    int group;            // 0..255
    int group_high;       // the file holds group_high * 256 + group
    int section;          // 0-based index of the section the load stands in
    double offset;        // m from the start of that section
    double force;         // force ordinate shown in the drawing
    double moment;        // moment ordinate shown in the drawing
    double x;             // absolute x, m (recomputed)
    PointLoadValues *values;  // owned by a master, shared by a drawing copy
    int draw_state[5];    // pixel x, symbol size, base offset, arrow length, flags
    int draw_slot;        // 1-based action row of a drawing copy
    int draw_level;       // 5 ordinary, 8 special action, 2 expanded load cases
    LastfallLast *model_load;
    Lastfall *lastfall;
    Einwirkung *einwirkung;
    Activity *activity;   // selection entry while selected
    int body_mouse;
    PickArea *body_pick;
    int tag_mouse;
    PickArea *tag_pick;
    PointLoad *master;    // null (or itself) for a master
};

PointLoad *SLoad_New(void);
PointLoad *SLoad_New_Copy(const PointLoad *source);
void SLoad_Free(PointLoad *load);
int SLoad_Is_Original(const PointLoad *load);

void SLoads_Revalidate(void);
void SLoads_Section_Inserted(const BeamSection *node);
void SLoads_Section_Removed(const BeamSection *node);
// Index-based forms of the renumbering (r = 0-based index of the node).
void SLoads_Renumber_Inserted(int r);
void SLoads_Renumber_Removed(int r);
// Clamping of one load.
void SLoad_Revalidate(PointLoad *load);

// Operation table of the action model and its slots.
extern const LoadTypeOps PointLoadTypeOps;
void *SLoad_Type_Create(LastfallLast *model_load);
void SLoad_Type_Destroy(void *load, const LoadTypeOps *table);
void *SLoad_Read(FILE *file, LastfallLast *model_load);
int SLoad_Write(FILE *file, void *load, const LoadTypeOps *table);
