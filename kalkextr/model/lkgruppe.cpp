// Load-collective group kinds: the explicit list (kind 0) and the generation
// rule (kind 100) with their operation tables, records, text forms and the
// default kind lookup.  The installed generator is this module's state.
#include "kalkextr/model/lkgruppe.h"

#include "kalkextr/kxalloc.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "kwxlib/scan.h"

#include <climits>
#include <cstring>

namespace {

Lkom_Generator g_generator = nullptr;

// ---- kind 0 slots -----------------------------------------------------------

Lastkollektivliste* list_of(Lastkollektivgruppe* g, const Lastkollektivgruppe_Ops* ops)
{
    if (!g || !ops) return nullptr;
    auto* l = static_cast<Lastkollektivliste*>(g->data);
    return l && l->kind == ops->kind ? l : nullptr;
}

// Removes the terms of an action or load case that goes away from every
// collective of a list, so that no term keeps a dangling reference.
int unlink_list(Lastkollektivliste* l, const void* object)
{
    int n = 0;
    for (int i = 0; i < Count_Lastkollektivliste(l); ++i) {
        Lastkollektiv* lk = Get_Lastkollektivliste_Item(l, i);
        const int before = Count_LastkollektivTerms(lk);
        Remove_LastkollektivTerms_of_Object(lk, object);
        n += before - Count_LastkollektivTerms(lk);
    }
    return n;
}

int liste_unlink(Lastkollektivgruppe* g, const void* object, const Lastkollektivgruppe_Ops* ops)
{
    return unlink_list(list_of(g, ops), object);
}

int liste_count(Lastkollektivgruppe* g, const Lastkollektivgruppe_Ops* ops)
{
    return Count_Lastkollektivliste(list_of(g, ops));
}

Lastkollektiv* liste_get(Lastkollektivgruppe* g, int index, const Lastkollektivgruppe_Ops* ops)
{
    return Get_Lastkollektivliste_Item(list_of(g, ops), index);
}

int liste_flags_zero(Lastkollektivgruppe*, const Lastkollektivgruppe_Ops*) { return 0; }
int flags_all(Lastkollektivgruppe*, const Lastkollektivgruppe_Ops*) { return 0x10000001; }

void* liste_create(Lastkollektivgruppe* g) { return Create_Lastkollektivliste(g); }

// ---- kind 100 slots ---------------------------------------------------------

Lkom_Regel* rule_of(Lastkollektivgruppe* g, const Lastkollektivgruppe_Ops* ops)
{
    if (!g || !ops) return nullptr;
    auto* r = static_cast<Lkom_Regel*>(g->data);
    return r && r->kind == ops->kind ? r : nullptr;
}

void ensure_generated(Lastkollektivgruppe* g, Lkom_Regel* r)
{
    if (!(r->state & 1) && g_generator) g_generator(g, r, 1);
}

int regel_count(Lastkollektivgruppe* g, const Lastkollektivgruppe_Ops* ops)
{
    Lkom_Regel* r = rule_of(g, ops);
    if (!r) return 0;
    ensure_generated(g, r);
    return Count_Lastkollektivliste(r->generated);
}

Lastkollektiv* regel_get(Lastkollektivgruppe* g, int index, const Lastkollektivgruppe_Ops* ops)
{
    Lkom_Regel* r = rule_of(g, ops);
    if (!r) return nullptr;
    ensure_generated(g, r);
    return Get_Lastkollektivliste_Item(r->generated, index);
}

void* regel_create(Lastkollektivgruppe* g) { return Create_Lkom_Regel(g); }

int regel_unlink(Lastkollektivgruppe* g, const void* object, const Lastkollektivgruppe_Ops* ops)
{
    Lkom_Regel* r = rule_of(g, ops);
    return r ? unlink_list(r->generated, object) : 0;
}

Lastkollektivgruppe_Ops make_default_liste_ops()
{
    Lastkollektivgruppe_Ops ops = Lastkollektivliste_Ops;
    ops.flags = flags_all;
    return ops;
}

int lowest_bit(int word)
{
    for (int b = 0; b <= 5; ++b)
        if (word & (1 << b)) return b;
    return 0;
}

// Reads "'name'" (at most 99 characters kept, the rest of a longer name
// skipped) and strips its trailing white space.
bool read_apostrophe_name(FILE* f, char* out)
{
    if (Read_Delimited_String(f, out, 100, '\'', '\'') < 0) return false;
    Trim_String(out, 2);
    return true;
}

// Rest of the current line as one number; 0 when none.
int rest_of_line_number(FILE* f)
{
    char buf[128];
    int n = 0, c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
        if (n < int(sizeof buf) - 1) buf[n++] = char(c);
    buf[n] = '\0';
    int v = 0;
    return Scan_Text_Int(buf, 10, &v, nullptr) == 1 ? v : 0;
}

size_t row_bytes(int n) { return size_t(n) * sizeof(Lkom_Regel_Row); }

}  // namespace

