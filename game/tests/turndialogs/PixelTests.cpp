// The turn dialogs drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver over a board with two
// seats. Each test saves its frame beside the test program
// (token_banks_detail.png, confirm_end_turn.png, event_choice.png,
// scoring.png) for a
// person to look at.
#include "GameScenePixels.h"
#include "TextLegibility.h"

#include "VURNAggressionResultDialog.h"
#include "VURNCivilCard.h"
#include "VURNColonisationResultDialog.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNEventChoiceDialog.h"
#include "VURNFancyLabel.h"
#include "VURNGameEventsMilitary.h"
#include "VURNKeyTexts.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNScoringDialog.h"
#include "VURNTestWorldBase.h"
#include "VURNTokenBanks.h"
#include "VURNTokenBanksDetailDialog.h"
#include "VURNUnresolvedAction.h"

#include "BraskOptions.h"
#include "QORBMLabel.h"
#include "VURNButtonWithCost.h"
#include "VURNDataLoader.h"

#include <utf8proc.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class TurnDialogPixels : public GameScenePixels {
protected:
    void SetUp() override {
        GameScenePixels::SetUp();
        if (HasFatalFailure())
            return;
        loader = VURNTest::InstallCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"),
                                            VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        for (int i = 0; i < 2; ++i)
            VURNTest::JoinSeat(*session, seats, new VURN::Player(session.get()), i);
        session->SetThisPlayer(seats[0].get());
        // Clipped parts (the choice list) need the frame's own size.
        game->UseSurface(kWidth, kHeight);
        // A light stand-in for the board.
        Ptr<QOR::Area> board(QOR::Area::CreateColor(200, 190, 170, 255));
        board->SetSize(2048, 1536);
        scene->GetRootArea()->Add(Ptr<QOR::Component>(board.get()), 0, 0);
    }
    void TearDown() override {
        VURNTest::ClearUndoLists(seats);
        if (session)
            session->RemoveAllPlayers();
        seats.clear();
        GameScenePixels::TearDown();
        VURNTest::UninstallCatalogue(loader);
    }
    void Save(const char* name) {
        Frames(200);
        DrawScene();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    // Seat 0 zoomed, with 3 blue and 6 yellow tokens and 2 happy faces:
    // the second corruption step and the second yellow section apply.
    void ZoomOnBanks() {
        VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
        image.blueBank = 3;
        image.yellowBank = 6;
        image.happyFaces = 2;
        session->SetZoomedPlayer(seats[0].get());
    }
    // The mean colour of a component's rectangle on the frame, or of its
    // part right of `fromX` (a fraction of its width).
    static Pixel Mean(QOR::Component& c, float fromX = 0) {
        const CIwFVec2 a = c.GetWorldPos2(CIwFVec2(fromX * c.GetWidth(), 0));
        const CIwFVec2 b = c.GetWorldPos2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        Pixel sum{0, 0, 0};
        int n = 0;
        for (float y = a.y + 4; y < b.y - 4; y += kUnitsPerPixel)
            for (float x = a.x + 4; x < b.x - 4; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                for (int k = 0; k < 3; ++k)
                    sum[(size_t)k] += p[(size_t)k];
                ++n;
            }
        for (int& v : sum)
            v = n ? v / n : 0;
        return sum;
    }

    Ptr<VURN::DataLoader> loader;
    std::vector<Ptr<VURN::Player>> seats;
};

