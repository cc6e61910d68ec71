// profgen_io: reading the profile source tables and writing PROFIL.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "kalkextr/profil/profgen.h"
#include "kwxlib/kwxtext.h"
#include "platform/own_file.h"

namespace {

bool Fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}


std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) cells.push_back(Trimmed(cell, KWX_WHITE_SPACE));
  if (!line.empty() && line.back() == ',') cells.push_back("");
  return cells;
}

std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

void Put_Le32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace

bool Profgen_Read_Csv(const std::string& path, std::vector<ProfilDims>& out, std::string* err) {
  std::ifstream in(path);
  if (!in) return Fail(err, "cannot open " + path);
  std::string line;
  std::vector<std::string> header;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = Trimmed(line, KWX_WHITE_SPACE);
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> cells = Split(t);
    if (header.empty()) {
      header = cells;
      if (std::find(header.begin(), header.end(), "name") == header.end() ||
          std::find(header.begin(), header.end(), "shape") == header.end())
        return Fail(err, path + ": the header must name the columns name and shape");
      continue;
    }
    if (cells.size() != header.size())
      return Fail(err, path + ":" + std::to_string(lineno) + ": expected " + std::to_string(header.size()) +
                           " columns");
    ProfilDims d;
    for (size_t i = 0; i < header.size(); ++i) {
      const std::string& k = header[i];
      const std::string& c = cells[i];
      if (k == "ref") continue;  // a note column, not a value
      if (k == "name") {
        d.name = c;
        continue;
      }
      if (k == "shape") {
        if (c.size() != 1) return Fail(err, path + ":" + std::to_string(lineno) + ": bad shape");
        d.shape = c[0];
        continue;
      }
      char* end = nullptr;
      double v = c.empty() ? 0.0 : std::strtod(c.c_str(), &end);
      if (!c.empty() && (end == nullptr || *end != '\0'))
        return Fail(err, path + ":" + std::to_string(lineno) + ": bad number '" + c + "'");
      if (k == "h") d.h = v;
      else if (k == "b") d.b = v;
      else if (k == "tw") d.tw = v;
      else if (k == "tf") d.tf = v;
      else if (k == "r1") d.r1 = v;
      else if (k == "r2") d.r2 = v;
      else if (k == "slope") d.slope = v;
      else if (k == "tx") d.tx = v;
      else if (k == "parent_h") d.parent_h = v;
      else if (k == "It") d.pub_It = v;
      else if (k == "Iw") d.pub_Iw = v;
      else if (k == "yM") d.pub_yM = v;
      else if (k == "e0") d.pub_e0 = v;
      else if (k == "A") d.pub_A = v;
      else if (k == "Iy") d.pub_Iy = v;
      else if (k == "Wy") d.pub_Wy = v;
      else if (k == "Wply") d.pub_Wply = v;
      else if (k == "Iz") d.pub_Iz = v;
      else if (k == "Wz") d.pub_Wz = v;
      else if (k == "Wplz") d.pub_Wplz = v;
      else if (k == "ey") d.pub_ey = v;
      else if (k == "ez") d.pub_ez = v;
      else if (k == "Iu") d.pub_Iu = v;
      else if (k == "Iv") d.pub_Iv = v;
      else if (k == "tana") d.pub_tan = v;
      else if (k == "e") d.pub_e = v;
      else return Fail(err, path + ": unknown column '" + k + "'");
    }
    out.push_back(d);
  }
  if (header.empty()) return Fail(err, path + ": no header line");
  return true;
}

bool Profgen_Write_Profil(const std::string& path, std::vector<ProfilGenRecord>& records, std::string* err) {
  std::sort(records.begin(), records.end(),
            [](const ProfilGenRecord& a, const ProfilGenRecord& b) { return Upper(a.name) < Upper(b.name); });
  std::string tmp = path + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "wb");
  if (!f) return Fail(err, "cannot write " + tmp);
  bool ok = true;
  for (const ProfilGenRecord& r : records) {
    unsigned char rec[PROFIL_RECORD_SIZE];
    std::memset(rec, ' ', 16);
    std::string u = Upper(r.name);
    std::memcpy(rec, u.data(), std::min<size_t>(u.size(), 15));
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) {
      uint32_t bits;
      std::memcpy(&bits, &r.values[i], 4);
      Put_Le32(rec + 16 + 4 * i, bits);
    }
    rec[156] = rec[157] = rec[158] = ' ';
    rec[159] = static_cast<unsigned char>(r.family);
    if (std::fwrite(rec, 1, sizeof rec, f) != sizeof rec) ok = false;
  }
  if (std::fclose(f) != 0) ok = false;
  if (!ok || Put_Own_File_In_Place(tmp.c_str(), path.c_str()) != 0) {
    Remove_Own_Temporary(tmp.c_str());
    return Fail(err, "cannot write " + path);
  }
  return true;
}

bool Profgen_Build(const std::string& csv_dir, const std::string& out_path, std::string* err,
                   int* record_count) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(csv_dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".csv") files.push_back(e.path().string());
  if (ec) return Fail(err, "cannot list " + csv_dir);
  std::sort(files.begin(), files.end());
  std::vector<ProfilGenRecord> records;
  std::map<std::string, std::string> seen;
  for (const std::string& path : files) {
    std::vector<ProfilDims> dims;
    if (!Profgen_Read_Csv(path, dims, err)) return false;
    for (const ProfilDims& d : dims) {
      ProfilGenRecord r;
      std::string why;
      if (!Profgen_Compute(d, r, &why)) return Fail(err, path + ": " + why);
      std::string key = Upper(r.name);
      if (seen.count(key)) return Fail(err, path + ": " + r.name + " also in " + seen[key]);
      seen[key] = path;
      records.push_back(r);
    }
  }
  if (records.size() > 2364) return Fail(err, "more than 2364 profiles");
  if (record_count) *record_count = static_cast<int>(records.size());
  return Profgen_Write_Profil(out_path, records, err);
}
