// The installed computation of the viewer mesh's section values.
#include "viewer/qxbsection.h"

#include "brelcalc/sectdata.h"

namespace {
ViewerSectionValuesFn installed = nullptr;
}

ViewerSectionValuesFn Set_Viewer_Section_Values(ViewerSectionValuesFn fn)
{
    ViewerSectionValuesFn old = installed;
    installed = fn;
    return old;
}

int Viewer_Section_Values(const SectionData *data, double t, const ViewerSectionPlacement *placement,
                          int flag, ViewerSectionValues *out)
{
    if (!installed || !data || !data->cross_section || !out)
        return 0;
    *out = ViewerSectionValues{};
    if (!installed(data, t, placement, flag, out))
        return 0;
    return out->status >= 0 && out->line_count >= 0 && (out->line_count == 0 || out->lines);
}
