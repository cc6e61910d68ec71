// xeinw_delete.cpp - deleting objects of the action editor's model with what
// hangs on them (folders with their subtree, load cases of a deleted action
// moved out), the questions asked before, and renumbering in tree order.
#include "nachweise/actions/xeinw.h"

#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// Takes objects out of the model's linked lists and moves the selection on to a neighbour.
// Delete_Current_Object is the way in for the user: it asks, then calls the delete function for
// the kind that is selected. Those functions pick the successor, unlink the object and free it
// last, because its fields are still read in between. Folders and load cases only point upwards,
// to their parent folder and action, so whatever hangs on an object is found by scanning whole
// lists. Renumbering follows the same links and ends by sorting the load cases.
XEinw_State& M() { return XEinw_Model(); }

bool ask(const char* title, std::initializer_list<const char*> lines)
{
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(2, 0, 0, 0);
    for (const char* l : lines) Fill_Message(l);
    return Answer_is_Yes(0) != 0;
}

// The warning before a load case with loads goes: a small sheet with the
// picture, the lines and the buttons cancel (1) and remove (2); it opens
// where it was left the last time.
int g_warn_cx = -1, g_warn_cy = -1;

bool warn_loads(const char* count_line)
{
    // The centre is -1 until the first call and then starts at half the screen size. A centre at x
    // = 640 gives a sheet from 490 to 789, 300 pixels with both edges counted.
    if (g_warn_cx < 0) g_warn_cx = NPIXEL_X / 2, g_warn_cy = NPIXEL_Y / 2;
    int x0 = g_warn_cx - 150, y0 = g_warn_cy - 95, x1 = x0 + 299, y1 = y0 + 189;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Warnung", 4, 1);
    Set_Windows_Break_Button(1);
    Add_Single_Button_to_PS(x0 + 20, y1 - 40, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 84, y1 - 40, 1, 2, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
    pxDrawDIB("del_lpic.bmp", x0 + 16, y0 + 40, x0 + 79, y0 + 103);
    const char* const lines[6] = {"Dem Lastfall", count_line, "zugeordnet!", "Beim L\x94schen eines Lastfalles",
                                  "werden die Lastbilder auto-", "matisch mit gel\x94scht!"};
    for (int k = 0; k < 6; ++k) Draw_Funny_Text_to_PS(x0 + 96, y0 + 48 + 16 * k, lines[k], 4096, 0);
    Activate_Prop_Sheet();
    int code = 0;
    // Here 1 cancels and 2 confirms, the reverse of sheets such as Renumber_Objects, so the break
    // button above is set to 1.
    do code = Edit_Prop_Sheet();
    while (code != 1 && code != 2);
    g_warn_cx += dx, g_warn_cy += dy;
    Undefine_Prop_Sheet();
    return code == 2;
}

void delete_lastfall(XEinw_Lastfall* l)
{
    Unlink_XEinw_Lastfall(l);
    Free_XEinw_Lastfall(l);
}

}  // namespace

// Empties the folder but leaves the folder itself to the caller. If F holds load case 5 and a
// subfolder G with load case 3, then case 3 goes first, then G, then case 5, and F remains empty.
void Delete_Ordner_Contents(XEinw_Lastfallordner* folder)
{
    if (!folder) return;
    // The direct subfolders are collected before anything is deleted, because the recursion
    // unlinks entries from the same list that this loop walks.
    std::vector<XEinw_Lastfallordner*> subs;
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->parent == folder && o != folder) subs.push_back(o);
    for (XEinw_Lastfallordner* o : subs) {
        o->parent = nullptr;  // cut first, so that a loop in the links cannot recurse forever
        Delete_Ordner_Contents(o);
        Unlink_XEinw_Lastfallordner(o);
        Free_XEinw_Lastfallordner(o);
    }
    for (auto* l = M().lf_first; l;) {
        // The successor is read first, since l may be freed before the loop moves on.
        XEinw_Lastfall* next = l->next;
        if (l->folder == folder) delete_lastfall(l);
        l = next;
    }
}

