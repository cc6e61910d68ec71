// nchwdef.cpp - reading the check-type catalogue: help file, check types with
// their option lists and sub-entries, then the chapters "#COLORS" and
// "#STRUCTURE"; the type lookup and the option-order conversions.
#include "nachweise/model/nchwdef.h"

#include "kwxlib/kwxtext.h"
#include "kwxlib/workfile.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwval.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/screen.h"
#include "ui/uiutil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Loads a text catalogue into a linked list of types, a colour table and a display tree, and
// answers lookups from them. Read_NachweisDef reads the types first because the tree takes its
// names from them, and the colours before the tree because nodes store resolved colours. Once that
// has succeeded, further calls return at once until Free_NachweisTypen drops everything. The two
// conversion functions at the end trigger the loading themselves, while the plain getters answer
// from whatever is present.
NchwTyp* g_head = nullptr;
NchwTyp* g_tail = nullptr;
int g_count = 0;
int g_loaded = 0;
char g_name[256] = "nachweis.def";
std::string g_reported;  // path of the unusable catalogue last named
NchwTypTreeNode* g_tree = nullptr;
// 1 only when the structure chapter was read up to its closing '#'; after a format error g_tree
// may hold a partial tree while this stays 0.
int g_tree_present = 0;
int g_colors[NCHW_TYPE_COLORS];

void copy_cut(char* field, const char* text, int width) { Nchw_Copy_Cut(field, text, width); }

// Siblings are walked in the loop and only children by recursion, so the stack depth follows the
// nesting and not the number of nodes. The next pointer is saved before its node is released.
void free_tree(NchwTypTreeNode* n)
{
    while (n) {
        NchwTypTreeNode* next = n->next;
        free_tree(n->child);
        std::free(n);
        n = next;
    }
}

// Adds a separator only where the folder lacks one. With no folder the bare name remains, which
// fopen takes relative to the current directory.
std::string def_path()
{
    const char* dir = CurOb_Privat_Datapath();
    std::string path = dir ? dir : "";
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + g_name;
}

// The dependency part after the default of "L" and "A" options.
void read_dependency(std::FILE* f, NchwTypOption& o)
{
    const int c = Skip_Blanks(f);
    if (c != '(') return;
    int a = 0, b = 0;
    // Both numbers must be readable, otherwise the option keeps 0 and 0 and depends on nothing.
    if (std::fscanf(f, "%d%d", &a, &b) == 2) {
        o.controlling = a;
        o.second = b;
    }
    Skip_Blanks(f);  // the closing bracket
}

// Reads the option list of a type; the option count.
int read_options(std::FILE* f, NchwTyp* t)
{
    for (auto& o : t->options) o = NchwTypOption{};
    int count = 0;
    char buf[256];
    for (;;) {
        // Slot 19 is never counted as an option. Once 19 options are stored, further ones are
        // parsed into it, so that the file position stays in step with the records.
        NchwTypOption& o = t->options[count < NCHW_TYPE_OPTIONS_MAX ? count : NCHW_TYPE_OPTIONS_MAX];
        int number = 0;
        // A negative number is the regular end of the list. Unreadable input ends it too, and the
        // options completed so far stay valid.
        if (std::fscanf(f, "%d", &number) != 1 || number < 0) return count;
        o.number = number;
        const int letter = Skip_Blanks(f);
        if (letter == 'Y') {
            int gap = 0;
            if (std::fscanf(f, "%d", &gap) == 1) o.gap = gap;
            // count does not advance, so the next record lands in the same slot and finds the gap
            // there. A "T" record overwrites it with a gap of its own.
            continue;  // the gap belongs to the option that follows
        }
        o.kind = 0;
        if (letter == 'L') {
            o.kind = 1;
            if (std::fscanf(f, "%d", &o.def) != 1) return count;
            read_dependency(f, o);
        } else if (letter == 'A') {
            o.kind = 2;
            if (std::fscanf(f, "%d", &o.def) != 1 || std::fscanf(f, "%d%d", &o.group, &o.value) != 2)
                return count;
            read_dependency(f, o);
        } else if (letter == 'T') {
            o.kind = 3;
            if (std::fscanf(f, "%d%d", &o.gap, &o.value) != 2) return count;
        }
        if (std::fscanf(f, "%d", &o.x) != 1) return count;
        if (Read_Quoted_Text(f, buf) < 0) return count;
        copy_cut(o.label, buf, 63);
        if (count >= NCHW_TYPE_OPTIONS_MAX) {
            std::fputs("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n", stdout);
            // Empties the spare slot again, so that no default value of a surplus option shows up
            // in position 19.
            o = NchwTypOption{};
            continue;
        }
        ++count;
    }
}

