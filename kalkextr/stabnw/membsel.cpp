// membsel.cpp - check flag word, selection word, material look-ups and the
// module settings of the member check.
#include "kalkextr/stabnw/membsel.h"

#include <cstring>
#include <initializer_list>

#include "kalkextr/grades/alguete.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/grades/stguete.h"
#include "kalkextr/tsv/plpoint.h"

namespace {

int g_steel_options = 0;
int g_axis_type = 4096;
double g_en1999_c = 1.2;
int g_keep_lines = 0;
void* g_kept[2] = {nullptr, nullptr};

int Option(const Nachweisdaten* d, int i) {
  return (d->ints && d->n_int > i) ? d->ints[i] : 0;
}

// Truncated option word of the section, the half that the check code uses.
int Option_Half(const CalcSectionValues* v, int i, int code) {
  if (!v) return 0;
  const int w = static_cast<int>(v->check_options[i]);
  return code == MCHK_CODE_DIN ? (w & 0xFFFF) : (w >> 16);
}


// The kept selection word of the last arguments (kept only for names of
// fewer than 64 characters: a longer one is never the same as the kept),
// and the family code of its name.
struct KeptSelection {
  bool keeping = false;
  bool word_valid = false;
  int flags = 0, situation = 0, spatial = 0;
  bool has_values = false;
  float options[4] = {};
  int kind_word = 0;
  bool has_section = false;
  int kind = 0, shape_type = 0, profile = 0;
  bool has_name = false;
  char name[64] = {};
  int word = 0;
  // The family code of the kept name, once asked for.
  bool family_valid = false;
  int family = 0;
};
KeptSelection g_selection;

bool Fits_Kept_Name(const char* name) { return !name || std::strlen(name) < sizeof g_selection.name; }

bool Same_Selection_Arguments(const MemberCheckPair* pair, const CalcSection* sec, const char* name,
                              const CalcSectionValues* v, int spatial) {
  const KeptSelection& k = g_selection;
  if (!k.word_valid) return false;
  if ((pair ? pair->flags : 0) != k.flags || (pair ? pair->situation : 0) != k.situation ||
      spatial != k.spatial)
    return false;
  if ((v != nullptr) != k.has_values || (sec != nullptr) != k.has_section || (name != nullptr) != k.has_name)
    return false;
  if (v && (std::memcmp(v->check_options, k.options, sizeof k.options) != 0 || v->kind_word != k.kind_word))
    return false;
  if (sec && (sec->kind != k.kind || sec->shape_type != k.shape_type || sec->profile != k.profile))
    return false;
  return !name || std::strcmp(k.name, name) == 0;
}

void Keep_Selection(const MemberCheckPair* pair, const CalcSection* sec, const char* name,
                    const CalcSectionValues* v, int spatial, int word) {
  KeptSelection& k = g_selection;
  k.word_valid = true;
  k.flags = pair ? pair->flags : 0;
  k.situation = pair ? pair->situation : 0;
  k.spatial = spatial;
  k.has_values = v != nullptr;
  if (v) {
    std::memcpy(k.options, v->check_options, sizeof k.options);
    k.kind_word = v->kind_word;
  }
  k.has_section = sec != nullptr;
  if (sec) {
    k.kind = sec->kind;
    k.shape_type = sec->shape_type;
    k.profile = sec->profile;
  }
  k.has_name = name != nullptr;
  if (name) std::strcpy(k.name, name);
  k.word = word;
  k.family_valid = false;
}

int Work_Out_Family(const char* name_text) {
  if (!name_text || std::strlen(name_text) < 4) return 0;
  return Get_Profil_Type(name_text + 4);
}

int Work_Out_Selection(const MemberCheckPair* pair, const CalcSection* sec, const char* name_text,
                       const CalcSectionValues* v, int spatial);

}  // namespace

void Keep_Member_Check_Selections(int on) {
  g_selection = KeptSelection{};
  g_selection.keeping = on != 0;
}

MemberCheckPair Get_Member_Check_Flags(const Nachweisdaten* d) {
  MemberCheckPair p{0, 0};
  if (!d) return p;
  const int code = Check_Type_Family(d->typ);
  if (code == MCHK_CODE_DIN) return p;
  p.flags = code;
  const int t = d->typ;
  if (t == 212 || t == 213 || t == 214 || t == 262 || t == 264 || Option(d, 0) != 0)
    p.flags |= MCHK_OPT1;
  if (Option(d, 1) != 0) p.flags |= MCHK_OPT2;
  if (Option(d, 2) != 0) p.flags |= MCHK_OPT3;
  if (t == 214) p.situation = MCHK_FIRE;
  return p;
}

