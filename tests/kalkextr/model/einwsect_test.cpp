// Tests of the action section and its companion blocks: the exact empty
// section, round trips that keep identities, numbering of objects without
// ID, deletions that reach the checks, comments, versions, and damaged or
// truncated sections that leave the action set as it was.
#include "kalkextr/model/einwsect.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/kwxtext.h"
#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string write_section(int* result = nullptr)
{
    return Capture_Text([](FILE* f) { return Write_EINWIRK_2003(f); }, result);
}

int read_section(const std::string& text)
{
    TextStream in(text);
    return Read_EINWIRK_2003(in);
}

int g_moved = 0;
void count_moved(LastfallLast*) { ++g_moved; }

class EinwirkSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
        Get_Exchange_Settings()->view_type = 3;
        Get_Exchange_Settings()->purge_options = 0;
        g_moved = 0;
        const Einwirk_Reader_Hooks hooks = {nullptr, nullptr, nullptr, count_moved};
        Set_Einwirk_Reader_Hooks(&hooks);
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
        Set_Einwirk_Reader_Hooks(nullptr);
    }

    // G (permanent) with an alternative group under a folder and three load
    // cases, Q with a span-wise case, and the imperfection action.
    void build()
    {
        Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
        Current_Einwirkungsgruppe = set;
        g = Add_New_Einwirkung(set, 0, 1, 1, 1, 11, "St\x84ndig", 0, nullptr);
        g->duration = (1 << 24) | 2;
        Lastfallgruppe* folder = Add_New_Lastfallgruppe(g, 1, 0, 1, 1, "Ordner", 0, nullptr, nullptr);
        Lastfallgruppe* alt = Add_New_Lastfallgruppe(g, 30, 7, 2, 2, "Alternativ", 0, nullptr, folder);
        Add_New_Lastfall(g, 1, 1, 101, "Eigengewicht", 0, nullptr, folder);
        Add_New_Lastfall(g, 31, 2, 102, "Ausbau B", 0, nullptr, alt);
        Lastfall* l3 = Add_New_Lastfall(g, 1, 3, 103, "", 0, nullptr, nullptr);
        // A load with data but no operations: kept by the purge, never freed through a table.
        Add_New_LastfallLast(l3, 0, nullptr)->data = &load_value;
        q = Add_New_Einwirkung(set, 1, 2, 1, 2, 12, "Nutzlast", 0, nullptr);
        q->flags |= EINWIRKUNG_SCHWINGUNG;
        Add_New_Lastfall(q, 0, 4, 104, "feldweise", 0, nullptr, nullptr);
        Set_KWXParamHeader_Text(Copy_Text_N("Hinweis", 7), &Get_Einwirkung_Lastfall(q, 0)->header);
        Einwirkung* imp = Add_New_Einwirkung(set, 1, 0, 0, IMPERFEKTION_EINWIRKUNG_ID,
                                             IMPERFEKTION_EINWIRKUNG_ID, "Imperfektionen", 0, nullptr);
        imp->flags |= EINWIRKUNG_IMPERFECTIONS;
        Lastfall* i1 = Add_New_Lastfall(imp, 1, 50001, 50001, "Vorkr\x81mmung", 0, nullptr, nullptr);
        KWXParamList list;
        Init_KWXParamList(&list);
        Init_Imperfection_Params_N(&list, 2);
        list.ints[0] = 2;
        list.ints[5] = 1;
        list.ints[6] = 3;
        list.doubles[2] = 1.35;
        list.doubles[3] = 1.5;
        Set_Lastfall_Params(i1, 2, &list);
        Free_KWXParamList(&list);
        Add_New_Lastfall(imp, 1, 50002, 50002, "Schiefstellung", 0, nullptr, nullptr);
    }

    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    double load_value = 2.0;
};

TEST_F(EinwirkSection, EmptySetIsWrittenExactly)
{
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    int ok = 0;
    const std::string text = write_section(&ok);
    EXPECT_EQ(ok, 1);
    std::string expected = "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 3\n -1\n -1\n -1\n -1\n";
    for (int i = 0; i < 10; ++i) expected += " " + std::to_string(i) + " \xAE\xAF\n";  // the ten empty group names
    expected += " -1\n -1\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(read_section(text), 1);
    EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 0);
}

