// Installed programs and the annex display options (see nad_programs.h).
#include "nad/nad_programs.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/files.h"

namespace {

InstalledProgram g_programs[NAD_PROGRAM_CAPACITY];
int g_count = 0;
int g_mode = 0;                 // 0 all rules shown, 1 optimised for a program
int g_selected = 0;
int g_cached_application = -1;  // -1 until decided, 0 when not optimised
int g_all_rules = 1;
bool g_loaded = false;

char* copy_text(const char* text) {
    char* copy = KWXStrdup(__FILE__, __LINE__, "char", text ? text : "");
    if (!copy) Abort_Out_Of_Memory();
    return copy;
}

char* upper_copy(const char* text) {
    char* copy = copy_text(text);
    for (char* p = copy; *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x80) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return copy;
}

// Reads one definition file into an entry; false when the file is not used.
bool read_definition(const std::string& path, const char* folder, int number, InstalledProgram* p) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    int nads = 0;
    if (!Find_Section_Keyword("#NADS", f, &nads) || nads == 0) {
        std::fclose(f);
        return false;
    }
    *p = InstalledProgram{};
    p->Application_Number = number;
    if (nads < 0) {
        p->Rule_Flag = 1;
        for (int i = 0; i < NAD_PROGRAM_PARTS; ++i) {
            char word[128];
            if (std::fscanf(f, "%127s", word) != 1) break;
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                p->Rules[i] = copy_text(word);
                p->Part_Mask |= 1 << i;
            }
        }
    } else {
        p->Part_Mask = nads;
    }

    char text[128] = {};
    if (Find_Section_Keyword("#NAME", f, nullptr) && Read_Quoted_String(f, text) > 0)
        p->Name = upper_copy(text);
    else
        p->Name = upper_copy(folder);
    std::string group = "Bauteil";
    text[0] = '\0';
    if (Find_Section_Keyword("#SERVICE", f, nullptr) && Read_Quoted_String(f, text) > 0) group = text;
    text[0] = '\0';
    if (Find_Section_Keyword("#GROUP", f, nullptr) && Read_Quoted_String(f, text) > 0) group = text;
    p->Group = copy_text(group.c_str());
    std::fclose(f);
    return true;
}

void read_folder(const std::string& exec, const char* folder) {
    const std::string dir = exec + "/" + folder;
    DOSFindRecord found{};
    for (int more = DOSFindFirstFile((dir + "/APP*.DEF").c_str(), &found); more == 0 && g_count < NAD_PROGRAM_CAPACITY;
         more = DOSFindNext(&found)) {
        int number = 0;
        if (!found.name || std::strlen(found.name) < 4 || std::sscanf(found.name + 3, "%4d", &number) != 1 || number <= 0)
            continue;
        if (read_definition(dir + "/" + found.name, folder, number, &g_programs[g_count])) ++g_count;
    }
    DOSFindClose(&found);
}

}  // namespace

void Load_Installed_Programs() {
    if (g_loaded) return;
    const char* exec = KWXGetEnv("EXEC");
    if (!exec || !*exec) return;
    const std::string root = exec;
    DOSFindRecord dir{};
    for (int more = DOSFindFirstDirectory((root + "/*.*").c_str(), &dir); more == 0 && g_count < NAD_PROGRAM_CAPACITY;
         more = DOSFindNext(&dir)) {
        if (dir.name) read_folder(root, dir.name);
    }
    DOSFindClose(&dir);
    g_cached_application = -1;
    Select_NAD_Display_Program();
    g_loaded = true;
}

int Get_Installed_Program_Count() { return g_count; }

const InstalledProgram* Get_Installed_Program(int index) {
    return index >= 0 && index < g_count ? &g_programs[index] : nullptr;
}

int Select_NAD_Display_Program() {
    if (g_cached_application >= 0) return g_cached_application;
    const int application = CurOb_Application_Number();
    if (application != 0) {
        for (int i = 0; i < g_count; ++i) {
            if (g_programs[i].Application_Number != application) continue;
            g_selected = i;
            g_mode = 1;
            g_cached_application = application;
            g_all_rules = 0;
            return application;
        }
    }
    g_mode = 0;
    g_selected = 0;
    g_cached_application = 0;
    g_all_rules = 1;
    return 0;
}

int Is_NAD_Rule_Shown(int part, int group) {
    if (g_mode == 0 || part < 0 || part >= NAD_PROGRAM_PARTS || g_selected >= g_count) return 1;
    const char* rules = g_programs[g_selected].Rules[part];
    if (!rules) return 1;
    if (group < 0 || static_cast<size_t>(group) >= std::strlen(rules)) return 0;
    return rules[group] != '0' ? 1 : 0;
}

int NAD_Display_Uses_Rules() {
    if (g_mode == 1 && g_selected < g_count) return g_programs[g_selected].Rule_Flag;
    return 1;
}

int Get_NAD_All_Rules_Flag() { return g_all_rules; }

void Get_NAD_Display_Mode(int* mode, int* selected) {
    if (mode) *mode = g_mode;
    if (selected) *selected = g_selected;
}

void Set_NAD_Display_Mode(int mode, int selected) {
    if (mode == 1 && selected >= 0 && selected < g_count) {
        g_mode = 1;
        g_selected = selected;
        g_cached_application = g_programs[selected].Application_Number;
        g_all_rules = 0;
        return;
    }
    g_mode = 0;
    g_cached_application = 0;
    g_all_rules = 1;
}