const Lastkollektivgruppe_Ops Lastkollektivliste_Ops = {
    LKGRUPPE_LISTE, liste_create, Free_Lastkollektivliste_Checked, Read_Lastkollektivliste,
    Write_Lastkollektivliste, liste_unlink, liste_count, liste_get, liste_flags_zero};

const Lastkollektivgruppe_Ops Lkom_Regel_Ops = {
    LKGRUPPE_REGEL, regel_create, Free_Lkom_Regel_Checked, Read_Lkom_Regel,
    Write_Lkom_Regel_Data, regel_unlink, regel_count, regel_get, flags_all};

const Lkom_Regel_Vorlage Lkom_Regel_Standard_Vorlage = {0, -1, -1, -1, 0, 0, 0, {1, 1},
                                                        nullptr, nullptr, nullptr, 0, nullptr};

const Lastkollektivgruppe_Ops* Default_Lastkollektivgruppe_Ops(int kind)
{
    static const Lastkollektivgruppe_Ops liste = make_default_liste_ops();
    if (kind == LKGRUPPE_LISTE) return &liste;
    if (kind == LKGRUPPE_REGEL) return &Lkom_Regel_Ops;
    return nullptr;
}

void Set_Lkom_Generator(Lkom_Generator generator) { g_generator = generator; }

// ---- kind 0 -----------------------------------------------------------------

Lastkollektivliste* Create_Lastkollektivliste_Sized(int capacity)
{
    auto* l = static_cast<Lastkollektivliste*>(KX_MALLOC("Lastkollektivliste", sizeof(Lastkollektivliste)));
    if (!l) return nullptr;
    l->kind = LKGRUPPE_LISTE;
    l->lastkollektive = Create_PtrArr(capacity > 0 ? capacity : 0);
    if (!l->lastkollektive) {
        KX_FREE("Lastkollektivliste", l);
        return nullptr;
    }
    return l;
}

void* Create_Lastkollektivliste(Lastkollektivgruppe* group)
{
    if (!group) return nullptr;
    return Create_Lastkollektivliste_Sized(0);
}

void Free_Lastkollektivliste(Lastkollektivliste* list)
{
    if (!list) return;
    if (list->lastkollektive) {
        for (int i = Get_PtrArr_Count(list->lastkollektive) - 1; i >= 0; --i)
            Free_Lastkollektiv(static_cast<Lastkollektiv*>(Remove_PtrArr_Item(list->lastkollektive, i)));
        Delete_PtrArr(list->lastkollektive);
    }
    KX_FREE("Lastkollektivliste", list);
}

void Free_Lastkollektivliste_Checked(void* data, const Lastkollektivgruppe_Ops* ops)
{
    auto* l = static_cast<Lastkollektivliste*>(data);
    if (!l) return;
    if (ops && l->kind == ops->kind) {
        Free_Lastkollektivliste(l);
        return;
    }
    KX_FREE("Lastkollektivliste", l);
}

int Count_Lastkollektivliste(const Lastkollektivliste* list)
{
    return list ? Item_List_Count(list->lastkollektive) : 0;
}

Lastkollektiv* Get_Lastkollektivliste_Item(const Lastkollektivliste* list, int index)
{
    return list ? static_cast<Lastkollektiv*>(Item_List_Get(list->lastkollektive, index)) : nullptr;
}

