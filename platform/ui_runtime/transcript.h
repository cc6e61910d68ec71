// The UI transcript: when the setting KWX_UI_LOG names a file, the runtime
// appends one UTF-8 line per event worth checking (sheets activated, message
// boxes with their lines, codes returned by Edit_Prop_Sheet, processes
// started, output lists printed or viewed, help keys, script notes).
// End-to-end tests read it.  Texts given in code page 850 are converted.
#pragma once

// Appends one line "<kind>: <text>"; the text is code page 850.
void Transcript_Line(const char* kind, const char* cp850_text);
// printf form; the formatted text is code page 850 (format from the program).
void Transcript_Printf(const char* kind, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Closes the file (the next line opens it again, appending).
void Transcript_Close();
// Why the file that KWX_UI_LOG names is not taken (it is opened for the
// answer): its kind in code page 850 ("ist ein Ordner"), for a folder, a
// device or a pipe nobody reads, or that it cannot be opened (its folder
// missing); null when it is taken, when none is named and when
// Transcript_Set_Path named the file.  A pipe is written without waiting:
// the lines it does not take are counted and named on standard error at
// the program's end.
const char* Transcript_Setting_Refused();
// Reopens under another name (tests); null uses KWX_UI_LOG again.
void Transcript_Set_Path(const char* path);
