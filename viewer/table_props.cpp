// Result table properties: construction defaults and the settings record.
#include "viewer/table_props.h"

#include "feview/resultdesc.h"
#include "geometry/geometric.h"
#include "viewer/viewtree.h"

#include <cstdlib>
#include <cstring>

namespace {

char* Copy_Text(const char* text) {
  if (!text) text = "";
  size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

}  // namespace

int Table_Settings_Size() { return static_cast<int>(sizeof(TablePropsSettings)); }

TableProps::TableProps(const char* title, uint32_t flags_, uint32_t layout_, uint32_t scope_)
    : flags(flags_), layout(layout_ < 4 ? layout_ : 0), scope(scope_ < 2 ? scope_ : 0),
      title_(Copy_Text(title)) {
  if (flags & 0x8) {
    // Line tables: fixed spacing, optimised intermediate values with a
    // deviation of 10 percent, boundary and extreme values printed.
    flags |= 0x2;
    origin[1] = 10;
    options = 0x107;
    spacing[1] = 0;
  }
}

TableProps::TableProps(const TableProps& other)
    : areaMinX(other.areaMinX), areaMinY(other.areaMinY), areaMaxX(other.areaMaxX),
      areaMaxY(other.areaMaxY), areaEmpty(other.areaEmpty), spacing{other.spacing[0], other.spacing[1]},
      origin{other.origin[0], other.origin[1]}, flags(other.flags), layout(other.layout),
      scope(other.scope), options(other.options), limitPercent(other.limitPercent),
      limitAbsolute(other.limitAbsolute), title_(Copy_Text(other.title_)) {
  copyBinding(other);
}

void TableProps::copyBinding(const TableProps& other) {
  valuePart = other.valuePart; viewPart = other.viewPart; selectionPart = other.selectionPart;
  resultList = other.resultList;
  pointFn = other.pointFn; sampleFn = other.sampleFn; cellFn = other.cellFn;
  filterFn = other.filterFn; boxFn = other.boxFn; lineArg = other.lineArg; userData = other.userData;
}

TableProps& TableProps::operator=(const TableProps& other) {
  if (this == &other) return *this;
  char* t = Copy_Text(other.title_);
  std::free(title_);
  title_ = t;
  areaMinX = other.areaMinX; areaMinY = other.areaMinY;
  areaMaxX = other.areaMaxX; areaMaxY = other.areaMaxY;
  areaEmpty = other.areaEmpty;
  spacing[0] = other.spacing[0]; spacing[1] = other.spacing[1];
  origin[0] = other.origin[0]; origin[1] = other.origin[1];
  flags = other.flags; layout = other.layout; scope = other.scope; options = other.options;
  limitPercent = other.limitPercent; limitAbsolute = other.limitAbsolute;
  copyBinding(other);
  dropResultTree();
  return *this;
}

TableProps::~TableProps() {
  std::free(title_);
  dropResultTree();
}

void TableProps::dropResultTree() {
  delete resultTree;
  resultTree = nullptr;
}

ViewTree* TableProps::ensureResultTree() {
  if (!resultList) return nullptr;
  if (!resultTree) resultTree = resultList->makeViewTree(0x3000);
  return resultTree;
}

Box3D Table_Element_Box(Geometric* element, const TableProps* table) {
  if (!element) return Box3D();
  if (table && table->boxFn) return table->boxFn(element, table->userData);
  return element->boundingBox();
}

void TableProps::setTitle(const char* text) {
  char* t = Copy_Text(text);
  std::free(title_);
  title_ = t;
}

int TableProps::getSettings(TablePropsSettings* out) const {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  out->areaMinX = static_cast<float>(areaMinX);
  out->areaMinY = static_cast<float>(areaMinY);
  out->areaMaxX = static_cast<float>(areaMaxX);
  out->areaMaxY = static_cast<float>(areaMaxY);
  out->areaEmpty = areaEmpty ? 1 : 0;
  out->spacing[0] = static_cast<float>(spacing[0]);
  out->spacing[1] = static_cast<float>(spacing[1]);
  out->origin[0] = static_cast<float>(origin[0]);
  out->origin[1] = static_cast<float>(origin[1]);
  out->flags = flags & ~kTableInternalFlags;
  out->layout = layout;
  out->packed = (options << 4) | (scope & 0xF);
  out->limitPercent = static_cast<float>(limitPercent);
  out->limitAbsolute = static_cast<float>(limitAbsolute);
  return 1;
}

int TableProps::setSettings(const TablePropsSettings* s) {
  if (!s) return 0;
  areaMinX = s->areaMinX; areaMinY = s->areaMinY;
  areaMaxX = s->areaMaxX; areaMaxY = s->areaMaxY;
  areaEmpty = s->areaEmpty != 0;
  spacing[0] = s->spacing[0]; spacing[1] = s->spacing[1];
  origin[0] = s->origin[0]; origin[1] = s->origin[1];
  limitPercent = s->limitPercent; limitAbsolute = s->limitAbsolute;
  layout = s->layout;
  flags = (s->flags & ~kTableInternalFlags) | (flags & kTableInternalFlags);
  options = s->packed >> 4;
  scope = s->packed & 0xF;
  valuePart = scope == 1 ? selectionPart : viewPart;
  if (valuePart && resultList) {
    flags &= ~0x1u;
    refresh();
  }
  return 1;
}
