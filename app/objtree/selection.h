// selection.h - picking in the views of the main window and the selection
// that it builds: the callbacks of the span, node and action-title pick
// types, the selection calls that the section list and the loads make of
// the shell, and the reset of the whole selection.
#pragma once

struct Activity;

int Pick_Span(void *copy, int x, int y);
int Pick_Node(void *copy, int x, int y);
int Pick_Action_Title(void *title, int x, int y);

// Hands every selected object to its type's pick callback as a rubber band
// would (which takes it out of the selection).
void Notify_Activities(void);

// Removes every selection entry together with the object's own reference;
// all counts become 0 and the system view is redrawn.
void Reset_Selection(void);

// The shell's counts of selected point loads, line loads and imperfections
// from the loads' own counts.
void Sync_Load_Selection_Counts(void);

// An entry of a span or a node leaves the selection: its kind's count drops.
void Remove_Section_Activity(Activity *entry);

// Installs the pick callbacks (the loads' through their own registration)
// and what the section list asks of the shell.
void Install_Selection_Hooks(void);

// The selection and pick entries of the loads' editing calls.
struct Load_Edit_Hooks;
void Fill_Load_Selection_Hooks(Load_Edit_Hooks *hooks);
