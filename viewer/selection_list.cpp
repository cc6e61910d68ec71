// selection_list.cpp - operations of the descriptor lists used by the viewer's
// sheets: shown rows, states by id, row texts, string lists and the two list
// dialogs, lists made from objects, and info rows.
#include "viewer/selection_list.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "geometry/geogroup.h"
#include "geometry/geometric.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

const char* const SELECTION_LIST_SEPARATOR = "-----";
ViewSelectionListRow noneRow("<kein>", "<keine Darstellung>", -1, 1, nullptr, nullptr, -1);

namespace {

uint32_t textLength(const char* s) { return s ? uint32_t(std::strlen(s)) : 0; }
int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
bool showsKeys(unsigned flags) { return (flags & 0x1000) || !(flags & 0x2000); }
bool inIds(const int* ids, int n, int id)
{
    if (!ids)
        return false;
    for (int k = 0; k < n; ++k)
        if (ids[k] == id)
            return true;
    return false;
}

// Offset of nested pop-up lists, raised while a sub-list runs.
int popupOffsetX = 0, popupOffsetY = 0;

constexpr int kScreenRight = 639, kScreenBottom = 479;

void keepOnScreen(int& x0, int& y0, int& x1, int& y1)
{
    if (x1 > kScreenRight) {
        x0 -= x1 - kScreenRight;
        x1 = kScreenRight;
    }
    if (y1 > kScreenBottom) {
        y0 -= y1 - kScreenBottom;
        y1 = kScreenBottom;
    }
    if (x0 < 0) {
        x1 -= x0;
        x0 = 0;
    }
    if (y0 < 0) {
        y1 -= y0;
        y0 = 0;
    }
}

} // namespace

void ViewSelectionList::addRows(ViewSelectionListRow* const* list, int n)
{
    if (!list || n <= 0)
        return;
    if (count + n > capacity) {
        auto** grown = new ViewSelectionListRow*[size_t(count + n)];
        if (count > 0)
            std::memcpy(grown, rows, sizeof(ViewSelectionListRow*) * size_t(count));
        delete[] rows;
        rows = grown;
        capacity = count + n;
    }
    for (int i = 0; i < n; ++i)
        append(list[i]);
}

ViewSelectionList::ViewSelectionList(const char* t, int help, int lines, int x, int y,
                                     ViewSelectionListRow* const* list, int n)
    : ViewSelectionList(t, help, lines, x, y)
{
    addRows(list, n);
}

void ViewSelectionList::addList(const ViewSelectionList& other)
{
    if (&other == this)
        return;
    addRows(other.rows, other.count);
    longestKey = std::max(longestKey, other.longestKey);
    longestTitle = std::max(longestTitle, other.longestTitle);
}

int ViewSelectionList::columnWidth(unsigned flags) const
{
    const int kw = clampInt(int(std::min<uint32_t>(longestKey, 1000)), 1, 20);
    const int tw = clampInt(int(std::min<uint32_t>(longestTitle, 1000)), 0, 50);
    const bool keys = flags & 0x1000, titles = flags & 0x2000;
    if (keys && titles)
        return kw + tw + 3;
    if (titles)
        return tw;
    return kw;
}

int ViewSelectionList::shownCount() const
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (rows[i]->state != 0)
            ++n;
    return n;
}

int ViewSelectionList::shownRowIndex(int n) const
{
    int seen = 0;
    for (int i = 0; i < count; ++i)
        if (rows[i]->state != 0 && seen++ == n)
            return i;
    return 0;
}

int ViewSelectionList::shownPosition(int i) const
{
    if (i < 0)
        return 0;
    i = std::min(i, count - 1);
    int n = 0;
    for (int k = 0; k <= i; ++k)
        if (rows[k]->state != 0)
            ++n;
    return std::max(n - 1, 0);
}

void ViewSelectionList::show(int id)
{
    for (int i = 0; i < count; ++i)
        if (rows[i]->id == id)
            rows[i]->state = 1;
}
void ViewSelectionList::grey(int id)
{
    for (int i = 0; i < count; ++i)
        if (rows[i]->id == id)
            rows[i]->state = -1;
}
void ViewSelectionList::showList(const int* ids, int n)
{
    for (int i = 0; i < count; ++i)
        if (inIds(ids, n, rows[i]->id))
            rows[i]->state = 1;
}
void ViewSelectionList::greyList(const int* ids, int n)
{
    for (int i = 0; i < count; ++i)
        if (inIds(ids, n, rows[i]->id))
            rows[i]->state = -1;
}
void ViewSelectionList::showAll()
{
    for (int i = 0; i < count; ++i)
        rows[i]->state = 1;
}
void ViewSelectionList::greyAll()
{
    for (int i = 0; i < count; ++i)
        rows[i]->state = -1;
}

