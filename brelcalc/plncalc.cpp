// Set-up of the beam element: its DOF layout and callback table, the
// parameter blocks, the definition entry points of the calculation driver
// (sections, loads, node stiffness of supports), the section record with its
// values from the beam model, the subdivision wish of a section and the life
// of the load records.  The springs live in plncalc_spring.cpp.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "brelcalc/fetrans.h"
#include "brelcalc/plncalc_intern.h"
#include "brelcalc/plncalc_spring.h"
#include "brelcalc/fekernel.h"
#include "kwxlib/kwxmem.h"
#include "kwxlib/msglist.h"

Fe_Element g_fe;

namespace {

const int kOptionComponent[FE_NC] = {FE_OPT_AXIAL, FE_OPT_BENDING_XY, FE_OPT_BENDING_XZ, 0,
                                     FE_OPT_BENDING_XZ, FE_OPT_BENDING_XY, FE_OPT_WARPING};

void default_parameters(Fe_Parameters* p)
{
    std::memset(p, 0, sizeof *p);
    p->max_passes = 50;
    for (int c = 0; c < FE_NC; ++c) {
        p->disp_tol[c] = 1e-7;
        p->force_tol[c] = 0.0001;
    }
}

struct ParamsInit {
    ParamsInit() { default_parameters(&g_fe.params); }
} g_params_init;

// A load definition with its vectors in one allocation.
Fe_LoadRecord* new_load_record(int kind)
{
    const int d = g_fe.d > 0 ? g_fe.d : 1;
    const std::size_t size = sizeof(Fe_LoadRecord) + sizeof(double) * (2 * d + 6);
    auto* r = static_cast<Fe_LoadRecord*>(std::calloc(1, size));
    if (!r) Abort_Out_Of_Memory();
    double* p = reinterpret_cast<double*>(r + 1);
    r->kind = kind;
    r->v1 = p;
    r->v2 = p + d;
    r->e1 = p + 2 * d;
    r->e2 = p + 2 * d + 3;
    return r;
}

// A record that no engine item took over is released again.
int settle(Fe_LoadRecord* r, int ok)
{
    if (r->use_count <= 0) std::free(r);
    return ok;
}

int line_definition(int kind, void* loadcase, double xa, double xe, const double* va,
                    const double* ea, const double* ve, const double* ee)
{
    if (std::fabs(xe - xa) <= 3.0 * ClcBrel_Length_Tolerance()) return 0;
    Fe_LoadRecord* r = new_load_record(kind);
    Fe_Fill_Load_Definition(r, va, ea, ve, ee);
    return settle(r, ClcBrel_Define_Line_Load(loadcase, xa, xe, r));
}

}  // namespace

// Fills a definition from two 11-component value arrays and optional
// eccentricities; components that are not DOFs are dropped.
void Fe_Fill_Load_Definition(Fe_LoadRecord* r, const double* va, const double* ea,
                             const double* ve, const double* ee)
{
    for (int p = 0; p < g_fe.d; ++p) {
        const int c = g_fe.map[p];
        r->v1[p] = va ? va[c] : 0.0;
        r->v2[p] = ve ? ve[c] : 0.0;
    }
    for (int k = 0; k < 3; ++k) {
        r->e1[k] = ea ? ea[k] : 0.0;
        r->e2[k] = ee ? ee[k] : 0.0;
    }
}

void Fe_Set_Model_Services(const Fe_Model_Services* services)
{
    if (services) g_fe.services = *services;
    else g_fe.services = Fe_Model_Services{};
}

ClcBrel_Callbacks Fe_Element_Callbacks()
{
    ClcBrel_Callbacks cb{};
    cb.section_defined = Fe_Section_Defined;
    cb.section_subdivision = Fe_Section_Subdivision;
    cb.section_free = Fe_Free_Section_Record;
    cb.load_defined = Fe_Load_Item_Defined;
    cb.load_free = Fe_Free_Load_Item;
    cb.load_add = Fe_Load_Term;
    cb.spring_prepare = Fe_Prepare_Spring_Item;
    cb.stuev_values = Fe_Stuev_Term;
    cb.element_stiffness = Fe_Element_Stiffness;
    cb.element_loads = Fe_Loadcase_Terms;
    cb.node_stiffness = Fe_Node_Stiffness_None;
    cb.section_results = Fe_Section_Results;
    cb.end_forces = Fe_End_Forces_To_Nodes;
    cb.point_values = Fe_Values_At;
    cb.support_values = Fe_Support_Results;
    cb.spring_defined = Fe_Spring_Item_Defined;
    cb.spring_mark = Fe_Mark_Spring_Record;
    cb.spring_free = Fe_Free_Spring_Item;
    cb.line_spring_stiffness = Fe_Line_Spring_Stiffness;
    cb.point_spring_stiffness = Fe_Point_Spring_Stiffness;
    cb.pass_start = Fe_Iteration_Begin;
    cb.pass_end = Fe_Iteration_End;
    cb.section_pass_start = Fe_Prepare_Iteration_Section;
    cb.section_converged = Fe_Convergence_Test;
    cb.max_passes = Fe_Max_Iterations;
    cb.solution_end = Fe_Iterations_Done;
    return cb;
}

