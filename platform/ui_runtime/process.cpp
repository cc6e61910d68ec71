// Starting and watching the environment's separate programs (posix_spawn,
// no shell).
#include "platform/ui_runtime/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/signal_end.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/own_file.h"

extern char** environ;

namespace {
struct Child {
  bool ended = false;
  int status = -1;
  int mode = 0;
};
std::map<int, Child> g_children;

void Reap(int pid, Child& c, bool wait) {
  if (c.ended) return;
  int st = 0;
  pid_t r;
  while ((r = ::waitpid(pid, &st, wait ? 0 : WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r == pid) {
    c.ended = true;
    c.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
  } else if (r < 0) {
    c.ended = true;
  }
}

// One word of the transcript's process line: as it is when it holds no
// blank, quote, backslash or control character, else in double quotes with
// \" \\ \n \r \t and \xHH escapes, so that the line reads back unambiguously.
std::string Quoted(const std::string& word, bool always) {
  bool plain = !always && !word.empty();
  for (unsigned char c : word)
    if (c <= ' ' || c == '"' || c == '\\' || c == 0x7F) plain = false;
  if (plain) return word;
  std::string out = "\"";
  for (unsigned char c : word) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < ' ' || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}
}  // namespace

namespace {
int Spawn(int mode, const char* path, const char* const* argv, const char* output_path);
}  // namespace

int KWXSpawnv(int mode, const char* path, const char* const* argv) { return Spawn(mode, path, argv, nullptr); }

void KWXReport_Missing_Program(const char* title, const char* path) {
  if (!path || !*path) return;
  const std::string exe = KWXNativePath(path);
  for (const char* ext : {"", ".exe", ".EXE"})
    if (::access((exe + ext).c_str(), F_OK) == 0) return;
  const size_t slash = exe.find_last_of('/');
  const std::string name = slash == std::string::npos ? exe : exe.substr(slash + 1);
  Init_Message();
  if (title) Set_Message_Title(title);
  Fill_Message(("Das Programm " + name).c_str());
  Fill_Message("geh\x94rt zur Programmumgebung und fehlt hier.");
  Draw_Message();
}

int KWXSpawnv_To_File(int mode, const char* path, const char* const* argv, const char* output_path) {
  if (!output_path || !*output_path) return -1;
  return Spawn(mode, path, argv, output_path);
}

namespace {
// Ends a started program with SIGTERM and waits until it has ended; once
// a signal that ends this program has arrived, half a second more, then
// SIGKILL.
void End_Child(int pid, Child& c) {
  constexpr int kStepMs = 50, kGraceSteps = 10;
  const int fd = KWXUI_Signal_Fd();
  ::kill(pid, SIGTERM);
  for (int after_signal = 0; after_signal < kGraceSteps;) {
    Reap(pid, c, false);
    if (c.ended) return;
    if (KWXUI_Signal_Arrived()) {
      ++after_signal;
      ::poll(nullptr, 0, kStepMs);
    } else {
      pollfd p{fd, POLLIN, 0};
      ::poll(&p, fd >= 0 ? 1 : 0, kStepMs);
    }
  }
  Reap(pid, c, false);
  if (c.ended) return;
  ::kill(pid, SIGKILL);
  Reap(pid, c, true);
}

// The wait for a program started with mode 0 looks for a signal that ends
// this program as the wait for input does: the started program is ended
// (SIGTERM, SIGKILL when it is still there half a second later), then
// this one.
void Wait_For_End(int pid, Child& c) {
  constexpr int kStepMs = 50;
  const int fd = KWXUI_Signal_Fd();
  for (;;) {
    Reap(pid, c, false);
    if (c.ended) return;
    if (KWXUI_Signal_Arrived()) break;
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, fd >= 0 ? 1 : 0, kStepMs);
  }
  End_Child(pid, c);
  Transcript_Printf("process", "terminated %d", pid);
  KWXUI_End_On_Signal();
}

int Spawn(int mode, const char* path, const char* const* argv, const char* output_path) {
  if (!path || !*path) return -1;
  std::string exe = KWXNativePath(path);
  // A program named without its extension is found as the environment finds
  // it: with ".exe" (or ".EXE") appended when the bare name does not exist.
  if (::access(exe.c_str(), F_OK) != 0) {
    for (const char* ext : {".exe", ".EXE"})
      if (::access((exe + ext).c_str(), X_OK) == 0) {
        exe += ext;
        break;
      }
  }
  std::vector<std::string> args;
  if (argv)
    for (int i = 0; argv[i]; ++i) args.push_back(argv[i]);
  if (args.empty()) args.push_back(path);
  std::string note = Quoted(exe, false);
  for (size_t i = 1; i < args.size(); ++i) {
    note += ' ';
    note += Quoted(args[i], true);
  }
  Transcript_Printf("process", "%s", note.c_str());
  std::vector<char*> cargv;
  for (std::string& a : args) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::fflush(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string output;
  int output_fd = -1;
  if (output_path) {
    // The output file is opened here, never through a link of its name.
    output = KWXNativePath(output_path);
    output_fd = Create_Own_File(output.c_str(), "w");
    if (output_fd < 0) {
      posix_spawn_file_actions_destroy(&actions);
      Transcript_Printf("process", "cannot start %s", exe.c_str());
      return -1;
    }
    posix_spawn_file_actions_adddup2(&actions, output_fd, 1);
    posix_spawn_file_actions_adddup2(&actions, output_fd, 2);
  }
  // The program's own handling of SIGPIPE (ignored) is not the started
  // program's.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int failed = ::posix_spawn(&pid, exe.c_str(), &actions, &attributes, cargv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (output_fd >= 0) ::close(output_fd);
  if (failed != 0) {
    Transcript_Printf("process", "cannot start %s", exe.c_str());
    return -1;
  }
  Child& c = g_children[int(pid)];
  c.mode = mode;
  if (mode == 0) {
    Wait_For_End(int(pid), c);
    Transcript_Printf("process", "ended with status %d", c.status);
  }
  return int(pid);
}
}  // namespace

int CheckKWXProcess(int handle, int) {
  auto it = g_children.find(handle);
  if (it == g_children.end()) return 0;
  Reap(handle, it->second, false);
  return it->second.ended ? 1 : 5;
}

int KWXProcessExitStatus(int handle) {
  auto it = g_children.find(handle);
  if (it == g_children.end()) return -1;
  Reap(handle, it->second, false);
  return it->second.ended ? it->second.status : -1;
}

void ShowKWXProcessWindow(int handle, int mode) { Transcript_Printf("process", "show %d mode %d", handle, mode); }

int TerminateKWXProcess(int handle, int) {
  auto it = g_children.find(handle);
  if (it == g_children.end()) return 0;
  Reap(handle, it->second, false);
  if (it->second.ended) return 0;
  End_Child(handle, it->second);
  Transcript_Printf("process", "terminated %d", handle);
  return 1;
}

int FindKWXWindow(const char* title, int) {
  (void)title;
  for (auto& [pid, c] : g_children) {
    if (c.mode == 0) continue;
    Reap(pid, c, false);
    if (!c.ended) return 1;
  }
  return 0;
}
