// The detail protocol: headings, per-check steps of the detail points with
// their side file, side-section headings and the final output list.  The
// indent of the utilisation lines is this module's state.
#include "kalkextr/run/extrprotocol.h"

#include "kalkextr/run/detailpts.h"
#include "kalkextr/run/protocol_output.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/run/sidechannel.h"
#include "kwxlib/workfile.h"
#include "kwxlib/msglist.h"
#include "platform/graphics_tools/jox_layout.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

const char kSide[] = "NWND.TMP";
// Put before the line that Print_Max_Ausnutzung_Ex writes; it holds until Set_Ausnutzung_Indent
// changes it.
std::string g_indent = "   ";

ExtrRunContext* ctx() { return Extr_Run_Context(); }

bool in_window(const ResultPointSet& s, int i) { return i >= 0 && i < s.count; }

// Moves the side sections behind the points' sections of the section file.
int merge_side(FILE* side)
{
    FILE* section = ctx()->detail.section_file;
    if (!section) return 1;
    int r = 1;
    // The side file was written through this same stream; C requires a flush or a repositioning
    // before the stream may be read.
    std::fflush(side);
    std::rewind(side);
    // Sections may have been opened elsewhere in the file, so the position is moved to the end
    // before anything is added.
    std::fseek(section, 0, SEEK_END);
    char line[200];
    // A line longer than 199 characters is copied in pieces, which loses nothing since fputs adds
    // no line break. A failed write is remembered in r, but the loop runs on to the end of the
    // side file.
    while (std::fgets(line, sizeof line, side))
        if (std::fputs(line, section) < 0) r = 0;
    return r;
}

// Put together anew on each call, so that the Side_ functions get the hooks and the section file
// the context holds at that moment. The pointer to detail_id makes it the detail channel and not
// the export channel.
SideChannel channel()
{
    ExtrRunContext* c = ctx();
    return SideChannel{c->detail,
                       c->hooks.detail_hooks,
                       &ResultPointSet::detail_id,
                       kSide,
                       0,
                       Open_Section,
                       Close_Section,
                       merge_side,
                       [](FILE* side) {
                           std::fputs("#END_OF_TEXT\n", side);
                           JOX_setFlags(side, 0);
                       },
                       [](FILE* section) { std::fputs("#END_OF_TEXT\n", section); }};
}

int detail_id(int point) { return Side_Point_Id(channel(), point); }

FILE* current() { return ctx()->detail.current; }

// Opens the detail section of a point (kind 100) or node (kind 101) under
// its heading label; a point without a label gets no section.
int write_heading(int id, const char* label, int kind)
{
    ExtrRunContext* c = ctx();
    // An empty label is not an error: nothing is written and the result is still 1.
    if (label[0]) {
        Open_Section(c->detail.section_file, id, 0, kind);
        std::fprintf(c->detail.section_file, "\n#CONTENTS\n %s\n", label);
    }
    return 1;
}

}  // namespace

// The result 0 means that the detail channel has no section file or the point no detail id;
// otherwise the heading goes into section kind 100 under that id.
int Write_Detail_Point_Heading(int point)
{
    ExtrRunContext* c = ctx();
    const int id = detail_id(point);
    if (!c->detail.section_file || id < 0) return 0;
    const SidePointLabel label = Side_Point_Label(point, id, "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n");
    return write_heading(id, label.text, 100);
}

int Write_Detail_Node_Heading(int node)
{
    ExtrRunContext* c = ctx();
    const ResultPointSet& s = c->nodes;
    // The window test comes first because detail_id is indexed from the start of the window.
    const int id = in_window(s, node) ? s.detail_id[node] : -1;
    if (!c->detail.section_file || id < 0) return 0;
    return write_heading(id, Side_Node_Label(node, id, "Detailnachweisknoten").text, 101);
}

int Start_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Start_Point_Check(channel(), point, nwdata, nachw, user, index);
}

int Begin_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Begin_Point_Check(channel(), point, nwdata, nachw, user, index);
}

// Hands over Select_Side_Section as well, so that the shared side code can select a section
// through this module.
int End_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* r, void* user,
                           int index)
{
    return Side_End_Point_Check(channel(), point, nwdata, nachw, r, user, index, Select_Side_Section);
}

