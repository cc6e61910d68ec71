// The SDL2 window: shows the runtime's screen and turns window events into
// runtime events (mouse, keys, typed text, resize, close box).
//
// Presenting: drawing only marks the changed part of the screen
// (Window_Changed); the window shows it at most once per frame of the
// display, and at once when the program is about to wait for input.  Only the
// changed rectangle is copied into the window's own surface and sent to the
// display.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"
#include "platform/ui_runtime/signal_end.h"

namespace kwxui {
namespace {
// The longest single wait for window events (a signal is looked at between).
constexpr int kWaitStepMs = 50;
// A window close was taken; the quit SDL sends after it is the same close.
bool g_close_taken = false;

// The state of the module: the window and what it shows.
struct WindowState {
  SDL_Window* window = nullptr;
  // The shown screen as an SDL surface over the front surface's pixels.
  SDL_Surface* source = nullptr;
  const void* source_px = nullptr;
  int source_w = 0, source_h = 0;
  // The part of the screen changed since the window last showed it.
  int pend_x0 = 1, pend_y0 = 1, pend_x1 = 0, pend_y1 = 0;
  Uint64 last_present = 0;   // performance counter at the last present
  Uint64 frame_ticks = 0;    // one frame of the display in counter ticks
};
WindowState g_win;

void Pending_All() {
  g_win.pend_x0 = 0;
  g_win.pend_y0 = 0;
  g_win.pend_x1 = 1 << 20;
  g_win.pend_y1 = 1 << 20;
}

// One frame of the display the window is on (60 Hz when it does not say).
void Measure_Frame() {
  int rate = 0;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(g_win.window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) rate = mode.refresh_rate;
  if (rate < 20 || rate > 500) rate = 60;
  g_win.frame_ticks = SDL_GetPerformanceFrequency() / Uint64(rate);
}

// The window size when no screen size is set: the default screen, cut to the
// usable area of the display less the window's frame.
void Fit_To_Display() {
  if (Screen_Size_Set()) return;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(g_win.window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  int w = std::min(NPIXEL_X, usable.w - left - right);
  int h = std::min(NPIXEL_Y, usable.h - top - bottom);
  w = std::max(w, 320);
  h = std::max(h, 200);
  if (w == NPIXEL_X && h == NPIXEL_Y) return;
  Screen_Resize(w, h);
  SDL_SetWindowSize(g_win.window, NPIXEL_X, NPIXEL_Y);
  // The window was placed for its first size; without a window manager it
  // would stay there, partly above the display.
  SDL_SetWindowPosition(g_win.window, usable.x + left + (usable.w - left - right - NPIXEL_X) / 2,
                        usable.y + top + (usable.h - top - bottom - NPIXEL_Y) / 2);
}

int Special_Key(const SDL_Keysym& k) {
  bool ctrl = (k.mod & KMOD_CTRL) != 0;
  switch (k.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return ctrl ? 371 : 331;
    case SDLK_RIGHT: return ctrl ? 372 : 333;
    case SDLK_HOME: return ctrl ? 375 : 327;
    case SDLK_END: return ctrl ? 373 : 335;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_INSERT: return 338;
    case SDLK_DELETE: return 339;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return 315 + int(k.sym - SDLK_F1);
  if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) return int(k.sym - SDLK_a) + 1;
  return -1;
}

void Convert(const SDL_Event& s, void (*add)(const UIEvent&)) {
  UIEvent e;
  switch (s.type) {
    case SDL_QUIT:
      // The close of the last window is followed by a quit: one close of
      // the window manager is one close press.
      if (g_close_taken) {
        g_close_taken = false;
        break;
      }
      e.kind = UIEvent::Close;
      add(e);
      break;
    case SDL_WINDOWEVENT:
      if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
        g_close_taken = true;
        e.kind = UIEvent::Close;
        add(e);
      } else if (s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        e.kind = UIEvent::Resize;
        e.x = s.window.data1;
        e.y = s.window.data2;
        add(e);
      } else if (s.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Pending_All();
        Window_Present();
      }
      break;
    case SDL_MOUSEMOTION:
      e.kind = UIEvent::MouseMove;
      e.x = s.motion.x;
      e.y = s.motion.y;
      add(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = s.type == SDL_MOUSEBUTTONDOWN;
      if (s.button.button == SDL_BUTTON_LEFT) e.kind = down ? UIEvent::LeftDown : UIEvent::LeftUp;
      else if (s.button.button == SDL_BUTTON_RIGHT) e.kind = down ? UIEvent::RightDown : UIEvent::RightUp;
      else break;
      e.x = s.button.x;
      e.y = s.button.y;
      e.code = s.button.clicks;
      add(e);
      break;
    }
    case SDL_MOUSEWHEEL:
      e.kind = UIEvent::Wheel;
      e.code = s.wheel.y;
      add(e);
      break;
    case SDL_KEYDOWN: {
      int code = Special_Key(s.key.keysym);
      if (code >= 0) {
        e.kind = UIEvent::Key;
        e.code = code;
        add(e);
      }
      break;
    }
    case SDL_TEXTINPUT: {
      std::string cp = Utf8_To_Cp850(s.text.text);
      for (unsigned char c : cp) {
        e.kind = UIEvent::Key;
        e.code = c;
        add(e);
      }
      break;
    }
    default:
      break;
  }
}
}  // namespace

namespace {
// A display that is named but cannot be opened says why on standard error
// (the start then ends without a window); without DISPLAY nothing is said
// here.
void Report_Display_Failure() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) std::fprintf(stderr, "brel: Bildschirm DISPLAY=%s nicht zu erreichen: %s\n", display, SDL_GetError());
}
}  // namespace

