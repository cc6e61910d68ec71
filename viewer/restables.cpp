// The result tables of the beam view: presentation groups per result kind,
// the two table slots with their settings, and the writer of one object.
#include "viewer/restables.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "feview/beamview.h"
#include "feview/beamview_program.h"
#include "feview/real_print.h"
#include "platform/ui_runtime/message.h"
#include "viewer/table_kind_ops.h"
#include "viewer/line_table.h"
#include "viewer/range_memo.h"
#include "viewer/table_props.h"
#include "viewer/xy_segments.h"
#include "viewer/xyplot.h"
#include "viewer/xyplot_props.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

OutputSelectedFn outputSelected = nullptr;
bool selected(int id) { return !outputSelected || outputSelected(0, id) != 0; }

struct Slot {
    TableProps* props = nullptr;
    const TableKindOps* ops = nullptr;
    void* settings = nullptr;
};
Slot slots[2];

// The static beam view the slots are bound to between output runs.
BREL3DView& staticView()
{
    static auto* view = new BREL3DView();
    return *view;
}

bool headingWritten = false;
ResultTableContext* current = nullptr;

// One entry of a presentation group.
struct Entry {
    int mode; // 0 diagram, 1 line table, 2 node table
    const ViewSelectionListRow* row;
    std::vector<int> items; // empty: always
};

std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// The groups, built on first use from the descriptor lists.
const std::vector<Entry>* groupOf(int kind)
{
    static std::vector<Entry> groups[7];
    static bool built = false;
    if (!built) {
        built = true;
        const char* dT = "Deformationen Durchlauftr\x84ger";
        const char* dS = "Deformationen Schubmittelpunkt";
        const char* sT = "Schnittgr\x94\xE1" "en Durchlauftr\x84ger";
        const char* sH = "Schnittgr\x94\xE1" "en Hauptachsen";
        const char* bS = "Linienbettung Schubmittelpunkt";
        const char* st = "Stahlnachweisergebnisse";
        struct Spec {
            int kind, p, plots, lines, nodes;
            bool steel;
            int shItems; // 9 (p728..p736), 11, or -2 (nine and two never selected)
            bool lkom;   // 0x803C / 0x803D in place of 0x802D / 0x8030
        };
        const Spec specs[] = {{2, 2, 1, 2, 3, false, 9, false},   {11, 11, 4, 5, 6, true, 11, false},
                              {7, 7, 7, 8, 9, true, -2, false},   {15, 15, 7, 8, 9, true, 11, true},
                              {21, 21, 7, 8, 9, true, 11, true},  {60, 6, 7, 8, 10, false, -2, false}};
        const int slotOf[7] = {0, 1, 2, 3, 4, 5, 6};
        (void)slotOf;
        int g = 0;
        for (const Spec& s : specs) {
            std::vector<Entry>& e = groups[g++];
            const int P = s.p * 1000;
            auto plot = [&](const char* title, std::vector<int> items) {
                e.push_back({0, Find_Result_Descriptor_By_Title(s.plots, title), std::move(items)});
            };
            // Line tables in the order of the line list, by their place there.
            const ViewSelectionList* lines = Result_Descriptor_List(s.lines);
            auto line = [&](int index, int item) {
                const ViewSelectionListRow* r = lines->at(index);
                e.push_back({1, r, {P + item}});
            };
            // Places in the line list: 0-5 "der Trägerachse", 6-12 the
            // shear-centre and principal-axis group, then 13/14 (list 8:
            // the collective forms), then the check tables.
            const int checks = s.lines == 8 ? 15 : 13;
            auto principal = [&](int index) {
                if (s.lkom && index == 8)
                    return 13;
                if (s.lkom && index == 11)
                    return 14;
                return index;
            };
            plot(dT, range(P + 701, P + 707));
            line(0, 230);
            line(1, 231);
            plot(dS, range(P + 721, P + 727));
            line(6, 210);
            line(7, 211);
            plot(sT, range(P + 708, P + 714));
            line(2, 232);
            line(3, 233);
            line(4, 234);
            line(5, 235);
            std::vector<int> sh = range(P + 728, P + (s.shItems == 11 ? 738 : 736));
            if (s.shItems == -2) {
                sh.push_back(-1);
                sh.push_back(-1);
            }
            plot(sH, sh);
            line(principal(8), 212);
            line(9, 213);
            line(10, 214);
            line(principal(11), 215);
            plot(bS, range(P + 741, P + 744));
            line(12, 216);
            if (s.steel) {
                plot(st, {P + 751, P + 753, P + 754, P + 752, P + 755, P + 759, P + 756, P + 758});
                for (int k = 0; k < 4; ++k)
                    line(checks + k, 257 + k);
            }
            const ViewSelectionList* nodes = Result_Descriptor_List(s.nodes);
            e.push_back({2, nodes->at(0), {-1}});
            for (int k = 1; k < 6; ++k)
                e.push_back({2, nodes->at(k), {P + 400 + k}});
        }
        std::vector<Entry>& summary = groups[6];
        summary.push_back({0, Result_Descriptor_List(11)->at(0), {5205, 5209, 5206, 5208}});
        summary.push_back({1, Result_Descriptor_List(12)->at(0), {5259}});
        summary.push_back({1, Result_Descriptor_List(12)->at(1), {5260}});
    }
    switch (kind) {
    case 2: return &groups[0];
    case 11: return &groups[1];
    case 7: return &groups[2];
    case 15: return &groups[3];
    case 21: return &groups[4];
    case 60: return &groups[5];
    case 5: return &groups[6];
    default: return nullptr;
    }
}

