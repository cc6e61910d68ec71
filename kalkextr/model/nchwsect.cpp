// The check section "NACHWEISE-2003": writer of the current check group and
// the reader that builds a new group from a section and makes it current.
#include "kalkextr/model/nchwsect.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/sectname.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/nchwdata.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/scan.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kKeyword[] = "NACHWEISE-2003";
constexpr int kMaxOptions = 20;
constexpr int kMaxCount = 1000000;  // bound on a count read from a file
constexpr int kFirstCollectiveId = 1000001;

Nachweis_Reader_Hook g_reader_hook = nullptr;
Nachweis_Options_Converter g_to_numbers = nullptr;
Nachweis_Options_Converter g_to_positions = nullptr;

int put_name(FILE* file, const char* name)
{
    if (!name || !*name) name = " ";
    return Write_Quoted_String(file, name) == 0 ? 1 : 0;
}

// Reference of a term's object: a load case by its number, an imperfection
// load case by minus its imperfection number, an action by its number.
int reference_of(int kind, const void* object)
{
    if (!object) return 0;
    const int number = static_cast<const KWXParamHeader*>(object)->number;
    if (kind == TERM_LASTFALL && number > IMPERFECTION_CASE_BASE) return -(number - IMPERFECTION_CASE_BASE);
    return number;
}

Lastfall* case_of_reference(int ref)
{
    const int number = ref < 0 ? IMPERFECTION_CASE_BASE - ref : ref;
    return Find_Lastfall(Current_Einwirkungsgruppe, number);
}

int situation_bits(const Einwirkung* e)
{
    if (!e) return 0;
    if (e->category == 6) return SITUATION_AUSSERGEWOEHNLICH;
    if (e->category == 7) return SITUATION_ERDBEBEN;
    return 0;
}

Nachweisparameter* block_of(const Nachweis* n)
{
    Nachweisdaten* d = Get_Nachweisdaten(n);
    return d ? d->block : nullptr;
}

Gruppenparameter* group_block(const Nachweisgruppe* g)
{
    if (!g || !g->data || g->descriptor != &Gruppenparameter_Ops) return nullptr;
    return static_cast<Gruppenparameter*>(g->data);
}

bool is_rule_group(Lastkollektivgruppe* g)
{
    return g && g->ops && g->ops->kind == LKGRUPPE_REGEL && g->data;
}

// ---- writing --------------------------------------------------------------

void write_options(FILE* file, const Nachweis* n)
{
    const Nachweisdaten* d = Get_Nachweisdaten(n);
    int out[kMaxOptions] = {};
    int count = 0;
    if (d && d->ints && d->n_int > 0) {
        if (g_to_positions) {
            count = g_to_positions(n->typ, d->ints, d->n_int, out, kMaxOptions);
        } else {
            count = d->n_int < kMaxOptions ? d->n_int : kMaxOptions;
            std::memcpy(out, d->ints, sizeof(int) * static_cast<size_t>(count));
        }
    }
    if (count < 0) count = 0;
    if (count > kMaxOptions) count = kMaxOptions;
    std::fprintf(file, "%d\n", count);
    for (int i = 0; i < count; ++i) std::fprintf(file, "%d\n", out[i]);
}

void write_extremierung(FILE* file, const Extremierung* ex, int position, const Nachweisparameter* block)
{
    const int type = ex->header.type;
    const int nt = Count_ExtremierungTerms(ex);
    int values[10] = {(type & EXTREMIERUNG_LEADING_RESTRICT) ? 4 : -1, -1, (type & 2) ? 1 : 0, 0, -1, -1, -1, -1, 0, 0};
    const int* row = block ? Get_Nachweisparameter_Row(block, position) : nullptr;
    if (row && position < block->n_rows && row[0] == ex->header.number) std::memcpy(values, row + 2, sizeof values);
    std::fprintf(file, " %d %d %d", ex->header.number, nt, (type & 0x20000) ? 1 : 2);
    for (int v : values) std::fprintf(file, " %d", v);
    std::fputc(' ', file);
    put_name(file, ex->header.name);
    std::fputc('\n', file);
    for (int i = 0; i < nt; ++i) {
        const ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        if (!t) {
            std::fputs(" 0 0 0 0 0\n", file);
            continue;
        }
        std::fprintf(file, " %d %f %f %f %f\n", reference_of(t->kind, t->object), t->f4, t->f3, t->f2, t->f1);
    }
}

