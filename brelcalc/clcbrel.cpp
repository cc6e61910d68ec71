// The beam engine's model: the one engine instance, the section list on its
// integer grid with splitting at x, and every operation that defines
// sections, loads, springs, boundary conditions and imposed deformations.
#include "brelcalc/clcbrel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "brelcalc/clcbrel_intern.h"

ClcBrel_Engine g_clc;
int ClcBrel_Calculation_Count = 0;

namespace {

// Stands in the boundary-condition field of a node that carries point
// springs but no support; no client pointer can equal its address.
char g_spring_marker;
void* const kMarker = &g_spring_marker;

ClcBrel_Section* new_section()
{
    return static_cast<ClcBrel_Section*>(
        clcbrel_alloc_record(sizeof(ClcBrel_Section), "ClcBrel_Section"));
}

void section_defined(ClcBrel_Section* s)
{
    if (g_clc.cb.section_defined) g_clc.cb.section_defined(&s->data);
}

// Grid coordinate of x; positions far outside the beam are clamped so that
// the conversion to int stays defined.
int grid(double x)
{
    double g = x * g_clc.scale + 0.5;
    if (!(g > -1e9)) g = -1e9;  // NaN lands here too
    if (g > 1e9) g = 1e9;
    return (int)g;
}

// Whether section b lies before section a in the list.
bool before(const ClcBrel_Section* b, const ClcBrel_Section* a)
{
    return b->end_grid < a->end_grid;
}

void append_load(ClcBrel_Section* s, ClcBrel_LoadEntry* e)
{
    e->next = nullptr;
    if (s->loads_tail) s->loads_tail->next = e;
    else s->loads = e;
    s->loads_tail = e;
}

void append_spring(ClcBrel_Section* s, ClcBrel_SpringItem* it)
{
    it->next = nullptr;
    if (s->springs_tail) s->springs_tail->next = it;
    else s->springs = it;
    s->springs_tail = it;
}

bool is_special(const void* lc)
{
    return lc == &g_clc.special[0] || lc == &g_clc.special[1] || lc == &g_clc.special[2];
}

// Registers a load-case object (position = engine index); -1 when the table
// is full or the object is null, after the refusal messages.
int register_loadcase(void* lc, const char* who)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s: ilf < 0\n", who);
    if (!lc) {
        clcbrel_define_message(text, text);
        return -1;
    }
    for (int i = 0; i < g_clc.nloadcases; ++i)
        if (g_clc.loadcases[i] == lc) return i;
    if (g_clc.nloadcases < CLCBREL_MAX_LOADCASES) {
        g_clc.loadcases[g_clc.nloadcases] = lc;
        return g_clc.nloadcases++;
    }
    clcbrel_define_message("maximale Anzahl von Lastf\xE4llen erreicht\n",
                           "maximale Anzahl von Lastf\x84llen erreicht\n");
    clcbrel_define_message(text, text);
    return -1;
}

