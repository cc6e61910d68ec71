// profil: look-up of rolled profiles in the table file PROFIL, the family
// code of a name and the one-entry cache of the last answer.
#include "kalkextr/profil/profil.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/profil/plate_limits.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil_internal.h"
#include "kalkextr/profil/section_values_fault.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/number_text.h"

namespace {

constexpr int kRounds = 11;

// Cache of the last successful look-up.
// While it is empty (at start and after a failed look-up) it holds the
// answer for an unknown name, which an empty key receives.
struct Cache {
  char key[37] = "";
  float values[35] = {};
  char type[5] = "ERR";
  int result = 0;
} g_cache;

int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// The 16-byte name of record `pos` (1-based): cut at its first blank, the
// 16th byte dropped when there is none.  False on a short read.
bool Read_Record_Name(FILE* f, int pos, char out[16]) {
  unsigned char buf[16];
  if (pos < 1 || std::fseek(f, static_cast<long>(pos - 1) * PROFIL_RECORD_BYTES, SEEK_SET) != 0) return false;
  if (std::fread(buf, 1, 16, f) != 16) return false;
  int n = 0;
  while (n < 15 && buf[n] != ' ' && buf[n] != '\0') ++n;
  std::memcpy(out, buf, static_cast<size_t>(n));
  out[n] = '\0';
  return true;
}

bool Same_Name(const char* name, const char* rec) {
  for (;; ++name, ++rec) {
    if (Upper(static_cast<unsigned char>(*name)) != Upper(static_cast<unsigned char>(*rec))) return false;
    if (*name == '\0') return true;
  }
}

// Order of the table: the name's characters in upper case against the
// record's characters as stored.
int Compare_Name(const char* name, const char* rec) {
  for (;; ++name, ++rec) {
    int a = Upper(static_cast<unsigned char>(*name)), b = static_cast<unsigned char>(*rec);
    if (b == '\0') return a == '\0' ? 0 : 1;
    if (a == '\0') return -1;
    if (a != b) return a < b ? -1 : 1;
  }
}

int Not_Found(float* values, char* type) {
  if (values) std::memset(values, 0, sizeof(float) * 35);
  if (type) std::strcpy(type, "ERR");
  return 0;
}

void Clear_Cache() {
  g_cache.key[0] = '\0';
  std::memset(g_cache.values, 0, sizeof g_cache.values);
  std::strcpy(g_cache.type, "ERR");
  g_cache.result = 0;
}

uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

std::string Profil_Table_Path() {
  const char* data = std::getenv("DATA");
  if (data == nullptr || *data == '\0') return std::string();
  std::string p = data;
  if (p.back() != '/' && p.back() != '\\') p += '/';
  return p + "PROFIL";
}

int Get_Profil_File_Count(FILE* file) {
  if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(file);
  if (size < 0) return 0;
  long n = size / PROFIL_RECORD_BYTES;
  return static_cast<int>(n > PROFIL_MAX_RECORDS ? PROFIL_MAX_RECORDS : n);
}

int Search_Profil_File(char* name, FILE* file, int count, float* values, char* type) {
  if (name == nullptr || file == nullptr) return Not_Found(values, type);
  if (char* blank = std::strchr(name, ' ')) *blank = '\0';
  if (count < 1) return Not_Found(values, type);
  int lo = 1, hi = count, rounds = kRounds, found = 0;
  char nlo[16], nhi[16], nmid[16], nq[16];
  while (found == 0) {
    int mid = (lo + hi) / 2;
    if (!Read_Record_Name(file, lo, nlo) || !Read_Record_Name(file, hi, nhi) || !Read_Record_Name(file, mid, nmid))
      return Not_Found(values, type);
    if (Same_Name(name, nlo)) {
      found = lo;
    } else if (Same_Name(name, nmid)) {
      found = mid;
    } else if (Same_Name(name, nhi)) {
      found = hi;
    } else {
      if (--rounds == 0) return Not_Found(values, type);
      if (Compare_Name(name, nmid) > 0) {
        int q = (mid + hi) / 2;
        if (!Read_Record_Name(file, q, nq)) return Not_Found(values, type);
        if (Compare_Name(name, nq) > 0) {
          lo = q;
        } else {
          lo = mid;
          hi = q;
        }
      } else {
        int q = (lo + mid) / 2;
        if (!Read_Record_Name(file, q, nq)) return Not_Found(values, type);
        if (Compare_Name(name, nq) > 0) {
          lo = q;
          hi = mid;
        } else {
          hi = q;
        }
      }
    }
  }
  unsigned char rec[PROFIL_RECORD_BYTES - 16];
  if (std::fseek(file, static_cast<long>(found - 1) * PROFIL_RECORD_BYTES + 16, SEEK_SET) != 0 ||
      std::fread(rec, 1, sizeof rec, file) != sizeof rec)
    return Not_Found(values, type);
  if (values) {
    for (int i = 0; i < 35; ++i) {
      uint32_t bits = Le32(rec + 4 * i);
      std::memcpy(&values[i], &bits, 4);
    }
  }
  if (type) {
    std::memcpy(type, rec + 140, 4);
    type[4] = '\0';
  }
  return found;
}

int Profil_Not_In_File(char* name, FILE* file, int count, float* values, char* type) {
  return Search_Profil_File(name, file, count, values, type) == 0 ? 1 : 0;
}

long Find_Profil_Rohr_Block(FILE* file) {
  int count = Get_Profil_File_Count(file);
  if (count < 1) return -1;
  auto is_tube = [](const char* n) { return Upper(static_cast<unsigned char>(n[0])) == 'R' && std::isdigit(static_cast<unsigned char>(n[1])); };
  char nm[16];
  if (count == PROFIL_MAX_RECORDS && Read_Record_Name(file, PROFIL_FULL_TABLE_ROHR_OFFSET / PROFIL_RECORD_BYTES + 1, nm) &&
      is_tube(nm))
    return PROFIL_FULL_TABLE_ROHR_OFFSET;
  // First record whose name is not below "R0": names of tubes start with R
  // and a digit, and every other name starting with R sorts behind them.
  int lo = 1, hi = count + 1;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (!Read_Record_Name(file, mid, nm)) return -1;
    if (Compare_Name(nm, "R0") < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo > count || !Read_Record_Name(file, lo, nm) || !is_tube(nm)) return -1;
  return static_cast<long>(lo - 1) * PROFIL_RECORD_BYTES;
}

namespace {

// The slot of a record that holds what the test of section values
// refuses.
int Slot_Of_Values_Fault(int fault) {
  switch (fault) {
    case SECTION_VALUES_AREA: return 4;
    case SECTION_VALUES_I_Y: return 9;
    case SECTION_VALUES_I_Z: return 10;
    case SECTION_VALUES_I_1: return 13;
    case SECTION_VALUES_I_2: return 18;
    case SECTION_VALUES_ANGLE: return 8;
    case SECTION_VALUES_CENTROID_Y: return 7;
    case SECTION_VALUES_CENTROID_Z: return 6;
    case SECTION_VALUES_SHEAR_CENTRE_Y: return 28;
    case SECTION_VALUES_SHEAR_CENTRE_Z: return 29;
    default: return 0;
  }
}

// The test of a record of the table or the database: its plate dimensions
// h, b, s, t and radii r2, r1 within the extent of plate_limits.h, then its
// section values by the test every section's values pass
// (section_values_fault.h), in the record's outline y in [-b, 0], z in
// [-h, 0].  Only the table file holds the shear centre in slots 28 and 29;
// a database record uses them otherwise.  -1 when the record is usable,
// else the first slot that is not.
int Bad_Record_Slot(const float* v, bool table) {
  for (int slot : {0, 1, 2, 3})
    if (!Plate_Dimension_Allowed(v[slot])) return slot;
  for (int slot : {12, 25})
    if (!Plate_Distance_Allowed(v[slot])) return slot;
  if (!std::isfinite(v[8])) return 8;
  SectionValuesProbe p;
  p.y_min = -double(v[1]);
  p.z_min = -double(v[0]);
  p.A = v[4];
  p.I_y = v[9];
  p.I_z = v[10];
  p.I_1 = v[13];
  p.I_2 = v[18];
  p.alpha = std::atan(double(v[8]));
  p.y_S = -double(v[7]);
  p.z_S = -double(v[6]);
  p.y_M = p.y_S + (table ? double(v[28]) : 0.0);
  p.z_M = p.z_S + (table ? double(v[29]) : 0.0);
  const int fault = Section_Values_Fault(p);
  return fault == SECTION_VALUES_USABLE ? -1 : Slot_Of_Values_Fault(fault);
}

// Looks the key up in the profile database or the table: the fault
// (PROFIL_FOUND when v and t hold the record), *result the record number.
int Look_Up(const char* key, float* v, char* t, int* result, int* bad_slot) {
  *result = 0;
  *bad_slot = -1;
  if (Is_Profil_Database_Enabled()) {
    const ProfilDataRecord* r = Find_Profil_Record(key);
    if (r == nullptr) return PROFIL_NOT_IN_TABLE;
    const float* d = r->values;
    for (int i = 0; i <= 8; ++i) v[i] = d[i];
    for (int i = 9; i <= 26; ++i) v[i] = d[i + 1];
    v[27] = d[29];
    v[28] = 0.0f;
    for (int i = 29; i <= 33; ++i) v[i] = d[i + 1];
    v[34] = 0.0f;
    // The database's records are held to the table's test; its slots beyond
    // the root radius that are not given are below 0 and read as 0.
    *bad_slot = Bad_Record_Slot(v, false);
    for (int i = 24; i <= 33; ++i)
      if (i != 25 && i != 28 && v[i] < 0.0f) v[i] = 0.0f;
    std::strcpy(t, "0   ");
    *result = PROFIL_DATABASE_RESULT;
  } else {
    std::string path = Profil_Table_Path();
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (f == nullptr) return PROFIL_NO_TABLE;
    char cut[37];
    std::memcpy(cut, key, sizeof cut);
    const int count = Get_Profil_File_Count(f);
    *result = Search_Profil_File(cut, f, count, v, t);
    std::fclose(f);
    if (count < 1) return PROFIL_EMPTY_TABLE;
    if (*result == 0) return PROFIL_NOT_IN_TABLE;
  }
  if (*result != PROFIL_DATABASE_RESULT) *bad_slot = Bad_Record_Slot(v, true);
  if (*bad_slot >= 0) {
    *result = 0;
    return PROFIL_BAD_VALUE;
  }
  return PROFIL_FOUND;
}

// The value of a slot with its article, and the same refused ("unzulässige
// Höhe h").
const char* Slot_Name(int slot) {
  switch (slot) {
    case 0: return "die H\x94he h";
    case 1: return "die Breite b";
    case 2: return "die Stegdicke s";
    case 3: return "die Flanschdicke t";
    case 4: return "die Fl\x84" "che A";
    case 6: return "den Schwerpunktabstand e_z";
    case 7: return "den Schwerpunktabstand e_y";
    case 8: return "tan alpha";
    case 9: return "das Fl\x84" "chenmoment I_y";
    case 10: return "das Fl\x84" "chenmoment I_z";
    case 12: return "den Radius r2";
    case 13: return "das Hauptfl\x84" "chenmoment I_1";
    case 18: return "das Hauptfl\x84" "chenmoment I_2";
    case 25: return "den Ausrundungsradius r1";
    case 28: return "den Schubmittelpunktabstand y_M";
    case 29: return "den Schubmittelpunktabstand z_M";
    default: return "einen Wert";
  }
}

const char* Refused_Slot_Name(int slot) {
  switch (slot) {
    case 0: return "unzul\x84ssige H\x94he h";
    case 1: return "unzul\x84ssige Breite b";
    case 2: return "unzul\x84ssige Stegdicke s";
    case 3: return "unzul\x84ssige Flanschdicke t";
    case 4: return "unzul\x84ssige Fl\x84" "che A";
    case 6: return "unzul\x84ssiger Schwerpunktabstand e_z";
    case 7: return "unzul\x84ssiger Schwerpunktabstand e_y";
    case 8: return "unzul\x84ssiger Wert tan alpha";
    case 9: return "unzul\x84ssiges Fl\x84" "chenmoment I_y";
    case 10: return "unzul\x84ssiges Fl\x84" "chenmoment I_z";
    case 12: return "unzul\x84ssiger Radius r2";
    case 13: return "unzul\x84ssiges Hauptfl\x84" "chenmoment I_1";
    case 18: return "unzul\x84ssiges Hauptfl\x84" "chenmoment I_2";
    case 25: return "unzul\x84ssiger Ausrundungsradius r1";
    case 28: return "unzul\x84ssiger Schubmittelpunktabstand y_M";
    case 29: return "unzul\x84ssiger Schubmittelpunktabstand z_M";
    default: return "unzul\x84ssiger Wert";
  }
}

// The value as the messages show it: the digits that make it the table's
// value (10000.001, never the bound's 10000), "nan" or "inf".
void Value_Text(float value, char* buffer, size_t size) { Float_Digits(value, buffer, int(size)); }

}  // namespace

int Get_Profil_Values(const char* name, float* values, char* type) {
  char key[37];
  Copy_String_Fixed(name, key, 37, 3);
  if (std::strcmp(key, g_cache.key) == 0) {
    if (values) std::memcpy(values, g_cache.values, sizeof g_cache.values);
    if (type) std::memcpy(type, g_cache.type, 5);
    return g_cache.result;
  }
  float v[35];
  char t[5];
  int result = 0, slot = -1;
  const int fault = Look_Up(key, v, t, &result, &slot);
  if (fault != PROFIL_FOUND) {
    // An unreadable table leaves values and type as they were.
    if (fault != PROFIL_NO_TABLE) Not_Found(values, type);
    Clear_Cache();
    return 0;
  }
  std::memcpy(g_cache.key, key, sizeof key);
  std::memcpy(g_cache.values, v, sizeof v);
  std::memcpy(g_cache.type, t, 5);
  g_cache.result = result;
  if (values) std::memcpy(values, v, sizeof v);
  if (type) std::memcpy(type, t, 5);
  return result;
}

int Profil_Lookup_Fault(const char* name, char* reason, int size) {
  char key[37];
  Copy_String_Fixed(name, key, 37, 3);
  float v[35] = {};
  char t[5] = {};
  int result = 0, slot = -1;
  const int fault = Look_Up(key, v, t, &result, &slot);
  if (reason && size > 0) {
    const size_t n = size_t(size);
    char shown[32];
    switch (fault) {
      case PROFIL_NO_TABLE:
        std::snprintf(reason, n, "Profil %s: die Profiltabelle kann nicht ge\x94" "ffnet werden", key);
        break;
      case PROFIL_EMPTY_TABLE: std::snprintf(reason, n, "Profil %s: die Profiltabelle ist leer", key); break;
      case PROFIL_NOT_IN_TABLE:
        std::snprintf(reason, n, "Profil %s ist in der Profiltabelle nicht enthalten", key);
        break;
      case PROFIL_BAD_VALUE:
        Value_Text(v[slot], shown, sizeof shown);
        std::snprintf(reason, n, "Profil %s: %s = %s in der %s", key, Refused_Slot_Name(slot), shown,
                      Is_Profil_Database_Enabled() ? "Profildatenbank" : "Profiltabelle");
        break;
      default: reason[0] = '\0'; break;
    }
  }
  return fault;
}

int Profil_Table_Fault(std::string* message) {
  if (Is_Profil_Database_Enabled()) return PROFIL_FOUND;
  const std::string path = Profil_Table_Path().empty() ? std::string("PROFIL") : Profil_Table_Path();
  FILE* f = Profil_Table_Path().empty() ? nullptr : std::fopen(path.c_str(), "rb");
  char text[600];
  int fault = PROFIL_FOUND;
  text[0] = '\0';
  if (!f) {
    fault = PROFIL_NO_TABLE;
    std::snprintf(text, sizeof text, "Die Datei %s kann nicht ge\x94" "ffnet werden !!!", path.c_str());
  } else {
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    const int count = Get_Profil_File_Count(f);
    if (count < 1) {
      fault = PROFIL_EMPTY_TABLE;
      std::snprintf(text, sizeof text, "Die Datei %s ist leer oder unvollst\x84ndig !!!", path.c_str());
    } else if (size % PROFIL_RECORD_BYTES != 0 && count < PROFIL_MAX_RECORDS) {
      fault = PROFIL_CUT_TABLE;
      std::snprintf(text, sizeof text,
                    "Die Datei %s ist unvollst\x84ndig:\nsie endet im Datensatz %d !!!\nDie Profile ab diesem fehlen.",
                    path.c_str(), count + 1);
    } else {
      unsigned char rec[PROFIL_RECORD_BYTES];
      std::fseek(f, 0, SEEK_SET);
      for (int i = 1; i <= count && fault == PROFIL_FOUND; ++i) {
        if (std::fread(rec, 1, sizeof rec, f) != sizeof rec) break;
        float v[35];
        for (int k = 0; k < 35; ++k) {
          const uint32_t bits = Le32(rec + 16 + 4 * k);
          std::memcpy(&v[k], &bits, 4);
        }
        const int slot = Bad_Record_Slot(v, true);
        if (slot < 0) continue;
        char name[17];
        std::memcpy(name, rec, 16);
        name[16] = '\0';
        for (int k = 0; k < 16; ++k)
          if (name[k] == ' ' || static_cast<unsigned char>(name[k]) < 32) { name[k] = '\0'; break; }
        char shown[32];
        Value_Text(v[slot], shown, sizeof shown);
        fault = PROFIL_BAD_VALUE;
        std::snprintf(text, sizeof text,
                      "Die Datei %s ist besch\x84" "digt:\ndas Profil %s (Datensatz %d) hat f\x81r %s den Wert %s !!!\nEs kann nicht verwendet werden.",
                      path.c_str(), name, i, Slot_Name(slot), shown);
      }
    }
    std::fclose(f);
  }
  if (message) *message = text;
  return fault;
}

bool Is_Profil_Hot_Finished(const char* name) {
  if (name == nullptr) return false;
  if (*name == '-') ++name;
  return Get_Profil_Type(name) == 4 && Upper(static_cast<unsigned char>(name[0])) == 'M' &&
         Upper(static_cast<unsigned char>(name[1])) == 'S' &&
         Upper(static_cast<unsigned char>(name[2])) == 'H';
}

int Get_Profil_Type(const char* name) {
  if (name == nullptr) return 0;
  if (Is_Profil_Database_Enabled()) {
    char key[36];
    Copy_String_Fixed(name, key, 36, 3);
    if (const ProfilDataRecord* r = Find_Profil_Record(key)) {
      switch (r->family) {
        case 'D': return 1;
        case 'T': return 2;
        case 'U': return 3;
        case 'R': return 4;
        case 'L': return 5;
        case 'Z': return 6;
        case 'K': return 7;
        case 'F': return 11;
        case 'O': return 12;
        default: break;
      }
    }
  }
  int c = Upper(static_cast<unsigned char>(name[0]));
  int c2 = c ? Upper(static_cast<unsigned char>(name[1])) : 0;
  switch (c) {
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'T': case '1': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    // M alone names the rectangular hollow sections (MSH, the parametric
    // M-Querschnitt); the American M shapes (M and a digit) are I sections
    // and the American MC channels are channels.
    case 'M': return std::isdigit(c2) ? 1 : c2 == 'C' ? 3 : 4;
    case 'Q': return c2 == 'R' ? 4 : 0;
    case 'R': return c2 == 'R' ? 4 : 7;
    case 'L': return 5;
    case 'Z': return 6;
    case 'F': return 11;
    default: return 0;
  }
}
