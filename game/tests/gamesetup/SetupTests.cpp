// The new-game set-up driven as a person drives it: taps on seats, on the
// player window's type buttons, OK and the start button, typing into the
// name field; settings files under the profile's folder.
#include "SetupWorld.h"

#include "VURNCustomGameStat.h"
#include "VURNStatsUploader.h"

#include "BraskConfigLoader.h"
#include "RecordingAnalytics.h"
#include "VURNAvatar.h"
#include "VURNGameScene.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayer.h"
#include "s3eFile.h"

#include <gtest/gtest.h>

using Brask::Ptr;
using namespace SetupTest;

namespace {

// Adds nothing to SetupWorld; the name groups the tests of the set-up itself, while StartGame
// below adds what is needed to run on into a game.
class Setup : public SetupWorld {};

TEST_F(Setup, TheFirstGameAgainstTheComputerSeatsTheTrainingComputerAndShowsTheNoticeOnce) {
    // No settings file has been written yet, so the set-up makes up its first seats itself: the
    // profile's player on seat 1 and the training computer on seat 2.
    Show(VURN::SVSCustomGame);
    VURN::MenuPlayerSlot& second = SeatOf(2);
    EXPECT_FALSE(second.IsEmpty());
    EXPECT_TRUE(second.isAIA);
    EXPECT_EQ("avatars/ai/aif3.png", PictureOf(second)) << "the other gender than the profile's";
    EXPECT_EQ(Brask::COLOR_YELLOW, second.GetAvatarColor()) << "the profile has green";
    EXPECT_EQ("Yellow Player", NameOf(second));
    EXPECT_EQ(Brask::GENDER_FEMALE, second.gender);
    EXPECT_EQ(Brask::COLOR_GREEN, SeatOf(1).GetAvatarColor());
    EXPECT_EQ("Ann", NameOf(SeatOf(1)));
    EXPECT_TRUE(SeatOf(3).IsEmpty());
    EXPECT_TRUE(SeatOf(4).IsEmpty());
    EXPECT_FALSE(setup->GetHotseatTypeDropdown()->IsVisible());
    // With the hand-over choice hidden, the rules dropdown stands in the middle, at half the
    // content's width.
    EXPECT_FLOAT_EQ(setup->GetContentArea()->GetWidth() * 0.5f, setup->GetRulesDropdown()->GetX());

    VURN::ConfirmDialog* notice = setup->GetTrainingInfoDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsVisible());
    TapOn(*notice->GetYesButton());
    EXPECT_FALSE(notice->IsVisible()) << "OK hides the notice";

    // Closing with the close button saves, so the next opening reads the file.
    TapOn(*setup->GetWindow()->GetCloseBtn());
    EXPECT_EQ(VURN::SVSHidden, setup->GetVizStyle());
    Show(VURN::SVSCustomGame);
    EXPECT_FALSE(setup->GetTrainingInfoDialog()->IsVisible()) << "the notice shows on the first set-up only";
    // Seat 2 holds the same computer as before, this time taken from the saved record instead of
    // the first-time seating.
    EXPECT_TRUE(SeatOf(2).isAIA);
    EXPECT_EQ(Brask::COLOR_YELLOW, SeatOf(2).GetAvatarColor());
}

TEST_F(Setup, TheFirstPassAndPlayGameSeatsTwoPeople) {
    Show(VURN::SVSPassAndPlay);
    EXPECT_EQ("Ann", NameOf(SeatOf(1)));
    VURN::MenuPlayerSlot& second = SeatOf(2);
    EXPECT_FALSE(second.IsEmpty());
    // Level -1 means no computer plays the seat, so the second player is a person.
    EXPECT_EQ(-1, second.GetLevelAI());
    EXPECT_EQ(Brask::GENDER_FEMALE, second.gender);
    EXPECT_EQ("avatars/user/female1.png", PictureOf(second));
    EXPECT_TRUE(SeatOf(3).IsEmpty() && SeatOf(4).IsEmpty());
    EXPECT_EQ(0, Selected(setup->GetRulesDropdown())) << "digital rules";
    EXPECT_EQ(0, Selected(setup->GetHotseatTypeDropdown())) << "plain hand-over";
    // Item 1 and not item 0 is the starting card set; an unknown card set in a file falls back to
    // the same item.
    EXPECT_EQ(1, Selected(setup->GetCardSetDropdown())) << "rebalanced cards";
    EXPECT_TRUE(setup->GetHotseatTypeDropdown()->IsVisible());
    EXPECT_EQ(VURN::Button::Normal, setup->GetStartButton()->GetState()) << "two seats may start";
}

