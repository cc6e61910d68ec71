// check_run.cpp - the design-check run at the end of a calculation and the
// services it offers the two check runs and the extremisation layer.  The
// component's own action set and check group are parked while the check
// module works on the copy read back from "NWIN.TMP" and are put back at
// the end; the result blocks of the run are then tied to the objects of the
// component's model.
#include "app/checkrun/check_run.h"

#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/lkom_generation.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "brelcalc/clcbrel.h"
#include "brellib/system/ctrlpts.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/store/nwin.h"
#include "kalkextr/run/nwinread.h"
#include "kalkextr/run/protocol_output.h"
#include "kalkextr/run/resultview.h"
#include "kalkextr/stabnw/membtext.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "nachweise/model/nchwdef.h"
#include "platform/cp850.h"
#include "kalkextr/model/code_family.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

const char kCheckInput[] = "NWIN.TMP";

int g_run_mode = 0;
int g_actions_read = 1;
const ResultView* g_current_view = nullptr;
bool g_suppress_active = false;  // the detail-protocol hook, during a run only
bool g_catalogue_failed = false; // the catalogue could not be read in this calculation
bool g_protocol_lost = false;    // a part of this calculation's check protocol was not written

void* loadcase_at(int index) { return ClcBrel_Get_Loadcase(index); }
int loadcase_index(const void* loadcase) { return ClcBrel_Loadcase_Index(loadcase); }

template <typename T, T* (*Find)(const Nachweis*, int)>
int rebind_level(Nachweis* n, int*, void* user)
{
    auto* k = static_cast<RebindKey*>(user);
    if (!n || n->header.number != k->check) return 1;
    T* object = Find(n, k->number);
    if (!object) return 1;
    k->found = object;
    k->number = object->header.number;
    return 0;
}

// The level blocks of a run refer to objects of the copy read back from the
// check input file, which is freed when the component's model is put back;
// their references are cleared before that, so that only the re-binding
// sets them again.
int forget_copy_refs(ResultBlock* block, void*)
{
    const int kind = block ? block->result_kind : 0;
    if (kind != 7 && kind != 11 && kind != 15 && kind != 21) return 1;
    for (int c = 0; c < block->n_case; ++c) block->case_object[c] = nullptr;
    return 1;
}

}  // namespace

int Check_Run_Mode() { return g_run_mode; }

int Read_Check_Actions()
{
    FILE* f = Open_Workfile(kCheckInput, "r");
    Einwirkungsgruppe* set = nullptr;
    const int ok = f && Read_Einwirkungen(f, &set) && set;
    if (f) std::fclose(f);
    if (!ok) {
        Free_Einwirkungsgruppe(set);
        Add_Message_to_List(0, 3, "Fehler beim Lesen der Einwirkungen !!!");
        return 0;
    }
    Current_Einwirkungsgruppe = set;
    g_actions_read = 1;
    return 1;
}

void Begin_Check_Run()
{
    Set_Extr_Counts_Default(g_actions_read);
    g_actions_read = 0;
}

void Free_Check_Result_Data() { Free_Extr_Run_Data(); }

int Read_Check_Result_File(FILE* file) { return Read_Result_Point_File(file); }

void Set_Current_Check_View(const ResultView* view) { g_current_view = view; }

int Lookup_Check_Item_Value(int number, int position)
{
    const ResultView* v = g_current_view;
    if (!v || !v->case_kinds) return 0;
    const int i = position - 1;
    if (i < 0 || i >= v->n_case) return 0;
    if (!v->case_numbers || v->case_numbers[i] == number) return v->case_kinds[i];
    return 0;
}

int Is_Check_Active_Hook(Nachweis* check, void*) { return Is_Nachweis_Active(check) ? 1 : 0; }

int Protocol_Heading_Code(int level, Nachweisdaten* data)
{
    if (!data) return 0;
    const bool member = Is_Steel_Member_Check_Type(data->typ);
    switch (level) {
    case 0: return 5;
    case 1: return member ? 207 : 7;
    case 2: return member ? 211 : 11;
    case 3: return member ? 215 : 15;
    case 4: return member ? 207 : 7;
    default: return 0;
    }
}

int Check_Protocol_Id(void* object)
{
    const auto* h = static_cast<const KWXParamHeader*>(object);
    return h ? h->id - 1 : -1;
}

int Suppress_Detail_Protocol(void*, int, int) { return 1; }

void Install_Check_Run_Services()
{
    ExtrClientHooks& h = Extr_Run_Context()->hooks;
    h.check_filter = Is_Check_Active_Hook;
    h.index_list_code = Protocol_Heading_Code;
    h.detail_text_id = [](Lastkollektiv* lk) { return Check_Protocol_Id(lk); };
    h.page_suppress = g_suppress_active ? Suppress_Detail_Protocol : nullptr;
}

