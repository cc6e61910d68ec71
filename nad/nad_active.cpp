// The active national annex: the one record, the list of selectable
// annexes and the activation rule (see nad_active.h).  The record and the
// list are module state that lives for the whole run.
#include "nad/nad_active.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "kwxlib/kwxmem.h"
#include "kwxlib/msglist.h"
#include "kwxlib/kwxtext.h"
#include "nad/nad_file.h"
#include "nad/nad_ranges.h"
#include "nad/nad_old.h"
#include "nad/nad_paths.h"
#include "nad/nad_programs.h"
#include "nad/nad_select.h"

namespace {

// Holds the one parameter record of the run and fills it from a named annex. The name is looked up
// in g_list, the record is reset to standard values and the annex file is read over them. The
// section getters go through active_record, which loads Deutschland on first use if no name has
// been set. Record, list and name are plain module state without locking, so calls must not run in
// parallel.
const char kStandardName[] = "EC-Standardparameter";
const char kGermanName[] = "Deutschland";
const char kLocalName[] = "lokale Definitionen";
constexpr int kStandardCountry = 19;
constexpr int kGermanCountry = 18;

// Country -1 marks a record that has never been reset; active_record tests for it before handing
// out a section.
NADRecord g_record = [] {
    NADRecord r{};
    r.Country = -1;
    r.User_Defined = -1;
    r.Flag_Word = -1;
    return r;
}();

NADListEntry g_list[NAD_LIST_CAPACITY];
int g_list_count = 0;
char* g_active_name = nullptr;
int g_active_country = kGermanCountry;
bool g_definitions_pending = true;
char g_display_name[160];
bool g_unread = false;  // the active annex's file could not be read
unsigned g_stand_in = 0;  // the sections of its file that were not taken
char g_unread_note[320];
NAD_Warning_Function g_warning = Show_NAD_Missing_Warning;

void set_active_name(const char* name) {
    // The copy is taken before the old name is freed, so name may be the active name itself.
    // Pointers returned earlier by Get_NAD_Name are invalid afterwards.
    char* copy = KWXStrdup(__FILE__, __LINE__, "char", name);
    if (!copy) Abort_Out_Of_Memory();
    KWXFree(__FILE__, __LINE__, "char", g_active_name);
    g_active_name = copy;
}

void add_entry(const char* name, int country, int file_number) {
    char* copy = KWXStrdup(__FILE__, __LINE__, "char", name);
    if (!copy) Abort_Out_Of_Memory();
    g_list[g_list_count++] = {copy, country, file_number};
}

// The reset of the active record, with the one-time reading of the load-table
// definitions.
void reset_active_record() {
    // Read once, ahead of the first reset, because Reset_NAD_Record then initialises the same
    // Lasttabellen member.
    if (g_definitions_pending) Read_NAD_Table_Definitions(&g_record.Lasttabellen);
    Reset_NAD_Record(&g_record);
    g_definitions_pending = false;
}

// Getter step 2: the first use makes "Deutschland" active.
void ensure_active() {
    if (g_active_name) return;
    Load_NAD_List();
    set_active_name(kGermanName);
    Load_Active_NAD();
}

// The full getter rule.
NADRecord* active_record() {
    Load_Installed_Programs();
    ensure_active();
    if (g_record.Country < 0) reset_active_record();
    return &g_record;
}

}  // namespace

void Reset_NAD_Record(NADRecord* r) {
    if (!r) return;
    r->Country = kStandardCountry;
    r->User_Defined = 0;
    r->Flag_Word = 0;
    Copy_String_Fixed("EC-Standard", r->Name, NAD_NAME_SIZE, 0);
    Init_NAD_EC0_Parameter(&r->EC0);
    Init_NAD_Lasttabellen(&r->Lasttabellen);
    Init_NAD_EC2_Parameter(&r->EC2);
    Init_NAD_EC3_Parameter(&r->EC3);
    Init_NAD_EC5_Parameter(&r->EC5);
    Init_NAD_EC6_Parameter(&r->EC6);
    Init_NAD_EC9_Parameter(&r->EC9);
}

