// component_lock.h - one instance of the program per component: an advisory
// lock on the lock file "-.LCK" beside the component's files, held for the
// whole session and released by the system when the holder ends, however it
// ends (a killed instance leaves no lock behind).
#pragma once

enum class ComponentLock {
    Held,      // this instance holds the component
    InUse,     // another instance holds it
    Unlocked,  // no lock file can be opened (a folder without write access):
               // the instance can change nothing there either
};

// Takes the lock of the component named by the work-file prefix.
ComponentLock Lock_Component();
// 1 while this instance holds the lock.
int Component_Lock_Held();