int Fe_Init_Element(int options, double length, const ClcBrel_Callbacks* callbacks)
{
    if ((options & FE_OPT_TORSION) && (options & FE_OPT_WARPING)) options &= ~FE_OPT_TORSION;
    g_fe.options = options;
    g_fe.d = 0;
    for (int c = 0; c < FE_NC; ++c) {
        const int bit = c == 3 ? (FE_OPT_TORSION | FE_OPT_WARPING) : kOptionComponent[c];
        g_fe.pos[c] = -1;
        if (options & bit) {
            g_fe.pos[c] = g_fe.d;
            g_fe.map[g_fe.d++] = c;
        }
    }
    g_fe.extras = fe_active(3) ? 4 : 0;
    g_fe.k = length;
    g_fe.table = callbacks ? *callbacks : Fe_Element_Callbacks();
    g_fe.order = 0;
    g_fe.pass = 0;
    g_fe.ncols = 0;
    ClcBrel_DofDescription desc{g_fe.d, g_fe.extras, g_fe.map, length};
    ClcBrel_Set_Stiffness_View(Fe_Element_Stiffness, Fe_Element_Stiffness_View);
    return ClcBrel_Init(&desc, &g_fe.table) ? 1 : 0;
}

int Fe_Get_Dof_Flags()
{
    return g_fe.options;
}

int Fe_Set_Parameters(const void* block)
{
    if (!block) return 0;
    std::memcpy(&g_fe.params, block, sizeof g_fe.params);
    return 1;
}

int Fe_Get_Parameters(void* block)
{
    if (!block) return 0;
    std::memcpy(block, &g_fe.params, sizeof g_fe.params);
    return 1;
}

int Fe_Set_Subdivision_Parameters(const Fe_Subdivision_Parameters* p)
{
    if (!p) return 0;
    g_fe.subdiv = *p;
    return 1;
}

int Fe_Get_Subdivision_Parameters(Fe_Subdivision_Parameters* p)
{
    if (!p) return 0;
    *p = g_fe.subdiv;
    return 1;
}

int Fe_Extra_Function(int, int, int, int, double* out)
{
    if (out) *out = 0.0;
    return 1;
}

int Fe_Define_Section(double xa, double xe, void* section_data)
{
    return ClcBrel_DefineSection_Ex(xa, xe, section_data);
}

int Fe_Define_Point_Force(void* loadcase, double x, int side, const double* values,
                          const double* vector)
{
    Fe_LoadRecord* r = new_load_record(1);
    Fe_Fill_Load_Definition(r, values, vector, values, vector);
    return settle(r, ClcBrel_Define_Point_Load(loadcase, x, side, r));
}

int Fe_Define_Point_Deformation(void* loadcase, double x, const double* values,
                                const double* vector)
{
    Fe_LoadRecord* r = new_load_record(4);
    Fe_Fill_Load_Definition(r, values, vector, values, vector);
    return settle(r, ClcBrel_DefineStuev(loadcase, x, r));
}

int Fe_Define_Point_Jump(void* loadcase, double x, int side, const double* values,
                         const double* vector)
{
    Fe_LoadRecord* r = new_load_record(5);
    Fe_Fill_Load_Definition(r, values, vector, values, vector);
    return settle(r, ClcBrel_Define_Point_Item(loadcase, x, side, r));
}

int Fe_Define_Line_Load(void* loadcase, double xa, double xe, const double* va, const double* ea,
                        const double* ve, const double* ee)
{
    return line_definition(2, loadcase, xa, xe, va, ea, ve, ee);
}

int Fe_Define_Line_Uniform(void* loadcase, double xa, double xe, const double* values)
{
    return line_definition(10, loadcase, xa, xe, values, nullptr, values, nullptr);
}

int Fe_Define_Line_Load_Plain(void* loadcase, double xa, double xe, const double* va,
                              const double* ve)
{
    return line_definition(3, loadcase, xa, xe, va, nullptr, ve, nullptr);
}