// Splits section s at x (grid coordinate g); returns the new section behind s.
ClcBrel_Section* split(ClcBrel_Section* s, double x, int g)
{
    ClcBrel_SectionData& a = s->data;
    double t = a.xe != a.xa ? (x - a.xa) / (a.xe - a.xa) : 0.0;
    ClcBrel_Section* n = new_section();
    ClcBrel_SectionData& b = n->data;
    b.kind = 1;
    b.haunch = a.haunch;
    b.client = a.client;
    b.xa = x;
    b.xe = a.xe;
    b.rel_start = a.rel_start * (1.0 - t) + a.rel_end * t;
    b.rel_end = a.rel_end;
    a.xe = x;
    a.rel_end = b.rel_start;
    section_defined(s);
    section_defined(n);
    n->end_grid = s->end_grid;
    s->end_grid = g;
    n->next = s->next;
    n->prev = s;
    if (s->next) s->next->prev = n;
    s->next = n;

    // Load items: those of the end side move, line loads are divided.
    ClcBrel_LoadEntry* keep = nullptr;
    ClcBrel_LoadEntry* keep_tail = nullptr;
    ClcBrel_LoadEntry* e = s->loads;
    while (e) {
        ClcBrel_LoadEntry* next = e->next;
        e->next = nullptr;
        if (e->item.side == 2) {
            e->item.section = &n->data;
            append_load(n, e);
            e = next;
            continue;
        }
        if (e->item.kind == 1) {
            auto* c = static_cast<ClcBrel_LoadEntry*>(
                clcbrel_alloc_record(sizeof(ClcBrel_LoadEntry), "ClcBrel_LoadItem"));
            *c = *e;
            c->next = nullptr;
            c->item.section = &n->data;
            double mid = e->item.rel_start * (1.0 - t) + e->item.rel_end * t;
            c->item.rel_start = mid;
            e->item.rel_end = mid;
            append_load(n, c);
            if (g_clc.cb.load_defined) {
                g_clc.cb.load_defined(&c->item);
                g_clc.cb.load_defined(&e->item);
            }
        }
        if (keep_tail) keep_tail->next = e;
        else keep = e;
        keep_tail = e;
        e = next;
    }
    s->loads = keep;
    s->loads_tail = keep_tail;

    // Spring items.  The point-spring marker stays where it is: a spring at
    // the end of s (kind 3 or 5) moves to n but still acts at the same node,
    // the start of s's old successor, and the new node at x carries none.
    ClcBrel_SpringItem* skeep = nullptr;
    ClcBrel_SpringItem* skeep_tail = nullptr;
    ClcBrel_SpringItem* it = s->springs;
    while (it) {
        ClcBrel_SpringItem* next = it->next;
        it->next = nullptr;
        bool stays = true;
        if (it->kind == 1) {
            auto* c = static_cast<ClcBrel_SpringItem*>(
                clcbrel_alloc_record(sizeof(ClcBrel_SpringItem), "ClcBrel_SpringItem"));
            *c = *it;
            c->section = &n->data;
            double mid = it->rel_start * (1.0 - t) + it->rel_end * t;
            c->rel_start = mid;
            it->rel_end = mid;
            append_spring(n, c);
            if (g_clc.cb.spring_defined) {
                g_clc.cb.spring_defined(c);
                g_clc.cb.spring_defined(it);
            }
        } else if (it->kind == 3 || it->kind == 5) {
            it->section = &n->data;
            append_spring(n, it);
            stays = false;
        }
        if (stays) {
            if (skeep_tail) skeep_tail->next = it;
            else skeep = it;
            skeep_tail = it;
        }
        it = next;
    }
    s->springs = skeep;
    s->springs_tail = skeep_tail;
    return n;
}

ClcBrel_Section* lookup(const void* loadcase, double x)
{
    return is_special(loadcase) ? ClcBrel_Nearest_Section(x) : ClcBrel_Find_Section(x);
}

void free_section_items(ClcBrel_Section* s)
{
    for (ClcBrel_LoadEntry* e = s->loads; e;) {
        ClcBrel_LoadEntry* next = e->next;
        if (g_clc.cb.load_free) g_clc.cb.load_free(&e->item);
        clcbrel_free(e);
        e = next;
    }
    s->loads = s->loads_tail = nullptr;
    for (ClcBrel_StuevItem* st = s->stuev; st;) {
        ClcBrel_StuevItem* next = st->next;
        clcbrel_free(st);
        st = next;
    }
    s->stuev = s->stuev_tail = nullptr;
    for (ClcBrel_SpringItem* it = s->springs; it;) {
        ClcBrel_SpringItem* next = it->next;
        if (g_clc.cb.spring_free) g_clc.cb.spring_free(it);
        clcbrel_free(it);
        it = next;
    }
    s->springs = s->springs_tail = nullptr;
}

}  // namespace

int ClcBrel_Is_Spring_Marker(const void* bc)
{
    return bc == kMarker;
}

void* ClcBrel_Get_Special_Case(int index)
{
    if (index < 500 || index > 502) return nullptr;
    return &g_clc.special[index - 500];
}

