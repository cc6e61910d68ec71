// beambond_text.cpp - text form of a spring set inside the section record of
// the component input file.  Records are always written in the long form;
// the older short form (seven values an end) is still read.
#include <cstdio>

#include "brelcalc/beambond.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxmem.h"

namespace {

bool read_end(FILE *file, SpringEnd *e, bool long_form) {
    const bool read =
        long_form ? std::fscanf(file, " %lf%lf%lf%lf%lf%lf%lf%lf%d%d", &e->value, &e->position, &e->x_offset,
                                &e->y_offset, &e->z_offset, &e->angle, &e->orient_y, &e->orient_z, &e->ref_y,
                                &e->ref_z) == 10
                  : std::fscanf(file, " %lf%lf%lf%lf%lf%d%d", &e->value, &e->position, &e->y_offset, &e->z_offset,
                                &e->angle, &e->ref_y, &e->ref_z) == 7;
    // The offsets (cm) are eccentricities of the spring, within their bound.
    return read &&
           !Refuse_Input_Value(file, e->y_offset, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t einer Feder", "cm") &&
           !Refuse_Input_Value(file, e->z_offset, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t einer Feder", "cm");
}

bool write_end(FILE *file, const SpringEnd &e) {
    return std::fprintf(file, "%lf %lf %lf %lf %lf %lf %lf %lf %d %d\n", e.value, e.position,
                        e.x_offset, e.y_offset, e.z_offset, e.angle, e.orient_y, e.orient_z,
                        e.ref_y, e.ref_z) >= 0;
}

// Stores a record at the next index of a list; false when memory runs out.
bool store(PtrArr **list, int count, void *record) {
    // Room grows as records come, so a damaged count cannot ask for a huge block.
    if (!*list) *list = Create_PtrArr(count > 0 && count < 16 ? count : 16);
    if (!*list) return false;
    int n = (*list)->count;
    Set_PtrArr_Item(*list, n, record);
    return (*list)->count == n + 1;
}

SpringSet *fail(SpringSet *set, void *record) {
    if (record) KWXFree(__FILE__, __LINE__, "spring", record);
    SpringSet_Destroy(set);
    return nullptr;
}

}  // namespace

SpringSet *SpringSet_Read(FILE *file, SectionData *owner) {
    if (!file) return nullptr;
    int flags, n_point, n_line, n_hinge = 0;
    if (std::fscanf(file, " %d%d%d", &flags, &n_point, &n_line) != 3) return nullptr;
    bool has_hinges = (flags & 0x10000) != 0;
    flags &= ~0x10000;
    if (has_hinges && std::fscanf(file, " %d", &n_hinge) != 1) return nullptr;
    SpringSet *set = SpringSet_Create(nullptr, flags);
    if (!set) return nullptr;
    if (flags != 0) {
        for (int i = 0; i < n_point; ++i) {
            auto *r = New_Point_Spring();
            if (!r) return fail(set, nullptr);
            int word;
            if (std::fscanf(file, " %d", &word) != 1 ||
                !read_end(file, &r->end, (word & SPRING_LONG_RECORD) != 0))
                return fail(set, r);
            r->kind = word & ~SPRING_LONG_RECORD;
            if (!store(&set->point_springs, n_point, r)) return fail(set, r);
        }
        for (int i = 0; i < n_line; ++i) {
            auto *r = New_Line_Spring();
            if (!r) return fail(set, nullptr);
            int word;
            if (std::fscanf(file, " %d", &word) != 1) return fail(set, r);
            bool long_form = (word & SPRING_LONG_RECORD) != 0;
            if (!read_end(file, &r->start, long_form) || !read_end(file, &r->end, long_form))
                return fail(set, r);
            r->kind = word & ~SPRING_LONG_RECORD;
            if (!store(&set->line_springs, n_line, r)) return fail(set, r);
        }
        for (int i = 0; i < n_hinge; ++i) {
            auto *r = New_Hinge_Spring();
            if (!r) return fail(set, nullptr);
            int word;
            if (std::fscanf(file, " %d %d", &word, &r->side) != 2 ||
                !read_end(file, &r->end, (word & SPRING_LONG_RECORD) != 0))
                return fail(set, r);
            r->kind = word & ~SPRING_LONG_RECORD;
            if (!store(&set->hinge_springs, n_hinge, r)) return fail(set, r);
        }
    }
    set->owner = owner;
    return set;
}

int SpringSet_Write(FILE *file, const SpringSet *set) {
    if (!file || !set) return 0;
    int n_point = set->point_springs ? set->point_springs->count : 0;
    int n_line = set->line_springs ? set->line_springs->count : 0;
    int n_hinge = set->hinge_springs ? set->hinge_springs->count : 0;
    int flags = set->flags | (n_hinge > 0 ? 0x10000 : 0);
    if (std::fprintf(file, "%d %d %d", flags, n_point, n_line) < 0) return 0;
    if (n_hinge > 0 && std::fprintf(file, " %d", n_hinge) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
    if (set->flags == 0) return 1;
    for (int i = 0; i < n_point; ++i) {
        auto *p = static_cast<const PointSpring *>(set->point_springs->items[i]);
        if (!p || std::fprintf(file, "%d\n", p->kind | SPRING_LONG_RECORD) < 0 ||
            !write_end(file, p->end))
            return 0;
    }
    for (int i = 0; i < n_line; ++i) {
        auto *l = static_cast<const LineSpring *>(set->line_springs->items[i]);
        if (!l || std::fprintf(file, "%d\n", l->kind | SPRING_LONG_RECORD) < 0 ||
            !write_end(file, l->start) || !write_end(file, l->end))
            return 0;
    }
    for (int i = 0; i < n_hinge; ++i) {
        auto *h = static_cast<const HingeSpring *>(set->hinge_springs->items[i]);
        if (!h || std::fprintf(file, "%d %d\n", h->kind | SPRING_LONG_RECORD, h->side) < 0 ||
            !write_end(file, h->end))
            return 0;
    }
    return 1;
}
