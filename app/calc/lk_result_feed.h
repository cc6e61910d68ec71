// lk_result_feed.h - results of the load collectives solved by second order
// for the member and support check runs: the descriptors the calculation
// driver receives, and the binding of the analysis core's current solution
// to one load collective, delivered as value rows in the layout of the
// check runs (47 values per member point, 14 per support point).
#pragma once

struct Lastkollektiv;
struct ResultBlock;

constexpr int MEMBER_FEED_VALUES = 47;
constexpr int SUPPORT_FEED_VALUES = 14;

struct Lk_Result_Descriptor {
    int collective_count;   // load collectives of the checks of types 12, 212, 998
    int point_count;        // result points (members) or support points
    int values_per_point;   // 47 or 14
    int (*number)();                                  // number of the bound collective, 0 none
    Lastkollektiv* (*record)();                       // the bound collective
    const double* (*values)(int icase, int point);    // the point's row, null when unbound
};

// Fill the descriptor and clear the output file name (no file is written
// here); 1, or 0 without a descriptor.  `out_name` may be null.
int Describe_Member_Results(Lk_Result_Descriptor* desc, char* out_name);
int Describe_Support_Results(Lk_Result_Descriptor* desc, char* out_name);

// Bind the analysis core's current solution to the collective, or unbind
// with null.
void Bind_Member_Result_Matrix(Lastkollektiv* collective);
void Bind_Support_Result_Matrix(Lastkollektiv* collective);

// The rows of the first `points` points of the bound solution (case icase
// of the support results; the member results carry one) written straight
// into out, row p at out + p * row_stride: the rows the value callbacks
// give, without a copy in between.  1, or 0 (nothing written) when unbound
// or when the solution has fewer points.
int Member_Rows_Into(int points, double* out, long row_stride);
int Support_Rows_Into(int icase, int points, double* out, long row_stride);

// The member rows of the bound solution written into case slot `column`
// of `block` (its n_point rows, its row stride).  A block in spilled
// storage gets them through its file from a buffer kept from one call to
// the next, so that no page of its mapping is touched (the rows of every
// collective would otherwise take fresh pages of the mapping); any other
// block in place.  MEMBER_SLOT_FILE or MEMBER_SLOT_MEMORY for the road
// taken, 0 (the slot left as it was) when unbound, when the solution has
// fewer points or when the block has no such slot.
constexpr int MEMBER_SLOT_FILE = 1;
constexpr int MEMBER_SLOT_MEMORY = 2;
int Member_Rows_Into_Slot(ResultBlock* block, int column);

// Check-type filter of the feed: 12, 212 and 998.
int Is_Lk_Feed_Type(int typ);
