// umriss_screen.h - shape outlines drawn on the screen: the wall of every
// line as a filled polygon with its visible edges, to scale in a rectangle,
// optionally with rulers around the picture that show the section's
// coordinates.  The screen counterpart of the output-list pictures.
//
// The colours, the ruler switch and the transform of the latest drawing
// (which the rulers' maps read) are this module's state.
#pragma once

struct ProfilUmriss;
struct ProfilDataRecord;

// A colour argument equal to this marker selects its default.
constexpr int UMRISS_DEFAULT_COLOUR = 0x40000000;

void Set_Umriss_Colors(int fill, int outline, int ruler_on, int ruler1, int ruler2);
void Draw_Umriss(ProfilUmriss *shape, int x0, int y0, int x1, int y1);
void Draw_Umriss_Pixels(ProfilUmriss *shape, int x0, int y0, int x1, int y1);
void Draw_Profil_By_Name(const char *name, int x0, int y0, int x1, int y1);
void Draw_Rundstahl(const ProfilDataRecord *record, int x0, int y0, int x1, int y1);

// The drawing state of the latest drawing: origin, scale and box values.
struct Umriss_Screen_State {
    int fill, outline, ruler_on, ruler1, ruler2;
    int x0, y0;
    float f, y_max, z_min;
};
Umriss_Screen_State Get_Umriss_Screen_State(void);
