// kwxui.cpp - the hook table to the UI runtime and its screenless defaults.
#include "kwxlib/kwxui.h"

#include "platform/cp850.h"
#include "platform/input_read.h"
#include "platform/own_file.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void default_message_box(const char *const *lines, int count) {
  for (int i = 0; lines && i < count; ++i) {
    Put_CP850_As_UTF8(stderr, lines[i] ? lines[i] : "");
    std::fputc('\n', stderr);
  }
}

void default_print_message(const char *text) {
  Put_CP850_As_UTF8(stderr, text ? text : "");
  std::fputc('\n', stderr);
}

int default_ask_yes_no(const char *question) {
  default_print_message(question);
  return 0;
}

int default_show_table(FILE *table, const char *title, const int *) {
  if (!table) return 0;
  default_print_message(title);
  char line[512];
  while (std::fgets(line, sizeof line, table)) Put_CP850_As_UTF8(stderr, line);
  return 1;
}

int default_screen_width(void) { return 1280; }
int default_screen_height(void) { return 1024; }
int default_hitkey(void) { return -1; }
int default_getkey(void) { return -1; }

// Copies through a temporary file in the target's folder that is renamed
// over the target when complete, so a failed copy never leaves half a file.
int default_copy_file(const char *from, const char *to, int) {
  if (!from || !to) return 0;
  FILE *in = Open_Regular_File(from, "rb");
  if (!in) return 0;
  std::string tmpl = std::string(to) + ".XXXXXX";
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    std::fclose(in);
    return 0;
  }
  FILE *out = fdopen(fd, "wb");
  if (!out) {
    close(fd);
    unlink(tmpl.c_str());
    std::fclose(in);
    return 0;
  }
  char buf[8192];
  size_t n;
  bool ok = true;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
    if (std::fwrite(buf, 1, n, out) != n) {
      ok = false;
      break;
    }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  if (ok && Put_Own_File_In_Place(tmpl.c_str(), to) != 0) ok = false;
  if (!ok) unlink(tmpl.c_str());
  return ok ? 1 : 0;
}

void default_close_all_pictures(void) {}
void default_set_stdio_table(void *const *) {}
const char *default_get_env(const char *name) { return name ? std::getenv(name) : nullptr; }
void default_told_message_box(const char *const *, int) {}

const KWXUIHooks kDefaults = {
    default_message_box, default_print_message, default_ask_yes_no, default_show_table,
    default_screen_width, default_screen_height, default_hitkey, default_getkey,
    default_copy_file, default_close_all_pictures, default_set_stdio_table, default_get_env,
    default_told_message_box};

KWXUIHooks g_hooks = kDefaults;

template <class T> void take(T &slot, T given, T fallback) { slot = given ? given : fallback; }

}  // namespace

void Set_KWX_UI_Hooks(const KWXUIHooks *h) {
  if (!h) {
    g_hooks = kDefaults;
    return;
  }
  take(g_hooks.show_message_box, h->show_message_box, kDefaults.show_message_box);
  take(g_hooks.print_message, h->print_message, kDefaults.print_message);
  take(g_hooks.ask_yes_no, h->ask_yes_no, kDefaults.ask_yes_no);
  take(g_hooks.show_table, h->show_table, kDefaults.show_table);
  take(g_hooks.screen_width, h->screen_width, kDefaults.screen_width);
  take(g_hooks.screen_height, h->screen_height, kDefaults.screen_height);
  take(g_hooks.hitkey, h->hitkey, kDefaults.hitkey);
  take(g_hooks.getkey, h->getkey, kDefaults.getkey);
  take(g_hooks.copy_file, h->copy_file, kDefaults.copy_file);
  take(g_hooks.close_all_pictures, h->close_all_pictures, kDefaults.close_all_pictures);
  take(g_hooks.set_stdio_table, h->set_stdio_table, kDefaults.set_stdio_table);
  take(g_hooks.get_env, h->get_env, kDefaults.get_env);
  take(g_hooks.show_told_message_box, h->show_told_message_box, kDefaults.show_told_message_box);
}

const KWXUIHooks *Get_KWX_UI_Hooks(void) { return &g_hooks; }

void Put_CP850_As_UTF8(FILE *out, const char *text) {
  if (!out || !text) return;
  const std::string utf8 = Cp850_To_Utf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out);
}

void KWX_Message_Box(const char *const *lines, int count) { g_hooks.show_message_box(lines, count); }
void KWX_Told_Message_Box(const char *const *lines, int count) { g_hooks.show_told_message_box(lines, count); }

void KWX_Print_Message(const char *format, ...) {
  char text[1024];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  g_hooks.print_message(text);
}

const char *KWX_Get_Env(const char *name) { return g_hooks.get_env(name); }
