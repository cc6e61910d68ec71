// Text with the output-list formatting escapes (byte 0xCE followed by 'b'
// bold, 'r' back to normal, '\\' subscript, '/' superscript), drawn on the
// screen as styled runs, or stripped to its plain characters.
#pragma once
#include <string>

// Draws the text from (x, y) on its base line in the current colour; runs
// beyond x_limit are not drawn.  Answers the x after the last run.
int Draw_Styled_Text(const std::string& text, int x, int y, int base_font, int x_limit);
// The text without its formatting escapes.
std::string Plain_Styled_Text(const std::string& text);
