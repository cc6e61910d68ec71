// startup.cpp - from the command line to the loaded component.
#include "app/startup.h"

#include <sys/stat.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/checkrun/lkom_generation.h"
#include "app/component_lock.h"
#include "app/input/input_file.h"
#include "app/main_window.h"
#include "app/options/global_options.h"
#include "app/window/palette.h"
#include "app/screen_layout.h"
#include "app/wizard/setup_wizard.h"
#include "app/window/shell_state.h"
#include "app/ui_hooks.h"
#include "brellib/system/system0.h"
#include "graftool/qujoxprn.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/qimport.h"
#include "kwxlib/kwxmem.h"
#include "kwxlib/workfile.h"
#include "objlib/strhelp.h"
#include "platform/cp850.h"
#include "platform/input_read.h"
#include "platform/own_file.h"
#include "platform/process/worker_mode.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/signal_end.h"
#include "platform/ui_runtime/transcript.h"

namespace {

EnvironmentPaths g_paths = {nullptr, nullptr, nullptr, nullptr};
std::string g_private, g_data, g_exec, g_temp;

// The program's version, printed by --version.
constexpr const char kVersion[] = "1.0";

// A start-up failure on standard error as one line of UTF-8 (the message
// box, where there is one, shows the same CP850 text).
void Report_To_Stderr(const std::string& cp850) {
    std::string line = Cp850_To_Utf8(cp850);
    for (char& c : line)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "brel: %s\n", line.c_str());
    std::fflush(stderr);
}

// The text of a message box for the start-up failure, also on stderr (a
// box that no window shows goes there by itself).
void Start_Failure(const std::string& cp850) {
    if (KWXUI_Source_Kind() == 2) Report_To_Stderr(cp850);
    PrintMessage("%s", cp850.c_str());
}

// The input file's stream while the reader parses it: a signal may end the
// program in the middle, and then the bytes held behind it go first.
FILE* g_input_being_read = nullptr;

// A signal that ends the program: a calculation under way is cut off as
// on a lack of memory; its worker processes end with the program.  A save
// cut off leaves none of its temporaries (the files it replaces stay).
void On_Signal_End(int) {
    if (g_input_being_read) {
        std::fclose(g_input_being_read);
        g_input_being_read = nullptr;
    }
    End_Calculation_Under_Way();
    Remove_Own_Temporaries();
}

void Print_Help(const char* program) {
    std::printf("usage: %s Bauteilkennung\n", program);
    // Every setting the program reads from its environment.
    const char* const lines[] = {
        "",
        "Bauteilkennung: Ordner und Namensanfang der Dateien eines Bauteils,",
        "  z. B. bauteile/B0001 f\x81r die Eingabedatei bauteile/B0001-.INP.",
        "  Fehlt die Eingabedatei, richtet der Assistent \"Bauteil einrichten\" sie ein.",
        "",
        "Umgebung (Ordner):",
        "  DATA           Daten: Profiltabellen, Nachweistypen, Beiwerte",
        "  EXEC           Programm: Vorlagen, Formate, Velmarit",
        "  TEMP           tempor\x84re Dateien (ohne TEMP: TMPDIR, dann /tmp)",
        "  DRAM           Benutzerdaten: Nationale Anh\x84nge, Einstellungen",
        "  HOME           Schl\x81sseldateien, Bauteile der Umgebung (HOME/ROOT)",
        "  FONT           Schriften der Druckliste",
        "Umgebung (Bedienung):",
        "  KWX_SCREEN     Bildschirmgr\x94\341e BREITExH\x99HE, 320x200 bis 8192x8192; ohne sie",  // \341: \xE1 (sharp s)
        "                 oder mit einem anderen Wert 1280x1024 (unter 800x580 ist die Knopfleiste",
        "                 abgeschnitten)",
        "  KWX_UI_SCRIPT  Ablaufdatei, die das Programm statt eines Fensters bedient",
        "  KWX_UI_LOG     Datei f\x81r das Protokoll der Bedienung",
        "  KWX_UI_LOG_CLOCK  mit Zeitangabe in jeder Zeile des Protokolls",
        "  DISPLAY, WAYLAND_DISPLAY  der Bildschirm des Fensters",
        "  BREL_WORKERS   Zahl der Rechenprozesse neben dem Programm, 0 bis 7",
        "  MENUE.CI, BUTTON.CI, SHADOW.CI, SUNNY.CI, DARK.CI, MENUE.SPACE, MENUE.FONT",
        "                 Farben, Abst\x84nde und Schrift der Bl\x84tter (auch mit _ statt .)",
        "Umgebung (aktuelles Objekt der KWX-Umgebung):",
        "  KWX_CUROB_BASICNAME, KWX_CUROB_IDENTIFICATION, KWX_CUROB_OBJECT_ID,",
        "  KWX_CUROB_APPLICATION, KWX_CUROB_FILE, KWX_CUROB_ROOTPATH (sonst HOME),",
        "  KWX_CUROB_PROGRAMPATH (sonst EXEC), KWX_CUROB_DATAPATH (sonst DATA),",
        "  KWX_CUROB_FILERNAME, KWX_CUROB_SUFFIXNAME, KWX_CUROB_PROGRAMNAME,",
        "  KWX_CUROB_PROGRAMSTRING, KWX_CUROB_VERSIONSTRING, KWX_USER_<Name>",
        "",
        "  --help     diese Hilfe",
        "  --version  die Version des Programms",
    };
    for (const char* l : lines) std::printf("%s\n", Cp850_To_Utf8(l).c_str());
}

