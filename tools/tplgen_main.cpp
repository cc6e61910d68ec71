// tplgen: writes the new-component templates BRELS001.INP, BRELS002.INP,
// BRELS101.INP, BRELS102.INP, BRELS103.INP and the default input BRELS.INP
// with the program's own writers.
//   tplgen <program directory, e.g. data/exec>
// The profile table is read from DATA (for the default cross-section).
#include <cstdio>

#include "app/app_init.h"
#include "app/wizard/setup_wizard.h"
#include "platform/ui_runtime/kwxui.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program directory>\n", argv[0]);
    return 2;
  }
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_Application();
  if (!Write_Setup_Templates(argv[1])) {
    std::fprintf(stderr, "tplgen: the templates could not be written to %s\n", argv[1]);
    return 1;
  }
  return 0;
}
