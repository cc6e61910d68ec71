// Tree views: the item tree, its states and its drawing.
#include "platform/graphics_tools/treeview.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/graphics_tools/styled_text.h"
#include "platform/ui_runtime/kwxui.h"

struct TreeView {
  TreeViewItem* first = nullptr;
  TreeViewItem* selection = nullptr;
  // background, text, marked background, marked text, lines, inactive,
  // selection, frame
  int colours[8] = {1, 0, 23, 0, 3, 3, 6, 0};
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool active = false;
  bool changed = false;
  int client = -1;   // handle of the sheet client while active
  TreeViewEventFct event = nullptr;
  // Images: with tables each row draws its kind's picture; with a count
  // alone each row draws the library's picture of its item's image.
  int kinds = 0, images = 0;
  const int (*kind_table)[4] = nullptr;
  const TreeViewImage* image_table = nullptr;
  TreeViewItem* activated = nullptr;   // waiting for dispatchTreeViewEvent
  // Selection mode: a click selects or opens, the event waits for dispatch.
  bool select_mode = false;
  TreeViewItem* pending = nullptr;
  int pending_event = 0;
};

namespace {
void Free_Items(TreeViewItem* it) {
  while (it) {
    TreeViewItem* next = it->next;
    Free_Items(it->first_child);
    std::free(it->text);
    delete it;
    it = next;
  }
}

int Walk(TreeViewItem* it, int (*fct)(TreeViewItem*, void*), void* user, bool* stop) {
  int calls = 0;
  for (; it && !*stop; it = it->next) {
    ++calls;
    if (!fct(it, user)) { *stop = true; break; }
    calls += Walk(it->first_child, fct, user, stop);
  }
  return calls;
}

TreeViewItem* Search(TreeViewItem* it, void* object) {
  for (; it; it = it->next) {
    if (it->object == object) return it;
    if (TreeViewItem* f = Search(it->first_child, object)) return f;
  }
  return nullptr;
}

// Recomputes bit 0 of the parents below a chain: a parent is marked when
// it has items below it that can be marked (state bit 0x10 without the
// placeholder bit 0x08), directly or further
// down, and all of them are marked.  Answers for the chain: 1 all markable
// items marked, 0 some not, -1 none there; *any becomes true when some
// markable item in the chain or below it is marked.
bool Markable(const TreeViewItem* it) { return (it->state & 0x18) == 0x10; }

bool Placeholder(const TreeViewItem* it);

int Update_Marks(TreeViewItem* it, bool* any) {
  int result = -1;
  for (; it; it = it->next) {
    if (Placeholder(it)) continue;
    int own;
    if (it->first_child) {
      bool some = false;
      int kids = Update_Marks(it->first_child, &some);
      if (kids == 1) it->state |= 1;
      else if (kids == 0 && !it->own_mark) it->state &= ~1;
      if (some) it->state |= 4;
      else it->state &= ~4;
      if ((some || (it->state & 1)) && any) *any = true;
      own = kids >= 0 ? kids : (Markable(it) ? (it->state & 1) : -1);
    } else {
      own = Markable(it) ? (it->state & 1) : -1;
      if ((it->state & 1) && any) *any = true;
    }
    if (own == 0) result = 0;
    else if (own == 1 && result == -1) result = 1;
  }
  return result;
}

// A placeholder (state bits 0x18) keeps a place for children that come
// later; it takes no row.
bool Placeholder(const TreeViewItem* it) { return (it->state & 0x18) == 0x18; }

const TreeViewImage* Image_Of(const TreeView* t, const TreeViewItem* it) {
  if (!t->kind_table || !t->image_table || it->image < 0 || it->image >= t->kinds) return nullptr;
  const int index = t->kind_table[it->image][(it->state & 1) ? 1 : 0];
  if (index < 0 || index >= t->images) return nullptr;
  const TreeViewImage& image = t->image_table[index];
  return image.pixels && image.colours ? &image : nullptr;
}

// The height of a row: the line step of the tree font, more when the
// pictures of the image table are taller.
int Row_Step(const TreeView* t) {
  int step = RFont_Height(0x1000);
  if (t->image_table)
    for (int i = 0; i < t->images; ++i)
      if (t->image_table[i].pixels && t->image_table[i].height + 1 > step) step = t->image_table[i].height + 1;
  return step;
}

void Draw_Image(const TreeViewImage& image, int x, int y) {
  for (int r = 0; r < image.height; ++r)
    for (int c = 0; c < image.width; ++c) {
      const char p = image.pixels[r * image.width + c];
      if (p < '0' || p > '7') continue;
      pxFgc(image.colours[p - '0']);
      pxPixel(x + c, y + r);
    }
}

void Draw_Items(TreeView* t, TreeViewItem* it, int depth, int* y) {
  const int step = Row_Step(t);
  for (; it; it = it->next) {
    if (*y > t->y1) return;
    if (Placeholder(it)) continue;
    int x = t->x0 + 4 + depth * 14;
    if (t->select_mode && it == t->selection) {
      pxFgc(t->colours[6]);
      pxRect(x + 8, *y, t->x1 - 2, *y + step - 1);
      pxFgc(t->colours[3]);
    } else if (it->state & 1) {
      pxFgc(t->colours[2]);
      pxRect(x - 2, *y, t->x1 - 2, *y + step - 1);
      pxFgc(t->colours[3]);
    } else {
      pxFgc(t->colours[1]);
    }
    const int base = *y + (step + RFont_Height(0x1000)) / 2 - 4;  // text line, centred in the row
    if (it->first_child) pxText(x, base, it->open ? "-" : "+");
    int tx = x + 10;
    if (const TreeViewImage* image = Image_Of(t, it)) {
      Draw_Image(*image, tx, *y + (step - image->height) / 2);
      tx += image->width + 3;
      pxFgc((it->state & 1) ? t->colours[3] : t->colours[1]);
    } else if (t->images > 0 && !t->image_table) {
      const int fg = pxQFgc();
      Draw_TreeViewImage(it->image, tx, *y + (step - 12) / 2, t->colours[0]);
      pxFgc(fg);
      tx += 16;
    }
    Draw_Styled_Text(it->text ? it->text : "", tx, base, 0x1000, t->x1);
    *y += step;
    if (it->open) Draw_Items(t, it->first_child, depth + 1, y);
  }
}
// The rows as drawn: each visible item with its depth.
void Visible(TreeViewItem* it, int depth, std::vector<std::pair<TreeViewItem*, int>>* out) {
  for (; it; it = it->next) {
    if (Placeholder(it)) continue;
    out->push_back({it, depth});
    if (it->open) Visible(it->first_child, depth + 1, out);
  }
}

// Toggles the mark of an item; its new mark reaches every item below it.
// Taking a mark away also takes the own marks of the items above it, which
// no longer hold only marked items.  The parents follow.
void Set_Marks_Below(TreeViewItem* it, int on) {
  for (; it; it = it->next) {
    if (Placeholder(it)) continue;
    it->state = on ? (it->state | 1) : (it->state & ~1);
    it->own_mark = on;
    Set_Marks_Below(it->first_child, on);
  }
}

void Toggle_Mark(TreeView* t, TreeViewItem* it) {
  const int on = (it->state & 1) ? 0 : 1;
  it->state = on ? (it->state | 1) : (it->state & ~1);
  it->own_mark = on;
  Set_Marks_Below(it->first_child, on);
  if (!on)
    for (TreeViewItem* p = it->parent; p; p = p->parent) p->own_mark = 0;
  Update_Marks(t->first, nullptr);
}

// A click on a row's +/- opens or closes it; on its text it toggles the mark
// and selects the item.
int Tree_Click(void* self, int x, int y) {
  auto* t = static_cast<TreeView*>(self);
  if (!t->active || x < t->x0 || x > t->x1 || y < t->y0 || y > t->y1) return 0;
  std::vector<std::pair<TreeViewItem*, int>> rows;
  Visible(t->first, 0, &rows);
  const int step = Row_Step(t);
  int r = (y - t->y0 - 2) / step;
  if (r < 0 || r >= int(rows.size())) return 1;  // inside the tree: taken, nothing changes
  TreeViewItem* it = rows[size_t(r)].first;
  int bx = t->x0 + 4 + rows[size_t(r)].second * 14;
  if (t->select_mode) {
    const bool toggle = it->first_child && x < bx + 9;
    if (toggle) it->open = !it->open;
    else t->selection = it;
    t->pending = it;
    t->pending_event = toggle ? TREE_EVENT_OPEN : TREE_EVENT_SELECT;
  } else if (it->first_child && x < bx + 9) {
    it->open = !it->open;
  } else if (DOUBLE_CLICK && t->selection == it) {
    t->activated = it;   // the first click of the pair marked it
  } else {
    Toggle_Mark(t, it);
    t->selection = it;
  }
  t->changed = true;
  redrawTreeView(t);
  return 1;
}

TreeViewItem* Find_Text(TreeViewItem* it, const char* text) {
  for (; it; it = it->next) {
    if (it->text && KWXUI_Same_Label(Plain_Styled_Text(it->text).c_str(), text)) return it;
    if (TreeViewItem* f = Find_Text(it->first_child, text)) return f;
  }
  return nullptr;
}

int Tree_Press(void* self, const char* text) {
  auto* t = static_cast<TreeView*>(self);
  if (!t->active) return 0;
  TreeViewItem* it = Find_Text(t->first, text);
  if (!it) return 0;
  if (t->select_mode) {
    t->pending = it;
    t->pending_event = TREE_EVENT_SELECT;
  } else {
    Toggle_Mark(t, it);
  }
  t->selection = it;
  t->changed = true;
  redrawTreeView(t);
  return 1;
}

void Attach(TreeView* t) {
  if (t->client >= 0) Remove_Client_from_PS(t->client);
  PS_Client c{t, &Tree_Click, &Tree_Press};
  t->client = Add_Client_to_PS(&c);
}

void Detach(TreeView* t) {
  if (t->client >= 0) Remove_Client_from_PS(t->client);
  t->client = -1;
}
}  // namespace