int Fe_Define_Line_Load_Ex(void* loadcase, double xa, double xe, const double* va,
                           const double* ea, const double* ve, const double* ee)
{
    return line_definition(6, loadcase, xa, xe, va, ea, ve, ee);
}

namespace {

// K := A*K*A^T for the d x d node matrix, A a 7 x 7 node transformation.
void node_congruence(const double* A, const double* K, double* out)
{
    const int d = g_fe.d;
    double t[FE_NC * FE_NC];
    for (int a = 0; a < d; ++a)
        for (int b = 0; b < d; ++b) {
            double sum = 0;
            for (int k = 0; k < d; ++k) sum += K[a * d + k] * A[g_fe.map[b] * FE_NC + g_fe.map[k]];
            t[a * d + b] = sum;
        }
    for (int a = 0; a < d; ++a)
        for (int b = 0; b < d; ++b) {
            double sum = 0;
            for (int k = 0; k < d; ++k) sum += A[g_fe.map[a] * FE_NC + g_fe.map[k]] * t[k * d + b];
            out[a * d + b] = sum;
        }
}

}  // namespace

// In a second-order solution the support restraints enter as one matrix
// (rigid values as the engine's rigid stiffness).  An element end that lies
// off the support by the initial deformation of its column carries the
// restraint with that offset; where two element ends meet, the mean.
int Fe_Node_Stiffness(ClcBrel_SectionData* s, int flags, double* vector, double* matrix)
{
    if (!(flags & (CLCBREL_NODE_VECTOR | CLCBREL_NODE_MATRIX)) || !matrix || !s) return flags;
    if (!(g_fe.order & 1)) return flags;
    ClcBrel_SectionData *prev = nullptr, *next = nullptr;
    if (!ClcBrel_Neighbour_Sections(s, &prev, &next)) return flags;
    const int d = g_fe.d;
    if (!(flags & CLCBREL_NODE_MATRIX)) std::memset(matrix, 0, sizeof(double) * d * d);
    if (flags & CLCBREL_NODE_VECTOR) {
        for (int i = 0; i < d; ++i) {
            const double v = vector[i];
            matrix[i * d + i] += v < 0 ? ClcBrel_Rigid_Stiffness() : v;
            vector[i] = 0.0;
        }
    }
    struct End {
        ClcBrel_SectionData* s;
        int node;
    } ends[2];
    int n = 0;
    if (s->kind != -1) ends[n++] = {s, 0};
    if (prev) ends[n++] = {prev, 1};
    const Fe_ColumnState* cols[2] = {};
    bool offset = false;
    for (int e = 0; e < n; ++e) {
        const Fe_SectionRecord* r = fe_record(ends[e].s);
        cols[e] = r && r->nstates > 0 ? &r->states[0] : nullptr;
        if (cols[e] && (cols[e]->flags & 0x20)) offset = true;
    }
    if (offset && n > 0) {
        double sum[FE_NC * FE_NC] = {}, K[FE_NC * FE_NC];
        for (int e = 0; e < n; ++e) {
            double A[FE_NC * FE_NC];
            Fe_Node_Offset_Transform(cols[e], A, ends[e].node);
            node_congruence(A, matrix, K);
            for (int i = 0; i < d * d; ++i) sum[i] += K[i];
        }
        for (int i = 0; i < d * d; ++i) matrix[i] = sum[i] / n;
    }
    return (flags & ~CLCBREL_NODE_VECTOR) | CLCBREL_NODE_MATRIX;
}

int Fe_Node_Stiffness_None(ClcBrel_SectionData*, double*, double*)
{
    return 0;
}

int Fe_Result_Index(int component, int part)
{
    const bool torsion = fe_active(3);
    if (part == 5) {
        if (torsion && (fe_warping() || component != 1)) return ClcBrel_Extra_Index(component);
        return -1;
    }
    if (part < 0 || part > 4) return -1;
    if (!torsion && (component == 3 || component == 6)) return -1;
    if (torsion && !fe_warping() && component == 6) return -1;
    if (component < 0 || component >= FE_NC || !fe_active(component)) return -1;
    return (part / 2) * 2 * g_fe.d + ClcBrel_Get_Component_Index(component, part % 2);
}

int Fe_Order_Mode()
{
    return g_fe.order;
}

// ---- section record ------------------------------------------------------