int Is_Second_Order_Check(const Nachweis* check)
{
    if (!check) return 0;
    const int typ = check->typ;
    return typ == 12 || typ == 212 || typ == 998 ? 1 : 0;
}

int Print_Spatial_Check_Detail(int point, const Nachweisdaten* data, const Nachweis* check, int a, int b)
{
    Print_Member_Check_Detail(point, data, check, a, b, 1);
    return 0;
}

int Rebind_Check_Ref(Nachweis* n, int*, void* user)
{
    auto* k = static_cast<RebindKey*>(user);
    if (!n || !k || n->header.number != k->check) return 1;
    k->found = n;
    k->number = n->header.number;
    return 0;
}

int Rebind_Extremierung_Ref(Nachweis* n, int* state, void* user)
{
    return user ? rebind_level<Extremierung, Find_Extremierung>(n, state, user) : 1;
}

int Rebind_Lastkollektiv_Ref(Nachweis* n, int* state, void* user)
{
    return user ? rebind_level<Lastkollektiv, Find_Lastkollektiv>(n, state, user) : 1;
}

int Rebind_Lastkollektivgruppe_Ref(Nachweis* n, int* state, void* user)
{
    return user ? rebind_level<Lastkollektivgruppe, Find_Lastkollektivgruppe>(n, state, user) : 1;
}

struct RebindIndex {
    std::unordered_map<uint64_t, Lastkollektiv*> collectives;
};

namespace {

uint64_t rebind_pair(int check, int number) { return (uint64_t(uint32_t(check)) << 32) | uint32_t(number); }

}  // namespace

RebindIndex* Make_Rebind_Index(const Nachweisgruppe* group)
{
    if (!group) return nullptr;
    auto* index = new (std::nothrow) RebindIndex;
    if (!index) return nullptr;
    try {
        for (int i = 0; i < Count_Nachweise(group); ++i) {
            Nachweis* n = Get_Nachweis(group, i);
            if (!n) continue;
            for (int j = 0; j < Count_Lastkollektive(n); ++j)
                if (Lastkollektiv* lk = Get_Lastkollektiv(n, j))
                    index->collectives.emplace(rebind_pair(n->header.number, lk->header.number), lk);
        }
    } catch (const std::bad_alloc&) {
        delete index;
        return nullptr;
    }
    return index;
}

void Free_Rebind_Index(RebindIndex* index) { delete index; }

int Rebind_Result_Block_Refs(ResultBlock* block, void* user)
{
    if (!block) return 1;
    if (const auto* index = static_cast<const RebindIndex*>(user); index && block->result_kind == 11) {
        for (int c = 0; c < block->n_case; ++c) {
            if (block->case_object[c]) continue;
            const auto it = index->collectives.find(rebind_pair(block->case_owner[c], block->case_number[c]));
            if (it == index->collectives.end()) continue;
            block->case_object[c] = it->second;
            block->case_number[c] = it->second->header.number;
        }
        return 1;
    }
    Nachweis_Walk finder = nullptr;
    switch (block->result_kind) {
    case 15: finder = Rebind_Check_Ref; break;
    case 7: finder = Rebind_Extremierung_Ref; break;
    case 11: finder = Rebind_Lastkollektiv_Ref; break;
    case 21: finder = Rebind_Lastkollektivgruppe_Ref; break;
    default: return 1;
    }
    for (int c = 0; c < block->n_case; ++c) {
        if (block->case_object[c]) continue;
        RebindKey key{block->case_owner[c], block->case_number[c], nullptr};
        Walk_Nachweise(Current_Nachweisgruppe, finder, &key);
        if (!key.found) continue;
        block->case_object[c] = key.found;
        block->case_number[c] = key.number;
    }
    return 1;
}

namespace {

// The checks whose type the catalogue does not know are reported by name
// and switched off for this run; their switch is put back afterwards.
// A check switched off for this run, with the reason.
struct Switched_Off {
    Nachweis* check;
    std::string reason;
};

std::vector<Switched_Off> switch_off_unknown_types(Nachweisgruppe* group)
{
    std::vector<Switched_Off> off;
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        Nachweis* n = Get_Nachweis(group, i);
        if (!n || !Is_Nachweis_Active(n) || Find_NchwTyp(n->typ)) continue;
        char reason[300];
        std::snprintf(reason, sizeof reason, "Nachweistyp %d ist im Nachweiskatalog %s nicht enthalten", n->typ,
                      Get_NachweisDef_Name());
        Add_Message_to_List(0, 1, "Nachweis %d \xAE%s\xAF: %s; der Nachweis wird nicht gef\x81hrt.", n->header.number,
                            n->header.name ? n->header.name : "", reason);
        n->header.type |= NACHWEIS_OFF;
        off.push_back({n, reason});
    }
    return off;
}

