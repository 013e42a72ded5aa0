// The destroy-building step: close buttons on the buildings of the tableau,
// one per event choice, the tapped one sending its index as the answer;
// when some choice names no building shown there the event-choice dialog
// answers instead. Drawn for real, each button stands on its own building
// and a tap where it is drawn answers for that building.
#include "PhaseWorld.h"

#include "InPlayBoard.h"
#include "TextLegibility.h"
#include "WorldPixels.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivilCard.h"
#include "VURNEventChoice.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <bgfx/bgfx.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

// Seat 0 answers a border conflict with the buildings laid on its tableau
// (farm and mine unless told), one worker on each. `onBoard`: the seats'
// desks in their colours lie on the board under the card row, as a game's
// start lays them, so that they are drawn and the gesture engine finds them.
struct DestroyWorld : PhaseWorld {
    explicit DestroyWorld(std::initializer_list<const char*> laid = {"AGRICULTURE", "BRONZE"}, bool onBoard = false) {
        if (onBoard)
            PutDesksOnBoard();
        // Laid as the game lays a card (placed, pictured, the map fitted),
        // each with the worker a building must have to be destroyed.
        for (const char* id : laid) {
            MenuTest::Develop(*this, 0, id, 1);
            Brask::Ptr<VURN::CivilCard> card = MenuTest::InPlay(*this, 0, id);
            players[0]->GetPlayerArea()->DoAddCivilCard(card);
            players[0]->GetPlayerArea()->CreateYellowTokens(card, 1);
        }
        action = new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision, Military("BORDER_CONFLICT"));
        state->Resolving(action.get());
        state->Set(PA::EventsEvaluation, PA::SubStepNone, players[0].get());
        Frame();
        if (!onBoard)
            return;
        scene->DoZoomInPlayer(players[0].get());
        // The landscape's fitting glides for three seconds.
        for (int i = 0; i < 160; ++i)
            Frame(25);
    }
    void PutDesksOnBoard() {
        QOR::Area* root = scene->GetRootArea();
        Brask::Ptr<QOR::Component> above(scene->GetCardRow().get());
        if (!above)
            above = Brask::Ptr<QOR::Component>(scene->GetTopBar());
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]->SetPlayerColor(Brask::Color(i + 1));
            players[i]->CreateComponents();
            root->AddBefore(Brask::Ptr<QOR::Component>(players[i]->GetPlayerDesk()), above);
        }
        scene->LayOut();
    }
    void Choices(std::initializer_list<const char*> buildings) {
        VURN::PlayerImage& image = Image(0);
        image.ClearEventChoices();
        for (const char* id : buildings)
            image.AddEventChoice(id ? VURN::EventChoice(Civil(id), "", true) : VURN::EventChoice(false, true, "none"));
    }
    Brask::Ptr<VURN::UnresolvedAction> action;
};

TEST(PhaseDestroyBuilding, TheTappedCloseButtonAnswersWithItsChoicesIndexAndEndsTheStep) {
    for (int tapped : {0, 1}) {
        SCOPED_TRACE(tapped);
        DestroyWorld world;
        world.Choices({"AGRICULTURE", "BRONZE"});
        world.state->PrepareDestroyBuildingUI();
        ASSERT_EQ(world.state->GetDestroyBuildingButtons().size(), 2u);
        Brask::Ptr<QOR::Area> button = world.state->GetDestroyBuildingButtons()[(size_t)tapped];
        EXPECT_TRUE(world.HandTap(*button));
        VURN::EventSendAnswer expected(world.players[0].get(), tapped);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
        EXPECT_FALSE(world.state->IsDestroyBuildingStep());
        EXPECT_EQ(button->GetParent(), nullptr) << "the buttons leave the tableau";
    }
}

TEST(PhaseDestroyBuilding, AChoiceWithoutABuildingOnTheTableauSendsTheDecisionToTheDialog) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> choices;
        bool onTableau;
    };
    const Case cases[] = {
        {"every choice on the tableau", {"AGRICULTURE", "BRONZE"}, true},
        {"a building not laid", {"AGRICULTURE", "IRRIGATION"}, false},
        {"a choice naming no building", {"BRONZE", nullptr}, false},
        {"the only choice names no building", {nullptr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyWorld world;
        world.Choices(c.choices);
        world.state->PrepareDestroyBuildingUI();
        EXPECT_EQ(world.state->IsDestroyBuildingStep(), c.onTableau);
        EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction() != nullptr, !c.onTableau);
    }
}

