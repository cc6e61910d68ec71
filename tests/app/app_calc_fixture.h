// app_calc_fixture.h - the fixture of the app tests that calculate a beam:
// the program started as for the app tests, the application's services
// installed, a fixture beam read for bending in the X-Z plane; at the end
// the results, the analysis sections and every installed hook let go.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/loads/loadcalc.h"
#include "viewer/restable_value.h"
#include "kwxlib/workfile.h"
#include "app_test_start.h"

// Lets go of a calculated beam: the results, the analysis sections and
// every installed hook, then the test's directory.
inline void Let_Go_Of_Calculated_Beam(const std::string& dir) {
    Set_Result_Table_Context(nullptr);
    Clear_Calc_Results();
    ClcBrel_Free_Sections();
    Set_Calculation_Hooks(nullptr);
    Fe_Set_Model_Services(nullptr);
    ClcBrel_Set_Application_Values(0);
    Finish_App_Test(dir);
}

class CalculatedBeamTest : public ::testing::Test {
protected:
    // The temporary directory's template and the fixture file of the beam.
    CalculatedBeamTest(const char* dir_template, const char* fixture) : template_(dir_template), fixture_(fixture) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start_App_Test(template_, &dir_));
        Set_Workfile_Prefix((dir_ + "/B0001").c_str());
        Init_Application();
        ASSERT_NO_FATAL_FAILURE(Read_Fixture_Beam_In_XZ(fixture_, &text_));
    }
    void TearDown() override {
        Let_Go_Of_Calculated_Beam(dir_);
    }
    std::string dir_, text_;

private:
    const char* template_;
    const char* fixture_;
};