int Begin_Detail_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    return Side_Begin_Node_Check(channel(), node, nwdata, nachw, user, index);
}

// A node's closing text goes straight into its own section of the section file and not through the
// side file. The section has to be opened first, as another one may be current. The end marker is
// written even when there is no result to report.
int End_Detail_Node_Check(int node, Nachweisdaten*, Nachweis* nachw, NachweisResult* acc, void*, int)
{
    ExtrRunContext* c = ctx();
    const ResultPointSet& s = c->nodes;
    if (!c->detail.section_file || !in_window(s, node) || s.detail_id[node] < 0) return 0;
    Open_Section(c->detail.section_file, s.detail_id[node], 0, 101);
    // The hook gets the extremes by address, so it is called only when the accumulator exists and
    // has data.
    if (c->hooks.detail_hooks.node_check_end && acc && acc->has_data)
        c->hooks.detail_hooks.node_check_end(node, &acc->extremes, nachw, acc->info);
    std::fputs("#END_OF_TEXT\n", c->detail.section_file);
    return 1;
}

int Open_Detail_Side_File() { return Side_Open_File(channel()); }

int Close_Detail_Side_File() { return Side_Close_File(channel()); }

int Side_Flags(int point) { return Side_Flags_Of(channel(), point); }

int Select_Side_Section(int point, int mask) { return Side_Select_Section(channel(), point, mask); }

int Print_Lastkollektiv_Heading(int point, Lastkollektiv* lk)
{
    // Without a side file no section is selected (called for every point of
    // every collective).
    ExtrRunContext* c = ctx();
    if (!c->detail.side_file) {
        c->detail.current = nullptr;
        return 0;
    }
    Select_Side_Section(point, 2);
    // The selection shows only in the context: a null current file means that this point gets no
    // text.
    FILE* f = current();
    if (!f) return 0;
    // The literals below are split after \xCE because a hex escape takes in every hex digit that
    // follows, and the b of the next part would be read as one.
    if (lk && lk->gruppe)
        std::fprintf(f, "  \xCE" "bLastkollektiv %d, Lastkollektivgruppe %d:\xCEr %s\n", lk->header.number,
                     lk->gruppe->header.number, lk->gruppe->header.name ? lk->gruppe->header.name : "");
    else
        std::fprintf(f, "  \xCE" "bLastkollektiv %d:\xCEr %s\n", lk ? lk->header.number : 0,
                     lk && lk->header.name ? lk->header.name : "");
    return 1;
}

int Print_Extremierung_Heading(int point, int a, int sign, Extremierung* ex)
{
    const auto hook = ctx()->hooks.detail_hooks.extremisation_heading;
    if (!hook) return 0;
    // The hook is asked before a section is selected, so a heading without text leaves the current
    // section as it was.
    const char* text = hook(a, sign, ex);
    if (!text) return 0;
    Select_Side_Section(point, 2);
    FILE* f = current();
    if (!f) return 0;
    // A part of a larger Extremierung is printed with its formatted path. Otherwise bit 0x40000 of
    // the type decides between the wording for a Lastkollektivgruppe and the plain number, which
    // is 0 for a null ex.
    if (ex && ex->parent) {
        char path[200] = "";
        Format_Extremierung_Name(path, sizeof path, ex);
        std::fprintf(f, "  \xCE" "bExtremierung %s:\xCEr", path);
    } else if (ex && (ex->header.type & 0x40000)) {
        std::fprintf(f, "  \xCE" "bLastkollektivgruppe %d:\xCEr", ex->header.number);
    } else {
        std::fprintf(f, "  \xCE" "bExtremierung %d:\xCEr", ex ? ex->header.number : 0);
    }
    std::fprintf(f, " %s %s\n", sign ? "max" : "min", text);
    return 1;
}

int Print_Side_Heading(int point, const char* text) { return Side_Print_Heading(channel(), point, text); }

