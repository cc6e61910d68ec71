// nchwupdate.cpp - the factor update of all checks and the automatic
// extremisation rules of Eurocode ultimate-limit-state checks.
#include "nachweise/checks/nchwupdate.h"

#include "nachweise/model/nchwdef.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwobj.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/model/nchwval.h"

#include <cstdlib>

int Nachweis_Uses_Auto_Extremierungen(const NchwNachweis* n)
{
    if (!(Get_Nachweis_Editor_Flags() & 0x20) || !n || !n->typ) return 0;
    const NchwTyp* t = n->typ;
    if (t->check_kind != 1 || t->combination_rule != 2 || !(t->calc_mode & 1)) return 0;
    if (t->id == 81 || t->id == 82 || t->id == 43 || t->id == 224) return 0;
    return Nchw_Settings.auto_mask != 0 ? 1 : 0;
}

void Build_Auto_Extremierungen(NchwNachweis* n)
{
    if (!n) return;
    Cur_NchwExtremierung = nullptr;
    for (NchwExtremierung* e = n->extr_head; e;) {
        NchwExtremierung* next = e->next;
        if (e->factor_mode == 1) Free_Extr(e);
        e = next;
    }
    Set_Udef_Quiet(1);
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    bool any99 = false, any100 = false;
    int snow = -1;
    for (int i = 0; i < ne; ++i) {
        if (ew[i].kind == 99) any99 = true;
        if (ew[i].kind == 100) any100 = true;
        if (ew[i].kind == 2 && ew[i].type == 6) snow = i;
    }
    static const struct {
        int bit;
        const char* name;
    } rules[] = {{8, "automatisch (Erdbeben)"}, {4, "automatisch (NdT)"}, {2, "automatisch (ag Bs)"},
                 {1, "automatisch (suv Bs)"}};
    const int mask = Nchw_Settings.auto_mask;
    for (const auto& r : rules) {
        if (!(mask & r.bit)) continue;
        const bool create = r.bit == 1 || (r.bit == 2 && any99) || (r.bit == 4 && snow >= 0) || (r.bit == 8 && any100);
        for (int i = 0; i < ne; ++i) {
            const int k = ew[i].kind;
            ew[i].flag = (k >= 1 && k <= 5) || (r.bit == 2 && k == 99) || (r.bit == 8 && k == 100);
        }
        if (!create) continue;
        if (r.bit == 4) Set_Udef_NdT_Mode(1);
        int count = 0;
        NchwExtrRow* rows = Build_Udef_Extremierung(n, &count, 2, 0, 1, 0, 0);
        if (r.bit == 4) Set_Udef_NdT_Mode(0);
        NchwExtremierung* e = Prepend_NchwExtremierung(n);
        if (!e) {
            std::free(rows);
            continue;
        }
        n->n_extr++;
        Nchw_Set_Name(e->name, r.name, NCHW_SUBNAME_LEN);
        e->factor_mode = 1;
        e->auto_kind = r.bit;
        e->param[0] = e->param[1] = 2;
        e->param[4] = e->param[5] = 1;
        e->rows = rows;
        e->row_count = rows ? count : 0;
        if (r.bit == 4)
            for (int q = 0; q < e->row_count; ++q)
                if (e->rows[q].id == ew[snow].number) {
                    e->rows[q].psi_dom = 1.0;
                    e->rows[q].psi_sub = 1.0;
                    e->rows[q].gamma_sup = 2.3;
                    e->rows[q].gamma_inf = 0.0;
                }
    }
    int number = 1;
    for (NchwExtremierung* e = n->extr_head; e; e = e->next) e->number = number++;
}

int Update_Nachweis_Factors()
{
    int nl = 0;
    Nchw_Lastfaelle(&nl);
    if (nl == 0) return 0;
    int result = 0;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        if (Nachweis_Uses_Auto_Extremierungen(n)) {
            Build_Auto_Extremierungen(n);
        } else {
            for (NchwExtremierung* e = n->extr_head; e; e = e->next) {
                if (e->factor_mode != 1) continue;
                int count = 0, rule = e->param[0], basis = 0, ls = 0, comb = 0;
                NchwExtrRow* rows = Get_Standard_Extremierung(n, &count, &rule, &basis, &ls, &comb);
                e->param[0] = e->param[1] = rule;
                if (result == 0) result = Compare_Extremierung_Rows(e->rows, e->row_count, rows, count);
                std::free(e->rows);
                e->rows = rows;
                e->row_count = rows ? count : 0;
            }
        }
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) {
            Load_Lkom_Rule_State(r);
            Init_Lkom_Factor_Tables();
            Load_Lkom_Rule_Factors(r);
            Do_Generate_Lkoms_Keeping_Flags();
            Store_Lkom_Rule(n, r);
            Reset_Generated_Lkoms();
            result = 1;
        }
        for (int i = 0; n->typ && i < n->typ->sub_count && i < NCHW_MAX_SUBENTRIES; ++i)
            if (n->sel_mode[i] == 2) n->objects[i] = Reselect_Nchw_Objects(n->objects[i], n->typ->sub_kind[i]);
    }
    return result;
}

// The hosts' update before the checks go to the calculation (and before its
// load collectives are generated): the Eurocode factor sets take the active
// annex's EN 1990 values first, for the altitude setting of the section just
// read, so the standard rows and the generated collectives use the annex the
// user chose and not whatever the sets held from earlier.
int Update_Nachweise()
{
    Apply_NAD_EC0_Factors_to_Sets();
    return Update_Nachweis_Factors();
}

void Apply_NAD_EC0_Factors()
{
    Apply_NAD_EC0_Factors_to_Sets();
    Update_Nachweis_Factors();
}