bool Is_Folder(const char* path) {
    struct stat st;
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// A setting that names no existing folder counts as not set.
bool Take(const char* value, std::string& into, const char*& field) {
    if (!value || !*value || !Is_Folder(value)) return false;
    into = value;
    field = into.c_str();
    return true;
}

// Whether the file is there, readable or not: an unreadable input file (no
// permission, a link that leads nowhere readable) is a read error of that
// file, not a missing one.
bool Exists(const char* path) {
    struct stat st;
    if (::stat(path, &st) == 0) return !S_ISDIR(st.st_mode);
    return errno != ENOENT && errno != ENOTDIR;
}

}  // namespace

const EnvironmentPaths& Environment_Paths() { return g_paths; }

// Why a directory setting was not taken, in the words of the message.
static std::string Not_Taken(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::string(name) + " ist nicht gesetzt";
    return std::string(name) + "=" + Utf8_To_Cp850(value) + " nennt keinen Ordner";
}

int Check_Environment_Paths() {
    // The private data path is KWX_CUROB_DATAPATH, or DATA without it.
    std::string why;
    if (!Take(CurOb_Privat_Datapath(), g_private, g_paths.private_data))
        why = Not_Taken(std::getenv("KWX_CUROB_DATAPATH") ? "KWX_CUROB_DATAPATH" : "DATA");
    else if (!Take(std::getenv("DATA"), g_data, g_paths.data))
        why = Not_Taken("DATA");
    else if (!Take(std::getenv("EXEC"), g_exec, g_paths.exec))
        why = Not_Taken("EXEC");
    else if (!Take(std::getenv("TEMP"), g_temp, g_paths.temp))
        why = Not_Taken("TEMP");
    else
        return 0;
    if (KWXUI_Source_Kind() == 2)
        Report_To_Stderr(("ABBRUCH: KWX ist nicht korrekt installiert (DATA, EXEC oder/und TEMP unbekannt) " + why).c_str());
    Init_Message();
    Fill_Message("ABBRUCH");
    Fill_Message("KWX ist nicht korrekt installiert");
    Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
    Fill_Message(why.c_str());
    Draw_Message();
    return 1;
}

int Init_Application_State() {
    if (Check_Environment_Paths() != 0) return 1;
    Reset_Shell_State(NPIXEL_X, NPIXEL_Y);
    Free_All_Sections();
    // The design code and every option start as before any file is read.
    Reset_Global_Options();
    Init_Application();
    // Without the profile table, or with one that is cut or damaged, a named
    // cross-section may not be looked up; the component's records then keep
    // their stored values, and no check is made on a profile the table
    // cannot give.
    std::string table_fault;
    if (Profil_Table_Fault(&table_fault) != PROFIL_FOUND) PrintMessage("%s", table_fault.c_str());
    Append_Helpfile("EINWNCHW.HLP");
    return 0;
}

