// nchwgen.cpp - the load-collective generator: the combination counter over
// load-case states, alternative groups and imperfections, the filters a
// rule sets, the factored collective of a combination and the ordered set
// (a red-black tree) that keeps only distinct collectives.
#include "nachweise/rules/nchwgen.h"

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/rules/nchwudef.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/screen.h"
#include "ui/uiutil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Settings and factor tables of the run, handed out by Nchw_Gen for callers to fill. The
// generators, filters and Build_Auto_Lkom all read them here, so they must stay unchanged while a
// run is going on.
NchwGenState g_state{};
// Owner of the generated collectives: Build_Auto_Lkom appends to its list, RBTreeInsert removes
// empty and repeated ones again, and the next reset empties it.
NchwNachweis g_holder{};
bool g_holder_ready = false;
int g_found = 0;
// Counts up to a million and then restarts, so the total examined is g_millions * 1000000 +
// g_examined.
long g_examined = 0;
long g_millions = 0;
int g_interactive = 0;
// Request to end the run, set by Esc, by a failed offer or by the million counter; the generator
// loops test it before each further combination.
bool g_stop = false;
int g_progress = -1;
// Left end and top of the progress bar in the generation sheet; x < 0: none.
int g_progress_x = -1, g_progress_y = -1;

// Load-case entry working fields.
constexpr int LF_MODE = 0, LF_STATE = 1, LF_GROUPING = 2;
// Imperfection entry working fields.
constexpr int IP_MODE = 1, IP_STATE = 2, IP_SIGN = 3, IP_GROUPING = 4;

// Alternative groups of the run: members (load cases, then folders).
struct Member {
    // Selects the list that `index` refers to: true for the folders, where the member is switched
    // through `chosen`, false for the load cases, where it is switched through the state.
    bool folder;
    int index;
};
int g_G = 0;
std::vector<std::vector<Member>> g_groups;  // index 1..G
// Position of the active member in each group, counted from 1; 0 marks an empty group.
std::vector<int> g_ordinal;

// ---- the ordered set ---------------------------------------------------------

using RBNode = LkomRBNode;
using RBTree = LkomRBTree;

// Lives only during Do_Generate_Lkoms. If it is null, RBTreeInsert searches the holder's list
// instead.
RBTree* g_tree = nullptr;

// Reports through a message and lets the run continue; it does not abort.
void rb_assert(bool ok, const char* text)
{
    if (!ok) PrintMessage("Assertion Failed: %s\n", text);
}

// Two sentinels keep the other routines free of special cases: `nil` stands for every missing
// child, and `root` is a keyless node whose left child is the real top of the tree. The zeroed
// memory makes both black.
RBTree* rb_create()
{
    auto* t = static_cast<RBTree*>(std::calloc(1, sizeof(RBTree)));
    if (!t) return nullptr;
    t->nil = static_cast<RBNode*>(std::calloc(1, sizeof(RBNode)));
    t->root = static_cast<RBNode*>(std::calloc(1, sizeof(RBNode)));
    if (!t->nil || !t->root) {
        std::free(t->nil);
        std::free(t->root);
        std::free(t);
        return nullptr;
    }
    t->nil->left = t->nil->right = t->nil->parent = t->nil;
    t->root->left = t->root->right = t->root->parent = t->nil;
    return t;
}

// Lifts the right child y of x into the place of x and hands y's left subtree to x; the order of
// the keys is kept. Because the top node also has a parent, the keyless root, relinking needs no
// extra case.
void rb_left_rotate(RBTree* t, RBNode* x)
{
    RBNode* nil = t->nil;
    RBNode* y = x->right;
    x->right = y->left;
    // The shared nil node must not get x as its parent, as it stands for all missing children at
    // once.
    if (y->left != nil) y->left->parent = x;
    y->parent = x->parent;
    if (x == x->parent->left) x->parent->left = y; else x->parent->right = y;
    y->left = x;
    x->parent = y;
    rb_assert(!nil->red, "nil_node not red in LeftRotate");
}

void rb_right_rotate(RBTree* t, RBNode* y)
{
    RBNode* nil = t->nil;
    RBNode* x = y->left;
    y->left = x->right;
    if (nil != x->right) x->right->parent = y;
    x->parent = y->parent;
    if (y == y->parent->left) y->parent->left = x; else y->parent->right = x;
    x->right = y;
    y->parent = x;
    rb_assert(!nil->red, "nil_node not red in RightRotate");
}

