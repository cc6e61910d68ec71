// ctrlpts.h - control points of the beam: points at a node (kind 1) or at a
// distance along a section (kind 2) that the design-check run treats
// specially (export of internal forces, detailed check with print options).
// One ordered list per program run, kept as module state.
//
// A point refers to its node or section by number only and stays in the list
// when that object disappears; everything that needs the object skips it.
#pragma once

#include <cstdio>

struct BeamSection;

struct ControlPoint {
    int kind;          // 1 node point, 2 section point; 3 and 4 are carried unchanged
    int number;        // node or section number
    int from_end;      // kind 2: 1 = s is measured from the end node
    int colour;        // flag colour 0 yellow, 1 red, 2 cyan, 3 green
    int export_forces; // "Schnittgroessenexport"
    int detail;        // "Detailnachweis"
    int print_mode;    // 0 all options, 1 the standard set, 2 the point's own
    int print_flags;   // the eighteen print options, packed
    int mark;          // work mark of the check-input writer
    double s;          // kind 2: distance along the section, m
    double x, y;       // kind 4: coordinates, m
    char *name;        // optional, owned, at most CTRLPT_NAME_MAX characters
    ControlPoint *prev, *next;
};

constexpr int CTRLPT_OPTION_COUNT = 18;
constexpr int CTRLPT_NAME_MAX = 90;

void Init_Control_Points(void);
ControlPoint *New_CtrlPt(int kind);
void Free_Control_Points(void);
ControlPoint *Get_First_CtrlPt(void);
int Count_CtrlPts(void);
ControlPoint *Add_Detail_CtrlPt(int kind, int number, int from_end, int print_mode,
                                int print_flags, double s);
int Set_CtrlPt_Name(ControlPoint *point, const char *name);

int Pack_CtrlPt_Print_Flags(const int *options);
void Unpack_CtrlPt_Print_Flags(int packed, int *options);
// The standard option sets: nodes (kind 1) and sections (kind 2).
const int *Get_CtrlPt_Standard_Options(int kind);

int Compare_CtrlPts(const ControlPoint *a, const ControlPoint *b);
void Sort_CtrlPts(void);

int Read_CtrlPts_Block(FILE *file);
int Write_CtrlPts_Block(FILE *file);
int Write_Check_CtrlPts_Block(FILE *file);
int Define_CtrlPt_Cuts(void);

int Count_Member_CtrlPts_Flag6(void);
int Count_Member_CtrlPts_Flag5(void);
int Count_Node_CtrlPts_Flag6(void);
int Count_Node_CtrlPts_Flag5(void);
int Get_Member_Detail_CtrlPt(int i, BeamSection **section, double *x, const int **options,
                             int *count);
int Get_Member_Detail_CtrlPt_Ex(int i, BeamSection **section, double *x, const int **options,
                                int *count, int *flags);
int Get_Member_Export_CtrlPt(int i, BeamSection **section, double *x, const int **options,
                             int *count, int *flags);
int Get_Node_Detail_CtrlPt(int i, BeamSection **node, const int **options, int *count);
int Get_Node_Detail_CtrlPt_Ex(int i, BeamSection **node, const int **options, int *count,
                              int *flags);
int Get_Node_Export_CtrlPt(int i, BeamSection **node, const int **options, int *count,
                           int *flags);

void Renumber_Node_CtrlPts(int old_number, int new_number, int finish);
void Renumber_Member_CtrlPts(int old_number, int new_number, int finish);
void Reverse_Member_CtrlPts(int number);

// Flags of the points of a kind (1 nodes, 2 sections) on the base line
// (a drawing row of the current rotation) of a beam sketch; bits 1 the
// detail points, 2 the export points.
void Draw_Control_Points(int view, int kind, int bits);

// Lookups of the referenced objects: a section never is the end node.
BeamSection *Find_CtrlPt_Section(int number);
BeamSection *Find_CtrlPt_Node(int number);
double CtrlPt_Section_Start(const BeamSection *section);
double CtrlPt_Section_Length(const BeamSection *section);

// Writes the validation report of the list into a view area from the pixel
// row y on: two lines per point whose node or section is missing or whose
// distance lies outside its section, or one line when all are sound.
// Answers the number of faulty points.
int List_CtrlPt_Errors(int area, int y);