void Fe_Section_Values_At(ClcBrel_SectionData* s, Fe_SectionValues* v, double xi)
{
    if (!s || !s->client) return;
    std::memset(v, 0, sizeof *v);
    v->pos = xi;
    Fe_CrossSectionValues c{};
    const double x = (1.0 - xi) * s->rel_start + xi * s->rel_end;
    if (g_fe.services.value_at && !g_fe.services.value_at(s->client, x, 0, &c)) {
        // The beam model has no values for this section: no result may
        // come from values it does not have.
        Add_Message_to_List(0, MSG_SEVERITY_FATAL,
                            "Keine Querschnittswerte bei x = %.3f m: die Berechnung wird abgebrochen !!!",
                            s->xa + xi * (s->xe - s->xa));
        return;
    }
    if (!g_fe.services.value_at) {
        // Without a beam model (the element on its own) its own record.
        v->A = 0.01;
        v->Iy = 0.00002;
        v->Iz = 0.00001;
        v->IT = 0.000000122;
        v->CM = 0.0000001;
        v->Iomega = 0.0000001;
        return;
    }
    v->alpha = c.alpha;
    v->yS = c.yS * 0.01;
    v->zS = c.zS * 0.01;
    v->yM = c.yM * 0.01;
    v->zM = c.zM * 0.01;
    v->A = c.A * 1e-4;
    v->IT = c.IT * 1e-8;
    v->CM = c.CM * 1e-12;
    v->ref_angle = c.ref_angle;
    v->y0 = c.y0 * 0.01;
    v->z0 = c.z0 * 0.01;
    v->Sy = c.Sy * 1e-6;
    v->Sz = c.Sz * 1e-6;
    v->Iy = c.Iy * 1e-8;
    v->Iz = c.Iz * 1e-8;
    v->Iyz = c.Iyz * 1e-8;
    v->Somega = c.Somega * 1e-8;
    v->Somega_y = c.Somega_y * 1e-10;
    v->Somega_z = c.Somega_z * 1e-10;
    v->Iomega = c.Iomega * 1e-12;
    double ry = c.ry * 0.01, rz = c.rz * 0.01;
    const double a = c.alpha - c.ref_angle;
    if (a != 0.0) {
        const double cs = std::cos(a), sn = std::sin(a);
        const double y = cs * ry - sn * rz, z = sn * ry + cs * rz;
        ry = y;
        rz = z;
    }
    v->romega = c.romega;
    v->v22 = c.iM2 * 1e-4 + (v->y0 - v->yS) * ry + (v->z0 - v->zS) * rz;
    v->v23 = ry + c.romega * (v->zS - v->z0);
    v->v24 = rz + c.romega * (v->y0 - v->yS);
}

// Values at xi: the start or end values where they apply, else a cached
// position within 1e-6, else computed (and with keep set, cached).
void Fe_Section_Values_Cached(ClcBrel_SectionData* s, int keep, Fe_SectionValues* v, double xi)
{
    Fe_SectionRecord* r = fe_record(s);
    if (!r) return;
    if (!r->haunch || std::fabs(xi) <= 1e-6) {
        *v = r->start;
        return;
    }
    if (std::fabs(xi - 1.0) <= 1e-6) {
        *v = r->end;
        return;
    }
    for (const Fe_SectionValues& c : r->cache)
        if (std::fabs(c.pos - xi) <= 1e-6) {
            *v = c;
            return;
        }
    Fe_Section_Values_At(s, v, xi);
    if (!keep || !s->client) return;
    try {
        if (r->cache.size() == r->cache.capacity()) r->cache.reserve(r->cache.size() + 10);
        r->cache.push_back(*v);
    } catch (const std::bad_alloc&) {
        // The cache stays as it was; the values are still returned.
    }
}

