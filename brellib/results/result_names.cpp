// result_names.cpp - the long display names of result-table items: the
// design check's part ("Nachweis %d" and its name) and the object's part
// (load case, action, extremisation, collective, group, check summary).
#include "brellib/results/result_item.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "brellib/loads/loadutil.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

std::string number(const char* format, int value) {
    char b[64];
    std::snprintf(b, sizeof b, format, value);
    return b;
}

// Appends ": " and the name without its trailing blanks (the name alone to
// an empty text or one that ends in ": "); a blank name adds nothing.
void append_name(std::string& text, const char* name) {
    std::string n = name ? name : "";
    while (!n.empty() && (n.back() == ' ' || n.back() == '\t')) n.pop_back();
    size_t lead = 0;
    while (lead < n.size() && (n[lead] == ' ' || n[lead] == '\t')) ++lead;
    if (lead == n.size()) return;
    const bool open = text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, ": ") == 0);
    if (!open) text += ": ";
    text += n;
}

// An object's part with ": name" appended; without a number part the name
// stands alone.
std::string object_part(int flags, const char* format, int value, const char* name) {
    std::string text;
    if (flags & NAME_OBJECT_NUMBER) text = number(format, value);
    if (flags & NAME_OBJECT_NAME) append_name(text, name);
    return text;
}

int copy_out(char* buffer, int length, const std::string& text) {
    const size_t n = text.size() < size_t(length - 1) ? text.size() : size_t(length - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n > 0 ? 1 : 0;
}

}  // namespace

int Get_Result_Item_Name(char* buffer, int length, int flags, const ResultItemValues* values) {
    if (!buffer || length <= 0) return 0;
    buffer[0] = '\0';
    if (!values || !values->object) return 0;
    const ResultBlock* block = values->blocks[1] ? values->blocks[1] : values->blocks[0];
    if (!block) return 0;

    std::string a;
    const Nachweis* check = nullptr;
    bool alone = false;   // the object part is the whole name
    switch (block->result_kind) {
    case 60: {
        const auto* e = static_cast<const Einwirkung*>(values->object);
        if (e->flags & EINWIRKUNG_IMPERFECTIONS) {
            if (!(flags & (NAME_OBJECT_NUMBER | NAME_OBJECT_NAME))) return 0;
            a = "Imperfektionen";
        } else {
            a = object_part(flags, "Einwirkung %d", e->header.number, e->header.name);
        }
        alone = true;
        break;
    }
    case 2: {
        const auto* lf = static_cast<const Lastfall*>(values->object);
        if (lf->einwirkung && (lf->einwirkung->flags & EINWIRKUNG_IMPERFECTIONS)) {
            a = object_part(flags, "Imperfektion %d", Imperfection_Case_Number(lf), lf->header.name);
        } else {
            if (!(flags & (NAME_OBJECT_NUMBER | NAME_OBJECT_NAME))) return 0;
            if (lf->einwirkung) a = number("Einwirkung %d: ", lf->einwirkung->header.number);
            if (flags & NAME_OBJECT_NUMBER) a += number("Lastfall %d", lf->header.number);
            if (flags & NAME_OBJECT_NAME) append_name(a, lf->header.name);
        }
        alone = true;
        break;
    }
    case 5:
        if (!(flags & NAME_OBJECT_NAME)) return 0;
        return copy_out(buffer, length, "Zusammenfassung aller Nachweise");
    case 7: {
        const auto* x = static_cast<const Extremierung*>(values->object);
        a = object_part(flags, "Extremierung %d", x->header.number, x->header.name);
        check = x->nachweis;
        break;
    }
    case 11: {
        const auto* k = static_cast<const Lastkollektiv*>(values->object);
        a = object_part(flags, "Lastkollektiv %d", k->header.number, k->header.name);
        check = k->nachweis;
        break;
    }
    case 21: {
        const auto* g = static_cast<const Lastkollektivgruppe*>(values->object);
        a = object_part(flags, "Lastkollektiv-Generierung %d", g->header.number, g->header.name);
        check = g->nachweis;
        break;
    }
    case 15:
        if (flags & NAME_OBJECT_NAME) a = "Zusammenfassung";
        check = static_cast<const Nachweis*>(values->object);
        break;
    default:
        return 0;
    }
    if (alone || (!check && block->result_kind != 15)) {
        if (a.empty()) return 0;
        return copy_out(buffer, length, a);
    }

    std::string b;
    if (check && (flags & NAME_CHECK_NUMBER)) b = number("Nachweis %d", check->header.number);
    if (check && (flags & NAME_CHECK_NAME)) append_name(b, check->header.name);
    if (a.empty()) {
        if (b.empty()) return 0;
        return copy_out(buffer, length, b);
    }
    return copy_out(buffer, length, b.empty() ? a : b + ": " + a);
}
