// view_panels.h - the content of the two panes of the main window: each pane
// shows a set of panels stacked in a scrollable column (6 pixels apart, with
// dotted frames), laid out from their extent callbacks and drawn by their
// draw callbacks.  The system view always shows the panel set of the drawn
// system; the result window shows the set of the selected result entry.
#pragma once

struct ViewPanel {
    int kind;                 // 0 absent, > 0 drawn when visible, < 0 drawn always
    int extent;               // pixels along the scroll axis
    int start, end;           // pixels from the top of the pane's canvas
    void (*draw)(int x0, int y0, int x1, int y1);
    int (*extent_fct)(void);
};

struct ViewPanelSet {
    ViewPanel *panels;
    int count;
    int (*check)(ViewPanelSet *set, int scroll, int x0, int y0, int x1, int y1);   // 0: nothing to draw
    void (*after)(ViewPanelSet *set, int scroll, int x0, int y0, int x1, int y1);
};

constexpr int VIEW_PANEL_GAP = 6;
constexpr int VIEW_CANVAS_HEIGHT = 3000;

// The panel set of the system view ("SYSTEM" with the lanes, then the beam
// sketches in the X-Y and the X-Z plane).
ViewPanelSet *System_View_Panels(void);
// The panel set the result window shows; none until a result entry gives one.
void Set_Result_Window_Panels(ViewPanelSet *set);
ViewPanelSet *Result_Window_Panels(void);

// Computes start and end of the pane's panels and sizes its scroll area.
void Layout_View_Panels(int pane, int count, ViewPanel *panels);
void Draw_View_Panels(int count, ViewPanel *panels, int scroll, int x0, int y0, int x1, int y1);
// Forgets the cached total extents (the next layout re-sizes the areas).
void Forget_View_Extents(void);
// Forgets the laid-out extent of one pane (0 system view, 1 results): its
// next layout sets its scroll range and slider anew.
void Forget_View_Extent(int pane);
int Cached_View_Extent(int pane);

// Scroll callbacks of the two panes' scrollable areas.
void Scroll_System_View(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1, void *user);
void Scroll_Result_Window(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1, void *user);

// Lays out and draws one pane (0 system view, 1 result window) completely.
void Paint_Pane(int pane);
