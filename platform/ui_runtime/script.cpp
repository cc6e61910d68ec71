// The UI script language: one event a line (see README.md beside this file).
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/text_trim.h"

namespace kwxui {
namespace {

struct KeyName {
  const char* name;
  int code;
};
const KeyName kKeys[] = {
    {"enter", 13}, {"return", 13}, {"esc", 27}, {"escape", 27}, {"tab", 9}, {"backspace", 8},
    {"space", 32}, {"f1", 315}, {"f2", 316}, {"f3", 317}, {"f4", 318}, {"f5", 319}, {"f6", 320},
    {"f7", 321}, {"f8", 322}, {"f9", 323}, {"f10", 324}, {"home", 327}, {"up", 328}, {"pgup", 329},
    {"pageup", 329}, {"left", 331}, {"right", 333}, {"end", 335}, {"down", 336}, {"pgdn", 337},
    {"pagedown", 337}, {"ins", 338}, {"insert", 338}, {"del", 339}, {"delete", 339},
    {"ctrl+left", 371}, {"ctrl+right", 372}, {"ctrl+end", 373}, {"ctrl+home", 375},
};

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "\n" in a script argument stands for a line break, "\\" for a backslash.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == 'n') { out += '\n'; ++i; continue; }
      if (n == 't') { out += '\t'; ++i; continue; }
      if (n == '\\') { out += '\\'; ++i; continue; }
      if (n == '"') { out += '"'; ++i; continue; }
    }
    out += s[i];
  }
  return out;
}

// Splits off the first word; a word in double quotes may hold blanks.
bool Next_Word(std::string& rest, std::string* word) {
  size_t i = 0;
  while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
  if (i >= rest.size()) { rest.clear(); return false; }
  if (rest[i] == '"') {
    size_t j = i + 1;
    std::string w;
    while (j < rest.size() && rest[j] != '"') {
      if (rest[j] == '\\' && j + 1 < rest.size()) { w += rest[j]; w += rest[j + 1]; j += 2; continue; }
      w += rest[j++];
    }
    *word = w;
    rest = j < rest.size() ? rest.substr(j + 1) : std::string();
    return true;
  }
  size_t j = i;
  while (j < rest.size() && !std::isspace(static_cast<unsigned char>(rest[j]))) ++j;
  *word = rest.substr(i, j - i);
  rest = rest.substr(j);
  return true;
}

std::string Trim(const std::string& s) {
  std::string t = kwxtrim::Trim_Chars(s, kwxtrim::kWhiteSpace);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

bool Int_Of(const std::string& s, int* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 0);
  if (*end) return false;
  *v = int(n);
  return true;
}

int Key_Code(const std::string& word) {
  std::string w = Lower(word);
  for (const KeyName& k : kKeys)
    if (w == k.name) return k.code;
  if (w.size() == 6 && w.compare(0, 5, "ctrl+") == 0 && std::isalpha(static_cast<unsigned char>(w[5])))
    return w[5] - 'a' + 1;
  int v;
  if (Int_Of(word, &v)) return v;
  std::string cp = Utf8_To_Cp850(word);
  if (cp.size() == 1) return static_cast<unsigned char>(cp[0]);
  return -1;
}

}  // namespace