// Stacks the options at 19 pixels each plus their gaps, with 90 by 170 as the smallest panel. Four
// options without gaps need 76 and leave the height at 90; five need 95 and raise it. Options of
// kind 0 take up a row but count neither for the width nor with a gap.
void compute_panel_size(NchwTyp* t)
{
    int height = 90, width = 170, y = 0;
    for (int i = 0; i < t->option_count; ++i) {
        const NchwTypOption& o = t->options[i];
        if (o.kind == 1 || o.kind == 2 || o.kind == 3) {
            y += o.gap;
            const int w = o.x + (o.kind == 3 ? 30 : 50) + Get_Text_Width_In_Font(o.label, 0x1000) + 20;
            if (w > width) width = w;
        }
        y += 19;
        if (y > height) height = y;
    }
    t->panel_height = height;
    t->panel_width = width;
}

// Reads one type record; null at the end of the list (normal end or a
// record that breaks off before its characteristic factor).
NchwTyp* read_type(std::FILE* f)
{
    int v[11];
    // The masks are read with %i, so the catalogue may write them as 0x hex numbers; a leading 0
    // would make them octal. The id is always decimal. Text such as the '#' of the next chapter
    // fails here, which is how the type list ends.
    if (std::fscanf(f, "%d%i%i%i%i%i%i%i%i%i%i", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                    &v[7], &v[8], &v[9], &v[10]) != 11)
        return nullptr;
    // Zeroed memory matters: the list links start as null, and fields the record does not set stay
    // 0.
    auto* t = static_cast<NchwTyp*>(std::calloc(1, sizeof(NchwTyp)));
    if (!t) return nullptr;
    t->id = v[0];
    t->material_mask = v[1];
    t->extr_mask = v[2];
    t->lkom_mask = v[3];
    t->check_kind = v[4];
    t->factor_limit_state = v[5];
    t->sls_combinations = v[6];
    t->factor_combination = v[7];
    t->combination_rule = v[8];
    t->factor_rule = v[9];
    t->calc_mode = v[10];
    char buf[256];
    // From here on ok carries the first failure along, so nothing more is read after it and the
    // record is released in one place. An empty text is accepted, only a failed read is not.
    bool ok = Read_Quoted_Text(f, buf) >= 0;
    if (ok) Nchw_Set_Name(t->name, buf, 50);
    ok = ok && Read_Quoted_Text(f, buf) >= 0;
    if (ok) copy_cut(t->description, buf, 70);
    ok = ok && Read_Quoted_Text(f, buf) >= 0;
    if (ok) copy_cut(t->short_name, buf, 29);
    ok = ok && std::fscanf(f, "%d%d%d", &t->color[0], &t->color[1], &t->color[2]) == 3;
    if (!ok) {
        std::free(t);
        return nullptr;
    }
    t->option_count = read_options(f, t);
    int subs = 0;
    if (std::fscanf(f, "%d", &subs) != 1) subs = 0;
    // More than three sub-entries are read to stay in step, but only three are kept.
    t->sub_count = subs < 0 ? 0 : subs > NCHW_MAX_SUBENTRIES ? NCHW_MAX_SUBENTRIES : subs;
    for (int i = 0; i < subs; ++i) {
        int kind = 0, mode = 0;
        if (std::fscanf(f, "%d%d", &kind, &mode) != 2) break;
        if (Read_Quoted_Text(f, buf) <= 0) break;
        if (i < NCHW_MAX_SUBENTRIES) {
            t->sub_kind[i] = kind;
            t->sub_mode[i] = mode;
            copy_cut(t->sub_text[i], buf, 39);
        }
    }
    // Since a null ends the caller's loop, a record without this factor drops itself and
    // everything after it, while the types before it stay.
    if (std::fscanf(f, "%lf", &t->char_factor) != 1) {
        std::free(t);
        return nullptr;
    }
    t->complete = 1;
    if (t->option_count > 0) compute_panel_size(t);
    return t;
}

