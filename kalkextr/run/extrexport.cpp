// The export protocol: header objects of points and nodes in the header
// sections, per-check steps of the export points with their side file, and
// the export file written from the sections in block order.  The two
// reusable export objects are this module's state.
#include "kalkextr/run/extrexport.h"

#include "kalkextr/run/detailpts.h"
#include "kalkextr/run/protocol_output.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/run/sidechannel.h"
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

SideChannel channel()
{
    ExtrRunContext* c = ctx();
    return SideChannel{c->export_,
                       c->hooks.export_hooks,
                       &ResultPointSet::export_id,
                       kSide,
                       c->export_.part,
                       Begin_Protocol_Section,
                       End_Protocol_Section,
                       [](FILE* side) { return Append_Nachweis_Protocol(side, nullptr); },
                       nullptr,
                       nullptr};
}

int export_id(int point) { return Side_Point_Id(channel(), point); }

KWXExportObject* object(KWXExportObject** slot, int type, int kind, int n_doubles)
{
    if (!*slot) {
        *slot = Create_KWXExportObject(type, 0, 0, "", kind, nullptr);
        if (*slot) Resize_KWXParamList(&(*slot)->list, 3, n_doubles, 0);
    }
    return *slot;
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
    const SidePointLabel l = Side_Point_Label(point, id, "Punkt %d: Stab %d bei s = %.2f m");
    const char* label = l.text;
    const int member = l.member;
    const float* pos = l.pos;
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
    const SideNodeLabel l = Side_Node_Label(node, id, "Knoten");
    Begin_Protocol_Section(c->export_.section_file, -3, c->export_.part, 101);
    return write_node_object(id, Get_Node_Number(node), l.member, l.pos, l.dims, l.text,
                             Find_Node_Record(node)->slot[22], false, node);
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
    else Side_Node_Coordinates("Knoten", member, pos, dims, label, sizeof label);
    Begin_Protocol_Section(c->export_.section_file, -3, c->export_.part, 100);
    return write_node_object(id, Get_Point_Number(point), member, pos, dims, label, Find_Point_Record(point)->slot[22],
                             true, point);
}

int Start_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Start_Point_Check(channel(), point, nwdata, nachw, user, index);
}

int Begin_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Begin_Point_Check(channel(), point, nwdata, nachw, user, index);
}

int End_Export_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* r, void* user, int index)
{
    return Side_End_Point_Check(channel(), point, nwdata, nachw, r, user, index, Select_Export_Side_Section);
}

int Begin_Export_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Begin_Node_Check(channel(), node, nwdata, nachw, user, index);
}

int Open_Export_Side_File() { return Side_Open_File(channel()); }

int Close_Export_Side_File() { return Side_Close_File(channel()); }

int Export_Side_Flags(int point) { return Side_Flags_Of(channel(), point); }

int Select_Export_Side_Section(int point, int mask) { return Side_Select_Section(channel(), point, mask); }

int Print_Export_Side_Heading(int point, const char* text) { return Side_Print_Heading(channel(), point, text); }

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
        // in append mode the earlier content is copied in first.  A protocol
        // that lost a write gives no export file.
        ProtocolOutput po;
        if (Open_Protocol_Output(po, name, "Fehler beim Schreiben\nder Exportdatei", append)) {
            FILE* out = po.file;
            bool ok = Protocol_Source_Whole(src);
            KWXExportObject* head = Create_KWXExportObject_Header();
            ok = ok && Write_KWXExport_Block(out, 1) && head && Write_KWXExportObject_Header(out, head) &&
                 Write_KWXExport_Block_End(out, 1);
            Free_KWXExportObject(head);
            ok = ok && Write_KWXExport_Block(out, 2) && Write_KWXExport_Loadcases(out, c->actions, c->checks) &&
                 Write_KWXExport_Block_End(out, 2);
            ok = ok && Write_KWXExport_Block(out, 3);
            if (ch.protocol_mode) {
                for (int k = 0; k < ch.n_sections && ok; ++k)
                    if (ch.sections[k].id == -3)
                        ok = Copy_Protocol_Section(src, out, -3, ch.sections[k].part, ch.sections[k].kind) != 0;
            } else {
                if (ok && c->points.n_export > 0) ok = Copy_Protocol_Section(src, out, -3, ch.part, 100) != 0;
                if (ok && c->nodes.n_export > 0) ok = Copy_Protocol_Section(src, out, -3, ch.part, 101) != 0;
            }
            ok = ok && Write_KWXExport_Block_End(out, 3) && Write_KWXExport_Block(out, 4);
            if (ch.protocol_mode) {
                for (int k = 0; k < ch.n_sections && ok; ++k)
                    if (ch.sections[k].id != -3)
                        ok = Copy_Protocol_Section(src, out, ch.sections[k].id, ch.sections[k].part,
                                                   ch.sections[k].kind) != 0;
            } else {
                for (int k = 0; k < ch.n_point_ids && ok; ++k)
                    ok = Copy_Protocol_Section(src, out, ch.point_ids[k], ch.part, 100) != 0;
                for (int k = 0; k < ch.n_node_ids && ok; ++k)
                    ok = Copy_Protocol_Section(src, out, ch.node_ids[k], ch.part, 101) != 0;
            }
            if (!ok) Protocol_Output_Failed(po);
        }
        Finish_Protocol_Output(po);
    }
    const int r = Close_Nachweis_Protocol();
    ch.section_file = nullptr;
    ch.open = 0;
    return r;
}

const KWXExportObject* Get_Export_Point_Object() { return g_point_object; }
const KWXExportObject* Get_Export_Node_Object() { return g_node_object; }