void writeHeading(FILE* out)
{
    if (!headingWritten && current && current->title)
        std::fprintf(out, "\n#CONTENTS\n %s\n\n#SHOWTABLE\n0 0 0\n0 0 0 0\n", current->title);
    headingWritten = true;
}

bool firstItemSelected(const Entry& e)
{
    if (e.items.empty())
        return true;
    return e.items[0] > 0 && selected(e.items[0]);
}

// The XY-plot properties of the result tables, made on first use.
XYPlotProps* plotProps = nullptr;

void Print_Result_Table_Part(FILE* out, const Entry& e, BREL3DBeamGroup* group)
{
    if (!plotProps)
        plotProps = new XYPlotProps("", 1, 0);
    if (!e.row || !e.row->data || !group)
        return;
    const auto* plot = static_cast<const XYPlotDesc*>(e.row->data);
    if (!plot->curves || plot->curveCount <= 0)
        return;
    std::vector<const XYPlotCurve*> curves;
    for (int i = 0; i < plot->curveCount && curves.size() < 200; ++i) {
        const bool take = e.items.empty()
                              ? true
                              : size_t(i) < e.items.size() && e.items[size_t(i)] > 0 && selected(e.items[size_t(i)]);
        if (take)
            curves.push_back(&plot->curves[i]);
    }
    if (curves.empty())
        return;
    writeHeading(out);
    writeXYPlotBlock(out, group, plot, curves.data(), int(curves.size()), nullptr);
}

} // namespace

OutputSelectedFn Set_Result_Output_Selection(OutputSelectedFn fn)
{
    OutputSelectedFn old = outputSelected;
    outputSelected = fn;
    return old;
}

void* Result_Table_Column_Hook(int id) { return const_cast<ColumnList*>(Result_Table_Columns(id)); }

bool Is_Beam_Node(Geometric* object, int) { return object && object->isKindOf(BREL3DNode::classDesc()); }

Point* Beam_Node_Point(Geometric* object)
{
    return Is_Beam_Node(object, 0) ? static_cast<Point*>(object->castTo(Point::classDesc())) : nullptr;
}

TableProps* Result_Table_Props(int slot)
{
    if (slot < 0 || slot > 1)
        return nullptr;
    Slot& s = slots[slot];
    delete s.props;
    if (slot == 0) {
        s.props = new TableProps("", 9, 0, 0);
        s.props->setCallbacks(pointOfObject, rasterLineEdge, rasterLineElement, nullptr, nullptr, nullptr, 0);
        s.props->options = 0x40107;
    } else {
        s.props = new TableProps("", 0x41, 3, 0);
        s.props->setCallbacks(Beam_Node_Point, sampleAreaElementAt, rasterAreaElement, Is_Beam_Node, nullptr, nullptr, 0);
    }
    s.props->update(&staticView(), nullptr);
    if (s.ops && s.settings)
        s.ops->free(s.settings);
    s.ops = Get_Table_Kind_Ops(slot == 0 ? 2 : 4);
    s.settings = s.ops->defaults ? s.ops->defaults() : nullptr;
    if (slot == 0 && s.settings && s.ops->copy) {
        TablePropsSettings own;
        s.props->getSettings(&own);
        s.settings = s.ops->copy(s.settings, &own);
    }
    return s.props;
}

