// Output-list tables: the table block of the output-list text format
//   #SHOWTABLE
//   <three integers>          the header text counts, then those lines
//   <layout record>           title counts, body and column layout, footer
//                             counts (on one line or spread over two), the
//                             column widths when there are columns
//    row            (each row begins with one blank; cells may be split by tabs)
//   #END_OF_TEXT              (a table of fixed length has none)
// read into memory and shown in a sheet until the user closes it, the
// list's escapes drawn as the styles they stand for (jox_text.h).  In a
// script run the sheet's title and rows go to the transcript ("table:",
// "row:").
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct JOXTable {
  int head[3] = {0, 0, 0};
  int layout[4] = {0, 0, -1, -1};
  std::vector<std::string> rows;   // code page 850, without the leading blank: header
                                   // texts, titles, body and footer lines in order
};

// Reads the next table block from the stream; null when the stream holds no
// complete block (missing header, bad numbers, no closing line).
JOXTable* readJOXTableFromFILE(FILE* stream);
void deleteJOXTable(JOXTable* table);
// frame: twelve integers {flags, x0, y0, x1, y1, centre x, centre y, ...};
// the sheet covers (x0, y0)-(x1, y1).  Answers 1 when the table was shown.
int JOXTablePropSheet(const char* title, int mode, JOXTable* table, const int* frame);
int JOXTablePropSheetEx(const char* title, int mode, JOXTable* table, const int* frame, int option);
