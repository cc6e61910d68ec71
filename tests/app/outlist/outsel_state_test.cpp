// Saved selection states: the writer's records, the tolerant reader
// (templates, item groups, redirects, skipped records), the state files and
// the chapter headings of the output list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>

#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "app/outlist/outsel_load.h"
#include "app/outlist/outsel_state.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "support/scratch.h"
#include "viewer/table_kind_ops.h"

namespace {

std::string Written(OutputSelection* sel, int desk) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  int ok = Write_Selection_States(f, sel, desk);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return ok ? s : "<error>";
}

int Read(OutputSelection* sel, const std::string& text, int desk = 0) {
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  int r = Read_Selection_States(f, sel, desk);
  std::fclose(f);
  return r;
}

// A selection built in memory: chapters with items, entries, objects.
class SelectionModel {
 public:
  SelectionModel() {
    sel.control = &control;
    sel.mode = 0;
  }
  ~SelectionModel() {
    for (SelectionEntry& e : entries) {
      for (int i = 0; i < e.itemCount; ++i) {
        std::free(e.itemStates[i].objectStates);
        e.itemStates[i].tableKindOps->free(e.itemStates[i].properties);
      }
      std::free(e.itemStates);
    }
  }
  SelectionChapter* Chapter(int id, int kind, std::initializer_list<OutputItemDef> defs) {
    item_lists.emplace_back(defs);
    chapters.push_back(SelectionChapter{});
    SelectionChapter* c = &chapters.back();
    c->id = id;
    c->kind = kind;
    c->items = item_lists.back().data();
    c->itemCount = int(item_lists.back().size());
    chapter_ptrs.push_back(c);
    sel.chapters = chapter_ptrs.data();
    sel.chapterCount = sel.chapterCapacity = int(chapter_ptrs.size());
    return c;
  }
  SelectionEntry* Entry(SelectionChapter* ch, int id, SelectionEntry* parent = nullptr, int value = 0) {
    entries.push_back(SelectionEntry{});
    SelectionEntry* e = &entries.back();
    e->chapter = ch;
    e->id = id;
    e->parent = parent;
    e->state = -1;
    e->mask = 0xffff;
    e->value = value;
    entry_ptrs.push_back(e);
    sel.entries = entry_ptrs.data();
    sel.entryCount = sel.entryCapacity = int(entry_ptrs.size());
    return e;
  }
  SelectionEntry* Group(int id, SelectionEntry* parent = nullptr) {
    return Entry(nullptr, id | kGroupEntryBit, parent);
  }
  void Objects(std::initializer_list<int> numbers, OutputObjectKind* kind) {
    for (int n : numbers) {
      objects.push_back(OutputObject{});
      objects.back().number = n;
      objects.back().kind = kind;
      object_ptrs.push_back(&objects.back());
    }
    control.objects = object_ptrs.data();
    control.objectCount = int(object_ptrs.size());
  }
  void Build() { ASSERT_EQ(Build_Selection_Item_Records(&sel, &control), 1); }
  OutputItemState* Item(SelectionEntry* e, int id) {
    for (int i = 0; i < e->itemCount; ++i)
      if (e->itemStates[i].itemDef->id == id) return &e->itemStates[i];
    return nullptr;
  }

  OutputSelection sel{};
  OutputControl control{};
  std::deque<std::vector<OutputItemDef>> item_lists;
  std::deque<SelectionChapter> chapters;
  std::vector<SelectionChapter*> chapter_ptrs;
  std::deque<SelectionEntry> entries;
  std::vector<SelectionEntry*> entry_ptrs;
  std::deque<OutputObject> objects;
  std::vector<OutputObject*> object_ptrs;
};

OutputItemDef Def(int id, int kind = 0, std::initializer_list<int> values = {}) {
  OutputItemDef d{};
  d.id = id;
  d.kind = kind;
  d.flags = 0xffff;
  int i = 0;
  for (int v : values) d.values[i++] = v;
  return d;
}

TEST(OutselStates, EmptySelectionIsTheEndRecord) {
  SelectionModel m;
  EXPECT_EQ(Written(&m.sel, 0), "-1\n");
}

