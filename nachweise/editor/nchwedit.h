// nchwedit.h - the check editor sheet "Verwaltung der Nachweise": the tool
// bar, the check tree, the panels of the current object and the loop that
// dispatches their commands; and the host side of the editor: host
// buttons, the collective limit, the editor state record and the small
// services that hosts call.
#pragma once

struct NchwArgs;
struct NchwEditorState;

// 1 when the user left with "Ende Nachweise", 0 otherwise (also when the
// catalogue cannot be read or no actions or load cases exist).
int Edit_Nachweise(NchwArgs* args);
int Edit_Nachweise_Default();

// Host buttons (at most 4, kept for the run).
void Add_Nachweis_Host_Button(const char* bitmap, const char* text, int (*callback)());
int Nchw_Host_Button_Count();
const char* Nchw_Host_Button_Bitmap(int i);
const char* Nchw_Host_Button_Text(int i);
void Run_Nchw_Host_Button(int i);

void Set_Lkom_Limit_Warning(int limit, const char* program);
void Warn_Lkom_Limit();

int Get_Nachweis_Editor_State(NchwEditorState* state);
int Set_Nachweis_Editor_State(const NchwEditorState* state);
void Get_Material_Factors_Timber(double* persistent, double* seismic, double* accidental);
void Write_Material_Factors_File(const char* name);
void Renumber_Nachweis_Objects(int old_number, int new_number, int phase, int object_kind);
