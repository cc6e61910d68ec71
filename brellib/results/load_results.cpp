// load_results.cpp - the result selection list of the result window: its
// entries made from the result-item table (short and long names, panel
// sets), the string list filled from them, and the selected entry that every
// result panel draws.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "brellib/loads/load.h"
#include "brellib/results/result_item.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

constexpr int kMinEntries = 501;
constexpr int kNameStride = 140;   // short name in the first 40 bytes, long name in the next 100
constexpr int kShortSize = 40;
constexpr int kLongSize = 100;
const char kUnknown[] = "?????";

ResultItem *g_entries = nullptr;
const ViewPanelSet **g_panels = nullptr;
int g_capacity = 0;
int g_count = 0;
char *g_names = nullptr;
size_t g_names_size = 0;

ResultTableItem *const *g_table = nullptr;
int g_table_count = 0;
int g_table_flags = 0;

int g_list = -1;         // the result window's string list
int g_list_shown = 0;
int g_own_selected = 0;
int *g_selected = &g_own_selected;

void clear_entry(int i) {
    g_entries[i] = ResultItem{-1, -1, nullptr, nullptr, nullptr};
    g_panels[i] = nullptr;
}

// Grows both arrays to n entries; the new capacity is reset to empty entries.
bool grow(int n) {
    if (n <= g_capacity) return true;
    auto *e = static_cast<ResultItem *>(std::realloc(g_entries, sizeof(ResultItem) * size_t(n)));
    if (!e) return false;
    g_entries = e;
    auto *p = static_cast<const ViewPanelSet **>(std::realloc(g_panels, sizeof(void *) * size_t(n)));
    if (!p) return false;
    g_panels = p;
    for (int i = g_capacity; i < n; ++i) clear_entry(i);
    g_capacity = n;
    return true;
}

void copy_cut(char *dst, const char *src, int size) {
    const size_t n = strnlen(src, size_t(size - 1));
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

const ResultItem &selected_entry() {
    static const ResultItem empty{-1, -1, nullptr, nullptr, nullptr};
    int &sel = *g_selected;
    if (sel < 0 || sel >= g_count) {
        sel = 0;
        if (g_list >= 0 && g_list_shown && Stringlist_Count_of_PS(g_list) > 0) {
            int v[4];
            pxQVwp(&v[0], &v[1], &v[2], &v[3]);
            pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Change_Activity_PS(g_list, 1);
            pxView(v[0], v[1], v[2], v[3]);
        }
    }
    if (!g_entries || g_count == 0) return empty;
    return g_entries[sel];
}

}  // namespace

void Set_Result_Table_Entries(ResultTableItem *const *entries, int count, int flags) {
    g_table = entries;
    g_table_count = entries ? count : 0;
    g_table_flags = flags;
}

void Set_Result_List_Window(int stringlist, int shown, int *selected) {
    g_list = stringlist;
    g_list_shown = shown;
    g_selected = selected ? selected : &g_own_selected;
}

int Build_Result_Selection_List(void) {
    if (!grow(kMinEntries)) return 0;
    for (int i = 0; i < g_capacity; ++i) clear_entry(i);
    int count = 0;
    if ((g_table_flags & 8) && g_table_count > 0 && grow(g_table_count)) {
        for (int i = 0; i < g_table_count; ++i) {
            ResultTableItem *t = g_table[i];
            if (!t || !t->group) continue;
            g_entries[count] = ResultItem{t->kind, t->number, t, nullptr, nullptr};
            g_panels[count] = t->group;
            ++count;
        }
    }
    g_count = count;
    const size_t need = size_t(count) * kNameStride + 100;
    if (need > g_names_size) {
        char *n = static_cast<char *>(std::realloc(g_names, need));
        if (!n) {
            for (int i = 0; i < count; ++i) g_entries[i].short_name = g_entries[i].long_name = nullptr;
            return 0;
        }
        g_names = n;
        g_names_size = need;
    }
    for (int i = 0; i < count; ++i) {
        ResultItem &e = g_entries[i];
        e.short_name = g_names + size_t(i) * kNameStride;
        e.long_name = e.short_name + kShortSize;
        copy_cut(e.short_name, kUnknown, kShortSize);
        if (e.object->label && e.object->label[0]) {
            copy_cut(e.short_name, e.object->label, kShortSize);
        } else {
            char b[64];
            std::snprintf(b, sizeof b, "Nachweis %d", e.number);
            copy_cut(e.short_name, b, kShortSize);
        }
        copy_cut(e.long_name, kUnknown, kLongSize);
        if (e.object->values) {
            char b[200];
            Get_Result_Item_Name(b, 200, 255, e.object->values);
            copy_cut(e.long_name, b, kLongSize);
        }
    }
    return 1;
}

void Fill_Result_Selection_List(void) {
    if (g_list < 0) return;
    Truncate_Stringlist_of_PS(g_list, 0);
    Resize_Stringlist_of_PS(g_list, g_count > 0 ? g_count : 1);
    for (int i = 0; i < g_count; ++i)
        Fill_Stringlist_of_PS(g_list, g_entries[i].short_name ? g_entries[i].short_name : kUnknown, BLACK_CI);
    if (!g_list_shown) return;
    if (g_count > 0) {
        int &sel = *g_selected;
        if (sel < 0) sel = 0;
        if (sel > g_count - 1) sel = g_count - 1;
        Change_Activity_PS(g_list, 1);
    } else {
        Change_Activity_PS(g_list, -1);
    }
}

int Result_Selection_Count(void) { return g_count; }
int Selected_Result_Number(void) { return selected_entry().number; }
int Selected_Result_Kind(void) { return selected_entry().kind; }
ResultTableItem *Selected_Result_Object(void) { return selected_entry().object; }

const ViewPanelSet *Selected_Result_Panels(void) {
    selected_entry();
    return g_count > 0 ? g_panels[*g_selected] : nullptr;
}

int Get_Result_Long_Name(char *buffer, int length, int index) {
    if (!buffer || length < 1) return 0;
    const char *name = kUnknown;
    if (index >= 0 && index < g_count && g_entries[index].long_name) name = g_entries[index].long_name;
    copy_cut(buffer, name, length);
    return 1;
}
