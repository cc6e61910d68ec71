// The action section "EINWIRK-2003": writer and merging reader of the
// current action set.  The reader first takes the whole section apart into
// plain lines and only merges once every line has been read, so a damaged or
// truncated section leaves the action set as it was.
#include "kalkextr/model/einwsect.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/sectname.h"
#include "kalkextr/kxalloc.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/scan.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kKeyword[] = "EINWIRK-2003";
// Bounds on what a damaged file may ask for.
constexpr int kMaxMembers = 100000;

bool is_imperfection_action(const Einwirkung* e)
{
    return e && (e->flags & EINWIRKUNG_IMPERFECTIONS);
}

int put_name(FILE* file, const char* name)
{
    if (!name || !*name) name = " ";
    return Write_Quoted_String(file, name) == 0 ? 1 : 0;
}

int folder_code(int group_kind) { return group_kind == 30 ? 1 : group_kind == 1000 ? 2 : 0; }

int group_kind_of_code(int code)
{
    switch (code) {
    case 1: return 30;
    case 2: return 1000;
    case 999: return 0;
    default: return 1;
    }
}

// 1-based position of a group in the section's group list (all groups of
// the non-imperfection actions in order), 0 when it is not there.
int group_position(const Einwirkungsgruppe* set, const Lastfallgruppe* g)
{
    if (!g) return 0;
    int pos = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || is_imperfection_action(e)) continue;
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k) {
            ++pos;
            if (Get_Lastfallgruppe(e, k) == g) return pos;
        }
    }
    return 0;
}

struct Counts {
    int actions = 0, max_action = 0, unnumbered_actions = 0;
    int cases = 0, max_case = 0, unnumbered_cases = 0;
    int imperfections = 0, max_imperfection = 0, unnumbered_imperfections = 0;
    int groups = 0;
};

Counts count_set(const Einwirkungsgruppe* set)
{
    Counts c;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        if (is_imperfection_action(e)) {
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
                const Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
                if (!lf) continue;
                ++c.imperfections;
                if (lf->header.id <= 0) ++c.unnumbered_imperfections;
                else if (lf->header.id - IMPERFECTION_CASE_BASE > c.max_imperfection)
                    c.max_imperfection = lf->header.id - IMPERFECTION_CASE_BASE;
            }
            continue;
        }
        ++c.actions;
        if (e->header.id <= 0) ++c.unnumbered_actions;
        else if (e->header.id > c.max_action) c.max_action = e->header.id;
        c.groups += Count_Lastfallgruppen(e);
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
            const Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
            if (!lf) continue;
            ++c.cases;
            if (lf->header.id <= 0) ++c.unnumbered_cases;
            else if (lf->header.id > c.max_case) c.max_case = lf->header.id;
        }
    }
    return c;
}

int write_comment(FILE* file, int kind, int index, const char* text)
{
    if (!text || !*text) return 1;
    if (std::fprintf(file, " %d %d ", kind, index) < 0) return 0;
    return Write_Text_Block(file, text) < 0 ? 0 : 1;
}

// ---- parsed section -------------------------------------------------------

struct ActionLine {
    int id, number, category, subtype, vibration, duration, automatic;
    std::string name;
};
struct GroupLine {
    int code, value, parent, action;
    std::string name;
};
struct CaseLine {
    int id, number, code, letter, action, group;
    std::string name;
};
struct ImperfectionLine {
    int id, number, kind, count, s1, s2;
    double r1, r2;
    std::string name;
    std::vector<int> members;
    std::vector<double> factors;
};
struct CommentLine {
    int kind, index;
    std::string text;
};
struct Section {
    int version = 0;
    int counts[8] = {};
    std::vector<ActionLine> actions;
    std::vector<GroupLine> groups;
    std::vector<CaseLine> cases;
    std::vector<ImperfectionLine> imperfections;
    std::vector<CommentLine> comments;
};

bool read_int(FILE* file, int* v) { return Scan_Int(file, v) == 1; }

// Reads the first number of a list line; false on a read failure, *end set
// when it is the list's closing -1.
bool list_start(FILE* file, int* first, bool* end)
{
    if (!read_int(file, first)) return false;
    *end = (*first == -1);
    return true;
}