void Propagate_Ordner_Einwirkung(XEinw_Lastfallordner* folder)
{
    if (!folder) return;
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->folder == folder) l->action = folder->action;
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->parent == folder && o != folder) {
            // The subfolder needs its new action before the recursion, which passes on whatever it
            // finds there.
            o->action = folder->action;
            Propagate_Ordner_Einwirkung(o);
        }
}

// Numbers depth first, subfolders before the folder's own load cases, and returns the next free
// number. Starting at 4 with two cases in a subfolder and one in the folder itself, the subfolder
// gets 4 and 5, the folder's case gets 6 and the result is 7.
int Number_Ordner_Lastfaelle(XEinw_Lastfallordner* folder, int next)
{
    if (!folder) return next;
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->parent == folder && o != folder) next = Number_Ordner_Lastfaelle(o, next);
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->folder == folder) l->number = next++;
    return next;
}

void Sort_XEinw_Lastfaelle()
{
    // Stable insertion sort by number over the linked list.
    XEinw_State& m = M();
    XEinw_Lastfall* sorted = nullptr;
    XEinw_Lastfall* tail = nullptr;
    for (XEinw_Lastfall* l = m.lf_first; l;) {
        XEinw_Lastfall* next = l->next;
        if (!sorted || tail->number <= l->number) {
            l->prev = tail;
            l->next = nullptr;
            if (tail) tail->next = l;
            else sorted = l;
            tail = l;
        } else {
            // The search needs no test for the end of the list: this branch is reached only when
            // the tail has a larger number. Stepping over equal numbers keeps the sort stable. For
            // 3, 1, 2 the 1 goes before the 3 and the 2 between them, while the tail stays 3.
            XEinw_Lastfall* at = sorted;
            while (at->number <= l->number) at = at->next;
            l->next = at;
            l->prev = at->prev;
            if (at->prev) at->prev->next = l;
            else sorted = l;
            at->prev = l;
        }
        l = next;
    }
    m.lf_first = sorted;
    m.lf_last = tail;
}

// Case numbers run on across the actions. Within an action the folders come first, then its loose
// cases; cases without an action come last. The actions are walked even if only the cases are
// renumbered, because they set the order.
void Renumber_XEinw_Objects(int actions, int cases, int imperfections)
{
    XEinw_State& m = M();
    int next_action = 1;
    int next_case = 1;
    for (auto* e = m.ew_first; e; e = e->next) {
        if (actions) e->number = next_action++;
        if (!cases) continue;
        for (auto* o = m.lo_first; o; o = o->next)
            if (o->action == e && !o->parent) next_case = Number_Ordner_Lastfaelle(o, next_case);
        for (auto* l = m.lf_first; l; l = l->next)
            if (l->action == e && !l->folder) l->number = next_case++;
    }
    if (cases)
        for (auto* l = m.lf_first; l; l = l->next)
            if (!l->action) l->number = next_case++;
    if (imperfections) {
        int n = 1;
        for (auto* i = m.im_first; i; i = i->next) i->number = n++;
    }
    Sort_XEinw_Lastfaelle();
}

void Delete_XEinw_Einwirkung(XEinw_Einwirkung* e)
{
    if (!e) return;
    XEinw_State& m = M();
    XEinw_Einwirkung* successor = e->next ? e->next : e->prev;
    Unlink_XEinw_Einwirkung(e);
    // The load cases are released before the folders are deleted. Still tied to their folder, they
    // would be deleted with it by Delete_Ordner_Contents.
    for (auto* l = m.lf_first; l; l = l->next)
        if (l->action == e) {
            l->action = nullptr;
            l->folder = nullptr;
        }
    // The search restarts at the head each time, because deleting one folder can remove any number
    // of others and a remembered next pointer could be one of them.
    for (;;) {
        XEinw_Lastfallordner* o = m.lo_first;
        while (o && o->action != e) o = o->next;
        if (!o) break;
        Delete_Ordner_Contents(o);
        for (auto* p = m.lo_first; p; p = p->next)
            if (p->parent == o) p->parent = nullptr;
        for (auto* l = m.lf_first; l; l = l->next)
            if (l->folder == o) l->folder = nullptr;
        Unlink_XEinw_Lastfallordner(o);
        Free_XEinw_Lastfallordner(o);
    }
    m.cur_ew = successor;
    Free_XEinw_Einwirkung(e);
}

