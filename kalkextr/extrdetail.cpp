// extrdetail.cpp - detail protocol file and current detail target of the
// check run.
#include "kalkextr/extrdetail.h"

#include "kwxlib/workfile.h"

namespace {
FILE* g_nwdp = nullptr;
FILE* g_target = nullptr;
constexpr const char* kNwdpName = "NWDP.TMP";
}  // namespace

FILE* Open_NWDP_File(const char* mode) {
  if (g_nwdp) {
    std::fseek(g_nwdp, 0, SEEK_END);
    return g_nwdp;
  }
  g_nwdp = Open_Workfile(kNwdpName, mode ? mode : "w+");
  return g_nwdp;
}

FILE* Get_NWDP_File() { return g_nwdp; }

int Close_NWDP_File() {
  if (!g_nwdp) return 0;
  std::fclose(g_nwdp);
  g_nwdp = nullptr;
  if (g_target) g_target = nullptr;
  return Remove_Workfile(kNwdpName);
}

FILE* Get_Extr_Detail_Target() { return g_target; }
void Set_Extr_Detail_Target(FILE* file) { g_target = file; }
