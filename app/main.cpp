// Program entry of brel, the continuous-beam program: points the program's
// output stream at standard output and hands the command line to the shell.
#include <cstdio>

#include "app/startup.h"
#include "platform/ui_runtime/script_status.h"

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A UI script line that could not be carried out makes a run that
    // otherwise ended well a failure (it was named on standard error).
    return KWXUI_Script_Exit_Status(Program_Start(argc, argv));
}
