// Printing and viewing output lists: transcript, a kept copy, the list
// renderer, and the page viewer sheet in a window.
#include "platform/ui_runtime/output.h"

#include <errno.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/joxview/jox_devices.h"
#include "platform/joxview/jox_fonts.h"
#include "platform/joxview/jox_render.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

namespace {

std::vector<std::string> g_pages;   // PNG pages of the last view
std::string g_print_error;          // why the last print wrote no file
std::string g_missing_fonts;        // the faces the last print went without

// The page header names the component by its base name (else the last part
// of the work-file prefix) and the project by the current object's
// identification; pictures resolve through FONT and the program directory.
void Set_Page_Info(const char* prefix)
{
    joxview::PageInfo info;
    const char* base = CurOb_Basicname();
    std::string p = prefix ? prefix : "";
    const size_t cut = p.find_last_of('/');
    info.component = base && *base ? base : (cut == std::string::npos ? p : p.substr(cut + 1));
    const char* ident = CurOb_Identification();
    if (ident) info.project = ident;
    const char* font = std::getenv("FONT");
    if (font) info.fontDir = KWXNativePath(font);
    const char* exec = CurOb_Programpath();
    if (exec) info.execDir = KWXNativePath(exec);
    joxview::setPageInfo(info);
}

// A PDF set without the list's faces is said at once on stderr (and in the
// transcript); the caller names it where the print is reported.
void Note_Missing_Fonts(const std::string& pdf)
{
    g_missing_fonts.clear();
    for (const std::string& face : joxview::missingListFonts())
        g_missing_fonts += (g_missing_fonts.empty() ? "" : ", ") + face;
    if (g_missing_fonts.empty()) return;
    Transcript_Printf("output", "fonts missing: %s", g_missing_fonts.c_str());
    std::fprintf(stderr,
                 "%s: Die PDF-Datei %s ist ohne ihre Schriften gedruckt (nicht vorhanden: %s): die Texte stehen "
                 "in einer Ersatzschrift oder fehlen, die Spalten der Tabellen halten nicht\n",
                 program_invocation_short_name, pdf.c_str(), g_missing_fonts.c_str());
    std::fflush(stderr);
}

int Default_Renderer(const char* list, int kind, const char* stem, const char* prefix)
{
    Set_Page_Info(prefix);
    joxview::RenderResult r = kind == 0 ? joxview::renderListToPdf(list, prefix, std::string(stem) + ".pdf")
                                        : joxview::renderListToPng(list, prefix, stem);
    if (!r.firstError.empty()) Transcript_Printf("output", "list error %s", r.firstError.c_str());
    if (!r.writeError.empty()) Transcript_Printf("output", "cannot write %s.%s", stem, kind == 0 ? "pdf" : "png");
    if (kind == 0) g_print_error = r.writeError;
    if (kind == 0 && r.pages > 0) Note_Missing_Fonts(std::string(stem) + ".pdf");
    for (const std::string& f : r.files) Transcript_Printf("output", "wrote %s", f.c_str());
    if (kind == 1) g_pages = r.files;
    return r.pages;
}

JOX_RendererFct g_renderer = Default_Renderer;

std::string Stem(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path.substr(0, dot);
    return path;
}

std::string View_Prefix(const std::string& path)
{
    const std::string tail = "VIEW.JOX";
    if (path.size() >= tail.size()) {
        std::string end = path.substr(path.size() - tail.size());
        for (char& c : end) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (end == tail) return path.substr(0, path.size() - tail.size());
    }
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string g_printed;   // the PDF of the last print

int Hand_On(const char* list, int kind, const std::string& prefix)
{
    g_print_error.clear();
    if (kind == 0) g_missing_fonts.clear();
    if (!list || !*list) return 0;
    std::string path = KWXNativePath(list);
    // A printed list stays where it is; a viewed one is deleted by the
    // program right after the call, so the viewer keeps a copy.
    if (kind == 0 ? access(path.c_str(), R_OK) != 0 : !KWXCopyFile(path.c_str(), (path + ".view").c_str(), 0)) {
        Transcript_Printf("output", "cannot read %s", list);
        return 0;
    }
    g_pages.clear();
    const int pages = g_renderer(path.c_str(), kind, Stem(path).c_str(), prefix.c_str());
    if (kind == 0) g_printed = pages > 0 ? Stem(path) + ".pdf" : std::string();
    return pages > 0 ? 1 : 0;
}

// A page image as the picture calls take it: they look for a name without a
// path of its own in the program directory, so a page beside a component
// given relative to the current directory is named from there.
std::string Picture_Path(const std::string& file)
{
    if (file.empty() || file[0] == '/') return file;
    return "./" + file;
}

// Shows pages in a sheet with page buttons, until it is closed; page(i)
// answers the image of page i (empty when it cannot be had).
void Show_Pages(const char* title, int count, const std::function<std::string(int)>& page_file)
{
    if (count <= 0 || KWXUI_Source_Kind() != 2) return;
    const int back = 1, next = 2, close = 3, key = 4, wheel = 5;
    int page = 0;
    while (true) {
        int w = NPIXEL_X, h = NPIXEL_Y;
        Define_Prop_Sheet(0, 0, w - 1, h - 1, 1, 1, title ? title : "", 8, 1);
        Add_Single_Button_to_PS(10, h - 40, page > 0 ? 1 : -1, back, "Zur\x81" "ck", nullptr, 0);
        Add_Single_Button_to_PS(110, h - 40, page + 1 < count ? 1 : -1, next, "Weiter", nullptr, 0);
        Add_Single_Button_to_PS(210, h - 40, 1, close, "Schlie\xE1" "en", nullptr, 0);
        // Page Up and Page Down, the arrows left and right and the wheel
        // turn the pages, Esc closes
        Set_Keyboard_Event_to_PS(key);
        Set_Wheel_Event_to_PS(wheel);
        Set_Windows_Break_Button(close);
        Activate_Prop_Sheet();
        const std::string file = Picture_Path(page_file(page));
        int pw = 0, ph = 0;
        if (!file.empty() && KWXPictureSize(file.c_str(), &pw, &ph) && pw > 0 && ph > 0) {
            int avail = h - 90;
            int dw = pw * avail / ph;
            pxDrawDIB(file.c_str(), (w - dw) / 2, 35, (w - dw) / 2 + dw - 1, 35 + avail - 1);
            pxFlsh();
        }
        Transcript_Printf("view", "page %d of %d", page + 1, count);
        const int wheel_before = M_SCROLL;
        int code = Edit_Prop_Sheet();
        Undefine_Prop_Sheet();
        if (code == key) {
            const int k = getkey();
            if (k == 329 || k == 331) code = back;
            else if (k == 337 || k == 333) code = next;
            else if (k != 27) continue;
        }
        if (code == wheel) {
            // a step away from the user turns back, one towards the user on
            const int steps = M_SCROLL - wheel_before;
            if (steps > 0) code = back;
            else if (steps < 0) code = next;
            else continue;
        }
        if (code == back && page > 0) --page;
        else if (code == next && page + 1 < count) ++page;
        else break;
    }
}

// The page images the window's viewer has drawn and not yet removed.
std::vector<std::string> g_shown;

int Remove_Shown_Pages_Counted()
{
    int removed = 0;
    for (const std::string& f : g_shown)
        if (!f.empty() && std::remove(f.c_str()) == 0) ++removed;
    g_shown.clear();
    return removed;
}

void Remove_Shown_Pages() { Remove_Shown_Pages_Counted(); }

// The viewer in a window: a note while the list is laid out, then the
// first page at once; every other page is drawn when it is turned to, and
// the page images go when the viewer closes.
int View_In_Window(const char* title, const std::string& path, const std::string& prefix)
{
    Set_Page_Info(prefix.c_str());
    Init_Message();
    Set_Message_Title(title ? title : "");
    Fill_Message("Die Seiten der Ausgabeliste werden vorbereitet ...");
    Show_Message();
    const joxview::PagedList pages(path, prefix);
    Quit_Message();
    if (!pages.firstError().empty()) Transcript_Printf("output", "list error %s", pages.firstError().c_str());
    const int count = pages.pageCount();
    if (count <= 0) return 0;
    Transcript_Printf("view", "%d pages", count);
    const std::string stem = Stem(path);
    std::vector<std::string>& written = g_shown;
    written.assign(static_cast<size_t>(count), std::string());
    // The program may end while the viewer is open (a signal): its images
    // go then as well.
    static const bool at_exit = std::atexit(Remove_Shown_Pages) == 0;
    (void)at_exit;
    Show_Pages(title, count, [&](int i) {
        std::string& file = written[size_t(i)];
        if (file.empty()) {
            const std::string name = joxview::pngPageName(stem, i);
            if (pages.writePng(i, name)) {
                file = name;
                Transcript_Printf("output", "wrote %s", name.c_str());
            }
        }
        return file;
    });
    const int removed = Remove_Shown_Pages_Counted();
    Transcript_Printf("view", "closed, %d page images removed", removed);
    return 1;
}

}  // namespace

const char* Quick_JOX_Printed_File() { return g_printed.empty() ? nullptr : g_printed.c_str(); }
const char* Quick_JOX_Print_Error() { return g_print_error.c_str(); }
const char* Quick_JOX_Missing_Fonts() { return g_missing_fonts.c_str(); }

void Set_Quick_JOX_Renderer(JOX_RendererFct renderer) { g_renderer = renderer ? renderer : Default_Renderer; }

int Quick_JOX_Print(const char* prefix, const char* list)
{
    Transcript_Printf("print", "%s (%s)", list ? list : "", prefix ? prefix : "");
    return Hand_On(list, 0, prefix ? KWXNativePath(prefix) : std::string());
}

int Quick_JOX_View(const char* title, const char* list)
{
    Transcript_Printf("view", "%s (%s)", list ? list : "", title ? title : "");
    const std::string prefix = list ? View_Prefix(KWXNativePath(list)) : std::string();
    // In a window the runtime's own viewer shows the pages as they are
    // drawn; a script run (and another renderer) gets every page as a file.
    if (KWXUI_Source_Kind() == 2 && g_renderer == Default_Renderer && list && *list) {
        const std::string path = KWXNativePath(list);
        // The viewer reads the list before it returns: no copy is kept.
        if (access(path.c_str(), R_OK) != 0) {
            Transcript_Printf("output", "cannot read %s", list);
            return 0;
        }
        return View_In_Window(title, path, prefix);
    }
    const int ok = Hand_On(list, 1, prefix);
    if (ok) Show_Pages(title, int(g_pages.size()), [](int i) { return g_pages[size_t(i)]; });
    return ok;
}

int Quick_JOX_Print_ID(const char* title, const char* list, int /*reserved*/, int /*flags*/, int deviceId)
{
    const JoxDevice* d = JOX_Find_Device(deviceId);
    if (!d) {
        Transcript_Printf("print", "%s (%s) device %d missing", list ? list : "", title ? title : "", deviceId);
        return 0;
    }
    if (d->type == 1) return Quick_JOX_View(title, list);
    Transcript_Printf("print", "%s (%s) on %s", list ? list : "", title ? title : "", d->name);
    std::string path = list ? KWXNativePath(list) : std::string();
    return Hand_On(list, 0, View_Prefix(path));
}
