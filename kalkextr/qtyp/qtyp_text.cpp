// qtyp_text: the text form of a cross-section type record in the component
// input file.  The reader works on a copy and stores it only when the whole
// record was read, so a damaged record leaves the caller's record as it was.
#include <cstring>

#include "kalkextr/profil/plate_limits.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_limits.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/message.h"

namespace {

int32_t* Word(QTyp& q, int i) {
  int32_t* w[10] = {&q.parametric, &q.series, &q.series_index, &q.haunch, &q.wall_index,
                    &q.profile_record, &q.reserved1, &q.turned, &q.reserved2, &q.reserved3};
  return w[i];
}

bool Write_Doubles(FILE* f, const double* v) {
  for (int i = 0; i < 10; ++i)
    if (std::fprintf(f, " %f", v[i]) < 0) return false;
  return std::fprintf(f, "\n") >= 0;
}

}  // namespace

int QTyp_Write(FILE* file, const QTyp* q) {
  if (!file || !q) return 0;
  QTyp c = *q;
  if (std::fprintf(file, "%d %d %d\n", c.type, c.grade, c.gamma) < 0) return 0;
  for (int i = 0; i < 10; ++i)
    if (std::fprintf(file, " %d", *Word(c, i)) < 0) return 0;
  if (std::fprintf(file, "\n") < 0) return 0;
  if (!Write_Doubles(file, c.further_values) || !Write_Doubles(file, c.start_values) ||
      !Write_Doubles(file, c.end_values))
    return 0;
  if (Write_Quoted_String(file, c.name) != 0 || std::fprintf(file, "\n") < 0) return 0;
  return std::fprintf(file, "%d\n", q->import ? Get_Imported_Section_Number(q->import) : 0) >= 0 ? 1 : 0;
}

int QTyp_Read(FILE* file, QTyp* q) {
  if (!file || !q) return 0;
  QTyp c;
  std::memset(&c, 0, sizeof c);
  if (std::fscanf(file, " %d%d%d", &c.type, &c.grade, &c.gamma) != 3) return 0;
  for (int i = 0; i < 10; ++i)
    if (std::fscanf(file, " %d", Word(c, i)) != 1) return 0;
  // The plate dimensions of a section described by its values are refused
  // with their line, as the section editor refuses them.
  const bool dimensions = QTyp_Has_Dimensions(&c);
  double* blocks[3] = {c.further_values, c.start_values, c.end_values};
  for (int k = 0; k < 3; ++k) {
    const bool tested = dimensions && (k == 1 || (k == 2 && QTyp_End_Values_Used(&c)));
    for (int i = 0; i < 10; ++i) {
      if (std::fscanf(file, " %lf", &blocks[k][i]) != 1) return 0;
      const int kind = tested ? QTyp_Value_Kind(c.type, i) : QTYP_VALUE_FREE;
      if (kind != QTYP_VALUE_FREE &&
          Refuse_Input_Dimension(file, blocks[k][i], kind == QTYP_VALUE_DISTANCE ? 0.0 : SECTION_MIN_DIMENSION_CM,
                                 SECTION_MAX_DIMENSION_CM, "Abmessung des Querschnitts"))
        return 0;
    }
  }
  char name[128];
  Read_Quoted_String(file, name);
  if (name[0] == '\0') return 0;
  size_t length = std::strlen(name);
  if (length > QTYP_NAME_SIZE - 1) length = QTYP_NAME_SIZE - 1;
  std::memcpy(c.name, name, length);
  c.name[length] = '\0';
  int number = 0;
  if (std::fscanf(file, " %d", &number) != 1) return 0;
  QImportSection* import = number != 0 ? Get_Imported_Section_By_Number(number) : nullptr;
  if (c.type == SECTION_TYPE_QIMPORT && number != 0 && !import) {
    // The record names a section the component's list does not hold: the
    // user learns which one, and the record is not read.
    PrintMessage("Sonderquerschnitt nicht gefunden:\n%s", c.name);
    return 0;
  }
  c.import = Add_Imported_Section_Uses(import, 1);
  std::memcpy(q, &c, sizeof c);
  return 1;
}
