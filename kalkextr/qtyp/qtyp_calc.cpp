// qtyp_calc: the calculation section description of a cross-section type
// record, its line model, and the imported-section store of the component.
#include "kalkextr/qtyp/qtyp_calc.h"

#include "kalkextr/profil/qimport_xchg.h"

#include <cstdio>
#include <cstring>

#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/qtyp/qtyp_limits.h"

// Turns a section type record into the calculation's section description at a position and has the
// line model built from it. QTyp_Calc_Section_Values runs the chain: dimension test, description,
// builder, and it ends with 0 at the first step that fails. Imported sections travel by number
// inside the name text, rolled ones by name and table record, parametric ones by kind and
// dimension floats. The remaining functions keep the imported-section store and its file in step.
int QTyp_To_Calc_Section(const QTyp* q, double x, CalcSection* section, CalcSectionValues* values, char* name) {
  if (!q || !section || !values || !name) return 0;
  double w[10];
  // Without a haunch x has no effect. With start 20, end 40 and x 0.25 the value is 25; x is not
  // clamped here.
  for (int i = 0; i < 10; ++i)
    w[i] = q->haunch ? (1.0 - x) * q->start_values[i] + x * q->end_values[i] : q->start_values[i];
  char text[CALC_SECTION_NAME_SIZE] = {};
  int kind = CALC_SECTION_NONE;
  int profile = 0;
  float* f = values->dim;
  if (q->type == SECTION_TYPE_QIMPORT) {
    int n = Get_Imported_Section_Number(q->import);
    if (n < 1) return 0;
    std::snprintf(text, sizeof text, "    #Q%06d", n);
    kind = CALC_SECTION_IMPORTED;
  } else if (q->parametric == 0) {
    // Four prefix characters and the name padded to 35 fill the 40-byte text exactly, terminator
    // included.
    std::snprintf(text, sizeof text, "%s%-35.35s", q->turned ? "-   " : "    ", q->name);
    profile = q->profile_record;
    kind = CALC_SECTION_ROLLED;
  } else {
    auto set = [f](int i, double v) { f[i] = static_cast<float>(v); };
    switch (q->type) {
      case 0: case 1: case 2: case 3: case 4: case 5: {
        // The kinds do not follow the type order: type 1 becomes kind 4, type 3 kind 2.
        static const int kKind[6] = {1, 4, 3, 2, 5, 6};
        kind = kKind[q->type];
        set(0, w[0]); set(1, w[1]); set(2, w[6]); set(3, w[5]);
        break;
      }
      case 6: kind = 7; set(0, w[0]); set(2, w[5]); break;
      case 7:
        // Slot 6 takes both webs together, so a web w[1] of 1.2 gives 2.4.
        kind = 8;
        set(0, w[2]); set(1, w[0]); set(2, w[4]); set(3, 0); set(4, w[2]); set(5, w[0]); set(6, 2 * w[1]); set(7, w[3]);
        break;
      case 8:
        kind = 9;
        set(0, w[2]); set(1, w[5]); set(2, w[6]); set(3, w[7]); set(4, w[1]); set(5, w[4]); set(6, 2 * w[3]); set(7, w[0]);
        break;
      case 9:
        kind = 10;
        set(0, w[1]); set(1, w[4]); set(2, w[5]); set(3, w[6]); set(4, w[1]); set(5, w[3]); set(6, 2 * w[2]); set(7, w[0]);
        break;
      case 10: kind = 11; set(0, w[0]); set(1, w[1]); break;
      case 11: kind = 12; set(0, w[0]); set(1, 0); break;
      case 12:
        kind = 13;
        set(0, w[0]); set(1, w[5]); set(2, w[4]); set(3, w[6]); set(4, w[1]); set(5, w[2]);
        break;
      default: return 0;
    }
  }
  section->grade = q->grade;
  section->profile = profile;
  section->kind = kind;
  // All failing returns lie above, so a refused record leaves the outputs untouched.
  std::memcpy(name, text, sizeof text);
  std::memcpy(section->name, text, sizeof section->name);
  return 1;
}

int QTyp_Build_Line_Model(const double* p, const CalcSection* section, const CalcSectionValues* values,
                          const char* name, int mode) {
  if (!section || !values || !name) return 0;
  // The builder reports success as 0, which is turned into 1 here. Only imported sections need the
  // section file opened.
  if (section->kind != CALC_SECTION_IMPORTED)
    return Build_Profil_Linienmodell(p, section, name, values, mode, nullptr, nullptr) == 0 ? 1 : 0;
  FILE* f = Open_Sonderquerschnitt_File("r");
  int r = Build_Profil_Linienmodell(p, section, name, values, mode, f, nullptr);
  if (f) std::fclose(f);
  return r == 0 ? 1 : 0;
}

int QTyp_Calc_Section_Values(const QTyp* q, double x, const double* p, int mode) {
  if (!q || !QTyp_Dimensions_Allowed(q)) return 0;
  // Zeroed first, because rolled and imported records write no dimension floats.
  CalcSection section{};
  char name[CALC_SECTION_NAME_SIZE];
  if (!QTyp_To_Calc_Section(q, x, &section, &section.values, name)) return 0;
  return QTyp_Build_Line_Model(p, &section, &section.values, name, mode);
}

int Load_Imported_Section_Store() {
  Load_Imported_Sections(-1);
  Write_Sonderquerschnitt_File();
  return 1;
}

// Purging comes first, so that the store and the file are both written from the purged list.
int Save_Imported_Section_Store() {
  Purge_Imported_Sections();
  Save_Imported_Sections(-1);
  Write_Sonderquerschnitt_File();
  return 1;
}

int QTyp_Edit_Import(QTyp* q) {
  if (!q || q->type != SECTION_TYPE_QIMPORT) return 0;
  // The program works on a copy, so that the record keeps its section when
  // the edit is left or fails.
  QImportSection* work = nullptr;
  if (q->import) {
    work = Copy_Imported_Section(q->import);
    if (!work) return 1;
  }
  QImportSection* result = Run_QImport(1, work);
  if (result) result = Merge_Imported_Section(result);
  // Merging may hand back the section the record already holds; its use count must then stay as it
  // is.
  if (result && result != q->import) {
    Add_Imported_Section_Uses(result, 1);
    if (q->import) Add_Imported_Section_Uses(q->import, -1);
    q->import = result;
  }
  // Runs after the counts have moved, so the record's new section already has its use.
  Purge_Imported_Sections();
  Write_Sonderquerschnitt_File();
  return 1;
}
