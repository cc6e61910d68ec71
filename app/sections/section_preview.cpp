// section_preview.cpp - the preview page of the section editor: its items,
// the page build (frames, sketch, position bar, info panel), the position
// commands and the run along the section, and the orientation rows that the
// info panel states.
#include "app/sections/section_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/sections/section_editor.h"
#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/numring.h"
#include "brellib/system/sketch.h"
#include "kwxlib/ptrarr.h"
#include "platform/graphics_tools/infotext.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

constexpr double kDeg = 57.29577951308232;
const char kDx[] = "\xA3";     // the distance symbol of the interface font
const char kPlace[] = "\x88";  // "placed at"
const char kTurn[] = "\xDA";   // the angle symbol

const char *Ref_Name_Y(int code) {
    static const char *const names[5] = {"Nullpunkt", "rechter Rand", "linker Rand", "Schwerpunkt", "Schubmittelpunkt"};
    return code >= 0 && code < 5 ? names[code] : "?????";
}
const char *Ref_Name_Z(int code) {
    static const char *const names[5] = {"Nullpunkt", "oberer Rand", "unterer Rand", "Schwerpunkt", "Schubmittelpunkt"};
    return code >= 0 && code < 5 ? names[code] : "?????";
}

int Count(const PtrArr *list) { return list ? Get_PtrArr_Count(list) : 0; }

double Fraction(const SectionPreview *p, double length) { return p->position / (length > 0.0 ? length : 1.0); }

void Draw_Sketch(const SectionPreview *p, const SectionData *data, double fraction) {
    Draw_Cross_Section_Sketch(data, data ? data->springs : nullptr, fraction, p->x0 + 30, p->y0 + 130, p->x0 + 300,
                              p->y0 + 420);
}

void Draw_Bar(const SectionPreview *p, double fraction) {
    const int old = pxFgc(GetKWXColor(-1));
    pxRect(p->x0 + 25, p->y0 + 112, p->x0 + 267, p->y0 + 122);
    const int x = int(std::lround(fraction * 230.0 + p->x0 + 26));
    pxFgc(BLACK_CI);
    pxRect(x, p->y0 + 112, x + 9, p->y0 + 122);
    pxFgc(old);
}

void Set_Button_Activities(SectionPreview *p, double fraction) {
    Change_Activity_PS(p->field, 1);
    Change_Activity_PS(p->buttons[0], fraction > 0.0 ? 1 : -1);
    Change_Activity_PS(p->buttons[1], fraction > 0.0 ? 1 : -1);
    Change_Activity_PS(p->buttons[3], fraction < 1.0 ? 1 : -1);
    Change_Activity_PS(p->buttons[4], fraction < 1.0 ? 1 : -1);
    Change_Activity_PS(p->buttons[5], 1);
}

void Redraw(SectionPreview *p, const SectionData *data, double length) {
    const double f = Fraction(p, length);
    Set_Button_Activities(p, f);
    Draw_Sketch(p, data, f);
    Draw_Bar(p, f);
}

void Fill_Info(SectionPreview *p, const SectionData *data, const SectionEditContext *ctx, double length) {
    InfoText *info = p->info;
    truncateInfoTextRows(info, 0);
    if (!info || !data) return;
    char ring[200];
    Set_Number_Ring(ring, sizeof ring);
    const bool x_offset = data->origin_start[0] != 0.0 || data->origin_end[0] != 0.0;
    if (ctx && (ctx->flags & 1)) {
        addInfoTextRow(info, 0, "\xCE" "bABSCHNITT %d\xCEr", ctx->number);
        addInfoText(info, "x\xCE\\a\xCEr = %s m,  x\xCE\\e\xCEr = %s m,  l = %s m", Format_Ring_Number(ctx->x_start, 3),
                    Format_Ring_Number(ctx->x_start + length, 3), Format_Ring_Number(length, 3));
        if (x_offset)
            appendInfoText(info, ",  %sx\xCE\\a\xCEr = %s cm,  %sx\xCE\\e\xCEr = %s cm", kDx,
                           Format_Ring_Number(data->origin_start[0], 2), kDx, Format_Ring_Number(data->origin_end[0], 2));
    } else if (x_offset) {
        addInfoTextRow(info, 0, "\xCE" "bEXZENTRIZIT\x8ET IN X-RICHTUNG\xCEr");
        addInfoText(info, "%sx\xCE\\a\xCEr = %s cm,  %sx\xCE\\e\xCEr = %s cm", kDx,
                    Format_Ring_Number(data->origin_start[0], 2), kDx, Format_Ring_Number(data->origin_end[0], 2));
    }
    const bool varying = data->ecc_start[1] != data->ecc_end[1] || data->ecc_start[2] != data->ecc_end[2] ||
                         data->origin_start[1] != data->origin_end[1] || data->origin_start[2] != data->origin_end[2] ||
                         data->ref_y_start != data->ref_y_end || data->ref_z_start != data->ref_z_end;
    Add_Orientation_Text(info, varying ? " (Anfang)" : "", data->ref_y_start, data->ref_z_start, data->ecc_start[1],
                         data->ecc_start[2], data->origin_start[1], data->origin_start[2], data->angle);
    if (varying)
        Add_Orientation_Text(info, " (Ende)", data->ref_y_end, data->ref_z_end, data->ecc_end[1], data->ecc_end[2],
                             data->origin_end[1], data->origin_end[2], data->angle);
    if (data->ops && data->ops->info) data->ops->info(info, data);
    Set_Number_Ring(nullptr, 0);
}

