// The band solver against a dense reference: random symmetric element
// matrices on a chain of sections, many right-hand sides, fixed DOFs, DOFs
// without stiffness, singular and unstable pivots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrel_intern.h"

namespace {

// Unknowns per node. An element matrix joins two nodes and so has 2D x 2D = 36 values.
constexpr int D = 3;

// The input of one test and the displacements the engine returns for it, indexed by section along
// the chain.
struct Chain {
    int sections = 0;
    int columns = 0;
    // Stored row by row; the first D rows and columns belong to the start node, the others to the
    // end node.
    std::vector<std::vector<double>> Ke;    // per section, 2D x 2D
    std::vector<std::vector<double>> fe;    // per section and column, 2D values
    std::vector<std::vector<double>> sol;   // per section: u1 then u2 per column
    // They are also global equation numbers, because node 0 comes first; the dense reference
    // relies on that.
    std::vector<int> fixed;                 // DOF positions fixed at node 0
    bool zero_dof2 = false;                 // DOF 2 carries no stiffness at all
};
// The callbacks receive no user pointer, only section data, so the current chain has to be global.
Chain g;
// Only its address is used, as the boundary condition of node 0.
int g_support = 1;

// Finds a section by the identity of its data. The end node counts too and gets the index
// g.sections, one past the matrices and loads.
int index_of(ClcBrel_SectionData* s)
{
    int i = 0;
    for (ClcBrel_Section* t = ClcBrel_First_Section(); t; t = t->next, ++i)
        if (&t->data == s) return i;
    return -1;
}

int k_elem(ClcBrel_SectionData* s, double* K)
{
    int i = index_of(s);
    for (int k = 0; k < 4 * D * D; ++k) K[k] = g.Ke[i][k];
    return 1;
}

int f_elem(ClcBrel_SectionData* s, int column, double* f)
{
    // The end node has no load vector in g.fe; 0 reports that there is nothing to add.
    if (s->kind == -1) return 0;
    int i = index_of(s);
    for (int k = 0; k < 2 * D; ++k) f[k] = g.fe[i][column * 2 * D + k];
    return 1;
}

// -1.0 in the vector fixes a DOF, and the return value tells the engine that the vector was
// filled. The section is ignored, so the callback relies on node 0 being the only node with a
// boundary condition.
int node_fix(ClcBrel_SectionData*, double* vec, double*)
{
    for (int k : g.fixed) vec[k] = -1.0;
    return CLCBREL_NODE_VECTOR;
}

// u1 and u2 are read with two strides: ds between DOFs and cs between columns. The copy has a
// fixed layout of 2D values per column, so the comparisons do not depend on the engine's storage.
int keep(ClcBrel_SectionData* s, int n, const double* u1, const double* u2, int ds, int cs)
{
    int i = index_of(s);
    g.sol[i].assign(2 * D * n, 0.0);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < D; ++k) {
            g.sol[i][j * 2 * D + k] = u1[k * ds + j * cs];
            g.sol[i][j * 2 * D + D + k] = u2[k * ds + j * cs];
        }
    return 1;
}

ClcBrel_Callbacks table()
{
    // The slots not set below stay null.
    ClcBrel_Callbacks cb{};
    cb.element_stiffness = k_elem;
    cb.element_loads = f_elem;
    cb.node_stiffness = node_fix;
    cb.section_results = keep;
    return cb;
}

