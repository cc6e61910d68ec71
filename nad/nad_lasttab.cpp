// Load tables of a national annex: definitions, value blocks, flag rule,
// comparison, copy and the user value file (see nad_lasttab.h).
#include "nad/nad_lasttab.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwxlib/kwxmem.h"
#include "nad/nad_active.h"
#include "nad/nad_paths.h"
#include "platform/own_file.h"

namespace {

constexpr int kPathMax = 1024;
constexpr int kDefinitionLine = 199;  // lines of at most 198 characters
constexpr int kValueLine = 299;       // lines of at most 298 characters
constexpr long kMaxValues = 100000;   // columns x rows of one table
const char kUserCopyTitle[] = "benutzerdefiniert, editierbar";

// Reads one line into buffer (without its line end); the rest of a longer
// line is skipped.  False at the end of the file.
bool read_line(FILE* f, char* buffer, int size) {
    if (!std::fgets(buffer, size, f)) return false;
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
    } else {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && buffer[n - 1] == '\r') buffer[n - 1] = '\0';
    return true;
}

char* copy_text(const char* text) { return KWXStrdup(__FILE__, __LINE__, "char", text ? text : ""); }

void free_text(char** text) {
    KWXFree(__FILE__, __LINE__, "char", *text);
    *text = nullptr;
}

void free_table(NAD_Lasttabelle* t) {
    if (!t) return;
    free_text(&t->Titel);
    free_text(&t->Untertitel);
    free_text(&t->Werttitel);
    free_text(&t->Schluessel);
    KWXFree(__FILE__, __LINE__, "double", t->Werte);
    KWXFree(__FILE__, __LINE__, "NAD_Lasttabelle", t);
}

void clear_table(NAD_Lasttabellen* tables, int number) {
    NAD_Lasttabelle* t = tables->Tabelle[number - 1];
    if (!t) return;
    free_text(&t->Werttitel);
    t->Gueltig = 0;
}

// A definition read from the file, before it becomes a table.
struct Definition {
    int number = 0;
    std::string title, subtitle;
    int a[4] = {}, b[4] = {};
    int columns = 0, rows = 0;
    char key[64] = {};
};

NAD_Lasttabelle* make_table(const Definition& d) {
    auto* t = static_cast<NAD_Lasttabelle*>(KWXCalloc(__FILE__, __LINE__, "NAD_Lasttabelle", 1, sizeof(NAD_Lasttabelle)));
    if (!t) return nullptr;
    t->Titel = copy_text(d.title.c_str());
    t->Untertitel = copy_text(d.subtitle.c_str());
    t->Schluessel = copy_text(d.key);
    t->Spalten = d.columns;
    t->Zeilen = d.rows;
    for (int i = 0; i < 4; ++i) t->Rahmen[i] = d.a[i];
    t->Rahmen[4] = d.b[0] - d.a[0];
    t->Rahmen[5] = d.b[1] - d.a[1];
    t->Rahmen[6] = d.b[2];
    t->Rahmen[7] = d.b[3];
    t->Werte = static_cast<double*>(
        KWXCalloc(__FILE__, __LINE__, "double", static_cast<size_t>(d.columns) * d.rows, sizeof(double)));
    if (!t->Titel || !t->Untertitel || !t->Schluessel || !t->Werte) {
        free_table(t);
        return nullptr;
    }
    return t;
}

// Reads the rest of one definition behind its "#TAB" line.
bool read_definition(FILE* f, Definition* d) {
    char line[kDefinitionLine];
    if (!read_line(f, line, sizeof line)) return false;
    d->title = line;
    if (!read_line(f, line, sizeof line)) return false;
    d->subtitle = line;
    if (std::fscanf(f, "%d%d%d%d", &d->a[0], &d->a[1], &d->a[2], &d->a[3]) != 4) return false;
    if (std::fscanf(f, "%d%d%d%d", &d->b[0], &d->b[1], &d->b[2], &d->b[3]) != 4) return false;
    if (std::fscanf(f, "%d%d%63s", &d->columns, &d->rows, d->key) != 3) return false;
    // A size that cannot be a table is an incomplete definition.
    return d->columns > 0 && d->rows > 0 && static_cast<long>(d->columns) * d->rows <= kMaxValues;
}

bool table_path(char* path, int file_number) {
    return file_number != 0 ? NAD_User_File(path, kPathMax, "WUSL-NADs.def")
                            : NAD_Data_File(path, kPathMax, "WUSL-Tabs.val");
}

int write_block(FILE* f, const char* name, const NAD_Lasttabellen* tables) {
    std::fprintf(f, "#NAD\n");
    std::fprintf(f, "%s\n", name ? name : "");
    std::fprintf(f, "%d\n\n", tables->Zustand);
    return Write_NAD_Table_Values(f, tables);
}

}  // namespace

