// The progress window on the UI runtime: a property sheet without items
// whose bars, labels and captions are drawn with the runtime's pixel calls.
// The window, its configuration copy, the bars and the ownership mark are
// this module's state.  The bars and captions take every new state at once;
// their pixels follow at a bounded rate (the first change after a quiet
// spell at once, later ones at most every kPaintInterval), since a check run
// advances its point bar many thousand times a second.
#include "kalkextr/extr/extrprogress.h"

#include "kwxlib/msglist.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace {

bool g_open = false;
bool g_stopped_by_user = false;  // the Esc line's stop was confirmed
ProgressConfig g_config{};
bool g_owned = false;
const ProgressConfig* g_remembered = nullptr;
ProgressConfig g_remembered_copy{};
int g_x0 = 0, g_y0 = 0, g_x1 = 0, g_y1 = 0;
int g_width = 0;
bool g_centre_known = false;
int g_cx = 0, g_cy = 0;
ProgressBar g_bars[3]{};
int g_caption[3][4]{};
bool g_colours = false;
int g_shade[7]{};
int g_black = 0;

const char* const kDefaultLabels[3] = {"Nachweise", "Teilnachweise", "Nachweispunkte"};

using Clock = std::chrono::steady_clock;
constexpr auto kPaintInterval = std::chrono::milliseconds(40);

// What the screen does not show yet: per bar whether it is to be painted
// white first and up to which column it is painted; per caption line its
// text.
struct Pending {
    bool any = false;
    bool white[3] = {};
    int painted[3] = {};
    bool caption[3] = {};
    std::string text[3];
};
Pending g_pending;
Clock::time_point g_next_paint{};

void make_colours()
{
    if (g_colours) return;
    static const int rgb[7][3] = {{26, 16, 149},   {59, 51, 166},   {91, 87, 183}, {125, 119, 198},
                                  {157, 153, 213}, {190, 187, 228}, {220, 219, 244}};
    for (int k = 0; k < 7; ++k) g_shade[k] = Nearest_Color_Index(rgb[k][0], rgb[k][1], rgb[k][2]);
    g_black = Nearest_Color_Index(0, 0, 0);
    g_colours = true;
}

void paint_white(const ProgressBar& b)
{
    if (!g_open) return;
    const int old = pxFgc(WHITE_CI);
    pxRect(g_x0 + b.left, g_y0 + b.top, g_x0 + b.right, g_y0 + b.bottom);
    pxFgc(old);
    pxFlsh();
}

// The stripe between two filled positions, rounded: six rows from the top
// and five from the bottom in darkening-to-light shades.
void paint_stripe(const ProgressBar& b, int from, int to)
{
    if (!g_open || to < from) return;
    make_colours();
    const int old = pxFgc(g_shade[0]);
    for (int r = 0; r < 6; ++r) {
        pxFgc(g_shade[r]);
        pxLine(g_x0 + from, g_y0 + b.top + r, g_x0 + to, g_y0 + b.top + r);
    }
    for (int r = 0; r < 5; ++r) {
        pxFgc(g_shade[r]);
        pxLine(g_x0 + from, g_y0 + b.bottom - r, g_x0 + to, g_y0 + b.bottom - r);
    }
    pxFgc(old);
    pxFlsh();
}

void draw_caption(int line, const char* text)
{
    const int* c = g_caption[line];
    const int old = pxFgc(GetKWXColor(-1));
    pxRect(g_x0 + c[0], g_y0 + c[1], g_x0 + c[2], g_y0 + c[3]);
    if (text && text[0]) {
        make_colours();
        pxFgc(g_black);
        Pop_RFont(4098);
        pxBTxt(g_x0 + c[0] + 4, g_y0 + c[1], g_x0 + c[2] - 4, g_y0 + c[3], text, int(std::strlen(text)), 0xD1);
        Push_RFont();
    }
    pxFgc(old);
    pxFlsh();
}

// Puts what is pending on the screen: the same pixels as painting every
// change when it came.
void paint_pending()
{
    if (!g_open || !g_pending.any) return;
    for (int k = 0; k < 3; ++k) {
        const ProgressBar& b = g_bars[k];
        if (g_pending.white[k]) {
            paint_white(b);
            g_pending.white[k] = false;
            g_pending.painted[k] = b.left;
            // A bar that has not grown since it was set up shows white only.
            if (b.filled <= b.left) continue;
        }
        if (b.filled > g_pending.painted[k]) {
            paint_stripe(b, g_pending.painted[k], b.filled);
            g_pending.painted[k] = b.filled;
        }
    }
    for (int line = 0; line < 3; ++line)
        if (g_pending.caption[line]) {
            draw_caption(line, g_pending.text[line].c_str());
            g_pending.caption[line] = false;
        }
    g_pending.any = false;
}

