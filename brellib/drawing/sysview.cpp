// sysview.cpp - drawing of the system view and of the lane part of the
// load-case and action panels of the result window.
#include "brellib/drawing/sysview.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/load.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/loads/loadutil.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Draws stacked bands downwards from the top of a panel: y grows upwards, so a running top edge
// shrinks with every band placed. The system panel first lays out the beam views, stores their
// line heights in this array and hands the remaining top edge on as the action area top, from
// which lane lines are measured. The result panels borrow that shared top for their own rectangle
// and put it back afterwards. Full drawing writes pixel positions into the beam copies; the redraw
// functions reuse those positions, so a full drawing has to come first.
int g_line_y[DRAWN_VIEW_MAX];

// The line style goes back to 0 at the end so that later lines are not dotted as well. The
// foreground colour stays black, so a caller that needs another one sets it again.
void Dotted_Line(int x0, int x1, int y) {
    pxSULn(0x1111);
    pxSLn(1);
    pxFgc(Beam_Colours().black);
    pxRotLine(x0, y, x1, y);
    pxSLn(0);
}

// An inverse rotation can exchange the corners of a rectangle. Afterwards x0 is the left edge and
// y1 the upper one, which the layout code relies on.
void Normalise(int &x0, int &y0, int &x1, int &y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
}

// Label, sketch, ruler and axis cross of one lane band whose line is at y.
void Draw_Lane_Band(int x0, int row, int y, const BandSlot &b) {
    BandSettings s;
    Get_Lane_Band_Settings(row, 0, &s);
    const BeamColours &c = Beam_Colours();
    // With the label style flag the text goes 8 above the upper edge of the band; otherwise it
    // sits at the middle of the band's height. With 10 + 20 above and 4 + 6 below, the band runs
    // from y - 10 to y + 30 and the label lands at y + 10.
    if (b.flags & BAND_LABEL_STYLE)
        Draw_Rotated_Text(x0 + 5, y + b.inner_above + b.outer_above + 8, 0x1002, c.black, 209, s.label, 1);
    else
        Draw_Rotated_Text(x0 + Label_Offset_Left(), y + (b.outer_above + b.inner_above - b.inner_below - b.outer_below) / 2,
                          0x1002, c.black, 209, s.label, 1);
    if (s.flags & BAND_SKETCH)
        Draw_Section_Sketch(y, s.sketch_view, (s.flags & BAND_MIRRORED) != 0, Drawing_Scale_Factor(0));
    Draw_Beam_Ruler(y, (s.flags & BAND_MIRRORED) ? 0x200 : 0, s.ruler_flags);
    // The cross stays 2 inside the band at both ends, so neighbouring bands do not touch.
    Draw_Axis_Cross(System_X_Origin(), y - b.inner_below - b.outer_below + 2, Beam_X_To_Px(Get_Beam_Length()),
                    y + b.inner_above + b.outer_above - 2, s.axis_dx, s.axis_dy, s.axis_scale, s.axis_type,
                    s.axis_flags);
}

// Starts 4 below the upper edge of the title slot and moves up for the extra space the two flags
// stand for. With both set the title is 8 + 16 - 4 = 20 above that edge. The separator in
// Draw_System_Panel adds the same steps and so stays 8 above the title.
int Title_Y(const BandSlot &t, int line) {
    int y = line + t.inner_above + t.outer_above - 4;
    if (t.flags & 0x1000) y += 8;
    if (t.flags & 0x2000) y += 16;
    return y;
}

// Without an action the title falls back on the position n, counted from 1; with one, the action's
// own number is shown, which need not match its position. Text longer than the buffer is cut off
// by snprintf.
void Action_Title(const Einwirkung *e, int n, char *text, size_t size) {
    if (!e) {
        std::snprintf(text, size, "EINWIRKUNG %d", n + 1);
        return;
    }
    const int kind = e->header.type;
    const char *what = kind == 0 ? "st\x84ndig" : kind == 1 ? "ver\x84nderlich" : "?????";
    std::snprintf(text, size, "EINWIRKUNG %d: %s (%s, %d %s)", e->header.number,
                  e->header.name ? e->header.name : "", what, Count_Einwirkung_Lastfaelle(e), "Lastf\x84lle");
}

