// Rulers of the UI runtime: scale bars drawn in the margin around a picture
// (a cross-section drawn to scale), their ticks and numbers in the picture's
// own coordinates through four maps the caller hands over.
//
// Type: bit 1 ruler above, 2 below, 4 left, 8 right (15 all four).
// Colour mode 4: the bars in the first colour, ticks and numbers in the
// second.  Viewport mode 17: the rectangle is the outer edge of the margin
// in which the bars stand (20 pixels wide around the picture).
#pragma once

typedef int (*Lineal_To_Pixel)(double value);
typedef double (*Lineal_To_Value)(int pixel);

void Set_Lineal_Type(int type);
void Set_Lineal_Color(int bar, int marks, int mode);
void Set_Lineal_Viewport(int mode, int x0, int y0, int x1, int y1);
// Horizontal and vertical maps: model value to pixel and pixel to value.
void Set_Lineal_Transform(Lineal_To_Pixel x_of, Lineal_To_Pixel y_of, Lineal_To_Value value_of_x,
                          Lineal_To_Value value_of_y);
void Draw_Lineal();
// The number of Draw_Lineal calls so far (tests).
int Lineal_Draw_Count();
