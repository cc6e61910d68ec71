// loaddraw.cpp - lane copies of line loads and point loads: the part a lane
// shows, their pixel layout, drawing, tags and pick areas.
#include "brellib/drawing/loaddraw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/loadutil.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/loadcase.h"
#include "kwxlib/ptrarr.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Draw_LoadCase_Tag writes with this font and LoadCase_Tag_Box measures with it, so both must keep
// using the same number or the pick areas no longer fit the text.
constexpr int kTagFont = 2;
constexpr double kPi = 3.14159265358979323846;

// The family is the second byte of extent and the low byte is the shape, where 4 means a
// trapezoid. So 0x300 is family 3, while a plain 4 or 6 is family 0.
int Family_L(const LineLoad *c) { return (c->extent >> 8) & 0xFF; }
// Same split for point loads, but in draw_code. SLoad_View_Component writes only this byte and
// keeps the low one.
int Family_P(const PointLoad *c) { return (c->draw_code >> 8) & 0xFF; }

// Lane 0 is asked on behalf of the whole row, so this holds only as long as the lanes of a row
// share their mirroring.
bool Lane_Reversed(int row) {
    BandSettings s;
    Get_Lane_Band_Settings(row, 0, &s);
    return (s.flags & BAND_MIRRORED) != 0;
}

// A null load case is looked up as id 0, and without the hook the answer is lane 0. An index
// outside the row falls back to the last lane, so a load is still drawn somewhere.
int Lane_Of(const Lastfall *lf) {
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    int k = h.lane_index ? h.lane_index(lf ? lf->header.id : 0) : 0;
    if (k < 0 || k >= Lanes_Per_Row()) k = Lanes_Per_Row() - 1;
    return k;
}

// The pointer is only tested for null. With an activity the load is red, or cyan while the
// highlight is on; without one it is blue in either case.
int Load_Colour(const void *master_activity) {
    const BeamColours &c = Beam_Colours();
    if (Beam_Highlight() && master_activity) return c.cyan;
    return master_activity ? c.red : c.blue;
}

// A copy without a master stands for itself, so callers can read the activity without a null test.
const LineLoad *Master_L(const LineLoad *c) { return c->master ? c->master : c; }
const PointLoad *Master_P(const PointLoad *c) { return c->master ? c->master : c; }

// Where a lane copy is drawn: lane line y, extents and flags, in the
// system panel (mode 0) or in a result panel (mode 1).
struct LanePlace {
    int y, up, down, flags;
};
// Slots count from 1 and the lane functions from 0, hence slot - 1. In mode 1 the slot is not
// used, because the result panel has only the lane to go by. Note that both lane functions fill
// down before up.
LanePlace Place(int slot, const Lastfall *lf, int mode) {
    LanePlace p{0, 0, 0, 0};
    const int lane = Lane_Of(lf);
    if (mode == 0) {
        p.y = Load_Lane_Y(slot - 1, lane, &p.down, &p.up);
        p.flags = Load_Lane_Flags(slot - 1, lane);
    } else {
        p.y = Result_Lane_Y(lane, &p.down, &p.up);
        p.flags = Result_Lane_Flags(lane);
    }
    return p;
}

void Arrow_Head(int x, int tip, int dir) {
    // two strokes back from the tip, 3 pixels to either side
    pxRotLine(x - 3, tip + dir * 4, x, tip);
    pxRotLine(x + 3, tip + dir * 4, x, tip);
}

// Self-weight symbol (13 x 17) and temperature symbol (15 x 15).
const unsigned char kWeight[] = {0x0F, 0x80, 0x10, 0x40, 0x10, 0x40, 0x0F, 0x80, 0x02, 0x00, 0x7F,
                                 0xF0, 0x40, 0x10, 0x40, 0x10, 0x47, 0x10, 0x48, 0x90, 0x48, 0x10,
                                 0x4B, 0x90, 0x48, 0x90, 0x47, 0x10, 0x40, 0x10, 0x40, 0x10, 0x7F, 0xF0};
const unsigned char kTemperature[] = {0x03, 0x80, 0x04, 0x40, 0x04, 0x40, 0x05, 0x40, 0x05, 0x40,
                                      0x05, 0x40, 0x05, 0x40, 0x05, 0x40, 0x0D, 0x60, 0x1B, 0xB0,
                                      0x17, 0xD0, 0x17, 0xD0, 0x1B, 0xB0, 0x0C, 0x60, 0x07, 0xC0};
// Imposed deformation (20 x 15): two offset plates and an arrow.
const unsigned char kDeformation[] = {0xFF, 0xF0, 0x00, 0x80, 0x10, 0x00, 0x80, 0x10, 0x00, 0x80, 0x10,
                                      0x00, 0xFF, 0xF4, 0x00, 0x00, 0x06, 0x00, 0x00, 0x7F, 0x00, 0x00,
                                      0x06, 0x00, 0x00, 0x04, 0x00, 0x07, 0xFF, 0xF0, 0x04, 0x00, 0x10,
                                      0x04, 0x00, 0x10, 0x04, 0x00, 0x10, 0x07, 0xFF, 0xF0, 0x00, 0x00,
                                      0x00};

void Tag_Text(const void *lastfall, char *text) { Format_LoadCase_Tag(lastfall, text); }

// Where a line load's tag stands, for its drawing and its pick area alike:
// the symbols of self weight and temperature and the box of an axial or
// torsion load carry it centred in their middle; every other load has it at
// its middle, 7 pixels past its highest ordinate.
struct TagPlace {
    int x, y, align;
};

