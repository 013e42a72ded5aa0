// The create dialog and the session detail drawn for real (OpenGL through
// Mesa under SDL's offscreen driver) in a 1280 x 720 window over the
// game's lobby; the frames are saved beside the test program for a person
// to look at.
#include "CreateSessionWorld.h"

#include "BraskRenderer.h"
#include "LobbyFrameWorld.h"
#include "QORBMLabel.h"
#include "QORUIInputBox.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNAvatar.h"
#include "VURNDataLoader.h"
#include "VURNRangeSelectionDialog.h"
#include "VURNSettingsButton.h"

#include <string>

namespace {

constexpr int kPixelWidth = 1280;
constexpr int kPixelHeight = 720;
// Handed to DrawWindow and then to Drawn as the plain colour, so points still magenta count as not
// drawn.
const CIwColour kMagenta{255, 0, 255, 255};

// Adds a real window and renderer to the dialog's world. The tests let frames pass, draw once, and
// then read points of that drawing.
class CreateSessionPixels : public CreateSessionTest::World {
protected:
    // The order matters: the window with its OpenGL context comes first, then the game, then the
    // renderer that draws into that context, and last the resources and cards.
    void SetUp() override {
        frame.Open(kPixelWidth, kPixelHeight);
        // A fatal failure inside Open returns from Open alone, so it has to be asked for here
        // before anything builds on the window.
        if (HasFatalFailure())
            return;
        CreateSessionTest::World::SetUp();
        UseSurface(kPixelWidth, kPixelHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards")) << loader->GetLoadError();
    }
    // Undoes SetUp backwards: the renderer is let go while its OpenGL context still exists, and
    // the window closes last.
    void TearDown() override {
        renderer = nullptr;
        CreateSessionTest::World::TearDown();
        frame.Close();
    }
    // Draws the current state before saving it. Drawn reads points without drawing, so a test
    // calls this first, and again after each change it wants to measure.
    void DrawAndSave(const char* name) {
        ScenePixels::DrawWindow(*game, *renderer, kMagenta, kPixelWidth, kPixelHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kPixelWidth, kPixelHeight, true);
    }
    // Points of a component, on a grid, that differ from the plain colour.
    int Drawn(QOR::Component& c, const CIwColour& plain) const {
        // The grid is 9 by 9 at tenths of the width and height, which keeps off the edges and
        // makes 81 the highest result. A test that asks for more than 60 thus wants about three
        // quarters of the component covered.
        int count = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j) {
                const CIwFVec2 p = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth() * i / 10, c.GetHeight() * j / 10));
                const ScenePixels::Pixel px = ScenePixels::AtWindow(*game, p.x, p.y, kPixelHeight);
                // The three channel differences are added up and must pass 40: against magenta, a
                // point of 255, 20, 235 differs by 20 + 20 = 40 and is not counted yet.
                count += std::abs(px[0] - plain.r) + std::abs(px[1] - plain.g) + std::abs(px[2] - plain.b) > 40;
            }
        return count;
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

TEST_F(CreateSessionPixels, TheCreateDialogWithItsSpeedListAndTheAIWindow) {
    // The frames are read back through OpenGL, so another back end must stop the test here.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // Rank 12 is above the limit of 10, so the list opened below starts with the fastest speed.
    VURN::CreateVURNSessionDialog& dialog = OpenDialog(12);
    Frames(30, 20);
    DrawAndSave("create_dialog_1100x500.png");
    EXPECT_GT(Drawn(*dialog.GetSlotsBackground(), kMagenta), 60) << "the seats' strip";
    EXPECT_GT(Drawn(*dialog.GetSeatDropdown(0)->GetPreview(), kMagenta), 40) << "my own portrait";
    {
        // The create button overlaps the seats' lower edge and is drawn over
        // it: its top differs from the strip just beside it.
        QOR::Component& button = *dialog.GetSubmitButton();
        // Two points at the same height, 15 below the button's top: one a tenth of the way in from
        // its left edge, the other 40 to the left of it, outside the button.
        const CIwFVec2 on = button.GetWorldPosCenter2(CIwFVec2(button.GetWidth() * 0.1f, 15));
        const CIwFVec2 beside = button.GetWorldPosCenter2(CIwFVec2(-40, 15));
        const ScenePixels::Pixel a = ScenePixels::AtWindow(*game, on.x, on.y, kPixelHeight);
        const ScenePixels::Pixel b = ScenePixels::AtWindow(*game, beside.x, beside.y, kPixelHeight);
        EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 40)
            << "button top " << int(a[0]) << "," << int(a[1]) << "," << int(a[2]) << " beside " << int(b[0]) << ","
            << int(b[1]) << "," << int(b[2]);
    }