// Seat 1 of a first set-up shows the profile as it is, with the picture it
// chose, in both kinds; the picture goes into the record the game starts
// from. After a file, a game against the computer resets seat 1's picture
// from the profile's gender.
TEST_F(Setup, SeatOneOfAFirstSetUpShowsTheProfilesChosenPicture) {
    // The saved flag decides whether a settings file is written before the set-up opens; shown is
    // the picture expected both on seat 1 and in the record.
    struct Case {
        const char* kind;
        VURN::SettingVisualizationStyle style;
        const char* file;
        bool saved;
        const char* shown;
    };
    const Case cases[] = {
        {"pass-and-play, first", VURN::SVSPassAndPlay, VURN::MenuGameSetting::PAP_SAVE, false,
         "avatars/user/female7.png"},
        {"against the computer, first", VURN::SVSCustomGame, VURN::MenuGameSetting::CUSTOM_SAVE, false,
         "avatars/user/female7.png"},
        {"against the computer, after a file", VURN::SVSCustomGame, VURN::MenuGameSetting::CUSTOM_SAVE, true,
         "avatars/user/male1.png"},
    };
    for (const Case& c : cases) {
        // Hiding the set-up first makes the Show below open it anew, from the files as this case
        // leaves them.
        setup->SetVizStyle(VURN::SVSHidden);
        // The second and third case share one file name, so each case starts by removing what may
        // be there. Settings are stored under the name with .v2 added.
        s3eFileDelete((SettingsPath(c.file) + ".v2").c_str());
        profile->avatar = "avatars/user/female7.png";
        // Both the file and the profile hold female7.png for seat 1, yet male1.png is expected:
        // the picture can then come only from the profile's gender, not from either stored path.
        if (c.saved)
            WriteSettings(c.file,
                          {{"Ann", 1, Brask::COLOR_GREEN, -1, Brask::GENDER_MALE, "avatars/user/female7.png"},
                           {"", 2, Brask::COLOR_YELLOW, 3, Brask::GENDER_FEMALE, "avatars/ai/aif3.png", true}},
                          VURN::GameSession::GTSinglePlayer);
        Show(c.style);
        EXPECT_EQ("Ann", NameOf(SeatOf(1))) << c.kind;
        EXPECT_EQ(c.shown, PictureOf(SeatOf(1))) << c.kind;
        // The first entry of the record belongs to seat 1, so it has to name the same picture as
        // the seat on the screen.
        Brask::Ptr<VURN::SessionConfig> record = setup->GetSessionConfig();
        ASSERT_TRUE(record && !record->configPlayers.empty()) << c.kind;
        EXPECT_STREQ(c.shown, record->configPlayers[0]->avatarPath.c_str()) << c.kind << ": the game's record";
    }
}

TEST_F(Setup, SavedChoicesSelectTheirItems) {
    struct Case {
        // The first three fields are what the file stores, the last three the list positions that
        // must come out selected.
        int hotseatType, cardSet;
        bool digital;
        int handOver, cards, rules;
    } cases[] = {
        {2, 1, true, 2, 1, 0},  // tabletop is shown, though it cannot be picked in the list
        {1, 0, false, 1, 0, 1},
        {5, 3, true, 0, 3, 0},  // an unknown hand-over type is plain
        {0, 4, true, 0, 1, 0},  // a fifth card set is the rebalanced one
    };
    // The two fallbacks differ: hand-over type 5 selects item 0, while card set 4 selects item 1.
    // The rules run the other way round from their flag, as digital true is item 0 and false is
    // item 1.
    for (const Case& c : cases) {
        WriteSettings(VURN::MenuGameSetting::PAP_SAVE, {{"Bo", 1, Brask::COLOR_RED}, {"Cy", 2, Brask::COLOR_BLUE}},
                      VURN::GameSession::GTHotSeat, c.hotseatType, c.cardSet, c.digital);
        Show(VURN::SVSPassAndPlay);
        EXPECT_EQ(c.handOver, Selected(setup->GetHotseatTypeDropdown())) << "hotseatType " << c.hotseatType;
        EXPECT_EQ(c.cards, Selected(setup->GetCardSetDropdown())) << "cardSet " << c.cardSet;
        EXPECT_EQ(c.rules, Selected(setup->GetRulesDropdown())) << "digital " << c.digital;
        setup->SetVizStyle(VURN::SVSHidden);
    }
}

// A settings file that is there but cannot be read is applied as the empty
// record it yields: no seat from it (against the computer seat 1 is still
// the local player, with no training notice), the board-game rules, the
// original cards and the plain hand-over; the log says so.
TEST_F(Setup, AnUnreadableSettingsFileAppliesAnEmptyRecordAndALogLine) {
    struct Case {
        VURN::SettingVisualizationStyle style;
        const char* file;
        bool firstSeatFilled;
    } const cases[] = {
        {VURN::SVSPassAndPlay, VURN::MenuGameSetting::PAP_SAVE, false},
        {VURN::SVSCustomGame, VURN::MenuGameSetting::CUSTOM_SAVE, true},
    };
    // The folder has to be there before the file can be opened for writing, since nothing has been
    // saved in this profile yet.
    s3eFileMakeDirectory(SettingsPath("settings").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The log is shared by both cases; without clearing it, the first case's line could stand
        // in for one the second never wrote.
        gErrors.clear();
        const std::string path = SettingsPath(c.file) + ".v2";
        s3eFile* file = s3eFileOpen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const char garbage[] = "not a configuration at all";
        // sizeof counts the closing zero as well, so 27 bytes are written for 26 characters.
        s3eFileWrite(garbage, 1, sizeof garbage, file);
        s3eFileClose(file);
        // The file must count as present, or the case would test a first set-up instead of an
        // unreadable file. The lookup takes the name without .v2, unlike the path written above.
        ASSERT_TRUE(Brask::ConfigLoader::FileExist(SettingsPath(c.file).c_str(), "yaml"));

        Show(c.style);
        EXPECT_EQ(!c.firstSeatFilled, SeatOf(1).IsEmpty());
        if (c.firstSeatFilled) {
            EXPECT_EQ("Ann", NameOf(SeatOf(1)));
        }
        // Seat 2 stays empty against the computer too: the training computer is seated only when
        // there is no file at all.
        for (int number = 2; number <= 4; ++number)
            EXPECT_TRUE(SeatOf(number).IsEmpty()) << "seat " << number;
        // The dialog may not have been made at all, so a null pointer counts as no notice.
        EXPECT_TRUE(setup->GetTrainingInfoDialog() == nullptr || !setup->GetTrainingInfoDialog()->IsVisible())
            << "no training notice";
        // These selections tell an unreadable file from a missing one: a first set-up selects
        // rules 0 and card set 1, the empty record gives rules 1 and card set 0.
        EXPECT_EQ(1, Selected(setup->GetRulesDropdown())) << "board-game rules";
        EXPECT_EQ(0, Selected(setup->GetCardSetDropdown())) << "original cards";
        EXPECT_EQ(0, Selected(setup->GetHotseatTypeDropdown())) << "plain hand-over";
        // Other errors may be logged as well, so any line holding the file's name followed by the
        // message is enough.
        bool logged = false;
        for (const std::string& line : gErrors)
            logged = logged || line.find(std::string(c.file) + " cannot be read") != std::string::npos;
        EXPECT_TRUE(logged);
        setup->SetVizStyle(VURN::SVSHidden);
    }
}