void write_lastkollektiv(FILE* file, const Lastkollektiv* lk, int row_index, const Nachweisparameter* block)
{
    const int nt = Count_LastkollektivTerms(lk);
    int values[10] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
    const int* row = block ? Get_Nachweisparameter_Row(block, row_index) : nullptr;
    const bool own_row = row && row_index < block->n_rows && row[0] == lk->header.number;
    if (own_row) std::memcpy(values, row + 2, sizeof values);
    const int (*pairs)[2] = own_row ? Get_Nachweisparameter_Pairs(block, row_index) : nullptr;
    const int pair_count = pairs ? block->n_pairs - row[1] : 0;
    std::fprintf(file, " %d %d", lk->header.number, nt);
    for (int v : values) std::fprintf(file, " %d", v);
    std::fputc(' ', file);
    put_name(file, lk->header.name);
    std::fputc('\n', file);
    for (int i = 0; i < nt; ++i) {
        const LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (!t) {
            std::fputs(" 0 0 0 0\n", file);
            continue;
        }
        const int ref = reference_of(t->kind, t->object);
        const int value = (pairs && i < pair_count && pairs[i][0] == ref) ? pairs[i][1] : 1;
        std::fprintf(file, " %d %d %f %f\n", ref, value, t->f2, t->f1);
    }
}

void write_rule(FILE* file, const Lastkollektivgruppe* g, const Lkom_Regel* r)
{
    std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d %d ", g->header.number, r->n_generated,
                 r->n_option_rows, r->value[0], r->value[1], r->value[2], r->sw[0], r->sw[1], r->sw[2],
                 r->sw[3], r->sw[4]);
    put_name(file, g->header.name);
    std::fputc('\n', file);
    for (int i = 0; i < r->n_option_rows; ++i)
        std::fprintf(file, "%d %d %d %d\n", r->option_rows[i][0], r->option_rows[i][1], r->option_rows[i][2],
                     r->option_rows[i][3]);
    std::fprintf(file, "%d %d %d %d %d\n", r->n_lf_rows, r->n_ew_rows, r->option[0], r->option[1], r->n_ip_rows);
    const int rows = r->n_lf_rows + r->n_ew_rows + r->n_ip_rows;
    for (int i = 0; i < rows; ++i) {
        const Lkom_Regel_Row& w = r->rows[i];
        std::fprintf(file, "%d %d %.4f %.4f %.4f %.4f\n", w.a, w.b, w.v[0], w.v[1], w.v[2], w.v[3]);
    }
}

void write_check(FILE* file, Nachweis* n)
{
    int ne = 0, nl = 0, ng = 0;
    for (int i = 0; i < Count_Extremierungen(n); ++i) ne += Get_Extremierung(n, i) ? 1 : 0;
    for (int i = 0; i < Count_Lastkollektive(n); ++i) nl += Get_Lastkollektiv(n, i) ? 1 : 0;
    for (int i = 0; i < Count_Lastkollektivgruppen(n); ++i) ng += is_rule_group(Get_Lastkollektivgruppe(n, i));
    std::fprintf(file, " %d %d %d %d %d %d 0 0 0 ", n->header.number, n->typ,
                 (n->header.type & NACHWEIS_OFF) ? 0 : 1, ne, nl, ng);
    put_name(file, n->header.name);
    std::fputs("\n 0 0 0\n", file);
    write_options(file, n);
    const Nachweisparameter* block = block_of(n);
    int pos = 0;
    for (int i = 0; i < Count_Extremierungen(n); ++i)
        if (const Extremierung* ex = Get_Extremierung(n, i)) write_extremierung(file, ex, pos++, block);
    pos = 0;
    for (int i = 0; i < Count_Lastkollektive(n); ++i)
        if (const Lastkollektiv* lk = Get_Lastkollektiv(n, i)) write_lastkollektiv(file, lk, ne + pos++, block);
    for (int i = 0; i < Count_Lastkollektivgruppen(n); ++i) {
        Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, i);
        if (is_rule_group(g)) write_rule(file, g, static_cast<const Lkom_Regel*>(g->data));
    }
    Write_Text_Block(file, n->header.comment);
}