bool Window_Open() {
  if (g_win.window) return true;
  Ensure_Screen();
  // The window's own surface is sent to the X server as it is; the default
  // (a GL texture behind the surface) costs a software GL pass per frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGINT and SIGTERM are the runtime's (signal_end.h): the library would
  // make them a press of the close box.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Report_Display_Failure();
    return false;
  }
  // A window nobody can see is no window: the invisible drivers count as
  // no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
      std::strcmp(driver, "evdev") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  g_win.window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, NPIXEL_X, NPIXEL_Y,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!g_win.window) {
    Report_Display_Failure();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  Fit_To_Display();
  SDL_ShowWindow(g_win.window);
  if (!SDL_GetWindowSurface(g_win.window)) {
    SDL_DestroyWindow(g_win.window);
    g_win.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  Measure_Frame();
  SDL_StartTextInput();
  Pending_All();
  Window_Present();
  return true;
}

void Window_Close() {
  if (!g_win.window) return;
  if (g_win.source) SDL_FreeSurface(g_win.source);
  g_win.source = nullptr;
  g_win.source_px = nullptr;
  SDL_DestroyWindow(g_win.window);
  g_win.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool Window_Is_Open() { return g_win.window != nullptr; }

void Window_Changed(int x0, int y0, int x1, int y1) {
  if (!g_win.window) return;
  if (g_win.pend_x0 > g_win.pend_x1) {
    g_win.pend_x0 = x0; g_win.pend_y0 = y0; g_win.pend_x1 = x1; g_win.pend_y1 = y1;
  } else {
    g_win.pend_x0 = std::min(g_win.pend_x0, x0);
    g_win.pend_y0 = std::min(g_win.pend_y0, y0);
    g_win.pend_x1 = std::max(g_win.pend_x1, x1);
    g_win.pend_y1 = std::max(g_win.pend_y1, y1);
  }
  if (SDL_GetPerformanceCounter() - g_win.last_present >= g_win.frame_ticks) Window_Present();
}

void Window_Present() {
  if (!g_win.window || g_win.pend_x0 > g_win.pend_x1) return;
  Canvas& c = Screen();
  Sync_Front();
  cairo_surface_flush(c.front);
  void* px = cairo_image_surface_get_data(c.front);
  if (!g_win.source || g_win.source_px != px || g_win.source_w != c.width || g_win.source_h != c.height) {
    if (g_win.source) SDL_FreeSurface(g_win.source);
    g_win.source = SDL_CreateRGBSurfaceWithFormatFrom(px, c.width, c.height, 32, cairo_image_surface_get_stride(c.front),
                                                  SDL_PIXELFORMAT_RGB888);
    g_win.source_px = px;
    g_win.source_w = c.width;
    g_win.source_h = c.height;
    Pending_All();
    if (!g_win.source) return;
  }
  SDL_Surface* shown = SDL_GetWindowSurface(g_win.window);
  if (!shown) return;
  SDL_Rect r;
  r.x = std::max(0, g_win.pend_x0);
  r.y = std::max(0, g_win.pend_y0);
  r.w = std::min({g_win.pend_x1, c.width - 1, shown->w - 1}) - r.x + 1;
  r.h = std::min({g_win.pend_y1, c.height - 1, shown->h - 1}) - r.y + 1;
  g_win.pend_x0 = 1;
  g_win.pend_x1 = 0;
  g_win.last_present = SDL_GetPerformanceCounter();
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Rect to = r;
  SDL_BlitSurface(g_win.source, &r, shown, &to);
  SDL_UpdateWindowSurfaceRects(g_win.window, &r, 1);
}

// SDL counts the clicks of a double click by the time it takes a press from
// the display, not by the time of the press: while the program draws (the
// repaint after the first click of a double click), the display's input is
// taken every few milliseconds, so that the second press counts as the
// second click whenever the user made it in time.  The events wait in SDL's
// queue for Window_Poll.
void Window_Take_Input() {
  if (!g_win.window) return;
  static Uint64 last = 0;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (now - last < SDL_GetPerformanceFrequency() / 200) return;
  last = now;
  SDL_PumpEvents();
}

bool Window_Poll(int timeout_ms, void (*add)(const UIEvent&)) {
  if (!g_win.window) return false;
  // Before the program waits, the window shows everything drawn so far;
  // a quick look for input between two steps of work shows it when a frame
  // of the display has passed.
  const Uint64 now = SDL_GetPerformanceCounter();
  if (timeout_ms > 0 || now - g_win.last_present >= g_win.frame_ticks) Window_Present();
  // A working program part looks for keys between its steps, often many
  // thousand times a second: the display is asked at most every 2 ms.
  static Uint64 last_look = 0;
  if (timeout_ms <= 0 && now - last_look < SDL_GetPerformanceFrequency() / 500) return false;
  last_look = now;
  SDL_Event s;
  bool any = false;
  // A long wait is taken in short steps, so that a signal is seen soon.
  bool came = false;
  if (timeout_ms <= 0) {
    came = SDL_PollEvent(&s);
  } else {
    for (int left = timeout_ms; left > 0 && !came && !KWXUI_Signal_Arrived(); left -= kWaitStepMs)
      came = SDL_WaitEventTimeout(&s, std::min(left, kWaitStepMs));
  }
  if (came) {
    Convert(s, add);
    any = true;
    while (SDL_PollEvent(&s)) Convert(s, add);
  }
  return any;
}

void Window_Set_Title(const char* utf8) {
  if (g_win.window) SDL_SetWindowTitle(g_win.window, utf8 ? utf8 : "");
}

void* Window_Handle() { return g_win.window; }

// The size limits go to the window manager as hints only.  The library's
// own calls also send the window the size the library last heard of: a
// resize that the display server had made and not yet reported (a user's,
// just before the program locks the window while it works) would be undone.
namespace {
bool X11_Size_Hints(int min_w, int min_h, int max_w, int max_h) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(g_win.window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return false;
  long supplied = 0;
  XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
  hints->flags |= PMinSize | PMaxSize;
  hints->min_width = min_w;
  hints->min_height = min_h;
  hints->max_width = max_w;
  hints->max_height = max_h;
  XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
  XFree(hints);
  XFlush(info.info.x11.display);
  return true;
}
}  // namespace

void Window_Set_Min_Max(int min_w, int min_h, int max_w, int max_h) {
  if (!g_win.window) return;
  min_w = std::max(1, min_w);
  min_h = std::max(1, min_h);
  max_w = max_w > 0 ? max_w : 8192;
  max_h = max_h > 0 ? max_h : 8192;
  if (X11_Size_Hints(min_w, min_h, max_w, max_h)) return;
  SDL_SetWindowMinimumSize(g_win.window, min_w, min_h);
  SDL_SetWindowMaximumSize(g_win.window, max_w, max_h);
}

bool Window_Pixel(int x, int y, unsigned* rgb) {
  if (!g_win.window) return false;
  Window_Present();
  SDL_Surface* shown = SDL_GetWindowSurface(g_win.window);
  if (!shown || shown->format->BytesPerPixel != 4 || x < 0 || y < 0 || x >= shown->w || y >= shown->h)
    return false;
  if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
  Uint32 px = 0;
  std::memcpy(&px, static_cast<const Uint8*>(shown->pixels) + size_t(y) * shown->pitch + size_t(x) * 4, 4);
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(px, shown->format, &r, &g, &b);
  if (rgb) *rgb = (unsigned(r) << 16) | (unsigned(g) << 8) | b;
  return true;
}

}  // namespace kwxui
