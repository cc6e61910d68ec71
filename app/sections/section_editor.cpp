// section_editor.cpp - the section editor sheet: its pages, its main loop,
// the write-back of the working values, and the hook through which the
// section list opens it for a span.
#include "app/sections/section_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "app/options/global_options.h"
#include "app/sections/material_page.h"
#include "app/sections/section_hooks.h"
#include "app/sections/section_preview.h"
#include "app/sections/section_spring_pages.h"
#include "app/sections/section_subdivision.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/beam_limits.h"
#include "brellib/system/system0.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/message.h"
#include "ui/viewarea.h"
#include "app/options/design_code.h"

namespace {

constexpr double kDeg = 57.29577951308232;
constexpr double kRad = 0.017453292519943295;

int g_cx = -1, g_cy = -1;   // sheet centre
int g_page = 1;             // remembered page
SpringPages* g_springs = nullptr;   // the spring pages of the open editor

QTyp* Q(SectionData* d) { return d ? static_cast<QTyp*>(d->cross_section) : nullptr; }

View_Area_Choice kRefY[5] = {
    {-1, "Nullpunkt"}, {-1, "rechts"}, {-1, "links"}, {-1, "Schwerpkt."}, {-1, "Schubm.pkt."}};
View_Area_Choice kRefZ[5] = {
    {-1, "Nullpunkt"}, {-1, "oben"}, {-1, "unten"}, {-1, "Schwerpkt."}, {-1, "Schubm.pkt."}};

}  // namespace

void Build_Orientation_Page(int area, SectionData* data, int* varying, double* angle_degrees) {
    Clear_View_Area(area);
    if (!data) return;
    for (int i = 0; i < 5; ++i) kRefY[i].colour = kRefZ[i].colour = BLACK_CI;   // drawn in black
    Add_Bitmap_File_to_View_Area(area, "edt_ausr.bmp", 40, 20, 622, 283, Nearest_RGB_Color(255, 251, 240));
    Add_Checkbox_to_View_Area(area, 68, 77, "linear ver\x84nderlich \x81" "ber die Abschnittsl\x84nge", 4096, BLACK_CI,
                              varying, nullptr);
    if (!*varying) {
        data->ecc_end[1] = data->ecc_start[1];
        data->ecc_end[2] = data->ecc_start[2];
        data->ref_y_end = data->ref_y_start;
        data->ref_z_end = data->ref_z_start;
    }
    Add_Choice_Field_to_View_Area(area, 176, 144, kRefY, 4096, 7, 5, &data->ref_y_start, nullptr);
    Add_Number_Field_to_View_Area(area, 176, 167, &data->ecc_start[1], "%6.2f", 4096, BLACK_CI, nullptr);
    Add_Choice_Field_to_View_Area(area, 176, 204, kRefZ, 4096, 7, 5, &data->ref_z_start, nullptr);
    Add_Number_Field_to_View_Area(area, 176, 227, &data->ecc_start[2], "%6.2f", 4096, BLACK_CI, nullptr);
    Add_Choice_Field_to_View_Area(area, 300, 144, kRefY, 4096, 7, 5, &data->ref_y_end, varying);
    Add_Number_Field_to_View_Area(area, 300, 167, &data->ecc_end[1], "%6.2f", 4096, BLACK_CI, varying);
    Add_Choice_Field_to_View_Area(area, 300, 204, kRefZ, 4096, 7, 5, &data->ref_z_end, varying);
    Add_Number_Field_to_View_Area(area, 300, 227, &data->ecc_end[2], "%6.2f", 4096, BLACK_CI, varying);
    Add_Number_Field_to_View_Area(area, 163, 268, angle_degrees, "%6.2f", 4096, BLACK_CI, nullptr);
    Show_View_Area(area);
}

