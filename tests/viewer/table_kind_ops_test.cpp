// Table kinds: default records, the settings text in both directions, copy
// and reset, and named settings in key files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/ui_runtime/kwxui.h"
#include "support/scratch.h"
#include "viewer/table_keyfile.h"
#include "viewer/table_kind_ops.h"
#include "viewer/table_props.h"

namespace {

std::string Write_Text(const TableKindOps* ops, void* record) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  int ok = ops->write(f, record);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return ok ? s : "<error>";
}

void* Read_Text(const TableKindOps* ops, const std::string& text, void* current) {
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  void* r = ops->read(f, current);
  std::fclose(f);
  return r;
}

TEST(TableKindOps, KindsAndDefaultRecords) {
  const TableKindOps* area = Get_Table_Kind_Ops(1);
  const TableKindOps* line = Get_Table_Kind_Ops(2);
  EXPECT_NE(area, line);
  for (int kind : {0, 3, 29, -1, 9999}) EXPECT_EQ(Get_Table_Kind_Ops(kind), Default_Table_Kind_Ops());
  // The two kinds edit through their sheets; the unselected sets have none.
  EXPECT_NE(area->edit, nullptr);
  EXPECT_NE(line->edit, nullptr);
  EXPECT_EQ(Table_Kind_Ops_Flag10()->edit, nullptr);
  EXPECT_EQ(Table_Kind_Ops_Flag40()->edit, nullptr);
  EXPECT_EQ(Table_Settings_Size(), 56);

  auto* a = static_cast<TablePropsSettings*>(area->defaults());
  EXPECT_EQ(a->flags, 0u);  // the unbound bit never goes into settings
  EXPECT_FLOAT_EQ(a->areaMaxX, 1);
  EXPECT_EQ(a->areaEmpty, 0);
  EXPECT_FLOAT_EQ(a->spacing[1], 1);
  EXPECT_EQ(a->packed, 0u);
  auto* l = static_cast<TablePropsSettings*>(line->defaults());
  EXPECT_EQ(l->flags, 0xAu);
  EXPECT_EQ(l->packed, 0x1070u);
  EXPECT_FLOAT_EQ(l->spacing[0], 1);
  EXPECT_FLOAT_EQ(l->spacing[1], 0);
  EXPECT_FLOAT_EQ(l->origin[1], 10);
  EXPECT_EQ(static_cast<TablePropsSettings*>(Table_Kind_Ops_Flag10()->defaults())->flags, 0x10u);
  EXPECT_EQ(static_cast<TablePropsSettings*>(Table_Kind_Ops_Flag40()->defaults())->flags, 0x40u);
  EXPECT_EQ(line->free(l), l);  // the default is never freed
}

TEST(TableKindOps, DefaultWritesZeroAndZeroReadsTheDefault) {
  const TableKindOps* line = Get_Table_Kind_Ops(2);
  void* def = line->defaults();
  EXPECT_EQ(Write_Text(line, def), "0");
  EXPECT_EQ(Write_Text(line, nullptr), "0");
  EXPECT_EQ(Read_Text(line, "0", def), def);
  EXPECT_EQ(Read_Text(line, "0", nullptr), def);

  // An own record read with "0" is reset to the default values.
  auto* own = static_cast<TablePropsSettings*>(line->copy(def, def));
  EXPECT_EQ(own, def);  // copying the default onto the default makes nothing
  own = static_cast<TablePropsSettings*>(line->copy(def, nullptr));
  ASSERT_NE(own, def);
  own->limitPercent = 5;
  EXPECT_EQ(Read_Text(line, "0", own), own);
  EXPECT_EQ(std::memcmp(own, def, 56), 0);
  // Equal bytes write as "0"; a record differing only in padding does not.
  EXPECT_EQ(Write_Text(line, own), "0");
  own->pad[1] = 7;
  EXPECT_EQ(Write_Text(line, own), "1 0xa 0x0 0x1070\n0 0");
  EXPECT_EQ(line->free(own), def);
}

