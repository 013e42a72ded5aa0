// The player notices: the resignation and the dictator's tribute stack the
// player's avatar, the title, the log and OK without a frame; the dictator's
// rule at the start of its turn opens its notice with what it took, and a
// run without a screen goes on without one.
#include "TurnFlowWorld.h"

#include "QORBMLabel.h"
#include "VURNAvatar.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerResignedDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTheDictatorDialog.h"

#include <memory>
#include <string>

namespace {

class PlayerNotice : public TurnFlowTest::TurnFlowWorld {
protected:
    static std::string Text(const VURN::PlayerNoticeDialog& dialog) {
        std::string text;
        for (const auto& child : dialog.GetTextBox()->GetChildren())
            if (auto* label = dynamic_cast<QOR::BMLabel*>(child.get()))
                text += label->GetText();
        return text;
    }
    // Avatar, title bar, text and OK from the top, 30 apart, the bar
    // reaching 150 up into the avatar; the dialog as high as the four less 90.
    static void ExpectStacked(const VURN::PlayerNoticeDialog& dialog) {
        const VURN::Avatar& avatar = *dialog.GetAvatar();
        const QOR::Area& bar = *dialog.GetTitleBar();
        const QOR::Area& text = *dialog.GetTextBox();
        const QOR::Component& ok = *dialog.GetOkButton();
        EXPECT_FLOAT_EQ(avatar.GetX() + avatar.GetWidth() / 2, dialog.GetWidth() / 2);
        EXPECT_FLOAT_EQ(bar.GetY(), avatar.GetBottom() - 150);
        EXPECT_FLOAT_EQ(text.GetY(), bar.GetBottom() + 30);
        EXPECT_FLOAT_EQ(text.GetX() + text.GetWidth() / 2, dialog.GetWidth() / 2);
        EXPECT_FLOAT_EQ(ok.GetY(), text.GetBottom() + 30 + ok.GetHeight() / 2);
        EXPECT_FLOAT_EQ(dialog.GetWidth(), 1400);
        EXPECT_FLOAT_EQ(dialog.GetHeight(),
                        avatar.GetHeight() + bar.GetHeight() + text.GetHeight() + ok.GetHeight() - 90);
        EXPECT_TRUE(avatar.IsBig());
        EXPECT_TRUE(ok.IsVisible());
        EXPECT_TRUE(bar.IsVisible());
    }
};

TEST_F(PlayerNotice, ResignationAndDictatorShareTheLayoutAndDifferInTheTitle) {
    Start({.seats = 2, .seed = 76});
    texts->SetText("log-player-resigned", "[P] left the game.");
    texts->SetText("scenario-dictator-effect", "The dictator [P] rules.");
    VURN::Player* ann = session->GetVURNPlayer(0);
    ann->SetName("<b>Ann</b>");
    const std::string log = "Line one<br/>Line two";
    const std::unique_ptr<VURN::PlayerNoticeDialog> notices[] = {
        std::make_unique<VURN::PlayerResignedDialog>(ann, log.c_str()),
        std::make_unique<VURN::TheDictatorDialog>(ann, log.c_str())};
    const char* titles[] = {"left the game.", "The dictator "};
    for (int i = 0; i < 2; ++i) {
        const VURN::PlayerNoticeDialog& dialog = *notices[i];
        SCOPED_TRACE(dialog.GetQORClassName());
        EXPECT_TRUE(dialog.Is(VURN::BasicInfoDialog::CLASS_NAME));
        const std::string title = dialog.GetTitle().c_str();
        EXPECT_NE(std::string::npos, title.find(titles[i])) << title;
        EXPECT_EQ(std::string::npos, title.find("<b>")) << "a name never joins the markup";
        EXPECT_NE(std::string::npos, Text(dialog).find("Line two"));
        ExpectStacked(dialog);
    }
}

TEST_F(PlayerNotice, TheDictatorsRuleOpensItsNoticeWithWhatItTookOnlyOnAScreen) {
    Start({.seats = 2, .seed = 76});
    texts->SetText("scenario-dictator-weaker", "[P] is weaker by [n].");
    texts->SetText("scenario-dictator-effect", "The dictator [P] rules.");
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    VURN::Player* ann = session->GetTurnPlayer();
    ASSERT_NE(nullptr, ann);
    VURN::PlayerImage& dictator = *ann->GetPlayerImage();
    VURN::PlayerImage& weaker = *session->GetNextPlayer(ann)->GetPlayerImage();
    dictator.leader = loader->TouchCertainCivil("DICTATOR");
    dictator.strengthRating = 5;
    weaker.strengthRating = 3;

    // Without a screen the rule applies and the turn goes straight on.
    const QOR::State* before = session->GetCurrentState().get();
    session->EvaluateDictator();
    EXPECT_EQ(before, session->GetCurrentState().get());

    game->SetHeadless(false);
    session->EvaluateDictator();
    auto* waiting = Current<VURN::GameSession::ShowInfoDialogState>();
    ASSERT_NE(nullptr, waiting);
    auto* dialog = dynamic_cast<VURN::TheDictatorDialog*>(waiting->GetDialog());
    ASSERT_NE(nullptr, dialog);
    const std::string text = Text(*dialog);
    EXPECT_NE(std::string::npos, text.find("is weaker by 2.")) << text;
    const std::string title = dialog->GetTitle().c_str();
    EXPECT_NE(std::string::npos, title.find(ann->GetName().c_str())) << "the dictator's own notice: " << title;
    game->SetHeadless(true);
}

} // namespace
