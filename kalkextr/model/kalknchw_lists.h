// Selection lists of actions and load cases for the load dialogs and the
// imperfection editor: filling property-sheet string lists, the filtered
// getters and indices behind them, and the question about an invalid load case.
#pragma once
#include "kalkextr/model/loadcase.h"

// Flags: 1 numbers, 2 names in the entry texts; 0x10000 leaves out the
// imperfection action (its load cases), 0x20000 lists only it (them).
enum : int {
    LIST_NUMBERS = 1,
    LIST_NAMES = 2,
    LIST_NO_IMPERFECTIONS = 0x10000,
    LIST_ONLY_IMPERFECTIONS = 0x20000,
};

int Fill_Einwirkung_Stringlist(int list, const Einwirkungsgruppe* set, const Einwirkung* selected, int flags);
int Fill_Lastfall_Stringlist(int list, const Einwirkung* einwirkung, const Lastfall* selected, int flags);
Einwirkung* Get_Einwirkung_Filtered(int n, const Einwirkungsgruppe* set, int flags);
Lastfall* Get_Lastfall_Filtered(int n, const Einwirkung* einwirkung, int flags);
int Index_of_Einwirkung_Filtered(const Einwirkungsgruppe* set, const Einwirkung* einwirkung, int flags);
int Index_of_Lastfall_Filtered(const Einwirkung* einwirkung, const Lastfall* lastfall, int flags);
// 1 when both are given; else asks whether to go on editing: -1 yes, 0 no.
int Ask_Invalid_Lastfall(const Einwirkung* einwirkung, const Lastfall* lastfall);
