// member_detail_tables.cpp - the detail-protocol tables of a member detail
// point.  Per check the point's section gets the check heading and the
// table "Ergebnisse der Lastkombinationen" (one heading and row per load
// collective, the rows of every extremisation, at the end the extremisation
// of all combinations of the check); the check's side text gets "Nachweis
// der Lastkombinationen" with the per-level lines of the member check and
// the "Zusammenfassung:" block.  The decoded flags of the last point and the
// heading last written at each point are this module's state.
#include "app/checkrun/member_detail_tables.h"

#include <string>
#include <vector>

#include "app/checkrun/check_detail_tables.h"
#include "app/checkrun/check_run.h"
#include "app/checkrun/checks_not_made.h"
#include "app/options/global_options.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/run/detailpts.h"
#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/run/extrfactor.h"
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/combine/resultmatrix.h"
#include "kalkextr/stabnw/membtext.h"
#include "kwxlib/ptrarr.h"
#include "platform/graphics_tools/jox_layout.h"
#include "app/options/design_code.h"

namespace {

// These two texts open the continuation lines of a long factor list. The support's stands one
// column further right (9.5 instead of 8.5), because its label area is one column wider, see
// first_column().
const char* const kContinuation = " \xCE{\xCER0 8.5}         ...";
const char* const kSupportContinuation = " \xCE{\xCER0 9.5}          ...";
// The literal is split before the b because a hex escape takes in every hex digit that follows,
// and b is one. The same split appears in the other texts below.
const char* const kHeadingMark = " \xCE{\xCER0xf00} \xCE" "b";

// The decoded flags of one point record. summary is a bit set: 1 the summaries are on, 2 from slot
// 12, 4 from slot 13. A point of -1 stands for nothing decoded, and the empty layout that goes
// with it has no columns, so no table is begun.
struct PointState {
    int point = -1;
    MemberCombinationLayout layout{};
    int summary = 0;
    int factor_summary = 0;
    int group_summary = 0;
};
PointState g_state;
bool g_support_run = false;  // the tables are those of the support run

// Per window point: the table of the current check is open, its header not
// written yet (it is written with the first row or at the table's end, so
// that a check that fails before either leaves no empty table), the level
// whose heading was written last and the check whose heading was written
// last.
std::vector<char> g_open;
std::vector<char> g_header_due;
std::vector<const void*> g_heading;
// Read in two places: the support table's header takes the check's number and name from it, and
// Write_Check_Not_Made() sees from it whether the check already has its heading.
std::vector<const Nachweis*> g_check_heading;
// One value for all points, set by begin_table(). It belongs to the check begun last, so a check's
// rows and its table end must be written before the next check is begun.
int g_check_levels = 0;

// The names are fetched on the first call and kept for the whole process. The array holds the
// pointers, not copies of the texts.
const char* const* component_names()
{
    static const char* names[MEMBER_VALUES];
    static bool ready = false;
    if (!ready) {
        for (int k = 0; k < MEMBER_VALUES; ++k) names[k] = Member_Component_Name(k);
        ready = true;
    }
    return names;
}

// A point without a record reads as all flags zero, which turns its tables and summaries off.
int flag(const PointRecord* r, int k) { return r ? r->slot[k] : 0; }

// A collective's own composition, for the rows whose level hands over no
// governing combination (the collectives of a generation rule).
ExtrInfo* g_own = nullptr;

// Builds the terms of the collective with factor 1.0 in a single cell that is used again and
// again. The pointer holds until the next call, so the row must be printed before another
// collective is asked for. Null when the cell can't be had; the row then goes without its factors.
const ExtrInfoCell* own_combination(const Lastkollektiv* lk)
{
    if (!g_own) g_own = ExtrInfo_Create(1, 0, 1);
    ExtrInfoCell* cell = g_own ? ExtrInfo_Get_Extra_Cell(g_own, 0, 0) : nullptr;
    if (!cell) return nullptr;
    // Without clearing, the terms of the collective before would still stand in the cell.
    ExtrInfo_Clear_Cell(cell);
    ExtrInfo_Add_Lastkollektiv_Terms(lk, cell, 1.0);
    return cell;
}

// Decodes a point's record once and keeps it until another point is asked for or a Reset function
// runs. The reference is to the shared g_state: a call for a second point changes what a reference
// held for the first one shows. A record changed in between is not noticed.
const PointState& state_of(int point)
{
    if (g_state.point == point) return g_state;
    const PointRecord* r = Find_Point_Record(point);
    g_state.point = point;
    if (g_support_run) {
        // Reactions only at a restrained point; no summaries.
        const float* pos = Get_Point_Position_Data(point);
        const int restrained = pos && Support_Point_Restrained(pos);
        // Slot 6 switches the table on, 7 to 9 choose deformations, forces and factors, and 10 is
        // the level selector. A point that has no position or isn't restrained loses the reaction
        // columns and keeps the others.
        g_state.layout = Support_Combination_Layout(flag(r, 6), flag(r, 7), restrained && flag(r, 8), flag(r, 9),
                                                    flag(r, 10), Get_Extr_Record_Combinations());
        g_state.summary = g_state.factor_summary = g_state.group_summary = 0;
        return g_state;
    }
    g_state.layout = Member_Combination_Layout(flag(r, 6), flag(r, 7), flag(r, 8), flag(r, 9), flag(r, 10),
                                               Get_Extr_Record_Combinations(), Member_Bimoment_Column());
    // Slot 11 is the main switch for slots 12, 13 and 18. With 11 and 13 set and 12 not, summary
    // becomes 1 | 4 = 5; with 11 off it is 0 whatever the others say.
    const int on = flag(r, 11) ? 1 : 0;
    g_state.summary = on ? (1 | (flag(r, 12) ? 2 : 0) | (flag(r, 13) ? 4 : 0)) : 0;
    g_state.factor_summary = on && flag(r, 18);
    // Taken without the main switch; Write_All_Checks_Summary() tests summary as well, so slot 15
    // alone writes nothing.
    g_state.group_summary = flag(r, 15);
    return g_state;
}

int detail_id(int point)
{
    const ExtrRunContext* c = Extr_Run_Context();
    if (point < 0 || point >= c->points.count || !c->points.detail_id) return -1;
    return c->points.detail_id[point];
}

// The point's section of the detail file, opened; null without one.
FILE* open_point(int point)
{
    // The points share one file, and the section call directs what follows to this point. Each
    // writer therefore opens its point again before it prints.
    FILE* f = Extr_Run_Context()->detail.section_file;
    const int id = detail_id(point);
    if (!f || id < 0) return nullptr;
    Begin_Protocol_Section(f, id, 0, 100);
    return f;
}

// The current check text goes before the general side file. Either may be missing, so callers test
// the result for null.
FILE* side_file()
{
    const ExtrRunContext* c = Extr_Run_Context();
    return c->detail.current ? c->detail.current : c->detail.side_file;
}

// A point without section data counts as not steel.
bool steel_section(int point)
{
    void *section = nullptr, *values = nullptr, *extra = nullptr;
    Member_Point_Section_Data(point, &section, &values, &extra);
    const auto* s = static_cast<const CalcSection*>(section);
    return s && s->role == 2;
}

int count(const PtrArr* a) { return a ? Get_PtrArr_Count(a) : 0; }

// The range test also covers the time before the first begin_table(), when the vectors are empty.
bool table_open(int point)
{
    return point >= 0 && size_t(point) < g_open.size() && g_open[size_t(point)];
}

// The level selector of the point lets the rows of this check through.
bool levels_shown(const MemberCombinationLayout& l)
{
    // Selector 1 shows the rows of each level, 2 shows them just for a check with at most one
    // level, and other values show none. With selector 2 and three collectives the single rows are
    // left out and End_Member_Combination_Table() writes the extremes; with one collective its row
    // stands and there is no closing extremisation.
    return l.levels == 1 || (l.levels == 2 && g_check_levels <= 1);
}

// Writes the heading of a level once per level and point.
void heading(FILE* f, int point, const void* level, const std::string& text)
{
    // Levels are told apart by address, and just the last one is remembered: a level that comes
    // back after another gets its heading again. A null level equals the cleared memory of a new
    // table and gets none.
    if (size_t(point) >= g_heading.size() || g_heading[size_t(point)] == level) return;
    g_heading[size_t(point)] = level;
    std::fprintf(f, "%s%s\xCEr\n", kHeadingMark, text.c_str());
}

// Gives "Lastkollektiv 3: Wind", or "Lastkollektiv 3" when the name is null or empty. Texts longer
// than the buffer are cut off.
std::string numbered(const char* what, int number, const char* name)
{
    char b[300];
    if (name && *name)
        std::snprintf(b, sizeof b, "%s %d: %s", what, number, name);
    else
        std::snprintf(b, sizeof b, "%s %d", what, number);
    return b;
}

// The factor column has no flag here, since the shared load case table does not print it; the
// callers add it after the values.
int row_flags(const MemberCombinationLayout& l)
{
    return ((l.columns & CT_DEFORMATIONS) ? LCT_DEFORMATIONS : 0) | ((l.columns & CT_FORCES) ? LCT_FORCES : 0);
}

// The label decides: for a row that has no label nothing is printed, not even an empty line. The
// loop in End_Member_Combination_Table() relies on this to pass over row 6 and hidden column
// groups.
void write_extreme_row(FILE* f, const MemberCombinationLayout& l, int r, int side, const double* values,
                       const ExtrInfoCell* cell)
{
    if (Write_Member_Extreme_Label(f, l, r, side)) Write_Member_Combination_Values(f, l, values, cell, 0);
}

// The width of the label area in characters. The blanks and dashes that the row writers and the
// titles put in front of the values must add up to it.
int first_column(const MemberCombinationLayout& l) { return l.support ? 10 : 9; }
// The force (reaction) columns: the support always and the member with the
// bimoment column have seven.
bool wide_forces(const MemberCombinationLayout& l) { return l.support || l.bimoment; }

// Widths are counted in characters: six deformations of 8 make 48, six forces of 9 make 54, seven
// make 63. A member with both groups and no bimoment ends at 9 + 48 + 54 = 111, which leaves 128 -
// 111 = 17 for the first factor line. A support ends at 10 + 48 + 63 = 121 and has 129 - 121 = 8
// left.
MemberCombinationLayout layout_of(int table_on, int deformations, int forces, int factors, int levels,
                                  int recording, int bimoment, int support)
{
    MemberCombinationLayout l{};
    if (table_on) {
        if (deformations) l.columns |= CT_DEFORMATIONS;
        if (forces) l.columns |= CT_FORCES;
        // Factors need recorded combinations; without recording the column is dropped, and the
        // right edge falls back to the end of the values.
        if (factors && recording) l.columns |= CT_FACTORS;
    }
    l.support = support;
    l.levels = levels;
    l.bimoment = bimoment && !support ? 1 : 0;
    int edge = first_column(l);
    if (l.columns & CT_DEFORMATIONS) edge += 48;
    if (l.columns & CT_FORCES) edge += wide_forces(l) ? 63 : 54;
    l.first_width = (support ? 129 : 128) - edge;
    l.cont_width = 117;
    l.right_edge = (l.columns & CT_FACTORS) ? (support ? 131 : 130) : edge;
    return l;
}

// Stops, column titles and unit line of the table, after its frame line.
void write_table_columns(FILE* f, const MemberCombinationLayout& l)
{
    // At most three stops come back, one for each column group; the right edge is not among them.
    double stops[5];
    int table_flag = 1;
    const int n = Member_Combination_Stops(l, stops, &table_flag);
    std::fprintf(f, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", n, table_flag);
    for (int i = 0; i < n; ++i) std::fprintf(f, " %.2f", stops[i]);
    // The label is 9 characters wide for the member and 10 for the support, as first_column()
    // says; the blanks before the units below follow the same rule.
    std::fputs(l.support ? "\n   \xCE" "bTyp\xCEr    " : "\n   \xCE" "bTyp\xCEr   ", f);
    Write_Loadcase_Table_Titles(f, !l.support, row_flags(l), l.bimoment);
    if (l.columns & CT_FACTORS) std::fputs("  Faktorisierung", f);
    std::fputs(l.support ? "\n          " : "\n         ", f);
    Write_Loadcase_Table_Units(f, !l.support, row_flags(l), l.bimoment);
    std::fputs("\n", f);
}

// Brings the vectors up to the current number of points. The size of g_open stands for all four,
// so they must be resized and cleared together. Growing keeps the entries already there.
bool fits(int point)
{
    const int n = Extr_Run_Context()->points.count;
    if (point < 0 || point >= n) return false;
    if (g_open.size() < size_t(n)) {
        g_open.resize(size_t(n), 0);
        g_header_due.resize(size_t(n), 0);
        g_heading.resize(size_t(n), nullptr);
        g_check_heading.resize(size_t(n), nullptr);
    }
    return true;
}

// Opens the point's table of a check: per point the heading memory, the
// levels of the check; the header is due.
int begin_table(int point, const Nachweis* check)
{
    if (!fits(point)) return 0;
    // Cleared before the tests below: if the table can't be begun, it stays closed, and later rows
    // don't run on under the check before.
    g_open[size_t(point)] = 0;
    g_header_due[size_t(point)] = 0;
    g_heading[size_t(point)] = nullptr;
    const PointState& s = state_of(point);
    FILE* f = open_point(point);
    if (!f || !check || !s.layout.columns) return 0;
    // Load collectives, extremisations and groups each count as a level; a missing list counts as
    // zero.
    g_check_levels = count(check->lastkollektive) + count(check->extremierungen) + count(check->gruppen);
    g_open[size_t(point)] = 1;
    g_header_due[size_t(point)] = 1;
    g_check_heading[size_t(point)] = check;
    return 1;
}

// The due header of the point's open table, into the point's section f.
void write_due_header(int point, FILE* f)
{
    if (!f || !table_open(point) || !g_header_due[size_t(point)]) return;
    // Taken back before writing, so a table gets one header however many rows follow. Without a
    // file the header stays due.
    g_header_due[size_t(point)] = 0;
    const MemberCombinationLayout& l = state_of(point).layout;
    const Nachweis* check = g_check_heading[size_t(point)];
    if (g_support_run)
        Write_Support_Combination_Header(f, l, check ? check->header.number : 0, check ? check->header.name : nullptr);
    else
        Write_Member_Combination_Header(f, l);
}

// The point's file when its table is open and the level selector lets the
// rows of the check through.
FILE* row_file(int point)
{
    // Rows held back by the level selector return here and so don't bring out the header; the
    // table's end writes it if it is still due.
    if (!table_open(point) || !levels_shown(state_of(point).layout)) return nullptr;
    FILE* f = open_point(point);
    write_due_header(point, f);
    return f;
}

bool row_shown(const MemberCombinationLayout& l, int r)
{
    // Row 6 belongs to neither group but would pass as a force here, so the callers sort it out
    // themselves.
    return r < 6 ? (l.columns & CT_DEFORMATIONS) : (l.columns & CT_FORCES);
}

}  // namespace

MemberCombinationLayout Member_Combination_Layout(int table_on, int deformations, int forces, int factors,
                                                  int levels, int recording, int bimoment)
{
    return layout_of(table_on, deformations, forces, factors, levels, recording, bimoment, 0);
}

MemberCombinationLayout Support_Combination_Layout(int table_on, int deformations, int reactions, int factors,
                                                   int levels, int recording)
{
    return layout_of(table_on, deformations, reactions, factors, levels, recording, 0, 1);
}

// Collects the column edges, then returns all but the last, which is the right edge. Member with
// both groups and factors: 8.5, 56.5, 110.5, 130 become the stops 8.0, 56.5, 111.0, and 3 is
// returned. The table flag is 2 as 130 is at least 106; with forces alone the edge is 62.5 and the
// flag 1.
int Member_Combination_Stops(const MemberCombinationLayout& l, double* stops, int* table_flag)
{
    double s[5];
    int n = 0;
    s[n++] = first_column(l) - 0.5;
    if (l.columns & CT_DEFORMATIONS) {
        s[n] = s[n - 1] + 48.0;
        ++n;
    }
    if (l.columns & CT_FORCES) {
        s[n] = s[n - 1] + (wide_forces(l) ? 63.0 : 54.0);
        ++n;
    }
    if (l.columns & CT_FACTORS) {
        s[n++] = l.right_edge;
        // Moves the stop in front of the factor column half a character to the right. With factors
        // as the single group this is s[0]: 8.5 goes to 9.0 and back to 8.5.
        s[n - 2] += 0.5;  // when that is the first stop, the next step takes it back
    }
    s[0] -= 0.5;
    if (table_flag) *table_flag = s[n - 1] >= 106.0 ? 2 : 1;
    for (int i = 0; i + 1 < n; ++i) stops[i] = s[i];
    return n - 1;
}

int Write_Member_Combination_Header(FILE* f, const MemberCombinationLayout& l)
{
    if (!f || !l.columns) return 0;
    std::fputs("\n#SHOWTABLE\n0 1 0\n \xCE" "b\xCE_Ergebnisse der Lastkombinationen\xCEr\n", f);
    write_table_columns(f, l);
    return 1;
}

// Unlike the member's header, this one carries the check's number and name, as the support's table
// stands without a separate check heading.
int Write_Support_Combination_Header(FILE* f, const MemberCombinationLayout& l, int number, const char* name)
{
    if (!f || !l.columns) return 0;
    std::fprintf(f, "\n#SHOWTABLE\n1 2 0\n Nachweis %d:  %s", number, name ? name : "");
    std::fputs("\n \n \xCE" "b\xCE_Ergebnisse der Lastkombinationen\xCEr\n", f);
    write_table_columns(f, l);
    return 1;
}

// Prints the part of a row after its label and ends the line. A null cell leaves the factor column
// empty, but the line is still closed.
int Write_Member_Combination_Values(FILE* f, const MemberCombinationLayout& l, const double* v,
                                    const ExtrInfoCell* cell, int print_options)
{
    if (!f || !v) return 0;
    Write_Loadcase_Table_Values(f, !l.support, row_flags(l), l.bimoment, v);
    if ((l.columns & CT_FACTORS) && cell)
        ExtrInfo_Print_Text(f, cell, print_options, "  ", l.first_width,
                            l.support ? kSupportContinuation : kContinuation, l.cont_width, '.', component_names());
    std::fputs("\n", f);
    return 1;
}

// Writes the start of an extreme row: the mark over the column of the value that is extreme, max
// or min, and its name. Returns 0 with nothing written for row 6, a row out of range or a hidden
// group.
int Write_Member_Extreme_Label(FILE* f, const MemberCombinationLayout& l, int r, int side)
{
    const int rows = l.support ? SUPPORT_VALUES : 24;
    if (!f || r < 0 || r >= rows || r == 6 || !row_shown(l, r)) return 0;
    const double first = first_column(l) - 1.0;
    char mark[40] = "";
    // Deformation columns are 8 wide. For the member and r = 2 the mark runs from 16 + 8 + 0.7 =
    // 24.7 to 32.3.
    if (r < 6) {
        std::snprintf(mark, sizeof mark, "\xCE{U%.1f %.1f}", 8.0 * r + first + 0.7, 8.0 * r + first + 8.3);
    } else if (r <= 12 || (r == 13 && wide_forces(l))) {
        // Force columns are 9 wide, start at r = 7 and move right by 48 when deformations are
        // shown: r = 7 then gives 56.7 to 65.3. Rows past the last force column have no column in
        // this table and get an empty mark.
        const double left = 9.0 * (r - 7) + first + ((l.columns & CT_DEFORMATIONS) ? 48.0 : 0.0);
        std::snprintf(mark, sizeof mark, "\xCE{U%.1f %.1f}", left + 0.7, left + 9.0 + 0.3);
    }
    // A negative width handed to * sets the name flush left and pads it on the right.
    const int width = l.support ? -7 : (r == 7 || r == 10 || r == 13) ? -2 : -6;
    const char* name = l.support ? Support_Component_Name(r) : Member_Component_Name(r);
    std::fprintf(f, "  %s%3s %*s ", mark, side ? "max" : "min", width, name ? name : "");
    return 1;
}

int Member_Bimoment_Column() { return (Global_Options().calcFlags & 0x10) ? 1 : 0; }

// Belongs before each run: the kept state is matched by point number and by the addresses of
// checks and levels, which a new run may use for other data. The own cell is freed and set to null
// so that own_combination() makes a new one when needed.
void Reset_Member_Detail_Tables()
{
    g_support_run = false;
    g_state = PointState{};
    g_open.clear();
    g_header_due.clear();
    g_heading.clear();
    g_check_heading.clear();
    ExtrInfo_Free(g_own);
    g_own = nullptr;
    g_check_levels = 0;
}

void Reset_Support_Detail_Tables()
{
    Reset_Member_Detail_Tables();
    // Must follow the member reset, which sets the flag to false.
    g_support_run = true;
}

int Member_Summary_State(int point) { return state_of(point).summary; }

int Write_Member_Section_Description(int point)
{
    const PointRecord* r = Find_Point_Record(point);
    FILE* f = open_point(point);
    if (!f || !flag(r, 1)) return 0;
    std::fputs("\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n", f);
    // For other sections the block keeps its title and has no text.
    if (steel_section(point)) {
        const MemberCheckPair pair{Steel_Check_Family(Active_Design_Code()), 0};
        Print_Section_Material_Text(&pair, point, Member_Check_Spatial());
    }
    std::fputs("#END_OF_TEXT\n", f);
    return 1;
}

int Write_Member_Check_Heading(int point, Nachweisdaten* data, Nachweis* check, void*, int)
{
    const PointState& s = state_of(point);
    FILE* f = open_point(point);
    // The heading stands if the point shows either summaries or the table; with both off nothing
    // is written.
    if (!f || !check || (!s.summary && !s.layout.columns)) return 0;
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n", check->header.number,
                 check->header.name ? check->header.name : "");
    if (Is_Steel_Member_Check_Type(check->typ)) Print_Spatial_Check_Detail(point, data, check, 0, 0);
    std::fputs("#END_OF_TEXT\n", f);
    // Marks the check as headed, so that Write_Check_Not_Made() adds its line without a second
    // heading.
    if (fits(point)) g_check_heading[size_t(point)] = check;
    return 1;
}

