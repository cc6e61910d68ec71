// check_detail_hooks.h - the detail-protocol writers of the check runs
// beside the layer's own headings: the check heading of a detail point and
// the support point's description, load-case results and the table of its
// values under the load collectives of a check.
#pragma once

struct Nachweis;
struct Nachweisdaten;
struct Lastkollektiv;
struct ResultMatrixPair;
struct ExtrInfo;

// "Nachweis %d:  %s" at a detail point of the member run.
// Opens the table of the check in the point's side text, whose end the
// layer writes after the lines of the check's levels.
int Write_Check_Heading(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
// The "Zusammenfassung:" block of a member check at a detail point from the
// minimum and maximum check rows of the check total.
int Write_Member_Check_Summary(int point, Nachweisdaten* data, Nachweis* check, void* user, int index, int flags,
                               int n1, const double* min1, const double* max1, int n2, const double* min2,
                               const double* max2, ExtrInfo* info);
// "Zusammenfassung aller Nachweise" of a detail point at the end of the
// member check group: the governing utilisation over all its checks.
int Write_All_Checks_Summary(int point, int flags, const double* summary, ExtrInfo* info);
// "Lagerangaben" (restrained points) and the load-case results of a support point.
int Write_Support_Point_Tables(int point);
// The table of a support check at a detail point: its header, one row per
// load collective, its end.
int Begin_Support_Check_Table(int point, Nachweisdaten* data, Nachweis* check, void* user, int index);
int Write_Support_Collective_Row(int point, const double* values, const Lastkollektiv* lk);
int End_Support_Check_Table(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info);
