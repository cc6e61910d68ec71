// sketch.h - the true-to-scale sketch of a section's cross-section at a
// relative position along the span, as the section editor shows it: the
// transform between cross-section coordinates (cm, y to the left, z down)
// and screen pixels that the sketch installs, the axes of the beam system,
// the cross-section through its table's draw slot, and the symbols of the
// springs acting at that position.
#pragma once

struct SectionData;
struct SpringSet;
struct SpringEnd;

// Draws the sketch into the rectangle (the viewport while it draws) and
// leaves its transform installed until the next sketch.
void Draw_Cross_Section_Sketch(const SectionData *data, const SpringSet *springs, double position,
                               int x0, int y0, int x1, int y1);

// The transform of the last sketch.
int Sketch_Y_To_Px(float y);
int Sketch_Z_To_Px(float z);
double Sketch_Px_To_Y(int column);
double Sketch_Px_To_Z(int row);
// A point of the cross-section, turned with the section and shifted by its
// origin at the sketched position, and back.
void Sketch_Point_To_Px(float y, float z, int *column, int *row);
void Sketch_Px_To_Point(int column, int row, float *y, float *z);

// One spring symbol at the spring end's attachment point; the direction
// points away from the sketch centre (centre_y, centre_z).  Nothing for a
// kind outside 1 ... 7; a spring of value 0 shows only its marker unless
// `always` is set.
void Draw_Spring_Symbol(const SectionData *data, const SpringEnd *end, int kind, double position,
                        double centre_y, double centre_z, double width, double height, int dark,
                        int light, int marker, int always);

// Palette colour nearest to pure blue, looked up once.
int Get_Sketch_Blue(void);
