// profmanager.cpp - starting the profile manager and reading its choice.
#include "kalkextr/profil/profmanager.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kalkextr/profil/profdata.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

std::optional<std::string> g_default;
std::optional<std::string> g_filter;
char g_result[101];

// The newer tool is used while the profile database is in use and the tool
// is installed; the title of its window tells whether it is still open.
bool Newer_Tool() { return Is_Profil_Database_Enabled() != 0; }
const char* Title() { return Newer_Tool() ? "KWX - Profilmanager 2.0" : "KWX - Profilmanager"; }
int Title_Length() { return Newer_Tool() ? 23 : 19; }

// The waiting box with its animation while the tool's window is open.
void Wait_For_Tool() {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort");
    pxText(cx - 25, cy + 13, "des Profilmanagers");
    Push_RFont();
    pxFlsh();
    for (int k = 0; k < 30 && !FindKWXWindow(Title(), Title_Length()); ++k) KWXSleep(100);
    for (int frame = 0; FindKWXWindow(Title(), Title_Length()); frame = (frame + 1) % 18) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100, cy - 30, cx - 38,
                                    cy + 32, 201, -1, 255, 255, 255);
        pxFlsh();
        KWXSleep(60);
    }
    Restore_Screen_Rectangle(saved);
    pxFlsh();
}

}  // namespace

void Set_Profilmanager_Default(const char* name) {
    if (!name) {
        g_default.reset();
        return;
    }
    std::string s = name;
    for (char& c : s)
        if (c == ' ') c = '~';
    g_default = s;
}

void Set_Profilmanager_Filter(const char* text) {
    if (text) g_filter = std::string(text);
    else g_filter.reset();
}

const char* Run_Profilmanager(int transfer) {
    const char* exec = KWXGetEnv("EXEC");
    if (!exec || !*exec) return nullptr;
    if (FindKWXWindow(Title(), Title_Length())) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schlie\xE1" "en Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    std::string dir = exec;
    if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
    if (!transfer) {
        const std::string path = dir + "TANGVOL";
        const char* argv[] = {path.c_str(), nullptr};
        std::fflush(nullptr);
        if (KWXSpawnv(1, path.c_str(), argv) <= 0) KWXReport_Missing_Program("Profilmanager", path.c_str());
        return nullptr;
    }
    const bool newer = Newer_Tool();
    const std::string path = dir + (newer ? "Kestrum" : "TANGVOL");
    std::vector<std::string> args = {path, "TRANSFER"};
    if (newer && g_default) args.push_back("DEFAULT=" + *g_default);
    if (newer && g_filter) args.push_back("FILTER=" + *g_filter);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    // A tool that did not start chose nothing: a transfer file left from
    // an earlier choice is not taken.
    if (KWXSpawnv(1, path.c_str(), argv.data()) <= 0) {
        KWXReport_Missing_Program("Profilmanager", path.c_str());
        return nullptr;
    }
    Wait_For_Tool();
    const char* temp = KWXGetEnv("TEMP");
    if (!temp || !*temp) return nullptr;
    const std::string transfer_file = std::string(temp) + "\\PROFIL";
    const std::string native = KWXNativePath(transfer_file.c_str());
    FILE* f = std::fopen(native.c_str(), "r");
    if (!f) return nullptr;
    char line[102] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    std::remove(native.c_str());
    if (!read) return nullptr;
    line[std::strcspn(line, "\r\n")] = 0;
    std::strncpy(g_result, Trim_Blanks(line), sizeof g_result - 1);
    g_result[sizeof g_result - 1] = 0;
    return g_result[0] ? g_result : nullptr;
}
