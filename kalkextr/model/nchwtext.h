// Text form of the check model: a whole check group with its checks,
// extremisations (with sub-extremisations), load collectives and
// load-collective groups, written and read against an action set to which
// every term refers by number.  The per-kind data goes through the kind's
// own descriptor; the current write hooks (when set) choose the descriptors
// on writing, the read hooks on reading.
#pragma once
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

// Writers answer 1, or 0 when a print or a descriptor's write slot fails.
int Write_Nachweisgruppe(FILE* file, const Nachweisgruppe* group);
int Write_Nachweisgruppe_with_Hooks(FILE* file, const Nachweisgruppe* group, const Nachweis_Hooks* hooks);
int Write_Nachweis(FILE* file, const Nachweis* check);
int Write_Extremierung(FILE* file, Extremierung* ex);
int Write_Lastkollektiv(FILE* file, Lastkollektiv* lk);
int Write_Lastkollektivgruppe(FILE* file, Lastkollektivgruppe* group);

// Readers answer a new record, or null with everything of it freed.
Nachweisgruppe* Read_Nachweisgruppe(FILE* file, Einwirkungsgruppe* set);
Nachweisgruppe* Read_Nachweisgruppe_with_Hooks(FILE* file, Einwirkungsgruppe* set, const Nachweis_Hooks* hooks);
// Appends the checks of the file's group to `group` (which keeps its own
// header, kind and data); all or none of them are appended.  A null group
// reads a new one.
Nachweisgruppe* Read_Nachweisgruppe_Into(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe* group);
Nachweis* Read_Nachweis(FILE* file, Einwirkungsgruppe* set);
Extremierung* Read_Extremierung(FILE* file, Einwirkungsgruppe* set);
Lastkollektiv* Read_Lastkollektiv(FILE* file, Einwirkungsgruppe* set);
Lastkollektivgruppe* Read_Lastkollektivgruppe(FILE* file, Einwirkungsgruppe* set);

// Lookups that answer null for every kind, for hook tables that carry no
// kind data (the export file uses them).
const Nachweis_Descriptor* Null_Nachweisgruppe_Kind(int kind);
const Nachweis_Descriptor* Null_Nachweis_Typ(int typ);
const KindOps* Null_Einwirkung_Kind(int kind);
const KindOps* Null_Lastfallgruppe_Kind(int kind);
const KindOps* Null_Lastfall_Kind(int kind);
const LoadTypeOps* Null_Last_Kind(int kind);
