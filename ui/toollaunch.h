// toollaunch.h - the environment's tools started from the EXEC directory (the
// photo viewer, the component-selection tool, the plan editor), the archive
// extraction, and the user-comment sheet with the writing of a comment into
// an output list.  Every tool is started through the UI runtime with an
// argument vector, never through a command interpreter.
#pragma once
#include <cstdio>

// The result of Select_Component (one module record, overwritten by each call).
struct Component_Selection {
  int value1, value2;
  int count;
  char texts[7][256];  // the seventh only when count is not 0
};

void Start_Photo_Viewer(const char *argument);
Component_Selection *Select_Component(int number);
// 1 when the plan editor ran, 0 when it could not be started.
int Run_Plan_Editor(const char *first, const char *second);
int Run_Plan_Editor_Simple(const char *argument);
// 0 on success; 1 archive unreadable, 2 target not writable, 3 no EXEC, 4 no
// TEMP, 5 the archiver failed, could not be started, or the archive holds a
// member whose path leaves the target directory (nothing is extracted then).
int Extract_7z_Archive(const char *archive, const char *selection, const char *target);

// The comment sheet: a new heap text when the user confirmed (the old one
// freed), else the old one.
char *Edit_User_Comment(char *text, const char *title);
void Print_User_Comment(FILE *list, const char *text);
void Print_Comment_Text(FILE *list, const char *text);
