// shell_state.h - the main window's module state (one instance for the run)
// and the small requests every editor makes of it: redraw a view, mark the
// model changed.  The main-window loop reads and clears these fields once
// per turn.
#pragma once

// One field of the status line (screen pixels).
struct StatusField {
    int x0, y0, x1, y1;
};
constexpr int STATUS_FIELD_MAX = 10;

// Bits of the state flags.
constexpr int SHELL_RESULTS_STALE = 1;    // results are out of date
constexpr int SHELL_REBUILD_SYSTEM = 2;   // the drawn system must be rebuilt

// Bits of the tree flags.
constexpr int TREE_MODEL_CHANGED = 1;
constexpr int TREE_REBUILD = 2;
constexpr int TREE_REDRAW_MARKS = 4;
constexpr int TREE_SWITCH = 8;

struct ShellButtonHooks {
    void (*build)(int x, int y);      // builds the button bar on the main sheet
    void (*update)(int activity);     // once per turn: the edit button's activity
    int (*picture_area_1)();          // command code 18; answers a code to dispatch, 0 none
    int (*picture_area_2)();          // command code 19
    int (*take_pressed)();            // a picture button a script pressed: its code, 0 none
};

struct ViewPanelSet;

// The parts of the component's window layout (ShellState::layout_cut).
constexpr int LAYOUT_SPLIT = 1;
constexpr int LAYOUT_TREE = 2;

struct ShellState {
    int state_flags;            // SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM
    int relayout;               // the sheet run ends and the layout is computed anew
    int tree_flags;             // TREE_* requests towards the object tree
    int repaint_mask;           // views to redraw at the end of the turn
    int auto_calc;              // bound to "Berechnung\nautomatisch"
    int split_size;             // height of the system view, pixels
    int tree_width;             // width of the object-tree panel, 0 = collapsed
    // The component's layout where the screen cut it (LAYOUT_* bits): the
    // split and tree width it had before, which a save keeps; a drag of
    // the user's since the last layout takes what it made instead.
    int layout_cut, layout_by_user;
    int kept_split_size, kept_tree_width;
    int selected_result;        // entry of the result list
    int system_visible, result_visible;
    int system_scroll, result_scroll;
    int min_width, min_height;
    int max_width, max_height;  // -1 = no limit
    int main_rect[4], system_rect[4], result_rect[4], tree_rect[4];
    StatusField status_fields[STATUS_FIELD_MAX];
    int system_area, result_area, splitter_area, tree_bar_area;   // escape areas, -1 none
    int system_scroll_area, result_scroll_area, system_slider, result_slider;
    int result_list, auto_calc_button, calc_button;               // -1 when absent
    int result_list_count;
    int edit_button_activity;   // 1 or -1
    int mouse_x, mouse_y;       // kept between sheet runs
    int selected[5];            // sections, supports, point loads, line loads, imperfections
    ShellButtonHooks buttons;
    const char* default_input_name;   // "BRELS.INP" once the application is initialised
    // Panel groups set by the result-item table: the system view, the result
    // list's system entry, load cases and actions (null until then).
    const ViewPanelSet* system_group;
    const ViewPanelSet* system_entry_group;
    const ViewPanelSet* loadcase_group;
    const ViewPanelSet* action_group;
};

ShellState& Shell_State();

// A write of the component's files that failed (after its message): the
// program then ends with a non-zero status, as after a failed calculation
// (Note_Calculation_Failure).
void Note_Write_Failure();
int Failure_Noted();

// Puts every field to its value before the application is initialised.
void Reset_Shell_State(int screen_width, int screen_height);

// ORs the views of the kind into the repaint mask: 0 system view, 1 result
// window, 2 both, -2 everything with the tree, any other kind the two views
// and the tree switch.
void Request_Redraw(int kind);

// Activity of the command "ausgewählte Objekte bearbeiten": 1 while anything
// is selected, else -1.  With reset the remembered state is cleared first.
// Answers nonzero when the activity changed.
int Update_Edit_Button_State(int reset);
