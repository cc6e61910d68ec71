// National-annex files: writer, reader, loader and the user-file store
// (see nad_file.h).
#include "nad/nad_file.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "nad/nad_file_sections.h"
#include "nad/nad_lasttab.h"
#include "nad/nad_paths.h"
#include "platform/own_file.h"

namespace {

constexpr int kPathMax = 1024;

// The damage last named of every file loaded by its path: a file is named
// once per run for the same damage, however often the annex is made
// active again.
std::map<std::string, std::string> g_named;
const char* g_path = nullptr;  // the file at hand when it was loaded by its path

void show_damage(const char* line1, const char* line2, const char* line3) {
    if (g_path) {
        const std::string said = std::string(line2) + "\n" + line3;
        auto at = g_named.find(g_path);
        if (at != g_named.end() && at->second == said) return;
        g_named[g_path] = said;
    }
    const char* lines[] = {line1, line2, line3};
    KWX_Message_Box(lines, 3);
}

void report_damaged(const char* name, const char* part) {
    char line1[160], line2[160];
    std::snprintf(line1, sizeof line1, "Das nationale Anwendungsdokument \xAE%s\xAF", name && *name ? name : "?");
    std::snprintf(line2, sizeof line2, "ist fehlerhaft (%s) und wird nicht geladen.", part);
    show_damage(line1, line2, "Es gelten die Eurocode-Standardparameter.");
}

// A file read in part: its first damage and the standards whose
// recommended values stand in.
void report_stand_in(const char* name, const char* part, unsigned sections) {
    char line1[160], line2[200], line3[200];
    std::snprintf(line1, sizeof line1, "Das nationale Anwendungsdokument \xAE%s\xAF", name && *name ? name : "?");
    std::snprintf(line2, sizeof line2, "ist fehlerhaft (%s) und wird nur teilweise geladen.", part);
    std::snprintf(line3, sizeof line3, "F\x81r %s gelten die Eurocode-Standardparameter.",
                  NAD_Stand_In_Norms(sections).c_str());
    show_damage(line1, line2, line3);
}

}  // namespace

int Write_NAD_File(FILE* f, const NADRecord* record) {
    if (!f || !record) return 0;
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", record->Country);
    Write_Quoted_String(f, record->Name);
    std::fprintf(f, " %d\n", record->Flag_Word);
    std::fprintf(f, "\n\n#EC0\n");
    int r = Write_NAD_EC0_Section(f, &record->EC0);
    std::fprintf(f, "\n\n#EC2\n");
    r = Write_NAD_EC2_Section(f, &record->EC2);
    std::fprintf(f, "\n\n#EC3\n");
    r = Write_NAD_EC3_Section(f, &record->EC3);
    std::fprintf(f, "\n\n#EC5\n");
    r = Write_NAD_EC5_Section(f, &record->EC5);
    std::fprintf(f, "\n\n#EC6\n");
    r = Write_NAD_EC6_Section(f, &record->EC6);
    std::fprintf(f, "\n\n#EC9\n");
    r = Write_NAD_EC9_Section(f, &record->EC9);
    return r;
}

int Save_NAD_File(int number, const NADRecord* record) {
    char path[kPathMax];
    if (!NAD_User_Annex_File(path, sizeof path, number)) return 0;
    if (!record) return std::remove(path);
    std::string tmp = std::string(path) + ".tmp";
    FILE* f = Open_Own_Temporary(tmp.c_str(), "w");
    if (!f) return 0;
    const bool written = Write_NAD_File(f, record) >= 0 && !std::ferror(f);
    if (std::fclose(f) != 0 || !written || Put_Own_File_In_Place(tmp.c_str(), path) != 0) {
        Remove_Own_Temporary(tmp.c_str());
        return 0;
    }
    return 1;
}

