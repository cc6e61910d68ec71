// nchwval.cpp - the factor file "nachweis.val": reading keyword lines into
// the factor sets, writing them back, and the copy of the national annex's
// EN 1990 factors into the Eurocode sets.
#include "nachweise/model/nchwval.h"

#include "nachweise/model/nchwsettings.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "platform/ui_runtime/environment.h"
#include "platform/own_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
char g_name[256] = "nachweis.val";
}

void Set_NachweisVal_Name(const char* name)
{
    std::snprintf(g_name, sizeof g_name, "%s", name ? name : "nachweis.val");
}

const char* Get_NachweisVal_Name() { return g_name; }

// Parses exactly `count` reals from the rest of a line; 1 when all were read.
static int parse_values(const char* text, int count, double* out)
{
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) return 0;
        out[i] = v;
        p = end;
    }
    return 1;
}

void Read_NachweisVal_Stream(std::FILE* file)
{
    if (!file) return;
    int nk = 0;
    const NchwValKeyword* keys = NachweisVal_Keywords(&nk);
    char line[300];
    while (std::fgets(line, 299, file)) {
        for (int k = 0; k < nk; ++k) {
            const size_t len = std::strlen(keys[k].keyword);
            if (std::strncmp(line, keys[k].keyword, len) != 0) continue;
            double v[NCHW_PSI_COLS];
            if (parse_values(line + len, keys[k].count, v))
                std::memcpy(keys[k].values, v, sizeof(double) * keys[k].count);
            else
                std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", keys[k].keyword);
            break;
        }
    }
}

static std::string val_path()
{
    const char* dir = CurOb_Privat_Datapath();
    std::string path = dir ? dir : "";
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + g_name;
}

void Read_NachweisVal()
{
    std::FILE* f = std::fopen(val_path().c_str(), "r");
    if (!f) return;
    Read_NachweisVal_Stream(f);
    std::fclose(f);
}

int Write_NachweisVal(const char* path)
{
    if (!path) return 0;
    std::string tmp = std::string(path) + ".tmp";
    std::FILE* f = Open_Own_Temporary(tmp.c_str(), "w");
    if (!f) return 0;
    int nk = 0;
    const NchwValKeyword* keys = NachweisVal_Keywords(&nk);
    for (int k = 0; k < nk; ++k) {
        std::fputs(keys[k].keyword, f);
        for (int i = 0; i < keys[k].count; ++i) std::fprintf(f, " %g", keys[k].values[i]);
        std::fputc('\n', f);
    }
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    if (std::fclose(f) != 0 || !ok || Put_Own_File_In_Place(tmp.c_str(), path) != 0) {
        Remove_Own_Temporary(tmp.c_str());
        return 0;
    }
    return 1;
}

void Apply_NAD_EC0_Factors_to_Sets()
{
    NchwValFactors& s = Nchw_Val;
    const bool high = Nchw_Settings.snow != 0;
    if (!Get_NAD_Name()) {
        s.Eurocode_psi_0[6] = high ? 0.7 : 0.5;
        s.Eurocode_psi_1[6] = high ? 0.5 : 0.2;
        s.Eurocode_psi_2[6] = high ? 0.2 : 0.0;
        s.Eurocode_psi_erdbeben[6] = 0.5;
        return;
    }
    const NAD_EC0_Parameter* p = Get_NAD_EC0();
    if (!p) return;
    auto g = [p](int situation, int row, int sup) { return p->Wert[NAD_EC0_Building_Gamma(situation, row, sup)]; };
    for (int c = 0; c < 5; ++c) {
        s.Eurocode_gamma_sup1_norm[c] = g(NAD_EC0_PERSISTENT, c, 1);
        s.Eurocode_gamma_inf1_norm[c] = g(NAD_EC0_PERSISTENT, c, 0);
        s.Eurocode_gamma_sup1_spec[c] = g(NAD_EC0_ACCIDENTAL, c, 1);
        s.Eurocode_gamma_inf1_spec[c] = g(NAD_EC0_ACCIDENTAL, c, 0);
        s.Eurocode_gamma_sup_erdbeben[c] = g(NAD_EC0_EARTHQUAKE, c, 1);
        s.Eurocode_gamma_inf_erdbeben[c] = g(NAD_EC0_EARTHQUAKE, c, 0);
        s.Eurocode_gamma_sup_gebrauch[c] = g(NAD_EC0_SERVICEABILITY, c, 1);
        s.Eurocode_gamma_inf_gebrauch[c] = g(NAD_EC0_SERVICEABILITY, c, 0);
    }
    s.Eurocode_gamma_sup1_norm[5] = 0.0;
    s.Eurocode_gamma_inf1_norm[5] = 0.0;
    s.Eurocode_gamma_sup1_spec[5] = g(NAD_EC0_ACCIDENTAL, 5, 1);
    s.Eurocode_gamma_inf1_spec[5] = g(NAD_EC0_ACCIDENTAL, 5, 1);
    // The earthquake row acts with its own factor in both sets.
    s.Eurocode_gamma_sup_erdbeben[5] = g(NAD_EC0_EARTHQUAKE, 6, 1);
    s.Eurocode_gamma_inf_erdbeben[5] = g(NAD_EC0_EARTHQUAKE, 6, 1);
    s.Eurocode_gamma_sup_gebrauch[5] = 0.0;
    s.Eurocode_gamma_inf_gebrauch[5] = 0.0;
    // Columns 0..5 from categories 0..5, column 6 from the snow category of
    // the altitude setting, columns 7..10 from categories 8..11.
    for (int c = 0; c < NCHW_PSI_COLS; ++c) {
        const int cat = c < 6 ? c : c == 6 ? (high ? 7 : 6) : c + 1;
        s.Eurocode_psi_0[c] = p->Wert[NAD_EC0_Building_Psi0(cat)];
        s.Eurocode_psi_1[c] = p->Wert[NAD_EC0_Building_Psi1(cat)];
        s.Eurocode_psi_2[c] = p->Wert[NAD_EC0_Building_Psi2(cat)];
        s.Eurocode_psi_erdbeben[c] = p->Wert[NAD_EC0_Building_Psi2E(cat)];
    }
}
