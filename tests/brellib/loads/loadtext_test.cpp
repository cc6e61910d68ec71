// Text form of point and line loads inside the action set: round trips,
// short second parts, group codes, six decimals, and damaged input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "kalkextr/model/loadcase_text.h"
#include "brellib/load_fixture.h"

namespace {

// The caller closes the returned stream, which also deletes the temporary file. The rewind is
// needed because writing leaves the position at the end, where a reader would find nothing.
FILE *from_text(const std::string &text) {
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// Reads from the start wherever the stream stood and leaves it at the end, so a caller that wants
// to parse the same stream afterwards has to rewind it again.
std::string to_text(FILE *f) {
    std::rewind(f);
    std::string s;
    // An int, not a char, so that EOF stays distinct from every byte value.
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
}

}  // namespace

using LoadText = LoadBeam;

TEST_F(LoadText, PointLoadFromItsLines) {
    // The first line holds section 2, offset 0.5, force 10, x 3.5 as its fifth number, and at its
    // end kind 9 and side 0. A kind other than 0 is followed by six values and six geometry
    // numbers.
    FILE *f = from_text("2 0.5 10 0 3.5 0 0 9 0\n 1 2 3 4 5 6\n 0.1 0.2 0 0 30 0\n");
    LastfallLast model{};
    auto *p = static_cast<PointLoad *>(SLoad_Read(f, &model));
    std::fclose(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->section, 2);
    EXPECT_DOUBLE_EQ(p->offset, 0.5);
    EXPECT_DOUBLE_EQ(p->force, 10.0);
    EXPECT_DOUBLE_EQ(p->x, 3.5);
    EXPECT_EQ(p->values->kind, 9);
    EXPECT_EQ(p->values->side, 0);
    EXPECT_DOUBLE_EQ(p->values->values[5], 6.0);
    EXPECT_DOUBLE_EQ(p->values->geometry[4], 30.0);
    EXPECT_EQ(p->model_load, &model);
    SLoad_Type_Destroy(p, &PointLoadTypeOps);
}

TEST_F(LoadText, ShortSecondPartsAndGroupCodes) {
    struct Case {
        const char *text;
        int code, group, high, kind, side;
    };
    // The seventh number packs both group fields: 513 = 2 * 256 + 1 gives group 1 and group_high
    // 2. Numbers left out at the end of the line read as 0, and kind 0 means that no value lines
    // follow.
    const Case cases[] = {
        {"1 0 0 0 1\n", 0, 0, 0, 0, 0},
        {"1 0 0 0 1 7\n", 7, 0, 0, 0, 0},
        {"1 0 0 0 1 7 513\n", 7, 1, 2, 0, 0},
        {"1 0 0 0 1 7 513 0\n", 7, 1, 2, 0, 0},
        {"1 0 0 0 1 7 513 7 1\n 1 0 0 0 0 0\n 0 0 0 0 0 0\n", 7, 1, 2, 7, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        FILE *f = from_text(c.text);
        auto *p = static_cast<PointLoad *>(SLoad_Read(f, nullptr));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->draw_code, c.code);
        EXPECT_EQ(p->group, c.group);
        EXPECT_EQ(p->group_high, c.high);
        EXPECT_EQ(p->values->kind, c.kind);
        EXPECT_EQ(p->values->side, c.side);
        // written back: the group code again; without values the write fails
        std::rewind(f);
        // The old text has to go first, or its tail could remain behind a shorter new record and
        // satisfy the search below.
        ASSERT_EQ(ftruncate(fileno(f), 0), 0);
        // Even when the write answers 0 for kind 0, the first line has already gone out, so the
        // group code can be checked in all cases.
        EXPECT_EQ(SLoad_Write(f, p, &PointLoadTypeOps), c.kind != 0 ? 1 : 0);
        std::fflush(f);
        const std::string out = to_text(f);
        EXPECT_NE(out.find(" " + std::to_string(c.high * 256 + c.group) + " "), std::string::npos)
            << out;
        std::fclose(f);
        SLoad_Type_Destroy(p, &PointLoadTypeOps);
    }
    EXPECT_EQ(Get_Load_Counts()->point_loads, 0);
}

TEST_F(LoadText, LineLoadWithoutValueLines) {
    FILE *f = from_text("0 2 0 0 1 1 0 5 5 0 0\nNEXT\n");
    auto *g = static_cast<LineLoad *>(LLoad_Read(f, nullptr));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->values->kind, 0);
    char word[8] = {};
    EXPECT_EQ(std::fscanf(f, "%7s", word), 1);
    EXPECT_STREQ(word, "NEXT");   // no value lines were eaten
    std::fclose(f);
    LLoad_Type_Destroy(g, &LineLoadTypeOps);
}

