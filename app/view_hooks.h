// view_hooks.h - what the two system views of this application show of a
// section node: the side view ("X-Z-Schnitt", view 0) the cross-section
// extents in z, the top view ("X-Y-Schnitt", view 1) those in y, and the
// support restraints in the plane of the view.
#pragma once

struct BeamSection;
struct SectionData;
struct SupportView;

// Kind of a view (0 side view, 2 top view, -1 any other view; 1 is the
// lane row along x) and the
// view code the load model and the supports take for a kind (6, 1, 0).
int View_Kind_Of(int view);
int View_Code_Of_Kind(int kind);
// Label of a kind: "X-Z-Schnitt", "X-Richtung", "X-Y-Schnitt".
const char* View_Label_Of_Kind(int kind);

// Fills the extents of the view copy from its node's record; the record, or
// null when the node has none.
SectionData* App_View_Extents(BeamSection* copy, const BeamSection* node, int view);
void App_Before_Free_View_Copy(BeamSection* copy);
// The node's support as the copy's view shows it; 0 for a null argument.
int App_Support_View(const BeamSection* copy, SupportView* out);
