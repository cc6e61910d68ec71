// xeinw_model.cpp - module state of the action editor's model: the four
// lists, their creation and freeing, the automatic load-duration class,
// the folder type codes and the editor options of the state block.
#include "nachweise/actions/xeinw.h"

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwsettings.h"
#include "platform/ui_runtime/message.h"

#include <cstring>

namespace {

XEinw_State make_initial()
{
    XEinw_State s{};
    s.view_flags = 3;
    for (int g = 0; g < XEINW_GROUPS; ++g) {
        s.group_names[g][0] = static_cast<char>('A' + g);
        s.group_names[g][1] = ':';
        s.group_names[g][2] = ' ';
        s.group_names[g][3] = '\0';
    }
    s.sel_ew = s.sel_lf = s.sel_im = -1;
    std::strcpy(s.sheet_name, "XEINW_GLOBAL");
    s.lf_limit = -1;
    s.last_action_type = 11;
    return s;
}

XEinw_State g_model = make_initial();

void alloc_failure(const char* line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(line);
    Draw_Message();
}

template <class T>
T* alloc_record(const char* type)
{
    void* p = KWXMalloc(__FILE__, __LINE__, type, sizeof(T));
    if (!p) return nullptr;
    std::memset(p, 0, sizeof(T));
    return static_cast<T*>(p);
}

template <class T>
void append(T* r, T*& first, T*& last, int& count)
{
    r->prev = last;
    r->next = nullptr;
    if (last) last->next = r;
    else first = r;
    last = r;
    ++count;
}

template <class T>
void unlink(T* r, T*& first, T*& last, int& count)
{
    if (!r) return;
    if (r->prev) r->prev->next = r->next;
    else if (first == r) first = r->next;
    else return;  // not in the list
    if (r->next) r->next->prev = r->prev;
    else last = r->prev;
    r->prev = r->next = nullptr;
    --count;
}

int (*g_load_counter)(int) = nullptr;

}  // namespace

XEinw_State& XEinw_Model() { return g_model; }

void Report_Einwirkung_Alloc_Failure() { alloc_failure("Einwirkung kann nicht erzeugt werden"); }
void Report_Ordner_Alloc_Failure() { alloc_failure("Ordner kann nicht erzeugt werden"); }
void Report_Lastfall_Alloc_Failure() { alloc_failure("Lastfall kann nicht erzeugt werden"); }
void Report_Imperfektion_Alloc_Failure() { alloc_failure("Imperfektion kann nicht erzeugt werden"); }

void* New_Lastfall_Userdata() { return nullptr; }
void* New_Imperfektion_Userdata() { return nullptr; }
void* Free_Lastfall_Userdata(void* data)
{
    KWXFree(__FILE__, __LINE__, "Lastfall_Userdata", data);
    return nullptr;
}
void* Free_Imperfektion_Userdata(void* data)
{
    KWXFree(__FILE__, __LINE__, "Imperfektion_Userdata", data);
    return nullptr;
}
void Einwirk_Empty_Hook(FILE*) {}

void XEinw_Set_Name(char* field, const char* text, int width)
{
    int n = 0;
    if (text)
        for (; n < width && text[n]; ++n) field[n] = text[n];
    for (; n < width; ++n) field[n] = ' ';
    field[width] = '\0';
}

XEinw_Einwirkung* New_XEinw_Einwirkung()
{
    auto* e = alloc_record<XEinw_Einwirkung>("XEinw_Einwirkung");
    if (!e) {
        Report_Einwirkung_Alloc_Failure();
        return nullptr;
    }
    e->fatigue = 1;
    e->auto_kled = 1;
    e->kled = g_model.ew_first ? 2 : 0;
    e->tree_state = 2;
    append(e, g_model.ew_first, g_model.ew_last, g_model.ew_count);
    return e;
}

XEinw_Lastfallordner* New_XEinw_Lastfallordner()
{
    auto* o = alloc_record<XEinw_Lastfallordner>("XEinw_Lastfallordner");
    if (!o) {
        Report_Ordner_Alloc_Failure();
        return nullptr;
    }
    o->tree_state = 2;
    append(o, g_model.lo_first, g_model.lo_last, g_model.lo_count);
    return o;
}