    TapOn(dialog.GetSpeedDropdown());
    Frames(30, 20);
    ASSERT_TRUE(dialog.GetSpeedDropdown()->IsOpened());
    DrawAndSave("create_dialog_speed_list.png");
    QOR::Component* fastest = Row(dialog.GetSpeedDropdown()->GetList(), 0);
    ASSERT_NE(nullptr, fastest);
    // Measured against black instead of magenta: the list lies over the dialog, so a point that is
    // not magenta would say nothing about the card itself.
    EXPECT_GT(Drawn(*fastest, CIwColour{0, 0, 0, 255}), 40) << "the first speed's card";
    // Puts the list away before the next taps go to a seat's list.
    PressBack();

    Choose(dialog.GetSeatDropdown(3), 3);
    Frames(30, 20);
    ASSERT_TRUE(dialog.GetAIWindow()->IsShown());
    DrawAndSave("create_dialog_ai_window.png");
    for (int i = 0; i < VURN::CreateVURNSessionDialog::AISelectionWindow::kAvatars; ++i)
        EXPECT_GT(Drawn(*dialog.GetAIWindow()->GetAvatar(i), kMagenta), 30) << "avatar " << i;
}

// Rows of the detail follow the slots, not the order of the users, and the sample keeps the two
// apart: user 1001 is first among the users but sits in slot 1, behind user 11 in slot 0.
TEST_F(CreateSessionPixels, TheDetailOfARunningGameWithTwoLeadersAndAResignedPlayer) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string running =
        "{sessionID: 61, sessionName: 'Evening League', ownerID: 11, maxPlayers: 4, state: 1,"
        " users: [{userID: 1001, login: me, color: red}, {userID: 11, login: bob, color: blue},"
        "         {userID: 12, login: cid, color: green}, {userID: 13, login: dee, color: yellow}],"
        " slots: [{id: 0, name: a, user_id: 11}, {id: 1, name: b, user_id: 1001}, {id: 2, name: c, user_id: 12},"
        "         {id: 3, name: d, user_id: 13}],"
        " settings: {rules_events: boardgame, card_set: rebalanced, speed: asyncStandard, resigned: '[13]',"
        "            leaders: '{\"11\": \"SAVETTE_OF_VELLOR\", \"1001\": \"WELMAR_TEMRIC\"}'}}";
    ReceiveLists("", running);
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists("", running);
    Frames(10);
    QOR::Component* row = Row(scene.GetRunningList(), 0);
    ASSERT_NE(nullptr, row);
    const CIwFVec2 at = row->GetWorldPos2(CIwFVec2(15, row->GetHeight() / 2));
    Tap(at.x, at.y);
    Frames(30, 20);
    auto* detail = dynamic_cast<VURN::VURNSessionDetail*>(scene.GetSessionDetail());
    ASSERT_NE(nullptr, detail);
    DrawAndSave("session_detail_running.png");

    ASSERT_EQ(4u, detail->GetRowCount());
    // Leaders are looked up by user id: row 0 is slot 0, held by user 11, whose entry names
    // SAVETTE_OF_VELLOR; row 1 is user 1001 with WELMAR_TEMRIC.
    auto& bob = static_cast<VURN::Avatar&>(*detail->GetSeatAvatar(0));
    auto& mine = static_cast<VURN::Avatar&>(*detail->GetSeatAvatar(1));
    EXPECT_EQ("avatars/common/SAVETTE_OF_VELLOR.png", std::string(bob.GetAvatarFile().c_str()));
    EXPECT_EQ("avatars/common/WELMAR_TEMRIC.png", std::string(mine.GetAvatarFile().c_str()));
    // Row 3 is user 13, the one id in the resigned list; a resigned player's portrait has an alpha
    // of 127, about half of 255.
    EXPECT_EQ(127, detail->GetSeatAvatar(3)->GetColor().a) << "dee resigned";
    for (VURN::SettingsButton* button : {detail->GetRulesButton(), detail->GetCardSetButton(), detail->GetSpeedButton()})
        EXPECT_GT(Drawn(*button, kMagenta), 40);
    EXPECT_GT(Drawn(*detail->GetSlotsBackground(), kMagenta), 60);
}

