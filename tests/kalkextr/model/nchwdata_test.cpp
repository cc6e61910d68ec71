// Check data records, the per-check parameter block of rows and pairs, the
// check-group parameter block and their text forms, and the hand-over of
// the generation options.
#include "kalkextr/model/nchwdata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

NachweisTyp g_typ3 = {0, nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
NachweisTyp g_typ_neg = {0, nullptr, -4, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
NachweisTyp* lookup(int typ) { return typ == 1 ? &g_typ3 : &g_typ_neg; }

std::string contents(FILE* f)
{
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += char(c);
    return s;
}

FILE* text(const std::string& s)
{
    FILE* f = std::tmpfile();
    std::fputs(s.c_str(), f);
    std::rewind(f);
    return f;
}

int g_flags[6];
void defaults(int a, int b, int c, int d, int e)
{
    g_flags[0] = a;
    g_flags[1] = b;
    g_flags[2] = c;
    g_flags[3] = d;
    g_flags[4] = e;
}
void automatic(int on) { g_flags[5] = on; }

}  // namespace

TEST(CheckData, OneZeroedAllocationForRealsIntegersAndDescriptorIntegers)
{
    Nachweisdaten* d = Create_Nachweisdaten(1, 10, 10, lookup);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->param, &g_typ3);
    // (3 + 10 + 2 x 10) words of four bytes: reals, then integers, then descriptor integers.
    EXPECT_EQ(static_cast<void*>(d->ints), static_cast<void*>(d->reals + 10));
    EXPECT_EQ(d->desc_ints, d->ints + 10);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(d->reals);
    for (int i = 0; i < 132; ++i) ASSERT_EQ(bytes[i], 0) << i;
    Free_Nachweisdaten(d);
    Nachweisdaten* n = Create_Nachweisdaten(2, -1, 2, lookup);
    EXPECT_EQ(n->n_real, 0);
    EXPECT_EQ(n->desc_ints, n->ints + 2);  // a negative descriptor count reserves nothing
    Free_Nachweisdaten(n);
    EXPECT_EQ(Get_Nachweis_Typ(nullptr), 0);
    Nachweis bare{};
    EXPECT_EQ(Get_Nachweis_Typ(&bare), 0);
    EXPECT_EQ(Get_Nachweis_NachweisTyp(&bare), nullptr);
}

TEST(CheckData, PairsOfARowAreReservedOnce)
{
    Nachweisparameter* b = Create_Nachweisparameter();
    int(*pairs)[2] = Put_Nachweisparameter_Pairs(b, 2, 3);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(b->cap_rows, 12);
    EXPECT_EQ(b->n_rows, 3);
    EXPECT_EQ(b->n_pairs, 3);
    EXPECT_EQ(b->rows[2][1], 0);
    EXPECT_EQ(pairs[0][0], -1);
    EXPECT_EQ(pairs[0][1], 1);
    EXPECT_EQ(Put_Nachweisparameter_Pairs(b, 2, 5), pairs);  // the row has its pairs already
    EXPECT_EQ(b->n_pairs, 3);
    EXPECT_EQ(Get_Nachweisparameter_Pairs(b, 2), pairs);
    EXPECT_EQ(Get_Nachweisparameter_Pairs(b, 0), nullptr);
    EXPECT_EQ(Get_Nachweisparameter_Row(b, 9)[0], -1);  // outside the used rows: the default row
    Put_Nachweisparameter_Row(b, 0);
    EXPECT_EQ(b->n_rows, 1);  // the used count follows the row written last
    EXPECT_EQ(Put_Nachweisparameter_Row(nullptr, 0), nullptr);
    EXPECT_EQ(Put_Nachweisparameter_Row(b, -1), nullptr);
    Free_Nachweisparameter(b);
}