XEinw_Lastfall* New_XEinw_Lastfall()
{
    auto* l = alloc_record<XEinw_Lastfall>("XEinw_Lastfall");
    if (!l) {
        Report_Lastfall_Alloc_Failure();
        return nullptr;
    }
    l->userdata = New_Lastfall_Userdata();
    l->type = 1;
    l->group = 1;
    append(l, g_model.lf_first, g_model.lf_last, g_model.lf_count);
    return l;
}

XEinw_Imperfektion* New_XEinw_Imperfektion()
{
    auto* m = alloc_record<XEinw_Imperfektion>("XEinw_Imperfektion");
    if (!m) {
        Report_Imperfektion_Alloc_Failure();
        return nullptr;
    }
    m->userdata = New_Imperfektion_Userdata();
    m->kind = 1;
    m->reserved = 1;
    m->eigenmode = 1;
    m->creep = 2.5;
    append(m, g_model.im_first, g_model.im_last, g_model.im_count);
    return m;
}

void Unlink_XEinw_Einwirkung(XEinw_Einwirkung* e)
{
    unlink(e, g_model.ew_first, g_model.ew_last, g_model.ew_count);
    if (g_model.cur_ew == e) g_model.cur_ew = nullptr;
}
void Unlink_XEinw_Lastfallordner(XEinw_Lastfallordner* o)
{
    unlink(o, g_model.lo_first, g_model.lo_last, g_model.lo_count);
    if (g_model.cur_lo == o) g_model.cur_lo = nullptr;
}
void Unlink_XEinw_Lastfall(XEinw_Lastfall* l)
{
    unlink(l, g_model.lf_first, g_model.lf_last, g_model.lf_count);
    if (g_model.cur_lf == l) g_model.cur_lf = nullptr;
}
void Unlink_XEinw_Imperfektion(XEinw_Imperfektion* m)
{
    unlink(m, g_model.im_first, g_model.im_last, g_model.im_count);
    if (g_model.cur_im == m) g_model.cur_im = nullptr;
}

void Free_XEinw_Einwirkung(XEinw_Einwirkung* e)
{
    if (!e) return;
    Free_Text(e->comment);
    KWXFree(__FILE__, __LINE__, "XEinw_Einwirkung", e);
}
void Free_XEinw_Lastfallordner(XEinw_Lastfallordner* o)
{
    if (!o) return;
    Free_Text(o->comment);
    KWXFree(__FILE__, __LINE__, "XEinw_Lastfallordner", o);
}
void Free_XEinw_Lastfall(XEinw_Lastfall* l)
{
    if (!l) return;
    Free_Text(l->comment);
    Free_Lastfall_Userdata(l->userdata);
    KWXFree(__FILE__, __LINE__, "XEinw_Lastfall", l);
}
void Free_XEinw_Imperfektion(XEinw_Imperfektion* m)
{
    if (!m) return;
    Free_Text(m->comment);
    Free_Imperfektion_Userdata(m->userdata);
    KWXFree(__FILE__, __LINE__, "XEinw_Member", m->members);
    KWXFree(__FILE__, __LINE__, "XEinw_Imperfektion", m);
}

void Free_Belastungsstruktur()
{
    for (XEinw_Einwirkung* e = g_model.ew_first; e;) {
        XEinw_Einwirkung* n = e->next;
        Free_XEinw_Einwirkung(e);
        e = n;
    }
    for (XEinw_Lastfallordner* o = g_model.lo_first; o;) {
        XEinw_Lastfallordner* n = o->next;
        Free_XEinw_Lastfallordner(o);
        o = n;
    }
    for (XEinw_Lastfall* l = g_model.lf_first; l;) {
        XEinw_Lastfall* n = l->next;
        Free_XEinw_Lastfall(l);
        l = n;
    }
    for (XEinw_Imperfektion* m = g_model.im_first; m;) {
        XEinw_Imperfektion* n = m->next;
        Free_XEinw_Imperfektion(m);
        m = n;
    }
    g_model.ew_first = g_model.ew_last = nullptr;
    g_model.lo_first = g_model.lo_last = nullptr;
    g_model.lf_first = g_model.lf_last = nullptr;
    g_model.im_first = g_model.im_last = nullptr;
    g_model.ew_count = g_model.lo_count = g_model.lf_count = g_model.im_count = 0;
    g_model.ew_last_id = g_model.lf_last_id = g_model.im_last_id = 0;
    g_model.cur_ew = nullptr;
    g_model.cur_lo = nullptr;
    g_model.cur_lf = nullptr;
    g_model.cur_im = nullptr;
}

