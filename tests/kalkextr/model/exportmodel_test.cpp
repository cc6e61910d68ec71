// The export file's view of the action and check model: load combinations
// resolved by kind and ID, their descriptions and the export's hook tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/model/exportmodel.h"
#include "kalkextr/model/lkgruppe.h"
#include "kwxlib/kwxmem.h"

namespace {

struct Model {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe(0, 1, 1, "Nachweise", 0, nullptr);
    Einwirkung* action = nullptr;
    Lastfall* loadcase = nullptr;
    Nachweis* check = nullptr;
    Extremierung* ex = nullptr;
    Lastkollektiv* lk = nullptr;

    Model() {
        action = Add_New_Einwirkung(set, 1, 2, 1, 2, 7, "Schnee", 0, nullptr);
        loadcase = Add_New_Lastfall(action, 1, 5, 305, "LF 5", 0, nullptr, nullptr);
        check = Create_Nachweis_in_Gruppe(checks, 1, 3, 30, "Tragsicherheit", 0, nullptr);
        ex = Create_Extremierung_in_Nachweis(check, 1, 4, 7, "Ex");  // same ID as the action
        lk = Create_Lastkollektiv_in_Nachweis(check, 1, 6, 60, "LK 6");
        Add_ExtremierungTerm(ex, TERM_LASTFALL, loadcase, 1.35, 1.0, 0.7, 1.0);
    }
    ~Model() {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
};

}  // namespace

TEST(ExportModel, ResolvesEachKindInTheModel) {
    Model m;
    struct Case {
        int kind, id;
        void* owner;
        void* item;
    } cases[] = {
        {1, 305, m.action, m.loadcase}, {3, 7, m.action, m.action},  // the action, not the extremisation
        {4, 7, m.check, m.ex},          {5, 60, m.check, m.lk},
        {8, 30, m.check, m.check},      {9, 0, m.checks, m.checks},
        {1, 999, nullptr, nullptr},     {0, 0, nullptr, nullptr},
        {11, 7, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        void *owner = reinterpret_cast<void*>(1), *item = reinterpret_cast<void*>(1);
        EXPECT_EQ(KWXExport_Find_Loadcomb(c.kind, c.id, m.set, m.checks, &owner, &item), c.owner ? 1 : 0)
            << c.kind << "/" << c.id;
        EXPECT_EQ(owner, c.owner) << c.kind << "/" << c.id;
        EXPECT_EQ(item, c.item) << c.kind << "/" << c.id;
    }
    void *owner = nullptr, *item = nullptr;
    ASSERT_EQ(KWXExport_Find_Loadcomb(10, 305, m.set, m.checks, &owner, &item), 1);
    EXPECT_EQ(owner, m.check);
    EXPECT_EQ(static_cast<ExtremierungTerm*>(item)->object, m.loadcase);
}

TEST(ExportModel, DescriptionsThroughTheInstalledModel) {
    Model m;
    Install_KWXExport_Model();
    KWXExportParamEntry e;
    Init_KWXExportParamEntry(&e);
    struct Case {
        int kind, id, key4;
        const char* owner;
        const char* item;
    } cases[] = {
        {1, 305, -1, "Einwirkung 2: Schnee", "Lastfall 5: LF 5"},
        {3, 7, -1, "Einwirkung 2", "Einwirkung 2"},
        {4, 7, 0, "Nachweis 3: Tragsicherheit", "Extremierung 4 [L]: Ex"},
        {8, 30, -1, "Nachweis 3", "Zusammenfassung Nachweis 3"},
        {9, 0, -1, "Zusammenfassung", ""},
        {10, 305, -1, "Nachweis 3: Tragsicherheit", "Extremierung 4/5: LF 5"},
    };
    for (const Case& c : cases) {
        e.keys[3] = c.kind;
        e.keys[2] = c.id;
        e.keys[4] = c.key4;
        e.keys[6] = 2;
        Resize_KWXExportParamEntry(&e, 0, 13, 2);
        if (!e.list.strings[1]) e.list.strings[1] = KWXStrdup("test", __LINE__, "char", "L");
        testing::internal::CaptureStdout();
        KWXExport_File file{};
        file.actions = m.set;
        file.checks = m.checks;
        ASSERT_EQ(Find_KWXExportParam_Loadcomb(e.keys, &file, &e.owner, &e.item), 1) << c.kind;
        testing::internal::GetCapturedStdout();
        EXPECT_STREQ(Describe_KWXExport_Loadcomb_Owner(&e, nullptr, 0, 0), c.owner) << c.kind;
        EXPECT_STREQ(Describe_KWXExport_Loadcomb(&e, nullptr, 0, 0), c.item) << c.kind;
    }
    Free_KWXExportParamEntry_List(&e);
    Set_KWXExport_Model_Hooks(nullptr);
}

TEST(ExportModel, HookTablesWriteNoApplicationParts) {
    const Lastfall_Hooks* lf = Get_KWXExport_Lastfall_Hooks();
    EXPECT_EQ(lf->einwirkung_kind(1), nullptr);
    EXPECT_EQ(lf->last_kind(2), nullptr);
    const Nachweis_Hooks* nw = Get_KWXExport_Nachweis_Hooks();
    EXPECT_EQ(nw->gruppe_kind(0), nullptr);
    EXPECT_EQ(nw->nachweis_typ(34), nullptr);
    // Every group kind is written as the list of its collectives.
    const Lastkollektivgruppe_Ops* ops = nw->lkgruppe_kind(LKGRUPPE_REGEL);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops, nw->lkgruppe_kind(LKGRUPPE_LISTE));
    EXPECT_EQ(ops->write, &Write_Lastkollektivliste);
    EXPECT_EQ(ops->read, Default_Lastkollektivgruppe_Ops(LKGRUPPE_LISTE)->read);
}

TEST(ExportModel, BlockTwoRoundTripThroughTheModelsTextSections) {
    Model m;
    Install_KWXExport_Model();
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_KWXExport_Loadcases(f, m.set, m.checks), 1);
    std::fputs("\nnext\n", f);
    std::rewind(f);
    Einwirkungsgruppe* set = nullptr;
    Nachweisgruppe* group = nullptr;
    ASSERT_EQ(Read_KWXExport_Loadcases(f, &set, &group), 1);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(group, nullptr);
    void *owner = nullptr, *item = nullptr;
    ASSERT_EQ(KWXExport_Find_Loadcomb(1, 305, set, group, &owner, &item), 1);
    EXPECT_STREQ(static_cast<Lastfall*>(item)->header.name, "LF 5");
    ASSERT_EQ(KWXExport_Find_Loadcomb(4, 7, set, group, &owner, &item), 1);
    EXPECT_EQ(static_cast<Extremierung*>(item)->header.number, 4);
    Free_Nachweisgruppe(group);
    Free_Einwirkungsgruppe(set);
    std::fclose(f);
    Set_KWXExport_Model_Hooks(nullptr);
}

