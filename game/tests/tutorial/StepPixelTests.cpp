// Step 5 of the tutorial drawn for real over the dealt tutorial game: the
// card row with the emphases on the cards whose costs the line explains.
// OpenGL through Mesa's software renderer under SDL's offscreen driver;
// the frame is saved beside the test program as tutorial_step5.png.
#include "WindowsWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "ScenePixels.h"
#include "ShippedTutorial.h"
#include "ChapterTables.h"
#include "ProfileSaves.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNCardListScene.h"
#include "TutorialDriver.h"
#include "TextLegibility.h"
#include "VURNKeyTexts.h"
#include "VURNTutorialSpeakingBubble.h"

#include <bgfx/bgfx.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class TutorialStepPixels : public EngineDriveTest {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        resources = std::make_unique<Brask::ResourceManager>();
        world = std::make_unique<TutorialTest::ShippedTutorialWorld>(Brask::COLOR_YELLOW);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        world->game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        world.reset();
        renderer = nullptr;
        resources.reset();
        EngineDriveTest::TearDown();
        frame.Close();
    }

    // Deals, enters `step` and taps on until the line of `key` shows, then
    // lets the board come to rest and draws it into `shot`; false when the
    // line never came.
    bool DrawStepAtLine(int step, const char* key, int restFrames, const char* shot) {
        if (!world->Deal())
            return false;
        VURN::Tutorial* tutorial = world->tutorial();
        tutorial->SetPhase(step - 1);
        tutorial->NextPhase();
        const std::string line = tutorial->FormatText(key).c_str();
        auto shown = [&] { return tutorial->GetItems().front()->text.c_str() == line; };
        for (int tap = 0; tap < 20 && !shown(); ++tap) {
            world->session->TutorialTakesTap();
            world->Frame();
        }
        if (tutorial->GetPhase() != step || !shown())
            return false;
        Rest(restFrames);
        ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + shot, kWidth, kHeight, true);
        return true;
    }

    // The tutorial player's driver over the dealt game, played on to `step`
    // as a person plays it, on the screen's path.
    std::unique_ptr<TutorialTest::TutorialDriver> PlayedTo(int step, int maxFrames) {
        TutorialTest::SignIn(*world->game, {"Player"});
        auto driver = std::make_unique<TutorialTest::TutorialDriver>(*world);
        for (const auto* table : TutorialTest::AllChapters())
            driver->Add(*table);
        world->game->SetHeadless(false);
        if (!world->Deal())
            return nullptr;
        if (!driver->PlayUntil(step, maxFrames)) {
            ADD_FAILURE() << "step " << step << " not reached: " << driver->Head();
            return nullptr;
        }
        return driver;
    }
    // Frames with the animation clock running, for the board to come to rest.
    void Rest(int frames) {
        for (int i = 0; i < frames; ++i) {
            Brask::AnimTimeline::updateRunCount();
            world->Frame();
        }
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<Brask::ResourceManager> resources;
    std::unique_ptr<TutorialTest::ShippedTutorialWorld> world;
    Ptr<Brask::Renderer> renderer;
};

// Every frame, demonstration and speaker of the played steps stands on the
// screen, with the board's moves run to their end; the frames of the steps
// that explain the enlarged card stand on the enlarged card the player
// reads, not on the small card it was opened from.
TEST_F(TutorialStepPixels, EveryFrameStandsOnTheScreenAndOnTheEnlargedCard) {
    TutorialTest::SignIn(*world->game, {"Player"});
    TutorialTest::TutorialDriver driver(*world);
    for (const auto* table : TutorialTest::AllChapters())
        driver.Add(*table);
    world->game->SetHeadless(false);
    driver.clock = true;
    driver.watchFrames = true;
    // A frame stands beside its target: within the gap and the bounce of it.
    constexpr float kBeside = VURN::TutorialTools::kEmphasisGap + 40;
    const std::set<int> enlarged = {20, 54, 66, 76, 79, 95, 118};
    std::map<int, int> framesOnTheCard;
    std::vector<std::string> astray;
    std::vector<std::string> speakersOff;
    driver.everyFrame = [&](VURN::Tutorial& t) {
        // The component a shown line speaks at stands on the screen.
        QOR::Area* root = world->scene->GetRootArea();
        if (!t.GetItems().empty() && t.GetItems().front()->type == VURN::Tutorial::TILine) {
            if (QOR::Component* at = t.GetItems().front()->component.get()) {
                const CIwFVec2 c = at->GetWorldPosOfCenter2();
                const std::string note = std::to_string(t.GetPhase()) + " " + t.GetItems().front()->text.c_str() +
                                         " at (" + std::to_string((int)c.x) + ", " + std::to_string((int)c.y) + ")";
                if ((c.x < 0 || c.x > root->GetWidth() || c.y < 0 || c.y > root->GetHeight()) &&
                    std::find(speakersOff.begin(), speakersOff.end(), note) == speakersOff.end())
                    speakersOff.push_back(note);
            }
        }
        if (!enlarged.count(t.GetPhase()))
            return;
        VURN::CardDetailArea* detail = world->scene->GetCardDetailArea();
        VURN::MyCard* copy = detail && detail->IsShown() ? detail->GetEnlargedCard() : nullptr;
        if (!copy)
            return;
        const CIwFVec2 centre = copy->GetWorldPosOfCenter2();
        const float halfW = copy->GetWidth() * copy->GetWorldScaleX() / 2 + kBeside;
        const float halfH = copy->GetHeight() * copy->GetWorldScaleY() / 2 + kBeside;
        for (const auto& frame : t.GetEmphasisFrames()) {
            if (!frame || !frame->GetParent())
                continue;
            const CIwFVec2 at = frame->GetWorldPosOfCenter2();
            if (std::abs(at.x - centre.x) <= halfW && std::abs(at.y - centre.y) <= halfH)
                ++framesOnTheCard[t.GetPhase()];
            else
                astray.push_back(std::to_string(t.GetPhase()) + " at (" + std::to_string((int)at.x) + ", " +
                                 std::to_string((int)at.y) + ")");
        }
    };
    ASSERT_TRUE(world->Deal());
    ASSERT_TRUE(driver.PlayUntil(157, 200000)) << driver.Head();
    std::string off;
    for (const std::string& note : driver.offScreen)
        off += note + "; ";
    EXPECT_TRUE(driver.offScreen.empty()) << off;
    for (int step : enlarged)
        EXPECT_GT(framesOnTheCard[step], 0) << "step " << step;
    std::string stray;
    for (size_t i = 0; i < astray.size() && i < 20; ++i)
        stray += astray[i] + "; ";
    EXPECT_TRUE(astray.empty()) << astray.size() << " frames away from the enlarged card: " << stray;
    std::string speakers;
    for (const std::string& note : speakersOff)
        speakers += note + "; ";
    EXPECT_TRUE(speakersOff.empty()) << speakers;
}

TEST_F(TutorialStepPixels, TheCardCostsLineMarksThreeCardsOfTheRow) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // Tapped on until the line about the card costs, its three emphases queued before it.
    ASSERT_TRUE(DrawStepAtLine(5, "tut-round1-card-costs", 90, "tutorial_step5.png"));
    VURN::Tutorial* tutorial = world->tutorial();

    const auto& frames = tutorial->GetEmphasisFrames();
    ASSERT_EQ(frames.size(), 3u) << "slots 3, 7 and 11";
    Ptr<VURN::CardRow> row = world->scene->GetCardRow();
    int slot = 0;
    for (int marked : {3, 7, 11}) {
        VURN::CivilCard* card = row->GetCardBySlotIndex(marked).get();
        ASSERT_NE(card, nullptr) << marked;
        QOR::Area* emphasis = frames[(size_t)slot++].get();
        ASSERT_TRUE(emphasis->IsVisible()) << marked;
        // The frame stands over its card.
        const CIwFVec2 centre = emphasis->GetWorldPosOfCenter2();
        const CIwFVec2 cardCentre = card->GetWorldPosOfCenter2();
        EXPECT_NEAR(centre.x, cardCentre.x, card->GetWidth() * card->GetScaleX()) << marked;
        const float w = emphasis->GetWidth() / 2, h = emphasis->GetHeight() / 2;
        int lit = 0;
        for (float y = centre.y - h; y < centre.y + h; y += kUnitsPerPixel)
            for (float x = centre.x - w; x < centre.x + w; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                lit += p[0] + p[1] + p[2] > 60 ? 1 : 0;
            }
        EXPECT_GT(lit, 10) << "something is drawn where slot " << marked << " is marked";
    }
}

