// xeinw_library.cpp - the library of saved load schemes "Einwirk.def" in
// the directory named by DRAM: its index, saving the editor's model as a
// new entry, loading an entry into the model, renaming and deleting
// entries, and the dialog "Import / Export" with its four pages.  Every
// change writes the whole library to "Einwirk.de#" first and renames it
// over the old file only when it was written completely, so that a failed
// save or delete leaves the old library as it was.
#include "nachweise/actions/xeinw_editor.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw_panels.h"
#include "nachweise/actions/xeinw_tree.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/own_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

XEinw_State& M() { return XEinw_Model(); }

EinwirkDefEntry g_index[EINWIRK_DEF_MAX];
int g_count = 0;
constexpr int kNameWidth = 28;

std::string library_path(const char* file)
{
    const char* dram = KWXGetEnv("DRAM");
    if (!dram || !*dram) return std::string();
    std::string p = dram;
    if (p.back() != '/' && p.back() != '\\') p += '/';
    return p + file;
}

std::string read_all(const std::string& path, bool* ok)
{
    std::string out;
    *ok = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    *ok = !std::ferror(f);
    std::fclose(f);
    return out;
}

// Lines of the library end in CR LF.
std::string crlf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// Writes the new library through the temporary file; 1 when it replaced the old one.
int replace_library(const std::string& content)
{
    const std::string def = library_path("Einwirk.def"), tmp = library_path("Einwirk.de#");
    if (def.empty()) return 0;
    FILE* f = Open_Own_Temporary(tmp.c_str(), "wb");
    if (!f) return 0;
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || Put_Own_File_In_Place(tmp.c_str(), def.c_str()) != 0) {
        Remove_Own_Temporary(tmp.c_str());
        return 0;
    }
    return 1;
}

// The model as a headerless actions section.
std::string section_text()
{
    char* buf = nullptr;
    size_t size = 0;
    FILE* mem = open_memstream(&buf, &size);
    if (!mem) return std::string();
    Set_XEinw_Headerless(1, 7);
    XEinw_Write_Einwirk_Section(mem);
    Set_XEinw_Headerless(0, 0);
    const bool bad = std::ferror(mem) != 0;
    std::fclose(mem);
    std::string out = bad || !buf ? std::string() : std::string(buf, size);
    std::free(buf);
    return out;
}

std::string header_line(int number, int version, const char* name)
{
    char padded[kNameWidth + 1];
    XEinw_Set_Name(padded, name, kNameWidth);
    char line[96];
    std::snprintf(line, sizeof line, "#%d %d \xAE%s\xAF", number, version, padded);
    return line;
}

}  // namespace

int Index_Einwirk_Def()
{
    g_count = 0;
    const std::string def = library_path("Einwirk.def");
    if (def.empty()) return 0;
    FILE* f = std::fopen(def.c_str(), "rb");
    if (!f) return 0;
    int c;
    bool line_start = true;
    while (g_count < EINWIRK_DEF_MAX && (c = std::fgetc(f)) != EOF) {
        if (line_start && c == '#') {
            EinwirkDefEntry& e = g_index[g_count];
            e.offset = std::ftell(f);
            if (std::fscanf(f, "%d", &e.number) != 1) break;
            if (std::fscanf(f, "%d", &e.version) != 1) e.version = 1;
            char name[256];
            if (Read_Quoted_Text(f, name) <= 0) break;
            std::snprintf(e.name, sizeof e.name, "%.31s", name);
            ++g_count;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {
            }
            line_start = true;
            continue;
        }
        line_start = c == '\n';
    }
    std::fclose(f);
    return g_count;
}

int Einwirk_Def_Count() { return g_count; }

const EinwirkDefEntry* Einwirk_Def_Entry(int index) { return index >= 0 && index < g_count ? &g_index[index] : nullptr; }