int Read_NAD_Table_Definitions(NAD_Lasttabellen* tables) {
    if (!tables) return 0;
    char path[kPathMax];
    if (!NAD_Data_File(path, sizeof path, "WUSL-Tabs.def")) return 0;
    FILE* f = std::fopen(path, "r");
    if (!f) return 0;

    for (int& v : tables->Zusatzwerte) v = 0;
    for (NAD_Lasttabelle*& t : tables->Tabelle) {
        free_table(t);
        t = nullptr;
    }
    int count = 0;
    char line[kDefinitionLine];
    while (read_line(f, line, sizeof line)) {
        if (std::strncmp(line, "#TAB", 4) != 0) continue;
        Definition d;
        if (std::sscanf(line + 4, "%d", &d.number) != 1 || d.number < 1 || d.number > NAD_TABLE_COUNT)
            continue;
        if (!read_definition(f, &d)) break;
        NAD_Lasttabelle* t = make_table(d);
        if (!t) break;
        free_table(tables->Tabelle[d.number - 1]);
        tables->Tabelle[d.number - 1] = t;
        ++count;
    }
    std::fclose(f);
    return count;
}

int Init_NAD_Lasttabellen(NAD_Lasttabellen* tables) {
    if (!tables) return 0;
    tables->Schalter1 = 2;
    tables->Schalter2 = 2;
    char path[kPathMax];
    if (!NAD_Data_File(path, sizeof path, "WUSL-Tabs.val")) return 0;
    return Read_NAD_Table_Block(path, "EC-Standardparameter", tables);
}

int Load_NAD_Lasttabellen(int file_number, const char* name, NAD_Lasttabellen* tables) {
    if (!tables || !name) return 0;
    char path[kPathMax];
    if (!table_path(path, file_number)) return 0;
    return Read_NAD_Table_Block(path, name, tables);
}

void Apply_NAD_Table_Flag(NAD_Lasttabellen* tables, int flag_word) {
    if (!tables) return;
    if (flag_word != 0) {
        tables->Zustand = 2;
        clear_table(tables, 9);
    } else {
        tables->Zustand = 1;
        clear_table(tables, 8);
    }
}

int Read_NAD_Table_Block(const char* path, const char* name, NAD_Lasttabellen* tables) {
    if (!path || !name || !tables) return 0;
    FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    const size_t name_len = std::strlen(name);
    char line[kValueLine];
    while (read_line(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        if (!read_line(f, line, sizeof line)) break;
        if (std::strncmp(line, name, name_len) != 0) continue;
        int state;
        if (std::fscanf(f, "%d", &state) == 1) tables->Zustand = state;
        Read_NAD_Table_Values(f, tables);
    }
    return std::fclose(f);
}

int Read_NAD_Table_Values(FILE* f, NAD_Lasttabellen* tables) {
    if (!f || !tables) return 0;
    char line[kValueLine];
    int read = 0;
    while (read_line(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) == 0) break;
        if (std::strncmp(line, "~DATA", 5) == 0) {
            int unused, s1, s2;
            if (std::fscanf(f, "%d %d %d", &unused, &s1, &s2) == 3) {
                tables->Schalter1 = s1;
                tables->Schalter2 = s2;
            }
            continue;
        }
        if (std::strncmp(line, "~TAB", 4) != 0) continue;
        int number;
        if (std::sscanf(line + 4, "%d", &number) != 1) continue;
        if (number == 99) {
            int count, second;
            if (std::fscanf(f, "%d%d", &count, &second) != 2) continue;
            if (count > NAD_TABLE_EXTRA_COUNT) count = NAD_TABLE_EXTRA_COUNT;
            for (int i = 0; i < count; ++i) {
                int v;
                if (std::fscanf(f, "%d", &v) != 1) break;
                tables->Zusatzwerte[i] = v;
            }
            continue;
        }
        if (number < 1 || number > NAD_TABLE_COUNT || !tables->Tabelle[number - 1]) continue;
        NAD_Lasttabelle* t = tables->Tabelle[number - 1];
        if (!read_line(f, line, sizeof line)) break;
        char* title = copy_text(line);
        if (!title) break;
        free_text(&t->Werttitel);
        t->Werttitel = title;
        const long n = static_cast<long>(t->Spalten) * t->Zeilen;
        for (long i = 0; i < n; ++i) {
            double v;
            if (std::fscanf(f, "%lf", &v) != 1) break;
            t->Werte[i] = v;
        }
        t->Gueltig = 1;
        ++read;
    }
    return read;
}