// The run: the sketch moves towards the end in steps of 1 % while nothing
// but the timer comes in.
void Run(SectionPreview *p, const SectionData *data, double length) {
    const double L = length > 0.0 ? length : 1.0;
    double fraction = p->position / L;
    Change_Activity_PS(p->buttons[5], 0);
    Change_Activity_PS(p->buttons[2], 1);
    for (int i : {0, 1, 3, 4}) Change_Activity_PS(p->buttons[i], -1);
    GetKWXMessage(1);
    InitKWXMessage();
    for (;;) {
        const double f = fraction + 0.01;
        if (fraction > 0.99) {
            p->position = length;
            Draw_Sketch(p, data, 1.0);
            break;
        }
        Change_Activity_PS(p->field, -2);
        p->position = f * length;
        Draw_Sketch(p, data, f);
        if (fraction == 0.99) break;
        Draw_Bar(p, f);
        const int message = GetKWXMessage();
        fraction = f;
        if (message != KWX_MSG_TIMER) break;
    }
    GetKWXMessage(1);
    Change_Activity_PS(p->buttons[2], 0);
    Change_Activity_PS(p->field, 1);
}

}  // namespace

void Add_Orientation_Text(InfoText *info, const char *suffix, int sel_y, int sel_z, double off_y, double off_z,
                          double origin_y, double origin_z, double angle) {
    if (!info) return;
    addInfoTextRow(info, 0, "\xCE" "bAUSRICHTUNG IN DER YZ-EBENE%s\xCEr", suffix ? suffix : "");
    if (off_y == 0.0)
        addInfoText(info, "y-Richtung:  %s  %s  %sy = %s cm", Ref_Name_Y(sel_y), kPlace, kDx,
                    Format_Ring_Number(origin_y, 2));
    else
        addInfoText(info, "y-Richtung:  %s %c %s cm  %s  %sy = %s cm", Ref_Name_Y(sel_y), off_y < 0.0 ? '-' : '+',
                    Format_Ring_Number(std::fabs(off_y), 2), kPlace, kDx, Format_Ring_Number(origin_y, 2));
    if (off_z == 0.0)
        addInfoText(info, "z-Richtung:  %s  %s  %sz = %s cm", Ref_Name_Z(sel_z), kPlace, kDx,
                    Format_Ring_Number(origin_z, 2));
    else
        addInfoText(info, "z-Richtung:  %s %c %s cm  %s  %sz = %s cm", Ref_Name_Z(sel_z), off_z < 0.0 ? '-' : '+',
                    Format_Ring_Number(std::fabs(off_z), 2), kPlace, kDx, Format_Ring_Number(origin_z, 2));
    if (angle != 0.0) {
        const double Y = std::cos(angle) * origin_y - std::sin(angle) * origin_z;
        const double Z = std::sin(angle) * origin_y + std::cos(angle) * origin_z;
        addInfoText(info, "YZ-Richtung:  %s = %s \xF8  %s  %sY = %s cm, %sZ = %s cm", kTurn,
                    Format_Ring_Number(angle * kDeg, 2), kPlace, kDx, Format_Ring_Number(Y, 2), kDx,
                    Format_Ring_Number(Z, 2));
    }
}

