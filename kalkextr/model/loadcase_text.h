// Text form of the action model: the action set as it stands in the
// "Einwirkungen" block of the component input file and in the export file.
// Each object writes its header, its own numbers and its kind data through
// its kind table; the current write hooks (when set) choose the table that
// writes each object, the current read hooks choose the tables on reading.
#pragma once
#include "kalkextr/model/loadcase.h"

#include <cstdio>

// Writers answer 1 on success, 0 when a print or a kind table's write fails
// (the file is then incomplete).
int Write_Einwirkungsgruppe(FILE* file, const Einwirkungsgruppe* set);
int Write_Einwirkungsgruppe_with_Hooks(FILE* file, const Einwirkungsgruppe* set,
                                       const Lastfall_Hooks* write_hooks);
int Write_Einwirkung(FILE* file, const Einwirkung* einwirkung);
int Write_Lastfallgruppe(FILE* file, const Lastfallgruppe* gruppe);
int Write_Lastfall(FILE* file, const Lastfall* lastfall);
int Write_LastfallLast(FILE* file, const LastfallLast* last);

// Readers answer a new object, or null on any failure (everything read so
// far for that object is freed).
Einwirkungsgruppe* Read_Einwirkungsgruppe(FILE* file);
Einwirkungsgruppe* Read_Einwirkungsgruppe_with_Hooks(FILE* file, const Lastfall_Hooks* read_hooks);
Einwirkung* Read_Einwirkung(FILE* file);
// Reads one group of `owner` (not appended); its parent's ID (-1 none) goes
// to *parent_id, to be resolved once all groups of the action are read.
Lastfallgruppe* Read_Lastfallgruppe(FILE* file, Einwirkung* owner, int* parent_id);
Lastfall* Read_Lastfall(FILE* file, Einwirkung* owner);
LastfallLast* Read_LastfallLast(FILE* file, Lastfall* owner);
