// A beam of given span lengths with an action set that uses the load tables,
// for the tests of the load records, their text form and their definition.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "brellib/loads/load.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"

class LoadBeam : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
        Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
        *Get_Load_Counts() = Load_Counts{};
    }
    void TearDown() override {
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        Free_All_Sections();
        Set_Lastfall_Default_Hooks(nullptr);
        EXPECT_EQ(Get_Load_Counts()->line_loads, 0);
        EXPECT_EQ(Get_Load_Counts()->point_loads, 0);
        EXPECT_EQ(Get_Load_Counts()->action_exts, 0);
        EXPECT_EQ(Get_Load_Counts()->loadcase_exts, 0);
    }
    // Spans of the given lengths and the end node.
    static void beam(std::initializer_list<double> spans) {
        Free_All_Sections();
        BeamSection *after = nullptr;
        for (double l : spans) {
            after = Insert_Section_After(after);
            after->length = l;
        }
        Insert_Section_After(after);
        Renumber_Sections();
    }
    Einwirkung *action(int type = 1, int number = 1) {
        return Add_New_Einwirkung(Current_Einwirkungsgruppe, type, type == 0 ? 1 : 2, 0, number,
                                  number, "E", 0, nullptr);
    }
    static Lastfall *loadcase(Einwirkung *a, int number = 1, Lastfallgruppe *g = nullptr) {
        return Add_New_Lastfall(a, 0, number, number, "LF", 0, nullptr, g);
    }
    static LineLoad *line(Lastfall *lf) {
        LastfallLast *ll = Add_New_LastfallLast(lf, 2, nullptr);
        return ll ? static_cast<LineLoad *>(ll->data) : nullptr;
    }
    static PointLoad *point(Lastfall *lf) {
        LastfallLast *ll = Add_New_LastfallLast(lf, 1, nullptr);
        return ll ? static_cast<PointLoad *>(ll->data) : nullptr;
    }
    // A uniform Z load over sections [first, end) with offsets a and b.
    static LineLoad *uniform(Lastfall *lf, int first, int end, double q, double a = 0,
                             double b = 0) {
        LineLoad *g = line(lf);
        g->first = first;
        g->end = end;
        g->a = a;
        g->b = b;
        g->values->kind = 23;
        g->values->start[0] = g->values->end[0] = q;
        g->start_value = g->end_value = q;
        LLoad_Revalidate(g);
        return g;
    }
};
