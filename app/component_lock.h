// component_lock.h - one instance of the program per component: an advisory
// lock on the lock file "-.LCK" beside the component's files, held for the
// whole session and released by the system when the holder ends, however it
// ends (a killed instance leaves no lock behind).
#pragma once

#include <string>

enum class ComponentLock {
    Held,      // this instance holds the component
    InUse,     // another instance holds it
    Unlocked,  // no lock file can be opened (a folder without write access):
               // the instance can change nothing there either
    Refused,   // the lock cannot be taken: the lock file is a link, a
               // folder or no regular file, it cannot be written in a
               // folder that can (and no instance holds it), or the file
               // system refuses record locks; the start must not go on
};

// Takes the lock of the component named by the work-file prefix.
ComponentLock Lock_Component();
// Why the last Lock_Component answered Refused (code page 850), e.g.
// "die Sperrdatei -.LCK ist eine Verknüpfung".
const char* Component_Lock_Refusal();
// Who holds the component after Lock_Component answered InUse, as far as
// the system tells ("Prozess 4711, Benutzer anna"); empty when not known.
std::string Component_Lock_Holder();
// 1 while this instance holds the lock.
int Component_Lock_Held();