// The opponent's first scripted turn (step 90) reached by the tutorial
// player from the deal: the board is zoomed in on the opponent and the
// first line of the turn has its bubble. Saved as tutorial_step90.png.
TEST_F(TutorialStepPixels, TheOpponentsFirstTurnIsPlayedOnItsOwnBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    std::unique_ptr<TutorialTest::TutorialDriver> played = PlayedTo(90, 120000);
    ASSERT_TRUE(played);
    TutorialTest::TutorialDriver& driver = *played;
    VURN::Tutorial* tutorial = world->tutorial();
    const std::string turn = tutorial->FormatText("tut-round7-opp-turn").c_str();
    ASSERT_TRUE(driver.PlayUntil([&] { return tutorial->GetItems().front()->text.c_str() == turn; }, 600))
        << driver.Head();
    Rest(90);
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_step90.png", kWidth, kHeight, true);
    EXPECT_EQ(world->scene->GetZoomedPlayer(), world->session->GetVURNPlayer(1));
    ASSERT_NE(tutorial->GetBubble(), nullptr);
    EXPECT_TRUE(driver.refused.empty());
}

} // namespace

namespace {

// The events overview of the ninth chapter (step 109) reached by the
// tutorial player: the card list covers the board, and the marks of the
// first line stand over the list, drawn where they are. Saved as
// tutorial_step109.png.
TEST_F(TutorialStepPixels, TheMarksOverTheEventsOverviewAreDrawnOverTheList) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    std::unique_ptr<TutorialTest::TutorialDriver> played = PlayedTo(109, 400000);
    ASSERT_TRUE(played);
    TutorialTest::TutorialDriver& driver = *played;
    VURN::Tutorial* tutorial = world->tutorial();
    Ptr<VURN::CardListScene> list = world->session->GetCardListScene();
    ASSERT_TRUE(list && list->IsActive());
    const std::string first = tutorial->FormatText("tut-round9-events").c_str();
    ASSERT_TRUE(driver.PlayUntil(
        [&] { return !tutorial->GetItems().empty() && tutorial->GetItems().front()->text.c_str() == first; }, 2000))
        << driver.Head();
    for (int i = 0; i < 90; ++i) {
        Brask::AnimTimeline::updateRunCount();
        world->Frame();
        list->update(16);
    }
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_step109.png", kWidth, kHeight, true);

    const auto& marks = tutorial->GetEmphasisFrames();
    ASSERT_EQ(marks.size(), 3u) << "two past events and the current one";
    for (size_t i = 0; i < marks.size(); ++i) {
        QOR::Area& mark = *marks[i];
        EXPECT_EQ(mark.GetParent(), list->GetRootArea()) << i;
        // The mark's picture is a yellow arrow: yellow where it stands.
        const CIwFVec2 centre = mark.GetWorldPosOfCenter2();
        const float w = mark.GetWidth() / 2, h = mark.GetHeight() / 2;
        int yellow = 0;
        for (float y = centre.y - h; y < centre.y + h; y += kUnitsPerPixel)
            for (float x = centre.x - w; x < centre.x + w; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                yellow += p[0] > 180 && p[1] > 140 && p[2] < 110 ? 1 : 0;
            }
        EXPECT_GT(yellow, 10) << "mark " << i << " is not drawn where it stands";
    }
}

} // namespace

