// code_family.h - the families of design codes a check belongs to: DIN 18800,
// steel after EN 1993, aluminium after EN 1999.  Their numbers are the check
// code of the member check's flag word; the family of a check follows from
// its check type.
#pragma once

enum CodeFamily : int {
  CODE_DIN18800 = 0,
  CODE_EN1993 = 1,
  CODE_EN1999 = 2,
};

// EN 1993 for the check types 211 to 214, EN 1999 for 261, 262 and 264,
// DIN 18800 for every other (the DIN 18800 member checks 11 and 12 among them).
constexpr int Check_Type_Family(int check_type) {
  if (check_type >= 211 && check_type <= 214) return CODE_EN1993;
  if (check_type == 261 || check_type == 262 || check_type == 264) return CODE_EN1999;
  return CODE_DIN18800;
}

// The steel member checks that the check run evaluates point by point:
// 11 and 12 of DIN 18800, 211 and 212 of EN 1993.
constexpr bool Is_Steel_Member_Check_Type(int check_type) {
  return check_type == 11 || check_type == 12 || check_type == 211 || check_type == 212;
}
