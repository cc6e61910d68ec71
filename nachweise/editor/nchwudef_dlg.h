// nchwudef_dlg.h - the dialog that generates a user-defined extremisation
// rule's rows from a chosen rule, basis, limit state and combination.
#pragma once

struct NchwNachweis;
struct NchwExtremierung;

// Answers 0; the rule's rows and parameters change when the user generates.
int Edit_Udef_Extremierung(NchwNachweis* check, NchwExtremierung* rule);
