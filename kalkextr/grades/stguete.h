// stguete: material values of structural steels.  Two built-in tables of
// 44 grades each (DIN 18800 and EN 1993) and a growable table of grades that
// the user defines.  Grades are named by a 32-bit grade code: low 16 bits the
// index, high 16 bits the table selector (1 = EN 1993, otherwise DIN 18800);
// with bit 0x8000 set the low 15 bits are a user grade number and the
// selector only picks the default record answered when that grade is
// missing.
#pragma once

struct StahlGuete {
  int id;            // table index 0..43 (44: default record); user grades: number | 0x8000
  const char* name;  // grade name; user grades own their copy
  double E;          // modulus of elasticity, MN/m^2
  double G;          // shear modulus, MN/m^2
  double nu;         // Poisson's ratio
  double alpha_T;    // thermal expansion, 1/K
  double fy_1;       // yield strength for t <= t_limit, MN/m^2
  double fy_2;       // yield strength for t > t_limit, MN/m^2
  double t_limit;    // thickness limit, mm
  double t_max;      // largest thickness for which the grade is defined, mm
  double f_u;        // tensile strength, MN/m^2
  double factor;     // further per-grade factor, kept with the record
};

const StahlGuete* Get_Stahlguete(int code);
// f_y at thickness t (mm): fy_2 when t > t_limit, else fy_1.
double Get_Stahlguete_fy(int code, double t);
double Get_Stahlguete_E(int code, double* G);
const char* Get_Stahlguete_Name(int code);
// {f_y/gM, f_y/gM, f_y/(gM*sqrt 3), f_y/gM}; gM 0 gives zeros.  1, or 0 for
// a built-in index above 43 or a missing output.
int Get_Stahlguete_Design_Strengths(int code, double t, double gamma_M, double* out);
const StahlGuete* Get_Default_Stahlguete(int selector);

// User grades.  Set stores a copy (own name) under (id & 0x7FFF) | 0x8000
// and returns that code, 0 for a null argument or when memory runs out.
int Set_User_Stahlguete(const StahlGuete* g);
int Remove_User_Stahlguete(int code);
void Clear_User_Stahlguete();
int Get_User_Stahlguete_Count();
const StahlGuete* Get_User_Stahlguete(int position);

// The code at a position of a code list; 5 outside the list.
int Get_Stahlguete_Code_At(int position, const int* codes, int count);

// Appends the name of every code of the list to a property-sheet string
// list; answers the position of the last entry equal to the selected code,
// 0 when none matches or the list is empty.
int Fill_Stahlguete_Stringlist(int list, const int* codes, int count, int selected);

// The shared text of grades that do not exist.
extern const char* const STAHLGUETE_UNKNOWN_NAME;
