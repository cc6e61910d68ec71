// The SDL2 window: shows the runtime's screen and turns window events into
// runtime events (mouse, keys, typed text, resize, close box).
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"

namespace kwxui {
namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_tex_w = 0, g_tex_h = 0;
unsigned g_shown_generation = ~0u;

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
      e.kind = UIEvent::Close;
      add(e);
      break;
    case SDL_WINDOWEVENT:
      if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
        e.kind = UIEvent::Close;
        add(e);
      } else if (s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        e.kind = UIEvent::Resize;
        e.x = s.window.data1;
        e.y = s.window.data2;
        if (e.x != NPIXEL_X || e.y != NPIXEL_Y) add(e);
      } else if (s.window.event == SDL_WINDOWEVENT_EXPOSED) {
        g_shown_generation = ~0u;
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

bool Window_Open() {
  if (g_window) return true;
  Ensure_Screen();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  g_window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, NPIXEL_X, NPIXEL_Y,
                              SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!g_window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  if (!g_renderer) {
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_StartTextInput();
  g_shown_generation = ~0u;
  Window_Present();
  return true;
}

void Window_Close() {
  if (!g_window) return;
  if (g_texture) SDL_DestroyTexture(g_texture);
  g_texture = nullptr;
  SDL_DestroyRenderer(g_renderer);
  SDL_DestroyWindow(g_window);
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool Window_Is_Open() { return g_window != nullptr; }

void Window_Present() {
  if (!g_window) return;
  Canvas& c = Screen();
  if (c.front_generation == g_shown_generation) return;
  if (!g_texture || g_tex_w != c.width || g_tex_h != c.height) {
    if (g_texture) SDL_DestroyTexture(g_texture);
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, c.width,
                                  c.height);
    g_tex_w = c.width;
    g_tex_h = c.height;
    if (!g_texture) return;
  }
  Sync_Front();
  cairo_surface_flush(c.front);
  SDL_UpdateTexture(g_texture, nullptr, cairo_image_surface_get_data(c.front),
                    cairo_image_surface_get_stride(c.front));
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
  SDL_RenderPresent(g_renderer);
  g_shown_generation = c.front_generation;
}

bool Window_Poll(int timeout_ms, void (*add)(const UIEvent&)) {
  if (!g_window) return false;
  Window_Present();
  SDL_Event s;
  bool any = false;
  if (timeout_ms > 0 ? SDL_WaitEventTimeout(&s, timeout_ms) : SDL_PollEvent(&s)) {
    Convert(s, add);
    any = true;
    while (SDL_PollEvent(&s)) Convert(s, add);
  }
  return any;
}

void Window_Set_Title(const char* utf8) {
  if (g_window) SDL_SetWindowTitle(g_window, utf8 ? utf8 : "");
}

void* Window_Handle() { return g_window; }

void Window_Set_Min_Max(int min_w, int min_h, int max_w, int max_h) {
  if (!g_window) return;
  SDL_SetWindowMinimumSize(g_window, std::max(1, min_w), std::max(1, min_h));
  SDL_SetWindowMaximumSize(g_window, max_w > 0 ? max_w : 8192, max_h > 0 ? max_h : 8192);
}

bool Window_Pixel(int x, int y, unsigned* rgb) {
  if (!g_window || !g_renderer) return false;
  Window_Present();
  SDL_Rect r{x, y, 1, 1};
  Uint32 px = 0;
  if (SDL_RenderReadPixels(g_renderer, &r, SDL_PIXELFORMAT_RGB888, &px, 4) != 0) return false;
  if (rgb) *rgb = px & 0xFFFFFF;
  return true;
}

}  // namespace kwxui
