// The load scene: which files of the save folder it lists, and that a tap
// on an entry and then on the load field loads that entry through the game,
// also after the scene was closed and shown again.
#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORLoadScene.h"

#include <filesystem>
#include <fstream>

using Brask::Ptr;
using QOR::Component;
using QOR::LoadScene;

namespace {

// Records the names the scene asks it to load.
class LoadingGame : public ComponentTest::ScreenGame {
public:
    // Takes the place of a real load: it keeps the name and reports success, so a test sees what
    // reached the game without any save being read.
    bool LoadGameFromFile(const Brask::String& name) override {
        loaded.emplace_back(name.c_str());
        return true;
    }
    // Names in the order of the calls, repeats included, so loading the same entry twice shows as
    // two equal names.
    std::vector<std::string> loaded;
};

// Each test gets a fresh game and a save folder with prepared names. Open brings a scene to the
// state in which it can be tapped, and TapAt sends input through the game instead of calling the
// scene.
class LoadScenes : public WidgetTest::Fixture {
protected:
    // Game() casts to LoadingGame without a check, so this has to go on returning one.
    ComponentTest::ScreenGame* NewGame() override { return new LoadingGame(); }

    // The base set-up comes first, since the lines after it already use the game.
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        game->UseScreen(1024, 768);
        // A directory whose name matches the extension. The first case below expects it in the
        // list beside the files.
        std::filesystem::create_directories(host("ram/saves/folder.events"));
        // The split is at the first dot: "a.b.events" is the name "a" with the extension
        // "b.events", so a search for "events" must not list it. The file "events" has no dot and
        // appears in none of the expected lists.
        for (const char* name : {"g1.events", "x.v2", "a.b.events", "events", "g2.events", "plain."})
            std::ofstream(host(std::string("ram/saves/") + name)) << "x";
    }
    // The scenes are taken out of the game while the base fixture still stands.
    void TearDown() override {
        game->ClearScenes();
        WidgetTest::Fixture::TearDown();
    }
    LoadingGame& Game() { return static_cast<LoadingGame&>(*game); }