int Parse_Script(const std::string& text, void (*add)(const UIEvent&), int* screen_w, int* screen_h) {
  std::istringstream in(text);
  std::string raw;
  int lineno = 0, bad = 0;
  while (std::getline(in, raw)) {
    ++lineno;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string rest = raw, cmd;
    if (!Next_Word(rest, &cmd) || cmd[0] == '#') continue;
    cmd = Lower(cmd);
    // "optional LINE": the line's item may be missing or inactive (the
    // transcript still notes it), the run does not fail for it
    if (cmd == "optional") {
      if (!Next_Word(rest, &cmd)) cmd.clear();
      cmd = Lower(cmd);
      Script_Line_Optional(lineno);
    }
    UIEvent e;
    e.line = lineno;
    std::string a, b, c, d;
    bool ok = true;
    auto ints = [&](int n, int* out) {
      std::string w;
      for (int i = 0; i < n; ++i)
        if (!Next_Word(rest, &w) || !Int_Of(w, &out[i])) return false;
      return true;
    };
    int v[4] = {0, 0, 0, 0};
    if (cmd == "press") {
      e.kind = UIEvent::Press;
      e.text = Utf8_To_Cp850(Unescape(Trim(rest)));
      ok = !e.text.empty();
      if (ok) add(e);
    } else if (cmd == "click" || cmd == "dclick" || cmd == "rclick" || cmd == "move" || cmd == "down" || cmd == "up") {
      ok = ints(2, v);
      if (ok) {
        e.x = v[0];
        e.y = v[1];
        if (cmd == "move") { e.kind = UIEvent::MouseMove; add(e); }
        else if (cmd == "down") { e.kind = UIEvent::LeftDown; add(e); }
        else if (cmd == "up") { e.kind = UIEvent::LeftUp; add(e); }
        else if (cmd == "dclick") {
          // two presses at the same place; the second is the double click
          e.kind = UIEvent::MouseMove; add(e);
          e.kind = UIEvent::LeftDown; add(e);
          e.kind = UIEvent::LeftUp; add(e);
          e.code = 2;
          e.kind = UIEvent::LeftDown; add(e);
          e.code = 0;
          e.kind = UIEvent::LeftUp; add(e);
        } else {
          bool right = cmd == "rclick";
          e.kind = UIEvent::MouseMove; add(e);
          e.kind = right ? UIEvent::RightDown : UIEvent::LeftDown; add(e);
          e.kind = right ? UIEvent::RightUp : UIEvent::LeftUp; add(e);
        }
      }
    } else if (cmd == "drag") {
      ok = ints(4, v);
      if (ok) {
        e.x = v[0]; e.y = v[1];
        e.kind = UIEvent::MouseMove; add(e);
        e.kind = UIEvent::LeftDown; add(e);
        e.x = v[2]; e.y = v[3];
        e.kind = UIEvent::MouseMove; add(e);
        e.kind = UIEvent::LeftUp; add(e);
      }
    } else if (cmd == "wheel") {
      ok = ints(1, v);
      e.kind = UIEvent::Wheel;
      e.code = v[0];
      if (ok) add(e);
    } else if (cmd == "key") {
      std::string w;
      ok = Next_Word(rest, &w);
      int code = ok ? Key_Code(w) : -1;
      ok = code >= 0;
      e.kind = UIEvent::Key;
      e.code = code;
      if (ok) add(e);
    } else if (cmd == "keys") {
      // the characters one key each, for whoever reads the keyboard
      std::string t = Utf8_To_Cp850(Unescape(Trim(rest)));
      e.kind = UIEvent::Key;
      for (unsigned char ch : t) {
        e.code = ch == '\n' ? 13 : ch;
        add(e);
      }
      ok = !t.empty();
    } else if (cmd == "type") {
      e.kind = UIEvent::Type;
      e.text = Utf8_To_Cp850(Unescape(Trim(rest)));
      add(e);
    } else if (cmd == "set" || cmd == "choose") {
      ok = Next_Word(rest, &a);
      e.kind = cmd == "set" ? UIEvent::Set : UIEvent::Choose;
      e.text = Utf8_To_Cp850(Unescape(a));
      e.text2 = Utf8_To_Cp850(Unescape(Trim(rest)));
      if (ok) add(e);
    } else if (cmd == "answer") {
      std::string w;
      ok = Next_Word(rest, &w);
      w = Lower(w);
      e.kind = UIEvent::Answer;
      if (w == "yes" || w == "ja" || w == "1") e.code = 1;
      else if (w == "no" || w == "nein" || w == "0") e.code = 0;
      else ok = false;
      if (ok) add(e);
    } else if (cmd == "screenshot") {
      e.kind = UIEvent::Screenshot;
      e.text = Trim(rest);
      ok = !e.text.empty();
      if (ok) add(e);
    } else if (cmd == "resize") {
      ok = ints(2, v);
      e.kind = UIEvent::Resize;
      e.x = v[0];
      e.y = v[1];
      if (ok) add(e);
    } else if (cmd == "scroll") {
      ok = Next_Word(rest, &a) && ints(2, v);
      e.kind = UIEvent::Scroll;
      e.text = Utf8_To_Cp850(Unescape(a));
      e.x = v[0];
      e.y = v[1];
      if (ok) add(e);
    } else if (cmd == "wait") {
      ok = ints(1, v) && v[0] >= 0;
      e.kind = UIEvent::Wait;
      e.x = v[0];
      if (ok) add(e);
    } else if (cmd == "polls") {
      ok = ints(1, v) && v[0] >= 0;
      e.kind = UIEvent::Polls;
      e.x = v[0];
      if (ok) add(e);
    } else if (cmd == "close") {
      e.kind = UIEvent::Close;
      add(e);
    } else if (cmd == "screen") {
      // the screen size the script's positions were written for
      std::string w;
      ok = Next_Word(rest, &w) && rest.find_first_not_of(" \t") == std::string::npos;
      const size_t x = ok ? Lower(w).find('x') : std::string::npos;
      ok = x != std::string::npos && Int_Of(w.substr(0, x), &v[0]) && Int_Of(w.substr(x + 1), &v[1]) &&
           v[0] > 0 && v[1] > 0;
      if (ok && screen_w && screen_h) {
        *screen_w = v[0];
        *screen_h = v[1];
      }
    } else {
      ok = false;
    }
    if (!ok) {
      ++bad;
      Transcript_Printf("script", "line %d not understood: %s", lineno, Utf8_To_Cp850(raw).c_str());
      Script_Line_Failed(lineno, "Zeile nicht verstanden", true);
    }
  }
  return bad;
}

}  // namespace kwxui
