// Pop-up menus of the UI runtime: a menu header with its entry records,
// shown at the mouse and run by Menue_Manager until an entry is chosen or
// the menu is left.
//
// An entry with a sub-menu opens it; an entry with an action calls it with
// the entry's data pointer.  Inactive entries cannot be chosen.  A script
// chooses with `press TEXT` (the entry text, or `#N` for the N-th entry from
// 1); keys Up, Down, Enter and Esc work as in a window; any other line
// closes the menu without a choice and stays for the sheet.  The transcript
// gets `menu: entry | entry ...` when a menu opens and `menu-choice: text`.
#pragma once

struct MEN_HEAD_t;

struct MEN_TEXT_t {
  const char* text;
  int active;             // 1 available, 0 greyed
  MEN_HEAD_t* subMenu;    // or null
  const char* info;       // second text, may be null
  void* data;             // handed to the action
  void (*action)(void* data);
};

struct MEN_HEAD_t {
  int count;
  unsigned maxLength;     // characters of the widest entry (0: measured)
  int subFlag;
  int hasSubMenus;
  int value;
  MEN_TEXT_t* texts;
};

// Runs the menu; answers the position (from 1) of the chosen entry in its
// own menu, 0 when nothing was chosen.
int Menue_Manager(MEN_HEAD_t* menu);
