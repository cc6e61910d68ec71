// text_trim.h - a text without given characters at its ends: the one trimming
// helper of the tree.  The platform layer uses it directly; the program reaches
// it through kwxlib's text helpers (Trimmed, Trimmed_End in kwxlib/kwxtext.h).
#pragma once

#include <string>
#include <string_view>

namespace kwxtrim {

// The white space of the C locale's isspace.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `text` without the characters of `chars` at its start (when `leading`) and
// at its end.
inline std::string Trim_Chars(std::string_view text, std::string_view chars, bool leading = true) {
  const size_t a = leading ? text.find_first_not_of(chars) : 0;
  if (a == std::string_view::npos) return {};
  const size_t b = text.find_last_not_of(chars);
  if (b == std::string_view::npos || b < a) return {};
  return std::string(text.substr(a, b - a + 1));
}

}  // namespace kwxtrim
