// Program entry of brel, the continuous-beam program: points the program's
// output stream at standard output and hands the command line to the shell.
#include <cstdio>

#include "app/startup.h"

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Program_Start(argc, argv);
}
