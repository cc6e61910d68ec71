// Result table properties: the user-editable settings record of a result
// table (the 56-byte record also kept in key files) and the table's own
// settings fields with their construction defaults and the conversion to
// and from the settings record.  Binding to view parts and writing the
// tables come with the result views.
#pragma once

#include <cstdint>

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
  char* title_ = nullptr;
};
