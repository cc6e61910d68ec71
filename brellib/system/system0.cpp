// system0.cpp - the list of section nodes: creation and freeing of nodes and
// view copies, numbering, lookups and walks, absolute positions, cutting a
// span into several and joining two spans when a support is deleted.
#include "brellib/system/system0.h"

#include <cstdio>

#include "brellib/supports/bondutil.h"
#include "kwxlib/kwxmem.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Holds the beam as a doubly linked list of original nodes, each carrying a support and the span
// that follows it, and keeps separate lists of view copies that borrow an original's data. Edits
// are redirected from a copy to its original, then change lengths and nodes in the shared state
// g_list. Positions, numbers and total length are derived values, correct again only after
// Renumber_Sections, which Sections_Changed runs before telling the hook. Most work on records and
// supports goes to a hook if one is installed and otherwise to a built-in default.
struct ViewList {
    BeamSection *head, *tail;
};

// count follows creation and freeing at once, but length, scale and pixels_per_metre lag behind
// until the next Renumber_Sections.
struct SectionList {
    BeamSection *head, *tail;
    int count;
    double length;
    double scale;
    double pixels_per_metre;
    int drawing_width;
    ViewList views[SECTION_VIEW_MAX];
    SectionList_Hooks hooks;
} g_list;

// Lets callers pass a view copy to the editing functions; null stays null.
BeamSection *original(BeamSection *node) {
    return node && node->source && node->source != node ? node->source : node;
}

// A null after puts the node at the head, not at the end. Appending therefore means passing the
// tail, which for an empty list is null and comes to the same.
void link_after(BeamSection **head, BeamSection **tail, BeamSection *after, BeamSection *node) {
    if (!after) {
        node->prev = nullptr;
        node->next = *head;
        if (*head) (*head)->prev = node;
        *head = node;
        if (!*tail) *tail = node;
    } else {
        node->prev = after;
        node->next = after->next;
        if (after->next) after->next->prev = node;
        after->next = node;
        if (*tail == after) *tail = node;
    }
}

// Head and tail move only if they really are this node, so a copy that was never linked into a
// view list leaves that list untouched.
void unlink(BeamSection **head, BeamSection **tail, BeamSection *node) {
    if (node->prev) node->prev->next = node->next;
    else if (*head == node) *head = node->next;
    if (node->next) node->next->prev = node->prev;
    else if (*tail == node) *tail = node->prev;
    node->prev = node->next = nullptr;
}

void init_support(BeamSection *node) {
    if (g_list.hooks.init_support) g_list.hooks.init_support(node);
    else if (node->data) Support_Init(&node->data->support, node, 3);
}

void free_support_extra(BeamSection *node) {
    if (g_list.hooks.free_support_extra) g_list.hooks.free_support_extra(node);
    else if (node->data) Support_Free_Extra(&node->data->support);
}

BeamSection *alloc_node() {
    auto *node = static_cast<BeamSection *>(
        KWXCalloc(__FILE__, __LINE__, "BeamSection", 1, sizeof(BeamSection)));
    if (!node) Abort_Out_Of_Memory();
    return node;
}

// A fresh section record with the default table and a type-3 support.
void give_new_data(BeamSection *node) {
    // The record has to exist before init_support runs, because the default there writes into
    // node->data.
    if (g_list.hooks.init_section_data) {
        g_list.hooks.init_section_data(node);
    } else {
        auto *data = static_cast<SectionData *>(
            KWXCalloc(__FILE__, __LINE__, "SectionData", 1, sizeof(SectionData)));
        if (!data) Abort_Out_Of_Memory();
        SectionData_Init(data, nullptr, node);
        node->data = data;
    }
    init_support(node);
}

void free_data(BeamSection *node) {
    // Only originals may come here, since view copies hold the same data pointer.
    if (!node->data) return;
    if (g_list.hooks.free_section_data) {
        g_list.hooks.free_section_data(node);
        return;
    }
    SectionData_Destroy(node->data);
    // The support is part of the record, so what it owns has to be released before the record's
    // own memory.
    Support_Free_Extra(&node->data->support);
    KWXFree(__FILE__, __LINE__, "SectionData", node->data);
    node->data = nullptr;
}