int Section_Spring_Stops(const SectionData *data, double length, double *stops, int capacity) {
    std::vector<double> at;
    const SpringSet *set = data ? data->springs : nullptr;
    if (set) {
        for (int i = 0; i < Count(set->point_springs); ++i)
            if (auto *s = static_cast<const PointSpring *>(Get_PtrArr_Item(set->point_springs, i)))
                at.push_back(length * s->end.position);
        for (int i = 0; i < Count(set->line_springs); ++i)
            if (auto *s = static_cast<const LineSpring *>(Get_PtrArr_Item(set->line_springs, i))) {
                at.push_back(length * s->start.position);
                at.push_back(length - length * s->end.position);
            }
        // A hinge entered from the end is stored from the start as well.
        for (int i = 0; i < Count(set->hinge_springs); ++i)
            if (auto *s = static_cast<const HingeSpring *>(Get_PtrArr_Item(set->hinge_springs, i)))
                if (!(s->side & HINGE_GENERATED)) at.push_back(length * s->end.position);
    }
    std::sort(at.begin(), at.end());
    int n = 0;
    for (double x : at)
        if (n < capacity && stops) stops[n++] = x;
    return n;
}

// The six buttons that move the cut are small squares in a row.
const PS_Raster kMovieButton = {nullptr, 17, 17};

void Create_Section_Preview(SectionPreview *p, int x0, int y0, int x1, int y1) {
    if (!p) return;
    p->x0 = x0, p->y0 = y0, p->x1 = x1, p->y1 = y1;
    p->position = 0.0;
    p->field = Add_Float_to_PS(x0 + 62, y0 + 429, 6, "%6.3f", 0, 501, &p->position);
    const int xs[6] = {140, 161, 182, 203, 224, 182};
    const char *const hints[6] = {"Anfang", ("zur\x81" "ck"), "Stop", "vor", "Ende", "Start"};
    for (int i = 0; i < 6; ++i) {
        p->buttons[i] = Add_Single_Button_to_PS(x0 + xs[i], y0 + 430, 0, 502 + i, nullptr, &kMovieButton, 0);
        Set_Comment_to_Button_PS(p->buttons[i], hints[i]);
    }
    p->info = newEmptyInfoText();
    activateInfoText(p->info, x0 + 325, y0 + 81, x1 - 20, y0 + 455, nullptr);
    changeActivityInfoText(p->info, 0);
}

void Build_Section_Preview(SectionPreview *p, const SectionData *data, const SectionEditContext *ctx,
                           double length) {
    if (!p) return;
    Draw_Funny_Area_to_PS(2, p->x0 + 18, p->y0 + 80, p->x0 + 312, p->y0 + 456, 0);
    Draw_Funny_Area_to_PS(4, p->x0 + 28, p->y0 + 128, p->x0 + 302, p->y0 + 422, 0);
    const double f = Fraction(p, length);
    Set_Button_Activities(p, f);
    pxDrawTransparentDIB("edt_movie.bmp", p->x0 + 30, p->y0 + 90, p->x0 + 262, p->y0 + 112, -1, -1, 192, 192, 192);
    Draw_Funny_Text_to_PS(p->x0 + 49, p->y0 + 442, "x", 4096, 2);
    char text[40];
    std::snprintf(text, sizeof text, "l=%.3fm", length);
    Draw_Funny_Text_to_PS(p->x0 + 123, p->y0 + 99, text, 4096, 2);
    Draw_Sketch(p, data, f);
    Draw_Bar(p, f);
    if (p->info) {
        Fill_Info(p, data, ctx, length);
        changeActivityInfoText(p->info, 1);
    }
}

void Hide_Section_Preview(SectionPreview *p) {
    if (!p) return;
    Change_Activity_PS(p->field, 0);
    for (int b : p->buttons) Change_Activity_PS(b, 0);
    if (p->info) p->info->active = 0;
}

void Section_Preview_Command(SectionPreview *p, int code, const SectionData *data, double length) {
    if (!p) return;
    double stops[256];
    const int n = (code == 503 || code == 505) ? Section_Spring_Stops(data, length, stops, 256) : 0;
    switch (code) {
    case 502: p->position = 0.0; break;
    case 503: {
        double to = 0.0;
        for (int i = 0; i < n; ++i)
            if (stops[i] < p->position) to = stops[i];
        p->position = to;
        break;
    }
    case 505: {
        double to = length;
        for (int i = n - 1; i >= 0; --i)
            if (stops[i] > p->position) to = stops[i];
        p->position = to;
        break;
    }
    case 506: p->position = length; break;
    case 507: Run(p, data, length); break;
    default: break;   // 501 typed, 504 only ends a run
    }
    Redraw(p, data, length);
}

void Close_Section_Preview(SectionPreview *p) {
    if (!p || !p->info) return;
    deactivateInfoText(p->info);
    deleteInfoText(p->info);
    p->info = nullptr;
}
