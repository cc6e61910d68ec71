// Result table properties: the user-editable settings record of a result
// table (the 56-byte record also kept in key files) and the table's own
// settings fields with their construction defaults and the conversion to
// and from the settings record.  Binding to view parts and writing the
// tables come with the result views.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>

#include "geometry/box.h"
#include "viewer/line_table.h"
#include "viewer/table_gen.h"

class Geometric;
class ViewTree;
struct JOXTable;
struct ViewSelectionList;
struct ViewSelectionListRow;

using TableBoxFn = Box3D (*)(Geometric* element, int userData);

// The settings record, 56 bytes in this order, compared byte for byte.
struct TablePropsSettings {
  float areaMinX, areaMinY, areaMaxX, areaMaxY;
  unsigned char areaEmpty;
  unsigned char pad[3];  // zero when written by this program
  float spacing[2];
  float origin[2];
  uint32_t flags;
  uint32_t layout;
  uint32_t packed;  // options << 4 | scope (low 4 bits)
  float limitPercent, limitAbsolute;
};
static_assert(sizeof(TablePropsSettings) == 56, "settings record must be 56 bytes");

// The size of the settings record, for callers that allocate records.
int Table_Settings_Size();

class TableProps;
// The box of an element as the table's range search sees it: the table's
// box callback when it has one, else the element's own bounding box.
Box3D Table_Element_Box(Geometric* element, const TableProps* table);

// Flags that belong to the table itself and never go into settings.
constexpr uint32_t kTableInternalFlags = 0x10a1;

class TableProps {
 public:
  TableProps(const char* title, uint32_t flags, uint32_t layout, uint32_t scope);
  TableProps(const TableProps& other);
  TableProps& operator=(const TableProps& other);
  ~TableProps();

  void setTitle(const char* text);
  const char* title() const { return title_; }

  // Fills out from the table; 0 for a null out, else 1.
  int getSettings(TablePropsSettings* out) const;
  // Takes a settings record over, keeping the table's internal flag bits;
  // 0 for a null record, else 1.
  int setSettings(const TablePropsSettings* settings);

  // Binding.  The element callbacks of the generators: a null point, grid
  // sample or cell callback restores its default (areaVertexPoint,
  // sampleAreaElementAt, rasterAreaElement); the others are kept as given.
  TableProps& setCallbacks(TablePointFn point, TableSampleFn sample, BoxGridAddFn cell, TableFilterFn filter,
                           TableBoxFn box, LineGroupFilter line, int userData);
  // Binds the table to a view part (and its selected elements); a null part
  // or list is reported as a null pointer.  The ranges are recomputed.
  void update(Geometric* viewPart, ViewSelectionList* list, Geometric* selectionPart);
  void update(Geometric* viewPart, Geometric* selectionPart);
  void update(ViewSelectionList* list);
  void refresh();
  void refreshIfBound();
  void clearUnbound() { flags &= ~0x1u; }
  // Result columns of the descriptor with defined values on the part; the
  // count stops at `enough` (a table is written when it has one).
  int countColumnsWithValues(const ViewSelectionListRow* descriptor, Geometric* part, int enough = INT_MAX) const;
  // Writes the table of the descriptor (null: the list's current row) into
  // an open output list: 0 on failure, 1 when written or nothing to write.
  int writeTable(FILE* out, const ViewSelectionListRow* descriptor);
  // The table of the descriptor read back from the work file "TAB.TMP"
  // (the caller deletes it with deleteJOXTable); null when it fails.
  JOXTable* showTable(const ViewSelectionListRow* descriptor);
  // The table of the descriptor in the table sheet (point, grid and cell
  // tables); the preview's answer, 0 when a piece is missing.
  int showTableSheet(int mode, const ViewSelectionListRow* descriptor);
  // The tree view of the bound result list (keys and titles), made on
  // demand and kept until the list changes; null without a list.
  ViewTree* ensureResultTree();

  Geometric* valuePart = nullptr;
  Geometric* viewPart = nullptr;
  Geometric* selectionPart = nullptr;
  ViewSelectionList* resultList = nullptr;
  ViewTree* resultTree = nullptr;  // owned, never shared
  TablePointFn pointFn = areaVertexPoint;
  TableSampleFn sampleFn = sampleAreaElementAt;
  BoxGridAddFn cellFn = rasterAreaElement;
  TableFilterFn filterFn = nullptr;
  TableBoxFn boxFn = nullptr;
  LineGroupFilter lineArg = nullptr;
  int userData = 0;

  // The settings fields.
  double areaMinX = 0, areaMinY = 0, areaMaxX = 1, areaMaxY = 1;
  bool areaEmpty = false;
  double spacing[2] = {1, 1};
  double origin[2] = {0, 0};
  uint32_t flags = 0;
  uint32_t layout = 0;
  uint32_t scope = 0;
  uint32_t options = 0;
  double limitPercent = 0, limitAbsolute = 0;

 private:
  void bindParts(Geometric* view, Geometric* selection);
  void recomputeRanges();
  const ViewSelectionListRow* descriptorFor(const ViewSelectionListRow* given) const;
  void copyBinding(const TableProps& other);
  void dropResultTree();
  char* title_ = nullptr;
};
