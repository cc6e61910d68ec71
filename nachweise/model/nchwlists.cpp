// nchwlists.cpp - the four selectable-object lists of the check editor, the
// linking of folders and load cases into alternative groups, and the factor
// rows of the marked entries.
#include "nachweise/model/nchwlists.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwmodel.h"
#include "ui/uiutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Four fixed-capacity arrays hold the actions, folders, load cases and imperfections. Each must be
// initialised before it is filled, and actions must be added before the folders and load cases
// that refer to them by position, folders before the load cases that name them.
// Link_Nchw_Object_Lists then turns folder relations into group numbers, after which the arrays
// are searched, counted or turned into factor rows. Folders and load cases hold plain pointers
// into these arrays, so initialising the action or folder array again invalidates them until the
// dependent lists are refilled as well.
template <class T>
struct List {
    T* items = nullptr;
    int capacity = 0;
    int count = 0;

    void init(int cap)
    {
        std::free(items);
        items = nullptr;
        capacity = cap;
        count = 0;
        if (cap > 0) {
            items = static_cast<T*>(std::calloc(static_cast<size_t>(cap), sizeof(T)));
            if (!items) capacity = 0;
        }
    }
    // The array never grows, which keeps pointers to earlier entries valid. A full or unallocated
    // list gives null, and the Add functions then drop the object silently.
    T* add()
    {
        if (!items || count >= capacity) return nullptr;
        T* e = &items[count++];
        std::memset(e, 0, sizeof(T));
        return e;
    }
};

List<NchwEinwirkungEntry> g_ew;
List<NchwOrdnerEntry> g_or;
List<NchwLastfallEntry> g_lf;
List<NchwImperfektionEntry> g_ip;
int g_ew_above1 = 0;
int g_ew_width = 0;
int g_lf_width = 0;  // shared by load cases and imperfections
// 10 means that no alternative group has been numbered, since linking starts counting at 11.
int g_max_group = 10;

// Number 12 with the name "Wind" gives "12: Wind". The result is cut to 30 characters, so the
// label needs at least 31 bytes.
void numbered_label(char* label, int number, const char* name)
{
    char buf[600];
    std::snprintf(buf, sizeof buf, "%d: %s", number, Trim_Blanks(name ? name : ""));
    Nchw_Copy_Cut(label, buf, 30);
}

int width_of(const char* text) { return Get_Text_Width(text); }

}  // namespace

void Init_NchwEinwirkung_List(int capacity)
{
    g_ew.init(capacity);
    g_ew_above1 = 0;
    g_ew_width = 0;
}

void Init_NchwOrdner_List(int capacity) { g_or.init(capacity); }

void Init_NchwLastfall_List(int capacity)
{
    g_lf.init(capacity);
    g_lf_width = 0;
}

void Init_NchwImperfektion_List(int capacity)
{
    g_ip.init(capacity);
    if (capacity > 0) {
        // The heading text takes part in the shared width even if no imperfection follows.
        // Init_NchwLastfall_List resets that width to 0, so it has to run before this function or
        // the heading's share is lost.
        const int w = width_of("Imperfektionen");
        if (w > g_lf_width) g_lf_width = w;
    }
}

void Add_NchwEinwirkung(int number, const char* name, const void* action, int kind, int type,
                        int fatigue, int duration, int auto_duration)
{
    NchwEinwirkungEntry* e = g_ew.add();
    if (!e) return;
    e->index = g_ew.count - 1;
    e->number = number;
    numbered_label(e->label, number, name);
    e->kind = kind;
    e->type = type;
    e->fatigue = fatigue;
    e->duration = duration;
    e->auto_duration = auto_duration;
    e->source = action;
    if (kind > 1) ++g_ew_above1;
    const int w = width_of(e->label);
    if (w > g_ew_width) g_ew_width = w;
}

void Add_NchwOrdner(const char* name, const void* folder, int action_pos, int parent_index,
                    int kind, int folder_index)
{
    // The position refers to the action list as filled so far; a folder whose action is not there
    // yet is dropped without a message.
    if (action_pos < 0 || action_pos >= g_ew.count) return;
    NchwOrdnerEntry* o = g_or.add();
    if (!o) return;
    o->kind = kind;
    o->folder_index = folder_index;
    o->parent_index = parent_index;
    Nchw_Copy_Cut(o->label, Trim_Blanks(name ? name : ""), 31);
    o->action = &g_ew.items[action_pos];
    o->chosen = 1;
    o->source = folder;
}

