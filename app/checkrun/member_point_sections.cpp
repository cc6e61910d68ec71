// member_point_sections.cpp - the cross-section of every member result
// point as the member checks take it: one record triple per point,
// converted from the section's cross-section type at the point's relative
// position, with the capacity method chosen from the check options and
// prepared for the point (partial internal forces, limit load on the
// outline or the extended method), and the member table of the point
// sections that hands it to the check layer.
#include "app/checkrun/member_check_run.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/options/global_options.h"
#include "brelcalc/clcbrel.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"
#include "app/options/design_code.h"

namespace {

// The one record triple handed out for every result point, with the caches
// that keep it while the cross-section type (and, for a haunch, x) stays.
struct PointTriple {
    CalcSection section;
    CalcSectionValues values;
    char name[CALC_SECTION_NAME_SIZE + 8];
    unsigned char spare[1000];
};
PointTriple g_triple;
int g_cached_index = -1;
BeamSection* g_cached_node = nullptr;
const QTyp* g_cached_type = nullptr;
float g_cached_x = -1.0f;

// The triples of the cross-section types met before in this run whose
// capacity method keeps all it needs in the triple (elastic, partial
// internal forces): a type met again, at a point of another section, is
// handed out as it was prepared, without converting and preparing it again.
struct KeptTriple {
    const QTyp* type;
    float x;  // for a haunch
    PointTriple triple;
};
std::vector<KeptTriple> g_kept;

float method_code(int v) { return static_cast<float>(v | (v << 16)) + 0.1f; }
int method_value(float f) { return static_cast<int>(f) & 0xFFFF; }

void clear_triple()
{
    std::memset(&g_triple, 0, sizeof g_triple);
    g_triple.section.role = -1;
    g_triple.section.kind = CALC_SECTION_NONE;
    g_triple.section.shape_type = 4;
    g_cached_type = nullptr;
}

void hand_out(void** s, void** t, void** x)
{
    if (s) *s = &g_triple.section;
    if (t) *t = &g_triple.values;
    if (x) *x = g_triple.name;
}

const QTyp* type_of(BeamSection* node)
{
    if (!node || !node->data || !node->data->cross_section) return nullptr;
    return static_cast<const QTyp*>(node->data->cross_section);
}

// The limit-load method on the triangulated outline: 4 when prepared.
int prepare_limit_load(const CheckOptions& o)
{
    int flags = 0;
    if (o.noShearIteration) flags |= 2;
    double params[PLO_POINT_PARAMS];
    PLO_Point_Params(flags, o.iterationAccuracy, params);
    return PLO_Prepare_Point(params, &g_triple.section, &g_triple.values, &g_triple.values);
}

int prepare_extended()
{
    const int word = 0;
    return TSV_Ex_Prepare_Point(&word, &g_triple.section, &g_triple.values, g_triple.name);
}

// The method that follows a partial-internal-forces result of 4 or 5, or
// the method m of the options for sections outside the standard shapes.
int continue_method(int code, const CheckOptions& o)
{
    if (code == 4) {
        const int r = prepare_limit_load(o);
        return r == 4 ? 4 : r;
    }
    if (code == 5) {
        const int r = prepare_extended();
        return r == 5 ? 5 : r;
    }
    return code;
}

// The partial-internal-forces method is the one with redistribution
// (ARNDSEN): its tag in the point's kind word says so, and the check
// protocol names it as the design options do.
constexpr int kTsvWithRedistribution = 1;

int partial_forces(const CheckOptions& o)
{
    const int r = TSV_Calc_Point(kTsvWithRedistribution, &g_triple.section, &g_triple.values, g_triple.name, 0);
    if (r == 3) return 3;
    return continue_method(r, o);
}

// Chooses and prepares the capacity method of the current triple.
void choose_method()
{
    const GlobalOptions& g = Global_Options();
    const CheckOptions& o = g.check;
    CalcSectionValues& v = g_triple.values;
    const int m = o.checkMethod;
    const bool ec = Eurocode_In_Force();
    v.check_options[1] = method_code(o.limitCt ? 1 : 0);
    if (ec) {
        v.check_options[2] = method_code(4);
        v.check_options[3] = method_code(0x1000);
    } else {
        int elastic = 0;
        if (o.dinNormalStress) elastic |= 1;
        if (o.dinShearStress) elastic |= 2;
        if (o.dinEquivalentStress) elastic |= 4;
        int plastic = 0;
        if (o.dinLocalPlasticity) {
            if (o.dinEl747) plastic |= 1;
            if (o.dinEl749) plastic |= 2;
            if (o.dinEl750) plastic |= 4;
        }
        if (m >= 1 && o.noMomentLimit) plastic |= 0x1000;
        v.check_options[2] = method_code(elastic);
        v.check_options[3] = method_code(plastic);
    }
    int capacity = 2;
    if (m != 0) {
        const bool rolled = g_triple.section.kind == CALC_SECTION_ROLLED && g_cached_type;
        const int family = rolled ? Get_Profil_Type(g_cached_type->name) : g_triple.section.kind;
        if (!ec || (m != 2 && m != 3) || family == 11) {
            capacity = partial_forces(o);
        } else if (o.tsvThreePlate &&
                   TSV_Calc_Point(kTsvWithRedistribution, &g_triple.section, &g_triple.values, g_triple.name, 0) == 3) {
            capacity = 3;
        } else {
            capacity = continue_method(m + 2, o);
        }
    }
    v.check_options[0] = method_code(capacity);
}

int walk_register(BeamSection* node, int index, void*)
{
    (void)node;
    return Store_Point_Section_Ref(1, index, index, nullptr, nullptr, nullptr);
}

}  // namespace