// A chain of equal sections on [0, m]; node 0 carries the support.
void build(int m, int n, unsigned seed, double shift)
{
    // The fixed seed gives the same matrices on each run.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    g.sections = m;
    g.columns = n;
    g.Ke.assign(m, std::vector<double>(4 * D * D));
    g.fe.assign(m, std::vector<double>(2 * D * n));
    g.sol.assign(m, {});
    for (int i = 0; i < m; ++i) {
        // K = B B' + shift I: symmetric, positive definite for shift > 0.
        std::vector<double> B(4 * D * D);
        for (double& b : B) b = u(rng);
        for (int r = 0; r < 2 * D; ++r)
            for (int c = 0; c < 2 * D; ++c) {
                double s = 0;
                // Entry (r, c) is the product of rows r and c of B, hence the symmetry. A negative
                // shift can push eigenvalues below zero, which provokes negative pivots.
                for (int k = 0; k < 2 * D; ++k) s += B[r * 2 * D + k] * B[c * 2 * D + k];
                g.Ke[i][r * 2 * D + c] = s + (r == c ? shift : 0.0);
            }
        // Clears rows and columns 2 and 5, which are DOF 2 at both nodes, to exact zeros; the
        // dense reference tests for exactly zero.
        if (g.zero_dof2)
            for (int r = 0; r < 2 * D; ++r)
                for (int c = 0; c < 2 * D; ++c)
                    if (r % D == 2 || c % D == 2) g.Ke[i][r * 2 * D + c] = 0.0;
        for (double& f : g.fe[i]) f = u(rng);
    }
    // Static, so that the pointer in the description stays valid after the return.
    static const int map[D] = {0, 2, 4};
    ClcBrel_DofDescription desc{D, 0, map, (double)m};
    ClcBrel_Callbacks cb = table();
    ClcBrel_Init(&desc, &cb);
    // The beam is m long, so cuts at 1 to m - 1 give m sections of length 1. The callbacks read
    // g.Ke only later, so a test may still change the matrices after build.
    for (int i = 1; i < m; ++i) ClcBrel_Find_Section(i);
    ClcBrel_DefineBoundCond(0.0, &g_support);
}

// Dense reference: assemble, drop fixed and stiffness-free DOFs, solve with
// partial pivoting.
std::vector<double> dense_solution(int column)
{
    const int N = (g.sections + 1) * D;
    std::vector<double> K(N * N, 0.0), f(N, 0.0);
    for (int i = 0; i < g.sections; ++i)
        for (int r = 0; r < 2 * D; ++r) {
            // Local row r of section i is global row i * D + r. Row 3 of section 0 and row 0 of
            // section 1 both give 3, which joins the two at their common node.
            f[i * D + r] += g.fe[i][column * 2 * D + r];
            for (int c = 0; c < 2 * D; ++c) K[(i * D + r) * N + i * D + c] += g.Ke[i][r * 2 * D + c];
        }
    std::vector<int> active;
    for (int r = 0; r < N; ++r) {
        bool fixed = false;
        for (int k : g.fixed) fixed = fixed || r == k;
        // An equation without stiffness would make the dense matrix singular, so it is left out
        // like a fixed one.
        if (!fixed && K[r * N + r] != 0.0) active.push_back(r);
    }
    const int M = (int)active.size();
    // The right-hand side is carried as an extra column M and so takes part in row swaps and
    // elimination.
    std::vector<double> A(M * (M + 1));
    for (int a = 0; a < M; ++a) {
        for (int b = 0; b < M; ++b) A[a * (M + 1) + b] = K[active[a] * N + active[b]];
        A[a * (M + 1) + M] = f[active[a]];
    }
    for (int c = 0; c < M; ++c) {
        int p = c;
        for (int r = c + 1; r < M; ++r)
            if (std::fabs(A[r * (M + 1) + c]) > std::fabs(A[p * (M + 1) + c])) p = r;
        for (int k = 0; k <= M; ++k) std::swap(A[c * (M + 1) + k], A[p * (M + 1) + k]);
        for (int r = c + 1; r < M; ++r) {
            double q = A[r * (M + 1) + c] / A[c * (M + 1) + c];
            for (int k = c; k <= M; ++k) A[r * (M + 1) + k] -= q * A[c * (M + 1) + k];
        }
    }
    std::vector<double> x(N, 0.0), y(M);
    // Runs from the last row up, because row r needs the unknowns after it.
    for (int r = M - 1; r >= 0; --r) {
        double s = A[r * (M + 1) + M];
        for (int k = r + 1; k < M; ++k) s -= A[r * (M + 1) + k] * y[k];
        y[r] = s / A[r * (M + 1) + r];
    }
    // Equations left out keep the value 0, which the engine must deliver for them too.
    for (int a = 0; a < M; ++a) x[active[a]] = y[a];
    return x;
}

// The order is required: storage first, then stiffness and every load column, then the solution.
// Only the last call hands the displacements to keep().
void solve_all(ClcBrel_Status* st)
{
    ASSERT_EQ(ClcBrel_Alloc_Equations(g.columns), 1);
    ClcBrel_Assemble_Stiffness();
    for (int j = 0; j < g.columns; ++j) ClcBrel_Assemble_Loads(j);
    ClcBrel_Band_Solve(st);
    ClcBrel_Section_End_Results();
}

