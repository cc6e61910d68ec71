// check_detail_hooks.h - the detail-protocol writers of the support check
// run beside the layer's own headings: the support point's description,
// load-case results and the table of its values under the load collectives
// of a check.
#pragma once

struct Nachweis;
struct Nachweisdaten;
struct Lastkollektiv;
struct ResultMatrixPair;
struct ExtrInfo;

// "Lagerangaben" (restrained points) and the load-case results of a support point.
int Write_Support_Point_Tables(int point);
// The table of a support check at a detail point is written by the
// combination-table writers of the detail tables (member_detail_tables.h).
