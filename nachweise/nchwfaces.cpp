// nchwfaces.cpp - picture buttons of the editors' tool bars.
#include "nachweise/nchwfaces.h"

#include <vector>

#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"

namespace {

struct Pending {
    int button, x, y, cell;
    const char* picture;
};
std::vector<Pending> g_pending;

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

void Put_Tool_Faces()
{
    const int s = TOOL_FACE_SIZE;
    for (const Pending& p : g_pending) {
        if (p.cell >= 0)
            pxDrawPartialTransparentDIB(p.picture, p.cell * s, 0, p.cell * s + s - 1, s - 1, p.x, p.y, p.x + s - 1,
                                        p.y + s - 1, -1, -1, 255, 0, 255);
        else
            pxDrawDIB(p.picture, p.x, p.y, p.x + s - 1, p.y + s - 1);
        Snap_Colored_Layout_of_Single_Button(p.button);
    }
    g_pending.clear();
}
