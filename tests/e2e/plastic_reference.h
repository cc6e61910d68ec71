// Closed-form references of the two-span examples' member check at the
// middle support and the helpers that read the check protocol: the values
// after a key, the section of a detail point, a profile's plate dimensions
// from the readable profile table, and the utilisation of the
// partial-internal-forces method of an I-section as three plates.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace e2e {

// The values that follow `key` in the text, in order.
inline std::vector<double> values_after(const std::string& text, const std::string& key)
{
    std::vector<double> out;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size()))
        out.push_back(std::strtod(text.c_str() + at + key.size(), nullptr));
    return out;
}

// The text of a detail point's section: from its contents line to the next.
inline std::string point_section(const std::string& text, const std::string& title)
{
    const size_t at = text.find(title);
    if (at == std::string::npos) return {};
    const size_t end = text.find("#CONTENTS", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// h, b, t_w, t_f (mm) of a profile in the readable profile table.
inline std::vector<double> profile(const std::string& file, const std::string& name)
{
    std::istringstream in(testsupport::readFile(sourceRoot() + "/data/profiles/" + file));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name + ",", 0) != 0) continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, ',');) f.push_back(c);
        return {std::stod(f[2]), std::stod(f[3]), std::stod(f[4]), std::stod(f[5])};
    }
    return {};
}

// The partial-internal-forces method on an I-section of plates p (h, b,
// t_w, t_f in mm; flanges on the centre lines h - t_f apart) with the design
// yield stress fyd (N/mm2) under M (kNm) and V (kN): M and V are raised
// together until the flanges and the web, whose yield stress the shear
// reduces, are full.  Answers the utilisation 1 / (load factor).
inline double plastic_utilisation(const std::vector<double>& p, double fyd, double M, double V)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    const double hm = h - tf;
    const double N_f = b * tf * fyd / 1e3;                    // kN
    const double V_w = tw * hm * fyd / std::sqrt(3.0) / 1e3;  // kN
    const double M_w = tw * hm * hm * fyd / 4.0 / 1e6;        // kNm
    auto capacity = [&](double l) {
        return N_f * hm / 1e3 + M_w * std::sqrt(std::fmax(0.0, 1.0 - std::pow(l * V / V_w, 2)));
    };
    double lo = 0.1, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (mid * M < capacity(mid) ? lo : hi) = mid;
    }
    return 1.0 / lo;
}

// The elastic utilisation sigma / fyd of the plates under M.
inline double elastic_utilisation(const std::vector<double>& p, double fyd, double M)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    const double I = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12.0;
    return M * 1e6 / (2.0 * I / h) / fyd;
}

}  // namespace e2e
