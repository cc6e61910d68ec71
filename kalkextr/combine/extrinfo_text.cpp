// Extremisation information as text: the combination of one cell written as
// "Nw3:Ex2[max N]:1.35*(Lf1+Lf2)+1.5*Lf3", and that text wrapped at its '+'
// signs onto lines of a file.
#include "kalkextr/combine/extrinfo.h"

#include "kalkextr/model/loadnchw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Appends pieces to the caller's buffer; a piece that does not fit is cut and
// the text ends in up to three dots.
struct Out {
    char* buf;
    int size;
    int len = 0;
    bool full = false;

    void put(const char* s)
    {
        if (full) return;
        const int n = int(std::strlen(s));
        if (len + n < size) {
            std::memcpy(buf + len, s, size_t(n) + 1);
            len += n;
            return;
        }
        const int room = size - 1 - len;
        if (room > 0) std::memcpy(buf + len, s, size_t(room));
        len = size - 1;
        buf[len] = '\0';
        for (int k = 1; k <= 3 && len - k >= 0; ++k) buf[len - k] = '.';
        full = true;
    }
};

// "%.3f" without trailing zeros and without a trailing point.
void factor_text(char* out, size_t size, double f)
{
    std::snprintf(out, size, "%.3f", f);
    char* dot = std::strchr(out, '.');
    if (!dot) return;
    char* end = out + std::strlen(out);
    while (end > dot + 1 && end[-1] == '0') *--end = '\0';
    if (end == dot + 1) *dot = '\0';
}

bool is_reference(int base)
{
    return base == EXTRINFO_NACHWEIS_REF || base == EXTRINFO_EXTREMIERUNG_REF ||
           base == EXTRINFO_LASTKOLLEKTIV_REF || base == EXTRINFO_GRUPPE_REF;
}

void name_text(char* out, size_t size, const ExtrInfoTerm& t)
{
    const int base = ExtrInfo_Term_Base_Kind(t.kind);
    if (!t.ref) {
        std::snprintf(out, size, "??");
        return;
    }
    if (base == EXTRINFO_LASTFALL) {
        const auto* lf = static_cast<const Lastfall*>(t.ref);
        if (lf->header.id > IMPERFECTION_CASE_BASE)
            std::snprintf(out, size, "Ip%d", lf->header.id - IMPERFECTION_CASE_BASE);
        else
            std::snprintf(out, size, "Lf%d", lf->header.number);
    } else if (base == EXTRINFO_EINWIRKUNG) {
        std::snprintf(out, size, "Ew%d", static_cast<const Einwirkung*>(t.ref)->header.number);
    } else if (base == EXTRINFO_LASTKOLLEKTIV) {
        std::snprintf(out, size, "Lk%d", static_cast<const Lastkollektiv*>(t.ref)->header.number);
    } else {
        std::snprintf(out, size, "??");
    }
}

void component_text(Out& o, const ExtrInfoTerm& t, const char* const* names)
{
    const int comp = int(std::lround(t.f1));
    const bool is_max = std::lround(t.f2) != 0;
    char piece[160];
    std::snprintf(piece, sizeof piece, "[%s %s]", is_max ? "max" : "min",
                  comp >= 0 && names[comp] ? names[comp] : "?");
    o.put(piece);
}

}  // namespace