TEST_F(Setup, APicturePathLeavingThePictureFoldersGivesTheDefaultPicture) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"avatars/common/08.png", "avatars/common/08.png"},
        {"../secret.png", "avatars/user/female1.png"},
        {"avatars/../../secret.png", "avatars/user/female1.png"},
        {"/etc/secret.png", "avatars/user/female1.png"},
        {"raw:///etc/secret.png", "avatars/user/female1.png"},
        {"C:secret.png", "avatars/user/female1.png"},
        {"avatars\\common\\08.png", "avatars/user/female1.png"},
    };
    for (const Case& c : cases) {
        // The female gender decides the replacement: each refused path ends in female1.png, the
        // same picture a first pass-and-play game gives its second, female player.
        Seat second{"Bo", 2, Brask::COLOR_RED, -1, Brask::GENDER_FEMALE, c.stored};
        WriteSettings(VURN::MenuGameSetting::PAP_SAVE, {{"Ann", 1, Brask::COLOR_GREEN}, second},
                      VURN::GameSession::GTHotSeat);
        Show(VURN::SVSPassAndPlay);
        EXPECT_EQ(c.shown, PictureOf(SeatOf(2))) << c.stored;
        // Only the picture is replaced; the rest of the seat's entry still applies.
        EXPECT_EQ("Bo", NameOf(SeatOf(2))) << c.stored;
        setup->SetVizStyle(VURN::SVSHidden);
    }
}

TEST_F(Setup, AnEmptySeatGetsTheComputerLevelPickedForIt) {
    Show(VURN::SVSCustomGame);
    // A first set-up opens with the notice showing, so it is dismissed before a seat is tapped.
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    VURN::MenuPlayerSettingView& view = Open(3);
    EXPECT_EQ(view.GetTrainingAIButton(), view.GetSelectedButton()) << "an empty seat offers the training computer";
    EXPECT_FALSE(view.GetHumanButton()->IsVisible()) << "no person in a game against the computer";
    TapOn(*view.GetAiLevel1Button());
    EXPECT_EQ(view.GetAiLevel1Button(), view.GetSelectedButton());
    // OK hands the window's selection to the seat and closes the window; the seat is read only
    // after that.
    TapOn(*view.GetOkButton());
    EXPECT_FALSE(view.IsActive());
    VURN::MenuPlayerSlot& third = SeatOf(3);
    EXPECT_TRUE(third.IsVisible());
    EXPECT_FALSE(third.IsEmpty());
    EXPECT_TRUE(third.isAI1);
    // Exactly one of the four computer flags may be set, so the other three are checked together.
    EXPECT_FALSE(third.isAIA || third.isAI0 || third.isAI2);
    EXPECT_EQ("avatars/ai/ai1.png", PictureOf(third)) << "a male computer";
    // Free colours are handed out in a fixed order beginning green, yellow, red. Seat 1 has green
    // and seat 2 yellow, so seat 3 gets red and the default name that goes with it.
    EXPECT_EQ(Brask::COLOR_RED, third.GetAvatarColor()) << "green and yellow are taken";
    EXPECT_EQ("Red Player", NameOf(third));
}

// A computer's seat shows its level as the level buttons mark it; a
// person's seat and an empty one show none.
TEST_F(Setup, AComputerSeatShowsItsLevelMark) {
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    auto shownMark = [](VURN::MenuPlayerSlot& seat) -> std::string {
        QOR::Area* badge = seat.GetLevelBadge();
        // Badge, seat and label are tested from left to right, so a seat without a badge gives an
        // empty mark and its label is never read.
        return badge && badge->IsVisible() && seat.IsVisible() ? seat.GetLevelLabel()->GetText() : "";
    };
    EXPECT_EQ("", shownMark(SeatOf(1))) << "this device's person";
    EXPECT_EQ("A", shownMark(SeatOf(2))) << "the training computer seated at first";
    struct Case {
        // A pointer to the getter is kept instead of the button, because the window is opened
        // again for each case and the button is asked of the view that Open returns.
        VURN::Button* (VURN::MenuPlayerSettingView::*button)() const;
        const char* mark;
    } cases[] = {
        {&VURN::MenuPlayerSettingView::GetAiLevel0Button, "I"},
        {&VURN::MenuPlayerSettingView::GetAiLevel2Button, "III"},
        {&VURN::MenuPlayerSettingView::GetTrainingAIButton, "A"},
        {&VURN::MenuPlayerSettingView::GetAiLevel1Button, "II"},
        {&VURN::MenuPlayerSettingView::GetNoneButton, ""},
    };
    // The cases follow one another on the same seat, so each one also replaces the mark of the one
    // before. Nobody comes last, which shows that a mark already displayed goes away again.
    for (const Case& c : cases) {
        VURN::MenuPlayerSettingView& view = Open(3);
        TapOn(*(view.*c.button)());
        TapOn(*view.GetOkButton());
        EXPECT_EQ(c.mark, shownMark(SeatOf(3))) << c.mark;
        // The last case has no mark and so no visible badge whose place could be compared.
        if (*c.mark) {
            // Beside the avatar, inside the seat's neighbourhood on the screen.
            const CIwFVec2 badge = SeatOf(3).GetLevelBadge()->GetWorldPosOfCenter2();
            const CIwFVec2 avatar = SeatOf(3).GetAvatar()->GetWorldPosOfCenter2();
            EXPECT_GT(badge.x, avatar.x) << c.mark;
            // Y grows downwards, so a smaller value puts the badge above the avatar's middle.
            EXPECT_LT(badge.y, avatar.y) << c.mark;
        }
    }
}