TEST(OutselStates, GroupPathsAndObjectLines) {
  SelectionModel m;
  OutputObjectKind kind{};
  m.Objects({0, 4, 9}, &kind);
  SelectionChapter* c = m.Chapter(6, 0, {Def(600)});
  c->items[0].objectKind = &kind;
  SelectionEntry* outer = m.Group(2);
  SelectionEntry* inner = m.Group(5, outer);
  SelectionEntry* a = m.Entry(c, 1, inner);
  SelectionEntry* b = m.Entry(c, 2, inner);
  m.Build();
  a->state = 1;
  b->state = 2;
  m.Item(a, 600)->selected = 1;
  m.Item(b, 600)->selected = 0;
  m.Item(a, 600)->objectStates[1].selected = 0;  // object 4 off
  EXPECT_EQ(Written(&m.sel, 0),
            "1 5 2 -1\n"
            "0 6 1 600 0x6 3\n0\n#\n0 0x1 0\n4 0x0 0\n9 0x1 0\n"
            "0 6 2 600 0x8 0\n0\n#\n"
            "-1\n");
  // Desk-wide: only an object numbered 0 that is off leaves a line.
  EXPECT_NE(Written(&m.sel, 1).find("0 6 1 600 0x6 0\n0\n#\n0 6 2"), std::string::npos);
  m.Item(a, 600)->objectStates[0].selected = 0;
  EXPECT_NE(Written(&m.sel, 1).find("0 6 1 600 0x6 1\n0\n#\n0 0 0\n"), std::string::npos);

  // Reading it back gives the same states.
  std::string text = Written(&m.sel, 0);
  Reset_Selection_States(&m.sel);
  ASSERT_EQ(Read(&m.sel, text), 1);
  Complete_Selection_States(&m.sel);
  EXPECT_EQ(a->state, 1);
  EXPECT_EQ(b->state, 2);
  EXPECT_EQ(m.Item(a, 600)->selected, 1);
  EXPECT_EQ(m.Item(b, 600)->selected, 0);
  EXPECT_EQ(m.Item(a, 600)->objectStates[0].selected, 0);
  EXPECT_EQ(m.Item(a, 600)->objectStates[1].selected, 0);
  EXPECT_EQ(m.Item(a, 600)->objectStates[2].selected, 1);
}

TEST(OutselStates, TemplateRecordFillsEveryEntryOfTheChapter) {
  SelectionModel m;
  SelectionChapter* c = m.Chapter(4, 0, {Def(1007, 0, {3})});
  SelectionEntry* t = m.Entry(c, 0);
  SelectionEntry* x = m.Entry(c, 1, nullptr, 3);
  SelectionEntry* y = m.Entry(c, 2, nullptr, 8);  // item limited to value 3
  m.Build();
  Reset_Selection_States(&m.sel);
  ASSERT_EQ(Read(&m.sel, "0 4 0 1007 0x6 0\n0\n#\n-1\n"), 1);
  EXPECT_EQ(m.Item(t, 1007)->selected, 1);
  EXPECT_EQ(m.Item(x, 1007)->selected, 1);
  EXPECT_EQ(m.Item(y, 1007)->selected, 0);
  EXPECT_EQ(y->state, 1);
}

TEST(OutselStates, FirstRecordWinsUnknownChaptersAreSkipped) {
  SelectionModel m;
  SelectionChapter* c = m.Chapter(4, 0, {Def(1), Def(2, 2)});
  SelectionEntry* e = m.Entry(c, 1);
  m.Build();
  Reset_Selection_States(&m.sel);
  ASSERT_EQ(Read(&m.sel,
                 "0 99 1 1 0x2 2\n1 0x10 0x0 0x0\n5 5\n#\n1 0x0 0\n2 0x1 0\n"  // unknown chapter
                 "0 4 1 1 0x0 0\n0\n#\n"
                 "0 4 1 1 0x2 0\n0\n#\n"  // later record for item 1: ignored
                 "0 4 1 2 0x2 0\n1 0x8 0x0 0x401070\n3 4\n#\n"
                 "-1\n"),
            1);
  EXPECT_EQ(m.Item(e, 1)->selected, 0);
  OutputItemState* line = m.Item(e, 2);
  EXPECT_EQ(line->selected, 1);
  ASSERT_NE(line->properties, Get_Table_Kind_Ops(2)->defaults());
  auto* s = static_cast<const float*>(line->properties);
  EXPECT_FLOAT_EQ(s[12], 3);  // limitPercent sits after 12 words
}

TEST(OutselStates, AliasOfAnItemGroupAndRedirects) {
  SelectionModel m;
  SelectionChapter* c = m.Chapter(8, 0, {Def(3001), Def(3002), Def(3003)});
  OutputItemDef* members[2] = {&c->items[0], &c->items[1]};
  OutputItemGroup group{0, 77, 2, members};
  c->groups = &group;
  c->groupCount = 1;
  SelectionEntry* g = m.Group(3);
  SelectionEntry* e = m.Entry(c, 1, g);
  SelectionRedirect r{5, 9, 8, 1, 1, {3}};
  m.sel.redirects = &r;
  m.sel.redirectCount = 1;
  m.Build();
  Reset_Selection_States(&m.sel);
  // Old chapter 5, entry 9 now lives in group 3, chapter 8, entry 1.
  ASSERT_EQ(Read(&m.sel, "0 5 9 77 0x2 0\n0\n#\n0 8 1 3003 0x2 0\n0\n#\n-1\n"), 1);
  EXPECT_EQ(m.Item(e, 3001)->selected, 1);
  EXPECT_EQ(m.Item(e, 3002)->selected, 1);
  EXPECT_EQ(m.Item(e, 3003)->selected, 1);
}

