// Reading the check model back from the check input file: a model written
// by the writer and read again, a file cut short at many places, the
// missing check block, a load case without action and an unknown object.
#include "kalkextr/model/loadcase.h"
#include "kalkextr/store/nwin.h"
#include "kalkextr/run/nwinread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

int g_ids[3] = {10, 20, 30};
NachweisTyp g_typ{0, nullptr, 3, g_ids, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
NachweisTyp* lookup(int) { return &g_typ; }

FILE* text_file(const std::string& s)
{
    FILE* f = std::tmpfile();
    std::fwrite(s.data(), 1, s.size(), f);
    std::rewind(f);
    return f;
}

std::string contents(FILE* f)
{
    std::rewind(f);
    std::string s;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) s.push_back(char(ch));
    return s;
}

struct Model : ::testing::Test {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Einwirkungsgruppe* read_set = nullptr;
    Nachweisgruppe* read_checks = nullptr;

    void SetUp() override
    {
        Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* q = Add_New_Einwirkung(set, 1, 2, 1, 2, 2, "Verkehr", 0, nullptr);
        Lastfallgruppe* box = Add_New_Lastfallgruppe(q, 30, 7, 1, 1, "alternativ", 0, nullptr, nullptr);
        Lastfall* l1 = Add_New_Lastfall(g, 1, 1, 1, "G", 0, nullptr, nullptr);
        Add_New_Lastfall(q, 31, 2, 2, "Q links", 0, nullptr, box);
        Lastfall* l3 = Add_New_Lastfall(q, 1, 3, 3, "Q rechts", 0, nullptr, box);
        Nachweisdaten* d = Create_Nachweisdaten(7, 10, 10, lookup);
        d->reals[0] = 1.5;
        d->ints[2] = 3;
        Nachweis* n = Create_Nachweis_in_Gruppe(checks, 0, 4, 1, "Spannung", 7, d);
        Extremierung* x = Create_Extremierung_in_Nachweis(n, 1, 1, 1, "Grundkombination");
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, g, 1.35, 1.0, 1.0, 1.0);
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.5, 0.0, 0.7, 1.0);
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, 5, 1, "LK");
        Add_LastkollektivTerm(lk, TERM_LASTFALL, l1, 1.35, 1.0);
        Add_LastkollektivTerm(lk, TERM_LASTFALL, l3, 1.5, 0.7);
    }
    void TearDown() override
    {
        Free_Check_Data_Records(checks);
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
        Free_Check_Data_Records(read_checks);
        Free_Nachweisgruppe(read_checks);
        Free_Einwirkungsgruppe(read_set);
    }
    std::string written()
    {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Write_Nwin_Einwirkungen(f, set, nullptr), 1);
        EXPECT_EQ(Write_Nwin_Nachweise(f, checks, nullptr), 1);
        std::string s = contents(f);
        std::fclose(f);
        return s;
    }
    int read(const std::string& text, int flags = 1)
    {
        FILE* f = text_file(text);
        const int kinds[] = {2};
        int ok = Read_Einwirkungen(f, &read_set);
        if (ok) ok = Read_Nachweise(f, read_set, &read_checks, lookup, nullptr, kinds, 1, 0, flags, nullptr, nullptr);
        std::fclose(f);
        return ok;
    }
};

}  // namespace