// y is the load's own base from LLoad_Base, not the lane line, and dir is +1 or -1 towards the
// load side. draw_state must already be laid out.
TagPlace Line_Tag_Place(const LineLoad *c, int y, int dir) {
    const int *d = c->draw_state;
    const int family = Family_L(c), mid_x = (d[0] + d[1]) / 2;
    if (family == 1 || family == 6 || family == 2) {
        // The heights 24 and 17 also stand in LLoad_Draw, Layout_Line_Load_Graphics, the two
        // offset functions and the pick reach. They have to change together, or symbols, tags and
        // pick areas drift apart.
        const int band = family != 2 ? 24 : 17;
        return {mid_x, y + dir * band / 2, 210};
    }
    // The middle between the two long edges of the box. With d[4] = 12 and d[6] = -4 the edges are
    // y - 12 * dir and y + 4 * dir, so the tag stands at y - 4 * dir.
    if (family == 3) return {mid_x, (y - dir * d[4] + y - dir * d[6]) / 2, 210};
    // Ordinates are stored negated, so the sign is turned back here. Heights 20 and 35 with y =
    // 200 and dir = -1 put the tag at 200 - 42 = 158.
    const int h0 = -d[5], h1 = -d[6];
    return {mid_x, y + dir * ((h0 > h1 ? h0 : h1) + 7), dir < 0 ? 226 : 202};
}

// ---- line loads -----------------------------------------------------------

void LLoad_Draw(LineLoad *c, int y, int colour, int dir) {
    // Works from draw_state alone, so Layout_Line_Load_Graphics must have run for this copy. Every
    // way out puts the previous foreground colour back, and a new return has to do the same.
    const int family = Family_L(c);
    const int *d = c->draw_state;
    const int xs = d[0], xe = d[1];
    const int old = pxFgc(colour);
    if (family == 1 || family == 6 || family == 2) {
        const bool weight = family != 2;
        const int band = weight ? 24 : 17, mid_y = y + dir * band / 2;
        // The second condition lets the first symbol through even when the load is too short for
        // it, so a short load stays visible. From xs = 100 to xe = 150 symbols stand at 108, 124
        // and 140, since the limit is 145.
        for (int x = xs + 8; x <= xe - 5 || x == xs + 8; x += 16) {
            if (weight) pxRotMask(x, mid_y, 6, 8, 13, 17, kWeight, 2);
            else pxRotMask(x, mid_y, 7, 7, 15, 15, kTemperature, 2);
            if (xe - xs < 16) break;
        }
        const TagPlace t = Line_Tag_Place(c, y, dir);
        Draw_LoadCase_Tag(t.x, t.y, c->lastfall, t.align);
        pxFgc(old);
        return;
    }
    if (family == 3) {
        // its lines lie on the load side of the lane line, as every load's
        // ordinate lines do (and as its pick area takes it), clear of the
        // beam's support letters and the view's caption on the other side
        const int b0 = y - dir * d[4], b1 = y - dir * d[6];
        pxRotLine(xs, b0, xe, b0);
        pxRotLine(xs, b1, xe, b1);
        pxRotLine(xs, b0, xs, b1);
        pxRotLine(xe, b0, xe, b1);
        // A box set off from the lane line is tied to it at both ends. With no offset these
        // strokes would have no length.
        if (d[4] != 0) {
            pxRotLine(xs, y, xs, b0);
            pxRotLine(xe, y, xe, b0);
        }
        // The chevrons run along the beam and show the sign: they point to larger x for a value of
        // zero or more, to smaller x for a negative one.
        const int mid = (b0 + b1) / 2, s = c->start_value >= 0 ? 1 : -1;
        for (int x = xs + 7; x < xe - 3; x += 14) {
            pxRotLine(x - 3 * s, mid - 3, x + 2 * s, mid);
            pxRotLine(x + 2 * s, mid, x - 3 * s, mid + 3);
        }
        const TagPlace t = Line_Tag_Place(c, y, dir);
        Draw_LoadCase_Tag(t.x, t.y, c->lastfall, t.align);
        pxFgc(old);
        return;
    }
    const int h0 = -d[5], h1 = -d[6];   // ordinate heights
    // A load whose ends fall on the same pixel gets no ordinates, only its tag.
    if (xs != xe) {
        // rising, constant and falling parts of a trapezoid; else linear
        const int pa = (c->extent & 0xFF) == 4 ? d[2] : xs, pb = (c->extent & 0xFF) == 4 ? d[3] : xe;
        // Height of the outline above pixel x. A trapezoid rises from 0 at xs to the larger height
        // at pa and falls back to 0 from pb to xe: with xs = 100, pa = 140 and height 40, x = 120
        // gives 20. Any other shape is linear, so heights 10 and 30 give 20 halfway.
        auto height_at = [&](int x) {
            if ((c->extent & 0xFF) == 4) {
                const int hmax = h0 > h1 ? h0 : h1;
                // The test pa > xs guards the division when the load has no rising part; the
                // height is then full from the first pixel. The next line does the same for the
                // falling part.
                if (x < pa && pa > xs) return int(std::lround(double(hmax) * (x - xs) / (pa - xs)));
                if (x > pb && xe > pb) return int(std::lround(double(hmax) * (xe - x) / (xe - pb)));
                return hmax;
            }
            return xe == xs ? h0 : int(std::lround(h0 + double(h1 - h0) * (x - xs) / (xe - xs)));
        };
        for (int x = xs; x <= xe; x += 5) {
            const int h = height_at(x);
            // Where the outline touches the lane line there is nothing to draw, and an arrow head
            // there would look like a load.
            if (h <= 0) continue;
            pxRotLine(x, y, x, y + dir * h);
            // A head is 4 pixels long, so ordinates of 6 pixels or less stay plain strokes.
            if (h > 6) Arrow_Head(x, y, dir);
        }
        pxRotLine(xs, y, xe, y);
        // The slopes of a trapezoid start and end on the lane line, so it needs no end strokes; a
        // linear load is closed by a vertical at each end.
        if ((c->extent & 0xFF) == 4) {
            pxRotLine(xs, y, pa, y + dir * height_at(pa));
            pxRotLine(pa, y + dir * height_at(pa), pb, y + dir * height_at(pb));
            pxRotLine(pb, y + dir * height_at(pb), xe, y);
        } else {
            pxRotLine(xs, y + dir * h0, xe, y + dir * h1);
            pxRotLine(xs, y, xs, y + dir * h0);
            pxRotLine(xe, y, xe, y + dir * h1);
        }
    }
    const TagPlace t = Line_Tag_Place(c, y, dir);
    Draw_LoadCase_Tag(t.x, t.y, c->lastfall, t.align);
    pxFgc(old);
}

