// The check protocol file and its section bookkeeping; the protocol stream
// and the open section are this module's state.
#include "kalkextr/extr/nchwprot.h"
#include "kwxlib/negzero.h"

#include "kwxlib/workfile.h"

#include <cstring>
#include <string>

namespace {

const char kName[] = "NWEP.TMP";
constexpr int kLine = 200;  // lines are read in pieces of at most 199 characters

FILE* g_protocol = nullptr;
FILE* g_section_file = nullptr;
int g_a = -1, g_b = -1, g_c = -1;
char g_tag[64];

void clear_open() {
    g_section_file = nullptr;
    g_a = g_b = g_c = -1;
}

bool write_tag(FILE* f, int a, int b, int c, int kind)
{
    return std::fprintf(f, "%s\n", Format_Protocol_Tag(a, b, c, kind)) >= 0 && !std::ferror(f);
}

}  // namespace

const char* Format_Protocol_Tag(int a, int b, int c, int kind)
{
    char number[16];
    if (a < 0) std::snprintf(number, sizeof number, "******");
    else std::snprintf(number, sizeof number, "%6.6d", a);
    switch (kind) {
    case 0: std::snprintf(g_tag, sizeof g_tag, "%s", number); break;
    case 1: std::snprintf(g_tag, sizeof g_tag, "#{%s-%2.2d-%4.4d", number, b, c); break;
    case 2: std::snprintf(g_tag, sizeof g_tag, "#}%s-%2.2d-%4.4d", number, b, c); break;
    default: std::snprintf(g_tag, sizeof g_tag, "#?%s-%2.2d-%4.4d", number, b, c); break;
    }
    return g_tag;
}

FILE* Open_Nachweis_Protocol(const char* mode)
{
    if (g_protocol) {
        std::fseek(g_protocol, 0, SEEK_END);
        return g_protocol;
    }
    g_protocol = Open_Workfile(kName, mode ? mode : "w+");
    clear_open();
    return g_protocol;
}

FILE* Get_Nachweis_Protocol() { return g_protocol; }

void Forget_Protocol_Section() { clear_open(); }

int Begin_Protocol_Section(FILE* file, int a, int b, int c)
{
    if (!file) return 0;
    if (g_section_file && g_b >= 0) {
        if (g_section_file == file && g_a == a && g_b == b && g_c == c) return 1;
        FILE* open_in = g_section_file;
        const int oa = g_a, ob = g_b, oc = g_c;
        clear_open();  // counts as closed even when its end tag fails
        if (!write_tag(open_in, oa, ob, oc, 2)) return 0;
    }
    g_section_file = file;
    g_a = a;
    g_b = b;
    g_c = c;
    if (b < 0) return 0;
    return write_tag(file, a, b, c, 1) ? 1 : 0;
}

int End_Protocol_Section(FILE* file)
{
    if (!g_section_file) return file ? 1 : 0;
    if (g_b < 0) {
        clear_open();
        return 1;
    }
    FILE* open_in = g_section_file;
    const int oa = g_a, ob = g_b, oc = g_c;
    clear_open();
    return write_tag(open_in, oa, ob, oc, 2) ? 1 : 0;
}

int Begin_Nachweis_Protocol_Section(int a, int b, int c)
{
    if (!g_protocol) return 0;
    return Begin_Protocol_Section(g_protocol, a, b, c);
}

int End_Nachweis_Protocol_Section()
{
    if (!g_protocol) return 0;
    return End_Protocol_Section(g_protocol);
}

int Append_Nachweis_Protocol(FILE* file, const char* prefix)
{
    if (!file || !g_protocol) return 0;
    std::rewind(file);
    char line[kLine];
    bool at_start = true;
    while (std::fgets(line, sizeof line, file)) {
        // A long line comes in pieces; the prefix stands only before its first.
        if (at_start && std::fputs(prefix ? prefix : "", g_protocol) < 0) return 0;
        if (std::fputs(line, g_protocol) < 0) return 0;
        const size_t n = std::strlen(line);
        at_start = n > 0 && line[n - 1] == '\n';
    }
    std::clearerr(file);
    return std::ferror(g_protocol) ? 0 : 1;
}

int Copy_Protocol_Section(FILE* from, FILE* to, int a, int b, int c)
{
    if (!from || !to) return 0;
    // A source that lost a write has no whole section to give; its error
    // stays for the next reader (rewind would clear it).
    if (std::fflush(from) != 0 || std::ferror(from)) return 0;
    // At most the first 20 characters of each tag are compared.
    const std::string begin = std::string(Format_Protocol_Tag(a, b, c, 1)).substr(0, 20);
    const std::string end = std::string(Format_Protocol_Tag(a, b, c, 2)).substr(0, 20);
    const size_t nb = begin.size(), ne = end.size();
    std::rewind(from);
    char line[kLine];
    bool inside = false;
    bool line_start = true;
    while (std::fgets(line, sizeof line, from)) {
        const size_t n = std::strlen(line);
        const bool starts = line_start;
        line_start = n > 0 && line[n - 1] == '\n';
        if (!inside) {
            if (starts && std::strncmp(line, begin.c_str(), nb) == 0) inside = true;
            continue;
        }
        if (starts && std::strncmp(line, end.c_str(), ne) == 0) {
            inside = false;
            continue;
        }
        Drop_Negative_Zeros(line);
        if (std::fputs(line, to) < 0) {
            std::clearerr(from);
            return 0;
        }
    }
    std::clearerr(from);
    return 1;
}

int Copy_Nachweis_Protocol_Section(FILE* to, int a, int b, int c)
{
    if (!g_protocol) return 0;
    const int r = Copy_Protocol_Section(g_protocol, to, a, b, c);
    std::fseek(g_protocol, 0, SEEK_END);
    return r;
}

int Close_Nachweis_Protocol()
{
    if (!g_protocol) return 0;
    End_Protocol_Section(g_protocol);
    std::fclose(g_protocol);
    g_protocol = nullptr;
    clear_open();
    return Remove_Workfile(kName) == 0 ? 0 : 1;
}

int Delete_Nachweis_Protocol()
{
    if (g_protocol) std::fclose(g_protocol);
    g_protocol = nullptr;
    clear_open();
    return Remove_Workfile(kName) == 0 ? 0 : 1;
}
