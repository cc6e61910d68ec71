// EN 1999 parameter set: defaults, section text form, comparison and copy
// (see nad_ec9.h).
#include "nad/nad_ec9.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kTolerance = 0.0001 + 1e-12;

bool read_real(FILE* f, double* v) { return std::fscanf(f, "%lf", v) == 1; }

}  // namespace

NAD_EC9_Parameter* Init_NAD_EC9_Parameter(NAD_EC9_Parameter* s) {
    if (!s) return nullptr;
    s->Flag_Word = 0;
    s->Version = NAD_EC9_VERSION;
    // EN 1999-1-1, 6.1.3(1) and 8.1.1(2), recommended values.
    s->gamma_M0 = 1.1;
    s->gamma_M1 = 1.1;
    s->gamma_M2 = 1.25;
    s->gamma_Mp = 1.25;
    s->gamma_Mw = 1.25;
    s->gamma_Ms_ser = 1.1;
    s->gamma_Ms_ult = 1.25;
    s->gamma_Ma = 3.0;
    s->gamma_Mp_ser = 1.0;
    s->C = 1.2;
    return s;
}

NAD_EC9_Parameter* Init_NAD_EC9_Alternative(NAD_EC9_Parameter* s) {
    if (!Init_NAD_EC9_Parameter(s)) return nullptr;
    s->Flag_Word = 1;
    return s;
}

void Set_NAD_EC9_Flag_Word(NAD_EC9_Parameter* s, int flag_word) {
    if (s) s->Flag_Word = flag_word;
}

int Write_NAD_EC9_Section(FILE* f, const NAD_EC9_Parameter* s) {
    if (!f || !s) return 0;
    int r = std::fprintf(f, " %d\n", NAD_EC9_VERSION);
    if (r < 0) return r;
    r = std::fprintf(f, " %d\n", s->Flag_Word);
    if (r < 0) return r;
    for (double v : {s->gamma_M0, s->gamma_M1, s->gamma_M2, s->gamma_Mp, s->gamma_Mw, s->gamma_Ms_ser,
                     s->gamma_Ms_ult, s->gamma_Ma, s->gamma_Mp_ser}) {
        r = std::fprintf(f, " %lf", v);
        if (r < 0) return r;
    }
    r = std::fprintf(f, "\n");
    if (r < 0) return r;
    return std::fprintf(f, " %lf\n", s->C);
}

int Read_NAD_EC9_Section(FILE* f, NAD_EC9_Parameter* s) {
    if (!f || !s) return 0;
    Init_NAD_EC9_Parameter(s);
    int version, flag_word;
    if (std::fscanf(f, "%d", &version) != 1 || std::fscanf(f, "%d", &flag_word) != 1) return 0;
    s->Version = version;
    s->Flag_Word = flag_word;
    if (version <= 0) return 1;
    if (version < 4) {
        if (!read_real(f, &s->gamma_M0) || !read_real(f, &s->gamma_M2)) return 0;
        s->gamma_M1 = s->gamma_M0;
    } else if (!read_real(f, &s->gamma_M0) || !read_real(f, &s->gamma_M1) || !read_real(f, &s->gamma_M2)) {
        return 0;
    }
    if (!read_real(f, &s->gamma_Mp)) return 0;
    if (version < 2) return 1;
    for (double* v : {&s->gamma_Mw, &s->gamma_Ms_ser, &s->gamma_Ms_ult, &s->gamma_Ma, &s->gamma_Mp_ser})
        if (!read_real(f, v)) return 0;
    if (version < 3) return 1;
    return read_real(f, &s->C) ? 1 : 0;
}

int Equal_NAD_EC9(const NAD_EC9_Parameter* a, const NAD_EC9_Parameter* b) {
    if (!a || !b || a->Flag_Word != b->Flag_Word) return 0;
    const double da[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_Mp, a->gamma_Mw,
                         a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser, a->C};
    const double db[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_Mp, b->gamma_Mw,
                         b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->C};
    for (size_t k = 0; k < sizeof da / sizeof da[0]; ++k)
        if (std::fabs(da[k] - db[k]) > kTolerance) return 0;
    return 1;
}

void Copy_NAD_EC9(NAD_EC9_Parameter* target, const NAD_EC9_Parameter* source) {
    if (!target || !source || target == source) return;
    const int version = target->Version;
    *target = *source;
    target->Version = version;
}
