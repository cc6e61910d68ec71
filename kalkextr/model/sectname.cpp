// sectname.cpp - the guillemet name field of the exchange sections.
#include "kalkextr/model/sectname.h"

#include "kwxlib/kwxtext.h"

bool Read_Section_Name(FILE* file, std::string& out)
{
    out.clear();
    int c;
    do c = std::getc(file);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (c != static_cast<unsigned char>(KWX_QUOTE_OPEN)) return false;
    while ((c = std::getc(file)) != EOF && c != static_cast<unsigned char>(KWX_QUOTE_CLOSE))
        if (out.size() < 99) out.push_back(static_cast<char>(c));
    if (c == EOF) return false;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return true;
}