bool parse_section(FILE* file, Section& s)
{
    int version = 0;
    if (!Find_Section_Keyword(kKeyword, file, &version)) return false;
    if (version < 3 || version > EINWIRK_VERSION) return false;
    s.version = version;
    for (int& c : s.counts)
        if (!read_int(file, &c)) return false;

    for (;;) {
        ActionLine a{};
        bool end = false;
        if (!list_start(file, &a.id, &end)) return false;
        if (end) break;
        if (!read_int(file, &a.number) || !read_int(file, &a.category) || !read_int(file, &a.subtype))
            return false;
        int ignored = 0;
        if (version >= 4 && !read_int(file, &a.vibration)) return false;
        if (version >= 5 && !read_int(file, &a.duration)) return false;
        if (version >= 6 && !read_int(file, &a.automatic)) return false;
        if (!read_int(file, &ignored) || !Read_Section_Name(file, a.name)) return false;
        s.actions.push_back(std::move(a));
    }
    for (;;) {
        GroupLine g{};
        bool end = false;
        int zero1 = 0, zero2 = 0, ignored = 0;
        if (!list_start(file, &g.code, &end)) return false;
        if (end) break;
        if (!read_int(file, &g.value) || !read_int(file, &zero1) || !read_int(file, &zero2) ||
            !read_int(file, &g.parent) || !read_int(file, &g.action) || !read_int(file, &ignored) ||
            !Read_Section_Name(file, g.name))
            return false;
        // A group must belong to one of the section's actions.
        if (g.action < 0 || g.action >= static_cast<int>(s.actions.size())) return false;
        s.groups.push_back(std::move(g));
    }
    for (;;) {
        CaseLine c{};
        bool end = false;
        if (!list_start(file, &c.id, &end)) return false;
        if (end) break;
        if (!read_int(file, &c.number) || !read_int(file, &c.code) || !read_int(file, &c.letter) ||
            !read_int(file, &c.action) || !read_int(file, &c.group) || !Read_Section_Name(file, c.name))
            return false;
        s.cases.push_back(std::move(c));
    }
    for (;;) {
        ImperfectionLine m{};
        bool end = false;
        if (!list_start(file, &m.id, &end)) return false;
        if (end) break;
        if (!read_int(file, &m.number) || !read_int(file, &m.kind) || !read_int(file, &m.count) ||
            !read_int(file, &m.s1) || !read_int(file, &m.s2) ||
            !Scan_Double(file, &m.r1) || !Scan_Double(file, &m.r2) || !Read_Section_Name(file, m.name))
            return false;
        if (m.count < 0 || m.count > kMaxMembers) return false;
        for (int k = 0; k < m.count; ++k) {
            int number = 0;
            double factor = 0;
            if (!read_int(file, &number) || !Scan_Double(file, &factor)) return false;
            m.members.push_back(number);
            m.factors.push_back(factor);
        }
        s.imperfections.push_back(std::move(m));
    }
    if (version >= 7) {
        for (;;) {
            int index = 0;
            bool end = false;
            if (!list_start(file, &index, &end)) return false;
            if (end) break;
            std::string ignored;
            if (!Read_Section_Name(file, ignored)) return false;
        }
        for (;;) {
            CommentLine c{};
            if (!read_int(file, &c.kind)) return false;
            if (c.kind < 0) break;
            if (!read_int(file, &c.index)) return false;
            char* text = Read_Text_Block(file);
            if (!text) return false;
            c.text = text;
            Free_Text(text);
            s.comments.push_back(std::move(c));
        }
    }
    return true;
}

// ---- merging --------------------------------------------------------------

void set_mark(KWXParamHeader& h) { h.type |= KWX_OBJECT_MARK; }
bool marked(const KWXParamHeader& h) { return (h.type & KWX_OBJECT_MARK) != 0; }

void mark_all(Einwirkungsgruppe* set)
{
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        set_mark(e->header);
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k)
            if (Lastfallgruppe* g = Get_Lastfallgruppe(e, k)) set_mark(g->header);
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l)
            if (Lastfall* lf = Get_Einwirkung_Lastfall(e, l)) set_mark(lf->header);
    }
}

// Groups are always rebuilt: the load cases let go of the old ones first.
void drop_marked_groups(Einwirkungsgruppe* set)
{
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
            if (lf && lf->gruppe && marked(lf->gruppe->header)) lf->gruppe = nullptr;
        }
        for (int k = 0; k < Count_Lastfallgruppen(e);) {
            Lastfallgruppe* g = Get_Lastfallgruppe(e, k);
            if (g && marked(g->header)) {
                Remove_Lastfallgruppe_at(e, k);
                Free_Lastfallgruppe(g);
            } else {
                if (g && g->parent && marked(g->parent->header)) g->parent = nullptr;
                ++k;
            }
        }
    }
}