void Add_NchwLastfall(int number, const char* name, const void* lastfall, int action_pos,
                      int group_code)
{
    if (action_pos < 0 || action_pos >= g_ew.count) return;
    NchwLastfallEntry* l = g_lf.add();
    if (!l) return;
    l->number = number;
    l->flag = 1;
    numbered_label(l->label, number, name);
    l->action = &g_ew.items[action_pos];
    l->source = lastfall;
    // A code of 0 or more is stored as the group and is left alone by linking. A negative code
    // names a folder instead: -1 means folder index 0, -3 means folder index 2. If no such folder
    // has been added, the load case keeps a null folder and group 0.
    if (group_code >= 0) {
        l->group = group_code;
    } else {
        const int fi = -group_code - 1;
        for (int i = 0; i < g_or.count; ++i)
            if (g_or.items[i].folder_index == fi) { l->folder = &g_or.items[i]; break; }
        l->group = 0;
    }
    const int w = width_of(l->label);
    if (w > g_lf_width) g_lf_width = w;
}

void Add_NchwImperfektion(int number, const char* name, const void* imperfection)
{
    NchwImperfektionEntry* p = g_ip.add();
    if (!p) return;
    p->number = number;
    // The label shows the negated number, so imperfection 3 reads "-3: ..." and differs from load
    // case 3. The number field stays positive, and Find_NchwImperfektion compares against that.
    numbered_label(p->label, -number, name);
    p->source = imperfection;
    const int w = width_of(p->label);
    if (w > g_lf_width) g_lf_width = w;
}

static bool is_alternative(int kind)
{
    switch (kind) {
    case 1: case 110: case 111: case 115: case 118: case 119: case 120: case 121: return true;
    default: return false;
    }
}

// Call this once after the lists are filled. Example: folder A is alternative without a parent,
// and B is additive inside A. A first gets group 11 and B gets 0, so load cases in A receive 11
// and those in B receive 0. Afterwards A holds 0 and B holds 11, the group of its parent.
void Link_Nchw_Object_Lists()
{
    for (int i = 0; i < g_or.count; ++i) {
        NchwOrdnerEntry& o = g_or.items[i];
        o.parent = nullptr;
        if (o.parent_index < 0) continue;
        for (int j = 0; j < g_or.count; ++j)
            if (j != i && g_or.items[j].folder_index == o.parent_index) { o.parent = &g_or.items[j]; break; }
    }
    int counter = 11;
    for (int i = 0; i < g_or.count; ++i)
        g_or.items[i].group = is_alternative(g_or.items[i].kind) ? counter++ : 0;
    g_max_group = counter - 1;
    // Load cases take their folder's own group here, before the loops below replace it by the
    // group of the folder's parent.
    for (int i = 0; i < g_lf.count; ++i)
        if (g_lf.items[i].folder) g_lf.items[i].group = g_lf.items[i].folder->group;
    // The parents' group numbers are taken before any entry is changed, so
    // that an entry's own new value does not leak into its children.
    int* parent_group = g_or.count > 0 ? static_cast<int*>(std::calloc(g_or.count, sizeof(int))) : nullptr;
    for (int i = 0; i < g_or.count; ++i) {
        const NchwOrdnerEntry& o = g_or.items[i];
        const int v = o.parent ? o.parent->group : 0;
        if (parent_group) parent_group[i] = v;
        else { g_or.items[i].parent_index = v; }
    }
    for (int i = 0; i < g_or.count && parent_group; ++i) {
        // From here on parent_index holds a group number and no longer a folder index, so a second
        // run on the same entries would look up the wrong parents. The parent pointer still gives
        // the real relation.
        g_or.items[i].parent_index = parent_group[i];
        g_or.items[i].group = parent_group[i];
    }
    std::free(parent_group);
}

NchwEinwirkungEntry* Find_NchwEinwirkung(int number)
{
    for (int i = 0; i < g_ew.count; ++i)
        if (g_ew.items[i].number == number) return &g_ew.items[i];
    return nullptr;
}

NchwLastfallEntry* Find_NchwLastfall(int number)
{
    for (int i = 0; i < g_lf.count; ++i)
        if (g_lf.items[i].number == number) return &g_lf.items[i];
    return nullptr;
}