namespace {

// One step of a transformation chain: the first step of a chain starts from
// the identity, every further step works on the matrix as it stands.
void transform_step(double* M, bool& first, int flags, double L, const double* e0,
                    const double* e1, double a0, double a1, double* chord)
{
    static const int idx[FE_NC] = {0, 1, 2, 3, 4, 5, 6};
    Fe_Transform_Layout sp{};
    sp.flags = flags | (first ? FE_TR_IDENTITY : 0) | (fe_warping() ? 0 : FE_TR_NO_WARP_COUPLING);
    sp.L = L;
    if (e0) sp.ex0 = e0[0], sp.ey0 = e0[1], sp.ez0 = e0[2], sp.ew0 = e0[3];
    if (e1) sp.ex1 = e1[0], sp.ey1 = e1[1], sp.ez1 = e1[2], sp.ew1 = e1[3];
    sp.a0 = a0;
    sp.a1 = a1;
    sp.idx = idx;
    sp.n = FE_NC;
    Fe_Build_Element_Transform(&sp, M, chord);
    first = false;
}

// Eccentricities of the element ends and the transformations T and B between
// the beam axis and the reference axis of the section values.
void build_transforms(ClcBrel_SectionData* s, Fe_SectionRecord* r)
{
    double angle = 0.0, es[3] = {}, ee[3] = {};
    if (g_fe.services.geometry && !g_fe.services.geometry(s->client, &angle, es, ee)) {
        angle = 0.0;
        for (int i = 0; i < 3; ++i) es[i] = ee[i] = 0.0;
    }
    const double rel[2] = {s->rel_start, s->rel_end};
    const Fe_SectionValues* v[2] = {&r->start, &r->end};
    r->tflags = 0;
    for (int k = 0; k < 2; ++k) {
        double* e = r->ecc[k];
        for (int i = 0; i < 3; ++i) e[i] = 0.01 * ((1 - rel[k]) * es[i] + rel[k] * ee[i]);
        e[1] += v[k]->y0;
        e[2] += v[k]->z0;
        e[3] = fe_warping() ? (v[k]->y0 - v[k]->yS) * e[2] + (v[k]->zS - v[k]->z0) * e[1] : 0.0;
        for (int i = 1; i < 4; ++i)
            if (std::fabs(e[i]) > 1e-6) r->tflags |= 1;
    }
    for (int i = 1; i < 4; ++i)
        if (std::fabs(r->ecc[0][i] - r->ecc[1][i]) > 1e-6) r->tflags |= 2;
    const bool turn = std::fabs(angle) > 0.0001;
    const bool ref = std::fabs(r->start.ref_angle) > 0.0001 || std::fabs(r->end.ref_angle) > 0.0001;
    const double L = r->length;
    double neg[2][4];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) neg[k][i] = -r->ecc[k][i];
    bool first = true;
    if (turn) transform_step(r->T, first, FE_TR_ROT_X, L, nullptr, nullptr, angle, angle, nullptr);
    if (r->tflags & 1) transform_step(r->T, first, FE_TR_OFFSETS, L, r->ecc[0], r->ecc[1], 0, 0, nullptr);
    if (r->tflags & 2)
        transform_step(r->T, first, FE_TR_CHORD, L, r->ecc[0], r->ecc[1], 0, 0, &r->length);
    if (ref)
        transform_step(r->T, first, FE_TR_ROT_X, L, nullptr, nullptr, r->start.ref_angle,
                       r->end.ref_angle, nullptr);
    {
        static const int idx[FE_NC] = {0, 1, 2, 3, 4, 5, 6};
        Fe_Transform_Layout sp{};
        sp.idx = idx;
        sp.n = 3;
        sp.L = L;
        Set_Identity(r->R, 3);
        if (turn) {
            sp.flags = FE_TR_ROT_X;
            sp.a0 = sp.a1 = angle;
            Fe_Build_Mid_Rotation(&sp, r->R, nullptr);
        }
        if (r->tflags & 2) {
            sp.flags = FE_TR_CHORD;
            sp.a0 = sp.a1 = 0.0;
            sp.ex0 = r->ecc[0][0], sp.ey0 = r->ecc[0][1], sp.ez0 = r->ecc[0][2];
            sp.ex1 = r->ecc[1][0], sp.ey1 = r->ecc[1][1], sp.ez1 = r->ecc[1][2];
            Fe_Build_Mid_Rotation(&sp, r->R, nullptr);
        }
        if (ref) {
            sp = Fe_Transform_Layout{};
            sp.idx = idx;
            sp.n = 3;
            sp.L = L;
            sp.flags = FE_TR_ROT_X;
            sp.a0 = r->start.ref_angle;
            sp.a1 = r->end.ref_angle;
            Fe_Build_Mid_Rotation(&sp, r->R, nullptr);
        }
        if (turn || ref || (r->tflags & 2)) r->tflags |= 4;
        // The chord turning of the section values (3 x 3) and of node vectors
        // at the reference axis (all components): only with a varying
        // eccentricity, where the element runs along the chord of its ends.
        Set_Identity(r->Rc, 3);
        Set_Identity(r->Nc, FE_NC);
        if (r->tflags & 2) {
            sp = Fe_Transform_Layout{};
            sp.idx = idx;
            sp.L = L;
            sp.flags = FE_TR_IDENTITY | FE_TR_CHORD;
            sp.ex0 = r->ecc[0][0], sp.ey0 = r->ecc[0][1], sp.ez0 = r->ecc[0][2];
            sp.ex1 = r->ecc[1][0], sp.ey1 = r->ecc[1][1], sp.ez1 = r->ecc[1][2];
            sp.n = 3;
            Fe_Build_Mid_Rotation(&sp, r->Rc, nullptr);
            sp.ex0 = -sp.ex0, sp.ey0 = -sp.ey0, sp.ez0 = -sp.ez0;
            sp.ex1 = -sp.ex1, sp.ey1 = -sp.ey1, sp.ez1 = -sp.ez1;
            sp.n = FE_NC;
            Fe_Build_Mid_Rotation(&sp, r->Nc, nullptr);
            r->tflags |= 8 | 0x10;
        }
    }
    if (first) return;  // no step: T and B are not used
    r->tflags |= 0x20;
    first = true;
    if (ref)
        transform_step(r->B, first, FE_TR_ROT_X, L, nullptr, nullptr, -r->start.ref_angle,
                       -r->end.ref_angle, nullptr);
    if (r->tflags & 2) transform_step(r->B, first, FE_TR_CHORD, L, neg[0], neg[1], 0, 0, nullptr);
    if (r->tflags & 1) transform_step(r->B, first, FE_TR_OFFSETS, L, neg[0], neg[1], 0, 0, nullptr);
    if (turn) transform_step(r->B, first, FE_TR_ROT_X, L, nullptr, nullptr, -angle, -angle, nullptr);
}

}  // namespace