void unlink_checks(const void* object)
{
    if (Current_Nachweisgruppe) Unlink_Nachweisgruppe(Current_Nachweisgruppe, object);
}

void drop_marked(Einwirkungsgruppe* set)
{
    drop_marked_groups(set);
    for (int a = 0; a < Count_Einwirkungen(set);) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) {
            ++a;
            continue;
        }
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e);) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
            if (lf && marked(lf->header)) {
                unlink_checks(lf);
                Remove_Lastfall_at(e, l);
                Free_Lastfall(lf);
            } else {
                ++l;
            }
        }
        if (marked(e->header)) {
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l)
                unlink_checks(Get_Einwirkung_Lastfall(e, l));
            unlink_checks(e);
            Remove_Einwirkung(set, a);
            Free_Einwirkung(e);
        } else {
            ++a;
        }
    }
}

Einwirkung* new_action(int type, int category, int subtype, int number, int id, const char* name)
{
    const Einwirk_Reader_Hooks* h = Get_Einwirk_Reader_Hooks();
    if (h->create_einwirkung) return h->create_einwirkung(type, category, subtype, number, id, name);
    return Create_Einwirkung(type, category, subtype, number, id, name, 0, nullptr);
}

Lastfallgruppe* new_group(int type, int value, int number, int id, const char* name, Einwirkung* owner)
{
    const Einwirk_Reader_Hooks* h = Get_Einwirk_Reader_Hooks();
    if (h->create_gruppe) return h->create_gruppe(type, value, number, id, name, owner, nullptr);
    return Create_Lastfallgruppe(type, value, number, id, name, 0, nullptr, owner, nullptr);
}

Lastfall* new_case(int type, int number, int id, const char* name, Einwirkung* owner)
{
    const Einwirk_Reader_Hooks* h = Get_Einwirk_Reader_Hooks();
    if (h->create_lastfall) return h->create_lastfall(type, number, id, name, owner, nullptr);
    return Create_Lastfall(type, number, id, name, 0, nullptr, owner, nullptr);
}

// Finds a load case by ID in every action of the set.
Lastfall* find_case(Einwirkungsgruppe* set, int id) { return Find_Lastfall_by_ID(set, id); }

// Puts a load case at `pos` of `target`, taking it out of its previous
// action; the per-load hook follows a change of owner.
bool place_case(Lastfall* lf, Einwirkung* target, int pos)
{
    Einwirkung* old = lf->einwirkung;
    if (old) {
        const int i = Index_of_Lastfall(old, lf);
        if (i >= 0) Remove_Lastfall_at(old, i);
    }
    if (pos > Count_Einwirkung_Lastfaelle(target)) pos = Count_Einwirkung_Lastfaelle(target);
    if (!Insert_Lastfall(target, pos, lf)) return false;
    lf->einwirkung = target;
    if (old && old != target) {
        const Einwirk_Reader_Hooks* h = Get_Einwirk_Reader_Hooks();
        if (h->moved_load)
            for (int k = 0; k < Count_LastfallLasten(lf); ++k) h->moved_load(Get_LastfallLast(lf, k));
    }
    return true;
}

// Finds a load case by ID or makes it; a new one is not yet in any list.
Lastfall* case_for(Einwirkungsgruppe* set, int type, int number, int id, const char* name,
                   Einwirkung* owner)
{
    Lastfall* lf = find_case(set, id);
    if (lf) {
        lf->gruppe = nullptr;
        if (!Set_Param_Header(type, number, id, name, &lf->header)) return nullptr;
        return lf;
    }
    lf = new_case(type, number, id, name, owner);
    if (lf) lf->einwirkung = nullptr;
    return lf;
}

Einwirkung* nth_section_action(Einwirkungsgruppe* set, int n, int count)
{
    if (n < 0 || n >= count) return nullptr;
    return Get_Einwirkung(set, n);
}