bool ViewSelectionList::setStates(int (*fn)(ViewSelectionListRow* row, void* data), void* data)
{
    if (!fn)
        return false;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const int s = fn(rows[i], data);
        if (s != rows[i]->state) {
            rows[i]->state = s;
            changed = true;
        }
    }
    return changed;
}

int ViewSelectionList::selectShownById(int id)
{
    for (int i = 0; i < count; ++i)
        if (rows[i]->id == id && rows[i]->state != 0) {
            current = i;
            return 1;
        }
    current = count;
    return 0;
}

void ViewSelectionList::rowText(const ViewSelectionListRow* row, unsigned flags, char* buffer, int kw, int tw)
{
    const bool keys = showsKeys(flags), titles = flags & 0x2000;
    int pos = 0;
    if (keys) {
        if (row && row->keys)
            for (const char* k = row->keys; *k && pos < kw; ++k)
                buffer[pos++] = *k;
        if (!titles) {
            buffer[pos] = 0;
            return;
        }
        while (pos < kw + 3)
            buffer[pos++] = ' ';
        buffer[kw + 1] = '\x10';
    }
    if (titles && row && row->title)
        for (int k = 0; row->title[k] && k < tw; ++k)
            buffer[pos++] = row->title[k];
    buffer[pos] = 0;
}

namespace {
// Where the choice of a string list starts: current moved past hidden rows,
// as a position among the shown rows (0 beyond them).
int startPosition(const ViewSelectionList& l, int shown)
{
    int idx = clampInt(l.current, 0, l.count - 1);
    while (idx < l.count && l.rows[idx]->state == 0)
        ++idx;
    int pos = 0;
    for (int i = 0; i < idx && i < l.count; ++i)
        if (l.rows[i]->state != 0)
            ++pos;
    return pos >= shown ? 0 : pos;
}

// The shown rows' lines into the string list; answers the text buffer.
char* fillLines(const ViewSelectionList& l, int list, unsigned flags, int w, bool allBlack)
{
    const int shown = l.shownCount();
    const int kw = clampInt(int(std::min<uint32_t>(l.longestKey, 1000)), 1, 20);
    const int tw = clampInt(int(std::min<uint32_t>(l.longestTitle, 1000)), 0, 50);
    char* buffer = new char[size_t(shown) * size_t(w + 2) + size_t(kw + tw + 4)];
    char* text = buffer;
    for (int i = 0; i < l.count; ++i) {
        const ViewSelectionListRow* r = l.rows[i];
        if (r->state == 0)
            continue;
        const int colour = allBlack || r->state == 1 ? BLACK_CI : BUTTON_CI;
        if (r->keys == SELECTION_LIST_SEPARATOR) {
            Fill_Stringlist_of_PS(list, SELECTION_LIST_SEPARATOR, colour);
            continue;
        }
        ViewSelectionList::rowText(r, flags, text, kw, tw);
        Fill_Stringlist_of_PS(list, text, colour);
        text += w + 1;
    }
    return buffer;
}
} // namespace

char* ViewSelectionList::fillStringList(int list, int* selected, unsigned flags) const
{
    if (count <= 0) {
        Truncate_Stringlist_of_PS(list, 0);
        return nullptr;
    }
    const_cast<ViewSelectionList*>(this)->current = clampInt(current, 0, count - 1);
    const int shown = shownCount();
    if (selected)
        *selected = shown ? startPosition(*this, shown) : 0;
    if (!shown) {
        Truncate_Stringlist_of_PS(list, 0);
        return nullptr;
    }
    const int w = columnWidth(flags);
    Resize_Stringlist_of_PS(list, shown);
    Truncate_Stringlist_of_PS(list, 0);
    return fillLines(*this, list, flags, w, false);
}

