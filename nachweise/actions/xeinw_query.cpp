// xeinw_query.cpp - look-ups of the action editor's model by id, number and
// position, for a host program that embeds the editor, and the host's own
// load cases (added, marked and removed by id).
#include "nachweise/actions/xeinw.h"

#include "kwxlib/kwxtext.h"

#include <cstdio>
#include <cstring>

namespace {

// Answers a host's questions about the model by walking its linked lists from the first element,
// so each look-up costs time in proportion to the list length. Where a kind is passed, 1 selects
// load cases and 2 imperfections, and other values count as not found. Positions are zero-based
// list places and change when objects are removed, while ids stay with their object. The host can
// also add, mark and remove load cases and keep one selected id per object type.
XEinw_State& M() { return XEinw_Model(); }

XEinw_Lastfall* lf_by_id(int id)
{
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->id == id) return l;
    return nullptr;
}

XEinw_Imperfektion* im_by_id(int id)
{
    for (auto* m = M().im_first; m; m = m->next)
        if (m->id == id) return m;
    return nullptr;
}

}  // namespace

// Position 0 is the first action. A negative position or one past the end gives null, because the
// walk stops when the list runs out.
XEinw_Einwirkung* Get_XEinw_Einwirkung(int position)
{
    if (position < 0) return nullptr;
    auto* e = M().ew_first;
    for (; e && position > 0; --position) e = e->next;
    return e;
}

int Count_XEinw_Objects(int kind)
{
    if (kind == 1) return M().lf_count;
    if (kind == 2) return M().im_count;
    return 0;
}

void Get_XEinw_Counts(int* actions, int* cases, int* imperfections)
{
    if (actions) *actions = M().ew_count;
    if (cases) *cases = M().lf_count;
    if (imperfections) *imperfections = M().im_count;
}

int Find_XEinw_Position(int kind, int id)
{
    int pos = 0;
    if (kind == 1) {
        for (auto* l = M().lf_first; l; l = l->next, ++pos)
            if (l->id == id) return pos;
    } else if (kind == 2) {
        for (auto* m = M().im_first; m; m = m->next, ++pos)
            if (m->id == id) return pos;
    }
    return -1;
}

// The position is compared before it is decremented: 2 fails at the first two elements and matches
// at the third. Answers -1 past the end.
int Get_XEinw_Id_At(int kind, int position)
{
    if (position < 0) return -1;
    if (kind == 1) {
        for (auto* l = M().lf_first; l; l = l->next)
            if (position-- == 0) return l->id;
    } else if (kind == 2) {
        for (auto* m = M().im_first; m; m = m->next)
            if (position-- == 0) return m->id;
    }
    return -1;
}

// The first match wins if a number occurs twice. Not found is 0 here, unlike the -1 of
// Get_XEinw_Id_At.
int Get_XEinw_Id_By_Number(int kind, int number)
{
    if (kind == 1) {
        for (auto* l = M().lf_first; l; l = l->next)
            if (l->number == number) return l->id;
    } else if (kind == 2) {
        for (auto* m = M().im_first; m; m = m->next)
            if (m->number == number) return m->id;
    }
    return 0;
}

// A result of 0 cannot be told apart from an object whose number is 0.
int Get_XEinw_Number(int kind, int id)
{
    if (kind == 1) {
        if (auto* l = lf_by_id(id)) return l->number;
    } else if (kind == 2) {
        if (auto* m = im_by_id(id)) return m->number;
    }
    return 0;
}

// The caller must cast by kind: XEinw_Lastfall for 1, XEinw_Imperfektion for 2.
void* Find_XEinw_Object(int kind, int id)
{
    if (kind == 1) return lf_by_id(id);
    if (kind == 2) return im_by_id(id);
    return nullptr;
}

XEinw_Einwirkung* Find_XEinw_Einwirkung_By_Id(int id)
{
    for (auto* e = M().ew_first; e; e = e->next)
        if (e->id == id) return e;
    return nullptr;
}

// Counterpart of Get_XEinw_Einwirkung. Only addresses are compared and e itself is not read; -1
// for null or a pointer not in the list.
int Get_XEinw_Einwirkung_Index(const XEinw_Einwirkung* e)
{
    if (!e) return -1;
    int i = 0;
    for (auto* p = M().ew_first; p; p = p->next, ++i)
        if (p == e) return i;
    return -1;
}

// A label buffer needs 36 bytes, for up to 35 characters and the terminator. Any output pointer
// may be null; for an unknown id all outputs stay untouched.
int Get_XEinw_Lastfall_Label(int id, char* label, int* number, int* type, int* group)
{
    XEinw_Lastfall* l = lf_by_id(id);
    if (!l) return 0;
    if (label) std::snprintf(label, 36, "%d: %s", l->number, Trim_Blanks(l->name));
    if (number) *number = l->number;
    // Inside a folder the folder decides, not the case's own values. A folder of kind 2 with
    // bridge type 15 reports type 2, group 15, whereas a loose case of type 2 reports its
    // alternative group. Callers must know which applies.
    if (l->folder) {
        if (type) *type = l->folder->kind;
        if (group) *group = l->folder->kind == 2 ? l->folder->bridge_type : 0;
    } else {
        if (type) *type = l->type;
        if (group) *group = l->group;
    }
    return 1;
}

