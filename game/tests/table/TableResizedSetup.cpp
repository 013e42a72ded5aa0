// The new-game set-up, the profile screen's account forms and the friends
// panel, each reached from the main menu through taps in a 10:7 window; the
// window is then sized to one shape after another, and at each the screen
// is laid out for it: its controls lie in the window, clear of each other,
// and act on a tap, and what the person chose or typed before is kept.
// In English and in German.
#include "TableDriver.h"
#include "TableSteps.h"

#include "QORFriendItemUI.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUICheckBox.h"
#include "QORUIDropdown.h"
#include "QORUITextButton.h"
#include "QORUserFindAutocomplete.h"
#include "TestServerClient.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuPlayerSettingView.h"
#include "VURNMenuPlayerSlot.h"
#include "VURNMenuScene1.h"
#include "VURNPlayer.h"
#include "VURNProfileScene.h"
#include "VURNSettingsButton.h"
#include "VURNWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TableTest {
namespace {

using Steps::kScreenFrames;
using Steps::kSettleFrames;

const std::vector<Steps::WindowShape>& Shapes() { return Steps::ResizedShapes(); }

using Steps::Inside;

// The run's table in the first shape's window, drawing only the frames
// saved as screenshots.
std::unique_ptr<TableDriver> SizedTable(const std::string& name) {
    auto table = std::make_unique<TableDriver>(name, Shapes()[0].width, Shapes()[0].height);
    table->drawOnlyShots = true;
    return table;
}

// The main menu, and the window out of full screen at the first shape.
void MainMenuAtFirstShape(TableDriver& table) {
    ASSERT_TRUE(Steps::MainMenuShown(table));
    ASSERT_TRUE(table.ResizeWindow(Shapes()[0].width, Shapes()[0].height));
}

std::string ShotName(const std::string& what, const std::string& language, const Steps::WindowShape& shape) {
    return what + "-" + language + "-" + Steps::ShapeName(shape);
}

class ResizedScreens : public ::testing::TestWithParam<const char*> {
protected:
    std::string Language() const { return GetParam(); }
};

// ---- the new-game set-up ----

// What a seat of the set-up shows: the person's choices for it.
struct SeatChoice {
    bool empty = true;
    int level = -1;
    Brask::Color colour = Brask::COLOR_NONE;
    std::string name;
    bool operator==(const SeatChoice&) const = default;
};

std::string Describe(const SeatChoice& seat) {
    return seat.empty ? std::string("empty")
                      : "level " + std::to_string(seat.level) + ", colour " + std::to_string(int(seat.colour)) +
                            ", \"" + seat.name + "\"";
}

SeatChoice ChoiceOf(const VURN::MenuPlayerSlot& seat) {
    SeatChoice choice;
    choice.empty = seat.IsEmpty();
    if (!choice.empty) {
        choice.level = seat.GetLevelAI();
        choice.colour = seat.GetAvatarColor();
        choice.name = seat.GetAvatar()->GetLoginName();
    }
    return choice;
}

using SeatChoices = std::map<int, SeatChoice>;

SeatChoices ChoicesOf(const VURN::MenuGameSetting& setup) {
    SeatChoices seats;
    for (int n = 1; n <= VURN::MenuGameSetting::kSeats; ++n)
        seats[n] = ChoiceOf(*setup.GetPlayerByNumber(n));
    return seats;
}

VURN::MenuGameSetting* SetupOf(const TableDriver& table) { return Steps::SceneOf<VURN::MenuGameSetting>(table); }

// The set-up at the window's shape: every control in the window, the seats'
// panel clear of the choices above it, the start button inside the panel
// clear of the seats, and its caption on it.
void ExpectSetupLaidOut(const TableDriver& table, VURN::MenuGameSetting& setup) {
    const SDL_Rect panel = Steps::OnWindow(table, *setup.GetPlayersArea());
    Steps::ExpectInsideWindow(table, setup.GetPlayersArea(), "the seats' panel");
    Steps::ExpectInsideWindow(table, setup.GetWindow()->GetCloseBtn().get(), "the set-up's close button");
    Steps::ExpectInsideWindow(table, setup.GetTitleLabel(), "the set-up's title");
    for (QOR::UIDropdown* choice :
         {setup.GetRulesDropdown(), setup.GetHotseatTypeDropdown(), setup.GetCardSetDropdown()}) {
        if (!TableDriver::Shown(choice))
            continue;
        Steps::ExpectInsideWindow(table, choice, "a choice of the set-up");
        const SDL_Rect at = Steps::OnWindow(table, *choice);
        EXPECT_FALSE(SDL_HasIntersection(&at, &panel))
            << "the seats' panel " << Steps::Text(panel) << " covers a choice at " << Steps::Text(at);
    }
    VURN::Button& start = *setup.GetStartButton();
    const SDL_Rect button = Steps::OnWindow(table, start);
    Steps::ExpectInsideWindow(table, &start, "the start button");
    EXPECT_TRUE(Inside(button, panel)) << "the start button " << Steps::Text(button) << " leaves the seats' panel "
                                       << Steps::Text(panel);
    QOR::BMLabel& caption = *start.GetLabel();
    const float w = caption.GetWidth(), textWidth = caption.GetTextWidth();
    const SDL_Rect text =
        Steps::OnWindow(table, caption, (w - textWidth) / 2, 0, (w + textWidth) / 2, caption.GetHeight());
    EXPECT_TRUE(Inside(text, button)) << "the caption " << Steps::Text(text) << " overflows its button "
                                      << Steps::Text(button);
    for (int n = 1; n <= VURN::MenuGameSetting::kSeats; ++n) {
        QOR::Component* seat = setup.GetPlayerByNumber(n).get();
        Steps::ExpectInsideWindow(table, seat, "seat " + std::to_string(n));
        const SDL_Rect at = Steps::OnWindow(table, *seat);
        EXPECT_TRUE(Inside(at, panel)) << "seat " << n << " at " << Steps::Text(at) << " leaves the panel";
        EXPECT_FALSE(SDL_HasIntersection(&at, &button))
            << "the start button " << Steps::Text(button) << " covers seat " << n << " at " << Steps::Text(at);
    }
}

// A tap on the card set choice opens its list; the back key closes it.
void ExpectCardSetChoiceOpens(TableDriver& table, VURN::MenuGameSetting& setup, const std::string& shot) {
    QOR::UIDropdown* cards = setup.GetCardSetDropdown();
    ASSERT_TRUE(table.Click(cards));
    EXPECT_TRUE(table.WaitFor([&] { return cards->IsOpened(); }, kSettleFrames)) << "a tap on the card set choice";
    table.Frames(kSettleFrames);
    table.Screenshot(shot);
    table.Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(table.WaitFor([&] { return !cards->IsOpened(); }, kSettleFrames));
    table.Frames(kSettleFrames);
}

// Seat `number` edited in its window: made a computer of `level`, its
// colour moved on to the next free one (one must be free), then OK. The window's controls lie
// in the window at its shape.
void EditSeat(TableDriver& table, VURN::MenuGameSetting& setup, int number, int level, const std::string& shot) {
    const std::string phase = "set-up, seat " + std::to_string(number);
    ASSERT_TRUE(table.Click(setup.GetPlayerByNumber(number).get())) << phase;
    VURN::MenuPlayerSettingView* view = nullptr;
    ASSERT_TRUE(table.WaitFor([&] { return (view = setup.GetPlayerSettingView()) && view->IsActive(); }, kScreenFrames))
        << phase;
    table.Frames(kSettleFrames);
    table.Screenshot(shot);
    VURN::Button* levels[] = {view->GetAiLevel0Button(), view->GetAiLevel1Button(), view->GetAiLevel2Button()};
    for (auto [part, what] : Steps::NamedParts{{levels[0], "computer level I"},
                                               {levels[1], "computer level II"},
                                               {levels[2], "computer level III"},
                                               {view->GetNoneButton(), "the empty seat's button"},
                                               {view->GetAvatarChooser()->GetColorButton(), "the colour button"},
                                               {view->GetNameInput(), "the name field"},
                                               {view->GetOkButton(), "the seat window's OK"}})
        Steps::ExpectInsideWindow(table, part, what + (" (" + phase + ")"));
    ASSERT_TRUE(table.Click(levels[level])) << phase;
    EXPECT_EQ(level, view->SelectedLevel()) << "the level's button, " << phase;
    const Brask::Color before = view->GetAvatarChooser()->GetColor();
    ASSERT_TRUE(table.Click(view->GetAvatarChooser()->GetColorButton())) << phase;
    EXPECT_NE(before, view->GetAvatarChooser()->GetColor()) << "the colour button, " << phase;
    ASSERT_TRUE(table.Click(view->GetOkButton())) << phase;
    EXPECT_TRUE(table.WaitFor([&] { return !view->IsActive(); }, kScreenFrames)) << phase;
    table.Frames(kSettleFrames);
    const SeatChoice now = ChoiceOf(*setup.GetPlayerByNumber(number));
    EXPECT_EQ(level, now.level) << phase;
    EXPECT_NE(before, now.colour) << phase;
}

// The set-up against the computer, opened in a 10:7 window with the notice
// of the training opponent over it; the window sized to each shape in turn.
// The notice is laid out for the first and its OK closes it. At each shape
// the set-up is laid out for it, the card set choice opens on a tap, and a
// seat is edited in its window; every seat keeps what was chosen for it
// through the next resize, and the start button at the last shape starts
// the game with those seats.
TEST_P(ResizedScreens, SetUpAndItsSeatsLayThemselvesOutForEachWindowShape) {
    const std::string language = Language();
    std::unique_ptr<TableDriver> table = SizedTable("setup-resized-" + language);
    table->beforeStart = [language] { Steps::SeatProfileIn(language); };
    const bool ran = table->Run(
        [&] {
            MainMenuAtFirstShape(*table);
            ASSERT_TRUE(Steps::ClickText(*table, "common", "local_game", "main menu"));
            ASSERT_TRUE(Steps::ClickText(*table, "common", "custom_game", "main menu, local game"));
            VURN::MenuGameSetting* setup = nullptr;
            ASSERT_TRUE(table->WaitFor([&] { return (setup = SetupOf(*table)) && setup->IsActive(); }, kScreenFrames));
            table->Frames(kSettleFrames);
            VURN::ConfirmDialog* notice = setup->GetTrainingInfoDialog();
            ASSERT_TRUE(notice && TableDriver::Shown(notice->GetYesButton()))
                << "the first game against the computer explains the training opponent\n"
                << table->Describe();
            table->Screenshot(ShotName("setup-notice", language, Shapes()[0]));
            SeatChoices chosen = ChoicesOf(*setup);
            for (size_t i = 1; i < Shapes().size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(Shapes()[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table->ResizeWindow(Shapes()[i].width, Shapes()[i].height));
                table->Frames(kSettleFrames);
                if (TableDriver::Shown(notice)) {
                    table->Screenshot(ShotName("setup-notice", language, Shapes()[i]));
                    Steps::ExpectInsideWindow(*table, notice, "the notice of the training opponent");
                    ASSERT_TRUE(table->Click(notice->GetYesButton()));
                    ASSERT_TRUE(table->WaitFor([&] { return !TableDriver::Shown(notice); }, kScreenFrames))
                        << "the notice's OK closes it";
                    table->Frames(kSettleFrames);
                }
                table->Screenshot(ShotName("setup", language, Shapes()[i]));
                const SeatChoices now = ChoicesOf(*setup);
                for (const auto& [number, seat] : chosen)
                    EXPECT_EQ(seat, now.at(number)) << "seat " << number << " was " << Describe(seat) << ", is "
                                                    << Describe(now.at(number));
                ExpectSetupLaidOut(*table, *setup);
                ExpectCardSetChoiceOpens(*table, *setup, ShotName("setup-cards", language, Shapes()[i]));
                // Seats 2 and 3 in turn, each a computer of another level;
                // seat 4 stays empty, so that a colour is always free.
                const int number = 2 + int(i - 1) % 2;
                EditSeat(*table, *setup, number, int(i) % 3, ShotName("setup-seat", language, Shapes()[i]));
                chosen = ChoicesOf(*setup);
            }
            if (HasFatalFailure())
                return;
            table->Screenshot(ShotName("setup-last", language, Shapes().back()));
            ASSERT_TRUE(table->Click(setup->GetStartButton()));
            ASSERT_TRUE(table->WaitFor([&] { return Steps::Current(*table, VURN::GameScene::CLASS_NAME); },
                                       kScreenFrames, 30))
                << "the start button starts the game";
            Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
            ASSERT_TRUE(session);
            std::vector<SeatChoice> seated, played;
            for (const auto& [number, seat] : chosen)
                if (!seat.empty)
                    seated.push_back(seat);
            for (const Brask::Ptr<VURN::Player>& player : session->GetAllPlayers()) {
                SeatChoice seat;
                seat.empty = false;
                seat.colour = player->GetPlayerColor();
                seat.name = player->GetName().c_str();
                seat.level = player->GetAILevel();
                played.push_back(seat);
            }
            ASSERT_EQ(seated.size(), played.size());
            for (const SeatChoice& seat : seated) {
                const bool found = std::any_of(played.begin(), played.end(), [&](const SeatChoice& p) {
                    return p.colour == seat.colour && p.name == seat.name && (seat.level == 3 || p.level == seat.level);
                });
                EXPECT_TRUE(found) << "no player of the game is the seat " << Describe(seat);
            }
            ASSERT_TRUE(Steps::LeaveGame(*table));
            Steps::ExitProgram(*table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

// ---- the profile screen's account forms ----

VURN::ProfileScene* ProfilesOf(const TableDriver& table) { return Steps::SceneOf<VURN::ProfileScene>(table); }

// A field tapped and a text typed into it.
void TypeInto(TableDriver& table, VURN::LabelInput* field, const std::string& text) {
    ASSERT_TRUE(table.Click(field));
    EXPECT_TRUE(field->IsFocused()) << "a tap on a field gives it the keyboard";
    table.Type(text);
}

// The form of the profile screen's style, with what was typed in it: every
// field and button lies in the window; the texts, the tick and the keyboard
// are kept through each resize, and a field tapped at each shape takes more
// typing.
void ResizeTheForm(TableDriver& table, VURN::ProfileScene& profiles, const std::string& shot,
                   const std::vector<std::pair<VURN::LabelInput*, const char*>>& fields,
                   const Steps::NamedParts& buttons, QOR::UICheckBox* check) {
    std::map<VURN::LabelInput*, std::string> typed;
    for (auto [field, what] : fields)
        typed[field] = field->GetText().c_str();
    const bool checked = check && check->IsChecked();
    auto focusedField = [&]() -> VURN::LabelInput* {
        for (auto [field, what] : fields)
            if (field->IsFocused())
                return field;
        return nullptr;
    };
    for (size_t i = 1; i < Shapes().size() && !::testing::Test::HasFatalFailure(); ++i) {
        const std::string shape = Steps::ShapeName(Shapes()[i]);
        SCOPED_TRACE("window " + shape);
        VURN::LabelInput* focused = focusedField();
        ASSERT_TRUE(table.ResizeWindow(Shapes()[i].width, Shapes()[i].height));
        table.Frames(kSettleFrames);
        table.Screenshot(shot + "-" + shape);
        for (auto [field, what] : fields) {
            EXPECT_EQ(typed[field], std::string(field->GetText().c_str())) << what << " keeps what was typed";
            Steps::ExpectInsideWindow(table, field, what);
        }
        for (auto [part, what] : buttons)
            Steps::ExpectInsideWindow(table, part, what);
        Steps::ExpectInsideWindow(table, profiles.GetWindow()->GetCloseBtn().get(),
                                  "the profile screen's close button");
        if (check) {
            EXPECT_EQ(checked, check->IsChecked()) << "the privacy check keeps its tick";
        }
        // The field that had the keyboard keeps it: typing goes on in it.
        EXPECT_EQ(focused, focusedField()) << "the field with the keyboard keeps it";
        if (focused && focused->IsFocused()) {
            const size_t length = typed[focused].size();
            table.Type("y");
            typed[focused] = focused->GetText().c_str();
            EXPECT_EQ(length + 1, typed[focused].size()) << "typing after the resize";
        }
        // A field of the form in turn takes another letter where it is tapped.
        auto [field, what] = fields[i % fields.size()];
        const size_t length = typed[field].size();
        TypeInto(table, field, "x");
        typed[field] = field->GetText().c_str();
        EXPECT_EQ(length + 1, typed[field].size()) << what << " takes the typed letter";
    }
}

// The online button of a profile without an account opens the profile
// screen's login; login and password typed, the window sized to each shape:
// the form keeps both and lies in the window. Its "new account" button then
// opens the account creation, whose four fields and privacy tick are filled
// and kept the same way; the close button leads back to the main menu,
// where the back key asks whether to leave the program.
TEST_P(ResizedScreens, ProfileScreenFormsKeepWhatWasTypedForEachWindowShape) {
    const std::string language = Language();
    std::unique_ptr<TableDriver> table = SizedTable("profile-resized-" + language);
    table->beforeStart = [language] { Steps::SeatProfileIn(language); };
    const bool ran = table->Run(
        [&] {
            MainMenuAtFirstShape(*table);
            ASSERT_TRUE(Steps::ClickText(*table, "common", "online_game", "main menu"));
            VURN::ProfileScene* profiles = nullptr;
            ASSERT_TRUE(table->WaitFor(
                [&] { return (profiles = ProfilesOf(*table)) && TableDriver::Shown(profiles->GetPasswordInput()); },
                kScreenFrames))
                << table->Describe();
            table->Frames(kSettleFrames);
            VURN::LabelInput* login = profiles->GetNameInput();
            ASSERT_TRUE(table->Click(login));
            for (int n = login->GetText().getLength(); n > 0; --n)
                table->Key(SDL_SCANCODE_BACKSPACE);
            table->Type("annika");
            TypeInto(*table, profiles->GetPasswordInput(), "secret");
            table->Screenshot(ShotName("profile-login", language, Shapes()[0]));
            ResizeTheForm(*table, *profiles, "profile-login-" + language,
                          {{login, "the login field"}, {profiles->GetPasswordInput(), "the password field"}},
                          {{profiles->GetConfirmButton(), "the login's confirm button"},
                           {profiles->GetSecondButton(), "the new account button"}},
                          nullptr);
            if (HasFatalFailure())
                return;

            ASSERT_TRUE(table->Click(profiles->GetSecondButton()));
            ASSERT_TRUE(table->WaitFor([&] { return TableDriver::Shown(profiles->GetRepeatInput()); }, kScreenFrames))
                << "the new account button opens the account creation\n"
                << table->Describe();
            table->Frames(kSettleFrames);
            TypeInto(*table, profiles->GetNameInput(), "annika2");
            TypeInto(*table, profiles->GetEmailInput(), "annika@example.org");
            TypeInto(*table, profiles->GetPasswordInput(), "secret2");
            TypeInto(*table, profiles->GetRepeatInput(), "secret2");
            ASSERT_TRUE(table->Click(profiles->GetPrivacyCheck()));
            EXPECT_TRUE(profiles->GetPrivacyCheck()->IsChecked()) << "a tap ticks the privacy check";
            table->Screenshot(ShotName("profile-account", language, Shapes()[0]));
            ResizeTheForm(*table, *profiles, "profile-account-" + language,
                          {{profiles->GetNameInput(), "the new login field"},
                           {profiles->GetEmailInput(), "the e-mail field"},
                           {profiles->GetPasswordInput(), "the new password field"},
                           {profiles->GetRepeatInput(), "the repeated password field"}},
                          {{profiles->GetConfirmButton(), "the account's create button"},
                           {profiles->GetPrivacyCheck(), "the privacy check"},
                           {profiles->GetPrivacyLink(), "the privacy link"}},
                          profiles->GetPrivacyCheck());
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(table->Click(profiles->GetWindow()->GetCloseBtn().get()));
            ASSERT_TRUE(table->WaitFor([&] { return !profiles->IsActive(); }, kScreenFrames))
                << "the close button closes the profile screen";
            ASSERT_TRUE(Steps::MainMenuShown(*table));
            Steps::ExitProgram(*table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

// ---- the friends panel ----

// Signed in at vurn-testserver from the online button, the lobby shows; its
// friends corner opens the panel, and the window is sized to each shape:
// the panel is laid out for it, its header, list, search field and buttons
// lie in the window, and its search field keeps what was typed and takes
// more at each shape. The back key leaves the field and closes the panel,
// the lobby's close button leads to the main menu.
TEST_P(ResizedScreens, FriendsPanelLaysItselfOutForEachWindowShape) {
    const std::string language = Language();
    const TestServerClient::Endpoint& server = TestServerClient::Server();
    ASSERT_TRUE(server.ok) << server.error;
    const std::string login = TestServerClient::UniqueUser("panel");
    ASSERT_GT(TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                            ",\"password\":\"secret\"}")
                  ->GetValueAsInt("userid", 0),
              0);
    std::unique_ptr<TableDriver> table = SizedTable("friends-resized-" + language);
    table->beforeStart = [language] { Steps::SeatProfileIn(language); };
    table->programOptions = {"--NET:AccountServer=" + server.baseUrl + "/vazoriviz.eva",
                             "--NET:TrustedCAFile=" + server.caPath};
    const bool ran = table->Run(
        [&] {
            MainMenuAtFirstShape(*table);
            ASSERT_TRUE(Steps::SignInFromTheOnlineButton(*table, login, "secret"));
            QOR::MultiplayerLobbyV2* lobby = Steps::LobbyWithLists(*table);
            ASSERT_TRUE(lobby);
            QOR::FriendScene* corner = table->Game().GetFriendScene();
            ASSERT_TRUE(corner);
            ASSERT_TRUE(table->Click(corner->GetOpenButton())) << table->Describe();
            ASSERT_TRUE(table->WaitFor([&] { return corner->IsShown(); }, kScreenFrames));
            table->Frames(90); // the panel slides in
            table->Screenshot(ShotName("friends", language, Shapes()[0]));
            QOR::FriendList* panel = table->Game().GetFriendList();
            ASSERT_TRUE(panel);
            QOR::UserFindAutocomplete* search = panel->GetFindFriendInput();
            std::string typed;
            for (size_t i = 1; i < Shapes().size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(Shapes()[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table->ResizeWindow(Shapes()[i].width, Shapes()[i].height));
                table->Frames(90);
                table->Screenshot(ShotName("friends", language, Shapes()[i]));
                EXPECT_TRUE(corner->IsShown()) << "the panel stays open";
                for (auto [part, what] : Steps::NamedParts{{panel->GetHeader(), "the panel's header"},
                                                           {panel->GetMyNameButton(), "the player's name"},
                                                           {panel->GetFriendsList(), "the friends list"},
                                                           {search, "the search field"},
                                                           {panel->GetAddFriendButton(), "the add button"},
                                                           {panel->GetTournamentsButton(), "the tournaments button"}})
                    Steps::ExpectInsideWindow(*table, part, what);
                // The panel's window reaches down to the window's bottom edge.
                QOR::Area& window = *panel->GetListWindow();
                const SDL_Rect at = Steps::OnWindow(*table, window);
                EXPECT_NEAR(table->Height(), at.y + at.h, 4) << "the panel ends at " << Steps::Text(at);
                EXPECT_EQ(typed, std::string(search->GetText().c_str())) << "the search field keeps what was typed";
                ASSERT_TRUE(table->Click(search));
                EXPECT_TRUE(search->IsFocused()) << "a tap on the search field gives it the keyboard";
                table->Type("a");
                typed += "a";
                EXPECT_EQ(typed, std::string(search->GetText().c_str())) << "the search field takes the typed letter";
            }
            if (HasFatalFailure())
                return;
            // The first back key leaves the search field, the next closes the panel.
            table->Key(SDL_SCANCODE_ESCAPE);
            table->Frames(10);
            EXPECT_FALSE(search->IsFocused());
            table->Key(SDL_SCANCODE_ESCAPE);
            ASSERT_TRUE(table->WaitFor([&] { return !corner->IsShown(); }, kScreenFrames)) << table->Describe();
            table->Frames(kSettleFrames);
            ASSERT_TRUE(table->Click(lobby->GetCloseButton())) << table->Describe();
            ASSERT_TRUE(Steps::MainMenuShown(*table));
            Steps::ExitProgram(*table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResizedScreens, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace TableTest
