// The end-of-game dialog drawn for real from the build's rom tree: four
// scoring panels from the generated panel picture, each in its player's
// colour, over the darkened board; the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver. The frame is saved beside
// the test program as end_of_game.png for a person to look at; the rating
// question beside it as rating_question.png.
#include "BraskOptions.h"
#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "GameScenePixels.h"
#include "QORBMLabel.h"
#include "TextLegibility.h"
#include "VURNAchievementPopup.h"
#include "VURNEndOfGameDialog.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerScoringPanel.h"
#include "VURNRateUsDialog.h"

#include <cmath>
#include <functional>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
using Panel = VURN::EndOfGameDialog::PlayerScoringPanel;

class EndOfGamePixels : public GameScenePixels {
protected:
    void AddPlayers(const std::vector<std::pair<const char*, Brask::Color>>& players) {
        for (const auto& [name, colour] : players) {
            Ptr<VURN::Player> player(new VURN::Player((int)seats.size(), nullptr, session.get()));
            player->SetName(name);
            player->SetPlayerColor(colour);
            player->SetID(Brask::PlayerID((int)seats.size()));
            session->AddPlayer(player.get());
            player->CreateComponents();
            seats.push_back(player);
        }
        session->SetThisPlayer(seats.front().get());
    }

    // Frame pixels of a panel's rectangle (panel units) that pass the test.
    static int InPanel(Panel& panel, float x0, float y0, float x1, float y1,
                       const std::function<bool(const Pixel&)>& test) {
        const CIwFVec2 a = panel.GetWorldPos2(CIwFVec2(x0, y0));
        const CIwFVec2 b = panel.GetWorldPos2(CIwFVec2(x1, y1));
        return Count(a.x, a.y, b.x, b.y, test);
    }

    // The ribbon colours of red, blue, green and yellow seats.
    struct Seat {
        const char* name;
        std::function<bool(const Pixel&)> colour;
    };
    static const Seat* SeatColours() {
        static const Seat colours[4] = {
            {"red", [](const Pixel& p) { return p[0] > 140 && p[1] < 90 && p[2] < 90; }},
            {"blue", [](const Pixel& p) { return p[2] > 140 && p[0] < 90 && p[2] > p[1] + 40; }},
            {"green", [](const Pixel& p) { return p[1] > 100 && p[0] < 100 && p[2] < 100 && p[1] > p[0] + 40; }},
            {"yellow", [](const Pixel& p) { return p[0] > 180 && p[1] > 150 && p[2] < 75; }},
        };
        return colours;
    }
    // The dialog's panel of a seat, or null.
    Panel* PanelOf(VURN::EndOfGameDialog& dialog, int seat) const {
        for (const Ptr<Panel>& candidate : dialog.GetPanels())
            if (candidate->GetPlayer() == seats[(size_t)seat].get())
                return candidate.get();
        return nullptr;
    }

    // The four seats' results over a plain board, titled, with Continue.
    Ptr<VURN::EndOfGameDialog> FourSeatsResults() {
        AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}, {"Cy", Brask::COLOR_GREEN},
                    {"Di", Brask::COLOR_YELLOW}});
        Ptr<QOR::Area> board(QOR::Area::CreateColor(200, 190, 170, 255));
        board->SetSize(2048, 1536);
        scene->GetRootArea()->Add(Ptr<QOR::Component>(board.get()), 0, 0);
        Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
        scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->SetTitle("Final results");
        dialog->SetSubtitle("Custom game");
        dialog->Show();
        dialog->SetContinueBtnVisible(true);
        return dialog;
    }

    std::vector<Ptr<VURN::Player>> seats;
};

TEST_F(EndOfGamePixels, FourPanelsInTheirPlayersColoursFromTheGeneratedPicture) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::EndOfGameDialog> dialog = FourSeatsResults();
    dialog->SetGraphBtnVisible(true);
    dialog->SetReplayBtnVisible(true);
    Frames(200);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game.png", kWidth, kHeight, true);

    // Each ribbon with its name plate (x 592 to 892, y 0 to 80 of the
    // panel) is in its player's colour and in no other seat's.
    const Seat* seatColours = SeatColours();
    ASSERT_EQ(dialog->GetPanels().size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        Panel* panel = PanelOf(*dialog, seat);
        ASSERT_NE(panel, nullptr);
        for (int other = 0; other < 4; ++other) {
            const int count = InPanel(*panel, 592, 0, 892, 80, seatColours[other].colour);
            if (other == seat)
                EXPECT_GT(count, 150) << seatColours[seat].name << " panel";
            else
                EXPECT_LT(count, 20) << seatColours[seat].name << " panel in " << seatColours[other].name;
        }
        // The plate under the panel is drawn, not the darkened board.
        EXPECT_GT(InPanel(*panel, 300, 180, 500, 240, [](const Pixel& p) { return p[0] > p[2] + 30; }), 100)
            << seatColours[seat].name;
    }
}

