// Output selection: the selected-question over entries and switch items,
// setting a state, the applicability rule and the item state records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/outlist/outsel.h"
#include "viewer/table_kind_ops.h"

namespace {

OutputItemDef Item(int id, int kind = 0, uint32_t flags = 0xffff) {
  OutputItemDef d{};
  d.id = id;
  d.kind = kind;
  d.flags = flags;
  return d;
}

SelectionEntry Entry(SelectionChapter* ch) {
  SelectionEntry e{};
  e.chapter = ch;
  e.state = -1;
  e.mask = 0xffff;
  return e;
}

// Two chapters in a print selection: the first has a switch item with level
// bits (id 10) gating 11, an ungated switch (20) before 21, and the second
// chapter repeats 11.
class OutselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first_items_ = {Item(10, -1, 0x0100ffff), Item(11, 2), Item(20, -1, 0xffff), Item(21, 1)};
    second_items_ = {Item(11), Item(12, 30)};
    first_.items = first_items_.data();
    first_.itemCount = int(first_items_.size());
    second_.items = second_items_.data();
    second_.itemCount = int(second_items_.size());
    entries_ = {Entry(&first_), Entry(&second_), Entry(nullptr)};
    for (auto& e : entries_) entry_ptrs_.push_back(&e);
    print_.entries = entry_ptrs_.data();
    print_.entryCount = int(entry_ptrs_.size());
    print_.control = &control_;
    Set_Output_Control(&control_);
    Set_Print_Selection(&print_);
    Set_Screen_Selection(nullptr);
  }
  void TearDown() override {
    for (SelectionEntry& e : entries_) {
      for (int i = 0; i < e.itemCount; ++i) {
        std::free(e.itemStates[i].objectStates);
        e.itemStates[i].tableKindOps->free(e.itemStates[i].properties);
      }
      std::free(e.itemStates);
    }
    Set_Print_Selection(nullptr);
    Set_Output_Control(nullptr);
  }
  OutputItemState* State(int entry, int item) { return &entries_[size_t(entry)].itemStates[item]; }

  std::vector<OutputItemDef> first_items_, second_items_;
  SelectionChapter first_{}, second_{};
  std::vector<SelectionEntry> entries_;
  std::vector<SelectionEntry*> entry_ptrs_;
  OutputSelection print_{};
  OutputControl control_{};
};

TEST_F(OutselTest, NothingLoadedAnswersZeroAndNull) {
  Set_Print_Selection(nullptr);
  for (int id : {0, 10, 11, 1001, 99999}) EXPECT_EQ(Is_Output_Selected(0, id), 0);
  EXPECT_EQ(Is_Output_Selected(1, 11), 0);  // no screen selection either
  EXPECT_EQ(Set_Output_Selected(0, 11, 1), nullptr);
  EXPECT_EQ(Build_Output_Item_Records(), 1);
}

TEST_F(OutselTest, UnsetStatesCountAsSelected) {
  ASSERT_EQ(Build_Output_Item_Records(), 1);
  EXPECT_EQ(entries_[2].itemStates, nullptr);  // entry without chapter
  for (int id : {10, 11, 12, 20, 21, 4711}) EXPECT_EQ(Is_Output_Selected(0, id), 1) << id;
  EXPECT_EQ(Is_Output_Selected(-3, 11), 1);
  EXPECT_EQ(State(0, 1)->selected, -1);
  EXPECT_EQ(State(0, 1)->tableKindOps, Get_Table_Kind_Ops(2));
  EXPECT_EQ(State(0, 1)->properties, Get_Table_Kind_Ops(2)->defaults());
  EXPECT_EQ(State(1, 1)->tableKindOps, Get_Table_Kind_Ops(30));  // the contour settings
  EXPECT_EQ(State(0, 0)->tableKindOps, Default_Table_Kind_Ops());
}