// The first line without four numbers, or with a negative index, ends the chapter. An index above
// 32 skips just its own line, as the table has the places 0 to 32.
void read_colors(std::FILE* f)
{
    char line[202];
    while (std::fgets(line, 201, f)) {
        int idx, r, g, b;
        if (std::sscanf(line, "%d%d%d%d", &idx, &r, &g, &b) != 4 || idx < 0) return;
        if (idx > 32) continue;
        g_colors[idx] = Nearest_RGB_Color(r, g, b);
    }
}

// Sets black on white as the starting colours, with black behind a selected node. They remain
// where the catalogue gives a colour index outside 0 to 32.
NchwTypTreeNode* new_node(const char* name, int id)
{
    auto* n = static_cast<NchwTypTreeNode*>(std::calloc(1, sizeof(NchwTypTreeNode)));
    if (!n) return nullptr;
    n->type_id = id;
    n->font = 0x1000;
    n->text_color = Nearest_Color_Index(0, 0, 0);
    n->symbol_color = n->text_color;
    n->back_color = Nearest_Color_Index(255, 255, 255);
    n->sel_back_color = n->text_color;
    copy_cut(n->name, name, 50);
    return n;
}

}  // namespace

// Builds the tree with two pieces of state: cur, the node placed last, and first_child, which says
// whether the next node goes below cur or beside it. For * A { + 5 + 6 } * B, A goes below ROOT, 5
// below A, 6 beside 5; the bracket returns to A, and B becomes its sibling. The types must be
// loaded before.
int Read_NachweisDef_Structure(std::FILE* f)
{
    if (!f) return 0;
    if (!Find_Section_Keyword("#COLORS", f, nullptr)) return 0;
    read_colors(f);
    if (!Find_Section_Keyword("#STRUCTURE", f, nullptr)) return 0;
    // The old tree goes only after both chapters have been found; a file lacking one leaves it
    // standing.
    free_tree(g_tree);
    g_tree = new_node("ROOT", 0);
    if (!g_tree) return 0;
    g_tree->expanded = 1;
    NchwTypTreeNode* cur = g_tree;
    bool first_child = true;
    char buf[256];
    for (;;) {
        // Skip_Blanks consumes the character it returns; the branches for the brackets rely on
        // that to move on.
        const int c = Skip_Blanks(f);
        if (c == '*' || c == '+') {
            NchwTypTreeNode* n = nullptr;
            if (c == '*') {
                if (Read_Quoted_Text(f, buf) < 0) buf[0] = '\0';
                n = new_node(buf, 0);
            } else {
                int id = 0;
                if (std::fscanf(f, "%d", &id) != 1 || id <= 0) {
                    std::fputs("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n", stdout);
                    return 0;
                }
                const NchwTyp* t = Find_NchwTyp(id);
                // An id the catalogue does not know still gets a node, shown with question marks,
                // so the structure around it is kept.
                n = new_node(t ? t->name : "????????", id);
            }
            if (!n) return 0;
            Skip_Blanks(f);
            int e, tc, sc, bc, sb;
            // Colours are copied out of g_colors here, so later changes of that table do not reach
            // the nodes.
            if (std::fscanf(f, "%d%d%d%d%d", &e, &tc, &sc, &bc, &sb) == 5) {
                if (e) n->font = 0x11000;
                if (tc >= 0 && tc <= 32) n->text_color = g_colors[tc];
                if (sc >= 0 && sc <= 32) n->symbol_color = g_colors[sc];
                if (bc >= 0 && bc <= 32) n->back_color = g_colors[bc];
                if (sb >= 0 && sb <= 32) n->sel_back_color = g_colors[sb];
            }
            Skip_Blanks(f);
            // A node goes after the last of its siblings: a second "{" under
            // the same node or a sibling after a "}" keeps what stands there.
            NchwTypTreeNode** slot = first_child ? &cur->child : &cur->next;
            while (*slot) slot = &(*slot)->next;
            // Must use the old cur, so it comes before cur moves on to the new node.
            n->parent = first_child ? cur : cur->parent;
            *slot = n;
            first_child = false;
            cur = n;
        } else if (c == '{') {
            first_child = true;
        } else if (c == '}') {
            // ROOT has no parent, so a surplus closing bracket cannot lead out of the tree.
            if (cur->parent) cur = cur->parent;
        } else if (c == '#') {
            // The chapter needs a '#' after its last node. A file that simply ends there runs into
            // the format error instead.
            g_tree_present = 1;
            return 1;
        } else {
            std::fputs("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n", stdout);
            return 0;
        }
    }
}

