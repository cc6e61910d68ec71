// qimport_work: the working file of the imported special sections
// ("MOLT.EIN" after the component prefix), one block per section in the
// cross-section program's input notation, labelled #Q<number>.  The
// line-model reader of the thin-walled analysis finds a section's block by
// that label.  Rewritten through a temporary file after every list change.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "kalkextr/profil/qimport.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/own_file.h"

namespace {

// A count read from a block is held to the lines the text still has.
int Held_Count(int n) {
  const int left = Remaining_Imported_Section_Lines();
  return n < 0 ? 0 : n > left ? left : n;
}

char g_file_name[101] = "MOLT.EIN";

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

void Write_Fem_Line(FILE* f, const QImportSection* r) {
  double v[10] = {};
  int code = 0;
  if (Find_Imported_Section_Block(r, "FEMVALUES", nullptr)) {
    const char* line = Next_Imported_Section_Line();
    int n = 0;
    int got = line ? std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &n, &v[0], &v[1], &v[2], &v[3], &v[4],
                                 &v[5], &v[6], &v[7], &v[8], &v[9])
                   : 0;
    if (got == 11 && n >= 10) code = 44;
    else if (got >= 3 && n >= 2) code = 12;
    else if (got >= 2 && n >= 1) code = 4;
  }
  double out[8] = {};
  if (code == 44) {
    out[0] = v[0];
    out[1] = v[1];
    for (int i = 0; i < 6; ++i) out[2 + i] = v[4 + i];
  } else if (code == 12) {
    out[0] = v[0];
    out[1] = v[1];
  } else if (code == 4) {
    out[0] = v[0];
  }
  std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", code, out[0], out[1], out[2], out[3], out[4], out[5], out[6],
               out[7]);
}

void Write_Line_Model(FILE* f, const QImportSection* r, int newer) {
  int n = 0;
  if (!Find_Imported_Section_Block(r, "NODES", &n)) {
    std::fprintf(f, " -1\n");
    return;
  }
  n = Held_Count(n);
  std::fprintf(f, " %d /\n", n);
  for (int i = 0; i < n; ++i) {
    const char* line = Next_Imported_Section_Line();
    int k = 0;
    double y = 0, z = 0;
    if (line) std::sscanf(line, "%d%lf%lf", &k, &y, &z);
    std::fprintf(f, " %d %f %f /\n", k, y, z);
  }
  int m = 0;
  if (!Find_Imported_Section_Block(r, "LINES", &m)) {
    std::fprintf(f, " -1\n");
    return;
  }
  m = Held_Count(m);
  std::fprintf(f, " %d /\n", m);
  for (int i = 0; i < m; ++i) {
    const char* line = Next_Imported_Section_Line();
    int k = 0, a = 0, b = 0;
    double t = 0;
    if (line) std::sscanf(line, "%d%d%d%lf", &k, &a, &b, &t);
    std::fprintf(f, " %d %d %d %f /\n", k, a, b, t);
  }
  if (newer != 1) return;
  if (!Find_Imported_Section_Block(r, "NEWLINES", nullptr)) {
    std::fprintf(f, " -1\n");
  } else {
    // The NEWLINES block has no count of its own: one row per line.
    const int nl = Held_Count(m);
    std::fprintf(f, " %d /\n", nl);
    const double rad = M_PI / 180.0;
    for (int i = 0; i < nl; ++i) {
      const char* line = Next_Imported_Section_Line();
      int f1 = 0, f2 = 0, f3 = 0, s4 = 0, s5 = 0, f9 = 0, s14 = 0;
      double f6 = 0, f7 = 0, f8 = 0, f10 = 0, f11 = 0, f12 = 0, f13 = 0, f15 = 0, f16 = 0;
      if (line)
        std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &f1, &f2, &f3, &s4, &s5, &f6, &f7, &f8, &f9,
                    &f10, &f11, &f12, &f13, &s14, &f15, &f16);
      std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", f9, f1, f2, f3, f6, f7, f8, f10, f11, f12, f13,
                   f15 * rad, f16 * rad);
    }
  }
  Write_Fem_Line(f, r);
}

void Write_Polygons(FILE* f, const QImportSection* r) {
  int p = 0;
  if (!Find_Imported_Section_Block(r, "POLYS", &p)) {
    std::fprintf(f, " -1\n");
    return;
  }
  p = Held_Count(p);
  std::fprintf(f, " %d /\n", p);
  for (int i = 0; i <= p; ++i) {
    const char* line = Next_Imported_Section_Line();
    int c = 0;
    if (line) std::sscanf(line, "%d", &c);
    c = Held_Count(c);
    std::fprintf(f, " %d /\n", c);
    for (int j = 0; j < c; ++j) {
      line = Next_Imported_Section_Line();
      int k = 0;
      double y = 0, z = 0, s = 0;
      if (line) std::sscanf(line, "%d%lf%lf%lf", &k, &y, &z, &s);
      std::fprintf(f, " %d %f %f %f /\n", k, y, z, s);
    }
  }
}

}  // namespace

int Is_Newer_Molt_Installed() {
  const char* exec = KWXGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  std::string dir = exec;
  if (dir.back() != '/' && dir.back() != '\\') dir += '/';
  dir += "9T-MOLT/";
  return Exists(dir + "Q.EXE") && Exists(dir + "Sorbakule.exe") ? 1 : 0;
}

void Set_Sonderquerschnitt_File_Name(const char* text) {
  if (text) std::snprintf(g_file_name, sizeof g_file_name, "%s", text);
}

FILE* Open_Sonderquerschnitt_File(const char* mode) { return Open_Workfile(g_file_name, mode); }

int Write_Sonderquerschnitt_File() {
  const char* target = Workfile_Name(g_file_name);
  std::string path = target ? target : "";
  std::string tmp = path + ".tmp";
  FILE* f = path.empty() ? nullptr : Open_Own_Temporary(tmp.c_str(), "w");
  if (!f) {
    Init_Message();
    Set_Message_Title("Dateier\x94" "ffnungsfehler:");
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    Draw_Message();
    return 0;
  }
  int newer = Is_Newer_Molt_Installed();
  int count = Count_Imported_Sections();
  for (int i = 1; i <= count; ++i) {
    const QImportSection* r = Get_Imported_Section_By_Number(i);
    std::fprintf(f, "\n#Q%06d\n", i);
    std::fprintf(f, " %d %d /\n", r->kind, newer);
    std::fprintf(f, " '%s' /\n", r->name);
    // A section whose text holds a number that is infinite, not a number
    // or out of range gets no model: its block is then refused as unreadable.
    if ((r->kind == 1 || r->kind == 2) && !Imported_Section_Numbers_Sane(r)) std::fprintf(f, " -1\n");
    else if (r->kind == 1) Write_Line_Model(f, r, newer);
    else if (r->kind == 2) Write_Polygons(f, r);
  }
  bool ok = std::ferror(f) == 0;
  ok = std::fclose(f) == 0 && ok;
  ok = ok && Put_Own_File_In_Place(tmp.c_str(), path.c_str()) == 0;
  if (!ok) Remove_Own_Temporary(tmp.c_str());
  return ok ? 1 : 0;
}
