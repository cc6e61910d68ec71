// Extremisation information: for every point, component and sign of a
// combined result (and a few extra cells per point) the chain of terms that
// names the governing combination: check, extremisation, load collective,
// group, and the load cases and actions with their factors.  Terms live in
// one table per record with its own free list; the table only grows.
#pragma once
#include <cstdio>

struct Einwirkungsgruppe;
struct Nachweisgruppe;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct Lastkollektivgruppe;
struct ExtrInfo;

// Term kinds kept in a chain.  The low twelve bits are modifiers of the kind
// (the combination marks load-case terms 0x2001 and 0x2003); the kind proper
// is the value with them masked off.
enum : int {
    EXTRINFO_LASTKOLLEKTIV = 0x1000,      // load collective as a member
    EXTRINFO_LASTFALL = 0x2000,           // load case
    EXTRINFO_EINWIRKUNG = 0x4000,         // action
    EXTRINFO_NACHWEIS_REF = 0x8000,       // check reference
    EXTRINFO_EXTREMIERUNG_REF = 0x10000,  // extremisation reference (f1 component, f2 sign)
    EXTRINFO_LASTKOLLEKTIV_REF = 0x20000, // load-collective reference
    EXTRINFO_GRUPPE_REF = 0x40000,        // group reference (f1 component, f2 sign)
    // Argument kinds, expanded when added and never stored.
    EXTRINFO_COPY_CELL = 0x10000000,      // ref = an ExtrInfoCell, f1 = scale
    EXTRINFO_COMBINATION = 0x20000000,    // ref = an ExtrInfoCombination
    EXTRINFO_ADD_MEMBERS = 0x40000000,    // with a combination: add the collective's members
    EXTRINFO_NO_REFS = 0x08000000,        // with a combination: no group and collective refs
};

inline int ExtrInfo_Term_Base_Kind(int kind) { return kind & 0x7F000; }

struct ExtrInfoCell {
    int count;   // number of terms in the chain
    int first;   // index of the first term, -1 when empty
    int last;    // index of the last term, -1 when empty
    ExtrInfo* owner;
};

struct ExtrInfoTerm {
    int kind;
    float f1;
    float f2;
    const void* ref;  // the model object (or the argument record of an argument kind)
    int next;         // next term of the chain, -1 at the end
};

// The record behind an EXTRINFO_COMBINATION argument term.
struct ExtrInfoCombination {
    const ExtrInfoCell* cell;  // cell to copy (scaled by the term's f1), or null
    int component;
    int sign;
    const Lastkollektiv* lastkollektiv;
    const Extremierung* extremierung;
    const Lastkollektivgruppe* gruppe;
    const Nachweis* nachweis;
};

struct ExtrInfo {
    int n_pnt;
    int n_comp;
    int n_extra;
    int cells_per_point;  // 2 * n_comp + n_extra
    int longest_chain;
    int capacity;         // terms allocated
    ExtrInfoCell* cells;  // n_pnt * cells_per_point + 1; the last is the free list
    ExtrInfoCell* free_list;
    ExtrInfoTerm* terms;
};

// Life cycle.
ExtrInfo* ExtrInfo_Create(int n_pnt, int n_comp, int n_extra);
int ExtrInfo_Init(int n_pnt, int n_comp, int n_extra, ExtrInfo* info);
void ExtrInfo_Clear(ExtrInfo* info);
void ExtrInfo_Free(ExtrInfo* info);
int ExtrInfo_Reset(ExtrInfo* info);

// Cells; null out of range.  Sign 1 is the maximum, any other the minimum.
ExtrInfoCell* ExtrInfo_Get_Cell(const ExtrInfo* info, int point, int component, int sign);
ExtrInfoCell* ExtrInfo_Get_Cell_2(const ExtrInfo* info, int point, int component, int sign);
// (Inline: asked for every point of every collective.)
inline ExtrInfoCell* ExtrInfo_Get_Extra_Cell(const ExtrInfo* info, int point, int extra)
{
    if (!info || !info->cells || point < 0 || point >= info->n_pnt || extra < 0 || extra >= info->n_extra)
        return nullptr;
    return info->cells + point * info->cells_per_point + 2 * info->n_comp + extra;
}
ExtrInfoCell* ExtrInfo_Get_Extra_Cell_2(const ExtrInfo* info, int point, int extra);

