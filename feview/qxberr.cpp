// Error module 6 of the result viewer support and its two handlers.
#include "feview/qxberr.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/message.h"

namespace {

const ErrorMessage viewerErrMessages[] = {
    {3, "Fehler bei der Dateieroeffnung (%s)."},
    {3, "Unzulaessige Version der Eingabedateien (%s %.2f)."},
    {3, "Fehler beim Lesen der Eingabedatei (%s)."},
    {3, "Fehler beim Lesen/Schreiben der temporaren Datei."},
    {3, "Es sind keine Ergebnisse vorhanden."},
};

// Constant-initialised, so valid before any dynamic initialiser runs.
ErrorModule viewerErrModuleRecord = {6, "QXBERR: ", viewerErrMessages,
                                     int32_t(sizeof viewerErrMessages / sizeof viewerErrMessages[0]),
                                     nullptr};
uint16_t viewerErrUsers = 0;

// Handler state shared by both handlers.
char messageBuffer[200];
int32_t highestSeverity = 0;

// The fixed label in the headers of output-list messages.
const char* const programLabel = "BREL";

// Composes the report's text into messageBuffer and answers the severity
// that applies; found tells whether the code has a message entry.
int32_t composeReport(ErrorEvent* event, bool* found)
{
    const ErrorMessage* entry = nullptr;
    findErrorMessage(event->code, nullptr, &entry);
    int32_t severity = event->severity;
    if (entry) {
        *found = true;
        va_list copy;
        va_copy(copy, *event->args);
        std::vsnprintf(messageBuffer, sizeof messageBuffer, entry->format, copy);
        va_end(copy);
        if (severity == 2)
            severity = entry->severity;
    } else {
        *found = false;
        std::snprintf(messageBuffer, sizeof messageBuffer, "Fehler %u.", unsigned(event->code));
        severity = 3;
    }
    if (severity > highestSeverity)
        highestSeverity = severity;
    return severity;
}

int32_t finishReport(int32_t severity)
{
    if (severity == 1)
        return 0;
    std::fflush(stdout);
    std::exit(severity);
}

} // namespace

ErrorModule* viewerErrModule() { return &viewerErrModuleRecord; }

ViewerErrInit::ViewerErrInit()
{
    if (viewerErrUsers++ == 0)
        registerErrorModule(&viewerErrModuleRecord);
}

ViewerErrInit::~ViewerErrInit()
{
    if (viewerErrUsers-- == 1)
        unregisterErrorModule(6);
}

// The file that owns the handlers holds the module for the whole run.
namespace {
const ViewerErrInit viewerErrInitOfThisFile;
}

int32_t viewerErrHighestSeverity() { return highestSeverity; }

int32_t showErrorInMessageBox(ErrorEvent* event)
{
    if (event->code == 0)
        return 0;
    bool found = false;
    int32_t severity = composeReport(event, &found);
    for (int i = 0; i < 3; i++)
        msShCu();
    Init_Message();
    Fill_Message(severity == 1 ? "WARNUNG !!!" : "FEHLER !!!");
    Fill_Message("");
    // Lines of at most 60 characters, broken at the last blank among the
    // characters 2 to 60 of what remains.
    const char* rest = messageBuffer;
    char line[61];
    while (std::strlen(rest) > 60) {
        int cut = -1;
        for (int i = 59; i >= 1; i--) {
            if (std::isspace(static_cast<unsigned char>(rest[i]))) {
                cut = i;
                break;
            }
        }
        int length = cut >= 0 ? cut : 60;
        std::memcpy(line, rest, size_t(length));
        line[length] = '\0';
        Fill_Message(line);
        rest += cut >= 0 ? cut + 1 : 60;
    }
    Fill_Message(rest);
    Draw_Message();
    for (int i = 0; i < 3; i++)
        msHdCu();
    return finishReport(severity);
}

int32_t writeErrorToOutputList(ErrorEvent* event)
{
    if (event->code == 0)
        return 0;
    bool found = false;
    int32_t severity = composeReport(event, &found);
    if (found)
        std::printf("\n#TX\n %s:\n %s\n", programLabel, messageBuffer);
    else
        std::printf("\n#TX\n %s-Fehler %u.\n", programLabel, unsigned(event->code));
    return finishReport(severity);
}

int32_t reportNoMemoryAndFail()
{
    toolError(TOOLERR_NOMEM, 2);
    return 0;
}
