// The editing pages of the annex editor: each fills a scrollable view area
// with the values of one parameter set as number fields over explanatory
// pictures; the view area's own editing writes the typed values straight
// into the set.
#pragma once

#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

// The EN 1990 page: "Faktoren für den Hochbau" and "Faktoren für den
// Brückenbau", each collapsible, as far as the annex display shows them.
// Answers the result of showing the area.
int Edit_NAD_EC0(int area, NAD_EC0_Parameter* set, int editable);

// The EN 1993 page: one collapsible section per part of EN 1993 (1-1, 1-2,
// 1-8, 1-5, 1-9, 6) as far as the display groups show them.
int Add_NAD_EC3_Sheet(int area, NAD_EC3_Parameter* set, int editable);
// The sections of each block from *y on; both answer the next free y.
int Add_NAD_EC3_1_Sheet(int area, int* y, NAD_EC3_1_Block* block, int editable);
int Add_NAD_EC3_8_Sheet(int area, int* y, NAD_EC3_8_Block* block, int editable);
// One row: highlight boxes of the clause and explanation columns when the
// height is not 0, the three texts at x 10, 67 and 206; answers y + height.
int Add_NAD_EC3_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font);
int Add_NAD_EC3_8_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font);

// The EN 1995 page: collapsible sections of pictures with the fields laid
// over them (material factors, k_mod, k_def, deflection limits, crack
// factor, torsion, net final deflection, lateral torsional buckling) and the
// clause table of the national choices, as far as the display groups show
// them.  Answers the result of showing the area.
int Add_NAD_EC5_Sheet(int area, NAD_EC5_Parameter* set, int editable);
int Add_NAD_EC5_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font);
// Draws picture 1..9 of the page's picture strip with its top left at
// (x, y); any other number draws nothing and answers 0.
int Draw_NAD_EC5_Picture(int x, int y, int number);
// The national k_cr rule checked (nonzero) or not: the k_cr choice of the
// set on the page becomes 2 or 1, and the crack-factor fields follow it.
void Set_NAD_EC5_kcr_Choice(int checked);

// The clause row of every annex page: the tinted boxes of the clause and
// explanation columns when the height is not 0, the clause, paragraph and
// explanation texts at x 10, 67 and 206; answers y + height.
int Add_NAD_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                       const char* explanation, int font);

// The EN 1992 page: rows of clause, paragraph, symbol, number field and
// explanation in three collapsible sections (EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2), each block only as far as the clause switches show it.  Under
// the national rules (flag word) k and k_m of the fire part become 1.0.
int Edit_NAD_EC2(int area, NAD_EC2_Parameter* set, int editable);
// One row: the tinted boxes of the clause and explanation columns when the
// height is not 0, the three texts at x 10, 67 and 206; answers y + height.
int Add_NAD_EC2_Clause_Row(int area, int y, int height, const char* at10, const char* at67, const char* at206,
                           int font);
