// input_bounds.cpp - the refusal of a number of the component input file
// beyond its bound, with the line it stands on.
#include "kwxlib/input_bounds.h"

#include <cmath>

#include "platform/ui_runtime/message.h"

int Input_Line_At(FILE* file) {
    if (!file) return 0;
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_SET) != 0) return 0;
    int line = 1;
    for (long i = 0; i < at; ++i) {
        const int c = std::getc(file);
        if (c == EOF) break;
        if (c == '\n') ++line;
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return line;
}

int Refuse_Input_Value(FILE* file, double value, double bound, const char* what, const char* unit) {
    if (std::isfinite(value) && std::fabs(value) <= bound) return 0;
    const int line = Input_Line_At(file);
    const char* space = unit && *unit ? " " : "";
    char shown[64], allowed[64];
    std::snprintf(shown, sizeof shown, "%g%s%s", value, space, unit ? unit : "");
    std::snprintf(allowed, sizeof allowed, "%g%s%s", bound, space, unit ? unit : "");
    char where[48] = "Die Eingabedatei";
    if (line > 0) std::snprintf(where, sizeof where, "Zeile %d der Eingabedatei", line);
    PrintMessage("%s enth\x84lt\nden Wert %s (%s);\nzul\x84ssig sind Betr\x84ge bis %s !!!", where, shown,
                 what ? what : "", allowed);
    return 1;
}

int Refuse_Sheet_Value(double value, double bound, const char* what, const char* unit) {
    if (std::isfinite(value) && std::fabs(value) <= bound) return 0;
    const char* space = unit && *unit ? " " : "";
    PrintMessage("%s von %g%s%s:\nzul\x84ssig sind Betr\x84ge bis %g%s%s !!!", what ? what : "Wert", value, space,
                 unit ? unit : "", bound, space, unit ? unit : "");
    return 1;
}
