// alguete: material values of wrought aluminium alloys and tempers for the
// aluminium member checks.  One built-in table of 97 alloy/temper rows and a
// growable table of user alloys.  An alloy code is read as 16 bits: without
// bit 0x8000 it indexes the built-in table, with it the low 15 bits name a
// user alloy; a code that names no alloy answers with the default record.
#pragma once

struct AluGuete {
  int id;                  // 0..96 (97: default record); user alloys: number | 0x8000
  const char* name;        // short name, e.g. "6082 T6 > 5"
  const char* alloy;       // alloy designation, e.g. "6082"
  const char* temper;      // temper and thickness range
  double t_min, t_max;     // thickness range, mm
  double E, G, nu, alpha_T;
  double f_o;              // 0.2 % proof strength, MN/m^2
  double f_u;              // tensile strength, MN/m^2
  double A50;              // elongation, %
  double f_o_haz, f_u_haz; // strengths in the heat-affected zone
  double rho_o_haz, rho_u_haz;
  const char* buckling_class;  // "A" or "B"
  double n_p;              // Ramberg-Osgood exponent
};

const AluGuete* Get_AluGuete(int code);
double Get_AluGuete_fo(int code);
double Get_AluGuete_fu(int code);
double Get_AluGuete_t_min(int code);
double Get_AluGuete_t_max(int code);
double Get_AluGuete_E(int code, double* G);
const char* Get_AluGuete_Name(int code);
const char* Get_AluGuete_Alloy(int code);
const char* Get_AluGuete_Temper(int code);
int Is_AluGuete_Class_B(int code);

int Set_User_AluGuete(const AluGuete* a);
int Remove_User_AluGuete(int code);
void Clear_User_AluGuete();
int Get_User_AluGuete_Count();
const AluGuete* Get_User_AluGuete(int position);
const AluGuete* Get_Default_AluGuete();