void Fe_Load_To_Reference_Axis(ClcBrel_SectionData* s, const Fe_SectionRecord* r, int end,
                               const double* values, const double* ecc, bool disp, double* out,
                               double* H, bool warp)
{
    double v[11] = {}, e[3] = {};
    for (int i = 0; i < 11; ++i) v[i] = values[i];
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += r->R[k * 3 + i] * values[3 * t + k];
            v[3 * t + i] = sum;
        }
    for (int i = 0; i < 3; ++i) {
        // The element's own eccentricity is given before the element turns
        // along its chord; with a varying eccentricity it is turned with the
        // chord too, so that both offsets are taken in the same axes.
        double sum = 0, own = 0;
        if (ecc)
            for (int k = 0; k < 3; ++k) sum += r->R[k * 3 + i] * ecc[k];
        for (int k = 0; k < 3; ++k) own += r->Rc[k * 3 + i] * r->ecc[end][k];
        e[i] = sum - own;
    }
    if (disp) {
        // The displacement of the reference axis, seen from the load point.
        for (double& x : e) x = -x;
        Transfer_Point_Offset(e, 0.0, v, out);
    }
    else {
        const double omega = warp ? Fe_Load_Warping_Ordinate(s, r, end, e) : 0.0;
        double K11[11 * 11];
        if (H) std::memset(K11, 0, sizeof K11);
        Apply_Load_Eccentricity(e, omega, v, out, H ? K11 : nullptr, 11);
        if (H)
            for (int i = 0; i < FE_NC; ++i)
                for (int j = 0; j < FE_NC; ++j) H[i * FE_NC + j] += K11[i * 11 + j];
    }
}

// Warping ordinate of a load point: the application's unit warping of the
// cross-section at that point plus the shift of the pole from the shear
// centre to the reference point.
double Fe_Load_Warping_Ordinate(ClcBrel_SectionData* s, const Fe_SectionRecord* r, int end,
                                const double* offset)
{
    if (!fe_warping() || !s) return 0.0;
    const Fe_SectionValues& v = end == 0 ? r->start : r->end;
    const double y = offset[1] + r->ecc[end][1], z = offset[2] + r->ecc[end][2];
    double wapp = 0.0;
    const double x = end == 0 ? s->rel_start : s->rel_end;
    if (!Fe_Warping_Ordinate(s->client, x, 100.0 * y, 100.0 * z, &wapp)) wapp = 0.0;
    return wapp * 0.0001 + (v.z0 - v.zM) * (y - v.yS) + (v.y0 - v.yM) * (v.zS - z);
}

namespace {
Fe_Warping_Function g_warping = nullptr;
}

void Fe_Set_Warping_Function(Fe_Warping_Function f)
{
    g_warping = f;
}

int Fe_Warping_Ordinate(void* section_data, double x, double y, double z, double* out)
{
    if (out) *out = 0.0;
    if (!g_warping || !section_data || !out) return 0;
    return g_warping(section_data, x, y, z, out);
}

