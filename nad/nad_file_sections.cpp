// The sections of an annex file, read and tested (see nad_file_sections.h).
#include "nad/nad_file_sections.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "nad/nad_keyword.h"

namespace {

// A section's body is at most this long; a longer one is no annex section.
constexpr size_t kBodyMax = 64 * 1024;
constexpr size_t kTokenShown = 24;

struct Line {
    int number;  // in the file
    std::vector<std::string> tokens;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// The lines of a text that hold anything, numbered from first.
std::vector<Line> lines_of(const std::string& text, int first) {
    std::vector<Line> lines;
    int number = first;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> tokens = split(text.substr(start, end - start));
        if (!tokens.empty()) lines.push_back({number, std::move(tokens)});
        ++number;
        start = end + 1;
    }
    return lines;
}

bool is_number(const std::string& t, double* value = nullptr) {
    const char* s = t.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    if (end == s || *end != '\0') return false;
    if (value) *value = v;
    return true;
}

// The token as the box may show it: printable, short.
std::string shown(const std::string& t) {
    std::string s;
    for (char c : t.substr(0, kTokenShown)) s += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return s;
}

// The section's body: the lines behind its keyword line up to the next line
// that begins with '#' or the end of the file; *first gets the number of its
// first line.  False for a body longer than any section.
bool read_body(FILE* f, std::string* body, int* first) {
    const long at = std::ftell(f);
    if (at < 0) return false;
    std::rewind(f);
    int line = 1;
    for (long i = 0; i < at; ++i) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        if (c == '\n') ++line;
    }
    std::clearerr(f);
    std::fseek(f, at, SEEK_SET);
    *first = line;
    body->clear();
    bool line_start = true;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (line_start && c == '#') break;
        line_start = c == '\n';
        body->push_back(char(c));
        if (body->size() > kBodyMax) return false;
    }
    std::clearerr(f);
    return true;
}

bool read_section(FILE* in, int section, NADRecord* r) {
    switch (section) {
        case NAD_SECTION_EC0: {
            bool damaged = false;
            Read_NAD_EC0_Section_Checked(in, &r->EC0, NAD_READ_FILE_MODE, &damaged);
            return !damaged;
        }
        case NAD_SECTION_EC2: return Read_NAD_EC2_Section(in, &r->EC2) != 0;
        case NAD_SECTION_EC3:
            // Every layout of the section begins with its EC3-1 keyword line,
            // which the reader answers as found or not by the same 0.
            if (Find_Keyword_Line(in, " EC3-1 Parameter", "#NAD", nullptr) != 1) return false;
            std::rewind(in);
            return Read_NAD_EC3_Section(in, &r->EC3, NAD_READ_FILE_MODE) == 0;
        case NAD_SECTION_EC5: return Read_NAD_EC5_Section(in, &r->EC5, 1) == 0;
        case NAD_SECTION_EC6: return Read_NAD_EC6_Section(in, &r->EC6) != 0;
        case NAD_SECTION_EC9: return Read_NAD_EC9_Section(in, &r->EC9) != 0;
        default: return false;
    }
}

void write_section(FILE* out, int section, const NADRecord* r) {
    switch (section) {
        case NAD_SECTION_EC0: Write_NAD_EC0_Section(out, &r->EC0); break;
        case NAD_SECTION_EC2: Write_NAD_EC2_Section(out, &r->EC2); break;
        case NAD_SECTION_EC3: Write_NAD_EC3_Section(out, &r->EC3); break;
        case NAD_SECTION_EC5: Write_NAD_EC5_Section(out, &r->EC5); break;
        case NAD_SECTION_EC6: Write_NAD_EC6_Section(out, &r->EC6); break;
        case NAD_SECTION_EC9: Write_NAD_EC9_Section(out, &r->EC9); break;
        default: break;
    }
}

// Whether the set was read in the layout its writer writes today; older
// layouts hold fewer values, which their readers complete.
bool current_layout(int section, const NADRecord& r) {
    switch (section) {
        case NAD_SECTION_EC0: return r.EC0.Version >= NAD_EC0_VERSION;
        case NAD_SECTION_EC2: return r.EC2.Version >= NAD_EC2_VERSION;
        // The EC3-1 block's version stands for the section: today's writer
        // writes both blocks behind it.
        case NAD_SECTION_EC3: return r.EC3.EC3_1.Version >= NAD_EC3_1_VERSION;
        case NAD_SECTION_EC5: return r.EC5.Version >= NAD_EC5_VERSION;
        case NAD_SECTION_EC9: return r.EC9.Version >= NAD_EC9_VERSION;
        default: return true;
    }
}

// Whether the section's version, on the line where the writer puts it,
// is a whole number: a line lost before it makes the reader take the
// version from a number of the next line.
bool version_written(int section, const std::vector<Line>& lines) {
    // The line of the version among the section's lines (EN 1990: the
    // bridge part's; EN 1993: the EC3-1 block's, behind its keyword line).
    static const size_t kVersionLine[NAD_SECTION_COUNT] = {40, 7, 1, 0, 0, 0};
    if (section < 0 || section >= NAD_SECTION_COUNT) return false;
    const size_t at = kVersionLine[section];
    if (at >= lines.size()) return section == NAD_SECTION_EC0;  // the oldest EN 1990 layout ends before it
    const std::string& t = lines[at].tokens[0];
    size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    return true;
}

