// sketch.cpp - the cross-section sketch of the section editor: its transform
// (module state from one sketch to the next), the drawing of the axes, the
// cross-section and the spring symbols.
#include "brellib/system/sketch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Fits a cross-section into a screen rectangle and draws its axes, outline and spring symbols
// there. Draw_Cross_Section_Sketch first sets the scale and offset in the shared state g_t, then
// the rotation and origin for the sketched position, and only then draws, because the section's
// draw slot and the spring symbols convert their points through g_t. The conversion functions read
// the same state afterwards, so they answer for the sketch drawn last. Before any sketch they work
// with an identity mapping.
constexpr double kPi = 3.14159265358979323846;

// A section point goes through two steps: origin added and rotated by cos_a and sin_a, then scaled
// and offset to pixels. The forward and inverse factors must be changed together, or reading a
// pixel back no longer gives the point that was drawn there.
struct Transform {
    float sx = 1, sy = 1, ox = 0, oy = 0;      // pixel = coordinate * s + o
    float isx = 1, isy = 1, iox = 0, ioy = 0;  // coordinate = pixel * s' + o'
    float cos_a = 1, sin_a = 0;
    float origin_y = 0, origin_z = 0;
} g_t;

struct Colours {
    bool ready = false;
    int frame, ruler1, ruler2, axis;
    int cyan, red, yellow, dark_cyan, dark_red, white;
} g_c;

void look_up_colours() {
    // The palette indexes are looked up once; ready is set last and later sketches reuse them.
    if (g_c.ready) return;
    g_c.frame = Nearest_Color_Index(68, 68, 68);
    g_c.ruler1 = Nearest_Color_Index(128, 128, 128);
    g_c.ruler2 = Nearest_Color_Index(192, 192, 192);
    g_c.axis = Nearest_Color_Index(114, 114, 114);
    g_c.cyan = Nearest_Color_Index(0, 255, 255);
    g_c.red = Nearest_Color_Index(255, 0, 0);
    g_c.yellow = Nearest_Color_Index(255, 255, 0);
    g_c.dark_cyan = Nearest_Color_Index(0, 145, 145);
    g_c.dark_red = Nearest_Color_Index(145, 0, 0);
    g_c.white = Nearest_Color_Index(255, 255, 255);
    g_c.ready = true;
}

// One point of a symbol path in symbol units: code 0 moves, 1 draws a
// line, 2 an arc of radius r (in widths) from the previous point.
struct PathPoint {
    // r matters only for code 2. Arcs are worked out in symbol units before scaling, so they stay
    // circular only when width and height are equal.
    float x, y, r;
    int code;
};

const PathPoint kStar[] = {{-0.5f, 0, 0, 0},       {0.5f, 0, 0, 1},         {0, -0.5f, 0, 0},
                           {0, 0.5f, 0, 1},        {-0.35f, -0.35f, 0, 0},  {0.35f, 0.35f, 0, 1},
                           {-0.35f, 0.35f, 0, 0},  {0.35f, -0.35f, 0, 1}};
const PathPoint kZigzag[] = {{0, 0, 0, 0},         {0.2f, 0, 0, 1},      {0.3f, 0.2f, 0, 1},
                             {0.4f, -0.2f, 0, 1},  {0.5f, 0.2f, 0, 1},   {0.6f, -0.2f, 0, 1},
                             {0.7f, 0.2f, 0, 1},   {0.8f, -0.2f, 0, 1},  {0.85f, 0, 0, 1},
                             {1, 0, 0, 1},         {1, 0.15f, 0, 0},     {1, -0.15f, 0, 1}};
// The circle is two half arcs of radius 0.4, from -0.4 to 0.4 and back, followed by three small
// arrow heads on its rim.
const PathPoint kCircle[] = {{-0.4f, 0, 0, 0},      {0.4f, 0, 0.4f, 2},    {-0.4f, 0, 0.4f, 2},
                             {-0.5f, 0.1f, 0, 0},   {-0.4f, 0, 0, 1},      {-0.3f, 0.1f, 0, 1},
                             {0.5f, -0.1f, 0, 0},   {0.4f, 0, 0, 1},       {0.3f, -0.1f, 0, 1},
                             {-0.1f, -0.5f, 0, 0},  {0, -0.4f, 0, 1},      {-0.1f, -0.3f, 0, 1},
                             {0.1f, 0.5f, 0, 0},    {0, 0.4f, 0, 1},       {0.1f, 0.3f, 0, 1}};
const PathPoint kArrow[] = {{0, 0, 0, 0},          {1, 0, 0, 1},          {0.55f, 0.2f, 0, 0},
                            {0.75f, 0, 0, 1},      {0.55f, -0.2f, 0, 1},  {0.8f, 0.2f, 0, 0},
                            {1, 0, 0, 1},          {0.8f, -0.2f, 0, 1}};
const PathPoint kBrackets[] = {
    {0.2f, 0.5f, 0, 0},   {0.5f, 0.2f, 0, 1},   {0.5f, 0.5f, 0, 0},   {0.2f, 0.2f, 0, 1},
    {-0.2f, 0.5f, 0, 0},  {-0.5f, 0.2f, 0, 1},  {-0.5f, 0.5f, 0, 0},  {-0.2f, 0.2f, 0, 1},
    {0.2f, -0.5f, 0, 0},  {0.5f, -0.2f, 0, 1},  {0.5f, -0.5f, 0, 0},  {0.2f, -0.2f, 0, 1},
    {-0.2f, -0.5f, 0, 0}, {-0.5f, -0.2f, 0, 1}, {-0.5f, -0.5f, 0, 0}, {-0.2f, -0.2f, 0, 1}};

struct Path {
    const PathPoint *points;
    int count;
};

// Kinds 2 and 3 share one symbol, as do 5 and 6. An unknown kind gives a path with no points, for
// which draw_path draws nothing.
Path path_of(int kind) {
    switch (kind) {
    case 1: return {kStar, int(std::size(kStar))};
    case 2: case 3: return {kZigzag, int(std::size(kZigzag))};
    case 4: return {kCircle, int(std::size(kCircle))};
    case 5: case 6: return {kArrow, int(std::size(kArrow))};
    case 7: return {kBrackets, int(std::size(kBrackets))};
    default: return {nullptr, 0};
    }
}

// Places a point given in symbol units: scaled, turned by the direction
// and moved to the attachment point, then mapped to pixels.
struct Placer {
    // ay, az is the attachment point in section coordinates and dy, dz a unit vector; width scales
    // along that direction, height across it.
    double ay, az, dy, dz, width, height;
    void operator()(double x, double y, int *column, int *row) const {
        const double px = x * width, py = y * height;
        // With direction (0, 1) and width and height 10, the symbol point (1, 0.2) becomes px =
        // 10, py = 2 and lands at (ay - 2, az + 10).
        const double u = ay + px * dy - py * dz;
        const double v = az + px * dz + py * dy;
        Sketch_Point_To_Px(float(u), float(v), column, row);
    }
};

// Draws the path once, shifted by (sx, sy) pixels.
void draw_path(const Path &p, const Placer &place, int sx, int sy) {
    // The previous point is kept twice: in pixels, so that joined lines share their end exactly,
    // and in symbol units for the arc geometry.
    int lx = 0, ly = 0;
    double px = 0, py = 0;
    for (int i = 0; i < p.count; ++i) {
        const PathPoint &q = p.points[i];
        int cx, cy;
        place(q.x, q.y, &cx, &cy);
        if (q.code == 1) {
            pxLine(lx + sx, ly + sy, cx + sx, cy + sy);
        } else if (q.code == 2) {
            // Arc from the previous point counter-clockwise, its centre on
            // the left of the chord at the distance the radius leaves.
            const double r = q.r;
            const double mx = (px + q.x) / 2, my = (py + q.y) / 2;
            const double c = std::hypot(q.x - px, q.y - py);
            // A chord longer than the diameter would make the root negative; the centre then falls
            // on the chord's midpoint, and rad below becomes half the chord, so the arc still
            // meets both ends.
            const double h = r * r - c * c / 4 > 0 ? std::sqrt(r * r - c * c / 4) : 0.0;
            const double nx = c > 0 ? -(q.y - py) / c : 0, ny = c > 0 ? (q.x - px) / c : 0;
            const double ox = mx + h * nx, oy = my + h * ny;
            double a0 = std::atan2(py - oy, px - ox), a1 = std::atan2(q.y - oy, q.x - ox);
            double sweep = a1 - a0;
            // Brings the sweep into the range above 0 up to a full turn. The first half of the
            // circle runs from pi to 0, a difference of -pi, which becomes +pi.
            if (sweep <= 0) sweep += 2 * kPi;
            // Ten pieces per half turn, so each covers about 18 degrees; a very short arc still
            // gets one.
            int pieces = std::max(1, int(std::fabs(sweep) * 10 / kPi));
            const double rad = std::hypot(px - ox, py - oy);
            int ax = lx, ay = ly;
            for (int k = 1; k <= pieces; ++k) {
                const double a = a0 + sweep * k / pieces;
                int bx, by;
                place(ox + rad * std::cos(a), oy + rad * std::sin(a), &bx, &by);
                pxLine(ax + sx, ay + sy, bx + sx, by + sy);
                ax = bx;
                ay = by;
            }
        }
        lx = cx;
        ly = cy;
        px = q.x;
        py = q.y;
    }
}

int count_of(const PtrArr *list) { return list ? Get_PtrArr_Count(list) : 0; }

void widen(double &lo, double &hi, double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

}  // namespace

// These four skip the section's rotation and origin, so they work in the beam system, in which the
// axes are drawn.
int Sketch_Y_To_Px(float y) { return Device_Px(y * g_t.sx + g_t.ox); }
int Sketch_Z_To_Px(float z) { return Device_Px(z * g_t.sy + g_t.oy); }
double Sketch_Px_To_Y(int column) { return column * g_t.isx + g_t.iox; }
double Sketch_Px_To_Z(int row) { return row * g_t.isy + g_t.ioy; }

void Sketch_Point_To_Px(float y, float z, int *column, int *row) {
    // The origin is added before the rotation, so the section turns about the beam axis and not
    // about its own zero point. Either output may be null.
    const float h = y + g_t.origin_y, l = z + g_t.origin_z;
    if (column) *column = Device_Px((h * g_t.cos_a - l * g_t.sin_a) * g_t.sx + g_t.ox);
    if (row) *row = Device_Px((h * g_t.sin_a + l * g_t.cos_a) * g_t.sy + g_t.oy);
}

void Sketch_Px_To_Point(int column, int row, float *y, float *z) {
    // Undoes the steps in reverse: pixels to beam coordinates, then the opposite rotation, then
    // the origin subtracted. For a quarter turn (cos 0, sin 1) the forward step makes (-l, h) of
    // (h, l), and this one returns h and l.
    const float Y = column * g_t.isx + g_t.iox, Z = row * g_t.isy + g_t.ioy;
    if (y) *y = Z * g_t.sin_a - g_t.origin_y + Y * g_t.cos_a;
    if (z) *z = Z * g_t.cos_a - g_t.origin_z - Y * g_t.sin_a;
}

