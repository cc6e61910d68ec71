// qimport_xchg: exchange with the environment's cross-section program
// (<EXEC>/9T-MOLT/Q.EXE).  A section's text goes out in the exchange file
// (the component identifier + "XPRT.TMP"), the program is
// started with an argument vector and waited for, and the file it leaves is
// read back into an imported-section record.  Also: writing an exchange file
// from a caller's own nodes and lines.
#pragma once

#include <cstdint>

#include "kalkextr/profil/qimport.h"

// Starts the program for one section (mode: kind mask, 1 thin-walled, 2
// thick-walled).  The record holding the answer: the given one, a new one
// appended to the list when none was given, the given one unchanged (or
// null) when the program left no exchange file; null when the program is not
// installed (reported).
QImportSection* Run_QImport(int mode, QImportSection* record);
// Fills the record from the exchange file; an unreadable file leaves it kind
// 0 without name and text.
void Read_QImport_Exchange_File(QImportSection* record);
// Path of the exchange file (module buffer).
const char* Get_QImport_Exchange_Path();

void Set_QImport_Caller_Name(const char* text);
void Set_QImport_Exchange_File_Name(const char* text);
// Switches the extended line data on (and the extended line geometry of
// the thin-walled analysis).
void Enable_QImport_Newlines();
// 1 when the extended exchange is on and the newer program is installed.
int Use_QImport_Newlines();
int Is_Sorbakule_Installed();

// --- exchange files from a caller's description ----------------------------
struct QImportLinesSource {
  const char* name;
  int object;
  int n_nodes, n_lines;
  int (*node)(int index, int* number, double* y, double* z, void* user);
  int (*line)(int index, int* number, int* start, int* end, double* thickness, void* user);
  void* user;
};
struct QImportNodeRecord {
  int32_t number;
  double y, z;
};
struct QImportLineRecord {
  int32_t number, start, end, code;
  double t_a, t_e, sagitta, angle_a, angle_e;
  double r_left_a, r_right_a, r_left_e, r_right_e;
};
struct QImportFemRecord {
  int32_t count;
  double values[10];
};
struct QImportNewlinesSource {
  const char* name;
  int object;
  int n_nodes, n_lines;
  int (*node)(int index, QImportNodeRecord* out, void* user);
  int (*line)(int index, QImportLineRecord* out, void* user);
  int (*fem)(QImportFemRecord* out, void* user);  // optional
  void* user;
};
struct QImportSectionSource {
  const char* name;
  int object;
  int n_nodes, n_lines;
  const QImportNodeRecord* nodes;
  const QImportLineRecord* lines;
  const QImportFemRecord* fem;  // optional
};
// Each writes the exchange file and answers a new record read from it, or
// null.
QImportSection* Write_QImport_Lines(const QImportLinesSource* source);
QImportSection* Write_QImport_Newlines(const QImportNewlinesSource* source);
QImportSection* Export_QImport_Section(const QImportSectionSource* section);