// Unlike the load case version, an unknown id still fills the label, with a placeholder; number
// and kind stay unchanged.
int Get_XEinw_Imperfektion_Label(int id, char* label, int* number, int* kind)
{
    XEinw_Imperfektion* m = im_by_id(id);
    if (!m) {
        if (label) std::strcpy(label, " ??? ");
        return 0;
    }
    if (label) std::snprintf(label, 36, "%d: %s", m->number, Trim_Blanks(m->name));
    if (number) *number = m->number;
    if (kind) *kind = m->kind;
    return 1;
}

void* Get_XEinw_Lastfall_Userdata(int id)
{
    auto* l = lf_by_id(id);
    return l ? l->userdata : nullptr;
}
void* Get_XEinw_Imperfektion_Userdata(int id)
{
    auto* m = im_by_id(id);
    return m ? m->userdata : nullptr;
}
const char* Get_XEinw_Einwirkung_Comment(int id)
{
    auto* e = Find_XEinw_Einwirkung_By_Id(id);
    return e ? e->comment : nullptr;
}
const char* Get_XEinw_Lastfall_Comment(int id)
{
    auto* l = lf_by_id(id);
    return l ? l->comment : nullptr;
}
const char* Get_XEinw_Imperfektion_Comment(int id)
{
    auto* m = im_by_id(id);
    return m ? m->comment : nullptr;
}

// 0 stands both for an unknown load case and for one without an action.
int Get_XEinw_Lastfall_Einwirkung_Id(int lastfall_id)
{
    auto* l = lf_by_id(lastfall_id);
    return l && l->action ? l->action->id : 0;
}

int Get_XEinw_Einwirkung_Info(int id, int* number, int* category, int* action_type)
{
    auto* e = Find_XEinw_Einwirkung_By_Id(id);
    if (!e) return 0;
    if (number) *number = e->number;
    if (category) *category = e->category;
    if (action_type) *action_type = e->action_type;
    return 1;
}

int Get_XEinw_Ordner_Position(const XEinw_Lastfallordner* folder) { return folder ? folder->position : 0; }

// Position 0 means no folder, matching what Get_XEinw_Ordner_Position returns for null, so the two
// convert back and forth.
XEinw_Lastfallordner* Find_XEinw_Ordner(int position)
{
    if (position <= 0) return nullptr;
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->position == position) return o;
    return nullptr;
}

int Add_XEinw_Lastfall(int action_position, const char* name, int load_count)
{
    // Taken before the new load case exists, so that the case itself cannot influence its own
    // number.
    const int number = XEinw_Next_Number(1);
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    if (!l) return -1;
    // Counts up from the last id given, and removal here does not lower it, so a removed case's id
    // is not handed out again by this step.
    l->id = ++M().lf_last_id;
    l->number = number;
    XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
    l->type = 1;
    l->group = 1;
    l->host_mark = 1;
    l->load_count = load_count;
    // Null if the position does not exist; the case is then kept without an action.
    l->action = Get_XEinw_Einwirkung(action_position);
    l->folder = nullptr;
    return l->id;
}

void Remove_XEinw_Lastfall(int id, int mode)
{
    XEinw_Lastfall* l = lf_by_id(id);
    if (!l) return;
    // Mode 1 only withdraws the host's mark and keeps the case in the model; every other mode
    // deletes it.
    if (mode == 1) {
        l->host_mark = 0;
        return;
    }
    // Must come before the free, or the list would still lead to released memory.
    Unlink_XEinw_Lastfall(l);
    Free_XEinw_Lastfall(l);
}

void Mark_XEinw_Lastfall(int id)
{
    if (auto* l = lf_by_id(id)) l->host_mark = 1;
}

// Returns the previous id so that the caller can restore it later. The new id is stored without
// checking that such an object exists.
static int swap_sel(int& slot, int id)
{
    const int old = slot;
    slot = id;
    return old;
}
int Set_XEinw_Selected_Einwirkung(int id) { return swap_sel(M().sel_ew, id); }
int Set_XEinw_Selected_Lastfall(int id) { return swap_sel(M().sel_lf, id); }
int Set_XEinw_Selected_Imperfektion(int id) { return swap_sel(M().sel_im, id); }
int Get_XEinw_Selected_Einwirkung() { return M().sel_ew; }
int Get_XEinw_Selected_Lastfall() { return M().sel_lf; }
int Get_XEinw_Selected_Imperfektion() { return M().sel_im; }