void Draw_Span_Copies(int view, int y, int side) {
    // A span reaches from one copy to the next, so the last copy, which is just the end node, is
    // left out: four nodes give three spans.
    for (BeamSection *c = View_First_Copy(view); c && c->next; c = c->next) {
        c->px_x0 = Beam_X_To_Px(c->x);
        c->px_x1 = Beam_X_To_Px(c->x + c->length);
        c->px_y = y;
        c->side_flags = side;
        // The activity is fetched from the original before drawing, since the copy may hold an
        // older state.
        if (c->source) c->span_activity = c->source->span_activity;
        Draw_Span_Line(c);
        // The previous mouse and pick areas go before new ones are registered; otherwise repeated
        // drawing would pile up areas at old positions.
        Release_Handle_Now(&c->span_mouse);
        Remove_Pick_Area(c->span_area);
        Add_Pick_Area(PICK_SPAN, c, c->px_x0, y - 5, c->px_x1, y + 5, 0);
        c->span_mouse = Add_Mouse_Area_In_View(0, c->px_x0, y - 5, c->px_x1, y + 5);
    }
}

void Draw_Node_Copies(int view, int y, int side) {
    for (BeamSection *c = View_First_Copy(view); c; c = c->next) {
        c->px_x0 = Beam_X_To_Px(c->x);
        // Draw_Span_Copies passes over the last copy, so its right end is set here to its own
        // position, giving it zero width.
        if (!c->next) c->px_x1 = c->px_x0;
        c->px_y = y;
        c->side_flags = side;
        if (c->source) c->node_activity = c->source->node_activity;
        Draw_Support_Symbol(c);
        Release_Handle_Now(&c->node_mouse);
        Remove_Pick_Area(c->node_area);
        Add_Pick_Area(PICK_NODE, c, c->px_x0 - 12, y - 20, c->px_x0 + 12, y + 20, 0);
        c->node_mouse = Add_Mouse_Area_In_View(0, c->px_x0 - 12, y - 20, c->px_x0 + 12, y + 20);
    }
}

void Title_Pick_Area(ActionExt *ext, int x, int y, const char *text) {
    if (!ext) return;
    Release_Handle_Now(&ext->mouse);
    Remove_Pick_Area(ext->pick);
    // The text must be measured in the font it was drawn with, 0x1002, or the clickable rectangle
    // would not fit the title. The font is released again before the areas are added.
    Pop_RFont(0x1002);
    int bx0, by0, bx1, by1;
    const int w = pxQTxX(text, -1, &bx0, &by0, &bx1, &by1);
    Push_RFont();
    // alignment 225: the text stands on the point, to its right
    const int x0 = x - 2, x1 = x + w + 2, y0 = y - (by1 - by0) - 2, y1 = y + 2;
    Add_Pick_Area(PICK_ACTION_TITLE, ext, x0, y0, x1, y1, 0);
    ext->mouse = Add_Mouse_Area_In_View(0, x0, y0, x1, y1);
}

void Lane_Panel(int x0, int y0, int x1, int y1, bool loadcase) {
    Install_System_Rotation();
    int a, b, c, d;
    pxInvRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
    Normalise(a, b, c, d);
    // The action area top is shared with the system panel. It is set to this panel's rectangle
    // while the bands and loads are drawn, and restored at the end so that the main view's lanes
    // keep their place.
    const int saved_top = Action_Area_Top();
    Set_Action_Area_Top(d - 4);
    const BeamColours &col = Beam_Colours();
    char title[300] = "";
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    // Without a hook the first result, number 0, is shown.
    const int result = h.selected_result ? h.selected_result() : 0;
    if (loadcase) {
        const Lastfall *lf = static_cast<const Lastfall *>(ClcBrel_Get_Loadcase(result));
        if (lf && Is_Imperfection_Case(lf)) {
            std::snprintf(title, sizeof title, "%s %d", "Imperfektion", Imperfection_Case_Number(lf));
            if (lf->header.name && *lf->header.name)
                std::snprintf(title + std::strlen(title), sizeof title - std::strlen(title), ": %s", lf->header.name);
        } else if (lf) {
            if (lf->einwirkung) std::snprintf(title, sizeof title, "EINWIRKUNG %d: ", lf->einwirkung->header.number);
            // The optional action prefix is already in the buffer; n is its length, and the
            // variants below append there with the size reduced by n. Without an action n is 0 and
            // the text starts at the front.
            const size_t n = std::strlen(title);
            const int kind = Get_Lastfall_Kind(lf);
            const char *name = lf->header.name ? lf->header.name : "";
            if (kind == 98) std::snprintf(title + n, sizeof title - n, "%s der st\x84ndigen Lasten", "Lastfall");
            else if (kind == 99) std::snprintf(title + n, sizeof title - n, "%s %d (%s)", "Lastfall", lf->header.number, name);
            else if (*name) std::snprintf(title + n, sizeof title - n, "%s %d: %s", "Lastfall", lf->header.number, name);
            else std::snprintf(title + n, sizeof title - n, "%s %d", "Lastfall", lf->header.number);
        }
    } else {
        const Einwirkung *e = ClcBrel_Get_Extremierung(result);
        if (e && (e->flags & EINWIRKUNG_IMPERFECTIONS)) std::snprintf(title, sizeof title, "IMPERFEKTIONEN");
        else if (e) std::snprintf(title, sizeof title, "EINWIRKUNG %d: %s", e->header.number, e->header.name ? e->header.name : "");
    }
    // Slot 0 belongs to the title, so lane row r uses slot r + 1.
    const BandSlot t = Result_Band_Slot(0);
    if (t.flags & 0x1000)
        Draw_Rotated_Text(a + 5, Title_Y(t, d - 4 + t.line_y), 0x1002, col.black, 225, title, 1);
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        const BandSlot s = Result_Band_Slot(r + 1);
        // A slot with no flags and no outer extents takes no room and is passed over, but it keeps
        // its index.
        if (!s.flags && !s.outer_above && !s.outer_below) continue;
        Set_Current_Lane_Row(r);
        Draw_Lane_Band(a, r, Action_Area_Top() + s.line_y, s);
    }
    // Loads are drawn after the bands and before the top is restored, while it still describes
    // this panel.
    if (loadcase) {
        LLoads_Draw_For_LoadCase();
        SLoads_Draw_For_LoadCase();
    } else {
        LLoads_Draw_For_Action();
        SLoads_Draw_For_Action();
    }
    Set_Action_Area_Top(saved_top);
}

}  // namespace

