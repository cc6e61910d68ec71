// The check-run context and its driver: opening a run (channel files and
// the sorted id lists of the channels), evaluating the run's check group
// over the current window, closing the run, the page counters and the
// export section list.  The context is this module's state.
#include "kalkextr/run/extrrun.h"

#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/run/extrexport.h"
#include "kalkextr/run/extrpages.h"
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/run/protocol_output.h"
#include "kwxlib/kwxui.h"
#include "kwxlib/workfile.h"
#include "kwxlib/msglist.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Layout until a source sets another: one float per point, which is its position, and five per
// node, of which the first two are the position. The sets repeat the item sizes because their
// accessors compute offsets from their own floats_per_item.
ExtrRunContext make_context()
{
    ExtrRunContext c{};
    c.floats_per_point = 1;
    c.point_position_dims = 1;
    c.floats_per_node = 5;
    c.node_position_dims = 2;
    c.points.floats_per_item = 1;
    c.nodes.floats_per_item = 5;
    c.output_flags = 6;
    return c;
}

ExtrRunContext g_ctx = make_context();

// Why the checks g_blocked_which picks cannot be made; empty when they can.
std::string g_blocked;
int (*g_blocked_which)(const Nachweis*) = nullptr;

// A block needs both a reason and a predicate; if either is missing, no check is blocked.
bool Is_Blocked(const Nachweis* check) { return !g_blocked.empty() && g_blocked_which && g_blocked_which(check); }

// The checks the run makes: those of the client's filter that are not
// blocked.
int Made_Check_Filter(Nachweis* check, void* user) { return !Is_Blocked(check) && Extr_Check_Filter(check, user); }

// Collects the ids >= 0 of the items in file order until `limit` are taken,
// numbers them from `next`, and sorts the ids keeping their numbers with them.
void build_list(const int* ids, int total, int limit, int* next, int** out_ids, int** out_numbers,
                int* out_n)
{
    // Releases the list of an earlier run. The numbers lie in the same block as the ids, so this
    // one free covers both.
    std::free(*out_ids);
    *out_ids = nullptr;
    *out_numbers = nullptr;
    *out_n = 0;
    if (!ids || limit <= 0) return;
    std::vector<std::pair<int, int>> taken;
    // next is shared by the caller across its lists, so the numbering runs on from one list to the
    // next. Items without an id use up no number.
    for (int i = 0; i < total && int(taken.size()) < limit; ++i)
        if (ids[i] >= 0) taken.emplace_back(ids[i], (*next)++);
    if (taken.empty()) return;
    // One block holds n ids followed by n numbers.
    int* block = static_cast<int*>(std::malloc(taken.size() * 2 * sizeof(int)));
    if (!block) return;
    std::sort(taken.begin(), taken.end());
    // The k-th smallest id takes the k-th number given.
    std::vector<int> numbers;
    // Ids 30, -1, 10, 20 with next = 1 are taken as (30,1), (10,2), (20,3). After both sorts the
    // list reads 10, 20, 30 with the numbers 1, 2, 3, so the numbers rise with the ids and not
    // with the order in the file.
    for (const auto& t : taken) numbers.push_back(t.second);
    std::sort(numbers.begin(), numbers.end());
    const int n = int(taken.size());
    for (int k = 0; k < n; ++k) {
        block[k] = taken[k].first;
        block[n + k] = numbers[k];
    }
    *out_ids = block;
    *out_numbers = block + n;
    *out_n = n;
}

// The number arrays are not freed on their own, since they are the second halves of the id blocks.
void free_channel_lists(ProtocolChannel* ch)
{
    std::free(ch->point_ids);
    std::free(ch->node_ids);
    ch->point_ids = ch->point_numbers = ch->node_ids = ch->node_numbers = nullptr;
    ch->n_point_ids = ch->n_node_ids = 0;
}

// The final outputs also run at program exit, so that a run that is not
// closed normally still leaves its protocols; each writer does nothing when
// its section file is not open.
void write_nwlb_at_exit() { Write_NWLB_Protocol(); }
void write_ex2_at_exit() { Write_EX2_Export_File(); }