void Draw_Spring_Symbol(const SectionData *data, const SpringEnd *end, int kind, double position,
                        double centre_y, double centre_z, double width, double height, int dark,
                        int light, int marker, int always) {
    if (!end || kind < 1 || kind > 7) return;
    double ay = 0, az = 0;
    SectionData_Local_Point(data, position, end->ref_y, end->y_offset, end->ref_z, end->z_offset,
                            &ay, &az);
    const double angle = Spring_Direction_Angle(kind, end->angle, 0.0);
    double dy = std::cos(angle), dz = std::sin(angle);
    // A negative dot product means the direction points towards the centre. With the point 5 cm on
    // the negative y side and direction (1, 0) it is -5, so the direction becomes (-1, 0). The
    // centre must be given in the same section coordinates as the attachment point.
    if (dy * (ay - centre_y) + dz * (az - centre_z) < 0) {
        dy = -dy;
        dz = -dz;
    }
    // These symbols are as high as they are wide; for kind 4 this keeps the arcs circular.
    if (kind == 1 || kind == 4 || kind == 7) height = width;
    const int old = pxQFgc();
    if (end->value != 0.0 || always) {
        Path p = path_of(kind);
        Placer place{ay, az, dy, dz, width, height};
        pxFgc(dark);
        // Eight dark copies shifted by one pixel form an outline around the light path, which must
        // be drawn last to stay on top.
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy)
                if (sx || sy) draw_path(p, place, sx, sy);
        pxFgc(light);
        draw_path(p, place, 0, 0);
    }
    int cx, cy;
    Sketch_Point_To_Px(float(ay), float(az), &cx, &cy);
    // The marker comes after the symbol so that it covers the lines meeting at the attachment
    // point; the larger dark square leaves a rim around it.
    pxFgc(dark);
    pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
    pxFgc(marker);
    pxRect(cx - 1, cy - 1, cx + 1, cy + 1);
    pxFgc(old);
}

