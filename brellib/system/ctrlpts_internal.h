// ctrlpts_internal.h - what the control-point sources share among themselves:
// the list record, the standard option sets and the position helpers.
#pragma once

#include "brellib/system/ctrlpts.h"

struct CtrlPtList {
    ControlPoint *head, *tail;
    int count;
};

struct CtrlPtState {
    int node_set[CTRLPT_OPTION_COUNT];
    int section_set[CTRLPT_OPTION_COUNT];
};
extern CtrlPtState g_ctrlpt_state;

CtrlPtList &CtrlPt_List(void);
bool CtrlPt_Module_On(void);
ControlPoint *CtrlPt_Make(int kind);
void CtrlPt_Append(CtrlPtList &list, ControlPoint *point);
void CtrlPt_Free_List(CtrlPtList &list);
// Beam coordinate of a section point (s not limited).
double CtrlPt_Beam_X(const ControlPoint *point, const BeamSection *section);
// Position from the section start with s limited to 0 .. length.
double CtrlPt_Limited_Position(const ControlPoint *point, const BeamSection *section);
// The eighteen options that the check run gets for a point, by print mode.
const int *CtrlPt_Check_Options(const ControlPoint *point, int *buffer);