// Terms; 1 on success, 0 on failure or null arguments.
int ExtrInfo_Add_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell, ExtrInfo* info);
int ExtrInfo_Add_Single_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell);
int ExtrInfo_Merge_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell);
int ExtrInfo_Append_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest, double x);
int ExtrInfo_Set_From_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest, double x);
int ExtrInfo_Set_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell);
int ExtrInfo_Clear_Cell(ExtrInfoCell* cell);
// dest (emptied first) names the very chain of source, a cell of the same
// record, instead of a copy of it.  Cells that share a chain are read,
// formatted and copied like any other, and ExtrInfo_Merge_Term may put terms
// in front of one of them; nothing else may change them until the record is
// reset.  1 on success, 0 for cells of different records or null arguments.
int ExtrInfo_Share_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest);
int ExtrInfo_Add_Lastkollektiv_Terms(const Lastkollektiv* lk, ExtrInfoCell* cell, double x);
int ExtrInfo_Set_Combination(int component, int sign, const Lastkollektiv* lk,
                             const Extremierung* ex, const Lastkollektivgruppe* group,
                             const Nachweis* check, int flags, double f1, double f2,
                             ExtrInfoCell* cell);
// Every cell c of `info` (n_pnt * cells_per_point of them) with a mark
// marks[c] != 0 is set, as by ExtrInfo_Set_From_Cell with factor 1, from
// the extra cell marks[c] - 1 of the first point of `kept`, in the order of
// the cells, and its mark cleared.  The record comes out as the sets one by
// one leave it (the same terms at the same places, the same table size);
// only the table grows at once rather than set by set.  0 when a set failed.
int ExtrInfo_Set_Cells_From_Kept(ExtrInfo* info, int* marks, const ExtrInfo* kept);
// The term at index i of a record's table, null outside it.
const ExtrInfoTerm* ExtrInfo_Term_At(const ExtrInfo* info, int index);

// Text.  Options: 1 no check refs, 2 no extremisation refs, 4 no collective
// refs, 0x10 no group refs, 8 component names in extremisation and group
// refs (only with a names array).
int ExtrInfo_Format_Text(char* buffer, int size, const ExtrInfoCell* cell, int options,
                         const char* const* names);
int ExtrInfo_Print_Text(FILE* file, const ExtrInfoCell* cell, int options,
                        const char* first_prefix, int first_width, const char* cont_prefix,
                        int cont_width, int fill, const char* const* names);

// Files.  A stored term never holds a memory address: its reference is the
// index of the object in a reference table built from the run's model, and
// the reader turns it back into the object of that model.  Readers check
// every count and index and leave the record reset on any fault.
struct ExtrInfoRefTable;
ExtrInfoRefTable* ExtrInfo_Create_RefTable(const Einwirkungsgruppe* set,
                                           const Nachweisgruppe* checks);
int ExtrInfo_RefTable_Add(ExtrInfoRefTable* table, int kind, const void* object);
void ExtrInfo_Free_RefTable(ExtrInfoRefTable* table);

int ExtrInfo_Write_Binary(FILE* file, const ExtrInfo* info, const ExtrInfoRefTable* refs);
int ExtrInfo_Read_Binary(FILE* file, ExtrInfo* info, const ExtrInfoRefTable* refs);
int ExtrInfo_Write_Hex(FILE* file, const ExtrInfo* info, const ExtrInfoRefTable* refs);
int ExtrInfo_Read_Hex(FILE* file, ExtrInfo* info, const ExtrInfoRefTable* refs);