void write_trailer(FILE* file, const Nachweisgruppe* group)
{
    const Gruppenparameter* p = group_block(group);
    if (!p) {
        std::fprintf(file, "Snow: %d\n", (Get_Exchange_Settings()->options & 4) ? 1 : 0);
        return;
    }
    const double* r = p->r;
    std::fprintf(file, "Snow: %d\n", p->i[0]);
    std::fprintf(file, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p->i[1], p->i[2], r[0], r[1], r[2],
                 r[3], r[6], r[7], r[4], r[5]);
    std::fprintf(file, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p->i[3], p->i[4], p->i[5], p->i[6], r[8], r[9],
                 r[10], r[11]);
    for (int k = 12; k < 17; ++k) std::fprintf(file, " %.2f", r[k]);
    std::fprintf(file, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p->i[7], r[17], r[18], r[19], r[20], r[21],
                 r[22]);
}

// ---- reading --------------------------------------------------------------

bool read_int(FILE* file, int* v) { return Scan_Int(file, v) == 1; }

bool read_doubles(FILE* file, double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan_Double(file, &v[i])) return false;
    return true;
}

bool read_ints(FILE* file, int* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!read_int(file, &v[i])) return false;
    return true;
}

// A text block that must be there; an empty one gives an empty text.
bool read_comment(FILE* file, char** text)
{
    *text = nullptr;
    int c;
    do c = std::getc(file);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (c != 'T') return false;
    std::ungetc(c, file);
    long at = std::ftell(file);
    *text = Read_Text_Block(file);
    if (*text) return true;
    // Only "TXB0" stands for no text; anything else is damaged.
    std::fseek(file, at, SEEK_SET);
    int length = -1;
    return std::fscanf(file, "TXB%d", &length) == 1 && length == 0;
}

struct Reader {
    FILE* file;
    int version;
    int next_ex_id = 1;
    int next_lk_id = kFirstCollectiveId;
};

bool skip_lists(FILE* file)
{
    for (int k = 0; k < 3; ++k) {
        int n = 0;
        if (!read_int(file, &n) || n < 0 || n > kMaxCount) return false;
        for (int i = 0; i < n; ++i) {
            int v;
            if (!read_int(file, &v)) return false;
        }
    }
    return true;
}

bool read_options(FILE* file, Nachweis* n)
{
    int count = 0;
    if (!read_int(file, &count) || count < 0 || count > kMaxCount) return false;
    int values[kMaxOptions] = {};
    for (int i = 0; i < count; ++i) {
        int v = 0;
        if (!read_int(file, &v)) return false;
        if (i < kMaxOptions) values[i] = v;
    }
    if (count > kMaxOptions) count = kMaxOptions;
    Nachweisdaten* d = Get_Nachweisdaten(n);
    if (!d || !d->ints || d->n_int <= 0) return true;
    if (g_to_numbers) {
        g_to_numbers(n->typ, values, count, d->ints, d->n_int);
    } else {
        std::memset(d->ints, 0, sizeof(int) * static_cast<size_t>(d->n_int));
        for (int i = 0; i < count && i < d->n_int; ++i) d->ints[i] = values[i];
    }
    return true;
}

bool read_extremierung(Reader& r, Nachweis* n, int index, Nachweisparameter* block)
{
    int v[13];
    std::string name;
    if (!read_ints(r.file, v, 13) || !Read_Section_Name(r.file, name)) return false;
    if (v[1] < 0 || v[1] > kMaxCount) return false;
    int* row = Put_Nachweisparameter_Row(block, index);
    if (!row) return false;
    row[0] = v[0];
    row[1] = -1;
    std::memcpy(row + 2, v + 3, sizeof(int) * 10);
    const bool cases = row[4] == 1;  // row field 5
    int type = cases ? 2 : 1;
    if (v[2] == 1) type |= 0x20000;
    if (row[2] == 4) type |= EXTREMIERUNG_LEADING_RESTRICT;  // row field 3
    Extremierung* ex = Create_Extremierung_in_Nachweis(n, type, v[0], r.next_ex_id++, name.c_str());
    if (!ex) return false;
    for (int i = 0; i < v[1]; ++i) {
        int ref = 0;
        double f[4];
        if (!read_int(r.file, &ref) || !read_doubles(r.file, f, 4))
            return false;
        void* object = nullptr;
        const Einwirkung* owner = nullptr;
        if (cases) {
            Lastfall* lf = case_of_reference(ref);
            object = lf;
            owner = lf ? lf->einwirkung : nullptr;
        } else {
            Einwirkung* e = Find_Einwirkung(Current_Einwirkungsgruppe, ref);
            object = e;
            owner = e;
        }
        if (!object) return false;
        if (!Add_ExtremierungTerm(ex, cases ? TERM_LASTFALL : TERM_EINWIRKUNG, object, f[3], f[2], f[1], f[0]))
            return false;
        ex->header.type |= situation_bits(owner);
    }
    return true;
}

