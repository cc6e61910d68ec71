// save_input.cpp - saving the component: the input file is written to a
// temporary file beside it and renamed over the old one only when the whole
// file was written and flushed to the disk, so the user's file is never left
// half-written.  A temporary file left by a save that was killed is removed
// when the program starts and before every save.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/calc/calc_driver.h"
#include "app/input/input_file.h"
#include "app/outlist/outlist_print.h"
#include "app/window/shell_state.h"
#include "brellib/drawing/drawsys.h"
#include "kwxlib/history.h"
#include "kwxlib/workfile.h"

namespace {
const char kInputName[] = "-.INP";
const char kInputTemp[] = "-.INP.TMP";
}  // namespace

// Only a file is removed: anything else of that name is not ours to take.
void Remove_Stale_Input_Temp() {
    const char* path = Workfile_Name(kInputTemp);
    struct stat st;
    if (path && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode)) Remove_Workfile(kInputTemp);
}

int Save_Input_File() {
    ShellState& s = Shell_State();
    bool recalculated = false;
    if (s.auto_calc && (s.state_flags & SHELL_RESULTS_STALE)) {
        // The drawn system follows the model first, so that the output list
        // written below shows what is saved.  The bit stays set: the main
        // window rebuilds and repaints once more, and so gives the new
        // copies their pick areas.
        if (s.state_flags & SHELL_REBUILD_SYSTEM) {
            Rebuild_System(1);
            Layout_System_View(1);
        }
        recalculated = true;
        if (Run_Calculation()) s.state_flags &= ~SHELL_RESULTS_STALE;
    }
    Remove_Stale_Input_Temp();
    FILE* f = Open_Workfile_Temporary(kInputTemp, "w");
    if (!f) {
        Report_Write_Error(nullptr);
        Note_Write_Failure();
        return 0;
    }
    int failed = Write_Input_File(f);
    if (std::fflush(f) != 0 || std::ferror(f)) failed = 1;
    if (!failed && ::fsync(::fileno(f)) != 0) failed = 1;
    if (std::fclose(f) != 0) failed = 1;
    if (failed || !Rename_Workfile(kInputTemp, kInputName)) {
        Remove_Workfile(kInputTemp);
        Report_Write_Error(nullptr);
        Note_Write_Failure();
        return 0;
    }
    Append_History_Log("Eingabedaten gespeichert.");
    // A save that recalculated also leaves the output list of the saved
    // state for printing; a failure there is reported by the writer and
    // does not undo the saved input.
    if (recalculated) Write_Output_List_File();
    return 1;
}
