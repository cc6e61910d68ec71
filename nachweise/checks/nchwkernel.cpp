// nchwkernel.cpp - writing the check editor's model as the kernel check text
// "#NACHWEISE" and the collectives generated from one rule in its record form.
#include "nachweise/checks/nchwkernel.h"

#include "nachweise/model/nchwdef.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/timber/nchwholz.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwobj.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/checks/nchwupdate.h"

namespace {

// Writes the activated checks as numeric records closed by "/": a head line and the option values,
// then extremisation rules, collectives and generating rules, and last the object numbers. The
// three combination records go through a table of function pointers, so a caller can swap their
// form while the walk over the checks stays the same. The defaults here choose a form by the check
// type's id. A generating rule is run through a generator with shared state, which is loaded
// before the run and reset once the result is written.
const Nchw_Kernel_Writers g_default = {Write_Kernel_Extremierung, Write_Kernel_Lastkollektiv, Write_Kernel_LkomRule};

void write_lkom_record(std::FILE* f, NchwNachweis* check, NchwLastkollektiv* l, int flags)
{
    // A missing check or type gives id 0, which matches no timber type and so ends in the general
    // form.
    const int id = check && check->typ ? check->typ->id : 0;
    if (id == 121 || id == 125) {
        Write_Lkom_DIN1052(f, check, l, flags);
        return;
    }
    if (id == 221 || id == 225) {
        Write_Lkom_EC5(f, check, l, flags);
        return;
    }
    if (id == 224) {
        Write_Lkom_Fire_EC5(f, check, l, flags);
        return;
    }
    // Collective 3 with two rows and no flags becomes "3 0 2 'name' /" followed by two row lines.
    std::fprintf(f, "    %d %d %d '%s' /\n", l->number, flags, l->row_count, l->name);
    for (int r = 0; r < l->row_count; ++r)
        std::fprintf(f, "        %d %f %f /\n", l->rows[r].lastfall, l->rows[r].psi, l->rows[r].gamma);
}

}  // namespace

int Nchw_Extremierung_Flags(const NchwExtremierung* e, const NchwNachweis* check)
{
    // Bits add up and are printed in decimal: param[2] = 0, param[0] = 4 and an accidental load
    // give 0x111, written as 273.
    int flags = 0;
    if (e->param[2] == 0) flags |= 0x1;
    if (e->param[0] == 4) flags |= 0x10;
    (void)check;
    if (Extremierung_Has_Sonderlast(e)) flags |= 0x100;
    if (Extremierung_Has_Erdbeben(e)) flags |= 0x200;
    return flags;
}

int Nchw_Lkom_Special_Flags(const NchwLastkollektiv* l)
{
    int flags = 0;
    if (Lkom_Has_Sonderlast(l)) flags |= 0x100;
    if (Lkom_Has_Erdbeben(l)) flags |= 0x200;
    return flags;
}

void Write_Nachweis_Option_Values(const NchwNachweis* n, std::FILE* f)
{
    // Indexed by the option's own number, not its position in the type, so unused numbers stay 0
    // in the output.
    int values[100] = {0};
    bool radio_set[100] = {false};
    int highest = 0;
    const NchwTyp* t = n->typ;
    for (int i = 0; t && i < t->option_count; ++i) {
        const NchwTypOption& o = t->options[i];
        // Keeps the index inside the 100 slots; slot 0 is not printed.
        if (o.number < 1 || o.number > 99) continue;
        const int pos = NchwTyp_Value_Position(t, i);
        const int v = pos >= 0 && pos < NCHW_OPTION_SLOTS ? n->options[pos] : 0;
        if (o.kind == 1) {
            values[o.number] = v;
        } else if (o.kind == 2) {
            // Radio options sharing a number yield one value, taken from the first of them; later
            // ones must not overwrite it.
            if (radio_set[o.number]) continue;
            radio_set[o.number] = true;
            values[o.number] = v;
        } else {
            continue;
        }
        if (o.number > highest) highest = o.number;
    }
    // Options numbered 1 and 4 with values 1 and 2 give " 1 0 0 2 /"; without options only " /" is
    // written.
    for (int k = 1; k <= highest; ++k) std::fprintf(f, " %d", values[k]);
    std::fputs(" /\n", f);
}

int Write_Kernel_Extremierung(std::FILE* f, NchwNachweis* check, NchwExtremierung* e, int flags)
{
    const int id = check && check->typ ? check->typ->id : 0;
    switch (id) {
    case 121: return Write_Strength_Rule_DIN1052(f, check, e, flags);
    case 122: return Write_Deflection_Rule_DIN1052(f, check, e, flags);
    case 123: return Write_Creep_Rule_DIN1052(f, check, e, flags);
    case 221: return Write_Strength_Rule_EC5(f, check, e, flags);
    case 222: return Write_Deflection_Rule_EC5(f, check, e, flags);
    case 224: return Write_Fire_Rule_EC5(f, check, e, flags);
    default: break;
    }
    std::fprintf(f, "    %d %d %d '%s' /\n", e->number, flags, e->row_count, e->name);
    for (int r = 0; r < e->row_count; ++r)
        std::fprintf(f, "        %d %f %f %f %f /\n", e->rows[r].id, e->rows[r].psi_dom, e->rows[r].psi_sub,
                     e->rows[r].gamma_sup, e->rows[r].gamma_inf);
    return 1;
}

