// kwxshow.cpp - showing a table, text file or text in the table sheet, the
// key poll with a question, and closing what the library holds open.
#include <cstring>

#include "kwxlib/kwxui.h"
#include "kwxlib/workfile.h"
#include "kwxlib/workfile_internal.h"
#include "platform/input_read.h"

namespace {

const char kTableHeader[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const char kTableEnd[] = "#END_OF_TEXT\n";

int g_frame[12];
bool g_frame_filled = false;

void fill_frame() {
  if (g_frame_filled) return;
  const KWXUIHooks *h = Get_KWX_UI_Hooks();
  int w = h->screen_width(), ht = h->screen_height();
  const int values[12] = {768, 20, 20, w - 21, ht - 21, (w - 1) / 2, (ht - 1) / 2, 0, 1, 0, 0, 0};
  std::memcpy(g_frame, values, sizeof g_frame);
  g_frame_filled = true;
}

}  // namespace

void Show_Table_File(const char *path, const char *title) {
  const char *t = title ? title : "";
  FILE *f = path ? Open_Regular_File(path, "r") : nullptr;
  if (!f) {
    KWX_Print_Message("Fehler beim Anzeigen der Tabelle \"%s\"", t);
    return;
  }
  fill_frame();
  int shown = Get_KWX_UI_Hooks()->show_table(f, t, g_frame);
  std::fclose(f);
  if (!shown) KWX_Print_Message("Fehler beim Anzeigen der Tabelle \"%s\"", t);
}

void Show_Text_File(const char *path, const char *title) {
  char temp[KWX_MAX_PATH + 1];
  FILE *src = path ? Open_Regular_File(path, "r") : nullptr;
  FILE *out = src ? Create_Temp_Stream(temp, "w") : nullptr;
  if (!out) {
    if (src) std::fclose(src);
    KWX_Print_Message("Fehler beim Anzeigen der Datei %s", path ? path : "");
    return;
  }
  std::fputs(kTableHeader, out);
  char piece[200];
  while (std::fgets(piece, sizeof piece, src)) {
    std::fputc(' ', out);
    std::fputs(piece, out);
  }
  std::fputs(kTableEnd, out);
  std::fclose(out);
  Show_Table_File(temp, title);
  std::remove(temp);
  std::fclose(src);
}

void Show_Text(const char *text, const char *title) {
  char temp[KWX_MAX_PATH + 1];
  FILE *out = Create_Temp_Stream(temp, "w");
  if (!out) {
    KWX_Print_Message("Fehler beim Anzeigen des Textes \"%s\"", title ? title : "");
    return;
  }
  std::fputs(kTableHeader, out);
  if (text && *text) {
    std::fputc(' ', out);
    for (const char *p = text; *p; ++p) {
      std::fputc(*p, out);
      // A blank opens every following line, but not after the final newline:
      // that would put a blank in front of the closing line.
      if (*p == '\n' && p[1]) std::fputc(' ', out);
    }
    if (text[std::strlen(text) - 1] != '\n') std::fputc('\n', out);
  }
  std::fputs(kTableEnd, out);
  std::fclose(out);
  Show_Table_File(temp, title);
}

int Ask_On_Key(const char *question, int key) {
  const KWXUIHooks *h = Get_KWX_UI_Hooks();
  int answer = -1;
  while (h->hitkey() >= 0) {
    if (h->getkey() == key) answer = h->ask_yes_no(question ? question : "");
  }
  return answer;
}

void Close_All_Files(void) {
  Get_KWX_UI_Hooks()->close_all_pictures();
  Close_All_Temp_Files();
}
