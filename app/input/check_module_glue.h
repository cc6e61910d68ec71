// check_module_glue.h - the application's side of the check module: the
// creation callbacks through which the actions and load cases the module
// makes while reading get this program's application part, and the reading
// and writing of the checks block through them.
#pragma once

#include <cstdio>

struct Einwirkung;
struct Lastfall;
struct Lastfallgruppe;
struct Nachweis;

// What the hooks were last installed with.
struct Check_Module_State {
    int installed;
    int file_version;    // of the input file at installation
    int check_version;   // check-data version of the input file at installation
    int has_file_version;  // 1 when the file version is greater than 0
    int init_count;      // times the check editor model was initialised here
    int (*second_order)(const Nachweis* check);
};
const Check_Module_State& Get_Check_Module_State();

// Installs the callbacks unless they are installed for the current file
// version and check-data version; a change of either initialises the check
// editor model again.
void Install_Check_Module_Hooks();
// Takes the callbacks out of the check module and forgets the versions.
void Remove_Check_Module_Hooks();

// The checks of the input file; 1 on success, 0 on failure.
int Read_Checks_With_Hooks(FILE* file);
// Reads into the existing check group when there is one.
int Reread_Checks_With_Hooks(FILE* file);
// 1 when there is no check group, else the check group's writer.
int Write_Checks(FILE* file);

// The module's creators; an action or load case carries its application
// part from the start, and one that cannot be made leaves none behind.
Einwirkung* Create_Einwirkung_Hook(int type, int category, int subtype, int number, int id,
                                   const char* name);
Lastfallgruppe* Create_Lastfallgruppe_Hook(int type, int value, int number, int id,
                                           const char* name, Einwirkung* owner,
                                           Lastfallgruppe* parent);
Lastfall* Create_Lastfall_Hook(int type, int number, int id, const char* name, Einwirkung* owner,
                               Lastfallgruppe* gruppe);

// The model's creators the hooks call; tests put failing ones in.
struct Check_Module_Creators {
    Einwirkung* (*einwirkung)(int type, int category, int subtype, int number, int id,
                              const char* name, int kind, void* data);
    Lastfall* (*lastfall)(int type, int number, int id, const char* name, int kind, void* data,
                          Einwirkung* einwirkung, Lastfallgruppe* gruppe);
};
void Set_Check_Module_Creators(const Check_Module_Creators* creators);  // null: the model's

// A model load linked to an application load: the model object it comes
// from, its type flags (1 point load, 2 line load) and the application load.
struct Load_Link {
    void* source;            // a LastfallLast, or null
    const int* type_flags;
    void* load;              // PointLoad or LineLoad
};
// The application load learns the action of the source's load case.
void Link_Load_Action_Hook(const Load_Link* link);

