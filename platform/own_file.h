// own_file.h - writing the program's own files without following links.
//
// A component folder may come from someone else (an archive, a shared
// folder).  A file the program writes there is never opened through a
// symbolic link, a pipe or a device that happens to carry its name: every
// write, in every layer, opens its file here, and every finished temporary
// is put in place here.
//
// What stands at the name decides:
//   - nothing: the file is created new;
//   - a regular file: "w" modes remove it and create the file new (so that
//     a hard link elsewhere keeps its bytes), "a" and "r+" modes write to it
//     when it has no other name; one with more names (a hard link from
//     elsewhere) is not written into: the user is told ("Die Datei ... ist
//     eine Verknüpfung ..."), the refusal is counted, the open fails
//     (EMLINK) and the file stays as it is;
//   - a symbolic link, pipe, socket or device: it is not written through.
//     The user is told ("Die Datei ... ist eine Verknüpfung ..."), the
//     refusal is counted, and the name is removed (the link only, never what
//     it points to), so that the file is then created new in its place;
//   - a folder: the user is told, the refusal is counted, the open fails.
// The program ends with a failure status when Own_File_Refusals() is not 0.
#pragma once

#include <cstdio>

// A descriptor of the file opened for writing (mode as for fopen: "w", "wb",
// "w+", "a", "a+", "r+"; a trailing "e" or "b" is allowed); close-on-exec.
// -1 with errno set when it cannot be had.
int Create_Own_File(const char* path, const char* mode);
// The same as a stream; null with errno set.
FILE* Open_Own_File(const char* path, const char* mode);
// A temporary that is to be put in place: written new, as with a "w" mode
// (an "a" or "r+" mode is refused, EINVAL).  The file written is held (a
// descriptor of its own) until Put_Own_File_In_Place renames it or
// Remove_Own_Temporary removes it, so that the rename checks the very file
// written: no other file can take its inode while it is held.  A program
// ended by a signal removes what is still held (Remove_Own_Temporaries).
int Create_Own_Temporary(const char* path, const char* mode);
FILE* Open_Own_Temporary(const char* path, const char* mode);
// Removes the temporary at the name when it is still the one written (a
// link or file put there since stays) and lets it go; a name not held as a
// temporary is removed as unlink does.  0 on success, -1 with errno set.
int Remove_Own_Temporary(const char* path);
// Removes the temporaries of this process that are not in place yet and
// lets every one go; the number removed.  For the end of the program on a
// signal, when a save was cut off.
int Remove_Own_Temporaries(void);
// Renames the finished temporary `from` to `to`.  A link or other file that
// is not regular at `to` is reported and removed first, as above, so that
// the new file stands in its place and no link stays; a folder there
// refuses.  A `from` that is not a regular file is refused too, and so is
// one that is no longer the file this process wrote at that name (for a
// temporary from Create_Own_Temporary: the file held open); after the
// rename, what stands at `to` must be the regular file renamed.  A swap found
// either way is reported ("... wurde während des Sicherns gegen eine andere
// ausgetauscht !!!") and counted as a refusal, errno ESTALE.  0 on success,
// -1 with errno set.
//
// When what stands at `to` after the rename is not the file renamed, the
// bytes of a temporary still held are written through a fresh name beside
// `to` (`to` + kRestoreSuffix, or with kRestoreUniqueLength characters more
// where that is taken) renamed over it; where the place cannot be had (a
// folder came there) the copy stays at its own name, which the report
// gives.
int Put_Own_File_In_Place(const char* from, const char* to);
constexpr char kRestoreSuffix[] = ".~restore";
constexpr int kRestoreUniqueLength = 6;
// The most characters the names of a repair add to the name put in place.
constexpr int kRestoreNameExtra = static_cast<int>(sizeof kRestoreSuffix - 1) + kRestoreUniqueLength;
// For a name the program is about to remove or replace: when something
// other than a regular file stands there, it is reported, counted and (but
// for a folder) removed as above.  1 when it was such a name, else 0.
int Refuse_Foreign_File(const char* path);
// How many names were refused since the start.
int Own_File_Refusals(void);
// Where a refusal is told to the user (lines separated by '\n'): the UI
// runtime installs its message box here; without a reporter the text goes
// to standard error.
void Set_Own_File_Report(void (*report)(const char* text));