// The default name carries the login; a long one stays inside its field
// and clear of the clear button, and the create button's caption inside
// its frame (measured with the fonts loaded).
TEST_F(CreateSessionPixels, ALongLoginInTheDefaultNameStaysInsideItsField) {
    // Changed before the dialog opens, because the default name is made from the login.
    me->login = "a-rather-long-login-of-forty";
    VURN::CreateVURNSessionDialog& dialog = OpenDialog();
    Frames(5, 20);
    QOR::UIInputBox* name = dialog.GetNameInput();
    // Makes sure the long login really is in the field; a shorter name would pass the width check
    // without testing anything.
    ASSERT_NE(std::string::npos, std::string(name->GetText().c_str()).find("a-rather-long-login-of-forty"));
    // The input box and the button are both text areas, so one loop measures them through their
    // common base.
    for (QOR::UITextArea* field : {static_cast<QOR::UITextArea*>(name),
                                   static_cast<QOR::UITextArea*>(dialog.GetSubmitButton())}) {
        QOR::BMLabel* label = field->GetTextLabel();
        // An unmeasured text has width 0 and would fit into every field, so the measure is checked
        // before the comparison.
        ASSERT_GT(label->GetTextWidth(), 0) << "measured";
        EXPECT_LE(label->GetTextWidth(), label->GetWidth() + 1) << field->GetText().c_str();
    }
}

// The range dialog as the create dialog would show it: its sentence and the
// player's value are as high as their lines, and the OK button follows them.
TEST_F(CreateSessionPixels, TheRangeDialogsTextsAreAsHighAsTheirLines) {
    Brask::Ptr<VURN::RangeSelectionDialog> range(new VURN::RangeSelectionDialog(
        "rank_select_title", "rank_select_from", "rank_select_to", "rank_select_any", "rank_select_player_info",
        "rank_select_desc_any", "rank_select_desc_higher", "rank_select_desc_lower", "rank_select_desc_range", 0, 50,
        12));
    range->SetUnmovableAndCentered();
    range->SetSize(1300, 400);
    range->SetBackdrop(0, 0, 0, 120, true);
    // Placed straight into the scene's root, so no create dialog is needed around it.
    scene->GetRootArea()->Add(Brask::RefCountedPtr<QOR::Component>(range.get()));
    range->OpenWindow(false);
    Frames(10, 20);
    DrawAndSave("range_dialog.png");
    QOR::UITextArea& description = *range->GetDescriptionText();
    QOR::UITextArea& info = *range->GetPlayerInfoText();
    for (QOR::UITextArea* text : {&description, &info}) {
        SCOPED_TRACE(text->GetText().c_str());
        const float lines = text->GetTextLabel()->GetTextHeight();
        // Guards the comparison below, which two heights of 0 would also satisfy.
        ASSERT_GT(lines, 0) << "measured";
        EXPECT_NEAR(lines, text->GetHeight(), 0.5f) << "as high as its text";
    }
    QOR::Component& fromArea = *range->GetFromSelect()->GetParent();
    EXPECT_FLOAT_EQ(fromArea.GetY() + fromArea.GetHeight() + 50, description.GetY());
    // Adds up the column from the top, with gaps of 50, 20 and 50. If the selectors end at 200,
    // the description starts at 250; with a description 60 high and an info text 30 high, the info
    // ends at 250 + 60 + 20 + 30 = 360 and the button belongs at 410. Text that grows must
    // therefore push the button down.
    const float infoBottom = description.GetY() + description.GetHeight() + 20 + info.GetHeight();
    EXPECT_NEAR(infoBottom + 50, range->GetSubmitButton()->GetY(), 0.5f);
    // Takes the dialog out of the scene before the world is torn down; the local pointer still
    // holds it until the test returns.
    range->RemoveFromParent();
}

} // namespace

