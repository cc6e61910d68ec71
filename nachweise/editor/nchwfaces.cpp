// nchwfaces.cpp - picture buttons of the editors' tool bars.
#include "nachweise/editor/nchwfaces.h"

#include <deque>
#include <vector>

#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"

namespace {

struct Pending {
    int button, x, y, cell;
    const char* picture;
    // a part of a picture: its size, its corner and a label written over it
    int w = 0, h = 0, sx = 0, sy = 0;
    const char* label = nullptr;
};
std::vector<Pending> g_pending;
std::deque<PS_Raster> g_rasters;  // the sizes of the picture-part buttons

// The buttons' raster: its size only, no name, so that nothing of a label
// shows before the face is drawn.
const PS_Raster kFaceRaster{"", TOOL_FACE_SIZE, TOOL_FACE_SIZE};

}  // namespace

int Add_Tool_Face_Button(int x, int y, int activity, int code, const char* picture, int cell, const char* comment)
{
    const int b = Add_Single_Button_to_PS(x, y, activity, code, "", &kFaceRaster, 0);
    if (b < 0) return b;
    Set_Comment_to_Button_PS(b, comment);
    g_pending.push_back({b, x, y, cell, picture ? picture : ""});
    return b;
}

int Add_Picture_Part_Button(int x, int y, int w, int h, int activity, int code, const char* picture, int sx, int sy,
                            const char* comment, const char* label)
{
    g_rasters.push_back({"", w, h});
    const int b = Add_Single_Button_to_PS(x, y, activity, code, "", &g_rasters.back(), 0);
    if (b < 0) return b;
    if (comment) Set_Comment_to_Button_PS(b, comment);
    Pending p{b, x, y, -1, picture ? picture : ""};
    p.w = w, p.h = h, p.sx = sx, p.sy = sy, p.label = label;
    g_pending.push_back(p);
    return b;
}

void Put_Tool_Faces()
{
    const int s = TOOL_FACE_SIZE;
    for (const Pending& p : g_pending) {
        if (p.w > 0) {
            pxDrawPartialTransparentDIB(p.picture, p.sx, p.sy, p.sx + p.w - 1, p.sy + p.h - 1, p.x, p.y, p.x + p.w - 1,
                                        p.y + p.h - 1, -1, -1, 192, 192, 192);
            if (p.label) Draw_Funny_Text_to_PS(p.x + p.h + 2, p.y + p.h / 2 + 5, p.label, 4096, 0);
        } else if (p.cell >= 0)
            pxDrawPartialTransparentDIB(p.picture, p.cell * s, 0, p.cell * s + s - 1, s - 1, p.x, p.y, p.x + s - 1,
                                        p.y + s - 1, -1, -1, 255, 0, 255);
        else
            pxDrawDIB(p.picture, p.x, p.y, p.x + s - 1, p.y + s - 1);
        Snap_Colored_Layout_of_Single_Button(p.button);
    }
    g_pending.clear();
}
