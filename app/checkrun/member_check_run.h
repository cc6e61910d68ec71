// member_check_run.h - the member check run: the 47-value row of a member
// result point (where each value comes from in the analysis core, its scale,
// its output-list name), the load-case and action result blocks built from
// the analysis core, the point codes and geometry records of the result-point
// file "sys2.xtr", the check-type descriptors with their column tables, and
// the per-point member check with its check row and the check-group summary.
#pragma once

#include <cstdio>

struct ResultBlock;
struct Nachweis;
struct Nachweisdaten;
struct NachweisTyp;
struct Lastkollektiv;
struct Extremierung;
struct ExtrInfoCell;
struct ExtrInfo;
struct SourceRef;
struct MemberCheckResults;

constexpr int MEMBER_VALUES = 47;       // values of a member value row
constexpr int MEMBER_EXTREME_SET = 39;  // values 0-15 and 24-46
constexpr int MEMBER_CHECK_VALUES = 10; // values of a member check row
constexpr int MEMBER_SUMMARY_VALUES = 5;

// ---- the value row ------------------------------------------------------------
// Component number and part of the analysis core behind value k; 0 for the
// computed stress points (16-23), 1 otherwise.
int Member_Value_Source(int k, int* component, int* part);
// Scale of value k: 1000 for displacements and rotations, -1000 for the two
// twists, 1 for everything else.
double Member_Value_Scale(int k);
// The offsets of the 47 values in an engine row through the given index
// function (the beam element's Fe_Result_Index); -1 for values without one.
void Member_Value_Offsets(int (*index_of)(int component, int part), int* offsets);
// Value k of the extreme component set (0..38).
int Member_Extreme_Component(int j);
// Short output-list name of values 0-23; null above.
const char* Member_Component_Name(int k);
// The scaled value row of one engine row (stress points left 0).
void Member_Fill_Value_Row(const double* engine_row, const int* offsets, double* row);
// The eight stress points from N, M of the row and area and the four
// extreme-fibre moduli (cm2, cm3; stresses in kN/m2; a zero value gives
// the factor 0).
void Member_Stress_Points(double* row, double A, double W1a, double W1b, double W2a, double W2b);

// ---- result blocks ------------------------------------------------------------
// Load-case member-point block (result kind 2) and action member-point block
// (kind 60) from the analysis core's results; the previous block of each slot
// is deleted first.  Null when the core has no results.
ResultBlock* Build_Member_Loadcase_Block();
ResultBlock* Build_Member_Extremes_Block();
// Every case of a load-case (kind 2) or action (kind 60) block gets its
// model object: the analysis core's load case or action of that index.
void Attach_Result_Case_Objects(ResultBlock* block);
ResultBlock* Get_Member_Loadcase_Block();
ResultBlock* Get_Member_Extremes_Block();
void Free_Member_Result_Blocks();
// Lets go of the two blocks without freeing them (the store was cleared).
void Forget_Member_Result_Blocks();

// ---- result-point file --------------------------------------------------------
struct MemberGeometryRecord {
    unsigned char bytes[56];
};
int Member_Point_Section_Code(int point, int* code, double* x);
int Member_Point_Geometry(int point, int* length, const void** record);
int Member_Detail_Point_Id(int i, int pair[2]);
int Member_Export_Point_Id(int i, int pair[2]);
// Writes "sys2.xtr"; 1 on success.
int Write_Member_Result_File();

// ---- check types ---------------------------------------------------------------
NachweisTyp* Member_NachweisTyp_Lookup(int typ);
// Column table of a level block: column kind 6, 7, 14, 15 or 8 and the check
// type; 1 with the table, 0 without columns.
int Member_Block_Columns(int level, int typ, int* count, const SourceRef** map);

// ---- per-point check -----------------------------------------------------------
// The check row from the results and flag word of one member check.
void Member_Store_Check_Row(const MemberCheckResults* r, int flags, double* row);
int Member_Summary_Handover(int filled, Nachweisdaten* nwdata, int point, const double* row,
                            double* summary, ExtrInfoCell* cell, ExtrInfo* info);
