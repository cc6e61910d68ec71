// Table formats: parsing of the definition lines, reading of one entry of
// the definition file, the program-wide map by name, the text setters and
// the writers of the "#SHOWTABLE" block.
#include "feview/tabformat.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "objlib/strmap.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"

namespace {

constexpr int kLineLimit = 1000;   // joined definition line
constexpr int kFormatBuffer = 1000;

// The program-wide map; the formats in it live until the program ends.
struct FormatMap {
    StrMap map;
    ~FormatMap()
    {
        map.doWhilePair(
            [](const char*, void* value, void*) {
                delete static_cast<TableFormat*>(value);
                return 1;
            },
            nullptr);
    }
};

FormatMap& formatMap()
{
    static FormatMap instance;
    return instance;
}
// Created before main, so the map outlives every format lookup.
[[maybe_unused]] FormatMap& formatMapAtStartUp = formatMap();

// Reads one definition line: the line end is removed; a backslash before it
// becomes a line feed and the next line is appended.  False for a line
// without line end, a joined text over the limit, or the end of the file.
bool readDefinitionLine(FILE* file, char* out)
{
    size_t used = 0;
    out[0] = '\0';
    for (;;) {
        if (used >= size_t(kLineLimit))
            return false;
        if (!std::fgets(out + used, int(kLineLimit + 1 - used), file))
            return false;
        size_t n = std::strlen(out + used);
        if (n == 0)
            return false;
        used += n;
        if (out[used - 1] != '\n')
            return false;
        out[--used] = '\0';
        if (used > 0 && out[used - 1] == '\r')   // a file written with CR LF
            out[--used] = '\0';
        if (used > 0 && out[used - 1] == '\\') {
            out[used - 1] = '\n';
            continue;
        }
        return true;
    }
}

// Skips the rest of the current line; false when nothing could be read.
bool readRestOfLine(FILE* file, char* rest, int size)
{
    rest[0] = '\0';
    return std::fgets(rest, size, file) != nullptr;
}

bool readTexts(FILE* file, TableText* texts, int count)
{
    static char line[kLineLimit + 1];
    for (int i = 0; i < count; i++)
        if (!readDefinitionLine(file, line) || !texts[i].parse(line))
            return false;
    return true;
}

bool beginsWithBlank(const TableText& t) { return t.text && t.text[0] == ' '; }

int lineCountOf(const TableText* texts, int count)
{
    int lines = 0;
    for (int i = 0; i < count; i++) {
        if (!beginsWithBlank(texts[i]))
            continue;
        lines++;
        for (const char* c = texts[i].text; *c; c++)
            if (*c == '\n')
                lines++;
    }
    return lines;
}

bool writeBlankTexts(FILE* out, const TableText* texts, int count)
{
    for (int i = 0; i < count; i++)
        if (beginsWithBlank(texts[i]) && std::fprintf(out, "%s\n", texts[i].text) < 0)
            return false;
    return true;
}

TableText* allocTexts(int count) { return count > 0 ? new (std::nothrow) TableText[count] : nullptr; }

// No group of a format holds more texts, and no format more columns, than
// this; a count read from the file is also held to the bytes still to come
// (every text is a line, every width a number).
constexpr int kCountLimit = 10000;

long remainingBytes(FILE* file)
{
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, at, SEEK_SET) != 0 || end < at)
        return -1;
    return end - at;
}

// A count that the rest of the file can hold; false for a damaged one.
bool plausibleCount(FILE* file, int count)
{
    if (count > kCountLimit)
        return false;
    const long left = remainingBytes(file);
    return count < 1 || left < 0 || count <= left;
}

void printEntryError(const char* line)
{
    char shown[100];
    std::snprintf(shown, sizeof shown, "%s", line);
    shown[std::strcspn(shown, "\r\n")] = '\0';
    std::printf("Fehler bei TableFormat::addTableFormatFromFILE: \"%s\"\n", shown);
}

bool loadOnce()
{
    static bool done = false;
    if (done)
        return true;
    done = true;
    const char* dir = CurOb_Programpath();
    char path[600];
    if (!dir || !*dir || std::snprintf(path, sizeof path, "%s/%s", dir, "BRELTAB.DEF") >= int(sizeof path)
        || !TableFormat::loadDefinitionFile(path)) {
        PrintMessage("Die Datei %s kann nicht ge\x94" "ffnet werden !!!", "BRELTAB.DEF");
        return false;
    }
    return true;
}

} // namespace

// ---- TableText ------------------------------------------------------------

TableText::~TableText() { clear(); }

