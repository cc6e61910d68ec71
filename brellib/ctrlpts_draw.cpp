// ctrlpts_draw.cpp - the control points as small flags on a base line of a
// beam drawing: a hatched box in the point's colour on a black pole whose
// foot marks the point.
#include "brellib/ctrlpts.h"

#include "brellib/ctrlpts_internal.h"
#include "brellib/drawsys.h"
#include "brellib/system0.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// Light fill and dark frame of the four flag colours, looked up once.
struct FlagColours {
    bool known = false;
    int light[4], dark[4];
} g_flag;

const FlagColours &Flag_Colours() {
    if (!g_flag.known) {
        static const int rgb[4][6] = {{255, 255, 0, 128, 128, 0},
                                      {255, 157, 157, 147, 87, 87},
                                      {0, 255, 255, 51, 132, 114},
                                      {0, 255, 0, 0, 128, 0}};
        for (int i = 0; i < 4; ++i) {
            g_flag.light[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
            g_flag.dark[i] = Nearest_Color_Index(rgb[i][3], rgb[i][4], rgb[i][5]);
        }
        g_flag.known = true;
    }
    return g_flag;
}

// The flag's hatch: diagonal stripes two pixels wide in the light colour
// over what lies below.
const unsigned char kHatch[8] = {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99};
// The ring on the foot, 5 x 5 with its centre dot.
const unsigned char kRing[5] = {0x70, 0x88, 0xA8, 0x88, 0x70};

void Draw_Flag(int x, int y, int colour) {
    const FlagColours &c = Flag_Colours();
    const int old = pxFgc(c.light[colour]);
    pxSUFA(kHatch);
    pxSFA(1);
    pxRect(x, y - 21, x + 17, y - 10);
    pxSFA(0);
    pxFgc(c.dark[colour]);
    pxFrame(x, y - 21, x + 17, y - 10);
    pxFgc(BLACK_CI);
    pxLine(x, y - 21, x, y);
    pxFgc(YELLOW_CI);
    pxRect(x - 1, y - 1, x + 1, y + 1);
    pxFgc(GREEN_CI);
    pxMask(x, y, 2, 2, 5, 5, kRing, 1);
    pxFgc(old);
}

}  // namespace

void Draw_Control_Points(int base_line, int kind, int bits) {
    if (kind != 1 && kind != 2) return;
    for (ControlPoint *p = Get_First_CtrlPt(); p; p = p->next) {
        if (p->kind != kind || p->colour < 0 || p->colour > 3) continue;
        if (!((p->detail && (bits & 1)) || (p->export_forces && (bits & 2)))) continue;
        double x;
        if (kind == 1) {
            const BeamSection *node = Find_CtrlPt_Node(p->number);
            if (!node) continue;
            x = node->x;
        } else {
            const BeamSection *section = Find_CtrlPt_Section(p->number);
            if (!section) continue;
            x = CtrlPt_Beam_X(p, section);
        }
        int sx, sy;
        pxRotate(Beam_X_To_Px(x), base_line, &sx, &sy);
        Draw_Flag(sx, sy, p->colour);
    }
}