int Begin_Member_Combination_Table(int point, Nachweisdaten*, Nachweis* check, void*, int)
{
    // The same start as for the support; which layout and header the table gets depends on the
    // Reset function called before the run.
    return begin_table(point, check);
}

int Begin_Support_Combination_Table(int point, Nachweisdaten*, Nachweis* check, void*, int)
{
    return begin_table(point, check);
}

int Write_Check_Not_Made(int point, Nachweis* check, const char* reason)
{
    // Replaces a check's table by a line with the reason. Closing the table and taking back the
    // due header keeps End_Member_Combination_Table() from writing an empty one afterwards.
    const PointState& s = state_of(point);
    FILE* f = open_point(point);
    // Where the check's heading or table would stand.
    if (!f || !check || !fits(point) || (g_support_run ? !s.layout.columns : !s.summary && !s.layout.columns))
        return 0;
    // The table begun for the check: its header was never due to stand.
    const bool headed = !g_support_run && g_check_heading[size_t(point)] == check;
    g_open[size_t(point)] = 0;
    g_header_due[size_t(point)] = 0;
    char line[300];
    Check_Not_Made_Line(reason, line, int(sizeof line));
    if (!headed)
        std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n#END_OF_TEXT\n", check->header.number,
                     check->header.name ? check->header.name : "");
    std::fprintf(f, "#SHOWTEXT\n  \xCE" "b%s\xCEr\n#END_OF_TEXT\n", line);
    // A further reason for the same member check then goes under this heading.
    g_check_heading[size_t(point)] = check;
    return 1;
}

