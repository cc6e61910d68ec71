// nchwicons.h - the tree icons of the check editor.
#pragma once

#include "platform/graphics_tools/treeview.h"

constexpr int NCHW_ICON_W = 22, NCHW_ICON_H = 19;

// The four icons in the order of the item kinds (check, extremisation rule,
// load collective, generation rule); their palettes are looked up on first use.
const TreeViewImage* Nchw_Tree_Icons();
// The icon of load collectives.
const TreeViewImage* Get_Lkom_Tree_Icon();