int Get_Member_Check_Word(const Nachweisdaten* d) { return Get_Member_Check_Flags(d).flags; }

int Get_Nachweis_Check_Flags(const Nachweis* check) {
  return check ? Get_Member_Check_Word(Get_Nachweisdaten(check)) : 0;
}

MemberCheckPair Get_Nachweis_Check_Flags_Ex(const Nachweis* check) {
  return check ? Get_Member_Check_Flags(Get_Nachweisdaten(check)) : MemberCheckPair{0, 0};
}

int Get_Member_Elastic_Set(int code) {
  return code == MCHK_CODE_EN1993 ? MSEL_ELASTIC_EN : MSEL_ELASTIC_DIN;
}

int Make_Member_Material_Code(int code, int grade16) {
  grade16 &= 0xFFFF;
  return code == MCHK_CODE_EN1993 ? (grade16 | 0x10000) : grade16;
}

int Get_Member_Material_Code(const int* flags, int grade16) {
  if (!flags) return (grade16 & 0xFFFF) + 0x10000;
  return Make_Member_Material_Code(*flags & 0xFFFF, grade16);
}

double Get_Member_Material_fy(const int* flags, int material, double t) {
  if (!flags) return 235.0;
  if ((*flags & 0xFFFF) == MCHK_CODE_EN1999) return Get_AluGuete_fo(material);
  return Get_Stahlguete_fy(material, t);
}

double Get_Member_Material_E(const int* flags, int material, double* G) {
  if (G) *G = 81000.0;
  if (!flags) return 210000.0;
  if ((*flags & 0xFFFF) == MCHK_CODE_EN1999) return Get_AluGuete_E(material, G);
  return Get_Stahlguete_E(material, G);
}

const char* Get_Member_Material_Name(const int* flags, int material) {
  if (!flags) return STAHLGUETE_UNKNOWN_NAME;
  if ((*flags & 0xFFFF) == MCHK_CODE_EN1999) return Get_AluGuete_Name(material);
  return Get_Stahlguete_Name(material);
}

bool Is_Member_Rolled_Profile(const CalcSection* s) {
  return s && s->profile > 0 && s->kind != CALC_SECTION_IMPORTED;
}

int Get_Member_Profile_Family(const char* name_text) {
  KeptSelection& k = g_selection;
  if (!k.keeping || !k.word_valid || !k.has_name || !name_text || std::strcmp(k.name, name_text) != 0)
    return Work_Out_Family(name_text);
  if (!k.family_valid) {
    k.family = Work_Out_Family(name_text);
    k.family_valid = true;
  }
  return k.family;
}

int Get_Member_Check_Selection(const MemberCheckPair* pair, const CalcSection* sec,
                               const char* name_text, const CalcSectionValues* v, int spatial) {
  if (!g_selection.keeping) return Work_Out_Selection(pair, sec, name_text, v, spatial);
  if (Same_Selection_Arguments(pair, sec, name_text, v, spatial)) return g_selection.word;
  const int word = Work_Out_Selection(pair, sec, name_text, v, spatial);
  if (Fits_Kept_Name(name_text)) Keep_Selection(pair, sec, name_text, v, spatial, word);
  else g_selection.word_valid = false;
  return word;
}