int Add_Lastkollektiv_to_Gruppe(Lastkollektivgruppe* group, Lastkollektiv* lk)
{
    if (!group || !lk || group->kind != LKGRUPPE_LISTE || !group->ops) return 0;
    auto* l = static_cast<Lastkollektivliste*>(group->data);
    if (!l || l->kind != group->ops->kind || !Item_List_Append(l->lastkollektive, lk)) return 0;
    lk->nachweis = group->nachweis;
    lk->gruppe = group;
    return 1;
}

int Write_Lastkollektivliste(FILE* file, Lastkollektivgruppe* group, void*, const Lastkollektivgruppe_Ops*)
{
    if (!file || !group) return 0;
    const int n = Count_Lastkollektivgruppe_Lastkollektive(group);
    std::fprintf(file, "%d /\n", n);
    for (int i = 0; i < n; ++i) {
        const Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(group, i);
        if (!lk) continue;
        int flags = (lk->header.type & 0xFFFF) == 1 ? 1 : 0;
        if (lk->header.type & SITUATION_AUSSERGEWOEHNLICH) flags |= 0x100;
        if (lk->header.type & SITUATION_ERDBEBEN) flags |= 0x200;
        const int nt = Count_LastkollektivTerms(lk);
        std::fprintf(file, "%d %d %d '%s' /\n", lk->header.number, flags, nt,
                     lk->header.name ? lk->header.name : "");
        for (int t = 0; t < nt; ++t) {
            const LastkollektivTerm* term = Get_LastkollektivTerm(lk, t);
            int number = 0;
            if (term && term->object)
                number = static_cast<const KWXParamHeader*>(term->object)->number;
            std::fprintf(file, "%d %.6f %.6f /\n", number, term ? term->f2 : 0.0, term ? term->f1 : 0.0);
        }
    }
    return std::ferror(file) ? 0 : 1;
}

