// nchwupdate.h - bringing the checks up to date after a change of design
// code, national annex or global settings: standard rows recomputed,
// automatic extremisation rules rebuilt, generation rules run again and
// object selections cleaned.
#pragma once

struct NchwNachweis;

int Update_Nachweis_Factors();
int Update_Nachweise();
void Build_Auto_Extremierungen(NchwNachweis* check);
int Nachweis_Uses_Auto_Extremierungen(const NchwNachweis* check);
// Copies the national annex's factors into the factor sets, then updates.
void Apply_NAD_EC0_Factors();
