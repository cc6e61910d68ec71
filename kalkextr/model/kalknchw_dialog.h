// The action editor as a load dialog calls it: the exchange positioned on
// the dialog's action and load case, and the refilled selection lists.
#pragma once
#include "kalkextr/model/loadcase.h"

// Runs the action editor on the dialog's current action and load case;
// afterwards the lists (handles not negative) are refilled, the indices
// stored and the current choice follows the editor.  The editor's answer.
int Edit_Einwirkungen_Lastfaelle(int action_list, int case_list, Einwirkung** einwirkung, Lastfall** lastfall,
                                 int* action_index, int* case_index);