bool extremisation_has_terms(Extremierung* ex)
{
    if (!ex) return false;
    if (Count_ExtremierungTerms(ex) > 0) return true;
    for (int i = 0; i < Count_Unterextremierungen(ex); ++i)
        if (extremisation_has_terms(Get_Unterextremierung(ex, i))) return true;
    return false;
}

// Whether any rule of the check combines at least one action or load case.
bool check_has_something_to_check(Nachweis* n)
{
    for (int i = 0; i < Count_Extremierungen(n); ++i)
        if (extremisation_has_terms(Get_Extremierung(n, i))) return true;
    for (int i = 0; i < Count_Lastkollektive(n); ++i)
        if (Count_LastkollektivTerms(Get_Lastkollektiv(n, i)) > 0) return true;
    for (int i = 0; i < Count_Lastkollektivgruppen(n); ++i) {
        Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, i);
        for (int k = 0; k < Count_Lastkollektivgruppe_Lastkollektive(g); ++k)
            if (Count_LastkollektivTerms(Get_Lastkollektivgruppe_Lastkollektiv(g, k)) > 0) return true;
    }
    return false;
}

// The active checks whose rules combine nothing are named in a message and
// switched off for this run, like those of an unknown type.
void switch_off_empty_checks(Nachweisgruppe* group, std::vector<Switched_Off>* off)
{
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        Nachweis* n = Get_Nachweis(group, i);
        if (!n || !Is_Nachweis_Active(n) || check_has_something_to_check(n)) continue;
        Add_Message_to_List(0, 1, "Nachweis %d \xAE%s\xAF: keine Extremierung, kein Lastkollektiv und keine Lastkollektivgruppe enth\x84lt eine Einwirkung oder einen Lastfall; der Nachweis hat nichts zu pr\x81" "fen und wird nicht gef\x81hrt.",
                            n->header.number, n->header.name ? n->header.name : "");
        n->header.type |= NACHWEIS_OFF;
        off->push_back({n, "der Nachweis hat nichts zu pr\x81" "fen"});
    }
}

int count_active_checks(Nachweisgruppe* group)
{
    int n = 0;
    for (int i = 0; i < Count_Nachweise(group); ++i)
        if (Nachweis* c = Get_Nachweis(group, i); c && Is_Nachweis_Active(c)) ++n;
    return n;
}

std::vector<Nachweis*> active_checks(Nachweisgruppe* group)
{
    std::vector<Nachweis*> active;
    for (int i = 0; i < Count_Nachweise(group); ++i)
        if (Nachweis* c = Get_Nachweis(group, i); c && Is_Nachweis_Active(c)) active.push_back(c);
    return active;
}

// The checks of the component that the calculation was to make and did
// not make, or not make whole: one line on standard error names them with
// their reasons (besides the message list), and the calculation has
// failed.  `all_reason`: why none was made, or null.
void report_checks_not_made(const std::vector<Nachweis*>& active, const std::vector<Switched_Off>& off,
                            const char* all_reason)
{
    std::vector<Check_Not_Made_Entry> entries;
    for (Nachweis* n : active) {
        const char* reason = all_reason;
        for (const Switched_Off& o : off)
            if (!reason && o.check == n) reason = o.reason.c_str();
        if (!reason) reason = Any_Check_Not_Made_Reason(n->header.number);
        if (reason) entries.push_back({n->header.number, n->header.name ? n->header.name : "", reason});
    }
    const std::string line = Checks_Not_Made_Summary(entries, int(active.size()));
    if (line.empty()) return;
    std::fprintf(stderr, "brel: %s\n", Cp850_To_Utf8(line).c_str());
    std::fflush(stderr);
    Note_Calculation_Failure();
}

}  // namespace

int Check_Catalogue_Available()
{
    if (NachweisDef_Loaded()) return 1;
    if (g_catalogue_failed) return 0;
    if (Read_NachweisDef()) return 1;
    g_catalogue_failed = true;
    Add_Message_to_List(0, 1, "Der Nachweiskatalog %s fehlt oder ist besch\x84" "digt; es werden keine Nachweise gef\x81hrt.",
                        Get_NachweisDef_Name());
    return 0;
}

void Reset_Check_Catalogue_State() { g_catalogue_failed = false; }

int Check_Protocol_Lost() { return g_protocol_lost ? 1 : 0; }
void Note_Check_Protocol_Lost() { g_protocol_lost = true; }
void Forget_Check_Protocol_Loss()
{
    g_protocol_lost = false;
    Forget_Checks_Not_Made();
    Forget_Lost_Protocol_Outputs();
}

