// The environment's profile manager: a separate program that shows the
// profile database and lets the user choose one profile.  The section
// sheets start it with the current profile preselected and the list
// restricted to one family, wait while its window is open and take the
// name it leaves in the transfer file TEMP/PROFIL.
#pragma once

// Replaces the preselected profile (blanks are handed over as '~'); null
// clears it.
void Set_Profilmanager_Default(const char* name);
// Replaces the family filter (one family letter: D, R, U, T, L, Z, K, F, O);
// null clears it.
void Set_Profilmanager_Filter(const char* text);
// Starts the tool and answers the chosen name (a buffer valid until the
// next call), or null when nothing was chosen or the tool cannot run.
// With transfer 0 only the older tool is started and null answered at once.
const char* Run_Profilmanager(int transfer);
