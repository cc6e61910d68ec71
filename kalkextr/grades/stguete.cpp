// stguete: built-in steel grade tables and the user grade table.
#include "kalkextr/grades/stguete.h"

#include <cmath>
#include <cstring>

#include "kalkextr/grades/usergrades.h"
#include "kwxlib/kwxmem.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

const char* const STAHLGUETE_UNKNOWN_NAME = "?????";

namespace {

constexpr int kGrades = 44;

struct Row {
  const char* en_name;
  const char* din_name;  // null: the same as the EN name
  double fy1, fy2, tlim, tmax, fu, factor;
  double din_fy1;  // 0: the same as fy1
};

// Nominal values of the steel product standards (EN 10025, EN 10149,
// EN 10346 coated sheet, bolt classes); the DIN 18800 table carries the
// older 240 and 360 MN/m^2 for S235 and S355.
const Row kRows[kGrades] = {
    {"S235JR (St37-2)", nullptr, 235, 215, 40, 100, 360, 0.95, 240},
    {"S235JRG1 (USt37-2)", nullptr, 235, 215, 40, 100, 360, 0.95, 240},
    {"S235JRG2 (RSt37-2)", nullptr, 235, 215, 40, 100, 360, 0.95, 240},
    {"S235J0 (St37-3)", nullptr, 235, 215, 40, 100, 360, 0.95, 240},
    {"S355J0 (St52-3)", nullptr, 355, 335, 40, 80, 490, 0.8, 360},
    {"S235", "S235 (St37)", 235, 215, 40, 100, 360, 0.95, 240},
    {"S275", "S275 (St44)", 275, 255, 40, 80, 410, 0.95, 0},
    {"S355", "S355 (St52)", 355, 335, 40, 80, 490, 0.8, 360},
    {"S275 N/NL", nullptr, 275, 255, 40, 80, 370, 0.95, 0},
    {"S275 M/ML", nullptr, 275, 255, 40, 80, 370, 0.95, 0},
    {"S355 N/NL", nullptr, 355, 335, 40, 80, 470, 0.8, 360},
    {"S355 M/ML", nullptr, 355, 335, 40, 80, 450, 0.8, 360},
    {"S460 N/NL", nullptr, 460, 430, 40, 80, 550, 0.6, 0},
    {"S460 M/ML", nullptr, 460, 430, 40, 80, 530, 0.6, 0},
    {"S 240 GP", nullptr, 240, 215, 40, 80, 340, 0.95, 0},
    {"S 270 GP", nullptr, 270, 250, 40, 80, 410, 0.95, 0},
    {"S 320 GP", nullptr, 320, 295, 40, 80, 440, 0.95, 0},
    {"S 355 GP", nullptr, 355, 330, 40, 80, 480, 0.8, 0},
    {"S 390 GP", nullptr, 390, 365, 40, 80, 490, 0.8, 0},
    {"S 430 GP", nullptr, 430, 400, 40, 80, 510, 0.6, 0},
    {"St Sp 460", nullptr, 460, 430, 40, 80, 550, 0.6, 0},
    {"St Sp 500", nullptr, 500, 460, 40, 80, 590, 0.6, 0},
    {"FK 3.6", nullptr, 180, 180, 80, 80, 300, 0.6, 0},
    {"FK 4.6", nullptr, 240, 240, 80, 80, 400, 0.6, 0},
    {"FK 4.8", nullptr, 320, 320, 80, 80, 400, 0.6, 0},
    {"FK 5.6", nullptr, 300, 300, 80, 80, 500, 0.6, 0},
    {"FK 5.8", nullptr, 400, 400, 80, 80, 500, 0.6, 0},
    {"FK 8.8", nullptr, 640, 640, 80, 80, 800, 0.6, 0},
    {"FK 10.9", nullptr, 900, 900, 80, 80, 1000, 0.6, 0},
    {"S235 (1052)", nullptr, 240, 215, 40, 100, 360, 0.95, 0},
    {"S275 (1052)", nullptr, 275, 255, 40, 80, 430, 0.95, 0},
    {"S355 (1052)", nullptr, 360, 335, 40, 80, 510, 0.8, 0},
    {"S450", nullptr, 440, 410, 40, 80, 550, 0.6, 0},
    {"S420 N/NL", nullptr, 420, 390, 40, 80, 520, 0.6, 0},
    {"S420 M/ML", nullptr, 420, 390, 40, 80, 520, 0.6, 0},
    {"S220GD", nullptr, 220, 220, 40, 100, 300, 0.6, 0},
    {"S250GD", nullptr, 250, 250, 40, 100, 330, 0.6, 0},
    {"S280GD", nullptr, 280, 280, 40, 100, 360, 0.6, 0},
    {"S320GD", nullptr, 320, 320, 40, 100, 390, 0.6, 0},
    {"S350GD", nullptr, 350, 350, 40, 100, 420, 0.6, 0},
    {"S390GD", nullptr, 390, 390, 40, 100, 460, 0.6, 0},
    {"S420GD", nullptr, 420, 420, 40, 100, 480, 0.6, 0},
    {"S450GD", nullptr, 450, 450, 40, 100, 510, 0.6, 0},
    {"S550GD", nullptr, 550, 550, 40, 100, 560, 0.6, 0},
};

struct Tables {
  StahlGuete en[kGrades + 1];   // last: default record
  StahlGuete din[kGrades + 1];
  Tables() {
    for (int i = 0; i < kGrades; ++i) {
      const Row& r = kRows[i];
      en[i] = {i, r.en_name, 210000.0, 81000.0, 0.3, 1.2e-5, r.fy1, r.fy2, r.tlim, r.tmax, r.fu, r.factor};
      din[i] = en[i];
      if (r.din_name) din[i].name = r.din_name;
      if (r.din_fy1 > 0.0) din[i].fy_1 = r.din_fy1;
    }
    en[kGrades] = {kGrades, STAHLGUETE_UNKNOWN_NAME, 210000.0, 81000.0, 0.3, 1.2e-5, 235, 215, 40, 100, 360, 0.95};
    din[kGrades] = en[kGrades];
    din[kGrades].fy_1 = 240;
  }
};

const Tables& Builtin() {
  static const Tables t;
  return t;
}

bool Is_EN(int code) { return (code >> 16) == 1; }

const StahlGuete* Default_Of(int code) {
  return Is_EN(code) ? &Builtin().en[kGrades] : &Builtin().din[kGrades];
}

void Free_Name(StahlGuete& g) {
  if (g.name != nullptr && g.name != STAHLGUETE_UNKNOWN_NAME)
    KWXFree("stguete", __LINE__, "char", const_cast<char*>(g.name));
  g.name = nullptr;
}

// User grade table (module state).
UserGradeTable<StahlGuete> g_users(Free_Name);

}  // namespace

