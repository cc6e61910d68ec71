// alguete: built-in aluminium alloy table and the user alloy table.
#include "kalkextr/grades/alguete.h"

#include <cctype>
#include <cstring>

#include "kalkextr/grades/usergrades.h"
#include "kwxlib/kwxmem.h"

namespace {

constexpr int kAlloys = 97;
const char* const kUnknown = "?????";
const char* const kClassA = "A";
const char* const kClassB = "B";

struct Row {
  const char *name, *alloy, *temper;
  double t_min, t_max, f_o, f_u, A50, f_o_haz, f_u_haz, rho_o, rho_u;
  bool class_b;
  double n_p;
};

// Characteristic values of EN 1999-1-1 (sheet, strip and plate; extruded
// profiles; forgings), texts in code page 850 (0xF3 is the <= sign).
const Row kRows[kAlloys] = {
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, true, 23},
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, true, 18},
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, true, 25},
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, true, 20},
    {"3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, true, 38},
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, true, 18},
    {"3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, true, 43},
    {"3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, true, 24},
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, true, 31},
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, true, 20},
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, true, 48},
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, true, 28},
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, true, 5},
    {"5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, true, 18},
    {"5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, true, 11},
    {"5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, true, 25},
    {"5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, true, 17},
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, true, 17},
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, true, 10},
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, true, 19},
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, true, 11},
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, true, 6},
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, true, 20},
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, true, 12},
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, true, 5},
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, true, 22},
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, true, 15},
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, true, 6},
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, true, 20},
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, true, 12},
    {"5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, true, 6},
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, true, 6},
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, true, 22},
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, true, 14},
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, false, 22},
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, false, 14},
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, true, 23},
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, false, 23},
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, false, 23},
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, true, 8},
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, false, 15},
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, false, 14},
    {"6082 T6/T651 \xF3 6", "6082", "T6/T651, t \xF3 6 mm", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, false, 25},
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, false, 27},
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, false, 21},
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, false, 19},
    {"7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, false, 19},
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, true, 37},
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, true, 22},
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, true, 33},
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, true, 33},
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, true, 5},
    {"5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, true, 14},
    {"5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, false, 18},
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, true, 5},
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, true, 6},
    {"5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, true, 16},
    {"6060 T5 \xF3 5", "6060", "T5, t \xF3 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, true, 17},
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, true, 14},
    {"6060 T6 \xF3 15", "6060", "T6, t \xF3 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, false, 24},
    {"6060 T6 \xF3 20", "6060", "T6, t \xF3 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, false, 16},
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, false, 12},
    {"6060 T66 \xF3 3", "6060", "T66, t \xF3 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, false, 16},
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, false, 18},
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, true, 8},
    {"6061 T4 \xF3 20", "6061", "T4, t \xF3 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, true, 8},
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, false, 55},
    {"6061 T6 \xF3 20", "6061", "T6, t \xF3 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, false, 23},
    {"6063 T5 \xF3 3", "6063", "T5, t \xF3 3 mm", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, true, 16},
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, true, 13},
    {"6063 T6 \xF3 25", "6063", "T6, t \xF3 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, false, 24},
    {"6063 T6 \xF3 20", "6063", "T6, t \xF3 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, false, 31},
    {"6063 T66 \xF3 10", "6063", "T66, t \xF3 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, false, 22},
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.53, false, 21},
    {"6063 T66 \xF3 20", "6063", "T66, t \xF3 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, false, 28},
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, false, 25},
    {"6005A T6 \xF3 10", "6005A", "T6, t \xF3 10 mm", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, false, 24},
    {"6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, false, 20},
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, false, 26},
    {"6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, false, 20},
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, false, 20},
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, true, 8},
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, true, 28},
    {"6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, false, 32},
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, false, 25},
    {"6082 T6 \xF3 20", "6082", "T6, t \xF3 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, false, 27},
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, false, 25},
    {"6082 T6 \xF3 5 (DT)", "6082", "T6, t \xF3 5 mm (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, false, 22},
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, false, 17},
    {"7020 T6 \xF3 15", "7020", "T6, t \xF3 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, false, 23},
    {"7020 T6 \xF3 40", "7020", "T6, t \xF3 40 mm", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, false, 19},
    {"7020 T6 \xF3 20", "7020", "T6, t \xF3 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, false, 18},
    {"5754 H112 (L)", "5754", "H112, l\x84ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, true, 0},
    {"5083 H112 (L)", "5083", "H112, l\x84ngs", 0, 150, 120, 270, 12, 120, 270, 0, 0, true, 0},
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, true, 0},
    {"6082 T6 (L)", "6082", "T6, l\x84ngs", 0, 100, 260, 310, 6, 125, 185, 0, 0, false, 0},
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, false, 0},
};

struct Table {
  AluGuete rows[kAlloys + 1];  // last: default record
  Table() {
    for (int i = 0; i < kAlloys; ++i) {
      const Row& r = kRows[i];
      rows[i] = {i, r.name, r.alloy, r.temper, r.t_min, r.t_max, 70000.0, 27000.0, 0.3, 2.3e-5,
                 r.f_o, r.f_u, r.A50, r.f_o_haz, r.f_u_haz, r.rho_o, r.rho_u,
                 r.class_b ? kClassB : kClassA, r.n_p};
    }
    rows[kAlloys] = {kAlloys, kUnknown, kUnknown, kUnknown, 0.0, 10.0, 70000.0, 27000.0, 0.3, 2.3e-5,
                     180.0, 220.0, 1.0, 75.0, 155.0, 0.42, 0.7, kClassA, 24.0};
  }
};

const Table& Builtin() {
  static const Table t;
  return t;
}

void Free_Text(const char*& s) {
  if (s != nullptr && s != kUnknown) KWXFree("alguete", __LINE__, "char", const_cast<char*>(s));
  s = nullptr;
}

void Free_Texts(AluGuete& a) {
  Free_Text(a.name);
  Free_Text(a.alloy);
  Free_Text(a.temper);
}

// User alloy table (module state).
UserGradeTable<AluGuete> g_users(Free_Texts);

const char* Copy_Text(const char* s) {
  if (s == nullptr) return kUnknown;
  char* c = KWXStrdup("alguete", __LINE__, "char", s);
  return c ? c : kUnknown;
}

}  // namespace

