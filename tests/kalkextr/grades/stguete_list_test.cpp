// The grade names in a string list of a property sheet.
#include <gtest/gtest.h>

#include "kalkextr/grades/stguete.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

TEST(StahlgueteList, NamesGoIntoTheListAndTheLastMatchIsAnswered) {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  ASSERT_GE(Define_Prop_Sheet(100, 100, 500, 400, 1, 1, "Stahl", 10, 1), 1);
  int position = 0;
  int list = Add_Stringlist_to_PS(120, 140, 1, 4, 20, 5, 10, &position);
  ASSERT_GE(list, 1);
  const int codes[4] = {0x10005, 0x10007, 0x10005, 0x1000C};
  EXPECT_EQ(Fill_Stahlguete_Stringlist(list, codes, 4, 0x10005), 2);
  EXPECT_EQ(Stringlist_Count_of_PS(list), 4);
  EXPECT_EQ(Fill_Stahlguete_Stringlist(list, codes, 4, 0x10006), 0);
  EXPECT_EQ(Stringlist_Count_of_PS(list), 8);
  EXPECT_EQ(Fill_Stahlguete_Stringlist(list, codes, 0, 0x10005), 0);
  EXPECT_EQ(Fill_Stahlguete_Stringlist(list, nullptr, 4, 0x10005), 0);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
}

}  // namespace