void Fe_Turn_Section_Values(const Fe_SectionRecord* r, Fe_SectionValues* v)
{
    if (!(r->tflags & 8)) return;
    const double* R = r->Rc;
    const double s = R[0], b11 = R[4], b12 = R[5], b21 = R[7], b22 = R[8];
    for (double* p : {&v->A, &v->IT, &v->CM, &v->Iomega, &v->Somega, &v->v22, &v->romega})
        *p *= s;
    auto pair = [&](double& p1, double& p2) {
        const double a = p1, b = p2;
        p1 = s * (b11 * a + b12 * b);
        p2 = s * (b21 * a + b22 * b);
    };
    pair(v->Sy, v->Sz);
    pair(v->Somega_y, v->Somega_z);
    pair(v->v23, v->v24);
    const double Iy = v->Iy, Iz = v->Iz, Iyz = v->Iyz;
    v->Iz = s * (b11 * b11 * Iz + 2 * b11 * b12 * Iyz + b12 * b12 * Iy);
    v->Iy = s * (b21 * b21 * Iz + 2 * b21 * b22 * Iyz + b22 * b22 * Iy);
    v->Iyz = s * (b11 * b21 * Iz + (b11 * b22 + b12 * b21) * Iyz + b12 * b22 * Iy);
    auto point = [&](double& y, double& z) {
        const double dy = y - v->y0, dz = z - v->z0;
        y = v->y0 + b11 * dy + b12 * dz;
        z = v->z0 + b21 * dy + b22 * dz;
    };
    point(v->yS, v->zS);
    point(v->yM, v->zM);
}

double Fe_Wagner_Coefficient(const Fe_SectionValues* v, const double* F)
{
    double k = F[0] * v->v22 + F[4] * v->v24 - F[5] * v->v23;
    if (fe_warping()) k += F[6] * v->romega;
    return k;
}

Fe_SectionRecord* Fe_Get_Section_Record(ClcBrel_SectionData* s)
{
    if (!s || !s->work) return nullptr;
    auto* r = static_cast<Fe_SectionRecord*>(s->work);
    if (r->state != 0 || !s->client) return r;
    Fe_MaterialValues m{0, 2.1e8, 8.1e7, 1.2e-5, 1.1};
    if (g_fe.services.material) g_fe.services.material(s->client, &m);
    const double gm = m.gamma_m > 0 ? m.gamma_m : 1.0;
    r->Ed = m.E / gm;
    r->Gd = m.G / gm;
    r->alpha_t = m.alpha_t;
    r->haunch = m.haunch;
    r->length = s->xe - s->xa;
    r->cache.clear();
    r->terms.clear();
    r->term_items.clear();
    r->k1_ready = 0;
    Fe_Section_Values_At(s, &r->start, 0.0);
    if (r->haunch) Fe_Section_Values_At(s, &r->end, 1.0);
    else {
        r->end = r->start;
        r->end.pos = 1.0;
    }
    build_transforms(s, r);
    r->state = 1;
    return r;
}

double Fe_Warping_Bound(const Fe_SectionRecord* r, const Fe_SectionValues* v, double factor)
{
    if (!(r->Ed > 0)) return 0.0;
    return factor * g_fe.k * g_fe.k * 1e-6 * v->IT * r->Gd / r->Ed;
}

void Fe_Section_Defined(ClcBrel_SectionData* s)
{
    if (!s) return;
    if (s->work) {
        static_cast<Fe_SectionRecord*>(s->work)->state = 0;
    } else {
        auto* r = new (std::nothrow) Fe_SectionRecord{};
        if (!r) Abort_Out_Of_Memory();
        r->haunch = 1;
        s->work = r;
    }
    Fe_MaterialValues m{0, 2.1e8, 8.1e7, 1.2e-5, 1.1};
    s->haunch = (s->client && g_fe.services.material && g_fe.services.material(s->client, &m))
                    ? m.haunch
                    : 0;
}

void Fe_Free_Section_Record(ClcBrel_SectionData* s)
{
    if (!s) return;
    auto* r = static_cast<Fe_SectionRecord*>(s->work);
    if (r) Fe_Free_Spring_Sums(r);
    delete r;
    s->work = nullptr;
}

namespace {

double g_spacings[6];

// Most element parts of one section from the longest element length: a
// 500 m span in elements of 0.05 m.
constexpr int kMaxSectionParts = 10000;

int round_even(int n)
{
    return (n % 2) ? n + 1 : n;
}

}  // namespace