namespace {

// A -2 row opens its sub-list with the same flags; false when it has none
// or nothing is chosen there.
bool openSubList(ViewSelectionListRow* row, unsigned flags)
{
    auto* sub = static_cast<ViewSelectionList*>(const_cast<void*>(row->data));
    if (row->subListHook)
        row->subListHook(row, sub);
    if (!sub)
        return false;
    popupOffsetX += 30;
    popupOffsetY += 71;
    const bool chosen = sub->popup(flags);
    popupOffsetX -= 30;
    popupOffsetY -= 71;
    return chosen;
}

bool popupAtMouse(ViewSelectionList& l, unsigned flags)
{
    Get_Mouse_Event();
    const int mouseX = M_XPOS, mouseY = M_YPOS;
    const int shown = l.shownCount();
    if (!shown || l.count <= 0)
        return false;
    bool anyKey = false, anyTitle = false;
    for (int i = 0; i < l.count; ++i) {
        const ViewSelectionListRow* r = l.rows[i];
        if (r->state == 0)
            continue;
        anyKey |= r->keys && *r->keys;
        anyTitle |= r->title && *r->title;
    }
    if (!anyKey)
        flags &= ~0x1000u;
    if (!anyTitle)
        flags &= ~0x2000u;
    int start = startPosition(l, shown);

    const int w = l.columnWidth(flags);
    const int lines = std::min(clampInt(l.visibleLines, 5, 20), shown);
    int width = w * 8 + 42, inset = 5;
    const int titleWidth = int(textLength(l.title)) * 9 + 20;
    if (titleWidth > width) {
        inset = (titleWidth - width) / 2 + 5;
        width = titleWidth;
    }
    int x0 = mouseX + popupOffsetX, y0 = mouseY + popupOffsetY;
    int x1 = x0 + width, y1 = y0 + lines * 13 + 75;
    keepOnScreen(x0, y0, x1, y1);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, l.title ? l.title : "", 1, 0);
    constexpr int kListCode = 1, kEscape = 2;
    const int list = Add_Stringlist_to_PS(x0 + inset, y0 + 38, 1, kListCode, w, lines, shown, &start);
    Set_Stringlist_Font_of_PS(list, 0);
    char* buffer = fillLines(l, list, flags, w, true);
    Set_Windows_Break_Button(kEscape);
    Activate_Prop_Sheet();
    const int answer = Edit_Prop_Sheet() == kListCode ? start : -1;
    Undefine_Prop_Sheet();
    delete[] buffer;

    bool chosen = false;
    if (answer >= 0 && answer < shown) {
        const int index = l.shownRowIndex(answer);
        ViewSelectionListRow* r = l.rows[index];
        chosen = r->id == -2 ? openSubList(r, flags | 0x1) : true;
        if (chosen)
            l.current = index;
    }
    l.popupX = mouseX;
    l.popupY = mouseY;
    return chosen;
}

// The title column of the paged list, one page of rows.
void drawTitles(const ViewSelectionList& l, int x0, int y0, int x1, int first, int lines, int tw, bool titles)
{
    if (!titles)
        return;
    const int left = x0 + 0; // set by the caller through x0
    const int old = pxQFgc();
    pxFgc(GetKWXColor(-1));
    pxRect(left, y0 + 43, x1 - 8, y0 + 43 + lines * 24);
    pxFgc(BLACK_CI);
    for (int k = 0; k < lines && first + k < l.count; ++k) {
        const ViewSelectionListRow* r = l.rows[first + k];
        const int len = std::min(int(textLength(r->title)), tw);
        const int top = y0 + 43 + k * 24;
        pxBTxt(left, top, x1 - 8, top + 20, r->title ? r->title : "", len, 209);
    }
    pxFgc(old);
    pxFlsh();
}

