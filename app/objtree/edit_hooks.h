// edit_hooks.h - the dialogs this application opens for a support, a point
// load and a line load or imperfection, called by the section list, the
// load model and the object tree.
#pragma once

struct BeamSection;
struct LineLoad;
struct PointLoad;

// -1 delete, 0 unchanged, 1 changed.  several: the first of the selected
// supports, titled with their count.
int App_Edit_Support(int several, BeamSection* node);
// mode 0 an existing load, 1 a new line load, 2 a new imperfection, -1 the
// first of several selected loads.
int App_Edit_Point_Load(PointLoad* load, int mode);
int App_Edit_Line_Load(LineLoad* load, int mode);
// Installs the two load dialogs in the load model's edit hooks.
void Install_Load_Edit_Hooks();