void* Read_Lastkollektivliste(FILE* file, Lastkollektivgruppe* group, Einwirkungsgruppe* set)
{
    if (!file || !group || !set) return nullptr;
    Lastkollektivliste* list = Create_Lastkollektivliste_Sized(0);
    if (!list) return nullptr;
    const int gnr = group->header.number;
    auto fail = [&]() -> void* {
        Free_Lastkollektivliste(list);
        return nullptr;
    };
    int count = 0;
    if (!Scan_Int(file, &count)) {
        KWX_Print_Message("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gnr, 1);
        return fail();
    }
    Skip_Line(file);
    for (int i = 0; i < count; ++i) {
        int number = 0, flags = 0, nterms = 0;
        char name[100];
        if (!Scan_Int(file, &number) || !Scan_Int(file, &flags) || !Scan_Int(file, &nterms) ||
            !read_apostrophe_name(file, name)) {
            KWX_Print_Message("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gnr, i + 1);
            return fail();
        }
        const int option = rest_of_line_number(file);
        int type = (flags & ~0x300) ? 1 : 2;
        if (flags & 0x100) type |= SITUATION_AUSSERGEWOEHNLICH;
        if (flags & 0x200) type |= SITUATION_ERDBEBEN;
        Lastkollektiv* lk = Create_Lastkollektiv(type, number, group->header.id + i, name);
        if (!lk || !Item_List_Append(list->lastkollektive, lk)) {
            Free_Lastkollektiv(lk);
            KWX_Print_Message("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", gnr, number);
            return fail();
        }
        lk->nachweis = group->nachweis;
        lk->gruppe = group;
        // A parameter list follows with option bit 0; a record with options
        // is closed by one further line (the timber writers' " / #EOF").
        if (option & 1) {
            Read_KWXParamList(file, 10, 10, 0, &lk->params, 0);
            Skip_Line(file);
        }
        if (option) Skip_Line(file);
        for (int t = 0; t < nterms; ++t) {
            int onr = 0;
            double v1 = 0, v2 = 0;  // read as doubles: the six decimals survive
            if (!Scan_Int(file, &onr) || !Scan_Double(file, &v1) || !Scan_Double(file, &v2)) {
                KWX_Print_Message("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", gnr, number);
                return fail();
            }
            Skip_Line(file);
            const bool actions = (type & 0xFFFF) == 1;
            void* object;
            if (actions) {
                object = Find_Einwirkung(set, onr);
                if (!object) {
                    KWX_Print_Message("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.",
                                 gnr, number, onr);
                    return fail();
                }
            } else if (onr < 0) {
                object = onr >= -(INT_MAX - IMPERFECTION_CASE_BASE)
                             ? Find_Lastfall_by_ID(set, IMPERFECTION_CASE_BASE - onr)
                             : nullptr;
                if (!object) {
                    KWX_Print_Message("Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert nicht.",
                                 gnr, number, onr);
                    return fail();
                }
            } else {
                object = Find_Lastfall(set, onr);
                if (!object) {
                    KWX_Print_Message("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.",
                                 gnr, number, onr);
                    return fail();
                }
            }
            if (!Add_LastkollektivTerm(lk, actions ? TERM_EINWIRKUNG : TERM_LASTFALL, object, v2, v1)) {
                KWX_Print_Message("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", gnr, number, t + 1);
                return fail();
            }
        }
    }
    return list;
}

// ---- kind 100 ---------------------------------------------------------------

Lkom_Regel* Create_Lkom_Regel_Sized(int option_rows, int lf_rows, int ew_rows, int ip_rows)
{
    auto* r = static_cast<Lkom_Regel*>(KX_MALLOC("Lkom_Regel", sizeof(Lkom_Regel)));
    if (!r) return nullptr;
    std::memset(r, 0, sizeof *r);
    r->kind = LKGRUPPE_REGEL;
    r->version = 4;
    r->value[0] = r->value[1] = r->value[2] = -1;
    r->sw[3] = 1;
    r->option[0] = r->option[1] = 1;
    if (!Resize_Lkom_Regel(r, option_rows, lf_rows, ew_rows, ip_rows)) {
        Free_Lkom_Regel(r);
        return nullptr;
    }
    return r;
}

void* Create_Lkom_Regel(Lastkollektivgruppe* group)
{
    if (!group) return nullptr;
    return Create_Lkom_Regel_Sized(0, 0, 0, 0);
}

int Resize_Lkom_Regel(Lkom_Regel* r, int option_rows, int lf_rows, int ew_rows, int ip_rows)
{
    if (!r) return 0;
    if (option_rows < 0) option_rows = 0;
    if (lf_rows < 0) lf_rows = 0;
    if (ew_rows < 0) ew_rows = 0;
    if (ip_rows < 0) ip_rows = 0;

    if ((long long)lf_rows + ew_rows + ip_rows > 0x7fffffffLL / (long long)sizeof(Lkom_Regel_Row))
        return 0;
    int (*opts)[4] = nullptr;
    if (option_rows > 0) {
        opts = static_cast<int(*)[4]>(KX_CALLOC("Lkom_Regel", size_t(option_rows), sizeof(int[4])));
        if (!opts) return 0;
        const int keep = option_rows < r->n_option_rows ? option_rows : r->n_option_rows;
        if (keep > 0) std::memcpy(opts, r->option_rows, size_t(keep) * sizeof(int[4]));
    }
    const int total = lf_rows + ew_rows + ip_rows;
    Lkom_Regel_Row* rows = nullptr;
    if (total > 0) {
        rows = static_cast<Lkom_Regel_Row*>(KX_CALLOC("Lkom_Regel", size_t(total), sizeof(Lkom_Regel_Row)));
        if (!rows) {
            KX_FREE("Lkom_Regel", opts);
            return 0;
        }
        // Keep the leading rows of each of the three blocks.
        const int old_base[3] = {0, r->n_lf_rows, r->n_lf_rows + r->n_ew_rows};
        const int old_n[3] = {r->n_lf_rows, r->n_ew_rows, r->n_ip_rows};
        const int new_base[3] = {0, lf_rows, lf_rows + ew_rows};
        const int new_n[3] = {lf_rows, ew_rows, ip_rows};
        for (int k = 0; k < 3; ++k) {
            const int keep = new_n[k] < old_n[k] ? new_n[k] : old_n[k];
            if (keep > 0 && r->rows) std::memcpy(rows + new_base[k], r->rows + old_base[k], row_bytes(keep));
        }
    }
    KX_FREE("Lkom_Regel", r->option_rows);
    KX_FREE("Lkom_Regel", r->rows);
    r->option_rows = opts;
    r->n_option_rows = option_rows;
    r->rows = rows;
    r->n_lf_rows = lf_rows;
    r->n_ew_rows = ew_rows;
    r->n_ip_rows = ip_rows;
    return 1;
}

void Free_Lkom_Regel(Lkom_Regel* r)
{
    if (!r) return;
    KX_FREE("Lkom_Regel", r->option_rows);
    KX_FREE("Lkom_Regel", r->rows);
    Free_Lastkollektivliste(r->generated);
    KX_FREE("Lkom_Regel", r);
}

void Free_Lkom_Regel_Checked(void* data, const Lastkollektivgruppe_Ops* ops)
{
    auto* r = static_cast<Lkom_Regel*>(data);
    if (!r) return;
    if (ops && r->kind == ops->kind) {
        Free_Lkom_Regel(r);
        return;
    }
    KX_FREE("Lkom_Regel", r);
}

Lkom_Regel* Get_Lkom_Regel(Lastkollektivgruppe* group)
{
    if (!group || group->kind != LKGRUPPE_REGEL) return nullptr;
    return static_cast<Lkom_Regel*>(group->data);
}

Lastkollektivgruppe* Create_Lkom_Regel_Gruppe(int type, int number, int id, const char* name,
                                              int, const Lkom_Regel_Vorlage* v)
{
    if (!v) v = &Lkom_Regel_Standard_Vorlage;
    Lkom_Regel* r = Create_Lkom_Regel_Sized(v->n_option_rows, v->n_lf_rows, v->n_ew_rows, v->n_ip_rows);
    if (!r) return nullptr;
    if (v->n_option_rows > 0 && v->option_rows)
        std::memcpy(r->option_rows, v->option_rows, size_t(v->n_option_rows) * sizeof(int[4]));
    if (v->n_lf_rows > 0 && v->lf_rows) std::memcpy(r->rows, v->lf_rows, row_bytes(v->n_lf_rows));
    if (v->n_ew_rows > 0 && v->ew_rows)
        std::memcpy(r->rows + v->n_lf_rows, v->ew_rows, row_bytes(v->n_ew_rows));
    if (v->n_ip_rows > 0 && v->ip_rows)
        std::memcpy(r->rows + v->n_lf_rows + v->n_ew_rows, v->ip_rows, row_bytes(v->n_ip_rows));
    r->value[0] = lowest_bit(v->word2);
    r->value[1] = ((v->word3 & 2) && !(v->word3 & 1)) ? 1 : 0;
    if (v->word4 == 0) r->value[2] = 1;
    else if (v->word4 & 1) r->value[2] = 0;
    else if (v->word4 & 2) r->value[2] = 1;
    else if (v->word4 & 4) r->value[2] = 2;
    else r->value[2] = 1;
    r->sw[0] = v->option_word & 1 ? 1 : 0;
    r->sw[1] = v->option_word & 2 ? 1 : 0;
    r->sw[2] = v->option_word & 8 ? 1 : 0;
    r->sw[3] = v->option_word & 4 ? 0 : 1;
    r->sw[4] = v->option_word & 0x10 ? 0 : 1;
    r->option[0] = v->option[0];
    r->option[1] = v->option[1];
    // On failure the group creation frees the rule through the table.
    return Create_Lastkollektivgruppe(type, number, id, name, LKGRUPPE_REGEL, r);
}

Lastkollektivgruppe* Create_Lkom_Regel_Gruppe_in_Nachweis(Nachweis* check, int type, int number,
                                                          int id, const char* name, int kind,
                                                          const Lkom_Regel_Vorlage* v)
{
    if (!check) return nullptr;
    Lastkollektivgruppe* g = Create_Lkom_Regel_Gruppe(type, number, id, name, kind, v);
    if (g && !Add_Lastkollektivgruppe(check, g)) {
        Free_Lastkollektivgruppe(g);
        return nullptr;
    }
    if (g) g->nachweis = check;
    return g;
}

int Write_Lkom_Regel_Data(FILE* file, Lastkollektivgruppe*, void* data, const Lastkollektivgruppe_Ops* ops)
{
    const auto* r = static_cast<const Lkom_Regel*>(data);
    if (!file || !r || (ops && r->kind != ops->kind)) return 0;
    std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d %d\n", r->version, r->n_generated,
                 r->n_option_rows, r->value[0], r->value[1], r->value[2], r->sw[0], r->sw[1],
                 r->sw[2], r->sw[3], r->sw[4]);
    for (int i = 0; i < r->n_option_rows; ++i)
        std::fprintf(file, "%d %d %d %d\n", r->option_rows[i][0], r->option_rows[i][1],
                     r->option_rows[i][2], r->option_rows[i][3]);
    std::fprintf(file, "%d %d %d %d %d\n", r->n_lf_rows, r->n_ew_rows, r->option[0], r->option[1],
                 r->n_ip_rows);
    const int total = r->n_lf_rows + r->n_ew_rows + r->n_ip_rows;
    for (int i = 0; i < total; ++i) {
        const Lkom_Regel_Row& row = r->rows[i];
        std::fprintf(file, "%d %d %.4f %.4f %.4f %.4f\n", row.a, row.b, row.v[0], row.v[1],
                     row.v[2], row.v[3]);
    }
    return std::ferror(file) ? 0 : 1;
}

namespace {
// Whether `rows` rows of `numbers` numbers each can still follow in the file
// (every number takes at least two characters); -1 when it cannot tell.
// No rule holds more than kMaxRuleRows rows of a kind.
constexpr int kMaxRuleRows = 100000;
bool Rows_Fit(FILE* file, long long rows, int numbers)
{
    if (rows < 0 || rows > kMaxRuleRows) return false;
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0) return true;
    const long end = std::ftell(file);
    if (std::fseek(file, at, SEEK_SET) != 0) return false;
    return rows * numbers * 2 <= (long long)(end - at);
}
}  // namespace