bool read_lastkollektiv(Reader& r, Nachweis* n, int index, Nachweisparameter* block, int* local_id)
{
    int v[12];
    std::string name;
    if (!read_ints(r.file, v, 12) || !Read_Section_Name(r.file, name)) return false;
    if (v[1] < 0 || v[1] > kMaxCount) return false;
    int* row = Put_Nachweisparameter_Row(block, index);
    if (!row) return false;
    row[0] = v[0];
    row[1] = -1;
    std::memcpy(row + 2, v + 2, sizeof(int) * 10);
    int (*pairs)[2] = Put_Nachweisparameter_Pairs(block, index, v[1]);
    if (!pairs && v[1] > 0) return false;
    const int id = local_id ? (*local_id)++ : r.next_lk_id++;
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, v[0], id, name.c_str());
    if (!lk) return false;
    for (int i = 0; i < v[1]; ++i) {
        int ref = 0, value = 0;
        double f1 = 0, f2 = 0;
        if (!read_int(r.file, &ref) || !read_int(r.file, &value) || !Scan_Double(r.file, &f2) ||
            !Scan_Double(r.file, &f1))
            return false;
        pairs = Put_Nachweisparameter_Pairs(block, index, v[1]);  // the block may have moved
        if (pairs) {
            pairs[i][0] = ref;
            pairs[i][1] = value;
        }
        Lastfall* lf = case_of_reference(ref);
        if (!lf) return false;
        if (!Add_LastkollektivTerm(lk, TERM_LASTFALL, lf, f1, f2)) return false;
        lk->header.type |= situation_bits(lf->einwirkung);
    }
    return true;
}

bool read_rule(Reader& r, Nachweis* n, int* local_id)
{
    int v[11] = {};
    const int count = r.version >= 4 ? 11 : 10;
    std::string name;
    if (!read_ints(r.file, v, count) || !Read_Section_Name(r.file, name)) return false;
    if (v[2] < 0 || v[2] > kMaxCount) return false;
    Lkom_Regel* rule = Create_Lkom_Regel_Sized(v[2], 0, 0, 0);
    if (!rule) return false;
    const int id = (local_id ? *local_id : r.next_lk_id) + 1;
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe(0, v[0], id, name.c_str(), LKGRUPPE_REGEL, rule);
    if (!g) {
        Free_Lkom_Regel(rule);
        return false;
    }
    if (!Add_Lastkollektivgruppe(n, g)) {
        Free_Lastkollektivgruppe(g);
        return false;
    }
    g->nachweis = n;
    rule->n_generated = v[1];
    for (int k = 0; k < 3; ++k) rule->value[k] = v[3 + k];
    for (int k = 0; k < 5; ++k) rule->sw[k] = v[6 + k];
    for (int i = 0; i < v[2]; ++i)
        if (!read_ints(r.file, rule->option_rows[i], 4)) return false;
    int c[5];
    if (!read_ints(r.file, c, 5)) return false;
    for (int k : {0, 1, 4})
        if (c[k] < 0 || c[k] > kMaxCount) return false;
    if (!Resize_Lkom_Regel(rule, v[2], c[0], c[1], c[4])) return false;
    rule->option[0] = c[2];
    rule->option[1] = c[3];
    const int rows = c[0] + c[1] + c[4];
    for (int i = 0; i < rows; ++i) {
        Lkom_Regel_Row& w = rule->rows[i];
        if (std::fscanf(r.file, " %d %d %f %f %f %f", &w.a, &w.b, &w.v[0], &w.v[1], &w.v[2], &w.v[3]) != 6)
            return false;
    }
    const int supplied = Count_Lastkollektivgruppe_Lastkollektive(g);
    if (supplied > 0) (local_id ? *local_id : r.next_lk_id) += supplied;
    return true;
}

