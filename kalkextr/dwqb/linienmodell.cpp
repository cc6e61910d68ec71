// linienmodell.cpp - module state of the line-model store and its cache key.
#include "kalkextr/dwqb/linienmodell.h"

#include <cstring>

namespace {

Linienmodell g_store{};
int g_cache_key = 99999;
unsigned g_version = 0;

}  // namespace

Linienmodell* Get_Linienmodell() { return &g_store; }

int Clear_Linienmodell() {
  std::memset(&g_store, 0, sizeof g_store);
  g_store.cos_alpha = 1.0;
  ++g_version;
  return 0;
}
unsigned Linienmodell_Version() { return g_version; }
void Touch_Linienmodell() { ++g_version; }
int Linienmodell_Cache_Key() { return g_cache_key; }
void Set_Linienmodell_Cache_Key(int key) { g_cache_key = key; }
void Reset_Linienmodell_Cache() { g_cache_key = 99999; }
