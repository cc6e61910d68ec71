// Shape outlines drawn to scale on the screen, with and without rulers.
#include <gtest/gtest.h>

#include "kalkextr/profil/umriss.h"
#include "kalkextr/profil/umriss_screen.h"
#include "platform/ui_runtime/ruler.h"
#include "platform/ui_runtime/screen.h"

namespace {

// A plate 100 wide (y) and 50 thick around z = 25: its outline is the
// rectangle 0..100 x 0..50.
ProfilUmriss *Plate() {
    ProfilUmriss *u = New_ProfilUmriss(2, 1);
    Set_Umriss_Knoten(u, 0, 0, 25);
    Set_Umriss_Knoten(u, 1, 100, 25);
    Set_Umriss_Linie(u, 0, 0, 1, 0, 50, 50, 0, 0, 0, 0, 0, 0);
    return u;
}

struct UmrissScreen : ::testing::Test {
    void SetUp() override {
        Set_Umriss_Colors(UMRISS_DEFAULT_COLOUR, UMRISS_DEFAULT_COLOUR, 1, UMRISS_DEFAULT_COLOUR,
                          UMRISS_DEFAULT_COLOUR);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 400, 400);
    }
};

TEST_F(UmrissScreen, ScaleFitsTheLongerSideAndStartsTopLeft) {
    ProfilUmriss *u = Plate();
    Draw_Umriss(u, 100, 100, 300, 300);
    const Umriss_Screen_State s = Get_Umriss_Screen_State();
    EXPECT_FLOAT_EQ(s.f, 2.0f);
    EXPECT_EQ(s.x0, 100);
    EXPECT_EQ(s.y0, 100);
    const uint32_t fill = 0x819DBA;   // 129, 157, 186
    EXPECT_EQ(Buffer_Pixel(200, 150), fill) << "inside the 200 x 100 picture";
    EXPECT_EQ(Buffer_Pixel(200, 250), 0xFFFFFFu) << "below it nothing";
    EXPECT_EQ(Buffer_Pixel(100, 150), 0x000000u) << "the outline";
    Free_ProfilUmriss(u);
}

TEST_F(UmrissScreen, RulerOnlyWhenSwitchedOn) {
    ProfilUmriss *u = Plate();
    const int before = Lineal_Draw_Count();
    Draw_Umriss(u, 100, 100, 300, 300);
    EXPECT_EQ(Lineal_Draw_Count(), before + 1);
    // the bars stand in the 20-pixel margin: above the picture's top edge
    EXPECT_NE(Buffer_Pixel(200, 85), 0xFFFFFFu);
    Set_Umriss_Colors(UMRISS_DEFAULT_COLOUR, UMRISS_DEFAULT_COLOUR, 0, UMRISS_DEFAULT_COLOUR,
                      UMRISS_DEFAULT_COLOUR);
    Draw_Umriss(u, 100, 100, 300, 300);
    EXPECT_EQ(Lineal_Draw_Count(), before + 1);
    Draw_Umriss(nullptr, 100, 100, 300, 300);
    Free_ProfilUmriss(u);
}

}  // namespace