void TableText::clear()
{
    if (text && text != buffer)
        std::free(text);
    std::free(buffer);
    std::free(extras);
    text = buffer = format = nullptr;
    extras = nullptr;
    width = extrasCapacity = 0;
}

bool TableText::parse(const char* line)
{
    clear();
    buffer = strdup(line ? line : "");
    if (!buffer)
        return false;
    text = buffer;
    int part = 0;
    int extraCount = 0;
    for (char* c = buffer; *c; c++) {
        if (c[0] != '\x03' || c[1] != '\x03')
            continue;
        *c = '\0';
        char* next = c + 2;
        if (part == 0) {
            format = next;
        } else {
            if (extraCount >= extrasCapacity) {
                char** grown = static_cast<char**>(std::realloc(extras, sizeof(char*) * size_t(extrasCapacity + 10)));
                if (!grown) {
                    clear();
                    return false;
                }
                for (int k = extrasCapacity; k < extrasCapacity + 10; k++)
                    grown[k] = nullptr;
                extras = grown;
                extrasCapacity += 10;
            }
            extras[extraCount++] = next;
        }
        part++;
        c++;   // the second byte of the pair
    }
    width = int(std::strlen(buffer));
    return true;
}

int TableText::extraCount() const
{
    int n = 0;
    while (extras && n < extrasCapacity && extras[n])
        n++;
    return n;
}

bool TableText::set(const char* value)
{
    if (!value)
        value = "";
    size_t n = std::strlen(value);
    if (buffer && n <= size_t(width)) {
        std::memmove(buffer, value, n + 1);
        if (text && text != buffer)
            std::free(text);
        text = buffer;
        return true;
    }
    char* copy = strdup(value);
    if (!copy)
        return false;
    if (text && text != buffer)
        std::free(text);
    text = copy;
    return true;
}

bool TableText::formatArgs(const TableArg* args, size_t count)
{
    if (!format)
        return true;
    std::string out;
    if (!appendTableFormatted(out, format, args, count))
        return false;
    if (out.size() >= size_t(kFormatBuffer))
        out.resize(size_t(kFormatBuffer) - 1);
    return set(out.c_str());
}

// ---- TableFormat: life and reading --------------------------------------------

TableFormat::TableFormat() = default;

TableFormat::TableFormat(FILE* file) { readBody(file); }

TableFormat::~TableFormat() { clear(); }

void TableFormat::clear()
{
    for (int g = 0; g < 3; g++) {
        delete[] headerTexts[g];
        headerTexts[g] = nullptr;
        headerCount[g] = 0;
    }
    for (int g = 0; g < 2; g++) {
        delete[] titleTexts[g];
        delete[] footerTexts[g];
        titleTexts[g] = footerTexts[g] = nullptr;
        titleCount[g] = footerCount[g] = 0;
    }
    delete[] columnWidths;
    columnWidths = nullptr;
    columnCount = 0;
    delete[] rows;
    rows = nullptr;
    rowCount = 0;
}

bool TableFormat::readBody(FILE* file)
{
    clear();
    char rest[kLineLimit];
    bool ok = [&]() {
        int c[3] = {0, 0, 0};
        if (std::fscanf(file, " %d%d%d", &c[0], &c[1], &c[2]) != 3)
            return false;
        placeholders[0] = placeholders[1] = placeholders[2] = placeholders[3] = 0;
        if (readRestOfLine(file, rest, sizeof rest))
            std::sscanf(rest, " %d%d%d%d", &placeholders[0], &placeholders[1], &placeholders[2],
                        &placeholders[3]);
        for (int g = 0; g < 3; g++) {
            if (c[g] < 1)
                continue;
            if (!plausibleCount(file, c[g]) || !(headerTexts[g] = allocTexts(c[g])))
                return false;
            headerCount[g] = c[g];
        }
        for (int g = 0; g < 3; g++)
            if (!readTexts(file, headerTexts[g], headerCount[g]))
                return false;
        for (int pass = 0; pass < 2; pass++) {
            int* counts = pass == 0 ? titleCount : footerCount;
            TableText** texts = pass == 0 ? titleTexts : footerTexts;
            if (std::fscanf(file, " %d%d", &c[0], &c[1]) != 2)
                return false;
            readRestOfLine(file, rest, sizeof rest);
            for (int g = 0; g < 2; g++) {
                if (c[g] < 1)
                    continue;
                if (!plausibleCount(file, c[g]) || !(texts[g] = allocTexts(c[g])))
                    return false;
                counts[g] = c[g];
            }
            for (int g = 0; g < 2; g++)
                if (!readTexts(file, texts[g], counts[g]))
                    return false;
        }
        int columns = 0;
        if (std::fscanf(file, " %d", &columns) != 1)
            return false;
        if (columns > 0) {
            if (!plausibleCount(file, columns))
                return false;
            if (!(columnWidths = new (std::nothrow) float[size_t(columns)]))
                return false;
            columnCount = columns;
            for (int k = 0; k < columns; k++)
                if (std::fscanf(file, " %f", &columnWidths[k]) != 1)
                    return false;
        }
        int* L = layoutNumbers;
        if (std::fscanf(file, " %d%d%d%d%d%d%d", &L[0], &L[1], &L[2], &L[3], &L[4], &L[5], &L[6]) != 7)
            return false;
        int count = 1;
        extraNumber1 = extraNumber2 = 0;
        if (readRestOfLine(file, rest, sizeof rest)
            && std::sscanf(rest, " %d %li %li", &count, &extraNumber1, &extraNumber2) < 1)
            count = 1;
        if (count < 1)
            return true;
        if (!plausibleCount(file, count) || !(rows = allocTexts(count)))
            return false;
        rowCount = count;
        return readTexts(file, rows, rowCount);
    }();
    if (!ok)
        clear();
    return ok;
}