int Member_Init_Nachweis(Nachweisdaten* nwdata, Nachweis* check, void* user, int index);
// The situation flag and partial factor of a collective's (or an
// extremisation's) flag word for a check's data.
int Member_Situation(const Nachweisdaten* nwdata, int flags, double* gamma);
int Member_Check_Point_Lastkollektiv(Nachweisdaten* nwdata, int point, const double* row,
                                     double* check_row, Lastkollektiv* lk, ExtrInfoCell* cell);
int Member_Check_Point_Extremierung(Nachweisdaten* nwdata, int point, int r, int side,
                                    const double* row, double* check_row, Extremierung* ex,
                                    ExtrInfoCell* cell);
int Member_Output_Point_Lastkollektiv(Nachweisdaten* nwdata, int point, const double* row,
                                      double* check_row, Lastkollektiv* lk, ExtrInfoCell* cell);
int Member_Output_Point_Extremierung(Nachweisdaten* nwdata, int point, int r, int side,
                                     const double* row, double* check_row, Extremierung* ex,
                                     ExtrInfoCell* cell);

// 1 when the analysis is spatial (lateral displacement, twist or rotation
// about the vertical axis solved), 0 for a plane analysis: the case in which
// the member check evaluates a point.
int Member_Check_Spatial();
// While on, the point checks take the answer of Member_Check_Spatial as it
// was when switched on (the analysis's components stay over a check run)
// instead of asking again for every point.
void Keep_Member_Check_Spatial(int on);

// ---- texts ----------------------------------------------------------------------
int Member_Point_Title(char* buffer, int size, int point, int id, int member, const float* positions);
int Member_Point_Error_Message(int member, const float* positions, int flags, int check,
                               const char* name, int object);
int Member_Point_Section_Data(int point, void** section, void** values, void** extra);
// Why a partial check of the point's check was not made, from the flag word
// of its member check (the user's words, CP850, into buffer), or null when
// every partial check was made.  With count > 0: the check's reason for that
// many points of total.
const char* Member_Partial_Check_Not_Made(int flags, int count, int total, char* buffer, int size);

// The run's two result views (load cases, second-order load collectives) and
// the working file of the imported sections handed to the member check.
struct ResultView;
ResultView* Member_Plane_A();
ResultView* Member_Plane_B();
void Set_Member_Section_File(FILE* file);
FILE* Member_Section_File();
// The block of the second-order collectives the run reads: its pages are
// let go once a collective is done (null: none).
void Set_Member_Collective_Block(const ResultBlock* block);
const ResultBlock* Member_Collective_Block();

// Installs the member run's client slots and settings into the run context
// (after clearing every slot); the load-case table of a detail point with
// its row flags from the point's record.
void Install_Member_Run_Hooks();
// The row flags (LCT_*) of the load-case table from flags 2-5 of a point's
// record; the support run takes them too.
int Member_Row_Flags_Of_Point(int point);
int Write_Member_Loadcase_Table(int point);

// ---- the run ---------------------------------------------------------------------
// Entry of the calculation's check step (the argument has no effect).
void Run_Member_Checks(int mode);
// The second half: reads "sys2.xtr" and the member checks of "NWIN.TMP"
// and evaluates them over one window of all result points.
void Run_Member_Check_Group();
// The cross-section triple of a result point (section index, relative x)
// with the capacity method prepared for it; the point-section callback of
// the member table.
int Member_Point_Section_Provider(int mode, int section, const float* coords, void** s, void** t, void** x,
                                  void* client);
// Sets up the member table of the point sections: one reference per section
// node and the section and relative x of every result point.
// The reason (CP850, into buffer) why no member check can be made on the
// beam's cross-sections: the first section that gives no usable section
// values (QTyp_Section_Values_Fault, at both ends of a haunch); null when
// every section can be checked.
const char* Member_Sections_Fault(char* buffer, int size);
int Register_Member_Point_Sections();
// The capacity method of the triple handed out last (2 elastic, 3 partial
// internal forces, 4 limit load, 5 extended method), 0 without a check.
int Member_Point_Capacity_Method();
