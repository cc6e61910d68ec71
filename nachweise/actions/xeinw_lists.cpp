// xeinw_lists.cpp - the action editor's objects as entries of property-sheet
// string lists: numbers or labels of load cases and imperfections, and the
// coloured list of actions with its optional entry for no assignment.
#include "nachweise/actions/xeinw.h"

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

#include <cstdio>

namespace {

XEinw_Einwirkung_Colour* g_colours = nullptr;

template <class Fn>
int fill(int kind, int list, int activity, Fn text_of)
{
    int n = 0;
    char buf[64];
    if (kind == 1) {
        for (auto* l = XEinw_Model().lf_first; l; l = l->next, ++n) {
            text_of(buf, sizeof buf, l->number, l->name);
            Fill_Stringlist_of_PS(list, buf);
        }
    } else if (kind == 2) {
        for (auto* i = XEinw_Model().im_first; i; i = i->next, ++n) {
            text_of(buf, sizeof buf, i->number, i->name);
            Fill_Stringlist_of_PS(list, buf);
        }
    }
    Change_Activity_PS(list, activity);
    return n;
}

}  // namespace

int Fill_XEinw_Number_List(int kind, int list, int activity, int with_new)
{
    const int n = fill(kind, list, activity,
                       [](char* b, size_t s, int number, const char*) { std::snprintf(b, s, "%3d", number); });
    if (with_new) Fill_Stringlist_of_PS(list, "neu", Nearest_Color_Index(255, 0, 0));
    return n;
}

int Fill_XEinw_Label_List(int kind, int list, int activity)
{
    return fill(kind, list, activity, [](char* b, size_t s, int number, const char* name) {
        std::snprintf(b, s, "%d: %s", number, Trim_Blanks(name));
    });
}

XEinw_Einwirkung_Colour* Build_Einwirkung_Colorlist(int* count, int with_none)
{
    KWXFree(__FILE__, __LINE__, "XEinw_Einwirkung_Colour", g_colours);
    g_colours = nullptr;
    const int n = XEinw_Model().ew_count + (with_none ? 1 : 0);
    if (count) *count = 0;
    if (n == 0) return nullptr;
    g_colours = static_cast<XEinw_Einwirkung_Colour*>(
        KWXMalloc(__FILE__, __LINE__, "XEinw_Einwirkung_Colour", sizeof(XEinw_Einwirkung_Colour) * static_cast<size_t>(n)));
    if (!g_colours) return nullptr;
    int k = 0;
    const int black = Nearest_Color_Index(0, 0, 0);
    for (auto* e = XEinw_Model().ew_first; e; e = e->next, ++k) g_colours[k] = {black, e};
    if (with_none) g_colours[k++] = {Nearest_Color_Index(200, 0, 0), nullptr};
    if (count) *count = k;
    return g_colours;
}