TEST(ExportModel, WholeFileWrittenAndReadBack) {
    Model m;
    Install_KWXExport_Model();
    char dir[] = "/tmp/exportmodel-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/B.EX2";
    FILE* f = std::fopen(path.c_str(), "w");
    Write_KWXExport_Block(f, 1);
    Write_KWXExportObject_Header(f, nullptr);
    Write_KWXExport_Block_End(f, 1);
    Write_KWXExport_Block(f, 2);
    ASSERT_EQ(Write_KWXExport_Loadcases(f, m.set, m.checks), 1);
    Write_KWXExport_Block_End(f, 2);
    Write_KWXExport_Block(f, 3);
    KWXExportObject* node = Create_KWXExportObject(KWXEXPORT_NODE, 1, 16, "", 0, nullptr);
    Resize_KWXParamList(&node->list, 2, 12, 0);
    node->list.ints[0] = 1;
    node->list.ints[1] = 1;
    Write_KWXExportObject(f, node);
    Free_KWXExportObject(node);
    Write_KWXExport_Block_End(f, 3);
    Write_KWXExport_Block(f, 4);
    KWXExportParam p;
    Init_KWXExportParam(&p);
    const int keys[7] = {16, 4, 305, 1, -1, -1, 1};
    std::memcpy(p.keys, keys, sizeof keys);
    Resize_KWXExportParam(&p, 0, 13, 0);
    p.list.doubles[6] = 12.5;
    Write_KWXExportParam(f, &p);
    Free_KWXExportParam(&p);
    std::fclose(f);

    KWXExport_File file;
    ASSERT_EQ(Read_KWXExport_File(path.c_str(), nullptr, &file, nullptr, nullptr), 1);
    ASSERT_EQ(Count_KWXExport_Entries(&file), 1);
    KWXExportParamEntry* e = Get_KWXExport_Entry(&file, 0);
    EXPECT_STREQ(Describe_KWXExport_Loadcomb(e, nullptr, 0, 0), "Lastfall 5: LF 5");
    EXPECT_STREQ(Describe_KWXExport_Point(e, nullptr, 0), "Punkt 1 bei x = 0.00 m");
    const int comps[1] = {18};
    double v = 0;
    Get_KWXExportParamEntry_Values(e, comps, 1, &v);
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_NE(file.actions, m.set);  // the file's own copy, freed with the record
    Free_KWXExport_File(&file);
    std::remove(path.c_str());
    rmdir(dir);
    Set_KWXExport_Model_Hooks(nullptr);
}