TEST_F(Model, WrittenModelReadsBack)
{
    ASSERT_EQ(read(written()), 1);
    ASSERT_EQ(Count_Einwirkungen(read_set), 2);
    Einwirkung* q = Find_Einwirkung(read_set, 2);
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->header.name, "Verkehr");
    EXPECT_EQ(q->category, 2);
    ASSERT_EQ(Count_Lastfallgruppen(q), 1);
    EXPECT_EQ(Get_Lastfallgruppe(q, 0)->header.type, 30);
    Lastfall* l2 = Find_Lastfall(read_set, 2);
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->header.type, 31);
    EXPECT_EQ(l2->gruppe, Get_Lastfallgruppe(q, 0));
    EXPECT_STREQ(l2->header.name, "Q links");

    ASSERT_EQ(Count_Nachweise(read_checks), 1);
    Nachweis* n = Get_Nachweis(read_checks, 0);
    EXPECT_EQ(n->header.number, 4);
    EXPECT_STREQ(n->header.name, "Spannung");
    auto* d = static_cast<Nachweisdaten*>(n->data);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->reals[0], 1.5);
    EXPECT_EQ(d->ints[2], 3);
    EXPECT_EQ(d->param, &g_typ);
    // Flag 1: every object of the type, though the file lists none.
    EXPECT_EQ(d->desc_ints[0] & d->desc_ints[1] & d->desc_ints[2] & 1, 1);
    ASSERT_EQ(Count_Extremierungen(n), 1);
    Extremierung* x = Get_Extremierung(n, 0);
    EXPECT_EQ(x->header.type & 0xFFFF, 1);
    ASSERT_EQ(Count_ExtremierungTerms(x), 2);
    ExtremierungTerm* t = Get_ExtremierungTerm(x, 1);
    EXPECT_EQ(t->object, q);
    EXPECT_DOUBLE_EQ(t->f1, 1.5);
    EXPECT_DOUBLE_EQ(t->f3, 0.7);
    ASSERT_EQ(Count_Lastkollektive(n), 1);
    Lastkollektiv* lk = Get_Lastkollektiv(n, 0);
    EXPECT_EQ(lk->header.type & 0xFFFF, 2);
    EXPECT_EQ(lk->header.number, 1);  // collectives are numbered anew
    ASSERT_EQ(Count_LastkollektivTerms(lk), 2);
    EXPECT_EQ(Get_LastkollektivTerm(lk, 1)->object, Find_Lastfall(read_set, 3));
    EXPECT_DOUBLE_EQ(Get_LastkollektivTerm(lk, 1)->f2, 0.7);
}

TEST_F(Model, CutFilesFailWithoutLeavingHalfModels)
{
    const std::string full = written();
    const size_t start = full.find("#NACHWEISE");
    ASSERT_NE(start, std::string::npos);
    for (size_t cut = start + 12; cut < full.size() - 4; cut += 7) {
        Free_Check_Data_Records(read_checks);
        Free_Nachweisgruppe(read_checks);
        read_checks = nullptr;
        EXPECT_EQ(read(full.substr(0, cut)), 0) << cut;
        EXPECT_EQ(read_checks, nullptr) << cut;
    }
}

TEST_F(Model, MissingCheckBlockGivesAnEmptyGroup)
{
    std::string text = written();
    text.replace(text.find("#NACHWEISE"), 10, "#ANDERES");
    ASSERT_EQ(read(text), 1);
    EXPECT_EQ(Count_Nachweise(read_checks), 0);
}

TEST(ModelReader, LoadCaseWithoutActionIsSkippedAndUnknownObjectStops)
{
    const std::string actions =
        "EINWIRK\n1 /\n1 0 0 1 'G' 0 /\nLOADCASES\n2 /\n1 0 1 0 'L1' /\n2 0 0 0 'ohne' /\n";
    FILE* f = text_file(actions +
                        "#NACHWEISE\n4 7 0 0 2 'N' 0 /\n0 /\n0 /\n20 2\n99 2\n0 /\n");
    Einwirkungsgruppe* set = nullptr;
    Nachweisgruppe* group = nullptr;
    ASSERT_EQ(Read_Einwirkungen(f, &set), 1);
    EXPECT_EQ(Count_Lastfaelle(set), 1);
    const int kinds[] = {2};
    EXPECT_EQ(Read_Nachweise(f, set, &group, lookup, nullptr, kinds, 1, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(group, nullptr);
    std::fclose(f);
    // Objects of another kind are skipped; a known one selects its word.
    f = text_file(actions + "#NACHWEISE\n4 7 0 0 2 'N' 0 /\n0 /\n0 /\n20 2\n99 4\n0 /\n");
    ASSERT_EQ(Read_Nachweise(f, set, &group, lookup, nullptr, kinds, 1, 0, 0, nullptr, nullptr), 1);
    auto* d = static_cast<Nachweisdaten*>(Get_Nachweis(group, 0)->data);
    EXPECT_EQ(d->desc_ints[0], 0);
    EXPECT_EQ(d->desc_ints[1], 1);
    std::fclose(f);
    Free_Check_Data_Records(group);
    Free_Nachweisgruppe(group);
    EXPECT_EQ(Read_Nachweise(nullptr, nullptr, &group, lookup, nullptr, kinds, 1, 0, 0, nullptr, nullptr), 0);
    Free_Einwirkungsgruppe(set);
}
