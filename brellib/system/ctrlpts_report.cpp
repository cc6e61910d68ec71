// ctrlpts_report.cpp - the validation report of the control points, written
// into a view area of the control-point dialog.
#include <cstdio>

#include "brellib/system/ctrlpts_internal.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// Walks the control-point list once and writes its findings into the view area, with one helper
// that draws a message and moves the row down. The list is only read, in its stored order. A node
// or section is looked up by number, and a point of a kind other than 1 or 2 passes unchecked.
constexpr int kLeft = 4;

// Takes y by pointer so that the next message starts below this one: from y = 100 the lines stand
// at 100 and 112, and the next point starts at 127.
void fault(int area, int *y, const char *first, const char *second) {
    Add_Text_to_View_Area(area, kLeft, *y, first, 0, BLACK_CI, 0);
    *y += 12;
    Add_Text_to_View_Area(area, kLeft, *y, second, 0, Nearest_Color_Index(30, 160, 180), 0);
    *y += 15;
}

}  // namespace

int List_CtrlPt_Errors(int area, int y) {
    int faults = 0;
    char line[160];
    for (ControlPoint *p = CtrlPt_List().head; p; p = p->next) {
        if (p->kind == 1 && !Find_CtrlPt_Node(p->number)) {
            std::snprintf(line, sizeof line, "Kontrollpunkte: Der Knoten %d existiert nicht.", p->number);
            fault(area, &y, line, "L\x94schen Sie den Knoten in der Kontrollpunkttabelle.");
            ++faults;
        } else if (p->kind == 2) {
            const BeamSection *s = Find_CtrlPt_Section(p->number);
            // The tests form one else-if chain, so a point counts at most once and s is compared
            // only when the section was found.
            if (!s) {
                std::snprintf(line, sizeof line, "Kontrollpunkte: Der Abschnitt %d existiert nicht.",
                              p->number);
                fault(area, &y, line, "L\x94schen Sie den Abschnitt in der Kontrollpunkttabelle.");
                ++faults;
            } else if (p->s < 0.0) {
                std::snprintf(line, sizeof line,
                              "Kontrollpunkte: Die s-Koordinate des Abschnitts %d ist kleiner als 0.",
                              p->number);
                fault(area, &y, line, "Korrigieren Sie den Wert in der Kontrollpunkttabelle.");
                ++faults;
            } else if (p->s > s->length + 0.01) {
                // The test above leaves a slack of 0.01: with length 5.0, s = 5.005 passes and
                // 5.02 is reported. The literal is split after \xE1 because the following e would
                // otherwise be read as another hex digit.
                std::snprintf(line, sizeof line,
                              "Kontrollpunkte: Die s-Koordinate des Stabes %d ist gr\x94\xE1"
                              "er als die Stabl\x84nge.",
                              p->number);
                fault(area, &y, line, "Korrigieren Sie den Wert in der Kontrollpunkttabelle.");
                ++faults;
            }
        }
    }
    if (faults) {
        y += 5;
    } else {
        std::snprintf(line, sizeof line, "Kontrollpunkte %c", 6);
        Add_Text_to_View_Area(area, kLeft, y, line, 0, Nearest_Color_Index(0, 120, 0), 0);
        y += 20;
    }
    return faults;
}