int ExtrInfo_Format_Text(char* buffer, int size, const ExtrInfoCell* cell, int options,
                         const char* const* names)
{
    if (!buffer || size <= 0) return -1;
    buffer[0] = '\0';
    if (!cell) return -1;
    if (cell->count <= 0) return 0;
    const ExtrInfo* info = cell->owner;
    if (!info) return -1;

    // Collect the chain first; a broken chain is an error.
    const int n = cell->count;
    int idx = cell->first;
    for (int k = 0; k < n; ++k) {
        if (idx < 0 || idx >= info->capacity) return -1;
        idx = info->terms[idx].next;
    }

    Out o{buffer, size};
    bool first_plain = true;
    bool bracket = false;
    float bf1 = 0, bf2 = 0;
    const bool with_names = (options & 8) && names;
    idx = cell->first;
    for (int k = 0; k < n; ++k) {
        const ExtrInfoTerm& t = info->terms[idx];
        const int next = k + 1 < n ? t.next : -1;
        idx = t.next;
        const int base = ExtrInfo_Term_Base_Kind(t.kind);
        char piece[200];
        if (is_reference(base)) {
            if (bracket) {
                o.put(")");
                bracket = false;
            }
            if (base == EXTRINFO_NACHWEIS_REF) {
                if (options & 1) continue;
                std::snprintf(piece, sizeof piece, "Nw%d:", t.ref ? static_cast<const Nachweis*>(t.ref)->header.number : 0);
                o.put(piece);
            } else if (base == EXTRINFO_EXTREMIERUNG_REF) {
                if (options & 2) continue;
                char path[160];
                Format_Extremierung_Name(path, sizeof path, static_cast<const Extremierung*>(t.ref));
                std::snprintf(piece, sizeof piece, "Ex%s", path);
                o.put(piece);
                if (with_names) component_text(o, t, names);
                o.put(":");
            } else if (base == EXTRINFO_LASTKOLLEKTIV_REF) {
                if (options & 4) continue;
                std::snprintf(piece, sizeof piece, "Lk%d:", t.ref ? static_cast<const Lastkollektiv*>(t.ref)->header.number : 0);
                o.put(piece);
            } else {
                if (options & 0x10) continue;
                std::snprintf(piece, sizeof piece, "Gr%d", t.ref ? static_cast<const Lastkollektivgruppe*>(t.ref)->header.number : 0);
                o.put(piece);
                if (t.f2 < 0) {
                    std::snprintf(piece, sizeof piece, "[%d]", int(std::lround(t.f1)) + 1);
                    o.put(piece);
                } else if (with_names) {
                    component_text(o, t, names);
                }
                o.put(":");
            }
            continue;
        }
        if (double(t.f1) * double(t.f2) == 0.0) continue;
        char name[64];
        name_text(name, sizeof name, t);
        if (bracket) {
            if (t.f1 == bf1 && t.f2 == bf2) {
                o.put("+");
                o.put(name);
                continue;
            }
            o.put(")");
            bracket = false;
        }
        if (!first_plain) o.put("+");
        first_plain = false;
        char fa[40] = "", fb[40] = "";
        bool factor = true;
        if (t.f1 == 1.0f && t.f2 == 1.0f) {
            factor = false;
        } else if (t.f2 == 1.0f) {
            factor_text(fa, sizeof fa, t.f1);
            o.put(fa);
        } else {
            factor_text(fa, sizeof fa, t.f2);
            o.put(fa);
            if (t.f1 != 1.0f) {
                factor_text(fb, sizeof fb, t.f1);
                o.put("*");
                o.put(fb);
            }
        }
        if (factor) {
            const ExtrInfoTerm* nt = next >= 0 ? ExtrInfo_Term_At(info, next) : nullptr;
            if (nt && !is_reference(ExtrInfo_Term_Base_Kind(nt->kind)) && nt->f1 == t.f1 && nt->f2 == t.f2) {
                o.put("*(");
                bracket = true;
                bf1 = t.f1;
                bf2 = t.f2;
            } else {
                o.put("*");
            }
        }
        o.put(name);
    }
    if (bracket) o.put(")");
    return o.len;
}

int ExtrInfo_Print_Text(FILE* file, const ExtrInfoCell* cell, int options, const char* first_prefix,
                        int first_width, const char* cont_prefix, int cont_width, int fill,
                        const char* const* names)
{
    if (!file) return 0;
    char buf[1000];
    const int len = ExtrInfo_Format_Text(buf, sizeof buf, cell, options, names);
    if (len < 0) return 0;
    if (len == 0) return 1;
    if (first_prefix) std::fputs(first_prefix, file);
    const char* rest = buf;
    int width = first_width;
    auto next_line = [&]() {
        std::fputc('\n', file);
        if (cont_prefix) std::fputs(cont_prefix, file);
        width = cont_width;
    };
    if (width <= 0) {
        if (cont_width <= 0) return std::ferror(file) ? 0 : 1;
        next_line();
    }
    while (int(std::strlen(rest)) > width) {
        int cut = 0;
        for (int p = width; p >= 1; --p)
            if (rest[p] == '+') {
                cut = p;
                break;
            }
        if (cut > 0) {
            std::fwrite(rest, 1, size_t(cut), file);
            if (fill)
                for (int p = cut; p < width; ++p) std::fputc(fill, file);
            rest += cut;
        } else {
            std::fwrite(rest, 1, size_t(width), file);
            rest += width;
        }
        if (cont_width <= 0) return std::ferror(file) ? 0 : 1;
        next_line();
    }
    std::fputs(rest, file);
    return std::ferror(file) ? 0 : 1;
}