TEST_F(EinwirkSection, LinesCarryTheCodesOfTheModel)
{
    build();
    const std::string text = write_section();
    EXPECT_NE(text.find(" 12 2 2 1 1 0 0 2 \xAENutzlast\xAF\n -1\n"), std::string::npos) << text;  // vibration
    EXPECT_NE(text.find(" 11 1 1 1 0 2 1 2 \xAESt\x84ndig\xAF\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 0 0 0 0 0 0 2 \xAEOrdner\xAF\n 1 7 0 0 1 0 2 \xAE"), std::string::npos) << text;
    EXPECT_NE(text.find(" 102 2 2 2 0 2 \xAE"), std::string::npos) << text;  // letter B
    EXPECT_NE(text.find(" 103 3 1 1 0 0 \xAE \xAF\n"), std::string::npos) << text;  // empty name
    EXPECT_NE(text.find(" 104 4 999 1 1 0 "), std::string::npos) << text;  // span-wise
    EXPECT_NE(text.find(" 1 1 2 2 1 1 0.100000 2.500000 \xAEVorkr\x81mmung\xAF\n 1 1.350000\n 3 1.500000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 2 2 1 0 0 0 0.000000 0.000000 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 3 3 TXB7\n\xAEHinweis\xAF\n -1\n"), std::string::npos) << text;
    // Counts: 2 actions up to ID 12, 4 cases up to 104, 2 imperfections up to 2, 2 groups, view 3.
    EXPECT_NE(text.find(" 2 12 4 104 2 2 2 3\n"), std::string::npos) << text;
}

TEST_F(EinwirkSection, ReadBackKeepsIdentitiesAndLoads)
{
    build();
    Lastfall* l3 = Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 103);
    const std::string text = write_section();
    ASSERT_EQ(read_section(text), 1);
    EXPECT_EQ(write_section(), text);
    EXPECT_EQ(Get_Einwirkung(Current_Einwirkungsgruppe, 0), g);
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 103), l3);
    EXPECT_EQ(Count_LastfallLasten(l3), 1);
    EXPECT_EQ(g_moved, 0);
    // Groups are rebuilt with number = ID = position.
    Lastfall* l2 = Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 102);
    ASSERT_NE(l2->gruppe, nullptr);
    EXPECT_EQ(l2->gruppe->header.id, 2);
    EXPECT_EQ(l2->gruppe->header.type, 30);
    EXPECT_EQ(l2->gruppe->parent, Get_Lastfallgruppe(g, 0));
    EXPECT_EQ(l2->header.type, 31);
    EXPECT_EQ(Get_Lastfallgruppe(g, 0)->header.type, 1);  // folder code 0 reads back as kind 1
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 104)->header.type, 0);
    EXPECT_STREQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 104)->header.comment, "Hinweis");
    Lastfall* i1 = Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 50001);
    ASSERT_EQ(i1->param_flag, 2);
    EXPECT_EQ(i1->params->ints[6], 3);
    EXPECT_DOUBLE_EQ(i1->params->doubles[3], 1.5);
    EXPECT_EQ(Get_Exchange_Settings()->view_type, 3);
}

TEST_F(EinwirkSection, ReadIntoAFreshSetRebuildsIt)
{
    build();
    const std::string text = write_section();
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    ASSERT_EQ(read_section(text), 1);
    ASSERT_NE(Current_Einwirkungsgruppe, nullptr);
    EXPECT_EQ(write_section(), text);
    Einwirkung* imp = Get_Einwirkung(Current_Einwirkungsgruppe, 2);
    EXPECT_EQ(imp->header.id, IMPERFEKTION_EINWIRKUNG_ID);
    EXPECT_STREQ(imp->header.name, "Imperfektionen");
    EXPECT_TRUE(imp->flags & EINWIRKUNG_IMPERFECTIONS);
}

TEST_F(EinwirkSection, ObjectsWithoutIdAreNumberedAndFoundAgain)
{
    build();
    Einwirkung* w = Add_New_Einwirkung(Current_Einwirkungsgruppe, 1, 0, 0, 3, 0, "Wind", 0, nullptr);
    Lastfall* wl = Add_New_Lastfall(w, 1, 5, 0, "Wind links", 0, nullptr, nullptr);
    Insert_Einwirkung(Current_Einwirkungsgruppe, 2, Remove_Einwirkung(Current_Einwirkungsgruppe, 3));
    const std::string text = write_section();
    EXPECT_EQ(w->header.id, 13);
    EXPECT_EQ(wl->header.id, 105);
    EXPECT_EQ(w->category, 2);  // filled in for a variable action
    EXPECT_EQ(w->subtype, 1);
    EXPECT_NE(text.find(" 3 13 5 105 2 2 2 3\n"), std::string::npos) << text;
    ASSERT_EQ(read_section(text), 1);
    EXPECT_EQ(Find_Einwirkung_by_ID(Current_Einwirkungsgruppe, 13), w);
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 105), wl);
}

