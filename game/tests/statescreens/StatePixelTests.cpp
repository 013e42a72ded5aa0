// The dialogs of the turn flow drawn for real, as the states open them:
// OpenGL through Mesa's software renderer under SDL's offscreen driver,
// with the build's pictures and fonts and the shipped texts (English unless a
// test reads another language).
// Frames are saved beside the test program as PNG.
#include "BoardHeaderPixels.h"
#include "BraskRenderer.h"
#include "OpenPoliticsState.h"
#include "OverviewWorld.h"
#include "ResultsWorld.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNKeyTexts.h"
#include "VURNLabel.h"
#include "VURNLastRoundDialog.h"
#include "VURNLootAnimation.h"
#include "VURNRatingDetails.h"
#include "VURNRulesText.h"
#include "VURNScoringDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNWarResultDialog.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The start of a turn where the wars decided before it are resolved.
class StartAtPrepareTurn : public VURN::GameSession::InitPlayerRound {
public:
    explicit StartAtPrepareTurn(VURN::GameScene* scene) : InitPlayerRound(scene, false) { step = STEP_PREPARE_TURN; }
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
    // A component's box on the frame, in world units.
    struct Box {
        float x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    static Box BoxOf(QOR::Component& c) {
        const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // The box of a label's text (centred in the label, as the number labels align it).
    static Box TextBoxOf(QOR::BMLabel& label) {
        const float w = label.GetWidth(), h = label.GetHeight();
        const float tw = label.GetTextWidth(), th = label.GetTextHeight();
        const CIwFVec2 a = label.GetWorldPosCenter2(CIwFVec2((w - tw) / 2, (h - th) / 2));
        const CIwFVec2 b = label.GetWorldPosCenter2(CIwFVec2((w + tw) / 2, (h + th) / 2));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // How a label's figures stand out from the paper under them on the
    // frame (3:1 is the least for large figures).
    static double FigureContrast(QOR::BMLabel& label) {
        const Box box = TextBoxOf(label);
        return TextLegibility::Contrast({box.x0, box.y0, box.x1, box.y1});
    }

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

// The notes of another player's turn, on the cream plate over the board,
// read in dark ink (they were light on the light plate).
TEST_F(StatePixels, TheNotesOfAnotherPlayersTurnReadOnTheirPlate) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> notes =
        VURN::GameSession::CreateLogStyleTextBox("Ben builds a farm and draws two military cards.", 900, false, false,
                                                 nullptr, 0);
    ASSERT_NE(notes, nullptr);
    world->scene->GetRootArea()->Add(notes, 400, 600);
    world->Ticks(40, 25);
    Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/turn_notes.png", kWidth, kHeight, true);
    for (const std::string& fault : TextLegibility::Faults(*notes, {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

// The four seats' names as the log writes them, each in its seat's
// colour, joined by `between`.
Brask::String NamesInEveryColour(VURN::Player& seat, const char* between) {
    Brask::String text;
    const char* names[] = {"Ann", "Ben", "Cyd", "Dee"};
    int i = 0;
    for (Brask::Color colour : {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN, Brask::COLOR_YELLOW}) {
        seat.SetName(names[i++]);
        seat.SetPlayerColor(colour);
        text.Append(seat.GetMsgName());
        text.Append(between);
    }
    seat.SetPlayerColor(Brask::COLOR_RED);
    return text;
}

// A name in its player's colour reads on the cream plate of the log's
// notes and on the light info line as well as the words around it.
TEST_F(StatePixels, NamesInTheirPlayersColoursReadOnTheLogNotesAndTheInfoLine) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> notes = VURN::GameSession::CreateLogStyleTextBox(
        NamesInEveryColour(world->Seat(0), " builds a farm.<br />"), 900, false, false, nullptr, 0);
    world->scene->GetRootArea()->Add(notes, 400, 700);
    Ptr<StartAtHandOver> state(new StartAtHandOver(world->scene.get()));
    world->session->SetState(Ptr<QOR::State>(state.get()), false);
    state->SetInfo(NamesInEveryColour(world->Seat(0), " "));
    world->Ticks(40, 25);
    Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/names_in_colour.png", kWidth, kHeight, true);
    for (QOR::Component* shown : {(QOR::Component*)notes.get(), (QOR::Component*)world->scene->GetInfoLabel()})
        for (const std::string& fault : TextLegibility::Faults(*shown, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
}

// Gains as the board's notes write them read on their cream plate, in
// English and in German: the production's lines with a gain ("+2"), a loss
// and nothing gained in the log's inks of gains, and the rating details'
// lines in the colours of the cards they count, a card of every kind.
// Saved as gains_on_notes_<language>.png.
TEST_F(StatePixels, GainsAndTheCardsLinesReadOnTheNotesPlate) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::Player& seat = world->Seat(0);
    seat.SetName("Ann");
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*world->game, language);
        Brask::String production;
        for (int gain : {2, -1, 0})
            production.Append(VURN::GameText("log-upkeep-res-prod", (const Brask::BraskPlayerI*)&seat, 5,
                                             VURN::GetBonusNumber(gain)) +
                              "<br />");
        ASSERT_NE(std::string::npos, std::string(production.c_str()).find("+2")) << production.c_str();
        VURN::RatingDetails details(&seat);
        int n = 0;
        for (const char* kind : {"mine", "temple", "inf", "expl", "A", "P", "G", "W"})
            details.AddWithCardColor(2, "det-happy-temples",
                                     world->Civ("{id: KIND_" + std::to_string(n++) + ", age: 1, type: " + kind + "}"));
        for (const char* kind : {"E", "T", "A", "W", "P", "B", "N", "X"})
            details.AddWithCardColor(1, "det-happy-temples",
                                     world->Mil("{id: KIND_" + std::to_string(n++) + ", age: 1, type: " + kind + "}"));
        Ptr<QOR::Area> notes = VURN::GameSession::CreateLogStyleTextBox(production, 900, false, false, nullptr, 0);
        Ptr<QOR::Area> rating =
            VURN::GameSession::CreateLogStyleTextBox(details.BuildText(""), 900, false, false, nullptr, 0);
        world->scene->GetRootArea()->Add(notes, 100, 300);
        world->scene->GetRootArea()->Add(rating, 1050, 300);
        world->Ticks(40, 25);
        Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/gains_on_notes_" + language + ".png", kWidth,
                                   kHeight, true);
        for (QOR::Area* shown : {notes.get(), rating.get()}) {
            for (const std::string& fault : TextLegibility::Faults(*shown, {0, 0, 2048, 1536}))
                ADD_FAILURE() << fault;
            shown->RemoveFromParent();
        }
    }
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
    Save(*scoring, "impact_scoring.png", {});
    // The scoring has no title plate (its card names it), and its figures
    // read clearly on the paper (3:1 is the least contrast for large figures).
    EXPECT_TRUE(scoring->GetTitle().isEmpty());
    EXPECT_EQ(nullptr, scoring->GetTitleBar());
    int figures = 0;
    std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
        if (auto* number = dynamic_cast<QOR::AnimNumLabel*>(&c); number && number->IsVisible()) {
            ++figures;
            EXPECT_GE(FigureContrast(*number), 3.0) << "the figure " << number->GetText();
        }
        for (const auto& child : c.GetChildren())
            look(*child);
    };
    look(*scoring);
    EXPECT_GE(figures, 4) << "two totals and two gains";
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
    // The amount moved stands clear of the arrow and of both culture icons,
    // and every figure reads clearly on the paper.
    VURN::LootAnimation* loot = nullptr;
    for (const auto& child : dialog->GetChildren())
        if (auto* found = dynamic_cast<VURN::LootAnimation*>(child.get()))
            loot = found;
    ASSERT_NE(nullptr, loot);
    const Box amount = TextBoxOf(*loot->GetAmountLabel());
    ASSERT_NE(nullptr, loot->GetArrow());
    EXPECT_FALSE(amount.Overlaps(BoxOf(*loot->GetArrow()))) << "the arrow covers the amount";
    int icons = 0;
    for (const auto& child : loot->GetChildren())
        if (auto* icon = dynamic_cast<QOR::Area*>(child.get());
            icon && icon != loot->GetArrow() && !dynamic_cast<QOR::BMLabel*>(icon)) {
            ++icons;
            EXPECT_FALSE(amount.Overlaps(BoxOf(*icon))) << "an icon covers the amount";
            EXPECT_FALSE(TextBoxOf(*loot->GetAttackerLabel()).Overlaps(BoxOf(*icon))) << "an icon covers a stock";
            EXPECT_FALSE(TextBoxOf(*loot->GetDefenderLabel()).Overlaps(BoxOf(*icon))) << "an icon covers a stock";
        }
    EXPECT_EQ(2, icons);
    for (QOR::BMLabel* figure : {(QOR::BMLabel*)loot->GetAmountLabel(), (QOR::BMLabel*)loot->GetAttackerLabel(),
                                 (QOR::BMLabel*)loot->GetDefenderLabel()})
        EXPECT_GE(FigureContrast(*figure), 3.0) << "the figure " << figure->GetText();
}

// While the outcome of a war decided before the turn is up, its dialog's
// title says it, in each language, and the board's header line is cleared.
TEST_F(StatePixels, WhileTheWarOutcomeIsUpTheHeaderIsCleared) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*world->game, language);
        world->session->ClearStates();
        world->session->GetSessionConfig()->gameType = VURN::GameSession::GTMultiPlayer;
        world->Image(0).wars.clear();
        world->Image(1).wars.clear();
        world->Image(0).culturePoints = 20;
        world->Image(1).culturePoints = 35;
        world->Image(0).strengthRating = 14;
        world->Image(1).strengthRating = 5;
        world->War("WAR_OVER_CULTURE", 14, 5);
        world->session->SetState(Ptr<QOR::State>(new StartAtPrepareTurn(world->scene.get())), false);
        world->session->GetCurrentState()->OneStep(0);
        VURN::WarResultDialog* result = Shown<VURN::WarResultDialog>();
        ASSERT_NE(result, nullptr);
        Save(*result, (std::string("header_war_outcome_") + language + ".png").c_str(),
             {English("gameStrings", "dt_war_outcome")});
        ExpectHeaderClearedUnder(*world->scene, result->GetTitleText());
        result->Close();
        world->Ticks(40, 25);
    }
}

} // namespace
