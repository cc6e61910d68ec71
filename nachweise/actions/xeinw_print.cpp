// xeinw_print.cpp - the load structure in the output list: the table of the
// named alternative groups and a drawn tree of actions, load-case folders,
// load cases and imperfections with how each is superposed.
#include "nachweise/actions/xeinw_print.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_check.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Writes the load structure as drawing commands, one block per tree row, into the output list.
// Print_Belastungsstruktur prints the group table and legend, then sends each action through
// print_action. From there print_level and print_folder_children call each other down the folder
// tree. They share a Printer whose list of open columns tells each row which ancestor lines pass
// through it, so rows must be printed strictly top to bottom. Load cases without an action and the
// imperfections follow, drawn without the Printer.
XEinw_State& M() { return XEinw_Model(); }

// Indexed by a folder's bridge_type, 0 to 26, so the order of the entries must not change. Some
// literals are split after a hex escape because a following letter such as c or b would otherwise
// be read as another hex digit.
const char* const kBridgeTypes[27] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachtr\x84gl. Verbund",
    "wahrscheinliche St\x81tzensenkung",
    "m\x94gliche St\x81tzensenkung",
    "Lagerwechsel",
    "alt. gleichm\x84\xE1ige Temperatur",
    "alt. ungleichm\x84\xE1ige Temperatur",
    "alternative Windlast",
    "Restfl\x84" "chenlast (p=3.0 kN/m2)",
    "Gehwegfl\x84" "chenlast (p=5.0 kN/m2)",
    "alternative Spur",
    "Hauptspur",
    "Fl\x84" "chen\x81" "berlast einer Hauptspur",
    "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast",
    "alternative Sonderlast",
    "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen",
    "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen",
    "alternative SW/2-Stellungen",
    "verbundlose Vorspannung",
    "externe Vorspannung",
};

// Shared result buffer of Get_Ordner_Overlay_Text; each call overwrites the text that the previous
// one returned.
char g_overlay[96];

// Upper limit for open columns. A deeper level still gets its own connectors, but its line is not
// carried through the rows of its descendants.
constexpr int kMaxColumns = 29;

struct Printer {
    FILE* f;
    std::vector<int> open;  // x of the vertical lines of ancestors with children below

    // Draws a full-height line, 0 to 58, for each open column, which joins rows above and below
    // that belong to the same parent.
    void columns()
    {
        for (int x : open) std::fprintf(f, " 1 %d 0 %d 58\n", x, x);
    }
    // Ties a row to its parent's line at c. The last child gets only the piece from 58 to 30,
    // where the horizontal branch leaves, so that nothing hangs below it; other children get the
    // full height.
    void connector(int c, int x_icon, bool last)
    {
        if (last) std::fprintf(f, " 1 %d 30 %d 58\n", c, c);
        else std::fprintf(f, " 1 %d  0 %d 58\n", c, c);
        std::fprintf(f, " 1 %d 30 %d 30\n", c, x_icon);
    }
    // Removes by value, so closing a column that was never opened or is already closed does
    // nothing.
    void close_column(int c) { open.erase(std::remove(open.begin(), open.end(), c), open.end()); }
};

// The print in progress (file and open columns); no file outside a print.
Printer g_printer{nullptr, {}};

// Direct children only, in list order. A folder entered as its own parent is left out, as it would
// otherwise be listed beneath itself.
std::vector<XEinw_Lastfallordner*> sub_folders(const XEinw_Lastfallordner* o)
{
    std::vector<XEinw_Lastfallordner*> v;
    for (auto* p = M().lo_first; p; p = p->next)
        if (p->parent == o && p != o) v.push_back(p);
    return v;
}

std::vector<XEinw_Lastfall*> folder_cases(const XEinw_Lastfallordner* o)
{
    std::vector<XEinw_Lastfall*> v;
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->folder == o) v.push_back(l);
    return v;
}