// The section text the writer makes of the record's set.
std::string written(int section, const NADRecord* r) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!out) return std::string();
    write_section(out, section, r);
    std::fclose(out);
    std::string text(buffer ? buffer : "", size);
    std::free(buffer);
    return text;
}

// Whether a token of the file stands where the writer's token stands: a
// keyword word as it is, a number where the writer writes a number.
bool token_fits(const std::string& file_token, const std::string& writer_token) {
    if (!is_number(writer_token)) return file_token == writer_token;
    return is_number(file_token);
}

// Whether the reader took every value of the body: only white space is
// left.  A number where an integer belongs ("1.5") is read in two parts and
// leaves one behind.
bool used_up(FILE* in) {
    int c;
    while ((c = std::fgetc(in)) != EOF)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

const char* NAD_Section_Keyword(int section) {
    static const char* const keywords[NAD_SECTION_COUNT] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};
    return section >= 0 && section < NAD_SECTION_COUNT ? keywords[section] : "";
}

bool Read_NAD_File_Section(FILE* f, int section, NADRecord* record, std::string* damage) {
    const std::string where = std::string("Abschnitt ") + NAD_Section_Keyword(section);
    auto fail = [&](const std::string& what) {
        if (damage) *damage = where + what;
        return false;
    };
    if (!Find_Section_Keyword(NAD_Section_Keyword(section), f, nullptr)) return fail(" fehlt");
    std::string body;
    int first = 0;
    if (!read_body(f, &body, &first)) return fail("");
    const std::vector<Line> file_lines = lines_of(body, first);

    // The reader works on a copy and on the body alone, so that it never
    // reads on into the next section.
    std::unique_ptr<NADRecord> copy(new NADRecord(*record));
    NADRecord& work = *copy;
    std::string text = body.empty() ? std::string("\n") : body;
    FILE* in = fmemopen(text.data(), text.size(), "r");
    if (!in) return fail("");
    const bool read = read_section(in, section, &work) && used_up(in);
    std::fclose(in);

    // Every value finite.
    for (const Line& line : file_lines)
        for (const std::string& t : line.tokens) {
            double v;
            if (is_number(t, &v) && !std::isfinite(v))
                return fail(", Zeile " + std::to_string(line.number) + ": " + shown(t));
        }
    NADRangeList ranges = NAD_Section_Ranges(&work, section);
    const int bad = First_NAD_Value_Out_Of_Range(ranges);

    // In today's layout every line the writer writes, with its values where
    // they belong; an older layout has to be used up by its reader.  A body
    // its reader fails on, or with a value out of its range, is compared
    // too: a line missing or out of place is named before the values it
    // shifted.
    const bool compared = current_layout(section, work) || !read || bad >= 0;
    const std::vector<Line> writer_lines = lines_of(written(section, &work), 1);
    // An older layout that its reader took whole has other lines; its
    // version stands as a whole number where today's stands.
    const bool older = read && !current_layout(section, work) && version_written(section, file_lines);
    bool same_lines = compared;
    for (size_t i = 0; same_lines && i < writer_lines.size(); ++i) {
        bool fits = i < file_lines.size() && file_lines[i].tokens.size() == writer_lines[i].tokens.size();
        for (size_t k = 0; fits && k < writer_lines[i].tokens.size(); ++k)
            fits = token_fits(file_lines[i].tokens[k], writer_lines[i].tokens[k]);
        if (fits) continue;
        same_lines = false;
        if (older) break;
        if (i < file_lines.size()) return fail(", Zeile " + std::to_string(file_lines[i].number));
        const int last = file_lines.empty() ? first - 1 : file_lines.back().number;
        return fail(" endet in Zeile " + std::to_string(last));
    }
    if (same_lines && file_lines.size() > writer_lines.size())
        return fail(", Zeile " + std::to_string(file_lines[writer_lines.size()].number));
    if (!read) return fail("");

    // The first value out of its range, on the line where the writer puts it.
    if (bad >= 0) {
        NADValueRange& r = ranges[size_t(bad)];
        const double kept_real = r.real ? *r.real : 0.0;
        const int kept_whole = r.whole ? *r.whole : 0;
        if (r.real) *r.real = std::nan("");
        if (r.whole) *r.whole = INT_MIN;
        const std::vector<Line> marked = same_lines ? lines_of(written(section, &work), 1) : std::vector<Line>();
        if (r.real) *r.real = kept_real;
        if (r.whole) *r.whole = kept_whole;
        const std::string mark = std::to_string(INT_MIN);
        for (size_t i = 0; i < marked.size() && i < file_lines.size(); ++i) {
            for (size_t k = 0; k < marked[i].tokens.size() && k < file_lines[i].tokens.size(); ++k) {
                const std::string& t = marked[i].tokens[k];
                double v = 0.0;
                const bool hit = r.real ? is_number(t, &v) && std::isnan(v) : t == mark;
                if (hit)
                    return fail(", Zeile " + std::to_string(file_lines[i].number) + ": " +
                                shown(file_lines[i].tokens[k]));
            }
        }
        return fail(r.real ? ": " + shown(std::to_string(*r.real)) : ": " + std::to_string(*r.whole));
    }
    *record = work;
    return true;
}
