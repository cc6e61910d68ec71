// Older annex records: the one-time migration of "NADs-EC2.DEF" into
// numbered annex files and the older list that an older component file is
// matched against (see nad_old.h).
#include "nad/nad_old.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "nad/nad_file.h"
#include "nad/nad_paths.h"

namespace {

const char kOldListFile[] = "NADs-EC2.DEF";
const char kStandardName[] = "EC-Standardparameter";
const char kLocalName[] = "lokale Definitionen";
constexpr int kOldNameLength = 25;  // names of the older list file are cut to this
constexpr double kTolerance = 0.0001;

OldNADRecord* g_first = nullptr;
OldNADRecord* g_last = nullptr;
OldNADRecord* g_current = nullptr;
int g_count = 0;
bool g_loaded = false;

bool is_directory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int error_line(int code) { return std::printf("Safeguard_Proper_Version: ERROR %d\n", code); }

// The default load factors: the building part of the EN 1990 defaults.
void default_load_factors(double* factors) {
    NAD_EC0_Parameter ec0;
    Init_NAD_EC0_Parameter(&ec0);
    for (int i = 0; i < 56; ++i) factors[i] = ec0.Wert[1 + i];
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c) {
        factors[56 + 3 * c] = ec0.Wert[NAD_EC0_Building_Psi0(c)];
        factors[57 + 3 * c] = ec0.Wert[NAD_EC0_Building_Psi1(c)];
        factors[58 + 3 * c] = ec0.Wert[NAD_EC0_Building_Psi2(c)];
    }
}

void unlink_record(OldNADRecord* r) {
    if (r->Previous) r->Previous->Next = r->Next; else g_first = r->Next;
    if (r->Next) r->Next->Previous = r->Previous; else g_last = r->Previous;
    if (g_current == r) g_current = nullptr;
    --g_count;
    KWXFree(__FILE__, __LINE__, "OldNADRecord", r);
}

// The country code and the quoted name behind a "#NAD" line: false when
// either is missing.
bool read_block_head(FILE* f, int* country, char* name) {
    if (std::fscanf(f, " %d", country) != 1) return false;
    return Read_Quoted_String(f, name) > 0;
}

// The three parameter sets of a block; false when one of them is damaged
// (a set whose keyword line the block lacks keeps its defaults).
bool read_block_sets(FILE* f, NAD_EC2_Parameter* ec2, NAD_EC3_Parameter* ec3, NAD_EC5_Parameter* ec5) {
    if (!Read_NAD_EC2_Section(f, ec2)) return false;
    if (Read_NAD_EC3_Section(f, ec3, NAD_READ_KEYWORD_MODE) == 1) return false;
    return Read_NAD_EC5_Section(f, ec5, NAD_READ_KEYWORD_MODE) == 0;
}

void report_damaged_block(const char* name) {
    char line1[160];
    std::snprintf(line1, sizeof line1, "Das Anwendungsdokument \xAE%s\xAF der Datei %s", name && *name ? name : "?",
                  kOldListFile);
    const char* lines[] = {line1, "ist fehlerhaft und wird nicht \x81" "bernommen."};
    KWX_Message_Box(lines, 2);
}

bool starts_block(const char* line) { return std::strncmp(line, "#NAD", 4) == 0; }

bool equal_factors(const double* a, const double* b) {
    for (int i = 0; i < NAD_OLD_LOAD_FACTORS; ++i)
        if (!(std::fabs(a[i] - b[i]) <= kTolerance)) return false;
    return true;
}

bool matches(const OldNADRecord* old, const OldNADRecord* read) {
    if ((old->EC2.Flag_Word && read->EC2.Flag_Word) || (old->EC3.Flag_Word && read->EC3.Flag_Word) ||
        (old->EC5.Flag_Word && read->EC5.Flag_Word))
        return true;
    return Compare_NAD_EC2(&old->EC2, &read->EC2) == 0 && Compare_NAD_EC3(&old->EC3, &read->EC3) == 0 &&
           Compare_NAD_EC5(&old->EC5, &read->EC5) == 0 && equal_factors(old->Lastfaktoren, read->Lastfaktoren);
}

}  // namespace

int Safeguard_Proper_Version() {
    char folder[1024], list[1024];
    if (!NAD_User_File(folder, sizeof folder, "NADS") || !NAD_User_File(list, sizeof list, kOldListFile))
        return error_line(1);
    if (is_directory(folder)) return 0;
    if (mkdir(folder, 0777) != 0) return error_line(2);
    if (!is_directory(folder)) return error_line(3);
    FILE* f = std::fopen(list, "r");
    if (!f) return 0;
    static NADRecord work;  // large; one at a time
    int number = 0;
    char line[300];
    while (std::fgets(line, sizeof line, f)) {
        if (!starts_block(line)) continue;
        work = NADRecord{};
        Init_NAD_EC0_Parameter(&work.EC0);
        Init_NAD_EC2_Parameter(&work.EC2);
        Init_NAD_EC3_Parameter(&work.EC3);
        Init_NAD_EC5_Parameter(&work.EC5);
        Init_NAD_EC6_Parameter(&work.EC6);
        Init_NAD_EC9_Parameter(&work.EC9);
        char name[128] = {};
        bool damaged = !read_block_head(f, &work.Country, name);
        damaged = damaged || !read_block_sets(f, &work.EC2, &work.EC3, &work.EC5);
        bool ec0_damaged = false;
        if (!damaged) Read_NAD_EC0_Section_Checked(f, &work.EC0, NAD_READ_KEYWORD_MODE, &ec0_damaged);
        if (damaged || ec0_damaged) {
            report_damaged_block(name);
            continue;
        }
        Copy_String_Fixed(name, work.Name, NAD_NAME_SIZE, 0);
        work.Flag_Word = 0;
        Save_NAD_File(++number, &work);
    }
    std::fclose(f);
    return 0;
}

