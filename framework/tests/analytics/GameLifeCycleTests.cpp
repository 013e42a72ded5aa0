// The framework game object around its analytics: which notices the net
// client hands it before and after init, where the analytics clock runs in
// a frame, the crash marker against the analytics session marks on pause,
// resume and exit, what is already gone when the web views close at the
// end, and the interface scale by screen kind and width.
#include "AnalyticsTestSupport.h"

#include "BraskFile.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORUIManager.h"
#include "s3eCallbacks.h"
#include "s3eFirebase.h"
#include "s3eWebView.h"
#include "s3eWebView_internal.h"

namespace GameLifeCycleTest {

namespace {

// Each session mark, with whether the crash marker was on the drive then.
class MarkerAwareAnalytics : public QOR::IAnalytics {
public:
    explicit MarkerAwareAnalytics(std::vector<std::string>& lines) : lines(lines) {}
    void StartSession(bool resume) override { Note(resume ? "start resume" : "start cold"); }
    void EndSession(bool pause) override { Note(pause ? "end pause" : "end exit"); }
    void TagEvent(const char*, const Params&) override {}
    void TagEvent(const char*) override {}

private:
    void Note(const std::string& what) {
        lines.push_back(what + (Brask::File::fileExists("crashcheck") ? " marker" : " no marker"));
    }
    std::vector<std::string>& lines;
};

class LifeCycleGame : public AnalyticsTest::AnalyticsGame {
public:
    void UseFrontEnd(QOR::IAnalytics* frontEnd) { analyticsFrontEnd.reset(frontEnd); }
    void UseSurface(int width, int height) {
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(width, height, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
    }
};

class GameLifeCycle : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Each test registers its push callbacks on a fresh table.
        ASSERT_EQ(s3eCallbacksInit(), S3E_RESULT_SUCCESS);
        game = nullptr;
        game = lifeCycle = new LifeCycleGame();
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    }
    void TearDown() override {
        lifeCycle = nullptr;
        game = nullptr;
        s3eCallbacksTerminate();
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        AnalyticsFixture::TearDown();
    }
    size_t Listeners(const char* type) const { return game->GetNetClient()->GetMessages().GetListenerCount(type); }