// The destroy-building step drawn for real (OpenGL through Mesa's software
// renderer under SDL's offscreen driver, with the build's pictures), the
// frame saved beside the test program as PNG.
class PhaseDestroyBuildingPixels : public ScenePixels::WorldPixels<DestroyWorld> {
protected:
    std::unique_ptr<DestroyWorld> MakeWorld() override { return std::make_unique<DestroyWorld>(kLaid, true); }
    // The buildings a building's picture shows for its workers, on the
    // frame, in world units.
    TextLegibility::Box BuildingsOf(const char* id) {
        Brask::Ptr<VURN::MapObject> place =
            world->players[0]->GetPlayerArea()->GetMapObjectByCivil(world->Civil(id));
        VURN::BuildingImageArea* picture = place ? place->GetImage() : nullptr;
        float left = 0, top = 0, right = 0, bottom = 0;
        EXPECT_TRUE(picture && picture->GetShownBuildingsBox(left, top, right, bottom)) << id << " shows no building";
        if (!picture)
            return {};
        return TextLegibility::WorldBox(*picture, left, top, right, bottom);
    }

    // The red pixels of the frame around a world point.
    static int RedAround(CIwFVec2 at) {
        int red = 0;
        for (float y = at.y - 20; y <= at.y + 20; y += ScenePixels::kUnitsPerPixel)
            for (float x = at.x - 20; x <= at.x + 20; x += ScenePixels::kUnitsPerPixel) {
                const ScenePixels::Pixel p = ScenePixels::At(x, y);
                red += p[0] > 120 && p[1] < 80 && p[2] < 80;
            }
        return red;
    }

    static constexpr std::initializer_list<const char*> kLaid = {"PHILOSOPHY", "RELIGION"};
};

// Lab and temple side by side: each X is drawn on its own building (its
// middle over that building's picture, nearer its middle than the other's),
// and a tap where the X over the temple is drawn answers with the temple.
TEST_F(PhaseDestroyBuildingPixels, EachXIsDrawnOnItsBuildingAndTheTempleXDestroysTheTemple) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->Choices(kLaid);
    world->state->PrepareDestroyBuildingUI();
    const std::vector<Brask::Ptr<QOR::Area>> buttons = world->state->GetDestroyBuildingButtons();
    ASSERT_EQ(buttons.size(), 2u);
    DrawAndSave("destroy_building_lab_temple.png");
    const TextLegibility::Box drawn[] = {BuildingsOf("PHILOSOPHY"), BuildingsOf("RELIGION")};
    const char* const names[] = {"lab", "temple"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        const CIwFVec2 x = PhaseWorld::On(*buttons[i]);
        const TextLegibility::Box& own = drawn[i];
        const TextLegibility::Box& other = drawn[1 - i];
        EXPECT_GT(x.x, own.x0) << "the X stands left of the building it destroys";
        EXPECT_LT(x.x, own.x1) << "the X stands right of the building it destroys";
        const float toOwn = std::fabs(x.x - (own.x0 + own.x1) / 2);
        const float toOther = std::fabs(x.x - (other.x0 + other.x1) / 2);
        EXPECT_LT(toOwn, toOther) << "the X at " << x.x << " stands nearer the other building";
        EXPECT_GT(ScenePixels::Drawn(*buttons[i]), 100) << "the X is drawn";
        EXPECT_GT(RedAround(x), 0) << "no X is drawn where it takes a tap";
        // The building stays in sight: the X leaves its lower part free.
        const TextLegibility::Box cross = TextLegibility::WorldBox(*buttons[i]);
        EXPECT_LT(cross.y1, own.y1 - (own.y1 - own.y0) * 0.4f) << "the X hides the building";
    }
    world->Tap(PhaseWorld::On(*buttons[1]));
    VURN::EventSendAnswer temple(world->players[0].get(), 1);
    EXPECT_EQ(world->SentWire(), std::vector<std::string>{Wire(temple)}) << "the temple's choice, and no other";
    const VURN::EventChoice& chosen = world->Image(0).GetEventChoices()[1];
    ASSERT_NE(chosen.GetTargetCivil(), nullptr);
    EXPECT_STREQ(chosen.GetTargetCivil()->GetIdentifier().c_str(), "RELIGION");
    EXPECT_FALSE(world->state->IsDestroyBuildingStep());
}

} // namespace
