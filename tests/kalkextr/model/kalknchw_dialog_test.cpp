// Test of the action editor called from a load dialog: the dialog's choice
// follows the editor when its load case was deleted there.
#include "kalkextr/model/kalknchw_dialog.h"

#include "kalkextr/model/kalknchw.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

TEST(LoadDialogEditor, ChoiceFollowsTheEditor)
{
    char tmpl[] = "/tmp/brel_dialog_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    Set_Workfile_Prefix((dir + "/T").c_str());
    setenv("KWX_CUROB_PROGRAMPATH", dir.c_str(), 1);
    const std::string program = dir + "/GANDOREK.EXE";
    std::ofstream(program) << "#!/bin/sh\nsed -i '/^ 102 2 1 1 1 0 /d' \"$1\"\n";
    chmod(program.c_str(), 0755);
    Get_Exchange_Settings()->einwirk_request_flags = 0x1000;

    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Einwirkung* g = Add_New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 1, 1, 11, "G", 0, nullptr);
    Einwirkung* q = Add_New_Einwirkung(Current_Einwirkungsgruppe, 1, 2, 1, 2, 12, "Q", 0, nullptr);
    Lastfall* g1 = Add_New_Lastfall(g, 1, 1, 101, "g1", 0, nullptr, nullptr);
    Einwirkung* action = q;
    Lastfall* lastfall = Add_New_Lastfall(q, 1, 2, 102, "q1", 0, nullptr, nullptr);
    int ai = -5, li = -5;
    EXPECT_EQ(Edit_Einwirkungen_Lastfaelle(-1, -1, &action, &lastfall, &ai, &li), 1);
    EXPECT_EQ(action, g);
    EXPECT_EQ(lastfall, g1);
    EXPECT_EQ(ai, -5);  // no lists given: nothing refilled

    Get_Exchange_Settings()->einwirk_request_flags = 0;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    unsetenv("KWX_CUROB_PROGRAMPATH");
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace
