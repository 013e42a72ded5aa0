// The scene stack: stack operations, update and draw order, covering
// scenes, the loading scene, safe removal and removal countdowns.
#include "BraskTimer.h"
#include "TestGame.h"
#include "imgui_impl_qor.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace Brask;
using BraskTest::LogScene;
using BraskTest::TestGame;

namespace {

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        game = new TestGame();
        game->init();
        game->SetRenderer(renderer.get());
        renderer->Initialize();
    }
    void TearDown() override { game = nullptr; }

    Ptr<LogScene> scene(const char* name) { return Ptr<LogScene>(new LogScene(name, &log)); }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            names.push_back(static_cast<LogScene*>(game->GetScene(i))->name);
        return names;
    }
    std::vector<std::string> take() {
        auto copy = log;
        log.clear();
        return copy;
    }

    std::vector<std::string> log;
    Ptr<Renderer> renderer{new Renderer()};
    Ptr<TestGame> game;
};

using Names = std::vector<std::string>;

TEST_F(Scenes, StackOperationsKeepTheOrderOfTheOthers) {
    auto a = scene("a"), b = scene("b"), c = scene("c"), d = scene("d");
    for (auto& s : {a, b, c, d})
        game->AddScene(s.get());
    EXPECT_EQ(order(), (Names{"a", "b", "c", "d"}));

    struct Step {
        std::function<void()> action;
        Names expected;
    } steps[] = {
        {[&] { game->BringSceneToFront(b.get()); }, {"a", "c", "d", "b"}},
        {[&] { game->SendSceneToBack(d.get()); }, {"d", "a", "c", "b"}},
        {[&] { game->MoveSceneUp(a.get()); }, {"d", "c", "a", "b"}},
        {[&] { game->MoveSceneUp(b.get()); }, {"d", "c", "a", "b"}},
        {[&] { game->MoveSceneDown(d.get()); }, {"d", "c", "a", "b"}},
        {[&] { game->MoveSceneDown(a.get()); }, {"d", "a", "c", "b"}},
        {[&] { game->BringSceneToFront(0u); }, {"a", "c", "b", "d"}},
        {[&] { game->SendSceneToBack(3u); }, {"d", "a", "c", "b"}},
    };
    for (auto& step : steps) {
        step.action();
        EXPECT_EQ(order(), step.expected);
    }
    EXPECT_EQ(game->GetSceneId(c.get()), 2u);
    auto outside = scene("x");
    EXPECT_EQ(game->GetSceneId(outside.get()), 0xFFFFFFFFu);
    game->BringSceneToFront(outside.get()); // not on the stack: ignored
    EXPECT_EQ(order(), (Names{"d", "a", "c", "b"}));
}

class NamedScene : public LogScene {
public:
    using LogScene::LogScene;
    bool Is(const char* className) const override { return className == ClassName || LogScene::Is(className); }
    static const char* const ClassName;
};
const char* const NamedScene::ClassName = "NamedScene";

TEST_F(Scenes, MoveBelowAndRemoveByClassNameUseTheLowestMatch) {
    auto a = scene("a"), b = scene("b");
    Ptr<NamedScene> n1(new NamedScene("n1", &log)), n2(new NamedScene("n2", &log));
    game->AddScene(a.get());
    game->AddScene(n1.get());
    game->AddScene(b.get());
    game->AddScene(n2.get());
    game->MoveSceneBelowScene(b.get(), NamedScene::ClassName);
    EXPECT_EQ(order(), (Names{"a", "b", "n1", "n2"}));
    game->MoveSceneBelowScene(a.get(), NamedScene::ClassName); // already below: no change
    EXPECT_EQ(order(), (Names{"a", "b", "n1", "n2"}));
    EXPECT_EQ(game->GetSceneByHash(NamedScene::ClassName), n1.get());
    std::string sameText = "NamedScene";
    EXPECT_EQ(game->GetSceneByHash(sameText.c_str()), nullptr); // identity by pointer
    game->RemoveScene(NamedScene::ClassName);
    EXPECT_EQ(order(), (Names{"a", "b", "n2"}));
}

