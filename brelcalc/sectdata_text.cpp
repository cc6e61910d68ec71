// sectdata_text.cpp - the text form of a section record inside the section
// block of the component input file: ten value lines, the table kind, the
// cross-section record through its table and the spring set.
//
// A record is read into a scratch copy and taken over only when everything
// converted, so a damaged or truncated file leaves the caller's record as it
// was.
#include <cstdio>

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "kwxlib/input_bounds.h"

namespace {

bool read_doubles(FILE *file, double *values, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(file, " %lf", &values[i]) != 1) return false;
    return true;
}

// Eccentricities (cm) within the bound of the input file, each refused
// with its line.
bool read_eccentricities(FILE *file, double *values) {
    for (int i = 0; i < 3; ++i)
        if (std::fscanf(file, " %lf", &values[i]) != 1 ||
            Refuse_Input_Value(file, values[i], INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t des Querschnitts", "cm"))
            return false;
    return true;
}

bool read_ints(FILE *file, int *values, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(file, " %d", &values[i]) != 1) return false;
    return true;
}

bool write_doubles(FILE *file, const double *values, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fprintf(file, " %lf", values[i]) < 0) return false;
    return std::fprintf(file, "\n") >= 0;
}

bool write_ints(FILE *file, const int *values, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fprintf(file, " %d", values[i]) < 0) return false;
    return std::fprintf(file, "\n") >= 0;
}

// Frees what a scratch record acquired before the read failed.
int fail(SectionData *scratch) {
    if (scratch->cross_section && scratch->ops && scratch->ops->free) scratch->ops->free(scratch);
    scratch->cross_section = nullptr;
    SpringSet_Destroy(scratch->springs);
    return 0;
}

}  // namespace

int SectionData_Read(FILE *file, SectionData *record, BeamSection *owner) {
    if (!file || !record) return 0;
    SectionData r = *record;
    r.springs = nullptr;
    r.ops = nullptr;
    r.cross_section = nullptr;
    r.owner = owner;
    if (std::fscanf(file, " %lf%lf", &r.rel_start, &r.rel_end) != 2) return 0;
    if (std::fscanf(file, " %lf", &r.angle) != 1) return 0;
    if (std::fscanf(file, " %d%d", &r.ref_y_start, &r.ref_z_start) != 2) return 0;
    if (std::fscanf(file, " %d%d", &r.ref_y_end, &r.ref_z_end) != 2) return 0;
    if (!read_eccentricities(file, r.ecc_start) || !read_eccentricities(file, r.ecc_end)) return 0;
    if (!read_ints(file, r.end_codes_start, 7) || !read_ints(file, r.end_codes_end, 7)) return 0;
    if (!read_doubles(file, r.end_values_start, 7) || !read_doubles(file, r.end_values_end, 7))
        return 0;
    int kind;
    if (std::fscanf(file, " %d", &kind) != 1) return 0;
    if (kind >= 0) {
        // Whatever the number, the record gets the default table.
        r.ops = Get_Default_SectionDataOps();
        if (!r.ops) return 0;
        if (r.ops->read && !r.ops->read(file, &r)) return fail(&r);
    }
    SpringSet *springs = SpringSet_Read(file, nullptr);
    if (!springs) return fail(&r);
    r.springs = springs;
    if (!SectionData_Refresh(&r)) return fail(&r);
    // Take over: the record's former cross-section and springs are the caller's
    // to free before reading, as a fresh record holds none.
    *record = r;
    springs->owner = record;
    return 1;
}

int SectionData_Write(FILE *file, const SectionData *record) {
    if (!file || !record) return 0;
    if (std::fprintf(file, "%lf %lf\n", record->rel_start, record->rel_end) < 0) return 0;
    if (std::fprintf(file, "%lf\n", record->angle) < 0) return 0;
    if (std::fprintf(file, "%d %d\n", record->ref_y_start, record->ref_z_start) < 0) return 0;
    if (std::fprintf(file, "%d %d\n", record->ref_y_end, record->ref_z_end) < 0) return 0;
    if (!write_doubles(file, record->ecc_start, 3) || !write_doubles(file, record->ecc_end, 3))
        return 0;
    if (!write_ints(file, record->end_codes_start, 7) || !write_ints(file, record->end_codes_end, 7))
        return 0;
    if (!write_doubles(file, record->end_values_start, 7) ||
        !write_doubles(file, record->end_values_end, 7))
        return 0;
    if (std::fprintf(file, "%d\n", record->ops ? record->ops->kind : -1) < 0) return 0;
    if (record->ops && record->ops->write && !record->ops->write(file, record)) return 0;
    // A record without springs is written as an empty set.
    if (record->springs) return SpringSet_Write(file, record->springs);
    return std::fprintf(file, "0 0 0\n") >= 0 ? 1 : 0;
}
