// ui_hooks.h - hands the UI runtime's message boxes, questions, key poll,
// file copy and environment lookup to the environment library, which sits
// below the runtime and calls them through its hook table.
#pragma once

void Install_KWX_UI_Hooks();
