// xeinw_export.cpp - hands the action editor's model to the check editor:
// fills its four lists of selectable objects (actions, folders, load cases,
// imperfections) and links them.
#include "nachweise/actions/xeinw.h"

#include "nachweise/model/nchwlists.h"

namespace {

// Translates the model's pointers into the list positions and codes that the receiving lists
// expect; categories up to 5 pass unchanged, 6 becomes 99 and higher ones 100. The links between
// the lists are made once all four are filled.
int kind_code(int category)
{
    if (category <= 5) return category;
    return category == 6 ? 99 : 100;
}

}  // namespace

void Export_Belastungsstruktur(int only_loaded)
{
    XEinw_State& m = XEinw_Model();
    // The counts must be fresh, as only_loaded filters by them below.
    Update_Lastfall_Load_Counts();

    Init_NchwEinwirkung_List(m.ew_count);
    for (auto* e = m.ew_first; e; e = e->next)
        Add_NchwEinwirkung(e->number, e->name, e, kind_code(e->category), e->action_type - 1, e->fatigue, e->kled,
                           e->auto_kled);

    int pos = 0;
    // All folders get positions first, since a parent may stand later in the list than its child.
    for (auto* o = m.lo_first; o; o = o->next) o->position = ++pos;
    Init_NchwOrdner_List(m.lo_count);
    int index = 0;
    for (auto* o = m.lo_first; o; o = o->next, ++index)
        Add_NchwOrdner(o->name, o, Get_XEinw_Einwirkung_Index(o->action), o->parent ? o->parent->position - 1 : -1,
                       Folder_Type_Code(o), index);

    Init_NchwLastfall_List(m.lf_count);
    for (auto* l = m.lf_first; l; l = l->next) {
        if (!l->action) continue;
        if (only_loaded && l->load_count == 0) continue;
        // A negative group names a folder, a positive one an alternative group: folder position 3
        // gives -3. Positions start at 1, so 0 stays free for neither.
        int group = 0;
        if (l->folder) group = -l->folder->position;
        else if (l->type == 2) group = l->group;
        Add_NchwLastfall(l->number, l->name, l, Get_XEinw_Einwirkung_Index(l->action), group);
    }

    Init_NchwImperfektion_List(m.im_count);
    for (auto* i = m.im_first; i; i = i->next) Add_NchwImperfektion(i->number, i->name, i);

    Link_Nchw_Object_Lists();
}