ClcBrel_Section* ClcBrel_Init(const ClcBrel_DofDescription* desc, const ClcBrel_Callbacks* cb)
{
    ++ClcBrel_Calculation_Count;
    // Free the old model with the old table: its records belong to it.
    ClcBrel_Free_Results();
    if (cb) g_clc.cb = *cb;
    else g_clc.cb = ClcBrel_Callbacks{};

    // A length that is not finite gives the engine no scale: it is taken
    // as the shortest one, and the system check then finds the sections
    // out of range.
    double len = desc ? desc->length : 0.0;
    g_clc.lref = std::isfinite(len) && len > 0.001 ? len : 0.001;
    g_clc.scale = 100000.0 / g_clc.lref;
    g_clc.tol = g_clc.lref * 0.00001;
    g_clc.tolg = (int)(g_clc.scale * g_clc.tol + 0.5);
    if (g_clc.tolg < 1) g_clc.tolg = 1;
    g_clc.lmin = g_clc.lref * 0.00001;
    g_clc.nloadcases = 0;

    int d = desc ? desc->dofs : 0;
    if (d < 0) d = 0;
    if (d > CLCBREL_MAX_DOFS) d = CLCBREL_MAX_DOFS;
    g_clc.d = d;
    g_clc.extras = desc && desc->extras > 0 ? desc->extras : 0;
    for (int c = 0; c < 11; ++c) {
        g_clc.comp_active[c] = 0;
        g_clc.comp_pos[c] = 99999;
    }
    for (int k = 0; k < CLCBREL_MAX_DOFS; ++k) {
        g_clc.dofmap[k] = -1;
        g_clc.pos_comp[k] = -1;
    }
    for (int k = 0; k < d; ++k) {
        int c = desc->map ? desc->map[k] : -1;
        g_clc.dofmap[k] = c;
        if (c < 0 || c > 10) continue;  // not a component
        g_clc.comp_active[c] = 1;
        g_clc.comp_pos[c] = k;
        g_clc.pos_comp[k] = c;
    }

    ClcBrel_Section* first = new_section();
    ClcBrel_Section* endn = new_section();
    first->data.kind = 1;
    first->data.xa = 0.0;
    first->data.xe = g_clc.lref;
    first->data.rel_start = 0.0;
    first->data.rel_end = 1.0;
    endn->data.kind = -1;
    endn->data.xa = endn->data.xe = g_clc.lref;
    first->end_grid = endn->end_grid = (int)(g_clc.lref * g_clc.scale + 0.5);
    first->next = endn;
    endn->prev = first;
    g_clc.head = first;
    g_clc.end = endn;
    section_defined(first);
    section_defined(endn);
    return first;
}

ClcBrel_Section* ClcBrel_First_Section()
{
    return g_clc.head;
}

ClcBrel_Section* ClcBrel_Find_Section(double x)
{
    if (!g_clc.head) return nullptr;
    int g = grid(x);
    if (g < -g_clc.tolg) return nullptr;
    if (g <= g_clc.tolg) return g_clc.head;
    ClcBrel_Section* s = g_clc.head;
    while (s && s->end_grid + g_clc.tolg < g) s = s->next;
    if (!s) return nullptr;
    if (std::abs(s->end_grid - g) <= g_clc.tolg) return s->next ? s->next : s;
    if (s == g_clc.end) return nullptr;
    return split(s, x, g);
}

ClcBrel_Section* ClcBrel_Nearest_Section(double x)
{
    if (!g_clc.head) return nullptr;
    int g = grid(x);
    if (g <= g_clc.tolg) return g_clc.head;
    int start = 0;
    for (ClcBrel_Section* s = g_clc.head; s; s = s->next) {
        if (s->end_grid + g_clc.tolg >= g) {
            if (s == g_clc.end) return s;
            return std::abs(g - start) <= std::abs(s->end_grid - g) ? s : s->next;
        }
        start = s->end_grid;
    }
    return g_clc.end;
}

ClcBrel_SectionData* ClcBrel_Find_SectionData(double x)
{
    ClcBrel_Section* s = ClcBrel_Find_Section(x);
    return s ? &s->data : nullptr;
}

int ClcBrel_DefineSection_Ex(double xa, double xe, void* client)
{
    ClcBrel_Section* a = ClcBrel_Find_Section(xa);
    ClcBrel_Section* b = ClcBrel_Find_Section(xe);
    if (!a || !b || a == b || before(b, a)) {
        clcbrel_define_message("ClcBrel_DefineSection_Ex: xa and|or xe out of Range\n",
                               "Ein Abschnitt liegt nicht auf dem Tr\x84ger oder ist k\x81rzer als die Rechengenauigkeit; er wird nicht "
                               "berechnet\n");
        return 0;
    }
    double len = xe - xa;
    for (ClcBrel_Section* s = a; s && s != b; s = s->next) {
        s->data.client = client;
        s->data.rel_start = len != 0.0 ? (s->data.xa - xa) / len : 0.0;
        s->data.rel_end = len != 0.0 ? (s->data.xe - xa) / len : 0.0;
        section_defined(s);
    }
    return 1;
}