// The check that failed and every check after it that the run would have
// made (or, with blocked, every blocked check): the client is told of each
// with its reason, and so is every detail point.
void Tell_Checks_Not_Made(Nachweis* failed, const char* reason, bool blocked = false)
{
    // Without a failed check, or with one not found in the group, the walk starts at the first
    // check.
    ExtrRunContext* c = &g_ctx;
    const int n = Count_Nachweise(c->checks);
    int from = -1;
    for (int j = 0; j < n && from < 0; ++j)
        if (Get_Nachweis(c->checks, j) == failed) from = j;
    if (from < 0) from = 0;
    char after[400];
    std::snprintf(after, sizeof after, "nach dem Fehler in Nachweis %d nicht begonnen (%s)",
                  failed ? failed->header.number : 0, reason);
    const ExtrChannelHooks& dh = c->hooks.detail_hooks;
    for (int j = from; j < n; ++j) {
        Nachweis* check = Get_Nachweis(c->checks, j);
        // After a failure the blocked checks are left out, because they were already told before
        // the calculation began; with blocked set, only those are told.
        if (!check || !Extr_Check_Filter(check, nullptr) || Is_Blocked(check) != blocked) continue;
        // The failed check gets the reason itself, the later ones the text that names the check
        // after which they were not begun. Without a failed check all get the plain reason.
        const char* why = check == failed || !failed ? reason : after;
        if (c->hooks.check_not_made) c->hooks.check_not_made(check, why);
        // Points are told only while the detail protocol is open, and only those of the current
        // window, by their window index.
        if (!dh.point_check_not_made || !c->detail.section_file || !c->detail.open) continue;
        for (int i = 0; i < c->points.count; ++i)
            if (c->points.detail_id && c->points.detail_id[i] >= 0) dh.point_check_not_made(i, check, why);
    }
}

}  // namespace

ExtrRunContext* Extr_Run_Context() { return &g_ctx; }

// Holds for every later evaluation until it is called again; a null or empty reason lifts the
// block. The reason is copied, the predicate must stay callable.
void Block_Extr_Checks(const char* reason, int (*which)(const Nachweis* check))
{
    g_blocked = reason ? reason : "";
    g_blocked_which = which;
}

void Free_Extr_Run_Data()
{
    Free_Result_Point_Sets();
}

void Free_Extr_Channel_Lists()
{
    free_channel_lists(&g_ctx.detail);
    free_channel_lists(&g_ctx.export_);
}

// The result points must be loaded before, since their pair counts decide which channels are
// opened. A detail channel that cannot be opened is reported and the run goes on without it; a
// failed export channel returns 0.
int Begin_Extr_Run(int windows)
{
    ExtrRunContext* c = &g_ctx;
    c->windows = windows;
    Open_Progress_For_Run();
    // Each window counts one step per check and one more: 2 windows with 4 checks give a range of
    // 10.
    Init_Progress_Bar(0, 0.f, float(windows) * float(Count_Nachweise(c->checks) + 1));
    Init_Progress_Bar(1, 0.f, 1.f);
    Init_Progress_Bar(2, 0.f, 1.f);
    // Remembers where the run's pages begin; every evaluation goes back to these values.
    for (auto& p : c->pages) p.start = p.current;
    int next = 1;
    const bool has_detail = c->points.n_detail > 0 || c->nodes.n_detail > 0;
    if (has_detail) {
        Set_NWDP_Options(c->detail.flags);
        // Cleared so that the message below names only an error from this opening.
        errno = 0;
        c->detail.section_file = Open_NWDP_File(nullptr);
        if (c->detail.section_file) {
            // The lists cover the whole set through the base arrays, so the numbers do not depend
            // on the window selected later.
            build_list(c->points.detail_id_base, c->points.total, c->points.n_detail, &next,
                       &c->detail.point_ids, &c->detail.point_numbers, &c->detail.n_point_ids);
            build_list(c->nodes.detail_id_base, c->nodes.total, c->nodes.n_detail, &next,
                       &c->detail.node_ids, &c->detail.node_numbers, &c->detail.n_node_ids);
            c->detail.open = 1;
            // The static makes the registration happen once per process, however many runs are
            // begun.
            static const bool registered = std::atexit(write_nwlb_at_exit) == 0;
            (void)registered;
        } else {
            // Without its section file the run writes no protocol at all.
            const char* name = c->detail.output_name ? c->detail.output_name : "NWLB.JOX";
            KWX_Print_Message("Fehler beim Schreiben\ndes Nachweisprotokolls %s !!!\n%s", name,
                              errno > 0 ? std::strerror(errno) : "");
            Note_Workfile_Write_Failure();
            Note_Protocol_Output_Lost(name);
        }
    }
    const bool has_export = c->points.n_export > 0 || c->nodes.n_export > 0;
    if (has_export) {
        c->export_.section_file = Open_Nachweis_Protocol(nullptr);
        if (!c->export_.section_file) return 0;
        build_list(c->points.export_id_base, c->points.total, c->points.n_export, &next,
                   &c->export_.point_ids, &c->export_.point_numbers, &c->export_.n_point_ids);
        build_list(c->nodes.export_id_base, c->nodes.total, c->nodes.n_export, &next,
                   &c->export_.node_ids, &c->export_.node_numbers, &c->export_.n_node_ids);
        c->export_.open = 1;
        static const bool registered = std::atexit(write_ex2_at_exit) == 0;
        (void)registered;
    }
    return 1;
}

