// springrows.h - the rows of the section editor's three spring tables
// (point, line and hinge springs): a spring turned into a row when the
// editor opens, the spring set rebuilt from the rows when it applies its
// values, and the sort orders of the rebuilt lists.
//
// In a row, positions are in m from the section's start (a hinge spring may
// be measured from its end), angles in degrees and offsets in cm; kinds are
// the spring kind - 1 and the references the selector codes of sectdata.h.
#pragma once

struct SectionData;
struct PointSpring;
struct LineSpring;
struct HingeSpring;

struct PointSpringRow {
    int ref_y, ref_z;
    int kind;
    double x;
    double off_y, off_z;
    double value;
    double angle;
};

struct LineSpringRow {
    int ref_y_a, ref_z_a;
    int ref_y_e, ref_z_e;    // used only when varying is set
    int kind;
    int varying;             // the end has references and offsets of its own
    double off_y_a, off_z_a;
    double off_y_e, off_z_e;
    double x_a;              // distance of the start from the section's start
    double x_e;              // distance of the end from the section's end
    double value;
    double angle;
};

struct HingeSpringRow {
    int ref_y, ref_z;
    int kind;
    int side;                // 1 the part after the hinge point, 0 before
    int side_enabled;
    int from_end;            // x measured from the section's end
    double x;
    double off_y, off_z;
    double value;
    double angle;
};

// The template rows that a new row of each table starts from.
extern const PointSpringRow POINT_SPRING_ROW_TEMPLATE;
extern const LineSpringRow LINE_SPRING_ROW_TEMPLATE;
extern const HingeSpringRow HINGE_SPRING_ROW_TEMPLATE;

// One spring as a row of its table on a section of length L (m).  The hinge
// form answers 0 and leaves the row alone for a generated hinge spring,
// which the table never shows.
void Point_Spring_To_Row(const PointSpring *spring, double length, PointSpringRow *row);
void Line_Spring_To_Row(const LineSpring *spring, double length, LineSpringRow *row);
int Hinge_Spring_To_Row(const HingeSpring *spring, double length, HingeSpringRow *row);

// Rebuilds the section's spring set from the three tables on a section of
// length L: every list replaced by new records (flags 3), sorted, and the
// hinge points completed with their generated rigid couplings.  Answers 0
// when no spring set could be had (the springs are dropped), else 1.
int Rebuild_Spring_Set(SectionData *data, double length, const PointSpringRow *points,
                       int point_count, const LineSpringRow *lines, int line_count,
                       const HingeSpringRow *hinges, int hinge_count);

// Sort orders of the lists (positions within 0.0001 count as equal).
int Compare_Point_Springs(const void *a, const void *b);
int Compare_Line_Springs(const void *a, const void *b);
int Compare_Hinge_Springs(const void *a, const void *b);
