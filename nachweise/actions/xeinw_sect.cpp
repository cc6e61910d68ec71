// xeinw_sect.cpp - the editor side of the actions section "EINWIRK-2003":
// writes the four lists of the action editor's model as the section's lines
// and reads them back, versions 1 to 7 and the old keyword "EINWIRK-2001".
// Links between records travel as list positions.
#include "nachweise/actions/xeinw.h"

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/message.h"

#include <cstring>

namespace {

// Written after the keyword and standing for the field order in XEinw_Write_Einwirk_Section. A new
// field needs a higher number, a v >= test in the reader that takes it, and new values for the
// literals 8 and 7 that cap the version on reading.
constexpr int kVersion = 7;
// More members than this in one imperfection is a damaged line.
constexpr int kMaxMembers = 100000;

// When set, the writer leaves out the keyword line and the reader starts at the stream's current
// position, with the version kept beside this flag.
int g_headerless = 0;
int g_headerless_version = kVersion;

XEinw_State& M() { return XEinw_Model(); }

// Bytes AE and AF are the guillemets of the DOS code page. A null name becomes an empty pair, so
// the record keeps its name field.
void put_name(FILE* f, const char* name) { std::fprintf(f, "\xAE%s\xAF\n", name ? name : ""); }

// fscanf skips line ends like blanks, so the readers depend on the order of the values and not on
// the line layout.
bool get_int(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }
bool get_real(FILE* f, double* v) { return std::fscanf(f, " %lf", v) == 1; }

// A name between the guillemets into buf (256 bytes); false when none follows.
bool get_name(FILE* f, char* buf) { return Read_Quoted_Text(f, buf) >= 0; }

template <class T>
T* nth(T* first, int index)
{
    // The index counts from 0. In a list of three, 2 gives the third element, while 3 and -1 give
    // null.
    if (index < 0) return nullptr;
    for (; first && index > 0; --index) first = first->next;
    return first;
}

// Positions count from 1, so that 0 can mean "no folder" in the lines of folders and load cases.
void number_folders()
{
    int pos = 0;
    for (auto* o = M().lo_first; o; o = o->next) o->position = ++pos;
}

// The kinds are 1 action, 2 folder, 3 load case and 4 imperfection. The index counts from 0,
// unlike the folder links.
void write_comment(FILE* f, int kind, int index, const char* text)
{
    if (!text) return;
    std::fprintf(f, " %d %d ", kind, index);
    Write_Text_Block(f, text);
}

void newer_version_warning()
{
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer j\x81ngeren Version des Eingabemoduls erzeugt.");
    Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("Lastf\x84llen einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

// Each list closes with -1. If the head's count is smaller than the list, another record's first
// number turns up here and reading stops before the lists get out of step.
bool expect_end(FILE* f)
{
    int v = 0;
    return get_int(f, &v) && v == -1;
}

bool read_actions(FILE* f, int v, int count)
{
    char name[256];
    for (int i = 0; i < count; ++i) {
        // Values for fields that older versions lack: fatigue came with 4, kled with 5, auto_kled
        // with 6. The kled default, 0 for the first action and 2 for the others, is the one
        // new_action gives in the sheet.
        int id, number, category, type, tree, fatigue = 0, kled = i == 0 ? 0 : 2, autok = 0;
        if (!get_int(f, &id) || !get_int(f, &number) || !get_int(f, &category) || !get_int(f, &type))
            return false;
        if (v >= 4 && !get_int(f, &fatigue)) return false;
        if (v >= 5 && !get_int(f, &kled)) return false;
        if (v >= 6 && !get_int(f, &autok)) return false;
        if (!get_int(f, &tree)) return false;
        if (!get_name(f, name)) return false;
        // Created only after the whole line was read, so a damaged line leaves no half-filled
        // action behind.
        XEinw_Einwirkung* e = New_XEinw_Einwirkung();
        if (!e) return false;
        e->id = id;
        e->number = number;
        e->category = category;
        e->action_type = type;
        e->fatigue = fatigue;
        e->kled = kled;
        e->auto_kled = autok;
        e->tree_state = tree;
        XEinw_Set_Name(e->name, name, XEINW_NAME_LEN);
    }
    return true;
}

bool read_folders(FILE* f, int count)
{
    char name[256];
    for (int i = 0; i < count; ++i) {
        // z1 and z2 only hold the place of the two zeros the writer puts there.
        int kind, bridge, z1, z2, parent, action, tree;
        if (!get_int(f, &kind) || !get_int(f, &bridge) || !get_int(f, &z1) || !get_int(f, &z2) ||
            !get_int(f, &parent) || !get_int(f, &action) || !get_int(f, &tree) || !get_name(f, name))
            return false;
        XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
        if (!o) return false;
        o->kind = kind;
        o->bridge_type = bridge;
        o->position = parent;  // parent position until the list is complete
        // Resolved at once, because the actions are read before the folders. A negative or too
        // large index leaves the folder without an action.
        o->action = nth(M().ew_first, action);
        o->tree_state = tree;
        XEinw_Set_Name(o->name, name, XEINW_FOLDER_LEN);
    }
    return true;
}

// Turns the parent positions held in the folders' position fields into links.
void link_folder_parents()
{
    for (auto* o = M().lo_first; o; o = o->next) {
        const int p = o->position;
        // A parent may stand later in the list than its child, so this waits until all folders are
        // read. Position 3 means nth(..., 2), the third folder; 0 means top level.
        o->parent = p >= 1 ? nth(M().lo_first, p - 1) : nullptr;
        if (o->parent == o) o->parent = nullptr;
    }
    // A damaged file may close a loop of parents; such folders become
    // top-level folders so that no walk over the tree can run forever.
    for (auto* o = M().lo_first; o; o = o->next) {
        // A chain without a loop has fewer steps than there are folders. With two folders A and B
        // as each other's parent, A's walk reaches step 3, which is more than 2, and A loses its
        // parent; B then keeps A.
        int steps = 0;
        for (auto* p = o->parent; p; p = p->parent)
            if (++steps > M().lo_count) {
                o->parent = nullptr;
                break;
            }
    }
    // Only now may the fields get their real positions, since the first loop still needed the
    // parent positions in them.
    number_folders();
}

bool read_cases(FILE* f, int v, int count)
{
    char name[256];
    for (int i = 0; i < count; ++i) {
        // Version 1 has no folder field; the 0 then leaves the load case directly under its
        // action.
        int id, number, type, group, action, folder = 0;
        if (!get_int(f, &id) || !get_int(f, &number) || !get_int(f, &type) || !get_int(f, &group) ||
            !get_int(f, &action))
            return false;
        if (v >= 2 && !get_int(f, &folder)) return false;
        if (!get_name(f, name)) return false;
        XEinw_Lastfall* l = New_XEinw_Lastfall();
        if (!l) return false;
        l->id = id;
        l->number = number;
        l->type = type;
        l->group = group;
        l->action = nth(M().ew_first, action);
        l->folder = folder >= 1 ? nth(M().lo_first, folder - 1) : nullptr;
        XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
    }
    return true;
}

bool read_imperfections(FILE* f, int count)
{
    char name[256];
    for (int i = 0; i < count; ++i) {
        int id, number, kind, members, reserved, mode;
        double ecc, creep;
        if (!get_int(f, &id) || !get_int(f, &number) || !get_int(f, &kind) || !get_int(f, &members) ||
            !get_int(f, &reserved) || !get_int(f, &mode) || !get_real(f, &ecc) || !get_real(f, &creep) ||
            !get_name(f, name))
            return false;
        // Tested before the record is made, because the count goes into the size of the allocation
        // below.
        if (members > kMaxMembers) return false;
        XEinw_Imperfektion* m = New_XEinw_Imperfektion();
        if (!m) return false;
        m->id = id;
        m->number = number;
        m->kind = kind;
        m->member_count = members > 0 ? members : 0;
        m->reserved = reserved;
        m->eigenmode = mode;
        m->eccentricity = ecc;
        m->creep = creep;
        XEinw_Set_Name(m->name, name, XEINW_NAME_LEN);
        if (members > 0) {
            m->members = static_cast<XEinw_Member*>(
                KWXMalloc(__FILE__, __LINE__, "XEinw_Member", sizeof(XEinw_Member) * static_cast<size_t>(members)));
            // The count was set above and must go back to 0, so that it never promises rows
            // without a block.
            if (!m->members) {
                m->member_count = 0;
                return false;
            }
            for (int k = 0; k < members; ++k) {
                if (!get_int(f, &m->members[k].lastfall) || !get_real(f, &m->members[k].factor)) {
                    // Only the rows before k are complete. If the third of five rows fails, k is 2
                    // and two rows remain valid.
                    m->member_count = k;
                    return false;
                }
            }
        }
    }
    return true;
}

// Group names end at a number that cannot be read or lies outside 0..9
// (the list's closing -1) or at a missing name; none of that is damage.
void read_group_names(FILE* f)
{
    char name[256];
    int index = 0;
    // The file counts groups from 0, the model's setter from 1. The closing -1 is consumed by this
    // test, so the comments can be read straight after it.
    while (get_int(f, &index) && index >= 0 && index <= 9 && get_name(f, name))
        Set_XEinw_Group_Name(index + 1, name);
}

bool read_comments(FILE* f)
{
    for (;;) {
        int kind = 0, index = 0;
        if (!get_int(f, &kind)) return false;
        if (kind < 0) return true;
        if (!get_int(f, &index)) return false;
        char** slot = nullptr;
        if (kind == 1) {
            if (auto* e = nth(M().ew_first, index)) slot = &e->comment;
        } else if (kind == 2) {
            if (auto* o = nth(M().lo_first, index)) slot = &o->comment;
        } else if (kind == 3) {
            if (auto* l = nth(M().lf_first, index)) slot = &l->comment;
        } else if (kind == 4) {
            if (auto* m = nth(M().im_first, index)) slot = &m->comment;
        }
        // An unknown kind or an index beyond its list ends the reading as damage; what was read
        // before stays in the model.
        if (!slot) return false;
        char* text = Read_Text_Block(f);
        // A second text for the same object replaces the first, which is released here.
        Free_Text(*slot);
        *slot = text;
    }
}

}  // namespace

void Set_XEinw_Headerless(int on, int version)
{
    g_headerless = on;
    g_headerless_version = version;
}

int XEinw_Headerless(int* version)
{
    if (version) *version = g_headerless_version;
    return g_headerless;
}

// Returns 1 on success, 0 for a null file or a stream error. The order of the lists matters: the
// reader resolves links only to lists it has already loaded.
int XEinw_Write_Einwirk_Section(FILE* f)
{
    if (!f) return 0;
    XEinw_State& m = M();
    Update_Auto_KLED();
    if (!g_headerless) std::fprintf(f, "\nEINWIRK-2003 %d\n", kVersion);
    // Pairs of count and last id for actions, load cases and imperfections, then the folder count
    // and the display code; the reader takes them as c[0] to c[7].
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", m.ew_count, m.ew_last_id, m.lf_count, m.lf_last_id,
                 m.im_count, m.im_last_id, m.lo_count, m.display_code);
    for (auto* e = m.ew_first; e; e = e->next) {
        std::fprintf(f, " %d %d %d %d %d %d %d %d ", e->id, e->number, e->category, e->action_type,
                     e->fatigue, e->kled, e->auto_kled, e->tree_state);
        put_name(f, e->name);
    }
    std::fprintf(f, " -1\n");
    // Must come before the folder and load case lines, which both write these positions.
    number_folders();
    for (auto* o = m.lo_first; o; o = o->next) {
        std::fprintf(f, " %d %d 0 0 %d %d %d ", o->kind, o->bridge_type, o->parent ? o->parent->position : 0,
                     Get_XEinw_Einwirkung_Index(o->action), o->tree_state);
        put_name(f, o->name);
    }
    std::fprintf(f, " -1\n");
    for (auto* l = m.lf_first; l; l = l->next) {
        std::fprintf(f, " %d %d %d %d %d %d ", l->id, l->number, l->type, l->group,
                     Get_XEinw_Einwirkung_Index(l->action), l->folder ? l->folder->position : 0);
        put_name(f, l->name);
    }
    std::fprintf(f, " -1\n");
    for (auto* i = m.im_first; i; i = i->next) {
        std::fprintf(f, " %d %d %d %d %d %d %f %f ", i->id, i->number, i->kind, i->member_count, i->reserved,
                     i->eigenmode, i->eccentricity, i->creep);
        put_name(f, i->name);
        if (i->member_count > 0 && i->members)
            for (int k = 0; k < i->member_count; ++k)
                std::fprintf(f, "     %d %f\n", i->members[k].lastfall, i->members[k].factor);
    }
    std::fprintf(f, " -1\n");
    // A name's first three characters are not written, and a name with nothing after them gets no
    // line, so the indices may have gaps.
    for (int g = 0; g < XEINW_GROUPS; ++g)
        if (std::strlen(m.group_names[g]) > 3) {
            std::fprintf(f, " %d ", g);
            put_name(f, m.group_names[g] + 3);
        }
    std::fprintf(f, " -1\n");
    // The index also advances over objects without a comment, as the reader looks them up by list
    // position.
    int index = 0;
    for (auto* e = m.ew_first; e; e = e->next, ++index) write_comment(f, 1, index, e->comment);
    index = 0;
    for (auto* o = m.lo_first; o; o = o->next, ++index) write_comment(f, 2, index, o->comment);
    index = 0;
    for (auto* l = m.lf_first; l; l = l->next, ++index) write_comment(f, 3, index, l->comment);
    index = 0;
    for (auto* i = m.im_first; i; i = i->next, ++index) write_comment(f, 4, index, i->comment);
    std::fprintf(f, " -1\n");
    // The error flag stays set once a print has failed, so one test covers the whole section.
    return std::ferror(f) ? 0 : 1;
}

// Empties the model first, even for a null file. After a failure it returns 0 and leaves the
// records read so far in place.
int XEinw_Read_Einwirk_Section(FILE* f)
{
    Free_Belastungsstruktur();
    if (!f) return 0;
    int v = g_headerless_version;
    if (!g_headerless) {
        if (!Find_Section_Keyword("EINWIRK-2003", f, &v)) {
            if (Find_Section_Keyword("EINWIRK-2001", f, nullptr)) {
                v = 1;
            } else {
                Einwirk_Empty_Hook(f);
                return 0;
            }
        }
    }
    // A file of version 9, say, is announced to the user and then read with the layout of version
    // 7.
    if (v >= 8) {
        newer_version_warning();
        v = 7;
    }
    XEinw_State& m = M();
    int c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Version 1 has six head numbers, version 2 seven, later ones eight; those not present stay 0.
    for (int k = 0; k < 6; ++k)
        if (!get_int(f, &c[k])) return 0;
    if (v >= 2 && !get_int(f, &c[6])) return 0;
    if (v >= 3 && !get_int(f, &c[7])) return 0;
    m.ew_last_id = c[1];
    m.lf_last_id = c[3];
    m.im_last_id = c[5];
    m.display_code = c[7];

    const bool actions_ok = read_actions(f, v, c[0]);
    // Runs before the result is tested, because actions read before a failure remain in the model.
    Update_Auto_KLED();
    if (!actions_ok || !expect_end(f)) return 0;
    if (v >= 2) {
        const bool ok = read_folders(f, c[6]);
        if (!ok || !expect_end(f)) {
            // Needed after a failure too: until then the position fields hold parent positions.
            link_folder_parents();
            return 0;
        }
        link_folder_parents();
    }
    if (!read_cases(f, v, c[2]) || !expect_end(f)) return 0;
    if (!read_imperfections(f, c[4]) || !expect_end(f)) return 0;
    read_group_names(f);
    if (v >= 7 && !read_comments(f)) return 0;
    return 1;
}
