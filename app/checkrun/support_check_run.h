// support_check_run.h - the support check run: the 14-value row of a support
// point, the load-case and action result blocks of the support points, the
// items of the result-point file "sys4.xtr", the two check-type descriptors
// with their column tables, and the texts of a support point.
#pragma once

struct ResultBlock;
struct NachweisTyp;
struct SourceRef;
struct ResultView;
struct NachweisTyp_Callbacks;

constexpr int SUPPORT_VALUES = 14;
constexpr int SUPPORT_POSITION_VALUES = 9;

// Scale of value k: 1000 for displacements and rotations, -1000 for the
// twist, 1 for the reactions.
double Support_Value_Scale(int k);
// Offsets of the 14 values in an engine support row (-1 inactive).
void Support_Value_Offsets(int* offsets);
void Support_Fill_Value_Row(const double* engine_row, const int* offsets, double* row);
const char* Support_Component_Name(int k);

// Result blocks (result kinds 2 and 60, object kind 2); null without results.
ResultBlock* Build_Support_Loadcase_Block();
ResultBlock* Build_Support_Extremes_Block();
ResultBlock* Get_Support_Loadcase_Block();
ResultBlock* Get_Support_Extremes_Block();
void Free_Support_Result_Blocks();
// Lets go of the two blocks without freeing them (the store was cleared).
void Forget_Support_Result_Blocks();

// Items of "sys4.xtr": the code and nine floats of support point i (x, 0, 0
// and the six restraints at a section start, else x and eight zeros), the
// 36-byte point record and the control-point pairs.
int Support_Point_Item(int i, int* code, double* values);
int Support_Point_Record(int i, int* length, const void** record);
int Support_Detail_Point_Id(int i, int pair[2]);
int Support_Export_Point_Id(int i, int pair[2]);
int Write_Support_Result_File();

NachweisTyp* Support_NachweisTyp_Lookup(int typ);
int Support_Block_Columns(int level, int typ, int* count, const SourceRef** map);

// "Auflager A bei x = 0.00 m" or "Punkt B bei x = ..." from the point's
// position values (x, 0, 0, six restraints).
int Support_Point_Title(char* buffer, int size, int point, int id, int number, const float* positions);
int Support_Point_Error_Message(int member, const float* positions, int flags, int check, const char* name,
                                int object);
// Whether any of the six restraints of the position values is not 0.
int Support_Point_Restrained(const float* positions);

ResultView* Support_Plane_A();
ResultView* Support_Plane_B();

// Installs the support run's client slots and settings into the run
// context, after clearing every slot of the member run.
void Install_Support_Run_Hooks();

// Entry of the calculation's check step (the argument has no effect).
void Run_Support_Checks(int mode);
// The second half: reads "sys4.xtr" and the checks of "NWIN.TMP" and
// forms the extreme support values of every check.
void Run_Support_Check_Group();
// Puts the level blocks of the support nodes (result kinds 11, 7, 21 and 15)
// into the check-level slots of the support check types.
void Install_Support_Level_Blocks(NachweisTyp_Callbacks* callbacks);