namespace {

// The line about the buildings on the map of the land (step 4): the tutor
// in the card row speaks it, and its marks point at the farm, the mine and
// the lab on the board, not at the card row. Saved as tutorial_step4.png.
TEST_F(TutorialStepPixels, TheTutorSpeaksTheBuildingsLineMarkedOnTheMap) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ASSERT_TRUE(DrawStepAtLine(4, "tut-intro-unzoomed-buildings", 200, "tutorial_step4.png"));
    VURN::Tutorial* tutorial = world->tutorial();

    // Both buildings lines, like the site line after them, are the tutor's.
    std::vector<QOR::Component*> speakers;
    for (const char* key : {"tut-intro-unzoomed-buildings", "tut-intro-unzoomed-buildings1", "tut-intro-unzoomed-site"}) {
        const std::string text = tutorial->FormatText(key).c_str();
        for (const auto& item : tutorial->GetItems())
            if (item->type == VURN::Tutorial::TILine && item->text.c_str() == text)
                speakers.push_back(item->component.get());
    }
    ASSERT_EQ(speakers.size(), 3u);
    auto* tutor = dynamic_cast<VURN::CivilCard*>(speakers[0]);
    ASSERT_NE(tutor, nullptr);
    ASSERT_NE(tutor->GetCivil(), nullptr);
    EXPECT_STREQ(tutor->GetCivil()->GetIdentifier().c_str(), "TUTOR_A");
    EXPECT_EQ(speakers[1], speakers[0]);
    EXPECT_EQ(speakers[2], speakers[0]);
    const auto& frames = tutorial->GetEmphasisFrames();
    ASSERT_EQ(frames.size(), 5u) << "two at the farm, two at the mine, one at the lab";
    QOR::Component* targets[5] = {tutorial->MyTechMapObject(VURN::CivilConsts::TT_FARM, 0),
                                  tutorial->MyTechMapObject(VURN::CivilConsts::TT_FARM, 0),
                                  tutorial->MyTechMapObject(VURN::CivilConsts::TT_MINE, 0),
                                  tutorial->MyTechMapObject(VURN::CivilConsts::TT_MINE, 0),
                                  tutorial->MyTechMapObject(VURN::CivilConsts::TT_LAB, 0)};
    const Brask::RectT<int> row = world->scene->GetCardRow()->GetRectInSurfacePixels(0, 0, 0, 0, false);
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NE(targets[i], nullptr) << i;
        const Brask::RectT<int> at = frames[i]->GetRectInSurfacePixels(0, 0, 0, 0, false);
        const Brask::RectT<int> building = targets[i]->GetRectInSurfacePixels(0, 0, 0, 0, false);
        const int x = at.x + at.width / 2, y = at.y + at.height / 2;
        EXPECT_GT(y, row.y + row.height) << "mark " << i << " stands below the card row";
        EXPECT_LT(std::abs(x - (building.x + building.width / 2)), kWidth / 8) << "mark " << i;
        EXPECT_LT(std::abs(y - (building.y + building.height / 2)), kHeight / 6) << "mark " << i;
    }
}

} // namespace