bool read_check(Reader& r, Nachweisgruppe* group, int id)
{
    int v[9];
    std::string name;
    if (!read_ints(r.file, v, 9) || !Read_Section_Name(r.file, name)) return false;
    const int ne = v[3], nl = v[4], ng = v[5];
    if (ne < 0 || nl < 0 || ng < 0 || ne > kMaxCount || nl > kMaxCount || ng > kMaxCount) return false;
    int type = (ne > 0 ? 1 : 0) + (nl > 0 ? 2 : 0) + (ng > 0 ? 4 : 0);
    if (v[2] == 0) type |= NACHWEIS_OFF;
    Nachweis* n = Create_Nachweis_in_Gruppe(group, type, v[0], id, name.c_str(), v[1], nullptr);
    if (!n) return false;
    if (!skip_lists(r.file) || !read_options(r.file, n)) return false;
    const int answer = g_reader_hook ? g_reader_hook(n) : 0;
    int local = 1;
    int* local_id = (answer & 1) ? &local : nullptr;
    Nachweisparameter* block = block_of(n);
    if (!block) return false;
    if (!Reserve_Nachweisparameter_Rows(block, ne + nl)) return false;
    for (int i = 0; i < ne; ++i)
        if (!read_extremierung(r, n, i, block)) return false;
    for (int i = 0; i < nl; ++i)
        if (!read_lastkollektiv(r, n, ne + i, block, local_id)) return false;
    for (int i = 0; i < ng; ++i)
        if (!read_rule(r, n, local_id)) return false;
    if (r.version >= 5) {
        char* text = nullptr;
        if (!read_comment(r.file, &text)) return false;
        Set_KWXParamHeader_Text(text, &n->header);
    }
    return true;
}

void read_trailer(Reader& r, Nachweisgruppe* group)
{
    int snow = 0;
    if (std::fscanf(r.file, " Snow:%d", &snow) != 1) return;
    if (snow < 0) snow = 0;
    Exchange_Settings* s = Get_Exchange_Settings();
    if (snow) s->options |= 4;
    else s->options &= ~4;
    Gruppenparameter* p = group_block(group);
    if (!p) return;
    Gruppenparameter got = *p;
    double* x = got.r;
    bool ok = std::fscanf(r.file, " Para:%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &got.i[1], &got.i[2], &x[0], &x[1],
                          &x[2], &x[3], &x[6], &x[7], &x[4], &x[5]) == 10;
    got.i[0] = snow;
    if (ok && r.version < 4) {
        *p = got;
        return;
    }
    ok = ok &&
         std::fscanf(r.file, " Holz:%d %d %d %d %lf %lf %lf %lf", &got.i[3], &got.i[4], &got.i[5], &got.i[6], &x[8],
                     &x[9], &x[10], &x[11]) == 8;
    for (int k = 12; k < 17 && ok; ++k) ok = std::fscanf(r.file, " %lf", &x[k]) == 1;
    ok = ok && std::fscanf(r.file, " more:%d %lf %lf %lf %lf %lf %lf", &got.i[7], &x[17], &x[18], &x[19], &x[20],
                           &x[21], &x[22]) == 7;
    if (ok) {
        *p = got;
    } else {
        Init_Gruppenparameter(p);
        p->i[0] = snow;
    }
}

}  // namespace

void Set_Nachweis_Reader_Hook(Nachweis_Reader_Hook hook) { g_reader_hook = hook; }

void Set_Nachweis_Option_Converters(Nachweis_Options_Converter to_numbers, Nachweis_Options_Converter to_positions)
{
    g_to_numbers = to_numbers;
    g_to_positions = to_positions;
}

int Write_NACHWEISE_2003(FILE* file)
{
    if (!file) return 0;
    Nachweisgruppe* group = Current_Nachweisgruppe;
    int count = 0;
    for (int i = 0; i < Count_Nachweise(group); ++i) count += Get_Nachweis(group, i) ? 1 : 0;
    std::fprintf(file, "\n%s %d\n%d\n", kKeyword, count, NACHWEISE_VERSION);
    for (int i = 0; i < Count_Nachweise(group); ++i)
        if (Nachweis* n = Get_Nachweis(group, i)) write_check(file, n);
    write_trailer(file, group);
    return std::ferror(file) ? 0 : 1;
}

