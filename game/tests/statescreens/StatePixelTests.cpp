// The dialogs of the turn flow drawn for real, as the states open them:
// OpenGL through Mesa's software renderer under SDL's offscreen driver,
// with the build's pictures and fonts and the shipped English texts.
// Frames are saved beside the test program as PNG.
#include "BraskRenderer.h"
#include "OpenPoliticsState.h"
#include "OverviewWorld.h"
#include "ResultsWorld.h"
#include "ScenePixels.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNKeyTexts.h"
#include "VURNLabel.h"
#include "VURNLastRoundDialog.h"
#include "VURNScoringDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNWarResultDialog.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

struct PixelWorld : private OverviewTest::RomDrive, public ResultsTest::ResultsWorld {
    PixelWorld() : ResultsWorld(2) {}
};

class StartAtHandOver : public VURN::GameSession::InitPlayerRound {
public:
    explicit StartAtHandOver(VURN::GameScene* scene) : InitPlayerRound(scene, false) { step = STEP_HAND_OVER; }
};


class StatePixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<PixelWorld>();
        world->game->LoadDefaultCommonResources();
        VURNTest::UseEnglishTexts(*world->game);
        world->game->SetHeadless(false);
        world->session->SetThisPlayer(&world->Seat(0));
        world->session->SetTurnPlayer(&world->Seat(0));
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        if (world) {
            world->game->SetHeadless(true);
            world->session->ClearStates();
        }
        world.reset();
        frame.Close();
    }
    // After the animations, the frame saved; the dialog's centre is drawn
    // and each of the texts is written on one of its labels.
    void Save(VURN::Dialog& dialog, const char* name, std::initializer_list<std::string> texts) {
        world->Ticks(160, 25);
        Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
        EXPECT_TRUE(dialog.IsShown());
        const CIwFVec2 c = dialog.GetWorldPosOfCenter2();
        EXPECT_GT(Sum(At(c.x, c.y)), 0);
        for (const std::string& text : texts)
            EXPECT_TRUE(Writes(dialog, text)) << name << " shows \"" << text << "\"";
    }
    // A label in the component's tree shows the text.
    static bool Writes(const QOR::Component& c, const std::string& text) {
        if (const auto* label = dynamic_cast<const QOR::Label*>(&c); label && label->GetText() && text == label->GetText())
            return true;
        for (const auto& child : c.GetChildren())
            if (child && Writes(*child, text))
                return true;
        return false;
    }
    std::string English(const char* table, const char* key) const {
        return world->game->GetStringManager(table)->GetText(key).c_str();
    }
    template <typename T> T* Shown() const {
        auto* shown =
            dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world->session->GetCurrentState().get());
        return shown ? dynamic_cast<T*>(shown->GetDialog()) : nullptr;
    }
    static int Sum(const Pixel& p) { return int(p[0]) + p[1] + p[2]; }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PixelWorld> world;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(StatePixels, TheLastRoundNotice) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetLastRound(true);
    world->session->SetState(Ptr<QOR::State>(new StartAtHandOver(world->scene.get())), false);
    world->session->GetCurrentState()->OneStep(0);
    VURN::BasicInfoDialog* notice = nullptr;
    for (VURN::BasicInfoDialog* dialog : ResultsTest::ChildrenOf<VURN::BasicInfoDialog>(*world->scene->GetRootArea()))
        notice = dialog;
    ASSERT_NE(notice, nullptr);
    Save(*notice, "last_round.png", {"This is the last round of the game.", English("common", "ok")});
    world->session->SetLastRound(false);
}

TEST_F(StatePixels, TheImpactTheUnitedNationsChose) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->DealDefined(0, "{id: IMPACT_OF_CULTURE, age: 3, type: E}");
    world->Image(0).culturePoints = 31;
    world->Image(1).culturePoints = 47;
    Ptr<VURN::UnresolvedAction> decision(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::UnitedNationsDecision, nullptr));
    world->Image(0).unresolvedActions.push_back(decision);
    world->Image(0).CreateEventChoices(nullptr, true);
    Ptr<MilitaryEventsTest::OpenPoliticsState> state(new MilitaryEventsTest::OpenPoliticsState(world->scene.get()));
    world->session->SetState(Ptr<QOR::State>(state.get()), false);
    state->Put(VURN::GameSession::PoliticsAndActions::Actions, &world->Seat(0), decision.get());
    VURN::EventSendAnswer answer(&world->Seat(0), 0);
    state->Apply(answer);
    VURN::ScoringDialog* scoring = Shown<VURN::ScoringDialog>();
    ASSERT_NE(scoring, nullptr);
    Save(*scoring, "impact_scoring.png", {English("milNames", "IMPACT_OF_CULTURE")});
    world->Image(0).unresolvedActions.clear();
}

TEST_F(StatePixels, TheWarResult) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->Image(0).culturePoints = 20;
    world->Image(1).culturePoints = 35;
    Ptr<VURN::WarResultDialog> dialog(new VURN::WarResultDialog(world->War("WAR_OVER_CULTURE", 14, 5)));
    world->scene->GetRootArea()->Add(Ptr<VURN::Dialog>(dialog.get()));
    dialog->CenterDialog();
    dialog->Show();
    Save(*dialog, "war_result.png", {"Outcome of the war", English("milNames", "WAR_OVER_CULTURE")});
}

} // namespace