int Save_Einwirk_Def(const char* name)
{
    if (library_path("Einwirk.def").empty()) return 0;
    bool ok = false;
    std::string content = read_all(library_path("Einwirk.def"), &ok);
    if (!ok) {
        // Only a missing library starts empty; one that cannot be read stays as it is.
        if (access(library_path("Einwirk.def").c_str(), F_OK) == 0) return 0;
        content.clear();
    }
    const std::string body = section_text();
    if (body.empty()) return 0;
    std::string entry(1, '\n');
    entry += header_line(Index_Einwirk_Def(), 7, name);
    entry += '\n';
    entry += body;
    content += crlf(entry);
    const int done = replace_library(content);
    Index_Einwirk_Def();
    return done;
}

int Load_Einwirk_Def(int index)
{
    if (index < 0 || index >= g_count) return 0;
    const EinwirkDefEntry e = g_index[index];
    FILE* f = std::fopen(library_path("Einwirk.def").c_str(), "rb");
    if (!f) return 0;
    if (std::fseek(f, e.offset, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
    Free_Belastungsstruktur();
    Set_XEinw_Headerless(1, e.version);
    XEinw_Read_Einwirk_Section(f);
    Set_XEinw_Headerless(0, 0);
    std::fclose(f);
    XEinw_State& m = M();
    for (XEinw_Imperfektion* i = m.im_first; i;) {
        XEinw_Imperfektion* next = i->next;
        const bool allowed = (i->kind == 1 && (m.view_flags & 1)) || (i->kind == 2 && (m.view_flags & 2));
        if (!allowed) {
            Unlink_XEinw_Imperfektion(i);
            Free_XEinw_Imperfektion(i);
        }
        i = next;
    }
    Sort_XEinw_Einwirkungen();
    return 1;
}

int Rename_Einwirk_Def(int index, const char* name)
{
    if (index < 0 || index >= g_count || !name || !*Trim_Blanks(name)) return 0;
    bool ok = false;
    std::string content = read_all(library_path("Einwirk.def"), &ok);
    if (!ok) return 0;
    const EinwirkDefEntry& e = g_index[index];
    const size_t start = static_cast<size_t>(e.offset) - 1;
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    if (end > start && content[end - 1] == '\r') --end;
    content.replace(start, end - start, header_line(e.number, e.version, name));
    const int done = replace_library(content);
    Index_Einwirk_Def();
    return done;
}

int Delete_Einwirk_Def(int index)
{
    if (index < 0 || index >= g_count) return 0;
    bool ok = false;
    const std::string content = read_all(library_path("Einwirk.def"), &ok);
    if (!ok) return 0;
    const size_t start = static_cast<size_t>(g_index[index].offset) - 1;
    std::string out = content.substr(0, start);
    // The next entry begins at the next line that starts with "#", indexed
    // or not, so that entries behind the index are kept too.
    const size_t next = content.find("\n#", start + 1);
    if (next != std::string::npos) out += content.substr(next + 1);
    const int done = replace_library(out);
    Index_Einwirk_Def();
    return done;
}

// ---- the dialog ------------------------------------------------------------------

namespace {

int g_page = 1;
int g_cx = -1, g_cy = -1;

struct Library_Sheet {
    int x0, y0, x1, y1;
    int save_field, save_ok, load_list, load_ok, rename_list, rename_field, delete_list, delete_button;
    char save_name[kNameWidth + 1];
    char rename_name[kNameWidth + 1];
    int load_pos = 0, rename_pos = 0, delete_pos = 0;
    int tabs[4] = {};   // the register's four tab buttons
};

void fill_lists(Library_Sheet& s)
{
    for (int list : {s.load_list, s.rename_list, s.delete_list}) {
        Truncate_Stringlist_of_PS(list, 0);
        for (int k = 0; k < g_count; ++k) Fill_Stringlist_of_PS(list, g_index[k].name);
    }
}

void show_page(Library_Sheet& s)
{
    const int entries = g_count > 0 ? 1 : -1;
    const int p = g_page;
    for (int k = 0; k < 4; ++k) Set_Register_Tab_PS(s.tabs[k], k + 1 == p);
    // The labels of the other pages go first; the items then draw over their places.
    const int ink = pxFgc(MENUE_CI);
    pxRect(s.x0 + 8, s.y0 + 147, s.x1 - 8, s.y0 + 179);
    pxRect(s.x0 + 8, s.y0 + 254, s.x1 - 8, s.y0 + 269);
    pxFgc(ink);
    Change_Activity_PS(s.save_field, p == 1 ? 1 : 0);
    Change_Activity_PS(s.save_ok, p == 1 ? 1 : 0);
    Change_Activity_PS(s.load_list, p == 2 ? entries : 0);
    Change_Activity_PS(s.load_ok, p == 2 ? entries : 0);
    Change_Activity_PS(s.rename_list, p == 3 ? entries : 0);
    Change_Activity_PS(s.rename_field, p == 3 ? entries : 0);
    Change_Activity_PS(s.delete_list, p == 4 ? entries : 0);
    Change_Activity_PS(s.delete_button, p == 4 ? entries : 0);
    Draw_Funny_Area_to_PS(1, s.x0 + 8, s.y0 + 96, s.x1 - 8, s.y0 + 146, 0);
    const char* lines[3] = {nullptr, nullptr, nullptr};
    const char* bold = nullptr;
    switch (p) {
    case 1:
        lines[0] = "Sie k\x94nnen die aktuellen Defintionen", lines[1] = "von Einwirkungen und Lastf\x84llen",
        lines[2] = "schreibtischbezogen speichern.", bold = "speichern";
        break;
    case 2:
        lines[0] = "Sie k\x94nnen bereits gespeicherte", lines[1] = "Defintionen laden. Hierdurch werden",
        lines[2] = "die aktuellen Definitionen \x81" "berschrieben.", bold = "laden";
        break;
    case 3:
        lines[0] = "Sie k\x94nnen bereits gespeicherte", lines[1] = "Defintionen umbenennen.", bold = "umbenennen";
        break;
    default:
        lines[0] = "Sie k\x94nnen gespeicherte Definitionen", lines[1] = "l\x94schen, wenn Sie sie nicht mehr ben\x94tigen.",
        bold = "l\x94schen";
        break;
    }
    int y = s.y0 + 110;
    for (const char* l : lines) {
        if (!l) continue;
        Draw_Funny_Text_to_PS(s.x0 + 14, y, l, 0x1000, 0);
        y += 15;
    }
    (void)bold;
    if (p == 1) Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 175, "Bezeichnung", 0x1000, 0);
    if (p == 3) {
        Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 156, "Auswahl", 0x1000, 0);
        Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 266, "aktuelle Bezeichnung", 0x1000, 0);
    }
}

