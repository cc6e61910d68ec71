// Internal state of the beam engine shared by its sources (clcbrel.cpp owns
// the one instance).  Nothing outside brelcalc/clcbrel*.cpp includes this.
#pragma once

#include <cstddef>

#include "brelcalc/clcbrel.h"

enum { CLCBREL_MAX_LOADCASES = 500, CLCBREL_MAX_DOFS = 11 };

struct ClcBrel_Family {
    double* positions = nullptr;
    ClcBrel_SectionData** sections = nullptr;
    double* values = nullptr;
    int places = 0;
    int stride = 0;
};

struct ClcBrel_Engine {
    ClcBrel_Callbacks cb{};
    // DOF description
    int d = 0;
    int extras = 0;
    int dofmap[CLCBREL_MAX_DOFS] = {};
    int comp_active[11] = {};
    int comp_pos[11] = {};
    int pos_comp[CLCBREL_MAX_DOFS] = {};
    // coordinate grid
    double lref = 0.001;
    double scale = 1e8;
    double tol = 1e-8;
    int tolg = 1;
    double lmin = 1e-8;
    // section list
    ClcBrel_Section* head = nullptr;
    ClcBrel_Section* end = nullptr;
    // load-case table
    void* loadcases[CLCBREL_MAX_LOADCASES] = {};
    int nloadcases = 0;
    ClcBrel_Special_Case special[3] = {{500}, {501}, {502}};
    // equation system: one block of doubles followed by the node arrays
    double* eqblock = nullptr;
    int nsections = 0;  // m
    int nnodes = 0;
    int neq = 0;
    int ncols = 0;
    int width = 0;
    double* K = nullptr;
    double* D1 = nullptr;
    double* D2 = nullptr;
    double* R = nullptr;
    double* F = nullptr;
    double* U = nullptr;
    int* A = nullptr;
    int* B = nullptr;
    double threshold = 0.0;
    std::size_t eqdoubles = 0;
    // result families
    int app_values = 0;
    ClcBrel_Family points, supports, springs;
    // solution control
    ClcBrel_Status status{};
    const Lastkollektiv* collective = nullptr;
    int iteration_parameter = 3;
    int (*iteration_fn)(const Lastkollektiv*) = nullptr;
    // labels
    const char* const* disp_labels = nullptr;
    const char* const* force_labels = nullptr;
    ClcBrel_MessageFn message = nullptr;
    // the element's stiffness in place, for its element_stiffness slot
    int (*view_slot)(ClcBrel_SectionData*, double*) = nullptr;
    ClcBrel_Stiffness_View view = nullptr;
};

extern ClcBrel_Engine g_clc;

// Allocation of engine records; a failure ends the program with the
// out-of-memory message.
void* clcbrel_alloc_record(std::size_t size, const char* what);
void clcbrel_free(void* p);
// Allocation that may fail (null), for the equation system and result arrays.
void* clcbrel_try_alloc(std::size_t size, const char* what);
// Makes the next clcbrel_try_alloc of that name fail, as when memory ran out
// (for tests; null takes the request back).
void clcbrel_refuse_allocation(const char* what);

// A refused definition: to standard output, and as a warning into the
// calculation message list.  `latin1` is the text for standard output (the
// engine's own), `cp850` the German text for the message list that the
// user reads.
void clcbrel_define_message(const char* latin1, const char* cp850);

void clcbrel_status_template(ClcBrel_Status* s);
void clcbrel_free_equations();
// Band solution that keeps its factorisation and reuses it while the band
// stays the same (the first pass of one load collective after another).
int clcbrel_band_solve_kept(ClcBrel_Status* status);
void clcbrel_forget_kept_band();
// ClcBrel_Assemble_Stiffness and ClcBrel_Assemble_Loads(j) in one walk over
// the sections.
void clcbrel_assemble_with_loads(int j);
// clcbrel_clear_equations followed by clcbrel_assemble_with_loads(j), the
// rows cleared as the assembly reaches them.
void clcbrel_clear_and_assemble_with_loads(int j);
// The end results of section s, the i-th of the list, from the solution in R
// (the element's section_results callback, which must be set).
int clcbrel_section_end_result(ClcBrel_Section* s, int i);
void clcbrel_free_families();

// Section of a section-data pointer (the data is embedded in the section).
inline ClcBrel_Section* clcbrel_section_of(const ClcBrel_SectionData* sd)
{
    return sd ? reinterpret_cast<ClcBrel_Section*>(reinterpret_cast<char*>(
                    const_cast<ClcBrel_SectionData*>(sd)) - offsetof(ClcBrel_Section, data))
              : nullptr;
}
