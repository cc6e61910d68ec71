// usercomment.cpp - the sheet on which the user writes a free comment (a
// text editor item on a view area with three picture buttons), and the
// writing of a comment into an output list with its logo.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graftool/qujoxprn.h"
#include "platform/graphics_tools/jox_layout.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/toollaunch.h"
#include "ui/viewarea.h"
#include "ui/wraptext.h"

namespace {

int g_centre_x = -1, g_centre_y = -1;

bool nothing_to_print(const char *text) {
  return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void print_wrapped(FILE *list, const char *text, int width) {
  const int old = Get_Wrapped_Text_Width();
  Set_Wrapped_Text_Width(width);
  Pop_RFont(4096);
  QJOX_beginText();
  Write_Wrapped_Text(list, text);
  QJOX_breakParagraph();
  QJOX_finishText(list);
  Push_RFont();
  Set_Wrapped_Text_Width(old);
}

}  // namespace

char *Edit_User_Comment(char *text, const char *title) {
  if (g_centre_x < 0) g_centre_x = NPIXEL_X / 2, g_centre_y = NPIXEL_Y / 2;
  int width = 600;
  if (NPIXEL_X < 650) width = NPIXEL_X - 50;
  if (width >= NPIXEL_Y - 49) width = NPIXEL_Y - 50;
  int x0 = g_centre_x - width / 2, y0 = g_centre_y - 200, x1 = x0 + width, y1 = y0 + 400;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  g_centre_x = (x0 + x1) / 2, g_centre_y = (y0 + y1) / 2;
  const size_t length = text ? std::strlen(text) : 0;
  const size_t room = std::max<size_t>(5000, 4 * length);
  char *buffer = static_cast<char *>(std::calloc(room + 1, 1));
  if (!buffer) return text;
  if (text) std::memcpy(buffer, text, length);   // room >= length, the rest is zero
  else std::strcpy(buffer, "\n");
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 10, 1);
  const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Create_Scrollable_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int w = 0, h = 0;
  Get_View_Area_Size(area, &w, &h);
  const int sheet_colour = Get_View_Area_Color(area);
  Add_Bitmap_File_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, sheet_colour);
  Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, BLACK_CI, 0);
  int choice = 0;
  const char *hints[3] = {"abbrechen", "Hilfe", "best\x84tigen"};
  for (int k = 0; k < 3; ++k)
    Add_Picture_Button_to_View_Area(area, w - 120 + 40 * k, 15, 36, 36, "Glory3.bmp", 36 * k, sheet_colour, 0,
                                    hints[k], k + 1, &choice, nullptr);
  Add_Text_Editor_to_View_Area(area, 5, 60, w - 5, h - 5, buffer, int(room), BLACK_CI, WHITE_CI, 1, nullptr);
  Show_View_Area(area);
  for (;;) {
    choice = 0;
    const int code = Edit_Prop_Sheet();
    if (code == 2) break;
    if (code == 0 && KWXUI_Input_Used_Up()) break;
    Edit_View_Area(area);
    if (choice == 2) Helpview("USER_COMMENT");
    if (choice == 3) {
      char *copy = static_cast<char *>(std::malloc(std::strlen(buffer) + 1));
      if (copy) {
        std::strcpy(copy, buffer);
        std::free(text);
        text = copy;
      }
      break;
    }
    if (choice == 1) break;
  }
  Close_View_Area(area);
  Undefine_Prop_Sheet();
  std::free(buffer);
  return text;
}

void Print_User_Comment(FILE *list, const char *text) {
  if (!list || nothing_to_print(text)) return;
  JOX_setFlags(list, 16777216);
  JOX_setFlags(list, 134217728);
  JOX_setFlags(list, 512);
  JOX_storeYPosition(list, 1);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
             list);
  JOX_pushMargins(list);
  JOX_setMarginsCM(list, 1, 1.4, 0);
  JOX_restoreYPosition(list, 1);
  print_wrapped(list, text, 600);
  JOX_popMargins(list, 1048576);
  JOX_setYPositionCM(list, 4, 0);
  JOX_setFlags(list, 33554432);
}

void Print_Comment_Text(FILE *list, const char *text) {
  if (!list || nothing_to_print(text)) return;
  JOX_setFlags(list, 16777216);
  JOX_setFlags(list, 134217728);
  JOX_setFlags(list, 512);
  print_wrapped(list, text, 675);
  JOX_setFlags(list, 33554432);
}
