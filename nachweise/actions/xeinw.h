// xeinw.h - the action editor's own model: actions, load-case folders, load
// cases and imperfections in four doubly linked lists (creation order), the
// id counters, the editor settings that travel in the state block, and the
// look-ups a host program uses on them.  The model is module state that
// lives in xeinw_model.cpp.
#pragma once

#include <cstdio>

inline constexpr int XEINW_NAME_LEN = 24;    // actions, load cases, imperfections
inline constexpr int XEINW_FOLDER_LEN = 31;  // folders
inline constexpr int XEINW_GROUP_LEN = 41;   // names of the alternative groups
inline constexpr int XEINW_GROUPS = 10;      // groups A..J

struct XEinw_Einwirkung {
    XEinw_Einwirkung* prev;
    XEinw_Einwirkung* next;
    char name[XEINW_NAME_LEN + 1];
    char* comment;
    int id;
    int number;
    int category;       // 1..7
    int action_type;    // 1..11
    int fatigue;        // 0/1
    int auto_kled;      // 0/1: duration class follows category and type
    int kled;           // load-duration class 0..4
    int tree_state;     // 2 open, 0 closed
    void* tree_item;
};

struct XEinw_Lastfallordner {
    XEinw_Lastfallordner* prev;
    XEinw_Lastfallordner* next;
    char name[XEINW_FOLDER_LEN + 1];
    char* comment;
    int kind;           // 0 additive, 1 alternative, 2 bridge-specific
    int bridge_type;    // 0..26 for kind 2
    int position;       // scratch: 1-based position given by whoever lists
    int tree_state;
    XEinw_Lastfallordner* parent;
    XEinw_Einwirkung* action;
    void* tree_item;
};

struct XEinw_Lastfall {
    XEinw_Lastfall* prev;
    XEinw_Lastfall* next;
    char name[XEINW_NAME_LEN + 1];
    char* comment;
    char label[36];
    int id;
    int number;
    int type;           // 1 additive, 2 alternative, 999 to be split
    int group;          // 1..10 (A..J) for type 2
    int load_count;
    int host_mark;
    void* userdata;
    XEinw_Lastfallordner* folder;
    XEinw_Einwirkung* action;
    void* tree_item;
};

struct XEinw_Member {
    int lastfall;       // load-case number
    double factor;
};

struct XEinw_Imperfektion {
    XEinw_Imperfektion* prev;
    XEinw_Imperfektion* next;
    char name[XEINW_NAME_LEN + 1];
    char* comment;
    char label[36];
    int id;
    int number;
    int kind;           // 1 manual, 2 eigenvalue
    int member_count;
    int reserved;
    int eigenmode;
    double eccentricity;
    double creep;
    void* userdata;
    XEinw_Member* members;
    void* tree_item;
};

// The model as a whole (one instance, see XEinw_Model()).
struct XEinw_State {
    XEinw_Einwirkung *ew_first, *ew_last;
    XEinw_Lastfallordner *lo_first, *lo_last;
    XEinw_Lastfall *lf_first, *lf_last;
    XEinw_Imperfektion *im_first, *im_last;
    int ew_count, lo_count, lf_count, im_count;
    int ew_last_id, lf_last_id, im_last_id;
    XEinw_Einwirkung* cur_ew;
    XEinw_Lastfallordner* cur_lo;
    XEinw_Lastfall* cur_lf;
    XEinw_Imperfektion* cur_im;
    int display_code;       // 0..5
    int view_flags;         // bit 0 manual, bit 1 eigenvalue imperfections
    char group_names[XEINW_GROUPS][3 + XEINW_GROUP_LEN + 1];  // "A: name"
    int sel_ew, sel_lf, sel_im;
    int comment_options[4];
    int fatigue_option;
    int kled_option;
    char sheet_name[50];
    int lf_limit;
    char program_name[44];
    int last_action_type;   // type for the next new action
    int unassigned_selected;  // the tree's group "Lastfälle ohne Nachweis" is selected
};

