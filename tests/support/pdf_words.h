// The words of a PDF with their pages and boxes, as pdftotext -bbox gives
// them: tests that check where text stands on a printed page read them here.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace testsupport {

struct PdfWord {
    size_t page;              // from 0
    double x0, y0, x1, y1;    // points, y downwards
    std::string text;
};

inline std::vector<PdfWord> Pdf_Words(const std::string& pdf)
{
    const std::string xml = commandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<PdfWord> out;
    auto attr = [](const std::string& tag, const char* name) {
        const size_t at = tag.find(std::string(name) + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + std::strlen(name) + 2));
    };
    size_t page = 0;
    bool seen = false;
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        if (xml.compare(at, 6, "<page ") == 0) page += seen ? 1 : 0, seen = true;
        if (xml.compare(at, 6, "<word ") != 0) continue;
        const size_t close = xml.find('>', at), end = xml.find("</word>", at);
        if (close == std::string::npos || end == std::string::npos) break;
        const std::string tag = xml.substr(at, close - at);
        out.push_back({page, attr(tag, "xMin"), attr(tag, "yMin"), attr(tag, "xMax"), attr(tag, "yMax"),
                       xml.substr(close + 1, end - close - 1)});
    }
    return out;
}

}  // namespace testsupport
