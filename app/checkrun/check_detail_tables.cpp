// check_detail_tables.cpp - the support description, the load-case results
// table and the stress summary of a member point, as the two check runs
// write them into a detail point's protocol section.
#include "app/checkrun/check_detail_tables.h"

#include <algorithm>

#include "kalkextr/run/extrprotocol.h"

namespace {

const char* const kMemberDefTitles =
    "    u\xCE\\x\xCEr      u\xCE\\y\xCEr      u\xCE\\z\xCEr      \xDA\xCE\\x\xCEr      \xDA\xCE\\y\xCEr      "
    "\xDA\xCE\\z\xCEr  ";
const char* const kSupportDefTitles =
    "    u\xCE\\X\xCEr      u\xCE\\Y\xCEr      u\xCE\\Z\xCEr      \xDA\xCE\\X\xCEr      \xDA\xCE\\Y\xCEr      "
    "\xDA\xCE\\Z\xCEr  ";
const char* const kMemberForceTitles =
    "     N        V\xCE\\\xC1\xCEr       V\xCE\\\xD3\xCEr       T        M\xCE\\\xC1\xCEr       M\xCE\\\xD3\xCEr  ";
const char* const kBimomentTitle = "     B    ";
const char* const kReactionTitles =
    "     AP\xCE\\X\xCEr      AP\xCE\\Y\xCEr      AP\xCE\\Z\xCEr      AM\xCE\\X\xCEr      AM\xCE\\Y\xCEr      "
    "AM\xCE\\Z\xCEr      AB\xCE\\X\xCEr ";
const char* const kDefUnits = "    mm      mm      mm      \x89       \x89       \x89   ";
const char* const kForceUnits = "     kN       kN       kN       kNm      kNm      kNm ";
const char* const kBimomentUnit = "    kNm\xCE/2\xCEr  ";
const char* const kReactionUnits = "     kN       kN       kN       kNm      kNm      kNm      kNm\xCE/2\xCEr";

void restraint_text(FILE* f, double v, const char* symbol, const char* unit)
{
    if (v > 0.0)
        std::fprintf(f, "C\xCE\\%s\xCEr = %.2f %s", symbol, v, unit);
    else if (v < 0.0)
        std::fputs("fest", f);
    else
        std::fputs("----", f);
}

}  // namespace

int Loadcase_Table_Stops(int row_flags, int wide, double* stops, int* table_flag)
{
    double s[6];
    int n = 0;
    s[n++] = (row_flags & LCT_NAMES) ? 5.5 : 5.0;
    if (row_flags & LCT_DEFORMATIONS) {
        s[n] = 53.5;
        ++n;
    }
    if (row_flags & LCT_FORCES) {
        s[n] = s[n - 1] + (wide ? 63.0 : 54.0);
        ++n;
    }
    if (row_flags & LCT_NAMES) {
        s[n] = s[n - 1] + 20.0;
        ++n;
        s[n - 2] += 0.5;  // when that is the first stop, the next step takes it back
        s[0] -= 0.5;
    }
    if (table_flag) *table_flag = s[n - 1] >= 107.0 ? 2 : 1;
    for (int i = 0; i + 1 < n; ++i) stops[i] = s[i];
    return n - 1;
}

void Write_Loadcase_Table_Titles(FILE* f, int member, int row_flags, int bimoment)
{
    if (row_flags & LCT_DEFORMATIONS) std::fputs(member ? kMemberDefTitles : kSupportDefTitles, f);
    if (row_flags & LCT_FORCES) {
        std::fputs(member ? kMemberForceTitles : kReactionTitles, f);
        if (member && bimoment) std::fputs(kBimomentTitle, f);
    }
}

void Write_Loadcase_Table_Units(FILE* f, int member, int row_flags, int bimoment)
{
    if (row_flags & LCT_DEFORMATIONS) std::fputs(kDefUnits, f);
    if (row_flags & LCT_FORCES) {
        std::fputs(member ? kForceUnits : kReactionUnits, f);
        if (member && bimoment) std::fputs(kBimomentUnit, f);
    }
}