void* Read_Lkom_Regel(FILE* file, Lastkollektivgruppe*, Einwirkungsgruppe*)
{
    if (!file) return nullptr;
    int h[10];
    for (int& v : h)
        if (std::fscanf(file, " %d", &v) != 1) return nullptr;
    const int version = h[0];
    if (version > 4) return nullptr;
    int sw5 = 0;
    if (version == 4 && std::fscanf(file, " %d", &sw5) != 1) return nullptr;
    const int n_opt = h[2] < 0 ? 0 : h[2];
    // Stored row counts are held to what the file can still hold before
    // the rule is sized from them.
    if (!Rows_Fit(file, n_opt, 4)) return nullptr;
    Lkom_Regel* r = Create_Lkom_Regel_Sized(n_opt, 0, 0, 0);
    if (!r) return nullptr;
    auto fail = [&]() -> void* {
        Free_Lkom_Regel(r);
        return nullptr;
    };
    r->n_generated = h[1];
    r->value[0] = h[3];
    r->value[1] = h[4];
    r->value[2] = h[5];
    for (int k = 0; k < 4; ++k) r->sw[k] = h[6 + k];
    if (version == 4) r->sw[4] = sw5;
    for (int i = 0; i < n_opt; ++i)
        if (std::fscanf(file, " %d %d %d %d", &r->option_rows[i][0], &r->option_rows[i][1],
                        &r->option_rows[i][2], &r->option_rows[i][3]) != 4)
            return fail();
    if (version >= 2) {
        int lf = 0, ew = 0, ip = 0;
        if (std::fscanf(file, " %d %d %d %d", &lf, &ew, &r->option[0], &r->option[1]) != 4) return fail();
        if (version >= 3 && std::fscanf(file, " %d", &ip) != 1) return fail();
        const long long rows = (long long)(lf > 0 ? lf : 0) + (ew > 0 ? ew : 0) + (ip > 0 ? ip : 0);
        if (!Rows_Fit(file, rows, 6)) return fail();
        if (!Resize_Lkom_Regel(r, n_opt, lf, ew, ip)) return fail();
        const int total = r->n_lf_rows + r->n_ew_rows + r->n_ip_rows;
        for (int i = 0; i < total; ++i) {
            Lkom_Regel_Row& row = r->rows[i];
            if (std::fscanf(file, " %d %d %f %f %f %f", &row.a, &row.b, &row.v[0], &row.v[1],
                            &row.v[2], &row.v[3]) != 6)
                return fail();
        }
    }
    r->version = 4;
    r->state = 0;
    return r;
}
