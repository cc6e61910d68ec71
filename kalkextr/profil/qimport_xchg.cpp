// qimport_xchg: the exchange file of the cross-section program, its start
// and the reading of its answer.
#include "kalkextr/profil/qimport_xchg.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb_method.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/process.h"
#include "platform/own_file.h"

namespace {

// Exchanges cross-sections with an external program, and turns nodes and lines supplied by a
// caller into the same file format. A run sends the record's text out in the exchange file, waits
// for the program and parses whatever file is there afterwards. The writers instead produce the
// file themselves and pass it through that same reader, so both routes end in an imported-section
// record checked in one place. They share one path, built from the work file prefix and the
// current file name, so one exchange overwrites the file of the one before.
char g_caller[101] = "9T-GLIN";
char g_file_name[101] = "XPRT.TMP";
bool g_newlines = false;
// -1 means not asked yet; the first query stores its result here, so a later installation goes
// unnoticed until the next start.
int g_newer = -1;
int g_sorbakule = -1;
std::string g_path;

// Largest exchange file taken in: far beyond any section of 100 lines.
constexpr long kMaxExchangeBytes = 16L << 20;

// Only a regular file counts; a directory of the same name does not.
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// <EXEC>/9T-MOLT/, empty when EXEC is not set.
std::string Molt_Dir() {
  const char* exec = KWXGetEnv("EXEC");
  if (!exec || !*exec) return std::string();
  std::string dir = exec;
  if (dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir + "9T-MOLT/";
}

// Brings a record to the state that marks a failed read: no text, kind 0, empty name.
void Clear_Answer(QImportSection* r) {
  Set_Imported_Section_Text(r, nullptr, 0);
  r->kind = 0;
  std::memset(r->name, 0, sizeof r->name);
}

// The name between the quote marks of an OBJECT block, exactly 24
// characters; false otherwise.
bool Quoted_Name(FILE* f, char out[25]) {
  int c;
  while ((c = std::fgetc(f)) != EOF && c != 0xAE) {
  }
  if (c == EOF) return false;
  int n = 0;
  while ((c = std::fgetc(f)) != EOF && c != 0xAF && c != '\n') {
    if (n >= 24) return false;
    // The limit is tested before storing, so n ends at 24 at most and the terminator still fits
    // into out[24].
    out[n++] = static_cast<char>(c);
  }
  out[n] = 0;
  return c == 0xAF && n == 24;
}

// Reading uses plain fopen, while writing goes through Open_Own_File.
FILE* Open_Exchange(const char* mode) {
  return mode && mode[0] == 'r' ? std::fopen(Get_QImport_Exchange_Path(), mode)
                                : Open_Own_File(Get_QImport_Exchange_Path(), mode);
}

// A non-null result does not prove a good read: when the file is refused, the new record is still
// returned, with kind 0 and no text.
QImportSection* Read_Into_New_Record() {
  QImportSection* r = New_Imported_Section();
  if (r) Read_QImport_Exchange_File(r);
  return r;
}

void Write_Header(FILE* f, const char* name, int object) {
  if (!name || !*name) name = CurOb_Basicname();
  if (!name || !*name) name = "QImport";
  // The object number goes out together with its predecessor: 5 gives "1 4 5", and anything below
  // 1 becomes 1001 and gives "1 1000 1001".
  const int n = object < 1 ? 1001 : object;
  std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, n - 1, n);
  // Pads and cuts to exactly 24 characters, the only length Quoted_Name accepts; "Box" is followed
  // by 21 blanks.
  std::fprintf(f, "\xAE%-24.24s\xAF\n", name);
}

}  // namespace

// The pointer refers to g_path, which each call assigns anew, so a caller that needs the path for
// longer has to copy it.
const char* Get_QImport_Exchange_Path() {
  // Named from the whole identifier, as every file of the component, so
  // that components of one folder never exchange through the same file.
  g_path = std::string(Get_Workfile_Prefix() ? Get_Workfile_Prefix() : "") + g_file_name;
  return g_path.c_str();
}

// Null keeps the previous name; text beyond 100 characters is cut off.
void Set_QImport_Caller_Name(const char* text) {
  if (text) std::snprintf(g_caller, sizeof g_caller, "%s", text);
}

void Set_QImport_Exchange_File_Name(const char* text) {
  if (text) std::snprintf(g_file_name, sizeof g_file_name, "%s", text);
}

void Enable_QImport_Newlines() {
  g_newlines = true;
  DWQB_Switch_Extended_Geometry_On();
}

int Use_QImport_Newlines() {
  // The installed version is not looked up until the extended exchange has been switched on.
  if (!g_newlines) return 0;
  if (g_newer < 0) g_newer = Is_Newer_Molt_Installed();
  return g_newer;
}

int Is_Sorbakule_Installed() {
  if (g_sorbakule < 0) {
    const std::string dir = Molt_Dir();
    g_sorbakule = !dir.empty() && Exists(dir + "Sorbakule.exe") ? 1 : 0;
  }
  return g_sorbakule;
}