int Write_Loadcase_Table_Header(FILE* f, int member, int row_flags, int bimoment)
{
    if (!f || !(row_flags & 7)) return 0;
    const int wide = member ? bimoment : 1;
    double stops[6];
    int table_flag = 1;
    const int n = Loadcase_Table_Stops(row_flags, wide, stops, &table_flag);
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", n, table_flag);
    for (int i = 0; i < n; ++i) std::fprintf(f, " %.2f", stops[i]);
    std::fputs("\n   Nr ", f);
    Write_Loadcase_Table_Titles(f, member, row_flags, bimoment);
    if (row_flags & LCT_NAMES) std::fputs("  Bezeichnung", f);
    std::fputs("\n      ", f);
    Write_Loadcase_Table_Units(f, member, row_flags, bimoment);
    std::fputs("\n", f);
    return 1;
}

void Write_Loadcase_Table_Values(FILE* f, int member, int row_flags, int bimoment, const double* v)
{
    if (row_flags & LCT_DEFORMATIONS)
        std::fprintf(f, "%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f", v[0], v[1], v[2], v[3], v[4], v[5]);
    if (row_flags & LCT_FORCES) {
        if (member) {
            std::fprintf(f, "%9.1f%9.2f%9.2f%9.3f%9.2f%9.2f", v[7], v[8], v[9], v[10], v[11], v[12]);
            if (bimoment) std::fprintf(f, "%9.3f", v[13]);
        } else {
            std::fprintf(f, "%9.2f%9.2f%9.2f%9.2f%9.2f%9.2f%9.2f", v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
        }
    }
}

int Write_Loadcase_Table_Row(FILE* f, int member, int row_flags, int bimoment, int number, const char* name,
                             const double* v)
{
    if (!f || !v || !(row_flags & 7)) return 0;
    std::fprintf(f, " %4d ", number);
    Write_Loadcase_Table_Values(f, member, row_flags, bimoment, v);
    if ((row_flags & LCT_NAMES) && name && *name) std::fprintf(f, "  %s", name);
    std::fputs("\n", f);
    return 1;
}

int Write_Lagerangaben(FILE* f, const float* r)
{
    if (!f || !r) return 0;
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n%s", "   ");
    std::fputs("r-Verschiebung: ", f);
    restraint_text(f, r[0], "P,r", "kN/m");
    std::fputs(",  s-Verschiebung: ", f);
    restraint_text(f, r[1], "P,s", "kN/m");
    std::fputs(",  t-Verschiebung: ", f);
    restraint_text(f, r[2], "P,t", "kN/m");
    std::fprintf(f, "\n%s", "   ");
    std::fputs("r-Verdrehung: ", f);
    restraint_text(f, r[3], "M,r", "kNm");
    std::fputs(",  s-Verdrehung: ", f);
    restraint_text(f, r[4], "M,s", "kNm");
    std::fputs(",  t-Verdrehung: ", f);
    restraint_text(f, r[5], "M,t", "kNm");
    std::fputs("\n#END_OF_TEXT\n", f);
    return 1;
}

int Write_Member_Stress_Summary(FILE* f, const double* min_rows, const double* max_rows, int flags, int n,
                                const char* not_made)
{
    if (!f || !min_rows || !max_rows) return 0;
    double p[10], q[10];
    for (int k = 0; k < 10; ++k) {
        const size_t at = n > 0 ? size_t(k) * size_t(n) + size_t(k) : size_t(k);
        p[k] = min_rows[at];
        q[k] = max_rows[at];
    }
    const char* prefix = "   ";
    std::fprintf(f, "%sSpannungen:  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr",
                 prefix, "\xCC", std::max(q[0], q[1]), "\xCC", std::min(p[0], p[1]));
    if (flags & 0x200) std::fprintf(f, ",  %s = %.2f MN/m\xCE/2\xCEr", "\xD6", q[2]);
    if (flags & 0x400) std::fprintf(f, ",  %s\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr", "\xCC", q[3]);
    std::fputs("\n", f);
    if (flags & (0x1000 | 0x2000 | 0x4000)) {
        std::fprintf(f, "%sAusnutzungen:", prefix);
        if (flags & 0x2000) std::fprintf(f, "  U\xCE\\%s,el\xCEr = %.3f", "\xCC", q[5]);
        if (flags & 0x4000) std::fprintf(f, "  U\xCE\\%s,pl\xCEr = %.3f", "\xCC", q[6]);
        if (flags & 0x1000)
            std::fprintf(f, "%s  grenz(c/t)\xCE\\o-o\xCEr = %.3f,  grenz(c/t)\xCE\\--o\xCEr = %.3f",
                         (flags & (0x2000 | 0x4000)) ? "," : "", q[7], q[8]);
        std::fputs("\n", f);
    }
    Print_Max_Ausnutzung_Not_Made(f, prefix, q[9], not_made);
    return 1;
}
