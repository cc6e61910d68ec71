// Result descriptor lists: each row names one presentation of results (a
// diagram along the beam, a result table, or a nested list) with its keys,
// title, id and the static definition the writers use.  A list keeps a
// current row, per-row states and its popup layout.  The twelve lists of
// the beam program are built on first use and live for the whole run; the
// column list of every table id is kept beside them.
#pragma once

#include <cstdint>

class Geometric;
class ViewTree;
struct ViewSelectionList;
struct ViewSelectionListRow;

using SubListHook = void (*)(ViewSelectionListRow* row, ViewSelectionList* sub);

// The global table-properties slots of the result tables.
enum : int { RESULT_TABLE_LINES = 0, RESULT_TABLE_NODES = 1 };

struct TableDesc {
    int owner;              // the result-table slot that writes the table
    int32_t id;
    const char* formatName; // base name of the table format
    uint32_t flags;         // 0x20 paired extreme columns; 0x80 own filter
    bool (*ownFilter)(Geometric* element, int userData);
};

struct XYPlotCurve {
    int32_t valueIndex; // column id, -1 for a compound curve
    const char* formatName;
    uint32_t flags;     // 0x40000000 marks a compound curve
    float fixedMin, fixedMax;
    const XYPlotCurve* subCurves;
    int32_t subCount;
    int32_t groupKey;
};

struct XYPlotDesc {
    int owner;
    int32_t id;
    const char* formatName;
    const XYPlotCurve* curves;
    int32_t curveCount;
    uint32_t flags;
    int32_t reserved;
};

struct ViewSelectionListRow {
    const char* keys = nullptr;
    const char* title = nullptr;
    int32_t state = 0; // 1 shown, -1 greyed, 0 hidden
    int32_t id = 0;
    int32_t altId = -1;
    SubListHook subListHook = nullptr;
    const void* data = nullptr; // TableDesc, XYPlotDesc or a nested list (id -2)

    ViewSelectionListRow() = default;
    ViewSelectionListRow(const char* keys, const char* title, int id, int state, SubListHook hook,
                         const void* data, int altId);
    // Stores the fields and appends the row to the list.
    ViewSelectionListRow(ViewSelectionList* list, const char* keys, const char* title, int id, int state,
                         SubListHook hook, const void* data, int altId);

    int32_t effectiveId(const ViewSelectionList* list) const;
};

struct ViewSelectionList {
    const char* title;
    int32_t helpId;
    uint32_t longestKey = 0;
    uint32_t longestTitle = 0;
    int32_t visibleLines;
    int32_t current = 0;
    int32_t popupX, popupY;
    int32_t capacity = 0;
    ViewSelectionListRow** rows = nullptr;
    int32_t count = 0;

    ViewSelectionList(const char* title, int helpId, int visibleLines, int popupX, int popupY);
    ViewSelectionList(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                      const ViewSelectionList& other);
    // Capacity n, then the rows appended in order.
    ViewSelectionList(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                      ViewSelectionListRow* const* rows, int n);
    ViewSelectionList(const ViewSelectionList&) = delete;
    ViewSelectionList& operator=(const ViewSelectionList&) = delete;
    ~ViewSelectionList();

    void append(ViewSelectionListRow* row);
    ViewSelectionListRow* at(int i) const { return i >= 0 && i < count ? rows[i] : nullptr; }
    int32_t currentId() const;
    int32_t currentPlainId() const;
    int32_t currentIndex() const { return current; }
    int32_t selectById(int32_t id);
    int32_t selectShownFrom(int index);
    int32_t setState(int index, int state);
    ViewSelectionListRow* currentRow() const;
    // A tree view of the shown rows under a root item with the list's
    // title; flags 0x1000 show keys, 0x2000 titles (the viewer's trees).
    ViewTree* makeViewTree(unsigned flags) const;

    // The viewer's list operations (defined with the viewer's sheets).
    // Appends the row; the capacity grows by 20 when full.
    void addRow(ViewSelectionListRow* row) { append(row); }
    void addRows(ViewSelectionListRow* const* rows, int n);
    // Appends every row of another list; the text lengths take the other
    // list's when longer.
    void addList(const ViewSelectionList& other);
    // Characters of a row text for the display flags (0x1000 keys, 0x2000
    // titles; neither shows keys).
    int columnWidth(unsigned flags) const;
    int shownCount() const;
    // Index of the n-th shown row (from 0); 0 when there are fewer.
    int shownRowIndex(int n) const;
    // Position of row i among the shown rows (0 when none before it).
    int shownPosition(int i) const;
    void show(int id);
    void grey(int id);
    void showList(const int* ids, int n);
    void greyList(const int* ids, int n);
    void showAll();
    void greyAll();
    // state = fn(row, data) for every row; true when any state changed.
    bool setStates(int (*fn)(ViewSelectionListRow* row, void* data), void* data);
    void setCurrent(int index) { current = index; }
    // current = the first shown row with that plain id (answer 1), else
    // count (answer 0).
    int selectShownById(int id);
    // The row's text for a string list into buffer (kw + tw + 4 bytes).
    static void rowText(const ViewSelectionListRow* row, unsigned flags, char* buffer, int kw, int tw);
    // Fills a property sheet's string list with the shown rows; *selected
    // gets current's position among them.  Answers the text buffer (the
    // caller frees it with delete[]), or null when nothing is shown.
    char* fillStringList(int list, int* selected, unsigned flags) const;
    // The list dialogs: flag 0x1 a pop-up list at the mouse, otherwise a
    // paged list of buttons.  True when a row was chosen (it becomes current).
    bool popup(unsigned flags);
};

// List n (1 .. 12) of the beam program; null for another n.
ViewSelectionList* Result_Descriptor_List(int n);
// The row of a list with this table or plot id / title; null when none.
const ViewSelectionListRow* Find_Result_Descriptor(int list, int id);
const ViewSelectionListRow* Find_Result_Descriptor_By_Title(int list, const char* title);

struct ColumnList {
    const int* ids;
    int count;
};
// The column ids of a table row id; null for any other id.
const ColumnList* Result_Table_Columns(int id);