namespace {

int Work_Out_Selection(const MemberCheckPair* pair, const CalcSection* sec, const char* name_text,
                       const CalcSectionValues* v, int spatial) {
  const int flags = pair ? pair->flags : 0;
  const int situation = pair ? pair->situation : 0;
  const int code = flags & 0xFFFF;
  const int L = Get_Member_Elastic_Set(code);
  const int O = Option_Half(v, 0, code), M = Option_Half(v, 1, code);
  const int D = Option_Half(v, 2, code), E = Option_Half(v, 3, code);
  const int kind = sec ? sec->kind : 0;
  int s = 0;
  bool cross_section = true;

  if (kind < 0) {
    s = ((D & 0x1) || (D & 0x4)) && !(flags & MCHK_OPT2) ? MSEL_SIGMA : 0;
    if (!spatial) return s;
    cross_section = false;
  } else if (flags & MCHK_OPT2) {
    cross_section = false;
  }

  if (cross_section) {
    switch (O) {
      case 1: s = MSEL_INTERACTION; break;
      case 3: s = MSEL_TSV; break;
      case 4: s = MSEL_PLO; break;
      case 5: s = MSEL_TSV_EX; break;
      default: s = 0; break;
    }
    if (M != 0) s |= MSEL_CT;
    if (D & 0x1) s |= MSEL_SIGMA;
    if (D & 0x2) s |= MSEL_TAU;
    if (D & 0x4) s |= MSEL_SIGMA_V;
    if (E & 0x1) s |= MSEL_EL747;
    if (E & 0x2) s |= MSEL_EL749;
    if (E & 0x4) s |= MSEL_EL750;
    if ((situation & MCHK_FIRE) && (E & 0x2000)) s |= MSEL_FIRE;

    const int kw = v ? v->kind_word : 0;
    const bool prepared = (kw & PLPOINT_PREPARED) != 0;
    if (s & MSEL_INTERACTION) {
      const int st = sec ? sec->shape_type : 0;
      if (st >= 1 && st <= 5 && !spatial)
        s &= ~(L | MSEL_TSV);
      else
        s = (s & ~MSEL_INTERACTION) | L;
    }
    if (s & MSEL_TSV) {
      const int mk = kw & 0xF;
      if (prepared && (mk == 1 || mk == 2 || mk == 3 || mk == 14 || mk == 15)) {
        s &= ~L;
        if (E & 0x1000) s |= MSEL_NO_LIMIT;
      } else {
        s = (s & ~MSEL_TSV) | L;
      }
    }
    for (int bit : {static_cast<int>(MSEL_PLO), static_cast<int>(MSEL_TSV_EX)}) {
      if (!(s & bit)) continue;
      if (prepared) {
        s &= ~L;
        if (E & 0x1000) s |= MSEL_NO_LIMIT;
      } else {
        s = (s & ~bit) | L;
      }
    }
    const bool rolled = Is_Member_Rolled_Profile(sec);
    const int family = rolled ? Get_Member_Profile_Family(name_text) : 0;
    if (s & (MSEL_EL747 | MSEL_EL749 | MSEL_EL750)) {
      s |= 0x31C;
      if (!(rolled && family == 1)) s &= ~MSEL_EL750;
    }
    if (rolled ? (family == 11 || family == 12) : (kind == 11 || kind == 12)) s &= ~MSEL_CT;
  }

  // Flexural buckling, Eurocode steel checks only.
  if (code == MCHK_CODE_EN1993 && !(flags & MCHK_OPT3)) {
    if (spatial && (flags & MCHK_OPT1)) {
      if (E & 0x400) s |= MSEL_BUCKLING_3;
    } else {
      if (E & 0x200) s |= MSEL_BUCKLING_2;
      if ((E & 0x100) && !(flags & MCHK_OPT1)) s |= MSEL_BUCKLING_1;
      if (E & 0x400) s |= MSEL_BUCKLING_3;
    }
  }
  return s;
}

}  // namespace

int Set_Steel_Check_Options(int word) {
  const int old = g_steel_options;
  g_steel_options = word;
  return old;
}
int Get_Steel_Check_Options() { return g_steel_options; }

int Set_Linienmodell_Axis_Type(int type) {
  const int old = g_axis_type;
  g_axis_type = type;
  if (type != old) Reset_Linienmodell_Cache();
  return old;
}
int Get_Linienmodell_Axis_Type() { return g_axis_type; }
int Get_Linienmodell_Axis_Type_For(int section_kind, int spatial) {
  if (g_axis_type != 4096) return g_axis_type;
  if (!spatial) return 4;
  return section_kind == 12 ? 7 : 1;
}

double Set_EN1999_C(double c) {
  const double old = g_en1999_c;
  g_en1999_c = c > 0.0 ? c : 1.2;
  return old;
}
double Get_EN1999_C() { return g_en1999_c; }

int Set_Keep_Line_Results(int on) {
  const int old = g_keep_lines;
  g_keep_lines = on ? 1 : 0;
  return old;
}
int Get_Keep_Line_Results() { return g_keep_lines; }
void** Get_Kept_Line_Results() { return g_keep_lines ? g_kept : nullptr; }
void Publish_Kept_Line_Results(void* plo_lines, void* tsv_ex_lines) {
  g_kept[0] = plo_lines;
  g_kept[1] = tsv_ex_lines;
}
void Clear_Kept_Line_Results() { g_kept[0] = g_kept[1] = nullptr; }