bool TableFormat::addTableFormatFromFILE(FILE* file)
{
    char line[100];
    if (!std::fgets(line, sizeof line, file))
        return false;
    if (line[0] == '\n' || (line[0] == '\r' && line[1] == '\n'))
        return true;
    if (line[0] != '#') {
        printEntryError(line);
        return false;
    }
    char name[100];
    size_t n = std::strcspn(line + 1, " \t\r\n\v\f");
    std::memcpy(name, line + 1, n);
    name[n] = '\0';
    TableFormat* format = new (std::nothrow) TableFormat();
    if (!format || !format->readBody(file) || !formatMap().map.insert(name, format)) {
        printEntryError(line);
        delete format;
        return false;
    }
    return true;
}

bool TableFormat::loadDefinitionFile(const char* path)
{
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file)
        return false;
    while (addTableFormatFromFILE(file)) {
    }
    std::fclose(file);
    return true;
}

TableFormat* TableFormat::find(const char* name)
{
    return name ? static_cast<TableFormat*>(formatMap().map.lookup(name)) : nullptr;
}

TableFormat* TableFormat::findNumbered(const char* name, int number)
{
    char full[200];
    std::snprintf(full, sizeof full, "%s%d", name ? name : "", number);
    return find(full);
}

bool Load_Table_Definitions() { return loadOnce(); }
bool Ensure_Table_Definitions() { return loadOnce(); }

// ---- queries -----------------------------------------------------------------

bool TableFormat::placeholder(int index, int* group, int* entry) const
{
    if (index < 0 || index > 3 || !group || !entry)
        return false;
    int n = placeholders[index];
    if (n < 0)
        return false;
    if (n > 0) {
        *group = n % 10 - 1;
        *entry = n / 10;
    } else if (*entry < 0) {
        return false;
    }
    // A reference ending in 0 names no group; it is refused like one above 2.
    if (*group < 0 || *group > 2)
        return false;
    return headerCount[*group] > *entry;
}

int TableFormat::headerLineCount(int group) const
{
    if (group < 0 || group > 2)
        return 0;
    return lineCountOf(headerTexts[group], headerCount[group]);
}

const char* TableFormat::headerLine(int group, int k) const
{
    if (group < 0 || group > 2)
        return " ";
    for (int i = 0; i < headerCount[group]; i++)
        if (beginsWithBlank(headerTexts[group][i]) && k-- == 0)
            return headerTexts[group][i].text;
    return " ";
}

const char* TableFormat::rowTemplate(int i) const
{
    if (i < 0 || i >= rowCount || !rows[i].text)
        return "";
    return rows[i].text;
}

int TableFormat::resizeHeaderGroup(int group, int n)
{
    if (group < 0 || group > 2)
        return -1;
    int old = headerCount[group];
    if (n < 0)
        n = 0;
    TableText* grown = allocTexts(n);
    if (n > 0 && !grown)
        return old;
    for (int i = 0; i < n && i < old; i++) {
        TableText& from = headerTexts[group][i];
        TableText& to = grown[i];
        std::swap(to.text, from.text);
        std::swap(to.buffer, from.buffer);
        std::swap(to.format, from.format);
        std::swap(to.extras, from.extras);
        std::swap(to.width, from.width);
        std::swap(to.extrasCapacity, from.extrasCapacity);
    }
    delete[] headerTexts[group];
    headerTexts[group] = grown;
    headerCount[group] = n;
    return old;
}