TableProps* Result_Table_Props_Of(int slot)
{
    if (slot < 0 || slot > 1)
        return nullptr;
    return slots[slot].props ? slots[slot].props : Result_Table_Props(slot);
}

namespace {
// The check tables' formats of a plane member check, which titles its two
// stresses by fibre (the descriptors name those of the spatial check, which
// orders them by size); null for any other table.
const char* planeCheckFormat(const char* name)
{
    if (name && std::strcmp(name, "B_XStahlResult") == 0)
        return "B_StahlResult";
    if (name && std::strcmp(name, "B_XStahlSpann") == 0)
        return "B_StahlSpann";
    return nullptr;
}
} // namespace

bool Print_Result_Tables(void* holder, ResultTableContext* context)
{
    FILE* out = holder ? static_cast<ResultTableStream*>(holder)->out : nullptr;
    if (!out || !context)
        return false;
    const std::vector<Entry>* group = groupOf(context->kind);
    if (!group || group->empty())
        return false;
    headingWritten = false;
    // The values stay those of the context while its tables are written:
    // each range is worked out once for all of them, and each value is
    // asked of the value function once.
    Value_Range_Memo ranges;
    Real_Print_Rounding_Scope rounding;
    XY_Segment_Memo segments;
    BREL3DView* view = currentBeamView();
    struct Held {
        BREL3DView* view;
        bool was;
        explicit Held(BREL3DView* v) : view(Reference_Output() ? nullptr : v), was(view && view->holdValues(true)) {}
        ~Held()
        {
            if (view)
                view->holdValues(was);
        }
    } held(view);
    BeamViewOwnerHook oldHook = view ? view->setOwnerHook(Result_Table_Column_Hook) : nullptr;
    BREL3DBeamGroup* beams = currentBeamGroup();
    ResultTableContext* previousContext = current;
    ResultTableContext* previousValues = Set_Result_Table_Context(context);
    current = context;
    if (context->notMade) {
        bool selectedAny = false;
        for (const Entry& e : *group)
            selectedAny = selectedAny || (e.row && firstItemSelected(e));
        if (selectedAny) {
            writeHeading(out);
            std::fprintf(out, "#SHOWTEXT\n  \xCE" "b%s\xCEr\n#END_OF_TEXT\n", context->notMade);
        }
    }
    for (const Entry& e : *group) {
        if (!e.row)
            continue;
        // What was not made prints nothing in place of its values.
        if (context->notMade && context->blocks[e.mode == 2 ? 1 : 0].pointCount <= 0)
            continue;
        if (e.mode == 0) {
            Print_Result_Table_Part(out, e, beams);
            continue;
        }
        const int slot = e.mode == 1 ? 0 : 1;
        TableProps* props = Result_Table_Props_Of(slot);
        Geometric* part = e.mode == 1 ? static_cast<Geometric*>(beams) : static_cast<Geometric*>(view);
        if (!props || !part || !firstItemSelected(e))
            continue;
        writeHeading(out);
        props->update(part, nullptr);
        const ViewSelectionListRow* row = e.row;
        ViewSelectionListRow planeRow;
        TableDesc planeTable{};
        const auto* table = e.mode == 1 ? static_cast<const TableDesc*>(e.row->data) : nullptr;
        if (context->planeChecks && table && planeCheckFormat(table->formatName)) {
            planeTable = *table;
            planeTable.formatName = planeCheckFormat(table->formatName);
            planeRow = *e.row;
            planeRow.data = &planeTable;
            row = &planeRow;
        }
        props->writeTable(out, row);
        props->update(&staticView(), nullptr);
    }
    current = previousContext;
    Set_Result_Table_Context(previousValues);
    if (view)
        view->setOwnerHook(oldHook);
    return !std::ferror(out);
}

