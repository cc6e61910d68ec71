// National-annex files: writer, reader, loader and the user-file store
// (see nad_file.h).
#include "nad/nad_file.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "nad/nad_lasttab.h"
#include "nad/nad_paths.h"
#include "platform/own_file.h"

namespace {

constexpr int kPathMax = 1024;

bool g_quiet = false;  // the file at hand was named as damaged already

void report_damaged(const char* name, const char* part) {
    if (g_quiet) return;
    char line1[160], line2[160];
    std::snprintf(line1, sizeof line1, "Das nationale Anwendungsdokument \xAE%s\xAF", name && *name ? name : "?");
    std::snprintf(line2, sizeof line2, "ist fehlerhaft (%s) und wird nicht geladen.", part);
    const char* lines[] = {line1, line2, "Es gelten die Eurocode-Standardparameter."};
    KWX_Message_Box(lines, 3);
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
int read_nad_file(FILE* f, NADRecord* record, const char* label) {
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

    // Everything is read into copies first; the record changes only when
    // the whole file could be read.
    NAD_EC0_Parameter ec0 = record->EC0;
    NAD_EC2_Parameter ec2 = record->EC2;
    NAD_EC3_Parameter ec3 = record->EC3;
    NAD_EC5_Parameter ec5 = record->EC5;
    NAD_EC6_Parameter ec6 = record->EC6;
    NAD_EC9_Parameter ec9 = record->EC9;
    bool have_ec2 = false, have_ec3 = false, have_ec5 = false, have_ec6 = false, have_ec9 = false;

    if (Find_Section_Keyword("#EC0", f, nullptr)) {
        bool damaged = false;
        Read_NAD_EC0_Section_Checked(f, &ec0, NAD_READ_FILE_MODE, &damaged);
        if (damaged) {
            report_damaged(name, "Abschnitt #EC0");
            return 0;
        }
    }
    if (Find_Section_Keyword("#EC2", f, nullptr)) {
        if (!Read_NAD_EC2_Section(f, &ec2)) {
            report_damaged(name, "Abschnitt #EC2");
            return 0;
        }
        have_ec2 = true;
    }
    if (Find_Section_Keyword("#EC3", f, nullptr)) {
        if (Read_NAD_EC3_Section(f, &ec3, NAD_READ_FILE_MODE) == 1) {
            report_damaged(name, "Abschnitt #EC3");
            return 0;
        }
        have_ec3 = true;
    }
    if (Find_Section_Keyword("#EC5", f, nullptr)) {
        if (Read_NAD_EC5_Section(f, &ec5, 1) != 0) {
            report_damaged(name, "Abschnitt #EC5");
            return 0;
        }
        have_ec5 = true;
    }
    if (Find_Section_Keyword("#EC6", f, nullptr)) {
        if (!Read_NAD_EC6_Section(f, &ec6)) {
            report_damaged(name, "Abschnitt #EC6");
            return 0;
        }
        have_ec6 = true;
    }
    if (Find_Section_Keyword("#EC9", f, nullptr)) {
        if (!Read_NAD_EC9_Section(f, &ec9)) {
            report_damaged(name, "Abschnitt #EC9");
            return 0;
        }
        have_ec9 = true;
    }

    record->Country = country;
    Copy_String_Fixed(name, record->Name, NAD_NAME_SIZE, 0);
    record->Flag_Word = flag_word;
    record->EC0 = ec0;
    if (have_ec2) record->EC2 = ec2;
    if (have_ec3) record->EC3 = ec3;
    if (have_ec5) record->EC5 = ec5;
    if (have_ec6) record->EC6 = ec6;
    if (have_ec9) record->EC9 = ec9;
    return 1;
}

}  // namespace

int Read_NAD_File(FILE* f, NADRecord* record) { return read_nad_file(f, record, ""); }

int Load_NAD_File(int number, const char* name, NADRecord* record) {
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
    // A damaged file is named once per run, as a missing one is, however
    // often the annex is made active again.
    static std::set<std::string> damaged;
    const std::string label = number != 0 ? std::to_string(number) + ".NAD" : std::string(name);
    g_quiet = damaged.count(path) > 0;
    const int read = read_nad_file(f, record, label.c_str());
    g_quiet = false;
    if (!read) {
        damaged.insert(path);
        std::fclose(f);
        return 0;
    }
    damaged.erase(path);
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