void expect_matches_dense()
{
    for (int j = 0; j < g.columns; ++j) {
        std::vector<double> x = dense_solution(j);
        double scale = 0;
        for (double v : x) scale = std::max(scale, std::fabs(v));
        // The limit is absolute for small solutions and relative for large ones. Both ends of a
        // section are compared, so inner nodes are checked from either side.
        for (int i = 0; i < g.sections; ++i)
            for (int k = 0; k < 2 * D; ++k)
                ASSERT_NEAR(g.sol[i][j * 2 * D + k], x[i * D + k], 1e-9 * (1 + scale))
                    << "column " << j << " section " << i << " dof " << k;
    }
}

TEST(BandSolver, ManyRightHandSidesMatchADenseSolve)
{
    g = Chain{};
    g.fixed = {0, 1, 2};
    // 12 sections have 13 nodes and so 39 equations, solved for 9 columns at once.
    build(12, 9, 7u, 0.5);
    ClcBrel_Status st;
    solve_all(&st);
    EXPECT_EQ(st.flags, 0);
    EXPECT_EQ(st.singular_equation, -1);
    EXPECT_EQ(st.max_passes, 100);
    expect_matches_dense();
    ClcBrel_Free_Results();
}

TEST(BandSolver, DofWithoutStiffnessIsExcludedSilently)
{
    g = Chain{};
    g.fixed = {0, 1};
    g.zero_dof2 = true;
    build(6, 3, 11u, 0.5);
    ClcBrel_Status st;
    solve_all(&st);
    EXPECT_EQ(st.flags, 0);
    expect_matches_dense();
    // Exactly zero and not merely small: an excluded DOF is not computed at all.
    for (int i = 0; i < g.sections; ++i) EXPECT_EQ(g.sol[i][2], 0.0);
    ClcBrel_Free_Results();
}

TEST(BandSolver, MissingSupportGivesTheFirstSingularEquation)
{
    // Element matrices of rank 2D - 1 (no shift, one vector removed) with
    // nothing fixed: a rigid-body motion remains.
    g = Chain{};
    build(4, 2, 3u, 0.0);
    for (int i = 0; i < g.sections; ++i)
        for (int r = 0; r < 2 * D; ++r)
            for (int c = 0; c < 2 * D; ++c)
                g.Ke[i][r * 2 * D + c] = (r % D == c % D) ? ((r < D) == (c < D) ? 1.0 : -1.0) : 0.0;
    ClcBrel_Status st;
    solve_all(&st);
    EXPECT_TRUE(st.flags & CLCBREL_STATUS_SINGULAR);
    // Counted from 0: node 4 starts at equation 4 * 3 = 12, and the nodes before it still have
    // pivot 1.
    EXPECT_EQ(st.singular_equation, 4 * D);  // the last node's first DOF
    EXPECT_GT(st.singular_threshold, 0.0);
    double x;
    const char* label;
    EXPECT_EQ(ClcBrel_Dof_Place(st.singular_equation, &x, &label), 1);
    EXPECT_EQ(x, 4.0);
    EXPECT_STREQ(label, "uX");
    // An equation number out of range returns 0 but still sets a printable label.
    EXPECT_EQ(ClcBrel_Dof_Place(99999, &x, &label), 0);
    EXPECT_STREQ(label, "???");
    ClcBrel_Free_Results();
}

TEST(BandSolver, NegativePivotIsReportedAndEliminationGoesOn)
{
    // Springs along DOF 0 only, k = 1, 1, -3 (node 0 fixed): pivots 2, -2.5, 0.6.
    g = Chain{};
    g.fixed = {0, 1, 2};
    build(3, 2, 5u, 1.0);
    const double k[3] = {1.0, 1.0, -3.0};
    for (int i = 0; i < 3; ++i) {
        std::fill(g.Ke[i].begin(), g.Ke[i].end(), 0.0);
        auto at = [&](int r, int c) -> double& { return g.Ke[i][r * 2 * D + c]; };
        at(0, 0) = at(D, D) = k[i];
        at(0, D) = at(D, 0) = -k[i];
        // The other DOFs get a plain diagonal, so they are uncoupled and contribute only positive
        // pivots.
        for (int t = 1; t < D; ++t) at(t, t) = at(D + t, D + t) = 1.0;
    }
    ClcBrel_Status st;
    solve_all(&st);
    EXPECT_TRUE(st.flags & CLCBREL_STATUS_UNSTABLE);
    EXPECT_FALSE(st.flags & CLCBREL_STATUS_SINGULAR);
    EXPECT_EQ(st.unstable_equation, 2 * D);
    // The pivots are 1 + 1 = 2, then 1 - 3 - 1 / 2 = -2.5, then -3 + 9 / 2.5 = 0.6. The second
    // belongs to node 2, equation 6, and its reciprocal is -0.4.
    EXPECT_NEAR(st.unstable_reciprocal, -0.4, 1e-12);
    // The matrix is indefinite but regular, so the solution is still the right one.
    expect_matches_dense();
    ClcBrel_Free_Results();
}

TEST(BandSolver, OneRightHandSideFromTheNotedCouplingsGivesTheBitsOfTheBandScan)
{
    // With one right-hand side the substitution reads the couplings the
    // factorisation noted; the first solution of the kept factorisation
    // scans the factorised band.  Both give the same bits and status, also
    // with DOFs without stiffness, a singular row and negative pivots.
    struct Case {
        int sections;
        unsigned seed;
        double shift;
        bool zero_dof2;
        bool fixed;
        bool rigid_body;  // bars along every DOF, nothing fixed: singular
    };
    const Case cases[] = {{12, 7u, 0.5, false, true, false},
                          {6, 11u, 0.5, true, true, false},
                          {5, 3u, 0.0, false, false, true},
                          {8, 5u, -1.5, false, true, false},
                          {7, 9u, -0.7, true, false, false}};
    int flagged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        g = Chain{};
        if (c.fixed) g.fixed = {0, 1};
        g.zero_dof2 = c.zero_dof2;
        build(c.sections, 1, c.seed, c.shift);
        if (c.rigid_body)
            for (int i = 0; i < g.sections; ++i)
                for (int r = 0; r < 2 * D; ++r)
                    for (int k = 0; k < 2 * D; ++k)
                        g.Ke[i][r * 2 * D + k] = (r % D == k % D) ? ((r < D) == (k < D) ? 1.0 : -1.0) : 0.0;
        // Both solvers run through identical steps. The kept band is forgotten each time, so the
        // second run cannot start from a factorisation left by the first.
        auto solve = [](int (*solver)(ClcBrel_Status*), ClcBrel_Status* st) {
            ASSERT_EQ(ClcBrel_Alloc_Equations(1), 1);
            clcbrel_forget_kept_band();
            ClcBrel_Assemble_Stiffness();
            ClcBrel_Assemble_Loads(0);
            solver(st);
            ClcBrel_Section_End_Results();
        };
        ClcBrel_Status noted, scanned;
        solve(ClcBrel_Band_Solve, &noted);
        // A copy, because the second solution overwrites g.sol.
        const std::vector<std::vector<double>> first = g.sol;
        solve(clcbrel_band_solve_kept, &scanned);
        // Collects the flags of all cases; the checks at the end make sure that singular and
        // negative pivots really occurred.
        flagged |= noted.flags;
        EXPECT_EQ(noted.flags, scanned.flags);
        EXPECT_EQ(noted.singular_equation, scanned.singular_equation);
        EXPECT_EQ(noted.unstable_equation, scanned.unstable_equation);
        EXPECT_EQ(noted.unstable_reciprocal, scanned.unstable_reciprocal);
        ASSERT_EQ(first.size(), g.sol.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            ASSERT_EQ(first[i].size(), g.sol[i].size());
            // Compares bytes, so 0.0 and -0.0 would count as different. The sizes are asserted
            // before, which keeps the comparison within both vectors.
            EXPECT_EQ(std::memcmp(first[i].data(), g.sol[i].data(), first[i].size() * sizeof(double)), 0)
                << "section " << i;
        }
        ClcBrel_Free_Results();
    }
    EXPECT_TRUE(flagged & CLCBREL_STATUS_SINGULAR);
    EXPECT_TRUE(flagged & CLCBREL_STATUS_UNSTABLE);
}

}  // namespace
