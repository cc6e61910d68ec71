// global_lines.h - the option lines of the block "globale Daten" of the
// component input file: the design code, the editor display code, the
// self-weight direction, the analysis flags, the iteration limits, the
// element division and the check options, read by block version (0 to 14)
// with the defaults of each older version, and written as version 14.
#pragma once
#include <cstdio>

struct GlobalOptions;

// Reads the lines that follow the national-annex part for block version v,
// from the design-code line (v >= 8) on; the result-table settings between
// the design code and the editor code are read by `between` (may be null;
// its 0 fails the block).  Returns 0 on success, 1 on failure; on failure
// `opt` and `editor_code` are left as they were.
int Read_Global_Option_Lines(FILE* f, int v, GlobalOptions* opt, int* editor_code,
                             int (*between)(FILE*, void*), void* user);

// Writes the lines 8 and 10 to 16 of version 14 (the result-table settings,
// line 9, by `between`, which may be null).  0 on success, 1 on failure.
int Write_Global_Option_Lines(FILE* f, const GlobalOptions* opt, int (*between)(FILE*, void*),
                              void* user);