TEST_F(Scenes, PermanentScenesArePinnedAndSurviveClear) {
    auto front = scene("front"), back = scene("back"), a = scene("a"), b = scene("b");
    front->SetPinPosition(BaseScene::PIN_FRONT);
    back->SetPinPosition(BaseScene::PIN_BACK);
    game->AddPermanentScene(front.get());
    game->AddScene(a.get());
    game->AddPermanentScene(back.get());
    game->AddScene(b.get());
    EXPECT_EQ(order(), (Names{"back", "a", "b", "front"}));
    game->ClearScenes();
    EXPECT_EQ(order(), (Names{"back", "front"}));
}

// Two scenes pinned to the back keep their order whatever is added: sent
// to the back bottom first, they would swap at every addition.
TEST_F(Scenes, ScenesPinnedToTheBackKeepTheirOrder) {
    auto a = scene("A"), b = scene("B"), x = scene("x"), y = scene("y");
    a->SetPinPosition(BaseScene::PIN_BACK);
    b->SetPinPosition(BaseScene::PIN_BACK);
    game->AddPermanentScene(a.get());
    game->AddPermanentScene(b.get());
    game->AddScene(x.get());
    EXPECT_EQ(order(), (Names{"A", "B", "x"}));
    game->AddScene(y.get());
    EXPECT_EQ(order(), (Names{"A", "B", "x", "y"}));
}

TEST_F(Scenes, UpdatesBottomToTopAndStopsAtAFalseAnswer) {
    auto a = scene("a"), b = scene("b"), c = scene("c"), paused = scene("p");
    for (auto& s : {a, paused, b, c})
        game->AddScene(s.get());
    paused->Pause();
    b->updateResult = false;
    take();
    EXPECT_FALSE(game->update(10));
    EXPECT_EQ(take(), (Names{"update a", "update b"}));
}

TEST_F(Scenes, DrawsTopDownAndOpaqueScenesCoverTheRest) {
    auto a = scene("a"), b = scene("b"), c = scene("c");
    for (auto& s : {a, b, c})
        game->AddScene(s.get());
    take();
    game->draw(false);
    EXPECT_EQ(take(), (Names{"draw c 2", "draw b 1", "draw a 0"}));

    b->opaque = true;
    game->draw(false);
    EXPECT_EQ(take(), (Names{"draw c 2", "draw b 1"}));

    a->forceDraw = true;
    game->draw(false);
    EXPECT_EQ(take(), (Names{"draw c 2", "draw b 1", "draw a 0"}));
}

TEST_F(Scenes, SafeRemovalCountsDownInScaledTime) {
    auto a = scene("a");
    game->AddScene(a.get());
    a->SafeRemove(0.5f);
    int drawn = 0;
    for (int frame = 0; frame < 5; ++frame) {
        game->update(100);
        game->draw(false);
        for (auto& line : take())
            drawn += line.rfind("draw", 0) == 0;
    }
    EXPECT_EQ(drawn, 4); // the fifth update ends the countdown
    EXPECT_EQ(game->GetScenesCount(), 0u);
    EXPECT_FLOAT_EQ(a->GetRemoveCountdown(), -1.0f); // valid again if added later

    auto b = scene("b");
    game->AddScene(b.get());
    b->SafeRemove(-3);
    EXPECT_FALSE(b->IsValid());
    game->update(10);
    EXPECT_EQ(game->GetScenesCount(), 0u);
}

TEST_F(Scenes, SafeRemovalCountdownFollowsTheTimeScale) {
    auto a = scene("a");
    game->AddScene(a.get());
    game->timeScale = 0.5f;
    a->SafeRemove(0.1f);
    game->update(100); // 50 ms of game time
    EXPECT_EQ(game->GetScenesCount(), 1u);
    game->update(100);
    EXPECT_EQ(game->GetScenesCount(), 0u);
}

TEST_F(Scenes, ASceneRemovingItselfLivesUntilTheNextUpdate) {
    {
        auto a = scene("a");
        game->AddScene(a.get());
        a->onUpdate = [](LogScene* self) {
            if (self->GetGame()->GetSceneId(self) != 0xFFFFFFFFu)
                self->GetGame()->RemoveScene(self, false);
        };
    }
    take();
    game->update(10);
    // Removed and released, but not destroyed inside its own update.
    EXPECT_EQ(take(), (Names{"update a", "release a"}));
    EXPECT_EQ(game->GetScenesCount(), 0u);
    game->update(10);
    EXPECT_EQ(take(), (Names{"~a"}));
}

