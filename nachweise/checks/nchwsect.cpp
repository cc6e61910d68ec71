// nchwsect.cpp - reading and writing the checks section for the check
// editor's model, with the defaults that the check types give to rule
// parameters the section leaves negative.
#include "nachweise/checks/nchwsect.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwupdate.h"
#include "platform/ui_runtime/message.h"

#include <cstdlib>
#include <cstring>

// Saves the check model and the global settings as a text section and rebuilds both from it.
// Writing walks the linked checks and emits each one's header, object lists, options,
// extremisation rules, load collectives, generation rules and comment, then the settings lines.
// Reading goes through the same order number by number, so a change to one side needs the matching
// change to the other. The version number after the section's count decides which of the later
// fields are expected. Reading replaces the whole model, and the settings go straight into the
// shared Nchw_Settings.
void Nachweis_Empty_Hook() {}

// ---- writing ---------------------------------------------------------------

void Write_Nchw_Object_List(std::FILE* f, const int* list)
{
    // A null list and a list with count 0 give the same text, so the reader cannot tell them apart
    // and leaves the entry without a list.
    if (!list || list[0] <= 0) {
        std::fputs("     0\n", f);
        return;
    }
    std::fprintf(f, "%6d", list[0]);
    for (int i = 1; i <= list[0]; ++i) {
        std::fprintf(f, " %d", list[i]);
        // The break comes after every thirtieth number unless that is the last one: 31 numbers
        // give two lines, 60 numbers also two and not a blank third. The reader skips any white
        // space, so the breaks only serve the layout.
        if (i % 30 == 0 && i < list[0]) std::fputs("\n      ", f);
    }
    std::fputc('\n', f);
}

void Write_Nachweise_Settings(std::FILE* f)
{
    const NchwGlobalSettings& s = Nchw_Settings;
    std::fprintf(f, "Snow: %d\n", s.snow);
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.principle, s.gamma_choice,
                 s.gamma_cs[0], s.gamma_cs[1], s.gamma_cs[2], s.gamma_cs[3], s.gamma_cs[4], s.gamma_cs[5],
                 s.gamma_cs[6], s.gamma_cs[7]);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.service_class, s.std_gamma_m, s.std_kmod,
                 s.holz4, s.gamma_m[0], s.gamma_m[1], s.gamma_m[2], s.kdef);
    for (double k : s.kmod) std::fprintf(f, " %.2f", k);
    std::fputc('\n', f);
    // The limits are written without decimals, so 300.4 is read back as 300.
    std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", s.use_recommended, s.limits[0], s.limits[1],
                 s.limits[2], s.limits[3], s.limits[4], s.limits[5]);
    // The trailing 0 is a filler that the reader consumes and discards.
    std::fprintf(f, "rest: %d 0\n", s.auto_mask);
}

int Write_Nachweise_Section(std::FILE* f)
{
    if (!f) return 0;
    Apply_NAD_EC0_Factors();
    // The check count stands beside the keyword and the version on the next line. Version 5
    // promises the reader an eleventh rule number, the Write_Lkom_Rule part and a comment block,
    // so these must be written for each rule and check.
    std::fprintf(f, "\nNACHWEISE-2003 %d\n5\n", Count_NchwNachweise());
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // The three counts come from the check's fields while the loops below follow the linked
        // lists. Both must agree, or the reader takes the wrong number of entries and loses its
        // place. A check without a type gets type id 0.
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d \xAE%s\xAF\n", n->number, n->typ ? n->typ->id : 0, n->flags,
                     n->n_extr, n->n_lkom, n->n_rules, n->sel_mode[0], n->sel_mode[1], n->sel_mode[2], n->name);
        for (int i = 0; i < NCHW_MAX_SUBENTRIES; ++i) Write_Nchw_Object_List(f, n->objects[i]);
        const int oc = n->typ ? n->typ->option_count : 0;
        std::fprintf(f, "%6d", oc);
        for (int i = 0; i < oc && i < NCHW_OPTION_SLOTS; ++i) std::fprintf(f, " %d", n->options[i]);
        std::fputc('\n', f);
        for (NchwExtremierung* e = n->extr_head; e; e = e->next) {
            std::fprintf(f, "     %d %d %d", e->number, e->row_count, e->factor_mode);
            for (int p : e->param) std::fprintf(f, " %d", p);
            std::fprintf(f, " \xAE%s\xAF\n", e->name);
            for (int r = 0; r < e->row_count; ++r)
                std::fprintf(f, "          %d %f %f %f %f\n", e->rows[r].id, e->rows[r].psi_dom,
                             e->rows[r].psi_sub, e->rows[r].gamma_sup, e->rows[r].gamma_inf);
        }
        for (NchwLastkollektiv* l = n->lkom_head; l; l = l->next) {
            std::fprintf(f, "     %d %d", l->number, l->row_count);
            for (int p : l->param) std::fprintf(f, " %d", p);
            std::fprintf(f, " \xAE%s\xAF\n", l->name);
            // The row's factor is not written, because the reader forms it again from psi and
            // gamma.
            for (int r = 0; r < l->row_count; ++r)
                std::fprintf(f, "          %d %d %f %f\n", l->rows[r].lastfall, l->rows[r].kind, l->rows[r].psi,
                             l->rows[r].gamma);
        }
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) {
            const int* p = r->param;
            // Parameter p[5] goes last, behind p[6] and p[7], because the reader takes the
            // eleventh number only from version 4 on and stores it there.
            std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d \xAE%s\xAF\n", r->number, r->generated,
                         r->row_count, p[0], p[1], p[2], p[3], p[4], p[6], p[7], p[5], r->name);
            for (int k = 0; k < r->row_count; ++k)
                std::fprintf(f, "          %d %d %d %d\n", r->rows[k].kind, r->rows[k].number, r->rows[k].value,
                             r->rows[k].grouping);
            Write_Lkom_Rule(f, r);
        }
        Write_Text_Block(f, n->comment);
    }
    Write_Nachweise_Settings(f);
    return std::ferror(f) ? 0 : 1;
}

