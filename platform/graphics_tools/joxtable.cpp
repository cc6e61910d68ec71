// Output-list tables: reading the table block and the table sheet.
#include "platform/graphics_tools/joxtable.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/joxview/jox_text.h"
#include "platform/ui_runtime/kwxui.h"

namespace {
bool Read_Line(FILE* f, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line->size() < 100000) *line += char(c);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}
// Counts above this are no table of the output list.
constexpr long kMaxLines = 100000;

// The whole line as integers; false for anything else in it.
bool Numbers(const std::string& line, std::vector<long>* out) {
  const char* p = line.c_str();
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return true;
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) return false;
    out->push_back(v);
    p = end;
  }
}
// One row of the table at the left end (x, y) of its base line, in the
// current font: the list's escapes are styles here as in the printed list
// (bold and headings drawn twice a pixel apart, underlined runs with a line
// under them); tabs are blanks.
void Draw_Row(int x, int y, const std::string& row) {
  const RFontMetrics m = RFont_Metrics(Get_RFont());
  for (joxview::Run& run : joxview::styledCp850Runs(row)) {
    for (char& c : run.text)
      if (c == '\t') c = ' ';
    pxText(x, y, run.text.c_str());
    if (run.style.bold) pxText(x + 1, y, run.text.c_str());
    const int width = int(run.text.size()) * m.advance;
    if (run.style.underline && width > 0) pxLine(x, y + 2, x + width - 1, y + 2);
    x += width;
  }
}
}  // namespace

JOXTable* readJOXTableFromFILE(FILE* f) {
  if (!f) return nullptr;
  std::string line;
  // skip to the block's keyword
  for (;;) {
    if (!Read_Line(f, &line)) return nullptr;
    if (line.rfind("#SHOWTABLE", 0) == 0) break;
  }
  auto t = std::make_unique<JOXTable>();
  auto text = [](const std::string& l) { return !l.empty() && l[0] == ' ' ? l.substr(1) : l; };
  if (!Read_Line(f, &line) || std::sscanf(line.c_str(), "%d %d %d", &t->head[0], &t->head[1], &t->head[2]) != 3)
    return nullptr;
  // The header texts of the three groups.
  for (int g = 0; g < 3; ++g) {
    if (t->head[g] < 0 || t->head[g] > kMaxLines) return nullptr;
    for (int k = 0; k < t->head[g]; ++k) {
      if (!Read_Line(f, &line)) return nullptr;
      t->rows.push_back(text(line));
    }
  }
  // The layout record: title counts, body and column layout, footer
  // counts; written on one line or spread over two.
  std::vector<long> v;
  for (int pass = 0; pass < 2 && v.size() < 4; ++pass) {
    if (!Read_Line(f, &line)) return nullptr;
    std::vector<long> got;
    if (!Numbers(line, &got)) return nullptr;
    if (pass == 1 && v.size() != 2) return nullptr;
    v.insert(v.end(), got.begin(), got.end());
  }
  if (v.size() < 4) return nullptr;
  for (int k = 0; k < 4; ++k) t->layout[k] = int(v[size_t(k)]);
  auto countAt = [&](size_t k) { return k < v.size() ? v[k] : 0; };
  if (countAt(4) > 0 && !Read_Line(f, &line)) return nullptr;  // the column widths
  for (long n : {v[0], v[1], countAt(10), countAt(11)})
    if (n < 0 || n > kMaxLines) return nullptr;
  const long body = v[2];
  if (body >= 0) {
    // A table of fixed length: titles, body rows and footers, no end line.
    const long lines = v[0] + v[1] + body + countAt(10) + countAt(11);
    if (body > kMaxLines) return nullptr;
    for (long k = 0; k < lines; ++k) {
      if (!Read_Line(f, &line)) return nullptr;
      t->rows.push_back(text(line));
    }
    return t.release();
  }
  while (Read_Line(f, &line)) {
    if (line.rfind("#END_OF_TEXT", 0) == 0) return t.release();
    t->rows.push_back(text(line));
  }
  return nullptr;  // no closing line: a truncated table
}

void deleteJOXTable(JOXTable* table) { delete table; }

int JOXTablePropSheetEx(const char* title, int mode, JOXTable* table, const int* frame, int) {
  if (!table) return 0;
  (void)mode;
  Transcript_Line("table", title ? title : "");
  for (const std::string& r : table->rows) Transcript_Line("row", r.c_str());
  int x0 = 20, y0 = 20, x1 = NPIXEL_X - 21, y1 = NPIXEL_Y - 21;
  if (frame) { x0 = frame[1]; y0 = frame[2]; x1 = frame[3]; y1 = frame[4]; }
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "", 4, 1);
  Set_Windows_Break_Button(1);
  Add_Single_Button_to_PS(x1 - 60, y1 - 34, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  int old = pxBuff(-1);
  Activate_Prop_Sheet();
  int fg = pxFgc(BLACK_CI);
  Pop_RFont(0);
  int step = RFont_Height(0);
  pxView(x0 + 8, y0 + 28, x1 - 8, y1 - 40);
  int y = y0 + 28 + step;
  for (const std::string& r : table->rows) {
    if (y > y1 - 40) break;
    Draw_Row(x0 + 10, y, r);
    y += step;
  }
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Push_RFont();
  pxFgc(fg);
  pxBuff(old);
  pxFlsh();
  // shown until closed: OK, Esc or the close box; a script moves on at once
  // unless its next line is meant for the table
  while (Edit_Prop_Sheet_As_Viewer(1) != 1) {
  }
  Undefine_Prop_Sheet();
  return 1;
}

int JOXTablePropSheet(const char* title, int mode, JOXTable* table, const int* frame) {
  return JOXTablePropSheetEx(title, mode, table, frame, 0);
}