TEST_F(Setup, TheLevelPanelExplainsTheSelectedComputer) {
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    VURN::MenuPlayerSettingView& view = Open(2);
    // The window stays open for the whole loop, so the buttons can be fetched once. A null title
    // marks the case in which the panel is hidden and has no title to compare.
    struct Case {
        VURN::Button* button;
        bool panel, note;
        const char* title;
    } cases[] = {
        {view.GetAiLevel0Button(), true, false, "Easy"},
        {view.GetTrainingAIButton(), true, true, "Training"},
        {view.GetAiLevel2Button(), true, false, "Hard"},
        {view.GetNoneButton(), false, false, nullptr},
    };
    // The order matters: Hard follows Training, so the note has to be taken off the panel again
    // and not just left out at the start.
    for (const Case& c : cases) {
        TapOn(*c.button);
        EXPECT_EQ(c.button, view.GetSelectedButton());
        EXPECT_EQ(c.panel, view.GetAiInfoPanel()->IsVisible());
        // The note label may be missing, or exist without being on the panel; it counts as shown
        // only while the panel is its parent.
        const bool noted = view.GetAiNoteLabel() && view.GetAiNoteLabel()->GetParent() == view.GetAiInfoPanel();
        EXPECT_EQ(c.note, noted);
        if (c.title) {
            EXPECT_STREQ(c.title, view.GetAiTitleLabel()->GetText());
        }
    }
    // This relies on the loop having ended with the nobody button, which swaps the avatar chooser
    // for the area that says no one plays.
    EXPECT_TRUE(view.GetNoPlayerArea()->IsVisible()) << "nobody selected";
    EXPECT_FALSE(view.GetAvatarChooser()->IsVisible());
    TapOn(*view.GetOkButton());
    EXPECT_TRUE(SeatOf(2).IsEmpty()) << "nobody and OK empties the seat";
}

TEST_F(Setup, ATypedNameStaysWhenTheColourChanges) {
    Show(VURN::SVSPassAndPlay);
    VURN::MenuPlayerSettingView& view = Open(2);
    EXPECT_TRUE(view.GetNameInput()->IsVisible());
    Type("Ada");
    EXPECT_TRUE(view.nameTyped);
    // The colour is remembered because the test does not fix which one the button brings next,
    // only that it is a different one.
    const Brask::Color before = view.GetAvatarChooser()->GetColor();
    TapOn(*view.GetAvatarChooser()->GetColorButton());
    Frames(3);
    EXPECT_NE(before, view.GetAvatarChooser()->GetColor());
    EXPECT_EQ("Ada", std::string(view.GetNameInput()->GetText().c_str()));
    TapOn(*view.GetOkButton());
    EXPECT_EQ("Ada", NameOf(SeatOf(2)));
    EXPECT_FALSE(SeatOf(2).useDefaultName);
    // The seat takes its colour from the chooser at OK, so the two must agree after the window has
    // closed.
    EXPECT_EQ(view.GetAvatarChooser()->GetColor(), SeatOf(2).GetAvatarColor());

    // A colour's default name typed in counts as a default name.
    Open(2);
    Type("Green Player"); // green is seat 1's, never the new colour
    TapOn(*view.GetAvatarChooser()->GetColorButton());
    Frames(3);
    EXPECT_NE("Green Player", std::string(view.GetNameInput()->GetText().c_str()));
    // The default-name mark is set even though the text was typed: a name that equals a colour's
    // default is replaced when the colour changes, whereas Ada was kept.
    EXPECT_TRUE(view.useDefaultName);
    TapOn(*view.GetOkButton());

    // Erased, the name follows the colour again.
    Open(2);
    Type("");
    TapOn(*view.GetAvatarChooser()->GetColorButton());
    Frames(3);
    const Brask::Color now = view.GetAvatarChooser()->GetColor();
    // The expected name is worked out from the colour now shown. Green belongs to seat 1 and
    // cannot come up, so red, blue and yellow cover what is left.
    const std::string expected = now == Brask::COLOR_RED    ? "Red Player"
                                 : now == Brask::COLOR_BLUE ? "Blue Player"
                                                            : "Yellow Player";
    EXPECT_EQ(expected, std::string(view.GetNameInput()->GetText().c_str()));
}

TEST_F(Setup, WithOnlyOneSeatTakenTheStartButtonRefusesTaps) {
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    VURN::MenuPlayerSettingView& view = Open(2);
    TapOn(*view.GetNoneButton());
    TapOn(*view.GetOkButton());
    ASSERT_TRUE(SeatOf(2).IsEmpty());
    // Two frames are run before the state is read, so that the button can follow the new number of
    // taken seats.
    Frames(2);
    EXPECT_EQ(VURN::Button::Disabled, setup->GetStartButton()->GetState());
    TapOn(*setup->GetStartButton());
    EXPECT_EQ(nullptr, Running()) << "no game with one player";
    // ReadSettings gives null when no file has been saved, so this also shows that the refused tap
    // did not get as far as writing the settings.
    EXPECT_EQ(nullptr, ReadSettings(VURN::MenuGameSetting::CUSTOM_SAVE)) << "nothing started, nothing written";

    // Seat 4 is filled while 2 and 3 stay empty: the button depends on how many seats are taken,
    // not on their being next to each other.
    Open(4);
    TapOn(*View()->GetAiLevel0Button());
    TapOn(*View()->GetOkButton());
    Frames(2);
    EXPECT_EQ(VURN::Button::Normal, setup->GetStartButton()->GetState()) << "a second seat enables it again";
}