// ---- reading ---------------------------------------------------------------

void Read_Nachweise_Settings(std::FILE* f)
{
    // Each line is optional. The five labels begin with different letters, so when one is missing
    // the scan stops before the next label's first letter and the following call can still match
    // it.
    NchwGlobalSettings& s = Nchw_Settings;
    int snow = 0;
    s.snow = std::fscanf(f, "\nSnow: %d", &snow) == 1 && snow > 0 ? snow : 0;
    {
        int i[2];
        double d[6];
        const int got = std::fscanf(f, "\nPara: %d %d %lf %lf %lf %lf %lf %lf", &i[0], &i[1], &d[0], &d[1], &d[2],
                                    &d[3], &d[4], &d[5]);
        if (got >= 1) s.principle = i[0];
        if (got >= 2) s.gamma_choice = i[1];
        // Two of the converted values are the integers, so got = 5 stores only d[0] to d[2].
        // Factors that were not read keep their present values.
        for (int k = 0; k + 2 < got; ++k) s.gamma_cs[k] = d[k];
        double pair[2];
        // The last two factors are scanned apart so that a line with only six still works. The
        // scan then meets the next label, fails without consuming its letter, and the fixed values
        // 1.5 and 1.15 are used.
        if (std::fscanf(f, "%lf%lf", &pair[0], &pair[1]) == 2) {
            s.gamma_cs[6] = pair[0];
            s.gamma_cs[7] = pair[1];
        } else {
            s.gamma_cs[6] = 1.5;
            s.gamma_cs[7] = 1.15;
        }
    }
    {
        int i[4];
        if (std::fscanf(f, "\nHolz: %d %d %d %d", &i[0], &i[1], &i[2], &i[3]) == 4) {
            s.service_class = i[0];
            s.std_gamma_m = i[1];
            s.std_kmod = i[2];
            s.holz4 = i[3];
            double d[4];
            // Of these four numbers the first three are gamma_m and the fourth is kdef, which
            // changes only when all four were read.
            const int got = std::fscanf(f, "%lf %lf %lf %lf", &d[0], &d[1], &d[2], &d[3]);
            for (int k = 0; k < got && k < 3; ++k) s.gamma_m[k] = d[k];
            if (got == 4) s.kdef = d[3];
            // Stops at the first text that is not a number; the remaining kmod entries keep their
            // values. The limits below are read in the same way.
            for (double& k : s.kmod) {
                double v;
                if (std::fscanf(f, "%lf", &v) != 1) break;
                k = v;
            }
        }
    }
    {
        int flag;
        if (std::fscanf(f, "\nmore: %d", &flag) == 1) {
            s.use_recommended = flag;
            for (double& l : s.limits) {
                double v;
                if (std::fscanf(f, "%lf", &v) != 1) break;
                l = v;
            }
        }
    }
    {
        int mask, dummy;
        if (std::fscanf(f, "\nrest: %d", &mask) == 1) {
            s.auto_mask = mask;
            if (std::fscanf(f, "%d", &dummy) != 1) {}
        } else {
            s.auto_mask = 0;
        }
    }
}