TEST_F(Scenes, RemoveSafelyKeepsTheSceneForOneUpdate) {
    {
        auto a = scene("a");
        game->AddScene(a.get());
        game->RemoveSceneSafely(a.get());
    }
    EXPECT_EQ(take(), (Names{"release a"}));
    EXPECT_EQ(game->GetRemovedScenesCount(), 1u);
    game->update(10);
    EXPECT_EQ(take(), (Names{"~a"}));
}

TEST_F(Scenes, MainSceneChangeWithLoadingScene) {
    auto loading = scene("loading"), first = scene("first"), second = scene("second");
    game->SetLoadingScene(loading.get());
    game->changeScene(first);
    take();
    game->update(10);
    // The loading scene was drawn in the frame of the change, then hidden.
    Names log1 = take();
    EXPECT_NE(std::find(log1.begin(), log1.end(), "draw loading 0"), log1.end());
    EXPECT_EQ(order(), (Names{"first"}));
    EXPECT_EQ(game->getCurrentScene().get(), first.get());

    // A game that keeps the loading scene until it allows hiding it.
    class SlowGame : public TestGame {
    public:
        bool IsAbleToHideLoadingScene() override { return allowHide; }
        bool allowHide = false;
    };
    Ptr<SlowGame> slow(new SlowGame());
    slow->init();
    slow->SetLoadingScene(loading.get());
    slow->changeScene(first);
    slow->update(10);
    slow->changeScene(second);
    slow->update(10);
    ASSERT_EQ(slow->GetScenesCount(), 2u);
    EXPECT_EQ(static_cast<LogScene*>(slow->GetScene(0))->name, "second");
    EXPECT_EQ(static_cast<LogScene*>(slow->GetScene(1))->name, "loading");
    slow->HideLoadingScene();
    EXPECT_EQ(slow->GetScenesCount(), 1u);
}

// A change to no scene leaves no main scene behind, so the change is not
// run again on later updates and scenes added after it stay.
TEST_F(Scenes, AChangeToNoSceneIsMadeOnceAndLaterScenesStay) {
    auto first = scene("first"), extra = scene("extra");
    game->changeScene(first);
    game->update(10);
    game->changeScene(nullptr);
    game->update(10);
    EXPECT_EQ(game->GetMainScene(), nullptr);
    game->AddScene(extra.get());
    game->update(10);
    game->update(10);
    EXPECT_EQ(order(), (Names{"extra"}));
}

// The developer windows belong to the frame's own draw: the loading scene
// drawn in the middle of a main-scene change leaves them out, so they are
// neither shown over the loading frame nor missing from the frame itself.
TEST_F(Scenes, DeveloperWindowsAreDrawnOnlyWhenTheDrawAsksForThem) {
    class ConsoleGame : public TestGame {
    public:
        void DrawImGui() override { ++developerDraws; }
        int developerDraws = 0;
    };
    Ptr<ConsoleGame> console(new ConsoleGame());
    console->init();
    console->SetRenderer(renderer.get());
    auto loading = scene("loading"), first = scene("first");
    console->SetLoadingScene(loading.get());
    console->changeScene(first);

    ImGui_QOR_NewFrame(); // the main loop opens the frame before the update
    console->update(10);  // draws the loading scene with draw(false)
    EXPECT_EQ(console->developerDraws, 0);
    EXPECT_TRUE(ImGui_QOR_FrameOpen()) << "the frame stays open for the frame's own draw";
    console->draw(false);
    EXPECT_EQ(console->developerDraws, 0);
    console->draw(true);
    EXPECT_EQ(console->developerDraws, 1);
    EXPECT_FALSE(ImGui_QOR_FrameOpen());
    console->draw(true); // no frame open: nothing to build into
    EXPECT_EQ(console->developerDraws, 1);
}