// The rating question, which this desktop shows too: its title, text and
// three answers inside its frame and legible over it.
TEST_F(EndOfGamePixels, TheRatingQuestionShowsItsTextsLegiblyInsideItsFrame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> board(QOR::Area::CreateColor(200, 190, 170, 255));
    board->SetSize(2048, 1536);
    scene->GetRootArea()->Add(Ptr<QOR::Component>(board.get()), 0, 0);
    Ptr<VURN::RateUsDialog> question = game->CreateRateUsDialog();
    scene->GetRootArea()->Add(question);
    question->OpenWindow(false);
    Frames(60);
    ASSERT_TRUE(question->IsShown());
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/rating_question.png", kWidth, kHeight, true);
    const TextLegibility::Box frame = TextLegibility::WorldBox(*question);
    for (const std::string& fault : TextLegibility::Faults(*question, frame))
        ADD_FAILURE() << fault;
    for (QOR::UITextButton* answer : {question->GetYesButton(), question->GetLaterButton(), question->GetNeverButton()})
        EXPECT_TRUE(TextLegibility::Inside(TextLegibility::WorldBox(*answer), frame));
}

// Every text of the results, the gains just scored among them, stands
// out from what is under it.
TEST_F(EndOfGamePixels, TheResultsAndTheirGainsRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::EndOfGameDialog> dialog = FourSeatsResults();
    Frames(200);
    for (const Ptr<Panel>& panel : dialog->GetPanels())
        panel->AddScore(2, 0);
    Frames(30);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game_gains.png", kWidth, kHeight, true);
    for (const std::string& fault : TextLegibility::Faults(*dialog, {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

// An achievement reached with the end of the game: its toast keeps off
// the results' title.
TEST_F(EndOfGamePixels, AnAchievementsToastKeepsOffTheResultsTitle) {
    AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}});
    Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->SetTitle("Final results");
    dialog->Show();
    dialog->SetContinueBtnVisible(true);
    Frames(60);
    QOR::Achievement reached("first_colony", 1);
    Ptr<VURN::AchievementPopup> toast(new VURN::AchievementPopup(reached));
    scene->GetRootArea()->Add(Ptr<QOR::Component>(toast.get()));
    toast->SetLayersToAll(7);
    Frames(2);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game_toast.png", kWidth, kHeight, true);
    const TextLegibility::Box title = TextLegibility::WorldBox(*dialog->GetTitleLabel());
    const TextLegibility::Box shown = TextLegibility::WorldBox(*toast);
    EXPECT_TRUE(shown.y1 <= title.y0 || shown.y0 >= title.y1)
        << "toast " << shown.y0 << " to " << shown.y1 << ", title " << title.y0 << " to " << title.y1;
    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_LE(shown.y1, screen->canvasHeight) << "in the window";
}

// The title wraps onto more lines inside its 250 units, as the titles of
// local games do; only when its font has fitted to 44 or less does it widen,
// 20 at a time and at most 11 times, the header and subtitle with it. Every
// title stays inside its box and the header, clear of the subtitle.
TEST_F(EndOfGamePixels, TheTitleWrapsAndWidensOnlyWhenItsFontGetsSmall) {
    AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}});
    Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->SetSubtitle("Final results");
    dialog->Show();
    Frames(60);
    struct Case {
        const char* title;
        float minWidth, maxWidth;
        int minLines;
    };
    const Case cases[] = {
        {"Game", 250, 250, 1},
        {"Against the computer", 250, 250, 2},
        {"Pass and play", 250, 250, 2},
        {"Gegen den Computer", 250, 290, 2},
        {"Schlussereignisse", 270, 470, 1},
        {"A very long title of an online session that no header can hold at a readable size", 470, 470, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialog->SetTitle(c.title);
        VURN::Label& title = *dialog->GetTitleLabel();
        const float width = title.GetWidth();
        EXPECT_GE(width, c.minWidth);
        EXPECT_LE(width, c.maxWidth);
        EXPECT_EQ(std::fmod(width - 250, 20.0f), 0) << "whole steps of 20";
        if (width > 250 && width < 470) {
            EXPECT_GT(title.GetFontSize2Scale(), 44) << "no wider than it needs";
        }
        EXPECT_GE(title.GetLinesCount(), c.minLines);
        EXPECT_FLOAT_EQ(dialog->GetHeader()->GetWidth(), width + 1024 - 250);
        EXPECT_FLOAT_EQ(dialog->GetSubtitleLabel()->GetWidth(), width + 60);
        EXPECT_EQ(dialog->GetTitle(), c.title);
        int shown = 0;
        TextLegibility::ForEachShownText(*dialog->GetHeader(), nullptr,
                                         [&](QOR::BMLabel&, const TextLegibility::Box&, const TextLegibility::Box&) {
                                             ++shown;
                                         });
        EXPECT_EQ(shown, 2) << "the title and the subtitle are measured";
        for (const std::string& fault : TextLegibility::Misplaced(*dialog->GetHeader(),
                                                                  TextLegibility::WorldBox(*dialog->GetHeader())))
            ADD_FAILURE() << fault;
        for (const std::string& fault : TextLegibility::Collisions(*dialog->GetHeader()))
            ADD_FAILURE() << fault;
    }
}

} // namespace