int ClcBrel_DefineLoad(void* loadcase, int kind, int side, double xa, double xe, void* client)
{
    const bool special = is_special(loadcase);
    ClcBrel_Section* a = lookup(loadcase, xa);
    if (!a) {
        clcbrel_define_message("ClcBrel_DefineLoad: xa out of Range\n",
                               "Der Anfang einer Last liegt nicht auf dem Tr\x84ger; die Last wird nicht berechnet\n");
        return 0;
    }
    // Placement first: the sections and sides the items go to.
    ClcBrel_Section* targets_from = nullptr;
    ClcBrel_Section* targets_to = nullptr;  // exclusive
    int item_side = side;
    ClcBrel_Section* b = nullptr;
    if (xa == xe) item_side = side == 2 ? 2 : 1;
    if (xa == xe) {
        ClcBrel_Section* target = nullptr;
        if (side == 2) {
            if (a->prev) target = a->prev;
            else if (kind == 2 && a != g_clc.end) {
                target = a;
                item_side = 1;
            }
        } else {
            if (a != g_clc.end) target = a;
            else if (kind == 2 && a->prev) {
                target = a->prev;
                item_side = 2;
            }
        }
        if (!target) return 0;  // dropped without a message
        targets_from = target;
        targets_to = target->next;
    } else {
        b = lookup(loadcase, xe);
        if (!b || before(b, a)) {
            clcbrel_define_message("ClcBrel_DefineLoad: xe out of Range\n",
                                   "Das Ende einer Last liegt nicht auf dem Tr\x84ger oder vor ihrem Anfang; die Last wird nicht "
                                   "berechnet\n");
            return 0;
        }
        if (a == b) {
            clcbrel_define_message("ClcBrel_DefineLoad: xa == xe\n", "ClcBrel_DefineLoad: xa == xe\n");
            return 0;
        }
        targets_from = a;
        targets_to = b;
    }
    int index;
    if (special) index = static_cast<ClcBrel_Special_Case*>(loadcase)->index;
    else if ((index = register_loadcase(loadcase, "ClcBrel_DefineLoad")) < 0) return 0;

    double len = xe - xa;
    for (ClcBrel_Section* s = targets_from; s && s != targets_to; s = s->next) {
        auto* e = static_cast<ClcBrel_LoadEntry*>(
            clcbrel_alloc_record(sizeof(ClcBrel_LoadEntry), "ClcBrel_LoadItem"));
        e->loadcase = loadcase;
        e->item.kind = kind;
        e->item.side = item_side;
        e->item.index = index;
        e->item.section = &s->data;
        e->item.client = client;
        if (xa != xe && len != 0.0) {
            e->item.rel_start = (s->data.xa - xa) / len;
            e->item.rel_end = (s->data.xe - xa) / len;
        }
        append_load(s, e);
        if (g_clc.cb.load_defined) g_clc.cb.load_defined(&e->item);
    }
    return 1;
}

int ClcBrel_Define_Line_Load(void* loadcase, double xa, double xe, void* client)
{
    if (!client || std::fabs(xe - xa) < 3.0 * g_clc.lmin) return 0;
    return ClcBrel_DefineLoad(loadcase, 1, 1, xa, xe, client);
}

int ClcBrel_Define_Point_Load(void* loadcase, double x, int side, void* client)
{
    if (!client) return 0;
    return ClcBrel_DefineLoad(loadcase, 2, side, x, x, client);
}

int ClcBrel_Define_Point_Item(void* loadcase, double x, int side, void* client)
{
    if (!client) return 0;
    return ClcBrel_DefineLoad(loadcase, 3, side, x, x, client);
}