bool merge(Einwirkungsgruppe* set, const Section& s, bool* created_failed)
{
    *created_failed = false;
    const int nact = static_cast<int>(s.actions.size());
    // Actions, each at its position of the section.
    for (int i = 0; i < nact; ++i) {
        const ActionLine& a = s.actions[static_cast<size_t>(i)];
        const int type = a.category == 1 ? 0 : 1;
        Einwirkung* e = Find_Einwirkung_by_ID(set, a.id);
        if (e) {
            if (!Set_Param_Header(type, a.number, a.id, a.name.c_str(), &e->header)) return false;
            e->category = a.category;
            e->subtype = a.subtype;
            const int at = Index_of_Einwirkung(set, e);
            if (at != i) {
                Remove_Einwirkung(set, at);
                if (!Insert_Einwirkung(set, i, e)) {
                    Free_Einwirkung(e);
                    return false;
                }
            }
        } else {
            e = new_action(type, a.category, a.subtype, a.number, a.id, a.name.c_str());
            if (!e || !Insert_Einwirkung(set, i, e)) {
                Free_Einwirkung(e);
                *created_failed = true;
                return false;
            }
        }
        e->flags &= ~(EINWIRKUNG_IMPERFECTIONS | EINWIRKUNG_SCHWINGUNG);
        if (s.version >= 4 && a.vibration) e->flags |= EINWIRKUNG_SCHWINGUNG;
        e->duration = 0;
        if (s.version >= 5) e->duration = (a.duration & 15) | ((s.version >= 6 && a.automatic) ? 1 << 24 : 0);
    }

    drop_marked_groups(set);
    std::vector<Lastfallgruppe*> groups;
    std::vector<int> parents;
    for (size_t j = 0; j < s.groups.size(); ++j) {
        const GroupLine& g = s.groups[j];
        Einwirkung* owner = nth_section_action(set, g.action, nact);
        if (!owner) return false;
        const int n = static_cast<int>(j) + 1;
        Lastfallgruppe* lg = new_group(group_kind_of_code(g.code), g.value, n, n, g.name.c_str(), owner);
        if (!lg || !Add_Lastfallgruppe(owner, lg)) {
            Free_Lastfallgruppe(lg);
            *created_failed = true;
            return false;
        }
        lg->einwirkung = owner;
        groups.push_back(lg);
        parents.push_back(g.parent);
    }
    for (size_t j = 0; j < groups.size(); ++j)
        if (parents[j] > 0) groups[j]->parent = Find_Lastfallgruppe(groups[j]->einwirkung, parents[j]);

    std::vector<int> next(static_cast<size_t>(nact), 0);
    for (const CaseLine& c : s.cases) {
        if (c.code != 1 && c.code != 2 && c.code != 999) continue;
        Einwirkung* owner = nth_section_action(set, c.action, nact);
        if (!owner) continue;
        const int type = c.code == 2 ? c.letter + 29 : c.code == 999 ? 0 : 1;
        Lastfall* lf = case_for(set, type, c.number, c.id, c.name.c_str(), owner);
        if (!lf || !place_case(lf, owner, next[static_cast<size_t>(c.action)])) {
            if (lf && !lf->einwirkung) Free_Lastfall(lf);
            *created_failed = true;
            return false;
        }
        ++next[static_cast<size_t>(c.action)];
        if (c.group > 0) lf->gruppe = Find_Lastfallgruppe(owner, c.group);
    }

    if (s.counts[4] > 0 || !s.imperfections.empty()) {
        Einwirkung* imp = nullptr;
        for (int a = 0; a < Count_Einwirkungen(set) && !imp; ++a)
            if (is_imperfection_action(Get_Einwirkung(set, a))) imp = Get_Einwirkung(set, a);
        // The flag was cleared on the section's actions; an unmet one still carries it.
        if (imp) {
            if (!Set_Param_Header(1, IMPERFEKTION_EINWIRKUNG_ID, IMPERFEKTION_EINWIRKUNG_ID,
                                  "Imperfektionen", &imp->header))
                return false;
            imp->category = imp->subtype = imp->duration = 0;
        } else {
            imp = new_action(1, 0, 0, IMPERFEKTION_EINWIRKUNG_ID, IMPERFEKTION_EINWIRKUNG_ID,
                             "Imperfektionen");
            if (!imp || !Add_Einwirkung(set, imp)) {
                Free_Einwirkung(imp);
                *created_failed = true;
                return false;
            }
        }
        imp->flags |= EINWIRKUNG_IMPERFECTIONS;
        int pos = 0;
        for (const ImperfectionLine& m : s.imperfections) {
            Lastfall* lf = case_for(set, 1, m.number + IMPERFECTION_CASE_BASE,
                                    m.id + IMPERFECTION_CASE_BASE, m.name.c_str(), imp);
            if (!lf || !place_case(lf, imp, pos)) {
                if (lf && !lf->einwirkung) Free_Lastfall(lf);
                *created_failed = true;
                return false;
            }
            ++pos;
            if (m.kind == 2) {
                KWXParamList list;
                Init_KWXParamList(&list);
                if (!Resize_KWXParamList(&list, 5 + m.count, 2 + m.count, 0)) {
                    Free_KWXParamList(&list);
                    return false;
                }
                list.ints[0] = m.count;
                list.ints[1] = m.s1;
                list.ints[2] = m.s2;
                list.ints[3] = 5;
                list.ints[4] = 2;
                list.doubles[0] = m.r1;
                list.doubles[1] = m.r2;
                for (int k = 0; k < m.count; ++k) {
                    list.ints[5 + k] = m.members[static_cast<size_t>(k)];
                    list.doubles[2 + k] = m.factors[static_cast<size_t>(k)];
                }
                const int ok = Set_Lastfall_Params(lf, 2, &list);
                Free_KWXParamList(&list);
                if (!ok) return false;
            } else {
                Set_Lastfall_Params(lf, 0, nullptr);
            }
        }
    }
    return true;
}