TreeView* newTreeView() { return new TreeView; }

void deleteTreeView(TreeView* tree) {
  if (!tree) return;
  Detach(tree);
  Free_Items(tree->first);
  delete tree;
}

TreeViewItem* addTreeViewItem(TreeView* tree, TreeViewItem* parent, void* object) {
  if (!tree) return nullptr;
  auto* it = new TreeViewItem;
  it->parent = parent;
  it->object = object;
  TreeViewItem** link = parent ? &parent->first_child : &tree->first;
  while (*link) link = &(*link)->next;
  *link = it;
  return it;
}

void setTreeViewItemText(TreeViewItem* item, const char* text) {
  if (!item) return;
  std::free(item->text);
  item->text = text ? strdup(text) : nullptr;
}

TreeViewItem* searchTreeViewItemID(TreeView* tree, TreeViewItem* item, void* object) {
  if (!tree) return nullptr;
  if (item) return item->object == object ? item : Search(item->first_child, object);
  return Search(tree->first, object);
}

int applyToTreeViewElements(TreeView* tree, int (*fct)(TreeViewItem*, void*), void* user) {
  if (!tree || !fct) return 0;
  bool stop = false;
  return Walk(tree->first, fct, user, &stop);
}

void setTreeViewImages(TreeView* tree, int kinds, const void* kind_table, int images, const void* image_table) {
  if (!tree) return;
  tree->images = images;
  tree->kinds = kind_table && image_table ? kinds : 0;
  tree->kind_table = static_cast<const int(*)[4]>(kind_table);
  tree->image_table = static_cast<const TreeViewImage*>(image_table);
}