TEST_F(Scenes, InitSelectsTheClassicColourStyle) {
    ImGui::StyleColorsDark();
    Ptr<TestGame> fresh(new TestGame());
    fresh->init();
    ImGuiStyle classic;
    ImGui::StyleColorsClassic(&classic);
    for (int colour = 0; colour < ImGuiCol_COUNT; ++colour) {
        const ImVec4 seen = ImGui::GetStyle().Colors[colour];
        const ImVec4 wanted = classic.Colors[colour];
        EXPECT_TRUE(seen.x == wanted.x && seen.y == wanted.y && seen.z == wanted.z && seen.w == wanted.w)
            << ImGui::GetStyleColorName(colour);
    }
}

TEST_F(Scenes, SessionChangeWaitsForTheNextMainSceneChange) {
    Ptr<GameSession> next(new GameSession(game.get()));
    game->changeGameSession(next, false);
    game->update(10);
    EXPECT_EQ(game->getGameSession().get(), nullptr);
    game->changeScene(scene("a"));
    game->update(10);
    EXPECT_EQ(game->getGameSession().get(), next.get());
}

TEST_F(Scenes, PausedSceneIsDrawnButNotUpdated) {
    auto a = scene("a");
    game->AddScene(a.get());
    a->Pause();
    take();
    game->update(10);
    game->draw(false);
    EXPECT_EQ(take(), (Names{"draw a 0"}));
    a->Resume();
    a->PauseInput();
    game->update(10);
    EXPECT_EQ(take(), (Names{"update a"}));
}

// Records the frame times the game's net pass hands to it.
class TimeProvider : public DataProvider {
public:
    void Update(float ms) override { seen.push_back(ms); }
    void OnListenerRegistered(WeakPtr<DataListener>) override {}
    std::vector<float> seen;
};

TEST_F(Scenes, FrameTimeIsSkippedScaledAndFeedsTimersAndProviders) {
    Ptr<TimeProvider> provider(new TimeProvider());
    game->AddDataProvider(provider.get());
    struct Case {
        float scale;
        bool skip;
        bool netUpdates;
        float ms;
        float timerGets;     // what the timers count
        float providerGets;  // -1: the provider is not updated
    } cases[] = {
        {1.0f, false, true, 100, 100, 100},
        {0.5f, false, true, 100, 50, 50},
        {2.0f, true, true, 100, 0, 0},    // the skipped frame counts nothing
        {1.0f, false, false, 40, 40, -1}, // net updates paused: no providers
    };
    for (const Case& c : cases) {
        Timer timer;
        timer.duration = 1e6f;
        timer.running = true;
        provider->seen.clear();
        game->timeScale = c.scale;
        game->skipNextFrameTime = c.skip;
        game->SetNetUpdatesEnabled(c.netUpdates);
        game->update(c.ms);
        EXPECT_FLOAT_EQ(timer.elapsed, c.timerGets) << c.scale << " " << c.skip;
        if (c.providerGets < 0) {
            EXPECT_TRUE(provider->seen.empty());
        } else {
            ASSERT_EQ(provider->seen.size(), 1u);
            EXPECT_FLOAT_EQ(provider->seen[0], c.providerGets);
        }
        EXPECT_FALSE(game->skipNextFrameTime); // one frame only
    }
    game->timeScale = 1.0f;
    // The default scene load turns the net pass back on.
    Ptr<BaseScene> plain(new BaseScene());
    game->AddScene(plain.get());
    EXPECT_TRUE(game->AreNetUpdatesEnabled());
}

TEST_F(Scenes, KeepAwakeHoldsTheScreenSaverOffForItsTime) {
    EXPECT_TRUE(game->screenSaverEnabled);
    game->ForceScreenAwake(0.5f);
    game->ForceScreenAwake(0.2f); // the longer wish stays
    game->update(300);
    EXPECT_FALSE(game->screenSaverEnabled);
    game->update(150);
    EXPECT_FALSE(game->screenSaverEnabled);
    game->update(100);
    EXPECT_TRUE(game->screenSaverEnabled);
}

TEST_F(Scenes, ClassIdentityIsByPointer) {
    BaseScene plain;
    std::string text = "BaseScene";
    EXPECT_TRUE(plain.Is(BaseScene_ClassName));
    EXPECT_FALSE(plain.Is(text.c_str()));
}

} // namespace