// Evaluates the current window, so the window has to be selected first. The order is group start,
// headings of both channels, checks, group end.
int Calc_NachweisGruppe_Result()
{
    ExtrRunContext* c = &g_ctx;
    NachweisGruppeResult* summary = Create_NachweisGruppe_Result(c->points.count, c->summary_width, 1);
    // The summary goes also when a stop by the user unwinds through here.
    struct Summary_Owner {
        NachweisGruppeResult* r;
        ~Summary_Owner() { Free_NachweisGruppe_Result(r); }
    } owner{summary};
    for (auto& p : c->pages) p.current = p.start;
    if (c->hooks.group_begin) c->hooks.group_begin(summary);

    const ExtrChannelHooks& dh = c->hooks.detail_hooks;
    // Bit 1 of the channel's flags suppresses the headings and the hooks that go with them.
    if (!(c->detail.flags & 1) && (c->points.n_detail > 0 || c->nodes.n_detail > 0) &&
        c->detail.section_file && c->detail.open) {
        for (int i = 0; i < c->points.count; ++i) {
            if (c->points.detail_id[i] < 0) continue;
            Write_Detail_Point_Heading(i);
            if (dh.point_section) {
                // Opened here as well, because a point with an empty label got no section from its
                // heading and the hook's text would land in another one.
                Open_Section(c->detail.section_file, c->points.detail_id[i], 0, 100);
                dh.point_section(i);
            }
            if (dh.point_after_heading) dh.point_after_heading(i);
        }
        for (int i = 0; i < c->nodes.count; ++i) {
            if (c->nodes.detail_id[i] < 0) continue;
            Write_Detail_Node_Heading(i);
            if (dh.node_section) {
                Open_Section(c->detail.section_file, c->nodes.detail_id[i], 0, 101);
                dh.node_section(i);
            }
            if (dh.node_after_header) dh.node_after_header(i);
        }
    }
    const ExtrChannelHooks& eh = c->hooks.export_hooks;
    if (!(c->export_.flags & 1) && (c->points.n_export > 0 || c->nodes.n_export > 0) &&
        c->export_.section_file && c->export_.open) {
        const int part = c->export_.part;
        for (int i = 0; i < c->points.count; ++i) {
            const int id = c->points.export_id[i];
            if (id < 0) continue;
            if (c->hooks.export_point_header) c->hooks.export_point_header(i);
            else Write_Export_Point_Header(i);
            if (c->export_.protocol_mode) {
                // The entry with id -3 is recorded once per part, while each point adds an entry
                // of its own.
                Record_Export_Section(-3, part, 100, 1);
                Record_Export_Section(id, part, 100, 0);
            }
            if (eh.point_after_heading) eh.point_after_heading(i);
            if (eh.point_section) {
                Open_Section(c->export_.section_file, id, part, 100);
                eh.point_section(i);
            }
        }
        for (int i = 0; i < c->nodes.count; ++i) {
            const int id = c->nodes.export_id[i];
            if (id < 0) continue;
            Write_Export_Node_Header(i);
            if (eh.node_after_header) eh.node_after_header(i);
            if (eh.node_section) {
                Open_Section(c->export_.section_file, id, part, 101);
                eh.node_section(i);
            }
        }
    }
    Nachweis* failed = nullptr;
    // Cleared so that ENOMEM after a failure comes from this evaluation and not from something
    // earlier.
    errno = 0;
    // The blocked checks are told before the calculation, whose filter then leaves them out.
    if (!g_blocked.empty()) Tell_Checks_Not_Made(nullptr, g_blocked.c_str(), true);
    const int ok = Calc_Nachweis_Result(c->checks, summary, -1, Made_Check_Filter, nullptr, &failed);
    if (!ok) {
        const bool memory = errno == ENOMEM;
        const char* text = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
        if (Is_Error_List_Enabled()) Write_Error_List("%s", text);
        else KWX_Print_Message("%s", text);
        Note_Calculation_Failure();
        Tell_Checks_Not_Made(failed, memory ? "der Arbeitsspeicher reichte nicht f\x81r die Nachweisergebnisse"
                                            : "Fehler beim Berechnen der Nachweisergebnisse");
    }
    // The group end also runs after a failed calculation, with whatever the summary holds by then.
    if (c->hooks.group_end) c->hooks.group_end(summary);
    else Write_Group_Summary_Page_If_Any(summary);
    return ok;
}

// Bit 2 of a channel's flags holds back its final output here, and the section file then stays
// open for a later writer. Both windows go back to the full sets, so that accessors see all items
// again.
int End_Extr_Run()
{
    ExtrRunContext* c = &g_ctx;
    if (c->detail.section_file) Close_Section(c->detail.section_file);
    if (!(c->detail.flags & 2)) Write_NWLB_Protocol();
    if (!(c->export_.flags & 2)) Write_EX2_Export_File();
    Select_Extr_Point_Window(0, c->points.total);
    Select_Extr_Node_Window(0, c->nodes.total);
    Close_Progress_For_Run();
    return 1;
}

