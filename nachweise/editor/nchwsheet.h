// nchwsheet.h - the module state that the check editor sheet shares with
// its tree, its four panels and its dialogs: whether the sheet is up, its
// frame, the tree and panel rectangles, the argument-derived locks, the
// delete lock, the selected numbers and the item handles of the panel
// controls, which the sheet creates once and the panels fill and switch.
#pragma once

struct TreeView;
struct TreeViewItem;

struct NchwSheet {
    int up;                          // the editor sheet is defined and shown
    int x0, y0, x1, y1;              // sheet frame
    int tx0, ty0, tx1, ty1;          // tree rectangle
    int px0, py0, px1, py1;          // panel rectangle
    TreeView* tree;
    TreeViewItem* root;
    int selected[4];                 // check, extremisation, collective, rule numbers (-1 none)
    int lock_new_check, lock_new_extr, lock_new_lkom, lock_rules;
    int lists_locked;                // argument bit 0x80
    int (*filter)(int type_id);      // check-type filter, null for none
    int delete_lock;
    int lkom_table_mode;             // 0..3, kept for the run

    // Check panel (codes 13 to 24) and its description area.
    double check_number;
    char check_name[64];
    int check_active;
    int sel_choice[3];
    int check_items[12];             // codes 13..24
    int desc_area;
    int desc_escape;
    // Extremisation panel (codes 25 to 30).
    double extr_number;
    char extr_name[64];
    int extr_mode;
    int extr_items[5];               // codes 25..29
    int extr_area, extr_escape;
    double extr_cells[200][5];
    int extr_col_enabled[5];
    // Load-collective panel (codes 31 to 42).
    double lkom_number;
    char lkom_name[64];
    int lkom_items[11];              // codes 31..41
    int lkom_area, lkom_escape;
    double lkom_cells[400][4];
    int lkom_col_enabled[4];
    // Generation-rule panel (codes 43 to 46).
    double rule_number;
    char rule_name[64];
    int rule_items[4];
    int shown;                       // 0 none, 1 check, 2 extremisation, 3 collective, 4 rule, 5 empty
};

NchwSheet& Nchw_Sheet();

// Drawing helpers of the panels (screen coordinates).
void Nchw_Clear_Rect(int x0, int y0, int x1, int y1);
void Nchw_Text(int x, int y, const char* text);
void Nchw_Bold_Text(int x, int y, const char* text);   // drawn twice, one pixel apart
void Nchw_Message(const char* const* lines, int count);
// The trimmed "%d: %s" of a number and a name (module buffer).
const char* Nchw_Item_Text(int number, const char* name);
// Whether the check's type admits extremisation rules / load collectives in
// the editor's linear calculation mode.
int Nchw_Admits_Extremierung(const struct NchwNachweis* check);
int Nchw_Admits_Lastkollektiv(const struct NchwNachweis* check);
