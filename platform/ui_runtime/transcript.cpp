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
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/input_read.h"

namespace {
int g_fd = -1;
bool g_tried = false;
bool g_path_set = false;
std::string g_path;
const char* g_refusal = nullptr;  // why the named file was not taken
// Lines a pipe did not take (its reader stalls, or it has gone), named on
// standard error at the end.
long g_dropped = 0;
bool g_reader_gone = false;
bool g_any_reader_gone = false;  // for the report: also after a close
int g_drop_error = 0;            // why the last line was dropped (errno)
bool g_cut = false;  // a line went out in part: the next starts a line of its own
bool g_report_due = false;

// A pipe takes a burst of lines while its reader is busy elsewhere.
constexpr int kPipeBuffer = 1 << 20;

void Report_Dropped_Lines() {
  if (g_dropped == 0) return;
  const char* name = g_path_set ? g_path.c_str() : std::getenv("KWX_UI_LOG");
  std::fprintf(stderr, "%s: Protokolldatei %s (KWX_UI_LOG): %ld %s nicht geschrieben (%s)\n",
               program_invocation_short_name, name ? name : "", g_dropped, g_dropped == 1 ? "Zeile" : "Zeilen",
               g_any_reader_gone                ? "der Leser der Pipe ist beendet"
               : g_drop_error == EAGAIN || g_drop_error == EWOULDBLOCK ? "die Pipe nimmt nichts an"
                                                                        : std::strerror(g_drop_error));
  std::fflush(stderr);
  g_dropped = 0;
}

// The transcript is appended to a regular file or made as a new one, or
// written into a pipe that is read already; nothing waits at the opening
// (a pipe nobody reads would hold the program there), nor at a line: a
// pipe is written without waiting, and a line it does not take is dropped
// and counted.  A folder, a device or a pipe without a reader is refused
// with its kind, a name that cannot be opened at all (its folder missing)
// as such.
int Open_Transcript(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    const InputKind kind = Input_File_Kind(path.c_str());
    g_refusal = kind == InputKind::Folder || kind == InputKind::Pipe || kind == InputKind::Device
                    ? Input_Kind_Text(kind)
                    : "kann nicht ge\x94" "ffnet werden";
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    g_refusal = "kann nicht ge\x94" "ffnet werden";
    return -1;
  }
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    g_refusal = Input_Kind_Text(S_ISDIR(st.st_mode)    ? InputKind::Folder
                                : S_ISSOCK(st.st_mode) ? InputKind::Pipe
                                                       : InputKind::Device);
    ::close(fd);
    return -1;
  }
  if (S_ISFIFO(st.st_mode)) (void)::fcntl(fd, F_SETPIPE_SZ, kPipeBuffer);
  if (!g_report_due) {
    g_report_due = true;
    std::atexit(Report_Dropped_Lines);
  }
  return fd;
}

int Log() {
  if (g_fd >= 0 || g_tried) return g_fd;
  g_tried = true;
  g_refusal = nullptr;
  std::string path = g_path_set ? g_path : std::string(std::getenv("KWX_UI_LOG") ? std::getenv("KWX_UI_LOG") : "");
  if (path.empty()) return -1;
  g_fd = Open_Transcript(path);
  return g_fd;
}

// Writes the line whole or drops it: a pipe that takes nothing now (or a
// line longer than it takes at once, cut) is not waited for.
void Put(std::string line) {
  if (g_reader_gone) {
    ++g_dropped;
    return;
  }
  // After a line cut short this one starts a line of its own.
  if (g_cut) line.insert(line.begin(), '\n');
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(g_fd, line.data() + done, line.size() - done);
    if (n > 0) {
      done += size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) g_reader_gone = g_any_reader_gone = true;
    g_drop_error = n < 0 ? errno : ENOSPC;
    break;
  }
  if (done == line.size()) {
    g_cut = false;
    return;
  }
  ++g_dropped;
  if (done > 0) g_cut = true;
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
  if (Log() < 0) return;
  std::string t = Cp850_To_Utf8(text ? text : "");
  // one event per line: line breaks inside a text are written as "\n"
  std::string line;
  if (With_Clock()) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    line = std::to_string(static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    line += ' ';
  }
  line += kind ? kind : "note";
  line += ": ";
  for (char c : t) {
    if (c == '\n') line += "\\n";
    else if (c == '\r') continue;
    else line += c;
  }
  line += '\n';
  Put(std::move(line));
}

void Transcript_Printf(const char* kind, const char* format, ...) {
  // Without a transcript file nothing is formatted: the progress window
  // notes every bar step.
  if (Log() < 0) return;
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
  if (g_fd >= 0) ::close(g_fd);
  g_fd = -1;
  g_tried = false;
  g_reader_gone = false;
  g_cut = false;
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