// ---- setters and formatters ----------------------------------------------------

TableText* TableFormat::headerText(int group, int i) const
{
    if (group < 0 || group > 2 || i < 0 || i >= headerCount[group])
        return nullptr;
    return &headerTexts[group][i];
}

TableText* TableFormat::titleText(int group, int i) const
{
    if (group < 0 || group > 1 || i < 0 || i >= titleCount[group])
        return nullptr;
    return &titleTexts[group][i];
}

TableText* TableFormat::footerText(int group, int i) const
{
    if (group < 0 || group > 1 || i < 0 || i >= footerCount[group])
        return nullptr;
    return &footerTexts[group][i];
}

bool TableFormat::formatText(TableText* t, const TableArg* args, size_t count)
{
    return t && t->formatArgs(args, count);
}

bool TableFormat::setHeaderText(int group, int i, const char* text)
{
    TableText* t = headerText(group, i);
    return t && (t->set(text), true);
}

bool TableFormat::setTitleText(int group, int i, const char* text)
{
    TableText* t = titleText(group, i);
    return t && (t->set(text), true);
}

bool TableFormat::setFooterText(int group, int i, const char* text)
{
    TableText* t = footerText(group, i);
    return t && (t->set(text), true);
}

bool TableFormat::clearHeaderText(int group, int i) { return setHeaderText(group, i, nullptr); }

bool TableFormat::parseHeaderText(int group, int i, const char* line)
{
    TableText* t = headerText(group, i);
    return t && (t->parse(line), true);
}

bool TableFormat::parseTitleText(int group, int i, const char* line)
{
    TableText* t = titleText(group, i);
    return t && (t->parse(line), true);
}

bool TableFormat::parseFooterText(int group, int i, const char* line)
{
    TableText* t = footerText(group, i);
    return t && (t->parse(line), true);
}

// ---- writers ---------------------------------------------------------------------

bool TableFormat::writeHeaderTexts(FILE* out) const
{
    if (std::fprintf(out, " %d %d %d\n", headerLineCount(0), headerLineCount(1), headerLineCount(2)) < 0)
        return false;
    for (int g = 0; g < 3; g++)
        if (!writeBlankTexts(out, headerTexts[g], headerCount[g]))
            return false;
    return true;
}

bool TableFormat::writeShowTableHeader(FILE* out, bool continuing) const
{
    if (!continuing && std::fputs("\n#SHOWTABLE\n", out) < 0)
        return false;
    if (!writeHeaderTexts(out))
        return false;
    const int* L = layoutNumbers;
    if (std::fprintf(out, " %d %d\n %d %d %d %d %d %d %d %d %d %d %ld\n",
                     lineCountOf(titleTexts[0], titleCount[0]), lineCountOf(titleTexts[1], titleCount[1]),
                     L[0], L[1], columnCount, L[2], L[3], L[4], L[5], L[6],
                     lineCountOf(footerTexts[0], footerCount[0]),
                     lineCountOf(footerTexts[1], footerCount[1]), extraNumber2) < 0)
        return false;
    if (columnCount > 0) {
        for (int k = 0; k < columnCount; k++)
            if (std::fprintf(out, " %f", double(columnWidths[k])) < 0)
                return false;
        if (std::fputs("\n", out) < 0)
            return false;
    }
    return writeBlankTexts(out, titleTexts[0], titleCount[0])
        && writeBlankTexts(out, titleTexts[1], titleCount[1]);
}

bool TableFormat::writeRowArgs(int i, FILE* out, const TableArg* args, size_t count) const
{
    if (i < 0 || i >= rowCount || !rows[i].text)
        return false;
    std::string line;
    if (!appendTableFormatted(line, rows[i].text, args, count))
        return false;
    line += '\n';
    return std::fwrite(line.data(), 1, line.size(), out) == line.size();
}

bool TableFormat::writeShowTableEnd(FILE* out) const
{
    if (!writeBlankTexts(out, footerTexts[0], footerCount[0])
        || !writeBlankTexts(out, footerTexts[1], footerCount[1]))
        return false;
    return layoutNumbers[0] >= 0 || std::fputs("#END_OF_TEXT\n", out) >= 0;
}

bool TableFormat::writeBlankText(FILE* out, const char* text)
{
    return std::fprintf(out, " %s", text ? text : "") >= 0;
}