// Bit 0 of d[7] is the side chosen by the layout: set gives dir = +1, clear gives -1. The same bit
// steers LLoad_Symbol_Offset, so base and direction agree.
int LLoad_Base(const LineLoad *c, const LanePlace &p, int *dir) {
    *dir = (c->draw_state[7] & 1) ? 1 : -1;
    return LLoad_Symbol_Offset(c, p.y, p.up, p.down, p.flags);
}

// Mode 0 draws into the system panel with the colour of the master's activity. Modes 1 and 2 draw
// into the result panel in blue and keep only the copies whose load case or action is the owner;
// the pointers themselves are compared. The shared current row is moved along and stays on the
// last row afterwards.
void Draw_Line_Copies(int mask, int mode, const void *owner) {
    const int rows = Lane_Row_Count();
    for (int r = 0; r < rows; ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
            // One common bit is enough. Level 2, for example, passes mask 7 but neither 5 nor 13.
            if (!(c->draw_level & mask)) continue;
            if (mode == 1 && c->lastfall != owner) continue;
            if (mode == 2 && c->einwirkung != owner) continue;
            int dir;
            const int y = LLoad_Base(c, Place(c->draw_slot, c->lastfall, mode ? 1 : 0), &dir);
            LLoad_Draw(c, y, mode ? Beam_Colours().blue : Load_Colour(Master_L(c)->activity), dir);
        }
    }
}

// ---- point loads ----------------------------------------------------------

void SLoad_Draw(PointLoad *c, int y, int colour) {
    // Two layouts share draw_state. Families 2 and 3 lie along the beam, with d[2] as offset from
    // the lane line and d[3] as signed length; the others stand across it, with -d[3] as height.
    // Bits of d[4]: 1 is the side, 2 the reversed symbol, 4 the sense of the moment.
    const int family = Family_P(c);
    const int *d = c->draw_state;
    const int x = d[0];
    const int old = pxFgc(colour);
    const int dir = (d[4] & 1) ? 1 : -1;
    if (family != 2 && family != 3) {
        int end = y;
        if (family == 1) {
            const int yy = y + dir * (1 + (c->force < 0 ? 13 : 0));
            pxRotAlignMask(x, yy, 10, dir < 0 ? 14 : 0, 20, 15, kDeformation, 3, (d[4] & 2) ? 0x200 : 0);
            end = y + dir * 16;
        } else {
            // With neither force nor moment even the tag is left out, but the colour still has to
            // go back.
            if (c->force == 0 && c->moment == 0) {
                pxFgc(old);
                return;
            }
            const int n = -d[3];
            if (c->force != 0) {
                const int far = y + dir * n;
                pxRotLine(x, y, x, far);
                pxRotLine(x - 1, y, x - 1, far);
                // The tip sits on the lane line and the head opens towards the load side; bit 2
                // would move the tip to the far end. The layout sets that bit for family 1 only.
                const int tip = (d[4] & 2) ? far : y, back = (d[4] & 2) ? -dir : dir;
                for (int k = 0; k < 7; ++k) pxRotLine(x - 3 + k, tip + back * (k < 3 ? 7 - k * 2 : k > 3 ? 1 + (k - 4) * 2 : 0), x - 3 + k, tip + back * 1);
                end = far;
            }
            if (c->moment != 0) {
                const int cy = y + dir * 10;
                const bool turn = (d[4] & 4) != 0;
                int px0 = x + 10, py0 = cy;
                // The moment is three quarters of a circle of radius 10, drawn as 12 chords of
                // 22.5 degrees each. It starts at the right, at x + 10, and turn reverses the
                // sense. The last point then carries the short stroke of the arrow head.
                for (int k = 1; k <= 12; ++k) {
                    const double a = (turn ? -1 : 1) * k * (1.5 * kPi / 12);
                    const int px1 = x + int(std::lround(10 * std::cos(a))), py1 = cy + int(std::lround(10 * std::sin(a)));
                    pxRotLine(px0, py0, px1, py1);
                    px0 = px1, py0 = py1;
                }
                pxRotLine(px0, py0, px0 + 3, py0 + (turn ? -3 : 3));
                if (std::abs(n) < 20) end = y + dir * 20;
            }
        }
        Draw_LoadCase_Tag(x, end + dir * 10, c->lastfall, dir > 0 ? 202 : 226);
        pxFgc(old);
        return;
    }
    if (c->force == 0 && c->moment == 0) {
        pxFgc(old);
        return;
    }
    // A positive d[3] puts the tip at smaller x. With x = 300 and d[3] = 20 the tip is at 280, the
    // head strokes go back to 284 and the tag stands at 270, so text and arrow do not overlap.
    const int base = y + d[2], tip = x - d[3];
    // This stroke shows the eccentricity, joining the beam position on the lane line to the level
    // at which the force acts.
    if (d[2] != 0) pxRotLine(x, y, x, base);
    if (family == 2) {
        pxRotLine(x, base, tip, base);
        const int s = tip < x ? 1 : -1;
        pxRotLine(tip, base, tip + 4 * s, base - 3);
        pxRotLine(tip, base, tip + 4 * s, base + 3);
    } else {
        pxRotAlignMask(tip, base, 10, 7, 20, 15, kDeformation, 3, tip < x ? 0x500 : 0x400);
    }
    Draw_LoadCase_Tag(tip < x ? tip - 10 : tip + 10, base, c->lastfall, tip < x ? 212 : 209);
    pxFgc(old);
}