const StahlGuete* Get_Stahlguete(int code) {
  if (code & 0x8000) {
    int i = g_users.find(code);
    return i >= 0 ? g_users.at(i) : Default_Of(code);
  }
  int index = code & 0xFFFF;
  if (index >= kGrades) return Default_Of(code);
  return Is_EN(code) ? &Builtin().en[index] : &Builtin().din[index];
}

double Get_Stahlguete_fy(int code, double t) {
  const StahlGuete* g = Get_Stahlguete(code);
  return t > g->t_limit ? g->fy_2 : g->fy_1;
}

double Get_Stahlguete_E(int code, double* G) {
  const StahlGuete* g = Get_Stahlguete(code);
  if (G) *G = g->G;
  return g->E;
}

const char* Get_Stahlguete_Name(int code) {
  const StahlGuete* g = Get_Stahlguete(code);
  return g->name ? g->name : STAHLGUETE_UNKNOWN_NAME;
}

int Get_Stahlguete_Design_Strengths(int code, double t, double gamma_M, double* out) {
  if (out == nullptr) return 0;
  if (!(code & 0x8000) && (code & 0xFFFF) >= kGrades) return 0;
  if (gamma_M == 0.0) {
    out[0] = out[1] = out[2] = out[3] = 0.0;
    return 1;
  }
  double fd = Get_Stahlguete_fy(code, t) / gamma_M;
  out[0] = fd;
  out[1] = fd;
  out[2] = fd / std::sqrt(3.0);
  out[3] = fd;
  return 1;
}

const StahlGuete* Get_Default_Stahlguete(int selector) {
  return selector == 1 ? &Builtin().en[kGrades] : &Builtin().din[kGrades];
}

int Set_User_Stahlguete(const StahlGuete* g) {
  if (g == nullptr) return 0;
  StahlGuete* slot = g_users.slotFor(g->id);
  if (slot == nullptr) return 0;
  StahlGuete& r = *slot;
  r = *g;
  const char* copy = g->name ? KWXStrdup("stguete", __LINE__, "char", g->name) : nullptr;
  r.name = copy ? copy : STAHLGUETE_UNKNOWN_NAME;
  r.id = UserGradeTable<StahlGuete>::UserId(g->id);
  return r.id;
}

int Remove_User_Stahlguete(int code) { return g_users.remove(code); }

void Clear_User_Stahlguete() { g_users.clear(); }

int Get_User_Stahlguete_Count() { return g_users.count(); }

const StahlGuete* Get_User_Stahlguete(int position) {
  if (position < 0 || position >= g_users.count()) return &Builtin().en[kGrades];
  return g_users.at(position);
}

int Get_Stahlguete_Code_At(int position, const int* codes, int count) {
  if (codes == nullptr || position < 0 || position >= count) return 5;
  return codes[position];
}

int Fill_Stahlguete_Stringlist(int list, const int* codes, int count, int selected) {
  int position = 0;
  if (codes == nullptr) return 0;
  for (int i = 0; i < count; ++i) {
    Fill_Stringlist_of_PS(list, Get_Stahlguete_Name(codes[i]), BLACK_CI);
    if (codes[i] == selected) position = i;
  }
  return position;
}
