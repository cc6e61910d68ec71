// xeinw_sheet.cpp - the action editor sheet "Verwaltung der Einwirkungen":
// set-up from the call's arguments, the command buttons, the tree on the
// left and the property panel on the right, the dispatch of the panels'
// codes into the current object, and the rules for new objects.
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/editor/nchwfaces.h"

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/actions/xeinw_check.h"
#include "nachweise/actions/xeinw_panels.h"
#include "nachweise/actions/xeinw_schemes.h"
#include "nachweise/actions/xeinw_tree.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/toollaunch.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Lives longer than one run of the sheet: the window centre, the types last chosen and the import
// callback are still there at the next opening.
XEinw_Editor g_editor;
XEinw_State& M() { return XEinw_Model(); }

constexpr int kWidth = 1090, kHeight = 680;

// The code is the value Edit_Prop_Sheet returns for the button and also its index in g_buttons, so
// it must stay below 20.
struct Command {
    int code;
    const char* label;
    const char* tip;
};
// The row order sets both the place on the sheet and the picture cell, because Edit_Einwirkungen
// counts the cells up along this table. Inserting a row shifts the pictures of all later ones.
// Literals such as "\x9A" "berblick" are split because the b would otherwise be read as another
// hex digit of the escape.
const Command kCommands[] = {
    {1, "Import/Export", "speichern und laden"},
    {2, "+Einwirkung", "eine neue\nEinwirkung\nhinzuf\x81gen"},
    {7, "+Ordner", "einen neuen\nLastfallordner\nhinzuf\x81gen"},
    {3, "+Lastfall", "einen neuen\nLastfall\nhinzuf\x81gen"},
    {4, "+Imperfektion", "eine neue\nImperfektion\nhinzuf\x81gen"},
    {5, "l\x94schen", "Objekt l\x94schen"},
    {6, "1-2-3", "Objekte neu\ndurchnumerieren"},
    {8, "\x9A" "berblick", "aktuelle\nLastfalleigenschaften\nim \x9A" "berblick"},
    {9, "Zustand", "Zustand \x81" "berpr\x81" "fen"},
    {14, "Gruppen", "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {17, "Darstellung", "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {18, "Anmerkungen", "benutzerdefinierte\nAnmerkungen"},
};

int g_buttons[20];  // item of each command code
int g_import_button = -1;

void message(const char* title, std::initializer_list<const char*> lines)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

// Activity 1 is active and -1 locked. The change is made only when the state differs, since
// update_buttons runs before every wait for input. Codes without a button are ignored.
void set_button(int code, bool active)
{
    if (code >= 0 && code < 20 && g_buttons[code] > 0) {
        const int want = active ? 1 : -1;
        if (Inquire_Activity_PS(g_buttons[code]) != want) Change_Activity_PS(g_buttons[code], want);
    }
}

// Turns a position counted from 0 in the panel's action list into the action; null for a negative
// position or one past the end.
XEinw_Einwirkung* action_at(int position)
{
    int k = 0;
    for (auto* e = M().ew_first; e; e = e->next, ++k)
        if (k == position) return e;
    return nullptr;
}

// The tree anew; its item of the remembered selection is shown.
void rebuild()
{
    Remove_XEinw_Tree_Items(0);
    Build_Einwirk_Tree(0);
}

// Picks the panel from the current pointers, for use after something other than a click may have
// changed the model.
void show_current()
{
    XEinw_State& m = M();
    if (m.cur_ew) Show_Einwirkung_Panel(m.cur_ew);
    else if (m.cur_lf) Show_Lastfall_Panel(m.cur_lf);
    else if (m.cur_lo) Show_Ordner_Panel(m.cur_lo);
    else if (m.cur_im) Show_Imperfektion_Panel(m.cur_im);
    else Show_Hint_Panel();
}

// Selects the object's tree item and shows its panel.
void select_shown(void* object)
{
    if (!g_editor.tree || !object) return;
    // The object's address serves as the ID of its tree item. Folders need this search, because
    // the remembered selection has ids only for actions, load cases and imperfections.
    if (TreeViewItem* it = searchTreeViewItemID(g_editor.tree, nullptr, object)) {
        Show_XEinw_Tree_Item(it);
        redrawTreeView(g_editor.tree);
    }
}

void store_name(char* field, const char* typed, int width)
{
    // Names never hold an apostrophe: it becomes a backquote.
    char clean[64];
    // Works on a copy, so the panel's own text stays as typed. Anything beyond 63 characters is
    // cut here, before the field's width is applied.
    std::snprintf(clean, sizeof clean, "%s", typed);
    for (char* p = clean; *p; ++p)
        if (*p == '\'') *p = '`';
    XEinw_Set_Name(field, clean, width);

}

// Halves go up: 2.5 gives 3 and -2.5 gives -2.
int rounded(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Sorts by number by relinking neighbours. The records stay at their addresses, so pointers such
// as cur_im remain valid. After each exchange the pass starts again from the head: 3, 1, 2 becomes
// 1, 3, 2 and then 1, 2, 3.
void Sort_XEinw_Imperfektionen()
{
    XEinw_State& m = M();
    bool moved = true;
    while (moved) {
        moved = false;
        for (XEinw_Imperfektion* a = m.im_first; a && a->next; a = a->next) {
            XEinw_Imperfektion* b = a->next;
            // Equal numbers are not exchanged, so they keep their order; exchanging them would
            // also keep the outer loop running forever.
            if (b->number >= a->number) continue;
            // b before a
            b->prev = a->prev;
            a->next = b->next;
            if (b->next) b->next->prev = a;
            else m.im_last = a;
            if (a->prev) a->prev->next = b;
            else m.im_first = b;
            b->next = a;
            // Set last, because the lines above still need a's old predecessor to link it to b.
            a->prev = b;
            moved = true;
            break;
        }
    }
}

// ---- new objects ---------------------------------------------------------------

void new_action()
{
    XEinw_State& m = M();
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    if (!e) return;
    // The new record is already counted, so 1 means the list was empty before. The first action
    // gets category 1 and kled 0, later ones 2 and 2.
    const bool first = m.ew_count == 1;
    // Ids come from a counter that the section file stores too, so actions added after loading
    // continue from the stored value.
    e->id = ++m.ew_last_id;
    e->number = XEinw_Next_Number(0);
    XEinw_Set_Name(e->name, "neue Einwirkung", XEINW_NAME_LEN);
    e->category = first ? 1 : 2;
    // The type last chosen in the action panel under code 22.
    e->action_type = m.last_action_type;
    e->fatigue = 1;
    e->auto_kled = 1;
    e->kled = first ? 0 : 2;
    e->tree_state = 2;
    // The selection must be set before rebuild, which shows the item of the remembered ids; -1
    // means none of that sort.
    m.sel_ew = e->id, m.sel_lf = -1, m.sel_im = -1;
    rebuild();
    Show_Einwirkung_Panel(e);
}

// The new load case takes its place from the current object: directly under a current action,
// beside a current load case, or inside a current folder. With none of these it starts without
// action and folder.
void new_lastfall()
{
    XEinw_State& m = M();
    XEinw_Einwirkung* action = nullptr;
    XEinw_Lastfallordner* folder = nullptr;
    if (m.cur_ew) action = m.cur_ew;
    else if (m.cur_lf) action = m.cur_lf->action, folder = m.cur_lf->folder;
    else if (m.cur_lo) action = m.cur_lo->action, folder = m.cur_lo;
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    if (!l) return;
    l->id = ++m.lf_last_id;
    l->number = XEinw_Next_Number(1);
    XEinw_Set_Name(l->name, "neuer Lastfall", XEINW_NAME_LEN);
    l->action = action;
    l->folder = folder;
    const XEinw_Editor& ed = g_editor;
    // The last type is reused only if this call's list still offers it, otherwise the first of the
    // list is taken, and -1 if the list is empty. With the list 1, 2 and a last type of 3 the
    // result is 1.
    l->type = XEinw_List_Position(ed.lf_types, ed.lf_type_count, ed.last_lf_type) >= 0 ? ed.last_lf_type
              : ed.lf_type_count > 0                                                   ? ed.lf_types[0]
                                                                                       : -1;
    // Only type 2 takes over the remembered group. Since the result is stored again below, a new
    // load case of type 1 also sets the remembered group back to 1.
    l->group = l->type == 2 ? g_editor.last_group : 1;
    g_editor.last_lf_type = l->type;
    g_editor.last_group = l->group;
    // The action's id goes along with the load case's, or -1 when it has no action.
    m.sel_ew = action ? action->id : -1, m.sel_lf = l->id, m.sel_im = -1;
    rebuild();
    Show_Lastfall_Panel(l);
}

void new_imperfektion()
{
    XEinw_State& m = M();
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    if (!i) return;
    i->id = ++m.im_last_id;
    i->number = XEinw_Next_Number(2);
    XEinw_Set_Name(i->name, "neue Imperfektion", XEINW_NAME_LEN);
    // Starting values until the panel's codes 41 and 44 to 46 change them; no member rows are set
    // here.
    i->kind = 1;
    i->reserved = 1;
    i->eigenmode = 1;
    i->eccentricity = 0.0;
    i->creep = 2.5;
    // Imperfections belong to no action, so the other two ids are cleared.
    m.sel_ew = -1, m.sel_lf = -1, m.sel_im = i->id;
    rebuild();
    Show_Imperfektion_Panel(i);
}

void new_folder()
{
    XEinw_State& m = M();
    if (!m.ew_first) {
        message(nullptr, {"Erzeugen Sie bitte zun\x84" "chst eine Einwirkung"});
        return;
    }
    // The first action is the fallback when nothing, or an imperfection, is current. A current
    // action gets a top-level folder, a current folder a subfolder, and a current load case a new
    // folder within its own folder.
    XEinw_Einwirkung* action = m.ew_first;
    XEinw_Lastfallordner* parent = nullptr;
    if (m.cur_ew) action = m.cur_ew;
    else if (m.cur_lo) action = m.cur_lo->action, parent = m.cur_lo;
    else if (m.cur_lf) action = m.cur_lf->action, parent = m.cur_lf->folder;
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    if (!o) return;
    XEinw_Set_Name(o->name, "Ordner f\x81r Lastf\x84lle", XEINW_FOLDER_LEN);
    o->action = action;
    o->parent = parent;
    const XEinw_Editor& ed = g_editor;
    // Same rule as for the type of a new load case: the last kind if still offered, else the first
    // of the list, else 0.
    o->kind = XEinw_List_Position(ed.folder_kinds, ed.folder_kind_count, ed.last_folder_kind) >= 0
                  ? ed.last_folder_kind
                  : (ed.folder_kind_count > 0 ? ed.folder_kinds[0] : 0);
    // Display code 5 overrides the choice above, whatever the list offers.
    if (m.display_code == 5) o->kind = 2;
    o->bridge_type = 0;
    o->tree_state = 2;
    // A folder has no id to remember, so its action is selected for the rebuild and select_shown
    // then moves the selection to the folder.
    m.sel_ew = action ? action->id : -1, m.sel_lf = -1, m.sel_im = -1;
    rebuild();
    select_shown(o);
    Show_Ordner_Panel(o);
}

// ---- deleting ------------------------------------------------------------------

void delete_current()
{
    XEinw_State& m = M();
    // Taken down before the deletion, as the deleted object can no longer be asked for its action
    // afterwards.
    XEinw_Einwirkung* action_of = m.cur_lf ? m.cur_lf->action : m.cur_lo ? m.cur_lo->action : nullptr;
    // Records what sort of object is about to go, because the panel chosen at the end depends on
    // it.
    const bool was_action = m.cur_ew != nullptr, was_folder = m.cur_lo != nullptr, was_case = m.cur_lf != nullptr,
               was_imperf = m.cur_im != nullptr;
    if (!Delete_Current_Object()) return;
    m.unassigned_selected = 0;
    // The model made the neighbour current; the panels start from nothing.
    XEinw_Einwirkung* ew = m.cur_ew;
    // Local copies, so that the choice of panel below does not depend on what emptying the panel
    // and rebuilding the tree do to the model's current pointers.
    XEinw_Lastfallordner* lo = m.cur_lo;
    XEinw_Lastfall* lf = m.cur_lf;
    XEinw_Imperfektion* im = m.cur_im;
    m.sel_ew = m.sel_lf = m.sel_im = -1;
    if (was_action && ew) m.sel_ew = ew->id;
    if (was_case && lf) m.sel_lf = lf->id;
    if (was_imperf && im) m.sel_im = im->id;
    // When no load case or folder takes the place of the deleted one, the selection falls back to
    // its action. Deleting the only load case of an action thus selects that action.
    if ((was_case || was_folder) && !lf && !lo && action_of) m.sel_ew = action_of->id;
    Empty_XEinw_Panel();
    rebuild();
    // Same preference as for the selection: the neighbour of the same sort, then the action, and
    // the hint panel when nothing is left. Folders need select_shown in addition, because they
    // have no remembered id.
    if (was_action && ew) Show_Einwirkung_Panel(ew);
    else if (was_folder && lo) {
        select_shown(lo);
        Show_Ordner_Panel(lo);
    } else if (was_case && lf) Show_Lastfall_Panel(lf);
    else if (was_imperf && im) Show_Imperfektion_Panel(im);
    else if ((was_case || was_folder) && ew) Show_Einwirkung_Panel(ew);
    else if ((was_case || was_folder) && action_of) Show_Einwirkung_Panel(action_of);
    else Show_Hint_Panel();
}

// A key on the sheet: Delete deletes the current object as the delete
// command does (not while the delete lock is set); the cursor keys select
// the tree element above or below the selected one and show its panel.
void key_command()
{
    // Returns at once when no key is waiting.
    if (hitkey() < 0) return;
    const int key = getkey();
    if (key == 339) {
        if (!g_editor.delete_lock) delete_current();
    } else if (key == 328 || key == 336) {
        Step_XEinw_Tree_Selection(key == 328 ? -1 : 1);
    }
}

// ---- panel codes ---------------------------------------------------------------

void action_category_message(int category)
{
    // The notes on special loads and earthquake loads appear only under display codes 0 to 2.
    if (M().display_code > 2) return;
    if (category == 6)
        message(nullptr, {"Sonderlasten sind der Untersuchung", "von Katastrophenzust\x84nden vorbehalten!", " ",
                          "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                          "gef\x81hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                          "au\xE1" "ergew\x94hnliche Bemessungssituation!"});
    if (category == 7)
        message(nullptr, {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                          "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                          "gef\x81hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                          "Erdbebenbemessungssituation!"});
}

// The panel leaves its input in XEinw_Panel, and the code says which value is taken over into the
// action. Number and name appear in the tree and need a rebuild; the other values do not. The
// action may be null for codes 33 and 38, which only show a text; all other cases need one.
void action_code(int code, XEinw_Einwirkung* e)
{
    XEinw_Panel_Values& v = XEinw_Panel();
    switch (code) {
    case 19:
        // Zero or a negative number is refused, and the panel shows the old number again.
        if (v.ew_number <= 0) {
            v.ew_number = e->number;
            Show_Einwirkung_Panel(e);
            return;
        }
        e->number = rounded(v.ew_number);
        // Sorted before the rebuild, so that the tree is built in the new order.
        Sort_XEinw_Einwirkungen();
        rebuild();
        Show_Einwirkung_Panel(e);
        return;
    case 20:
        store_name(e->name, v.ew_name, XEINW_NAME_LEN);
        rebuild();
        Show_Einwirkung_Panel(e);
        return;
    case 21:
        e->category = v.ew_category;
        action_category_message(e->category);
        // Category and type both decide the automatic class, so codes 21 and 22 each work it out
        // anew. With the automatic off, the user's own class stays.
        if (e->auto_kled) e->kled = Auto_KLED_Of(e->category, e->action_type);
        Show_Einwirkung_Panel(e);
        return;
    case 22:
        e->action_type = v.ew_type;
        M().last_action_type = e->action_type;
        if (e->auto_kled) e->kled = Auto_KLED_Of(e->category, e->action_type);
        Show_Einwirkung_Panel(e);
        return;
    case 23: e->fatigue = v.ew_fatigue ? 1 : 0; return;
    case 33:
        message("Erm\x81" "dungsrelevanz nach Eurocode 2",
                {"Die Festlegung ist nur f\x81r den Erm\x81" "dungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!",
                 " ", "Aktivieren Sie das Kontrollk\x84stchen, wenn die",
                 "aktuell ausgew\x84hlte Einwirkung zu den zyklischen,", "zur Erm\x81" "dung f\x81hrenden Einwirkungen geh\x94rt."});
        return;
    case 37: e->kled = v.ew_kled; return;
    case 38:
        message("Klasse der Lasteinwirkungsdauer",
                {"Die Festlegung ist nur f\x81r den Tragf\x84higkeitsnachweis",
                 "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
                 "Ordnen Sie der aktuell ausgew\x84hlten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu."});
        return;
    case 42:
        e->auto_kled = v.ew_auto ? 1 : 0;
        // Switching the automatic on replaces the class at once; switching it off leaves the last
        // class for the user to change.
        if (e->auto_kled) e->kled = Auto_KLED_Of(e->category, e->action_type);
        Show_Einwirkung_Panel(e);
        return;
    default: return;
    }
}

void folder_code(int code, XEinw_Lastfallordner* o)
{
    XEinw_Panel_Values& v = XEinw_Panel();
    switch (code) {
    case 24:
        store_name(o->name, v.lo_name, XEINW_FOLDER_LEN);
        rebuild();
        select_shown(o);
        Show_Ordner_Panel(o);
        return;
    case 25: {
        // No action at this position, or the same one as before, changes nothing.
        XEinw_Einwirkung* a = action_at(v.lo_action);
        if (a == o->action || !a) return;
        o->action = a;
        // The parent lies under the old action, so the folder moves to the top level of the new
        // one.
        o->parent = nullptr;
        Propagate_Ordner_Einwirkung(o);
        // The rebuild selects the new action by its id; the folder itself is then found by its
        // address.
        M().sel_ew = a->id;
        rebuild();
        select_shown(o);
        Show_Ordner_Panel(o);
        return;
    }
    case 26: {
        const XEinw_Editor& ed = g_editor;
        // The panel returns a position in this call's list and not the kind itself: with the kinds
        // 0 and 2 offered, position 1 means kind 2. The chosen kind becomes the default for the
        // next new folder.
        if (v.lo_kind < 0 || v.lo_kind >= ed.folder_kind_count) return;
        o->kind = ed.folder_kinds[v.lo_kind];
        g_editor.last_folder_kind = o->kind;
        Show_Ordner_Panel(o);
        return;
    }
    case 27: {
        XEinw_Lastfallordner* p = Ordner_At_List_Index(v.lo_parent);
        // An unchanged parent is dropped here and spares the rebuild.
        if (p == o->parent) return;
        o->parent = p;
        rebuild();
        select_shown(o);
        Show_Ordner_Panel(o);
        return;
    }
    case 28: o->bridge_type = v.lo_bridge; return;
    default: return;
    }
}

// Follows the pattern of action_code for the current load case. Changes of action or folder also
// set sel_lf before the rebuild, so that the load case stays selected at its new place in the
// tree.
void lastfall_code(int code, XEinw_Lastfall* l)
{
    XEinw_Panel_Values& v = XEinw_Panel();
    XEinw_State& m = M();
    switch (code) {
    case 29:
        // A refused number leaves the object as it is; showing the panel again brings back the old
        // value.
        if (v.lf_number <= 0) {
            Show_Lastfall_Panel(l);
            return;
        }
        l->number = rounded(v.lf_number);
        Sort_XEinw_Lastfaelle();
        rebuild();
        Show_Lastfall_Panel(l);
        return;
    case 30:
        store_name(l->name, v.lf_name, XEINW_NAME_LEN);
        rebuild();
        Show_Lastfall_Panel(l);
        return;
    case 31: {
        XEinw_Einwirkung* a = action_at(v.lf_action);
        if (!a || a == l->action) return;
        l->action = a;
        // A folder belongs to one action, so the load case leaves it when the action changes.
        l->folder = nullptr;
        m.sel_lf = l->id;
        rebuild();
        Show_Lastfall_Panel(l);
        return;
    }
    case 32:
        // Ticking the box takes away action and folder and warns that design checks cannot use
        // such a load case. Clearing it assigns the action chosen in the panel, or else the first
        // one; if there are no actions at all, the load case stays unassigned.
        if (v.lf_none) {
            l->action = nullptr;
            l->folder = nullptr;
            message("Warnung", {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                "nicht ber\x81" "cksichtigt werden!"});
        } else {
            XEinw_Einwirkung* a = action_at(v.lf_action);
            l->action = a ? a : m.ew_first;
        }
        m.sel_lf = l->id;
        rebuild();
        Show_Lastfall_Panel(l);
        return;
    case 34: {
        const XEinw_Editor& ed = g_editor;
        // As with folder kinds, the panel's value is a position in the list of allowed types.
        if (v.lf_type < 0 || v.lf_type >= ed.lf_type_count) return;
        const int t = ed.lf_types[v.lf_type];
        if (t == l->type) return;
        l->type = t;
        // The next new load case starts with this type.
        g_editor.last_lf_type = t;
        Show_Lastfall_Panel(l);
        return;
    }
    case 35:
        l->group = v.lf_group;
        // Kept as the starting group for the next new load case of type 2.
        g_editor.last_group = v.lf_group;
        return;
    case 36: {
        XEinw_Lastfallordner* f = Ordner_At_List_Index(v.lf_folder);
        if (f == l->folder) return;
        l->folder = f;
        m.sel_lf = l->id;
        rebuild();
        Show_Lastfall_Panel(l);
        return;
    }
    default: return;
    }
}

void imperfection_code(int code, XEinw_Imperfektion* i)
{
    XEinw_Panel_Values& v = XEinw_Panel();
    switch (code) {
    case 39:
        if (v.im_number <= 0) {
            Show_Imperfektion_Panel(i);
            return;
        }
        i->number = rounded(v.im_number);
        // Changes links only, so i still points at the same imperfection for the panel below.
        Sort_XEinw_Imperfektionen();
        rebuild();
        Show_Imperfektion_Panel(i);
        return;
    case 40:
        store_name(i->name, v.im_name, XEINW_NAME_LEN);
        rebuild();
        Show_Imperfektion_Panel(i);
        return;
    case 41:
        i->kind = v.im_kind;
        Show_Imperfektion_Panel(i);
        // The hint appears once; its flag sits in the editor state and so is not cleared by
        // closing the sheet. The panel is redrawn first, so it already shows the new kind behind
        // the message.
        if (i->kind == 2 && !g_editor.eigen_hint_shown) {
            g_editor.eigen_hint_shown = 1;
            message(nullptr,
                    {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
                     "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
                     "mit der die Auswirkung des Kriechens beim Knicknachweis ber\x81" "cksichtigt",
                     "werden kann. Wir empfehlen stattdessen, Kriechen \x81" "ber die Modifikation",
                     "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu ber\x81" "cksichtigen.", " ",
                     "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
                     "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch f\x81r die",
                     "Gebrauchtstauglichkeitsnachweise und ber\x81" "cksichtigt zudem den Schwindeinfluss.", " ",
                     "Auf keinen Fall sollten beide Ans\x84tze gleichzeitig verwendet werden!"});
        }
        return;
    case 44: i->eigenmode = rounded(v.im_eigenmode); return;
    case 45: i->eccentricity = v.im_eccentricity; return;
    case 46: i->creep = v.im_creep; return;
    // Replaces all member rows at once. The panel's rows are first gathered in a local array, and
    // only then is the old block freed.
    case 47: {
        XEinw_Member rows[XEINW_MEMBER_ROWS];
        const int n = Get_XEinw_Panel_Members(rows, XEINW_MEMBER_ROWS);
        KWXFree(__FILE__, __LINE__, "XEinw_Member", i->members);
        i->members = nullptr;
        // The count stays 0 until the new block is filled, so it agrees with the null pointer if
        // there are no rows or the allocation fails.
        i->member_count = 0;
        if (n > 0) {
            i->members = static_cast<XEinw_Member*>(
                KWXMalloc(__FILE__, __LINE__, "XEinw_Member", sizeof(XEinw_Member) * static_cast<size_t>(n)));
            if (!i->members) return;
            std::memcpy(i->members, rows, sizeof(XEinw_Member) * static_cast<size_t>(n));
            i->member_count = n;
        }
        return;
    }
    default: return;
    }
}

// Sends a code to the current object, provided the code belongs to that sort of object. With only
// an action current, code 30 for a load case name is dropped. The last branch lets the two help
// texts 33 and 38 through when no action is current.
void panel_code(int code)
{
    XEinw_State& m = M();
    if (m.cur_ew && (code == 19 || code == 20 || code == 21 || code == 22 || code == 23 || code == 33 || code == 37 ||
                     code == 38 || code == 42))
        action_code(code, m.cur_ew);
    else if (m.cur_lo && code >= 24 && code <= 28) folder_code(code, m.cur_lo);
    else if (m.cur_lf && ((code >= 29 && code <= 32) || (code >= 34 && code <= 36))) lastfall_code(code, m.cur_lf);
    else if (m.cur_im && code >= 39 && code <= 47) imperfection_code(code, m.cur_im);
    else if (code == 33 || code == 38) action_code(code, m.cur_ew);
}

// The four comment options switch comments on separately for actions, folders, load cases and
// imperfections. If the current object's option is off, no slot is found and nothing happens.
void edit_comment()
{
    XEinw_State& m = M();
    char caption[96], name[40];
    char** slot = nullptr;
    // Cuts the blanks at both ends of a name for the caption. The result lies in the shared buffer
    // name, limited to 39 characters, and is valid until the next call.
    auto trim = [&](const char* t) {
        const char* b = t;
        while (*b == ' ') ++b;
        size_t n = std::strlen(b);
        while (n > 0 && b[n - 1] == ' ') --n;
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(n), b);
        return name;
    };
    if (m.cur_ew && m.comment_options[0]) {
        std::snprintf(caption, sizeof caption, "Anmerkungen zur Einwirkung %d: %s", m.cur_ew->number, trim(m.cur_ew->name));
        slot = &m.cur_ew->comment;
    } else if (m.cur_lo && m.comment_options[1]) {
        std::snprintf(caption, sizeof caption, "Anmerkungen zum Lastfallordner %s", trim(m.cur_lo->name));
        slot = &m.cur_lo->comment;
    } else if (m.cur_lf && m.comment_options[2]) {
        std::snprintf(caption, sizeof caption, "Anmerkungen zum Lastfall %d: %s", m.cur_lf->number, trim(m.cur_lf->name));
        slot = &m.cur_lf->comment;
    } else if (m.cur_im && m.comment_options[3]) {
        std::snprintf(caption, sizeof caption, "Anmerkungen zur Imperfektion %d: %s", m.cur_im->number,
                      trim(m.cur_im->name));
        slot = &m.cur_im->comment;
    }
    if (!slot) return;
    char* kept = Edit_User_Comment(*slot, caption);
    // Getting the same pointer back means the text is to stay; freeing it then would leave the
    // object with a dead pointer. A different pointer becomes the object's new text.
    if (kept != *slot) {
        Free_Text(*slot);
        *slot = kept;
    }
}

// Asks in the same order as edit_comment, so that the button is active only where that command
// finds an object with comments switched on.
bool comment_allowed()
{
    const XEinw_State& m = M();
    if (m.cur_ew) return m.comment_options[0] != 0;
    if (m.cur_lo) return m.comment_options[1] != 0;
    if (m.cur_lf) return m.comment_options[2] != 0;
    if (m.cur_im) return m.comment_options[3] != 0;
    return false;
}

// Runs before each wait for input, as the current object and the counts may have changed since. In
// the flags a set bit locks its command: 0x1 import and export, 0x2 actions, 0x4 load cases, 0x8
// imperfections, 0x400 folders.
void update_buttons()
{
    const XEinw_State& m = M();
    const XEinw_Editor& ed = g_editor;
    bool new_case = !(ed.flags & 0x4);
    // Bit 0x80 allows new load cases only when there is a current object from which new_lastfall
    // can take the place.
    if (new_case && (ed.flags & 0x80)) new_case = m.cur_ew || m.cur_lf || m.cur_lo;
    set_button(1, !(ed.flags & 0x1));
    set_button(2, !(ed.flags & 0x2));
    set_button(3, new_case);
    set_button(4, !(ed.flags & 0x8) && m.view_flags != 0);
    set_button(7, !(ed.flags & 0x400));
    set_button(5, !ed.delete_lock);
    set_button(8, m.lf_count > 0);
    set_button(9, m.lf_count > 0);
    set_button(6, m.ew_count > 0 || m.lf_count > 0 || m.im_count > 0);
    set_button(18, comment_allowed());
    set_button(17, ed.display_count > 1);
}

// The note shown while design checks exist, beside the picture
// "infospot.bmp" under the tree: its words wrapped to the width between
// the picture and the tree's right edge, in the sheets' standard font.
constexpr int kNoteFont = 0x1000, kNoteStep = 15, kNoteIndent = 36;

std::vector<std::string> check_note_lines(int width)
{
    static const char* const kNote[] = {"Es sind bereits Nachweise definiert!", "Wenn Sie bei den Einwirkungen und",
                                        "Lastf\x84llen strukturelle oder inhaltliche",
                                        "\x8E" "nderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
                                        "Lastkollektive der bereits beschriebenen", "Nachweise \x81" "berpr\x81" "fen."};
    // The widths below are measured in the font that draw_check_info also uses; with another one
    // the lines would not fit the column.
    Pop_RFont(kNoteFont);
    std::vector<std::string> lines;
    std::string line;
    for (const char* part : kNote) {
        const char* p = part;
        while (*p) {
            while (*p == ' ') ++p;
            const char* end = p;
            while (*end && *end != ' ') ++end;
            // Only blanks were left in this part, so there is no word to add.
            if (end == p) break;
            const std::string word(p, size_t(end - p));
            const std::string longer = line.empty() ? word : line + " " + word;
            // A word starts a new line only if the current one already holds something. A single
            // word wider than the column therefore stands alone instead of producing an empty line
            // before it.
            if (!line.empty() && pxQTxX(longer.c_str()) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            p = end;
        }
    }
    // The loop stores a line only when the next word no longer fits, so the last one is still
    // waiting here.
    if (!line.empty()) lines.push_back(line);
    Push_RFont();
    return lines;
}

void draw_check_info(int x, int y, const std::vector<std::string>& lines)
{
    pxDrawDIB("infospot.bmp", x, y, x + 31, y + 31);
    Pop_RFont(kNoteFont);
    // pxFgc returns the colour used before, which is set again after the text.
    const int fg = pxFgc(Nearest_Color_Index(0, 0, 0));
    int ty = y + 12;
    for (const std::string& l : lines) {
        pxText(x + kNoteIndent, ty, l.c_str());
        ty += kNoteStep;
    }
    pxFgc(fg);
    Push_RFont();
}

}  // namespace

XEinw_Editor& XEinw_Editor_State() { return g_editor; }

// The position counts from 0 and is that of the first match; -1 means the value is not in the list
// or the list is empty.
int XEinw_List_Position(const int* list, int count, int value)
{
    for (int k = 0; k < count; ++k)
        if (list[k] == value) return k;
    return -1;
}

// Null arguments mean no flags, no selection, no protected objects and the default lists.
void XEinw_Take_Args(const EinwirkArgs* args)
{
    XEinw_Editor& ed = g_editor;
    XEinw_State& m = M();
    const int flags = args ? args->option : 0;
    ed.flags = flags;
    m.sel_ew = args ? args->words[0] : -1;
    m.sel_lf = args ? args->words[1] : -1;
    m.sel_im = args ? args->words[2] : -1;
    // Without arguments the flags are 0, so the words are read only when there is something to
    // read them from.
    ed.protected_ew = (flags & 0x200) ? args->words[3] : -1;
    ed.protected_lf = (flags & 0x200) ? args->words[4] : -1;
    ed.protected_im = (flags & 0x200) ? args->words[5] : -1;
    // A list counts only if its flag bit is set and its pointer is given; otherwise the defaults
    // apply. A given list with count 0 stays empty and does not fall back to them. Entries beyond
    // XEINW_LIST_MAX are dropped.
    auto take = [&](int bit, int list, int* out, int& count, std::initializer_list<int> defaults) {
        count = 0;
        if ((flags & bit) && args && args->lists[list]) {
            for (int k = 0; k < args->counts[list] && count < XEINW_LIST_MAX; ++k) out[count++] = args->lists[list][k];
            return;
        }
        for (int d : defaults) out[count++] = d;
    };
    take(0x20, 0, ed.display_codes, ed.display_count, {0, 1, 2, 3, 4, 5});
    take(0x40, 1, ed.lf_types, ed.lf_type_count, {1, 2});
    take(0x800, 2, ed.folder_kinds, ed.folder_kind_count, {0, 1, 2});
    // A display code that this call does not offer is replaced by the first one offered, so with
    // the list 3, 4 a stored 0 becomes 3.
    if (ed.display_count > 0 && XEinw_List_Position(ed.display_codes, ed.display_count, m.display_code) < 0)
        m.display_code = ed.display_codes[0];
}

// Stays set until the next call. The sheet creates the import button only while opening, so the
// callback must be set before that.
void Set_Lastfall_Import_Callback(void (*callback)(int, int, int)) { g_editor.import_callback = callback; }

int Edit_Einwirkungen_Default() { return Edit_Einwirkungen(nullptr); }

// Runs the sheet until code 10 or 12 arrives. The commands change the model directly; leaving with
// 10 only skips the selection's return through the arguments and gives 0 instead of 1.
int Edit_Einwirkungen(EinwirkArgs* args)
{
    XEinw_Editor& ed = g_editor;
    XEinw_State& m = M();
    XEinw_Take_Args(args);
    // The sheet.
    if (ed.cx < 0) ed.cx = NPIXEL_X / 2, ed.cy = NPIXEL_Y / 2;
    // The corners are inclusive, hence the -1: a left edge at 100 gives a right edge at 1189 for
    // 1090 pixels.
    int x0 = ed.cx - kWidth / 2, y0 = ed.cy - kHeight / 2, x1 = x0 + kWidth - 1, y1 = y0 + kHeight - 1;
    // Bit 0x1000 makes the sheet fill the whole screen.
    if (ed.flags & 0x1000) x0 = 0, y0 = 0, x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    ed.x0 = x0, ed.y0 = y0, ed.x1 = x1, ed.y1 = y1;
    int moved_x = 0, moved_y = 0;
    Prop_Sheet_Displacement(&moved_x, &moved_y);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Verwaltung der Einwirkungen", 300, 1);
    // These three calls tie the break button, the keyboard and the OK key to codes 10, 16 and 12,
    // which the loop below handles.
    Set_Windows_Break_Button(10);
    Set_Keyboard_Event_to_PS(16);
    Set_OK_Short_Key_to_PS(12);
    std::memset(g_buttons, 0, sizeof g_buttons);
    int bx = x0 + 8;
    int cell = 0;
    for (const Command& c : kCommands) {
        if (c.code == 13) continue;
        g_buttons[c.code] = Add_Tool_Face_Button(bx, y0 + 28, 1, c.code, "Einwbuts.bmp", cell++, c.tip);
        // A gap after import/export, after the commands that make objects
        // and before the views.
        bx += TOOL_FACE_SIZE + (c.code == 1 || c.code == 4 || c.code == 6 ? 12 : 4);
    }
    g_import_button = -1;
    // The import button comes last and uses the picture cell after those of the table.
    if (ed.import_callback)
        g_import_button = Add_Tool_Face_Button(bx + 8, y0 + 28, 1, 13, "Einwbuts.bmp", cell, "Lastf\x84lle importieren");
    Add_Help_to_PS(x1 - 300, y1 - 40, 1, 0, 11, m.sheet_name);
    g_buttons[10] = Add_Single_Button_to_PS(x1 - 250, y1 - 44, 1, 10, "Bearbeitung\nabbrechen", nullptr, 0);
    g_buttons[12] = Add_Single_Button_to_PS(x1 - 130, y1 - 44, 1, 12, "Bearbeitung\nbeenden", SYMBOLIC_OK_RASTER, 0);
    // The panel area and its items.
    ed.panel_x0 = x0 + 300, ed.panel_y0 = y0 + 64, ed.panel_x1 = x1 - 8, ed.panel_y1 = y1 - 52;
    // All four panels start at the same corner of one shared area.
    Create_Einwirkung_Panel_Items(ed.panel_x0, ed.panel_y0);
    Create_Ordner_Panel_Items(ed.panel_x0, ed.panel_y0);
    Create_Lastfall_Panel_Items(ed.panel_x0, ed.panel_y0);
    Create_Imperfektion_Panel_Items(ed.panel_x0, ed.panel_y0);
    const bool checks = Count_NchwNachweise() > 0;
    ed.tree_x0 = x0 + 8, ed.tree_y0 = y0 + 64, ed.tree_x1 = x0 + 290, ed.tree_y1 = y1 - 52;
    // With checks the note takes the foot of the tree's column: its last
    // line ends 55 pixels above the sheet's foot, the tree 10 above it.
    const std::vector<std::string> note =
        checks ? check_note_lines(ed.tree_x1 - (ed.tree_x0 + kNoteIndent)) : std::vector<std::string>();
    // With eight lines of 15 pixels the note starts at y1 - 175 and the tree ends at y1 - 185.
    const int note_y = y1 - 55 - kNoteStep * int(note.size());
    if (checks) ed.tree_y1 = note_y - 10;
    ed.running = 1;
    Activate_Prop_Sheet();
    Put_Tool_Faces();
    Build_Einwirk_Tree(1);
    activateTreeView(ed.tree);
    if (Has_Lastfall_Load_Counter()) Update_Lastfall_Load_Counts();
    if (checks) draw_check_info(ed.tree_x0, note_y, note);
    // The panel of the tree's selection.
    TreeViewItem* sel = getTreeViewSelection(ed.tree);
    // Goes through the same handler as a selection in the tree, so the panel matches the item
    // shown from the start.
    if (sel) XEinw_Tree_Event(ed.tree, sel, TREE_EVENT_SELECT, 0);
    else Show_Hint_Panel();
    // An empty model is first offered the wizard. The condition set below is the one
    // update_buttons uses for the imperfection button.
    if (!m.ew_first) {
        // The count pages offer imperfections when a new one could be made here.
        Lastschema_Imperfections_Allowed = !(ed.flags & 0x8) && m.view_flags != 0;
        Run_Laststruktur_Wizard();
        Set_Einwirkung_Category_Labels(0);
        Show_Hint_Panel();
    }
    Update_Auto_KLED();
    int code = 0;
    for (;;) {
        update_buttons();
        code = Edit_Prop_Sheet();
        // Adds the sheet's shift to the remembered centre and clears it, so that no shift counts
        // twice. The next opening uses this centre.
        ed.cx += moved_x, ed.cy += moved_y;
        moved_x = moved_y = 0;
        if (code == 10 || code == 12) break;
        switch (code) {
        case 0:  // the tree took a click: its panel
            if (ed.tree && dispatchTreeViewEvent(ed.tree)) redrawTreeView(ed.tree);
            break;
        case 1: Edit_Einwirk_Library(); break;
        case 2:
            // The lock is tested here as well as on the button.
            if (!(ed.flags & 0x2)) new_action();
            break;
        case 3: new_lastfall(); break;
        case 4: new_imperfektion(); break;
        case 5:
            if (!ed.delete_lock) delete_current();
            break;
        case 6: Renumber_Objects(); break;
        case 7: new_folder(); break;
        case 8: Show_Lastfall_Overview(); break;
        case 9: Show_State_Check(); break;
        case 13:
            if (ed.import_callback) {
                ed.import_callback(0, 0, 0);
                // The callback may have changed the model, so the tree and the panel are both
                // brought up to date.
                rebuild();
                show_current();
            }
            break;
        case 14: Edit_Alternative_Group_Names(); break;
        case 16: key_command(); break;
        case 17: Edit_XEinw_View_Options(); break;
        case 18: edit_comment(); break;
        default:
            // Codes 19 to 47 come from the panels' items; anything else not listed above is
            // ignored.
            if (code >= 19 && code <= 47) panel_code(code);
            break;
        }
    }
    Warn_Lastfall_Limit();
    Empty_XEinw_Panel();
    // The tree goes before the sheet that carries it. Afterwards the stored item numbers are
    // dropped too, since they mean nothing without the sheet.
    Delete_XEinw_Tree();
    ed.running = 0;
    Undefine_Prop_Sheet();
    Forget_XEinw_Panel_Items();
    std::memset(g_buttons, 0, sizeof g_buttons);
    // The caller's selection is replaced only when the user leaves with OK.
    if (code == 12 && args) {
        args->words[0] = m.sel_ew;
        args->words[1] = m.sel_lf;
        args->words[2] = m.sel_im;
    }
    // Protected ids and the delete lock hold for one run only; a caller who needs them again must
    // set them again.
    ed.protected_ew = ed.protected_lf = ed.protected_im = -1;
    ed.delete_lock = 0;
    return code == 12 ? 1 : 0;
}
