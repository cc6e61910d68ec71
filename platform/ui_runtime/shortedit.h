// In-place field editors of the UI runtime (a number or a text edited at a
// screen position outside a sheet's own items), the clipboard, and the
// special-character choice.
//
// The editors take keys and typed texts from the input source:
//  - printable keys replace the shown text on the first key, then append;
//    Backspace removes the last character;
//  - Enter and Tab end the edit with the new value and answer 1 (the caller
//    goes on to its next field); a script `type TEXT` line does the same
//    with the text;
//  - Up and Down end the edit with the new value and answer 0, with the key
//    in LAST_SHEET_EDIT_KEY (row tables step to the row above or below);
//  - Esc ends without a change and answers 0;
//  - any other input (a click, a script line meant for a sheet, the end of
//    the input) ends the edit with the value typed so far and answers 0;
//    that input stays for whoever reads next.
// A number that cannot be read leaves the value as it was and notes
// "field: not a number: TEXT" in the transcript.
#pragma once

// The key that ended the last short edit (0 when none of note).
extern int LAST_SHEET_EDIT_KEY;

int Short_Edit_Float(int x, int y, const char* format, double* value);
// buffer: code page 850 text edited in place; width: visible characters.
// The buffer holds at most the scroll-mode length (when set for this edit)
// or width characters, plus the terminating zero.
int Short_Edit_Text(int x, int y, char* buffer, int width, int flags);
// The next Short_Edit_Text may hold up to max_length characters while
// showing its visible width (the text scrolls).
void Set_Short_Edit_Text_Scrollmode(int max_length);

// The clipboard (inside the program; a window's clipboard is not shared).
void KWXSetClipboardText(const char* text);
// Copies up to size - 1 bytes of the clipboard text into buffer; answers the
// number of bytes copied (0 for an empty clipboard).
int KWXGetClipboardText(char* buffer, int size);

// Asks the user for a special character: a script gives it with the next
// `keys` line (its first character); answers the character or 0.
int Get_UserSelected_SpecialCharacter();