int Distance(const Pixel& a, const Pixel& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST_F(TurnDialogPixels, TheTokenBankDetailShadesAllButTheStepThatApplies) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ZoomOnBanks();
    VURN::TokenBanksDetailDialog& dialog = *scene->GetTokenBanksDetailDialog();
    dialog.Show();
    Save("token_banks_detail.png");

    // The bright step shows the band, the shaded ones the grey shade; the
    // shade's rectangle is measured on the bright step too, right of the
    // step's figure and icon (a dark figure weighs alike under both).
    constexpr float kBesideFigure = 0.7f;
    ASSERT_FALSE(dialog.GetCorruptionShade(1)->IsVisible());
    const Pixel shaded = Mean(*dialog.GetCorruptionShade(0), kBesideFigure);
    dialog.GetCorruptionShade(1)->SetVisible(true);
    dialog.GetCorruptionShade(1)->SetAlpha(0);
    Frames(1);
    DrawScene();
    const Pixel bright = Mean(*dialog.GetCorruptionShade(1), kBesideFigure);
    EXPECT_GT(Distance(shaded, bright), 40) << "bright and shaded steps look apart";
    EXPECT_GT(Distance(Mean(*dialog.GetSectionShade(0)), Mean(*dialog.GetCorruptionShade(0))), 20)
        << "the two banks' shades differ";
    // The yellow bank's figures of the step that applies read on their
    // pictures: the consumption, and the worker's cost on its yellow coin.
    for (int i = 0; i < VURN::TokenBanksDetailDialog::kSections; ++i) {
        if (dialog.GetSectionShade(i)->IsVisible())
            continue; // a step that does not apply, dimmed on purpose
        for (QOR::BMLabel* figure : {dialog.GetConsumptionValue(i), dialog.GetPopulationCostValue(i)}) {
            if (!figure)
                continue;
            const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(*figure);
            const CIwColour ink = figure->GetTextColor();
            const double contrast = TextLegibility::FaintestInkContrast(
                TextLegibility::WorldBox(*figure, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1),
                {{ink.r, ink.g, ink.b}});
            EXPECT_GE(contrast, TextLegibility::kLeastContrast) << "the figure " << figure->GetText();
        }
    }
}

// Every text of the banks' window reads on what is behind it, in English
// and in German, the figures of the steps that do not apply included: they
// are dimmed, written lighter than those of the step that applies, but a
// player still reads what the next steps cost. The corruption on the blue
// bank's grey band, the yellow bank's figures on their pictures and coins,
// the captions on the paper. Saved as token_banks_detail_<language>.png.
TEST_F(TurnDialogPixels, TheTokenBankDetailReadsInEachLanguage) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ZoomOnBanks();
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        // Made after the texts: the window takes its captions when made.
        Ptr<VURN::TokenBanksDetailDialog> dialog(new VURN::TokenBanksDetailDialog());
        scene->GetRootArea()->Add(Ptr<QOR::Component>(dialog.get()));
        dialog->closesZoomArea = false;
        dialog->CenterDialog();
        dialog->Show();
        Save(("token_banks_detail_" + std::string(language) + ".png").c_str());
        std::vector<QOR::BMLabel*> dimmed, bright;
        for (int i = 0; i < VURN::TokenBanksDetailDialog::kCorruptionSteps; ++i)
            (dialog->GetCorruptionShade(i)->IsVisible() ? dimmed : bright).push_back(dialog->GetCorruptionValue(i));
        for (int i = 0; i < VURN::TokenBanksDetailDialog::kSections; ++i)
            for (QOR::BMLabel* figure : {dialog->GetConsumptionValue(i), dialog->GetPopulationCostValue(i)})
                if (figure)
                    (dialog->GetSectionShade(i)->IsVisible() ? dimmed : bright).push_back(figure);
        // Of three corruption steps and ten yellow figures, one step and
        // one section (its two figures) apply.
        ASSERT_EQ(2u + 8u, dimmed.size());
        const auto luminance = [](QOR::BMLabel* label) {
            const CIwColour ink = label->GetTextColor();
            return TextLegibility::Luminance({ink.r, ink.g, ink.b});
        };
        for (QOR::BMLabel* figure : dimmed)
            EXPECT_GT(luminance(figure), luminance(bright.front()))
                << "the figure " << figure->GetText() << " of a step that does not apply is dimmed";
        for (const std::string& fault : TextLegibility::Faults(*dialog, TextLegibility::WorldBox(*dialog)))
            ADD_FAILURE() << fault;
        dialog->Hide(true);
        Frames(60);
    }
}

TEST_F(TurnDialogPixels, TheEndOfTurnWarningsWithTheirDetailButton) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
    image.civilActions = 2;
    image.blueBank = 3;
    image.resources = 5;
    VURN::ConfirmEndTurnDialog& dialog = *scene->GetConfirmEndTurnDialog();
    dialog.Show(seats[0].get());
    Save("confirm_end_turn.png");
    ASSERT_FALSE(dialog.GetDetailButtons().empty());
    // Dark letters in the body, and the detail button drawn inside the dialog.
    QOR::BMLabel& body = *dialog.GetBody();
    const CIwFVec2 a = body.GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 b = body.GetWorldPos2(CIwFVec2(body.GetWidth(), body.GetHeight()));
    EXPECT_GT(Count(a.x, a.y, b.x, b.y, [](const Pixel& p) { return p[0] < 110 && p[1] < 90; }), 100)
        << "the warnings are written";
    QOR::Component& button = *dialog.GetDetailButtons()[0].first;
    const CIwFVec2 c = button.GetWorldPosOfCenter2();
    const CIwFVec2 d = dialog.GetWorldPos2(CIwFVec2(0, dialog.GetHeight()));
    EXPECT_LT(c.y, d.y) << "the detail button lies inside the dialog";
}

