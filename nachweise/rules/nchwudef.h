// nchwudef.h - user-defined extremisation rules: the row computation from a
// chosen superposition rule, basis, limit state and combination over the
// marked actions or load cases (also used by the automatic rules and the
// generator's standard factors), the national-annex adjustment of psi_dom,
// row comparison, the accidental and seismic tests of a rule and psi2.
#pragma once

#include "nachweise/model/nchwmodel.h"

struct NchwEinwirkungEntry;

NchwExtrRow* Build_Udef_Extremierung(NchwNachweis* check, int* count, int rule, int basis, int limit_state,
                                     int combination, int variant);
void Apply_Lasttabellen_Switches(int basis, NchwExtrRow* rows, int count);
int Compare_Extremierung_Rows(const NchwExtrRow* a, int na, const NchwExtrRow* b, int nb);
int Extremierung_Has_Sonderlast(const NchwExtremierung* rule);
int Extremierung_Has_Erdbeben(const NchwExtremierung* rule);
// The action and kmod recorded by the last successful test of each kind.
const NchwEinwirkungEntry* Nchw_Test_Action();
double Nchw_Sonderlast_Kmod();
double Nchw_Erdbeben_Kmod();
double Get_Psi2_DIN1055(const NchwEinwirkungEntry* action);
double Get_Psi2_Eurocode(const NchwEinwirkungEntry* action);
void Show_Red_Entry_Message(const NchwTyp* typ);

// Quiet flag (no messages) and North-German-plain mode.
void Set_Udef_Quiet(int on);
int Get_Udef_Quiet();
void Set_Udef_NdT_Mode(int on);