// Divides a span's record into the span and the node that follows it.
void split_data(BeamSection *node, BeamSection *added) {
    if (g_list.hooks.split_section_data) {
        g_list.hooks.split_section_data(node, added);
        return;
    }
    // Both lengths must already be set to their new values. Spans of 3 and 5 give r = 0.375, the
    // share of the old span that stays with node.
    double sum = node->length + added->length;
    double r = sum > 0.0 ? node->length / sum : 0.0;
    // The first node's record is both the source and the left part of the result; the new node
    // then gets a fresh support.
    if (node->data && added->data) SectionData_Split(node->data, node->data, added->data, r);
    init_support(added);
}

int edit_support(BeamSection *node) {
    if (!g_list.hooks.edit_support) return 0;
    char title[32];
    // The letter comes from node->number, so a new node needs at least a provisional number before
    // its support is edited.
    std::snprintf(title, sizeof title, "Auflager %c", Support_Letter(node));
    return g_list.hooks.edit_support(node, title);
}

void report_inserted(int index) {
    if (g_list.hooks.section_inserted) g_list.hooks.section_inserted(index);
}

void report_removed(int index) {
    if (g_list.hooks.section_removed) g_list.hooks.section_removed(index);
}

// Takes the address of the pointer so that it is cleared even when no hook is installed; a cleared
// pointer also means not selected.
void drop_activity(Activity **entry) {
    if (!*entry) return;
    if (g_list.hooks.remove_activity) g_list.hooks.remove_activity(*entry);
    *entry = nullptr;
}

// Rebuild and stale bits and a redraw, without touching the loads.
void mark_changed() {
    if (g_list.hooks.mark_changed) g_list.hooks.mark_changed();
    else if (g_list.hooks.sections_changed) g_list.hooks.sections_changed();
}

// The originals whose span (which 1) or node (which 2) is selected, in list
// order; the count.
int selected_nodes(int which, BeamSection **out, int max) {
    // The return value counts every match, even beyond max: with three selected and max 1, out
    // receives the first and the result is 3. With max 0, out may be null.
    int n = 0;
    for (BeamSection *s = g_list.head; s; s = s->next) {
        Activity *a = which == 1 ? s->span_activity : s->node_activity;
        if (!a) continue;
        if (n < max) out[n] = s;
        ++n;
    }
    return n;
}

// Removes an original node from the list: the loads are told first, and
// the list is renumbered and the loads revalidated afterwards.
void remove_node(BeamSection *node) {
    // The index can only be found while the node is still linked, so the report has to precede the
    // freeing.
    report_removed(Index_Of_Section(node));
    Free_Section_Node(node);
    Sections_Changed();
}

}  // namespace

void Set_SectionList_Hooks(const SectionList_Hooks *hooks) {
    // The table is copied, so the caller's may go away; null returns to the defaults.
    g_list.hooks = hooks ? *hooks : SectionList_Hooks{};
}

// Without a source this makes an original placed behind after; with one it makes a copy appended
// to its view's list, and after is ignored.
BeamSection *Create_Section_Node(BeamSection *after, BeamSection *source, int view) {
    BeamSection *node = alloc_node();
    node->view = view;
    if (!source) {
        link_after(&g_list.head, &g_list.tail, after, node);
        ++g_list.count;
        // Marks the node as not yet numbered until Renumber_Sections or the caller sets a number.
        node->number = -1;
        return node;
    }
    // Number, position and length are a snapshot that later renumbering does not update, while the
    // data and activity pointers are shared with the source.
    node->number = source->number;
    node->x = source->x;
    node->length = source->length;
    node->data = source->data;
    node->span_activity = source->span_activity;
    node->node_activity = source->node_activity;
    node->source = source;
    // A copy with a view outside the range is in no list, so Free_All_Sections does not reach it
    // and its creator has to free it.
    if (view >= 0 && view < SECTION_VIEW_MAX) {
        ViewList &v = g_list.views[view];
        link_after(&v.head, &v.tail, v.tail, node);
    }
    return node;
}