// A view number outside the array yields 0, as does a view that has not been drawn yet.
int System_View_Line_Y(int view) { return view >= 0 && view < DRAWN_VIEW_MAX ? g_line_y[view] : 0; }

int Draw_System_Panel(int x0, int y0, int x1, int y1) {
    Install_System_Rotation();
    const double scale = Drawing_Scale_Factor(0);
    Rebuild_System(2);
    Layout_System_View(2);
    // Without a usable scale no x position can be computed. The return comes after the rebuild and
    // layout but before any drawing or colour change, so there is nothing to restore.
    if (Get_Beam_Scale() <= 0) return 0;
    int a, b, c, d;
    pxInvRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
    Normalise(a, b, c, d);
    const BeamColours &col = Beam_Colours();
    const int old = pxFgc(col.black);
    int m = d - 4;
    if (Header_Style() & BAND_HEADER_STYLE) {
        Draw_Rotated_Text(a + 5, d - 4, 0x1002, col.black, 225, "SYSTEM", 1);
        m = d - 12;
    }
    for (int v = 0; v < System_View_Count(); ++v) {
        Set_Current_View(v);
        BandSettings s;
        Get_View_Band_Settings(v, &s);
        // inner is the extent below the beam line and e the one above. Without a sketch they are 0
        // and 21; with one they follow the section, but e never drops below 21.
        int lo = s.margin1, up = s.margin2, inner = 0, e = 21;
        if (s.flags & BAND_SKETCH) {
            inner = View_Negative_Extent(v);
            e = View_Positive_Extent(v) > 21 ? View_Positive_Extent(v) : 21;
        }
        if (up + lo + inner + e < s.min_height) {
            // Half of the missing height goes to each margin, rounded up so that the minimum is
            // reached. With margins of 10 each, inner 0, e 21 and a minimum of 100, pad is (59 +
            // 1) / 2 = 30 and the band becomes 101 high.
            const int pad = (s.min_height - inner - lo - up - e + 1) / 2;
            lo += pad;
            up += pad;
        }
        int lower = lo + inner, upper = e + up, ruler = e + 7, side = 0;
        Draw_Rotated_Text(a + 5, m - 8, 0x1002, col.black, 209, s.label, 1);
        m -= 16;
        // Mirroring exchanges the room above and below the line and moves the ruler underneath.
        // With lo 10, up 12, inner 5 and e 21, lower 15, upper 33 and ruler 28 become 33, 15 and
        // -28.
        if (s.flags & BAND_MIRRORED) {
            side = 2;
            ruler = -(e + 7);
            upper = lower;
            lower = e + up;
        }
        // From m = 500 the label strip leaves 484; with upper 33 the line is at 451, and with
        // lower 15 the next band starts at 451 - 15 - 8 = 428.
        const int y = m - upper;
        g_line_y[v] = y;
        if (s.flags & BAND_SKETCH) Draw_Section_Sketch(y, v, side == 2, 1.0);
        Draw_Span_Copies(v, y, side);
        Draw_Beam_Ruler(y + ruler, (s.flags & BAND_MIRRORED) ? 0x200 : 0, s.ruler_flags);
        // Nodes follow the spans and the ruler so that the support symbols lie on top of the beam
        // line.
        Draw_Node_Copies(v, y, side);
        Draw_Axis_Cross(System_X_Origin(), y - lower + 2, Beam_X_To_Px(Get_Beam_Length()), y + upper - 2, s.axis_dx,
                        s.axis_dy, s.axis_scale, s.axis_type, s.axis_flags);
        m = y - lower - 8;
    }
    // Must be set before the lanes and loads, since it fixes where the action area begins below
    // the last view.
    Set_Action_Area_Top(m);
    (void)scale;

    const int G = Laid_Out_Action_Groups(), rows = Lane_Row_Count();
    for (int n = 0; n < G; ++n) {
        Einwirkung *e = Current_Einwirkungsgruppe ? Get_Einwirkung(Current_Einwirkungsgruppe, n) : nullptr;
        if (e && (e->flags & EINWIRKUNG_IMPERFECTIONS)) continue;
        // Each action owns one title slot and its lane slots. With 3 rows, action 1 has its title
        // in slot 4 and its lanes in 5 to 7. The index follows n, so a skipped imperfection action
        // still uses up its slots.
        const int v = n * (rows + 1);
        const BandSlot t = System_Band_Slot(v);
        const int line = m + t.line_y;
        char title[300];
        Action_Title(e, n, title, sizeof title);
        int sep = line + t.inner_above + t.outer_above + 4;
        if (t.flags & 0x1000) sep += 8;
        if (t.flags & 0x2000) sep += 16;
        if (n > 0) Dotted_Line(a, c, sep);
        if (t.flags & 0x1000) {
            const int ty = Title_Y(t, line);   // centred on the title line
            Pop_RFont(0x1002);
            pxFgc(col.black);
            pxRotBTxX(a + 5, ty, title, 209, 1);
            pxFgc(col.dred);
            pxRotBTxt(a + 5, ty, title, 209, 1);
            Push_RFont();
            // The address of the operations table serves as the type tag: kind_data may be cast to
            // ActionExt only when it matches.
            if (e && e->kind_ops == &ActionExtOps)
                Title_Pick_Area(static_cast<ActionExt *>(e->kind_data), a + 5, ty, title);
        }
        for (int r = 0; r < rows; ++r) {
            const BandSlot s = System_Band_Slot(v + 1 + r);
            if (!s.flags && !s.outer_above && !s.outer_below) continue;
            Set_Current_Lane_Row(r);
            Draw_Lane_Band(a, r, m + s.line_y, s);
        }
    }
    LLoads_Draw_All();
    SLoads_Draw_All();
    LLoads_Add_Pick_Areas();
    SLoads_Add_Pick_Areas();
    pxFgc(old);
    return 1;
}

