// Layered areas: layers scaled with the area, the path endings that choose
// a loader, the layer list, and the description written line by line that
// reads back whole.
#include "QORMultiArea.h"
#include "WidgetFixture.h"

#include <string>
#include <vector>

using Brask::Ptr;
using QOR::Area;
using QOR::MultiArea;

namespace {

class Layers : public WidgetTest::Fixture {
protected:
    static Ptr<Area> Layer(const char* name, float x, float y, float w, float h) {
        Ptr<Area> area(new Area(Area::BgNone));
        area->SetName(name);
        area->SetPosition(x, y);
        area->SetSize(w, h);
        return area;
    }
};

TEST_F(Layers, ResizingScalesAndMovesTheLayers) {
    Ptr<MultiArea> area(new MultiArea());
    area->SetSize(100, 50);
    Ptr<Area> layer = Layer("roof", 40, 20, 20, 10);
    area->AddArea(layer.get());
    // Each axis has its own factor, new size over old: 200 / 100 = 2 and 25 / 50 = 0.5. The
    // layer's x goes from 40 to 80 and its height from 10 to 5. The size must be set before the
    // layer is added, or there is no old size to scale from.
    area->SetSize(200, 25);
    EXPECT_FLOAT_EQ(40, layer->GetWidth());
    EXPECT_FLOAT_EQ(5, layer->GetHeight());
    EXPECT_FLOAT_EQ(80, layer->GetX());
    EXPECT_FLOAT_EQ(10, layer->GetY());

    Ptr<MultiArea> flat(new MultiArea());
    Ptr<Area> kept = Layer("k", 3, 4, 6, 8);
    flat->AddArea(kept.get());
    // This area has no size yet, so the horizontal factor would be 50 / 0; it counts as 1 and the
    // layer keeps its width and x.
    flat->SetSize(50, 0);
    EXPECT_FLOAT_EQ(6, kept->GetWidth()) << "an old width of 0 scales by 1";
    EXPECT_FLOAT_EQ(3, kept->GetX());
}

TEST_F(Layers, OnlyTheExactEndingsChooseALoader) {
    // The first three paths have endings that no loader takes: the comparison minds upper case,
    // .yml is not .yaml, and a bare name has no ending. The last two have the right endings but
    // name files that are not there, and give the same empty area.
    for (const char* path : {"rom://pictures/house.PSD", "rom://pictures/house.yml", "rom://pictures/house",
                             "rom://missing.psd", "rom://missing.yaml"}) {
        Ptr<MultiArea> area(new MultiArea(path));
        EXPECT_EQ(0, area->GetAreaCount()) << path;
        EXPECT_EQ(0, area->GetWidth()) << path;
    }
}

TEST_F(Layers, NamesFindTheFirstAndRemoveTheLast) {
    Ptr<MultiArea> area(new MultiArea());
    Ptr<Area> early = Layer("door", 0, 0, 1, 1), late = Layer("door", 0, 0, 2, 2);
    area->AddArea(early.get());
    // The position given with the layer replaces the one it had, so late moves from 0, 0 to 5, 6.
    area->AddArea(late.get(), 5, 6);
    EXPECT_EQ(early.get(), area->GetArea("door").get());
    EXPECT_EQ(5, late->GetX());
    // Lookup and removal work from opposite ends when a name occurs twice: GetArea gives the layer
    // added first, RemoveArea takes out the one added last. Code that looks a layer up and then
    // removes it by name may be handling two different layers.
    EXPECT_EQ(late.get(), area->RemoveArea("door").get());
    EXPECT_EQ(area.get(), late->GetParent()) << "still a child until the caller removes it";
    EXPECT_EQ(nullptr, area->RemoveArea("window").get());
    // With late out of the list, the remaining "door" is early, and that is the one hidden.
    area->SetAreaVisibility("door", false);
    EXPECT_FALSE(early->IsVisible());
    // Unlike RemoveArea, this also detaches the layers, so early has no parent afterwards.
    area->RemoveAllAreas();
    EXPECT_EQ(nullptr, early->GetParent());
    EXPECT_FALSE(area->HasAreaWithName("door"));
}

TEST_F(Layers, ADescriptionIsWrittenLineByLine) {
    Ptr<MultiArea> area(new MultiArea());
    area->SetName("panel");
    area->SetSize(100, 50);
    // The width 20.25 has an exact binary form, so the six decimals in the expected text cannot
    // differ by rounding.
    Ptr<Area> roof = Layer("roof", 40, 20, 20.25f, 10);
    roof->SetVisible(false);
    roof->SetAlpha(128);
    area->AddArea(roof.get());
    ASSERT_TRUE(area->SaveToYaml("ram://panel.yaml"));
    // The whole text is compared, so key order, indentation and the space after "children:" are
    // part of the format; that key is written even for a layer that has no children. The image is
    // the area's name with .png added, although neither area has an image.
    EXPECT_EQ(readHost("ram/panel.yaml"), "- name: \"panel\"\n"
                                          "  image: \"panel.png\"\n"
                                          "  width: 100.000000\n"
                                          "  height: 50.000000\n"
                                          "  x: 0.000000\n"
                                          "  y: 0.000000\n"
                                          "  visible: true\n"
                                          "  alpha: 255\n"
                                          "  children: \n"
                                          "    - name: \"roof\"\n"
                                          "      image: \"roof.png\"\n"
                                          "      width: 20.250000\n"
                                          "      height: 10.000000\n"
                                          "      x: 40.000000\n"
                                          "      y: 20.000000\n"
                                          "      visible: false\n"
                                          "      alpha: 128\n"
                                          "      children: \n");
}

TEST_F(Layers, ASavedDescriptionReadsBackWhole) {
    Ptr<MultiArea> saved(new MultiArea());
    // Each name is hard on the writer in its own way: a colon and quotes here, a word YAML reads
    // as a boolean, 300 letters to overrun a fixed buffer, and a backslash, line break and tab
    // that need escaping.
    saved->SetName("front: \"yard\"");
    saved->SetSize(300, 200);
    Ptr<Area> hidden = Layer("true", 10.5f, 20, 30, 40);
    hidden->SetVisible(false);
    hidden->SetAlpha(128);
    saved->AddArea(hidden.get());
    saved->AddArea(Layer(std::string(300, 'w').c_str(), 1, 2, 3, 4).get());
    saved->AddArea(Layer("back\\slash\nand\tbreaks", 5, 6, 7, 8).get());
    ASSERT_TRUE(saved->SaveToYaml("ram://yard.yaml"));

    Ptr<MultiArea> loaded(new MultiArea("ram://yard.yaml"));
    EXPECT_STREQ("front: \"yard\"", loaded->GetName().c_str()) << "quotes inside a name";
    EXPECT_FLOAT_EQ(300, loaded->GetWidth());
    EXPECT_FLOAT_EQ(200, loaded->GetHeight());
    ASSERT_EQ(3, loaded->GetAreaCount());
    Ptr<Area> layer = loaded->GetAreas()[0];
    EXPECT_STREQ("true", layer->GetName().c_str()) << "a name that looks like a flag stays a name";
    EXPECT_FLOAT_EQ(10.5f, layer->GetX());
    EXPECT_FLOAT_EQ(40, layer->GetHeight());
    EXPECT_FALSE(layer->IsVisible());
    EXPECT_EQ(128, layer->GetColor().a);
    // The layer was saved with BgNone. Since an image name is written for each area, it comes back
    // as an image area, so the background type does not survive the round trip.
    EXPECT_EQ(Area::BgImage, layer->GetBgType());
    EXPECT_EQ(300, loaded->GetAreas()[1]->GetName().getLength()) << "long names are not cut";
    EXPECT_STREQ("back\\slash\nand\tbreaks", loaded->GetAreas()[2]->GetName().c_str());

    // Reading the file as a plain Config checks the image entries themselves, which the loaded
    // areas above do not show. The name goes into them unchanged, quotes included.
    Ptr<Brask::Config> written = Brask::Config::LoadFromYaml("ram://yard.yaml");
    ASSERT_TRUE(written);
    EXPECT_STREQ("front: \"yard\".png", (*written)[0]["image"].AsString().c_str());
    EXPECT_STREQ("true.png", (*written)[0]["children"][0]["image"].AsString().c_str());
}

TEST_F(Layers, ALoadedDescriptionIsSavedWithImagesNamedAfterItsAreas) {
    const char* text = "- name: panel\n"
                       "  image: pictures/panel_bg.png\n"
                       "  width: 50\n"
                       "  x: 5\n"
                       "  y: 6\n"
                       "  children:\n"
                       "    - name: icon\n"
                       "      image: pictures/icons/coin.png\n"
                       "      width: 10\n"
                       "      height: 12\n"
                       "      alpha: 300\n";
    writeHost("ram/panel.yaml", text);
    Ptr<MultiArea> area(new MultiArea());
    area->SetSize(70, 80);
    EXPECT_TRUE(area->LoadFromYaml("ram://panel.yaml"));
    // The size is applied as a pair: the text has width 50 but no height, so both are ignored and
    // 70 stays. The position does come from the text.
    EXPECT_FLOAT_EQ(70, area->GetWidth()) << "a width without a height changes nothing";
    EXPECT_FLOAT_EQ(5, area->GetX());
    ASSERT_EQ(1, area->GetAreaCount());
    Ptr<Area> icon = area->GetArea("icon");
    // An alpha above 255 is not clamped but cut to its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(300 & 0xff, icon->GetColor().a);
    EXPECT_EQ(Area::BgImage, icon->GetBgType());
    // Saving goes by names alone, so the directories and file names read from the text, such as
    // pictures/icons/coin.png, are lost when a description is loaded and saved again.
    ASSERT_TRUE(area->SaveToYaml("ram://panel_out.yaml"));
    Ptr<Brask::Config> written = Brask::Config::LoadFromYaml("ram://panel_out.yaml");
    ASSERT_TRUE(written);
    EXPECT_STREQ("panel.png", (*written)[0]["image"].AsString().c_str()) << "not the file it was loaded with";
    EXPECT_STREQ("icon.png", (*written)[0]["children"][0]["image"].AsString().c_str());
}

TEST_F(Layers, EveryItemOfTheChildrenMakesALayerEvenOneThatIsNotAMapping) {
    const char* text = "- name: panel\n"
                       "  children:\n"
                       "    - stray\n"
                       "    - ~\n"
                       "    - [1, 2]\n"
                       "    - name: a\n"
                       "      width: 10\n"
                       "      height: 12\n";
    writeHost("ram/stray.yaml", text);
    Ptr<MultiArea> area(new MultiArea());
    EXPECT_TRUE(area->LoadFromYaml("ram://stray.yaml"));
    const std::vector<Ptr<Area>> layers = area->GetAreas();
    ASSERT_EQ(4u, layers.size());
    // The text, the null and the list each still take a place in the layer list. Indices therefore
    // match the items in the file, and the mapping is found at index 3, not 0.
    for (size_t i = 0; i < 3; ++i) {
        const Area& empty = *layers[i];
        EXPECT_TRUE(empty.GetName().isEmpty()) << i;
        EXPECT_EQ(Area::BgNone, empty.GetBgType()) << i;
        EXPECT_FLOAT_EQ(0, empty.GetWidth()) << i;
        EXPECT_EQ(area.get(), empty.GetParent()) << i;
    }
    EXPECT_EQ(layers[3].get(), area->GetArea("a").get()) << "the mapping comes last, as written";
    EXPECT_FLOAT_EQ(12, area->GetArea("a")->GetHeight());
}

TEST_F(Layers, ADescriptionThatCannotBeWrittenIsReportedAndWritesNothing) {
    Ptr<MultiArea> area(new MultiArea());
    area->SetName("yard");
    for (const char* path : {"rom://yard.yaml", "ram://missing/yard.yaml", "ram://../yard.yaml", ""})
        EXPECT_FALSE(area->SaveToYaml(path)) << path;
    // Besides the return value, nothing may be left on the host: no missing directory created on
    // the way, and no yard.yaml one level above ram, where the climbing path would have put it.
    for (const char* file : {"rom/yard.yaml", "ram/yard.yaml", "ram/missing", "yard.yaml"})
        EXPECT_FALSE(hostExists(file)) << file;
    // True is returned even though there is no such file, so a caller cannot learn from the result
    // whether anything was loaded.
    EXPECT_TRUE(area->LoadFromYaml("ram://nothing_here.yaml")) << "an unreadable file applies nothing";
}

} // namespace
