// lkom_generation.cpp - the load collectives of a generation rule, made on
// demand by the check editor's generator: the current actions and checks go
// to the editors through the work file "LGRP.TMP", the generator writes the
// collectives of the rule in the explicit-list text form into the same
// file, and they are read back into the rule.  Installed as the generator
// of the calculation side's rules, so that a rule has its collectives
// whenever a calculation counts or takes them.
#include "app/checkrun/lkom_generation.h"

#include "app/checkrun/check_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kalkextr/model/einwsect.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwsect.h"
#include "kwxlib/workfile.h"
#include "nachweise/checks/nchwsect.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/checks/nchwupdate.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/actions/xeinw.h"
#include "platform/ui_runtime/message.h"

namespace {

const char kWork[] = "LGRP.TMP";

Nachweisgruppe* g_model = nullptr;  // the check group the generation works on
int g_write_failures = 0;           // writes of the work file that failed

// A work file that could not be written whole is named, with the reason,
// and never read back: its bytes would pass for damaged collectives.
void Report_Write_Failure(int error)
{
    ++g_write_failures;
    Note_Workfile_Write_Failure();
    const char* path = Workfile_Name(kWork);
    const char* why = error == ENOSPC || error == EDQUOT ? "kein Platz auf dem Datentr\x84ger"
                      : error > 0                        ? std::strerror(error)
                                                         : "Schreibfehler";
    PrintMessage("Die Arbeitsdatei\n%s\nkann nicht geschrieben werden:\n%s !!!", path ? path : kWork, why);
}

// Whether everything written to the stream reached the file; else named
// (a write that failed earlier left its reason in errno).
bool Written(FILE* f)
{
    int error = errno;
    errno = 0;
    if (std::fflush(f) == 0 && !std::ferror(f)) return true;
    if (errno) error = errno;
    Report_Write_Failure(error);
    return false;
}

void forget_generated(Lkom_Regel* rule)
{
    Free_Lastkollektivliste(rule->generated);
    rule->generated = nullptr;
    rule->n_generated = 0;
}

int index_in_check(const Nachweis* check, const Lastkollektivgruppe* group)
{
    for (int i = 0; i < Count_Lastkollektivgruppen(check); ++i)
        if (Get_Lastkollektivgruppe(check, i) == group) return i;
    return -1;
}

// The place of the check among those the check editor holds: the editor
// reads only the checks whose type the catalogue knows, so a check of an
// unknown type before it moves it up, and one of an unknown type has none.
int index_in_group(const Nachweisgruppe* checks, const Nachweis* check)
{
    int place = 0;
    for (int i = 0; i < Count_Nachweise(checks); ++i) {
        const Nachweis* n = Get_Nachweis(checks, i);
        const bool known = n && Find_NchwTyp(n->typ);
        if (n == check) return known ? place : -1;
        if (known) ++place;
    }
    return -1;
}

// Hands the actions and the checks to the editors; the file stays open.
bool hand_over(FILE*& f)
{
    f = Open_Workfile(kWork, "w+");
    if (!f) return false;
    const bool actions = Write_EINWIRK_2003(f);
    if (!Written(f) || !actions) return false;
    std::rewind(f);
    XEinw_Read_Einwirk_Section(f);
    if (std::ferror(f)) return false;
    Export_Belastungsstruktur(0);
    std::fclose(f);
    Remove_Workfile(kWork);
    f = Open_Workfile(kWork, "w+");
    Nachweisgruppe* current = Current_Nachweisgruppe;
    Current_Nachweisgruppe = g_model;
    bool written = f && Write_NACHWEISE_2003(f);
    written = f && Written(f) && written;
    Current_Nachweisgruppe = current;
    if (!written) return false;
    std::rewind(f);
    Read_Nachweise_Section(f);
    if (std::ferror(f)) return false;
    std::fclose(f);
    f = nullptr;
    Update_Nachweise();
    return true;
}

// Generates the collectives of one rule at (check, group) and stores them.
void generate_one(Lastkollektivgruppe* group, Lkom_Regel* rule, int check_pos, int group_pos)
{
    forget_generated(rule);
    FILE* f = Open_Workfile(kWork, "w");
    errno = 0;
    int n = f ? Write_Generated_Lkoms(check_pos, group_pos, f) : 0;
    if (f && !Written(f)) n = 0;
    if (f) {
        errno = 0;
        if (std::fclose(f) != 0 && n > 0) {
            Report_Write_Failure(errno);
            n = 0;
        }
    }
    if (n > 0) {
        f = Open_Workfile(kWork, "r");
        auto* list = f ? static_cast<Lastkollektivliste*>(Read_Lastkollektivliste(f, group, Current_Einwirkungsgruppe))
                       : nullptr;
        if (f) std::fclose(f);
        if (list) {
            rule->generated = list;
            rule->n_generated = Count_Lastkollektivliste(list);
        }
    }
    rule->state |= 1;
}

Lkom_Regel* rule_of(Lastkollektivgruppe* g)
{
    if (!g || g->kind != LKGRUPPE_REGEL || !g->data) return nullptr;
    auto* r = static_cast<Lkom_Regel*>(g->data);
    return r->kind == LKGRUPPE_REGEL ? r : nullptr;
}

}  // namespace

int Generate_Lkoms(Lastkollektivgruppe* group, Lkom_Regel* rule, int all)
{
    if (!rule) return 0;
    // The generator needs the check-type catalogue; without it the rule
    // keeps what it had, so that a save writes the rule as it was read.
    if (group && group->nachweis && !Check_Catalogue_Available()) return 0;
    forget_generated(rule);
    if (!group || !group->nachweis) return 0;
    Nachweisgruppe* checks = g_model ? g_model : Current_Nachweisgruppe;
    const int group_pos = index_in_check(group->nachweis, group);
    const int check_pos = index_in_group(checks, group->nachweis);
    if (group_pos < 0) return group_pos;
    if (check_pos < 0) return check_pos;
    Nachweisgruppe* saved = g_model;
    g_model = checks;
    FILE* f = nullptr;
    if (!hand_over(f)) {
        if (f) std::fclose(f);
        Remove_Workfile(kWork);
        g_model = saved;
        return 0;
    }
    generate_one(group, rule, check_pos, group_pos);
    if (all) {
        for (int c = 0; c < Count_Nachweise(checks); ++c) {
            Nachweis* n = Get_Nachweis(checks, c);
            const int place = index_in_group(checks, n);
            if (place < 0) continue;
            for (int k = 0; k < Count_Lastkollektivgruppen(n); ++k) {
                Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, k);
                Lkom_Regel* r = rule_of(g);
                if (!r || g == group || (r->state & 1)) continue;
                generate_one(g, r, place, k);
            }
        }
    }
    g_model = saved;
    return Remove_Workfile(kWork);
}

int Generate_All_Lkoms(Nachweisgruppe* checks)
{
    Nachweisgruppe* saved = g_model;
    g_model = checks;
    int total = 0;
    for (int c = 0; c < Count_Nachweise(checks); ++c) {
        Nachweis* n = Get_Nachweis(checks, c);
        for (int k = 0; k < Count_Lastkollektivgruppen(n); ++k)
            total += Count_Lastkollektivgruppe_Lastkollektive(Get_Lastkollektivgruppe(n, k));
    }
    g_model = saved;
    return total;
}

void Install_Lkom_Generation() { Set_Lkom_Generator(Generate_Lkoms); }

int Lkom_Work_File_Write_Failures() { return g_write_failures; }