namespace {

// The opponent's bid in the last chapter's auction (step 145): the frame
// on the opponent's avatar in the auction stands a third of the avatar's
// width to its left. Saved, in the pause before the next line, as
// tutorial_step145.png.
TEST_F(TutorialStepPixels, TheOpponentsBidIsMarkedBesideItsAvatarInTheAuction) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    std::unique_ptr<TutorialTest::TutorialDriver> played = PlayedTo(140, 120000);
    ASSERT_TRUE(played);
    TutorialTest::TutorialDriver& driver = *played;
    // The driver plays without the animation clock: the dialogs of the
    // ninth round finish leaving the board here.
    Rest(90);
    ASSERT_TRUE(driver.PlayUntil(145, 120000)) << driver.Head();
    VURN::Tutorial* tutorial = world->tutorial();
    // Drawn in the pause after the bid, before the next line's bubble comes.
    ASSERT_TRUE(driver.PlayUntil(
        [&] {
            const auto& head = tutorial->GetItems().front();
            return head->type == VURN::Tutorial::TIDelay && head->value == 600 &&
                   tutorial->GetEmphasisFrames().size() == 1;
        },
        2000))
        << driver.Head();
    Rest(30);
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_step145.png", kWidth, kHeight, true);
    const auto& frames = tutorial->GetEmphasisFrames();
    ASSERT_EQ(frames.size(), 1u);
    const auto& shown = world->scene->GetShownDialogs();
    auto* auction = shown.empty() ? nullptr : dynamic_cast<VURN::ColonisationDialog*>(shown.back().get());
    ASSERT_NE(auction, nullptr);
    QOR::Component* avatar = auction->GetAvatar(world->session->GetVURNPlayer(1));
    ASSERT_NE(avatar, nullptr);
    const Brask::RectT<int> mark = frames[0]->GetRectInSurfacePixels(0, 0, 0, 0, false);
    const Brask::RectT<int> face = avatar->GetRectInSurfacePixels(0, 0, 0, 0, false);
    EXPECT_LT(mark.x + mark.width / 2, face.x + face.width / 2 - face.width / 5) << "left of the avatar's middle";
    EXPECT_TRUE(driver.refused.empty());
}

} // namespace