int Write_Kernel_Lastkollektiv(std::FILE* f, NchwNachweis* check, NchwLastkollektiv* l, int flags)
{
    write_lkom_record(f, check, l, flags);
    return 1;
}

int Write_Kernel_LkomRule(std::FILE* f, NchwNachweis* check, NchwLkomRule* r, int flags)
{
    // The third number is a fixed 0 where the other records carry their row count; the number of
    // collectives follows from the generator.
    std::fprintf(f, "    %d %d %d '%s' /\n", r->number, flags, 0, r->name);
    Write_Generated_Lkom_List(check, r, f);
    return 1;
}

int Write_Generated_Lkom_List(NchwNachweis* check, NchwLkomRule* rule, std::FILE* f)
{
    if (!check || !rule || !f) return 0;
    // The generator takes no arguments, so the rule has to be in its shared state before it runs.
    Load_Lkom_Rule_State(rule);
    Init_Lkom_Factor_Tables();
    Load_Lkom_Rule_Factors(rule);
    Do_Generate_Lkoms();
    // The count is read only after the run; with nothing generated no line is written here.
    if (rule->generated <= 0) return 0;
    std::fprintf(f, " %d /\n", rule->generated);
    if (NchwNachweis* holder = Get_Generated_Lkoms())
        for (NchwLastkollektiv* l = holder->lkom_head; l; l = l->next)
            write_lkom_record(f, check, l, Nchw_Lkom_Special_Flags(l));
    // Has to come after the loop, which still walks the generated list.
    Reset_Generated_Lkoms();
    return rule->generated;
}

void Write_Nachweise_Kernel_Text(std::FILE* f, int linear, int nonlinear, const Nchw_Kernel_Writers* w)
{
    if (!f) return;
    if (!w) w = &g_default;
    Apply_NAD_EC0_Factors();
    std::fputs("\n#NACHWEISE\n", f);
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // Bit 0 marks an activated check. The type is tested here because the code below reads it
        // without asking again.
        if (!(n->flags & 1) || !n->typ) continue;
        const int mode = n->typ->calc_mode;
        // Mode 1 needs a linear and mode 2 a nonlinear calculation; other modes pass in both.
        if ((mode == 1 && !linear) || (mode == 2 && !nonlinear)) continue;
        const int ne = Get_Nachweis_Extremierungen() ? n->n_extr : 0;
        const int nl = n->n_lkom;
        const int nr = n->n_rules;
        if (ne == 0 && nl <= 0 && nr <= 0) continue;
        // The head announces the number of object lines, so this count must use the same
        // conditions as the output loop below. Mode 0 takes every object of the kind, mode 2 the
        // check's own list with its length in element 0. Five model objects plus a list {2, 7, 9}
        // give 7.
        int objects = 0;
        for (int i = 0; i < n->typ->sub_count && i < NCHW_MAX_SUBENTRIES; ++i) {
            if (n->sel_mode[i] == 0) objects += Nchw_Object_Count(n->typ->sub_kind[i]);
            else if (n->sel_mode[i] == 2 && n->objects[i]) objects += n->objects[i][0];
        }
        std::fprintf(f, " %d %d %d %d %d '%s' %d /\n /\n", n->number, n->typ->id, ne, nl, objects, n->name, nr);
        Write_Nachweis_Option_Values(n, f);
        // The list may still hold rules while extremisations are switched off, hence the test on
        // ne, which keeps the records in step with the head.
        if (ne > 0)
            for (NchwExtremierung* e = n->extr_head; e; e = e->next) w->extremierung(f, n, e, Nchw_Extremierung_Flags(e, n));
        for (NchwLastkollektiv* l = n->lkom_head; l; l = l->next) w->lastkollektiv(f, n, l, Nchw_Lkom_Special_Flags(l));
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) w->lkom_rule(f, n, r, 0);
        for (int i = 0; i < n->typ->sub_count && i < NCHW_MAX_SUBENTRIES; ++i) {
            const int kind = n->typ->sub_kind[i];
            if (n->sel_mode[i] == 0)
                for (int k = 0; k < Nchw_Object_Count(kind); ++k)
                    std::fprintf(f, "    %d %d /\n", Nchw_Object_Number(kind, k), kind);
            else if (n->sel_mode[i] == 2 && n->objects[i])
                for (int k = 1; k <= n->objects[i][0]; ++k) std::fprintf(f, "    %d %d /\n", n->objects[i][k], kind);
        }
    }
    // A record with check number 0 ends the list.
    std::fputs(" 0 /\n", f);
}

void Write_Nachweise_Kernel_Text_Default(std::FILE* f, int linear, int nonlinear)
{
    Write_Nachweise_Kernel_Text(f, linear, nonlinear, nullptr);
}