int Begin_Member_Check_Text(int point, Nachweisdaten*, Nachweis* check, void*, int)
{
    FILE* f = side_file();
    if (!f || !check || !state_of(point).summary || check->typ == 998 || check->typ == 999) return 0;
    JOX_setFlags(f, 256);
    std::fputs("\n#SHOWTABLE\n0 1 1\n \xCE" "b\xCE_Nachweis der Lastkombinationen\xCEr\n \n0 0 -1 -1\n", f);
    return 1;
}

int Write_Member_Collective_Row(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell)
{
    // The arguments are tested before row_file(), since that call may already write the due
    // header.
    FILE* f = values && lk ? row_file(point) : nullptr;
    if (!f) return 0;
    const MemberCombinationLayout& l = state_of(point).layout;
    const Lastkollektivgruppe* g = lk->gruppe;
    // Collectives of a group share the group's heading and show their own number in the row; a
    // single one has its number in the heading and dashes in the row. Both labels are 9 characters
    // wide.
    if (g)
        heading(f, point, g, numbered("Lastkollektivgruppe", g->header.number, g->header.name));
    else
        heading(f, point, lk, numbered("Lastkollektiv", lk->header.number, lk->header.name));
    if (g)
        std::fprintf(f, " %6d  ", lk->header.number);
    else
        std::fputs("   ----  ", f);
    // Done just when the factor column is shown, as building the terms would otherwise serve
    // nothing.
    if ((!cell || cell->count == 0) && (l.columns & CT_FACTORS)) cell = own_combination(lk);
    return Write_Member_Combination_Values(f, l, values, cell, 16);
}

