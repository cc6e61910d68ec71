// The result viewer's system file and result files, and the mesh they share:
// one record per member result point with its node matrices.
#include "viewer/qxbfiles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"
#include "brellib/loads/loadlabel.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "kalkextr/store/appresult.h"
#include "kwxlib/kwxparam.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/workfile.h"
#include "viewer/qxbsection.h"
#include "viewer/qxbwrite.h"

namespace {

// ---- module state ------------------------------------------------------------

ViewerPoint *viewerPoints = nullptr;
// Number of records the array has room for, not the number in use. The array only grows and is
// used again by the next system file.
int32_t viewerPointCapacity = 0;
ViewerNodeMatrix *viewerMatrices = nullptr;
int32_t viewerMatrixCapacity = 0;
// Stays 0 unless the last system file was completed. The result files rely on it to know that
// points and matrices belong to a finished mesh.
int32_t viewerPointCount = 0;
// Both counters run on over all result blocks, so the file names of one export do not repeat.
int32_t loadCaseFileNumber = 0;
int32_t collectiveFileNumber = 0;

// Abscissae closer than this are one place of the mesh (m).
constexpr double kTolerance = 0.25 * 1e-5;

struct Vec3 {
    double x, y, z;
};

double dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector stays zero, so a degenerate line gives no NaN in the file.
Vec3 unit(const Vec3 &a)
{
    double n = std::sqrt(dot(a, a));
    return n > 0.0 ? Vec3{a.x / n, a.y / n, a.z / n} : a;
}

// Rows u, w, n of the rotation of a position block and its translation.
struct Frame {
    // The rows are perpendicular unit vectors as long as the line is not degenerate. apply only
    // rotates, which is right for directions; the translation is added separately where a position
    // is converted.
    Vec3 u, w, n;
    double t_u, t_w, t_n;
    Vec3 apply(const Vec3 &v) const { return {dot(u, v), dot(w, v), dot(n, v)}; }
};

void writeQuotedLine(FILE *f, const char *text)
{
    Write_Quoted_String(f, text);
    std::fputs("\n", f);
}

// Line count of a section's cross-section at mid-length, unplaced; 0 when
// there is no cross-section record or no values.
int32_t sectionLineCount(const BeamSection *section)
{
    // The count is taken once and used for all points of the section. writePointNodes therefore
    // checks again whether line p exists at its own cut.
    if (!section || !section->data || !section->data->cross_section)
        return 0;
    ViewerSectionValues v;
    if (!Viewer_Section_Values(section->data, 0.5, nullptr, 1, &v))
        return 0;
    return v.line_count;
}

// Start and end point (m) of line p at position t with the given placement.
void linePoints(const SectionData *data, double t, double dy, double dz, double orientation, int p,
                double *Ys, double *Zs, double *Ye, double *Ze)
{
    *Ys = *Zs = *Ze = 0.0;
    *Ye = 0.1;
    // Where the section gives no values or has no line p, the preset line from (0, 0) to (0.1, 0)
    // remains, so the caller still has a line with a direction to build a frame from.
    ViewerSectionPlacement placement{dy, dz, orientation};
    ViewerSectionValues v;
    if (!data || !Viewer_Section_Values(data, t, &placement, 1, &v) || p >= v.line_count)
        return;
    const ViewerSectionLine &l = v.lines[p];
    *Ys = 0.01 * l.y_start;
    *Zs = 0.01 * l.z_start;
    *Ye = 0.01 * l.y_end;
    *Ze = 0.01 * l.z_end;
}

// Builds the plane of line p from its position at both member ends. The suffixes 1 and 2 stand for
// the start and the end of the member.
Frame blockFrame(const BeamSection *section, int p)
{
    const SectionData *d = section->data;
    double Ys1, Zs1, Ye1, Ze1, Ys2, Zs2, Ye2, Ze2;
    linePoints(d, 0.0, d->ecc_start[1], d->ecc_start[2], d->angle, p, &Ys1, &Zs1, &Ye1, &Ze1);
    linePoints(d, 1.0, d->ecc_end[1], d->ecc_end[2], d->angle, p, &Ys2, &Zs2, &Ye2, &Ze2);
    // Eccentricities are divided by 100 to match the length. With a length of 5, a start
    // eccentricity of 10 and an end one of -20 along the axis, L is 5 - 0.3 = 4.7.
    double L = section->length + (d->ecc_end[0] - d->ecc_start[0]) / 100.0;
    Vec3 P0{section->x + d->ecc_start[0] / 100.0, Ys1, Zs1};
    // a is the direction across the line, averaged over both ends, and b is how far the line's
    // midpoint shifts from start to end. The averages give one plane even when the line changes
    // along the member.
    double a_y = (Ye1 + Ye2 - Ys1 - Ys2) / 2.0, a_z = (Ze1 + Ze2 - Zs1 - Zs2) / 2.0;
    double b_y = (Ys2 + Ye2 - Ys1 - Ye1) / 2.0, b_z = (Zs2 + Ze2 - Zs1 - Ze1) / 2.0;
    Frame f;
    // This is the cross product of the lengthwise vector (L, b_y, b_z) with the crosswise vector
    // (0, a_y, a_z). For a level line with a = (1, 0), b = 0 and L = 5 it gives (0, 0, 1) after
    // scaling, u becomes the x axis and w the y axis.
    f.n = unit({a_z * b_y - a_y * b_z, -a_z * L, a_y * L});
    Vec3 ex{1.0, 0.0, 0.0};
    double en = dot(ex, f.n);
    // The member axis with its share along the normal taken out, so u lies in the plane and points
    // along the member as nearly as it can.
    f.u = unit({ex.x - en * f.n.x, ex.y - en * f.n.y, ex.z - en * f.n.z});
    f.w = cross(f.n, f.u);
    // The origin is moved along the normal onto the plane. As u and w are perpendicular to n, t_u
    // and t_w come out as zero apart from rounding, and t_n = -dist gives points of the plane the
    // third coordinate 0.
    double dist = dot(f.n, P0);
    f.t_u = -dist * dot(f.u, f.n);
    f.t_w = -dist * dot(f.w, f.n);
    f.t_n = -dist * dot(f.n, f.n);
    return f;
}

// Starts with the identity in the first three columns and zeros in the other four. writePointNodes
// later replaces all seven columns of every node it writes.
void fillTemplate(ViewerNodeMatrix *m)
{
    std::memset(m->m, 0, sizeof m->m);
    m->m[0] = m->m[4] = m->m[8] = 1.0;
}

// Column k occupies the entries 3k to 3k + 2; writeResultBody reads the matrix in the same layout.
void setColumn(ViewerNodeMatrix *m, int k, const Vec3 &v)
{
    m->m[3 * k] = v.x;
    m->m[3 * k + 1] = v.y;
    m->m[3 * k + 2] = v.z;
}

// Writes the 11 node lines of one point on line p and fills their matrices;
// false when the section cannot be cut at the point.
bool writePointNodes(FILE *f, ViewerPoint &pt, int p, const Frame &frame, unsigned dof, int *n)
{
    // The section is cut at the point itself, so its line, thickness and placement are those at
    // this place, also for a member that changes along its length.
    SectionData cut{};
    if (!SectionData_Init_At(&cut, pt.section->data, pt.relativeX, 0xfb))
        return false;
    // These presets stand when the cut has no values or no line p. The 11 nodes must be written
    // even then, because the block header has already announced them.
    double Ys = 0.0, Zs = 0.0, Ye = 1.0, Ze = 1.0, T = 0.1, wS = 0.0, wE = 0.0;
    ViewerSectionPlacement placement{cut.ecc_start[1], cut.ecc_start[2], cut.angle};
    ViewerSectionValues v;
    if (cut.cross_section && Viewer_Section_Values(&cut, 0.5, &placement, 1, &v) && p < v.line_count) {
        const ViewerSectionLine &l = v.lines[p];
        Ys = 0.01 * l.y_start;
        Zs = 0.01 * l.z_start;
        Ye = 0.01 * l.y_end;
        Ze = 0.01 * l.z_end;
        T = 0.01 * l.thickness;
        // Without this flag both w values stay 0, and with them the seventh column of each matrix.
        if (dof & 0x10) {
            wS = 1e-4 * (l.omega_start + (Zs - v.z_S) * v.y_M + (v.y_S - Ys) * v.z_M);
            wE = 1e-4 * (l.omega_end + (Ze - v.z_S) * v.y_M + (v.y_S - Ye) * v.z_M);
        }
    }
    // Everything needed has been copied into local values by now, so the cut can be released
    // before the nodes are written.
    SectionData_Destroy(&cut);
    // The nodes divide the line into ten equal parts, start and end included. With Ys = 0.2 and Ye
    // = -0.2, node 3 lies at y = (7 * 0.2 - 3 * 0.2) / 10 = 0.08.
    for (int i = 0; i <= 10; i++) {
        double y = ((10 - i) * Ys + i * Ye) / 10.0;
        double z = ((10 - i) * Zs + i * Ze) / 10.0;
        double w = ((10 - i) * wS + i * wE) / 10.0;
        Vec3 X{pt.x, y, z};
        double U = dot(frame.u, X) + frame.t_u;
        double W = dot(frame.w, X) + frame.t_w;
        // n runs on over all blocks of the file, so each node gets a number from 1 and an index
        // from 0 that are unique in the file.
        std::fprintf(f, "%d %d", *n + 1, *n);
        std::fprintf(f, " %.7f %.7f %.7f %.7f %.7f", pt.x, y, z, U, W);
        std::fprintf(f, " %.7f 0", T);
        std::fputs(" 0 90 0 90", f);
        std::fputs(" 0 0 0\n", f);
        *n += 1;
        // The place p * 11 + i is also how writeResultBody finds the matrix again; the two must
        // change together.
        ViewerNodeMatrix *m = &pt.nodeMatrices[p * 11 + i];
        // The columns give the node's movement for a unit of each of the seven components, turned
        // into the plane's axes. The first three are shifts along x, y and z.
        setColumn(m, 0, frame.apply({1.0, 0.0, 0.0}));
        setColumn(m, 1, frame.apply({0.0, 1.0, 0.0}));
        setColumn(m, 2, frame.apply({0.0, 0.0, 1.0}));
        // Turns about x, y and z as a rigid section makes them, the cross product of the axis with
        // (0, y, z). A node at y = 0.1 and z = -0.2 moves by (0, 0.2, 0.1) for a unit turn about
        // x. The seventh column moves the node along x by -w.
        setColumn(m, 3, frame.apply({0.0, -z, y}));
        setColumn(m, 4, frame.apply({z, 0.0, 0.0}));
        setColumn(m, 5, frame.apply({-y, 0.0, 0.0}));
        setColumn(m, 6, frame.apply({-w, 0.0, 0.0}));
    }
    return true;
}

// Needs k of at least 1. Two result points at the same abscissa are no step, so no element of zero
// length arises between them.
bool isStep(const ViewerPoint *pts, int k) { return std::fabs(pts[k].x - pts[k - 1].x) > kTolerance; }

// Joins each point to the one before it by ten four-cornered elements. The corner indices start at
// 0 in each block, unlike the node numbers: for k = 1 and j = 0 they are 0, 11, 12 and 1.
void writeElements(FILE *f, const ViewerPoint *run, int length)
{
    bool first = true;
    for (int k = 1; k < length; k++) {
        if (!isStep(run, k))
            continue;
        for (int j = 0; j <= 9; j++) {
            int s = 11 * k + j;
            std::fprintf(f, "2 %d %d %d %d", s - 11, s, s + 1, s - 10);
            // One code for each side, in the order of the corners: 7 on a border of the block, 1
            // towards a neighbour. The flag first is used for the starting side because the pair
            // at k = 1 may have been skipped.
            std::fprintf(f, " %d %d %d %d", j == 0 ? 7 : 1, k == length - 1 ? 7 : 1, j == 9 ? 7 : 1,
                         first ? 7 : 1);
            std::fputs(" 0 0 0 0\n", f);
        }
        first = false;
    }
}

// Length of the run that begins at point i of the first count points.
int runLength(const ViewerPoint *pts, int count, int i)
{
    // At least 1 for a valid i, so the loops that advance by it always end. Runs are found by
    // comparing neighbours, so the points of a section must follow one another.
    int end = i + 1;
    while (end < count && pts[end].section == pts[i].section)
        end++;
    return end - i;
}

bool growPoints(int32_t n)
{
    if (n <= viewerPointCapacity)
        return true;
    // If this fails the old array and its capacity stay valid. The new records are raw memory
    // until writeSystemBody sets them.
    void *grown = std::realloc(viewerPoints, sizeof(ViewerPoint) * size_t(n));
    if (!grown)
        return false;
    viewerPoints = static_cast<ViewerPoint *>(grown);
    viewerPointCapacity = n;
    return true;
}

// The count arrives in 64 bits, since points times lines times 11 can exceed the 32-bit capacity;
// such a mesh is refused. Growing may move the array, so pointers into it may only be taken
// afterwards.
bool growMatrices(int64_t n)
{
    if (n <= viewerMatrixCapacity)
        return true;
    if (n > INT32_MAX)
        return false;
    void *grown = std::realloc(viewerMatrices, sizeof(ViewerNodeMatrix) * size_t(n));
    if (!grown)
        return false;
    viewerMatrices = static_cast<ViewerNodeMatrix *>(grown);
    viewerMatrixCapacity = int32_t(n);
    return true;
}

bool writeSystemBody(FILE *f, unsigned dof, int32_t N)
{
    std::fputs("KORDANTE 200\n", f);
    writeQuotedLine(f, "FEShellView");
    writeQuotedLine(f, " ");
    writeQuotedLine(f, " ");

    // A section counts only if another one follows it in the list, so the last one adds nothing.
    int blocks = 0;
    for (BeamSection *s = Get_First_Section(); s && s->next; s = s->next)
        blocks += sectionLineCount(s);
    std::fprintf(f, "%d\n", blocks);

    if (!growPoints(N))
        return false;
    // Clearing all records first means that a failure further down leaves no pointers from an
    // earlier mesh behind.
    for (int32_t i = 0; i < N; i++)
        viewerPoints[i] = ViewerPoint{-1, 0, 0, 0.0, 0.0, nullptr, nullptr};

    int64_t total = 0;
    for (int32_t i = 0; i < N; i++) {
        double x = 0.0, rel = 0.0;
        BeamSection *section = Member_Result_Point_Section(i, &x, &rel, nullptr);
        if (!section)
            return false;
        viewerPoints[i].pointIndex = i;
        viewerPoints[i].x = x;
        viewerPoints[i].relativeX = rel;
        viewerPoints[i].section = section;
    }
    // Every point of a run gets the same line count, which allows the later loops to use
    // run[0].lineCount for the whole run. Five points on a section of 8 lines need 5 * 11 * 8 =
    // 440 matrices.
    for (int32_t i = 0; i < N;) {
        int length = runLength(viewerPoints, N, i);
        int32_t lines = sectionLineCount(viewerPoints[i].section);
        for (int k = i; k < i + length; k++) {
            viewerPoints[k].lineCount = lines;
            viewerPoints[k].nodeCount = 11 * lines;
        }
        total += int64_t(length) * 11 * lines;
        i += length;
    }

    if (!growMatrices(total))
        return false;
    for (int64_t m = 0; m < total; m++)
        fillTemplate(&viewerMatrices[m]);
    // Each point gets its own consecutive slice of the array, possible only now that the array has
    // its final size and place.
    ViewerNodeMatrix *next = viewerMatrices;
    for (int32_t i = 0; i < N; i++) {
        viewerPoints[i].nodeMatrices = next;
        next += viewerPoints[i].nodeCount;
    }

    int n = 0;
    for (int32_t i = 0; i < N;) {
        int length = runLength(viewerPoints, N, i);
        ViewerPoint *run = viewerPoints + i;
        BeamSection *section = run[0].section;
        // The header states the number of elements before they are written, so the steps are
        // counted ahead with the same test that writeElements uses. Five points, two of them at
        // one abscissa, give 55 nodes, 3 steps and 30 elements.
        int steps = 0;
        for (int k = 1; k < length; k++)
            steps += isStep(run, k);
        for (int p = 0; p < run[0].lineCount; p++) {
            char text[64];
            writeQuotedLine(f, "FEShellPosition");
            std::snprintf(text, sizeof text, "%d", p + 1 + 100 * section->number);
            writeQuotedLine(f, text);
            std::snprintf(text, sizeof text, "Abschnitt %d/%d", section->number, p + 1);
            Write_Quoted_String(f, text);
            std::fprintf(f, "\n%d 0\n", 1);
            // One frame serves all points of the block, so that their plane coordinates refer to
            // the same origin.
            Frame fr = blockFrame(section, p);
            std::fprintf(f, "%.7f %.7f %.7f %.7f %.7f %.7f %.7f %.7f %.7f %.7f %.7f %.7f\n", fr.u.x, fr.u.y,
                         fr.u.z, fr.w.x, fr.w.y, fr.w.z, fr.n.x, fr.n.y, fr.n.z, fr.t_u, fr.t_w, fr.t_n);
            std::fprintf(f, "%d %d\n", length * 11, 10 * steps);
            for (int k = 0; k < length; k++)
                if (!writePointNodes(f, run[k], p, fr, dof, &n))
                    return false;
            writeElements(f, run, length);
        }
        i += length;
    }
    std::fprintf(f, "%d %d %d %d\n", n, 0, 0, 0);
    return true;
}

// ---- result files ----------------------------------------------------------------

bool writeResultBody(FILE *f, const ResultBlock *block, int q, int base, bool loadCase, const char *label)
{
    // A block without case objects, or with an empty entry for this case, is written with the
    // number 0.
    const KWXParamHeader *entry =
        block->case_object ? static_cast<const KWXParamHeader *>(block->case_object[q]) : nullptr;
    char number[32];
    std::snprintf(number, sizeof number, "%d", entry ? entry->number : 0);
    std::fputs("KORDANTE 200\n", f);
    writeQuotedLine(f, number);
    writeQuotedLine(f, label);
    writeQuotedLine(f, " ");
    // Seven components are read from base on, so the block must have at least 33 of them for a
    // load case (base 26) and 25 otherwise (base 18).
    if (base + 7 > block->n_comp)
        return false;
    // Results are tied to the mesh by this number alone. The loops must therefore run in the order
    // of writeSystemBody: run, line, point, node.
    int node = 0;
    for (int32_t i = 0; i < viewerPointCount;) {
        int length = runLength(viewerPoints, viewerPointCount, i);
        const ViewerPoint *run = viewerPoints + i;
        for (int p = 0; p < run[0].lineCount; p++) {
            for (int k = 0; k < length; k++) {
                // The mesh may have been built for more points than this block holds, so the index
                // is checked before it is used.
                int point = run[k].pointIndex;
                if (point < 0 || point >= block->n_point)
                    return false;
                // With a case stride of 4000, a row stride of 40, case 2, point 3 and base 26 the
                // components begin at 8000 + 120 + 26 = 8146.
                const double *c = block->values + size_t(q) * size_t(block->case_stride)
                                  + size_t(point) * size_t(block->row_stride) + size_t(base);
                for (int j = 0; j <= 10; j++) {
                    const double *m = run[k].nodeMatrices[p * 11 + j].m;
                    // The node's vector is its matrix, three rows by seven columns, times the
                    // seven components of the point.
                    double d[3] = {0.0, 0.0, 0.0};
                    for (int col = 0; col < 7; col++)
                        for (int r = 0; r < 3; r++)
                            d[r] += c[col] * m[3 * col + r];
                    node++;
                    std::fprintf(f, loadCase ? "%d %12.6E %12.6E %12.6E" : "%d %.4f %.4f %.4f", node, d[0],
                                 d[1], d[2]);
                    std::fputs(" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", f);
                }
            }
        }
        i += length;
    }
    std::fputs("0 0 0 0 0 0 0 0 0\n", f);
    return true;
}

int resultFileCallback(ResultBlock *block, void *) { return Write_Viewer_Result_File(block); }

// The descriptor of one result file: its row writer and the empty entry.
struct ResultFileDescriptor {
    bool (*body)(FILE *, const ResultBlock *, int, int, bool, const char *);
    int (*zero)();
};

} // namespace

