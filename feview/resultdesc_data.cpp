// The twelve result descriptor lists of the beam program with their table,
// diagram and curve definitions, and the column list of every table id.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "feview/resultdesc.h"

namespace {

constexpr uint32_t F1 = 0x0034021F, F2 = 0x0034041F, F3 = 0x0134007F, F4 = 0x0135007F, F5 = 0x4175001F,
                   F6 = 0x0136007F, F7 = 0x0134087F, F8 = 0x0134107F, F9 = 0x4136007F, F10 = 0x4174007F,
                   F11 = 0x4175007F;

// "2007-2012,2014,2013" -> the ids.
std::vector<int> ids(const char* text)
{
    std::vector<int> out;
    for (const char* p = text; *p;) {
        char* end = nullptr;
        long a = std::strtol(p, &end, 10);
        long b = a;
        if (*end == '-')
            b = std::strtol(end + 1, &end, 10);
        for (long k = a; k <= b; ++k)
            out.push_back(int(k));
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

// One table row of a list: title, id, format, flags, columns.
struct TableRow {
    int list;
    const char* title;
    int id;
    const char* format;
    uint32_t flags;
    const char* columns;
};

const char* const T[] = {
    "Verformungen der Tr\x84gerachse",          "Verschiebungen der Tr\x84gerachse",
    "Schnittgr\x94\xE1" "en der Tr\x84gerachse", "Schnittkr\x84" "fte der Tr\x84gerachse",
    "Momente der Tr\x84gerachse",               "W\x94lbkrafttorsion der Tr\x84gerachse",
    "Verformungen des Schubmittelpunkts",       "Verschiebungen des Schubmittelpunkts",
    "Schnittgr\x94\xE1" "en im Hauptachsensystem", "Schnittkr\x84" "fte im Hauptachsensystem",
    "Momente im Hauptachsensystem",             "W\x94lbkrafttorsion im Hauptachsensystem",
    "Linienbettung des Schubmittelpunkt",       "Nachweisergebnisse",
    "Stahlspannungen",                          "Ausnutzungen",
    "max. Ausnutzung",
};

// In list order.
const TableRow kTableRows[] = {
    {2, T[0], 0x8007, "B_gDEFORM", 0, "2026-2032"},
    {2, T[1], 0x8008, "B_gUI", 0, "2026-2028"},
    {2, T[2], 0x8009, "B_gSCHNI", 0, "2033-2039"},
    {2, T[3], 0x800A, "B_gVI", 0, "2033-2035"},
    {2, T[4], 0x800B, "B_gMI", 0, "2036-2038"},
    {2, T[5], 0x800C, "B_gWI", 0, "2039"},
    {2, T[6], 0x8000, "B_DEFORM", 0, "2000-2006"},
    {2, T[7], 0x8001, "B_UI", 0, "2000-2002"},
    {2, T[8], 0x8002, "B_SCHNI", 0, "2007-2012,2014,2015,2013"},
    {2, T[9], 0x8003, "B_VI", 0, "2007-2009"},
    {2, T[10], 0x8004, "B_MI", 0, "2010-2012"},
    {2, T[11], 0x8005, "B_WI", 0, "2014,2015,2013"},
    {2, T[12], 0x8006, "B_BETT", 0, "2040-2043"},

    {5, T[0], 0x8021, "B_gDEFORM", 0, "2018-2024"},
    {5, T[1], 0x8022, "B_gUI", 0, "2018-2020"},
    {5, T[2], 0x8023, "B_gSCHNI", 0, "2025-2031"},
    {5, T[3], 0x8024, "B_gVI", 0, "2025-2027"},
    {5, T[4], 0x8025, "B_gMI", 0, "2028-2030"},
    {5, T[5], 0x8026, "B_gWI", 0, "2031"},
    {5, T[6], 0x801A, "B_DEFORM", 0, "2000-2006"},
    {5, T[7], 0x801B, "B_UI", 0, "2000-2002"},
    {5, T[8], 0x801C, "B_LKOM_SCHNI", 0, "2007-2012,2014-2017,2013"},
    {5, T[9], 0x801D, "B_VI", 0, "2007-2009"},
    {5, T[10], 0x801E, "B_MI", 0, "2010-2012"},
    {5, T[11], 0x801F, "B_LKOM_WI", 0, "2014-2017,2013"},
    {5, T[12], 0x8020, "B_BETT", 0, "2032-2035"},
    {5, T[13], 0x8027, "B_XStahlResult", 0, "2039,2040,2042,2043,2041,2044-2048"},
    {5, T[14], 0x8028, "B_XStahlSpann", 0, "2039,2040,2042,2043"},
    {5, T[15], 0x8029, "B_UALL", 0, "2044-2048"},
    {5, T[16], 0x802A, "B_U", 0, "2048"},

    {8, T[0], 0x8032, "B_XgDEFORM", 0x20, "2018-2024,2057-2063"},
    {8, T[1], 0x8033, "B_XgUI", 0x20, "2018-2020,2057-2059"},
    {8, T[2], 0x8034, "B_XgSCHNI", 0x20, "2025-2031,2064-2070"},
    {8, T[3], 0x8035, "B_XgVI", 0x20, "2025-2027,2064-2066"},
    {8, T[4], 0x8036, "B_XgMI", 0x20, "2028-2030,2067-2069"},
    {8, T[5], 0x8037, "B_XgWI", 0x20, "2031,2070"},
    {8, T[6], 0x802B, "B_XDEFORM", 0x20, "2000-2006,2039-2045"},
    {8, T[7], 0x802C, "B_XUI", 0x20, "2000-2002,2039-2041"},
    {8, T[8], 0x802D, "B_XSCHNI", 0x20, "2007-2012,2014,2015,2013,2046-2051,2053,2054,2052"},
    {8, T[9], 0x802E, "B_XVI", 0x20, "2007-2009,2046-2048"},
    {8, T[10], 0x802F, "B_XMI", 0x20, "2010-2012,2049-2051"},
    {8, T[11], 0x8030, "B_XWI", 0x20, "2014,2015,2013,2053,2054,2052"},
    {8, T[12], 0x8031, "B_XBETT", 0x20, "2032-2035,2071-2074"},
    {8, T[8], 0x803C, "B_LKOM_XSCHNI", 0x20, "2007-2012,2014-2017,2013,2046-2051,2053-2056,2052"},
    {8, T[11], 0x803D, "B_LKOM_XWI", 0x20, "2014-2017,2013,2053-2056,2052"},
    {8, T[13], 0x8038, "B_XStahlResult", 0, "2078,2079,2081,2082,2080,2083-2087"},
    {8, T[14], 0x8039, "B_XStahlSpann", 0, "2078,2079,2081,2082"},
    {8, T[15], 0x803A, "B_UALL", 0, "2083-2087"},
    {8, T[16], 0x803B, "B_U", 0, "2087"},

    {12, T[15], 0x803E, "B_UALL", 0, "2000-2004"},
    {12, T[16], 0x803F, "B_U", 0, "2004"},
};

const char* const N[] = {"Ergebnisse", "Verformungen", "Verschiebungen", "Lagerreaktionen", ("Lagerkr\x84" "fte"),
                         "Lagermomente"};
const char* const kNodeColumns[6] = {"100,1007-1013,1000-1006", "100,1000-1006", "100,1000-1002",
                                     "100,1007-1013",           "100,1007-1009", "100,1010-1012"};
const char* const kNodeXColumns[6] = {"100,1007-1013,1000-1006,1021-1027,1014-1020",
                                      "100,1000-1006,1014-1020", "100,1000-1002,1014-1016",
                                      "100,1007-1013,1021-1027", "100,1007-1009,1021-1023",
                                      "100,1010-1012,1024-1026"};
struct NodeList {
    int list;
    int firstId;
    const char* formats[6];
    uint32_t flags;
    const char* const* columns;
};
const NodeList kNodeLists[] = {
    {3, 0x10000, {"C_LRESULT", "C_DEFORM", "C_UI", "C_LREACT", "C_LVI", "C_LMI"}, 0, kNodeColumns},
    {6, 0x1000C, {"C_RESULT", "C_DEFORM", "C_UI", "C_REACT", "C_VI", "C_MI"}, 0, kNodeColumns},
    {9, 0x10012, {"C_XRESULT", "C_XDEFORM", "C_XUI", "C_XREACT", "C_XVI", "C_XMI"}, 0x20, kNodeXColumns},
    {10, 0x10012, {"C_XLRESULT", "C_XDEFORM", "C_XUI", "C_XLREACT", "C_XLVI", "C_XLMI"}, 0x20, kNodeXColumns},
};

// ---- curves -------------------------------------------------------------------

#define C(v, n, f, k) XYPlotCurve{v, n, f, -0.01f, 0.01f, nullptr, 0, k}

// A compound MIN/MAX curve over two value indexes.
struct Compound {
    XYPlotCurve subs[2];
};

// Definitions live for the whole run: held from a pointer that is never freed.
std::vector<Compound*>& compounds()
{
    static auto* c = new std::vector<Compound*>();
    return *c;
}

XYPlotCurve minMax(const char* name, int lo, int hi, uint32_t flags, int key)
{
    auto* c = new Compound{{C(lo, "XY_BEAM_FRM_MIN", F1, 0), C(hi, "XY_BEAM_FRM_MAX", F2, 0)}};
    compounds().push_back(c);
    return XYPlotCurve{-1, name, flags, -0.01f, 0.01f, c->subs, 2, key};
}

XYPlotCurve bt(int a, int b, int key)
{
    auto* c = new Compound{{C(a, "XY_BEAM_FRM_BT00", F7, key), C(b, "XY_BEAM_FRM_BT_0", F8, key)}};
    compounds().push_back(c);
    return XYPlotCurve{-1, "XY_BEAM_FRM_BT", F9, -0.01f, 0.01f, c->subs, 2, key};
}

const char* keep(const std::string& s)
{
    static auto* texts = new std::vector<std::string*>();
    texts->push_back(new std::string(s));
    return texts->back()->c_str();
}

// Seven curves u, v of a deformation plot starting at column b.
std::vector<XYPlotCurve> deform(const char* p, int b)
{
    const char* parts[7] = {"UX", "UY", "UZ", "VX", "VY", "VZ", "VD"};
    const uint32_t flags[7] = {F3, F4, F4, F3, F4, F3, F3};
    const int keys[7] = {0, 1, 1, 3, 4, 4, 6};
    std::vector<XYPlotCurve> out;
    for (int i = 0; i < 7; ++i)
        out.push_back(C(b + i, keep(std::string("XY_BEAM_FRM_") + p + parts[i]), flags[i], b + keys[i]));
    return out;
}

// Extreme deformation plot: MIN b+i / MAX x+i.
std::vector<XYPlotCurve> xdeform(const char* p, int b, int x)
{
    const char* parts[7] = {"UX", "UY", "UZ", "VX", "VY", "VZ", "VD"};
    const uint32_t flags[7] = {F10, F11, F11, F10, F11, F10, F10};
    const int keys[7] = {0, 1, 1, 3, 4, 4, 6};
    std::vector<XYPlotCurve> out;
    for (int i = 0; i < 7; ++i)
        out.push_back(minMax(keep(std::string("XY_BEAM_FRM_X") + p + parts[i]), b + i, x + i, flags[i], x + keys[i]));
    return out;
}

struct Plot {
    int list;
    const char* title;
    const char* keys;
    XYPlotDesc desc;
    std::vector<XYPlotCurve> curves;
};

std::vector<Plot>& plots()
{
    static auto* p = new std::vector<Plot>([] {
        std::vector<Plot> v;
        const char* dT = "Deformationen Durchlauftr\x84ger";
        const char* dS = "Deformationen Schubmittelpunkt";
        const char* sT = "Schnittgr\x94\xE1" "en Durchlauftr\x84ger";
        const char* sH = "Schnittgr\x94\xE1" "en Hauptachsen";
        const char* bS = "Linienbettung Schubmittelpunkt";
        const char* st = "Stahlnachweisergebnisse";
        const char* keysNV = "N,V\xC1,...";
        auto add = [&](int list, const char* title, const char* keys, const char* format,
                       std::vector<XYPlotCurve> curves) {
            v.push_back(Plot{list, title, keys, XYPlotDesc{0, -1, format, nullptr, 0, 0x40, 0}, std::move(curves)});
        };
        auto schniG = [&](int mx, int qx) {
            return std::vector<XYPlotCurve>{
                C(mx, "XY_BEAM_FRM_gMX", F3, mx),         C(mx + 1, "XY_BEAM_FRM_gMY", F4, mx + 1),
                C(mx + 2, "XY_BEAM_FRM_gMZ", F3, mx + 1), C(mx + 3, "XY_BEAM_FRM_gMO", F3, mx + 3),
                C(qx, "XY_BEAM_FRM_gQX", F3, qx),         C(qx + 1, "XY_BEAM_FRM_gQY", F4, qx + 1),
                C(qx + 2, "XY_BEAM_FRM_gQZ", F4, qx + 1)};
        };
        auto schni = [&](bool lkom) {
            std::vector<XYPlotCurve> c{C(2010, "XY_BEAM_FRM_MX", F3, 2010), C(2011, "XY_BEAM_FRM_MY", F4, 2011),
                                       C(2012, "XY_BEAM_FRM_MZ", F3, 2011), C(2013, "XY_BEAM_FRM_MO", F3, 2013),
                                       C(2007, "XY_BEAM_FRM_QX", F3, 2007), C(2008, "XY_BEAM_FRM_QY", F4, 2008),
                                       C(2009, "XY_BEAM_FRM_QZ", F4, 2008), C(2014, "XY_BEAM_FRM_MP", F3, 2010),
                                       C(2015, "XY_BEAM_FRM_MS", F3, 2010)};
            if (lkom) {
                c.push_back(C(2016, "XY_BEAM_FRM_MW", F3, 2010));
                c.push_back(C(2017, "XY_BEAM_FRM_WK", F3, 2017));
            }
            return c;
        };
        auto bett = [&](int b) {
            return std::vector<XYPlotCurve>{C(b, "XY_BEAM_FRM_bQX", F3, b), C(b + 1, "XY_BEAM_FRM_bQY", F4, b + 1),
                                            C(b + 2, "XY_BEAM_FRM_bQZ", F4, b + 1),
                                            C(b + 3, "XY_BEAM_FRM_bMX", F3, b + 3)};
        };
        auto stahl = [&](int b) {
            const int u = b + 9;
            return std::vector<XYPlotCurve>{minMax("XY_BEAM_FRM_SUO", b, b + 1, F5, b),
                                            C(b + 3, "XY_BEAM_FRM_TAU", F6, b + 4),
                                            C(b + 4, "XY_BEAM_FRM_SV", F6, b + 4),
                                            C(b + 2, "XY_BEAM_FRM_SX", F6, b + 4),
                                            C(b + 5, "XY_BEAM_FRM_USP", F6, u),
                                            C(b + 6, "XY_BEAM_FRM_UPL", F6, u),
                                            bt(b + 7, b + 8, u),
                                            C(u, "XY_BEAM_FRM_U", F6, u)};
        };
        // List 1 (load cases).
        add(1, dT, "uX,uY,...", "XY_BEAM_gDeform", deform("g", 2026));
        add(1, dS, "ux,uy,...", "XY_BEAM_Deform", deform("", 2000));
        add(1, sT, "N,VY,...", "XY_BEAM_gSchni", schniG(2036, 2033));
        add(1, sH, keysNV, "XY_BEAM_Schni", schni(false));
        add(1, bS, "bfx,bfy,...", "XY_BEAM_Bett", bett(2040));
        // List 4 (load collectives).
        add(4, dT, "uX,uY,...", "XY_BEAM_gDeform", deform("g", 2018));
        add(4, dS, "ux,uy,...", "XY_BEAM_Deform", deform("", 2000));
        add(4, sT, "N,VY,...", "XY_BEAM_gSchni", schniG(2028, 2025));
        add(4, sH, keysNV, "XY_BEAM_Schni", schni(true));
        add(4, bS, "bfx,bfy,...", "XY_BEAM_Bett", bett(2032));
        add(4, st, "U,...", "XY_BEAM_STAHL_RESULT", stahl(2039));
        // List 7 (extremes).
        add(7, dT, "uX,uY,...", "XY_BEAM_XgDeform", xdeform("g", 2018, 2057));
        add(7, dS, "ux,uy,...", "XY_BEAM_XDeform", xdeform("", 2000, 2039));
        {
            const char* m[11] = {"MX", "MY", "MZ", "MO", "QX", "QY", "QZ", "MP", "MS", "MW", "WK"};
            const int lo[11] = {2010, 2011, 2012, 2013, 2007, 2008, 2009, 2014, 2015, 2016, 2017};
            const uint32_t f[11] = {F10, F11, F10, F10, F10, F11, F11, F10, F10, F10, F10};
            const int k[11] = {2049, 2050, 2050, 2052, 2046, 2047, 2047, 2049, 2049, 2049, 2056};
            std::vector<XYPlotCurve> c;
            for (int i = 0; i < 11; ++i)
                c.push_back(minMax(keep(std::string("XY_BEAM_FRM_X") + m[i]), lo[i], lo[i] + 39, f[i], k[i]));
            add(7, sH, keysNV, "XY_BEAM_XSchni", c);
        }
        {
            const char* m[4] = {"bQX", "bQY", "bQZ", "bMX"};
            const uint32_t f[4] = {F10, F11, F11, F10};
            const int k[4] = {2071, 2072, 2072, 2074};
            std::vector<XYPlotCurve> c;
            for (int i = 0; i < 4; ++i)
                c.push_back(minMax(keep(std::string("XY_BEAM_FRM_X") + m[i]), 2032 + i, 2071 + i, f[i], k[i]));
            add(7, bS, "bfx,bfy,...", "XY_BEAM_XBett", c);
        }
        add(7, st, "U,...", "XY_BEAM_STAHL_RESULT", stahl(2078));
        {
            const char* m[7] = {"MX", "MY", "MZ", "MO", "QX", "QY", "QZ"};
            const int lo[7] = {2028, 2029, 2030, 2031, 2025, 2026, 2027};
            const uint32_t f[7] = {F10, F11, F10, F10, F10, F11, F11};
            const int k[7] = {2067, 2068, 2068, 2070, 2064, 2065, 2065};
            std::vector<XYPlotCurve> c;
            for (int i = 0; i < 7; ++i)
                c.push_back(minMax(keep(std::string("XY_BEAM_FRM_Xg") + m[i]), lo[i], lo[i] + 39, f[i], k[i]));
            add(7, sT, keysNV, "XY_BEAM_XgSchni", c);
        }
        // List 11 (check summary).
        add(11, "Ausnutzungen", "U,...", "XY_BEAM_UALL",
            {C(2000, "XY_BEAM_FRM_USP", F6, 2004), C(2001, "XY_BEAM_FRM_UPL", F6, 2004), bt(2002, 2003, 2004),
             C(2004, "XY_BEAM_FRM_U", F6, 2004)});
        for (Plot& p : v) {
            p.desc.curves = p.curves.data();
            p.desc.curveCount = int32_t(p.curves.size());
        }
        return v;
    }());
    return *p;
}
#undef C

struct Store {
    ViewSelectionList* lists[12];
    std::vector<TableDesc> tables;
    std::vector<ViewSelectionListRow*> rows;
    std::vector<std::pair<int, ColumnList>> columns;
    std::vector<std::vector<int>> columnIds;
};

Store& store()
{
    static Store* s = [] {
        auto* made = new Store();
        Store& st = *made;
        for (auto*& l : st.lists)
            l = new ViewSelectionList("BRELS", 0, 20, 100, 50);
        st.tables.reserve(100);
        st.columnIds.reserve(100);
        auto column = [&](int id, const char* text) {
            for (auto& c : st.columns)
                if (c.first == id)
                    return;
            st.columnIds.push_back(ids(text));
            st.columns.push_back({id, ColumnList{st.columnIds.back().data(), int(st.columnIds.back().size())}});
        };
        auto row = [&](int list, const char* keys, const char* title, int id, const void* data) {
            st.rows.push_back(new ViewSelectionListRow(st.lists[list - 1], keys, title, id, 1, nullptr, data, -1));
        };
        // Diagram lists 1, 4, 7, 11.
        for (Plot& p : plots())
            row(p.list, p.keys, p.title, -1, &p.desc);
        for (const TableRow& r : kTableRows) {
            st.tables.push_back(TableDesc{RESULT_TABLE_LINES, r.id, r.format, r.flags, nullptr});
            column(r.id, r.columns);
        }
        size_t t = 0;
        for (const TableRow& r : kTableRows)
            row(r.list, nullptr, r.title, r.id, &st.tables[t++]);
        for (const NodeList& n : kNodeLists)
            for (int i = 0; i < 6; ++i) {
                st.tables.push_back(TableDesc{RESULT_TABLE_NODES, n.firstId + i, n.formats[i], n.flags, nullptr});
                column(n.firstId + i, n.columns[i]);
                row(n.list, nullptr, N[i], n.firstId + i, &st.tables.back());
            }
        return made;
    }();
    return *s;
}

// Built before main, as the program's other static tables.
[[maybe_unused]] const bool built = (store(), true);

} // namespace

ViewSelectionList* Result_Descriptor_List(int n) { return n >= 1 && n <= 12 ? store().lists[n - 1] : nullptr; }

const ViewSelectionListRow* Find_Result_Descriptor(int list, int id)
{
    const ViewSelectionList* l = Result_Descriptor_List(list);
    for (int i = 0; l && i < l->count; ++i)
        if (l->rows[i]->id == id)
            return l->rows[i];
    return nullptr;
}

const ViewSelectionListRow* Find_Result_Descriptor_By_Title(int list, const char* title)
{
    const ViewSelectionList* l = Result_Descriptor_List(list);
    for (int i = 0; l && title && i < l->count; ++i)
        if (l->rows[i]->title && std::strcmp(l->rows[i]->title, title) == 0)
            return l->rows[i];
    return nullptr;
}

const ColumnList* Result_Table_Columns(int id)
{
    for (auto& c : store().columns)
        if (c.first == id)
            return &c.second;
    return nullptr;
}