namespace {

bool Overlap(const TextLegibility::Box& a, const TextLegibility::Box& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > TextLegibility::kSlack &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > TextLegibility::kSlack;
}

std::string Where(const TextLegibility::Box& b) {
    return "(" + std::to_string(int(b.x0)) + ", " + std::to_string(int(b.y0)) + ") - (" + std::to_string(int(b.x1)) +
           ", " + std::to_string(int(b.y1)) + ")";
}

// What covers what while a card is enlarged in the first round: the
// instruction's words read on their bar and lie on neither the enlarged
// card nor its action panel nor under the tutor's bubble, and the bubble covers none of the
// enlarged card's texts, on the frame drawn last. Empty when nothing does.
std::vector<std::string> CoveredWhileEnlarged(VURN::GameScene& board, VURN::Tutorial& tutorial) {
    std::vector<std::string> faults;
    VURN::CardDetailArea* detail = board.GetCardDetailArea();
    if (!detail || !detail->IsShown() || !detail->GetEnlargedCard())
        return {"no card is enlarged"};
    std::vector<std::pair<std::string, TextLegibility::Box>> covers = {
        {"the enlarged card", TextLegibility::WorldBox(*detail->GetEnlargedCard())}};
    if (QOR::Component* panel = detail->GetActionMenu(); panel && panel->IsVisible())
        covers.push_back({"the action panel", TextLegibility::WorldBox(*panel)});
    VURN::TutorialTools::SpeakingBubble* bubble = tutorial.GetBubble();
    const bool bubbleShown = bubble && bubble->IsVisible() && bubble->GetParent();
    if (bubbleShown)
        covers.push_back({"the bubble", TextLegibility::WorldBox(*bubble->GetBody())});
    QOR::BMLabel* hint = board.GetHintLabel();
    if (!hint || hint->GetColor().a < 150 || !TextLegibility::HasWords(hint->GetText()))
        return {"no instruction shows"};
    const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(*hint);
    const TextLegibility::Box words = TextLegibility::WorldBox(*hint, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
    // The instruction lies on its bar and reads on it.
    for (const std::string& fault : TextLegibility::Faults(*hint, TextLegibility::WorldBox(*board.GetHintBar())))
        faults.push_back("the instruction: " + fault);
    for (const auto& [what, box] : covers)
        if (Overlap(words, box))
            faults.push_back("the instruction " + Where(words) + " lies on " + what + " " + Where(box));
    if (bubbleShown) {
        const TextLegibility::Box body = TextLegibility::WorldBox(*bubble->GetBody());
        // The arrow is a wedge of the bubble's paper: it covers a text where
        // that paper shows in the text's box.
        QOR::Area* arrow = bubble->GetArrow() && bubble->GetArrow()->GetParent() ? bubble->GetArrow() : nullptr;
        const TextLegibility::Box wedge = arrow ? TextLegibility::WorldBox(*arrow) : TextLegibility::Box{0, 0, 0, 0};
        const auto paper = [](const Pixel& p) {
            return std::abs(p[0] - 248) + std::abs(p[1] - 238) + std::abs(p[2] - 212) < 24;
        };
        TextLegibility::ForEachShownText(
            *detail, nullptr, [&](QOR::BMLabel& label, const TextLegibility::Box&, const TextLegibility::Box& text) {
                const std::string what = "\"" + std::string(label.GetText()) + "\" " + Where(text);
                if (Overlap(text, body))
                    faults.push_back("the bubble " + Where(body) + " covers " + what);
                if (arrow && Overlap(text, wedge)) {
                    int under = 0;
                    for (float y = std::max(text.y0, wedge.y0); y < std::min(text.y1, wedge.y1); y += kUnitsPerPixel)
                        for (float x = std::max(text.x0, wedge.x0); x < std::min(text.x1, wedge.x1); x += kUnitsPerPixel)
                            under += paper(At(x, y)) ? 1 : 0;
                    if (under > 0)
                        faults.push_back("the bubble's arrow covers " + what);
                }
            });
    }
    return faults;
}

} // namespace

namespace {

// The first round's enlarged cards as the tutorial player meets them: the
// leader Menistral opened from the row, with the tutor's line and the
// instruction to put it back (step 6), and the tutor's own card opened
// when the tutor asks for it (step 7), with the instruction to drag it
// into the hand. Nothing of the instruction, the bubble or the card
// covers another's text; in English and in German. Saved as
// tutorial_enlarged_<language>_<step>.png.
class EnlargedCardLanguages : public TutorialStepPixels, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnlargedCardLanguages, TheInstructionAndTheBubbleLeaveTheEnlargedCardsTextsUncovered) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string language = GetParam();
    VURNTest::UseTexts(*world->game, language);
    std::unique_ptr<TutorialTest::TutorialDriver> played = PlayedTo(6, 60000);
    ASSERT_TRUE(played);
    VURN::Tutorial* tutorial = world->tutorial();
    VURN::GameScene& board = *world->scene;
    const std::string putBack = tutorial->FormatText("tut-hint-unzoom-card").c_str();
    // The tutor's line typed out and the instruction faded in, untouched.
    for (int i = 0; i < 600 && !(board.GetHintLabel() && board.GetHintLabel()->GetText() == putBack &&
                                 board.GetHintLabel()->GetColor().a >= 200);
         ++i)
        Rest(1);
    Rest(30);
    ASSERT_EQ(tutorial->GetPhase(), 6);
    ASSERT_TRUE(tutorial->GetBubble() && tutorial->GetBubble()->IsFinished()) << "the tutor's line";
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_enlarged_" + language + "_6.png", kWidth, kHeight, true);
    for (const std::string& fault : CoveredWhileEnlarged(board, *tutorial))
        ADD_FAILURE() << "step 6: " << fault;