TEST_F(OutselTest, SwitchItemsGateTheirFollowers) {
  ASSERT_EQ(Build_Output_Item_Records(), 1);
  for (int i = 0; i < 4; ++i) State(0, i)->selected = 1;
  State(0, 0)->selected = 0;  // switch with level bits off
  EXPECT_EQ(Is_Output_Selected(0, 11), 0);
  EXPECT_EQ(Is_Output_Selected(0, 10), 0);
  State(0, 2)->selected = 0;  // switch without level bits gates nothing
  EXPECT_EQ(Is_Output_Selected(0, 21), 1);
  State(0, 0)->selected = -1;  // unset counts as on
  EXPECT_EQ(Is_Output_Selected(0, 11), 1);
}

TEST_F(OutselTest, FirstEntryDecidesAndSetTakesTheFirst) {
  ASSERT_EQ(Build_Output_Item_Records(), 1);
  State(1, 0)->selected = 0;  // the later copy of 11 does not count
  EXPECT_EQ(Is_Output_Selected(0, 11), 1);
  EXPECT_EQ(Set_Output_Selected(0, 11, 0), State(0, 1));
  EXPECT_EQ(State(0, 1)->selected, 0);
  EXPECT_EQ(Is_Output_Selected(0, 11), 0);
  EXPECT_EQ(Set_Output_Selected(0, 11, 5), State(0, 1));
  EXPECT_EQ(State(0, 1)->selected, 1);
  // Set ignores the gate.
  State(0, 0)->selected = 0;
  EXPECT_EQ(Set_Output_Selected(0, 11, 1), State(0, 1));
  EXPECT_EQ(Is_Output_Selected(0, 11), 0);
}

TEST_F(OutselTest, ObjectStatesFollowTheObjectKind) {
  OutputObjectKind sections{};
  sections.id = 3;
  OutputObject a{}, b{}, unknown{};
  a.kind = &sections;
  b.kind = &sections;
  std::vector<OutputObject*> objects = {&a, &unknown, &b};
  control_.objects = objects.data();
  control_.objectCount = 3;
  first_items_[1].objectKind = &sections;
  ASSERT_EQ(Build_Output_Item_Records(), 1);
  ASSERT_EQ(State(0, 1)->objectCount, 2);
  EXPECT_EQ(State(0, 1)->objectStates[0].object, &a);
  EXPECT_EQ(State(0, 1)->objectStates[1].object, &b);
  EXPECT_EQ(State(0, 1)->objectStates[1].selected, 1);
  // An item without object kind takes the objects of unknown kind.
  ASSERT_EQ(State(0, 3)->objectCount, 1);
  EXPECT_EQ(State(0, 3)->objectStates[0].object, &unknown);
}

TEST(ItemAppliesToEntry, MaskAndValueList) {
  struct Case {
    uint32_t flags;
    std::vector<int> values;
    uint32_t mask;
    int value;
    int expected;
  };
  const Case cases[] = {
      {0x0001, {}, 0x0002, 0, 0},             // no common category
      {0x0003, {}, 0x0002, 5, 1},             // no value list
      {0x0003, {4, 5}, 0x0002, 0, 1},         // entry without value
      {0x0003, {4, 5}, 0x0002, 5, 1},         // value listed
      {0x0003, {4, 5}, 0x0002, 6, 0},         // value not listed
      {0x01000003, {4, 5}, 0x0002, 5, 0},     // inverted: listed excludes
      {0x01000003, {4, 5}, 0x0002, 6, 1},     // inverted: others apply
      {0x0003, {4, 0, 9}, 0x0002, 9, 1},      // places after an empty one count
  };
  for (const Case& c : cases) {
    OutputItemDef d{};
    d.flags = c.flags;
    for (size_t i = 0; i < c.values.size(); ++i) d.values[i] = c.values[i];
    SelectionEntry e{};
    e.mask = c.mask;
    e.value = c.value;
    EXPECT_EQ(Item_Applies_to_Entry(&d, &e), c.expected)
        << std::hex << c.flags << " value " << std::dec << c.value;
  }
}

}  // namespace