// The heading's banner is a ribbon edged above and below by a gold line
// over a dark rule: the heading's letters, descenders and capitals
// included, stay on the ribbon, so the gold line next to each rule runs
// whole under and over the words. In each language the game ships;
// saved as confirm_end_turn_<language>.png.
TEST_F(TurnDialogPixels, TheEndOfTurnHeadingStaysClearOfItsBannersRules) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    seats[0]->GetPlayerImage()->civilActions = 2;
    for (const char* language : {"EN", "DE", "ES", "ZH", "KO", "CS"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        // Made after the texts: the heading takes its text when made.
        Ptr<VURN::ConfirmEndTurnDialog> dialog(new VURN::ConfirmEndTurnDialog());
        dialog->SetPivot(0.5f, 0.5f);
        scene->GetRootArea()->Add(Ptr<QOR::Component>(dialog.get()), 1024, 768);
        dialog->Show(seats[0].get());
        Save(("confirm_end_turn_" + std::string(language) + ".png").c_str());
        VURN::FancyLabel& banner = *dialog->GetCaption();
        QOR::BMLabel& heading = *banner.GetLabel();
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(heading);
        const TextLegibility::Box words =
            TextLegibility::WorldBox(heading, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        const TextLegibility::Box ribbon = TextLegibility::WorldBox(*banner.GetMiddle());
        ASSERT_GT(words.x0, ribbon.x0 + 8) << "the ribbon shows left of the words";
        // The rules, found down and up a column of bare ribbon left of the words.
        const float bare = ribbon.x0 + 4, middle = (ribbon.y0 + ribbon.y1) / 2;
        const auto dark = [](const Pixel& p) { return p[0] < 120; };
        float lower = 0, upper = 0;
        for (float y = middle; y < ribbon.y1 && !lower; y += kUnitsPerPixel)
            lower = dark(At(bare, y)) ? y : 0;
        for (float y = middle; y > ribbon.y0 && !upper; y -= kUnitsPerPixel)
            upper = dark(At(bare, y)) ? y : 0;
        ASSERT_TRUE(lower && upper) << "the ribbon's rules are drawn";
        for (const float y : {lower - kUnitsPerPixel, upper + kUnitsPerPixel}) {
            ASSERT_FALSE(dark(At(bare, y))) << "the gold line beside the rule";
            const int cut = Count(words.x0, y, words.x1, y + 1, dark);
            EXPECT_EQ(0, cut) << "letters run into the " << (y > middle ? "lower" : "upper") << " rule";
        }
        EXPECT_GT(Count(words.x0, upper, words.x1, lower, dark), 50) << "the heading is written";
        dialog->RemoveFromParent();
    }
}

TEST_F(TurnDialogPixels, TheEventChoiceDialogWithItsNoticeAndRows) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
    image.ClearEventChoices();
    image.AddEventChoice(VURN::EventChoice(0, 2, true, "Lose 2 resources"));
    image.AddEventChoice(VURN::EventChoice(1, 1, true, "Lose 1 food and 1 resource"));
    image.AddEventChoice(VURN::EventChoice(2, 0, false, "Lose 2 food"));
    Ptr<VURN::UnresolvedAction> action(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision, loader->TouchCertainMilitary("FORAY")));
    Ptr<VURN::EventChoiceDialog> dialog(new VURN::EventChoiceDialog(action.get(), seats[0].get(), scene.get()));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Save("event_choice.png");
    // Each row is drawn over the dialog's paper (read in its lower corner).
    const CIwFVec2 corner = dialog->GetWorldPos2(CIwFVec2(dialog->GetWidth() - 60, dialog->GetHeight() - 60));
    const Pixel paper = At(corner.x, corner.y);
    for (const auto& button : dialog->GetChoiceButtons()) {
        ASSERT_TRUE(button->GetParent()) << "the list shows the row";
        EXPECT_GT(Distance(Mean(*button), paper), 60) << "the row is drawn";
    }
}

