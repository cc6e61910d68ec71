// Min/max combination kernels: scale the results of a load case or of a
// partial combination by partial factors and set, add or envelope them into
// a minimum/maximum pair, keeping for every leading component the whole row
// of values that goes with its extreme.  Each has a twin that records the
// governing combination in an ExtrInfo.  The kernels own nothing, allocate
// nothing and work in place on the views.
//
// Common arguments: the source (matrix or pair), c0 and n (first source
// column and number of components of the group), the destination, r0 and c1
// (first destination row and column), then the factors f1 and f2 or the
// selection and flag arrays of the masked members, and for the recording
// twins the terms t1, t2 (t) or the source and destination ExtrInfo.  Every
// kernel answers 1 when it ran and 0 when the views do not fit.
#pragma once
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/combine/resultmatrix.h"

// Picks the governing factor and row for the minimum and the maximum of one
// leading component k.  A is the source's maximum leading row, B its minimum
// leading row.  Ties give the maximum to f1 and the minimum to f2.
struct ExtrFactorSelect {
    double f1;
    double f2;
    double max_factor;   // result
    double min_factor;   // result
    const double* A;
    const double* B;
    const double* max_row;  // result: A or B
    const double* min_row;  // result: A or B
    int k;
};
void Select_Extr_Factor(ExtrFactorSelect* s);

int Matrix_Copy_Factor(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1, double f);
int Matrix_Add_Factor(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1, double f);
int Matrix_Copy_Factor_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                            double f, const ExtrInfoTerm* t, ExtrInfo* dinfo);
int Matrix_Add_Factor_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                           double f, const ExtrInfoTerm* t, ExtrInfo* dinfo);
// Matrix_Copy_Factor_Info whose rows after the first share the first row's
// chain (ExtrInfo_Share_Cell) where they would take a copy of it: the same
// terms, for a record that is only read until it is reset.
int Matrix_Copy_Factor_Shared_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                                   double f, const ExtrInfoTerm* t, ExtrInfo* dinfo);

int MinMax_Set_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2);
int MinMax_Set_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                                int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                const ExtrInfoTerm* t2, ExtrInfo* dinfo);
int MinMax_Set_From_Matrix_PointInfo(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                     int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                     ExtrInfo* dinfo);
int MinMax_Add_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2);
int MinMax_Add_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                                int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                const ExtrInfoTerm* t2, ExtrInfo* dinfo);
int MinMax_Update_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                              int c1, double f1, double f2);
int MinMax_Update_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                   int r0, int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                   const ExtrInfoTerm* t2, ExtrInfo* dinfo);
int MinMax_Update_From_Matrix_PointInfo(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                        int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                        ExtrInfo* dinfo);
// The same for whole rows with factors 1 (c0 = c1 = r0 = 0), with a compact
// table `lead` of the destination's leading values (per row its n minima,
// then its n maxima) that the kernel keeps up to date: a source value is
// held against the table, and against the destination only when it passes
// the table.  The table may lag behind the destination (be less extreme),
// never lead it; the result is that of MinMax_Update_From_Matrix_PointInfo.
int MinMax_Update_Leading_PointInfo(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                    const ExtrInfo* sinfo, ExtrInfo* dinfo);
// The same values, with `mark` written for every destination row that takes
// its source row into `marks`, a table laid out like the cells of an
// ExtrInfo of n components (per point n minima, then n maxima), instead of
// a record.  0 (nothing done) without a table or marks.
int MinMax_Update_Leading_Marked(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead, int* marks,
                                 int mark);
// The table of leading values of a pair's n columns (as above).
void MinMax_Leading_Values(const ResultMatrixPair* pair, int n, double* lead);

int MinMax_Set_From_MinMax(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2);
int MinMax_Set_From_MinMax_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo);
int MinMax_Add_From_MinMax(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2);
int MinMax_Add_From_MinMax_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo);
int MinMax_Envelope(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0, int c1,
                    double f1, double f2);
int MinMax_Envelope_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                         int c1, double f1, double f2, const ExtrInfo* sinfo, ExtrInfo* dinfo);

// Masked members: rows whose selection word is 0 are skipped; the flag word
// of a row (array may be null) takes the selection word (set members) or
// collects it by OR (first-time members, where flag 0 means not yet written).
int MinMax_Set_From_Matrix_Masked(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                  int r0, int c1, const int* sel, int* flags);
int MinMax_Set_From_Matrix_Masked_PointInfo(const ResultMatrix* src, int c0, int n,
                                            ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                            int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo);
int MinMax_Update_From_Matrix_Masked(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                     int r0, int c1, const int* sel, int* flags);
int MinMax_Update_From_Matrix_Masked_PointInfo(const ResultMatrix* src, int c0, int n,
                                               ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                               int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo);
// The masked update with factors 1 (c0 = c1 = r0 = 0) and a compact table
// of the destination's leading values as above, kept up to date: a point
// without a flag is set (table included), one with a flag is updated.
// Where the destination changes otherwise, it may only grow more extreme
// at points with a flag; the result is that of
// MinMax_Update_From_Matrix_Masked_PointInfo.
int MinMax_Update_Masked_Leading_PointInfo(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                           const int* sel, int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo);
// The same with marks instead of a record, as MinMax_Update_Leading_Marked.
int MinMax_Update_Masked_Leading_Marked(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                        const int* sel, int* flags, int* marks, int mark);
// The table for that: at points without a flag as far behind as can be
// (+inf and -inf), at the others the pair's leading values.
void MinMax_Masked_Leading_Values(const ResultMatrixPair* pair, int n, const int* flags, double* lead);
int MinMax_Set_From_MinMax_Masked(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                  int r0, int c1, const int* sel, int* flags);
int MinMax_Set_From_MinMax_Masked_Info(const ResultMatrixPair* src, int c0, int n,
                                       ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                       int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo);
int MinMax_Envelope_Masked(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, const int* sel, int* flags);
int MinMax_Envelope_Masked_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, const int* sel, int* flags, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo);