    // The steps run in the order add, load, show, update, and the Ptr parameter keeps the scene
    // alive meanwhile. The tests that call this end with releaseResources.
    Ptr<LoadScene> Open(Ptr<LoadScene> scene) {
        game->AddScene(scene.get());
        scene->loadResources();
        scene->Show();
        scene->update(0);
        return scene;
    }
    // Sorting lets the contents be compared without relying on the order in which the folder was
    // read.
    static std::vector<std::string> Sorted(const std::vector<Brask::String>& names) {
        std::vector<std::string> out;
        for (const Brask::String& name : names)
            out.emplace_back(name.c_str());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A tap through the game, as the gesture engine sends it.
    bool TapAt(CIwFVec2 at) {
        Brask::TapGestureEvent tap;
        tap.x = at.x;
        tap.y = at.y;
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(at.x, at.y, Brask::TapGestureEvent_ClassName);
        // False means either that nothing accepts a tap at this point or that the accepter did not
        // use it.
        return accepter && game->ProcessGesture(accepter, &tap);
    }
};

TEST_F(LoadScenes, ListsTheNamesWhoseTextAfterTheFirstDotIsTheExtension) {
    struct Case {
        const char* extension;
        std::vector<std::string> names;
    } cases[] = {
        {"events", {"folder", "g1", "g2"}},
        {"v2", {"x"}},
        {"b.events", {"a"}},
        {"", {"plain"}},
    };
    for (const Case& c : cases) {
        Ptr<LoadScene> scene(new LoadScene("ram://saves/", c.extension, "panel.png", "add.png", "close.png", "#sans"));
        scene->LoadFileList();
        EXPECT_EQ(Sorted(scene->GetFileList()), c.names) << c.extension;
    }
    // A folder that does not exist gives an empty list, not a failure.
    Ptr<LoadScene> missing(new LoadScene("ram://nowhere/", "events", "p.png", "a.png", "c.png", "#sans"));
    missing->LoadFileList();
    EXPECT_TRUE(missing->GetFileList().empty());
}

TEST_F(LoadScenes, WithoutAPathOrAnActiveProfileNothingIsListed) {
    Ptr<LoadScene> scene(new LoadScene("panel.png", "add.png", "close.png", "#sans"));
    scene->LoadFileList();
    EXPECT_TRUE(scene->GetPath().isEmpty()) << "no active profile: the folder is not known yet";
    EXPECT_TRUE(scene->GetFileList().empty());
}

TEST_F(LoadScenes, TappingAnEntryThenTheLoadFieldLoadsThatEntry) {
    Ptr<LoadScene> scene = Open(new LoadScene("ram://saves/", "events", "panel.png", "add.png", "close.png", "#sans"));
    for (Component* part : std::initializer_list<Component*>{scene->GetRootArea(), scene->GetPanel(),
                                                             scene->GetListView(), scene->GetLoadField(),
                                                             scene->GetCloseButton()})
        EXPECT_TRUE(part->IsVisible());
    QOR::TextScrollArea* list = scene->GetListView();
    ASSERT_EQ(list->GetScrollItemsCount(), 3);

    // Taken once and used for each later tap on the field, so the test also relies on the field
    // keeping its place through selecting, closing and showing again.
    const CIwFVec2 loadField = scene->GetLoadField()->GetWorldPosOfCenter2();
    EXPECT_TRUE(TapAt(loadField));
    EXPECT_TRUE(Game().loaded.empty()) << "nothing selected yet";

    // Not the first entry, so a scene that fell back to index 0 would fail here.
    const int pick = 1;
    EXPECT_TRUE(TapAt(list->GetScrollItem(pick)->GetWorldPosOfCenter2()));
    ASSERT_EQ(list->GetSelectedScrollItemIndex(), pick);
    // The name is read from the file list at the row's index. This ties the two orders together
    // without fixing which file comes second.
    const std::string expected = scene->GetFileList()[pick].c_str();
    EXPECT_EQ(scene->GetSelectedName(), expected.c_str());

    EXPECT_TRUE(TapAt(loadField));
    EXPECT_EQ(Game().loaded, std::vector<std::string>{expected});

    // The handler is called directly with the button's id, so these two steps do not depend on
    // where the buttons lie.
    scene->OnButtonTapped(LoadScene::MORE_BUTTON);
    EXPECT_TRUE(scene->GetPanel()->IsVisible()) << "the [...] button does nothing";
    scene->OnButtonTapped(LoadScene::CLOSE_BUTTON);
    EXPECT_FALSE(scene->GetRootArea()->IsVisible());
    EXPECT_FALSE(scene->GetPanel()->IsVisible());

    // Shown again, the scene keeps the name picked before: the load field loads it.
    scene->Show();
    scene->update(0);
    EXPECT_EQ(scene->GetSelectedName(), expected.c_str());
    EXPECT_TRUE(TapAt(loadField));
    // The second load is added behind the first, hence the same name twice.
    EXPECT_EQ(Game().loaded, (std::vector<std::string>{expected, expected}));
    scene->releaseResources();
}

TEST_F(LoadScenes, AnIndentedEntrySitsOneItemSpacingIn) {
    Ptr<LoadScene> scene = Open(new LoadScene("ram://saves/", "events", "panel.png", "add.png", "close.png", "#sans"));
    QOR::TextScrollArea* list = scene->GetListView();
    const int levels = 2;
    // The level is set before the entry is added, as the new entry takes the level current at that
    // time: 2 * 40 = 80.
    list->SetIndentLevel(levels);
    list->AddAreaEntry("nested");
    // The new entry stands behind those of the files, so it is fetched as the last one.
    Component* entry = list->GetLastScrollItemContent();
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->GetX(), levels * 40.0f);
    scene->releaseResources();
}

} // namespace
