// springrows.cpp - spring table rows of the section editor: from the spring
// set into rows, from the rows back into a new spring set, and the orders
// of the rebuilt lists.
#include "brellib/supports/springrows.h"

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "kwxlib/kwxmem.h"
#include "kwxlib/ptrarr.h"

namespace {

// Factors between the radians a spring end stores and the degrees a row shows; an angle survives
// the trip into a row and back, apart from rounding.
constexpr double kToDegrees = 57.29577951308232;
constexpr double kToRadians = 0.017453292519943295;
// Tolerance on relative positions (0 to 1 along the section), not on metres: on a 10 m section it
// amounts to 1 mm.
constexpr double kSamePosition = 0.0001;

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

int compare_position(double a, double b) {
    if (a < b - kSamePosition) return -1;
    if (a > b + kSamePosition) return 1;
    return 0;
}

int compare_int(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A new record that could not be stored (it holds no extra block yet).
void free_spring(void *record) { KWXFree(__FILE__, __LINE__, "spring", record); }

// The section's spring set, created when it has none; null when that fails.
SpringSet *spring_set_of(SectionData *data) {
    // The new set is attached to the section at once, so the later calls of the same rebuild find
    // it again. After a failure the section stays without a set and the next call tries anew.
    if (!data->springs) {
        SpringSet *set = SpringSet_Create(data, 0);
        if (!set) return nullptr;
        data->springs = set;
    }
    return data->springs;
}

// The position must already be relative (0 to 1); only the angle is converted here, 90 degrees
// becoming about 1.5708.
void fill_end(SpringEnd *end, int ref_y, int ref_z, double off_y, double off_z, double value,
              double angle_degrees, double position) {
    end->value = value;
    end->position = position;
    end->y_offset = off_y;
    end->z_offset = off_z;
    end->angle = angle_degrees * kToRadians;
    end->ref_y = ref_y;
    end->ref_z = ref_z;
}

// Side word of a hinge spring entered at the relative distance m: a hinge
// spring at the section's start always belongs to the part after the point,
// one at the end to the part before.
int hinge_side(int side, int from_end, double m) {
    int s;
    if (from_end) {
        // Here m runs from the section's end, so m = 0 is the end and m = 1 the start. Side 1 at m
        // = 0 becomes 0, side 0 at m = 1 becomes 1, and positions between keep the side entered.
        s = (side == 1 && m > 0.00009999999999998899) || (side == 0 && m >= 0.9999) ? 1 : 0;
        // The flag records that the distance was entered from the end, so that Hinge_Spring_To_Row
        // can show it that way again; the side itself stays in the low byte.
        return HINGE_FROM_END + s;
    }
    s = (side == 1 && m < 0.9999) || (side == 0 && m <= 0.0001) ? 1 : 0;
    return s;
}

}  // namespace

const PointSpringRow POINT_SPRING_ROW_TEMPLATE = {};
const LineSpringRow LINE_SPRING_ROW_TEMPLATE = {};
// Row kinds are one below spring kinds, so kind 4 here becomes spring kind 5 in the rebuild.
const HingeSpringRow HINGE_SPRING_ROW_TEMPLATE = {3, 3, 4, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 0.0};

void Point_Spring_To_Row(const PointSpring *spring, double length, PointSpringRow *row) {
    if (!spring || !row) return;
    const SpringEnd &e = spring->end;
    row->ref_y = e.ref_y;
    row->ref_z = e.ref_z;
    row->kind = spring->kind - 1;
    row->x = length * e.position;
    row->off_y = e.y_offset;
    row->off_z = e.z_offset;
    row->value = e.value;
    row->angle = e.angle * kToDegrees;
}

void Line_Spring_To_Row(const LineSpring *spring, double length, LineSpringRow *row) {
    if (!spring || !row) return;
    const SpringEnd &a = spring->start;
    const SpringEnd &e = spring->end;
    row->ref_y_a = a.ref_y;
    row->ref_z_a = a.ref_z;
    row->ref_y_e = e.ref_y;
    row->ref_z_e = e.ref_z;
    row->kind = spring->kind - 1;
    row->off_y_a = a.y_offset;
    row->off_z_a = a.z_offset;
    row->off_y_e = e.y_offset;
    row->off_z_e = e.z_offset;
    // Both distances run from the section's start, matching the rebuild, which divides both by the
    // length.
    row->x_a = length * a.position;
    row->x_e = length * e.position;
    // One value and one angle serve the whole row: they are read from the start, and the rebuild
    // writes them to both ends.
    row->value = a.value;
    row->angle = a.angle * kToDegrees;
    // Exact comparison is enough: for a row without varying the rebuild copies the start's
    // references and offsets to the end unchanged.
    row->varying = e.ref_y != a.ref_y || e.ref_z != a.ref_z || e.y_offset != a.y_offset ||
                   e.z_offset != a.z_offset;
}

int Hinge_Spring_To_Row(const HingeSpring *spring, double length, HingeSpringRow *row) {
    // Generated couplings stay out of the table because the rebuild has Complete_Hinge_Springs
    // make them again; as rows they would come back as entered springs.
    if (!spring || !row || (spring->side & HINGE_GENERATED)) return 0;
    const SpringEnd &e = spring->end;
    row->ref_y = e.ref_y;
    row->ref_z = e.ref_z;
    row->kind = spring->kind - 1;
    row->off_y = e.y_offset;
    row->off_z = e.z_offset;
    row->value = e.value;
    row->angle = e.angle * kToDegrees;
    row->side = (spring->side & 0xFF) == 1 ? 1 : 0;
    row->side_enabled = 1;
    row->from_end = (spring->side & HINGE_FROM_END) ? 1 : 0;
    // The stored position counts from the start. With from_end set, 0.75 on an 8 m section shows 8
    // - 6 = 2, and the rebuild turns that 2 back into 1 - 0.25 = 0.75.
    row->x = row->from_end ? length - length * e.position : length * e.position;
    return 1;
}

// The rows hold plain values and no pointers into the old lists, so each old list can be freed
// before its successor is built. A record that cannot be created or stored is left out and the
// rest go on; the answer does not report it.
int Rebuild_Spring_Set(SectionData *data, double length, const PointSpringRow *points,
                       int point_count, const LineSpringRow *lines, int line_count,
                       const HingeSpringRow *hinges, int hinge_count) {
    if (!data) return 0;
    // A zero length must not be divided by; with f = 0 every spring lands at position 0.
    const double f = length != 0.0 ? 1.0 / length : 0.0;
    if (!points) point_count = 0;
    if (!lines) line_count = 0;
    if (!hinges) hinge_count = 0;
    bool had_set = false;

    // Point springs.
    if (SpringSet *set = spring_set_of(data)) {
        had_set = true;
        Free_Point_Springs(set->point_springs);
        // Cleared before the new list is tried, so that no freed list stays attached when there
        // are no rows or Create_PtrArr fails.
        set->point_springs = nullptr;
        set->flags = 3;
        if (point_count > 0 && (set->point_springs = Create_PtrArr(point_count))) {
            for (int i = 0; i < point_count; ++i) {
                const PointSpringRow &r = points[i];
                PointSpring *p = New_Point_Spring();
                if (!p) continue;
                p->kind = r.kind + 1;
                // On an 8 m section x = 2 gives 0.25, while x = 10 gives 1.25 and is limited to 1,
                // the section's end.
                fill_end(&p->end, r.ref_y, r.ref_z, r.off_y, r.off_z, r.value, r.angle,
                         clamp01(r.x * f));
                if (!Insert_PtrArr_Item(set->point_springs, set->point_springs->count, p))
                    free_spring(p);
            }
            Sort_PtrArr(set->point_springs, Compare_Point_Springs);
        }
    }

    // Line springs: without its own references the end takes the start's.
    if (SpringSet *set = spring_set_of(data)) {
        had_set = true;
        Free_Line_Springs(set->line_springs);
        set->line_springs = nullptr;
        set->flags = 3;
        if (line_count > 0 && (set->line_springs = Create_PtrArr(line_count))) {
            for (int i = 0; i < line_count; ++i) {
                const LineSpringRow &r = lines[i];
                LineSpring *p = New_Line_Spring();
                if (!p) continue;
                p->kind = r.kind + 1;
                fill_end(&p->start, r.ref_y_a, r.ref_z_a, r.off_y_a, r.off_z_a, r.value, r.angle,
                         clamp01(r.x_a * f));
                // Only references and offsets depend on varying; the end keeps its own position
                // x_e in both branches.
                if (r.varying)
                    fill_end(&p->end, r.ref_y_e, r.ref_z_e, r.off_y_e, r.off_z_e, r.value,
                             r.angle, clamp01(r.x_e * f));
                else
                    fill_end(&p->end, r.ref_y_a, r.ref_z_a, r.off_y_a, r.off_z_a, r.value,
                             r.angle, clamp01(r.x_e * f));
                if (!Insert_PtrArr_Item(set->line_springs, set->line_springs->count, p))
                    free_spring(p);
            }
            Sort_PtrArr(set->line_springs, Compare_Line_Springs);
        }
    }

    // Hinge springs, then the generated rigid couplings of every hinge point.
    if (SpringSet *set = spring_set_of(data)) {
        had_set = true;
        Free_Hinge_Springs(set->hinge_springs);
        set->hinge_springs = nullptr;
        set->flags = 3;
        if (hinge_count > 0 && (set->hinge_springs = Create_PtrArr(hinge_count))) {
            for (int i = 0; i < hinge_count; ++i) {
                const HingeSpringRow &r = hinges[i];
                HingeSpring *p = New_Hinge_Spring();
                if (!p) continue;
                p->kind = r.kind + 1;
                const double m = clamp01(r.x * f);
                fill_end(&p->end, r.ref_y, r.ref_z, r.off_y, r.off_z, r.value, r.angle,
                         r.from_end ? 1.0 - m : m);
                // Takes m as entered, not the position counted from the start, because hinge_side
                // reads m together with from_end.
                p->side = hinge_side(r.side, r.from_end, m);
                if (!Insert_PtrArr_Item(set->hinge_springs, set->hinge_springs->count, p))
                    free_spring(p);
            }
            Sort_PtrArr(set->hinge_springs, Compare_Hinge_Springs);
            Complete_Hinge_Springs(data, set);
        }
    }
    return had_set ? 1 : 0;
}

// The arguments are the spring records themselves, not pointers to the list's slots.
int Compare_Point_Springs(const void *a, const void *b) {
    auto *p = static_cast<const PointSpring *>(a);
    auto *q = static_cast<const PointSpring *>(b);
    if (int c = compare_position(p->end.position, q->end.position)) return c;
    return compare_int(p->kind, q->kind);
}

int Compare_Line_Springs(const void *a, const void *b) {
    auto *p = static_cast<const LineSpring *>(a);
    auto *q = static_cast<const LineSpring *>(b);
    if (int c = compare_position(p->start.position, q->start.position)) return c;
    // The swapped operands put the longer spring first: with equal starts, an end at 1.0 comes
    // before one at 0.5.
    if (int c = compare_position(q->end.position, p->end.position)) return c;
    return compare_int(p->kind, q->kind);
}

int Compare_Hinge_Springs(const void *a, const void *b) {
    auto *p = static_cast<const HingeSpring *>(a);
    auto *q = static_cast<const HingeSpring *>(b);
    if (int c = compare_position(p->end.position, q->end.position)) return c;
    // Only the low byte is compared, so the from-end flag has no influence on the order.
    if (int c = compare_int(p->side & 0xFF, q->side & 0xFF)) return c;
    return compare_int(p->kind, q->kind);
}
