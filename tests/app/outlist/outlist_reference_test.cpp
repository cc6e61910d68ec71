// The output list written on the program's own road (each range worked out
// once for all tables of a result item, each value asked once, the reals
// without the C library's general road) is byte for byte the list written
// on the reference road (every range and value asked where it is needed,
// every real through snprintf), for every bundled example and for a
// generated beam of 25 spans with 325 result points and its collectives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/app_calc_fixture.h"
#include "app/outlist/outlist.h"
#include "app/window/shell_state.h"
#include "brelcalc/beam_services.h"
#include "feview/real_print.h"
#include "tests/support/generated_beam.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every output list file of the component (prefix B0099) in dir.
std::map<std::string, std::string> Lists(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("B0099", 0) == 0 && name.size() > 7 && name.substr(name.size() - 7) == "KWX.JOX")
            files[name] = Read(e.path());
    }
    return files;
}

struct Component {
    std::string name, input;  // the input file's text
};

std::vector<Component> Components()
{
    std::vector<Component> out;
    const std::string examples = std::string(BREL_SOURCE_DIR) + "/examples";
    for (const auto& e : fs::directory_iterator(examples)) {
        if (!e.is_directory())
            continue;
        for (const auto& f : fs::directory_iterator(e.path()))
            if (f.path().filename().string().size() > 6 && f.path().filename().string().substr(5) == "-.INP")
                out.push_back({e.path().filename().string(), Read(f.path())});
    }
    testsupport::GeneratedBeam beam;
    beam.collectives = 12;
    out.push_back({"generated", testsupport::Generated_Beam_Input(BREL_SOURCE_DIR, beam)});
    return out;
}

class OutputListReference : public ::testing::TestWithParam<Component> {};

}  // namespace

TEST_P(OutputListReference, TheProgramsRoadWritesTheBytesOfTheReferenceRoad)
{
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-outref-XXXXXX", &dir));
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    setenv("EXEC", (std::string(BREL_SOURCE_DIR) + "/data/exec").c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    setenv("DRAM", dir.c_str(), 1);
    Set_Workfile_Prefix((dir + "/B0099").c_str());
    Init_Application();
    std::string text = GetParam().input;
    ASSERT_FALSE(text.empty());
    FILE* f = fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Input_File(f), 0);
    std::fclose(f);
    ASSERT_NE(Run_Calculation(), 0);
    ASSERT_EQ(Write_Component_Output_List(), 0);
    const std::map<std::string, std::string> own = Lists(dir);
    Set_Reference_Output(true);
    const int reference_written = Write_Component_Output_List();
    Set_Reference_Output(false);
    ASSERT_EQ(reference_written, 0);
    const std::map<std::string, std::string> reference = Lists(dir);
    ASSERT_FALSE(own.empty());
    size_t bytes = 0;
    for (const auto& [name, content] : reference) {
        bytes += content.size();
        ASSERT_TRUE(own.count(name)) << name;
        EXPECT_TRUE(own.at(name) == content) << name << ": " << own.at(name).size() << " bytes for " << content.size();
    }
    EXPECT_EQ(own.size(), reference.size());
    EXPECT_GT(bytes, 10000u);
    Let_Go_Of_Calculated_Beam(dir);
}

INSTANTIATE_TEST_SUITE_P(Components, OutputListReference, ::testing::ValuesIn(Components()),
                         [](const ::testing::TestParamInfo<Component>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });
