// The application's entries to the action editor: the whole action set, an
// action or a load case of the application, and the editor's set-up (the
// offered load schemes and the display options).
#pragma once

struct ActionExt;
struct LoadCaseExt;

// Each answers 1 when the editor changed the action set; the object tree is
// then rebuilt.
int Edit_Actions();
int Edit_Action(ActionExt* action);
int Edit_LoadCase(LoadCaseExt* load_case);
// Offered load schemes and the editor's display code and view flags.
void Set_Up_Action_Editor();