// Same filters and modes as Draw_Line_Copies. The difference lies in the offset: for point loads
// it is relative and is added to the lane line here.
void Draw_Point_Copies(int mask, int mode, const void *owner) {
    const int rows = Lane_Row_Count();
    for (int r = 0; r < rows; ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
            if (!(c->draw_level & mask)) continue;
            if (mode == 1 && c->lastfall != owner) continue;
            if (mode == 2 && c->einwirkung != owner) continue;
            const LanePlace p = Place(c->draw_slot, c->lastfall, mode ? 1 : 0);
            const int y = p.y + Get_Load_Symbol_Offset(c, p.flags, p.down, p.up);
            SLoad_Draw(c, y, mode ? Beam_Colours().blue : Load_Colour(Master_P(c)->activity));
        }
    }
}

// The selected list entry is read anew at each call; without the hook it is entry 0.
const void *Selected_LoadCase() {
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    return ClcBrel_Get_Loadcase(h.selected_result ? h.selected_result() : 0);
}
const void *Selected_Action() {
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    return ClcBrel_Get_Extremierung(h.selected_result ? h.selected_result() : 0);
}

void Tag_Rect(int x, int y, const void *lf, int align, int *l, int *r, int *t, int *b) {
    LoadCase_Tag_Box(x, y, lf, align, l, r, t, b);
}

}  // namespace

// ---- which part a lane shows ----------------------------------------------

int LLoad_View_Component(LineLoad *copy, const LineLoad *master, int view, int) {
    // The answer is 1 if the load has a part in this view and 0 if not. On 0, extent and the two
    // values of the copy keep what they held, so the caller must not use them. Position and
    // lengths are copied before that is decided.
    if (!copy || !master || !master->values) return 0;
    const LineLoadValues &v = *master->values;
    const int kind = v.kind;
    const double S = v.start[0], E = v.end[0];
    // The angle is held in degrees and turns the load's own axes into those of views 1 and 6.
    const double angle = v.start[10] * kPi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const double w1 = v.start[6], w2 = v.start[7];
    copy->x = master->x, copy->length = master->length, copy->a = master->a, copy->b = master->b;
    auto set = [&](int code, double a, double b) {
        copy->extent = code;
        copy->start_value = a;
        copy->end_value = b;
        return 1;
    };
    // Loads along the first of the two axes. S = 10 at 30 degrees gives -5 in view 1 and 8.66 in
    // view 6. A part whose factor is below 0.1, which is within about 5.7 degrees of the axis, is
    // dropped, so a nearly perpendicular load does not leave a sliver in the other view.
    if (kind >= 23 && kind <= 31) {
        const int code = kind == 27 ? 4 : 6;
        if (view == 1) return std::fabs(s) < 0.1 ? 0 : set(code, -S * s, -E * s);
        if (view == 6) return std::fabs(c) < 0.1 ? 0 : set(code, S * c, E * c);
        return 0;
    }
    // The same for the axis at right angles, so sine and cosine change places: S = 10 at 30
    // degrees gives 8.66 in view 1 and 5 in view 6.
    if (kind >= 32 && kind <= 40) {
        const int code = kind == 36 ? 4 : 6;
        if (view == 1) return std::fabs(c) < 0.1 ? 0 : set(code, S * c, E * c);
        if (view == 6) return std::fabs(s) < 0.1 ? 0 : set(code, S * s, E * s);
        return 0;
    }
    if (kind == 43 || kind == 44) {
        if (view != 1 && view != 6) return 0;
        // Here S is the mean and E the difference between the ends: S = 20 and E = 10 become 15 at
        // the start and 25 at the end. No lower limit applies, so both views get a part at any
        // angle.
        const double a = S - E / 2, b = S + E / 2;
        const bool z = kind == 43;
        if (view == 1) return set(0x200, z ? -a * s : a * c, z ? -b * s : b * c);
        return set(0x200, z ? a * c : a * s, z ? b * c : b * s);
    }
    // For family 3 the two value fields change meaning: start_value holds the mean of both ends
    // and end_value the offset from the axis, turned into the view. The layout reads end_value as
    // a length, so it must not be scaled as a load.
    if (kind == 41 || kind == 45) {
        if (view == 1) return set(0x300, (S + E) / 2, w1 * c - w2 * s);
        if (view == 6) return set(0x300, (S + E) / 2, w2 * c + w1 * s);
        return 0;
    }
    if (kind == 42) return view == 6 ? set(0x100, S, 0) : 0;
    if (kind == 20) return view == 0 ? set(0x100, S, 0) : 0;
    return 0;
}