namespace {

// A catalogue that cannot be used is named once until one is read: every
// reader of checks asks for it again, and one fault is one message.
void report_unusable(const std::string& path, const char* what)
{
    // Compares paths, so a different unusable catalogue gets its own message. A successful load
    // clears the memory, and a later fault is then reported again.
    if (g_reported == path) return;
    g_reported = path;
    Init_Message();
    Fill_Message(what);
    Fill_Message(path.c_str());
    Draw_Message();
}

void free_types()
{
    while (g_head) {
        NchwTyp* next = g_head->next;
        std::free(g_head);
        g_head = next;
    }
    // The tail has to be reset with the head, since the next load links its first type to whatever
    // g_tail points to.
    g_tail = nullptr;
    g_count = 0;
}

}  // namespace

// A failure leaves g_loaded at 0, so each later call tries the file again. A missing or broken
// tree is no failure: the types are usable without it, and the answer is still 1.
int Read_NachweisDef()
{
    if (g_loaded) return 1;
    g_count = 0;
    const std::string path = def_path();
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        report_unusable(path, "Datei\x94" "ffnungsfehler:");
        return 0;
    }
    char help[256];
    // The help file name stands before the first type and has to be read first, but it is acted on
    // only once the catalogue has proved usable.
    const bool help_named = Read_Quoted_Text(f, help) > 0;
    while (NchwTyp* t = read_type(f)) {
        // Appending at the tail keeps the types in file order, which First_NchwTyp and the next
        // links pass on.
        t->prev = g_tail;
        if (g_tail) g_tail->next = t; else g_head = t;
        g_tail = t;
        ++g_count;
    }
    if (g_count == 0) {
        // An empty file, or one whose first type cannot be read, offers no
        // check: it stands for no catalogue, as a missing one does.
        std::fclose(f);
        free_types();
        report_unusable(path, "Datei fehlerhaft (kein Nachweistyp lesbar):");
        return 0;
    }
    if (help_named && !Is_Plain_File_Name(help)) {
        // The help file lives in the data folder; a name that leads out of
        // it is not taken.
        Init_Message();
        Fill_Message("Unzul\x84ssiger Name der Hilfedatei:");
        Fill_Message(help);
        Draw_Message();
    } else if (help_named) {
        const char* dir = CurOb_Privat_Datapath();
        Append_Helpfile((std::string(dir ? dir : "") + "/" + help).c_str());
    }
    g_reported.clear();
    // Indices the colour chapter leaves out are 0, not left over from an earlier catalogue.
    for (int& c : g_colors) c = 0;
    g_tree_present = 0;
    g_tree_present = Read_NachweisDef_Structure(f);
    std::fclose(f);
    // Set before the values are read, so that a call of Read_NachweisDef from there returns at
    // once and does not start a second load.
    g_loaded = 1;
    Read_NachweisVal();
    return 1;
}

// Only stores the name, cut to 255 characters; null restores the default. A catalogue already
// loaded stays in use until Free_NachweisTypen.
void Set_NachweisDef_Name(const char* name)
{
    std::snprintf(g_name, sizeof g_name, "%s", name ? name : "nachweis.def");
}

const char* Get_NachweisDef_Name() { return g_name; }

