// workfile.h - the component's work files, temporary files, number-line
// readers and the sheets that show a text or table file.
//
// Every file of a component is the component identifier (a path prefix of at
// most 260 characters, set once at start-up) directly followed by the file's
// own name.  A resulting path of 261 characters or more is refused and no file
// is touched.  Paths use the slash; a backslash in a prefix or name is read as
// a separator too.
#pragma once

#include <cstddef>
#include <cstdio>

// Longest work-file path in characters.
constexpr int KWX_MAX_PATH = 260;

// --- work-file prefix -------------------------------------------------------
// Stores the prefix (null: empty), cut to 260 characters, and derives the work
// directory (the prefix up to its last separator, else the current directory).
const char *Set_Workfile_Prefix(const char *identifier);
const char *Get_Workfile_Prefix(void);
const char *Get_Work_Directory(void);

// The most characters any name the program makes adds to the identifier.
// The longest names put in place are the copy of a viewed output list
// ("VIEW.JOX" + ".view") and a page image of a list of up to 99999 pages
// ("VIEW-99999.png"); a save's repair writes through such a name plus up to
// kRestoreNameExtra characters, which is longer than any temporary
// ("VIEW.JOX.view" + ".kwxcopy", "NWIN.TMP" + ".~tmp", "-.INP" + ".TMP").
// An identifier longer than KWX_MAX_PATH minus this is refused at start.
int Longest_Workfile_Name(void);

// --- work files ---------------------------------------------------------------
// prefix + name into the caller's buffer; the buffer when it all fits, else
// null with the first size - 1 characters stored and terminated.
char *Make_Workfile_Name(char *buffer, const char *name, size_t size);
// prefix + name in a module buffer that the next call overwrites; null when the
// result would be 261 characters or longer.
const char *Workfile_Name(const char *name);
FILE *Open_Workfile(const char *name, const char *mode);
// A work file written new as a temporary that Rename_Workfile puts in
// place (see Open_Own_Temporary): held until it is renamed or removed, and
// removed when a signal ends the program first.
FILE *Open_Workfile_Temporary(const char *name, const char *mode);
int Exists_Workfile(const char *name);      // 1 when it exists as a regular file
// 0 on success; a temporary not in place goes only while it is the file
// written (see Remove_Own_Temporary).
int Remove_Workfile(const char *name);
int Copy_Workfile(const char *source, const char *target, int flag);  // 1 on success
int Rename_Workfile(const char *old_name, const char *new_name);      // 1 on success
// Deletes every file matching prefix + pattern (wildcards * and ?, compared
// without regard to case); the number counted, -1 when the name is too long.
int Remove_Workfiles(const char *pattern);

// A file of user data or a protocol that could not be written whole was
// reported to the user; the count lets the program end with a failure
// status however it ends.
void Note_Workfile_Write_Failure(void);
int Workfile_Write_Failures(void);

// 1 when a name read from a file is a plain file name: no folder separator
// (slash, backslash, drive colon) and no "..", so that it stays in the folder
// it is joined to.  The empty name is plain.
int Is_Plain_File_Name(const char *name);

// --- temporary files ----------------------------------------------------------
// Creates a new, empty file with a unique name beginning "KWX" in the TEMP
// directory and writes its full path into the buffer (at least 261 bytes).
// The file is created exclusively and kept; null when none can be made.
char *Make_Temp_Name(char *buffer);
// Opens a new temporary file in one of 5 slots; null when all are busy or no
// file can be made.
FILE *Open_Temp_File(const char *mode);
// Closes a stream from Open_Temp_File, frees its slot and deletes the file;
// 1 when closing succeeded, 0 when it failed or the stream is no slot's.
int Close_Temp_File(FILE *stream);
// Opens a new file in the TEMP directory that has no name (it goes away with
// its last descriptor or mapping); a read-write descriptor, -1 when none can
// be made.
int Open_Unnamed_Temp_File(void);
// The TEMP directory (without a closing slash) into the caller's buffer; the
// buffer when it all fits, else null.
char *Get_Temp_Directory(char *buffer, size_t size);

// --- number-line readers --------------------------------------------------------
// One line of at most 199 characters, up to count numbers; values not read
// become 0.  1 when a line was read, 0 at end of file or for a null file.
int Read_Double_Line(FILE *file, double *values, int count);
int Read_Int_Line(FILE *file, int *values, int count);
// count numbers across line ends; the number read (rest set to 0).
int Read_Doubles(FILE *file, double *values, int count);
int Read_Ints(FILE *file, int *values, int count);

// --- display and clean-up -------------------------------------------------------
void Show_Table_File(const char *path, const char *title);
void Show_Text_File(const char *path, const char *title);
void Show_Text(const char *text, const char *title);
// Takes the pending keys; when one equals key, asks the question.  The last
// answer (1 yes, 0 no), -1 when the key was not pending.
int Ask_On_Key(const char *question, int key);
// Closes the pictures of the UI runtime and the temporary files of this
// library; used after a fatal calculation error.
void Close_All_Files(void);
