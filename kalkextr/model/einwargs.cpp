// The companion blocks of the action section: the call arguments
// "EINWIRK-ARGS" of an action-editor call and the editor's global state
// "EINWIRK-STATE", with their writers and readers.
#include "kalkextr/model/einwsect.h"

#include "kalkextr/kxalloc.h"
#include "kwxlib/kwxtext.h"

#include <cstring>

namespace {

constexpr int kMaxListLength = 10000;  // bound on a list length read from a file

int g_default_list1[1] = {0};
int g_default_list2[3] = {1, 999, 2};
int g_default_list3[4] = {0, 999, 1, 2};

const EinwirkArgs k_default_args = {
    0x9E0, {-1, -1, -1, -1, -1, -1}, {1, 3, 4}, {g_default_list1, g_default_list2, g_default_list3}};

}  // namespace

const EinwirkArgs* Get_Default_Einwirk_Args() { return &k_default_args; }

int Write_Einwirk_Args(FILE* file, const EinwirkArgs* args)
{
    if (!file) return 0;
    if (!args) args = &k_default_args;
    std::fprintf(file, "\nEINWIRK-ARGS %d\n", EINWIRK_VERSION);
    std::fprintf(file, "%d %d %d\n", args->counts[0], args->counts[1], args->counts[2]);
    std::fprintf(file, "%d\n", args->option);
    std::fprintf(file, "%d %d %d\n", args->words[0], args->words[1], args->words[2]);
    std::fprintf(file, "%d %d %d\n", args->words[3], args->words[4], args->words[5]);
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < args->counts[l]; ++i)
            std::fprintf(file, "%d\n", args->lists[l] ? args->lists[l][i] : 0);
    return std::ferror(file) ? 0 : 1;
}

void Free_Einwirk_Args(EinwirkArgs* args)
{
    if (args) KX_FREE("EinwirkArgs", args);
}

EinwirkArgs* Read_Einwirk_Args(FILE* file)
{
    if (!file) return nullptr;
    int version = 0;
    if (!Find_Section_Keyword("EINWIRK-ARGS", file, &version)) return nullptr;
    int n[3];
    if (std::fscanf(file, " %d%d%d", &n[0], &n[1], &n[2]) != 3) return nullptr;
    for (int v : n)
        if (v < 0 || v > kMaxListLength) return nullptr;
    const size_t bytes = sizeof(EinwirkArgs) + sizeof(int) * static_cast<size_t>(n[0] + n[1] + n[2]);
    auto* args = static_cast<EinwirkArgs*>(KX_MALLOC("EinwirkArgs", bytes));
    if (!args) return nullptr;
    *args = k_default_args;
    int* storage = reinterpret_cast<int*>(args + 1);
    for (int l = 0; l < 3; ++l) {
        args->counts[l] = n[l];
        args->lists[l] = storage;
        storage += n[l];
    }
    bool ok = std::fscanf(file, " %d", &args->option) == 1 &&
              std::fscanf(file, " %d%d%d", &args->words[0], &args->words[1], &args->words[2]) == 3 &&
              std::fscanf(file, " %d%d%d", &args->words[3], &args->words[4], &args->words[5]) == 3;
    for (int l = 0; l < 3 && ok; ++l)
        for (int i = 0; i < n[l] && ok; ++i) ok = std::fscanf(file, " %d", &args->lists[l][i]) == 1;
    if (!ok) {
        Free_Einwirk_Args(args);
        return nullptr;
    }
    return args;
}

int Write_Einwirk_State(FILE* file, const EinwirkState* s)
{
    if (!file || !s) return 0;
    std::fprintf(file, "\nEINWIRK-STATE %d\n", 0);
    std::fprintf(file, "%d %d\n", s->view_type, s->editor_flags);
    int k = s->wizard_count < 0 ? 0 : s->wizard_count > 20 ? 20 : s->wizard_count;
    std::fprintf(file, "%d %d\n", s->wizard_value, k);
    for (int i = 0; i < k; ++i) std::fprintf(file, "%d\n", s->wizard[i]);
    std::fprintf(file, "%d %d %d %d\n", s->sheet[0], s->sheet[1], s->sheet[2], s->sheet[3]);
    std::fprintf(file, "%d\n%d\n", s->vibration_option, s->duration_option);
    Write_Quoted_String(file, s->sheet_name);
    std::fprintf(file, "\n%d\n", s->lf_limit);
    Write_Quoted_String(file, s->program);
    std::fputc('\n', file);
    return std::ferror(file) ? 0 : 1;
}

int Read_Einwirk_State(FILE* file, EinwirkState* out)
{
    if (!file || !out) return 0;
    int version = 0;
    if (!Find_Section_Keyword("EINWIRK-STATE", file, &version)) return 0;
    EinwirkState s;
    std::memset(&s, 0, sizeof s);
    if (std::fscanf(file, " %d%d", &s.view_type, &s.editor_flags) != 2) return 0;
    if (std::fscanf(file, " %d%d", &s.wizard_value, &s.wizard_count) != 2) return 0;
    if (s.wizard_count < 0) return 0;
    for (int i = 0; i < s.wizard_count; ++i) {
        int v = 0;
        if (std::fscanf(file, " %d", &v) != 1) return 0;
        if (i < 20) s.wizard[i] = v;
    }
    if (s.wizard_count > 20) s.wizard_count = 20;
    if (std::fscanf(file, " %d%d%d%d", &s.sheet[0], &s.sheet[1], &s.sheet[2], &s.sheet[3]) != 4) return 0;
    if (std::fscanf(file, " %d", &s.vibration_option) != 1) return 0;
    if (std::fscanf(file, " %d", &s.duration_option) != 1) return 0;
    char text[256];
    if (Read_Quoted_Text(file, text) < 0) return 0;
    std::snprintf(s.sheet_name, sizeof s.sheet_name, "%.49s", text);
    if (std::fscanf(file, " %d", &s.lf_limit) != 1) return 0;
    if (Read_Quoted_Text(file, text) < 0) return 0;
    std::snprintf(s.program, sizeof s.program, "%.49s", text);
    *out = s;
    return 1;
}
