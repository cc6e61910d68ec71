// nchwfaces.h - picture buttons of the editors' tool bars: each face is one
// 32 x 32 cell of a picture strip (or a whole picture of the host), drawn
// onto the button once the sheet is shown and kept as its face.
#pragma once

constexpr int TOOL_FACE_SIZE = 32;

// Adds a 32 x 32 picture button; cell >= 0 takes that cell of the strip,
// cell < 0 the whole picture.  The comment is its hint and script name.
int Add_Tool_Face_Button(int x, int y, int activity, int code, const char* picture, int cell,
                         const char* comment);
// After Activate_Prop_Sheet: draws the faces of the buttons added since the
// last call and snaps them as the buttons' faces.
void Put_Tool_Faces();
// Adds a captionless w x h button whose face is the part at (sx, sy) of a
// picture, silver (192, 192, 192) transparent over the raised button, with
// the label (or none) written right of a square icon; the comment (or none)
// is its hint and script name.  Put_Tool_Faces draws and keeps the face.
int Add_Picture_Part_Button(int x, int y, int w, int h, int activity, int code, const char* picture, int sx, int sy,
                            const char* comment, const char* label);