bool pagedList(ViewSelectionList& l, unsigned flags)
{
    if (l.count <= 0)
        return false;
    const bool titles = flags & 0x2000;
    const int kw = clampInt(int(std::min<uint32_t>(l.longestKey, 1000)), 1, 20);
    const int tw = clampInt(int(std::min<uint32_t>(l.longestTitle, 1000)), 0, 50);
    const int lines = std::min(clampInt(l.visibleLines, 5, 20), l.count);
    const bool paging = l.count > lines;
    int current = l.current < 0 ? 0 : std::min(l.current, l.count - 1);
    int page = current / lines;

    int width = titles ? kw * 8 + 68 + tw * 8 + 16 : kw * 8 + 50;
    width = std::max(width, (9 + 5) * 8 + (paging ? 152 : 84));
    width = std::max(width, int(textLength(l.title)) * 9 + 40);
    int x0 = l.popupX, y0 = l.popupY, x1 = x0 + width, y1 = y0 + lines * 24 + 85;
    keepOnScreen(x0, y0, x1, y1);
    l.popupX = x0;
    l.popupY = y0;

    Pop_RFont(0);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, l.title ? l.title : "", l.count + 5, 1);
    std::string* labels = new std::string[size_t(l.count)];
    int* buttons = new int[size_t(l.count)];
    for (int i = 0; i < l.count; ++i) {
        const ViewSelectionListRow* r = l.rows[i];
        labels[i] = std::string(r->keys ? r->keys : "").substr(0, size_t(kw));
        labels[i].resize(size_t(kw), ' ');
        const int onPage = i / lines == page;
        buttons[i] = Add_Single_Button_to_PS(x0 + 16, y0 + 43 + (i % lines) * 24, onPage ? r->state : 0, i + 5,
                                             labels[i].c_str(), nullptr, 0);
    }
    const int bottom = y0 + lines * 24 + 57;
    int next = -1, previous = -1;
    static const PS_Raster nextArrow{"\x1F", 15, 18}, previousArrow{"\x1E", 15, 18};
    if (paging) {
        next = Add_Single_Button_to_PS(x0 + 16 + 96, bottom, (page + 1) * lines < l.count ? 1 : -1, 1, nullptr,
                                       &nextArrow, 0);
        previous = Add_Single_Button_to_PS(x0 + 16 + 120, bottom, page > 0 ? 1 : -1, 2, nullptr, &previousArrow, 0);
    }
    Add_Single_Button_to_PS(x0 + 16, bottom, 1, 3, "abbrechen", nullptr, 0);
    char helpKey[16];
    std::snprintf(helpKey, sizeof helpKey, "%d", l.helpId);
    Add_Help_to_PS(x1 - 60, bottom, 1, 0, 4, helpKey);
    Set_Windows_Break_Button(3);
    Activate_Prop_Sheet();
    const int titleLeft = x0 + kw * 8 + 50;
    drawTitles(l, titleLeft, y0, x1, page * lines, lines, tw, titles);
    msStCu(x0 + 24, y0 + 43 + (current % lines) * 24 + 8);

    int answer = 0;
    for (;;) {
        answer = Edit_Prop_Sheet();
        if (answer == 1 || answer == 2) {
            const int to = answer == 1 ? page + 1 : page - 1;
            if (to < 0 || to * lines >= l.count)
                continue;
            for (int i = page * lines; i < l.count && i < (page + 1) * lines; ++i)
                Change_Activity_PS(buttons[i], 0);
            page = to;
            for (int i = page * lines; i < l.count && i < (page + 1) * lines; ++i)
                Change_Activity_PS(buttons[i], l.rows[i]->state);
            Change_Activity_PS(next, (page + 1) * lines < l.count ? 1 : -1);
            Change_Activity_PS(previous, page > 0 ? 1 : -1);
            drawTitles(l, titleLeft, y0, x1, page * lines, lines, tw, titles);
            continue;
        }
        if (answer == 4) {
            for (int i = page * lines; i < l.count && i < (page + 1) * lines; ++i)
                Change_Activity_PS(buttons[i], l.rows[i]->state);
            continue;
        }
        break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Undefine_Prop_Sheet();
    Push_RFont();
    delete[] labels;
    delete[] buttons;
    l.popupX += dx;
    l.popupY += dy;

    if (answer < 5 || answer - 5 >= l.count)
        return false;
    const int index = answer - 5;
    ViewSelectionListRow* r = l.rows[index];
    const bool chosen = r->id == -2 ? openSubList(r, flags) : true;
    if (chosen)
        l.current = index;
    return chosen;
}

} // namespace

bool ViewSelectionList::popup(unsigned flags) { return flags & 0x1 ? popupAtMouse(*this, flags) : pagedList(*this, flags); }

ViewSelectionListRow* rowFromGeometric(Geometric* object, const ClassDesc* cls)
{
    if (!object || !object->isKindOf(cls ? *cls : Geometric::classDesc()))
        return nullptr;
    char display[41] = {0}, name[41] = {0};
    object->getDisplayName(display, sizeof display);
    object->getName(name, sizeof name);
    display[40] = name[40] = 0;
    char* key = new char[std::strlen(display) + 1];
    std::strcpy(key, display);
    char* title = new char[std::strlen(name) + 1];
    std::strcpy(title, name);
    return new ViewSelectionListRow(key, title, -1, 1, nullptr, object, -1);
}