int Write_NAD_Table_Values(FILE* f, const NAD_Lasttabellen* tables) {
    if (!f || !tables) return 0;
    int r = std::fprintf(f, "~DATA\n");
    r = std::fprintf(f, "%d %d %d\n\n", 1, tables->Schalter1, tables->Schalter2);
    for (int n = 1; n <= NAD_TABLE_COUNT; ++n) {
        const NAD_Lasttabelle* t = tables->Tabelle[n - 1];
        if (!t || !t->Gueltig) continue;
        r = std::fprintf(f, "~TAB%d\n", n);
        r = std::fprintf(f, "%s\n", t->Werttitel ? t->Werttitel : "");
        for (int j = 0; j < t->Zeilen; ++j) {
            for (int k = 0; k < t->Spalten; ++k) r = std::fprintf(f, " %6.3f", t->Werte[k + j * t->Spalten]);
            r = std::fprintf(f, "\n");
        }
        r = std::fprintf(f, "\n");
    }
    r = std::fprintf(f, "~TAB99\n %d 0", NAD_TABLE_EXTRA_COUNT);
    for (int v : tables->Zusatzwerte) r = std::fprintf(f, " %d", v);
    r = std::fprintf(f, "\n\n");
    return r;
}

int Save_User_NAD_Tables(int append, const char* name, const NAD_Lasttabellen* tables) {
    if (!tables) return 0;
    char path[kPathMax];
    if (!NAD_User_File(path, sizeof path, "WUSL-NADs.def")) return 0;
    // The new contents go to a temporary file beside the old one, which is
    // replaced only when everything was written.
    std::string tmp = std::string(path) + ".tmp";
    FILE* out = Open_Own_Temporary(tmp.c_str(), "w");
    if (!out) return 0;
    bool ok = true;
    if (append) {
        if (FILE* old = std::fopen(path, "r")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, old)) > 0)
                if (std::fwrite(buf, 1, n, out) != n) ok = false;
            std::fclose(old);
        }
    }
    if (write_block(out, name, tables) < 0) ok = false;
    if (std::fclose(out) != 0) ok = false;
    if (!ok || Put_Own_File_In_Place(tmp.c_str(), path) != 0) {
        Remove_Own_Temporary(tmp.c_str());
        return 0;
    }
    return 1;
}

int Compare_NAD_Lasttabellen(const NAD_Lasttabellen* a, const NAD_Lasttabellen* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    for (int n = 0; n < NAD_TABLE_COUNT; ++n) {
        const NAD_Lasttabelle* ta = a->Tabelle[n];
        const NAD_Lasttabelle* tb = b->Tabelle[n];
        if (!ta || !tb) continue;
        if ((ta->Gueltig != 0) != (tb->Gueltig != 0)) return 1;
        if (!ta->Gueltig) continue;
        if (ta->Spalten != tb->Spalten || ta->Zeilen != tb->Zeilen) return 1;
        const long count = static_cast<long>(ta->Spalten) * ta->Zeilen;
        for (long i = 0; i < count; ++i)
            if (std::fabs(ta->Werte[i] - tb->Werte[i]) > 0.0001 + 1e-12) return 1;
    }
    for (int i = 0; i < NAD_TABLE_EXTRA_COUNT; ++i)
        if (a->Zusatzwerte[i] != b->Zusatzwerte[i]) return 1;
    return (a->Schalter1 != b->Schalter1 || a->Schalter2 != b->Schalter2) ? 1 : 0;
}

void Copy_NAD_Lasttabellen(NAD_Lasttabellen* target, const NAD_Lasttabellen* source) {
    if (!target || !source || target == source) return;
    for (int n = 0; n < NAD_TABLE_COUNT; ++n) {
        NAD_Lasttabelle* t = target->Tabelle[n];
        if (!t) continue;
        const NAD_Lasttabelle* s = source->Tabelle[n];
        if (s && s->Gueltig) {
            char* title = copy_text(kUserCopyTitle);
            if (title) {
                free_text(&t->Werttitel);
                t->Werttitel = title;
            }
            // Copy as many values as the target holds; a source with fewer
            // leaves the rest of the target as it was.
            const long want = static_cast<long>(t->Spalten) * t->Zeilen;
            const long have = static_cast<long>(s->Spalten) * s->Zeilen;
            for (long i = 0; i < want && i < have; ++i) t->Werte[i] = s->Werte[i];
            t->Gueltig = 1;
        } else {
            t->Gueltig = 0;
        }
    }
    for (int i = 0; i < NAD_TABLE_EXTRA_COUNT; ++i) target->Zusatzwerte[i] = source->Zusatzwerte[i];
    target->Schalter1 = source->Schalter1;
    target->Schalter2 = source->Schalter2;
}

void Free_NAD_Lasttabellen(NAD_Lasttabellen* tables) {
    if (!tables) return;
    for (NAD_Lasttabelle*& t : tables->Tabelle) {
        free_table(t);
        t = nullptr;
    }
}

int Read_NAD_Lasttabellen_DIN1055() {
    char path[kPathMax];
    if (!NAD_Data_File(path, sizeof path, "WUSL-Tabs.val")) return 0;
    return Read_NAD_Table_Block(path, "DIN 1055-(4+5)", Get_NAD_Lasttabellen());
}
