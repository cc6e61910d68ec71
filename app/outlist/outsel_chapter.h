// Chapter headings of the input-data part of the output list: a chapter's
// "#CONTENTS" heading is written once, right before its first selected
// item, so chapters without a selected item get no heading.
#pragma once

#include <cstdio>

struct OutputChapterState {
  int headingWritten;
  const char* chapterTitle;  // null: no heading is written
  int steelPictureWritten;
};

// The chapter state of the input-data writers.
OutputChapterState* Output_Chapter_State();
// A change of chapter: the new title (null for none), heading not written.
void Set_Output_Chapter(const char* title);

// Switches a print item on or off (used for items older input files lack).
void Set_Print_Item_Selected(int item, int flag);
// 0 when the print item is not selected; else writes the pending heading
// (a null file only clears the heading flag) and answers 1.
int Begin_Output_Chapter(FILE* file, int item);
// The heading half of Begin_Output_Chapter, without the selection test.
void Write_Pending_Chapter_Heading(FILE* file);