int SLoad_View_Component(PointLoad *copy, const PointLoad *master, int view, int number) {
    // Called with number = 0, 1 and so on until the answer is not negative. Views other than 1 and
    // 6 show no point loads.
    if (!copy || !master || !master->values || (view != 1 && view != 6)) return 0;
    const PointLoadValues &v = *master->values;
    const double *q = v.values;
    const double angle = v.geometry[4] * kPi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const double w1 = v.geometry[0], w2 = v.geometry[1];
    copy->x = master->x;
    auto set = [&](int family, double force, double moment, int answer) {
        copy->draw_code = (copy->draw_code & 0xFF) | (family << 8);
        copy->force = force;
        copy->moment = moment;
        return answer;
    };
    const int kind = v.kind;
    // Maps the three kinds of one direction to the families 0, 1 and 4; the callers have already
    // checked that the kind is one of them.
    auto fam = [&](int k, int a, int b, int cc) { return k == a ? 0 : k == b ? 1 : k == cc ? 4 : -1; };
    if (kind == 7 || kind == 10 || kind == 16) {
        const int f = fam(kind, 7, 10, 16);
        if (number > 0) return 0;
        // The limit looks at the angle alone, so when the force part is dropped its moment goes
        // with it.
        if (view == 1) return std::fabs(s) < 0.1 ? 0 : set(f, -q[0] * s, -q[3] * s, 1);
        return std::fabs(c) < 0.1 ? 0 : set(f, q[0] * c, q[3] * c, 1);
    }
    if (kind == 8 || kind == 11 || kind == 17) {
        const int f = fam(kind, 8, 11, 17);
        if (number > 0) return 0;
        if (view == 1) return std::fabs(c) < 0.1 ? 0 : set(f, q[0] * c, q[3] * c, 1);
        return std::fabs(s) < 0.1 ? 0 : set(f, q[0] * s, q[3] * s, 1);
    }
    if (kind == 9 || kind == 12 || kind == 18) {
        if (number > 0) return 0;
        const int f = kind == 9 ? 2 : kind == 12 ? 3 : 5;
        // For the axial families the moment field carries the offset of the force from the axis in
        // this view, not a moment. Layout_Line_Load_Graphics turns it into pixels for families 2
        // and 3.
        return set(f, q[0], view == 1 ? w1 * c - w2 * s : w2 * c + w1 * s, 1);
    }
    // These kinds hold an axial and a transverse part in one load, so a lane needs two copies:
    // number 0 answers -1 to ask for the next call, number 1 answers 1 as the last.
    if (kind >= 20 && kind <= 22) {
        const int axial = kind == 20 ? 2 : kind == 21 ? 3 : 5, transverse = kind == 20 ? 0 : kind == 21 ? 1 : 4;
        if (number == 0) return set(axial, q[0], view == 1 ? w1 * c - w2 * s : w2 * c + w1 * s, -1);
        if (number == 1) {
            // The two transverse forces are turned as a vector: q[1] = 3 and q[2] = 4 at 90
            // degrees give -4 in view 1 and 3 in view 6.
            if (view == 1) return set(transverse, q[1] * c - q[2] * s, q[4] * s + q[5] * c, 1);
            return set(transverse, q[1] * s + q[2] * c, q[4] * c - q[5] * s, 1);
        }
        return 0;
    }
    return 0;
}

// ---- layout -----------------------------------------------------------------

double Load_Drawing_Scale(void) {
    // The lane copies are read below, so they have to be brought up to date first.
    Layout_System_View(2);
    double m = 0;
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        PtrArr *lines = Lane_Line_Loads(r), *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            const LineLoad *c = static_cast<const LineLoad *>(Get_PtrArr_Item(lines, i));
            const int f = Family_L(c);
            // Only families drawn with a height in proportion to their value count; symbols and
            // boxes have fixed sizes and would distort the scale.
            if (f == 0 || f == 5) m = std::fmax(m, std::fmax(std::fabs(c->start_value), std::fabs(c->end_value)));
        }
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            const PointLoad *c = static_cast<const PointLoad *>(Get_PtrArr_Item(points, i));
            const int f = Family_P(c);
            if (f == 0 || f == 2 || f == 6) m = std::fmax(m, std::fabs(c->force));
        }
    }
    // The largest value over all rows gets 50 units and the rest follow in proportion, so loads in
    // different lanes can be compared. A maximum of 25 gives a scale of 2, and a load of 10
    // becomes 20. With nothing to scale, 1 avoids a division by zero.
    return m == 0 ? 1.0 : 50.0 / m;
}

