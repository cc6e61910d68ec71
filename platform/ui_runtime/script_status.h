// The exit status of a script run whose lines did not all work.
#pragma once

// The status a script run that ended with STATUS ends with: a failure
// status the program gave stays, a 0 becomes KWXUI_SCRIPT_FAILED_STATUS when
// a line of the script could not be carried out (named on standard error
// when it happened).  Every way the program ends goes through it.
#define KWXUI_SCRIPT_FAILED_STATUS 3
int KWXUI_Script_Exit_Status(int status);