namespace {

// The eccentricities and the angle of the "Ausrichtung" page and the
// values of the spring tables within the bounds of the input file; the
// first beyond them is shown, and the answer is 1.
int Refuse_Section_Editor_Values(const SectionData* data, double angle_degrees) {
    if (!data) return 0;
    for (const double* ecc : {data->ecc_start, data->ecc_end})
        for (int i = 1; i <= 2; ++i)
            if (Refuse_Sheet_Value(ecc[i], INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm")) return 1;
    if (Refuse_Sheet_Value(angle_degrees, INPUT_MAX_VALUE, "Drehwinkel", "\xF8")) return 1;
    return g_springs ? Refuse_Spring_Page_Values(g_springs) : 0;
}

}  // namespace

int Apply_Section_Editor_Values(SectionData* data, SectionEditContext* context, int grade, double length,
                                double angle_degrees, double partial_factor, int type) {
    if (context) {
        context->cut_count = 0;
        context->length = length;
    }
    if (!data) return 0;
    data->angle = angle_degrees * kRad;
    if (QTyp* q = Q(data)) {
        q->grade = grade;
        // Truncated to hundredths, but a typed 1.15 (114.999... in binary) stays 115.
        q->gamma = int(partial_factor * 100.0 + 1e-6);
        if (q->type == type || QTyp_Change_Type(type, q)) q->type = type;
    }
    if (g_springs) Store_Spring_Pages(g_springs, data, length);
    return SectionData_Refresh(data);
}

int Edit_Section_Data(const char* title, SectionData* data, SectionEditContext* ctx) {
    if (!data || !data->cross_section) return 0;
    if (!title) title = "Abschnitt";
    SectionEditContext none{};
    if (!ctx) ctx = &none;
    // Working values.
    double length = ctx->length;
    double angle = data->angle * kDeg;
    double factor = 1.1;
    if (const QTyp* q = Q(data); q && q->gamma >= 10 && q->gamma <= 999) factor = (q->gamma + 0.001) * 0.01;
    int grade = 0, type = 0;
    int varying = (std::memcmp(&data->ecc_start[1], &data->ecc_end[1], 2 * sizeof(double)) != 0 ||
                   data->ref_y_start != data->ref_y_end || data->ref_z_start != data->ref_z_end)
                      ? 1
                      : 0;
    SectionData backup{};
    SectionData_Init_Copy(&backup, data, nullptr, SECTDATA_COPY_ALL);
    const bool has_cut_page = (ctx->flags & 1) || ((ctx->flags & 2) && ctx->cuts && ctx->cut_count > 0);

    const int buffered = pxBuff(-1);
    const int old_timer = KWXSetTimer(50);
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int x0 = g_cx - 367, x1 = g_cx + 367, y0 = g_cy - 257, y1 = g_cy + 256;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    g_cx = x0 + 367, g_cy = y0 + 257;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 99, 1);
    Add_Single_Button_to_PS(x0 + 17, y1 - 27, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 8, y1 - 27, 1, 0, 0, "PALUN_MATERIAL");
    Add_Single_Button_to_PS(x1 - 44, y1 - 27, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Page tabs.
    struct Tab {
        int code;
        int x;
        const char* caption;
    };
    const Tab tabs[7] = {{10001, 17, "Basisdaten"},   {10002, 105, "Ausrichtung"},        {10003, 195, "Punktfedern"},
                         {10004, 285, "Linienfedern"}, {10007, 375, "Gelenkfedern"},
                         {10005, 475, "optische Kontrolle"}, {10006, 605, "Teilung"}};
    // The tab of page n has the code 10000 + n; the open page's tab is marked.
    int tab_button[8] = {};
    for (const Tab& t : tabs) {
        if (!t.caption || (t.code == 10006 && !has_cut_page)) continue;
        tab_button[t.code - 10000] = Add_Single_Button_to_PS(x0 + t.x, y0 + 40, 1, t.code, t.caption, nullptr, 0);
    }
    if (g_page == 6 && !has_cut_page) g_page = 1;
    if (g_page < 1 || g_page > 7) g_page = 1;
    auto mark_open_tab = [&] {
        for (int page = 1; page <= 7; ++page)
            if (tab_button[page] > 0) Set_Register_Tab_PS(tab_button[page], page == g_page);
    };
    mark_open_tab();

    MaterialPageContext mctx{&factor, &grade, &type, Active_Design_Code_Number()};
    const int esc1 = Add_Escape_Area_to_PS(x0 + 15, y0 + 70, x0 + 700, y0 + 465, 0, 101);
    const int area1 = Create_Scrollable_View_Area(x0 + 15, y0 + 70, x0 + 700, y0 + 465, 0, 0);
    Set_View_Area_Activity(area1, 0);
    Init_Material_Page(area1, data, &mctx);
    int length_field = 0, length_label = 0, cut_button = 0;
    const bool may_cut = (ctx->flags & 2) && ctx->cuts && ctx->cut_count > 0;
    const int capacity = may_cut ? ctx->cut_count : 0;
    std::vector<double> distances;   // of the subdivision sheet, kept within this call
    if (has_cut_page) {
        length_label = 1;
        length_field = Add_Float_to_PS(x0 + 107, y0 + 172, 7, "%7.3f", 0, 0, &length);
        cut_button = Add_Single_Button_to_PS(x0 + 106, y0 + 206, 0, 601, "1|2|3", nullptr, 0);
        Set_Comment_to_Button_PS(cut_button, "Abschnitt unterteilen");
    }
    const int esc2 = Add_Escape_Area_to_PS(x0 + 15, y0 + 70, x0 + 700, y0 + 465, 0, 201);
    const int area2 = Create_Scrollable_View_Area(x0 + 15, y0 + 70, x0 + 700, y0 + 465, 0, 0);
    Set_View_Area_Activity(area2, 0);
    SpringPages springs;
    Create_Spring_Pages(&springs, x0, y0, data, ctx->length);
    g_springs = &springs;
    SectionPreview preview;
    Create_Section_Preview(&preview, x0, y0, x1, y1);

    Move_Mouse_Cursor_to_Button_of_PS(4, 4, 4);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int built = 0, result = 0;
    for (;;) {
        if (g_page != built) {
            mark_open_tab();
            const int b = pxBuff(-1);
            Set_View_Area_Activity(area1, g_page == 1 ? 1 : 0);
            Change_Activity_PS(esc1, g_page == 1 ? 1 : 0);
            Set_View_Area_Activity(area2, g_page == 2 ? 1 : 0);
            Change_Activity_PS(esc2, g_page == 2 ? 1 : 0);
            if (length_field) Change_Activity_PS(length_field, g_page == 6 ? ((ctx->flags & 1) ? 1 : -1) : 0);
            if (cut_button) Change_Activity_PS(cut_button, g_page == 6 ? (may_cut ? 1 : -1) : 0);
            Build_Spring_Page(&springs, g_page);
            if (g_page == 1) Draw_Material_Page(area1, data, &mctx);
            if (g_page == 2) Build_Orientation_Page(area2, data, &varying, &angle);
            if (g_page != 5) Hide_Section_Preview(&preview);
            if (g_page == 5) {
                // The preview shows what would be stored: the working values
                // go into the record first (a cancel still restores it).
                Clear_View_Area(area1);
                Apply_Section_Editor_Values(data, ctx, grade, length, angle, factor, type);
                Build_Section_Preview(&preview, data, ctx, length);
            }
            if (g_page == 6 && length_label) {
                // The page's texts on the empty page, under the length field
                // and the subdivision button.
                Clear_View_Area(area1);
                const int old = pxFgc(WHITE_CI);
                pxRect(x0 + 15, y0 + 70, x0 + 700, y0 + 465);
                pxFgc(old);
                Draw_Funny_Text_to_PS(x0 + 107, y0 + 151, "Abschnittsl\x84nge", 4096, 2);
                Draw_Funny_Text_to_PS(x0 + 106, y0 + 151, "Abschnittsl\x84nge", 4096, 2);
                Draw_Funny_Text_to_PS(x0 + 162, y0 + 216, "Abschnitt", 4096, 2);
                Draw_Funny_Text_to_PS(x0 + 162, y0 + 232, "unterteilen", 4096, 2);
                Change_Activity_PS(length_field, (ctx->flags & 1) ? 1 : -1);
                if (cut_button) Change_Activity_PS(cut_button, may_cut ? 1 : -1);
            }
            pxBuff(b);
            built = g_page;
        }
        const int code = Edit_Prop_Sheet();
        // No value that the input file would refuse when it is read again:
        // the sheet stays open with the values as typed.
        if ((code == 1 || code == 601) && Refuse_Section_Editor_Values(data, angle)) continue;
        if (code == 1) {
            g_cx += dx, g_cy += dy;
            Apply_Section_Editor_Values(data, ctx, grade, length, angle, factor, type);
            result = 1;
            break;
        }
        if (code == 2) {
            g_cx += dx, g_cy += dy;
            SectionData_Copy(data, &backup, SECTDATA_COPY_ALL);
            result = 0;
            break;
        }
        if (code == 101) {
            if (Edit_View_Area(area1)) {
                const int old_type = type;
                const int old_parametric = Q(data) ? Q(data)->parametric : 0;
                Draw_Material_Page(area1, data, &mctx);
                QTyp* q = Q(data);
                if (q && (type != old_type || q->parametric != old_parametric)) {
                    if (QTyp_Change_Type(type, q)) SectionData_Refresh(data);
                }
                Reset_Linienmodell_Cache();
            }
        } else if (code == 201) {
            if (Edit_View_Area(area2)) Build_Orientation_Page(area2, data, &varying, &angle);
        } else if (code == 301 || code == 401 || code == 701) {
            if (Spring_Page_Mouse(&springs, code) != 0) built = 0;
        } else if (code == 601) {
            if (Run_Subdivision_Sheet(length, capacity, &distances)) {
                g_cx += dx, g_cy += dy;
                Apply_Section_Editor_Values(data, ctx, grade, length, angle, factor, type);
                if (ctx->cuts) ctx->cut_count = Subdivision_Cuts(length, distances, ctx->cuts, capacity);
                result = 1;
                break;
            }
            built = 0;
        } else if (code >= 501 && code <= 507) {
            if (g_page == 5) Section_Preview_Command(&preview, code, data, length);
        } else if (code >= 10001 && code <= 10007) {
            g_page = code - 10000;
        }
    }
    SectionData_Destroy(&backup);
    Purge_Imported_Sections();
    Write_Sonderquerschnitt_File();
    Reset_Linienmodell_Cache();
    KWXSetTimer(old_timer);
    Close_View_Area(area2);
    Close_Spring_Pages(&springs);
    g_springs = nullptr;
    Close_View_Area(area1);
    Close_Section_Preview(&preview);
    Undefine_Prop_Sheet();
    return result;
}

namespace {

// A length or a subdivision that makes a beam the program does not analyse
// (and whose input file it would refuse to read) is not taken: the span
// keeps its length and stays whole; the other values of the editor hold.
void Refuse_Impossible_Span(const BeamSection* node, SectionEditContext* ctx) {
    if (ctx->length != node->length && !Span_Length_Allowed(ctx->length)) {
        PrintMessage("Die Abschnittsl\x84nge muss gr\x94\xE1" "er als 0\n(mindestens %g m) und h\x94" "chstens %g m sein!",
                     BEAM_MIN_SPAN_LENGTH, BEAM_MAX_SPAN_LENGTH);
        ctx->length = node->length;
        ctx->cut_count = 0;
        return;
    }
    int cuts = 0;
    std::vector<double> ends{0.0, ctx->length};
    for (int i = 0; i < ctx->cut_count && ctx->cuts; ++i)
        if (ctx->cuts[i] > 0.0 && ctx->cuts[i] < ctx->length) ++cuts, ends.push_back(ctx->cuts[i]);
    if (cuts > 0 && Count_Sections() - 1 + cuts > BEAM_MAX_SPANS) {
        PrintMessage("Der Tr\x84ger kann h\x94" "chstens %d Abschnitte haben;\nder Abschnitt wird nicht unterteilt!",
                     BEAM_MAX_SPANS);
        ctx->cut_count = 0;
        return;
    }
    // Every part a span the program analyses.
    std::sort(ends.begin(), ends.end());
    for (size_t i = 1; cuts > 0 && i < ends.size(); ++i)
        if (ends[i] - ends[i - 1] < BEAM_MIN_SPAN_LENGTH) {
            PrintMessage("Die Teile des Abschnitts m\x81ssen mindestens %g m lang sein;\nder Abschnitt wird nicht "
                         "unterteilt!",
                         BEAM_MIN_SPAN_LENGTH);
            ctx->cut_count = 0;
            return;
        }
    // Every span of the beam, the parts of this one among them, one that
    // the calculation resolves on the beam the new length makes.
    double beam = ctx->length;
    std::vector<double> spans;
    for (size_t i = 1; i < ends.size(); ++i) spans.push_back(ends[i] - ends[i - 1]);
    for (const BeamSection* n = Get_First_Section(); n; n = n->next) {
        if (n == node) continue;
        beam += n->length;
        if (n->next) spans.push_back(n->length);
    }
    for (double span : spans)
        if (!Span_Resolved(span, beam)) {
            PrintMessage("Auf einem Tr\x84ger von %g m sind Abschnitte\nvon mindestens %g m zul\x84ssig;\n"
                         "der Abschnitt beh\x84lt seine L\x84nge und wird nicht unterteilt!",
                         beam, BEAM_MIN_SPAN_FRACTION * beam);
            ctx->length = node->length;
            ctx->cut_count = 0;
            return;
        }
}

}  // namespace

int App_Edit_Section(BeamSection* node, const char* title, int several) {
    if (!node || !node->data) return 0;
    double cuts[99] = {};
    SectionEditContext ctx{};
    ctx.x_start = node->x;
    ctx.length = node->length;
    ctx.cuts = several ? nullptr : cuts;
    ctx.cut_count = several ? 0 : 99;
    ctx.number = node->number;
    ctx.flags = several ? 0 : 7;
    const int r = SectionData_Edit(title, node->data, &ctx);
    Update_Section_Extents(node->data);
    if (r == 1 && !several) Refuse_Impossible_Span(node, &ctx);
    if (r == 1 && !several && (ctx.cut_count > 0 || ctx.length != node->length))
        Subdivide_Section(node, ctx.length, cuts, ctx.cut_count);
    return r;
}
