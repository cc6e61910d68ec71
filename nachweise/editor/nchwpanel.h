// nchwpanel.h - the panels of the check editor sheet: the check panel with
// the description of its check type, the empty panel, the options dialog
// "Nachweisoptionen", the panels of an extremisation rule, a load
// collective and a generation rule, and the description card of a check
// type that the new-check dialog shows.
#pragma once

struct NchwNachweis;
struct NchwExtremierung;
struct NchwLastkollektiv;
struct NchwLkomRule;
struct NchwTyp;

// The controls, made once when the sheet opens (panel origin x, y).
void Build_NchwNachweis_Controls(int x, int y);
void Build_NchwExtremierung_Controls(int x, int y);
void Build_NchwLastkollektiv_Controls(int x, int y);
void Build_NchwLkomRule_Controls(int x, int y);
// Closes the view areas of the panels (the sheet is going).
void Close_Nchw_Panel_Areas();

void Show_NchwNachweis_Panel(NchwNachweis* check);
void Hide_NchwNachweis_Panel();
void Show_Nchw_Empty_Panel();
void Draw_NchwTyp_Description();
void Draw_NchwTyp_Card(int x0, int y0, int x1, int y1, int n);
int Edit_Nachweis_Options(NchwTyp* typ, int* values);

void Show_NchwExtremierung_Panel(NchwExtremierung* rule);
void Show_NchwLastkollektiv_Panel(NchwLastkollektiv* lkom);
void Show_NchwLkomRule_Panel(NchwLkomRule* rule);
void Hide_NchwExtremierung_Panel();
void Hide_NchwLastkollektiv_Panel();
void Hide_NchwLkomRule_Panel();
void Set_NchwExtremierung_Factor_Mode(int mode);
// Hides whichever panel is shown.
void Hide_Nchw_Panels();

// The edited tables back into the current rule / collective (codes 30, 42).
void Take_NchwExtremierung_Table();
void Take_NchwLastkollektiv_Table();
// Material and combination texts of the description.
const char* Nchw_Material_Text(NchwTyp* typ);
// Redraws the panel of the current extremisation rule if one is shown.
void Redraw_Extremierung_Panel();