TEST(CheckData, CheckRecordTextForms)
{
    FILE* f = std::tmpfile();
    Write_Nachweisparameter_Daten(f, nullptr, nullptr);
    EXPECT_EQ(contents(f), "0\n0\n0 0\n0 0\n");
    std::fclose(f);

    Nachweis check{};
    check.typ = 12;
    auto* d = static_cast<Nachweisdaten*>(Create_Nachweisparameter_Daten(&check));
    d->ints[0] = 3;
    d->reals[9] = 0.25;
    Nachweisparameter* keep = d->block;
    d->block = nullptr;
    f = std::tmpfile();
    Write_Nachweisparameter_Daten(f, d, nullptr);
    const std::string bare = contents(f);
    EXPECT_EQ(bare.substr(bare.size() - 8), "0 0\n0 0\n");
    std::fclose(f);
    d->block = keep;
    int* row = Put_Nachweisparameter_Row(d->block, 1);
    row[4] = 77;
    Put_Nachweisparameter_Pairs(d->block, 1, 2)[1][0] = 5;
    f = std::tmpfile();
    Write_Nachweisparameter_Daten(f, d, nullptr);
    const std::string full = contents(f);
    std::fclose(f);

    for (int sw = 1; sw >= 0; --sw) {
        Set_Nachweisparameter_Block_Switch(sw);
        FILE* in = text(full);
        Nachweis target{};
        auto* back = static_cast<Nachweisdaten*>(Read_Nachweisparameter_Daten(in, &target));
        std::fclose(in);
        ASSERT_TRUE(back);
        EXPECT_EQ(target.data, back);
        EXPECT_EQ(back->ints[0], 3);
        EXPECT_DOUBLE_EQ(back->reals[9], 0.25);
        if (sw) {
            EXPECT_EQ(back->block->n_rows, 2);
            EXPECT_EQ(back->block->rows[1][4], 77);
            EXPECT_EQ(back->block->n_pairs, 2);
            EXPECT_EQ(back->block->pairs[1][0], 5);
        } else {
            EXPECT_EQ(back->block->n_rows, 0);  // the rows stay unread
        }
        Free_Nachweisparameter_Daten(back, nullptr);
    }
    Set_Nachweisparameter_Block_Switch(1);
    // A missing number ends the reading with what was read.
    FILE* cut = text("3 1 2");
    Nachweis target{};
    auto* part = static_cast<Nachweisdaten*>(Read_Nachweisparameter_Daten(cut, &target));
    std::fclose(cut);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->ints[1], 2);
    Free_Nachweisparameter_Daten(part, nullptr);
    Free_Nachweisparameter_Daten(d, nullptr);
}

TEST(CheckData, GroupBlockRoundTripAndVersions)
{
    auto* g = static_cast<Gruppenparameter*>(Create_Gruppenparameter(nullptr));
    for (int i = 0; i < 8; ++i) g->i[i] = 10 + i;
    for (int r = 0; r < 23; ++r) g->r[r] = 1.0 + r * 0.1234;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Gruppenparameter(f, g, nullptr), 1);
    std::rewind(f);
    auto* back = static_cast<Gruppenparameter*>(Read_Gruppenparameter(f, nullptr));
    std::fclose(f);
    ASSERT_TRUE(back);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(back->i[i], g->i[i]);
    for (int r = 0; r < 23; ++r) EXPECT_NEAR(back->r[r], g->r[r], r == 5 ? 0.005 : 0.0005) << "R" << r + 1;
    Free_Gruppenparameter(back, nullptr);
    Free_Gruppenparameter(g, nullptr);

    f = std::tmpfile();
    Write_Gruppenparameter(f, nullptr, nullptr);  // a missing block writes the defaults
    EXPECT_EQ(contents(f).substr(0, 11), " 2\n 0\n 4 1 ");
    std::fclose(f);
    FILE* v3 = text(" 3\n 0\n");
    EXPECT_EQ(Read_Gruppenparameter(v3, nullptr), nullptr);
    std::fclose(v3);
    FILE* v1 = text(" 1 1 2 3 1.1 1.2 1.3 1.4 1.7 1.8 1.5 1.6\n");
    auto* old = static_cast<Gruppenparameter*>(Read_Gruppenparameter(v1, nullptr));
    std::fclose(v1);
    ASSERT_TRUE(old);
    EXPECT_DOUBLE_EQ(old->r[6], 1.7);  // R7 comes before R5 in the file
    EXPECT_DOUBLE_EQ(old->r[4], 1.5);
    EXPECT_DOUBLE_EQ(old->r[17], 300.0);  // after R6 the defaults stay
    Free_Gruppenparameter(old, nullptr);
    FILE* cut = text(" 2 1 2 3 1.1\n");
    EXPECT_EQ(Read_Gruppenparameter(cut, nullptr), nullptr);
    std::fclose(cut);
}

TEST(CheckData, GenerationOptionsReachTheEditorWhenItRegisters)
{
    Set_Nachweis_Model_Options(0x1 | 0x4 | 0x20 | 0x10000);
    Set_Nachweis_Generation_Receivers(defaults, automatic);
    EXPECT_EQ(g_flags[0], 1);
    EXPECT_EQ(g_flags[1], 0);
    EXPECT_EQ(g_flags[2], 1);
    EXPECT_EQ(g_flags[3], 0);
    EXPECT_EQ(g_flags[4], 1);
    EXPECT_EQ(g_flags[5], 1);
    Set_Nachweis_Model_Options(0x2);
    EXPECT_EQ(g_flags[1], 1);
    EXPECT_EQ(g_flags[5], 0);
    Set_Nachweis_Generation_Receivers(nullptr, nullptr);
}
