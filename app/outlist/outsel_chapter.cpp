// Chapter headings of the input-data part of the output list.
#include "app/outlist/outsel_chapter.h"

#include "app/outlist/outsel.h"

namespace {
OutputChapterState g_chapter = {0, nullptr, 0};
}

OutputChapterState* Output_Chapter_State() { return &g_chapter; }

void Set_Output_Chapter(const char* title) {
  g_chapter.chapterTitle = title;
  g_chapter.headingWritten = 0;
}

void Set_Print_Item_Selected(int item, int flag) { Set_Output_Selected(0, item, flag); }

void Write_Pending_Chapter_Heading(FILE* file) {
  if (!file) {
    g_chapter.headingWritten = 0;
    return;
  }
  if (g_chapter.headingWritten || !g_chapter.chapterTitle) return;
  std::fputs("#CONTENTS\n", file);
  std::fprintf(file, " %s\n\n", g_chapter.chapterTitle);
  g_chapter.headingWritten = 1;
}

int Begin_Output_Chapter(FILE* file, int item) {
  if (!Is_Output_Selected(0, item)) return 0;
  Write_Pending_Chapter_Heading(file);
  return 1;
}
