// qxbsection.h - the section values that the result viewer's mesh is made
// of: the lines of a beam section's cross-section with their thickness and
// warping ordinates, its centroid and shear centre.  The thin-walled section
// analysis provides them by installing its computation here; until one is
// installed, no cross-section has values and the viewer files carry no mesh
// (every section counts as one without lines).
#pragma once

struct SectionData;

// One line of the cross-section (cm).
struct ViewerSectionLine {
    float y_start, z_start;
    float y_end, z_end;
    float thickness;
    double omega_start, omega_end;   // warping ordinates at the two ends
};

// The current section values as the viewer files read them.
struct ViewerSectionValues {
    int status;                      // negative: invalid
    int line_count;
    const ViewerSectionLine *lines;  // line_count lines, owned by the provider
    double y_S, z_S;                 // centroid
    double y_M, z_M;                 // shear centre
};

// Placement of the cross-section: offsets (cm) and orientation.
struct ViewerSectionPlacement {
    double dy, dz, orientation;
};

// Computes the section values of the cross-section record of a section at
// relative position t, placed (or unplaced for null); nonzero on success.
using ViewerSectionValuesFn = int (*)(const SectionData *data, double t,
                                      const ViewerSectionPlacement *placement, int flag,
                                      ViewerSectionValues *out);

// Installs the computation (null removes it); answers the previous one.
ViewerSectionValuesFn Set_Viewer_Section_Values(ViewerSectionValuesFn fn);
// Calls the installed computation; 0 when none is installed, the section
// data has no cross-section record, or the values are invalid.
int Viewer_Section_Values(const SectionData *data, double t, const ViewerSectionPlacement *placement,
                          int flag, ViewerSectionValues *out);