TEST(TableKindOps, WritesTheLineTableExample) {
  const TableKindOps* line = Get_Table_Kind_Ops(2);
  void* def = line->defaults();
  TableProps t("x", 0x8, 0, 0);
  t.options = 0x40107;
  auto* own = static_cast<TablePropsSettings*>(line->copy(def, nullptr));
  ASSERT_TRUE(t.getSettings(own));
  EXPECT_EQ(Write_Text(line, own), "1 0xa 0x0 0x401070\n0 0");
  // And the text reads back to the same bytes.
  void* back = Read_Text(line, "1 0xa 0x0 0x401070\n0 0", def);
  ASSERT_NE(back, def);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::memcmp(back, own, 56), 0);
  line->free(back);
  line->free(own);
}

TEST(TableKindOps, ReadsGridSettingsWithSpacingAndArea) {
  const TableKindOps* area = Get_Table_Kind_Ops(1);
  void* def = area->defaults();
  // The area values come x bounds first and are put in order.
  auto* r = static_cast<TablePropsSettings*>(Read_Text(area, "1 0x6 0x1 0x0\n2 3 0 0\n10 0 5 0", def));
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r, def);
  EXPECT_EQ(r->layout, 1u);
  EXPECT_EQ(r->flags, 6u);
  EXPECT_FLOAT_EQ(r->spacing[0], 2);
  EXPECT_FLOAT_EQ(r->spacing[1], 3);
  EXPECT_FLOAT_EQ(r->origin[0], 0);
  EXPECT_FLOAT_EQ(r->areaMinX, 0);
  EXPECT_FLOAT_EQ(r->areaMaxX, 10);
  EXPECT_FLOAT_EQ(r->areaMinY, 0);
  EXPECT_FLOAT_EQ(r->areaMaxY, 5);
  EXPECT_EQ(r->areaEmpty, 0);
  EXPECT_FLOAT_EQ(r->limitPercent, 0);
  EXPECT_EQ(Write_Text(area, r), "1 0x6 0x1 0x0\n2 3 0 0\n0 10 0 5");
  area->free(r);
}

TEST(TableKindOps, ShortOrDamagedTextAnswersNullAndKeepsTheRecord) {
  const TableKindOps* area = Get_Table_Kind_Ops(1);
  void* def = area->defaults();
  auto* own = static_cast<TablePropsSettings*>(area->copy(def, nullptr));
  own->limitAbsolute = 3;
  TablePropsSettings before;
  std::memcpy(&before, own, 56);
  for (const char* text : {"", "x", "1 0x0 0x0 0x0\n7", "1 0x0 0x0", "1 0x4 0x1 0x0\n1 2 3",
                           "1 0x2 0x1 0x0\n1 2"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Read_Text(area, text, own), nullptr);
    EXPECT_EQ(Read_Text(area, text, def), nullptr);
    EXPECT_EQ(std::memcmp(&before, own, 56), 0);
  }
  // A complete text with a null current record is dropped for the default.
  EXPECT_EQ(Read_Text(area, "1 0x0 0x0 0x0\n7 8", nullptr), def);
  area->free(own);
}

TEST(TableKindOps, CopyAndReset) {
  const TableKindOps* area = Get_Table_Kind_Ops(1);
  void* def = area->defaults();
  EXPECT_EQ(area->copy(nullptr, def), def);
  EXPECT_EQ(area->copy(nullptr, nullptr), def);
  auto* a = static_cast<TablePropsSettings*>(area->copy(def, nullptr));
  auto* b = static_cast<TablePropsSettings*>(area->copy(def, nullptr));
  a->limitPercent = 4;
  EXPECT_EQ(area->copy(b, a), b);
  EXPECT_FLOAT_EQ(b->limitPercent, 4);
  auto* c = static_cast<TablePropsSettings*>(area->copy(def, b));
  EXPECT_NE(c, b);
  EXPECT_EQ(std::memcmp(c, b, 56), 0);
  EXPECT_EQ(area->copy(b, def), b);
  EXPECT_EQ(std::memcmp(b, def, 56), 0);
  area->reset(c);
  EXPECT_EQ(std::memcmp(c, def, 56), 0);
  area->reset(def);
  area->reset(nullptr);
  area->free(a);
  area->free(b);
  area->free(c);
}

