// The editor state a host sets: its names are cut to the editor's fields
// and always ended, whatever their length.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kalkextr/model/nchwsect.h"
#include "nachweise/editor/nchwedit.h"

namespace {

TEST(NchwHost, HostNameIsCutToItsFieldAndEnded)
{
    NchwEditorState saved{};
    ASSERT_EQ(Get_Nachweis_Editor_State(&saved), 1);
    // The program name field holds 43 characters.
    const struct {
        size_t length, kept;
    } cases[] = {{0, 0}, {1, 1}, {42, 42}, {43, 43}, {44, 43}, {255, 43}};
    for (const auto& c : cases) {
        NchwEditorState s = saved;
        const std::string host = std::string(c.length, 'P');
        std::memset(s.host, 'Q', sizeof s.host);   // the bytes behind the name must not leak in
        std::memcpy(s.host, host.c_str(), host.size() + 1);
        ASSERT_EQ(Set_Nachweis_Editor_State(&s), 1);
        NchwEditorState back{};
        std::memset(back.host, 'Z', sizeof back.host);
        ASSERT_EQ(Get_Nachweis_Editor_State(&back), 1);
        EXPECT_EQ(std::string(back.host), host.substr(0, c.kept)) << c.length;
    }
    Set_Nachweis_Editor_State(&saved);
}

}  // namespace