// Declared ahead because it and print_folder_children call each other.
void print_level(Printer& p, bool last, XEinw_Lastfallordner* o, int depth, int guard);

// Prints subfolders first and then the load cases, all one depth below o. A folder with neither
// opens no column.
void print_folder_children(Printer& p, XEinw_Lastfallordner* o, int depth, int guard)
{
    const auto subs = sub_folders(o);
    const auto cases = folder_cases(o);
    if (subs.empty() && cases.empty()) return;
    // Must equal the c that print_level computes for the children. For a folder at depth 1 the
    // children's line is at 45 * 2 - 20 = 70 and their icons are at 90.
    const int child_c = 45 * (depth + 1) - 20;
    if (static_cast<int>(p.open.size()) < kMaxColumns) p.open.push_back(child_c);
    for (size_t k = 0; k < subs.size(); ++k)
        print_level(p, k + 1 == subs.size() && cases.empty(), subs[k], depth + 1, guard + 1);
    const int d = depth + 1;
    const int x_icon = 45 * d;
    const int c = 45 * d - 20;
    for (size_t k = 0; k < cases.size(); ++k) {
        const bool last = k + 1 == cases.size();
        // Closed before columns() runs; otherwise the full-height line would be drawn over the
        // shortened connector of the last row.
        if (last) p.close_column(c);
        const XEinw_Lastfall* l = cases[k];
        std::fprintf(p.f, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", x_icon);
        std::fprintf(p.f, " 2 %d 16 \xAE%d: %s\xAF\n", x_icon + 90, l->number, Trim_Blanks(l->name));
        std::fprintf(p.f, " 2 900 16 \xAE%s\xAF\n", Get_Ordner_Overlay_Text(o));
        p.columns();
        p.connector(c, x_icon, last);
        std::fprintf(p.f, "0\n");
    }
    // Covers the case that print_level returned early and so did not close the column for the last
    // child.
    p.close_column(child_c);
}

// Prints the row of one folder, then everything below it. Depth 1 puts the line at 25 and the icon
// at 45, and each further depth shifts both by 45.
void print_level(Printer& p, bool last, XEinw_Lastfallordner* o, int depth, int guard)
{
    // The guard counts the nesting steps and ends the recursion when parent links form a loop,
    // since a proper chain cannot be deeper than the number of folders.
    if (!o || guard > M().lo_count) return;
    const int x_icon = 45 * depth;
    const int c = 45 * depth - 20;
    if (last) p.close_column(c);
    char name[XEINW_FOLDER_LEN + 1];
    std::snprintf(name, sizeof name, "%s", Trim_Blanks(o->name));
    std::fprintf(p.f, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x_icon);
    std::fprintf(p.f, " 2 %d 16 \xAE%s\xAF\n", x_icon + 90, name);
    std::fprintf(p.f, " 2 %d 16 \xAE%s\xAF\n", x_icon + 91, name);
    // The parent's kind decides how this folder combines with its siblings; the folder's own kind
    // shows up in the rows of its children. At the top level the parent is null, which gives
    // "additiv".
    const char* overlay = Get_Ordner_Overlay_Text(o->parent);
    std::fprintf(p.f, " 2 900 16 \xAE%s\xAF\n", overlay);
    std::fprintf(p.f, " 2 901 16 \xAE%s\xAF\n", overlay);
    p.columns();
    p.connector(c, x_icon, last);
    std::fprintf(p.f, "0\n");
    print_folder_children(p, o, depth, guard);
}

// Text for a load case outside any folder, where its own type decides. The result is the caller's
// buf, cut to size if needed.
const char* case_overlay(const XEinw_Lastfall* l, char* buf, size_t size)
{
    switch (l->type) {
    // Group 1 gives 64 + 1 = 65, the letter A; group 3 gives C.
    case 2: std::snprintf(buf, size, "alternativ in Gruppe %c", 64 + l->group); break;
    case 999: std::snprintf(buf, size, "additiv (abschnittsweise aufzuteilen)"); break;
    case 1: std::snprintf(buf, size, "additiv"); break;
    default: std::snprintf(buf, size, "?????"); break;
    }
    return buf;
}

// Prints the action's row, then its top-level folders, then its load cases that are in no folder.
// Cases inside folders are reached through their folder.
void print_action(Printer& p, XEinw_Einwirkung* e)
{
    char name[XEINW_NAME_LEN + 1];
    std::snprintf(name, sizeof name, "%s", Trim_Blanks(e->name));
    std::fprintf(p.f, "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n7 4\n");
    std::fprintf(p.f, " 2 90 16 \xAE%d: %s\xAF\n", e->number, name);
    std::fprintf(p.f, " 2 92 16 \xAE%d: %s\xAF\n", e->number, name);
    const char* cls = Get_Einwirkung_Classification_Text(e->category, e->action_type);
    std::fprintf(p.f, " 2 900 16 \xAE%s\xAF\n", cls);
    std::fprintf(p.f, " 2 902 16 \xAE%s\xAF\n", cls);
    std::fprintf(p.f, "0\n");

    std::vector<XEinw_Lastfallordner*> tops;
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->action == e && !o->parent) tops.push_back(o);
    std::vector<XEinw_Lastfall*> loose;
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->action == e && !l->folder) loose.push_back(l);
    // Starts each action with just the depth 1 column at 25, dropping whatever the previous action
    // left open.
    p.open.assign(1, 25);
    for (size_t k = 0; k < tops.size(); ++k) print_level(p, k + 1 == tops.size() && loose.empty(), tops[k], 1, 0);
    char buf[64];
    // These rows are at depth 1, so the fixed values 25, 45 and 135 match what print_level
    // computes there. No deeper column can be open, and columns() is not needed.
    for (size_t k = 0; k < loose.size(); ++k) {
        const XEinw_Lastfall* l = loose[k];
        std::fprintf(p.f, "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
        std::fprintf(p.f, " 2 135 16 \xAE%d: %s\xAF\n", l->number, Trim_Blanks(l->name));
        std::fprintf(p.f, "2 900 16 \xAE%s\xAF\n", case_overlay(l, buf, sizeof buf));
        std::fprintf(p.f, k + 1 == loose.size() ? " 1 25 30 25 58\n" : " 1 25  0 25 58\n");
        std::fprintf(p.f, " 1 25 30 45 30\n0\n");
    }
}

}  // namespace