BeamSection *Insert_Section_After(BeamSection *after) {
    BeamSection *node = Create_Section_Node(after, nullptr, -1);
    give_new_data(node);
    return node;
}

void Free_Section_Node(BeamSection *node) {
    if (!node) return;
    // Only an original releases the record and the activities; a copy gives up just its place in
    // the view list. The list is not renumbered here, which is left to the caller.
    if (Section_Is_Original(node)) {
        drop_activity(&node->span_activity);
        drop_activity(&node->node_activity);
        unlink(&g_list.head, &g_list.tail, node);
        free_data(node);
        --g_list.count;
    } else if (node->view >= 0 && node->view < SECTION_VIEW_MAX) {
        ViewList &v = g_list.views[node->view];
        unlink(&v.head, &v.tail, node);
    }
    if (g_list.hooks.release_node_handles) g_list.hooks.release_node_handles(node);
    KWXFree(__FILE__, __LINE__, "BeamSection", node);
}

void Free_All_Sections(void) {
    // Copies go first because they point to the originals and share their records.
    for (auto &v : g_list.views)
        while (v.head) Free_Section_Node(v.head);
    while (g_list.head) Free_Section_Node(g_list.head);
    g_list.count = 0;
    Renumber_Sections();
}

void Renumber_Sections(void) {
    // Each node gets the sum of the lengths before it: lengths 4, 5 and 3 give x = 0, 4 and 9 and
    // a total of 12. An empty beam gets scale 0 instead of a division by zero.
    double x = 0.0;
    int number = 1;
    for (BeamSection *n = g_list.head; n; n = n->next) {
        n->x = x;
        n->number = number++;
        x += n->length;
    }
    g_list.length = x;
    g_list.scale = x > 0.0 ? 1.0 / x : 0.0;
    g_list.pixels_per_metre = g_list.drawing_width * g_list.scale;
}

BeamSection *Get_Section_By_Index(int index) {
    if (index < 0) return nullptr;
    BeamSection *n = g_list.head;
    while (n && index-- > 0) n = n->next;
    return n;
}

// Counts from 0, while node->number counts from 1. Only originals are searched, so a view copy
// gives -1.
int Index_Of_Section(const BeamSection *node) {
    if (!node) return -1;
    int i = 0;
    for (BeamSection *n = g_list.head; n; n = n->next, ++i)
        if (n == node) return i;
    return -1;
}

int Count_Sections(void) {
    int i = 0;
    for (BeamSection *n = g_list.head; n; n = n->next) ++i;
    return i;
}

int Walk_Sections(int (*callback)(BeamSection *, int, void *), void *user, int skip_end) {
    if (!callback) return 0;
    int i = 0;
    for (BeamSection *n = g_list.head; n; ++i) {
        // The successor is read before the call, so the callback may free the node it is given,
        // but not the one after it. Returning 0 ends the walk.
        BeamSection *next = n->next;
        if (skip_end && !next) break;
        if (callback(n, i, user) == 0) break;
        n = next;
    }
    return 0;
}

bool Section_Is_Original(const BeamSection *node) {
    return node && (!node->source || node->source == node);
}

double Section_Abs_X(int index, double offset) {
    // Sums the lengths directly, but the limit is the total of the last renumbering. With lengths
    // 4, 5 and 3, index 1 and offset 2 give 6, while index 2 and offset 5 give 14, cut back to 12.
    double x = 0.0;
    BeamSection *n = g_list.head;
    for (int i = 0; i < index; ++i) {
        if (!n) return g_list.length;
        x += n->length;
        n = n->next;
    }
    x += offset;
    if (x < 0.0) return 0.0;
    if (x > g_list.length) return g_list.length;
    return x;
}

void Copy_Section_Support(const BeamSection *from, BeamSection *to) {
    if (!from || !to || !from->data || !to->data) return;
    if (g_list.hooks.copy_support) g_list.hooks.copy_support(from, to);
    else Support_Copy(&from->data->support, &to->data->support, to);
}

