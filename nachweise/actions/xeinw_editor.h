// xeinw_editor.h - the action editor sheet "Verwaltung der Einwirkungen":
// the state that the sheet, its tree and its property panels share while
// the sheet runs (the call's arguments with their lists, the delete lock,
// the tree and its group items, the sheet's place), the values that new
// objects take over, and the editor's entry points.
#pragma once

#include "kalkextr/model/einwsect.h"
#include "nachweise/actions/xeinw.h"

struct TreeView;
struct TreeViewItem;

inline constexpr int XEINW_LIST_MAX = 16;

struct XEinw_Editor {
    // The call's argument record, its lists resolved to their defaults.
    int flags = 0;
    int protected_ew = -1, protected_lf = -1, protected_im = -1;
    int display_codes[XEINW_LIST_MAX] = {0, 1, 2, 3, 4, 5};
    int display_count = 6;
    int lf_types[XEINW_LIST_MAX] = {1, 2};
    int lf_type_count = 2;
    int folder_kinds[XEINW_LIST_MAX] = {0, 1, 2};
    int folder_kind_count = 3;
    // 1: the current object cannot be deleted.
    int delete_lock = 0;
    // What new objects take over (the action type lives in the model).
    int last_lf_type = 1;
    int last_group = 1;
    int last_folder_kind = 0;
    // The hint about eigenvalue imperfections was shown in this run.
    int eigen_hint_shown = 0;
    // Remembered centre of the sheet (-1: the screen centre).
    int cx = -1, cy = -1;
    // The sheet while it runs.
    int running = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int panel_x0 = 0, panel_y0 = 0, panel_x1 = 0, panel_y1 = 0;
    TreeView* tree = nullptr;
    TreeViewItem* root = nullptr;
    TreeViewItem* imperfections = nullptr;  // group "Imperfektionen"
    TreeViewItem* unassigned = nullptr;     // group "Lastfälle ohne Nachweis"
    int tree_x0 = 0, tree_y0 = 0, tree_x1 = 0, tree_y1 = 0;
    // The host's import callback (command "Lastfälle importieren").
    void (*import_callback)(int, int, int) = nullptr;
};

XEinw_Editor& XEinw_Editor_State();

// Resolves an argument record (none: the defaults) into the editor state.
void XEinw_Take_Args(const EinwirkArgs* args);
// Position of a value in a list, -1 when absent.
int XEinw_List_Position(const int* list, int count, int value);

// The editor sheet; 1 when the user ended with "Bearbeitung beenden".
int Edit_Einwirkungen(EinwirkArgs* args);
int Edit_Einwirkungen_Default();

// Commands of the sheet that other dialogs share.
void Renumber_Objects();
void Show_State_Check();
void Show_Lastfall_Overview();
void Edit_Alternative_Group_Names();
void Edit_XEinw_View_Options();
const char* Get_Alternative_Group_Name(int index);
int Set_Alternative_Group_Name(int index, const char* text);
void Set_Lastfall_Import_Callback(void (*callback)(int, int, int));
void Run_Laststruktur_Wizard();

// Library of saved load schemes "Einwirk.def" in the DRAM directory.
struct EinwirkDefEntry {
    int number;
    int version;
    long offset;  // just after the entry's "#"
    char name[32];
};
inline constexpr int EINWIRK_DEF_MAX = 33;
int Index_Einwirk_Def();
int Einwirk_Def_Count();
const EinwirkDefEntry* Einwirk_Def_Entry(int index);
// The file operations of the library dialog; each answers 1 when the file
// was changed (or the model loaded) and leaves the old library whole when
// anything fails.
int Save_Einwirk_Def(const char* name);
int Load_Einwirk_Def(int index);
int Rename_Einwirk_Def(int index, const char* name);
int Delete_Einwirk_Def(int index);
void Edit_Einwirk_Library();