void paint_when_due()
{
    if (!g_open || !g_pending.any) return;
    const Clock::time_point now = Clock::now();
    if (now < g_next_paint) return;
    paint_pending();
    g_next_paint = now + kPaintInterval;
}

void sunken(int x0, int y0, int x1, int y1)
{
    const int old = pxFgc(GetKWXColor(-3));
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(GetKWXColor(-2));
    pxLine(x1, y0, x1, y1);
    pxLine(x0, y1, x1, y1);
    pxFgc(old);
}

}  // namespace

void Open_Progress_Window(const ProgressConfig* config)
{
    if (g_open) Close_Progress_Window();
    g_config = config ? *config : ProgressConfig{};
    const bool own_labels = (g_config.flags & 4) != 0;
    const int label_width = own_labels ? g_config.label_width : 115;
    const bool moved = (g_config.flags & 8) != 0;
    g_width = label_width + 316 + (moved ? g_config.extra_width : 0);
    if (!g_centre_known) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_centre_known = true;
    }
    const int ox = moved ? g_config.offset_x : 0, oy = moved ? g_config.offset_y : 0;
    const bool esc = (g_config.flags & 1) != 0;
    g_x0 = g_cx + ox - g_width / 2;
    g_x1 = g_x0 + g_width - 1;
    g_y0 = g_cy + oy - 67 - (esc ? 9 : 0);
    g_y1 = g_cy + oy + (esc ? 75 : 66);
    Check_Prop_Sheet_Frames(&g_x0, &g_y0, &g_x1, &g_y1);
    Define_Prop_Sheet(g_x0, g_y0, g_x1, g_y1, 1, 0, "", 1, 0);
    Activate_Prop_Sheet();
    g_open = true;
    g_pending.any = false;
    g_next_paint = Clock::time_point{};
    for (int k = 0; k < 3; ++k) {
        g_bars[k] = ProgressBar{label_width + 17, 15 + 40 * k, g_width - 15, 25 + 40 * k, label_width + 17, 0, 0, 0};
        // Nothing of a new bar is painted: a later paint starts at its left
        // edge, not at the window's (the label column stays as drawn).
        g_pending.white[k] = g_pending.caption[k] = false;
        g_pending.painted[k] = g_bars[k].left;
        g_caption[k][0] = 21;
        g_caption[k][1] = 32 + 40 * k;
        g_caption[k][2] = g_width - 15;
        g_caption[k][3] = 47 + 40 * k;
    }
    const int buffered = pxBuff(-1);
    for (int k = 0; k < 3; ++k) {
        const ProgressBar& b = g_bars[k];
        sunken(g_x0 + b.left - 1, g_y0 + b.top - 1, g_x0 + b.right + 1, g_y0 + b.bottom + 1);
        const char* label = own_labels ? (k == 0 ? g_config.label0 : k == 1 ? g_config.label1 : g_config.label2)
                                       : kDefaultLabels[k];
        Pop_RFont(4096);
        const int old = pxFgc(BLACK_CI);
        if (label) pxBTxt(g_x0 + 8, g_y0 + b.top, g_x0 + label_width, g_y0 + b.bottom, label, int(std::strlen(label)), 0xD1);
        pxFgc(old);
        Push_RFont();
    }
    if (esc) {
        const char* line = "Esc-Taste  >>>>  Abbruch der Berechnung";
        Pop_RFont(4098);
        const int old = pxFgc(BLACK_CI);
        pxBTxt(g_x0, g_y1 - 9 - 14, g_x1, g_y1 - 9, line, int(std::strlen(line)), 0xE2);
        pxFgc(old);
        Push_RFont();
        while (hitkey() != -1) getkey();
    }
    pxBuff(buffered);
    pxFlsh();
    Transcript_Line("progress", "open");
}

void Open_Progress_Window_Default() { Open_Progress_Window(nullptr); }

void Paint_Progress_Window()
{
    paint_pending();
    g_next_paint = Clock::now() + kPaintInterval;
}

void Close_Progress_Window()
{
    g_pending.any = false;
    for (int k = 0; k < 3; ++k) g_pending.white[k] = g_pending.caption[k] = false;
    if (g_open) {
        Undefine_Prop_Sheet();
        Transcript_Line("progress", "close");
    }
    g_open = false;
    g_config = ProgressConfig{};
}

int Progress_Window_Open() { return g_open ? 1 : 0; }