int Member_Point_Section_Provider(int mode, int section, const float* coords, void** s, void** t, void** x,
                                  void*)
{
    hand_out(s, t, x);
    if (mode < 0 || section < 0) {
        clear_triple();
        return 1;
    }
    if (section != g_cached_index || !g_cached_node) {
        g_cached_node = Get_Section_By_Index(section);
        g_cached_index = section;
    }
    const QTyp* q = type_of(g_cached_node);
    if (!q) {
        clear_triple();
        return 0;
    }
    const float xr = coords ? coords[0] : 0.0f;
    const bool same_type = q == g_cached_type;
    if (same_type && (!q->haunch || xr == g_cached_x)) return 1;
    // A kept triple replaces the whole triple: it is not cleared before.
    const bool keep = Check_Run_Shortcuts() != 0;
    if (keep)
        for (const KeptTriple& k : g_kept)
            if (k.type == q && (!q->haunch || k.x == xr)) {
                g_triple = k.triple;
                g_cached_type = q;
                g_cached_x = xr;
                return 1;
            }
    if (!same_type) clear_triple();
    g_triple.section.grade = q->grade;
    g_triple.section.kind = CALC_SECTION_NONE;
    g_triple.section.shape_type = 4;
    g_cached_type = q;
    g_cached_x = xr;
    if (!QTyp_To_Calc_Section(q, xr, &g_triple.section, &g_triple.values, g_triple.name)) {
        g_triple.section.role = -1;
    } else {
        g_triple.section.role = 2;
        choose_method();
    }
    const int method = Member_Point_Capacity_Method();
    if (keep && (g_triple.section.role != 2 || method == 2 || method == 3) && g_kept.size() < 256)
        g_kept.push_back({q, xr, g_triple});
    return 1;
}

int Member_Point_Capacity_Method()
{
    return g_triple.section.role == 2 ? method_value(g_triple.values.check_options[0]) : 0;
}

const char* Member_Sections_Fault(char* buffer, int size)
{
    if (!buffer || size <= 0) return nullptr;
    const int nodes = Count_Sections();
    for (int i = 0; i < nodes; ++i) {
        const QTyp* q = type_of(Get_Section_By_Index(i));
        if (!q) continue;
        std::string fault = QTyp_Section_Values_Fault(q, 0.0);
        if (fault.empty() && q->haunch) fault = QTyp_Section_Values_Fault(q, 1.0);
        if (fault.empty()) continue;
        std::snprintf(buffer, size_t(size), "%s", fault.c_str());
        return buffer;
    }
    return nullptr;
}

int Register_Member_Point_Sections()
{
    g_cached_index = -1;
    g_cached_node = nullptr;
    clear_triple();
    g_kept.clear();
    const PointSectionDesc desc{1, 1, "Stab", Member_Point_Section_Provider, nullptr};
    if (!Init_Point_Section_Tables(1, &desc)) return 0;
    // Every section node, the end node included.
    const int nodes = Count_Sections();
    for (int i = 0; i < nodes; ++i)
        if (!walk_register(Get_Section_By_Index(i), i, nullptr)) return 0;
    const int points = ClcBrel_Count_PointResults();
    for (int p = 0; p < points; ++p) {
        double x = 0.0, rel = 0.0;
        int ordinal = -1;
        if (!Member_Result_Point_Section(p, &x, &rel, &ordinal) || ordinal < 0) return 0;
        const float local = static_cast<float>(rel);
        if (!Store_Point_Section_Data(1, ordinal, p, &local, nullptr)) return 0;
    }
    Set_Point_Section_Member(1);
    return 1;
}

