// The resource manager: found by name, created once, grouped, released,
// and the "sd/" low-resolution rule.
#include "BraskFontSimple.h"
#include "BraskResFontBM.h"
#include "BraskResFontFT.h"
#include "BraskResPSD.h"
#include "BraskResParticleLib.h"
#include "BraskResSound.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "EngineDriveFixture.h"
#include "TestGame.h"

#include <cctype>

using namespace Brask;

namespace {

// A resource that counts its loads and its destruction.
class CountingResource : public Resource {
public:
    CountingResource(const char* name, int* destroyed) : name(name), destroyed(destroyed) {}
    ~CountingResource() override {
        if (destroyed)
            ++*destroyed;
    }
    String GetName() const override { return name; }
    void _Load() override { ++loads; }
    void _Unload() override { ++unloads; }
    int loads = 0, unloads = 0;

private:
    String name;
    int* destroyed;
};

// The file module matches names without regard to case by lower-casing
// them, so files on the host are stored in lower case.
std::string lower(std::string s) {
    for (char& c : s)
        c = (char)std::tolower((unsigned char)c);
    return s;
}

// Groups are process-wide: made once for the whole program.
ResourceGroup& groupA() {
    static ResourceGroup g("test-a");
    return g;
}
ResourceGroup& groupB() {
    static ResourceGroup g("test-b");
    return g;
}

class ResourceManagerTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        for (const char* file : {"Cards/Back.png", "sd/Cards/Back.png", "Cards/Front.png", "sd/OnlySmall.png",
                                 "fonts/main.fnt", "sounds/click.ogg", "fx/sparks.xml", "art/board.psd",
                                 "atlas/ui1.pack", "atlas/ui1.png", "atlas/ui2.pack", "atlas/ui2.png",
                                 "atlas/ui3.pack", "atlas/ui3.png", "atlas/page1.pack", "atlas/page1.png",
                                 "atlas/page2.pack", "atlas/page2.png"})
            writeHost(lower(std::string("rom/") + file), "x");
        manager = std::make_unique<ResourceManager>();
    }
    void TearDown() override {
        manager.reset();
        EngineDriveTest::TearDown();
    }
    std::unique_ptr<ResourceManager> manager;
};

} // namespace

TEST(Resource, LoadsNestOnlyWhenCounted) {
    Ptr<CountingResource> plain(new CountingResource("a", nullptr));
    plain->Load();
    plain->Load();
    EXPECT_EQ(plain->loads, 1);
    plain->Unload();
    EXPECT_EQ(plain->unloads, 1);
    EXPECT_EQ(plain->loadCount, 0);

    Ptr<CountingResource> counted(new CountingResource("b", nullptr));
    counted->countLoads = true;
    counted->Load();
    counted->Load();
    counted->Unload();
    EXPECT_EQ(counted->unloads, 0);
    counted->Unload();
    EXPECT_EQ(counted->unloads, 1);
    counted->Unload(); // an extra unload stays at zero
    EXPECT_EQ(counted->loadCount, 0);
    // So two later users load it and the first one's Unload keeps it loaded.
    counted->Load();
    EXPECT_EQ(counted->loads, 2);
    counted->Load();
    counted->Unload();
    EXPECT_EQ(counted->unloads, 1);
    EXPECT_EQ(counted->loadCount, 1);
}

TEST_F(ResourceManagerTest, NamesDifferingInCaseAreOneResource) {
    EXPECT_EQ(ResourceManager::Hash("Cards/Back.png"), ResourceManager::Hash("cards/back.PNG"));
    ResTexture* first = manager->GetTextureRes("rom://Cards/Back.png", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->GetTextureRes("rom://cards/back.PNG", false), first);
    EXPECT_EQ(manager->GetCount(), 1u);
    EXPECT_EQ(ResourceManager::GetInstance(), manager.get());
}

TEST_F(ResourceManagerTest, AddKeepsTheFirstUnderAKey) {
    int destroyed = 0;
    Ptr<CountingResource> first(new CountingResource("same", &destroyed));
    Ptr<CountingResource> second(new CountingResource("SAME", &destroyed));
    EXPECT_TRUE(manager->Add(first.get()));
    EXPECT_FALSE(manager->Add(second.get()));
    EXPECT_EQ(manager->Get(ResourceManager::Hash("same"), "same"), first.get());
    // A refused resource nobody holds does not leak.
    EXPECT_FALSE(manager->Add(new CountingResource("same", &destroyed)));
    EXPECT_EQ(destroyed, 1);
    // Released while `destroyed` still exists.
    manager->RemoveAll();
}