TEST_F(Setup, TheSeatsSitWhereThePlayersAreaSays) {
    // The places include the seat factor of 1.8: seat 1's 284.4 and 484.2 are 158 and 269 times
    // 1.8. Seats 1 and 4 share the lower row, seats 2 and 3 the upper one.
    struct Case {
        int seat;
        float x, y;
    } cases[] = {{1, 284.4f, 484.2f}, {2, 671.4f, 178.2f}, {3, 1179, 178.2f}, {4, 1560.6f, 484.2f}};
    // Show is not called here: the seats have their parent and their places as soon as the set-up
    // is made.
    for (const Case& c : cases) {
        EXPECT_EQ(setup->GetPlayersArea(), SeatOf(c.seat).GetParent()) << c.seat;
        EXPECT_NEAR(c.x, SeatOf(c.seat).GetX(), 0.01f) << c.seat;
        EXPECT_NEAR(c.y, SeatOf(c.seat).GetY(), 0.01f) << c.seat;
    }
}

// The seats' panel and the start button rest on the window's lower frame,
// 40 above the window area's bottom (on the bottom itself they ran under the
// frame), drawn at the interface scale, the caption 20 below the button's middle:
// at 2048 x 1536 (scale 1, seat factor 1.8) and in a 1000 x 700 window.
TEST_F(Setup, TheSeatsPanelAndTheStartButtonRestOnTheWindowsLowerFrame) {
    Show(VURN::SVSPassAndPlay);
    QOR::Area& panel = *setup->GetPlayersArea();
    VURN::Button& start = *setup->GetStartButton();
    // Y is a component's middle. The line to rest on is 1536 - 40 = 1496; half of the button's
    // height, 109.8, takes its middle to 1386.2, and half of the panel's, 364.5, takes its middle
    // to 1131.5.
    EXPECT_NEAR(1131.5f, panel.GetY(), 0.01f);
    EXPECT_NEAR(1386.2f, start.GetY(), 0.01f);
    // The caption is measured from the button's top: half the height, 109.8, plus 20 gives 129.8.
    EXPECT_NEAR(129.8f, start.GetLabel()->GetY(), 0.01f);
    EXPECT_NEAR(1024.0f, start.GetX(), 0.01f);
    setup->SetVizStyle(VURN::SVSHidden);

    UseSurface(1000, 700);
    // The set-up is made again after the surface has changed, so that it is laid out for the new
    // size and not for the old one.
    setup = NewSetup();
    Show(VURN::SVSPassAndPlay);
    const float scale = game->GetUIScaling();
    // At scale 1 the checks below would pass even if the scale were ignored, so a smaller one is
    // required.
    ASSERT_LT(scale, 1.0f);
    // The margin of 40 is taken as it is; only the components' own heights are multiplied by the
    // scale.
    const float bottom = setup->GetContentArea()->GetHeight() - 40;
    for (QOR::Component* each :
         std::initializer_list<QOR::Component*>{setup->GetPlayersArea(), setup->GetStartButton()}) {
        SCOPED_TRACE(each->GetQORClassName());
        EXPECT_FLOAT_EQ(scale, each->GetScaleX());
        // Half the scaled height is added to the middle to reach the lower edge, which must be the
        // same line for the panel and the button.
        EXPECT_NEAR(bottom, each->GetY() + each->GetHeight() * scale / 2, 0.01f);
    }
}

TEST_F(Setup, TheLocalPlayersSeatTakesNoTapsAgainstTheComputerOutsideDeveloperMode) {
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    TapOn(SeatOf(1));
    // The player window may not have been made before a seat first opens it, so null also means
    // that the tap did nothing.
    EXPECT_TRUE(View() == nullptr || !View()->IsActive());
    game->SetDebugMode(true);
    // Called after developer mode is switched on, so that the seats' taps are set again under the
    // new mode; seat 1 can then be opened.
    setup->SetSlotsTapable(true);
    VURN::MenuPlayerSettingView& view = Open(1);
    EXPECT_TRUE(view.GetOkButton()->IsVisible()) << "editable in developer mode";
    // The mode belongs to the game and not to the set-up, so it is put back before the test ends.
    game->SetDebugMode(false);
}

TEST_F(Setup, ASeatTappedWhileNoSeatHasAColourTakesGreen) {
    WriteSettings(VURN::MenuGameSetting::PAP_SAVE, {{"Solo", 1, Brask::COLOR_NONE}}, VURN::GameSession::GTHotSeat);
    Show(VURN::SVSPassAndPlay);
    // Both checks secure the starting point: the one taken seat has no colour and seat 3 is empty.
    // Otherwise green could have been passed over for another reason.
    ASSERT_EQ(Brask::COLOR_NONE, SeatOf(1).GetAvatarColor());
    ASSERT_TRUE(SeatOf(3).IsEmpty());
    VURN::MenuPlayerSettingView& view = Open(3);
    // The seat has its colour as soon as the window opens, before OK, and the chooser starts from
    // the same one.
    EXPECT_EQ(Brask::COLOR_GREEN, SeatOf(3).GetAvatarColor());
    EXPECT_EQ(Brask::COLOR_GREEN, view.GetAvatarChooser()->GetColor());
}

