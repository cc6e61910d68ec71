// Labels of the check terms in the object tree: the term's object with its
// name, then the factors that differ from their neutral values.
#include <gtest/gtest.h>

#include <string>

#include "app/objtree/objtree_checks.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

struct Objects {
    Einwirkung permanent{}, variable{};
    Lastfall plain{}, named{};
    Objects() {
        permanent.header.number = 1, permanent.header.type = 0, permanent.header.name = const_cast<char*>("G");
        variable.header.number = 2, variable.header.type = 1, variable.header.name = const_cast<char*>("Q");
        plain.header.number = 3;
        named.header.number = 4, named.header.name = const_cast<char*>("  Wind  ");
    }
};

TEST(ObjectTreeChecks, ExtremisationTermLabelsShowTheFactorsThatMatter) {
    Objects o;
    struct Case {
        int kind;
        void* object;
        double lower, upper, sub, dom;
        const char* label;
    };
    const Case cases[] = {
        // all factors 1: the index and the load case, nothing after it
        {2, &o.plain, 1, 1, 1, 1, "1: Lastfall 3"},
        {2, &o.named, 1, 1.5, 0.6, 1, "1: Lastfall 4: Wind: \xD2 = 0.60, \xC0" "F = 1.50"},
        {1, &o.permanent, 1.0, 1.35, 1, 1, "1: Einwirkung 1: G: \xC0" "Fsup = 1.35, \xC0" "Finf = 1.00"},
        {1, &o.permanent, 1.35, 1.35, 1, 1, "1: Einwirkung 1: G: \xC0" "F = 1.35"},
        {1, &o.permanent, 1, 1, 1, 1, "1: Einwirkung 1: G"},
        {1, &o.variable, 0, 1.5, 0.7, 1, "1: Einwirkung 2: Q: \xD2 = 0.70, \xC0" "F = 1.50"},
        // a lower factor that is not 0: the pair, also when both are equal
        {1, &o.variable, 1.5, 1.5, 1, 1, "1: Einwirkung 2: Q: \xC0" "Fsup = 1.50, \xC0" "Finf = 1.50"},
        {1, &o.variable, 0, 1.5, 0.7, 0.9,
         "1: Einwirkung 2: Q: \xD2" "dom = 0.90, \xD2" "sub = 0.70, \xC0" "F = 1.50"},
        // a dominant factor equal to the subordinate one is not shown twice
        {1, &o.variable, 0, 1, 0.7, 0.7, "1: Einwirkung 2: Q: \xD2 = 0.70"},
    };
    for (const Case& c : cases) {
        ExtremierungTerm term{c.kind, c.object, c.lower, c.upper, c.sub, c.dom, nullptr};
        EXPECT_EQ(Extremierung_Term_Label(1, &term), c.label);
    }
}

TEST(ObjectTreeChecks, CollectiveTermLabelsAndTermObjects) {
    Objects o;
    LastkollektivTerm neutral{2, &o.plain, 1, 1, nullptr};
    EXPECT_EQ(Lastkollektiv_Term_Label(2, &neutral), "2: Lastfall 3");
    LastkollektivTerm both{1, &o.variable, 1.5, 0.6, nullptr};
    EXPECT_EQ(Lastkollektiv_Term_Label(1, &both), "1: Einwirkung 2: Q: \xD2 = 0.60, \xC0" "F = 1.50");
    LastkollektivTerm partial{1, &o.permanent, 1.35, 1, nullptr};
    EXPECT_EQ(Lastkollektiv_Term_Label(1, &partial), "1: Einwirkung 1: G: \xC0" "F = 1.35");
    char text[80];
    EXPECT_EQ(Describe_Term_Object(1, &o.variable, text, sizeof text), 1);
    EXPECT_STREQ(text, "Einwirkung 2: Q");
    EXPECT_EQ(Describe_Term_Object(2, &o.named, text, sizeof text), -1);
    EXPECT_STREQ(text, "Lastfall 4: Wind");
    EXPECT_EQ(Describe_Term_Object(7, &o.named, text, sizeof text), -1);
    EXPECT_STREQ(text, "");
}

}  // namespace
