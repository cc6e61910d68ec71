// toollaunch.cpp - the photo viewer, the component-selection tool and the
// plan editor from the EXEC directory with their waiting box, and the
// archive extraction with its check of the members' paths.
#include "ui/toollaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui_runtime/kwxui.h"

namespace {

int g_photo_viewer = -1;
Component_Selection g_selection;

std::string exec_path(const char *program) {
  const char *dir = KWXGetEnv("EXEC");
  if (!dir || !*dir) return std::string();
  std::string path = dir;
  if (path.back() != '/' && path.back() != '\\') path += '/';
  return path + program;
}

bool is_file(const std::string &path) {
  struct stat st;
  return !path.empty() && stat(KWXNativePath(path.c_str()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void message3(const char *title, const char *a, const char *b, const char *c) {
  Init_Message();
  if (title) Set_Message_Title(title);
  if (a) Fill_Message(a);
  if (b) Fill_Message(b);
  if (c) Fill_Message(c);
  Draw_Message();
}

void already_open(const char *what) {
  message3(nullptr, what, "ist bereits aktiv. Bitte schlie\xE1" "en Sie", "das Fenster und versuchen es erneut.");
}

// The waiting box with its row of squares while the tool's window exists.
void wait_for_window(const char *title, int length, const char *text, int text_x) {
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const int x0 = W / 2 - 130, y0 = H / 2 - 30, x1 = W / 2 + 130, y1 = H / 2 + 30;
  const int saved = Save_Screen_Rectangle(x0, y0, x1, y1);
  const int old_cursor = setMouseCursor(6);
  const int old = pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x0, y0, x1, y1);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxFrame(x0, y0, x1, y1);
  Pop_RFont(4096);
  pxText(text_x, H / 2 - 10, text);
  pxText(text_x + 1, H / 2 - 10, text);
  Push_RFont();
  const int blue = Nearest_RGB_Color(0, 128, 255);
  auto square = [&](int k, int fill, int frame) {
    const int sx = W / 2 - 110 + 23 * k, sy = H / 2;
    pxFgc(fill);
    pxRect(sx, sy, sx + 14, sy + 14);
    pxFgc(frame);
    pxFrame(sx, sy, sx + 14, sy + 14);
  };
  for (int k = 0; k < 10; ++k) square(k, Nearest_RGB_Color(255, 255, 255), blue);
  pxFlsh();
  for (int tries = 0; tries < 30 && !FindKWXWindow(title, length); ++tries) KWXSleep(100);
  for (int k = 0; FindKWXWindow(title, length); k = (k + 1) % 10) {
    square((k + 9) % 10, Nearest_RGB_Color(255, 255, 255), blue);
    square(k, blue, Nearest_RGB_Color(0, 0, 0));
    pxFlsh();
    KWXSleep(120);
  }
  pxFgc(old);
  setMouseCursor(old_cursor);
  Restore_Screen_Rectangle(saved);
  pxFlsh();
}

// A text between the guillemets, after optional white space.
void read_quoted(FILE *f, char *out) {
  int c;
  out[0] = 0;
  while ((c = std::fgetc(f)) != EOF && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
  }
  if (c != 0xAE) return;
  int n = 0;
  while ((c = std::fgetc(f)) != EOF && c != 0xAF)
    if (n < 255) out[n++] = char(c);
  out[n] = 0;
}

// Member paths that stay inside the target: relative, without a ".." part.
bool member_path_safe(const std::string &path) {
  if (path.empty()) return true;
  if (path[0] == '/' || path[0] == '\\') return false;
  if (path.size() > 1 && path[1] == ':') return false;
  std::string part;
  for (size_t i = 0; i <= path.size(); ++i) {
    const char c = i < path.size() ? path[i] : '/';
    if (c == '/' || c == '\\') {
      if (part == "..") return false;
      part.clear();
    } else {
      part += c;
    }
  }
  return true;
}

// The archiver: 7za in the EXEC directory, else the system's 7-Zip.
std::string archiver() {
  const std::string own = exec_path("7za");
  if (is_file(own)) return own;
  const char *system[] = {"/usr/bin/7za", "/usr/bin/7z", "/usr/bin/7zz"};
  for (const char *p : system)
    if (is_file(p)) return p;
  return std::string();
}

}  // namespace

void Start_Photo_Viewer(const char *argument) {
  if (g_photo_viewer > 0 && CheckKWXProcess(g_photo_viewer, 0) != 1) {
    ShowKWXProcessWindow(g_photo_viewer, 4);
    return;
  }
  const std::string path = exec_path("LUMAGRID.EXE");
  if (path.empty()) {
    message3("Installationsfehler", "Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr);
    return;
  }
  if (!is_file(path)) {
    message3("Installationsproblem", "Das KWX-Werkzeug", "- LUMAGRID -", "ist nicht installiert!");
    return;
  }
  const char *argv[] = {path.c_str(), argument ? argument : "", nullptr};
  std::fflush(nullptr);
  g_photo_viewer = KWXSpawnv(2, path.c_str(), argv);
}

Component_Selection *Select_Component(int number) {
  const char *title = "KWX - Bauteilauswahl";
  if (FindKWXWindow(title, 20)) {
    already_open("Das KWX-Werkzeug zur Auswahl von Bauteilen");
    return nullptr;
  }
  const std::string path = exec_path("Qarvinus.exe");
  if (path.empty()) return nullptr;
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  const char *argv[] = {path.c_str(), text, nullptr};
  std::fflush(nullptr);
  if (KWXSpawnv(1, path.c_str(), argv) <= 0) return nullptr;
  const int W = NPIXEL_X;
  wait_for_window(title, 20, "Bitte w\x84hlen Sie ein Bauteil aus", W / 2 - 110);
  const char *temp = KWXGetEnv("TEMP");
  if (!temp) return nullptr;
  const std::string result = std::string(temp) + "/Qarvinus.tmp";
  FILE *f = std::fopen(result.c_str(), "rb");
  if (!f) return nullptr;
  std::memset(&g_selection, 0, sizeof g_selection);
  if (std::fscanf(f, "%d%d", &g_selection.value1, &g_selection.value2) != 2) {
    std::fclose(f);
    std::remove(result.c_str());
    return nullptr;
  }
  for (int k = 0; k < 6; ++k) read_quoted(f, g_selection.texts[k]);
  if (std::fscanf(f, "%d", &g_selection.count) != 1) g_selection.count = 0;
  if (g_selection.count) read_quoted(f, g_selection.texts[6]);
  std::fclose(f);
  std::remove(result.c_str());
  return &g_selection;
}

int Run_Plan_Editor(const char *first, const char *second) {
  const char *title = "KWX - Planbearbeitung";
  if (FindKWXWindow(title, 21)) {
    already_open("Das KWX-Werkzeug zur Planbearbeitung");
    return 0;
  }
  const std::string path = exec_path("Drafmoor.exe");
  if (path.empty()) return 0;
  std::vector<const char *> argv = {path.c_str(), first ? first : ""};
  if (second) argv.push_back(second);
  argv.push_back(nullptr);
  std::fflush(nullptr);
  if (KWXSpawnv(1, path.c_str(), argv.data()) <= 0) return 0;
  wait_for_window(title, 21, "Warte auf Ende des Planerstellungsmoduls", NPIXEL_X / 2 - 130);
  return 1;
}

int Run_Plan_Editor_Simple(const char *argument) { return Run_Plan_Editor(argument, nullptr); }

int Extract_7z_Archive(const char *archive, const char *selection, const char *target) {
  if (!archive || access(archive, R_OK) != 0) return 1;
  if (!target || access(target, W_OK) != 0) return 2;
  const char *exec = std::getenv("EXEC");
  if (!exec) return 3;
  const char *temp = std::getenv("TEMP");
  if (!temp) return 4;
  const std::string tool = archiver();
  if (tool.empty()) return 5;
  const std::string protocol = std::string(temp) + "/7zprot.txt";
  const int old_cursor = setMouseCursor(6);
  // The members' paths first: one that leaves the target refuses the archive.
  const char *list_argv[] = {tool.c_str(), "l", "-slt", "-ba", archive, nullptr};
  const int lister = KWXSpawnv_To_File(0, tool.c_str(), list_argv, protocol.c_str());
  bool safe = lister > 0 && KWXProcessExitStatus(lister) == 0;
  if (safe) {
    std::ifstream in(protocol, std::ios::binary);
    for (std::string line; safe && std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.compare(0, 7, "Path = ") == 0) safe = member_path_safe(line.substr(7));
    }
  }
  int result = 5;
  if (safe) {
    const std::string out = std::string("-o") + target;
    std::vector<const char *> argv = {tool.c_str(), "e", archive};
    if (selection && *selection) argv.push_back(selection);
    argv.push_back(out.c_str());
    argv.push_back("-y");
    argv.push_back(nullptr);
    const int pid = KWXSpawnv_To_File(0, tool.c_str(), argv.data(), protocol.c_str());
    result = pid > 0 && KWXProcessExitStatus(pid) == 0 ? 0 : 5;
  }
  setMouseCursor(old_cursor);
  return result;
}
