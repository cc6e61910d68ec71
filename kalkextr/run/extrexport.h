// Export protocol of a check run: the export header objects of the points
// and nodes, the start and end steps of every check per point with the side
// file "EXND.TMP", and the check part of the component's export file.
#pragma once
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrrun.h"

struct KWXExportObject;

int Write_Export_Point_Header(int point);
int Write_Export_Node_Header(int node);
int Write_Support_Point_Header(int point);

int Start_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int Begin_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int End_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* result, void* user,
                           int index);
int Begin_Export_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);

int Open_Export_Side_File();
int Close_Export_Side_File();
int Export_Side_Flags(int point);
int Select_Export_Side_Section(int point, int mask);
int Print_Export_Side_Heading(int point, const char* text);

int Write_EX2_Export_File();
// The export objects as last filled (for the hooks and tests).
const KWXExportObject* Get_Export_Point_Object();
const KWXExportObject* Get_Export_Node_Object();
