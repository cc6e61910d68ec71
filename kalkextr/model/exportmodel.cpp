// exportmodel.cpp - resolving an export parameter set's load combination in
// the action and check model, its numbers and names, and the export's hook
// tables of the model.  Module state: the copied load-collective-group table,
// made on first use.
#include "kalkextr/model/exportmodel.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadcase_text.h"
#include "kalkextr/model/nchwtext.h"

namespace {

const KindOps* no_kind(int) { return nullptr; }
const LoadTypeOps* no_load_kind(int) { return nullptr; }
const Nachweis_Descriptor* no_descriptor(int) { return nullptr; }

const Lastfall_Hooks kLastfallHooks = {no_kind, no_kind, no_kind, no_load_kind};

Lastkollektivgruppe_Ops g_list_ops;
bool g_list_ops_made = false;

const Lastkollektivgruppe_Ops* list_kind(int) {
    if (!g_list_ops_made) {
        const Lastkollektivgruppe_Ops* base = Default_Lastkollektivgruppe_Ops(LKGRUPPE_LISTE);
        if (base) g_list_ops = *base;
        g_list_ops.kind = LKGRUPPE_LISTE;
        g_list_ops.write = Write_Lastkollektivliste;
        g_list_ops_made = true;
    }
    return &g_list_ops;
}

const Nachweis_Hooks kNachweisHooks = {no_descriptor, no_descriptor, list_kind};

const KWXParamHeader* header_of(const void* object) { return static_cast<const KWXParamHeader*>(object); }

// Walk state of one lookup.
struct Search {
    int kind;
    int id;
    void* owner = nullptr;
    void* item = nullptr;
};

int find_lastfall(Lastfall* lf, int*, void* user) {
    auto* s = static_cast<Search*>(user);
    if (lf->header.id != s->id) return 1;
    s->item = lf;
    s->owner = lf->einwirkung;
    return 0;
}

int find_einwirkung(Einwirkung* e, int*, void* user) {
    auto* s = static_cast<Search*>(user);
    if (e->header.id != s->id) return 1;
    s->item = s->owner = e;
    return 0;
}

int find_in_check(Nachweis* check, int*, void* user) {
    auto* s = static_cast<Search*>(user);
    void* found = nullptr;
    switch (s->kind) {
        case 4:
            for (int i = 0; i < Count_Extremierungen(check) && !found; ++i) {
                Extremierung* ex = Get_Extremierung(check, i);
                if (ex && ex->header.id == s->id) found = ex;
            }
            break;
        case 5:
            for (int i = 0; i < Count_Lastkollektive(check) && !found; ++i) {
                Lastkollektiv* lk = Get_Lastkollektiv(check, i);
                if (lk && lk->header.id == s->id) found = lk;
            }
            break;
        case 6:
            for (int g = 0; g < Count_Lastkollektivgruppen(check) && !found; ++g) {
                Lastkollektivgruppe* group = Get_Lastkollektivgruppe(check, g);
                for (int i = 0; group && i < Count_Lastkollektivgruppe_Lastkollektive(group) && !found; ++i) {
                    Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(group, i);
                    if (lk && lk->header.id == s->id) found = lk;
                }
            }
            break;
        case 7:
            for (int g = 0; g < Count_Lastkollektivgruppen(check) && !found; ++g) {
                Lastkollektivgruppe* group = Get_Lastkollektivgruppe(check, g);
                if (group && group->header.id == s->id) found = group;
            }
            break;
        case 8:
            if (check->header.id == s->id) found = check;
            break;
        case 10:
            // An entry of an extremisation's term list is named by the ID of
            // the action or load case it refers to.
            for (int i = 0; i < Count_Extremierungen(check) && !found; ++i) {
                Extremierung* ex = Get_Extremierung(check, i);
                for (int t = 0; ex && t < Count_ExtremierungTerms(ex) && !found; ++t) {
                    ExtremierungTerm* term = Get_ExtremierungTerm(ex, t);
                    if (term && term->object && header_of(term->object)->id == s->id) found = term;
                }
            }
            break;
        default:
            break;
    }
    if (!found) return 1;
    s->item = found;
    s->owner = check;
    return 0;
}

int write_actions(FILE* file, Einwirkungsgruppe* set) {
    return Write_Einwirkungsgruppe_with_Hooks(file, set, &kLastfallHooks);
}

int write_checks(FILE* file, Nachweisgruppe* group) {
    return Write_Nachweisgruppe_with_Hooks(file, group, &kNachweisHooks);
}

Einwirkungsgruppe* read_actions(FILE* file) { return Read_Einwirkungsgruppe_with_Hooks(file, &kLastfallHooks); }

// Without an action set of its own the group is read against the program's
// current one, so that its terms still find their actions and load cases.
Nachweisgruppe* read_checks(FILE* file, Einwirkungsgruppe* set) {
    return Read_Nachweisgruppe_with_Hooks(file, set ? set : Current_Einwirkungsgruppe, &kNachweisHooks);
}

}  // namespace

int KWXExport_Find_Loadcomb(int kind, int id, Einwirkungsgruppe* actions, Nachweisgruppe* checks, void** owner,
                            void** item) {
    Search s{kind, id};
    switch (kind) {
        case 1:
        case 2:
            if (actions) Walk_Lastfaelle(actions, find_lastfall, &s);
            break;
        case 3:
            if (actions) Walk_Einwirkungen(actions, find_einwirkung, &s);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
            if (checks) Walk_Nachweise(checks, find_in_check, &s);
            break;
        case 9:
            s.owner = s.item = checks;
            break;
        default:
            break;
    }
    if (owner) *owner = s.owner;
    if (item) *item = s.item;
    return s.owner && s.item ? 1 : 0;
}

int KWXExport_Describe_Loadcomb(int kind, const void* owner, const void* item, KWXExport_Loadcomb_Info* info) {
    if (!info) return 0;
    *info = KWXExport_Loadcomb_Info{0, nullptr, 0, 0, nullptr};
    if (!owner || !item || kind < 0 || kind > 10) return 0;
    // Every owner (action, check, check group) begins with its header.
    info->owner_number = header_of(owner)->number;
    info->owner_name = header_of(owner)->name;
    if (kind == 10) {
        const auto* term = static_cast<const ExtremierungTerm*>(item);
        if (term->object) {
            info->item_number = header_of(term->object)->number;
            info->item_name = header_of(term->object)->name;
        }
        if (term->owner) info->related_number = term->owner->header.number;
        return 1;
    }
    info->item_number = header_of(item)->number;
    info->item_name = header_of(item)->name;
    if (kind == 6) {
        const auto* lk = static_cast<const Lastkollektiv*>(item);
        if (lk->gruppe) info->related_number = lk->gruppe->header.number;
    }
    return 1;
}

const Lastfall_Hooks* Get_KWXExport_Lastfall_Hooks(void) { return &kLastfallHooks; }

const Nachweis_Hooks* Get_KWXExport_Nachweis_Hooks(void) { return &kNachweisHooks; }

void Install_KWXExport_Model(void) {
    KWXExport_Model_Hooks hooks{};
    hooks.write_actions = write_actions;
    hooks.write_checks = write_checks;
    hooks.read_actions = read_actions;
    hooks.read_checks = read_checks;
    hooks.free_actions = Free_Einwirkungsgruppe;
    hooks.free_checks = Free_Nachweisgruppe;
    hooks.find_loadcomb = KWXExport_Find_Loadcomb;
    hooks.loadcomb_info = KWXExport_Describe_Loadcomb;
    Set_KWXExport_Model_Hooks(&hooks);
}