const AluGuete* Get_AluGuete(int code) {
  code &= 0xFFFF;
  if (code & 0x8000) {
    int i = g_users.find(code);
    return i >= 0 ? g_users.at(i) : &Builtin().rows[kAlloys];
  }
  return code < kAlloys ? &Builtin().rows[code] : &Builtin().rows[kAlloys];
}

double Get_AluGuete_fo(int code) { return Get_AluGuete(code)->f_o; }
double Get_AluGuete_fu(int code) { return Get_AluGuete(code)->f_u; }
double Get_AluGuete_t_min(int code) { return Get_AluGuete(code)->t_min; }
double Get_AluGuete_t_max(int code) { return Get_AluGuete(code)->t_max; }

double Get_AluGuete_E(int code, double* G) {
  const AluGuete* a = Get_AluGuete(code);
  if (G) *G = a->G;
  return a->E;
}

const char* Get_AluGuete_Name(int code) {
  const char* s = Get_AluGuete(code)->name;
  return s ? s : kUnknown;
}

const char* Get_AluGuete_Alloy(int code) {
  const char* s = Get_AluGuete(code)->alloy;
  return s ? s : kUnknown;
}

const char* Get_AluGuete_Temper(int code) {
  const char* s = Get_AluGuete(code)->temper;
  return s ? s : kUnknown;
}

int Is_AluGuete_Class_B(int code) {
  const char* c = Get_AluGuete(code)->buckling_class;
  return (c != nullptr && std::toupper(static_cast<unsigned char>(c[0])) == 'B') ? 1 : 0;
}

int Set_User_AluGuete(const AluGuete* a) {
  if (a == nullptr) return 0;
  AluGuete* slot = g_users.slotFor(a->id);
  if (slot == nullptr) return 0;
  AluGuete& r = *slot;
  r = *a;
  r.name = Copy_Text(a->name);
  r.alloy = Copy_Text(a->alloy);
  r.temper = Copy_Text(a->temper);
  bool b = a->buckling_class != nullptr && (a->buckling_class[0] == 'B' || a->buckling_class[0] == 'b') &&
           a->buckling_class[1] == '\0';
  r.buckling_class = b ? kClassB : kClassA;
  r.id = UserGradeTable<AluGuete>::UserId(a->id);
  return r.id;
}

int Remove_User_AluGuete(int code) { return g_users.remove(code); }

void Clear_User_AluGuete() { g_users.clear(); }

int Get_User_AluGuete_Count() { return g_users.count(); }

const AluGuete* Get_User_AluGuete(int position) {
  if (position < 0 || position >= g_users.count()) return &Builtin().rows[kAlloys];
  return g_users.at(position);
}

const AluGuete* Get_Default_AluGuete() { return &Builtin().rows[kAlloys]; }
