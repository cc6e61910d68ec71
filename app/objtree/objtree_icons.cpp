// objtree_icons.cpp - the icons of the object tree: eighteen small palette
// pictures, the image set of every item kind, and the colour tables the
// pictures draw with, looked up once in the palette.
#include "app/objtree/objtree.h"

#include <cstring>

#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

constexpr int kIcons = 18, kSize = 12, kKinds = 50, kImages = 200;

// Eight colour tables: outline, fill, light part.
const int kRgb[8][3][3] = {
    {{120, 90, 20}, {255, 220, 120}, {255, 243, 200}},   // folders
    {{180, 0, 0}, {255, 130, 130}, {255, 220, 220}},     // actions and loads
    {{0, 60, 160}, {120, 170, 255}, {215, 230, 255}},    // load cases
    {{0, 110, 0}, {120, 220, 120}, {215, 245, 215}},     // supports and checks
    {{40, 40, 40}, {176, 196, 222}, {230, 236, 244}},    // sections
    {{110, 40, 140}, {200, 150, 230}, {240, 225, 250}},  // imperfections
    {{160, 80, 0}, {255, 190, 110}, {255, 235, 205}},    // groups and collectives
    {{0, 110, 110}, {120, 220, 220}, {215, 245, 245}},   // extremisations and generation rules
};
int g_colours[8][3];
bool g_colours_ready = false;

char g_pixels[kIcons][kSize * kSize];
TreeViewImage g_images[kImages];
int g_kind_table[kKinds][4];
bool g_tables_ready = false;

struct Canvas {
    char* p;
    void Dot(int x, int y, char c) {
        if (x >= 0 && x < kSize && y >= 0 && y < kSize) p[y * kSize + x] = c;
    }
    void Fill(int x0, int y0, int x1, int y1, char c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Dot(x, y, c);
    }
    void Box(int x0, int y0, int x1, int y1) {   // outline 0, filled 1
        Fill(x0, y0, x1, y1, '0');
        Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, '1');
    }
    void HLine(int x0, int x1, int y) { Fill(x0, y, x1, y, '0'); }
    void VLine(int x, int y0, int y1) { Fill(x, y0, x, y1, '0'); }
    void Arrow(int x, int y0, int y1) {   // downwards, tip at y1
        VLine(x, y0, y1);
        Dot(x - 1, y1 - 1, '0'), Dot(x + 1, y1 - 1, '0');
    }
    void Beam(int y) { Box(0, y, 11, y + 2); }
};

void Folder(Canvas c) {
    c.Fill(1, 1, 4, 2, '0');
    c.Box(0, 2, 11, 10);
    c.Fill(1, 4, 10, 9, '2');
}