void Run_Design_Checks()
{
    // Without a usable catalogue the results of the analysis stay and no
    // check file is written; a component without checks needs none.
    const bool has_checks = Count_Nachweise(Current_Nachweisgruppe) > 0;
    const std::vector<Nachweis*> defined = active_checks(Current_Nachweisgruppe);
    const int active = int(defined.size());
    if (has_checks && (!Check_Catalogue_Available() || Count_NchwTypen() <= 0)) {
        if (NachweisDef_Loaded() && !g_catalogue_failed) {
            g_catalogue_failed = true;
            Add_Message_to_List(0, 1, "Der Nachweiskatalog %s fehlt oder ist besch\x84" "digt; es werden keine Nachweise gef\x81hrt.",
                                Get_NachweisDef_Name());
        }
        char reason[300];
        std::snprintf(reason, sizeof reason, "der Nachweiskatalog %s fehlt oder ist besch\x84" "digt",
                      Get_NachweisDef_Name());
        report_checks_not_made(defined, {}, reason);
        if (active > 0) Note_Calculation_Failure();
        return;
    }
    std::vector<Switched_Off> off =
        has_checks ? switch_off_unknown_types(Current_Nachweisgruppe) : std::vector<Switched_Off>{};
    const Nwin_Loadcase_Source source{ClcBrel_Count_Loadcases(), loadcase_at, loadcase_index};
    // Stale generation rules get their collectives while the component's
    // model is still the current one, before it is parked.
    Generate_All_Lkoms(Current_Nachweisgruppe);
    if (has_checks) switch_off_empty_checks(Current_Nachweisgruppe, &off);
    // A calculation that was to check and can make none of its checks has
    // failed, whatever the analysis gave.
    if (active > 0 && count_active_checks(Current_Nachweisgruppe) == 0) Note_Calculation_Failure();
    Write_Nachweis_Eingabe(kCheckInput, &source, Write_Check_CtrlPts_Block);
    g_run_mode = 0;
    g_suppress_active = true;
    Read_Check_Actions();
    Set_Export_Protocol_Mode(1);
    Forget_Lost_Protocol_Outputs();
    Run_Member_Checks(g_run_mode);
    Run_Support_Checks(g_run_mode);
    if (Protocol_Output_Lost("NWLB.JOX")) g_protocol_lost = true;
    g_run_mode = 0;
    g_suppress_active = false;
    Write_Check_Export();
    Restore_Check_Model();
    report_checks_not_made(defined, off, nullptr);
    for (const Switched_Off& o : off) o.check->header.type &= ~NACHWEIS_OFF;
}

int Restore_Check_Model()
{
    Iterate_Result_Blocks(forget_copy_refs, nullptr);
    if (Is_Nachweis_Modell_Parked()) Forget_Extr_Run_Model();
    const int parked = Restore_Nachweis_Modell(kCheckInput);
    Remove_Workfile(kCheckInput);
    // The collectives' blocks found through an index of the group rather
    // than by a walk over its collectives for every case.
    RebindIndex* index = Check_Run_Shortcuts() ? Make_Rebind_Index(Current_Nachweisgruppe) : nullptr;
    Iterate_Result_Blocks(Rebind_Result_Block_Refs, index);
    Free_Rebind_Index(index);
    return parked;
}

void Evaluate_Check_Group_Over_Points(const ResultBlock* loadcases, const ResultBlock* collectives,
                                      ResultView* a, ResultView* b, int values, int record_combinations,
                                      void (*set_points)(int count, int* index))
{
    const ExtrRunContext* c = Extr_Run_Context();
    const int n = c->points.total;
    const bool views = Init_Result_View(loadcases, 0, a) && Init_Result_View(collectives, 0, b);
    if (!views) {
        Report_Lastfall_Result_Error(0);
    } else {
        Begin_Extr_Run(1);
        Set_Extr_Record_Combinations(record_combinations);
        if (n > 0) {
            Select_Extr_Point_Window(0, n);
            set_points(c->points.count, c->points.id_index);
            if (Select_Result_View_Window(values, 0, c->points.count, a) &&
                Select_Result_View_Window(b->values ? values : 0, 0, b->values ? c->points.count : 0, b))
                Calc_NachweisGruppe_Result();
            else
                Report_Lastfall_Result_Error(0);
            Select_Extr_Point_Window(0, 0);
            set_points(0, nullptr);
            Select_Result_View_Window(0, 0, 0, a);
            Select_Result_View_Window(0, 0, 0, b);
        }
        End_Extr_Run();
    }
    Clear_Result_View(a);
    Clear_Result_View(b);
}