namespace {
bool applySettings(int slot, void* record)
{
    Slot& s = slots[slot];
    if (!record)
        return false;
    if (s.settings && s.settings != record && s.ops->free)
        s.ops->free(s.settings);
    s.settings = record;
    if (slot == 0) {
        s.props->setSettings(static_cast<const TablePropsSettings*>(record));
        s.props->options |= 0x40000;
        TablePropsSettings own;
        s.props->getSettings(&own);
        if (s.ops->copy)
            s.settings = s.ops->copy(s.settings, &own);
    }
    return true;
}

bool skipToHash(FILE* in)
{
    int c;
    while ((c = std::fgetc(in)) != EOF)
        if (c == '#')
            return true;
    return false;
}
} // namespace

bool Edit_Result_Table_Settings(int slot)
{
    if (slot < 0 || slot > 1 || !Result_Table_Props_Of(slot))
        return false;
    Slot& s = slots[slot];
    if (!s.ops || !s.ops->edit)
        return false;
    void* edited = s.ops->edit(s.settings);
    if (!edited)
        return false;
    s.settings = edited;
    if (slot == 0)
        s.props->setSettings(static_cast<const TablePropsSettings*>(edited));
    return true;
}

bool Read_One_Result_Table_Settings(FILE* in, int slot)
{
    if (!in || slot < 0 || slot > 1 || !Result_Table_Props_Of(slot))
        return false;
    Slot& s = slots[slot];
    void* record = s.ops->read ? s.ops->read(in, s.settings) : nullptr;
    if (!record || !applySettings(slot, record))
        return false;
    return skipToHash(in);
}

bool Write_One_Result_Table_Settings(FILE* out, int slot)
{
    if (!out || slot < 0 || slot > 1 || !Result_Table_Props_Of(slot))
        return false;
    Slot& s = slots[slot];
    if (!s.ops->write || !s.ops->write(out, s.settings))
        return false;
    return std::fputs("\n#\n", out) >= 0;
}

bool Write_Result_Table_Settings(FILE* out)
{
    if (!out || std::fprintf(out, "\n%d\n", 2) < 0)
        return false;
    bool ok = true;
    for (int slot = 0; slot < 2; ++slot) {
        TableProps* props = Result_Table_Props_Of(slot);
        Slot& s = slots[slot];
        if (!props || !s.ops || !s.ops->write) {
            ok = std::fputs("\n#\n", out) >= 0 && ok;
            continue;
        }
        if (!s.ops->write(out, s.settings)) {
            ok = false;
            continue;
        }
        ok = std::fputs("\n#\n", out) >= 0 && ok;
    }
    return ok;
}

bool Read_Result_Table_Settings(FILE* in)
{
    int n = 0;
    if (!in || std::fscanf(in, " %d", &n) != 1 || n > 2)
        return false;
    bool ok = true;
    for (int slot = 0; slot < n; ++slot) {
        if (!Result_Table_Props_Of(slot)) {
            ok = false;
            continue;
        }
        Slot& s = slots[slot];
        void* record = s.ops->read ? s.ops->read(in, s.settings) : nullptr;
        if (!record || !applySettings(slot, record)) {
            ok = false;
            continue;
        }
        if (!skipToHash(in))
            ok = false;
    }
    return ok;
}

void Show_Print_File_Error()
{
    Init_Message();
    Fill_Message("Es ist ein Fehler beim Erstellen");
    Fill_Message("der Druckdatei aufgetreten.");
    Draw_Message();
}

namespace {
int walkResults(FILE* file, void* walker)
{
    // The beam view's geometry stays as it is while its result items are
    // written: the line tables and the diagrams of every item walk each
    // part's segments once for all of them.
    Line_Walk_Memo walks;
    XY_Segment_Memo segments;
    ResultTableStream stream{file};
    ResultTableContext context;
    context.output = &stream;
    context.callback = [](void* output, ResultTableContext* c) {
        Print_Result_Tables(output, c);
        return true;
    };
    return reinterpret_cast<ResultItemWalker>(walker)(&context);
}
} // namespace

int Write_Result_Chapter(const char* fileName, ResultItemWalker walker)
{
    if (!walker)
        return 0;
    return Write_Result_List(fileName, "Stahltr\x84ger", Result_Table_Value, walkResults,
                             reinterpret_cast<void*>(walker));
}