void setTreeViewSelectMode(TreeView* tree, int on) {
  if (tree) tree->select_mode = on != 0;
}

int getTreeViewVisibleItems(TreeView* tree, TreeViewItem** items, int capacity) {
  if (!tree) return 0;
  std::vector<std::pair<TreeViewItem*, int>> rows;
  Visible(tree->first, 0, &rows);
  int n = 0;
  for (auto& r : rows) {
    if (n >= capacity) break;
    if (items) items[n] = r.first;
    ++n;
  }
  return n;
}

void setTreeViewEventFct(TreeView* tree, TreeViewEventFct fct) {
  if (tree) tree->event = fct;
}

int Default_TreeView_Check_Event_Fct(TreeView*, TreeViewItem*, int, int) { return 0; }

TreeViewItem* getTreeViewRoot(TreeView* tree) { return tree ? tree->first : nullptr; }

void getTreeViewColours(TreeView* tree, int colours[8]) {
  static const TreeView defaults;
  if (colours) std::memcpy(colours, (tree ? tree : &defaults)->colours, sizeof defaults.colours);
}
void setTreeViewColours(TreeView* tree, const int colours[8]) {
  if (tree && colours) std::memcpy(tree->colours, colours, sizeof tree->colours);
}

void setTreeViewItemState(TreeViewItem* item, int bits, int on) {
  if (!item) return;
  if (on) item->state |= bits;
  else item->state &= ~bits;
  if (bits & 1) item->own_mark = on ? 1 : 0;
}