NchwImperfektionEntry* Find_NchwImperfektion(int number)
{
    for (int i = 0; i < g_ip.count; ++i)
        if (g_ip.items[i].number == number) return &g_ip.items[i];
    return nullptr;
}

NchwEinwirkungEntry* Nchw_Einwirkungen(int* count) { if (count) *count = g_ew.count; return g_ew.items; }
NchwOrdnerEntry* Nchw_Ordner(int* count) { if (count) *count = g_or.count; return g_or.items; }
NchwLastfallEntry* Nchw_Lastfaelle(int* count) { if (count) *count = g_lf.count; return g_lf.items; }
NchwImperfektionEntry* Nchw_Imperfektionen(int* count) { if (count) *count = g_ip.count; return g_ip.items; }
int Nchw_Count_Einwirkungen_Above_1() { return g_ew_above1; }
int Nchw_Max_Group_Number() { return g_max_group; }
int Nchw_Widest_Einwirkung_Label() { return g_ew_width; }
int Nchw_Widest_Lastfall_Label() { return g_lf_width; }

// Only load cases linked to a folder count; those added with a group code of 0 or more have none.
int Count_Lastfaelle_In_Ordnertyp(int kind)
{
    int n = 0;
    for (int i = 0; i < g_lf.count; ++i)
        if (g_lf.items[i].folder && g_lf.items[i].folder->kind == kind) ++n;
    return n;
}

NchwFaktorRow* Get_Lastfall_Faktoren(int mode, const double* gamma_a, const double* gamma_b,
                                    const double* psi_a, const double* psi_b, int* count, int all)
{
    if (count) *count = 0;
    // The first pass counts the marked entries to size the array. The second may skip some of
    // them, so n can end below this number but never above it.
    int selected = 0;
    if (mode == 0) {
        for (int i = 0; i < g_ew.count; ++i) if (g_ew.items[i].flag) ++selected;
    } else {
        for (int i = 0; i < g_lf.count; ++i) if (g_lf.items[i].work) ++selected;
    }
    if (selected == 0) return nullptr;
    auto* rows = static_cast<NchwFaktorRow*>(std::calloc(static_cast<size_t>(selected), sizeof(NchwFaktorRow)));
    if (!rows) return nullptr;
    int n = 0;
    const int total = mode == 0 ? g_ew.count : g_lf.count;
    for (int i = 0; i < total; ++i) {
        const NchwEinwirkungEntry* a;
        int number;
        if (mode == 0) {
            if (!g_ew.items[i].flag) continue;
            a = &g_ew.items[i];
            number = a->number;
        } else {
            if (!g_lf.items[i].work) continue;
            a = g_lf.items[i].action;
            number = g_lf.items[i].number;
            if (!a) continue;
        }
        // In field order this sets both psi to 1.0 and both gamma to 0.0. Kinds that read no psi
        // table therefore keep a neutral psi.
        NchwFaktorRow r{number, 1.0, 1.0, 0.0, 0.0};
        if (a->kind < 99) {
            // Kinds 1 to 6 map to gamma entries 0 to 5, and kind 0 gives -1 and is skipped. An
            // action of kind 2 and type 3 reads gamma entry 1 and psi entry 3.
            const int k = a->kind - 1;
            if (k < 0 || k > 5 || a->type < 0 || a->type > 10) continue;
            r.gamma_a = gamma_a[k];
            r.gamma_b = gamma_b[k];
            if (a->kind == 2 || a->kind == 4) {
                r.psi_a = psi_a[a->type];
                r.psi_b = psi_b[a->type];
                // A row with neither psi above 0 is dropped even when all is set.
                if (!(r.psi_a > 0.0 || r.psi_b > 0.0)) continue;
            }
        } else {
            if (a->type < 0 || a->type > 10) continue;
            r.gamma_a = gamma_a[5];
            r.gamma_b = gamma_b[5];
        }
        // Without all, actions need a positive gamma_a, while load cases pass with either gamma.
        // With gamma_a 0 and gamma_b 1, an action is dropped and a load case is kept.
        if (!all) {
            if (mode == 0 && !(r.gamma_a > 0.0)) continue;
            if (mode != 0 && !(r.gamma_a > 0.0 || r.gamma_b > 0.0)) continue;
        }
        rows[n++] = r;
    }
    if (n == 0) {
        std::free(rows);
        return nullptr;
    }
    if (count) *count = n;
    return rows;
}