TEST_F(EinwirkSection, MissingActionIsDeletedAndChecksLetGo)
{
    build();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Current_Nachweisgruppe = checks;
    Nachweis* n = Create_Nachweis_in_Gruppe(checks, 0, 1, 1, "N", 0, nullptr);
    Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, 1, 1, "E");
    Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, q, 1.5, 0, 0.7, 1);
    Add_ExtremierungTerm(ex, TERM_LASTFALL, Get_Einwirkung_Lastfall(q, 0), 1.5, 0, 0.7, 1);
    Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, g, 1.35, 1, 1, 1);
    const std::string text = write_section();
    // Take the action line of Q and its load case out of the section.
    std::string cut = text;
    cut.erase(cut.find(" 12 2 2 1 1"), cut.find(" -1\n") - cut.find(" 12 2 2 1 1"));
    cut.erase(cut.find(" 104 4 999"), cut.find("\n", cut.find(" 104 4 999")) + 1 - cut.find(" 104 4 999"));
    cut.erase(cut.find(" 3 3 TXB7"), cut.find(" -1\n", cut.find(" 3 3 TXB7")) - cut.find(" 3 3 TXB7"));
    ASSERT_EQ(read_section(cut), 1) << cut;
    EXPECT_EQ(Find_Einwirkung_by_ID(Current_Einwirkungsgruppe, 12), nullptr);
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 104), nullptr);
    ASSERT_EQ(Count_ExtremierungTerms(ex), 1);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 0)->object, g);
}

TEST_F(EinwirkSection, LoadCaseMovedToAnotherActionCallsTheLoadHook)
{
    build();
    std::string text = write_section();
    // Load case 103 (one load) now belongs to the second action.
    const size_t at = text.find(" 103 3 1 1 0 0");
    text.replace(at, 14, " 103 3 1 1 1 0");
    ASSERT_EQ(read_section(text), 1);
    Lastfall* l3 = Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 103);
    EXPECT_EQ(l3->einwirkung, q);
    EXPECT_EQ(Index_of_Lastfall(q, l3), 0);
    EXPECT_EQ(g_moved, 1);
    EXPECT_EQ(Count_Einwirkung_Lastfaelle(g), 2);
}

TEST_F(EinwirkSection, CommentIndexCountsLoadCasesInSectionOrder)
{
    build();
    Add_New_Lastfall(q, 1, 5, 105, "f\x81nfter", 0, nullptr, nullptr);
    std::string text = write_section();
    text.replace(text.find(" 3 3 TXB7"), 9, " 3 4 TXB7");
    ASSERT_EQ(read_section(text), 1);
    EXPECT_STREQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 105)->header.comment, "Hinweis");
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 104)->header.comment, nullptr);
}

TEST_F(EinwirkSection, OlderVersionsReadTheirFieldsAndNewerAreRefused)
{
    struct Case {
        int version;
        const char* action;  // action line without name
        int duration;
        bool vibration;
    };
    const Case cases[] = {
        {3, " 5 1 2 1 9", 0, false},
        {4, " 5 1 2 1 1 9", 0, true},
        {5, " 5 1 2 1 1 3 9", 3, true},
        {6, " 5 1 2 1 0 3 1 9", (1 << 24) | 3, false},
    };
    for (const Case& c : cases) {
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        const std::string text = "EINWIRK-2003 " + std::to_string(c.version) + "\n 1 5 0 0 0 0 0 0\n" +
                                 c.action + " \xAEQ\xAF\n -1\n -1\n -1\n -1\n";
        ASSERT_EQ(read_section(text), 1) << c.version;
        Einwirkung* e = Get_Einwirkung(Current_Einwirkungsgruppe, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->duration, c.duration) << c.version;
        EXPECT_EQ((e->flags & EINWIRKUNG_SCHWINGUNG) != 0, c.vibration) << c.version;
        EXPECT_EQ(e->header.type, 1);
    }
    EXPECT_EQ(read_section("EINWIRK-2003 8\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n"), 0);
    EXPECT_EQ(read_section("EINWIRK-2003 2\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n"), 0);
    EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 1);
}

