// objtree_checks.cpp - the design checks in the object tree: the checks
// folder with every check of a known check type, its extremisations and
// load collectives with their terms, and its generation rules; the check
// editor on an activated item and the removal of marked parts from their
// owners.
#include "app/objtree/objtree_checks.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/objtree/check_editor_glue.h"
#include "app/objtree/objtree.h"
#include "app/window/shell_state.h"
#include "app/options/design_code.h"
#include "brellib/loads/loadutil.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/ptrarr.h"
#include "nachweise/model/nchwdef.h"
#include "platform/graphics_tools/treeview.h"
#include "kwxlib/kwxtext.h"

namespace {

const char* Name(const KWXParamHeader& h) { return h.name ? h.name : ""; }

TreeViewItem* Add(TreeView* t, TreeViewItem* parent, void* object, const char* text, int state, int kind) {
    return Add_Object_Tree_Item(t, parent, object, text, state, kind);
}

bool Placeholder(TreeView* t, TreeViewItem* parent) { return Add(t, parent, nullptr, "", 0x8018, 0x8000) != nullptr; }


std::string Format(const char* format, double a, double b = 0.0) {
    char buf[80];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

}  // namespace

int Describe_Term_Object(int type, const void* object, char* out, int size) {
    if (!out || size <= 0) return -1;
    out[0] = '\0';
    if (!object) return -1;
    std::string text;
    const KWXParamHeader* h = nullptr;
    int result = -1;
    char buf[64];
    if (type == 1) {
        const auto* e = static_cast<const Einwirkung*>(object);
        h = &e->header;
        std::snprintf(buf, sizeof buf, "Einwirkung %d", e->header.number);
        result = e->header.type;
    } else if (type == 2) {
        const auto* lf = static_cast<const Lastfall*>(object);
        h = &lf->header;
        if (Is_Imperfection_Case(lf)) std::snprintf(buf, sizeof buf, "Imperfektion %d", Imperfection_Case_Number(lf));
        else std::snprintf(buf, sizeof buf, "Lastfall %d", lf->header.number);
    } else {
        return -1;
    }
    text = buf;
    const std::string name = Trimmed(h->name, " \t");
    if (!name.empty()) text += ": " + name;
    std::snprintf(out, size_t(size), "%s", text.c_str());
    return result;
}

std::string Extremierung_Term_Label(int index, const ExtremierungTerm* term) {
    char object[240];
    const int kind = Describe_Term_Object(term->kind, term->object, object, sizeof object);
    const double lower = term->f1, upper = term->f2, sub = term->f3, dom = term->f4;
    std::string factors;
    if (dom != 1.0 && dom != sub) factors = ": " + Format("\xD2" "dom = %.2f, \xD2" "sub = %.2f", dom, sub);
    else if (sub != 1.0) factors = ": " + Format("\xD2 = %.2f", sub);
    std::string partial;
    const char* pair = "\xC0" "Fsup = %.2f, \xC0" "Finf = %.2f";
    if (term->kind == 1 && kind == 0) {
        if (upper != lower) partial = Format(pair, upper, lower);
        else if (upper != 1.0) partial = Format("\xC0" "F = %.2f", upper);
    } else if (term->kind == 1 && kind == 1) {
        if (lower != 0.0) partial = Format(pair, upper, lower);
        else if (upper != 1.0) partial = Format("\xC0" "F = %.2f", upper);
    } else if (term->kind == 2) {
        if (upper != 1.0) partial = Format("\xC0" "F = %.2f", upper);
    }
    if (!partial.empty()) factors += (factors.empty() ? ": " : ", ") + partial;
    return std::to_string(index) + ": " + object + factors;
}

std::string Lastkollektiv_Term_Label(int index, const LastkollektivTerm* term) {
    char object[240];
    Describe_Term_Object(term->kind, term->object, object, sizeof object);
    const double partial = term->f1, combination = term->f2;
    std::string factors;
    if (combination != 1.0) factors = ": " + Format("\xD2 = %.2f", combination);
    if (partial != 1.0) factors += (factors.empty() ? ": " : ", ") + Format("\xC0" "F = %.2f", partial);
    return std::to_string(index) + ": " + object + factors;
}

int Add_Check_Items(TreeView* tree, TreeViewItem* root) {
    Nachweisgruppe* group = Current_Nachweisgruppe;
    if (!Check_Flags() || !group) return 1;
    TreeViewItem* folder = Add(tree, root, group, "Nachweise", 0x8002, TREE_CHECKS);
    if (!folder) return 0;
    // The check types are those of the design code's catalogue.
    const bool catalogue = NachweisDef_Loaded() || Read_NachweisDef();
    char text[400];
    for (int i = 0; i < Get_PtrArr_Count(group->nachweise); ++i) {
        auto* n = static_cast<Nachweis*>(Get_PtrArr_Item(group->nachweise, i));
        if (!n || !catalogue || !Find_NchwTyp(n->typ)) continue;
        std::snprintf(text, sizeof text, "Nachweis %d: %s", n->header.number, Name(n->header));
        TreeViewItem* check = Add(tree, folder, n, text, Is_Nachweis_Active(n) ? 0x8002 : 0x8020, TREE_CHECK);
        if (!check || !Placeholder(tree, check)) return 0;
        for (int k = 0; k < Get_PtrArr_Count(n->extremierungen); ++k) {
            auto* ex = static_cast<Extremierung*>(Get_PtrArr_Item(n->extremierungen, k));
            if (!ex) continue;
            std::snprintf(text, sizeof text, "Extremierung %d: %s", ex->header.number, Name(ex->header));
            TreeViewItem* item = Add(tree, check, ex, text, 0x8000, TREE_EXTREMISATION);
            if (!item || !Placeholder(tree, item)) return 0;
            for (int j = 0; j < Get_PtrArr_Count(ex->terms); ++j) {
                auto* term = static_cast<ExtremierungTerm*>(Get_PtrArr_Item(ex->terms, j));
                if (!term) continue;
                const std::string label = Extremierung_Term_Label(j + 1, term);
                if (!Add(tree, item, term, label.c_str(), 0x8010, TREE_EXTREMISATION_TERM)) return 0;
            }
        }
        for (int k = 0; k < Get_PtrArr_Count(n->lastkollektive); ++k) {
            auto* lk = static_cast<Lastkollektiv*>(Get_PtrArr_Item(n->lastkollektive, k));
            if (!lk) continue;
            std::snprintf(text, sizeof text, "Lastkollektiv %d: %s", lk->header.number, Name(lk->header));
            TreeViewItem* item = Add(tree, check, lk, text, 0x8000, TREE_COLLECTIVE);
            if (!item || !Placeholder(tree, item)) return 0;
            for (int j = 0; j < Get_PtrArr_Count(lk->terms); ++j) {
                auto* term = static_cast<LastkollektivTerm*>(Get_PtrArr_Item(lk->terms, j));
                if (!term) continue;
                const std::string label = Lastkollektiv_Term_Label(j + 1, term);
                if (!Add(tree, item, term, label.c_str(), 0x8010, TREE_COLLECTIVE_TERM)) return 0;
            }
        }
        for (int k = 0; k < Get_PtrArr_Count(n->gruppen); ++k) {
            auto* g = static_cast<Lastkollektivgruppe*>(Get_PtrArr_Item(n->gruppen, k));
            if (!g) continue;
            int members = 0;
            for (int j = 0; j < Get_PtrArr_Count(n->lastkollektive); ++j) {
                auto* lk = static_cast<Lastkollektiv*>(Get_PtrArr_Item(n->lastkollektive, j));
                if (lk && lk->gruppe == g) ++members;
            }
            std::snprintf(text, sizeof text, "Lastkollektiv-Generierung %d (%d Lk): %s", g->header.number, members,
                          Name(g->header));
            TreeViewItem* item = Add(tree, check, g, text, 0x8000, TREE_GENERATION_RULE);
            if (!item || !Placeholder(tree, item)) return 0;
        }
    }
    return 1;
}

int Delete_Check_Tree_Object(int kind, void* object) {
    if (!object) return 0;
    switch (kind) {
        case TREE_EXTREMISATION: {
            auto* ex = static_cast<Extremierung*>(object);
            Remove_Extremierung(ex->nachweis, ex);
            break;
        }
        case TREE_COLLECTIVE: {
            auto* lk = static_cast<Lastkollektiv*>(object);
            Remove_Lastkollektiv(lk->nachweis, lk);
            break;
        }
        case TREE_GENERATION_RULE: {
            auto* g = static_cast<Lastkollektivgruppe*>(object);
            Remove_Lastkollektivgruppe(g->nachweis, g);
            break;
        }
        case TREE_EXTREMISATION_TERM: {
            auto* term = static_cast<ExtremierungTerm*>(object);
            Remove_ExtremierungTerm(term->owner, term);
            break;
        }
        case TREE_COLLECTIVE_TERM: {
            auto* term = static_cast<LastkollektivTerm*>(object);
            Remove_LastkollektivTerm(term->owner, term);
            break;
        }
        default: return 0;
    }
    Shell_State().tree_flags |= TREE_REBUILD;
    return 1;
}

int App_Tree_Add_Items(TreeView* tree, TreeViewItem* root) { return Add_Check_Items(tree, root); }

int App_Tree_Event(TreeViewItem*, int kind, void* object) {
    if (kind < TREE_CHECKS || kind > TREE_COLLECTIVE_TERM || !object) return 0;
    // A term's item stands for the term: the editor opens on its owner.
    if (kind == TREE_EXTREMISATION_TERM) object = static_cast<ExtremierungTerm*>(object)->owner;
    if (kind == TREE_COLLECTIVE_TERM) object = static_cast<LastkollektivTerm*>(object)->owner;
    return Edit_Checks_For_Tree_Object(kind, object);
}