TEST_F(Setup, SeatsSharingAColourAreGivenFreeOnes) {
    // Each row gives the stored seats and what the set-up must make of them; both expected lists
    // have four entries, one per seat, whichever seats are stored.
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        std::vector<Brask::Color> colours; // seats 1 to 4, 0 for empty
        std::vector<std::string> names;
    } cases[] = {
        {"seat 2 shares seat 1's colour",
         {{"Ann", 1, Brask::COLOR_GREEN}, {"", 2, Brask::COLOR_GREEN, -1, Brask::GENDER_MALE, "avatars/common/01.png", true}},
         {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_NONE, Brask::COLOR_NONE},
         {"Ann", "Yellow Player", "", ""}},
        {"the lower of two seats sharing a colour moves, a custom name stays",
         {{"Ann", 1, Brask::COLOR_RED}, {"Bo", 2, Brask::COLOR_BLUE}, {"Cy", 3, Brask::COLOR_BLUE}},
         {Brask::COLOR_RED, Brask::COLOR_GREEN, Brask::COLOR_BLUE, Brask::COLOR_NONE},
         {"Ann", "Bo", "Cy", ""}},
        {"a colour's default name follows the new colour",
         {{"Ann", 1, Brask::COLOR_GREEN}, {"Blue Player", 2, Brask::COLOR_BLUE}, {"Di", 4, Brask::COLOR_BLUE}},
         {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_NONE, Brask::COLOR_BLUE},
         {"Ann", "Yellow Player", "", "Di"}},
    };
    // Seat 1 keeps its colour in each row; of two other seats the higher keeps it. In the second
    // row seats 2 and 3 are both blue, so seat 2 moves to green, the first free colour. In the
    // third, seat 2 shares blue with seat 4 and green is taken, so it becomes yellow and Blue
    // Player becomes Yellow Player.
    for (const Case& c : cases) {
        WriteSettings(VURN::MenuGameSetting::PAP_SAVE, c.seats, VURN::GameSession::GTHotSeat);
        Show(VURN::SVSPassAndPlay);
        for (int n = 1; n <= 4; ++n) {
            const VURN::MenuPlayerSlot& seat = SeatOf(n);
            // An empty seat is read as having no colour, whatever its slot may still hold, which
            // matches the table's entries.
            const Brask::Color colour = seat.IsEmpty() ? Brask::COLOR_NONE : seat.GetAvatarColor();
            EXPECT_EQ(c.colours[size_t(n - 1)], colour) << c.name << ", seat " << n;
            // The blank names in the table only keep the places of empty seats and are not
            // compared.
            if (!seat.IsEmpty()) {
                EXPECT_EQ(c.names[size_t(n - 1)], NameOf(seat)) << c.name << ", seat " << n;
            }
        }
        setup->SetVizStyle(VURN::SVSHidden);
    }
}

TEST_F(Setup, ClosingSavesTheSetUpAndTheBackButtonDoesNot) {
    Show(VURN::SVSPassAndPlay);
    VURN::MenuPlayerSettingView& view = Open(3);
    TapOn(*view.GetAiLevel1Button());
    TapOn(*view.GetOkButton());
    // The back button reports the tap as handled and hides the set-up, which is also what the
    // close button does; the difference lies in the file.
    EXPECT_TRUE(setup->OnBackButtonTapped());
    EXPECT_EQ(VURN::SVSHidden, setup->GetVizStyle());
    EXPECT_EQ(nullptr, ReadSettings(VURN::MenuGameSetting::PAP_SAVE)) << "the back button saves nothing";

    Show(VURN::SVSPassAndPlay);
    EXPECT_TRUE(SeatOf(3).IsEmpty()) << "the unsaved seat is gone";
    // The computer is put on seat 3 again because the first one was lost with the back button.
    // Together with Ada on seat 2, the saved file then holds both a computer and a typed name.
    Open(3);
    TapOn(*View()->GetAiLevel1Button());
    TapOn(*View()->GetOkButton());
    Open(2);
    Type("Ada");
    TapOn(*View()->GetOkButton());
    // A copy of what one seat displays, holding strings and values only, so it stays usable after
    // the set-up it was read from has been replaced.
    struct Shown {
        bool empty;
        std::string name, picture;
        Brask::Color colour;
        int level;
        Brask::Gender gender;
    };
    auto shown = [this] {
        std::vector<Shown> seats;
        for (int n = 1; n <= 4; ++n) {
            const VURN::MenuPlayerSlot& seat = SeatOf(n);
            // Empty seats get one fixed set of values, so anything left over in an unused slot
            // cannot make the comparison fail.
            seats.push_back(seat.IsEmpty() ? Shown{true, "", "", Brask::COLOR_NONE, -1, Brask::GENDER_MALE}
                                           : Shown{false, NameOf(seat), PictureOf(seat), seat.GetAvatarColor(),
                                                   seat.GetLevelAI(), seat.gender});
        }
        return seats;
    };
    // Like shown, this captures the fixture and not the set-up, so a call made after NewSetup
    // reads the new scene.
    auto choices = [this] {
        return std::vector<int>{Selected(setup->GetRulesDropdown()), Selected(setup->GetHotseatTypeDropdown()),
                                Selected(setup->GetCardSetDropdown())};
    };
    // Both copies are taken before the close button is tapped, while the set-up is still on the
    // screen.
    const std::vector<Shown> before = shown();
    const std::vector<int> chosen = choices();
    TapOn(*setup->GetWindow()->GetCloseBtn());
    ASSERT_NE(nullptr, ReadSettings(VURN::MenuGameSetting::PAP_SAVE));

    // A new scene shows the same seats, choices and names.
    setup = NewSetup();
    Show(VURN::SVSPassAndPlay);
    const std::vector<Shown> after = shown();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].empty, after[i].empty) << i + 1;
        EXPECT_EQ(before[i].name, after[i].name) << i + 1;
        EXPECT_EQ(before[i].picture, after[i].picture) << i + 1;
        EXPECT_EQ(before[i].colour, after[i].colour) << i + 1;
        EXPECT_EQ(before[i].level, after[i].level) << i + 1;
        EXPECT_EQ(before[i].gender, after[i].gender) << i + 1;
    }
    // Fixed values are checked besides the comparison, which would also pass if both sets had lost
    // them. Index 1 is seat 2 and index 2 is seat 3.
    EXPECT_EQ("Ada", after[1].name);
    EXPECT_EQ(1, after[2].level);
    EXPECT_EQ(chosen, choices());
}

