// The result viewer process: start, bring to the front, end; and the copy of
// the viewer's settings file into the component's work files.
#include "viewer/qxbproc.h"

#include <cstdio>
#include <cstring>

#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/process.h"
#include "viewer/qxbfiles.h"
#include "viewer/qxbwrite.h"

namespace {

// Handle of the started viewer; 0 when none was started or it was found ended.
int32_t viewerProcess = 0;

constexpr int kProcessRuns = 5;

bool viewerRuns() { return viewerProcess > 0 && CheckKWXProcess(viewerProcess, 0) == kProcessRuns; }

const char *programDirectory()
{
    const char *dir = CurOb_Programpath();
    return dir ? dir : "";
}

// Copies "QXBS.INI" of the program directory into the work file of that
// name, in pieces of at most 99 characters as read.  A failure only ends
// the copy.
void copySettingsFile()
{
    char source[600];
    if (std::snprintf(source, sizeof source, "%s/%s", programDirectory(), "QXBS.INI") >= int(sizeof source))
        return;
    FILE *in = std::fopen(source, "r");
    if (!in)
        return;
    QxbWorkWriter out;
    if (out.open("QXBS.INI")) {
        char piece[100];
        bool ok = true;
        while (ok && std::fgets(piece, sizeof piece, in))
            ok = std::fputs(piece, out.file) >= 0;
        out.finish(ok && !std::ferror(in));
    }
    std::fclose(in);
}

} // namespace

int32_t Start_Result_Viewer()
{
    if (viewerProcess > 0) {
        if (CheckKWXProcess(viewerProcess, 0) == kProcessRuns) {
            ShowKWXProcessWindow(viewerProcess, 5);
            return 0;
        }
        viewerProcess = 0;
    }
    if (!Exists_Workfile("SYST.QXB")) {
        if (!Write_Viewer_System_File())
            return 0;
        if (!Write_Viewer_Result_Files())
            return 0;
        if (!Exists_Workfile("QXBS.INI"))
            copySettingsFile();
    }
    char program[600];
    std::snprintf(program, sizeof program, "%s/QXB.EXE", programDirectory());
    const char *argv[] = {program, Get_Workfile_Prefix(), nullptr};
    viewerProcess = KWXSpawnv(2, program, argv);
    if (viewerProcess <= 0)
        KWXReport_Missing_Program("Ergebnisvisualisierung", program);
    return viewerProcess;
}

int32_t Stop_Result_Viewer_For_Calculation()
{
    if (!viewerRuns())
        return 0;
    PrintMessage("%s",
                 "Zur Berechnung der Ergebnisse muss die Ergebnisvisualisierung beendet werden.\n"
                 "Zum Speichern der aktuellen Einstellungen sollte der Visualisierungsprozess\n"
                 "jetzt durch Bet\x84tigen des \"Ende\"-Buttons ordnungsgem\x84\xE1 verlassen werden.");
    TerminateKWXProcess(viewerProcess, 0);
    viewerProcess = 0;
    return 1;
}

int32_t Stop_Result_Viewer()
{
    if (viewerRuns()) {
        TerminateKWXProcess(viewerProcess, 0);
        viewerProcess = 0;
    }
    return 0;
}

int32_t Result_Viewer_Process()
{
    if (viewerRuns())
        return viewerProcess;
    if (viewerProcess > 0)
        viewerProcess = 0;
    return 0;
}

int32_t Show_Result_Viewer()
{
    if (!viewerRuns())
        return 0;
    ShowKWXProcessWindow(viewerProcess, 5);
    return 1;
}
