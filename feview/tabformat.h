// tabformat.h - table formats of the output list: the layout of one result
// table or XY diagram (header, title and footer texts, column widths, seven
// layout numbers, row templates), read once per run from the definition
// file "BRELTAB.DEF" in the program directory and kept in one program-wide
// map by name.  The writers emit a "#SHOWTABLE" block of the output list.
#pragma once

#include <cstddef>
#include <cstdio>

#include "feview/tabformat_print.h"

// One text of a format.  The definition line is kept in buffer, its parts
// separated by NUL: the display text, an optional format and extra texts.
// text points into buffer until a longer text is set.  Formats and row
// templates are printed by the typed formatter (tabformat_print.h), never
// by the C library.
struct TableText {
    char* text = nullptr;
    char* buffer = nullptr;
    char* format = nullptr;
    char** extras = nullptr;
    int width = 0;
    int extrasCapacity = 0;

    TableText() = default;
    ~TableText();
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

    void clear();
    // Replaces the text by the parse of a definition line; false when out of memory.
    bool parse(const char* line);
    // Display text = a copy of value (null empties it).
    bool set(const char* value);
    // Display text = format applied to the values (at most 999 characters
    // kept); a text without format keeps its display text.  False for a
    // format that does not fit the values.
    bool formatArgs(const TableArg* args, size_t count);
    int extraCount() const;
};

class TableFormat {
public:
    int headerCount[3] = {0, 0, 0};
    TableText* headerTexts[3] = {nullptr, nullptr, nullptr};
    int titleCount[2] = {0, 0};
    TableText* titleTexts[2] = {nullptr, nullptr};
    int footerCount[2] = {0, 0};
    TableText* footerTexts[2] = {nullptr, nullptr};
    int layoutNumbers[7] = {0, 0, 1, 0, 0, 0, 0};
    int columnCount = 0;
    float* columnWidths = nullptr;
    int rowCount = 0;
    TableText* rows = nullptr;
    long extraNumber1 = 0;
    long extraNumber2 = 0;
    int placeholders[4] = {0, 0, 0, 0};

    TableFormat();
    explicit TableFormat(FILE* file);
    ~TableFormat();
    TableFormat(const TableFormat&) = delete;
    TableFormat& operator=(const TableFormat&) = delete;

    // Reads one entry's body (everything after the "#name" line); on any
    // failure the format is left empty and false is answered.
    bool readBody(FILE* file);
    void clear();

    // Reads the next entry of a definition file into the format map.  False
    // at the end of the file and for a bad entry (reported on stdout).
    static bool addTableFormatFromFILE(FILE* file);
    // Loads every entry of the file up to the first bad one; false only
    // when the file cannot be opened.
    static bool loadDefinitionFile(const char* path);
    static TableFormat* find(const char* name);
    static TableFormat* findNumbered(const char* name, int number);

    bool placeholder(int index, int* group, int* entry) const;
    int headerLineCount(int group) const;
    const char* headerLine(int group, int k) const;
    const char* rowTemplate(int i) const;
    int resizeHeaderGroup(int group, int n);

    // The formatters take integers, reals and texts; each value is checked
    // against its field description in the text's format.
    template <class... A> bool formatHeaderText(int group, int i, const A&... values)
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return formatText(headerText(group, i), args, sizeof...(A));
    }
    template <class... A> bool formatTitleText(int group, int i, const A&... values)
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return formatText(titleText(group, i), args, sizeof...(A));
    }
    template <class... A> bool formatFooterText(int group, int i, const A&... values)
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return formatText(footerText(group, i), args, sizeof...(A));
    }
    template <class... A> bool formatRowText(int i, const A&... values)
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return formatText(i >= 0 && i < rowCount ? &rows[i] : nullptr, args, sizeof...(A));
    }
    // The same with the values as an array.
    bool formatHeaderTextArgs(int group, int i, const TableArg* args, size_t count)
    {
        return formatText(headerText(group, i), args, count);
    }
    bool formatFooterTextArgs(int group, int i, const TableArg* args, size_t count)
    {
        return formatText(footerText(group, i), args, count);
    }
    bool setHeaderText(int group, int i, const char* text);
    bool setTitleText(int group, int i, const char* text);
    bool setFooterText(int group, int i, const char* text);
    bool clearHeaderText(int group, int i);
    bool parseHeaderText(int group, int i, const char* line);
    bool parseTitleText(int group, int i, const char* line);
    bool parseFooterText(int group, int i, const char* line);

    bool writeHeaderTexts(FILE* out) const;
    bool writeShowTableHeader(FILE* out, bool continuing) const;
    // Row template i with the values, then a line end.
    template <class... A> bool writeRow(int i, FILE* out, const A&... values) const
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return writeRowArgs(i, out, args, sizeof...(A));
    }
    template <class... A> bool writeRowChecked(int i, FILE* out, const A&... values) const
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return writeRowArgs(i, out, args, sizeof...(A));
    }
    template <class... A> bool writeFirstRow(FILE* out, const A&... values) const
    {
        const TableArg args[] = {TableArg(values)..., TableArg(0)};
        return writeRowArgs(0, out, args, sizeof...(A));
    }
    bool writeRowArgs(int i, FILE* out, const TableArg* args, size_t count) const;
    bool writeShowTableEnd(FILE* out) const;
    static bool writeBlankText(FILE* out, const char* text);

private:
    static bool formatText(TableText* t, const TableArg* args, size_t count);
    TableText* headerText(int group, int i) const;
    TableText* titleText(int group, int i) const;
    TableText* footerText(int group, int i) const;
};

// Loads "BRELTAB.DEF" of the program directory on the first call of the run;
// a missing directory or file is shown in a message box and answered false
// once.  Every later call answers true at once.
bool Load_Table_Definitions();
bool Ensure_Table_Definitions();
