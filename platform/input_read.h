// input_read.h - reading the files a component's start reads (its input
// file, its selection files) without waiting and within a bound.
//
// A component folder may come from someone else, and a name in it may stand
// for a pipe that never delivers, a device that never ends (a link to
// /dev/zero), a folder, or a file far larger than any input file.  Such a
// name is refused before anything is read from it: the open does not wait
// (O_NONBLOCK, cleared once the file is known to be regular), a file that is
// no regular file or larger than kInputFileLimit is refused with its kind,
// and a file is read whole into memory, at most the bound, so that one that
// grows while it is read is refused too.  A signal that ends the program
// cuts the reading off: the stream then answers read errors.
#pragma once

#include <cstdio>

// The largest input file read (an input file of a beam of 25 spans holds a
// few hundred kilobytes).
constexpr long long kInputFileLimit = 64LL * 1024 * 1024;

enum class InputKind {
    Regular,  // a regular file within the bound
    Missing,  // nothing at the name
    Folder,
    Pipe,     // a named pipe or a socket
    Device,
    TooLarge,  // more than kInputFileLimit bytes, or growing while read
    Unreadable,  // it cannot be opened or read (errno tells why)
    Interrupted  // a signal arrived while it was read
};

// The reading asks this function whether a signal that ends the program
// has arrived (non-zero); the UI runtime installs its own when it installs
// its signal handler.  Without one the reading is never cut off.
void Set_Input_Read_Signal_Check(int (*signal_arrived)());

// What stands at the name (a link followed); nothing is read and nothing
// waits.
InputKind Input_File_Kind(const char* path);
// How the kind reads after the file's name in a message, code page 850
// ("ist ein Ordner", "ist gr\x94\xe1" "er als 64 MB"); empty for Regular and
// Missing.
const char* Input_Kind_Text(InputKind kind);

// Opens the file for reading: its bytes read whole into memory behind the
// stream (seekable, ftell and fseek work).  Null with *kind (when given) set
// when it is no regular file within the bound or cannot be read.
FILE* Open_Input_File(const char* path, InputKind* kind);

// Opens a file for reading as fopen does, without waiting on a pipe and
// without reading a folder or a device: null with errno set (EISDIR,
// ENODEV) for anything but a regular file.
FILE* Open_Regular_File(const char* path, const char* mode);