// Five options, more than the list shows at once: the rows wholly in view
// keep their height, the one at the list's edge is squeezed into the part
// of the list that is left, so no row reaches past the list's edge.
TEST_F(TurnDialogPixels, AnEventsFifthOptionIsSqueezedAtTheListsEdge) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
    image.ClearEventChoices();
    const char* options[] = {"Lose 2 resources", "Lose 1 food and 1 resource", "Lose 2 food",
                             "Lose 1 culture and 1 food", "Lose 3 culture"};
    for (int i = 0; i < 5; ++i)
        image.AddEventChoice(VURN::EventChoice(i, 2 - i % 3, true, options[i]));
    Ptr<VURN::UnresolvedAction> action(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision, loader->TouchCertainMilitary("FORAY")));
    Ptr<VURN::EventChoiceDialog> dialog(new VURN::EventChoiceDialog(action.get(), seats[0].get(), scene.get()));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Save("event_choice_five.png");
    ASSERT_EQ(5u, dialog->GetChoiceButtons().size());
    QOR::UIScrollList& list = *dialog->GetChoiceList();
    const float listBottom = list.GetWorldPos(CIwFVec3(0, list.GetHeight(), 0)).y;
    int whole = 0, squeezed = 0;
    for (const auto& button : dialog->GetChoiceButtons()) {
        if (!button->GetParent() || !button->IsVisible())
            continue;
        const float ratio = button->GetWorldScaleY() / dialog->GetWorldScaleY();
        const float bottom = button->GetWorldPos(CIwFVec3(0, button->GetHeight(), 0)).y;
        EXPECT_LE(bottom, listBottom + 1) << "no row reaches past the list";
        if (ratio > 0.99f) {
            ++whole;
        } else if (ratio > 0.01f) {
            ++squeezed;
            EXPECT_NEAR(bottom, listBottom, 1.0f) << "the squeezed row ends at the list's edge";
        }
    }
    EXPECT_GE(whole, 3);
    EXPECT_EQ(squeezed, 1);
}

// The card of the event stands inside the dialog's frame, not over its
// left side, and the choices stand right of the card, inside the frame
// too; in English and in German. Saved as event_choice_frame_<language>.png.
TEST_F(TurnDialogPixels, TheEventsCardAndChoicesStandInsideTheFrame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
        image.ClearEventChoices();
        const Brask::String option = VURN::GameText("dt_blue_token_shortage");
        image.AddEventChoice(VURN::EventChoice(0, 2, true, option.c_str()));
        image.AddEventChoice(VURN::EventChoice(1, 1, true, "2 + 1"));
        Ptr<VURN::UnresolvedAction> action(new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision,
                                                                      loader->TouchCertainMilitary("FORAY")));
        Ptr<VURN::EventChoiceDialog> dialog(new VURN::EventChoiceDialog(action.get(), seats[0].get(), scene.get()));
        scene->GetRootArea()->Add(dialog);
        dialog->Show();
        Save((std::string("event_choice_frame_") + language + ".png").c_str());
        // The frame's picture takes the dialog's outer 30 units.
        const float w = dialog->GetWidth(), h = dialog->GetHeight();
        const TextLegibility::Box inner = TextLegibility::WorldBox(*dialog, 30, 30, w - 30, h - 30);
        ASSERT_NE(nullptr, dialog->GetCardImage());
        const TextLegibility::Box card = TextLegibility::WorldBox(*dialog->GetCardImage());
        EXPECT_TRUE(TextLegibility::Inside(card, inner))
            << "the card from " << card.x0 << ", the frame's inside from " << inner.x0;
        for (const auto& button : dialog->GetChoiceButtons()) {
            const TextLegibility::Box row = TextLegibility::WorldBox(*button);
            EXPECT_GE(row.x0, card.x1) << "a choice right of the card";
            EXPECT_TRUE(TextLegibility::Inside(row, inner)) << "a choice inside the frame";
        }
        dialog->RemoveFromParent();
    }
}

