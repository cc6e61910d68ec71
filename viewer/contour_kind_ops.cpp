// Contour settings as table kind 30: the default record, the settings text
// ("0" for the defaults, else "1 flags position", the 20 levels when they
// are explicit, then reference and step), copies and resets.
#include "viewer/contour_kind_ops.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "viewer/contour_props.h"

namespace {

ContourSettings g_default;
bool g_built = false;

void Build_Defaults()
{
    if (g_built)
        return;
    g_built = true;
    // The defaults come from a contour on the program's palette; making it
    // counts the change stamp on like any contour.
    ContourProps temporary("", Default_Contour_Palette(), 0, 0, 0);
    g_default = ContourSettings{};
    std::memset(g_default.levels, 0, sizeof g_default.levels);
    g_default.reference = 0;
    g_default.step = 1;
    g_default.flags = CONTOUR_CLIP_PEAKS;
    g_default.position = 0;
}

bool Same(const ContourSettings* a, const ContourSettings* b) { return std::memcmp(a, b, sizeof *a) == 0; }

ContourSettings* New_Record(const ContourSettings* from)
{
    auto* r = static_cast<ContourSettings*>(std::malloc(sizeof(ContourSettings)));
    if (r)
        std::memcpy(r, from, sizeof *r);
    return r;
}

void* Defaults() { return &g_default; }

void* Free(void* record)
{
    if (record && record != &g_default)
        std::free(record);
    return &g_default;
}

bool Read_Float(FILE* in, float* v)
{
    // Levels, reference and step must be numbers; "nan" and "inf" are
    // damaged text like a missing value.
    return std::fscanf(in, " %f", v) == 1 && std::isfinite(*v);
}

// The whole text is read into v before any record is touched, so that a
// damaged text leaves the current settings as they were.
void* Read(FILE* in, void* current)
{
    if (!in)
        return nullptr;
    int lead = 0;
    if (std::fscanf(in, " %i", &lead) != 1)
        return nullptr;
    auto* cur = static_cast<ContourSettings*>(current);
    if (lead == 0) {
        if (!cur || cur == &g_default)
            return &g_default;
        Build_Defaults();
        std::memcpy(cur, &g_default, sizeof *cur);
        return cur;
    }
    if (cur && cur != &g_default)
        Build_Defaults();
    ContourSettings v;
    std::memcpy(&v, &g_default, sizeof v);
    int flags = 0, position = 0;
    if (std::fscanf(in, " %i %i", &flags, &position) != 2)
        return nullptr;
    v.flags = uint32_t(flags);
    v.position = position;
    if (v.flags & CONTOUR_EXPLICIT) {
        for (float& level : v.levels)
            if (!Read_Float(in, &level))
                return nullptr;
    } else {
        v.flags |= CONTOUR_REGENERATE;
    }
    if (!Read_Float(in, &v.reference) || !Read_Float(in, &v.step))
        return nullptr;
    if (cur == &g_default)
        return New_Record(&v);
    if (!cur)
        return &g_default;
    std::memcpy(cur, &v, sizeof v);
    return cur;
}

int Write(FILE* out, void* record)
{
    if (!out)
        return 0;
    auto* r = static_cast<const ContourSettings*>(record);
    if (!r || r == &g_default || Same(r, &g_default))
        return std::fputs("0", out) >= 0 ? 1 : 0;
    if (std::fprintf(out, "1 0x%x 0x%x", r->flags, unsigned(r->position)) < 0)
        return 0;
    if (r->flags & CONTOUR_EXPLICIT)
        for (float level : r->levels)
            if (std::fprintf(out, "\n%.6g", double(level)) < 0)
                return 0;
    return std::fprintf(out, "\n%.6g %.6g", double(r->reference), double(r->step)) < 0 ? 0 : 1;
}

void* Copy(void* target, void* source)
{
    auto* t = static_cast<ContourSettings*>(target);
    auto* s = static_cast<ContourSettings*>(source);
    if (s == &g_default) {
        if (!t || t == &g_default)
            return &g_default;
        Build_Defaults();
        std::memcpy(t, &g_default, sizeof *t);
        return t;
    }
    if (t == &g_default) {
        if (!s)
            Build_Defaults();
        return New_Record(s ? s : &g_default);
    }
    if (!t)
        return &g_default;
    if (!s) {
        Build_Defaults();
        s = &g_default;
    }
    std::memcpy(t, s, sizeof *t);
    return t;
}

void Reset(void* record)
{
    if (!record || record == &g_default)
        return;
    Build_Defaults();
    std::memcpy(record, &g_default, sizeof(ContourSettings));
}

constexpr TableKindOps kOps = {Defaults, Free, Read, Write, Copy, Reset, Edit_Contour_Settings};

} // namespace

const TableKindOps* Contour_Kind_Ops() { return &kOps; }

ContourSettings* Contour_Default_Settings() { return &g_default; }

void* Edit_Contour_Settings(void* record)
{
    if (!record)
        return nullptr;
    ContourProps temporary("", Default_Contour_Palette(), 0, CONTOUR_STALE_RANGE | CONTOUR_CLIP_PEAKS, 7);
    Build_Defaults();
    temporary.setSettings(static_cast<const ContourSettings*>(record));
    if (!Edit_Contour_Props(&temporary))
        return nullptr;
    auto* r = static_cast<ContourSettings*>(record);
    if (r == &g_default) {
        r = New_Record(&g_default);
        if (!r)
            return nullptr;
    }
    temporary.getSettings(r);
    return r;
}