namespace {

// The component's files that the start reads, beside the input file: the
// stored print and screen selections (and the store of the imported
// sections that the start reads).
const char* const kStartFiles[] = {"S000.PSL", "Y000.PSL", "OBJ.PSL", "L000.PSL", "X000.PSL"};

// A name of the component that stands for no regular file within the bound
// (a folder, a pipe, a device, a file far too large) is refused before
// anything is read: the start would wait on it, read it without end or
// take it for a missing file.
bool Start_Files_Readable(const char* input) {
    std::vector<std::string> names = {input};
    char path[KWX_MAX_PATH + 1];
    for (const char* name : kStartFiles)
        if (Make_Workfile_Name(path, name, sizeof path)) names.push_back(path);
    names.push_back(Get_Imported_Section_Store_To_Read(-1));
    for (const std::string& name : names) {
        const InputKind kind = Input_File_Kind(name.c_str());
        if (kind == InputKind::Regular || kind == InputKind::Missing || kind == InputKind::Unreadable) continue;
        Start_Failure(std::string(name == input ? "Die Eingabedatei\n" : "Die Datei\n") + name + "\n" +
                      Input_Kind_Text(kind) + " und wird nicht gelesen !!!");
        return false;
    }
    return true;
}

}  // namespace

int Load_Input_File() {
    // What a killed session left is removed only by the instance that holds
    // the component: anything else may be another instance's work.
    if (Component_Lock_Held()) {
        Remove_Stale_Input_Temp();
        Remove_Interrupted_Calculation_Files();
    }
    char own[KWX_MAX_PATH + 1];
    if (!Make_Workfile_Name(own, "-.INP", sizeof own)) {
        Start_Failure(std::string("Die Bauteilkennung\n") + Get_Workfile_Prefix() + "\nist zu lang !!!");
        return 0;
    }
    if (!Start_Files_Readable(own)) return 0;
    std::string name = own;
    if (!Exists(name.c_str()) && !Setup_New_Component()) {
        // Without a wizard result the program's default input is read.
        const char* def = Shell_State().default_input_name;
        const char* dir = CurOb_Programpath();
        if (def && dir) name = std::string(dir) + "/" + def;
    }
    if (!Exists(name.c_str())) {
        Start_Failure("Die Eingabedatei\n" + name + "\nexistiert nicht !!!");
        return 0;
    }
    // The file is read whole, within the bound and without waiting; a
    // signal meanwhile ends the program here.
    InputKind kind = InputKind::Unreadable;
    FILE* f = Open_Input_File(name.c_str(), &kind);
    if (f && KWXUI_Signal_Arrived()) {
        // The program ends here: the bytes held behind the stream go first.
        std::fclose(f);
        f = nullptr;
    }
    KWXUI_End_On_Signal();
    if (!f) {
        Report_To_Stderr("Lesefehler: die Eingabedatei " + name + " " + Input_Kind_Text(kind));
        Report_Read_Error(nullptr);
        return 0;
    }
    g_input_being_read = f;
    const int write_failures = Lkom_Work_File_Write_Failures();
    int failed = Read_Input_File(f);
    g_input_being_read = nullptr;
    std::fclose(f);
    KWXUI_End_On_Signal();
    // A work file the reading needs that could not be written (a full
    // disk) was named: the start ends without a further word of the input.
    if (Lkom_Work_File_Write_Failures() != write_failures) return 0;
    if (failed) {
        Report_To_Stderr("Lesefehler in der Eingabedatei " + name);
        Report_Read_Error(nullptr);
        return 0;
    }
    return 1;
}

void On_Window_Resize(int width, int height) {
    Shell_State().relayout = 1;
    NPIXEL_X = width;
    NPIXEL_Y = height;
    Set_Prop_Sheet_ReturnFlag();
}

int On_Close_Request() {
    Init_Message();
    Fill_Message("      Ende der Eingabe ");
    Fill_Message("       ohne vorherige  ");
    Fill_Message("        Datensicherung?");
    Set_Message_Symbol(2, 1, 5, 5);
    return Answer_is_Yes(1) ? 0x8000 : 0;
}