// The card of an aggression's result and of a colonisation's result stands
// inside the dialog's frame, not over its left side, and every text right
// of it, inside the frame too; in English and in Spanish. Saved as
// <dialog>_frame_<language>.png.
TEST_F(TurnDialogPixels, TheResultsCardStandsInsideTheFrame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    seats[0]->SetName("Ann");
    seats[1]->SetName("Ben");
    seats[1]->GetPlayerImage()->resources = 4;
    seats[1]->GetPlayerImage()->food = 3;
    for (const char* language : {"EN", "ES"}) {
        VURNTest::UseTexts(*game, language);
        Ptr<VURN::EventSacrificeUnits> sent(new VURN::EventSacrificeUnits(seats[0].get(), {}, {}));
        const struct {
            const char* name;
            Ptr<VURN::BasicInfoDialog> dialog;
        } results[] = {
            {"aggression_result",
             Ptr<VURN::BasicInfoDialog>(new VURN::AggressionResultDialog(
                 loader->TouchCertainMilitary("PLUNDER_1"), seats[0].get(), seats[1].get(), 5, false, 2, 1, {}, nullptr))},
            {"colonisation_result",
             Ptr<VURN::BasicInfoDialog>(new VURN::ColonisationResultDialog(
                 sent.get(), seats[0].get(), loader->TouchCertainMilitary("INHABITED_TERRITORY_1"), 1, ""))},
        };
        for (const auto& result : results) {
            const std::string frameName = std::string(result.name) + "_frame_" + language + ".png";
            SCOPED_TRACE(frameName);
            VURN::BasicInfoDialog& dialog = *result.dialog;
            scene->GetRootArea()->Add(result.dialog);
            dialog.CenterDialog();
            dialog.Show();
            Save(frameName.c_str());
            // The frame's picture takes the dialog's outer 30 units.
            const float w = dialog.GetWidth(), h = dialog.GetHeight();
            const TextLegibility::Box inner = TextLegibility::WorldBox(dialog, 30, 30, w - 30, h - 30);
            ASSERT_NE(nullptr, dialog.GetCardImage());
            const TextLegibility::Box card = TextLegibility::WorldBox(*dialog.GetCardImage());
            EXPECT_TRUE(TextLegibility::Inside(card, inner))
                << "the card from " << card.x0 << ", the frame's inside from " << inner.x0;
            TextLegibility::ForEachShownText(dialog, nullptr, [&](QOR::BMLabel& label, const TextLegibility::Box&,
                                                                  const TextLegibility::Box& text) {
                for (QOR::Component* up = &label; up; up = up->GetParent())
                    if (up == dialog.GetCardImage() || up == dialog.GetTitleBar() || up == dialog.GetOkButton())
                        return; // the card's own texts, the title on its plate, OK on its button
                EXPECT_GE(text.x0, card.x1 - TextLegibility::kSlack) << "\"" << label.GetText() << "\" right of the card";
                EXPECT_TRUE(TextLegibility::Inside(text, inner)) << "\"" << label.GetText() << "\" inside the frame";
            });
            dialog.RemoveFromParent();
        }
    }
}

TEST_F(TurnDialogPixels, TheScoringDialogRevealsEveryRow) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    seats[0]->GetPlayerImage()->culturePoints = 40;
    seats[1]->GetPlayerImage()->culturePoints = 12;
    Ptr<VURN::ScoringDialog> dialog(new VURN::ScoringDialog(loader->TouchCertainMilitary("FORAY"),
                                                            {{seats[0].get(), 5}, {seats[1].get(), 2}}, true));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Save("scoring.png");
    ASSERT_EQ(2, dialog->GetNextRow()) << "both rows revealed after 3 s";
    // The gains are written in the number font's light colour.
    for (const auto& gain : dialog->GetGainLabels()) {
        const CIwFVec2 a = gain->GetWorldPos2(CIwFVec2(0, 0));
        const CIwFVec2 b = gain->GetWorldPos2(CIwFVec2(gain->GetWidth(), gain->GetHeight()));
        EXPECT_GT(Count(a.x, a.y, b.x, b.y, [](const Pixel& p) { return p[0] > 200 && p[1] > 190; }), 10);
    }
}