TEST(OutselStates, TruncatedFileFailsAndDefaultsFillTheRest) {
  SelectionModel m;
  OutputObjectKind kind{};
  m.Objects({1}, &kind);
  SelectionChapter* c = m.Chapter(4, 0, {Def(1), Def(2)});
  c->items[1].objectKind = &kind;
  SelectionEntry* e = m.Entry(c, 1);
  m.Build();
  Reset_Selection_States(&m.sel);
  EXPECT_EQ(Read(&m.sel, "0 4 1 1 0x2 0\n0\n#\n"), 0);
  Complete_Selection_States(&m.sel);
  EXPECT_EQ(m.Item(e, 1)->selected, 1);
  EXPECT_EQ(m.Item(e, 2)->selected, 0);
  EXPECT_EQ(m.Item(e, 2)->objectStates[0].selected, 1);
  EXPECT_EQ(e->state, 0);
  Reset_Selection_States(&m.sel);
  EXPECT_EQ(Read(&m.sel, "1 1 2 3 4 5 6 7 8 9 10 11 -1\n-1\n"), 0);  // eleven group ids
}

class OutselFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Transcript_Set_Path(dir_.file("ui.log").c_str());
    KWXUI_Use_Script_Text("");
    setenv("KWX_CUROB_PROGRAMPATH", dir_.path().c_str(), 1);
    Set_Workfile_Prefix((dir_.path() + "/B0001-").c_str());
    c_ = m_.Chapter(4, 0, {Def(1), Def(2, 1)});
    e_ = m_.Entry(c_, 1);
    m_.Build();
    Set_Print_Selection(&m_.sel);
  }
  void TearDown() override {
    Set_Print_Selection(nullptr);
    Transcript_Set_Path(nullptr);
    unsetenv("KWX_CUROB_PROGRAMPATH");
    Set_Workfile_Prefix(nullptr);
  }
  std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  testsupport::ScratchDir dir_{"outsel-files"};
  SelectionModel m_;
  SelectionChapter* c_ = nullptr;
  SelectionEntry* e_ = nullptr;
};

TEST_F(OutselFilesTest, StateFileRoundTrip) {
  Reset_Selection_States(&m_.sel);
  Complete_Selection_States(&m_.sel);
  m_.Item(e_, 2)->selected = 1;
  ASSERT_EQ(Write_Output_Selections(), 1);
  std::string text = Slurp(dir_.file("B0001-S000.PSL"));
  EXPECT_EQ(text, "0 4 1 1 0x4 0\n0\n#\n0 4 1 2 0x6 0\n0\n#\n-1\n");
  m_.Item(e_, 2)->selected = 0;
  ASSERT_EQ(Read_Output_Selections(0), 1);
  EXPECT_EQ(m_.Item(e_, 2)->selected, 1);
  EXPECT_EQ(m_.Item(e_, 1)->selected, 0);

  // A damaged file: reported; its states are dropped for the program's
  // default states (item 1 on), and the file stays as it was.
  const std::string damaged = "0 4 1 2 0x2 0\n0\n#\n0 4";
  dir_.write("B0001-S000.PSL", damaged);
  dir_.write(Print_State_Default_File_Name(), "0 4 1 1 0x2 0\n0\n#\n-1\n");
  EXPECT_EQ(Read_Output_Selections(0), 0);
  EXPECT_NE(Slurp(dir_.file("ui.log")).find("der Auswahldatei (Druckausgabe) !!!"), std::string::npos);
  EXPECT_EQ(m_.Item(e_, 2)->selected, 0);
  EXPECT_EQ(m_.Item(e_, 1)->selected, 1);
  EXPECT_EQ(Slurp(dir_.file("B0001-S000.PSL")), damaged);
}

TEST_F(OutselFilesTest, KeyFileSaveAndLoad) {
  int h = KWXKeyFileOpen(dir_.file("DATA").c_str());
  ASSERT_GE(h, 0);
  Reset_Selection_States(&m_.sel);
  Complete_Selection_States(&m_.sel);
  m_.Item(e_, 1)->selected = 1;
  ASSERT_EQ(Save_Selection_to_KeyFile(h, 1, "Auswahl", &m_.sel, 0), 1);
  m_.Item(e_, 1)->selected = 0;
  EXPECT_EQ(Load_Selection_from_KeyFile(h, 1, "fehlt", &m_.sel, 0), 0);
  EXPECT_EQ(m_.Item(e_, 1)->selected, 0);  // unchanged
  ASSERT_EQ(Load_Selection_from_KeyFile(h, 1, "Auswahl", &m_.sel, 0), 1);
  EXPECT_EQ(m_.Item(e_, 1)->selected, 1);
  KWXKeyFileClose(h);
}

TEST_F(OutselFilesTest, ChapterHeadingOnceBeforeTheFirstSelectedItem) {
  Reset_Selection_States(&m_.sel);
  Complete_Selection_States(&m_.sel);  // item 1 off, item 2 off
  Set_Print_Item_Selected(2, 1);
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Set_Output_Chapter("Systembeschreibung");
  EXPECT_EQ(Begin_Output_Chapter(f, 1), 0);
  EXPECT_EQ(Begin_Output_Chapter(f, 2), 1);
  EXPECT_EQ(Begin_Output_Chapter(f, 2), 1);
  Set_Output_Chapter(nullptr);
  Write_Pending_Chapter_Heading(f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, len), "#CONTENTS\n Systembeschreibung\n\n");
  std::free(buf);
}

}  // namespace
