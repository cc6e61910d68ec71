// Internal entry of the extremisation-information module for its file
// readers: takes over checked cells and terms into a record.
#pragma once
#include "kalkextr/combine/extrinfo.h"

// `cells` holds every cell of the record's shape (the free list last) and
// `terms` `capacity` terms, all indices already checked.  The record's own
// surplus terms join the free list.  1 on success, 0 when memory runs out.
int ExtrInfo_Adopt(ExtrInfo* info, const ExtrInfoCell* cells, const ExtrInfoTerm* terms, int capacity);
