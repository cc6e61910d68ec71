// The per-check steps and side-file handling shared by the export protocol
// and the detail protocol, over the channel a SideChannel describes.
#include "kalkextr/run/sidechannel.h"

#include "kalkextr/run/detailpts.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kwxlib/workfile.h"

#include <algorithm>
#include <cstdio>

namespace {

ExtrRunContext* ctx() { return Extr_Run_Context(); }
bool in_window(const ResultPointSet& s, int i) { return i >= 0 && i < s.count; }

// The conditions of every per-check step of a point.
bool point_step(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw)
{
    return sc.ch.section_file && in_window(ctx()->points, point) && nwdata && nachw && nwdata->param &&
           Side_Point_Id(sc, point) >= 0 && Nachweis_Point_Takes_Part(nwdata, point);
}

int open_point_section(const SideChannel& sc, FILE* file, int point)
{
    return sc.open_section(file, Side_Point_Id(sc, point), sc.part, 100);
}

}  // namespace

int Side_Point_Id(const SideChannel& sc, int point)
{
    const ResultPointSet& s = ctx()->points;
    return in_window(s, point) ? (s.*sc.ids)[point] : -1;
}

int Side_Node_Id(const SideChannel& sc, int node)
{
    const ResultPointSet& s = ctx()->nodes;
    return in_window(s, node) ? (s.*sc.ids)[node] : -1;
}

int Side_Start_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                           int index)
{
    const auto hook = sc.hooks.point_check_open;
    if (!hook || !point_step(sc, point, nwdata, nachw)) return 0;
    open_point_section(sc, sc.ch.section_file, point);
    return hook(point, nwdata, nachw, user, index);
}

int Side_Begin_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                           int index)
{
    if (!point_step(sc, point, nwdata, nachw)) return 0;
    const ExtrChannelHooks& h = sc.hooks;
    open_point_section(sc, sc.ch.section_file, point);
    if (h.point_check_begin) h.point_check_begin(point, nwdata, nachw, user, index);
    if (sc.ch.side_file && nwdata->param->point_callbacks) {
        sc.ch.current = sc.ch.side_file;
        open_point_section(sc, sc.ch.side_file, point);
        if (h.point_after_side_section) h.point_after_side_section(point, nwdata, nachw, user, index);
    }
    sc.ch.current = nullptr;
    return 1;
}

int Side_End_Point_Check(const SideChannel& sc, int point, Nachweisdaten* nwdata, Nachweis* nachw,
                         NachweisResult* r, void* user, int index, int (*select_side)(int point, int mask))
{
    sc.ch.current = nullptr;
    if (!point_step(sc, point, nwdata, nachw)) return 0;
    const ExtrChannelHooks& h = sc.hooks;
    if (FILE* side = sc.ch.side_file) {
        select_side(point, 0xFFFF);
        // The point's rows and the end of its side text belong to the
        // point's own section, also where its flags kept that section closed
        // for the lines of the single combinations (a summarised point).
        if (h.point_check_rows && r && r->has_data && point < r->n_pnt && r->flags[point]) {
            open_point_section(sc, side, point);
            const ResultMatrixPair& a = r->extremes;
            const ResultMatrixPair& b = r->check_extremes;
            h.point_check_rows(point, nwdata, nachw, user, index, r->flags[point], a.cols + 1,
                               MinMax_Min_Row(&a, point), MinMax_Max_Row(&a, point), b.cols + 1,
                               MinMax_Min_Row(&b, point), MinMax_Max_Row(&b, point), r->check_info);
        }
        if (sc.end_side_text) {
            open_point_section(sc, side, point);
            sc.end_side_text(side);
        }
        sc.ch.current = nullptr;
    }
    open_point_section(sc, sc.ch.section_file, point);
    // The check's end also without results (no pair then): what it began
    // at the point is closed.
    if (h.point_check_end) {
        const bool data = r && r->has_data;
        h.point_check_end(point, data ? &r->extremes : nullptr, nachw, data ? r->info : nullptr);
    }
    if (sc.end_section_text) sc.end_section_text(sc.ch.section_file);
    return 1;
}

