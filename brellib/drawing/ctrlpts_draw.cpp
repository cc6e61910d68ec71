// ctrlpts_draw.cpp - the control points as small flags on the base line of
// a beam sketch: a hatched flag in the point's colour on a black pole, a
// yellow foot and a green ring at the point.
#include "brellib/system/ctrlpts_internal.h"

#include "brellib/drawing/drawsys.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// Light and dark colour of each flag colour.
const int kFlagRgb[4][6] = {
    {255, 255, 0, 128, 128, 0},
    {255, 157, 157, 147, 87, 87},
    {0, 255, 255, 51, 132, 114},
    {0, 255, 0, 0, 128, 0},
};

const unsigned char kHatch[8] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
// 5 x 5 ring, most significant bit left.
const unsigned char kRing[5] = {0x70, 0x88, 0xA8, 0x88, 0x70};

void Draw_Flag(int px, int py, int colour) {
    const int *c = kFlagRgb[colour];
    pxFgc(WHITE_CI);
    pxRect(px, py - 21, px + 17, py - 10);
    pxSUFA(kHatch);
    pxSFA(1);
    pxFgc(Nearest_RGB_Color(c[0], c[1], c[2]));
    pxRect(px, py - 21, px + 17, py - 10);
    pxSFA(0);
    pxFgc(Nearest_RGB_Color(c[3], c[4], c[5]));
    pxFrame(px, py - 21, px + 17, py - 10);
    pxFgc(BLACK_CI);
    pxLine(px, py - 21, px, py);
    pxFgc(YELLOW_CI);
    pxRect(px - 1, py - 1, px + 1, py + 1);
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxMask(px, py, 2, 2, 5, 5, kRing, 1);
}

}  // namespace

void Draw_Control_Points(int view, int kind, int bits) {
    const int old = pxQFgc();
    for (const ControlPoint *p = Get_First_CtrlPt(); p; p = p->next) {
        if (p->kind != kind || p->colour < 0 || p->colour > 3) continue;
        if (!((p->detail && (bits & 1)) || (p->export_forces && (bits & 2)))) continue;
        double x;
        if (kind == 1) {
            const BeamSection *node = Find_CtrlPt_Node(p->number);
            if (!node) continue;
            x = node->x;
        } else if (kind == 2) {
            const BeamSection *section = Find_CtrlPt_Section(p->number);
            if (!section) continue;
            x = CtrlPt_Beam_X(p, section);
        } else {
            continue;
        }
        const int bx = Beam_X_To_Px(x);
        Draw_Flag(pxRotateX(bx, view), pxRotateY(bx, view), p->colour);
    }
    pxFgc(old);
}
