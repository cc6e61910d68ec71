// The factorisation table: values of a point's columns with their governing
// combinations, continuation lines aligned under the combination.
#include "kalkextr/run/extrfactor.h"

#include "kalkextr/combine/extrinfo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

int Displayed_Length(const char* text)
{
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p) {
        if (*p != 0xCE) {
            ++n;
            continue;
        }
        if (!p[1]) break;
        ++p;  // the escape letter
        if (*p == 'R')
            while (p[1] && *p != '}') ++p;  // a colour code runs to its closing brace
    }
    return n;
}

namespace {

double column_value(const FactorTable* t, int j)
{
    const SourceRef& m = t->map[j];
    if (m.index < 0) return 0.0;
    switch (m.type) {
    case 4: return t->min_rows ? t->min_rows[size_t(m.index) * t->row_step] : 0.0;
    case 5: return t->max_rows ? t->max_rows[size_t(m.index) * t->row_step] : 0.0;
    case 1: return t->plain_row ? t->plain_row[m.index] : 0.0;
    default: return 0.0;
    }
}

const ExtrInfoCell* column_cell(const FactorTable* t, int point, int j)
{
    const SourceRef& m = t->map[j];
    if (m.index < 0) return nullptr;
    if (m.type == 4 || m.type == 5) return ExtrInfo_Get_Cell(t->extr_info, point, m.index, m.type == 5 ? 1 : 0);
    if (m.type == 1) return ExtrInfo_Get_Extra_Cell(t->extr_info, point, m.index);
    return nullptr;
}

std::string format_value(const char* format, double v)
{
    char b[256];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

}  // namespace

int Print_Faktorisierung_Table(FILE* file, int point, const FactorTable* t)
{
    if (!file || !t || !t->map || !t->extr_info || !t->formats || t->n_columns <= 0) return 0;
    std::vector<std::string> texts(size_t(t->n_columns));
    int vw = t->value_width;
    int widest = 0;
    for (int j = 0; j < t->n_columns; ++j) {
        if (!t->formats[j]) continue;
        texts[size_t(j)] = format_value(t->formats[j], column_value(t, j));
        widest = std::max(widest, Displayed_Length(texts[size_t(j)].c_str()));
    }
    if (vw < 1) vw = widest;
    const int tw = vw + 29 < t->min_width ? t->min_width : vw + 30;
    if (!(t->flags & 1))
        std::fprintf(file, "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 %d\n \xCE" "b\xCE_Faktorisierung der Nachweisergebnisse\xCEr\n",
                     tw < 107 ? 1 : 2);
    const int indent = ((t->flags & 2) && t->indent >= 0) ? t->indent : 1;
    const std::string pad(size_t(indent), ' ');
    const int first_width = tw - (indent + vw + 3);
    const std::string cont = std::string(size_t(indent + vw + 3), ' ') + "...";
    for (int j = 0; j < t->n_columns; ++j) {
        if (!t->formats[j]) continue;
        const std::string& v = texts[size_t(j)];
        const int fill = std::max(0, vw - Displayed_Length(v.c_str()));
        std::fprintf(file, "%s%s%*s", pad.c_str(), v.c_str(), fill, "");
        const ExtrInfoCell* cell = column_cell(t, point, j);
        if (cell && (!(t->flags & 4) || column_value(t, j) != 0.0))
            ExtrInfo_Print_Text(file, cell, t->print_options, "   ", first_width, cont.c_str(), first_width - 3, '.',
                                t->component_names);
        std::fputc('\n', file);
    }
    if (!(t->flags & 1)) std::fputs("#END_OF_TEXT\n", file);
    return std::ferror(file) ? 0 : 1;
}