    // On to the tutor's request, then his card enlarged as a tap does it.
    ASSERT_TRUE(played->PlayUntil(
        [&] { return tutorial->GetPhase() == 7 && tutorial->WaitsForAction() && !board.IsCardDetailShown(); }, 20000))
        << played->Head();
    Rest(60); // the driver closed Menistral without the animation clock
    Brask::Ptr<VURN::CivilCard> tutor = board.GetCardRow()->GetCardBySlotIndex(0);
    ASSERT_TRUE(tutor);
    ASSERT_EQ(0, world->session->TutorialCheckAction("zoom-card", tutor.get()));
    board.ShowCardDetail(tutor.get());
    const std::string take = tutorial->FormatText("tut-hint-take-card").c_str();
    for (int i = 0; i < 600 && !(board.GetHintLabel()->GetText() == take && board.GetHintLabel()->GetColor().a >= 200);
         ++i)
        Rest(1);
    Rest(30);
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_enlarged_" + language + "_7.png", kWidth, kHeight, true);
    EXPECT_EQ(take, std::string(board.GetHintLabel()->GetText()));
    for (const std::string& fault : CoveredWhileEnlarged(board, *tutorial))
        ADD_FAILURE() << "step 7: " << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, EnlargedCardLanguages, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

namespace {

// The tutor thanks the player from the hand once his card is taken (step
// 8): the bubble stands above the card and points at its top edge, so that
// neither the body nor the arrow's paper lies on the card's name. In
// English and in Spanish; saved as tutorial_card_in_hand_<language>.png.
class CardInHandLanguages : public TutorialStepPixels, public ::testing::WithParamInterface<const char*> {};

TEST_P(CardInHandLanguages, TheTutorsBubbleLeavesTheNameOfTheCardInHandUncovered) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string language = GetParam();
    VURNTest::UseTexts(*world->game, language);
    std::unique_ptr<TutorialTest::TutorialDriver> played = PlayedTo(8, 60000);
    ASSERT_TRUE(played);
    VURN::Tutorial* tutorial = world->tutorial();
    const std::string thanks = tutorial->FormatText("tut-round1-card-taken").c_str();
    auto speaking = [&] {
        VURN::TutorialTools::SpeakingBubble* bubble = tutorial->GetBubble();
        return !tutorial->GetItems().empty() && tutorial->GetItems().front()->text.c_str() == thanks && bubble &&
               bubble->IsVisible() && bubble->GetParent() && bubble->IsFinished();
    };
    for (int i = 0; i < 2000 && !speaking(); ++i)
        Rest(1);
    ASSERT_TRUE(speaking()) << "the tutor's thanks";
    Rest(150); // the card comes to rest in the hand
    ScenePixels::Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), world->scene.get());
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_card_in_hand_" + language + ".png", kWidth,
                               kHeight, true);
    VURN::HandManager* hand = world->session->GetVURNPlayer(0)->GetHandManager();
    ASSERT_TRUE(hand);
    ASSERT_EQ(1, hand->GetCivilCardsCount());
    VURN::CivilCard* card = hand->GetCivilCardOnIndex(0);
    ASSERT_TRUE(card && card->GetTitleLabel());
    QOR::BMLabel& name = *card->GetTitleLabel();
    const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(name);
    const TextLegibility::Box text = TextLegibility::WorldBox(name, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
    VURN::TutorialTools::SpeakingBubble& bubble = *tutorial->GetBubble();
    const TextLegibility::Box body = TextLegibility::WorldBox(*bubble.GetBody());
    EXPECT_FALSE(Overlap(text, body)) << "the bubble " << Where(body) << " covers the name " << Where(text);
    // The bubble's paper (its body and its arrow) drawn over the name.
    const auto paper = [](const Pixel& p) {
        return std::abs(p[0] - 248) + std::abs(p[1] - 238) + std::abs(p[2] - 212) < 24;
    };
    int under = 0;
    for (float y = text.y0; y < text.y1; y += kUnitsPerPixel)
        for (float x = text.x0; x < text.x1; x += kUnitsPerPixel)
            under += paper(At(x, y)) ? 1 : 0;
    EXPECT_EQ(0, under) << "pixels of the bubble's paper on the name " << Where(text);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardInHandLanguages, ::testing::Values("EN", "ES"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
