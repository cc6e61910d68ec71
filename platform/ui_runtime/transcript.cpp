// The UI transcript file (setting KWX_UI_LOG).
#include "platform/ui_runtime/transcript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp850.h"
#include "platform/input_read.h"

namespace {
FILE* g_file = nullptr;
bool g_tried = false;
bool g_path_set = false;
std::string g_path;
const char* g_refusal = nullptr;  // why the named file was not taken

// The transcript is appended to a regular file or made as a new one, or
// written into a pipe that is read already; nothing waits at the opening
// (a pipe nobody reads would hold the program there).  A folder, a device
// or a pipe without a reader is refused with its kind.
FILE* Open_Transcript(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    const InputKind kind = Input_File_Kind(path.c_str());
    if (kind == InputKind::Folder || kind == InputKind::Pipe || kind == InputKind::Device)
      g_refusal = Input_Kind_Text(kind);
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    g_refusal = Input_Kind_Text(S_ISDIR(st.st_mode)    ? InputKind::Folder
                                : S_ISSOCK(st.st_mode) ? InputKind::Pipe
                                                       : InputKind::Device);
    ::close(fd);
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  FILE* f = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? ::fdopen(fd, "a") : nullptr;
  if (!f) ::close(fd);
  return f;
}

FILE* Log() {
  if (g_file || g_tried) return g_file;
  g_tried = true;
  g_refusal = nullptr;
  std::string path = g_path_set ? g_path : std::string(std::getenv("KWX_UI_LOG") ? std::getenv("KWX_UI_LOG") : "");
  if (path.empty()) return nullptr;
  g_file = Open_Transcript(path);
  return g_file;
}

// With the setting KWX_UI_LOG_CLOCK every line starts with the time of the
// system's monotonic clock in microseconds, for timings from outside.
bool With_Clock() {
  static const bool on = [] {
    const char* v = std::getenv("KWX_UI_LOG_CLOCK");
    return v && *v && *v != '0';
  }();
  return on;
}
}  // namespace

void Transcript_Line(const char* kind, const char* text) {
  FILE* f = Log();
  if (!f) return;
  std::string t = Cp850_To_Utf8(text ? text : "");
  // one event per line: line breaks inside a text are written as "\n"
  std::string flat;
  for (char c : t) {
    if (c == '\n') flat += "\\n";
    else if (c == '\r') continue;
    else flat += c;
  }
  if (With_Clock()) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(f, "%lld ", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  }
  std::fprintf(f, "%s: %s\n", kind ? kind : "note", flat.c_str());
  std::fflush(f);
}

void Transcript_Printf(const char* kind, const char* format, ...) {
  // Without a transcript file nothing is formatted: the progress window
  // notes every bar step.
  if (!Log()) return;
  char buf[4096];
  va_list ap;
  va_start(ap, format);
  if (format)
    std::vsnprintf(buf, sizeof buf, format, ap);
  else
    buf[0] = '\0';
  va_end(ap);
  Transcript_Line(kind, buf);
}

void Transcript_Close() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_tried = false;
}

const char* Transcript_Setting_Refused() {
  if (g_path_set) return nullptr;
  Log();
  return g_refusal;
}

void Transcript_Set_Path(const char* path) {
  Transcript_Close();
  g_path_set = path != nullptr;
  g_path = path ? path : "";
}