// The object a comment line names, counted as the writer counts.
KWXParamHeader* comment_target(Einwirkungsgruppe* set, int kind, int index)
{
    int n = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        if (kind == 1) {
            if (n++ == index) return &e->header;
            continue;
        }
        const bool imp = is_imperfection_action(e);
        if (kind == 4 && imp) {
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l)
                if (n++ == index) return &Get_Einwirkung_Lastfall(e, l)->header;
        } else if (kind == 2 && !imp) {
            for (int k = 0; k < Count_Lastfallgruppen(e); ++k)
                if (n++ == index) return &Get_Lastfallgruppe(e, k)->header;
        } else if (kind == 3 && !imp) {
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l)
                if (n++ == index) return &Get_Einwirkung_Lastfall(e, l)->header;
        }
    }
    return nullptr;
}

void clear_comment(KWXParamHeader& h) { Set_KWXParamHeader_Text(nullptr, &h); }

void clear_comments(Einwirkungsgruppe* set)
{
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        clear_comment(e->header);
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k) clear_comment(Get_Lastfallgruppe(e, k)->header);
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l)
            clear_comment(Get_Einwirkung_Lastfall(e, l)->header);
    }
}

}  // namespace

int Write_EINWIRK_2003(FILE* file)
{
    if (!file) return 0;
    Einwirkungsgruppe* set = Current_Einwirkungsgruppe;
    const Counts c = count_set(set);
    int next_action = c.max_action, next_case = c.max_case, next_imp = c.max_imperfection;
    std::fprintf(file, "\n%s %d\n", kKeyword, EINWIRK_VERSION);
    std::fprintf(file, " %d %d %d %d %d %d %d %d\n", c.actions, c.max_action + c.unnumbered_actions,
                 c.cases, c.max_case + c.unnumbered_cases, c.imperfections,
                 c.max_imperfection + c.unnumbered_imperfections, c.groups,
                 Get_Exchange_Settings()->view_type);

    const int na = Count_Einwirkungen(set);
    std::vector<int> index_of(static_cast<size_t>(na < 0 ? 0 : na), -1);
    int n = 0;
    for (int a = 0; a < na; ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || is_imperfection_action(e)) continue;
        index_of[static_cast<size_t>(a)] = n++;
        if (e->header.id <= 0) e->header.id = ++next_action;
        if (e->category <= 0) e->category = e->header.type == 0 ? 1 : 2;
        if (e->subtype <= 0) e->subtype = 1;
        std::fprintf(file, " %d %d %d %d %d %d %d %d ", e->header.id, e->header.number, e->category,
                     e->subtype, (e->flags & EINWIRKUNG_SCHWINGUNG) ? 1 : 0, e->duration & 15,
                     (e->duration >> 24) & 1, 2);
        put_name(file, e->header.name);
        std::fputc('\n', file);
    }
    std::fputs(" -1\n", file);

    for (int a = 0; a < na; ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || is_imperfection_action(e)) continue;
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k) {
            const Lastfallgruppe* g = Get_Lastfallgruppe(e, k);
            std::fprintf(file, " %d %d 0 0 %d %d %d ", folder_code(g->header.type), g->value,
                         group_position(set, g->parent), index_of[static_cast<size_t>(a)], 2);
            put_name(file, g->header.name);
            std::fputc('\n', file);
        }
    }
    std::fputs(" -1\n", file);

    for (int a = 0; a < na; ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || is_imperfection_action(e)) continue;
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
            if (!lf) continue;
            if (lf->header.id <= 0) lf->header.id = ++next_case;
            const int kind = lf->header.type;
            const int code = (kind >= 30 && kind <= 55) ? 2 : kind == 0 ? 999 : 1;
            const int letter = code == 2 ? kind - 29 : 1;
            std::fprintf(file, " %d %d %d %d %d %d ", lf->header.id, lf->header.number, code, letter,
                         index_of[static_cast<size_t>(a)], group_position(set, lf->gruppe));
            put_name(file, lf->header.name);
            std::fputc('\n', file);
        }
    }
    std::fputs(" -1\n", file);

    for (int a = 0; a < na; ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || !is_imperfection_action(e)) continue;
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
            if (!lf) continue;
            if (lf->header.id <= 0) lf->header.id = IMPERFECTION_CASE_BASE + ++next_imp;
            const bool numbered = lf->header.number > IMPERFECTION_CASE_BASE;
            const int id = numbered ? lf->header.id - IMPERFECTION_CASE_BASE : -1;
            const int number = numbered ? lf->header.number - IMPERFECTION_CASE_BASE : -1;
            KWXParamList* p = lf->params;
            int kind = 1, m = 0, s1 = 0, s2 = 0;
            double r1 = 0.0, r2 = 0.0;
            if (lf->param_flag == 2) {
                kind = 2;
                s1 = 1;
                s2 = 1;
                r1 = 0.1;
                r2 = 2.5;
                if (p && p->intCount >= 5 && p->doubleCount >= 2) {
                    p->ints[3] = 5;
                    p->ints[4] = 2;
                    m = p->ints[0];
                    // A block shorter than its member count carries only the members it holds.
                    if (m > p->intCount - 5) m = p->intCount - 5;
                    if (m > p->doubleCount - 2) m = p->doubleCount - 2;
                    if (m < 0) m = 0;
                    s1 = p->ints[1];
                    s2 = p->ints[2];
                    r1 = p->doubles[0];
                    r2 = p->doubles[1];
                }
            }
            std::fprintf(file, " %d %d %d %d %d %d %f %f ", id, number, kind, m, s1, s2, r1, r2);
            put_name(file, lf->header.name);
            std::fputc('\n', file);
            for (int k = 0; k < m; ++k) std::fprintf(file, " %d %f\n", p->ints[5 + k], p->doubles[2 + k]);
        }
    }
    std::fputs(" -1\n", file);

    // The calculation keeps no group names: the ten are written empty, so
    // that the editor's side does not take a blank for a name.
    for (int g = 0; g < 10; ++g) {
        std::fprintf(file, " %d ", g);
        Write_Quoted_String(file, "");
        std::fputc('\n', file);
    }
    std::fputs(" -1\n", file);

    for (int a = 0; a < na; ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (e) write_comment(file, 1, a, e->header.comment);
    }
    int gi = 0, li = 0, ii = 0;
    for (int a = 0; a < na; ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) continue;
        if (is_imperfection_action(e)) {
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l, ++ii)
                write_comment(file, 4, ii, Get_Einwirkung_Lastfall(e, l)->header.comment);
            continue;
        }
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k, ++gi)
            write_comment(file, 2, gi, Get_Lastfallgruppe(e, k)->header.comment);
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l, ++li)
            write_comment(file, 3, li, Get_Einwirkung_Lastfall(e, l)->header.comment);
    }
    std::fputs(" -1\n", file);
    return std::ferror(file) ? 0 : 1;
}

int Read_EINWIRK_2003(FILE* file)
{
    if (!file) return 0;
    Section s;
    if (!parse_section(file, s)) return 0;
    if (!Current_Einwirkungsgruppe) {
        Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
        if (!Current_Einwirkungsgruppe) return 0;
    }
    Einwirkungsgruppe* set = Current_Einwirkungsgruppe;
    Get_Exchange_Settings()->view_type = s.counts[7];
    mark_all(set);
    bool created_failed = false;
    const bool ok = merge(set, s, &created_failed);
    drop_marked(set);
    int result = ok ? 1 : 0;
    if (ok && s.version >= 7) {
        clear_comments(set);
        for (const CommentLine& c : s.comments) {
            KWXParamHeader* h = comment_target(set, c.kind, c.index);
            if (!h) continue;
            char* text = Copy_Text_N(c.text.c_str(), static_cast<int>(c.text.size()));
            if (!text) {
                result = 0;
                continue;
            }
            Set_KWXParamHeader_Text(text, h);
        }
    }
    Purge_Einwirkungen(set, Get_Exchange_Settings()->purge_options);
    return result;
}