int Viewer_Zero_Callback() { return 0; }

int32_t Viewer_Point_Count() { return viewerPointCount; }
// The pointer holds only until the next system file is written, which may move the array and
// resets its records.
const ViewerPoint *Viewer_Points() { return viewerPoints; }

int32_t Write_Viewer_System_File()
{
    unsigned dof = unsigned(Fe_Get_Dof_Flags());
    // Set to 0 before anything can fail, and to N only after the file is finished. A failed export
    // thus cannot leave result files to be written for a half-built mesh.
    viewerPointCount = 0;
    QxbWorkWriter out;
    if (!out.open("SYST.QXB"))
        return 0;
    int32_t N = ClcBrel_Count_PointResults();
    if (N < 0)
        N = 0;
    bool ok = writeSystemBody(out.file, dof, N);
    if (!out.finish(ok))
        return 0;
    viewerPointCount = N;
    return 1;
}

// The system file must have been written first, as the result files take their points and node
// matrices from it. Numbering starts again at 0 for both kinds.
int32_t Write_Viewer_Result_Files()
{
    loadCaseFileNumber = 0;
    collectiveFileNumber = 0;
    return Iterate_Result_Blocks(resultFileCallback, nullptr);
}

int32_t Write_Viewer_Result_File(ResultBlock *block)
{
    // Blocks that do not belong in the viewer, and a null block, answer 1 like a success, so they
    // do not count as failures.
    if (!block || block->object_kind != 1 || (block->result_kind != 2 && block->result_kind != 11))
        return 1;
    bool loadCase = block->result_kind == 2;
    for (int q = 0; q < block->n_case; q++) {
        char name[32];
        // The number has at least three digits: the first load case becomes L000.QXB and the
        // eighth L007.QXB.
        if (loadCase)
            std::snprintf(name, sizeof name, "L%3.3d.QXB", loadCaseFileNumber++);
        else
            std::snprintf(name, sizeof name, "K%3.3d.QXB", collectiveFileNumber++);
        char label[100];
        const void *entry = block->case_object ? block->case_object[q] : nullptr;
        if (loadCase)
            Format_LoadCase_Label(label, sizeof label, static_cast<const Lastfall *>(entry));
        else
            Format_Check_Path_Label(label, sizeof label, static_cast<const Lastkollektiv *>(entry));
        // Without a mesh no result file can be written. The test sits inside the loop, so a block
        // with no cases still succeeds.
        if (viewerPointCount < 1)
            return 0;
        const ResultFileDescriptor file{writeResultBody, Viewer_Zero_Callback};
        QxbWorkWriter out;
        if (!out.open(name))
            return 0;
        bool ok = file.body(out.file, block, q, loadCase ? 26 : 18, loadCase, label);
        if (!out.finish(ok))
            return 0;
    }
    return 1;
}