int Fe_Section_Subdivision(ClcBrel_SectionData* s, int* count, const double** lengths)
{
    if (count) *count = 0;
    if (lengths) *lengths = nullptr;
    Fe_SectionRecord* r = Fe_Get_Section_Record(s);
    const double L = s ? s->xe - s->xa : 0.0;
    if (!r || !(L > 0)) return 0;
    const double share = s->rel_end - s->rel_start;
    int b = 0;
    if (share > 0) {
        double L0 = 0.5 * L / share;
        if (g_fe.subdiv.max_length > 0 && L0 > g_fe.subdiv.max_length)
            L0 = g_fe.subdiv.max_length;
        if (L > L0) {
            // The count is taken in floating point first: a length the
            // element length cannot divide into an int gets the most parts.
            const double parts = L / L0 + 0.5;
            const int n = parts < kMaxSectionParts ? (int)parts : kMaxSectionParts;
            b = n <= 1 ? 0 : round_even(n);
        }
    }
    Fe_SectionValues v;
    Fe_Section_Values_Cached(s, 0, &v, 0.5);
    const double smin = 10.0 * ClcBrel_Length_Tolerance();
    double Lb = 2 * L, Lt = 2 * L;
    const int o = g_fe.options;
    if ((o & FE_OPT_AXIAL) && (o & (FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY)) && v.A > 0) {
        const double h = (v.Iy - v.Iz) / 2;
        double Imin = (v.Iy + v.Iz) / 2 - std::sqrt(h * h + v.Iyz * v.Iyz);
        if (Imin < 0) Imin = 0;
        double eps = g_fe.subdiv.strain * 0.001;
        if (!(eps > 0)) eps = 0.001;
        double Lk = M_PI * std::sqrt(Imin / (v.A * eps));
        if (g_fe.subdiv.buckling_factor > 0) Lk *= g_fe.subdiv.buckling_factor;
        if (Lk < Lb) Lb = Lk;
    }
    if (o & FE_OPT_WARPING) {
        if (r->Gd * v.IT > 0) {
            const double cm = std::max(v.CM, Fe_Warping_Bound(r, &v, 100.0));
            double Lw = std::sqrt(r->Ed * cm / (r->Gd * v.IT));
            if (g_fe.subdiv.warping_factor > 0) Lw *= g_fe.subdiv.warping_factor;
            if (Lw < Lt) Lt = Lw;
        }
    } else if (o & FE_OPT_TORSION) {
        if (0.25 * L < Lb) Lb = 0.25 * L;
    }
    Fe_Bedding_Limits(s, r, &v, L, &Lb, &Lt);
    if (Lb < L) {
        const double q = std::max(std::max(Lb, smin) / L, 0.01);
        const int m = (int)(1.0 / q + 0.9);
        if (m > 1) b = std::max(b, round_even(m));
    }
    if (Lt < L) {
        const double q = std::max(std::max(Lt, smin) / L, 0.01);
        const int m = (int)(1.0 / q + 0.9);
        if (m < 6) {
            b = std::max(b, m);
        } else if (m <= 8) {
            const double e = std::min(L / m, L / 7);
            const double sp[4] = {e, 1.5 * e, L - 5 * e, 1.5 * e};
            std::memcpy(g_spacings, sp, sizeof sp);
            if (count) *count = 4;
            if (lengths) *lengths = g_spacings;
        } else {
            const double e = std::min(L / m, L / 13);
            const double sp[6] = {e, 1.5 * e, 2.5 * e, L - 10 * e, 2.5 * e, 1.5 * e};
            std::memcpy(g_spacings, sp, sizeof sp);
            if (count) *count = 6;
            if (lengths) *lengths = g_spacings;
        }
    }
    return b;
}

// ---- load and spring records ----------------------------------------------

// The engine announces a new item once and a split item twice (the copy
// first, carrying the work word of its origin, then the origin again); the
// work word numbers the items so that every item holds one share of the
// definition.
void Fe_Load_Item_Defined(ClcBrel_LoadItem* item)
{
    static int sequence = 0;
    static int copied_from = 0;
    if (!item || !item->client) return;
    if (item->work != 0 && item->work == copied_from) {
        copied_from = 0;  // the origin of the last copy: already counted
        return;
    }
    if (item->work != 0) copied_from = item->work;
    if (++sequence <= 0) sequence = 1;
    item->work = sequence;
    ++static_cast<Fe_LoadRecord*>(item->client)->use_count;
}

void Fe_Free_Load_Item(ClcBrel_LoadItem* item)
{
    if (!item || !item->client) return;
    auto* r = static_cast<Fe_LoadRecord*>(item->client);
    if (--r->use_count <= 0) std::free(r);
    item->client = nullptr;
}

void Fe_Stuev_Term(int, void* client, double* values)
{
    const auto* r = static_cast<const Fe_LoadRecord*>(client);
    if (!r || r->kind != 4 || !values) return;
    for (int p = 0; p < g_fe.d; ++p) values[p] = 0.001 * r->v1[p];
}