int Read_NACHWEISE_2003(FILE* file)
{
    if (!file) return 0;
    Nachweisgruppe* previous = Current_Nachweisgruppe;
    int count = 0;
    if (!Find_Section_Keyword(kKeyword, file, &count)) return 0;
    Reader r{file, 0};
    if (!read_int(file, &r.version) || r.version < 3 || r.version > NACHWEISE_VERSION) return 0;
    if (count < 0 || count > kMaxCount) return 0;
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    if (!group) return 0;
    Current_Nachweisgruppe = group;
    for (int i = 0; i < count; ++i) {
        if (!read_check(r, group, i + 1)) {
            Current_Nachweisgruppe = previous;
            Free_Nachweisgruppe(group);
            return 0;
        }
    }
    read_trailer(r, group);
    Free_Nachweisgruppe(previous);
    Current_Nachweisgruppe = group;
    return 1;
}

// ---- companion blocks -----------------------------------------------------

namespace {
const NchwArgs k_default_nchw_args = {0, {-1, -1, -1, -1, -1, -1, -1, -1}, 0};
}

const NchwArgs* Get_Default_Nachweise_Args() { return &k_default_nchw_args; }

int Write_Nachweise_Args(FILE* file, const NchwArgs* a)
{
    if (!file) return 0;
    if (!a) a = &k_default_nchw_args;
    std::fprintf(file, "\nNACHWEISE-ARGS %d\n%d\n%d %d %d %d\n%d %d %d %d\n", 0, a->flags, a->numbers[0],
                 a->numbers[1], a->numbers[2], a->numbers[3], a->numbers[4], a->numbers[5], a->numbers[6],
                 a->numbers[7]);
    return std::ferror(file) ? 0 : 1;
}

int Read_Nachweise_Args(FILE* file, NchwArgs* out)
{
    if (!file || !out) return 0;
    int version = 0;
    if (!Find_Section_Keyword("NACHWEISE-ARGS", file, &version)) return 0;
    NchwArgs a = k_default_nchw_args;
    if (std::fscanf(file, " %d", &a.flags) != 1) return 0;
    if (std::fscanf(file, " %d%d%d%d", &a.numbers[0], &a.numbers[1], &a.numbers[2], &a.numbers[3]) != 4) return 0;
    if (std::fscanf(file, " %d%d%d%d", &a.numbers[4], &a.numbers[5], &a.numbers[6], &a.numbers[7]) != 4) return 0;
    *out = a;
    return 1;
}

int Write_Nachweise_State(FILE* file, const NchwEditorState* s)
{
    if (!file || !s) return 0;
    std::fprintf(file, "\nNACHWEISE-STATE %d\n%d\n%d %d %d %d\n%d\n%d %d %d %d %d\n%d\n", 0, s->features,
                 s->limits[0], s->limits[1], s->limits[2], s->limits[3], s->value1, s->defaults[0], s->defaults[1],
                 s->defaults[2], s->defaults[3], s->defaults[4], s->automatic);
    Write_Quoted_String(file, s->catalogue);
    std::fputc('\n', file);
    Write_Quoted_String(file, s->factors);
    std::fprintf(file, "\n%d\n", s->value2);
    Write_Quoted_String(file, s->help_key);
    std::fprintf(file, "\n%d\n", s->value3);
    Write_Quoted_String(file, s->host);
    std::fputc('\n', file);
    return std::ferror(file) ? 0 : 1;
}

int Read_Nachweise_State(FILE* file, NchwEditorState* out)
{
    if (!file || !out) return 0;
    int version = 0;
    if (!Find_Section_Keyword("NACHWEISE-STATE", file, &version)) return 0;
    NchwEditorState s;
    std::memset(&s, 0, sizeof s);
    if (std::fscanf(file, " %d", &s.features) != 1) return 0;
    if (std::fscanf(file, " %d%d%d%d", &s.limits[0], &s.limits[1], &s.limits[2], &s.limits[3]) != 4) return 0;
    if (std::fscanf(file, " %d", &s.value1) != 1) return 0;
    if (std::fscanf(file, " %d%d%d%d%d", &s.defaults[0], &s.defaults[1], &s.defaults[2], &s.defaults[3],
                    &s.defaults[4]) != 5)
        return 0;
    if (std::fscanf(file, " %d", &s.automatic) != 1) return 0;
    if (Read_Quoted_Text(file, s.catalogue) < 0 || Read_Quoted_Text(file, s.factors) < 0) return 0;
    if (std::fscanf(file, " %d", &s.value2) != 1) return 0;
    if (Read_Quoted_Text(file, s.help_key) < 0) return 0;
    if (std::fscanf(file, " %d", &s.value3) != 1) return 0;
    if (Read_Quoted_Text(file, s.host) < 0) return 0;
    *out = s;
    return 1;
}
