// nad_clause_row.cpp - the clause row that every annex page draws: the
// tinted boxes of the clause and explanation columns and the three texts.
#include "nad/nad_pages.h"

#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

int Add_NAD_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                       const char* explanation, int font) {
    static int tint = -1;
    if (tint < 0) tint = Nearest_Color_Index(234, 255, 251);
    if (height) {
        Add_Box_to_View_Area(area, 4, y - 5, 56, y + height, tint);
        Add_Box_to_View_Area(area, 200, y - 5, 382, y + height, tint);
    }
    if (clause && *clause) Add_Text_to_View_Area(area, 10, y, clause, font, BLACK_CI, 0);
    if (paragraph && *paragraph) Add_Text_to_View_Area(area, 67, y, paragraph, font, BLACK_CI, 0);
    if (explanation && *explanation) Add_Text_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}