int ClcBrel_DefineSpring(int kind, void* client, double xa, double xe)
{
    ClcBrel_Section* a = ClcBrel_Find_Section(xa);
    if (!a) {
        clcbrel_define_message("ClcBrel_DefineSpring: xa out of Range\n",
                               "Der Anfang einer Feder liegt nicht auf dem Tr\x84ger; die Feder wird nicht berechnet\n");
        return 0;
    }
    if (xa == xe) {
        if (!a->data.bound_cond) a->data.bound_cond = kMarker;
        ClcBrel_Section* target = a;
        int k = kind;
        if (kind == 3) {
            if (a->prev) target = a->prev;
            else k = 2;
        } else if (kind == 5) {
            if (a->prev) target = a->prev;
            else k = 4;
        }
        auto* it = static_cast<ClcBrel_SpringItem*>(
            clcbrel_alloc_record(sizeof(ClcBrel_SpringItem), "ClcBrel_SpringItem"));
        it->kind = k;
        it->section = &target->data;
        it->client = client;
        append_spring(target, it);
        if (g_clc.cb.spring_defined) g_clc.cb.spring_defined(it);
        return 1;
    }
    ClcBrel_Section* b = ClcBrel_Find_Section(xe);
    if (!b || before(b, a)) {
        clcbrel_define_message("ClcBrel_DefineSpring: xe out of Range\n",
                               "Das Ende einer Feder liegt nicht auf dem Tr\x84ger oder vor ihrem Anfang; die Feder wird nicht "
                               "berechnet\n");
        return 0;
    }
    if (a == b) {
        clcbrel_define_message("ClcBrel_DefineSpring: xa == xe\n", "ClcBrel_DefineSpring: xa == xe\n");
        return 0;
    }
    double len = xe - xa;
    for (ClcBrel_Section* s = a; s && s != b; s = s->next) {
        auto* it = static_cast<ClcBrel_SpringItem*>(
            clcbrel_alloc_record(sizeof(ClcBrel_SpringItem), "ClcBrel_SpringItem"));
        it->kind = kind;
        it->section = &s->data;
        it->client = client;
        it->rel_start = (s->data.xa - xa) / len;
        it->rel_end = (s->data.xe - xa) / len;
        append_spring(s, it);
        if (g_clc.cb.spring_defined) g_clc.cb.spring_defined(it);
    }
    return 1;
}

int ClcBrel_Define_Line_Spring(double xa, double xe, void* client)
{
    if (!client || std::fabs(xe - xa) < 3.0 * g_clc.lmin) return 0;
    return ClcBrel_DefineSpring(1, client, xa, xe);
}

int ClcBrel_Define_Point_Spring(double x, int side, void* client)
{
    return ClcBrel_DefineSpring(side == 2 ? 3 : 2, client, x, x);
}

int ClcBrel_Define_Hinge_Spring(double x, int side, int type, void* client)
{
    int kind = side == 2 ? (type == 1 ? 5 : 4) : (type == 2 ? 4 : 5);
    return ClcBrel_DefineSpring(kind, client, x, x);
}

int ClcBrel_DefineBoundCond(double x, void* bc)
{
    if (!bc) return 0;
    ClcBrel_Section* n = ClcBrel_Find_Section(x);
    if (!n) {
        clcbrel_define_message("ClcBrel_DefineBoundCond: x out of Range\n",
                               "Ein Lager liegt nicht auf dem Tr\x84ger; es wird nicht berechnet\n");
        return 0;
    }
    n->data.bound_cond = bc;
    return 1;
}

int ClcBrel_DefineSpringCond(double x, int value)
{
    if (value == 0) return 0;
    ClcBrel_Section* n = ClcBrel_Find_Section(x);
    if (!n) {
        clcbrel_define_message("ClcBrel_DefineSpringCond: x out of Range\n",
                               "Eine Federbedingung liegt nicht auf dem Tr\x84ger; sie wird nicht berechnet\n");
        return 0;
    }
    n->data.spring_cond = value;
    return 1;
}

int ClcBrel_DefineStuev(void* loadcase, double x, void* client)
{
    if (!client) return 0;
    ClcBrel_DefineLoad(loadcase, 3, 1, x, x, client);
    ClcBrel_DefineLoad(loadcase, 3, 2, x, x, client);
    const bool special = is_special(loadcase);
    ClcBrel_Section* s = special ? ClcBrel_Nearest_Section(x) : ClcBrel_Find_Section(x);
    if (!s) {
        clcbrel_define_message("ClcBrel_DefineStuev: x out of Range\n",
                               "Eine Zwangsverformung liegt nicht auf dem Tr\x84ger; sie wird nicht berechnet\n");
        return 0;
    }
    int index;
    if (special) index = static_cast<ClcBrel_Special_Case*>(loadcase)->index;
    else if ((index = register_loadcase(loadcase, "ClcBrel_DefineStuev")) < 0) return 0;
    const int d = g_clc.d;
    auto* st = static_cast<ClcBrel_StuevItem*>(clcbrel_alloc_record(
        sizeof(ClcBrel_StuevItem) + sizeof(double) * (d > 0 ? d : 1), "ClcBrel_StuevItem"));
    st->loadcase = loadcase;
    st->type = 2;
    st->index = index;
    st->values = reinterpret_cast<double*>(st + 1);
    st->next = nullptr;
    if (s->stuev_tail) s->stuev_tail->next = st;
    else s->stuev = st;
    s->stuev_tail = st;
    if (g_clc.cb.stuev_values) g_clc.cb.stuev_values(2, client, st->values);
    return 1;
}