int Write_Support_Collective_Row(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell)
{
    FILE* f = values && lk ? row_file(point) : nullptr;
    if (!f) return 0;
    const MemberCombinationLayout& l = state_of(point).layout;
    // Each collective is headed by itself here, even one that belongs to a group.
    heading(f, point, lk, numbered("Lastkollektiv", lk->header.number, lk->header.name));
    std::fputs("   ----   ", f);
    if ((!cell || cell->count == 0) && (l.columns & CT_FACTORS)) cell = own_combination(lk);
    return Write_Member_Combination_Values(f, l, values, cell, 0);
}

int Write_Member_Extremisation_Row(int point, int r, int side, const double* values, const Extremierung* ex,
                                   const ExtrInfoCell* cell)
{
    FILE* f = values && r >= 0 && r < 24 ? row_file(point) : nullptr;
    // Only rows of the shown column groups get their heading and line.
    if (!f || r == 6 || !row_shown(state_of(point).layout, r)) return 0;
    // An extremisation that stands for a collective group is headed as the group.
    const bool group = ex && (ex->header.type & EXTREMIERUNG_LKGRUPPE);
    heading(f, point, ex,
            numbered(group ? "Lastkollektivgruppe" : "Extremierung", ex ? ex->header.number : 0,
                     ex ? ex->header.name : nullptr));
    write_extreme_row(f, state_of(point).layout, r, side, values, cell);
    return 1;
}