TEST_F(EinwirkSection, DamagedSectionsLeaveTheSetAsItWas)
{
    build();
    const std::string good = write_section();
    const std::string before = good;
    struct Case {
        const char* what;
        std::string text;
    };
    std::string missing_end = good;
    missing_end.erase(missing_end.find(" -1\n"), 4);  // the actions' closing line
    std::string bad_count = good;
    bad_count.replace(bad_count.find(" 104 4 999 1 1 0"), 16, " 104 4 999 1 1");
    const Case cases[] = {
        {"no keyword", "EINWIRK-2002 7\n"},
        {"seven counts", "EINWIRK-2003 7\n 0 0 0 0 0 0 0\n"},
        {"actions without closing line", missing_end},
        {"load-case line one number short", bad_count},
        {"group of an action that is not there",
         "EINWIRK-2003 7\n 0 0 0 0 0 0 1 0\n -1\n 0 0 0 0 0 4 2 \xAEG\xAF\n -1\n -1\n -1\n -1\n -1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_section(c.text), 0) << c.what;
        EXPECT_EQ(write_section(), before) << c.what;
    }
    for (size_t n = 0; n + 5 < good.size(); n += 3) {
        EXPECT_EQ(read_section(good.substr(0, n)), 0) << "prefix of " << n;
        ASSERT_EQ(write_section(), before) << "prefix of " << n;
    }
}

TEST(EinwirkArgsBlock, RoundTripAndTruncation)
{
    int l1[] = {0, 2};
    int l2[] = {1, 999};
    int l3[] = {0};
    EinwirkArgs a = {0x9E0 | 0x40, {11, 101, -1, 11, 101, -1}, {2, 2, 1}, {l1, l2, l3}};
    const std::string text = Capture_Text([&](FILE* f) { return Write_Einwirk_Args(f, &a); });
    EXPECT_EQ(text, "\nEINWIRK-ARGS 7\n2 2 1\n2528\n11 101 -1\n11 101 -1\n0\n2\n1\n999\n0\n");
    TextStream in(text);
    EinwirkArgs* back = Read_Einwirk_Args(in);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->option, a.option);
    EXPECT_EQ(back->words[1], 101);
    EXPECT_EQ(back->lists[1][1], 999);
    EXPECT_EQ(back->counts[2], 1);
    Free_Einwirk_Args(back);
    for (size_t n = 0; n + 2 < text.size(); ++n) {
        TextStream cut(text.substr(0, n));
        EXPECT_EQ(Read_Einwirk_Args(cut), nullptr) << n;
    }
    const std::string defaults = Capture_Text([](FILE* f) { return Write_Einwirk_Args(f, nullptr); });
    EXPECT_EQ(defaults, "\nEINWIRK-ARGS 7\n1 3 4\n2528\n-1 -1 -1\n-1 -1 -1\n0\n1\n999\n2\n0\n999\n1\n2\n");
}

TEST(EinwirkStateBlock, RoundTripAndTruncation)
{
    EinwirkState s{};
    s.view_type = 2;
    s.editor_flags = 5;
    s.wizard_value = 1;
    s.wizard_count = 2;
    s.wizard[0] = 7;
    s.wizard[1] = 8;
    s.sheet[3] = 4;
    s.vibration_option = 1;
    std::snprintf(s.sheet_name, sizeof s.sheet_name, "Blatt");
    s.lf_limit = 500;
    std::snprintf(s.program, sizeof s.program, "Tr\x84ger");
    const std::string text = Capture_Text([&](FILE* f) { return Write_Einwirk_State(f, &s); });
    TextStream in(text);
    EinwirkState back{};
    ASSERT_EQ(Read_Einwirk_State(in, &back), 1);
    EXPECT_EQ(back.wizard[1], 8);
    EXPECT_EQ(back.lf_limit, 500);
    EXPECT_STREQ(back.program, "Tr\x84ger");
    EXPECT_STREQ(back.sheet_name, "Blatt");
    const size_t cut_at = text.find("500");
    TextStream cut(text.substr(0, cut_at));
    EinwirkState kept = back;
    EXPECT_EQ(Read_Einwirk_State(cut, &kept), 0);
    EXPECT_EQ(kept.lf_limit, 500);
}

}  // namespace
