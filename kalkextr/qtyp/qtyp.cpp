// qtyp: defaults, initialisation, copies and haunch cuts of the
// cross-section type record, its update from the profile table and the
// flat dimensions of flats.
#include "kalkextr/qtyp/qtyp.h"

#include <cmath>
#include <cstring>

#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/qimport.h"

namespace {

void Copy_Name(QTyp* q, const char* name) {
  std::memset(q->name, 0, sizeof q->name);
  if (name) std::strncpy(q->name, name, QTYP_NAME_SIZE - 1);
}

void Mix(double* out, const double* s, const double* e, double x) {
  for (int i = 0; i < 10; ++i) out[i] = (1.0 - x) * s[i] + x * e[i];
}

void Fill_From_Profile_Table(QTyp* q, bool keep_on_failure);

}  // namespace

int QTyp_Init(QTyp* q) {
  if (!q) return 0;
  std::memset(q, 0, sizeof *q);
  q->type = 0;
  q->grade = 5;
  q->gamma = 110;
  q->parametric = 0;
  q->series = 5;
  q->series_index = 32;
  q->profile_record = 311;
  q->reserved3 = 7319;
  q->further_values[0] = 180.0;
  q->further_values[1] = 1.0;
  Copy_Name(q, "IPE300");
  q->import = nullptr;
  return 1;
}

void QTyp_Release_Import(QTyp* q) {
  if (q && q->import) Add_Imported_Section_Uses(q->import, -1);
}

static void Reset(QTyp* q, int grade, int gamma) {
  QTyp_Release_Import(q);
  QTyp_Init(q);
  q->grade = grade;
  q->gamma = gamma;
}

int QTyp_Init_Named(QTyp* q, int grade, int gamma, const char* name) {
  if (!q) return 0;
  Reset(q, grade, gamma);
  if (name) {
    Copy_Name(q, name);
    if (q->parametric == 0 && q->type != SECTION_TYPE_QIMPORT) Fill_From_Profile_Table(q, false);
  }
  return 1;
}

int QTyp_Init_Parametric(QTyp* q, int grade, int gamma, int type, int haunch,
                         const Profilabmessungen* start, const Profilabmessungen* end) {
  if (!q) return 0;
  Reset(q, grade, gamma);
  q->type = type;
  q->parametric = 1;
  q->haunch = haunch ? 1 : 0;
  if (start && end) QTyp_Set_Profile_Dimensions(q, start, end);
  return 1;
}

int QTyp_Init_Imported(QTyp* q, int grade, int gamma, QImportSection* import) {
  if (!q) return 0;
  Reset(q, grade, gamma);
  q->type = SECTION_TYPE_QIMPORT;
  q->import = Add_Imported_Section_Uses(import, 1);
  return 1;
}

int QTyp_Copy(QTyp* target, const QTyp* source) {
  if (!target || !source) return 0;
  if (target != source) std::memcpy(target, source, sizeof *target);
  Add_Imported_Section_Uses(target->import, 1);
  return 1;
}

int QTyp_Copy_At(QTyp* target, const QTyp* source, double x) {
  if (!target || !source) return 0;
  QTyp c;
  std::memcpy(&c, source, sizeof c);
  if (c.haunch) {
    Mix(c.start_values, source->start_values, source->end_values, x);
    std::memcpy(c.end_values, c.start_values, sizeof c.end_values);
  } else {
    std::memcpy(c.end_values, c.start_values, sizeof c.end_values);
  }
  std::memcpy(target, &c, sizeof c);
  Add_Imported_Section_Uses(target->import, 1);
  return 1;
}

int QTyp_Cut_Haunch(QTyp* q, double a, double b) {
  if (!q) return 0;
  if (!q->haunch) return 1;
  double s[10], e[10];
  std::memcpy(s, q->start_values, sizeof s);
  std::memcpy(e, q->end_values, sizeof e);
  if (std::fabs(a) >= 1e-6) Mix(q->start_values, s, e, a);
  if (std::fabs(b - 1.0) >= 1e-6) Mix(q->end_values, s, e, b);
  return 1;
}

namespace {
// Takes h, b, t and s of the named profile from the profile table.  A failed
// look-up (no table, a damaged one, a name it does not hold) changes a
// stored record in nothing, so that it is saved as it was read; a new
// record (keep_on_failure false) gets record number 0 and zero values.
void Fill_From_Profile_Table(QTyp* q, bool keep_on_failure) {
  float v[35] = {};
  char family[8] = {};
  const int record = Get_Profil_Values(q->name, v, family);
  if (record == 0 && keep_on_failure) return;
  q->profile_record = record;
  q->start_values[0] = v[0];
  q->start_values[1] = v[1];
  q->start_values[5] = v[3];
  q->start_values[6] = v[2];
  std::memcpy(q->end_values, q->start_values, sizeof q->end_values);
}
}  // namespace

int QTyp_Update_From_Profile_Table(QTyp* q) {
  if (!q) return 0;
  if (q->parametric != 0 || q->type == SECTION_TYPE_QIMPORT) return 1;
  Fill_From_Profile_Table(q, true);
  return 1;
}

int QTyp_Type_Of_Profile(const char* name) {
  static const int kTypes[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  if (!name) return -1;
  int family = Get_Profil_Type(name);
  return family >= 1 && family <= 13 ? kTypes[family] : -1;
}

int QTyp_Get_Flat_Dimensions(const QTyp* q, double x, double* h, double* b) {
  double hh = 0, bb = 0;
  int found = 0;
  if (q && q->parametric == 0 && q->type != SECTION_TYPE_QIMPORT && QTyp_Type_Of_Profile(q->name) == 10) {
    float v[35] = {};
    char family[8] = {};
    if (Get_Profil_Values(q->name, v, family) == q->profile_record && q->profile_record != 0) {
      hh = q->turned ? v[1] : v[0];
      bb = q->turned ? v[0] : v[1];
      found = 1;
    }
  } else if (q && q->parametric != 0 && q->type == 10) {
    hh = q->start_values[0];
    bb = q->start_values[1];
    if (q->haunch) {
      hh = (1.0 - x) * hh + x * q->end_values[0];
      bb = (1.0 - x) * bb + x * q->end_values[1];
    }
    found = 1;
  }
  if (h) *h = hh;
  if (b) *b = bb;
  return found;
}
