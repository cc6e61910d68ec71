// imperfcalcdlg.h - the sheet "Imperfektion berechnen" of the imperfection
// editor: the offered imperfection types, the panels with their parameters
// and equations, and the formatted-text lines the panels are written with.
#pragma once

#include "brellib/imperfections/imperf.h"

// 1 when the user accepted (the current value set holds the result), 0 when cancelled.
int Imperfection_Calculator(const int *offer, int count);
// The selected type index, which the editor sets before it opens the sheet.
int *Imperfection_Calculator_Selected(void);
int Fill_Imperfection_Type_View(int area, int *height, ImperfectionValues *working,
                                const int *offer, int count);
int Draw_DIN1045_Panel(const ImperfectionValues *working, int area, int x, int y, int *below,
                       int bow);
// variant: 1 EN 1992-1-1 sway, 2 bow, 3 EN 1993-1-1 sway, 4 bow.
int Draw_EN1992_1993_Panel(const ImperfectionValues *working, int area, int x, int y, int *below,
                           int variant);
// A line with the output-list escapes (sub- and superscripts, bold, saved
// states) as text items of the view area; alignment 1 ends the text at x.
// Both answer the y of the next line.
int Add_Formatted_Text(int area, int x, int y, int font, int colour, int align,
                       const char *format, ...) __attribute__((format(printf, 7, 8)));
int Add_Formatted_Result(int area, int x, int y, int font, int colour, int align,
                         const char *format, ...) __attribute__((format(printf, 7, 8)));
