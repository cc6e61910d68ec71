// xeinw_gen.cpp - the shared part of the load-scheme generators: running
// numbers, object creation with their generated fields, and groups.
#include "nachweise/actions/xeinw_gen.h"

#include "kwxlib/kwxtext.h"

#include <cmath>

// Prepares a generator run and offers the functions that create its objects.
// Begin_XEinw_Generation must come first, because it resets the counters and finds the highest ids
// in use. The Gen functions then create objects from the model, and the first failed creation sets
// g.failed, after which they return null, so a caller can test the flag once at the end.
void Begin_XEinw_Generation(XEinw_Generator& g)
{
    XEinw_State& m = XEinw_Model();
    g = XEinw_Generator{};
    // Generated actions and load cases are numbered 1, 2, 3 ...; their ids
    // follow the same sequence after the highest id still in use, so that
    // objects that already exist keep unique ids.
    for (auto* e = m.ew_first; e; e = e->next)
        if (e->id > g.action_base) g.action_base = e->id;
    for (auto* l = m.lf_first; l; l = l->next)
        if (l->id > g.case_base) g.case_base = l->id;
    m.ew_last_id = g.action_base;
    m.lf_last_id = g.case_base;
}

int Lastschema_Count(double c)
{
    // Written as a negation so that NaN also gives 0. Fractions round up: 2.1 gives 3. The limit
    // below is applied before the conversion, which keeps the value within the range of int.
    if (!(c > 0)) return 0;
    if (c > 100000) return 100000;  // a page field holds three digits; guard against nonsense
    return static_cast<int>(std::ceil(c));
}

XEinw_Einwirkung* Gen_Einwirkung(XEinw_Generator& g, const char* name, int category, int action_type)
{
    if (g.failed) return nullptr;
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    if (!e) {
        g.failed = true;
        return nullptr;
    }
    XEinw_State& m = XEinw_Model();
    // The number is taken only after the object exists, so a failure leaves no gap. With a highest
    // old id of 12, the first generated action gets number 1 and id 13.
    e->number = ++g.actions;
    e->id = g.action_base + e->number;
    m.ew_last_id = e->id;
    XEinw_Set_Name(e->name, Pad_Text(name, XEINW_NAME_LEN), XEINW_NAME_LEN);
    e->category = category;
    e->action_type = action_type;
    e->tree_state = 2;
    e->tree_item = nullptr;
    return e;
}

// Folders get neither number nor id. Parent and action are stored as passed, without deriving one
// from the other, so a subfolder needs its action given too. The bridge type is kept only for kind
// 2.
XEinw_Lastfallordner* Gen_Ordner(XEinw_Generator& g, const char* name, int kind, int bridge_type,
                                 XEinw_Lastfallordner* parent, XEinw_Einwirkung* action)
{
    if (g.failed) return nullptr;
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    if (!o) {
        g.failed = true;
        return nullptr;
    }
    XEinw_Set_Name(o->name, Pad_Text(name, XEINW_FOLDER_LEN), XEINW_FOLDER_LEN);
    o->kind = kind;
    o->bridge_type = kind == 2 ? bridge_type : 0;
    o->parent = parent;
    o->action = action;
    o->tree_state = 2;
    o->tree_item = nullptr;
    return o;
}

XEinw_Lastfall* Gen_Lastfall(XEinw_Generator& g, const char* name, XEinw_Einwirkung* action,
                             XEinw_Lastfallordner* folder, int type, int group)
{
    if (g.failed) return nullptr;
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    if (!l) {
        g.failed = true;
        return nullptr;
    }
    XEinw_State& m = XEinw_Model();
    l->number = ++g.cases;
    l->id = g.case_base + l->number;
    m.lf_last_id = l->id;
    XEinw_Set_Name(l->name, Pad_Text(name, XEINW_NAME_LEN), XEINW_NAME_LEN);
    l->type = type;
    l->group = group;
    l->folder = folder;
    l->action = action;
    l->tree_item = nullptr;
    return l;
}

XEinw_Imperfektion* Gen_Imperfektion(XEinw_Generator& g, const char* name)
{
    if (g.failed) return nullptr;
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    if (!i) {
        g.failed = true;
        return nullptr;
    }
    XEinw_State& m = XEinw_Model();
    i->number = ++g.imperfections;
    // Ids continue directly from the model's last one, without a base in the generator: after id 7
    // the first imperfection gets number 1 and id 8.
    i->id = ++m.im_last_id;
    XEinw_Set_Name(i->name, Pad_Text(name, XEINW_NAME_LEN), XEINW_NAME_LEN);
    i->kind = 1;
    i->member_count = 0;
    i->members = nullptr;
    i->reserved = 1;
    i->eigenmode = 1;
    i->eccentricity = 0.0;
    i->creep = 2.5;
    i->tree_item = nullptr;
    return i;
}

// Returns the number of the group just taken, or 0 when all XEINW_GROUPS are used up. Running out
// does not set g.failed, so the caller has to look at the result.
int Gen_Alternative_Group(XEinw_Generator& g, const char* text)
{
    if (g.group >= XEINW_GROUPS) return 0;
    ++g.group;
    Set_XEinw_Group_Name(g.group, Pad_Text(text, XEINW_GROUP_LEN));
    return g.group;
}