void Layout_Line_Load_Graphics(void) {
    // Without a beam length there is no mapping to pixels; draw_state is then left as it was.
    if (Get_Beam_Length() <= 0) return;
    // Taken once ahead of the loop, as it looks through every row and may rebuild the copies. The
    // lists are fetched only after it.
    const double Ls = Load_Drawing_Scale();
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        const bool reversed = Lane_Reversed(r);
        PtrArr *lines = Lane_Line_Loads(r), *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
            int *d = c->draw_state;
            const int f = Family_L(c);
            d[0] = Beam_X_To_Px(c->x);
            d[1] = Beam_X_To_Px(c->x + c->length);
            // The shoulders default to the ends; a trapezoid overwrites them below.
            d[2] = d[0], d[3] = d[1];
            int base = 0, flags = 0, h0 = 0, h1 = 0;
            if ((c->extent & 0xFF) == 4) {
                d[2] = Beam_X_To_Px(c->x + c->a);
                d[3] = Beam_X_To_Px(c->x + c->length - c->b);
            }
            if (f == 3) {
                base = int(Length_To_Px(c->end_value) * Drawing_Scale_Factor(0)) - 8;
                h0 = h1 = 16;
                // The side follows the sign, and a mirrored row turns it round. The same
                // comparison decides it for the ordinate loads further down.
                if ((c->end_value < 0) != reversed) flags |= 1;
            } else if (f == 1 || f == 6 || f == 2) {
                h0 = h1 = f == 2 ? 17 : 24;
                if (reversed) flags = 1;
            } else {
                const double F = Drawing_Scale_Factor(2) * Ls;
                // Small loads are raised to 5 units so they stay visible, but a true zero stays 0
                // so that a triangle still ends on the lane line. With F = 2, a value of 1 gives 2
                // and is raised to 5.
                h0 = c->start_value != 0 ? Device_Px(std::fmax(F * std::fabs(c->start_value), 5)) : 0;
                h1 = c->end_value != 0 ? Device_Px(std::fmax(F * std::fabs(c->end_value), 5)) : 0;
                // The sum of both ends picks one side for the whole load, since the heights are
                // magnitudes and cannot change side along the way.
                if ((c->start_value + c->end_value < 0) != reversed) flags |= 1;
            }
            d[4] = base;
            d[5] = base - h0;
            d[6] = base - h1;
            d[7] = flags;
        }
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
            int *d = c->draw_state;
            const int f = Family_P(c);
            const bool w = !reversed;
            const double g = Drawing_Scale_Factor(1) * Ls;
            d[0] = Beam_X_To_Px(c->x);
            d[1] = d[2] = d[3] = d[4] = 0;
            if (f != 2 && f != 3) {
                if (f == 1) {
                    d[1] = 16;
                    d[3] = -15;
                    // For family 1 the side comes from the row alone and the sign only sets bit 2,
                    // which flips the symbol. In a mirrored row both the side and the meaning of
                    // the sign are reversed.
                    if (w) d[4] = 1 | (c->force < 0 ? 2 : 0);
                    else d[4] = c->force >= 0 ? 2 : 0;
                } else {
                    int n = 0;
                    if (c->force != 0) {
                        d[1] = 10;
                        n = Device_Px(std::fmax(g * std::fabs(c->force), 8));
                    }
                    if (c->moment != 0) {
                        d[1] = 24;
                        // The lane flag 0x2000 reverses the sense in which a positive moment is
                        // drawn. It is read from lane 0 of the row, with the slot again counted
                        // from 1.
                        const bool with = (Load_Lane_Flags(c->draw_slot - 1, 0) & 0x2000) != 0;
                        if ((c->moment < 0) != with) d[4] |= 4;
                        // The moment's circle is 20 pixels across, so the load takes at least that
                        // height, and the pick area with it.
                        if (n < 20) n = 20;
                    }
                    if ((c->force < 0) == w) d[4] |= 1;
                    d[3] = -n;
                }
            } else {
                const int px = int(Drawing_Scale_Factor(0) * Length_To_Px(c->moment));
                d[2] = c->moment < 0 ? -px : px;
                if (reversed) d[4] |= 1;
                if (f == 2) {
                    d[1] = 10;
                    double A = g * c->force;
                    // The minimum of 8 is applied on each side of zero so that the sign, and with
                    // it the direction, survives: a scaled 2 becomes 8 and a scaled -2 becomes -8.
                    if (c->force > 0 && A < 8) A = 8;
                    if (c->force < 0 && A > -8) A = -8;
                    d[3] = c->force == 0 ? 0 : int(A);
                } else {
                    d[1] = 16;
                    d[3] = c->force > 0 ? -15 : c->force < 0 ? 15 : 0;
                }
            }
        }
    }
}

// Either callback may be null to skip that sort of load. A callback that answers 0 ends the whole
// walk with 0; otherwise the answer is 1. The current row is set before the calls and is not put
// back. Counts are read again at each step, so a callback that removes entries would make the walk
// skip some.
int Walk_Drawn_Loads(int (*line)(LineLoad *, int, void *), int (*point)(PointLoad *, int, void *), void *user,
                     int mask) {
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r), *points = Lane_Point_Loads(r);
        if (line)
            for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
                LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
                if ((c->draw_level & mask) && !line(c, r, user)) return 0;
            }
        if (point)
            for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
                PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
                if ((c->draw_level & mask) && !point(c, r, user)) return 0;
            }
    }
    return 1;
}

// Answers an absolute y, unlike Get_Load_Symbol_Offset. Self weight lies next to the lane,
// temperature beyond it and the other loads outermost. Bits 2 and 4 reserve the two symbol bands
// with 5 pixels of gap, and 0x4000 moves them to the other side. With y = 100, down = 4 and bits 2
// and 4 on the unswapped side, self weight starts at 96, temperature at 67 and an ordinary load at
// 45.
int LLoad_Symbol_Offset(const LineLoad *c, int y, int up, int down, int flags) {
    const int f = Family_L(c);
    const bool other = (c->draw_state[7] & 1) != 0;
    if (f == 3) return y;
    if (flags & 0x4000) {
        if (!other) return y - down - ((flags & 8) ? 5 + 25 : 0);
        if (f == 1 || f == 6) return y + up;
        if (f == 2) return y + up + ((flags & 2) ? 5 + 24 : 0);
        return y + up + ((flags & 4) ? 5 + 17 : 0) + ((flags & 2) ? 5 + 24 : 0);
    }
    if (other) return y + up + ((flags & 8) ? 5 + 25 : 0);
    if (f == 1 || f == 6) return y - down;
    if (f == 2) return y - down - ((flags & 2) ? 5 + 24 : 0);
    return y - down - ((flags & 4) ? 5 + 17 : 0) - ((flags & 2) ? 5 + 24 : 0);
}