int Side_Begin_Node_Check(const SideChannel& sc, int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                          int index)
{
    const auto hook = sc.hooks.node_check_begin;
    const int id = Side_Node_Id(sc, node);
    if (!sc.ch.section_file || !hook || !nachw || id < 0) return 0;
    sc.open_section(sc.ch.section_file, id, sc.part, 101);
    return hook(node, nwdata, nachw, user, index);
}

int Side_Open_File(const SideChannel& sc)
{
    if (sc.ch.side_file) {
        Forget_Protocol_Section();
        std::fclose(sc.ch.side_file);
        Remove_Workfile(sc.side_name);
    }
    sc.ch.side_file = Open_Workfile(sc.side_name, "w+");
    sc.ch.current = nullptr;
    return sc.ch.side_file ? 1 : 0;
}

int Side_Close_File(const SideChannel& sc)
{
    FILE* side = sc.ch.side_file;
    if (!side) return 0;
    sc.close_section(side);
    const int r = sc.merge_side(side);
    std::fclose(side);
    Remove_Workfile(sc.side_name);
    sc.ch.side_file = nullptr;
    sc.ch.current = nullptr;
    return r;
}

int Side_Flags_Of(const SideChannel& sc, int point)
{
    if (!sc.ch.side_file || Side_Point_Id(sc, point) < 0) return 0;
    return sc.hooks.side_flags ? sc.hooks.side_flags(point) : 0xFFFF;
}

int Side_Select_Section(const SideChannel& sc, int point, int mask)
{
    sc.ch.current = nullptr;
    const int flags = Side_Flags_Of(sc, point);
    if (!(flags & 2) || !(flags & mask)) return 0;
    sc.ch.current = sc.ch.side_file;
    open_point_section(sc, sc.ch.side_file, point);
    return mask & flags;
}

int Side_Print_Heading(const SideChannel& sc, int point, const char* text)
{
    Side_Select_Section(sc, point, 2);
    FILE* f = sc.ch.current;
    if (!f || !text) return 0;
    std::fprintf(f, "  \xCE" "b%s\xCEr\n", text);
    return 1;
}

SidePointLabel Side_Point_Label(int point, int id, const char* fallback_format)
{
    ExtrRunContext* c = ctx();
    SidePointLabel l{};
    l.member = -1;
    l.pos = Get_Point_Position_Data(point);
    if (!Get_Point_Member(point, &l.member, nullptr)) l.member = -1;
    if (c->hooks.point_label)
        c->hooks.point_label(l.text, sizeof l.text, point, id, l.member, l.pos);
    else
        std::snprintf(l.text, sizeof l.text, fallback_format, id, l.member, l.pos ? l.pos[0] : 0.0f);
    return l;
}

SideNodeLabel Side_Node_Label(int node, int id, const char* what)
{
    ExtrRunContext* c = ctx();
    SideNodeLabel l{};
    l.member = -1;
    l.pos = Get_Node_Position_Data(node);
    if (!Get_Node_Member(node, &l.member, nullptr)) l.member = -1;
    l.dims = std::min(std::min(c->node_position_dims, 3), c->nodes.floats_per_item);
    if (c->hooks.node_label)
        c->hooks.node_label(l.text, sizeof l.text, node, id, l.member, l.pos);
    else
        Side_Node_Coordinates(what, l.member, l.pos, l.dims, l.text, sizeof l.text);
    return l;
}

void Side_Node_Coordinates(const char* what, int number, const float* pos, int dims, char* label, int size)
{
    int n = std::snprintf(label, size_t(size), "%s %d", what, number);
    const char* axes[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
    for (int k = 0; k < dims && pos && n < size; ++k) n += std::snprintf(label + n, size_t(size - n), axes[k], pos[k]);
}
