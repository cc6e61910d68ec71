// kwxmem.h - the allocation wrappers every record of the program comes from,
// and the orderly end of the program when memory runs out.
//
// The first three arguments (source file, line, type text) name the caller
// for diagnostics only; callers pass __FILE__, __LINE__ and "null".  Every
// wrapper answers null on failure; KWXRealloc then leaves the old block valid.
#pragma once

#include <cstddef>

void *KWXMalloc(const char *file, int line, const char *type, size_t size);
void *KWXCalloc(const char *file, int line, const char *type, size_t count, size_t size);
void *KWXRealloc(const char *file, int line, const char *type, void *block, size_t size);
char *KWXStrdup(const char *file, int line, const char *type, const char *text);
void KWXFree(const char *file, int line, const char *type, void *block);

// Runs the clean-up (see below), writes the three-line out-of-memory
// message to standard error, shows it in a box, waits until the user closes
// it and ends the program with exit status 255.  It needs no memory of its
// own: it first gives back address space reserved for it, and when the
// clean-up or the box runs out all the same, the program ends there, with
// the same status and the message said once.
[[noreturn]] void Abort_Out_Of_Memory(void);
// The program's clean-up before the out-of-memory end (the work files of a
// calculation); it runs once, also when it runs out of memory itself.  From
// here on a std::bad_alloc that nothing catches ends the program the same
// way instead of aborting it, and the address space for the end is held.
void Install_Out_Of_Memory_End(void (*cleanup)(void));