const char* Load_NAD_List() {
    Safeguard_Proper_Version();
    if (g_list_count == 0) {
        add_entry(kStandardName, kStandardCountry, 0);
        add_entry(kGermanName, kGermanCountry, 0);
    } else {
        // Entries 0 and 1 are built in and survive a reload; only the names of user annexes are
        // freed. Load_Active_NAD relies on this order and uses index 1 for Deutschland.
        for (int i = 2; i < g_list_count; ++i) {
            KWXFree(__FILE__, __LINE__, "char", g_list[i].Name);
            g_list[i].Name = nullptr;
        }
        g_list_count = 2;
    }

    char path[1024];
    // Without a path for file 1 the function returns null before the default name is set, so
    // callers set the name themselves.
    if (!NAD_User_Annex_File(path, sizeof path, 1)) return nullptr;
    // User files are numbered from 1 without gaps: with files 1, 2 and 4 the search ends at 3, and
    // 4 is not listed.
    for (int n = 1; g_list_count < NAD_LIST_CAPACITY; ++n) {
        if (!NAD_User_Annex_File(path, sizeof path, n)) break;
        FILE* f = std::fopen(path, "r");
        if (!f) break;
        char line[200];
        char name[128] = {};
        int country = 0;
        // The first line is skipped. If country or name cannot be read after it, the entry is
        // still added with the defaults above.
        if (std::fgets(line, sizeof line, f) && std::fscanf(f, "%d", &country) == 1)
            Read_Quoted_String(f, name);
        add_entry(name, country, n);
        std::fclose(f);
    }
    if (!g_active_name) set_active_name(kGermanName);
    return g_active_name;
}

void Set_NAD_Warning_Function(NAD_Warning_Function warning) { g_warning = warning; }

void Set_NAD_Active_Name(const char* name) {
    // Only the name changes; the record keeps its old values until Load_Active_NAD runs.
    if (name) set_active_name(name);
}

int Get_NAD_List_Count() { return g_list_count; }

const NADListEntry* Get_NAD_List_Entry(int index) {
    return index >= 0 && index < g_list_count ? &g_list[index] : nullptr;
}

int Load_Active_NAD() {
    if (g_list_count == 0) Load_NAD_List();
    if (!g_active_name) set_active_name(kGermanName);
    int found = -1;
    for (int i = 0; i < g_list_count; ++i) {
        if (std::strcmp(g_list[i].Name, g_active_name) == 0) {
            found = i;
            break;
        }
    }
    // An unknown name falls back to Deutschland and also replaces g_active_name, which is how
    // Set_NAD notices the miss.
    if (found < 0) {
        set_active_name(kGermanName);
        found = 1;
    }
    const NADListEntry& entry = g_list[found];
    g_active_country = entry.Country;
    const char* data_name = found == 0 ? "Standard" : "Deutschland";
    // The reset comes before the load so that sections the file does not supply hold standard
    // values and nothing from the previous annex.
    reset_active_record();
    const int loaded = Load_NAD_File_Checked(entry.File_Number, data_name, &g_record, &g_stand_in);
    g_unread = loaded == 0;
    // A file that is there but damaged: the results then follow other
    // values than the component chose, and the run ends with a failure
    // status however it ends.
    if (g_stand_in) Note_Calculation_Failure();
    return loaded;
}

int Set_NAD(const char* name) {
    Load_NAD_List();
    if (!name) {
        set_active_name(kGermanName);
        return Load_Active_NAD();
    }
    // The local name is not an annex of its own: Deutschland is loaded for it and no warning is
    // given.
    const bool local = std::strcmp(name, kLocalName) == 0;
    set_active_name(local ? kGermanName : name);
    Load_Active_NAD();
    if (local || std::strcmp(g_active_name, name) == 0) return 0;
    // The requested annex is missing and "Deutschland" is active instead.
    const std::string requested = name, active = g_active_name;
    return g_warning ? g_warning(requested.c_str(), active.c_str()) : 0;
}