int Write_Support_Extremisation_Row(int point, int r, int side, const double* values, const Extremierung* ex,
                                    const ExtrInfoCell* cell)
{
    // row_file() comes before the row test, so the table's header can appear through a row that is
    // then left out.
    FILE* f = values && r >= 0 && r < SUPPORT_VALUES ? row_file(point) : nullptr;
    if (!f || r == 6 || !row_shown(state_of(point).layout, r)) return 0;
    heading(f, point, ex, numbered("Extremierung", ex ? ex->header.number : 0, ex ? ex->header.name : nullptr));
    write_extreme_row(f, state_of(point).layout, r, side, values, cell);
    return 1;
}

int End_Member_Combination_Table(int point, const ResultMatrixPair* pair, Nachweis*, ExtrInfo* info)
{
    if (!table_open(point)) return 0;
    const MemberCombinationLayout& l = state_of(point).layout;
    FILE* f = open_point(point);
    write_due_header(point, f);
    // Closed whatever follows, so rows that arrive later are refused, and a second call returns 0.
    g_open[size_t(point)] = 0;
    const int n = pair ? pair->cols : 0;
    const int rows = l.support ? SUPPORT_VALUES : 24;
    // With fewer than two levels there is nothing to extremise across, and the table ends after
    // its rows. The column count must cover every value a row prints.
    if (!f || g_check_levels < 2 || !l.columns || !pair || n < (l.support ? SUPPORT_VALUES : MEMBER_VALUES))
        return 0;
    const double* lo = MinMax_Min_Row(pair, point);
    const double* hi = MinMax_Max_Row(pair, point);
    if (!lo || !hi) return 0;
    std::fprintf(f, "%sExtremierung der Lastkombinationen\xCEr\n", kHeadingMark);
    for (int r = 0; r < rows; ++r)
        for (int side = 0; side < 2; ++side) {
            // A point's block holds one full row of n values for each extreme: with n = 30 the row
            // for r = 2 starts at value 60.
            const double* row = (side ? hi : lo) + size_t(r) * size_t(n);
            write_extreme_row(f, l, r, side, row, info ? ExtrInfo_Get_Cell(info, point, r, side) : nullptr);
        }
    return 1;
}