XEinw_State& XEinw_Model();

// --- creation and freeing --------------------------------------------------------
XEinw_Einwirkung* New_XEinw_Einwirkung();
XEinw_Lastfallordner* New_XEinw_Lastfallordner();
XEinw_Lastfall* New_XEinw_Lastfall();
XEinw_Imperfektion* New_XEinw_Imperfektion();
void Report_Einwirkung_Alloc_Failure();
void Report_Ordner_Alloc_Failure();
void Report_Lastfall_Alloc_Failure();
void Report_Imperfektion_Alloc_Failure();
// Unlinking (the record stays allocated) and freeing of single records.
void Unlink_XEinw_Einwirkung(XEinw_Einwirkung* e);
void Unlink_XEinw_Lastfallordner(XEinw_Lastfallordner* o);
void Unlink_XEinw_Lastfall(XEinw_Lastfall* l);
void Unlink_XEinw_Imperfektion(XEinw_Imperfektion* m);
void Free_XEinw_Einwirkung(XEinw_Einwirkung* e);
void Free_XEinw_Lastfallordner(XEinw_Lastfallordner* o);
void Free_XEinw_Lastfall(XEinw_Lastfall* l);
void Free_XEinw_Imperfektion(XEinw_Imperfektion* m);
void Free_Belastungsstruktur();

// Extension points of the application; in this system they create nothing.
void* New_Lastfall_Userdata();
void* New_Imperfektion_Userdata();
void* Free_Lastfall_Userdata(void* data);
void* Free_Imperfektion_Userdata(void* data);
void Einwirk_Empty_Hook(FILE* file);

// Fills a name field: cut to width and padded with blanks to exactly width.
void XEinw_Set_Name(char* field, const char* text, int width);
// Highest number of a list + 1 (1 for an empty list); kind 0 actions,
// 1 load cases, 2 imperfections.
int XEinw_Next_Number(int kind);

// --- settings --------------------------------------------------------------------
void Set_XEinw_View_Options(int display_code, int view_flags);
void Update_Auto_KLED();
int Auto_KLED_Of(int category, int action_type);
int Folder_Type_Code(const XEinw_Lastfallordner* folder);
int Count_Lastfallordner_Of_Type(int code);
int Count_XEinw_Lastfaelle_In_Ordnertyp(int code);
void Set_XEinw_Sheet_Name(const char* text);
void Set_XEinw_Comment_Options(int actions, int folders, int cases, int imperfections);
void Set_XEinw_Fatigue_Option(int flag);
void Set_XEinw_KLED_Option(int flag);
void Set_XEinw_Program_Limit(int limit, const char* program);
// Name of an alternative group 1..10 without its "A: " prefix.
const char* Get_XEinw_Group_Name(int group);
void Set_XEinw_Group_Name(int group, const char* name);

