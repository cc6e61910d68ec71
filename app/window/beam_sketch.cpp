// beam_sketch.cpp - the beam sketches "TRÄGER X-Y-Schnitt" and "TRÄGER X-Z-Schnitt".
#include "app/window/beam_sketch.h"

#include <algorithm>
#include <utility>

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/system/system0.h"
#include "kwxlib/ptrarr.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

int g_axis_row[3] = {0, 0, 0};

// Lower and upper extent of a section in the plane (y for X-Y, z for X-Z), m.
double Lower(const SectionData *d, bool end, bool xy) {
    const double *e = end ? d->extents_end : d->extents_start;
    return xy ? e[0] : e[1];
}
double Upper(const SectionData *d, bool end, bool xy) {
    const double *e = end ? d->extents_end : d->extents_start;
    return xy ? e[2] : e[3];
}

int Size(bool xy) {
    double upper = 0, lower = 0;
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next) {
        if (!n->data) continue;
        upper = std::max({upper, Upper(n->data, false, xy), Upper(n->data, true, xy)});
        lower = std::min({lower, Lower(n->data, false, xy), Lower(n->data, true, xy)});
    }
    return Length_To_Px(upper - lower) + 48;
}

int Section_Fill() {
    static int fill = -1;
    if (fill < 0) fill = Nearest_Color_Index(176, 196, 222);
    return fill;
}

void Draw(bool xy, int x0, int y0, int x1, int y1) {
    Install_System_Rotation();
    Draw_Rect_End_Labels(x0, y0, x1, y1, xy ? "TR\x8eGER X-Y-Schnitt" : "TR\x8eGER X-Z-Schnitt", nullptr);
    int a, b, c, d;
    pxInvRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
    if (a > c) std::swap(a, c);
    if (b > d) std::swap(b, d);
    if (Get_Beam_Length() <= 0) return;
    double upper = 0;
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next)
        if (n->data) upper = std::max({upper, Upper(n->data, false, xy), Upper(n->data, true, xy)});
    // drawing y grows upwards on the screen's rows as the rotation maps them
    const int axis = d - 18 - Length_To_Px(upper);
    g_axis_row[xy ? 1 : 2] = axis;
    const BeamColours &col = Beam_Colours();
    const int old = pxFgc(col.black);
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next) {
        if (!n->data) continue;
        const int sx0 = Beam_X_To_Px(n->x), sx1 = Beam_X_To_Px(n->x + n->length);
        const int pa = axis + Signed_Length_To_Px(Lower(n->data, false, xy));
        const int pb = axis + Signed_Length_To_Px(Upper(n->data, false, xy));
        const int pc = axis + Signed_Length_To_Px(Upper(n->data, true, xy));
        const int pd = axis + Signed_Length_To_Px(Lower(n->data, true, xy));
        const int quad[8] = {sx0, pa, sx0, pb, sx1, pc, sx1, pd};
        pxFgc(Section_Fill());
        pxRotFill(quad, 4);
        pxFgc(col.black);
        pxRotLine(sx0, pa, sx1, pd);
        pxRotLine(sx0, pb, sx1, pc);
        if (!n->prev) pxRotLine(sx0, pa, sx0, pb);
        if (!n->next->next) pxRotLine(sx1, pc, sx1, pd);
    }
    Draw_Beam_Ruler(axis, 0, 0x44);
    Draw_Sketch_Springs(axis, xy ? 1 : 2);
    // the section points in the X-Y sketch, the node points in the X-Z sketch
    Draw_Control_Points(axis, xy ? 2 : 1, 3);
    Draw_Axis_Cross(Beam_X_To_Px(0), b + 12, Beam_X_To_Px(Get_Beam_Length()), d - 20, -20, 2, 0, xy ? 1 : 6, 201);
    pxFgc(old);
}

}  // namespace

int Size_Beam_Sketch_XY(void) { return Size(true); }
int Size_Beam_Sketch_XZ(void) { return Size(false); }
void Draw_Beam_Sketch_XY(int x0, int y0, int x1, int y1) { Draw(true, x0, y0, x1, y1); }
void Draw_Beam_Sketch_XZ(int x0, int y0, int x1, int y1) { Draw(false, x0, y0, x1, y1); }
int Beam_Sketch_Axis_Row(int view) { return view == 1 || view == 2 ? g_axis_row[view] : 0; }

namespace {

int Count(const PtrArr *list) { return list ? Get_PtrArr_Count(list) : 0; }

// Row of a spring's attachment at relative position t of the section: the
// attachment point across the beam (cm) in the sketch's plane.
int Attachment_Row(const SectionData *d, const SpringEnd &e, double t, int axis_row, int view) {
    double y = 0, z = 0, angle = 0;
    SectionData_Point_At(d, t, e.ref_y, e.y_offset, e.ref_z, e.z_offset, e.angle, &y, &z, &angle);
    return axis_row + Signed_Length_To_Px(0.01 * (view == 1 ? y : z));
}

}  // namespace

void Draw_Sketch_Springs(int axis_row, int view) {
    const BeamColours &c = Beam_Colours();
    const int old = pxFgc(c.black);
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next) {
        const SectionData *d = n->data;
        const SpringSet *set = d ? d->springs : nullptr;
        if (!set) continue;
        const double x = n->x, L = n->length;
        // Line springs: a yellow line from the attachment at the start to the
        // one at the end (its end offset measured back from the span's end).
        for (int i = 0; i < Count(set->line_springs); ++i) {
            const auto *s = static_cast<const LineSpring *>(Get_PtrArr_Item(set->line_springs, i));
            if (!s) continue;
            const double t0 = s->start.position, t1 = 1.0 - s->end.position;
            pxFgc(c.yellow);
            pxRotLine(Beam_X_To_Px(x + L * t0), Attachment_Row(d, s->start, t0, axis_row, view),
                      Beam_X_To_Px(x + L * t1), Attachment_Row(d, s->end, t1, axis_row, view));
        }
        // Hinge springs the user gave (not the rigid couplings the hinge
        // completion adds): a yellow octagon outlined in black.
        for (int i = 0; i < Count(set->hinge_springs); ++i) {
            const auto *h = static_cast<const HingeSpring *>(Get_PtrArr_Item(set->hinge_springs, i));
            if (!h || (h->side & HINGE_GENERATED)) continue;
            const int X = Beam_X_To_Px(x + L * h->end.position), Y = axis_row;
            const int octagon[16] = {X,     Y - 3, X - 2, Y - 2, X - 3, Y,     X - 2, Y + 2,
                                     X,     Y + 3, X + 2, Y + 2, X + 3, Y,     X + 2, Y - 2};
            pxFgc(c.yellow);
            pxRotFill(octagon, 8);
            pxFgc(c.black);
            for (int k = 0; k < 8; ++k)
                pxRotLine(octagon[2 * k], octagon[2 * k + 1], octagon[(2 * k + 2) % 16], octagon[(2 * k + 3) % 16]);
        }
        // Point springs: a white square with a red core.
        for (int i = 0; i < Count(set->point_springs); ++i) {
            const auto *p = static_cast<const PointSpring *>(Get_PtrArr_Item(set->point_springs, i));
            if (!p) continue;
            const int X = Beam_X_To_Px(x + L * p->end.position), Y = axis_row;
            pxFgc(c.white);
            pxRotRect(X - 2, Y - 2, X + 2, Y + 2);
            pxFgc(c.red);
            pxRotRect(X - 1, Y - 1, X + 1, Y + 1);
        }
    }
    pxFgc(old);
}
