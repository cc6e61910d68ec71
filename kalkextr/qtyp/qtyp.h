// qtyp: the cross-section type record of a beam section.  A rolled profile
// chosen by name from a profile series, a parametric shape with dimensions
// (constant or haunched along the section) or an imported special section.
// Initialisation, copies, haunch cuts, the text form, the neutral profile
// dimensions, the change of shape type and the circular hollow sections of
// the profile table.  Dimensions in cm.
#pragma once

#include <cstdint>
#include <cstdio>

struct QImportSection;

constexpr int SECTION_TYPE_QIMPORT = 999;
constexpr int QTYP_NAME_SIZE = 36;

struct QTyp {
  int32_t type;            // shape type 0 .. 12, or SECTION_TYPE_QIMPORT
  int32_t grade;           // steel grade code
  int32_t gamma;           // partial factor gamma_M * 100
  int32_t parametric;      // 0 named rolled profile, 1 given by its values
  int32_t series;          // profile series of the name (1 .. 13)
  int32_t series_index;    // position in the series; tubes: diameter index
  int32_t haunch;          // non-zero: linear from start to end values
  int32_t wall_index;      // tubes: wall-thickness index
  int32_t profile_record;  // record number in the profile table
  int32_t reserved1;       // kept and written
  int32_t turned;          // named profile turned (flats swap h and b)
  int32_t reserved2;       // kept and written
  int32_t reserved3;       // kept and written
  double further_values[10];
  double start_values[10];
  double end_values[10];
  char name[QTYP_NAME_SIZE];
  QImportSection* import;  // type 999: the imported section, counted in its uses
};

// Neutral carrier of dimensions between shape types: h, b, s, t and three
// further pairs.
struct Profilabmessungen {
  double d[10];
};

int QTyp_Init(QTyp* q);
int QTyp_Init_Named(QTyp* q, int grade, int gamma, const char* name);
int QTyp_Init_Parametric(QTyp* q, int grade, int gamma, int type, int haunch,
                         const Profilabmessungen* start, const Profilabmessungen* end);
int QTyp_Init_Imported(QTyp* q, int grade, int gamma, QImportSection* import);
int QTyp_Copy(QTyp* target, const QTyp* source);
int QTyp_Copy_At(QTyp* target, const QTyp* source, double x);
int QTyp_Cut_Haunch(QTyp* q, double a, double b);
void QTyp_Release_Import(QTyp* q);

// Text form; 0 on a short or bad read (the record is then left unchanged).
int QTyp_Read(FILE* file, QTyp* q);
int QTyp_Write(FILE* file, const QTyp* q);

void QTyp_Get_Profile_Dimensions(const QTyp* q, Profilabmessungen* start, Profilabmessungen* end);
void QTyp_Set_Profile_Dimensions(QTyp* q, const Profilabmessungen* start, const Profilabmessungen* end);
int QTyp_Update_From_Profile_Table(QTyp* q);
int QTyp_Change_Type(int type, QTyp* q);
int QTyp_Type_Of_Profile(const char* name);
int QTyp_Get_Flat_Dimensions(const QTyp* q, double x, double* h, double* b);

// Circular hollow sections: 55 outer diameters, 38 wall thicknesses.
constexpr int ROHR_DURCHMESSER_COUNT = 55;
constexpr int ROHR_DICKEN_COUNT = 38;
// Writes the table name of the tube (at most 15 characters) into `name`
// (at least 16 bytes); " ??? " when there is none.
void Find_Rohr_Profil(int diameter_index, int wall_index, char* name);
int Parse_Rohr_Name(const char* name, int* diameter_index, int* relative_wall, int* absolute_wall);
void Clamp_Rohr_Index(int* diameter_index, int* wall_index, int* relative_index);
void Fill_Rohr_Durchmesser_List(int sheet, int list);
void Fill_Rohr_Dicken_List(int diameter_index, int sheet, int list);
const char* Get_Rohr_Durchmesser_Text(int diameter_index);
const char* Get_Rohr_Dicken_Text(int wall_index);