namespace {

// Runs once per language, given as the test's parameter. DrawAndSave here takes a bare name,
// without the file ending that the one in CreateSessionPixels needs.
class OneLiveGamePixels : public GameLobbyTest::LobbyFrameWorld<CreateSessionTest::World> {
protected:
    // The shown label with this text, legible inside `frame`.
    void ExpectLegible(QOR::Component& root, const std::string& text, const TextLegibility::Box& within) {
        // Matches are counted besides being judged, since a line that is not shown at all would
        // have no faults to report. Faults do not end the test, so one run lists them all.
        int found = 0;
        TextLegibility::ForEachShownText(root, nullptr, [&](QOR::BMLabel& label, const auto&, const auto&) {
            if (text != label.GetText())
                return;
            ++found;
            for (const std::string& fault : TextLegibility::Faults(label, within))
                ADD_FAILURE() << fault;
        });
        EXPECT_EQ(1, found) << "\"" << text << "\" shown";
    }

};

// The line that says why a live game offers no Join, and the same line in
// the create dialog with a live speed chosen, read inside their seat
// strips. Saved as one_live_game_detail_<language>.png and
// one_live_game_create_<language>.png.
TEST_P(OneLiveGamePixels, TheLineSayingWhyReadsInTheDetailAndTheCreateDialog) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string why = LobbyText("one_live_game_at_a_time");
    // The player sits in live game 90 and opens the detail of game 91, which is what brings up the
    // line instead of Join.
    VURN::VURNSessionDetail* detail = OpenListedDetail(AnnsGame(91, true), MyLiveGame(90), 91);
    ASSERT_NE(nullptr, detail);
    DrawAndSave("one_live_game_detail");
    ExpectLegible(*detail, why, TextLegibility::WorldBox(*detail->GetSlotsBackground()));

    TapOn(lobby->GetNewGameButton());
    Frames(10);
    auto* dialog = dynamic_cast<VURN::CreateVURNSessionDialog*>(lobby->GetCreateDialog());
    ASSERT_NE(nullptr, dialog);
    // Entry 0 is a live speed whether or not the player's rank adds the fastest one.
    Choose(dialog->GetSpeedDropdown(), 0);
    DrawAndSave("one_live_game_create");
    ExpectLegible(*dialog, why, TextLegibility::WorldBox(*dialog->GetSlotsBackground()));
    // The button stands clear of the line, below it.
    const TextLegibility::Box button = TextLegibility::WorldBox(*dialog->GetSubmitButton());
    // Heights grow downwards, so the button's top must lie at or below the line's bottom, with 1
    // allowed for rounding: a line ending at 500 lets the button start at 499.
    EXPECT_GE(button.y0, TextLegibility::WorldBox(*dialog->GetOneLiveGameNote()).y1 - 1);
}

// The language becomes the end of each test's name, so a failure shows which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Languages, OneLiveGamePixels, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
