// qtyp_rohr: the circular hollow sections of the section editor: the table
// of outer diameters with their admissible wall thicknesses, the lookup of
// a tube's name in the profile table PROFIL and the parsing of tube names.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/profil/profil.h"
#include "kalkextr/qtyp/qtyp.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/propsheet.h"

namespace {

// Holds the tube sizes and converts between indices, names and list entries. All diameters share
// one list of wall thicknesses, and each admits one unbroken range of it. An absolute wall index
// counts from the start of that list, a relative one from the first wall the diameter admits.
// Find_Rohr_Profil goes from indices to the name in the profile table, Parse_Rohr_Name from a name
// back to indices. Records store positions in these tables, so inserting or reordering entries
// changes what stored records mean.
const char* const kDicken[ROHR_DICKEN_COUNT] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

// Both bounds are inclusive positions in kDicken. For 76.1 they are 3 and 25, which admits walls
// from 1.6 to 20.0.
struct Durchmesser {
  const char* text;
  int first, last;
};

const Durchmesser kDurchmesser[ROHR_DURCHMESSER_COUNT] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

// The diameter is tested first, so the table is read only with a valid row.
bool In_Range(int d, int w) {
  return d >= 0 && d < ROHR_DURCHMESSER_COUNT && w >= kDurchmesser[d].first && w <= kDurchmesser[d].last;
}

}  // namespace

const char* Get_Rohr_Durchmesser_Text(int d) {
  return d >= 0 && d < ROHR_DURCHMESSER_COUNT ? kDurchmesser[d].text : nullptr;
}

// Takes the absolute index; a relative one must have the diameter's first wall added.
const char* Get_Rohr_Dicken_Text(int w) { return w >= 0 && w < ROHR_DICKEN_COUNT ? kDicken[w] : nullptr; }

void Find_Rohr_Profil(int diameter_index, int wall_index, char* name) {
  if (!name) return;
  // Set before anything can fail, so every early return leaves a terminated text.
  std::strcpy(name, " ??? ");
  if (!In_Range(diameter_index, wall_index)) return;
  double dia = std::atof(kDurchmesser[diameter_index].text);
  double wall = std::atof(kDicken[wall_index]);
  const char* data = KWXGetEnv("DATA");
  if (!data || !*data) return;
  std::string path = data;
  if (path.back() != '/' && path.back() != '\\') path += '/';
  path += "PROFIL";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  // Our table is shorter than the full one, so the block of tubes is found
  // by its names rather than at the full table's fixed offset.
  long start = Find_Profil_Rohr_Block(f);
  // A negative start means no tube block was found, and the placeholder stays.
  if (start >= 0 && std::fseek(f, start, SEEK_SET) == 0) {
    for (int i = 0; i < 1237; ++i) {
      char field[17] = {};
      if (std::fread(field, 1, 16, f) != 16) break;
      // Cuts the name to 15 characters, so that it fits the caller's 16 bytes.
      field[15] = '\0';
      float fd = 0, fw = 0;
      // The first name that is not a tube ends the block and with it the search.
      if (std::sscanf(field, "R%fX%f", &fd, &fw) != 2) break;
      // The tolerance absorbs the float rounding and stays well below the smallest step between
      // neighbouring walls, 0.2.
      if (std::fabs(fd - dia) <= 0.01 && std::fabs(fw - wall) <= 0.01) {
        char* blank = std::strchr(field, ' ');
        if (blank) *blank = '\0';
        std::strcpy(name, field);
        break;
      }
      // The 16 name bytes are already read, so only the rest of the record is skipped.
      if (std::fseek(f, PROFIL_RECORD_BYTES - 16, SEEK_CUR) != 0) break;
    }
  }
  std::fclose(f);
}

// R and X become blanks, leaving two numbers to scan. "R76.1X3.2" gives diameter index 23,
// absolute wall 9 and relative wall 6. The outputs may be null and are written only on success.
int Parse_Rohr_Name(const char* name, int* diameter_index, int* relative_wall, int* absolute_wall) {
  if (!name || name[0] != 'R') return 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", name);
  buf[0] = ' ';
  for (char* p = buf; *p; ++p)
    if (*p == 'X') *p = ' ';
  double dia = 0, wall = 0;
  if (std::sscanf(buf, "%lf%lf", &dia, &wall) != 2) return 0;
  int d = -1;
  for (int i = 0; i < ROHR_DURCHMESSER_COUNT && d < 0; ++i)
    if (std::fabs(std::atof(kDurchmesser[i].text) - dia) <= 0.01) d = i;
  if (d < 0) return 0;
  // Only walls this diameter admits are searched, so 76.1 with a wall of 1.0 is refused although
  // 1.0 is in the list.
  for (int w = kDurchmesser[d].first; w <= kDurchmesser[d].last; ++w) {
    if (std::fabs(std::atof(kDicken[w]) - wall) <= 0.01) {
      if (diameter_index) *diameter_index = d;
      if (absolute_wall) *absolute_wall = w;
      if (relative_wall) *relative_wall = w - kDurchmesser[d].first;
      return 1;
    }
  }
  return 0;
}

void Clamp_Rohr_Index(int* diameter_index, int* wall_index, int* relative_index) {
  int d = diameter_index ? *diameter_index : 0;
  if (d < 0) d = 0;
  if (d >= ROHR_DURCHMESSER_COUNT) d = ROHR_DURCHMESSER_COUNT - 1;
  // The wall is clamped after the diameter, whose row sets its range. Diameter index 34 with wall
  // 5 gives wall 8 and relative index 0. A null input counts as 0.
  int w = wall_index ? *wall_index : 0;
  if (w < kDurchmesser[d].first) w = kDurchmesser[d].first;
  if (w > kDurchmesser[d].last) w = kDurchmesser[d].last;
  if (diameter_index) *diameter_index = d;
  if (wall_index) *wall_index = w;
  if (relative_index) *relative_index = w - kDurchmesser[d].first;
}

void Fill_Rohr_Durchmesser_List(int sheet, int list) {
  (void)sheet;
  for (const Durchmesser& d : kDurchmesser) Fill_Stringlist_of_PS(list, d.text);
}

void Fill_Rohr_Dicken_List(int diameter_index, int sheet, int list) {
  (void)sheet;
  if (diameter_index < 0 || diameter_index >= ROHR_DURCHMESSER_COUNT) return;
  // Entries start at the diameter's first wall, so their order follows the relative index, not the
  // absolute one.
  for (int w = kDurchmesser[diameter_index].first; w <= kDurchmesser[diameter_index].last; ++w)
    Fill_Stringlist_of_PS(list, kDicken[w]);
}
