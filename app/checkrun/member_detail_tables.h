// member_detail_tables.h - what the member check run writes into the detail
// protocol of a detail point besides the layer's own headings: the
// cross-section description, the check heading with the basis of the check,
// the table of the results of every load combination (load collectives,
// extremisation rows, the extremisation of all combinations of a check) with
// its factorisation column, the check's "Nachweis der Lastkombinationen"
// text, its summary and the summary of all checks.  The support check run
// writes its combination tables through the same writers, in the support
// layout (its own column edges, the reactions, no summaries).  What is
// written at a point follows the eighteen flags of the point's record.
#pragma once

#include <cstdio>

struct Nachweis;
struct Nachweisdaten;
struct Lastkollektiv;
struct Extremierung;
struct ExtrInfo;
struct ExtrInfoCell;
struct ResultMatrixPair;

// Column flags of the combination table.
enum { CT_DEFORMATIONS = 1, CT_FORCES = 2, CT_FACTORS = 4 };

// The decoded combination-table state of a member or support point.
struct MemberCombinationLayout {
    int columns;       // CT_* bits
    int support;       // the support run's table (reactions, its own column edges)
    int levels;        // flag 10: 1 every level, 2 checks of at most one level, else none
    int bimoment;      // the bimoment column is shown
    int right_edge;    // 130 with the factorisation column
    int first_width;   // of the factorisation text on the row's line
    int cont_width;    // of its continuation lines
};
// The layout for the flags of a point (flags 6-10 of its record), the
// recording switch of the run and the bimoment column.
MemberCombinationLayout Member_Combination_Layout(int table_on, int deformations, int forces, int factors,
                                                  int levels, int recording, int bimoment);
// The layout of a support point: the reaction columns only at a restrained
// point (the caller passes 0 for `reactions` elsewhere).
MemberCombinationLayout Support_Combination_Layout(int table_on, int deformations, int reactions, int factors,
                                                   int levels, int recording);
// The column stops of the combination table; answers the count written (all
// but the last) and the table flag (2 for a wide table).
int Member_Combination_Stops(const MemberCombinationLayout& l, double* stops, int* table_flag);
// The table header "Ergebnisse der Lastkombinationen" (frame, stops, titles,
// units); the support table carries the check's number and name before it.
int Write_Member_Combination_Header(FILE* file, const MemberCombinationLayout& l);
int Write_Support_Combination_Header(FILE* file, const MemberCombinationLayout& l, int check_number,
                                     const char* check_name);
// One row: the label text already written, the values of the shown columns
// and, with the factorisation column, the governing combination of `cell`.
int Write_Member_Combination_Values(FILE* file, const MemberCombinationLayout& l, const double* values,
                                    const ExtrInfoCell* cell, int print_options);
// The label of extremisation row r (0-23 but 6; a support 0-13 but 6), side
// 0 min / 1 max; 0 for a row that the layout does not show.
int Write_Member_Extreme_Label(FILE* file, const MemberCombinationLayout& l, int r, int side);

// 1 when the analysis includes warping torsion: the tables show the bimoment.
int Member_Bimoment_Column();
// The caches of the tables (after the point records were read); the support
// run resets them for its own points.
void Reset_Member_Detail_Tables();
void Reset_Support_Detail_Tables();
// Summary state of a point: 1 summary on, 2 per-level lines, 4 "Zusammenfassung:";
// the level filter of the detail sections.
int Member_Summary_State(int point);

// ---- the client slots of the member run ------------------------------------
int Write_Member_Section_Description(int point);
int Write_Member_Check_Heading(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
int Begin_Member_Combination_Table(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
int Begin_Member_Check_Text(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
int Write_Member_Collective_Row(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell);
int Write_Member_Extremisation_Row(int point, int r, int side, const double* values, const Extremierung* ex,
                                   const ExtrInfoCell* cell);
int End_Member_Combination_Table(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info);
// The "Zusammenfassung:" block of a member check at a detail point from the
// minimum and maximum check rows of the check total.
int Write_Member_Check_Summary(int point, Nachweisdaten* data, Nachweis* check, void* user, int index, int flags,
                               int n1, const double* min1, const double* max1, int n2, const double* min2,
                               const double* max2, ExtrInfo* info);
// The place of a check that was not made, or not made whole, at a detail
// point: its heading (unless written) and the line "Nachweis nicht
// geführt: <reason>", the table begun for it left out.
int Write_Check_Not_Made(int point, Nachweis* check, const char* reason);
// "Zusammenfassung aller Nachweise" of a detail point at the end of the
// member check group: the governing utilisation over all its checks, or,
// when one of them was not made, the line that there is none.
int Write_All_Checks_Summary(int point, int flags, const double* summary, ExtrInfo* info);

// ---- the client slots of the support run -----------------------------------
// The support run has no summaries: per check the table with its collective
// and extremisation rows and the extremisation of all its combinations.
int Begin_Support_Combination_Table(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
int Write_Support_Collective_Row(int point, const double* values, const Lastkollektiv* lk,
                                 const ExtrInfoCell* cell);
int Write_Support_Extremisation_Row(int point, int r, int side, const double* values, const Extremierung* ex,
                                    const ExtrInfoCell* cell);