void clearTreeViewItemState(TreeView* tree, TreeViewItem* item, int bits) {
  if (item) {
    item->state &= ~bits;
    if (bits & 1) item->own_mark = 0;
    return;
  }
  applyToTreeViewElements(tree, [](TreeViewItem* it, void* u) {
    const int b = *static_cast<int*>(u);
    it->state &= ~b;
    if (b & 1) it->own_mark = 0;
    return 1;
  }, &bits);
}

void updateTreeViewState(TreeView* tree) {
  if (tree) Update_Marks(tree->first, nullptr);
}

void copyTreeViewState(TreeView* dst, TreeView* src, int (*test)(TreeViewItem*, TreeViewItem*)) {
  if (!dst || !src) return;
  struct Ctx {
    TreeView* src;
    int (*test)(TreeViewItem*, TreeViewItem*);
  } ctx{src, test};
  applyToTreeViewElements(dst, [](TreeViewItem* d, void* u) {
    auto* c = static_cast<Ctx*>(u);
    if (!d->object) return 1;
    TreeViewItem* s = searchTreeViewItemID(c->src, nullptr, d->object);
    if (s && (!c->test || c->test(d, s))) {
      d->state = (d->state & ~1) | (s->state & 1);
      d->own_mark = s->own_mark;
      d->open = s->open;
    }
    return 1;
  }, &ctx);
}

TreeViewItem* getTreeViewSelection(TreeView* tree) { return tree ? tree->selection : nullptr; }
void setTreeViewSelection(TreeView* tree, TreeViewItem* item) {
  if (tree) tree->selection = item;
}
void clearTreeViewSelection(TreeView* tree) {
  if (tree) tree->selection = nullptr;
}

void setTreeViewRect(TreeView* tree, int x0, int y0, int x1, int y1) {
  if (!tree) return;
  tree->x0 = x0; tree->y0 = y0; tree->x1 = x1; tree->y1 = y1;
}

void activateTreeView(TreeView* tree) {
  if (!tree) return;
  tree->active = true;
  Attach(tree);
  redrawTreeView(tree);
}

void deactivateTreeView(TreeView* tree) {
  if (!tree) return;
  tree->active = false;
  Detach(tree);
}

void redrawTreeView(TreeView* tree) {
  if (!tree || !tree->active || tree->x1 < tree->x0) return;
  int fg = pxQFgc();
  int cx0, cy0, cx1, cy1;
  pxQVwp(&cx0, &cy0, &cx1, &cy1);
  pxView(tree->x0, tree->y0, tree->x1, tree->y1);
  pxFgc(tree->colours[0]);
  pxRect(tree->x0, tree->y0, tree->x1, tree->y1);
  Pop_RFont(0x1000);
  int y = tree->y0 + 2;
  Draw_Items(tree, tree->first, 0, &y);
  Push_RFont();
  pxView(cx0, cy0, cx1, cy1);
  pxFgc(fg);
}

TreeView* switchTreeView(TreeView* shown, TreeView* replacement) {
  if (!replacement) return shown;
  if (shown && shown != replacement) {
    setTreeViewRect(replacement, shown->x0, shown->y0, shown->x1, shown->y1);
    replacement->active = shown->active;
    if (replacement->active) Attach(replacement);
    deactivateTreeView(shown);
  }
  redrawTreeView(replacement);
  return replacement;
}

int updateTreeView(TreeView* tree) {
  if (!tree || !tree->changed) return 0;
  tree->changed = false;
  return 1;
}

int dispatchTreeViewEvent(TreeView* tree) {
  if (tree && tree->pending) {
    TreeViewItem* it = tree->pending;
    const int event = tree->pending_event;
    tree->pending = nullptr;
    if (tree->event) tree->event(tree, it, event, 0);
    else Default_TreeView_Check_Event_Fct(tree, it, event, 0);
    return 1;
  }
  if (!tree || !tree->activated) return 0;
  TreeViewItem* it = tree->activated;
  tree->activated = nullptr;
  if (tree->event) tree->event(tree, it, TREE_EVENT_ACTIVATE, 0);
  else Default_TreeView_Check_Event_Fct(tree, it, TREE_EVENT_ACTIVATE, 0);
  return 1;
}

int getTreeViewInfo(TreeView* tree) { return tree ? 4 : -1; }

