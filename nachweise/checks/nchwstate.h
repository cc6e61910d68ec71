// nchwstate.h - the state check of the design checks: four sections of
// findings (checks, extremisation rules, load collectives, check objects)
// about the whole check model, written as styled lines into a view area.
// Nothing in the model is changed.
#pragma once

#include <string>
#include <vector>

enum NchwStateStyle { NCHW_STATE_WARNING = 0, NCHW_STATE_MESSAGE = 1, NCHW_STATE_STATUS = 2, NCHW_STATE_HINT = 3 };

struct NchwStateLine {
    int style;
    std::string text;
};

// The findings of each section; a section without findings holds its one
// status line.  The result is the number of findings.
int Collect_State_Nachweise(std::vector<NchwStateLine>& lines);
int Collect_State_Extremierungen(std::vector<NchwStateLine>& lines);
int Collect_State_Lastkollektive(std::vector<NchwStateLine>& lines);
int Collect_State_Nachweisobjekte(std::vector<NchwStateLine>& lines);

// The same sections written into a view area from line position *y on.
int Check_State_Nachweise(int area, int* y);
int Check_State_Extremierungen(int area, int* y);
int Check_State_Lastkollektive(int area, int* y);
int Check_State_Nachweisobjekte(int area, int* y);