void Draw_Icon(int i, Canvas c) {
    switch (i) {
        case 0: case 11: case 12: case 14: Folder(c); break;   // root and folders
        case 1:                                                 // an action: a lane of loads
            for (int x : {1, 5, 9}) c.Arrow(x, 1, 6);
            c.Beam(8);
            break;
        case 2: c.Arrow(5, 1, 6), c.Box(2, 8, 9, 10); break;    // a load case
        case 3:                                                 // an imperfection case
            for (int x = 0; x < kSize; ++x) c.Dot(x, 2 + (x - 6) * (x - 6) / 8, '0');
            c.Box(2, 8, 9, 10);
            break;
        case 4: c.Box(0, 0, 7, 6), c.Box(4, 4, 11, 10); break;  // a group
        case 5: c.Box(1, 1, 10, 10); break;
        case 6:                                                 // a check: a tick
            c.Box(0, 0, 11, 11);
            for (int k = 0; k < 3; ++k) c.Dot(2 + k, 5 + k, '0'), c.Dot(2 + k, 6 + k, '0');
            for (int k = 0; k < 5; ++k) c.Dot(5 + k, 7 - k, '0'), c.Dot(5 + k, 8 - k, '0');
            break;
        case 7:                                                 // an extremisation: up and down
            c.VLine(3, 1, 10), c.Dot(2, 2, '0'), c.Dot(4, 2, '0');
            c.VLine(8, 1, 10), c.Dot(7, 9, '0'), c.Dot(9, 9, '0');
            break;
        case 8:                                                 // a load collective: a sum
            c.HLine(1, 10, 1), c.HLine(1, 10, 10);
            for (int k = 0; k < 4; ++k) c.Dot(2 + k, 2 + k, '0'), c.Dot(2 + k, 9 - k, '0');
            break;
        case 9:                                                 // a generation rule: stacked sheets
            c.Box(0, 0, 7, 7), c.Box(2, 2, 9, 9), c.Box(4, 4, 11, 11);
            break;
        case 10:                                                // a support
            for (int k = 0; k < 5; ++k) c.Fill(5 - k, 2 + 2 * k, 6 + k, 3 + 2 * k, k == 0 ? '0' : '1');
            for (int k = 0; k < 5; ++k) c.Dot(5 - k, 2 + 2 * k, '0'), c.Dot(6 + k, 2 + 2 * k, '0');
            c.HLine(0, 11, 11);
            break;
        case 13: c.Beam(5); break;                              // a section
        case 15:                                                // a line load
            c.HLine(0, 11, 1);
            for (int x : {1, 4, 7, 10}) c.Arrow(x, 1, 6);
            c.Beam(8);
            break;
        case 16: c.Arrow(6, 0, 6), c.Beam(8); break;            // a point load
        case 17:                                                // an imperfection
            for (int x = 0; x < kSize; ++x) c.Dot(x, 1 + (x - 6) * (x - 6) / 8, '0');
            c.Beam(8);
            break;
        default: break;
    }
}

// The colour table of each icon.
const int kIconTable[kIcons] = {0, 1, 2, 5, 6, 0, 3, 7, 6, 7, 3, 3, 3, 4, 4, 1, 1, 5};
// The icon of each item kind 0 .. 19 (-1 none).
const int kKindIcon[20] = {0, 14, 13, 11, 10, 1, 1, 4, 2, 16, 15, 12, 6, 7, 8, 9, 2, 2, 3, 17};

}  // namespace

void Set_Tree_Image(int index, int icon) {
    if (index < 0 || index >= kImages || icon < 0 || icon >= kIcons) return;
    g_images[index] = TreeViewImage{kSize, kSize, g_pixels[icon], g_colours[kIconTable[icon]]};
}

void Set_Tree_Image_Set(int kind, int a, int b, int c, int d) {
    if (kind < 0 || kind >= kKinds) return;
    const int v[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) g_kind_table[kind][i] = v[i] >= 0 && v[i] < kImages ? v[i] : -1;
}

void Init_Tree_Tables(void) {
    if (g_tables_ready) return;
    g_tables_ready = true;
    for (int i = 0; i < kIcons; ++i) {
        std::memset(g_pixels[i], '.', sizeof g_pixels[i]);
        Draw_Icon(i, Canvas{g_pixels[i]});
    }
    for (int k = 0; k < kKinds; ++k) Set_Tree_Image_Set(k, -1, -1, -1, -1);
    for (int k = 0; k < 20; ++k) {
        const int icon = kKindIcon[k];
        Set_Tree_Image_Set(k, icon, icon, icon, icon);
    }
}

void Setup_Tree_Images(void) {
    static bool done = false;
    if (done) return;
    done = true;
    if (!g_colours_ready) {
        for (int t = 0; t < 8; ++t)
            for (int c = 0; c < 3; ++c) g_colours[t][c] = Nearest_Color_Index(kRgb[t][c][0], kRgb[t][c][1], kRgb[t][c][2]);
        g_colours_ready = true;
    }
    Init_Tree_Tables();
    for (int i = 0; i < kIcons; ++i) Set_Tree_Image(i, i);
}

void Set_Tree_View_Images(TreeView* tree) {
    Setup_Tree_Images();
    setTreeViewImages(tree, kKinds, g_kind_table, kImages, g_images);
}
