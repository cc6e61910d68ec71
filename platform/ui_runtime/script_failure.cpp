// Script lines that could not be carried out: named on standard error with
// the script's file, line number and text, and the reason the run ends with
// a failure status.
#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/ui_runtime/script_status.h"
#include "platform/ui_runtime/events_internal.h"

namespace kwxui {
namespace {

std::string g_path;
std::vector<std::string> g_lines;  // the script's lines as written (UTF-8)
std::set<int> g_optional;          // lines whose item may be missing or inactive
int g_failed = 0;

// Line breaks of a button text as the script writes them ("\n").
std::string One_Line(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

void Script_Source(const std::string& path, const std::string& text) {
  g_path = path;
  g_lines.clear();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    g_lines.push_back(line);
  }
  g_optional.clear();
  g_failed = 0;
}

void Script_Line_Optional(int line) { g_optional.insert(line); }

void Script_Line_Failed(int line, const std::string& reason_cp850, bool even_optional) {
  // Not a line of the script in use: an event of the window, or a text
  // parsed on its own (the parser's fuzz harness).
  if (line <= 0 || size_t(line) > g_lines.size()) return;
  if (!even_optional && g_optional.count(line)) return;
  ++g_failed;
  std::string where = g_path.empty() ? std::string("UI-Skript") : "UI-Skript " + g_path;
  std::string text = g_lines[size_t(line) - 1];
  // The line as written, without its leading blanks.
  size_t from = text.find_first_not_of(" \t");
  text = from == std::string::npos ? std::string() : text.substr(from);
  std::fprintf(stderr, "%s: %s, Zeile %d \"%s\": %s\n", program_invocation_short_name, where.c_str(), line,
               text.c_str(), Cp850_To_Utf8(One_Line(reason_cp850)).c_str());
  std::fflush(stderr);
}

void Script_Failed_Before_Start(const std::string& reason_cp850) {
  ++g_failed;
  std::string where = g_path.empty() ? std::string("UI-Skript") : "UI-Skript " + g_path;
  std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, where.c_str(),
               Cp850_To_Utf8(reason_cp850).c_str());
  std::fflush(stderr);
}

int Script_Failures() { return g_failed; }

}  // namespace kwxui

int KWXUI_Script_Exit_Status(int status) {
  // Lines the program ended before were not carried out either.
  int first = 0, count = 0;
  kwxui::Unused_Script_Lines(&first, &count);
  if (first > 0 && status == 0) {
    char reason[96];
    if (count > 2)
      std::snprintf(reason, sizeof reason, "nicht ausgef\x81hrt, das Programm endete vorher (mit %d weiteren Zeilen)",
                    count - 1);
    else if (count == 2)
      std::snprintf(reason, sizeof reason, "nicht ausgef\x81hrt, das Programm endete vorher (mit einer weiteren Zeile)");
    else
      std::snprintf(reason, sizeof reason, "nicht ausgef\x81hrt, das Programm endete vorher");
    kwxui::Script_Line_Failed(first, reason, true);
  }
  return status == 0 && kwxui::Script_Failures() > 0 ? KWXUI_SCRIPT_FAILED_STATUS : status;
}