// Fixture for tests that go on into a running game. It records the analytics events, presses start
// and reads the order in which the players were seated.
class StartGame : public SetupWorld {
protected:
    void SetUp() override {
        SetupWorld::SetUp();
        // The recorder goes in after the base SetUp, which makes the game, and before a test shows
        // the set-up, so that the event for entering it is caught.
        game->GetAnalytics().SetInterface(&recorder);
    }
    void TearDown() override {
        // The recorder is a member of this fixture, so the game lets go of it before the base
        // class takes the world down.
        game->GetAnalytics().SetInterface(nullptr);
        SetupWorld::TearDown();
    }
    // Whether a tagged event starts with `code` and a blank or ends there.
    bool Tagged(const std::string& code) const {
        // The blank keeps codes apart that begin alike: CG matches a line that is just CG, or CG
        // and a blank with more after it, but not CGXS.
        for (const std::string& line : recorder.events)
            if (line == code || line.rfind(code + " ", 0) == 0)
                return true;
        return false;
    }
    QORTest::RecordingAnalytics recorder;
    // Taps start and runs the game's frames until its scene is current.
    void Start() {
        TapOn(*setup->GetStartButton());
        // Ten steps of 16 each, with the animations' run count moved on before every update. The
        // number is fixed and nothing is checked here, so callers make sure themselves that a game
        // is running.
        for (int i = 0; i < 10; ++i) {
            Brask::AnimTimeline::updateRunCount();
            game->update(16);
        }
    }
    // Gives the names in the game's own player order, which need not be the set-up's order of
    // seats. A game must be running, as Running() is used without a null check.
    std::vector<std::string> SeatedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < Running()->GetPlayersCount(); ++i)
            names.emplace_back(Running()->GetVURNPlayer(i)->GetName().c_str());
        return names;
    }
};

TEST_F(StartGame, AGameAgainstTheComputerStartsFromTheSeats) {
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    Start();

    Ptr<VURN::SessionConfig> saved = ReadSettings(VURN::MenuGameSetting::CUSTOM_SAVE);
    ASSERT_NE(nullptr, saved) << "settings/config_custom.v2 written";
    // The file keeps version 0, while the running session's record carries 300: the number is set
    // for the game, not for the saved choices.
    EXPECT_EQ(0, saved->version);
    // Only taken seats are written, so the empty seats 3 and 4 leave no entries.
    ASSERT_EQ(2u, saved->configPlayers.size());
    EXPECT_EQ(1, saved->configPlayers[0]->order);
    EXPECT_TRUE(saved->configPlayers[0]->isThisPlayer);
    EXPECT_EQ(2, saved->configPlayers[1]->order);
    EXPECT_TRUE(saved->configPlayers[1]->isTrainingAI);
    EXPECT_EQ(3, saved->agesToPlay);

    VURN::GameSession* session = Running();
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(VURN::GameSession::GTSinglePlayer, session->GetGameType());
    ASSERT_EQ(2, session->GetPlayersCount());
    // The set-up passes the fixture's seed on to the session; it is cast because the record stores
    // it as a signed 32-bit number.
    EXPECT_EQ(int32_t(kSeed), session->GetSessionConfig()->seed);
    EXPECT_EQ(300, session->GetSessionConfig()->version);
    // The game may seat the players in either order, so the names are sorted before they are
    // compared.
    std::vector<std::string> names = SeatedNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Ann", "Yellow Player"}), names);
    ASSERT_NE(nullptr, game->getCurrentScene());
    EXPECT_TRUE(game->getCurrentScene()->Is(VURN::GameScene::CLASS_NAME));
    EXPECT_TRUE(Tagged("CG")) << "entering the set-up is tagged";
    EXPECT_TRUE(Tagged("CGXS")) << "and so is the start";
}

TEST_F(StartGame, OneSeedSeatsThePlayersTheSameWayEveryTime) {
    // Four players can be seated in 24 orders, so two equal seatings are unlikely to come about by
    // chance, as they easily could with two players.
    WriteSettings(VURN::MenuGameSetting::PAP_SAVE,
                  {{"Ann", 1, Brask::COLOR_GREEN}, {"Bo", 2, Brask::COLOR_YELLOW}, {"Cy", 3, Brask::COLOR_RED},
                   {"Di", 4, Brask::COLOR_BLUE}},
                  VURN::GameSession::GTHotSeat);
    std::vector<std::vector<std::string>> seatings;
    for (int run = 0; run < 2; ++run) {
        // The game scene replaced the menus: the main menu makes the set-up again.
        if (run > 0)
            setup = NewSetup();
        Show(VURN::SVSPassAndPlay);
        Start();
        ASSERT_NE(nullptr, Running());
        EXPECT_EQ(VURN::GameSession::GTHotSeat, Running()->GetGameType());
        EXPECT_TRUE(Tagged("PPXS"));
        // The names are copied out as strings, so they outlast the session that is dropped below.
        seatings.push_back(SeatedNames());
        // The session is cleared and cleaned up while it is still the game's current one; only
        // then is it exchanged for none, which leaves the game free for the next start.
        Running()->ClearStates();
        Running()->CleanUp();
        game->changeGameSession(nullptr, true);
    }
    EXPECT_EQ(4u, seatings[0].size());
    EXPECT_EQ(seatings[0], seatings[1]);
}