void Draw_Cross_Section_Sketch(const SectionData *data, const SpringSet *springs, double position,
                               int x0, int y0, int x1, int y1) {
    look_up_colours();
    int vx0, vy0, vx1, vy1;
    // Viewport and foreground colour are saved here and put back at the end, so the caller's
    // drawing state survives.
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    const int old = pxQFgc();
    pxFgc(g_c.frame);
    pxFrame(x0, y0, x1, y1);
    SectionValuesAtX a{}, e{};
    // Without values at both ends only the frame is drawn, and the transform of the previous
    // sketch stays in force.
    if (data && SectionData_Value_At(data, 0.0, nullptr, &a) &&
        SectionData_Value_At(data, 1.0, nullptr, &e)) {
        // The box of both ends' outlines, centroids and shear centres and
        // the system axis.
        double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
        // Taking both ends, whatever the position, keeps the scale unchanged while the position
        // moves along a haunched section. The ranges start at 0, so the system axis is inside the
        // box.
        for (const SectionValuesAtX *v : {&a, &e}) {
            for (double y : {v->y_min, v->y_max, v->y_s, v->y_m}) widen(ylo, yhi, y);
            for (double z : {v->z_min, v->z_max, v->z_s, v->z_m}) widen(zlo, zhi, z);
        }
        // The lower limit prevents a division by zero for an outline without extent.
        const double bw = std::max(yhi - ylo, 0.01), bh = std::max(zhi - zlo, 0.01);
        // Leaves 20 pixels at the left and top and 32 at the right and bottom. A rectangle of 352
        // by 252 pixels leaves 300 by 200; a section 30 wide and 50 high gives s = min(10, 4) = 4
        // pixels per cm.
        const double aw = x1 - x0 - 52, ah = y1 - y0 - 52;
        double s = std::min(aw / bw, ah / bh);
        // A rectangle smaller than the margins gives scale 0; the inverse factors below are then
        // set to 1 instead of dividing by it.
        if (s < 0) s = 0;
        // Negative because y runs to the left while pixel columns run to the right.
        g_t.sx = float(-s);
        g_t.sy = float(s);
        g_t.ox = float(x0 + 20 + aw / 2 + s * (ylo + yhi) / 2 + 0.0001);
        g_t.oy = float(y0 + 20 + ah / 2 - s * (zlo + zhi) / 2 + 0.0001);
        if (s != 0) {
            g_t.isx = float(-1 / s);
            g_t.isy = float(1 / s);
        } else {
            g_t.isx = g_t.isy = 1;
        }
        g_t.iox = -g_t.ox * g_t.isx;
        g_t.ioy = -g_t.oy * g_t.isy;
        // The whole cm that 100 pixels cover, which sizes the symbols independently of the
        // section: s = 4 gives 25, so u0 is 5 cm or 20 pixels.
        const double unit = s != 0 ? double(int(std::fabs(100 / s))) : 100.0;
        const double u0 = 0.2 * unit;

        // A temporary copy of the section at this position, used only for its angle and origin.
        // The transform is reset to no rotation first, so a failed copy does not leave the
        // previous sketch's values.
        SectionData piece{};
        g_t.cos_a = 1;
        g_t.sin_a = 0;
        g_t.origin_y = g_t.origin_z = 0;
        if (SectionData_Init_At(&piece, data, position, SECTDATA_COPY_NO_SPRINGS)) {
            g_t.cos_a = float(std::cos(piece.angle));
            g_t.sin_a = float(std::sin(piece.angle));
            g_t.origin_y = float(piece.origin_start[1]);
            g_t.origin_z = float(piece.origin_start[2]);
        }
        SectionData_Destroy(&piece);

        pxFgc(g_c.axis);
        // Drawn with the unrotated conversions, so the axes stay vertical and horizontal while the
        // section turns.
        const int ax = Sketch_Y_To_Px(0), az = Sketch_Z_To_Px(0);
        pxLine(ax, y0, ax, y1);
        pxLine(x0, az, x1, az);

        if (data->ops && data->ops->draw)
            data->ops->draw(data, position, s != 0 ? double(int(std::fabs(100 / s))) : 100.0,
                            Sketch_Point_To_Px, Sketch_Px_To_Point);

        if (springs) {
            // The range of zero length picks the springs at this position; the copy belongs to
            // this function and is destroyed below.
            if (SpringSet *here = SpringSet_Copy_Range(data, springs, position, position)) {
                float cy = 0, cz = 0;
                // The rectangle's centre is converted back to section coordinates, in which
                // Draw_Spring_Symbol compares it with the attachment points.
                Sketch_Px_To_Point((x0 + x1) / 2, (y0 + y1) / 2, &cy, &cz);
                for (int i = 0; i < count_of(here->hinge_springs); ++i) {
                    auto *h = static_cast<HingeSpring *>(Get_PtrArr_Item(here->hinge_springs, i));
                    // Generated hinges are left out. The others pass 1 as the last argument, so
                    // even a hinge of value 0 gets its full symbol.
                    if (h && !(h->side & HINGE_GENERATED))
                        Draw_Spring_Symbol(data, &h->end, h->kind, position, cy, cz, 1.3 * u0,
                                           1.6 * u0, g_c.dark_red, g_c.yellow, g_c.white, 1);
                }
                for (int i = 0; i < count_of(here->line_springs); ++i) {
                    auto *l = static_cast<LineSpring *>(Get_PtrArr_Item(here->line_springs, i));
                    if (l)
                        Draw_Spring_Symbol(data, &l->start, l->kind, position, cy, cz, u0, u0,
                                           g_c.dark_cyan, g_c.cyan, g_c.white, 0);
                }
                for (int i = 0; i < count_of(here->point_springs); ++i) {
                    auto *p = static_cast<PointSpring *>(Get_PtrArr_Item(here->point_springs, i));
                    if (p)
                        Draw_Spring_Symbol(data, &p->end, p->kind, position, cy, cz, 1.1 * u0,
                                           1.4 * u0, g_c.dark_red, g_c.red, g_c.white, 0);
                }
                SpringSet_Destroy(here);
            }
        }
    }
    pxFgc(old);
    pxView(vx0, vy0, vx1, vy1);
}

int Get_Sketch_Blue(void) {
    static int blue = -1;
    if (blue < 0) blue = Nearest_Color_Index(0, 0, 255);
    return blue;
}