TEST(TableKindOps, KindsWithoutSettings) {
  const TableKindOps* none = Default_Table_Kind_Ops();
  void* shared = none->defaults();
  EXPECT_EQ(none->free(shared), shared);
  EXPECT_EQ(none->copy(nullptr, nullptr), shared);
  EXPECT_EQ(Write_Text(none, shared), "0");
  EXPECT_EQ(Read_Text(none, " 5", nullptr), shared);
  EXPECT_EQ(Read_Text(none, "", shared), nullptr);
  EXPECT_EQ(none->edit, nullptr);
}

class TableKeyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = dir_.file("ui.log");
    Transcript_Set_Path(log_.c_str());
    KWXUI_Use_Script_Text("");
    unsetenv("DRAM");
  }
  void TearDown() override {
    Transcript_Set_Path(nullptr);
    unsetenv("DRAM");
  }
  std::string Log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  testsupport::ScratchDir dir_{"table-keyfile"};
  std::string log_;
};

TEST_F(TableKeyFileTest, KeysFollowTheTableFlags) {
  EXPECT_EQ(Table_Settings_Key(0x8 | 0x10), 1003);
  EXPECT_EQ(Table_Settings_Key(0x10 | 0x40), 1004);
  EXPECT_EQ(Table_Settings_Key(0x40), 1005);
  EXPECT_EQ(Table_Settings_Key(0x6), 1002);
}

TEST_F(TableKeyFileTest, StoringUnderAnExistingNameReplacesIt) {
  int h = KWXKeyFileOpen(dir_.file("keys").c_str());
  ASSERT_GE(h, 0);
  TableProps first("erste", 0x8, 0, 0);
  Store_Table_Settings(h, 1003, "Balken", &first);
  TableProps second("zweite", 0x8, 0, 1);
  second.limitPercent = 12.5;
  Store_Table_Settings(h, 1003, "Balken", &second);
  EXPECT_STREQ(second.title(), "Balken");
  KWXKeyFileEntry e;
  EXPECT_NE(KWXKeyFileSearch(h, 1003, "\n\r\t", &e), 0);
  const char* names[4];
  EXPECT_EQ(KWXKeyFileNames(h, 1003, names, 4), 1);

  TableProps loaded("neu", 0x8 | 0x1, 0, 0);
  ASSERT_EQ(Load_Table_Settings(h, 1003, "Balken", &loaded), 1);
  EXPECT_DOUBLE_EQ(loaded.limitPercent, 12.5);
  EXPECT_EQ(loaded.scope, 1u);
  EXPECT_EQ(loaded.flags, 0xAu | 0x1u);  // the table's own unbound bit stays
  EXPECT_EQ(Load_Table_Settings(h, 1003, "fehlt", &loaded), 0);
  EXPECT_NE(Log().find("beim Lesen"), std::string::npos);
  Store_Table_Settings(h, 1003, "x", nullptr);  // nothing happens
  KWXKeyFileClose(h);
}

TEST_F(TableKeyFileTest, DeskKeyFileWaitsForDram) {
  EXPECT_LT(Open_Desk_KeyFile(), 0);
  EXPECT_LT(Open_Desk_KeyFile(), 0);
  setenv("KWX_CUROB_PROGRAMNAME", "BREL", 1);
  setenv("DRAM", dir_.path().c_str(), 1);
  int h = Open_Desk_KeyFile();
  ASSERT_GE(h, 0);
  EXPECT_EQ(Open_Desk_KeyFile(), h);
  unsetenv("KWX_CUROB_PROGRAMNAME");
}

}  // namespace