bool confirm_load()
{
    const XEinw_State& m = M();
    if (m.ew_count == 0 && m.lf_count == 0) return true;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(1, 0, 0, 0);
    for (const char* l : {"Es sind bereits Einwirkungen und/oder Lastf\x84lle", "definiert! Das gespeicherte Belastungsschema",
                          "wird die aktuellen Definitionen \x81" "berschreiben!", " ",
                          "Wenn bereits Lastbilder definiert sind, werden", "diese entweder gel\x94scht oder falsch zugeordnet.",
                          " ", "Wollen Sie das wirklich?"})
        Fill_Message(l);
    return Answer_is_Yes(0) != 0;
}

}  // namespace

void Edit_Einwirk_Library()
{
    Index_Einwirk_Def();
    Library_Sheet s{};
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    s.x0 = g_cx - 170, s.y0 = g_cy - 170, s.x1 = s.x0 + 339, s.y1 = s.y0 + 339;
    Check_Prop_Sheet_Frames(&s.x0, &s.y0, &s.x1, &s.y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(s.x0, s.y0, s.x1, s.y1, 1, 1, "Import / Export", 40, 1);
    Set_Windows_Break_Button(500);
    const char* tips[4] = {"sichern", "laden", "umbenennen", "l\x94schen"};
    for (int k = 0; k < 4; ++k) {
        s.tabs[k] = Add_Single_Button_to_PS(s.x0 + 10 + 80 * k, s.y0 + 64, 1, 10001 + k, tips[k], nullptr, 0);
        Set_Comment_to_Button_PS(s.tabs[k], tips[k]);
    }
    XEinw_Set_Name(s.save_name, "", kNameWidth);
    s.save_field = Add_Text_to_PS(s.x0 + 14, s.y0 + 180, kNameWidth, 0, 100, s.save_name, sizeof s.save_name);
    s.save_ok = Add_Single_Button_to_PS(s.x1 - 70, s.y1 - 40, 0, 101, nullptr, SYMBOLIC_OK_RASTER, 0);
    s.load_list = Add_Stringlist_to_PS(s.x0 + 14, s.y0 + 160, 0, 200, 23, 5, EINWIRK_DEF_MAX, &s.load_pos);
    s.load_ok = Add_Single_Button_to_PS(s.x1 - 70, s.y1 - 40, 0, 201, nullptr, SYMBOLIC_OK_RASTER, 0);
    s.rename_list = Add_Stringlist_to_PS(s.x0 + 14, s.y0 + 160, 0, 302, 24, 5, EINWIRK_DEF_MAX, &s.rename_pos);
    XEinw_Set_Name(s.rename_name, g_count > 0 ? g_index[0].name : "", kNameWidth);
    s.rename_field = Add_Text_to_PS(s.x0 + 14, s.y0 + 270, kNameWidth, 0, 301, s.rename_name, sizeof s.rename_name);
    s.delete_list = Add_Stringlist_to_PS(s.x0 + 14, s.y0 + 160, 0, 400, 23, 5, EINWIRK_DEF_MAX, &s.delete_pos);
    s.delete_button = Add_Single_Button_to_PS(s.x1 - 70, s.y1 - 40, 0, 401, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
    fill_lists(s);
    Activate_Prop_Sheet();
    pxDrawDIB("copysave.bmp", s.x0 + 10, s.y0 + 28, s.x0 + 330, s.y0 + 58);
    show_page(s);
    bool loaded = false;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        g_cx += dx, g_cy += dy;
        dx = dy = 0;
        if (code == 500) break;
        if (code >= 10001 && code <= 10004) {
            g_page = code - 10000;
            show_page(s);
            continue;
        }
        if (code == 101) {
            if (!*Trim_Blanks(s.save_name)) {
                Init_Message();
                Fill_Message("Bitte w\x84hlen Sie eine lesbare Bezeichnung.");
                Draw_Message();
                continue;
            }
            if (!Save_Einwirk_Def(s.save_name)) continue;  // the old library stays
            break;
        }
        if (code == 201) {
            if (s.load_pos < 0 || s.load_pos >= g_count || !confirm_load()) continue;
            loaded = Load_Einwirk_Def(s.load_pos) != 0;
            break;
        }
        if (code == 301) {
            Rename_Einwirk_Def(s.rename_pos, s.rename_name);
            fill_lists(s);
            show_page(s);
        }
        if (code == 301 || code == 302) {
            if (s.rename_pos >= 0 && s.rename_pos < g_count) XEinw_Set_Name(s.rename_name, g_index[s.rename_pos].name, kNameWidth);
            Change_Activity_PS(s.rename_field, 1);
            continue;
        }
        if (code == 401) {
            if (s.delete_pos < 0 || s.delete_pos >= g_count) continue;
            Init_Message();
            Fill_Message("Eintrag wirklich l\x94schen?");
            if (!Answer_is_Yes(0)) continue;
            Delete_Einwirk_Def(s.delete_pos);
            if (s.delete_pos >= g_count) s.delete_pos = g_count > 0 ? g_count - 1 : 0;
            fill_lists(s);
            show_page(s);
        }
    }
    Undefine_Prop_Sheet();
    if (loaded) {
        Empty_XEinw_Panel();
        Reset_XEinw_Tree();
        Build_Einwirk_Tree(0);
        Show_Hint_Panel();
    }
}