namespace {
struct GroupFill {
    ViewSelectionList* list;
    ViewSelectionListRow* (*fn)(Geometric*, void*);
    void* data;
};
} // namespace

ViewSelectionList* listFromGroup(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                                 GeoGroup* group, ViewSelectionListRow* (*fn)(Geometric* child, void* data),
                                 void* data)
{
    if (!fn)
        return nullptr;
    auto* list = new ViewSelectionList(title, helpId, visibleLines, popupX, popupY);
    if (group) {
        GroupFill fill{list, fn, data};
        group->forEachChild(
            [](Geometric* child, void* d) {
                auto* f = static_cast<GroupFill*>(d);
                if (ViewSelectionListRow* r = f->fn(child, f->data))
                    f->list->addRow(r);
                return true;
            },
            &fill);
    }
    return list;
}

ViewSelectionList* listFromObjects(const char* title, int helpId, int visibleLines, int popupX, int popupY,
                                   Geometric* const* objects, int n)
{
    if (!objects || n <= 0)
        return nullptr;
    auto* list = new ViewSelectionList(title, helpId, visibleLines, popupX, popupY);
    for (int i = 0; i < n; ++i)
        list->addRow(rowFromGeometric(objects[i], nullptr));
    return list;
}

void freeList(ViewSelectionList* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->count; ++i) {
        ViewSelectionListRow* r = list->rows[i];
        delete[] r->keys;
        delete[] r->title;
        delete r;
    }
    delete list;
}

void Draw_Text_Box(int x0, int y0, int x1, int y1, const char* text, int mode, int frameStyle, int font,
                   int textColour, int fillColour)
{
    const int oldColour = pxQFgc();
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(x0, y0, x1, y1);
    int h = 0;
    if (frameStyle > 0) {
        Draw_Funny_Area_to_PS(frameStyle, x0, y0, x1, y1, 0);
        h = frameStyle <= 2 ? 1 : 2;
        pxView(x0 + h, y0 + h, x1 - h, y1 - h);
    }
    if (fillColour != -10000) {
        pxFgc(fillColour);
        pxRect(x0 + h, y0 + h, x1 - h, y1 - h);
    }
    if (text && textColour != -10000) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(textColour);
        const int len = int(std::strlen(text));
        if (frameStyle > 0)
            pxBTxt(x0 + h + 3, y0 + h, x1 - h - 1, y1 - h, text, len, mode);
        else
            pxBTxt(x0, y0, x1, y1, text, len, mode);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(oldColour);
    pxView(v0, v1, v2, v3);
    pxFlsh();
}

namespace {
PixelRect boxOf(int x0, int y0, int x1, int y1)
{
    PixelRect r(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), false);
    r.normalize();
    return r;
}
} // namespace

ViewInfoRow::ViewInfoRow(int x0, int y0, int x1, int y1, int f, int style, int text, int fill)
    : rect(boxOf(x0, y0, x1, y1)), frameStyle(style), fillColour(fill), textColour(text), font(f)
{
}

ViewInfoRow::ViewInfoRow(ViewInfoList* list, int x0, int y0, int x1, int y1, int f, int style, int text,
                         int fill)
    : ViewInfoRow(x0, y0, x1, y1, f, style, text, fill)
{
    if (list)
        list->add(this);
}

ViewInfoRow::ViewInfoRow(int x0, int y0, int x1, int y1) : rect(boxOf(x0, y0, x1, y1)) {}

void ViewInfoRow::draw(const char* text) const
{
    Draw_Text_Box(rect.x0, rect.y0, rect.x1, rect.y1, text, 209, frameStyle, font, textColour, fillColour);
}

void ViewInfoList::reserve(int n)
{
    if (n <= capacity)
        return;
    auto** grown = new ViewInfoRow*[size_t(n)];
    if (count > 0)
        std::memcpy(grown, rows, sizeof(ViewInfoRow*) * size_t(count));
    delete[] rows;
    rows = grown;
    capacity = n;
}

void ViewInfoList::add(ViewInfoRow* row)
{
    if (!row)
        return;
    if (count >= capacity)
        reserve(capacity + 10);
    rows[count++] = row;
}

void ViewInfoList::addMany(ViewInfoRow* const* list, int n)
{
    if (!list || n <= 0)
        return;
    reserve(count + n);
    for (int i = 0; i < n; ++i)
        add(list[i]);
}
