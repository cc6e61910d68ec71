// qtyp_dims: the neutral profile dimensions of a cross-section type record
// (from the profile table for a named profile, from the values by shape
// type otherwise), writing them back, and the change of shape type.
#include <cctype>
#include <cstring>

#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profseries.h"
#include "kalkextr/qtyp/qtyp.h"

namespace {

// Translates between a record's ten values, whose meaning depends on the shape type, and one
// neutral layout of h, b, s, t and three pairs. A change of shape type reads the neutral
// dimensions under the old type, picks a profile or falls back to a parametric shape, then writes
// them back under the new type. Parametric_Dimensions and Write_Values are counterparts, so a slot
// moved in one must move in the other. The fallback dimensions serve imported sections, unknown
// names and unknown types.
const Profilabmessungen kFallback = {{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};

// An imported section can also have parametric 0, hence the second test.
bool Is_Named(const QTyp* q) { return q->parametric == 0 && q->type != SECTION_TYPE_QIMPORT; }

// Dimensions of a named profile from the table; false when it is unknown.
bool Named_Dimensions(const QTyp* q, Profilabmessungen* out) {
  float v[35] = {};
  char family[8] = {};
  if (Get_Profil_Values(q->name, v, family) == 0) return false;
  double h = v[0], b = v[1], s = v[2], t = v[3];
  double* d = out->d;
  d[0] = h; d[1] = b; d[2] = s; d[3] = t;
  d[4] = d[5] = b;
  d[6] = d[7] = 2 * s;
  d[8] = d[9] = t;
  int first = std::toupper(static_cast<unsigned char>(q->name[0]));
  // Two flanges of width c that share the web span 2c - s, so c is (b + s) / 2: b 11 and s 1 give
  // 6.
  if (first == 'Z') d[1] = d[4] = d[5] = (b + s) / 2;
  // For flats the table's b serves as the thickness. With h 10 and b 1, d[0] is 10, d[2] is 1 and
  // d[6] is 2; turned, they become 1, 10 and 20.
  if (first == 'F') {
    d[1] = s;
    d[2] = b;
    d[4] = d[5] = s;
    d[6] = d[7] = 2 * b;
    if (q->turned) {
      d[0] = b;
      d[2] = h;
      d[6] = d[7] = 2 * h;
    }
  }
  return true;
}

// Dimensions a shape lacks are made up from those it has, so that any other type can be filled
// from the result. A type 11 value of 1 yields h 10, b 10, s 1 and t 1.
void Parametric_Dimensions(int type, const double* w, Profilabmessungen* out) {
  double* d = out->d;
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: {
      double r[10] = {w[0], w[1], w[6], w[5], w[1], 0.4 * w[1], 0.2 * w[1], 0.2 * w[1], w[5], w[5]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 7: {
      double r[10] = {w[3], w[2], w[1], w[0], w[2], 2 * w[4], w[4], w[4], w[0], w[0]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 8: {
      double r[10] = {w[0], w[1], w[3], w[4], w[1], w[2], w[6], w[7], w[4], w[5]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 9: {
      double r[10] = {w[0], w[1], w[2], w[3], w[1], 2 * w[6], w[5], w[6], w[3], w[4]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 10: {
      double r[10] = {w[0], w[0], w[1], w[1], w[0], 0.4 * w[0], 0.2 * w[0], 0.2 * w[0], w[1], w[1]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 11: {
      double r[10] = {10 * w[0], 10 * w[0], w[0], w[0], 10 * w[0], 4 * w[0], 2 * w[0], 2 * w[0], w[0], w[0]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    case 12: {
      double r[10] = {w[0], w[1], w[6], w[5], w[1], w[2], 0.2 * w[1], 0.2 * w[1], w[5], w[4]};
      std::memcpy(d, r, sizeof r);
      break;
    }
    default:
      *out = kFallback;
  }
}

// Writes one dimension record into ten values for the record's kind.
void Write_Values(int type, bool named, const Profilabmessungen& p, double* w) {
  const double* d = p.d;
  // The named flag outranks the type. Slots not assigned, here or in the switch below, keep their
  // former contents.
  if (named || type == SECTION_TYPE_QIMPORT || (type >= 0 && type <= 6)) {
    w[0] = d[0]; w[1] = d[1]; w[5] = d[3]; w[6] = d[2];
    return;
  }
  switch (type) {
    case 7: w[0] = d[3]; w[1] = d[2]; w[2] = d[1]; w[3] = d[0]; w[4] = d[6]; break;
    case 8:
      w[0] = d[0]; w[1] = d[4]; w[2] = d[5]; w[3] = d[2]; w[4] = d[8]; w[5] = d[9]; w[6] = d[6]; w[7] = d[7];
      break;
    case 9: w[0] = d[0]; w[1] = d[4]; w[2] = d[2]; w[3] = d[8]; w[4] = d[9]; w[5] = d[6]; w[6] = d[7]; break;
    case 10: w[0] = d[0]; w[1] = d[2]; break;
    case 11: w[0] = d[2]; break;
    case 12: w[0] = d[0]; w[1] = d[4]; w[2] = d[5]; w[4] = d[9]; w[5] = d[8]; w[6] = d[2]; break;
    default: break;
  }
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// Either output may be null. Without a haunch, and for every named profile, both ends are the
// same.
void QTyp_Get_Profile_Dimensions(const QTyp* q, Profilabmessungen* start, Profilabmessungen* end) {
  Profilabmessungen s = kFallback, e = kFallback;
  if (q && q->type != SECTION_TYPE_QIMPORT) {
    if (Is_Named(q)) {
      if (!Named_Dimensions(q, &s)) s = kFallback;
      e = s;
    } else {
      Parametric_Dimensions(q->type, q->start_values, &s);
      if (q->haunch) Parametric_Dimensions(q->type, q->end_values, &e);
      else e = s;
    }
  }
  if (start) *start = s;
  if (end) *end = e;
}

void QTyp_Set_Profile_Dimensions(QTyp* q, const Profilabmessungen* start, const Profilabmessungen* end) {
  if (!q || !start) return;
  bool named = q->parametric == 0;
  Write_Values(q->type, named, *start, q->start_values);
  // The end values mirror the start values when there is no haunch, so interpolating between them
  // changes nothing.
  if (q->haunch && q->type != 6 && end) Write_Values(q->type, named, *end, q->end_values);
  else std::memcpy(q->end_values, q->start_values, sizeof q->end_values);
}

int QTyp_Change_Type(int type, QTyp* q) {
  if (!q) return 0;
  // Must be taken before any field changes, since type, name and parametric decide how the values
  // are read.
  Profilabmessungen s, e;
  QTyp_Get_Profile_Dimensions(q, &s, &e);
  if (type == SECTION_TYPE_QIMPORT) {
    q->type = type;
    return 1;
  }
  if (q->parametric == 0) {
    int series = 0;
    int cur = q->series;
    // A series that already suits the new type is kept: for type 0, series 7 stays while series 8
    // becomes 5. Types 6 to 12 leave it at 0, which skips the table lookup.
    switch (type) {
      case 0: series = (cur == 3 || cur == 4 || cur == 5 || cur == 7 || cur == 9 || cur == 12) ? cur : 5; break;
      case 1: series = 8; break;
      case 2: series = (cur == 2 || cur == 11) ? cur : 2; break;
      case 3: series = cur == 1 ? 1 : 10; break;
      case 4: series = 6; break;
      case 5: series = 13; break;
      default: break;
    }
    int count = series ? Get_Profil_Series_Count(series) : 0;
    if (type == 2 && count == 0) {
      // The channels of the other series when ours holds none of this one.
      const int other = series == 2 ? 11 : 2;
      if (Get_Profil_Series_Count(other) > 0) series = other, count = Get_Profil_Series_Count(other);
    }
    // Has to come before the tube branch, where clamping would reduce this index to 54. Name and
    // index stay as they are.
    if (q->series_index == 0x10000 && (type == 6 || type == 10)) {
      q->series = type == 6 ? 4096 : 4097;
      q->haunch = 0;
    } else if (series != 0 && count > 0) {
      q->series = series;
      // The index carries over as far as it fits: 30 in a series of 24 profiles becomes 23.
      q->series_index = Clamp(q->series_index, 0, count - 1);
      // strncpy adds no terminator to a name that fills its limit; the cleared last byte supplies
      // it.
      std::memset(q->name, 0, sizeof q->name);
      std::strncpy(q->name, Get_Profil_Series_Name(series, q->series_index), QTYP_NAME_SIZE - 1);
      q->haunch = 0;
    } else if (type == 6) {
      int relative = 0;
      // Here series_index counts as the diameter index. Index 60 with wall 2 becomes 54 with wall
      // 12, the thinnest wall of that diameter.
      Clamp_Rohr_Index(&q->series_index, &q->wall_index, &relative);
      char name[16];
      Find_Rohr_Profil(q->series_index, q->wall_index, name);
      std::memset(q->name, 0, sizeof q->name);
      std::strncpy(q->name, name, QTYP_NAME_SIZE - 1);
      q->haunch = 0;
    } else {
      // No series for the type (or none in our profile table): the record
      // keeps its dimensions as a parametric shape.
      q->parametric = 1;
    }
  } else if (type == 6) {
    q->haunch = 0;
  }
  // The type and the parametric flag must both be final here, because the write below chooses its
  // slots by them.
  q->type = type;
  QTyp_Set_Profile_Dimensions(q, &s, &e);
  return 1;
}
