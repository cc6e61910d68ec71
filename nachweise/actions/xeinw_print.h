// xeinw_print.h - the print of the load structure into an output list:
// group names, the tree of actions, folders and load cases with how each is
// superposed, and the imperfections.
#pragma once

#include "nachweise/actions/xeinw.h"

#include <cstdio>

void Print_Belastungsstruktur(FILE* file);
// How the elements of a container are superposed (none: an action's top
// level); static buffer valid until the next call.
const char* Get_Ordner_Overlay_Text(const XEinw_Lastfallordner* folder);
const char* Get_Bridge_Type_Label(int bridge_type);
// The rows of one folder and its subtree at a depth (1: child of an action),
// while a print is in progress.
void Print_Ordner_Level(int last, XEinw_Lastfallordner* folder, int depth);