// Each start from the set-up opens a running custom-game record with one
// entry per seat, and the record of the game started before is cancelled.
TEST_F(StartGame, EachStartOpensARunningRecordOfItsSeats) {
    // Only pass-and-play gets a file. The second case has none and opens as a first game against
    // the computer, so its record lists the training computer as 3 beside the user.
    WriteSettings(VURN::MenuGameSetting::PAP_SAVE, {{"Ann", 1, Brask::COLOR_GREEN}, {"Bo", 2, Brask::COLOR_YELLOW}},
                  VURN::GameSession::GTHotSeat);
    // The uploader is made anew before the first start, and the number of records is counted from
    // there: one after the first run, two after the second.
    game->RecreatStatsUploader();
    struct Case {
        const char* name;
        VURN::SettingVisualizationStyle style;
        std::vector<std::string> players;
    } const cases[] = {
        {"pass-and-play", VURN::SVSPassAndPlay, {"user", "user"}},
        {"against the computer", VURN::SVSCustomGame, {"3", "user"}},
    };
    for (size_t run = 0; run < std::size(cases); ++run) {
        const Case& c = cases[run];
        SCOPED_TRACE(c.name);
        if (run > 0)
            setup = NewSetup();
        Show(c.style);
        // The notice is dismissed only where there is one; the pass-and-play case goes straight on
        // to the start button.
        if (setup->GetTrainingInfoDialog())
            TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
        Start();
        ASSERT_NE(nullptr, Running());
        const auto& records = game->GetStatsUploader()->GetCustomGameStats();
        // Records add up over the runs, the newest at the back. The assertion also makes sure
        // there is one before back() is used.
        ASSERT_EQ(run + 1, records.size());
        const VURN::CustomGameStat& record = *records.back();
        EXPECT_TRUE(record.IsRunning());
        std::vector<std::string> players;
        for (const Brask::String& player : record.GetPlayers())
            players.emplace_back(player.c_str());
        std::sort(players.begin(), players.end()); // the seats are shuffled
        EXPECT_EQ(c.players, players);
        // The first run has no earlier game to cancel; in the second, the front record is the one
        // that the pass-and-play start opened.
        if (run > 0) {
            EXPECT_FALSE(records.front()->IsRunning()) << "the game before is cancelled";
        }
        Running()->ClearStates();
        Running()->CleanUp();
        game->changeGameSession(nullptr, true);
    }
}

// The picture chosen for the profile goes with the player into the game:
// on the seat of the board and on the hand-over screen.
TEST_F(StartGame, TheProfilesPictureIsDrawnOnItsSeatAndOnTheHandOver) {
    // The picture is changed before Show, because a first set-up fills seat 1 from the profile
    // when it opens.
    profile->avatar = "avatars/user/female3.png";
    Show(VURN::SVSPassAndPlay);
    EXPECT_EQ("avatars/user/female3.png", PictureOf(SeatOf(1))) << "the set-up's seat";
    Start();
    VURN::GameSession* session = Running();
    ASSERT_NE(nullptr, session);
    // Ann is looked up by name, since the seating order is not the set-up's and her index is not
    // known beforehand.
    VURN::Player* ann = nullptr;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (session->GetVURNPlayer(i)->GetName() == "Ann")
            ann = session->GetVURNPlayer(i);
    ASSERT_NE(nullptr, ann);
    ASSERT_NE(nullptr, ann->GetPlayerAvatar());
    EXPECT_STREQ("avatars/user/female3.png", ann->GetPlayerAvatar()->GetAvatarFile().c_str()) << "the board";

    // The hand-over is called up directly for Ann, which spares the test from playing turns until
    // the device would be passed to her.
    session->ShowVisualsForHotSeatPlayerChange(ann);
    VURN::NextPlayerScene* handOver = session->GetNextPlayerScene();
    ASSERT_NE(nullptr, handOver);
    EXPECT_STREQ("avatars/user/female3.png", handOver->GetAvatar()->GetAvatarFile().c_str()) << "the hand-over";
    // The session is taken down last, because the player and the hand-over scene read above were
    // obtained from it.
    session->ClearStates();
    session->CleanUp();
    game->changeGameSession(nullptr, true);
}

} // namespace

namespace {

// Whether a component lies inside the set-up's window.
void ExpectInside(QOR::Component& part, QOR::Component& root, const char* what) {
    // Two opposite corners are turned into world coordinates. Taking the smaller and the larger of
    // each pair below makes it irrelevant which corner ends up left or on top.
    const CIwFVec2 a = part.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = part.GetWorldPosCenter2(CIwFVec2(part.GetWidth(), part.GetHeight()));
    // One unit of slack is allowed on each side for rounding: with a root 1000 wide, x may run
    // from -1 to 1001.
    EXPECT_GE(std::min(a.x, b.x), -1.0f) << what;
    EXPECT_GE(std::min(a.y, b.y), -1.0f) << what;
    EXPECT_LE(std::max(a.x, b.x), root.GetWidth() + 1) << what;
    EXPECT_LE(std::max(a.y, b.y), root.GetHeight() + 1) << what;
}

// A window taller than wide (700 x 780): the training computer's notice
// and then the four seats and the start button lie inside the window, and
// the notice's OK closes it.
TEST_F(Setup, TheTrainingNoticeAndTheSeatsFitAPortraitWindow) {
    // The surface is changed first and the set-up made afterwards, so the notice and the seats are
    // laid out for the tall window from the beginning.
    UseSurface(700, 780);
    setup = NewSetup();
    Show(VURN::SVSCustomGame);
    VURN::ConfirmDialog* notice = setup->GetTrainingInfoDialog();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->IsVisible());
    QOR::Component& root = *setup->GetRootArea();
    // The notice is measured while it is still open; the seats and the start button follow once it
    // has been dismissed.
    ExpectInside(*notice, root, "the notice");
    TapOn(*notice->GetYesButton());
    EXPECT_FALSE(notice->IsVisible());
    for (int number = 1; number <= 4; ++number)
        ExpectInside(SeatOf(number), root, ("seat " + std::to_string(number)).c_str());
    ExpectInside(*setup->GetStartButton(), root, "the start button");
}

} // namespace