// A finished wonder's dialog: the card inside the dialog's frame, and the
// wonder's title, in English and in Spanish, reads on the card (4.5 : 1 or
// more) with no rule of the card's top band running through it. Saved as
// wonder_scoring_<language>.png.
TEST_F(TurnDialogPixels, TheWondersCardStandsInTheFrameWithItsTitleClearAndLegible) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    seats[0]->GetPlayerImage()->culturePoints = 95;
    for (const char* language : {"EN", "ES"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        Ptr<VURN::ScoringDialog> dialog(new VURN::ScoringDialog(loader->TouchCertainCivil("FIRST_SPACE_FLIGHT"),
                                                                {{seats[0].get(), 13}}, true));
        scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        Save((std::string("wonder_scoring_") + language + ".png").c_str());
        const float w = dialog->GetWidth(), h = dialog->GetHeight();
        const TextLegibility::Box inner = TextLegibility::WorldBox(*dialog, 30, 30, w - 30, h - 30);
        auto* card = dynamic_cast<VURN::CivilCard*>(dialog->GetCardImage());
        ASSERT_NE(nullptr, card);
        const TextLegibility::Box face = TextLegibility::WorldBox(*card);
        EXPECT_TRUE(TextLegibility::Inside(face, inner))
            << "the card from " << face.x0 << ", the frame's inside from " << inner.x0;
        ASSERT_TRUE(card->GetTitleLabel());
        QOR::BMLabel& title = *card->GetTitleLabel();
        for (const std::string& fault : TextLegibility::Faults(title, TextLegibility::WorldBox(*card)))
            ADD_FAILURE() << fault;
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(title);
        const TextLegibility::Box words = TextLegibility::WorldBox(title, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        ASSERT_TRUE(card->GetPieces().topBand);
        const TextLegibility::Box band = TextLegibility::WorldBox(*card->GetPieces().topBand);
        EXPECT_GE(words.y0, band.y1 - TextLegibility::kSlack)
            << "the title from " << words.y0 << ", the band's rule at " << band.y1;
        if (QOR::Component* stages = card->GetWonderStages().get()) {
            const TextLegibility::Box dots = TextLegibility::WorldBox(*stages);
            EXPECT_TRUE(dots.y0 >= words.y1 || dots.y1 <= words.y0 || dots.x1 <= words.x0 || dots.x0 >= words.x1)
                << "the stage dots on the title";
        }
        dialog->RemoveFromParent();
    }
}

// The board's own banks mark the corruption of the blue tokens left and
// the yellow ones' consumption with a figure beside its picture, on the
// banks' pale bands: each figure's ink reads against its ground, for a
// blue bank in each of the three steps. Saved as board_banks_<blue>.png.
TEST_F(TurnDialogPixels, TheBoardBanksMarksReadOnTheirBands) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (int blue : {1, 3, 8}) {
        SCOPED_TRACE(blue);
        Ptr<VURN::TokenBanks> banks(new VURN::TokenBanks());
        banks->SetOwner(seats[0].get());
        banks->InitTokens();
        while (banks->GetTokenBankBlue()->GetTokenCount() > blue)
            banks->TakeBlueToken();
        for (int k = 0; k < 12; ++k)
            banks->TakeYellowToken();
        banks->GetTokenBankBlue()->RecountPositions();
        banks->GetTokenBankYellow()->RecountPositions();
        scene->GetRootArea()->Add(Ptr<QOR::Component>(banks.get()), 200, 500);
        Save(("board_banks_" + std::to_string(blue) + ".png").c_str());
        for (QOR::BMLabel* mark :
             {banks->GetTokenBankBlue()->GetCorruptionLabel(), banks->GetTokenBankYellow()->GetConsumptionLabel()}) {
            ASSERT_TRUE(mark && mark->IsVisible());
            const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(*mark);
            const CIwColour ink = mark->GetTextColor();
            EXPECT_GE(TextLegibility::FaintestInkContrast(
                          TextLegibility::WorldBox(*mark, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1),
                          {{ink.r, ink.g, ink.b}}),
                      TextLegibility::kLeastContrast)
                << "the mark " << mark->GetText();
        }
        banks->RemoveFromParent();
    }
}

} // namespace

namespace {

// The first letter of a rich text, behind its markup; 0 without one.
int32_t FirstLetterOf(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close == std::string::npos)
                break;
            i = close + 1;
            continue;
        }
        utf8proc_int32_t cp = -1;
        const utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                                    utf8proc_ssize_t(text.size() - i), &cp);
        if (n <= 0)
            return 0;
        if (utf8proc_category(cp) >= UTF8PROC_CATEGORY_LU && utf8proc_category(cp) <= UTF8PROC_CATEGORY_LO)
            return cp;
        i += size_t(n);
    }
    return 0;
}