int Write_Member_Check_Summary(int point, Nachweisdaten*, Nachweis* check, void*, int, int flags, int,
                               const double*, const double*, int n2, const double* min2, const double* max2,
                               ExtrInfo* info)
{
    const PointState& s = state_of(point);
    FILE* f = side_file();
    // The layer hands over the row count plus one: the step from one
    // leading value to the next.
    const int n = n2 - 1;
    if (!f || !check || detail_id(point) < 0 || !(s.summary & 4)) return 0;
    std::fputs("  \xCE" "bZusammenfassung:\xCEr\n", f);
    // The title line is already written, so the result is 1 from here on.
    if (!steel_section(point) || !min2 || !max2 || n < MEMBER_CHECK_VALUES) return 1;
    // The check not made at every point reads so at each of them.
    const char* not_made = Check_Partly_Not_Made_Reason(1, check->header.number);
    // The plain form takes the row count n, the factor table below the step n2.
    if (!s.factor_summary || !info) return Write_Member_Stress_Summary(f, min2, max2, flags, n, not_made);

    SourceRef map[12];
    const char* formats[12];
    int k = 0;
    // Keeps map and formats in step. With every flag set ten entries are made, so the arrays of
    // twelve have room for two more.
    auto add = [&](int type, int index, const char* format) {
        map[k] = {type, index};
        formats[k++] = format;
    };
    // The largest and the smallest normal stress of the point: of the two
    // stress columns (top and bottom fibre in the plane case, largest and
    // smallest in the spatial one) the one whose extreme is the larger.
    const size_t second = size_t(n2);
    // The leading value of row i stands at i * n2, so second is that of row 1. If the two are
    // equal, the maximum takes column 1 and the minimum column 0. Type 5 goes with the maxima,
    // type 4 with the minima.
    add(5, max2[second] >= max2[0] ? 1 : 0, "\xE5\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr");
    add(4, min2[0] <= min2[second] ? 0 : 1, "\xE5\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr");
    if (flags & 0x200) add(5, 2, "\xE7 = %.2f MN/m\xCE/2\xCEr");
    if (flags & 0x400) add(5, 3, "\xE5\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr");
    if (flags & 0x2000) {
        add(5, 4, "\xE5\xCE\\el\xCEr = %.2f MN/m\xCE/2\xCEr");
        add(5, 5, "U\xCE\\\xE5,el\xCEr = %.3f");
    }
    if (flags & 0x4000) add(5, 6, "U\xCE\\\xE5,pl\xCEr = %.3f");
    if (flags & 0x1000) {
        add(5, 7, "grenz(c/t)\xCE\\o-o\xCEr = %.3f");
        add(5, 8, "grenz(c/t)\xCE\\--o\xCEr = %.3f");
    }
    add(5, 9, "U = %.3f");
    // The table holds pointers to the local arrays map and formats, so it must be printed before
    // this function returns.
    const FactorTable t{3, 8, min2, max2, n2, nullptr, info, map, formats, k, -1, 81, 3, component_names()};
    Print_Faktorisierung_Table(f, point, &t);
    // Row 9 is the utilisation, the same index as the "U" entry added last.
    Print_Max_Ausnutzung_Not_Made(f, "   ", max2[size_t(9) * size_t(n2)], not_made);
    return 1;
}

