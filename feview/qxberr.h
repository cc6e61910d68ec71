// qxberr.h - error module 6 of the result viewer support ("QXBERR: "), its
// per-file registration, and two alternative error handlers: one shows a
// report in a message box, the other writes it into the output list.  The
// program installs neither; the object library's default handler stays.
#pragma once

#include <cstdint>

#include "objlib/toolerr.h"

// Codes of module 6.
enum QxbErrCode : uint32_t {
    QXBERR_OPEN = 0x6000,       // file name
    QXBERR_VERSION = 0x6001,    // file name, version
    QXBERR_READ = 0x6002,       // file name
    QXBERR_TEMPFILE = 0x6003,
    QXBERR_NORESULTS = 0x6004,
};

// The module-6 record (for tests and for the registration below).
ErrorModule* viewerErrModule();

// Counts the files of the viewer support that use module 6: the first
// registers it, the last one to go unregisters it.
class ViewerErrInit {
public:
    ViewerErrInit();
    ~ViewerErrInit();
    ViewerErrInit(const ViewerErrInit&) = delete;
    ViewerErrInit& operator=(const ViewerErrInit&) = delete;
};

// Handlers for setErrorHandler.  Severity 1 returns 0 to the caller; any
// other severity ends the program with it as exit status (3 for a code
// without a message).
int32_t showErrorInMessageBox(ErrorEvent* event);
int32_t writeErrorToOutputList(ErrorEvent* event);

// The highest severity reported through the two handlers so far.
int32_t viewerErrHighestSeverity();

// Reports the object library's no-memory error and answers 0.
int32_t reportNoMemoryAndFail();