int ClcBrel_Neighbour_Sections(const ClcBrel_SectionData* sd, ClcBrel_SectionData** prev,
                               ClcBrel_SectionData** next)
{
    // The data sits inside its section: a section linked into the list at
    // both sides is found without a walk along the list.
    ClcBrel_Section* s = clcbrel_section_of(sd);
    const bool linked = s && (s->prev ? s->prev->next == s : g_clc.head == s) &&
                        (!s->next || s->next->prev == s);
    if (!linked) {
        for (s = g_clc.head; s && &s->data != sd; s = s->next) {}
        if (!s) return 0;
    }
    if (prev) *prev = s->prev ? &s->prev->data : nullptr;
    if (next) *next = s->next ? &s->next->data : nullptr;
    return 1;
}

int ClcBrel_Walk_Springs(const ClcBrel_SectionData* sd, int (*fn)(ClcBrel_SpringItem*, void*),
                         void* user)
{
    if (!sd || !fn) return 0;
    for (ClcBrel_Section* s = g_clc.head; s; s = s->next) {
        if (&s->data != sd) continue;
        for (ClcBrel_SpringItem* it = s->springs; it;) {
            ClcBrel_SpringItem* next = it->next;
            int r = fn(it, user);
            if (r < 0) return 0;
            if (r == 0) return 1;
            it = next;
        }
        return 1;
    }
    return 0;
}

void ClcBrel_Mark_Springs()
{
    if (!g_clc.cb.spring_mark) return;
    for (ClcBrel_Section* s = g_clc.head; s; s = s->next)
        for (ClcBrel_SpringItem* it = s->springs; it; it = it->next) g_clc.cb.spring_mark(it);
}

void ClcBrel_Get_Loadcase_Table(int* count, void* const** table)
{
    if (count) *count = g_clc.nloadcases;
    if (table) *table = g_clc.loadcases;
}

int ClcBrel_Loadcase_Index(const void* loadcase)
{
    if (!loadcase) return -1;
    if (is_special(loadcase)) return static_cast<const ClcBrel_Special_Case*>(loadcase)->index;
    for (int i = 0; i < g_clc.nloadcases; ++i)
        if (g_clc.loadcases[i] == loadcase) return i;
    return -1;
}

void ClcBrel_Remove_Case_Loads(const void* loadcase)
{
    for (ClcBrel_Section* s = g_clc.head; s; s = s->next) {
        ClcBrel_LoadEntry* keep = nullptr;
        ClcBrel_LoadEntry* tail = nullptr;
        for (ClcBrel_LoadEntry* e = s->loads; e;) {
            ClcBrel_LoadEntry* next = e->next;
            if (e->loadcase == loadcase) {
                if (g_clc.cb.load_free) g_clc.cb.load_free(&e->item);
                clcbrel_free(e);
            } else {
                e->next = nullptr;
                if (tail) tail->next = e;
                else keep = e;
                tail = e;
            }
            e = next;
        }
        s->loads = keep;
        s->loads_tail = tail;
    }
}

void ClcBrel_Free_Sections()
{
    ClcBrel_Section* s = g_clc.head;
    while (s) {
        ClcBrel_Section* next = s->next;
        free_section_items(s);
        if (g_clc.cb.section_free) g_clc.cb.section_free(&s->data);
        clcbrel_free(s);
        s = next;
    }
    g_clc.head = g_clc.end = nullptr;
}

void ClcBrel_Free_Results()
{
    ClcBrel_Free_Sections();
    clcbrel_free_equations();
    clcbrel_free_families();
    g_clc.nloadcases = 0;
}

double ClcBrel_Length_Tolerance()
{
    return g_clc.lmin;
}