OldNADRecord* New_Old_NAD_Record() {
    auto* r = static_cast<OldNADRecord*>(KWXMalloc(__FILE__, __LINE__, "OldNADRecord", sizeof(OldNADRecord)));
    if (!r) return nullptr;
    std::memset(r, 0, sizeof *r);
    r->Country = 19;
    r->Kind = 1;
    Copy_String_Fixed(kStandardName, r->Name, NAD_OLD_NAME_SIZE, 0);
    Init_NAD_EC2_Parameter(&r->EC2);
    Init_NAD_EC3_Parameter(&r->EC3);
    Init_NAD_EC5_Parameter(&r->EC5);
    default_load_factors(r->Lastfaktoren);
    r->Previous = g_last;
    if (g_last) g_last->Next = r; else g_first = r;
    g_last = r;
    g_current = r;
    ++g_count;
    return r;
}

int Read_Old_Lastfaktoren(FILE* f, double* factors) {
    if (!f || !factors) return 0;
    char word[32] = {};
    if (std::fscanf(f, "%31s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) return 0;
    int version = 0;
    int r = std::fscanf(f, "%d", &version);
    if (r != 1) return r;
    const int pairs = version > 0 ? 28 : 7;
    for (int i = 0; i < 2 * pairs; ++i)
        if ((r = std::fscanf(f, "%lf", &factors[i])) != 1) return r;
    for (int i = 56; i < NAD_OLD_LOAD_FACTORS; ++i)
        if ((r = std::fscanf(f, "%lf", &factors[i])) != 1) return r;
    return r;
}

OldNADRecord* Load_Old_NAD_List() {
    Free_Old_NAD_List();
    OldNADRecord* builtin = New_Old_NAD_Record();
    if (builtin) builtin->Kind = 0;
    char list[1024];
    FILE* f = builtin && NAD_User_File(list, sizeof list, kOldListFile) ? std::fopen(list, "r") : nullptr;
    if (f) {
        char line[200];
        while (std::fgets(line, sizeof line, f)) {
            if (!starts_block(line)) continue;
            OldNADRecord* r = New_Old_NAD_Record();
            if (!r) break;
            char name[128] = {};
            bool whole = read_block_head(f, &r->Country, name);
            Copy_String_Fixed(name, r->Name, kOldNameLength + 1, 0);
            whole = whole && read_block_sets(f, &r->EC2, &r->EC3, &r->EC5);
            whole = whole && Read_Old_Lastfaktoren(f, r->Lastfaktoren) == 1;
            // A damaged block was left out of the migration; it matches nothing.
            if (!whole) unlink_record(r);
        }
        std::fclose(f);
    }
    OldNADRecord* german = nullptr;
    for (OldNADRecord* r = g_first; r; r = r->Next)
        if (r->Country == 18) {
            german = r;
            break;
        }
    g_current = german ? german : g_first;
    g_loaded = true;
    return german;
}

int Read_Old_NAD_Record(FILE* f) {
    OldNADRecord* r = New_Old_NAD_Record();
    if (!r) return 1;
    r->Country = 17;
    r->Kind = 2;
    Copy_String_Fixed(kLocalName, r->Name, NAD_OLD_NAME_SIZE, 0);
    read_block_sets(f, &r->EC2, &r->EC3, &r->EC5);
    Read_Old_Lastfaktoren(f, r->Lastfaktoren);
    for (OldNADRecord* old = g_first; old && old != r; old = old->Next) {
        if (matches(old, r)) {
            unlink_record(r);
            g_current = old;
            return 1;
        }
    }
    g_current = r;
    return 1;
}

int Read_Activ_NAD_EC2(FILE* f) {
    if (!g_loaded) Load_Old_NAD_List();
    if (!f) return 0;
    // Without the block the reader goes on where it stood.
    const long at = std::ftell(f);
    if (!Find_Section_Keyword("ACTIV_NAD_EC2", f, nullptr)) {
        if (at >= 0) std::fseek(f, at, SEEK_SET);
        return 0;
    }
    return Read_Old_NAD_Record(f);
}

int Read_Activ_NAD_EC2_Block(FILE* f) { return Read_Activ_NAD_EC2(f); }

const char* Get_NAD_EC2_Name() { return g_current ? g_current->Name : "*** unbekannt ***"; }

void Free_Old_NAD_List() {
    while (g_first) unlink_record(g_first);
    g_current = nullptr;
    g_loaded = false;
}
