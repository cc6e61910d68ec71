// Helpers of the runs of the two-span example with its spans turned into
// other rolled profiles: the record numbers of the committed profile table,
// the example's input rewritten, and the printed list read back as text and
// as fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace profile_run {

// The committed profile table, read once.
inline const std::string& Table()
{
    static const std::string table = testsupport::readFile(e2e::sourceRoot() + "/data/data/PROFIL");
    return table;
}

// Sets float slot SLOT (0 h, 1 b, 2 s, 3 t, ...) of the 1-based record of
// a profile table's bytes.
inline void Set_Slot(std::string& table, int record, int slot, float value)
{
    constexpr size_t kRecordBytes = 160;
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const size_t at = size_t(record - 1) * kRecordBytes + 16 + 4 * size_t(slot);
    for (int k = 0; k < 4; ++k) table[at + size_t(k)] = char((bits >> (8 * k)) & 0xFF);
}

// The run's own data folder: a copy of the committed one whose profile table
// EDIT may change (answers false to leave the table out).
inline std::string Use_Data(e2e::BrelRun& run, const std::function<bool(std::string&)>& edit)
{
    const std::string data = run.dir().file("data");
    std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
    std::string table = Table();
    std::filesystem::remove(data + "/PROFIL");
    if (edit(table)) run.dir().write("data/PROFIL", table);
    run.setEnv("DATA=" + data);
    return data;
}

// 1-based record number of a name in the committed profile table.
inline int Profil_Record(const std::string& name)
{
    const std::string& table = Table();
    for (size_t i = 0; i + 160 <= table.size(); i += 160) {
        std::string n = table.substr(i, 16);
        n = n.substr(0, n.find(' '));
        if (n == name) return static_cast<int>(i / 160) + 1;
    }
    return 0;
}

inline std::string Replace_All(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The profile line of an IPE 300 section of the example: series 5, position
// 32 and the table's record number.
inline std::string Ipe300_Profile_Line()
{
    char line[64];
    std::snprintf(line, sizeof line, " 0 5 32 0 0 %d 0 0 0 7319", Profil_Record("IPE300"));
    return line;
}

// The example's IPE 300 section head: shape type 0, steel grade 5, stiffness
// factor 1.00 (in percent), and its profile line.
inline std::string Ipe300_Section_Head() { return "0 5 100\n" + Ipe300_Profile_Line(); }

// The two-span example with its input rewritten by EDIT; answers the
// component identifier, or an empty one when EDIT answers false.
inline std::string Use_Two_Span(e2e::BrelRun& run, const std::function<bool(std::string&)>& edit)
{
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    if (!edit(inp)) return "";
    if (FILE* f = std::fopen((comp + "-.INP").c_str(), "wb")) {
        std::fwrite(inp.data(), 1, inp.size(), f);
        std::fclose(f);
    }
    return comp;
}

// The two-span example with every span's IPE 300 section turned into HEAD
// (shape type, grade, factor and profile line) and the profile NAME.
inline std::string Use_Two_Span_As(e2e::BrelRun& run, const std::string& head, const std::string& name)
{
    return Use_Two_Span(run, [&](std::string& inp) {
        inp = Replace_All(inp, Ipe300_Section_Head(), head);
        inp = Replace_All(inp, "\xAEIPE300\xAF", "\xAE" + name + "\xAF");
        return true;
    });
}

inline std::string Pdf_Text(const std::string& pdf)
{
    return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

inline std::vector<std::string> Fields(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    return f;
}

// The row of section 1 in the output list's section table that begins at
// TABLE (the first row numbered 1 after the units line), as fields; LINE
// answers the text the search ended on.
inline std::vector<std::string> First_Section_Row(const std::string& list, size_t table, std::string* line)
{
    std::istringstream in(list.substr(table));
    std::vector<std::string> row;
    bool units = false;
    while (std::getline(in, *line)) {
        row = Fields(*line);
        if (units && !row.empty() && row[0] == "1") break;
        units = units || line->find("cm6") != std::string::npos;
    }
    return row;
}

// Calculates the component COMP, whose spans were turned into the profile
// NAME, and writes its output list (without saving): the table holds the
// profile, the program knows it, reads the input without a read error and
// names the profile in the list.  ROW answers the row of section 1 of the
// list's section table (at least 11 fields), LINE its text.
inline void List_Section_Row(e2e::BrelRun& run, const std::string& comp, const std::string& name,
                             std::vector<std::string>* row, std::string* line)
{
    ASSERT_GT(Profil_Record(name), 0);
    ASSERT_NE(testsupport::readFile(comp + "-.INP").find(name), std::string::npos);
    const std::string script = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string log = testsupport::readFile(comp + "CMSG.JOX");
    EXPECT_EQ(log.find("Profil nicht bekannt"), std::string::npos) << log;
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    ASSERT_TRUE(std::filesystem::exists(comp + "-.JOX")) << run.transcript();
    const std::string list = testsupport::readFile(comp + "-.JOX");
    EXPECT_NE(list.find(name), std::string::npos);
    const size_t table = list.find("Querschnittswerte der Stababschnitte");
    ASSERT_NE(table, std::string::npos) << list;
    // The first row after the heading lines: section 1.
    *row = First_Section_Row(list, table, line);
    ASSERT_GE(row->size(), 11u) << list.substr(table, 1200);
}

}  // namespace profile_run