// Answers a distance to add to the lane line, and takes down before up, the reverse of
// LLoad_Symbol_Offset; all are plain ints, so a swap goes unnoticed by the compiler. Up = 4 with
// flags 0x4006 and the side bit set gives 4 + 29 + 22 = 55 for an ordinary load.
int Get_Load_Symbol_Offset(const PointLoad *c, int flags, int down, int up) {
    const int f = Family_P(c);
    if (f == 2 || f == 3) return 0;
    const bool other = (c->draw_state[4] & 1) != 0;
    if (flags & 0x4000) {
        if (other) return f == 1 ? up : up + ((flags & 2) ? 5 + 24 : 0) + ((flags & 4) ? 5 + 17 : 0);
        return f != 1 && (flags & 8) ? -down - 5 - 25 : -down;
    }
    if (other) return f != 1 && (flags & 8) ? up + 5 + 25 : up;
    if (f == 1) return -down;
    return -down - ((flags & 2) ? 5 + 24 : 0) - ((flags & 4) ? 5 + 17 : 0);
}

// ---- drawing ----------------------------------------------------------------

void LLoads_Draw_All(void) { Draw_Line_Copies(5, 0, nullptr); }
// The masks differ between the result drawings: 7 admits level bit 2 and 13 admits bit 8 instead,
// while bits 1 and 4 pass in both.
void LLoads_Draw_For_LoadCase(void) { Draw_Line_Copies(7, 1, Selected_LoadCase()); }
void LLoads_Draw_For_Action(void) { Draw_Line_Copies(13, 2, Selected_Action()); }
void SLoads_Draw_All(void) { Draw_Point_Copies(5, 0, nullptr); }
void SLoads_Draw_For_LoadCase(void) { Draw_Point_Copies(7, 1, Selected_LoadCase()); }
void SLoads_Draw_For_Action(void) { Draw_Point_Copies(13, 2, Selected_Action()); }

// Paints over what is already there, without erasing or a new layout, so it suits a change of
// colour but not of position or size. Only copies at exactly level 5 are taken, stricter than the
// mask test of the full drawing.
void LLoad_Redraw_Copies(const LineLoad *master) {
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
            if (c->master != master || c->draw_level != 5) continue;
            int dir;
            const int y = LLoad_Base(c, Place(c->draw_slot, c->lastfall, 0), &dir);
            LLoad_Draw(c, y, Load_Colour(master->activity), dir);
        }
    }
}

void SLoad_Redraw_Copies(const PointLoad *master) {
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
            if (c->master != master || c->draw_level != 5) continue;
            const LanePlace p = Place(c->draw_slot, c->lastfall, 0);
            SLoad_Draw(c, p.y + Get_Load_Symbol_Offset(c, p.flags, p.down, p.up), Load_Colour(master->activity));
        }
    }
}

// ---- pick areas -------------------------------------------------------------

void LLoads_Add_Pick_Areas(void) {
    // Old handles and pick areas go first, so a repeated call does not pile them up. Base,
    // direction and tag place come from the functions the drawing uses, which keeps the areas on
    // top of what is seen.
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
            if (c->draw_level != 5) continue;
            Release_Handle_Now(&c->body_mouse);
            Release_Handle_Now(&c->tag_mouse);
            Remove_Pick_Area(c->body_pick);
            Remove_Pick_Area(c->tag_pick);
            int dir;
            const int y = LLoad_Base(c, Place(c->draw_slot, c->lastfall, 0), &dir);
            // The ordinates are negative, so the smaller one is the higher: -20 and -35 give 35.
            const int h = -(c->draw_state[5] < c->draw_state[6] ? c->draw_state[5] : c->draw_state[6]);
            const int f = Family_L(c);
            const int reach = f == 1 || f == 6 ? 24 : f == 2 ? 17 : h;
            int l, rr, t, b;
            const TagPlace tag = Line_Tag_Place(c, y, dir);
            Tag_Rect(tag.x, tag.y, c->lastfall, tag.align, &l, &rr, &t, &b);
            Add_Pick_Area(PICK_LLOAD_TAG, c, l, t, rr, b, 0);
            c->tag_mouse = Add_Mouse_Area_In_View(0, l, t, rr, b);
            const int x0 = c->draw_state[0] - 2, x1 = c->draw_state[1] + 2;
            // Two pixels of margin make thin loads easier to hit. With dir = -1 the corners come
            // in falling order, for example 202 and 163 for y = 200 and a reach of 35.
            const int y0 = y - dir * 2, y1 = y + dir * (reach + 2);
            Add_Pick_Area(PICK_LLOAD_BODY, c, x0, y0, x1, y1, 0);
            c->body_mouse = Add_Mouse_Area_In_View(0, x0, y0, x1, y1);
        }
    }
}

// Removes the pick areas only; the mouse handles stay in the copies until the next
// LLoads_Add_Pick_Areas releases them.
void LLoads_Free_Pick_Areas(void) {
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        PtrArr *lines = Lane_Line_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            LineLoad *c = static_cast<LineLoad *>(Get_PtrArr_Item(lines, i));
            if (c->draw_level != 5) continue;
            Remove_Pick_Area(c->body_pick);
            Remove_Pick_Area(c->tag_pick);
        }
    }
}

