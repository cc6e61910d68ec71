// kwxmem.cpp - allocation wrappers and the out-of-memory end of the program.
#include "kwxlib/kwxmem.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "kwxlib/kwxui.h"

void *KWXMalloc(const char *, int, const char *, size_t size) {
  return std::malloc(size ? size : 1);
}

void *KWXCalloc(const char *, int, const char *, size_t count, size_t size) {
  if (count == 0 || size == 0) return std::calloc(1, 1);
  return std::calloc(count, size);
}

void *KWXRealloc(const char *, int, const char *, void *block, size_t size) {
  // realloc(p, 0) may free p; keep the old block valid and answer a fresh one.
  return std::realloc(block, size ? size : 1);
}

char *KWXStrdup(const char *, int, const char *, const char *text) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  char *copy = static_cast<char *>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

void KWXFree(const char *, int, const char *, void *block) { std::free(block); }

namespace {
void (*g_cleanup)(void) = nullptr;

[[noreturn]] void On_Terminate() {
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc &) {
      Abort_Out_Of_Memory();
    } catch (...) {
    }
  }
  std::abort();
}
}  // namespace

void Install_Out_Of_Memory_End(void (*cleanup)(void)) {
  g_cleanup = cleanup;
  std::set_terminate(On_Terminate);
}

void Abort_Out_Of_Memory(void) {
  if (void (*cleanup)(void) = g_cleanup) {
    g_cleanup = nullptr;
    cleanup();
  }
  static const char *const lines[3] = {
      "Die Aktion erfordert eine Speicherkapazit\x84t, die",
      "vom Rechner zur Zeit nicht zur Verf\x81gung gestellt",
      "wird. Die Sitzung mu\xE1 leider abgebrochen werden."};
  KWX_Message_Box(lines, 3);
  std::exit(255);
}