namespace {

// Defaults of the type for a negative rule parameter 1, 2, 5, 6, 7 or 8.
void fill_param_defaults(int* p, const NchwTyp* t)
{
    // Without a type the negative values stay. Entries p[2] and p[3] have no default and are left
    // as read, while p[4] and p[5] share the type's check_kind.
    if (!t) return;
    if (p[0] < 0) p[0] = t->combination_rule;
    if (p[1] < 0) p[1] = t->factor_rule;
    if (p[4] < 0) p[4] = t->check_kind;
    if (p[5] < 0) p[5] = t->check_kind;
    if (p[6] < 0) p[6] = t->sls_combinations;
    if (p[7] < 0) p[7] = t->factor_combination;
}

// Reads one check after its header; false when the reading must stop (the
// settings lines are then not read).
bool read_check_body(std::FILE* f, NchwNachweis* n, int version, int ne, int nl, int nr)
{
    char buf[256];
    for (int i = 0; i < NCHW_MAX_SUBENTRIES; ++i) {
        int count = 0;
        if (std::fscanf(f, "%d", &count) != 1) return false;
        if (count <= 0) continue;
        // Slot 0 holds the count and the numbers follow from index 1, hence one element more than
        // count. The list is attached to the check only when complete, so a failed read frees it
        // here.
        int* list = static_cast<int*>(std::calloc(static_cast<size_t>(count) + 1, sizeof(int)));
        if (!list) return false;
        list[0] = count;
        for (int k = 1; k <= count; ++k)
            if (std::fscanf(f, "%d", &list[k]) != 1) {
                std::free(list);
                return false;
            }
        n->objects[i] = list;
    }
    int nopt = 0;
    if (std::fscanf(f, "%d", &nopt) != 1) return false;
    // Runs over the file's own option count, not the type's. Surplus values are read and dropped
    // to keep the stream in step, and options the file lacks keep the defaults set before this
    // call.
    for (int i = 0; i < nopt; ++i) {
        int v;
        if (std::fscanf(f, "%d", &v) != 1) return false;
        if (i < NCHW_OPTION_SLOTS) n->options[i] = v;
    }
    for (int k = 0; k < ne; ++k) {
        int h[13];
        // The numbers are the rule's number, row count and factor mode, then the parameters from
        // h[3] on. A header that does not scan ends only this loop, whereas a bad row below makes
        // the whole function fail.
        if (std::fscanf(f, "%d%d%d%d%d%d%d%d%d%d%d%d%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7],
                        &h[8], &h[9], &h[10], &h[11], &h[12]) != 13 ||
            Read_Quoted_Text(f, buf) < 0)
            break;
        NchwExtremierung* e = Append_NchwExtremierung(n);
        if (!e) return false;
        // Counts the rules really appended, so n_extr matches the list even if fewer than ne could
        // be read. n_lkom and n_rules are kept in the same way.
        n->n_extr++;
        e->number = h[0];
        e->factor_mode = h[2];
        std::memcpy(e->param, &h[3], sizeof e->param);
        fill_param_defaults(e->param, n->typ);
        Nchw_Set_Name(e->name, buf, NCHW_SUBNAME_LEN);
        if (h[1] > 0) {
            e->rows = static_cast<NchwExtrRow*>(std::calloc(static_cast<size_t>(h[1]), sizeof(NchwExtrRow)));
            if (!e->rows) return false;
            for (int r = 0; r < h[1]; ++r) {
                NchwExtrRow& w = e->rows[r];
                if (std::fscanf(f, "%d%lf%lf%lf%lf", &w.id, &w.psi_dom, &w.psi_sub, &w.gamma_sup, &w.gamma_inf) != 5) {
                    std::free(e->rows);
                    e->rows = nullptr;
                    e->row_count = 0;
                    return false;
                }
            }
            // Set only after the last row was read, so the rule never shows a partly filled table.
            // A failed row leaves it with null rows and count 0.
            e->row_count = h[1];
        }
    }
    for (int k = 0; k < nl; ++k) {
        int h[12];
        if (std::fscanf(f, "%d%d%d%d%d%d%d%d%d%d%d%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7],
                        &h[8], &h[9], &h[10], &h[11]) != 12 ||
            Read_Quoted_Text(f, buf) < 0)
            break;
        NchwLastkollektiv* l = New_NchwLastkollektiv(n);
        if (!l) return false;
        l->check = n;
        n->n_lkom++;
        l->number = h[0];
        // There is no factor mode here, so the parameters begin at h[2], one place earlier than
        // for an extremisation rule.
        std::memcpy(l->param, &h[2], sizeof l->param);
        fill_param_defaults(l->param, n->typ);
        Nchw_Set_Name(l->name, buf, NCHW_SUBNAME_LEN);
        if (h[1] > 0) {
            l->rows = static_cast<NchwLkomRow*>(std::calloc(static_cast<size_t>(h[1]), sizeof(NchwLkomRow)));
            if (!l->rows) return false;
            for (int r = 0; r < h[1]; ++r) {
                NchwLkomRow& w = l->rows[r];
                if (std::fscanf(f, "%d%d%lf%lf", &w.lastfall, &w.kind, &w.psi, &w.gamma) != 4) {
                    std::free(l->rows);
                    l->rows = nullptr;
                    l->row_count = 0;
                    return false;
                }
                // Derived value that must follow psi and gamma: 0.7 and 1.5 give 1.05.
                w.factor = w.psi * w.gamma;
            }
            l->row_count = h[1];
        }
    }
    for (int k = 0; k < nr; ++k) {
        int h[11];
        if (std::fscanf(f, "%d%d%d%d%d%d%d%d%d%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], &h[8],
                        &h[9]) != 10)
            break;
        // Before version 4 the line has only ten numbers, and parameter 6 then becomes 0.
        h[10] = 0;
        if (version >= 4 && std::fscanf(f, "%d", &h[10]) != 1) break;
        if (Read_Quoted_Text(f, buf) < 0) break;
        NchwLkomRule* r = New_NchwLkomRule(n);
        if (!r) return false;
        r->check = n;
        n->n_rules++;
        r->number = h[0];
        r->generated = h[1];
        // The section carries parameters 1, 2, 3, 4, 5, 7, 8 and then 6.
        r->param[0] = h[3];
        r->param[1] = h[4];
        r->param[2] = h[5];
        r->param[3] = h[6];
        r->param[4] = h[7];
        r->param[6] = h[8];
        r->param[7] = h[9];
        r->param[5] = h[10];
        Nchw_Set_Name(r->name, buf, NCHW_SUBNAME_LEN);
        if (h[2] > 0) {
            r->rows = static_cast<NchwLkomRuleRow*>(std::calloc(static_cast<size_t>(h[2]), sizeof(NchwLkomRuleRow)));
            if (!r->rows) return false;
            for (int q = 0; q < h[2]; ++q) {
                NchwLkomRuleRow& w = r->rows[q];
                if (std::fscanf(f, "%d%d%d%d", &w.kind, &w.number, &w.value, &w.grouping) != 4) {
                    std::free(r->rows);
                    r->rows = nullptr;
                    r->row_count = 0;
                    return false;
                }
            }
            r->row_count = h[2];
        }
        if (version >= 3) Read_Lkom_Rule(f, r);
    }
    if (version >= 5) n->comment = Read_Text_Block(f);
    return true;
}

}  // namespace