TEST_F(ResourceManagerTest, GroupsAreReleasedTogether) {
    int destroyed = 0;
    manager->SetCurrentGroup(groupA());
    manager->Add(new CountingResource("a1", &destroyed));
    manager->Add(new CountingResource("a2", &destroyed));
    manager->SetCurrentGroup(groupB());
    manager->Add(new CountingResource("b1", &destroyed));
    Ptr<CountingResource> kept(new CountingResource("a3", &destroyed));
    manager->Add(kept.get(), ResourceManager::Hash("a3"), groupA());

    manager->RemoveGroup(groupA());
    EXPECT_EQ(destroyed, 2); // a3 is still held by the test
    EXPECT_EQ(manager->Get(ResourceManager::Hash("a1"), "a1"), nullptr);
    EXPECT_NE(manager->Get(ResourceManager::Hash("b1"), "b1"), nullptr);
    EXPECT_EQ(kept->GetRefCount(), 1);
    manager->RemoveAll();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(manager->GetCount(), 0u);
}

// Scenes' groups are static objects made in whatever order the program
// starts them; the engine's own ids never go to one of them.
TEST_F(ResourceManagerTest, EngineGroupsKeepTheirIdsWhicheverGroupIsMadeFirst) {
    const ResourceGroup& scene = groupB();
    EXPECT_GT(scene.GetId(), RG_FONTS);
    EXPECT_STREQ(ResourceGroup::GetGroupName(RG_DEFAULT), "default");
    EXPECT_STREQ(ResourceGroup::GetGroupName(RG_PERMANENT), "permanent");
    EXPECT_STREQ(ResourceGroup::GetGroupName(RG_FONTS), "fonts");

    // A scene's default release takes what was filed under the default
    // group, and neither the fonts nor another scene's resources.
    int destroyed = 0;
    manager->SetCurrentGroup(RG_DEFAULT);
    ASSERT_TRUE(manager->Add(new CountingResource("picture", &destroyed)));
    manager->SetCurrentGroup(RG_FONTS);
    ASSERT_TRUE(manager->Add(new CountingResource("font", &destroyed)));
    manager->SetCurrentGroup(RG_PERMANENT);
    ASSERT_TRUE(manager->Add(new CountingResource("portrait", &destroyed)));
    ASSERT_TRUE(manager->Add(new CountingResource("scene-art", &destroyed), ResourceManager::Hash("scene-art"), scene));
    Ptr<BraskTest::TestGame> game(new BraskTest::TestGame());
    Ptr<BraskTest::LogScene> plain(new BraskTest::LogScene("plain", nullptr));
    plain->BaseScene::releaseResources();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(manager->Get(ResourceManager::Hash("picture"), "picture"), nullptr);
    for (const char* kept : {"font", "portrait", "scene-art"})
        EXPECT_NE(manager->Get(ResourceManager::Hash(kept), kept), nullptr) << kept;
    EXPECT_EQ(manager->GetCurrentGroup(), RG_DEFAULT);
    manager->RemoveAll();
}

TEST_F(ResourceManagerTest, GroupIdsRunOutAndTheRestAreRefused) {
    std::vector<std::unique_ptr<ResourceGroup>> groups;
    while (true) {
        groups.push_back(std::make_unique<ResourceGroup>("filler"));
        if (!groups.back()->IsValid())
            break;
        ASSERT_LT(groups.size(), 100u);
    }
    ResourceGroup& last = *groups[groups.size() - 2];
    ResourceGroup& refused = *groups.back();
    EXPECT_EQ(last.GetId(), ResourceGroup::kMaxGroups - 1);
    int destroyed = 0;
    EXPECT_TRUE(manager->Add(new CountingResource("in-last", &destroyed), ResourceManager::Hash("in-last"), last));
    EXPECT_FALSE(manager->Add(new CountingResource("in-65th", &destroyed), ResourceManager::Hash("in-65th"), refused));
    EXPECT_EQ(destroyed, 1);
    manager->RemoveGroup(refused); // cannot touch the last valid group
    EXPECT_NE(manager->Get(ResourceManager::Hash("in-last"), "in-last"), nullptr);
    manager->SetCurrentGroup(refused);
    EXPECT_EQ(manager->GetSound("rom://sounds/click.ogg", false), nullptr);
    manager->RemoveAll(); // while `destroyed` still exists
}