QImportSection* Run_QImport(int mode, QImportSection* record) {
  const std::string dir = Molt_Dir();
  const std::string program = dir + "Q.EXE";
  // An empty directory must be caught first, as the program name would otherwise be a bare
  // "Q.EXE", looked up in the current folder.
  if (dir.empty() || !Exists(program)) {
    Init_Message();
    Set_Message_Title("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(21, '\xDF').c_str());
    Fill_Message("Das Programm 9T-MOLT");
    Fill_Message("ist nicht verf\x81gbar.");
    Draw_Message();
    return nullptr;
  }
  const std::string path = Get_QImport_Exchange_Path();
  const std::string mode_text = std::to_string(mode);
  // Removes the file of an earlier exchange, which would otherwise be taken for the answer of this
  // run if the program wrote nothing.
  std::remove(path.c_str());
  // Text goes out only if its kind shares a bit with the mode: a record of kind 1 is not sent for
  // mode 2. The length counts the terminating zero, so 1 means empty text and length - 1 bytes are
  // written.
  if (record && (record->kind & mode) && record->text && record->length > 1) {
    if (FILE* f = Open_Own_File(path.c_str(), "w")) {
      std::fwrite(record->text, 1, static_cast<size_t>(record->length - 1), f);
      std::fclose(f);
    }
  }
  // The entries point into local strings, which have to stay alive and unchanged until the spawn
  // call is over.
  const char* argv[] = {program.c_str(), mode_text.c_str(), path.c_str(), g_caller,
                        Use_QImport_Newlines() == 1 ? "1" : "0", nullptr};
  Init_Message();
  Set_Message_Title("    Warte auf");
  Fill_Message("    9T-MOLT");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  KWXSpawnv(0, program.c_str(), argv);
  Quit_Message();
  if (!Exists(path)) return record;
  // A record is created only once there is a file to read, so a run without a result adds no empty
  // one.
  if (!record) record = New_Imported_Section();
  if (record) Read_QImport_Exchange_File(record);
  return record;
}

void Read_QImport_Exchange_File(QImportSection* record) {
  if (!record) return;
  // Clearing comes first, so every early return below leaves an empty record and not the previous
  // section.
  Clear_Answer(record);
  FILE* f = Open_Exchange("rb");
  if (!f) return;
  char line[256];
  bool object = false;
  // The keyword starts a line; a long line is read on in pieces.
  bool at_start = true;
  while (std::fgets(line, sizeof line, f)) {
    if (at_start && std::strncmp(line, "OBJECT", 6) == 0) {
      object = true;
      if (!std::strchr(line, '\n')) {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
      }
      break;
    }
    // A line of 300 characters arrives in two pieces; the second does not follow a line break, so
    // an OBJECT at its beginning is not taken for the keyword.
    at_start = std::strchr(line, '\n') != nullptr;
  }
  int kind = 0, a = 0, b = 0;
  char name[25];
  // The name is filled in only when all of these tests succeed; it is used further down only if
  // text was allocated, which requires ok.
  const bool ok = object && std::fscanf(f, "%d %d %d", &kind, &a, &b) == 3 && Quoted_Name(f, name);
  long size = -1;
  if (ok && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  char* text = nullptr;
  size_t n = 0;
  // Goes back to the beginning because the record keeps the whole file, including what precedes
  // OBJECT.
  if (ok && size >= 0 && size <= kMaxExchangeBytes && std::fseek(f, 0, SEEK_SET) == 0) {
    text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (text) {
      n = std::fread(text, 1, static_cast<size_t>(size), f);
      text[n] = 0;
    }
  }
  std::fclose(f);
  if (!text) return;
  record->kind = kind;
  std::snprintf(record->name, sizeof record->name, "%s", name);
  // The length passed on includes the terminator, matching the length - 1 that Run_QImport writes.
  // The buffer still belongs to this function and is freed next.
  Set_Imported_Section_Text(record, text, static_cast<int>(n) + 1);
  std::free(text);
  if (record->text && !Imported_Section_Numbers_Sane(record)) {
    Clear_Answer(record);
    PrintMessage("%s", "Die Querschnittsdatei von 9T-MOLT\nenth\x84lt ung\x81ltige Zahlen !!!");
    return;
  }
  // Without text, the kind and name already entered must go too, or the record would look filled.
  if (!record->text) Clear_Answer(record);
}

namespace {

// The NODES and LINES blocks of an exchange file from the node and line
// records of the callbacks (a line with its mean thickness); false when a
// callback fails or writing fails.
template <class Node, class Line>
bool Write_Nodes_And_Lines(FILE* f, int n_nodes, int n_lines, Node node, Line line) {
  bool ok = std::fprintf(f, "\nNODES %d\n", n_nodes) > 0;
  for (int i = 0; ok && i < n_nodes; ++i) {
    // Zeroed for each node, so a field the callback leaves alone is written as 0 and not as the
    // value of the node before.
    QImportNodeRecord n{};
    ok = node(i, &n) && std::fprintf(f, "%d %.6lg %.6lg\n", n.number, n.y, n.z) > 0;
  }
  ok = ok && std::fprintf(f, "\nLINES %d\n", n_lines) > 0;
  for (int i = 0; ok && i < n_lines; ++i) {
    int k = 0, a = 0, e = 0;
    double t = 0;
    ok = line(i, &k, &a, &e, &t) && std::fprintf(f, "%d %d %d %.6lg\n", k, a, e, t) > 0;
  }
  return ok;
}

}  // namespace

QImportSection* Write_QImport_Lines(const QImportLinesSource* s) {
  if (!s || s->n_nodes <= 0 || s->n_lines <= 0 || !s->node || !s->line) return nullptr;
  FILE* f = Open_Exchange("w");
  if (!f) return nullptr;
  Write_Header(f, s->name, s->object);
  bool ok = Write_Nodes_And_Lines(
      f, s->n_nodes, s->n_lines,
      [s](int i, QImportNodeRecord* n) { return s->node(i, &n->number, &n->y, &n->z, s->user); },
      [s](int i, int* k, int* a, int* e, double* t) { return s->line(i, k, a, e, t, s->user); });
  // The file is closed even after a failure, and a failing close also counts, since buffered
  // output may only reach the disk then.
  ok = std::fclose(f) == 0 && ok;
  return ok ? Read_Into_New_Record() : nullptr;
}

QImportSection* Write_QImport_Newlines(const QImportNewlinesSource* s) {
  if (!s || s->n_nodes <= 0 || s->n_lines <= 0 || !s->node || !s->line) return nullptr;
  FILE* f = Open_Exchange("w");
  if (!f) return nullptr;
  Write_Header(f, s->name, s->object);
  bool ok = Write_Nodes_And_Lines(
      f, s->n_nodes, s->n_lines, [s](int i, QImportNodeRecord* n) { return s->node(i, n, s->user); },
      [s](int i, int* k, int* a, int* e, double* t) {
        QImportLineRecord l{};
        if (!s->line(i, &l, s->user)) return 0;
        *k = l.number, *a = l.start, *e = l.end, *t = (l.t_a + l.t_e) / 2;
        return 1;
      });
  ok = ok && std::fprintf(f, "\nNEWLINES\n") > 0;
  // The line callback runs a second time for every index, after the pass for LINES, so it must
  // give the same data on both calls.
  for (int i = 0; ok && i < s->n_lines; ++i) {
    QImportLineRecord l{};
    ok = s->line(i, &l, s->user) &&
         std::fprintf(f,
                      "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                      l.number, l.start, l.end, l.t_a, l.t_e, l.sagitta, l.code, l.r_left_a,
                      l.r_right_a, l.r_left_e, l.r_right_e, l.angle_a, l.angle_e) > 0;
  }
  ok = ok && std::fprintf(f, " -1\n") > 0;
  if (ok && s->fem) {
    QImportFemRecord fem{};
    ok = s->fem(&fem, s->user) != 0;
    if (ok) {
      std::fprintf(f, "%d", fem.count);
      // Limits the loop to the ten elements of the values array, whatever count the callback
      // reports.
      const int n = std::clamp(static_cast<int>(fem.count), 0, 10);
      for (int i = 0; i < n; ++i) std::fprintf(f, " %.6lg", fem.values[i]);
      ok = std::fprintf(f, "\n") > 0;
    }
  }
  ok = std::fclose(f) == 0 && ok;
  return ok ? Read_Into_New_Record() : nullptr;
}

namespace {

int Copy_Node(int i, QImportNodeRecord* out, void* user) {
  const auto* s = static_cast<const QImportSectionSource*>(user);
  // Returning 0 makes the writer stop and give null, so a missing node array fails the export.
  if (i < 0 || i >= s->n_nodes || !s->nodes) return 0;
  *out = s->nodes[i];
  return 1;
}

int Copy_Line(int i, QImportLineRecord* out, void* user) {
  const auto* s = static_cast<const QImportSectionSource*>(user);
  if (i < 0 || i >= s->n_lines || !s->lines) return 0;
  *out = s->lines[i];
  return 1;
}

int Copy_Fem(QImportFemRecord* out, void* user) {
  const auto* s = static_cast<const QImportSectionSource*>(user);
  *out = QImportFemRecord{};
  out->count = s->fem->count;
  const int n = std::clamp(static_cast<int>(s->fem->count), 0, 10);
  for (int i = 0; i < n; ++i) out->values[i] = s->fem->values[i];
  return 1;
}

}  // namespace

QImportSection* Export_QImport_Section(const QImportSectionSource* section) {
  if (!section) return nullptr;
  // Copy_Fem is passed only when fem exists and has a positive count, which is why it can use the
  // pointer without a test. The const_cast serves the void* parameter alone; the callbacks cast
  // back to const.
  QImportNewlinesSource s{section->name, section->object, section->n_nodes, section->n_lines,
                          Copy_Node, Copy_Line,
                          section->fem && section->fem->count > 0 ? Copy_Fem : nullptr,
                          const_cast<QImportSectionSource*>(section)};
  return Write_QImport_Newlines(&s);
}