// Writes the detail protocol whatever bit 2 of the flags says, which serves a run whose
// End_Extr_Run left it out.
int End_Extr_Run_Detail()
{
    if (g_ctx.detail.section_file) Close_Section(g_ctx.detail.section_file);
    Write_NWLB_Protocol();
    return 1;
}

// Only drops the pointers and frees nothing.
void Forget_Extr_Run_Model()
{
    g_ctx.actions = nullptr;
    g_ctx.checks = nullptr;
}

// Throws the section files away instead of turning them into protocols. Setting the pointers to
// null also keeps the writers at program exit from producing any output for this run.
void Abandon_Extr_Run()
{
    ExtrRunContext* c = &g_ctx;
    if (c->detail.section_file) Discard_NWDP_File();
    c->detail.section_file = nullptr;
    c->detail.open = 0;
    if (c->export_.section_file || Get_Nachweis_Protocol()) Delete_Nachweis_Protocol();
    c->export_.section_file = nullptr;
    c->export_.open = 0;
    Forget_Extr_Run_Model();
}

int Write_Check_Export()
{
    Write_EX2_Export_File();
    return 1;
}

int Set_Extr_Output_Flags(int flags)
{
    g_ctx.output_flags = flags;
    return flags;
}

int Get_Extr_Output_Flags() { return g_ctx.output_flags; }

// Only the lowest bit of mode counts. The recorded sections are forgotten, but their array and
// capacity stay for reuse.
int Set_Export_Protocol_Mode(int mode)
{
    g_ctx.export_.n_sections = 0;
    g_ctx.export_.protocol_mode = mode & 1;
    return mode & 1;
}

static int grow_sections(int n)
{
    ProtocolChannel& ch = g_ctx.export_;
    // The result goes into p first, because a failed realloc returns null and leaves the old array
    // valid.
    auto* p = static_cast<ExportSection*>(std::realloc(ch.sections, size_t(n) * sizeof(ExportSection)));
    if (!p) return 0;
    ch.sections = p;
    ch.capacity = n;
    return 1;
}

int Reserve_Export_Sections(int n)
{
    ProtocolChannel& ch = g_ctx.export_;
    if (ch.protocol_mode && ch.capacity < n) return grow_sections(n);
    return 1;
}

// Returns 1 when the section is in the list afterwards, 0 outside protocol mode or when the list
// cannot grow. With unique set, an entry with the same id, part and kind is not added again.
int Record_Export_Section(int id, int part, int kind, int unique)
{
    ProtocolChannel& ch = g_ctx.export_;
    if (!ch.protocol_mode) return 0;
    if (unique)
        for (int k = 0; k < ch.n_sections; ++k)
            if (ch.sections[k].id == id && ch.sections[k].part == part && ch.sections[k].kind == kind)
                return 1;
    if (ch.n_sections >= ch.capacity && !grow_sections(ch.n_sections + 10)) return 0;
    ch.sections[ch.n_sections++] = ExportSection{id, part, kind};
    return 1;
}

// Restarts the counters from the first page numbers, so Set_Extr_Page_Numbers has to come before.
// The maximum is only raised: with a maximum of 12 and a first page of 5 it stays 12. A run that
// is not the first appends to the earlier output.
int Set_Extr_Counts_Default(int first_run)
{
    for (auto& p : g_ctx.pages) {
        p.start = p.current = p.first;
        p.maximum = std::max(p.maximum, p.first);
    }
    g_ctx.append = !first_run;
    return !first_run;
}

// The record holds A, X, N, G, T; the counters lie in the order T, G, N, X, A.
void Set_Extr_Page_Numbers(const int* record, int levels)
{
    if (!record || levels < 1) return;
    const int n = std::min(levels, 5);
    // Hence the index runs backwards: record[0] goes to A, record[1] to X. With levels = 3 the
    // counters of G and T keep their values.
    for (int k = 0; k < n; ++k) g_ctx.pages[EXTR_PAGE_A - k].first = record[k];
}

void Get_Extr_Page_Maxima(int* record, int levels)
{
    if (!record || levels < 1) return;
    const int n = std::min(levels, 5);
    for (int k = 0; k < n; ++k) record[k] = g_ctx.pages[EXTR_PAGE_A - k].maximum;
}

void Reset_Extr_Callbacks() { g_ctx.hooks = ExtrClientHooks{}; }

// Without a client filter every check is taken.
int Extr_Check_Filter(Nachweis* nachw, void* user)
{
    return g_ctx.hooks.check_filter ? g_ctx.hooks.check_filter(nachw, user) : 1;
}
