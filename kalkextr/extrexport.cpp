// The export protocol: header objects of points and nodes in the header
// sections, per-check steps of the export points with their side file, and
// the export file written from the sections in block order.  The two
// reusable export objects are this module's state.
#include "kalkextr/extrexport.h"

#include "kalkextr/detailpts.h"
#include "kalkextr/nchwdata.h"
#include "kalkextr/nchwprot.h"
#include "kwxlib/kwxexport.h"
#include "kwxlib/workfile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const char kSide[] = "EXND.TMP";
KWXExportObject* g_point_object = nullptr;
KWXExportObject* g_node_object = nullptr;

ExtrRunContext* ctx() { return Extr_Run_Context(); }
bool in_window(const ResultPointSet& s, int i) { return i >= 0 && i < s.count; }

int export_id(int point)
{
    const ResultPointSet& s = ctx()->points;
    return in_window(s, point) ? s.export_id[point] : -1;
}

bool point_step(int point, Nachweisdaten* nwdata, Nachweis* nachw)
{
    return ctx()->export_.section_file && in_window(ctx()->points, point) && nwdata && nachw && nwdata->param &&
           export_id(point) >= 0 && Nachweis_Point_Takes_Part(nwdata, point);
}

KWXExportObject* object(KWXExportObject** slot, int type, int kind, int n_doubles)
{
    if (!*slot) {
        *slot = Create_KWXExportObject(type, 0, 0, "", kind, nullptr);
        if (*slot) Resize_KWXParamList(&(*slot)->list, 3, n_doubles, 0);
    }
    return *slot;
}

void node_coordinates(const char* what, int number, const float* pos, int dims, char* label, int size)
{
    int n = std::snprintf(label, size_t(size), "%s %d", what, number);
    const char* axes[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
    for (int k = 0; k < dims && pos && n < size; ++k) n += std::snprintf(label + n, size_t(size - n), axes[k], pos[k]);
}

// Fills and writes a node-type header object (type 4).
int write_node_object(int id, int file_number, int number, const float* pos, int dims, const char* label,
                      int slot22, bool point, int index)
{
    ExtrRunContext* c = ctx();
    KWXExportObject* o = object(&g_node_object, 4, 0, 12);
    if (!o) return 0;
    Set_KWXParamHeader(4, id, file_number, label, &o->header);
    o->list.ints[0] = number;
    o->list.ints[1] = std::min(dims, 3);
    o->list.ints[2] = slot22;
    for (int k = 0; k < o->list.doubleCount; ++k) o->list.doubles[k] = (k < dims && pos) ? pos[k] : 0.0;
    if (point) {
        if (c->export_point_object) c->export_point_object(index, o);
    } else if (c->export_node_object) {
        c->export_node_object(index, o);
    }
    return Write_KWXExportObject(c->export_.section_file, o);
}

}  // namespace

int Write_Export_Point_Header(int point)
{
    ExtrRunContext* c = ctx();
    const int id = export_id(point);
    if (!c->export_.section_file || id < 0) return 0;
    char label[100] = "";
    int member = -1;
    const float* pos = Get_Point_Position_Data(point);
    if (!Get_Point_Member(point, &member, nullptr)) member = -1;
    if (c->hooks.point_label) c->hooks.point_label(label, 100, point, id, member, pos);
    else std::snprintf(label, sizeof label, "Punkt %d: Stab %d bei s = %.2f m", id, member, pos ? pos[0] : 0.0f);
    Begin_Protocol_Section(c->export_.section_file, -3, c->export_.part, 100);
    KWXExportObject* o = object(&g_point_object, 3, 1, 16);
    if (!o) return 0;
    Set_KWXParamHeader(3, id, Get_Point_Number(point), label, &o->header);
    o->list.ints[0] = member;
    o->list.ints[1] = 0;
    o->list.ints[2] = Find_Point_Record(point)->slot[22];
    for (int k = 0; k < o->list.doubleCount; ++k) o->list.doubles[k] = (k == 0 && pos) ? pos[0] : 0.0;
    if (c->export_point_object) c->export_point_object(point, o);
    return Write_KWXExportObject(c->export_.section_file, o);
}