const char* Get_NAD_Name() {
    Load_Installed_Programs();
    ensure_active();
    return g_active_name;
}

const char* Get_NAD_Display_Name() {
    const char* name = Get_NAD_Name();
    if (std::strcmp(name, kGermanName) == 0 || std::strcmp(name, kStandardName) == 0)
        std::snprintf(g_display_name, sizeof g_display_name, "%s", name);
    else
        std::snprintf(g_display_name, sizeof g_display_name, "%s (benutzerdefiniert)", name);
    return g_display_name;
}

const char* NAD_Unread_Note() {
    // Fetching the name first forces the load on first use, so the flags tested below are set.
    // g_stand_in has one bit per section; with three sections the full mask would be 8 - 1 = 7.
    const char* name = Get_NAD_Name();
    // A file none of whose sections could be taken counts as not read.
    if (g_unread || g_stand_in == (1u << NAD_SECTION_COUNT) - 1) {
        std::snprintf(g_unread_note, sizeof g_unread_note,
                      "Das nationale Anwendungsdokument \xAE%s\xAF konnte nicht gelesen werden; an seiner Stelle "
                      "gelten die Eurocode-Standardparameter.",
                      name);
        return g_unread_note;
    }
    if (!g_stand_in) return nullptr;
    std::snprintf(g_unread_note, sizeof g_unread_note,
                  "Das nationale Anwendungsdokument \xAE%s\xAF ist fehlerhaft; f\x81r %s gelten an seiner "
                  "Stelle die Eurocode-Standardparameter.",
                  name, NAD_Stand_In_Norms(g_stand_in).c_str());
    return g_unread_note;
}

int Get_NAD_Country() {
    Load_Installed_Programs();
    ensure_active();
    return g_active_country;
}

// The section getters return pointers into the one record: the address stays the same, but the
// contents change when another annex is loaded, and writes through it affect all users.
NAD_EC0_Parameter* Get_NAD_EC0() { return &active_record()->EC0; }
NAD_Lasttabellen* Get_NAD_Lasttabellen() { return &active_record()->Lasttabellen; }
NAD_EC2_Parameter* Get_NAD_EC2() { return &active_record()->EC2; }
NAD_EC3_Parameter* Get_NAD_EC3() { return &active_record()->EC3; }
NAD_EC5_Parameter* Get_NAD_EC5() { return &active_record()->EC5; }
NAD_EC6_Parameter* Get_NAD_EC6() { return &active_record()->EC6; }
NAD_EC9_Parameter* Get_NAD_EC9() { return &active_record()->EC9; }
int Get_NAD_Flag_Word() { return active_record()->Flag_Word; }

int Read_Activ_NADName(FILE* file) {
    char name[128] = {};
    const long at = file ? std::ftell(file) : -1;
    if (file && Find_Section_Keyword("ACTIV_NADNAME", file, nullptr) && Read_Quoted_String(file, name) > 0)
        return Set_NAD(name);
    // Without the entry the reader of the file goes on where it stood.
    if (file && at >= 0) std::fseek(file, at, SEEK_SET);
    // A null file, a missing entry and a name that cannot be read all end with Deutschland active.
    Load_NAD_List();
    set_active_name(kGermanName);
    return Load_Active_NAD();
}

int Write_Activ_NADName(FILE* file) {
    if (!file) return 0;
    // A save before the first use writes Deutschland, because this call makes it active.
    ensure_active();
    std::fprintf(file, "\n\nACTIV_NADNAME\n");
    int r = Write_Quoted_String(file, g_active_name);
    // A nonzero result is passed on at once and skips the closing line break.
    if (r != 0) return r;
    return std::fprintf(file, "\n");
}

int Write_NAD_Block(FILE* file) { return Write_Activ_NADName(file); }