// The checks go first because they hold pointers to their types. Pointers from Find_NchwTyp,
// First_NchwTyp and Get_NchwTyp_Tree are invalid afterwards.
void Free_NachweisTypen()
{
    Free_NchwNachweise();
    free_types();
    g_loaded = 0;
    free_tree(g_tree);
    g_tree = nullptr;
    g_tree_present = 0;
}

// Searches in file order, so the first type wins when an id occurs twice; an unknown id gives
// null.
NchwTyp* Find_NchwTyp(int id)
{
    for (NchwTyp* t = g_head; t; t = t->next)
        if (t->id == id) return t;
    return nullptr;
}

NchwTyp* First_NchwTyp() { return g_head; }
int Count_NchwTypen() { return g_count; }
int NachweisDef_Loaded() { return g_loaded; }
NchwTypTreeNode* Get_NchwTyp_Tree() { return g_tree; }
int NchwTyp_Tree_Present() { return g_tree_present; }
const int* Get_NchwTyp_Colors() { return g_colors; }

// With a check box at 0, two radio buttons of group 1 at 1 and 2 and one of group 2 at 3, position
// 2 answers 1 and position 3 answers itself. Text lines, other kinds and positions outside the
// list have no value and give -1.
int NchwTyp_Value_Position(const NchwTyp* typ, int i)
{
    if (!typ || i < 0 || i >= typ->option_count) return -1;
    const NchwTypOption& o = typ->options[i];
    if (o.kind == 1) return i;
    if (o.kind == 2) {
        for (int k = 0; k < i; ++k)
            if (typ->options[k].kind == 2 && typ->options[k].group == o.group) return k;
        return i;
    }
    return -1;
}

// Each slot gets the default of the option at its own position. As a radio group is read at its
// first button, that button's default is the one that counts for the group.
void NchwTyp_Default_Values(const NchwTyp* typ, int values[NCHW_TYPE_OPTIONS])
{
    for (int i = 0; i < NCHW_TYPE_OPTIONS; ++i) values[i] = typ ? typ->options[i].def : 0;
}

// First option among the first m with the number k and kind 1 or 2; -1 none.
static int position_of_number(const NchwTyp* t, int m, int k)
{
    for (int i = 0; i < m; ++i)
        if (t->options[i].number == k && (t->options[i].kind == 1 || t->options[i].kind == 2)) return i;
    return -1;
}

// Takes values by catalogue position and lays them out by option number, number k at out[k - 1].
// Options numbered 5 and 2 with in = {7, 9} give out[4] = 7 and out[1] = 9. Numbers without an
// option stay 0. The answer is the count of positions looked at, not of values copied.
int Nachweis_Options_to_Numbers(int typ, const int* in, int in_count, int* out, int out_count)
{
    // out is cleared before in is read, so the two arrays must not overlap. It also means that a
    // failure leaves zeros and no old values.
    for (int i = 0; i < out_count; ++i) out[i] = 0;
    if (!Read_NachweisDef()) return 0;
    const NchwTyp* t = Find_NchwTyp(typ);
    if (!t || !in) return 0;
    const int m = t->option_count < in_count ? t->option_count : in_count;
    for (int k = 1; k <= out_count; ++k) {
        const int p = position_of_number(t, m, k);
        if (p >= 0) out[k - 1] = in[p];
    }
    return m;
}

// The way back: in is ordered by number, out by position. For the numbers 5 and 2, in[4] goes to
// out[0] and in[1] to out[1]. Positions whose number exceeds in_count stay 0, as do text lines and
// radio buttons that repeat an earlier number.
int Nachweis_Options_to_Positions(int typ, const int* in, int in_count, int* out, int out_count)
{
    for (int i = 0; i < out_count; ++i) out[i] = 0;
    if (!Read_NachweisDef()) return 0;
    const NchwTyp* t = Find_NchwTyp(typ);
    if (!t || !in) return 0;
    // Limiting the search to out_count positions keeps p inside out when the caller's array is
    // shorter than the option list.
    const int m = t->option_count < out_count ? t->option_count : out_count;
    for (int k = 1; k <= in_count; ++k) {
        const int p = position_of_number(t, m, k);
        if (p >= 0) out[p] = in[k - 1];
    }
    return m;
}
