// Views onto blocks of result values that the min/max kernels and the
// combination of load-case results work on.  A view never owns its data.
#pragma once

// One matrix of values: rows are result points, columns result components.
// Element (r, c) is data[r * stride + c].
struct ResultMatrix {
    double* data;
    int rows;
    int cols;
    int stride;
};

// A minimum/maximum pair in one buffer.  Row r of the minimum plane starts at
// data + r * stride + min_offset, of the maximum plane at
// data + r * stride + max_offset.  Within a plane, for each leading component
// k of a group of n components, the whole row of n values that goes with the
// extreme of k is kept, starting at plane column c + k * n.
struct ResultMatrixPair {
    double* data;
    int rows;
    int cols;
    int stride;
    int min_offset;
    int max_offset;
};

// Row access; null when the view has no data or the row is out of range.
double* Matrix_Row(const ResultMatrix* m, int row);
double* MinMax_Min_Row(const ResultMatrixPair* p, int row);
double* MinMax_Max_Row(const ResultMatrixPair* p, int row);
