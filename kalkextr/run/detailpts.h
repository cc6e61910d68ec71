// Control points and detail points of a check run: the blocks of the check
// input file that say per result point or node which outputs are produced
// and what comment goes with it, read into point and node records bound to
// the result points and nodes of the run.
#pragma once
#include "kalkextr/run/extrrun.h"

#include <cstdio>

// Defaults are 26 words (slot 25, the comment, not taken); null keeps the
// current default record.
int Read_Detail_Points(FILE* file, const char* keyword, const int* point_defaults,
                       const int* node_defaults);
int Read_Detail_Point_Block(FILE* file, const char* keyword, int n_positions, const int* point_defaults,
                            const char* alt_keyword, int n_extra_node_values, const int* node_defaults);
int Read_Control_Points(FILE* file, const char* keyword, int point_kind, int reserved1,
                        const int* point_defaults, int node_kind, int reserved2, const int* node_defaults);
const PointRecord* Find_Point_Record(int i);
const PointRecord* Find_Node_Record(int i);
void Clear_Point_Records();