void Read_Nachweise_Section(std::FILE* f)
{
    // The check types must be loaded first, since each check looks up its type below. If that
    // fails, the present model stays; after this line it is discarded, even when the file has no
    // checks section.
    if (!f || !Read_NachweisDef()) return;
    Free_NchwNachweise();
    int count = 0, version = 0;
    if (Find_Section_Keyword("NACHWEISE-2003", f, &count)) {
        if (std::fscanf(f, "%d", &version) != 1) version = 0;
    } else if (Find_Section_Keyword("NACHWEISE-2001", f, &count)) {
        // The older section carries no version number, so 1 is assigned. Version 0 therefore means
        // that no section was found or its version could not be read.
        version = 1;
    }
    if (version == 0) {
        Nachweis_Empty_Hook();
        return;
    }
    // A newer version only brings up the warning; reading then goes on with the version 5 layout.
    if (version > 5) {
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message("Die das System beschreibende Datei wurde mit");
        Fill_Message("einer j\x81ngeren Version des Eingabemoduls erzeugt.");
        Fill_Message("Der Versuch, die Struktur der definierten");
        Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
        Draw_Message();
    }
    char buf[256];
    for (int c = 0; c < count; ++c) {
        int h[9];
        int got;
        if (version >= 2) {
            got = std::fscanf(f, "%d%d%d%d%d%d%d%d%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], &h[8]);
            if (got != 9) return;
        } else {
            got = std::fscanf(f, "%d%d%d%d%d%d%d%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[6], &h[7], &h[8]);
            if (got != 8) return;
            // A version 1 header has eight numbers and no count of generation rules, so none are
            // read.
            h[5] = 0;
        }
        if (Read_Quoted_Text(f, buf) < 0) break;
        NchwNachweis* n = New_NchwNachweis();
        if (!n) return;
        n->number = h[0];
        n->flags = h[2];
        n->sel_mode[0] = h[6];
        n->sel_mode[1] = h[7];
        n->sel_mode[2] = h[8];
        Nchw_Set_Name(n->name, buf, NCHW_NAME_LEN);
        n->typ = Find_NchwTyp(h[1]);
        n->tree_state = 2;
        // Must come before the body, whose option values overwrite these defaults.
        if (n->typ) NchwTyp_Default_Values(n->typ, n->options);
        const bool ok = read_check_body(f, n, version, h[3], h[4], h[5]);
        // A check of unknown type is still read to its end, because its text has to be consumed
        // before the next header can be found. Only then is it dropped.
        if (!n->typ) Free_NchwNachweis(n);
        if (!ok) return;
    }
    Read_Nachweise_Settings(f);
}