int Write_All_Checks_Summary(int point, int, const double* summary, ExtrInfo* info)
{
    // Needs slot 15 as well as the main switch of the summaries.
    const PointState& s = state_of(point);
    FILE* f = open_point(point);
    if (!f || !summary || !s.group_summary || !s.summary) return 0;
    std::fputs("\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise\n0 0 -1 -1\n", f);
    // Without every check the largest utilisation of those made is none of
    // all of them.
    if (const int missing = First_Check_Not_Made(1)) {
        // Returns 1 as the block with its title is written, though it holds the number of the
        // missing check instead of a utilisation.
        std::fprintf(f, "  \xCE" "bKeine Zusammenfassung: Nachweis %d nicht gef\x81hrt\xCEr\n", missing);
        std::fputs("#END_OF_TEXT\n", f);
        return 1;
    }
    if (steel_section(point)) {
        if (s.factor_summary && info) {
            std::fprintf(f, "%sLastkombination Ausnutzung: ", "  ");
            // Extra cell 4 holds the combination that goes with summary[4] printed below; the two
            // indices must stay the same.
            ExtrInfo_Print_Text(f, ExtrInfo_Get_Extra_Cell(info, point, 4), 8, nullptr, 80, "  ", 80, 0,
                                component_names());
            std::fputs("\n", f);
        }
        Print_Max_Ausnutzung(f, "  ", summary[4]);
    }
    std::fputs("#END_OF_TEXT\n", f);
    return 1;
}
