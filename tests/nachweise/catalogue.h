// A small check-type catalogue written into a fresh private data path:
//   50  DIN 1055-100 ULS (factor rule 1), with options and a sub-entry,
//   60  Eurocode ULS (factor rule 2, kind 1, combination rule 2),
//   43  Eurocode fatigue, 121 DIN 1052 timber strength, 122 deflection,
//   70  a type with 25 options (19 are kept),
// and a last type without its characteristic factor, which is not counted.
#pragma once

#include "nachweise/model/nchwdef.h"
#include "nachweise/support.h"

#include <cstdlib>
#include <string>

inline std::string Catalogue_Text()
{
    std::string s;
    s += "\xAE\xAF\n";
    // id mat extr lkom kind fls sls fcomb crule frule mode
    s += "50 0x2 1 1 1 1 7 1 1 1 1 \xAE" "Biegung DIN\xAF \xAE" "Biegenachweis\xAF \xAE" "BIEG\xAF 0 0 0\n";
    s += "  1 L 1 # 10 \xAE" "Schub\xAF\n";
    s += "  2 T 5 0 10 \xAE" "Text\xAF\n";
    s += "  3 Y 10\n";
    s += "  3 A 2 1 1 ( 1 0 ) 10 \xAE" "Var 1\xAF\n";
    s += "  3 A 2 1 2 ( 1 0 ) 10 \xAE" "Var 2\xAF\n";
    s += "  -1\n";
    s += "  1 0 2 \xAE" "Querschnitte\xAF\n";
    s += "  1.0\n";
    s += "60 2 1 1 1 1 7 1 2 2 1 \xAE" "Tragf\x84higkeit EC\xAF \xAE" "EC ULS\xAF \xAE" "ECULS\xAF 0 0 0 -1 0 1.0\n";
    s += "43 2 1 1 1 1 7 1 2 2 1 \xAE" "Erm\x81" "dung EC\xAF \xAE" "\xAF \xAE" "ERM\xAF 0 0 0 -1 0 1.0\n";
    s += "121 4 1 1 1 1 7 1 1 1 1 \xAE" "Holz Festigkeit\xAF \xAE" "\xAF \xAE" "H121\xAF 0 0 0 -1 0 1.0\n";
    s += "122 4 1 1 2 2 7 1 1 1 1 \xAE" "Holz Durchbiegung\xAF \xAE" "\xAF \xAE" "H122\xAF 0 0 0 -1 0 1.0\n";
    s += "70 2 1 1 1 1 7 1 4 4 1 \xAE" "Viele Optionen\xAF \xAE" "\xAF \xAE" "VIEL\xAF 0 0 0\n";
    for (int i = 1; i <= 25; ++i) s += " " + std::to_string(i) + " L 0 # 5 \xAEO" + std::to_string(i) + "\xAF\n";
    s += " -1 0 1.0\n";
    s += "99 2 1 1 1 1 7 1 4 4 1 \xAE" "Kaputt\xAF \xAE" "\xAF \xAE" "K\xAF 0 0 0 -1 0\n";
    s += "#COLORS\n";
    s += "1 255 0 0\n";
    s += "40 1 2 3\n";
    s += "2 0 0 255\n";
    s += "-1 0 0 0\n";
    s += "#STRUCTURE\n";
    s += "* \xAE" "Biegung\xAF ( 1 1 0 31 32 ) { + 50 ( 0 0 0 0 0 ) + 60 ( 0 0 0 0 0 ) } + 777 ( 0 0 0 0 0 ) #\n";
    return s;
}

// Writes the catalogue into a new private data path and points the
// environment there; answers the directory.
inline std::string Install_Catalogue()
{
    const std::string dir = Make_Temp_Dir();
    Write_File(dir + "/nachweis.def", Catalogue_Text());
    setenv("KWX_CUROB_DATAPATH", dir.c_str(), 1);
    Free_NachweisTypen();
    Set_NachweisDef_Name(nullptr);
    return dir;
}