void Draw_LoadCase_Panel(int x0, int y0, int x1, int y1) { Lane_Panel(x0, y0, x1, y1, true); }
void Draw_Action_Panel(int x0, int y0, int x1, int y1) { Lane_Panel(x0, y0, x1, y1, false); }

// Updates the copies of one original in the drawn views without a new layout, at the pixel
// positions left by the last full drawing.
void Redraw_Span(const BeamSection *original) {
    Install_System_Rotation();
    for (int v = 0; v < System_View_Count(); ++v)
        for (BeamSection *c = View_First_Copy(v); c; c = c->next) {
            if (c->source != original) continue;
            c->span_activity = original->span_activity;
            Draw_Span_Line(c);
            // Redrawing the span line paints over the symbols at its ends, so both are drawn
            // again. The highlight is switched off for them, as it belongs to the span, and is
            // then put back.
            const int flag = Beam_Highlight();
            Set_Beam_Highlight(0);
            Draw_Support_Symbol(c);
            if (c->next) Draw_Support_Symbol(c->next);
            Set_Beam_Highlight(flag);
        }
}

void Redraw_Node(const BeamSection *original) {
    Install_System_Rotation();
    for (int v = 0; v < System_View_Count(); ++v)
        for (BeamSection *c = View_First_Copy(v); c; c = c->next)
            if (c->source == original) {
                c->node_activity = original->node_activity;
                Draw_Support_Symbol(c);
            }
}

// Moves the copy for the length of one drawing call. The old position is restored because later
// redraws depend on it.
void Draw_Node_Symbol_At(BeamSection *copy, int x, int y) {
    if (!copy) return;
    const int ox = copy->px_x0, oy = copy->px_y;
    copy->px_x0 = x, copy->px_y = y;
    Draw_Support_Symbol(copy);
    copy->px_x0 = ox, copy->px_y = oy;
}
