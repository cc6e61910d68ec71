// kwxui.h - the few calls of the environment library that reach the screen.
//
// The environment library sits below the UI runtime, so it does not call the
// runtime itself: message boxes, the table sheet, the key poll, the runtime's
// file copy and environment lookup go through the hook table below.  The
// application installs the runtime's functions at start-up with
// Set_KWX_UI_Hooks.  Until then every hook has a default that works without a
// screen: texts go to stderr (converted from code page 850 to UTF-8), questions
// are answered "no", no key is pending, files are copied with plain stdio and
// the environment is read with getenv.
#pragma once

#include <cstdio>

struct KWXUIHooks {
  // Message box with the given lines (code page 850); returns when the user
  // has closed it.
  void (*show_message_box)(const char *const *lines, int count);
  // The runtime's PrintMessage with an already formatted text.
  void (*print_message)(const char *text);
  // Shows the question in a message box; 1 for yes, 0 for no.
  int (*ask_yes_no)(const char *question);
  // Reads an output-list table from the open stream and shows it under the
  // title in the table sheet with the given frame record until the user
  // closes it; 0 when the stream holds no readable table.
  int (*show_table)(FILE *table, const char *title, const int frame[12]);
  // Screen size in pixels.
  int (*screen_width)(void);
  int (*screen_height)(void);
  // Keyboard poll: hitkey >= 0 while a key waits, getkey takes it.
  int (*hitkey)(void);
  int (*getkey)(void);
  // The runtime's file copy; non-zero on success.
  int (*copy_file)(const char *from, const char *to, int flag);
  // Closes every picture the runtime holds open.
  void (*close_all_pictures)(void);
  // Hands the program's table of stream functions to the runtime.
  void (*set_stdio_table)(void *const *table);
  // The runtime's environment lookup; null when the variable is not set.
  const char *(*get_env)(const char *name);
  // Message box for a text the caller has written to stderr itself: a run
  // without a window does not repeat it there (the default shows nothing).
  void (*show_told_message_box)(const char *const *lines, int count);
};

// Installs the given hooks; a null entry (or a null table) keeps the default.
void Set_KWX_UI_Hooks(const KWXUIHooks *hooks);
// The hooks in effect (never null, every entry set).
const KWXUIHooks *Get_KWX_UI_Hooks(void);

// Writes a code page 850 text to the stream as UTF-8 (used where text leaves
// for the terminal).
void Put_CP850_As_UTF8(FILE *out, const char *text);

// Shortcuts used throughout the library.
void KWX_Message_Box(const char *const *lines, int count);
void KWX_Told_Message_Box(const char *const *lines, int count);
// printf-style PrintMessage; the format is always one of the library's own.
void KWX_Print_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
const char *KWX_Get_Env(const char *name);
