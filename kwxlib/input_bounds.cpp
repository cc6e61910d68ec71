// input_bounds.cpp - the refusal of a number of the component input file
// beyond its bound, with the line it stands on.
#include "kwxlib/input_bounds.h"

#include <cmath>

#include "kwxlib/number_text.h"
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

const char* Bound_Text(double bound, char* buffer, int size) {
    if (!buffer || size <= 0) return buffer;
    // Every bound of the program is a round number well within 15 digits.
    std::snprintf(buffer, size_t(size), "%.15g", bound);
    return buffer;
}

namespace {

// "Die Eingabedatei" or "Zeile N der Eingabedatei" for the file's position.
void Where_In_File(FILE* file, char* where, int size) {
    const int line = Input_Line_At(file);
    std::snprintf(where, size_t(size), "Die Eingabedatei");
    if (line > 0) std::snprintf(where, size_t(size), "Zeile %d der Eingabedatei", line);
}

}  // namespace

int Refuse_Input_Dimension(FILE* file, double value, double low, double bound, const char* what) {
    if (std::isfinite(value) && value >= low && value <= bound) return 0;
    char where[48], shown[48], lowest[32], limit[32];
    Where_In_File(file, where, int(sizeof where));
    PrintMessage("%s enth\x84lt\nden Wert %s cm (%s);\nzul\x84ssig sind Werte von %s bis %s cm !!!", where,
                 Number_Digits(value, shown, int(sizeof shown)), what ? what : "",
                 Bound_Text(low, lowest, int(sizeof lowest)),
                 Bound_Text(bound, limit, int(sizeof limit)));
    return 1;
}

int Refuse_Input_Value(FILE* file, double value, double bound, const char* what, const char* unit) {
    if (std::isfinite(value) && std::fabs(value) <= bound) return 0;
    const char* space = unit && *unit ? " " : "";
    char shown[80], digits[48], allowed[64], limit[32];
    std::snprintf(shown, sizeof shown, "%s%s%s", Number_Digits(value, digits, int(sizeof digits)), space,
                  unit ? unit : "");
    std::snprintf(allowed, sizeof allowed, "%s%s%s", Bound_Text(bound, limit, int(sizeof limit)), space,
                  unit ? unit : "");
    char where[48];
    Where_In_File(file, where, int(sizeof where));
    PrintMessage("%s enth\x84lt\nden Wert %s (%s);\nzul\x84ssig sind Betr\x84ge bis %s !!!", where, shown,
                 what ? what : "", allowed);
    return 1;
}

int Refuse_Sheet_Value(double value, double bound, const char* what, const char* unit) {
    if (std::isfinite(value) && std::fabs(value) <= bound) return 0;
    const char* space = unit && *unit ? " " : "";
    char shown[48], limit[32];
    PrintMessage("%s von %s%s%s:\nzul\x84ssig sind Betr\x84ge bis %s%s%s !!!", what ? what : "Wert",
                 Number_Digits(value, shown, int(sizeof shown)), space, unit ? unit : "",
                 Bound_Text(bound, limit, int(sizeof limit)), space, unit ? unit : "");
    return 1;
}