const char* Get_Ordner_Overlay_Text(const XEinw_Lastfallordner* o)
{
    if (!o) std::snprintf(g_overlay, sizeof g_overlay, "additiv");
    else if (o->kind == 0) std::snprintf(g_overlay, sizeof g_overlay, "allgemein additiv");
    else if (o->kind == 1) std::snprintf(g_overlay, sizeof g_overlay, "allgemein alternativ");
    else if (o->kind == 999) std::snprintf(g_overlay, sizeof g_overlay, "additiv (abschnittsweise aufzuteilen)");
    else if (o->kind == 2)
        std::snprintf(g_overlay, sizeof g_overlay, "Br\x81" "ckenbau: %s",
                      o->bridge_type >= 0 && o->bridge_type <= 26 ? kBridgeTypes[o->bridge_type] : " ??? ");
    else std::snprintf(g_overlay, sizeof g_overlay, "?????");
    return g_overlay;
}

const char* Get_Bridge_Type_Label(int bridge_type)
{
    return bridge_type >= 0 && bridge_type <= 26 ? kBridgeTypes[bridge_type] : " ??? ";
}

void Print_Ordner_Level(int last, XEinw_Lastfallordner* folder, int depth)
{
    // Does nothing unless Print_Belastungsstruktur has set the file. Depth 0 is refused because
    // its column would lie at -20.
    if (g_printer.f && depth >= 1) print_level(g_printer, last != 0, folder, depth, 0);
}