int Program_Start(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: %s Bauteilkennung\n", argv[0]);
        return 0;
    }
    // Options are answered before anything is set up; an identifier never
    // starts with a dash, so any other option is refused.
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        Print_Help(argv[0]);
        return 0;
    }
    if (first == "--version") {
        std::printf("brel %s\n", kVersion);
        return 0;
    }
    if (first[0] == '-') {
        Report_To_Stderr("unbekannte Option " + first + " (brel --help zeigt den Aufruf)");
        return 2;
    }
    // SIGTERM, SIGHUP and SIGINT end the program at the next look for
    // input, without a question; a pipe whose reader has gone ends nothing.
    KWXUI_Install_Signal_End(On_Signal_End);
    // Memory that runs out from here on ends the program with its message
    // (the calculation adds its clean-up).
    Install_Out_Of_Memory_End(nullptr);
    // A worker count that is not taken is said once, on the terminal and
    // in the transcript; the calculation then takes the default.
    if (const char* rejected = Rejected_Worker_Setting_Text()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], rejected);
        Transcript_Line("setting", rejected);
    }
    Set_Workfile_Prefix(argv[1]);
    Set_Workfile_Name_Function(Make_Workfile_Name);
    // The runtime writes through the program's stream functions, and the
    // mouse wheel scrolls.
    Init_Runtime_Stdio();
    Install_KWX_UI_Hooks();
    KWXSetSizeFct(On_Window_Resize);
    KWXSetCloseFct(On_Close_Request);
    Init_Grafik_Mode();
    Init_RFont();
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Prop_Sheets();
    Setup_Palette();
    // Every name of the component is its identifier and a name of the
    // program's: an identifier that leaves no room for the longest of them
    // is refused before anything is written.
    const int longest_identifier = KWX_MAX_PATH - Longest_Workfile_Name();
    if (std::strlen(argv[1]) > static_cast<size_t>(longest_identifier)) {
        Start_Failure(std::string("Die Bauteilkennung\n") + argv[1] + "\nist zu lang !!!\n" +
                      std::to_string(std::strlen(argv[1])) + " Zeichen, h\x94" "chstens " +
                      std::to_string(longest_identifier) + " (Pfade der Dateien bis " +
                      std::to_string(KWX_MAX_PATH) + " Zeichen)");
        return 1;
    }
    // The component's files live in the folder its identifier names.
    const size_t slash = first.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : first.substr(0, slash);
    if (!Is_Folder(folder.c_str())) {
        Start_Failure("Der Ordner\n" + folder + "\ndes Bauteils existiert nicht !!!");
        return 1;
    }
    // A broken installation ends the program before the component is
    // locked, so that it leaves no file behind.
    if (Check_Environment_Paths() != 0) return 1;
    // Without a window and without a script nobody could answer: the
    // program would wait for input that never comes.
    if (KWXUI_Source_Kind() == 0) {
        Report_To_Stderr("Kein Fenster: kein Bildschirm zu \x94" "ffnen (DISPLAY) und kein UI-Skript "
                         "angegeben (KWX_UI_SCRIPT)");
        return 1;
    }
    // A component open in another instance is left alone: this one ends
    // before it touches any of its files.
    const ComponentLock lock = Lock_Component();
    if (lock == ComponentLock::InUse) {
        const std::string holder = Component_Lock_Holder();
        if (holder.empty())
            PrintMessage("Das Bauteil\n%s\nwird bereits von einem anderen Programm\nbearbeitet !!!", argv[1]);
        else
            PrintMessage("Das Bauteil\n%s\nwird bereits von einem anderen Programm\nbearbeitet (%s) !!!", argv[1],
                         holder.c_str());
        return 1;
    }
    // Nor does one whose lock cannot be taken: a second instance could not
    // be kept out.
    if (lock == ComponentLock::Refused) {
        PrintMessage("Das Bauteil\n%s\nkann nicht gesperrt werden:\n%s !!!", argv[1], Component_Lock_Refusal());
        return 1;
    }
    // The application's settings, with the pick types of the drawn system
    // (registered with the selection hooks).
    if (Init_Application_State() != 0) return 1;
    KWXUI_End_On_Signal();
    if (!Load_Input_File()) return 1;
    // The start's reads are done: from here on a read or write under way
    // when a signal arrives is finished, and the signal is acted on at the
    // next look for input.
    KWXUI_Signal_Restarts_Calls();
    // The window names the component: its base name from the environment,
    // else the last part of its identifier.
    const char* base = CurOb_Basicname();
    const std::string title = "brel - " + (base && *base ? std::string(base) : first.substr(slash + 1));
    KWXSetFrameTitle(title.c_str());
    // The object tree is built by the main window's first turn.
    do {
        Compute_Screen_Layout();
        Run_Main_Window();
    } while (Shell_State().relayout);
    return 0;
}