int Write_Export_Node_Header(int node)
{
    ExtrRunContext* c = ctx();
    const ResultPointSet& s = c->nodes;
    const int id = in_window(s, node) ? s.export_id[node] : -1;
    if (!c->export_.section_file || id < 0) return 0;
    char label[100] = "";
    int number = -1;
    const float* pos = Get_Node_Position_Data(node);
    if (!Get_Node_Member(node, &number, nullptr)) number = -1;
    const int dims = std::min(std::min(c->node_position_dims, 3), s.floats_per_item);
    if (c->hooks.node_label) c->hooks.node_label(label, 100, node, id, number, pos);
    else node_coordinates("Knoten", number, pos, dims, label, sizeof label);
    Begin_Protocol_Section(c->export_.section_file, -3, c->export_.part, 101);
    return write_node_object(id, Get_Node_Number(node), number, pos, dims, label, Find_Node_Record(node)->slot[22],
                             false, node);
}

int Write_Support_Point_Header(int point)
{
    ExtrRunContext* c = ctx();
    const int id = export_id(point);
    if (!c->export_.section_file || id < 0) return 0;
    char label[100] = "";
    int member = -1;
    const float* pos = Get_Point_Position_Data(point);
    if (!Get_Point_Member(point, &member, nullptr)) member = -1;
    const int dims = std::min(c->floats_per_point, 3);
    if (c->hooks.point_label) c->hooks.point_label(label, 100, point, id, member, pos);
    else node_coordinates("Knoten", member, pos, dims, label, sizeof label);
    Begin_Protocol_Section(c->export_.section_file, -3, c->export_.part, 100);
    return write_node_object(id, Get_Point_Number(point), member, pos, dims, label, Find_Point_Record(point)->slot[22],
                             true, point);
}

int Start_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    const auto hook = ctx()->hooks.export_hooks.point_check_open;
    if (!hook || !point_step(point, nwdata, nachw)) return 0;
    Begin_Protocol_Section(ctx()->export_.section_file, export_id(point), ctx()->export_.part, 100);
    return hook(point, nwdata, nachw, user, index);
}

int Begin_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    ExtrRunContext* c = ctx();
    if (!point_step(point, nwdata, nachw)) return 0;
    const ExtrChannelHooks& h = c->hooks.export_hooks;
    Begin_Protocol_Section(c->export_.section_file, export_id(point), c->export_.part, 100);
    if (h.point_check_begin) h.point_check_begin(point, nwdata, nachw, user, index);
    if (c->export_.side_file && nwdata->param->point_callbacks) {
        c->export_.current = c->export_.side_file;
        Begin_Protocol_Section(c->export_.side_file, export_id(point), c->export_.part, 100);
        if (h.point_after_side_section) h.point_after_side_section(point, nwdata, nachw, user, index);
    }
    c->export_.current = nullptr;
    return 1;
}

int End_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* r, void* user, int index)
{
    ExtrRunContext* c = ctx();
    c->export_.current = nullptr;
    if (!point_step(point, nwdata, nachw)) return 0;
    const ExtrChannelHooks& h = c->hooks.export_hooks;
    if (c->export_.side_file) {
        Select_Export_Side_Section(point, 0xFFFF);
        if (h.point_check_rows && r && r->has_data && point < r->n_pnt && r->flags[point]) {
            const ResultMatrixPair& a = r->extremes;
            const ResultMatrixPair& b = r->check_extremes;
            h.point_check_rows(point, nwdata, nachw, user, index, r->flags[point], a.cols + 1,
                               MinMax_Min_Row(&a, point), MinMax_Max_Row(&a, point), b.cols + 1,
                               MinMax_Min_Row(&b, point), MinMax_Max_Row(&b, point), r->check_info);
        }
        c->export_.current = nullptr;
    }
    Begin_Protocol_Section(c->export_.section_file, export_id(point), c->export_.part, 100);
    if (h.point_check_end && r && r->has_data) h.point_check_end(point, &r->extremes, nachw, r->info);
    return 1;
}

int Begin_Export_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    ExtrRunContext* c = ctx();
    const auto hook = c->hooks.export_hooks.node_check_begin;
    const ResultPointSet& s = c->nodes;
    if (!c->export_.section_file || !hook || !in_window(s, node) || !nachw || s.export_id[node] < 0) return 0;
    Begin_Protocol_Section(c->export_.section_file, s.export_id[node], c->export_.part, 101);
    return hook(node, nwdata, nachw, user, index);
}

int Open_Export_Side_File()
{
    ExtrRunContext* c = ctx();
    if (c->export_.side_file) {
        Forget_Protocol_Section();
        std::fclose(c->export_.side_file);
        Remove_Workfile(kSide);
    }
    c->export_.side_file = Open_Workfile(kSide, "w+");
    c->export_.current = nullptr;
    return c->export_.side_file ? 1 : 0;
}