void Delete_XEinw_Ordner(XEinw_Lastfallordner* o)
{
    if (!o) return;
    XEinw_State& m = M();
    Delete_Ordner_Contents(o);
    // Chosen only after the contents are gone, as the next folder in the list may have been a
    // subfolder of this one.
    XEinw_Lastfallordner* successor = o->next ? o->next : o->prev;
    Unlink_XEinw_Lastfallordner(o);
    for (auto* p = m.lo_first; p; p = p->next)
        if (p->parent == o) p->parent = nullptr;
    m.cur_lo = successor;
    // When the last folder goes, the selection falls back to the action it belonged to; this must
    // be read before the folder is freed.
    if (!successor) m.cur_ew = o->action;
    Free_XEinw_Lastfallordner(o);
}

void Delete_XEinw_Lastfall(XEinw_Lastfall* l)
{
    if (!l) return;
    XEinw_State& m = M();
    XEinw_Lastfall* successor = l->next ? l->next : l->prev;
    Unlink_XEinw_Lastfall(l);
    m.cur_lf = successor;
    if (!successor) m.cur_ew = l->action;
    Free_XEinw_Lastfall(l);
}

void Delete_XEinw_Imperfektion(XEinw_Imperfektion* i)
{
    if (!i) return;
    XEinw_State& m = M();
    XEinw_Imperfektion* successor = i->next ? i->next : i->prev;
    Unlink_XEinw_Imperfektion(i);
    m.cur_im = successor;
    Free_XEinw_Imperfektion(i);
}

int Delete_Lastfaelle_Ohne_Einwirkung()
{
    int n = 0;
    for (auto* l = M().lf_first; l;) {
        XEinw_Lastfall* next = l->next;
        if (!l->action) {
            delete_lastfall(l);
            ++n;
        }
        l = next;
    }
    return n;
}

// Without a load counter the question can only warn in general. With one, the counts are brought
// up to date first, and the warning sheet appears only for a count above 0.
int Confirm_Delete_Lastfall()
{
    XEinw_Lastfall* l = M().cur_lf;
    if (!Has_Lastfall_Load_Counter())
        return ask("Warnung", {"aktuellen Lastfall l\x94schen?", " ", "Wenn diesem Lastfall bereits",
                               "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgel\x94scht!"});
    Update_Lastfall_Load_Counts();
    const int n = l ? l->load_count : 0;
    if (n <= 0) return ask("Nachfrage", {"aktuellen Lastfall l\x94schen?"});
    char count_line[64];
    if (n == 1) std::snprintf(count_line, sizeof count_line, "ist noch ein Lastbild");
    else std::snprintf(count_line, sizeof count_line, "sind %d Lastbilder", n);
    return warn_loads(count_line);
}

// The first selection pointer that is set decides, in the order action, folder, load case,
// imperfection, unassigned group. Returns 0 when the user declines or nothing is selected.
int Delete_Current_Object()
{
    XEinw_State& m = M();
    if (m.cur_ew) {
        if (!ask("Nachfrage", {"aktuelle Einwirkung l\x94schen?"})) return 0;
        Delete_XEinw_Einwirkung(m.cur_ew);
        return 1;
    }
    if (m.cur_lo) {
        if (!ask("Nachfrage", {"aktuellen Lastfallordner inklusive", "aller hierzu geh\x94renden Unterordner",
                               "und Lastf\x84lle l\x94schen?"}))
            return 0;
        Delete_XEinw_Ordner(m.cur_lo);
        return 1;
    }
    if (m.cur_lf) {
        if (!Confirm_Delete_Lastfall()) return 0;
        Delete_XEinw_Lastfall(m.cur_lf);
        return 1;
    }
    if (m.cur_im) {
        if (!ask("Nachfrage", {"aktuelle Imperfektion l\x94schen?"})) return 0;
        Delete_XEinw_Imperfektion(m.cur_im);
        return 1;
    }
    if (m.unassigned_selected) {
        Delete_Lastfaelle_Ohne_Einwirkung();
        return 1;
    }
    return 0;
}