int Print_Max_Ausnutzung(FILE* file, const char* prefix, double u)
{
    if (!file) return 0;
    // A utilisation that is no number fulfils nothing: the check cannot be
    // made, and the run counts as failed.
    if (!std::isfinite(u)) {
        std::fprintf(file, "%sMax. Ausnutzung:  U nicht berechenbar   %s   \xCE" "bNachweis nicht gef\x81hrt\xCEr\n",
                     prefix ? prefix : "", "\x88");
        Note_Calculation_Failure();
        return 1;
    }
    // The limit matches the three printed decimals: 1.0004 prints as 1.000 and is fulfilled,
    // 1.0006 prints as 1.001 and is not. Exceeding it is a valid result and is not noted as a
    // calculation failure.
    const bool ok = u < 1.0005;
    std::fprintf(file, "%sMax. Ausnutzung:  U = %.3f  %s  1   %s   \xCE" "bNachweis %serf\x81llt\xCEr\n",
                 prefix ? prefix : "", u, ok ? "\xF3" : ">", "\x88", ok ? "" : "nicht ");
    return 1;
}

int Print_Max_Ausnutzung_Not_Made(FILE* file, const char* prefix, double u, const char* reason)
{
    // Without a reason the plain line decides, and it notes a failure only for a U that is not
    // finite.
    if (!reason) return Print_Max_Ausnutzung(file, prefix, u);
    if (!file) return 0;
    char value[40] = "U nicht berechenbar";
    // A finite U is still shown beside the reason; snprintf cuts a very large one to the buffer.
    if (std::isfinite(u)) std::snprintf(value, sizeof value, "U = %.3f", u);
    std::fprintf(file, "%sMax. Ausnutzung:  %s   %s   \xCE" "bNachweis nicht gef\x81hrt: %s\xCEr\n", prefix ? prefix : "",
                 value, "\x88", reason);
    Note_Calculation_Failure();
    return 1;
}

// Writes to the side file directly, whichever section was selected last by the caller.
int Print_Max_Ausnutzung_Ex(int point, double u, const char* not_made)
{
    ExtrRunContext* c = ctx();
    if (!c->detail.side_file || detail_id(point) < 0) return 0;
    // Bit 2 of the point's side flags admits the line: 6 lets it through, 5 does not. Without the
    // hook every point with a detail id gets it.
    if (c->hooks.detail_hooks.side_flags && !(c->hooks.detail_hooks.side_flags(point) & 2)) return 0;
    return Print_Max_Ausnutzung_Not_Made(c->detail.side_file, g_indent.c_str(), u, not_made);
}

// Null gives an empty indent, not the three blanks set at the start.
void Set_Ausnutzung_Indent(const char* indent) { g_indent = indent ? indent : ""; }

int Write_NWLB_Protocol()
{
    ExtrRunContext* c = ctx();
    ProtocolChannel& ch = c->detail;
    // Makes a second call harmless, for example at program exit after End_Extr_Run, because the
    // section file is set to null below.
    if (!ch.section_file) return 0;
    if (ch.point_ids || ch.node_ids) {
        const char* name = ch.output_name ? ch.output_name : "NWLB.JOX";
        // An output list with a name of its own is extended in every case; the default list only
        // when the run appends.
        const bool append = ch.output_name || c->append;
        Close_Section(ch.section_file);
        // Written beside the output list and renamed over it once complete;
        // in append mode the earlier content is copied in first.  A section
        // file that lost a write gives no protocol.
        ProtocolOutput out;
        if (Open_Protocol_Output(out, name, "Fehler beim Schreiben\ndes Nachweisprotokolls", append)) {
            if (!Protocol_Source_Whole(ch.section_file)) Protocol_Output_Failed(out);
            // The ids were sorted by build_list, so the sections come out in ascending id order,
            // points before nodes. The first failed copy ends both loops.
            for (int k = 0; k < ch.n_point_ids && out.ok; ++k)
                if (!Copy_NWDP_Sections(ch.section_file, out.file, ch.point_ids[k], 0, 100)) Protocol_Output_Failed(out);
            for (int k = 0; k < ch.n_node_ids && out.ok; ++k)
                if (!Copy_NWDP_Sections(ch.section_file, out.file, ch.node_ids[k], 0, 101)) Protocol_Output_Failed(out);
        }
        Finish_Protocol_Output(out);
    }
    // Reached without any ids too: no output list is written then, but the section file is still
    // closed.
    Set_NWDP_Options(ch.flags);
    const int r = Close_NWDP_File();
    ch.section_file = nullptr;
    ch.open = 0;
    return r;
}
