// xeinw_gen.h - what every load-scheme generator shares: one run's running
// numbers and id bases, object creation with padded names, counts turned
// into object numbers, and the alternative groups of the building schemes.
#pragma once

#include "nachweise/actions/xeinw.h"

struct XEinw_Generator {
    int actions = 0;      // running numbers of this run
    int cases = 0;
    int imperfections = 0;
    int action_base = 0;  // ids continue after these so that ids stay unique
    int case_base = 0;
    int group = 0;        // last alternative group given out
    bool failed = false;  // a creation failed: nothing more is made
};

// Resets the id counters and prepares a run.
void Begin_XEinw_Generation(XEinw_Generator& g);
// Number of objects a count asks for: ceil(c) for c > 0, else 0.
int Lastschema_Count(double c);
XEinw_Einwirkung* Gen_Einwirkung(XEinw_Generator& g, const char* name, int category, int action_type);
XEinw_Lastfallordner* Gen_Ordner(XEinw_Generator& g, const char* name, int kind, int bridge_type,
                                 XEinw_Lastfallordner* parent, XEinw_Einwirkung* action);
XEinw_Lastfall* Gen_Lastfall(XEinw_Generator& g, const char* name, XEinw_Einwirkung* action,
                             XEinw_Lastfallordner* folder, int type = 1, int group = 1);
XEinw_Imperfektion* Gen_Imperfektion(XEinw_Generator& g, const char* name);
// Takes the next alternative group and names it; 0 when all ten are used.
int Gen_Alternative_Group(XEinw_Generator& g, const char* text);
