// Spilled storage of result blocks: a zeroed region of an unnamed temporary
// file mapped into memory.  The block reads and writes it like any other
// memory; its pages can be let go whenever the block is not being worked
// on, and come back from the file when it is read again, so a large block
// costs the process only the pages in use.
#pragma once

#include <cstddef>

// A new zeroed region of `bytes` bytes; null when no file or mapping can be
// had, or when 16384 regions are mapped already (the caller then takes
// ordinary memory).
void* Spill_Map_Zeroed(size_t bytes);
// A new region holding a copy of `bytes` bytes at `data`, written into its
// file rather than through the mapping, so that none of its pages is
// resident when it is returned; null as for Spill_Map_Zeroed.
void* Spill_Map_Copy(const void* data, size_t bytes);
// 1 when `region` is a region of Spill_Map_Zeroed (it is then unmapped and
// its file goes away), 0 for any other pointer, which is left alone.
int Spill_Unmap(void* region);
// 1 when `region` is a region of Spill_Map_Zeroed or Spill_Map_Copy.
int Is_Spill_Region(const void* region);
// Writes `bytes` bytes from `data` at byte `offset` of `region` into its
// file rather than through the mapping, so that no page of the mapping is
// touched; a read through the mapping sees them at once (the mapping is a
// shared one of the same file, which holds one copy of every page).  1 when
// written; 0 when `region` is no pooled region (a file of its own, or ordinary
// memory), the range does not lie within it, or the write fails: the caller
// then writes through the mapping.
int Spill_Write(void* region, size_t offset, const void* data, size_t bytes);
// Lets the resident pages of a region go; its contents stay in the file.
// Nothing happens for any other pointer.
void Spill_Release_Pages(void* region);
// The number of regions mapped now.
int Spill_Region_Count();