void Draw_TreeViewImage(int image, int x, int y, int background) {
  int fg = pxFgc(background);
  pxRect(x, y, x + 11, y + 11);
  pxFgc(32 + (image * 37) % 216);  // one colour of the cube per image
  pxRect(x + 2, y + 2, x + 9, y + 9);
  pxFgc(fg);
}

int TreeViewPropSheet(TreeView* tree, const char* title, int x0, int y0, int x1, int y1) {
  if (!tree) return 0;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 6, 1);
  Set_Windows_Break_Button(2);
  Add_Single_Button_to_PS(x1 - 60, y1 - 34, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 14, y1 - 34, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Activate_Prop_Sheet();
  int sx0 = tree->x0, sy0 = tree->y0, sx1 = tree->x1, sy1 = tree->y1;
  bool was_active = tree->active;
  int was_client = tree->client;
  tree->client = -1;
  setTreeViewRect(tree, x0 + 8, y0 + 28, x1 - 8, y1 - 42);
  activateTreeView(tree);
  int code = 0;
  while (code != 1 && code != 2) code = Edit_Prop_Sheet_As_Viewer(1);
  deactivateTreeView(tree);
  Undefine_Prop_Sheet();
  setTreeViewRect(tree, sx0, sy0, sx1, sy1);
  tree->active = was_active;
  tree->client = was_client;
  return code == 1 ? 1 : 0;
}

namespace {
bool Inside(const TreeViewItem* item, const TreeViewItem* top) {
  for (const TreeViewItem* p = item; p; p = p->parent)
    if (p == top) return true;
  return false;
}
}  // namespace

void* removeTreeViewElement(TreeView* tree, TreeViewItem* item) {
  if (!tree || !item) return nullptr;
  TreeViewItem** link = item->parent ? &item->parent->first_child : &tree->first;
  while (*link && *link != item) link = &(*link)->next;
  if (*link != item) return nullptr;
  *link = item->next;
  item->next = nullptr;
  if (tree->selection && Inside(tree->selection, item)) tree->selection = nullptr;
  if (tree->pending && Inside(tree->pending, item)) tree->pending = nullptr;
  if (tree->activated && Inside(tree->activated, item)) tree->activated = nullptr;
  void* object = item->object;
  Free_Items(item);
  tree->changed = true;
  Update_Marks(tree->first, nullptr);
  redrawTreeView(tree);
  return object;
}

const unsigned char TREEVIEW_CLEAR_RGB[3] = {255, 255, 255};

int TreeViewPropSheetEx(const char* title, int helpId, TreeView* tree, TreeViewSheetProps* props, int) {
  if (!tree) return 0;
  static TreeViewSheetProps defaults;
  const TreeViewSheetProps& p = props ? *props : defaults;
  const bool readOnly = p.flags & 0x1000, pick = p.flags & 0x4000;
  int x0 = p.x0, y0 = p.y0, x1 = p.x1, y1 = p.y1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "", 6, 1);
  Set_Windows_Break_Button(readOnly ? 1 : 2);
  Add_Single_Button_to_PS(x1 - 60, y1 - 34, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  if (!readOnly) Add_Single_Button_to_PS(x0 + 14, y1 - 34, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  if (helpId > 0) {
    char key[32];
    std::snprintf(key, sizeof key, "TREE:%d", helpId);
    Add_Help_to_PS((x0 + x1) / 2 - 20, y1 - 34, 1, 0, 0, key);
  }
  Activate_Prop_Sheet();
  const int sx0 = tree->x0, sy0 = tree->y0, sx1 = tree->x1, sy1 = tree->y1;
  const bool was_active = tree->active, was_select = tree->select_mode;
  const int was_client = tree->client;
  tree->client = -1;
  tree->select_mode = pick;
  setTreeViewRect(tree, x0 + 8, y0 + 28, x1 - 8, y1 - 42);
  activateTreeView(tree);
  int code = 0;
  while (code != 1 && code != 2) code = Edit_Prop_Sheet_As_Viewer(1);
  deactivateTreeView(tree);
  Undefine_Prop_Sheet();
  tree->pending = nullptr;
  // A pick leaves the picked item as the tree's only mark.
  if (pick && code == 1) {
    clearTreeViewItemState(tree, nullptr, 1);
    if (tree->selection) setTreeViewItemState(tree->selection, 1, 1);
    Update_Marks(tree->first, nullptr);
  }
  setTreeViewRect(tree, sx0, sy0, sx1, sy1);
  tree->select_mode = was_select;
  tree->active = was_active;
  tree->client = was_client;
  return code == 1 ? 1 : 0;
}