TEST_F(ResourceManagerTest, LowResolutionVariants) {
    // Preferred "sd/" file exists.
    manager->SetUsingSDResources(ResourceManager::SD_ON);
    EXPECT_EQ(std::string(manager->GetPrefix().c_str()), "sd/");
    EXPECT_EQ(std::string(manager->GetPrefix("rom://x").c_str()), "sd/rom://x");
    manager->SetUsingSDResources(ResourceManager::SD_OFF);
    EXPECT_EQ(std::string(manager->GetPrefix().c_str()), "");
    // Desktop: the default mode never prefers "sd/".
    EXPECT_FALSE(ResourceManager::ShouldUseSDByDefault());
    manager->SetUsingSDResources(ResourceManager::SD_DEFAULT_WITH_FALLBACK);
    EXPECT_FALSE(manager->IsUsingSD());
    EXPECT_TRUE(manager->IsSDFallback());
}

TEST_F(ResourceManagerTest, SdFallbackTakesTheOtherVariant) {
    // Drive-less names: the "sd/" prefix goes in front of the whole name.
    manager->SetUsingSDResources(ResourceManager::SD_ON);
    ResTexture* back = manager->GetTextureRes("Cards/Back.png", false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->GetName().c_str()), "sd/Cards/Back.png");

    // No fallback: a missing preferred file is a clear failure.
    EXPECT_EQ(manager->GetTextureRes("Cards/Front.png", false), nullptr);
    EXPECT_EQ(manager->GetTexture("Cards/Front.png", false), nullptr);

    // Both on: the normal file is created and filed under the normal name,
    // and a later request finds it through the other name.
    manager->SetUsingSDResources(ResourceManager::SD_DEFAULT_WITH_FALLBACK);
    manager->SetUsingSDResources(ResourceManager::SD_ON);
    EXPECT_FALSE(manager->IsSDFallback());
    manager->SetUsingSDResources(ResourceManager::SD_DEFAULT_WITH_FALLBACK);
    EXPECT_TRUE(manager->IsSDFallback());
    EXPECT_FALSE(manager->IsUsingSD());
    ResTexture* small = manager->GetTextureRes("OnlySmall.png", false);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(std::string(small->GetName().c_str()), "sd/OnlySmall.png");
    EXPECT_EQ(manager->GetTextureRes("OnlySmall.png", false), small);
    EXPECT_EQ(std::string(manager->GetPrefix("OnlySmall.png").c_str()), "sd/OnlySmall.png");
    EXPECT_EQ(std::string(manager->GetPrefix("Nowhere.png").c_str()), "Nowhere.png");
}

TEST_F(ResourceManagerTest, TypedGettersCreateOnceAndReportMissingFiles) {
    ResSound* click = manager->GetSound("rom://sounds/click.ogg", true);
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IsStreamed());
    EXPECT_EQ(manager->GetSound("rom://sounds/click.ogg", false), click);
    EXPECT_NE(manager->GetParticleLib("rom://fx/sparks.xml"), nullptr);
    EXPECT_NE(manager->GetPSD("rom://art/board.psd"), nullptr);
    EXPECT_EQ(manager->GetCount(), 3u);

    struct Missing {
        const char* what;
        bool null;
    } missing[] = {
        {"psd", manager->GetPSD("rom://art/none.psd") == nullptr},
        {"psd layer", manager->GetTextureFromPSD("rom://art/none.psd", "layer", nullptr, nullptr) == nullptr},
        {"texture", manager->GetTexture("rom://none.png", false) == nullptr},
        {"texture resource", manager->GetTextureRes("rom://none.png", false) == nullptr},
        {"created texture", manager->CreateTexture("rom://none.png", false) == nullptr},
    };
    for (const Missing& m : missing)
        EXPECT_TRUE(m.null) << m.what;
    EXPECT_EQ(manager->GetCount(), 3u); // nothing filed for the failures

    // A bitmap font of a missing file is filed without a font: every ask
    // hands out a null font from the same resource.
    EXPECT_EQ(ResourceManager::GetFont("rom://fonts/none.fnt"), nullptr);
    Resource* noFont = manager->Get(ResourceManager::Hash("rom://fonts/none.fnt"), "rom://fonts/none.fnt");
    ASSERT_NE(dynamic_cast<ResFontBM*>(noFont), nullptr);
    EXPECT_EQ(ResourceManager::GetFont("rom://fonts/none.fnt"), nullptr);
    EXPECT_EQ(manager->Get(ResourceManager::Hash("rom://fonts/none.fnt"), "rom://fonts/none.fnt"), noFont);
    EXPECT_EQ(manager->GetCount(), 4u);

    // A sound of a missing file is filed: it plays nothing until the file
    // exists. A name that would leave its drive makes no resource.
    ResSound* none = manager->GetSound("rom://sounds/none.ogg", false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetSound(), nullptr);
    EXPECT_EQ(manager->GetSound("rom://../none.ogg", false), nullptr);
    EXPECT_EQ(manager->GetCount(), 5u);
    // So is a particle library of a missing file: it has no effects.
    ResParticleLib* noEffects = manager->GetParticleLib("rom://fx/none.xml");
    ASSERT_NE(noEffects, nullptr);
    EXPECT_EQ(noEffects->GetEffect("sparks"), nullptr);
    EXPECT_EQ(manager->GetParticleLib("rom://fx/none.xml"), noEffects);
    EXPECT_EQ(manager->GetCount(), 6u);

    int x = 5, y = 5;
    EXPECT_EQ(manager->GetTextureFromPSD("rom://art/board.psd", "nolayer", &x, &y), nullptr);
    EXPECT_EQ(x, 5); // an unknown layer stores no position
    // "#name" is an outline font, registered under the rest of the name.
    ResourceManager::GetFont("#Outline");
    EXPECT_NE(manager->Get(ResourceManager::Hash("Outline"), "Outline"), nullptr);
    // "#" alone is an outline font of the empty name, without files.
    auto* unnamed = dynamic_cast<FontFT*>(ResourceManager::GetFont("#"));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_TRUE(unnamed->GetFiles().empty());
    EXPECT_EQ(ResourceManager::GetFont("#"), unnamed);
    EXPECT_TRUE(ResFontFT::IsLibraryStarted());
}

