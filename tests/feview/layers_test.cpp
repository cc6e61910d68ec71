// Layer files, multi-layer files and layer definition files: heads read
// into layers, version and read errors reported with the viewer's
// messages, labels of result layers, and the current layer of a list.
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "feview/felayer.h"
#include "feview_fixture.h"
#include "objlib/toolerr.h"
#include "support/scratch.h"

using namespace fvtest;

namespace {

// Keeps every report as its formatted message.
struct Messages {
    static std::vector<std::string>& list()
    {
        static std::vector<std::string> l;
        return l;
    }
    Messages()
    {
        list().clear();
        old = setErrorHandler([](ErrorEvent* e) -> int32_t {
            ErrorModule* m = nullptr;
            const ErrorMessage* msg = nullptr;
            findErrorMessage(e->code, &m, &msg);
            char text[300] = "?";
            if (msg) {
                va_list copy;
                va_copy(copy, *e->args);
                std::vsnprintf(text, sizeof text, msg->format, copy);
                va_end(copy);
            }
            list().push_back(text);
            return 0;
        });
    }
    ~Messages() { setErrorHandler(old); }
    ErrorHandler old;
};

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

} // namespace

TEST(Layers, FilesAndDefinitionsReadBack)
{
    testsupport::ScratchDir dir("feview-layers");
    const std::string d = dir.path() + "/";
    write(d + "lf1.res", "KORDANTE 150 \xAE" "Lastfall 12\xAF \xAE" "Eigengewicht \xAF\n1 2 3\n");
    write(d + "lf2.res", "KORDANTE 150 3 \xAE" "Wind\xAF\n4 5 6\n");
    write(d + "multi.res", "KORDANTE 150 5 \xAE" "a\xAF\n9\nKORDANTE 150 6 \xAE" "b\xAF\n8\n");
    write(d + "results.def",
          "LAYERDEF 1\n"
          "1 2 \xAE" "Lastfall\xAF 0 \xAE" "lf1.res\xAF 0 \xAE" "lf2.res\xAF -1\n"
          "0 3 \xAE" "Kollektive\xAF \xAE" "K\xAF\n"
          "   1 4 \xAE" "Kollektiv\xAF 1 \xAE" "multi.res\xAF -1\n"
          "   -1\n"
          "-1\n");
    Messages messages;
    FEViewLayerList root(1, "Ergebnisse", "R", d.c_str(), "KORDANTE", 200, 100, nullptr, nullptr);
    ASSERT_TRUE(root.loadDefinitions("*.def"));
    EXPECT_TRUE(messages.list().empty());
    ASSERT_EQ(root.count(), 2);
    auto* type = root.child(0)->tryCastTo<FEViewLayerType>();
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->count(), 2);
    auto* first = type->child(0)->tryCastTo<FEViewLayer>();
    EXPECT_EQ(first->number(), 12);
    EXPECT_STREQ(first->nameText(), "Eigengewicht");
    EXPECT_EQ(first->fileVersion, 150);
    EXPECT_TRUE(first->hasData());
    EXPECT_STREQ(first->label(), "Lastfall 12");
    auto* sub = root.child(1)->tryCastTo<FEViewLayerList>();
    ASSERT_NE(sub, nullptr);
    EXPECT_STREQ(sub->directory, d.c_str());
    EXPECT_EQ(sub->maxVersion, 200);
    EXPECT_EQ(root.layerCount(), 4);

    // The data begins right after the head.
    std::ifstream data;
    ASSERT_TRUE(first->openData(data, 0));
    int v = 0;
    data >> v;
    EXPECT_EQ(v, 1);

    char label[300];
    auto* kollektiv = sub->child(0)->tryCastTo<FEViewLayerType>();
    ASSERT_NE(kollektiv, nullptr);
    ASSERT_EQ(kollektiv->count(), 2);
    FEViewPart::resultSetLabel(static_cast<FEViewLayer*>(kollektiv->child(1)), label, sizeof label, 1);
    EXPECT_STREQ(label, "Ergebnisse [R]: Kollektive [K]: Kollektiv 6");
    FEViewPart::resultSetLabel(static_cast<FEViewLayer*>(kollektiv->child(1)), label, sizeof label, 0);
    EXPECT_STREQ(label, "Ergebnisse: Kollektive: Kollektiv 6");

    // The list written as text reads back without its types.
    std::istringstream text(textOf(&root));
    std::unique_ptr<Thing> back(readThing(text));
    ASSERT_NE(back, nullptr);
    auto* list = back->tryCastTo<FEViewLayerList>();
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->directory, d.c_str());
    EXPECT_STREQ(list->headerWord, "KORDANTE");
    EXPECT_EQ(list->minVersion, 100);
    EXPECT_EQ(list->count(), 0);
}

TEST(Layers, DamagedFilesAreRefusedWithTheViewersMessages)
{
    testsupport::ScratchDir dir("feview-layers-bad");
    const std::string d = dir.path() + "/";
    write(d + "new.res", "KORDANTE 201 1 \xAE" "x\xAF\n");
    write(d + "word.res", "FREMD 150 1 \xAE" "x\xAF\n");
    write(d + "cut.res", "KORDANTE 150 1 \xAE" "abgeschnitten");
    write(d + "empty.res", "KORDANTE");
    Messages messages;
    FEViewLayerList root(1, "Ergebnisse", "", d.c_str(), "KORDANTE", 200, 100, nullptr, nullptr);
    FEViewLayerType* type = root.addType(2, "Lastfall", "*.res", false);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->count(), 0);
    ASSERT_EQ(messages.list().size(), 4u);
    int version = 0, read = 0;
    for (const std::string& m : messages.list()) {
        version += m == "Unzulaessige Version der Eingabedateien (Lastfall 2.00).";
        read += m == "Fehler beim Lesen der Eingabedatei (Lastfall).";
    }
    EXPECT_EQ(version, 2);
    EXPECT_EQ(read, 2);

    // A multi-layer file whose third head follows an empty line keeps two.
    write(d + "m.mul", "KORDANTE 150 1 \xAE" "a\xAF\nKORDANTE 150 2 \xAE" "b\xAF\n\nKORDANTE 150 3 \xAE" "c\xAF\n");
    FEViewLayerType* multi = root.addType(3, "Kollektiv", "*.mul", true);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->count(), 2);
}

TEST(Layers, CurrentLayerAndLabels)
{
    FEViewLayerList root(1, "Ergebnisse", "", nullptr, nullptr, 200, 100, nullptr, nullptr);
    auto* type = new FEViewLayerType(&root, 1, "Lastfall");
    root.adopt(type);
    auto* l3 = new FEViewLayer();
    l3->FEViewObjectDesc::number = 3;
    type->adopt(l3);
    auto* l0 = new FEViewLayer();
    l0->FEViewObjectDesc::number = 0;
    type->adopt(l0);
    EXPECT_STREQ(l3->label(), "Lastfall 3");
    EXPECT_STREQ(l0->label(), "Lastfall");
    FEViewLayer alone;
    EXPECT_STREQ(alone.label(), "?????");
    EXPECT_EQ(root.setCurrentLayer(l0), nullptr);
    EXPECT_EQ(type->currentIndex, 1);
    EXPECT_EQ(root.setCurrentLayer(l0), l0);
    char label[300];
    FEViewPart::resultSetLabel(l0, label, sizeof label, 0);
    EXPECT_STREQ(label, "Ergebnisse");
}
