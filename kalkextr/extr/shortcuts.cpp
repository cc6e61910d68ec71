// The switch of the check run's shortcuts (module state).
#include "kalkextr/extr/shortcuts.h"

namespace {
int g_on = 1;
}  // namespace

void Set_Check_Run_Shortcuts(int on) { g_on = on ? 1 : 0; }
int Check_Run_Shortcuts() { return g_on; }