// Pages ui1 to ui3 exist: a count up to 2 loads one page, a count n above
// that n - 1 pages, and a missing page ends the atlas early.
// The Create operations hand back what they made; under a taken key the
// table keeps the first, and the new one lives until its group is removed.
TEST_F(ResourceManagerTest, CreateHandsBackTheNewResource) {
    manager->SetCurrentGroup(groupA());
    ResSound* filed = manager->GetSound("rom://sounds/click.ogg", true);
    ASSERT_NE(filed, nullptr);
    ResSound* made = manager->CreateSound("rom://sounds/click.ogg", false);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, filed);
    EXPECT_FALSE(made->IsStreamed());
    EXPECT_EQ(manager->GetSound("rom://sounds/click.ogg", false), filed);
    ResPSD* psd = manager->CreatePSD("rom://art/board.psd");
    ASSERT_NE(psd, nullptr);
    ResPSD* second = manager->CreatePSD("rom://art/board.psd");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, psd);
    EXPECT_EQ(manager->GetPSD("rom://art/board.psd"), psd);
    EXPECT_EQ(manager->GetCount(), 2u);
    EXPECT_EQ(std::string(made->GetName().c_str()), std::string(filed->GetName().c_str()));
    manager->RemoveGroup(groupA());
    EXPECT_EQ(manager->GetCount(), 0u);
    manager->SetCurrentGroup(RG_DEFAULT);
}

TEST_F(ResourceManagerTest, AtlasLoadsOnePageUpToTwoAndOneLessThanTheCountAbove) {
    struct Case {
        int count;
        int pages;
    } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        manager->RemoveAll();
        EXPECT_EQ(manager->LoadTextureAtlas("rom://atlas/ui%d.pack", "rom://atlas/ui%d.png", "ui", false, c.count),
                  c.pages);
        EXPECT_EQ(manager->GetCount(), (size_t)c.pages);
    }
    manager->RemoveAll();
    EXPECT_EQ(manager->LoadTextureAtlas("rom://atlas/ui1.pack", "rom://atlas/ui1.png", "ui", false, 3), 1);

    manager->RemoveAll();
    manager->LoadAtlas("rom://atlas/page", false, "pages");
    EXPECT_EQ(manager->GetCount(), 2u);
    manager->RemoveAll();
    manager->LoadAtlas("rom://atlas/ui%d.pack", "rom://atlas/ui%d.png", -1, false, "ui");
    EXPECT_EQ(manager->GetCount(), 3u);
    manager->RemoveAll();
    manager->LoadAtlas("rom://atlas/ui%d.pack", "rom://atlas/ui%d.png", 2, false, "ui");
    EXPECT_EQ(manager->GetCount(), 2u);
}
