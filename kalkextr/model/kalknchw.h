// Exchange of the action set and the check group with the editors: the
// current action set and check group the application keeps, the settings
// the exchange reads, the reader hooks of the action section, and the
// exchanges themselves (exchange file, in-process or separate editor).
#pragma once
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

// The current action set and check group.  The application owns them; the
// section readers and the exchanges replace or change them.
extern Einwirkungsgruppe* Current_Einwirkungsgruppe;
extern Nachweisgruppe* Current_Nachweisgruppe;

// Settings of the exchange, set by the application.
struct Exchange_Settings {
    int view_type;               // design-code view of the action editor
    int view_mask;               // views offered with request flag 0x20 (bits 0-5)
    int einwirk_request_flags;   // request flags for the action editor
    int nachweis_request_flags;  // request flags for the check editor
    int options;                 // 0x4 snow, 0x8 detail points, 0x10/0x20 annex buttons, 0x40 wording
    char catalogue[260];         // check-type catalogue of the design code
    int lf_code_count;           // load-case kind codes offered to the action editor
    int lf_codes[16];
    int folder_code_count;       // folder codes offered to the action editor
    int folder_codes[16];
    int nad_mode;                // national-annex mode, 0 none
    int (*edit_detail_points)(); // hook for editing detail check points, or null
    int purge_options;           // handed to Purge_Einwirkungen after reading the action section
    int (*nad_selection)(int mode);  // the national-annex selection (mode 0: none first), or null
};
Exchange_Settings* Get_Exchange_Settings();

// Application callbacks of the action-section reader; each null until set.
// The three creators stand in for the model's creators (table kind 0); the
// per-load hook is called for every load whose load case moved to another action.
struct Einwirk_Reader_Hooks {
    Einwirkung* (*create_einwirkung)(int type, int category, int subtype, int number, int id,
                                     const char* name);
    Lastfallgruppe* (*create_gruppe)(int type, int value, int number, int id, const char* name,
                                     Einwirkung* owner, Lastfallgruppe* parent);
    Lastfall* (*create_lastfall)(int type, int number, int id, const char* name, Einwirkung* owner,
                                 Lastfallgruppe* gruppe);
    void (*moved_load)(LastfallLast* last);
};
void Set_Einwirk_Reader_Hooks(const Einwirk_Reader_Hooks* hooks);  // null: none
const Einwirk_Reader_Hooks* Get_Einwirk_Reader_Hooks();