TEST_F(LoadText, SixDecimalsAndDamagedLoads) {
    beam({3.0, 4.0});
    Lastfall *lf = loadcase(action());
    // Seven decimals on purpose: the text keeps six, so 0.1234567 comes back as 0.123457.
    LineLoad *g = uniform(lf, 0, 2, 0.1234567);
    g->values->end[11] = -2.5;
    FILE *f = std::tmpfile();
    ASSERT_EQ(LLoad_Write(f, g, &LineLoadTypeOps), 1);
    std::fflush(f);
    const std::string text = to_text(f);
    std::fclose(f);
    EXPECT_NE(text.find("0.123457"), std::string::npos);
    EXPECT_EQ(text.find("0.1234567"), std::string::npos);
    // a record cut after any of its lines fails cleanly and frees what it made
    for (std::size_t cut = 0; cut + 1 < text.size(); cut = text.find('\n', cut + 1)) {
        // The first pass reads an empty text, the later ones end just before a line break. The
        // final line break is left out, because cutting there would still leave every number of
        // the record.
        FILE *d = from_text(text.substr(0, cut));
        EXPECT_EQ(LLoad_Read(d, nullptr), nullptr) << cut;
        std::fclose(d);
        // The one load still counted is g.
        EXPECT_EQ(Get_Load_Counts()->line_loads, 1);
    }
    FILE *r = from_text(text);
    auto *back = static_cast<LineLoad *>(LLoad_Read(r, nullptr));
    std::fclose(r);
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->values->start[0], 0.123457, 1e-12);
    EXPECT_DOUBLE_EQ(back->values->end[11], -2.5);
    EXPECT_EQ(back->extent, 5);
    EXPECT_DOUBLE_EQ(back->length, 7.0);
    LLoad_Type_Destroy(back, &LineLoadTypeOps);
}

// The whole action set through the action model's text form.
TEST_F(LoadText, ActionSetRoundTrip) {
    beam({3.0, 4.0});
    Lastfall *lf = loadcase(action());
    // On the 7 m beam, offsets of 0.5 and 0.25 give x = 0.5 and a length of 7 - 0.5 - 0.25 = 6.25.
    LineLoad *g = uniform(lf, 0, 2, 5.0, 0.5, 0.25);
    g->group = 3;
    g->group_high = 1;
    PointLoad *p = point(lf);
    p->section = 1;
    p->offset = 1.5;
    p->values->kind = 7;
    p->values->side = 1;
    p->values->values[0] = 12.0;
    p->values->values[3] = -2.0;
    p->values->geometry[0] = 0.05;
    SLoads_Revalidate();
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Einwirkungsgruppe(f, Current_Einwirkungsgruppe), 1);
    const std::string first = to_text(f);
    // to_text left the stream at its end.
    std::rewind(f);
    Einwirkungsgruppe *back = Read_Einwirkungsgruppe(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    Lastfall *blf = Get_Einwirkung_Lastfall(Get_Einwirkung(back, 0), 0);
    ASSERT_EQ(Count_LastfallLasten(blf), 2);
    auto *bg = static_cast<LineLoad *>(Get_LastfallLast(blf, 0)->data);
    auto *bp = static_cast<PointLoad *>(Get_LastfallLast(blf, 1)->data);
    ASSERT_TRUE(bg && bp);
    // The load must point to the load case of the set just read, not to lf.
    EXPECT_EQ(bg->lastfall, blf);
    EXPECT_EQ(bg->group, 3);
    EXPECT_EQ(bg->group_high, 1);
    EXPECT_DOUBLE_EQ(bg->x, 0.5);
    EXPECT_DOUBLE_EQ(bg->length, 6.25);
    EXPECT_EQ(bp->values->kind, 7);
    EXPECT_EQ(bp->values->side, 1);
    // Section 1 starts at 3.0, and the offset of 1.5 leads to 4.5.
    EXPECT_DOUBLE_EQ(bp->x, 4.5);
    EXPECT_DOUBLE_EQ(bp->values->geometry[0], 0.05);
    FILE *again = std::tmpfile();
    ASSERT_EQ(Write_Einwirkungsgruppe(again, back), 1);
    // Comparing the whole text also covers the fields not checked one by one above.
    EXPECT_EQ(to_text(again), first);
    std::fclose(again);
    Free_Einwirkungsgruppe(back);
    // a block cut in the middle gives no set
    FILE *d = from_text(first.substr(0, first.size() / 2));
    EXPECT_EQ(Read_Einwirkungsgruppe(d), nullptr);
    std::fclose(d);
    // a damaged last load is dropped: the point load without its geometry line
    const std::size_t last_line = first.rfind('\n', first.size() - 2);
    d = from_text(first.substr(0, last_line + 1));
    Einwirkungsgruppe *part = Read_Einwirkungsgruppe(d);
    std::fclose(d);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Get_Load_Counts()->point_loads, 1);   // the half-read one is freed again
    Purge_Einwirkungen(part, 0);
    Lastfall *plf = Get_Einwirkung_Lastfall(Get_Einwirkung(part, 0), 0);
    ASSERT_EQ(Count_LastfallLasten(plf), 1);
    // The ops table tells the kind of load, as data carries no type.
    EXPECT_EQ(Get_LastfallLast(plf, 0)->ops, &LineLoadTypeOps);
    Free_Einwirkungsgruppe(part);
    // Freeing both read sets must leave the loads of the original set alone.
    EXPECT_EQ(Get_Load_Counts()->line_loads, 1);
    EXPECT_EQ(Get_Load_Counts()->point_loads, 1);
    EXPECT_EQ(Count_LastfallLasten(lf), 2);
}
