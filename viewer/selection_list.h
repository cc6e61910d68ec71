// selection_list.h - what the viewer adds to the descriptor lists: the
// "no presentation" row, lists made from geometric objects, and info rows
// (coloured text boxes of a sheet).
#pragma once

#include <cstdint>

#include "feview/resultdesc.h"
#include "geometry/pixelrect.h"

class GeoGroup;
class Geometric;
struct ClassDesc;

// Key "<kein>", title "<keine Darstellung>", shown, id -1.
extern ViewSelectionListRow noneRow;
// The shared text of separator rows (compared by identity).
extern const char* const SELECTION_LIST_SEPARATOR;

// A row for an object of that class (Geometric when null): key its display
// name, title its name (40 characters each), data the object.  Null for an
// object of another class.
ViewSelectionListRow* rowFromGeometric(Geometric* object, const ClassDesc* cls);
// A list of the rows that fn makes for the group's children (null rows are
// left out); null without fn.
ViewSelectionList* listFromGroup(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                                 GeoGroup* group, ViewSelectionListRow* (*fn)(Geometric* child, void* data),
                                 void* data);
ViewSelectionList* listFromObjects(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                                   Geometric* const* objects, int n);
// Frees the rows of a list made above with their texts, then the list.
void freeList(ViewSelectionList* list);

// Draws text in a box: frame style (0 none, 1..), fill and text colour
// (-10000: none), font (-1: the current one), text mode of pxBTxt.
void Draw_Text_Box(int x0, int y0, int x1, int y1, const char* text, int mode, int frameStyle, int font,
                   int textColour, int fillColour);

struct ViewInfoList;

struct ViewInfoRow {
    ViewInfoRow(int x0, int y0, int x1, int y1, int font, int frameStyle, int textColour, int fillColour);
    ViewInfoRow(ViewInfoList* list, int x0, int y0, int x1, int y1, int font, int frameStyle, int textColour,
                int fillColour);
    ViewInfoRow(int x0, int y0, int x1, int y1);

    void draw(const char* text) const;

    PixelRect rect;
    int32_t frameStyle = 0;
    int32_t fillColour = -10000;
    int32_t textColour = -10000;
    int32_t font = -1;
};

// A pointer list of info rows (not owned), growing by 10.
struct ViewInfoList {
    ViewInfoList() = default;
    ViewInfoList(const ViewInfoList&) = delete;
    ViewInfoList& operator=(const ViewInfoList&) = delete;
    ~ViewInfoList() { delete[] rows; }
    void add(ViewInfoRow* row);
    void addMany(ViewInfoRow* const* rows, int n);
    void reserve(int n);

    int32_t capacity = 0;
    ViewInfoRow** rows = nullptr;
    int32_t count = 0;
};
