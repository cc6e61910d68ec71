// kwxmem.cpp - allocation wrappers and the out-of-memory end of the program.
#include "kwxlib/kwxmem.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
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

// Address space held from the start for the out-of-memory end: released
// there, it leaves room for the clean-up and the box when nothing else is
// left.  It takes no memory while it is held.
constexpr size_t kEndReserve = size_t(16) << 20;
void *g_reserve = nullptr;

void Reserve_For_The_End() {
  if (g_reserve) return;
  void *p = ::mmap(nullptr, kEndReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p != MAP_FAILED) g_reserve = p;
}

void Release_The_Reserve() {
  if (!g_reserve) return;
  ::munmap(g_reserve, kEndReserve);
  g_reserve = nullptr;
}

const char *const kLines[3] = {"Die Aktion erfordert eine Speicherkapazit\x84t, die",
                               "vom Rechner zur Zeit nicht zur Verf\x81gung gestellt",
                               "wird. Die Sitzung mu\xE1 leider abgebrochen werden."};
// The same for standard error (UTF-8), written without taking memory.
const char kStderrText[] =
    ": Die Aktion erfordert eine Speicherkapazit\xC3\xA4t, die\n"
    "vom Rechner zur Zeit nicht zur Verf\xC3\xBCgung gestellt\n"
    "wird. Die Sitzung mu\xC3\x9F leider abgebrochen werden.\n";

void Put_Stderr(const char *text, size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(2, text, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return;
    text += k;
    n -= size_t(k);
  }
}

// How far the out-of-memory end has come.
enum class Phase { None, CleanUp, Box };
Phase g_phase = Phase::None;
struct Clean_Up_Given_Up {};

[[noreturn]] void On_Terminate() {
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc &) {
      Abort_Out_Of_Memory();
    } catch (...) {
    }
  }
  // What the out-of-memory end itself threw ends it.
  if (g_phase != Phase::None) std::_Exit(255);
  std::abort();
}
}  // namespace

void Install_Out_Of_Memory_End(void (*cleanup)(void)) {
  g_cleanup = cleanup;
  Reserve_For_The_End();
  std::set_terminate(On_Terminate);
}

void Abort_Out_Of_Memory(void) {
  // The clean-up ran out of memory itself: it is given up, the box follows.
  if (g_phase == Phase::CleanUp) throw Clean_Up_Given_Up{};
  // The box (or what the exit runs) ran out: the message is on standard
  // error already.
  if (g_phase != Phase::None) std::_Exit(255);
  g_phase = Phase::CleanUp;
  Release_The_Reserve();
  const char *name = program_invocation_short_name;
  const size_t skip = name && *name ? 0 : 2;
  if (!skip) Put_Stderr(name, std::strlen(name));
  Put_Stderr(kStderrText + skip, sizeof kStderrText - 1 - skip);
  if (void (*cleanup)(void) = g_cleanup) {
    g_cleanup = nullptr;
    try {
      cleanup();
    } catch (...) {
    }
  }
  g_phase = Phase::Box;
  try {
    KWX_Told_Message_Box(kLines, 3);
  } catch (...) {
  }
  std::exit(255);
}
