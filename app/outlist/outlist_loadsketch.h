// outlist_loadsketch.h - the load graphics of the output list: load filters
// for the walks over the action model, the extents of the loads of one
// drawing and the drawing context shared by the load graphics and the load
// figures drawn into them.
#pragma once

#include <cstdio>

struct LastfallLast;
struct PointLoad;

// Which loads a walk takes: of one action (level 1) or one load case
// (level 2), null owner for all; load type 1 point loads, 2 line loads,
// negative any; family negative any, else the high byte of the load's
// first word.
struct LoadOwnerFilter {
  const void* owner;
  int level;
  int load_type;
  int family;
};

// A predicate with its data and an action with its data.
struct LoadWalkFilter {
  int (*predicate)(LastfallLast* link, void* data);
  void* predicate_data;
  int (*action)(LastfallLast* link, void* data);
  void* action_data;
};

// The walk callback: a null filter or a rejecting predicate goes on (1),
// otherwise the action's answer.
int Walk_Filtered_Loads(LastfallLast* link, int* state, void* filter);
// Predicate of a LoadOwnerFilter; rejects a link without operations or record.
int Load_Filter_Match(LastfallLast* link, void* owner_filter);
// Walks every load of the current action set through the filter.
void Walk_Loads(const LoadOwnerFilter& owner, int (*action)(LastfallLast*, void*), void* data);

struct LoadRange {
  double lo = 0.0, hi = 0.0;
  void add(double v) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  double span() const { return hi - lo; }
};

// Flags of LoadExtents.
constexpr int LOAD_SELF_WEIGHT = 0x2;
constexpr int LOAD_IMPOSED_DEFORMATION = 0x8;
constexpr int LOAD_TORSION = 0x1000;
constexpr int LOAD_TEMPERATURE_BOTTOM = 0x2000;
constexpr int LOAD_TEMPERATURE_TOP = 0x4000;
constexpr int LOAD_DEFORMATION_JUMP = 0x8000;

struct LoadExtents {
  double unit_scale = 1.0;
  double value_scale = 1.0;         // transverse values
  double second_value_scale = 1.0;  // longitudinal point forces
  double length_scale = 0.0;
  double head_factor = 0.0;
  LoadRange x, y_offset, y, z_offset, z, scaled_x;
  int flags = 0;
};

void Add_Line_Load_Extents(LastfallLast* link, LoadExtents* extents);
void Add_Point_Load_Extents(const PointLoad* load, LoadExtents* extents);
int Add_Point_Load_Extents_Walk(LastfallLast* link, void* extents);

struct LoadSketchContext {
  FILE* file = nullptr;
  LastfallLast* link = nullptr;  // the load being drawn
  double x0 = 1.8;
  double s = 0.0;                // cm per m of beam
  double line_scale = 0.0;
  double point_scale = 0.0;      // transverse point forces
  double point_scale_long = 0.0; // longitudinal forces and torsion moments
  double offset_scale = 0.0;
  double y1 = 0.0;               // top-view axis
  double y_temp_bottom = 0.0;
  double y2 = 0.0;               // side-view axis
  double y_self_weight = 0.0;
  double y_temp_top = 0.0;
  double y_torsion = 0.0;
  int layer = 0;
};

// One layer of the loads of the owner (an action in mode 0, a load case in
// mode 1): line layers 1 fills, 2 outlines and arrows, 3 tags, 4 values;
// point layers 1001 arrows and symbols, 1002 tags, 1003 values.
void Draw_Line_Load_Layer(const void* owner, LoadSketchContext* context, int mode);
void Draw_Point_Load_Layer(const void* owner, LoadSketchContext* context, int mode);
// One load of a layer (the walk actions of the two layer functions): the
// link becomes the context's current link and every component of the load
// is drawn in the context's layer.  Always 1, so that the walk goes on.
int Draw_Line_Load(LastfallLast* link, void* context);
int Draw_Point_Load(LastfallLast* link, void* context);