// --- host queries (kind 1 load cases, 2 imperfections) -------------------------------
XEinw_Einwirkung* Get_XEinw_Einwirkung(int position);
int Count_XEinw_Objects(int kind);
void Get_XEinw_Counts(int* actions, int* cases, int* imperfections);
int Find_XEinw_Position(int kind, int id);
int Get_XEinw_Id_At(int kind, int position);
int Get_XEinw_Id_By_Number(int kind, int number);
int Get_XEinw_Number(int kind, int id);
void* Find_XEinw_Object(int kind, int id);
XEinw_Einwirkung* Find_XEinw_Einwirkung_By_Id(int id);
int Get_XEinw_Einwirkung_Index(const XEinw_Einwirkung* e);  // 0-based, -1 for none
int Get_XEinw_Lastfall_Label(int id, char* label, int* number, int* type, int* group);
int Get_XEinw_Imperfektion_Label(int id, char* label, int* number, int* kind);
void* Get_XEinw_Lastfall_Userdata(int id);
void* Get_XEinw_Imperfektion_Userdata(int id);
const char* Get_XEinw_Einwirkung_Comment(int id);
const char* Get_XEinw_Lastfall_Comment(int id);
const char* Get_XEinw_Imperfektion_Comment(int id);
int Get_XEinw_Lastfall_Einwirkung_Id(int lastfall_id);
int Get_XEinw_Einwirkung_Info(int id, int* number, int* category, int* action_type);
int Get_XEinw_Ordner_Position(const XEinw_Lastfallordner* folder);
XEinw_Lastfallordner* Find_XEinw_Ordner(int position);
int Add_XEinw_Lastfall(int action_position, const char* name, int load_count);
void Remove_XEinw_Lastfall(int id, int mode);
void Mark_XEinw_Lastfall(int id);
void Set_Lastfall_Load_Counter(int (*callback)(int lastfall_id));
void Update_Lastfall_Load_Counts();
int Has_Lastfall_Load_Counter();
int Set_XEinw_Selected_Einwirkung(int id);
int Set_XEinw_Selected_Lastfall(int id);
int Set_XEinw_Selected_Imperfektion(int id);
int Get_XEinw_Selected_Einwirkung();
int Get_XEinw_Selected_Lastfall();
int Get_XEinw_Selected_Imperfektion();

// --- string lists (xeinw_lists.cpp) ---------------------------------------------------
struct XEinw_Einwirkung_Colour {
    int colour;
    XEinw_Einwirkung* action;  // none for the entry "(keine Zuordnung)"
};
// "%3d" of every number (kind 1 load cases, 2 imperfections), optionally a
// last entry "neu" in red; answers the count of objects.
int Fill_XEinw_Number_List(int kind, int list, int activity, int with_new);
// The same with "%d: %s" (number and trimmed name).
int Fill_XEinw_Label_List(int kind, int list, int activity);
// A module-owned array (the previous one is freed): all actions in black,
// with with_none a last entry for no assignment in dark red.
XEinw_Einwirkung_Colour* Build_Einwirkung_Colorlist(int* count, int with_none);

// --- export to the check editor (xeinw_export.cpp) ------------------------------------
// Fills the check editor's selectable-object lists; with only_loaded set
// only load cases with loads are handed over.
void Export_Belastungsstruktur(int only_loaded);

// --- deleting and renumbering (xeinw_delete.cpp) ------------------------------------
void Delete_Ordner_Contents(XEinw_Lastfallordner* folder);
void Propagate_Ordner_Einwirkung(XEinw_Lastfallordner* folder);
// Numbers the load cases of the folder's subtree from next on; answers the next free number.
int Number_Ordner_Lastfaelle(XEinw_Lastfallordner* folder, int next);
void Sort_XEinw_Lastfaelle();
// Renumbers the chosen kinds in tree order, starting with 1.
void Renumber_XEinw_Objects(int actions, int cases, int imperfections);
// Delete one object with what hangs on it and make its neighbour current.
void Delete_XEinw_Einwirkung(XEinw_Einwirkung* e);
void Delete_XEinw_Ordner(XEinw_Lastfallordner* o);
void Delete_XEinw_Lastfall(XEinw_Lastfall* l);
void Delete_XEinw_Imperfektion(XEinw_Imperfektion* i);
int Delete_Lastfaelle_Ohne_Einwirkung();
int Confirm_Delete_Lastfall();
// Deletes the current object after the question; 1 when something was deleted.
int Delete_Current_Object();

// --- actions section (xeinw_sect.cpp) -------------------------------------------------
// Writes the model at the file's position; 1 unless the stream shows an error.
int XEinw_Write_Einwirk_Section(FILE* file);
// Empties the model and reads the section; what was read before a damaged
// line stays.  1 when the section was read to its end, 0 otherwise.
int XEinw_Read_Einwirk_Section(FILE* file);
// Headerless mode of the library of saved schemes: no keyword line, the
// version given here.
void Set_XEinw_Headerless(int on, int version);
int XEinw_Headerless(int* version);