int XEinw_Next_Number(int kind)
{
    int high = 0;
    if (kind == 0) {
        for (auto* e = g_model.ew_first; e; e = e->next)
            if (e->number > high) high = e->number;
    } else if (kind == 1) {
        for (auto* l = g_model.lf_first; l; l = l->next)
            if (l->number > high) high = l->number;
    } else {
        for (auto* m = g_model.im_first; m; m = m->next)
            if (m->number > high) high = m->number;
    }
    return high + 1;
}

void Set_XEinw_View_Options(int display_code, int view_flags)
{
    g_model.display_code = display_code;
    g_model.view_flags = view_flags;
}

int Auto_KLED_Of(int category, int action_type)
{
    switch (category) {
    case 1:
    case 3:
    case 5: return 0;
    case 2:
        if (action_type == 3) return 1;
        if (action_type == 6 || action_type == 8) return 3;
        if (action_type == 7) return Nchw_Settings.snow ? 2 : 3;
        if (action_type == 10) return 0;
        return 2;
    case 4: return action_type == 10 ? 0 : 2;
    case 6:
    case 7: return 4;
    default: return 2;
    }
}

void Update_Auto_KLED()
{
    for (auto* e = g_model.ew_first; e; e = e->next)
        if (e->auto_kled == 1) e->kled = Auto_KLED_Of(e->category, e->action_type);
}

int Folder_Type_Code(const XEinw_Lastfallordner* o)
{
    if (!o) return -1;
    if (o->kind == 2) return 101 + o->bridge_type;
    return o->kind;
}

int Count_Lastfallordner_Of_Type(int code)
{
    int n = 0;
    for (auto* o = g_model.lo_first; o; o = o->next)
        if (Folder_Type_Code(o) == code) ++n;
    return n;
}

int Count_XEinw_Lastfaelle_In_Ordnertyp(int code)
{
    int n = 0;
    for (auto* l = g_model.lf_first; l; l = l->next)
        if (l->folder && Folder_Type_Code(l->folder) == code) ++n;
    return n;
}

static void copy_cut(char* dst, const char* src, int max)
{
    int n = 0;
    if (src)
        for (; n < max && src[n]; ++n) dst[n] = src[n];
    dst[n] = '\0';
}

void Set_XEinw_Sheet_Name(const char* text) { copy_cut(g_model.sheet_name, text, 49); }
void Set_XEinw_Comment_Options(int a, int f, int c, int i)
{
    g_model.comment_options[0] = a;
    g_model.comment_options[1] = f;
    g_model.comment_options[2] = c;
    g_model.comment_options[3] = i;
}
void Set_XEinw_Fatigue_Option(int flag) { g_model.fatigue_option = flag; }
void Set_XEinw_KLED_Option(int flag) { g_model.kled_option = flag; }
void Set_XEinw_Program_Limit(int limit, const char* program)
{
    g_model.lf_limit = limit;
    copy_cut(g_model.program_name, program, 43);
}

const char* Get_XEinw_Group_Name(int group)
{
    if (group < 1 || group > XEINW_GROUPS) return "";
    return g_model.group_names[group - 1] + 3;
}

void Set_XEinw_Group_Name(int group, const char* name)
{
    if (group < 1 || group > XEINW_GROUPS) return;
    copy_cut(g_model.group_names[group - 1] + 3, name, XEINW_GROUP_LEN);
}

void Set_Lastfall_Load_Counter(int (*callback)(int)) { g_load_counter = callback; }
int Has_Lastfall_Load_Counter() { return g_load_counter != nullptr; }
void Update_Lastfall_Load_Counts()
{
    if (!g_load_counter) return;
    for (auto* l = g_model.lf_first; l; l = l->next) l->load_count = g_load_counter(l->id);
}