void Get_Progress_Window_Frame(int* x0, int* y0, int* x1, int* y1)
{
    if (x0) *x0 = g_x0;
    if (y0) *y0 = g_y0;
    if (x1) *x1 = g_x1;
    if (y1) *y1 = g_y1;
}

const ProgressBar* Get_Progress_Bar(int bar) { return (bar >= 0 && bar < 3) ? &g_bars[bar] : nullptr; }

void Open_Extr_Progress(const ProgressConfig* config)
{
    if (g_owned) return;
    g_stopped_by_user = false;
    g_remembered = nullptr;
    if (config) {
        g_remembered_copy = *config;
        g_remembered = &g_remembered_copy;
    }
    Open_Progress_Window(g_remembered);
    g_owned = true;
}

void Open_Extr_Progress_Default() { Open_Extr_Progress(nullptr); }

void Close_Extr_Progress()
{
    if (!g_owned) return;
    Close_Progress_Window();
    g_owned = false;
    g_remembered = nullptr;
}

int Extr_Progress_Owned() { return g_owned ? 1 : 0; }

void Open_Progress_For_Run()
{
    if (!g_owned) Open_Progress_Window(g_remembered);
}

void Close_Progress_For_Run()
{
    if (!g_owned) Close_Progress_Window();
}

void Init_Progress_Bar(int bar, float start, float end)
{
    if (bar < 0 || bar > 2) return;
    ProgressBar& b = g_bars[bar];
    b.value = b.start = start;
    b.scale = start < end ? float(b.right - b.left + 1) / (end - start) : 0.f;
    b.filled = b.left;
    if (!g_open) return;
    g_pending.white[bar] = true;
    g_pending.painted[bar] = b.left;
    g_pending.any = true;
    paint_when_due();
}

void Poll_Abort_Key()
{
    if (!(g_config.flags & 1)) return;
    while (hitkey() != -1) {
        if (getkey() != 27) continue;
        Init_Message();
        Fill_Message("Soll die Berechnung abgebrochen werden ?");
        if (Answer_is_Yes(0)) {
            g_stopped_by_user = true;
            Add_Message_to_List(0, MSG_SEVERITY_FATAL, "**** Abbruch der Berechnung durch Anwender ****");
        }
    }
}

int Extr_Stopped_By_User() { return g_stopped_by_user ? 1 : 0; }

void Set_Progress_Value(int bar, float value)
{
    if (bar < 0 || bar > 2) return;
    ProgressBar& b = g_bars[bar];
    b.value = value;
    int pos = b.left + int((value - b.start) * b.scale);
    pos = std::min(pos, b.right);
    if (pos > b.filled) {
        b.filled = pos;
        // Noted only when the bar grows, so at most once per pixel column.
        if (g_open) {
            Transcript_Printf("progress", "bar %d %g", bar, double(value));
            g_pending.any = true;
            // The clock is asked at every 16th growth only: in a check run
            // a bar grows every few microseconds, a paint is due every 40 ms.
            static unsigned growths = 0;
            if ((growths++ & 15u) == 0) paint_when_due();
        }
    }
    Poll_Abort_Key();
}

void Step_Progress_Bar(int bar)
{
    if (bar >= 0 && bar <= 2) Set_Progress_Value(bar, g_bars[bar].value + 1.f);
}

void Set_Progress_Point(int i) { Set_Progress_Value(2, float(i + 1)); }
void Step_Point_Bar() { Step_Progress_Bar(2); }

void Draw_Progress_Caption(int line, const char* text)
{
    if (!g_open || line < 0 || line > 2) return;
    g_pending.text[line] = text ? text : "";
    g_pending.caption[line] = true;
    g_pending.any = true;
    if (text && text[0]) Transcript_Printf("progress", "caption %d %s", line, text);
    paint_when_due();
}

void Caption_Writing_Results()
{
    if (!(g_config.flags & 2)) Draw_Progress_Caption(1, "Die Ergebnisse werden geschrieben");
}

void Caption_Node_Results() { Draw_Progress_Caption(1, "Die Knotenergebnisse werden berechnet"); }

static void loadcase_progress(const char* text, float start, float end)
{
    Draw_Progress_Caption(0, text);
    Draw_Progress_Caption(1, nullptr);
    Draw_Progress_Caption(2, nullptr);
    Init_Progress_Bar(1, 0.f, 1.f);
    Init_Progress_Bar(2, start, end);
}

void Progress_Reading_Loadcases(float start, float end)
{
    loadcase_progress("Einlesen der Lastfallergebnisse", start, end);
}

void Progress_Calculating_Loadcases(float start, float end)
{
    loadcase_progress("Berechnung der Lastfallergebnisse", start, end);
}