void SLoads_Add_Pick_Areas(void) {
    // Runs like the line load version, but the place of the tag is worked out here a second time,
    // so a change to the tags in SLoad_Draw has to be repeated below.
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
            if (c->draw_level != 5) continue;
            Release_Handle_Now(&c->body_mouse);
            Release_Handle_Now(&c->tag_mouse);
            Remove_Pick_Area(c->body_pick);
            Remove_Pick_Area(c->tag_pick);
            const LanePlace p = Place(c->draw_slot, c->lastfall, 0);
            const int y = p.y + Get_Load_Symbol_Offset(c, p.flags, p.down, p.up);
            const int *d = c->draw_state;
            // Half the symbol width from the layout, 12 for a moment's 24, or 5 when no width was
            // set, so the area never shrinks to a line.
            const int f = Family_P(c), half = d[1] / 2 > 0 ? d[1] / 2 : 5;
            int x0, y0, x1, y1, tx, ty, align;
            if (f != 2 && f != 3) {
                const int dir = (d[4] & 1) ? 1 : -1, n = -d[3] > 0 ? -d[3] : 16;
                x0 = d[0] - half - 2, x1 = d[0] + half + 2, y0 = y - dir * 2, y1 = y + dir * (n + 2);
                tx = d[0], ty = y + dir * (n + 10), align = dir > 0 ? 202 : 226;
            } else {
                const int base = y + d[2], tip = d[0] - d[3];
                // The tip may lie on either side of the load position, so the ends are sorted
                // before the margin is added.
                x0 = (tip < d[0] ? tip : d[0]) - 2, x1 = (tip < d[0] ? d[0] : tip) + 2;
                y0 = base - half - 2, y1 = base + half + 2;
                tx = tip < d[0] ? tip - 10 : tip + 10, ty = base, align = tip < d[0] ? 212 : 209;
            }
            int l, rr, t, b;
            Tag_Rect(tx, ty, c->lastfall, align, &l, &rr, &t, &b);
            Add_Pick_Area(PICK_SLOAD_TAG, c, l, t, rr, b, 0);
            c->tag_mouse = Add_Mouse_Area_In_View(0, l, t, rr, b);
            Add_Pick_Area(PICK_SLOAD_BODY, c, x0, y0, x1, y1, 0);
            c->body_mouse = Add_Mouse_Area_In_View(0, x0, y0, x1, y1);
        }
    }
}

void SLoads_Free_Pick_Areas(void) {
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        PtrArr *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            PointLoad *c = static_cast<PointLoad *>(Get_PtrArr_Item(points, i));
            if (c->draw_level != 5) continue;
            Remove_Pick_Area(c->body_pick);
            Remove_Pick_Area(c->tag_pick);
        }
    }
}

// ---- tags -------------------------------------------------------------------

void Format_LoadCase_Tag(const void *lastfall, char *text) {
    // The caller's buffer must hold 64 characters, as every formatted branch may fill that much
    // including the end mark.
    const Lastfall *L = static_cast<const Lastfall *>(lastfall);
    if (!L) {
        std::strcpy(text, "?");
        return;
    }
    if (Is_Imperfection_Case(L)) {
        std::snprintf(text, 64, "I%d", Imperfection_Case_Number(L));
        return;
    }
    const int kind = Get_Lastfall_Kind(L), n = L->header.number;
    // Kinds 30 to 55 map to the letters A to Z: kind 30 with number 3 gives A3, and kind 56 gives
    // A3 as well, so the tag alone does not tell these two apart. A name is cut to 63 characters
    // to fit, and a missing one gives an empty tag.
    if (kind == 0) std::snprintf(text, 64, "#%d", n);
    else if (kind == 1 || kind == 99) std::snprintf(text, 64, "%d", n);
    else if (kind >= 30 && kind <= 55) std::snprintf(text, 64, "%c%d", char(kind + 35), n);
    else if (kind == 56) std::snprintf(text, 64, "A%d", n);
    else if (kind == 98) std::snprintf(text, 64, "%.63s", L->header.name ? L->header.name : "");
    else std::snprintf(text, 64, "?%d", n);
}

void Draw_LoadCase_Tag(int x, int y, const void *lastfall, int align) {
    char text[64];
    Tag_Text(lastfall, text);
    Draw_Rotated_Text(x, y, kTagFont, Beam_Colours().black, align, text, 1);
}

void LoadCase_Tag_Box(int x, int y, const void *lastfall, int align, int *left, int *right, int *top,
                      int *bottom) {
    // Without a load case the box shrinks to the point itself, with no margin.
    if (!lastfall) {
        *left = *right = x;
        *top = *bottom = y;
        return;
    }
    char text[64];
    Tag_Text(lastfall, text);
    // The text is measured between this call and Push_RFont; measuring outside the pair would not
    // be tied to the tag font.
    Pop_RFont(kTagFont);
    int bx0, by0, bx1, by1;
    const int w = pxQTxX(text, -1, &bx0, &by0, &bx1, &by1);
    Push_RFont();
    const int h = by1 - by0;
    const TextPlacement p = Decode_Text_Align(align);
    // The anchor is the start, the middle or the end of the text. At x = 100 and a width of 30,
    // centred text starts at 85, and with the margin of 4 the box runs from 81 to 119.
    const int l = p.h == 0 ? x : p.h == 1 ? x - w / 2 : x - w;
    const int t = p.v == 0 ? y : p.v == 1 ? y - h / 2 : y - h;
    *left = l - 4, *right = l + w + 4, *top = t - 4, *bottom = t + h + 4;
}
