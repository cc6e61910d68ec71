// exportmodel.h - the action and check model as the export file sees it: the
// lookup of a parameter set's load combination (kind and ID) in the model,
// the numbers and names its descriptions and sort order use, and the hook
// tables with which the model's text sections are written into the export
// (no application parts of actions, load cases, check groups and checks;
// every load-collective group written as the list of its collectives).
#pragma once
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/kwxexport.h"

// Installs the hooks of this model into the export library
// (Set_KWXExport_Model_Hooks).
void Install_KWXExport_Model(void);

int KWXExport_Find_Loadcomb(int kind, int id, Einwirkungsgruppe* actions, Nachweisgruppe* checks, void** owner,
                            void** item);
int KWXExport_Describe_Loadcomb(int kind, const void* owner, const void* item, KWXExport_Loadcomb_Info* info);

const Lastfall_Hooks* Get_KWXExport_Lastfall_Hooks(void);
const Nachweis_Hooks* Get_KWXExport_Nachweis_Hooks(void);