void Subdivide_Section(BeamSection *node, double new_length, const double *positions, int count) {
    node = original(node);
    if (!node) return;
    drop_activity(&node->span_activity);
    if (new_length > 0.0) node->length = new_length;
    BeamSection *first_new = nullptr;
    // Works from the last position to the first, each time cutting the end off node. A span of 12
    // with positions 3 and 7 first becomes 7 and 5, then 3, 4 and 5. Positions are measured from
    // the node's start and should ascend.
    for (int i = count - 1; i >= 0 && positions; --i) {
        double pos = positions[i];
        // Skips positions that are not inside what is left of the span, which also drops
        // duplicates: after a cut at 7 the length is 7 and a second 7 fails.
        if (!(node->length > pos) || pos <= 0.0) continue;
        double old = node->length;
        node->length = pos;
        BeamSection *added = Insert_Section_After(node);
        added->length = old - pos;
        // A provisional number so that the support dialog shows the right letter; i + 1 leaves
        // room for the nodes still to be inserted in front.
        added->number = node->number + i + 1;
        split_data(node, added);
        // The support is edited only once, for the first node created, which is the rightmost; the
        // others receive a copy of it.
        if (!first_new) {
            first_new = added;
            edit_support(added);
        } else {
            Copy_Section_Support(first_new, added);
        }
        report_inserted(Index_Of_Section(added));
    }
}

void Split_Section_At(BeamSection *node, double length, double position) {
    // Both parts must be longer than zero. Length 12 and position 5 give spans of 5 and 7; the
    // length passed in replaces the node's own.
    if (!(position > 0.0 && length > position)) return;
    node = original(node);
    if (!node) return;
    node->length = position;
    drop_activity(&node->span_activity);
    BeamSection *added = Insert_Section_After(node);
    added->length = length - position;
    added->number = node->number + 1;
    split_data(node, added);
    edit_support(added);
    report_inserted(Index_Of_Section(added));
}

void Sections_Changed(void) {
    // Renumbering comes first so that the hook finds current positions and numbers.
    Renumber_Sections();
    if (g_list.hooks.sections_changed) g_list.hooks.sections_changed();
}

void Delete_Section(BeamSection *node) {
    // The span's length is lost and later nodes move up: deleting the second of 4, 5 and 3 leaves
    // a beam of 7.
    node = original(node);
    if (!node) return;
    report_removed(Index_Of_Section(node));
    Free_Section_Node(node);
    Sections_Changed();
}

void Delete_Section_Support(BeamSection *node) {
    node = original(node);
    if (!node || !node->data) return;
    // Only an inner support can vanish. The previous span takes over the length, so 4, 5 and 3
    // become 9 and 3 and the beam keeps its length of 12. At either end the support is merely
    // reset to its default.
    if (node->prev && node->next) {
        free_support_extra(node);
        node->prev->length += node->length;
        Sections_Changed();
        report_removed(Index_Of_Section(node));
        Free_Section_Node(node);
        Sections_Changed();
    } else {
        init_support(node);
        mark_changed();
    }
}

int Edit_Section(BeamSection *node) {
    node = original(node);
    if (!node || !g_list.hooks.edit_section) return 0;
    char title[32];
    std::snprintf(title, sizeof title, "Abschnitt %d", node->number);
    int r = g_list.hooks.edit_section(node, title, 0);
    if (r == 1) Sections_Changed();
    return r;
}

int Edit_Section_Node(BeamSection *node) {
    node = original(node);
    if (!node) return 0;
    int r = edit_support(node);
    // The result -1 asks for deletion, after which an inner node no longer exists; the caller must
    // not use its pointer again.
    if (r == -1) Delete_Section_Support(node);
    else if (r == 1) mark_changed();
    return r;
}