int Close_Export_Side_File()
{
    ExtrRunContext* c = ctx();
    FILE* side = c->export_.side_file;
    if (!side) return 0;
    End_Protocol_Section(side);
    const int r = Append_Nachweis_Protocol(side, nullptr);
    std::fclose(side);
    Remove_Workfile(kSide);
    c->export_.side_file = nullptr;
    c->export_.current = nullptr;
    return r;
}

int Export_Side_Flags(int point)
{
    ExtrRunContext* c = ctx();
    if (!c->export_.side_file || export_id(point) < 0) return 0;
    return c->hooks.export_hooks.side_flags ? c->hooks.export_hooks.side_flags(point) : 0xFFFF;
}

int Select_Export_Side_Section(int point, int mask)
{
    ExtrRunContext* c = ctx();
    c->export_.current = nullptr;
    if (!c->export_.side_file || export_id(point) < 0) return 0;
    const int flags = c->hooks.export_hooks.side_flags ? c->hooks.export_hooks.side_flags(point) : 0xFFFF;
    if (!(flags & 2) || !(flags & mask)) return 0;
    c->export_.current = c->export_.side_file;
    Begin_Protocol_Section(c->export_.side_file, export_id(point), c->export_.part, 100);
    return mask & flags;
}

int Print_Export_Side_Heading(int point, const char* text)
{
    Select_Export_Side_Section(point, 2);
    FILE* f = ctx()->export_.current;
    if (!f || !text) return 0;
    std::fprintf(f, "  \xCE" "b%s\xCEr\n", text);
    return 1;
}

int Write_EX2_Export_File()
{
    ExtrRunContext* c = ctx();
    ProtocolChannel& ch = c->export_;
    FILE* src = Get_Nachweis_Protocol();
    if (!src) return 0;
    End_Protocol_Section(src);
    std::fflush(src);
    if (ch.point_ids || ch.node_ids || ch.n_sections > 0) {
        const char* name = ch.output_name ? ch.output_name : ".EX2";
        const bool append = ch.output_name || c->append;
        // Written beside the export file and renamed over it once complete;
        // in append mode the earlier content is copied in first.
        const std::string temp = std::string(name) + ".~tmp";
        FILE* out = Open_Workfile(temp.c_str(), "wb");
        bool ok = out != nullptr;
        if (ok && append)
            if (FILE* old = Open_Workfile(name, "rb")) {
                char buf[4096];
                size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, old)) > 0)
                    if (std::fwrite(buf, 1, n, out) != n) ok = false;
                std::fclose(old);
            }
        if (ok) {
            KWXExportObject* head = Create_KWXExportObject_Header();
            ok = Write_KWXExport_Block(out, 1) && head && Write_KWXExportObject_Header(out, head) &&
                 Write_KWXExport_Block_End(out, 1);
            Free_KWXExportObject(head);
            ok = ok && Write_KWXExport_Block(out, 2) && Write_KWXExport_Loadcases(out, c->actions, c->checks) &&
                 Write_KWXExport_Block_End(out, 2);
            ok = ok && Write_KWXExport_Block(out, 3);
            if (ch.protocol_mode) {
                for (int k = 0; k < ch.n_sections; ++k)
                    if (ch.sections[k].id == -3)
                        Copy_Protocol_Section(src, out, -3, ch.sections[k].part, ch.sections[k].kind);
            } else {
                if (c->points.n_export > 0) Copy_Protocol_Section(src, out, -3, ch.part, 100);
                if (c->nodes.n_export > 0) Copy_Protocol_Section(src, out, -3, ch.part, 101);
            }
            ok = ok && Write_KWXExport_Block_End(out, 3) && Write_KWXExport_Block(out, 4);
            if (ch.protocol_mode) {
                for (int k = 0; k < ch.n_sections; ++k)
                    if (ch.sections[k].id != -3)
                        Copy_Protocol_Section(src, out, ch.sections[k].id, ch.sections[k].part, ch.sections[k].kind);
            } else {
                for (int k = 0; k < ch.n_point_ids; ++k) Copy_Protocol_Section(src, out, ch.point_ids[k], ch.part, 100);
                for (int k = 0; k < ch.n_node_ids; ++k) Copy_Protocol_Section(src, out, ch.node_ids[k], ch.part, 101);
            }
        }
        if (out && std::fclose(out) != 0) ok = false;
        if (ok) ok = Rename_Workfile(temp.c_str(), name) != 0;
        if (!ok) Remove_Workfile(temp.c_str());
    }
    const int r = Close_Nachweis_Protocol();
    ch.section_file = nullptr;
    ch.open = 0;
    return r;
}

const KWXExportObject* Get_Export_Point_Object() { return g_point_object; }
const KWXExportObject* Get_Export_Node_Object() { return g_node_object; }