namespace {

// A window taller than wide, drawn as the program draws it.
class PortraitEndOfGamePixels : public EndOfGamePixels {
protected:
    static constexpr int kPortraitWidth = 700, kPortraitHeight = 780;
    PortraitEndOfGamePixels() {
        windowWidth = kPortraitWidth;
        windowHeight = kPortraitHeight;
    }
};

// Every panel and the Continue button lie in the window and are drawn
// there: each ribbon in its player's colour, the button's light caption.
TEST_F(PortraitEndOfGamePixels, TheWholeDialogIsDrawnInAPortraitWindow) {
    AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}, {"Cy", Brask::COLOR_GREEN}});
    Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->SetTitle("Final results");
    dialog->Show();
    dialog->SetContinueBtnVisible(true);
    Frames(200);
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kPortraitWidth, kPortraitHeight);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game_portrait.png", kPortraitWidth,
                               kPortraitHeight, true);
    // Window pixels of a world rectangle that pass the test.
    auto count = [this](CIwFVec2 from, CIwFVec2 to, const std::function<bool(const Pixel&)>& test) {
        int n = 0;
        for (float y = from.y; y < to.y; y += 3)
            for (float x = from.x; x < to.x; x += 3)
                n += test(AtWindow(*game, x, y, kPortraitHeight)) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(dialog->GetPanels().size(), 3u);
    for (int seat = 0; seat < 3; ++seat) {
        Panel* panel = PanelOf(*dialog, seat);
        ASSERT_NE(panel, nullptr);
        EXPECT_GT(count(panel->GetWorldPos2(CIwFVec2(592, 0)), panel->GetWorldPos2(CIwFVec2(892, 80)),
                        SeatColours()[seat].colour),
                  300)
            << SeatColours()[seat].name << " ribbon";
    }
    // The button's rectangle about its centre, in world units.
    VURN::ButtonRound* button = dialog->GetContinueButton();
    const CIwFVec2 centre = button->GetWorldPosOfCenter2();
    const float w = button->GetWidth(), h = button->GetHeight();
    const CIwFVec2 bottom = game->GetCamera()->WorldToSurfaceCoords2(CIwFVec2(centre.x, centre.y + h / 2), true);
    EXPECT_LE(bottom.y, kPortraitHeight) << "the button lies in the window";
    const int caption = count(CIwFVec2(centre.x - w * 0.3f, centre.y - h * 0.3f),
                              CIwFVec2(centre.x + w * 0.3f, centre.y + h * 0.3f),
                              [](const Pixel& p) { return p[0] + p[1] + p[2] > 600 && p[0] >= p[2]; });
    EXPECT_GT(caption, 20) << "the button's light caption";
}

} // namespace

