// nchwicons.cpp - the four tree icons of the check editor (22 x 19
// pixels): checks, extremisation rules, load collectives and generation
// rules, each drawn with its icon palette.
#include "nachweise/editor/nchwicons.h"

#include "nachweise/model/nchwmodel.h"

namespace {

// Each digit names an entry of the icon's palette, '.' is transparent.
// a check: a sheet with a tick (green palette)
const char kCheck[] =
    "..0000000000000000...."
    "..0444444444444440...."
    "..044444444444444011.."
    "..044444444444204011.."
    "..044444444442044011.."
    "..044444444442044011.."
    "..044444444420444011.."
    "..044444444204444011.."
    "..044224444204444011.."
    "..044022442044444011.."
    "..044402220444444011.."
    "..044440202444444011.."
    "..044440204444444011.."
    "..044444044444444011.."
    "..044444444444444011.."
    "..044444444444444011.."
    "..000000000000000011.."
    "....1111111111111111.."
    "....1111111111111111..";

// an extremisation rule: maximum and minimum arrows (blue palette)
const char kExtr[] =
    ".000000000000000000..."
    ".011111111111111110..."
    ".01111111111111111022."
    ".01111331111133111022."
    ".01111331111133111022."
    ".01113333111133111022."
    ".01133333311133111022."
    ".01111331111133111022."
    ".01111331111133111022."
    ".01111331111133111022."
    ".01111331113333331022."
    ".01111331111333311022."
    ".01111331111133111022."
    ".01111331111133111022."
    ".01111111111111111022."
    ".01111111111111111022."
    ".00000000000000000022."
    "...222222222222222222."
    "...222222222222222222.";

// a load collective: a sum sign (red palette)
const char kLkom[] =
    ".000000000000000000..."
    ".055555555555555550..."
    ".05555555555555555022."
    ".05553333333333555022."
    ".05553333333333555022."
    ".05555335555533555022."
    ".05555533555555555022."
    ".05555553355555555022."
    ".05555555335555555022."
    ".05555553355555555022."
    ".05555533555555555022."
    ".05555335555533555022."
    ".05553333333333555022."
    ".05553333333333555022."
    ".05555555555555555022."
    ".05555555555555555022."
    ".00000000000000000022."
    "...222222222222222222."
    "...222222222222222222.";

// a generation rule: stacked sheets with a spark (yellow palette)
const char kRule[] =
    ".1111111111111111....."
    ".1666666666666661....."
    ".166666636666666100..."
    ".166636636636666150..."
    ".16666363636666615000."
    ".166666333666666150502"
    ".166333333333666150502"
    ".166666636666666150502"
    ".166666636666666150502"
    ".166666636666666150502"
    ".166666636666666150502"
    ".166666666666666150502"
    ".166666666666666150502"
    ".111111111111111150502"
    "...0555555555555550502"
    "...0000000000000000502"
    ".....05555555555555502"
    ".....00000000000000002"
    "......2222222222222222";

TreeViewImage g_icons[4];
bool g_ready = false;

void prepare()
{
    if (g_ready) return;
    g_ready = true;
    g_icons[0] = TreeViewImage{NCHW_ICON_W, NCHW_ICON_H, kCheck, Init_NchwIcon_Colors_Green()};
    g_icons[1] = TreeViewImage{NCHW_ICON_W, NCHW_ICON_H, kExtr, Init_NchwIcon_Colors_Blue()};
    g_icons[2] = TreeViewImage{NCHW_ICON_W, NCHW_ICON_H, kLkom, Init_NchwIcon_Colors_Red()};
    g_icons[3] = TreeViewImage{NCHW_ICON_W, NCHW_ICON_H, kRule, Init_NchwIcon_Colors_Yellow()};
}

}  // namespace

const TreeViewImage* Nchw_Tree_Icons()
{
    prepare();
    return g_icons;
}

const TreeViewImage* Get_Lkom_Tree_Icon()
{
    prepare();
    return &g_icons[2];
}