// The options of the events a person answers in the dialog, in each
// language the game ships: every option starts with a capital (a letter
// that has one), every row's text is set in one font size and reads at
// 4.5 : 1 or more on its button, whatever colours it names. The civil
// life's options are saved as event_options_<language>.png, the warfare's
// as event_options_warfare_<language>.png.
class EventOptionLanguages : public TurnDialogPixels, public ::testing::WithParamInterface<const char*> {};

TEST_P(EventOptionLanguages, EveryOptionStartsWithACapitalInOneFontSize) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string language = GetParam();
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->SetAndSaveLanguage(language.c_str());
    VURN::PlayerImage& image = *seats[0]->GetPlayerImage();
    for (const char* id : {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION", "WARRIORS"}) {
        VURN::Civil* card = loader->TouchCertainCivil(id);
        VURN::TechSlot* slot = image.GetTechSlotForTech(card);
        if (!slot || !slot->developed)
            image.DevelopTech(card);
    }
    image.AddCivilToHand(loader->TouchCertainCivil("IRRIGATION"), false, -1);
    image.AddCivilToHand(loader->TouchCertainCivil("MONARCHY"), false, -1);
    image.freeWorkers = 2;
    image.resources = 6;
    image.food = 6;
    image.sciencePoints = 6;
    for (const char* event : {"DEVELOPMENT_OF_CIVIL_LIFE", "DEVELOPMENT_OF_RELIGION", "DEVELOPMENT_OF_WARFARE",
                              "DEVELOPMENT_OF_MARKETS", "RAIDERS", "FORAY"}) {
        SCOPED_TRACE(event);
        Ptr<VURN::UnresolvedAction> action(
            new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision, loader->TouchCertainMilitary(event)));
        image.AddUnresolvedActionToFront(action.get());
        image.CreateEventChoices(nullptr, true);
        Ptr<VURN::EventChoiceDialog> dialog(new VURN::EventChoiceDialog(action.get(), seats[0].get(), scene.get()));
        scene->GetRootArea()->Add(dialog);
        dialog->Show();
        if (std::string(event) == "DEVELOPMENT_OF_CIVIL_LIFE")
            Save(("event_options_" + language + ".png").c_str());
        else if (std::string(event) == "DEVELOPMENT_OF_WARFARE")
            Save(("event_options_warfare_" + language + ".png").c_str());
        else
            Frames(60);
        ASSERT_FALSE(dialog->GetChoiceButtons().empty());
        ASSERT_NE(nullptr, dialog->GetChoiceList());
        const TextLegibility::Box view = TextLegibility::WorldBox(*dialog->GetChoiceList());
        std::set<int> sizes;
        for (const auto& button : dialog->GetChoiceButtons()) {
            QOR::BMLabel* text = button->GetTextLabel();
            ASSERT_TRUE(text);
            const std::string shown = text->GetText() ? text->GetText() : "";
            const int32_t letter = FirstLetterOf(shown);
            EXPECT_TRUE(letter == 0 || utf8proc_toupper(letter) == letter) << "starts in lower case: " << shown;
            sizes.insert(text->GetFontSize2Scale());
            // Every option wholly in the list's view reads on its button, the
            // names of cards in their kind's colour too; a disabled one is
            // dimmer, its words still read.
            const TextLegibility::Box row = TextLegibility::WorldBox(*button);
            if (!TextLegibility::Inside(row, view))
                continue;
            if (button->GetState() != VURN::Button::Disabled) {
                for (const std::string& fault : TextLegibility::Faults(*button, row))
                    ADD_FAILURE() << fault;
                continue;
            }
            const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(*text);
            EXPECT_GE(TextLegibility::Contrast(
                          TextLegibility::WorldBox(*text, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1)),
                      TextLegibility::kLeastContrast)
                << "disabled: " << shown;
        }
        EXPECT_EQ(1u, sizes.size()) << "the rows' texts are set in " << sizes.size() << " font sizes";
        dialog->RemoveFromParent();
        image.RemoveUnresolvedAction(action.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EventOptionLanguages, ::testing::Values("EN", "CS", "DE", "ES", "ZH", "KO"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