void Print_Belastungsstruktur(FILE* f)
{
    if (!f) return;
    Update_Auto_KLED();
    const XEinw_State& m = M();
    // The table is written only if at least one group has a name, and then lists just the named
    // groups.
    bool named = false;
    for (int g = 1; g <= XEINW_GROUPS; ++g) named = named || Get_XEinw_Group_Name(g)[0] != '\0';
    if (named) {
        std::fprintf(f, "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n");
        std::fprintf(f, " Gruppe  Bezeichnung\n");
        for (int g = 1; g <= XEINW_GROUPS; ++g)
            if (Get_XEinw_Group_Name(g)[0] != '\0') std::fprintf(f, "    %c    %s\n", 64 + g, Get_XEinw_Group_Name(g));
        std::fprintf(f, "#END_OF_TEXT\n\n");
    }
    std::fprintf(f, "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n");
    std::fprintf(f, " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastf\x84lle "
                    "zueinander in einer Baumstruktur dargestellt. Auf der\n");
    std::fprintf(f, " rechten Seite sind die \x81" "berlagerungsspezifischen Eigenschaften den links stehenden "
                    "Objekten zugeordnet angegeben. Ein Lastfallordner entspricht\n");
    std::fprintf(f, " \x81" "berlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann "
                    "seinerseits wiederum additiv oder alternativ \x81" "berlagert werden.\n");
    std::fprintf(f, "0 0 0\n-2\n");
    std::fprintf(f, "0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n");
    std::fprintf(f, "27 500 89 %%FONT%%\\EINWIRKUNG.OCM\n 2 590 46 \xAE" "Einwirkung\xAF\n");
    std::fprintf(f, "27 860 87 %%FONT%%\\LCSEFOLDER.OCM\n 2 950 46 \xAELastfallordner\xAF\n");
    std::fprintf(f, "27 1285 87 %%FONT%%\\LOADCASE.OCM\n 2 1360 46 \xAELastfall\xAF\n");
    std::fprintf(f, "27 1550 89 %%FONT%%\\IMPRFOLDER.OCM\n 2 1640 46 \xAEImperfektionsf\x84lle\xAF\n");
    std::fprintf(f, " 1 0 15 2200 15\n0\n");

    g_printer = Printer{f, {}};
    for (auto* e = m.ew_first; e; e = e->next) print_action(g_printer, e);
    // Marks the end of the tree, so that a later Print_Ordner_Level cannot write to a file the
    // caller may have closed.
    g_printer = Printer{nullptr, {}};
    for (auto* l = m.lf_first; l; l = l->next) {
        // Cases with an action were already printed in the tree; the rest are listed with the note
        // that the checks ignore them.
        if (l->action) continue;
        std::fprintf(f, "58 58\n27 0 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
        std::fprintf(f, " 2 90 16 \xAE%d: %s\xAF\n", l->number, Trim_Blanks(l->name));
        std::fprintf(f, " 2 900 16 \xAE" "bleibt bei den Nachweisen unber\x81" "cksichtigt\xAF\n0\n");
    }
    if (m.im_first) {
        std::fprintf(f, "58 58\n27 0 53 %%FONT%%\\IMPRFOLDER.OCM\n7 4\n");
        std::fprintf(f, " 2 90 16 \xAEImperfektionsf\x84lle\xAF\n 2 92 16 \xAEImperfektionsf\x84lle\xAF\n0\n");
        for (auto* i = m.im_first; i; i = i->next) {
            std::fprintf(f, "58 58\n27 45 53 %%FONT%%\\IMPERFEKTION.OCM\n7 4\n");
            std::fprintf(f, " 2 135 16 \xAE%d: %s\xAF\n", i->number, Trim_Blanks(i->name));
            // Same line rule as in the tree: full height while another imperfection follows,
            // otherwise only down to the branch at 30.
            std::fprintf(f, i->next ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n");
            std::fprintf(f, " 1 25 30 45 30\n0\n");
        }
    }
}