int Edit_Selected_Sections(void) {
    // One pass counts for the title, a second fetches the first selected span, whose data is
    // edited and then copied to the others.
    int count = selected_nodes(1, nullptr, 0);
    if (count == 0 || !g_list.hooks.edit_section) return 0;
    BeamSection *first = nullptr;
    selected_nodes(1, &first, 1);
    char title[48];
    std::snprintf(title, sizeof title, "%d Abschnitte vereinheitlichen", count);
    int r = g_list.hooks.edit_section(first, title, 1);
    if (r != 1) return r;
    for (BeamSection *s = g_list.head; s; s = s->next) {
        if (!s->span_activity || s == first) continue;
        if (g_list.hooks.copy_section_data) g_list.hooks.copy_section_data(first, s);
        else if (s->data && first->data) SectionData_Copy(s->data, first->data, SECTDATA_COPY_ALL);
    }
    Sections_Changed();
    return r;
}

int Edit_Selected_Nodes(void) {
    int count = selected_nodes(2, nullptr, 0);
    if (count == 0 || !g_list.hooks.edit_several_supports) return 0;
    BeamSection *first = nullptr;
    selected_nodes(2, &first, 1);
    char title[48];
    std::snprintf(title, sizeof title, "%d Auflager vereinheitlichen", count);
    int r = g_list.hooks.edit_several_supports(first, title);
    if (r == 1)
        for (BeamSection *s = g_list.head; s; s = s->next)
            if (s->node_activity && s != first) Copy_Section_Support(first, s);
    // Here -1 deletes nothing and copies nothing in this function, but still refreshes the list.
    if (r == 1 || r == -1) {
        Renumber_Sections();
        mark_changed();
    }
    return r;
}

void Delete_Selected_Objects(void) {
    if (g_list.hooks.delete_selected_loads) g_list.hooks.delete_selected_loads();
    for (BeamSection *n = g_list.head; n;) {
        // Read in advance because remove_node frees n.
        BeamSection *next = n->next;
        if (n->span_activity) {
            // The last node is kept, and so is the first when only the last follows it, so one
            // span remains. With three nodes and all spans selected, the first is removed, and the
            // second, now first, is only deselected.
            bool keep = !n->next || (!n->prev && n->next && !n->next->next);
            if (keep) {
                drop_activity(&n->span_activity);
            } else {
                remove_node(n);
                n = next;
                continue;
            }
        }
        if (n->node_activity) {
            // An inner support joins its two spans before it goes; an end support is reset and
            // deselected. A node whose span was kept above also arrives here.
            if (n->prev && n->next) {
                n->prev->length += n->length;
                Sections_Changed();
                remove_node(n);
                n = next;
                continue;
            }
            init_support(n);
            drop_activity(&n->node_activity);
        }
        n = next;
    }
    mark_changed();
    if (g_list.hooks.update_edit_button_state) g_list.hooks.update_edit_button_state();
}

BeamSection *Get_First_Section(void) { return g_list.head; }
BeamSection *Get_Last_Section(void) { return g_list.tail; }
BeamSection *Get_First_View_Section(int view) {
    return view >= 0 && view < SECTION_VIEW_MAX ? g_list.views[view].head : nullptr;
}
int Get_Section_Count(void) { return g_list.count; }
double Get_Beam_Length(void) { return g_list.length; }
double Get_Beam_Scale(void) { return g_list.scale; }
double Get_Pixels_Per_Metre(void) { return g_list.pixels_per_metre; }
void Set_Section_Drawing_Width(int width) {
    g_list.drawing_width = width;
    g_list.pixels_per_metre = width * g_list.scale;
}

char Support_Letter(const BeamSection *node) {
    // Number 1 gives 65, the letter A, and 3 gives C; the letters are exhausted after 26.
    return node ? static_cast<char>(64 + node->number) : '?';
}

void Fill_Support_Letter_List(int list) {
    // Filled on the first call; four bytes hold a blank, the letter, a blank and the terminator.
    // The list ends after 26 supports.
    static char letters[26][4];
    if (!letters[0][0])
        for (int i = 0; i < 26; ++i) std::snprintf(letters[i], sizeof letters[i], " %c ", 'A' + i);
    Truncate_Stringlist_of_PS(list, 0);
    int i = 0;
    for (BeamSection *n = g_list.head; n && i < 26; n = n->next, ++i)
        Fill_Stringlist_of_PS(list, letters[i], BLACK_CI);
}