namespace {

// The reader; `label` names the file in a report until its header gives
// the annex's own name.
int read_nad_file(FILE* f, NADRecord* record, const char* label, unsigned* stand_ins) {
    if (stand_ins) *stand_ins = 0;
    if (!f || !record) return 0;
    int format_version;
    if (std::fscanf(f, "NAD/Version %d", &format_version) != 1) {
        // Empty, zeroed or foreign bytes: nothing of the file is taken.
        report_damaged(label, "Formatzeile");
        return 0;
    }

    int country = 0, flag_word = 0;
    char name[128] = {};
    if (std::fscanf(f, "%d", &country) != 1) {
        report_damaged(label, "Kopfzeile");
        return 0;
    }
    Read_Quoted_String(f, name);
    if (std::fscanf(f, "%d", &flag_word) != 1) {
        report_damaged(name, "Kopfzeile");
        return 0;
    }

    // Each section is read and tested on its own; one that is missing or
    // damaged leaves its set at the values it had, the recommended ones at
    // a load, and the others are taken.
    std::unique_ptr<NADRecord> work(new NADRecord(*record));
    std::string first_damage;
    unsigned stand_in = 0;
    for (int section = 0; section < NAD_SECTION_COUNT; ++section) {
        std::string damage;
        if (Read_NAD_File_Section(f, section, work.get(), &damage)) continue;
        stand_in |= 1u << section;
        if (first_damage.empty()) first_damage = damage;
    }
    if (stand_in) report_stand_in(name, first_damage.c_str(), stand_in);
    if (stand_ins) *stand_ins = stand_in;

    *record = *work;
    record->Country = country;
    Copy_String_Fixed(name, record->Name, NAD_NAME_SIZE, 0);
    record->Flag_Word = flag_word;
    return 1;
}

}  // namespace

int Read_NAD_File(FILE* f, NADRecord* record) { return read_nad_file(f, record, "", nullptr); }

int Read_NAD_File_Checked(FILE* f, NADRecord* record, unsigned* stand_ins) {
    return read_nad_file(f, record, "", stand_ins);
}

std::string NAD_Stand_In_Norms(unsigned sections) {
    std::vector<std::string> norms;
    for (int section = 0; section < NAD_SECTION_COUNT; ++section)
        if (sections & (1u << section)) norms.push_back(NAD_Section_Norm(section));
    std::string text;
    for (size_t i = 0; i < norms.size(); ++i) {
        if (i > 0) text += i + 1 == norms.size() ? " und " : ", ";
        text += norms[i];
    }
    return text;
}

int Load_NAD_File(int number, const char* name, NADRecord* record) {
    return Load_NAD_File_Checked(number, name, record, nullptr);
}

int Load_NAD_File_Checked(int number, const char* name, NADRecord* record, unsigned* stand_ins) {
    if (stand_ins) *stand_ins = 0;
    if (!record) return 0;
    char path[kPathMax];
    if (number != 0) {
        if (!NAD_User_Annex_File(path, sizeof path, number)) return 0;
    } else {
        if (!name) return 0;
        std::string file = std::string(name) + ".NAD";
        if (!NAD_Data_File(path, sizeof path, file.c_str())) return 0;
    }
    FILE* f = std::fopen(path, "r");
    if (!f) {
        // A built-in annex belongs to the installation: its absence is shown
        // once per run (the record keeps the defaults).
        static std::set<std::string> reported;
        if (number == 0 && reported.insert(path).second)
            KWX_Print_Message("Die Datei %s kann nicht ge\x94" "ffnet werden !!!", path);
        return 0;
    }
    const std::string label = number != 0 ? std::to_string(number) + ".NAD" : std::string(name);
    const char* outer = g_path;
    g_path = path;
    unsigned stand_in = 0;
    const int read = read_nad_file(f, record, label.c_str(), &stand_in);
    g_path = outer;
    if (!read) {
        // Nothing of a file that is there could be taken.
        if (stand_ins) *stand_ins = (1u << NAD_SECTION_COUNT) - 1;
        std::fclose(f);
        return 0;
    }
    if (!stand_in) g_named.erase(path);
    if (stand_ins) *stand_ins = stand_in;
    record->User_Defined = number > 0 ? 1 : 0;
    Load_NAD_Lasttabellen(number, record->Name, &record->Lasttabellen);
    Apply_NAD_Table_Flag(&record->Lasttabellen, record->Flag_Word);
    Set_NAD_EC3_Flag_Word(&record->EC3.Flag_Word, record->Flag_Word);
    Set_NAD_EC2_Flag_Word(&record->EC2, record->Flag_Word);
    Set_NAD_EC5_Flag_Word(&record->EC5.Flag_Word, record->Flag_Word);
    Set_NAD_EC6_Flag_Word(&record->EC6, record->Flag_Word);
    Set_NAD_EC9_Flag_Word(&record->EC9, record->Flag_Word);
    std::fclose(f);
    return 1;
}