    LifeCycleGame* lifeCycle = nullptr;
};

TEST_F(GameLifeCycle, TheDisconnectionNoticesAreHeardFromInitOn) {
    for (const char* type : {"BRASK_DisconnectByOtherClientMsg", "Brask_ConnectionFailedMsg"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Listeners(type), 0u) << "a game that is made but not started hears neither";
    }
    EXPECT_EQ(Listeners("QOR_PuppetMasterMsg"), 1u) << "the remote control is heard from the start";
    game->init();
    for (const char* type : {"BRASK_DisconnectByOtherClientMsg", "Brask_ConnectionFailedMsg"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Listeners(type), 1u);
    }
}

// The consent given between two frames is noticed by the analytics clock,
// which runs after the frame's delegates and after the session answers.
TEST_F(GameLifeCycle, TheAnalyticsClockRunsAfterTheFrameDelegatesAndTheSessionAnswer) {
    game->init();
    QOR::AnalyticsTool& tool = game->GetAnalyticsTool();
    ASSERT_FALSE(tool.IsInitialised()) << "no consent yet";
    SetConsent(true);
    std::vector<std::string> seen;
    struct Probe {
        QOR::AnalyticsTool* tool;
        std::vector<std::string>* seen;
        void Frame(float) { seen->push_back(tool->IsInitialised() ? "delegate after" : "delegate before"); }
        void Answer(Brask::Ptr<Brask::ConfigMapping>) {
            seen->push_back(tool->IsInitialised() ? "answer after" : "answer before");
        }
    } probe{&tool, &seen};
    game->AddFrameDelegate(QOR::Game::FrameDelegate(&probe, &Probe::Frame));
    game->SetSessionDataHandler(QOR::Game::SessionDataHandler(&probe, &Probe::Answer));
    Brask::Ptr<Brask::ConfigMapping> answer(new Brask::ConfigMapping());
    answer->Set("sessionID", 7);
    game->SetLoadDataConfig(answer);
    game->update(16.0f);
    game->RemoveFrameDelegate(QOR::Game::FrameDelegate(&probe, &Probe::Frame));
    EXPECT_EQ(seen, (std::vector<std::string>{"delegate before", "answer before"}));
    EXPECT_TRUE(tool.IsInitialised()) << "the same frame's clock noticed the consent";
}

// The marker is off the drive before a session end is marked and on it
// before a session start is.
TEST_F(GameLifeCycle, TheCrashMarkerChangesBeforeTheAnalyticsSessionMarks) {
    std::vector<std::string> lines;
    lifeCycle->UseFrontEnd(new MarkerAwareAnalytics(lines));
    game->CrashCheckSetRunning();
    game->OnPauseMethod();
    game->OnResumeMethod();
    game->OnExitMethod();
    EXPECT_EQ(lines, (std::vector<std::string>{"end pause no marker", "start resume marker", "end exit no marker"}));
    EXPECT_FALSE(hostExists("ram/crashcheck"));
}

// A web view left open when the game ends closes after the interface
// manager is gone and before the push callbacks are given back.
struct ClosingViews {
    static bool& UIManagerLeft() {
        static bool left = false;
        return left;
    }
    static bool& PushStillRegistered() {
        static bool registered = false;
        return registered;
    }
    static const s3eWebViewOps& Table() {
        static const s3eWebViewOps table = {
            [] { return (s3eBool)1; },
            [](s3eWebView*, s3eBool) -> void* {
                static int view = 0;
                return &view;
            },
            [](void*) {
                UIManagerLeft() = QOR::UIManager::GetInstance() != nullptr;
                PushStillRegistered() =
                    s3eCallbacksIsRegistered(S3E_MODULE_PUSH, S3E_FIREBASE_TOKEN_CHANGED, nullptr, nullptr) != 0;
            },
            [](void*, int32, int32, int32, int32) {},
            [](void*, int32, int32, int32, int32) {},
            [](void*) {},
            [](void*, const char*) {},
            [](void*, const char*) {},
            [] {},
        };
        return table;
    }
};

TEST_F(GameLifeCycle, AtTheEndTheInterfaceManagerGoesBeforeTheWebViewsAndThePushCallbacksAfter) {
    const s3eWebViewOps* previous = s3eWebViewSetOps_internal(&ClosingViews::Table());
    game->init();
    ASSERT_NE(QOR::UIManager::GetInstance(), nullptr);
    ASSERT_NE(s3eWebViewCreate(0), nullptr);
    ClosingViews::UIManagerLeft() = true;
    ClosingViews::PushStillRegistered() = false;
    lifeCycle = nullptr;
    game = nullptr;
    EXPECT_FALSE(ClosingViews::UIManagerLeft());
    EXPECT_TRUE(ClosingViews::PushStillRegistered());
    s3eWebViewSetOps_internal(previous);
}

// Only the notched iPhone layout and surfaces over 2000 pixels wide take
// the smaller scale; other screens with cut-outs keep the full one.
TEST_F(GameLifeCycle, TheInterfaceScaleFollowsTheNotchedLayoutAndTheSurfaceWidth) {
    const struct {
        const char* name;
        int screenKind;
        int width;
        float scale;
    } cases[] = {
        {"plain tablet", 0, 2000, 1.0f},
        {"plain wide surface", 0, 2001, 0.7f},
        {"notched iPhone", 1, 1792, 0.7f},
        {"cut-outs without the notched layout", 2, 1792, 1.0f},
        {"cut-outs on a wide surface", 2, 2400, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Brask::Utils::SetScreenCutoutsOverride_internal(c.screenKind);
        lifeCycle->UseSurface(c.width, 1000);
        EXPECT_FLOAT_EQ(game->GetUIScaling(), c.scale);
    }
}

} // namespace

} // namespace GameLifeCycleTest
