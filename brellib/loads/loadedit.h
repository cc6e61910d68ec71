// loadedit.h - creating, editing, unifying, deleting and picking line loads,
// imperfections and point loads: the entry points behind the shell's choosers
// of new and selected objects and behind clicks on drawn loads.  The dialogs,
// the selection list, the pick registry and the redraw of drawn copies are
// the application shell's; they are reached through Load_Edit_Hooks.
#pragma once

#include <cstddef>

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"

// Calls into the shell for editing and picking; every entry may be null (a
// missing dialog answers 0, a missing registry answers type 0).
struct Load_Edit_Hooks {
    int (*open_line_load_dialog)(LineLoad *load, int mode);    // 1, 0 or -1
    int (*open_point_load_dialog)(PointLoad *load, int mode);
    int (*register_pick_type)(int (*callback)(void *object), std::size_t handle_offset);
    Activity *(*add_activity)(int pick_type, void *object);
    void *(*first_activity_of_type)(int pick_type);
    void *(*next_activity_of_type)(void);
    int (*is_in_mark_list)(const void *object);
    void (*add_to_mark_list)(void *object);
    void (*update_edit_button_state)(void);
    int (*is_double_click)(void);
    // every drawn copy of a master in its selection colour (1: the highlight)
    void (*redraw_copies)(void *master, int highlight);
};
void Set_Load_Edit_Hooks(const Load_Edit_Hooks *hooks);   // null: none

// Dialog modes: 1 new line or point load, 2 new imperfection, 0 one load,
// -1 every selected load of the kind.
int LLoad_Edit(LineLoad *load, int mode);
int SLoad_Edit(PointLoad *load, int mode);
int LLoad_Create_New(void);
int Imperfection_Create_New(void);
int SLoad_Create_New(void);
void LLoad_Edit_Selected(void);
void Imperfection_Edit_Selected(void);
void SLoad_Edit_Selected(void);
void LLoad_Delete(LineLoad *load);
void SLoad_Delete(PointLoad *load);

void Register_LLoad_Pick_Types(void);
void Register_SLoad_Pick_Types(void);
// Pick types: 0 line-load tag, 1 line-load body, 2 point-load tag, 3 point-load body.
int Get_Load_Pick_Type(int which);
int LLoad_Body_Clicked(LineLoad *copy);
int SLoad_Body_Clicked(PointLoad *copy);
int Open_LLoad_Tag_on_DoubleClick(LineLoad *copy);
int Open_LoadCase_on_DoubleClick(PointLoad *copy);

// Colour indices of the load dialogs: black, light grey, none, yellow, ivory, navy.
void Init_LLoad_Dialog_Colours(void);
void Init_SLoad_Dialog_Colours(void);
const int *Get_Load_Dialog_Colours(void);