// Plain binary-tree insertion; false when an equal key is present.
bool rb_insert_help(RBTree* t, RBNode* z)
{
    RBNode* nil = t->nil;
    z->left = z->right = nil;
    RBNode* y = t->root;
    RBNode* x = t->root->left;
    while (x != nil) {
        y = x;
        const int c = Compare_Lkoms(x->key, z->key);
        // The search ends before z is linked, so the tree is unchanged and the caller can free the
        // node.
        if (c == 0) return false;
        x = c > 0 ? x->left : x->right;
    }
    z->parent = y;
    // The test for the root sentinel must come first: it has no key that Compare_Lkoms could read.
    if (y == t->root || Compare_Lkoms(y->key, z->key) > 0) y->left = z; else y->right = z;
    rb_assert(!nil->red, "nil_node not red in TreeInsertHelp");
    return true;
}

// Adds the node in red and then repairs upwards until no red node has a red parent. On a duplicate
// it returns false without counting or recolouring anything.
bool rb_insert(RBTree* t, RBNode* x)
{
    if (!rb_insert_help(t, x)) return false;
    x->red = 1;
    // A red parent is not the top node, since that one is black, so the grandparent read below is
    // a real node. The loop ends at the latest below the black sentinel.
    while (x->parent->red) {
        if (x->parent == x->parent->parent->left) {
            RBNode* y = x->parent->parent->right;
            // With a red uncle, recolouring is enough here, but the grandparent is now red, so the
            // check moves up two levels.
            if (y->red) {
                x->parent->red = 0;
                y->red = 0;
                x->parent->parent->red = 1;
                x = x->parent->parent;
            } else {
                // An inner grandchild is first turned into an outer one; the rotation about the
                // grandparent would otherwise leave two red nodes in a row.
                if (x == x->parent->right) {
                    x = x->parent;
                    rb_left_rotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                rb_right_rotate(t, x->parent->parent);
            }
        } else {
            // Mirror image of the branch above, with left and right exchanged.
            RBNode* y = x->parent->parent->left;
            if (y->red) {
                x->parent->red = 0;
                y->red = 0;
                x->parent->parent->red = 1;
                x = x->parent->parent;
            } else {
                if (x == x->parent->left) {
                    x = x->parent;
                    rb_right_rotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                rb_left_rotate(t, x->parent->parent);
            }
        }
    }
    // Recolouring may have reached the top node; making it black again lengthens all paths
    // equally.
    t->root->left->red = 0;
    ++t->n_nodes;
    rb_assert(!t->nil->red, "nil_node not red in RBTreeInsert");
    rb_assert(!t->root->red, "root not red in RBTreeInsert");
    return true;
}

// Releases the nodes and both sentinels but not the keys, which belong to the holder's list.
void rb_destroy(RBTree* t)
{
    if (!t) return;
    Destroy_Lkom_Subtree(t, t->root->left);
    std::free(t->root);
    std::free(t->nil);
    std::free(t);
}

// ---- helpers -----------------------------------------------------------------

int calc_mode() { return g_state.typ ? g_state.typ->calc_mode : 0; }

// Turns the rule index into a one-bit code: 0, 1 and 2 give 1, 2 and 4, any other index gives 8.
int rule_code(int p) { return p == 0 ? 1 : p == 1 ? 2 : p == 2 ? 4 : 8; }

void free_holder_list()
{
    while (g_holder.lkom_head) Free_NchwLastkollektiv(g_holder.lkom_head);
    g_holder.n_lkom = 0;
}

void folder_exclusion()
{
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    for (int i = 0; i < nl; ++i) {
        // The depth limit ends the walk even if the parent chain should loop.
        int depth = 0;
        for (const NchwOrdnerEntry* o = lf[i].folder; o && depth < 10000; o = o->parent, ++depth)
            if (o->group != 0 && !o->chosen) {
                // One unchosen folder up the chain is enough. A state of 1 becomes -1, which the
                // counter passes over because it steps from 1 to 2. Calling this twice without
                // resetting the states would turn them positive again, so each call follows a
                // fresh setting of the states.
                lf[i].state[LF_STATE] = -lf[i].state[LF_STATE];
                break;
            }
    }
}

void set_member(const Member& m, int value)
{
    if (m.folder) {
        int no = 0;
        Nchw_Ordner(&no)[m.index].chosen = value;
    } else {
        int nl = 0;
        Nchw_Lastfaelle(&nl)[m.index].state[LF_STATE] = value;
    }
}

void build_groups()
{
    int nl = 0, no = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwOrdnerEntry* od = Nchw_Ordner(&no);
    g_G = Nchw_Max_Group_Number();
    // Group numbers above 250 are not entered below; their members then behave like ungrouped
    // ones.
    if (g_G > 250) g_G = 250;
    if (g_G < 0) g_G = 0;
    // One more entry than groups, so a group number serves directly as index and entry 0 stays
    // empty.
    g_groups.assign(static_cast<size_t>(g_G) + 1, {});
    g_ordinal.assign(static_cast<size_t>(g_G) + 1, 0);
    // Load cases go in before folders, which fixes the order in which the members of a mixed group
    // take their turn.
    for (int i = 0; i < nl; ++i)
        if (lf[i].group >= 1 && lf[i].group <= g_G) g_groups[lf[i].group].push_back({false, i});
    for (int i = 0; i < no; ++i)
        if (od[i].group >= 1 && od[i].group <= g_G) g_groups[od[i].group].push_back({true, i});
}

// Starting position of the load-case counter: every state at 1, and in each group just the first
// member active. The folder exclusion comes last because it depends on the `chosen` values set
// here.
void group_reset()
{
    int nl = 0, no = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwOrdnerEntry* od = Nchw_Ordner(&no);
    for (int i = 0; i < nl; ++i) lf[i].state[LF_STATE] = 1;
    for (int i = 0; i < no; ++i) od[i].chosen = 1;
    for (int k = 1; k <= g_G; ++k) {
        g_ordinal[k] = g_groups[k].empty() ? 0 : 1;
        for (size_t m = 0; m < g_groups[k].size(); ++m) set_member(g_groups[k][m], m == 0 ? 1 : 0);
    }
    folder_exclusion();
}

bool imperfection_step()
{
    // Linear checks have no imperfection level, so the run ends once the load cases and groups are
    // exhausted.
    if (calc_mode() != 2) return false;
    int ni = 0;
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    // With signs enabled, the active imperfections first run through all their signs. For two
    // active ones the order is (+,+), (-,+), (+,-), (-,-).
    if (g_state.param[5]) {
        for (int i = 0; i < ni; ++i) {
            if (ip[i].work[IP_STATE] == 2 && ip[i].work[IP_SIGN] == 1) {
                ip[i].work[IP_SIGN] = -1;
                for (int k = 0; k < i; ++k)
                    if (ip[k].work[IP_STATE] == 2) ip[k].work[IP_SIGN] = 1;
                // Each new imperfection setting starts the load cases and groups over, so every
                // setting is combined with all of their positions.
                group_reset();
                return true;
            }
        }
        // All signs have been used; they return to plus before the next choice of active
        // imperfections.
        for (int i = 0; i < ni; ++i) ip[i].work[IP_SIGN] = 1;
    }
    // Binary counter over the states 1 (inactive) and 2 (active): the first inactive one becomes
    // active and those before it fall back. When all are active there is no next step and the run
    // ends.
    for (int i = 0; i < ni; ++i) {
        if (ip[i].work[IP_STATE] != 2) {
            ip[i].work[IP_STATE] = 2;
            ip[i].work[IP_SIGN] = 1;
            for (int k = 0; k < i; ++k) ip[k].work[IP_STATE] = 1;
            group_reset();
            return true;
        }
    }
    return false;
}

const NchwFactorRow* ip_row(int i)
{
    return i < g_state.table_count[NCHW_FAC_IP] && g_state.table[NCHW_FAC_IP] ? &g_state.table[NCHW_FAC_IP][i] : nullptr;
}

// Counts the imperfections that are both active and enabled in the factor table. param[3] permits
// combinations with none of them, param[4] those with more than one.
bool filter_imperfections()
{
    if (calc_mode() != 2) return true;
    int ni = 0;
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    int m = 0;
    for (int i = 0; i < ni; ++i) {
        const NchwFactorRow* r = ip_row(i);
        if (ip[i].work[IP_STATE] == 2 && r && r->enabled) ++m;
    }
    if (m == 0 && !g_state.param[3]) return false;
    if (m > 1 && !g_state.param[4]) return false;
    return true;
}

// The groupings; with only_action >= 0 (DIN 18800 secondary combinations)
// only load cases of that action or of permanent actions are compared.
bool groupings_hold(int only_action)
{
    int nl = 0, ni = 0, ne = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    for (int g = 1; g <= 9; ++g) {
        // 0 means that no member of the grouping has been met yet; the first one sets the state
        // that the others must share. Load cases in states 2 and 1 within one grouping thus reject
        // the combination.
        int ref = 0;
        for (int i = 0; i < nl; ++i) {
            if (lf[i].state[LF_GROUPING] != g || lf[i].state[LF_STATE] <= 0) continue;
            if (only_action >= 0) {
                const NchwEinwirkungEntry* a = lf[i].action;
                if (!a || !(a == &ew[only_action] || a->kind == 1)) continue;
            }
            const int v = lf[i].state[LF_STATE];
            if (ref == 0) ref = v;
            else if (v != ref) return false;
        }
        if (calc_mode() == 2)
            for (int i = 0; i < ni; ++i) {
                if (ip[i].work[IP_GROUPING] != g) continue;
                const int v = ip[i].work[IP_STATE];
                // Uses the reference left by the load cases, so an active imperfection also
                // demands state 2 from the load cases of its grouping.
                if (ref == 0) ref = v;
                else if (v != ref) return false;
            }
    }
    return true;
}

bool filter_modes()
{
    int nl = 0, ni = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    for (int i = 0; i < nl; ++i) {
        const int s = lf[i].state[LF_STATE];
        const int m = lf[i].state[LF_MODE];
        // Modes 1 and 2 pin the load case to that state, other modes leave it free. Load cases
        // that are switched off or excluded are not tested.
        if (s > 0 && (m == 1 || m == 2) && s != m) return false;
    }
    // Imperfections take part in nonlinear checks only; in a linear check
    // their counter never moves, so their modes are not tested there.
    if (calc_mode() == 2)
        for (int i = 0; i < ni; ++i) {
            const int m = ip[i].work[IP_MODE];
            if ((m == 1 || m == 2) && ip[i].work[IP_STATE] != m) return false;
        }
    return true;
}

bool filter_leading_unfavourable(int leading)
{
    // Applies when param[6] is set and the rule works with a leading action, that is for param[0]
    // of 0 or 1. Then at least one load case of the leading action must be in state 2.
    if (!g_state.param[6] || g_state.param[0] > 1) return true;
    int nl = 0, ne = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    if (nl == 0) return false;
    for (int i = 0; i < nl; ++i)
        if (lf[i].action == &ew[leading] && lf[i].state[LF_STATE] == 2) return true;
    return false;
}

// Used for the secondary combinations: fails as soon as a load case of another action with kind
// above 1 is in state 2. Load cases without an action do not count.
bool secondary_others_favourable(int selected)
{
    int nl = 0, ne = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    for (int i = 0; i < nl; ++i)
        if (lf[i].state[LF_STATE] == 2 && lf[i].action && lf[i].action != &ew[selected] && lf[i].action->kind > 1)
            return false;
    return true;
}

// One combination counted: the million counter, the status line and Esc.
void count_combination()
{
    if (++g_examined >= 1000000) {
        g_examined = 0;
        ++g_millions;
        if (g_interactive)
            std::printf("%ld Millionen F\x84lle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]\n", g_millions,
                        g_found);
        // Stops while the counter still fits into a 32-bit long.
        if (g_millions > 2000000000L) g_stop = true;
    }
}

void poll_escape()
{
    // A key other than Esc is taken from the input as well and has no effect.
    if (hitkey() >= 0 && getkey() == 27) g_stop = true;
}

// Offers the combination: built and kept or dropped; false stops the run.
bool offer(int leading)
{
    // The new collective is appended as the tail of the holder's list, which is where RBTreeInsert
    // looks for it; nothing may be appended between the two calls.
    NchwLastkollektiv* l = Build_Auto_Lkom(g_found + 1, leading);
    if (!l) {
        ++g_found;
        g_stop = true;
        return false;
    }
    if (RBTreeInsert()) ++g_found;
    // The collective is already kept when the limit is tested. With a maximum of 100, the 101st is
    // still stored and then ends the run, so a count above the maximum shows that the limit was
    // reached.
    return g_found <= Nchw_Lkom_Maximum();
}

void generate_per_leading_action()
{
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    int c = 0;
    for (int i = 0; i < ne; ++i)
        if (ew[i].kind != 1 && ew[i].flag) ++c;
    for (int L = 0; L < ne && !g_stop; ++L) {
        // If any non-permanent action is flagged, only such actions take the lead; if none is,
        // each action gets a turn.
        if (c > 0 && !(ew[L].kind != 1 && ew[L].flag)) continue;
        // Every leading action runs the whole counter from the beginning, as the same states give
        // other psi factors under another lead.
        for (int more = Next_Lkom_Combination(1); more && !g_stop; more = Next_Lkom_Combination(0)) {
            count_combination();
            poll_escape();
            if (g_stop) break;
            if (!filter_imperfections() || !Check_Lkom_Groupings() || !filter_modes() ||
                !filter_leading_unfavourable(L))
                continue;
            if (!offer(L)) {
                g_stop = true;
                break;
            }
        }
        if (g_found > Nchw_Lkom_Maximum()) break;
    }
}

void generate_din18800()
{
    // Optional first part with leading 0, so all load cases get psi_sub. The second part below
    // passes 1, which gives all of them psi_dom.
    if (g_state.param[7]) {
        for (int more = Next_Lkom_Combination(1); more && !g_stop; more = Next_Lkom_Combination(0)) {
            count_combination();
            if (!filter_imperfections() || !Check_Lkom_Groupings() || !filter_modes()) continue;
            if (!offer(0)) break;
        }
        if (g_stop) return;
    }
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    for (int a = 0; a < ne; ++a) {
        if (!ew[a].flag) continue;
        bool stop = false;
        for (int more = Next_Lkom_Combination(1); more && !g_stop; more = Next_Lkom_Combination(0)) {
            count_combination();
            // Groupings are compared only among the selected action and the permanent ones,
            // because the test before it holds the load cases of other actions out of state 2.
            if (!filter_imperfections() || !filter_modes() || !secondary_others_favourable(a) || !groupings_hold(a))
                continue;
            if (!offer(1)) {
                stop = true;
                break;
            }
        }
        if (stop || g_found > Nchw_Lkom_Maximum()) break;
    }
}

// No action leads here: Build_Auto_Lkom sets psi to 1 for this rule, so one pass over the counter
// is enough.
void generate_characteristic()
{
    for (int more = Next_Lkom_Combination(1); more && !g_stop; more = Next_Lkom_Combination(0)) {
        count_combination();
        if (!filter_imperfections() || !Check_Lkom_Groupings() || !filter_modes()) continue;
        if (!offer(0)) break;
    }
}

}  // namespace

NchwGenState* Nchw_Gen() { return &g_state; }
// Null until the first reset has set up the holder; the check returned stays owned by this module.
NchwNachweis* Get_Generated_Lkoms() { return g_holder_ready ? &g_holder : nullptr; }
int Get_Generated_Lkom_Count() { return g_found; }
void Set_Lkom_Interactive(int on) { g_interactive = on; }

void Set_Lkom_Progress_Position(int x, int y)
{
    g_progress_x = x;
    g_progress_y = y;
}

void Reset_Generated_Lkoms()
{
    if (!g_holder_ready) {
        g_holder = NchwNachweis{};
        Nchw_Set_Name(g_holder.name, "<automatisch generiert>", NCHW_NAME_LEN);
        g_holder_ready = true;
    } else {
        free_holder_list();
    }
    // Falls back to the first check if none is set. The type is copied from the check, so after a
    // change of check a reset is needed before calc_mode and the rule codes follow it.
    if (!g_state.check) g_state.check = First_NchwNachweis();
    g_state.typ = g_state.check ? g_state.check->typ : nullptr;
}

// Fills the factor tables from the check's standard rule. The action flags serve as input to
// Build_Udef_Extremierung and are overwritten for that call, then restored; the action rows are
// passed on to the load cases.
void Compute_Standard_Lkom_Factors()
{
    NchwGenState& g = g_state;
    const int r = rule_code(g.param[0]);
    const int ls = g.param[1] == 0 ? 1 : 2;
    const int comb = g.param[2] == 0 ? 1 : g.param[2] == 1 ? 2 : 4;
    // The type's own factor applies to the characteristic rule (code 8) alone; it multiplies both
    // gammas below.
    const double scale = r == 8 && g.typ ? g.typ->char_factor : 1.0;
    const int id = g.typ ? g.typ->id : 0;
    const bool excluded_id = id == 71 || id == 72 || id == 81 || id == 82 || id == 124;
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    std::vector<int> lead(static_cast<size_t>(ne));
    for (int i = 0; i < ne; ++i) {
        lead[i] = ew[i].flag;
        const int k = ew[i].kind;
        // Kinds below 99 take part in every situation. Kind 99 joins in situation 1 and kind 100
        // in situation 2, unless the check type is one of the five excluded above.
        int take = k < 99;
        if (g.situation == 1 && k == 99 && !excluded_id) take = 1;
        if (g.situation == 2 && k == 100 && !excluded_id) take = 1;
        ew[i].flag = take;
    }
    const int quiet = Get_Udef_Quiet();
    Set_Udef_Quiet(1);
    int n = 0;
    NchwExtrRow* rows = Build_Udef_Extremierung(g.check, &n, r, 0, ls, comb, g.param[2]);
    Set_Udef_Quiet(0);
    (void)quiet;
    // Raises gamma_sup to 1.5 for flagged actions of kind 4, but only in nonlinear checks with
    // rule 0, limit state 0 and situation 0.
    if (g.param[0] == 0 && g.param[1] == 0 && g.situation == 0 && calc_mode() == 2)
        for (int k = 0; k < n; ++k) {
            const NchwEinwirkungEntry* a = Find_NchwEinwirkung(rows[k].id);
            if (a && a->kind == 4 && a->flag) rows[k].gamma_sup = 1.5;
        }
    NchwFactorRow* ewt = g.table[NCHW_FAC_EW];
    for (int i = 0; i < ne; ++i) {
        // Restored before the table test, so that the flags come back even for actions without a
        // table row.
        ew[i].flag = lead[i];
        if (!ewt || i >= g.table_count[NCHW_FAC_EW]) continue;
        NchwFactorRow& t = ewt[i];
        // Starts as a disabled row of zeros; an action that the rule does not list stays that way
        // and adds nothing to the collectives.
        t = NchwFactorRow{ew[i].number, 0, 0, 0, 0, 0};
        for (int k = 0; k < n; ++k)
            if (rows[k].id == ew[i].number) {
                t.enabled = 1;
                t.psi_dom = rows[k].psi_dom;
                t.psi_sub = rows[k].psi_sub;
                t.gamma_sup = rows[k].gamma_sup * scale;
                t.gamma_inf = rows[k].gamma_inf * scale;
                break;
            }
    }
    std::free(rows);
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    for (int i = 0; i < nl && i < g.table_count[NCHW_FAC_LF]; ++i) {
        NchwFactorRow& t = g.table[NCHW_FAC_LF][i];
        t = NchwFactorRow{lf[i].number, 0, 0, 0, 0, 0};
        if (lf[i].action && ewt) {
            const int a = lf[i].action->index;
            if (a >= 0 && a < g.table_count[NCHW_FAC_EW]) {
                // The load case takes over the row of its action under its own number; without an
                // action it keeps a disabled row.
                t = ewt[a];
                t.number = lf[i].number;
            }
        }
    }
    // From here on Get_Lkom_Lastfall_Factors reads the action table; any other value makes it read
    // the rows per load case.
    g.factor_basis = 1;
    for (int i = 0; i < g.table_count[NCHW_FAC_IP]; ++i) {
        NchwFactorRow& t = g.table[NCHW_FAC_IP][i];
        t = NchwFactorRow{t.number, 1, 1.0, 1.0, 1.0, 1.0};
    }
}

// The outputs are zeroed first, so an index out of range, a missing action and a disabled row all
// give zeros, and Build_Auto_Lkom then leaves the load case out.
void Get_Lkom_Lastfall_Factors(int index, double* pd, double* ps, double* gs, double* gi)
{
    *pd = *ps = *gs = *gi = 0.0;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    if (index < 0 || index >= nl) return;
    const NchwFactorRow* r = nullptr;
    if (g_state.factor_basis == 1) {
        if (!lf[index].action) return;
        const int a = lf[index].action->index;
        if (a >= 0 && a < g_state.table_count[NCHW_FAC_EW]) r = &g_state.table[NCHW_FAC_EW][a];
    } else if (index < g_state.table_count[NCHW_FAC_LF]) {
        r = &g_state.table[NCHW_FAC_LF][index];
    }
    if (!r || !r->enabled) return;
    *pd = r->psi_dom;
    *ps = r->psi_sub;
    *gs = r->gamma_sup;
    *gi = r->gamma_inf;
}

// Steps a counter with three levels: load-case states fastest, then the active group members, then
// the imperfections. A call with `first` set must come before the others, since it builds the
// groups; the answer 0 means that everything has been visited.
int Next_Lkom_Combination(int first)
{
    int nl = 0, ni = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    if (first) {
        for (int i = 0; i < ni; ++i) {
            ip[i].work[IP_STATE] = 1;
            ip[i].work[IP_SIGN] = 1;
        }
        build_groups();
        group_reset();
        return 1;
    }
    // State 1 takes the lower gamma, state 2 the upper. For three load cases the order is 1,1,1,
    // then 2,1,1, then 1,2,1, then 2,2,1, then 1,1,2, which makes eight combinations.
    for (int i = 0; i < nl; ++i) {
        if (lf[i].state[LF_STATE] == 1) {
            lf[i].state[LF_STATE] = 2;
            for (int k = 0; k < i; ++k)
                if (lf[k].state[LF_STATE] == 2) lf[k].state[LF_STATE] = 1;
            return 1;
        }
    }
    // All states have been used up. Excluded load cases return to 1 too, so that the exclusion can
    // be decided anew for the next group members.
    for (int i = 0; i < nl; ++i)
        if (lf[i].state[LF_STATE] != 0) lf[i].state[LF_STATE] = 1;
    for (int k = 1; k <= g_G; ++k) {
        std::vector<Member>& m = g_groups[k];
        if (m.empty()) continue;
        const int count = static_cast<int>(m.size());
        if (g_ordinal[k] < count) {
            // The ordinal counts from 1, so ordinal - 1 is the active member and ordinal is the
            // next one.
            set_member(m[g_ordinal[k] - 1], 0);
            set_member(m[g_ordinal[k]], 1);
            ++g_ordinal[k];
            folder_exclusion();
            return 1;
        }
        // This group is through: it goes back to its first member and the next group takes the
        // step, like a carry.
        for (int q = 0; q < count; ++q) set_member(m[q], q == 0 ? 1 : 0);
        g_ordinal[k] = 1;
    }
    folder_exclusion();
    return imperfection_step() ? 1 : 0;
}

int Check_Lkom_Groupings() { return groupings_hold(-1) ? 1 : 0; }

// Builds the collective for the current counter position and appends it to the holder. It returns
// null only if the entry itself cannot be created; a collective without rows is returned too and
// is later removed by RBTreeInsert.
NchwLastkollektiv* Build_Auto_Lkom(int n, int leading)
{
    if (!g_holder_ready) Reset_Generated_Lkoms();
    NchwLastkollektiv* l = New_NchwLastkollektiv(&g_holder);
    if (!l) return nullptr;
    l->check = &g_holder;
    g_holder.n_lkom++;
    char name[64];
    std::snprintf(name, sizeof name, "LK %d (auto)", n);
    Nchw_Set_Name(l->name, name, NCHW_SUBNAME_LEN);
    l->number = n;
    const NchwGenState& g = g_state;
    const NchwTyp* t = g.typ;
    l->param[0] = rule_code(g.param[0]);
    l->param[1] = t ? t->factor_rule : 0;
    l->param[2] = leading;
    l->param[3] = 0;
    l->param[4] = g.param[1] == 0 ? 1 : 2;
    l->param[5] = t ? t->factor_limit_state : 0;
    l->param[6] = g.param[2] == 0 ? 1 : g.param[2] == 1 ? 2 : 4;
    l->param[7] = t ? t->factor_combination : 0;
    l->param[8] = g.param[2];
    l->param[9] = 0;
    int nl = 0, ni = 0, ne = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    const bool nonlinear = calc_mode() == 2;
    // Upper bound for the rows, as those with a zero factor or a disabled imperfection are dropped
    // while filling.
    int reserve = 0;
    for (int i = 0; i < nl; ++i)
        if (lf[i].state[LF_STATE] != 0) ++reserve;
    if (nonlinear)
        for (int i = 0; i < ni; ++i)
            if (ip[i].work[IP_STATE] == 2) ++reserve;
    if (reserve == 0) return l;
    l->rows = static_cast<NchwLkomRow*>(std::calloc(static_cast<size_t>(reserve), sizeof(NchwLkomRow)));
    if (!l->rows) return l;
    int k = 0;
    for (int i = 0; i < nl; ++i) {
        const int s = lf[i].state[LF_STATE];
        if (s == 0) continue;
        double pd, ps, gs, gi;
        Get_Lkom_Lastfall_Factors(i, &pd, &ps, &gs, &gi);
        const double gamma = s == 2 ? gs : gi;
        double psi;
        // For rules 0 and 1 `leading` is an action index and only that action gets psi_dom; for
        // rule 2 it is a switch that applies to all load cases.
        if (g.param[0] <= 1) psi = (leading >= 0 && leading < ne && lf[i].action == &ew[leading]) ? pd : ps;
        else if (g.param[0] == 2) psi = leading == 1 ? pd : ps;
        else psi = 1.0;
        const double product = psi * gamma;
        // Psi 0.7 and gamma 1.5 give 1.05, while a lower gamma of 0 removes the load case. Leaving
        // such rows out lets combinations that differ only in ineffective load cases compare as
        // equal.
        if (product == 0.0) continue;
        l->rows[k++] = NchwLkomRow{lf[i].number, 0, psi, gamma, product};
    }
    if (nonlinear)
        for (int i = 0; i < ni; ++i) {
            const NchwFactorRow* r = ip_row(i);
            if (ip[i].work[IP_STATE] != 2 || !r || !r->enabled) continue;
            const double gamma = r->gamma_sup * ip[i].work[IP_SIGN];
            // The negated number keeps an imperfection apart from the load case with the same
            // number; its sign state goes into the factor.
            l->rows[k++] = NchwLkomRow{-ip[i].number, 0, 1.0, gamma, gamma};
        }
    l->row_count = k;
    if (k == 0) {
        std::free(l->rows);
        l->rows = nullptr;
    }
    return l;
}

// Orders by row count, then by the numbers row by row, then by the factors. Rows are compared by
// position, which works because Build_Auto_Lkom fills them in list order. Leading action, psi and
// gamma are not compared, so equal products from two leading actions count as one collective.
int Compare_Lkoms(const NchwLastkollektiv* a, const NchwLastkollektiv* b)
{
    if (a->row_count != b->row_count) return a->row_count - b->row_count;
    for (int i = 0; i < a->row_count; ++i)
        if (a->rows[i].lastfall != b->rows[i].lastfall) return a->rows[i].lastfall - b->rows[i].lastfall;
    for (int i = 0; i < a->row_count; ++i) {
        // Factors within 0.001 count as equal: 1.35 matches 1.3505 but not 1.352.
        if (a->rows[i].factor < b->rows[i].factor - 0.001) return -1;
        if (a->rows[i].factor > b->rows[i].factor + 0.001) return 1;
    }
    return 0;
}

// Decides on the newest collective, the tail of the holder's list: 1 if it stays, 0 if it was
// empty or a repeat and has been freed. After 0, pointers to it are invalid.
int RBTreeInsert()
{
    NchwLastkollektiv* l = g_holder.lkom_tail;
    if (!l) return 0;
    if (l->row_count == 0) {
        Free_NchwLastkollektiv(l);
        return 0;
    }
    // At least 1, as it is the divisor of the progress value.
    const int max = Nchw_Lkom_Maximum() > 0 ? Nchw_Lkom_Maximum() : 1;
    if (g_tree) {
        auto* node = static_cast<RBNode*>(std::calloc(1, sizeof(RBNode)));
        if (!node) return 1;  // kept, but not in the set
        node->key = l;
        if (!rb_insert(g_tree, node)) {
            std::free(node);
            Free_NchwLastkollektiv(l);
            return 0;
        }
        if (g_interactive && g_progress >= 0) Set_Progress_Bar(g_progress, static_cast<double>(g_tree->n_nodes) / max);
        return 1;
    }
    int pos = 0;
    // Without a tree, every earlier collective is compared in turn, up to but not including the
    // new one.
    for (NchwLastkollektiv* p = g_holder.lkom_head; p && p != l; p = p->next, ++pos)
        if (Compare_Lkoms(p, l) == 0) {
            Free_NchwLastkollektiv(l);
            return 0;
        }
    if (g_interactive && g_progress >= 0) Set_Progress_Bar(g_progress, static_cast<double>(pos) / max);
    return 1;
}

void Do_Generate_Lkoms()
{
    rb_destroy(g_tree);
    g_tree = rb_create();
    NchwGenState& g = g_state;
    const int keep4 = g.param[3];
    int ni = 0;
    Nchw_Imperfektionen(&ni);
    // Without imperfections a nonlinear check would fail filter_imperfections for every
    // combination, so having none is permitted for this run; the setting is put back afterwards.
    if (ni == 0) g.param[3] = 1;
    if (g_interactive) {
        if (g_progress_x >= 0) g_progress = Create_Progress_Bar(g_progress_x, g_progress_y, 300, 0);
        else g_progress = Create_Progress_Bar(NPIXEL_X / 2 - 150, NPIXEL_Y / 2 - 10, 300, 1);
    }
    g_stop = false;
    g_examined = 0;
    g_millions = 0;
    const int cursor = setMouseCursor(6);
    // Frees the collectives of the previous run and refreshes the type, which the generators and
    // filters read through calc_mode.
    Reset_Generated_Lkoms();
    g_found = 0;
    if (g.param[0] <= 1) generate_per_leading_action();
    else if (g.param[0] == 2) generate_din18800();
    else generate_characteristic();
    setMouseCursor(cursor);
    g.param[3] = keep4;
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    // The run leaves all action flags at 1; callers that still need their choice use
    // Do_Generate_Lkoms_Keeping_Flags.
    for (int i = 0; i < ne; ++i) ew[i].flag = 1;
    if (g_progress >= 0) Close_Progress_Bar(g_progress);
    g_progress = -1;
    // The two counts part, for instance, when a node could not be allocated: RBTreeInsert then
    // keeps the collective without entering it in the tree.
    if (g_tree && g_tree->n_nodes != g_found)
        std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]\n", g_tree->n_nodes,
                    g_found);
    // Only the search structure goes; the collectives stay in the holder for Get_Generated_Lkoms.
    rb_destroy(g_tree);
    g_tree = nullptr;
}

void Do_Generate_Lkoms_Keeping_Flags()
{
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    int saved[128];
    const int n = ne < 128 ? ne : 128;
    for (int i = 0; i < n; ++i) saved[i] = ew[i].flag;
    Do_Generate_Lkoms();
    for (int i = 0; i < n; ++i) ew[i].flag = saved[i];
}

// Recurses into left subtrees and loops along the right ones, reading the right child before its
// node is freed. The nil sentinel ends both and is left for rb_destroy to release.
void Destroy_Lkom_Subtree(LkomRBTree* tree, LkomRBNode* node)
{
    if (!tree || !node) return;
    while (node != tree->nil) {
        Destroy_Lkom_Subtree(tree, node->left);
        LkomRBNode* right = node->right;
        std::free(node);
        node = right;
    }
}