namespace {

// The results as the end of a game shows them, in each language the game
// ships: the titles and buttons from the language's tables, every caption
// inside its box and none a string key. Saved as end_of_game_<language>.png.
class LanguageEndOfGamePixels : public EndOfGamePixels, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageEndOfGamePixels, TheResultsReadInTheLanguageInsideTheirBoxes) {
    const std::string language = GetParam();
    const std::string english = game->GetCommonTexts()->Msg("custom_game").c_str();
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->SetAndSaveLanguage(language.c_str());
    AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}, {"Cy", Brask::COLOR_GREEN},
                {"Di", Brask::COLOR_YELLOW}});
    Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->SetTitle(game->GetCommonTexts()->Msg("custom_game"));
    dialog->SetSubtitle(game->GetGTexts()->Msg("label-final-results"));
    dialog->Show();
    dialog->SetContinueBtnVisible(true);
    dialog->SetGraphBtnVisible(true);
    dialog->SetShareBtnVisible(true);
    Frames(200);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game_" + language + ".png", kWidth, kHeight,
                               true);
    if (language != "EN") {
        EXPECT_NE(english, dialog->GetTitle().c_str()) << "the language's own title";
    }
    int captions = 0;
    std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
        if (!c.IsVisible())
            return;
        if (auto* label = dynamic_cast<QOR::BMLabel*>(&c); label && label->GetText() && *label->GetText()) {
            const std::string text = label->GetText();
            ++captions;
            EXPECT_EQ(std::string::npos, text.find('_')) << "a key shows: " << text;
            if (label->GetWidth() > 0 && label->GetHeight() > 0) {
                EXPECT_LE(label->GetTextWidth(), label->GetWidth() + 2) << "\"" << text << "\" is wider than its box";
                EXPECT_LE(label->GetTextHeight(), label->GetHeight() + 2) << "\"" << text << "\" is taller than its box";
            }
        }
        for (const auto& child : c.GetChildren())
            look(*child);
    };
    look(*dialog);
    EXPECT_GT(captions, 4);
}

// The gains counted in and a resignation keep inside the light face of the
// score disc: no letter on its dark rim. Saved as
// end_of_game_disc_<language>.png.
TEST_P(LanguageEndOfGamePixels, TheGainsAndAResignationKeepInsideTheScoreDiscsFace) {
    const std::string language = GetParam();
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->SetAndSaveLanguage(language.c_str());
    AddPlayers({{"Ann", Brask::COLOR_RED}, {"Ben", Brask::COLOR_BLUE}, {"Cy", Brask::COLOR_GREEN},
                {"Di", Brask::COLOR_YELLOW}});
    seats.back()->resigned = true;
    Ptr<VURN::EndOfGameDialog> dialog(new VURN::EndOfGameDialog());
    scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->SetTitle(game->GetCommonTexts()->Msg("custom_game"));
    dialog->Show();
    dialog->SetContinueBtnVisible(true);
    Frames(200);
    for (const Ptr<Panel>& panel : dialog->GetPanels())
        panel->AddScore(-12, 0);
    Frames(30);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_game_disc_" + language + ".png", kWidth,
                               kHeight, true);
    ASSERT_EQ(4u, dialog->GetPanels().size());
    for (const Ptr<Panel>& panel : dialog->GetPanels()) {
        QOR::Area* disc = panel->GetCircle();
        ASSERT_NE(nullptr, disc);
        QOR::BMLabel& line = *panel->GetGainsLabel();
        SCOPED_TRACE(line.GetText());
        ASSERT_TRUE(line.GetText() && *line.GetText());
        // The face of the generated disc: 232 across, its rim 9 wide and a
        // margin inside it.
        const TextLegibility::Box discBox = TextLegibility::WorldBox(*disc);
        const float cx = (discBox.x0 + discBox.x1) / 2, cy = (discBox.y0 + discBox.y1) / 2;
        const float face = (discBox.x1 - discBox.x0) / 2 * 0.9f;
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(line);
        const TextLegibility::Box text = TextLegibility::WorldBox(line, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        for (float x : {text.x0, text.x1})
            for (float y : {text.y0, text.y1})
                EXPECT_LE(std::hypot(x - cx, y - cy), face)
                    << "a corner of the line at (" << x - cx << ", " << y - cy << ") from the disc's centre, its face "
                    << face << " across";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageEndOfGamePixels, ::testing::Values("EN", "CS", "DE", "ES", "ZH", "KO"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
