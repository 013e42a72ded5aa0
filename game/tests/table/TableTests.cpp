// The program as a person meets it, played through the pointer and the
// keyboard alone: the main menu, the new-game set-up, the game scene, the
// way back to the main menu and out of the program; pass-and-play with the
// hand-over screen between the seats.
#include "TableDriver.h"
#include "TableSeat.h"
#include "TableSteps.h"

#include "SessionWire.h"

#include "BraskBaseApp.h"
#include "BraskGestureEngine.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "MovePointer.h"
#include "QORBMLabel.h"
#include "QORTokenBank.h"
#include "QORComponent.h"
#include "VURNAI.h"
#include "VURNActionButton.h"
#include "VURNAvatar.h"
#include "VURNCardDetailArea.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStatsArea.h"
#include "VURNPlayerScoringPanel.h"
#include "VURNPauseScene.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuPlayerSettingView.h"
#include "VURNMenuPlayerSlot.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNEndOfGameDialog.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayersOverview.h"
#include "VURNInGameActionSlots.h"
#include "VURNTokenBanks.h"
#include "VURNMapObject.h"
#include "VURNMenuScene1.h"
#include "VURNButton.h"
#include "VURNButtonProfiles.h"
#include "VURNButtonRound.h"
#include "QORUITextArea.h"
#include "VURNNextPlayerScene.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNRulesText.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <vector>

namespace TableTest {

namespace {

constexpr unsigned int kSeed = 103;
// The four-seat whole game: with the shipped cards this seed has a computer
// attack the seat played at the table, so the defence dialog is met.
constexpr unsigned int kFourSeatSeed = 107;
using Steps::kScreenFrames;
using Steps::kStartFrames;
// Lit pixels the hand-over's own edges may leave outside its parts' boxes.
constexpr int kEdgePixels = 2000;
// Share of the seats' panel height its rim takes at its edges.
constexpr float kPanelRimShare = 0.03f;
// Frames a card's menu may take to open or close.
constexpr int kMenuFrames = 120;
// Frames the end-turn confirmation may take to open.
constexpr int kConfirmFrames = 30;
// Idle steps after which the board is clicked, as a person does when
// nothing seems to move.
constexpr int kStepsBeforeBoardClick = 20;
// A round no game reaches: the game is played to its end.
constexpr int kWholeGame = 1000;
// Steps of ten frames without anything to click, while the game stands
// still, before it counts as stuck.
constexpr int kIdleSteps = 60;
// Frames the landscape takes to glide into its fitted zoom (three seconds).
constexpr int kFitFrames = 200;

class Table : public ::testing::Test {
protected:
    // The seed the game set-up draws the seats and decks from.
    unsigned int seed = kSeed;

    // From the main menu's local-game choices through the set-up's start
    // button into the game scene.
    void StartGame(const char* choiceKey, const std::function<void(VURN::MenuGameSetting&)>& seats = nullptr) {
        ASSERT_TRUE(Steps::ClickText(*table, "common", "local_game", "main menu"));
        ASSERT_TRUE(Steps::ClickText(*table, "common", choiceKey, "main menu, local game"));
        // The seats are drawn from a fixed seed, so that each run plays the same game.
        for (unsigned i = 0; i < table->Game().GetScenesCount(); ++i)
            if (auto* setup = dynamic_cast<VURN::MenuGameSetting*>(table->Game().GetScene(i)))
                setup->SetSeedClock([this] { return seed; });
        // The first game against the computer explains the training opponent.
        table->Frames(30);
        if (table->Showing(table->Text("common", "training_ai_info"))) {
            ASSERT_TRUE(Steps::ClickText(*table, "common", "ok", "notice of the training opponent"));
        }
        ExpectSetupFits(std::string("setup-") + choiceKey);
        if (seats)
            for (unsigned i = 0; i < table->Game().GetScenesCount(); ++i)
                if (auto* setup = dynamic_cast<VURN::MenuGameSetting*>(table->Game().GetScene(i)))
                    seats(*setup);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Steps::ClickText(*table, "common", "start_game", "new-game set-up"));
        if (!table->WaitFor([this] { return Steps::Current(*table, VURN::GameScene::CLASS_NAME); }, kScreenFrames))
            table->Missing("the game scene, after the start button", "new-game set-up");
    }
    // The set-up fits the window: the start button's caption lies within
    // the button, and the four seats lie within the window.
    void ExpectSetupFits(const std::string& shot) {
        VURN::MenuGameSetting* setup = nullptr;
        for (unsigned i = 0; i < table->Game().GetScenesCount() && !setup; ++i)
            setup = dynamic_cast<VURN::MenuGameSetting*>(table->Game().GetScene(i));
        ASSERT_NE(nullptr, setup);
        table->Frames(30);
        table->Screenshot(shot);
        VURN::Button& start = *setup->GetStartButton();
        QOR::BMLabel& caption = *start.GetLabel();
        const float w = caption.GetWidth(), textWidth = caption.GetTextWidth();
        const SDL_Rect text =
            Steps::OnWindow(*table, caption, (w - textWidth) / 2, 0, (w + textWidth) / 2, caption.GetHeight());
        const SDL_Rect button = Steps::OnWindow(*table, start, 0, 0, start.GetWidth(), start.GetHeight());
        EXPECT_TRUE(Steps::Inside(text, button))
            << "the caption " << Steps::Text(text) << " overflows its button " << Steps::Text(button);
        // The button stands inside the seats' panel, clear of its side rims,
        // both resting on the window area's bottom, and covers no seat.
        QOR::Area& panel = *setup->GetPlayersArea();
        const float rim = panel.GetHeight() * kPanelRimShare;
        const SDL_Rect inner = Steps::OnWindow(*table, panel, rim, rim, panel.GetWidth() - rim, panel.GetHeight());
        EXPECT_TRUE(Steps::Inside(button, inner))
            << "the start button " << Steps::Text(button) << " reaches over the rim of the seats' panel "
            << Steps::Text(inner);
        EXPECT_NEAR(inner.y + inner.h, button.y + button.h, 1)
            << "the start button " << Steps::Text(button) << " rests on the panel's bottom " << Steps::Text(inner);
        const SDL_Rect window{0, 0, table->Width(), table->Height()};
        for (int n = 1; n <= 4; ++n) {
            Brask::Ptr<VURN::MenuPlayerSlot> seat = setup->GetPlayerByNumber(n);
            const SDL_Rect at = Steps::OnWindow(*table, *seat, 0, 0, seat->GetWidth(), seat->GetHeight());
            EXPECT_TRUE(Steps::Inside(at, window)) << "seat " << n << " at " << Steps::Text(at) << " is cut off";
            EXPECT_FALSE(SDL_HasIntersection(&at, &button))
                << "the start button " << Steps::Text(button) << " covers seat " << n << " at " << Steps::Text(at);
        }
    }

    // A run in a window a person sizes by hand: it starts at the first of
    // the shapes, full screen; once the main menu shows, the window leaves
    // full screen at that shape and `script` plays.
    bool RunSizedByHand(const std::string& name, const std::function<void()>& script, int maxFrames) {
        const Steps::WindowShape first = Steps::ResizedShapes().front();
        table = std::make_unique<TableDriver>(name, first.width, first.height);
        table->beforeStart = Steps::SeatProfile;
        return table->Run(
            [&] {
                ASSERT_TRUE(Steps::MainMenuShown(*table));
                ASSERT_TRUE(table->ResizeWindow(first.width, first.height));
                script();
            },
            maxFrames);
    }

    // Back to the main menu, then out of the program.
    void LeaveAndExit() {
        ASSERT_TRUE(Steps::LeaveGame(*table));
        Steps::ExitProgram(*table);
    }

    // The main menu's version line names the platform, the program's
    // version and the protocol version: "Version: <os>_<x.y.z>-<n> Renderer:<name>".
    void ExpectVersionLine() {
        QOR::Component* line = nullptr;
        table->WaitFor(
            [&] {
                line = table->Find([](QOR::Component& c) {
                    const auto* label = dynamic_cast<const QOR::Label*>(&c);
                    return label && label->GetText() && std::string(label->GetText()).rfind("Version: ", 0) == 0;
                });
                return line != nullptr;
            },
            kScreenFrames);
        ASSERT_NE(nullptr, line) << "no version line on the main menu";
        const std::string text = static_cast<QOR::Label*>(line)->GetText();
        EXPECT_TRUE(std::regex_match(text, std::regex("Version: [a-z A-Z]+_[0-9]+(\\.[0-9]+)*-[1-9][0-9]* Renderer:\\S+")))
            << text;
    }

    // The name of the seat whose turn it is; empty outside a game.
    std::string TurnSeat() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        VURN::Player* seat = session ? session->GetTurnPlayer() : nullptr;
        return seat ? seat->GetName().c_str() : "";
    }
    int Round() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        return session ? session->GetRound() : 0;
    }
    std::string Phase() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        if (!session || !session->GetCurrentState())
            return "no game";
        VURN::Player* turn = session->GetTurnPlayer();
        return std::string(session->GetCurrentState()->GetQORClassName()) + ", round " + std::to_string(Round()) +
               ", turn of " + (turn ? turn->GetName().c_str() : "nobody");
    }
    // While the hand-over shows, the board behind it is covered: its black
    // is opaque, spans the canvas and lies above the game scene, under the
    // pause menu; on a drawn frame nothing but black shows outside the
    // hand-over's window and the pause menu's button.
    void ExpectBoardHidden(VURN::NextPlayerScene& handOver, const std::string& shot) {
        QOR::Area* black = handOver.GetRootArea();
        EXPECT_EQ(255, black->GetColor().a) << "the black is opaque";
        EXPECT_GE(black->GetWidth(), 2048.0f);
        const Brask::VirtualScreen* screen = table->Game().GetVirtualScreen();
        EXPECT_GE(black->GetHeight(), screen ? float(screen->surfaceVirtualHeight) : 1536.0f);
        VURN::Game& game = table->Game();
        int handOverAt = -1, boardAt = -1, pauseAt = -1;
        VURN::GameScene* board = nullptr;
        for (unsigned i = 0; i < game.GetScenesCount(); ++i) {
            if (game.GetScene(i) == &handOver)
                handOverAt = int(i);
            if (game.GetScene(i) && game.GetScene(i)->Is(VURN::GameScene::CLASS_NAME)) {
                boardAt = int(i);
                board = static_cast<VURN::GameScene*>(game.GetScene(i));
            }
        }
        ASSERT_NE(nullptr, board);
        for (unsigned i = 0; i < game.GetScenesCount(); ++i)
            if (game.GetScene(i) == board->GetPauseScene())
                pauseAt = int(i);
        EXPECT_GT(handOverAt, boardAt) << "the hand-over lies over the board";
        EXPECT_GT(pauseAt, handOverAt) << "and under the pause menu";
        if (table->Screenshot(shot).empty())
            return;
        // The window, the avatar standing on it and the OK button on its
        // edge are the hand-over's own; the pause menu's button stands over it.
        std::vector<SDL_Rect> own;
        for (QOR::Component* part : {(QOR::Component*)handOver.GetWindow(), (QOR::Component*)handOver.GetAvatar(),
                                     (QOR::Component*)handOver.GetOKButton(),
                                     (QOR::Component*)board->GetPauseScene()->GetPauseButton()}) {
            const CIwFVec2 a = part->GetWorldPosCenter2(CIwFVec2(0, 0));
            const CIwFVec2 b = part->GetWorldPosCenter2(CIwFVec2(part->GetWidth(), part->GetHeight()));
            const SDL_Point from = table->ToWindow(a.x, a.y), to = table->ToWindow(b.x, b.y);
            own.push_back(SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y});
        }
        const std::vector<uint8_t>& frame = table->LastFrame();
        int lit = 0;
        for (int y = 0; y < TableDriver::kHeight; ++y)
            for (int x = 0; x < TableDriver::kWidth; ++x) {
                const SDL_Point at{x, y};
                if (std::any_of(own.begin(), own.end(), [&at](const SDL_Rect& r) { return SDL_PointInRect(&at, &r); }))
                    continue;
                const uint8_t* p = &frame[(size_t(y) * TableDriver::kWidth + x) * 4];
                // Any light: a black of alpha 254 lets 1/255 of the board through.
                lit += p[0] > 0 || p[1] > 0 || p[2] > 0;
            }
        // A board behind the black would light much of the frame; the
        // shadows and rounded edges of the hand-over's own parts light a
        // few pixels beyond their boxes.
        EXPECT_LT(lit, kEdgePixels) << "pixels of the board show around the hand-over in " << shot;
    }

    // The shown button of an action menu with the id, or null.
    QOR::Component* MenuButton(const char* id) const {
        return table->Find([id](QOR::Component& c) {
            const auto* button = dynamic_cast<const VURN::ActionButton*>(&c);
            return button && button->id == id;
        });
    }
    // A single click on a card of the card row opens the card with its
    // action menu; its take button (when the card can be taken) takes it.
    void TakeFromRowByClick(const std::string& shot) {
        Brask::Ptr<VURN::GameScene> board = table->Game().GetVURNGameSession()->GetVURNGameScene();
        Brask::Ptr<VURN::CardRow> row = board ? board->GetCardRow() : nullptr;
        ASSERT_NE(nullptr, row);
        Brask::Ptr<VURN::CivilCard> card;
        for (int i = 0; i < row->GetSlotCount() && !card; ++i)
            if (Brask::Ptr<VURN::CivilCard> inSlot = row->GetCardBySlotIndex(i); TableDriver::Shown(inSlot.get()))
                card = inSlot;
        ASSERT_NE(nullptr, card) << "no card in the card row";
        ASSERT_TRUE(table->Click(card.get()));
        QOR::Component* take = nullptr;
        if (!table->WaitFor([&] { return (take = MenuButton("take_civil")) != nullptr; }, kMenuFrames)) {
            table->Missing("the action menu of a card-row card, after a single click on it", Phase());
            return;
        }
        table->Screenshot(shot);
        ExpectPlainBadge(*board->GetCardDetailArea());
        if (!static_cast<VURN::ActionButton*>(take)->IsDisabled())
            EXPECT_TRUE(table->Click(take));
        else
            table->Key(SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(table->WaitFor([this] { return MenuButton("take_civil") == nullptr; }, kMenuFrames))
            << "the card's menu closes";
    }

    // On the last frame, the card browser's position badge shows nothing
    // but its disc around the number: inside the disc, away from the
    // number's text, every pixel has the disc's colour.
    void ExpectPlainBadge(VURN::CardDetailArea& detail) {
        QOR::Area* badge = detail.GetPositionBadge();
        VURN::Label* number = detail.GetPositionLabel();
        const std::vector<uint8_t>& frame = table->LastFrame();
        if (frame.empty() || !TableDriver::Shown(badge) || !TableDriver::Shown(number))
            return;
        const SDL_Rect disc = Steps::OnWindow(*table, *badge, 0, 0, badge->GetWidth(), badge->GetHeight());
        const float w = number->GetWidth(), h = number->GetHeight();
        const float tw = number->GetTextWidth(), th = number->GetTextHeight();
        SDL_Rect text = Steps::OnWindow(*table, *number, (w - tw) / 2, (h - th) / 2, (w + tw) / 2, (h + th) / 2);
        text = SDL_Rect{text.x - 3, text.y - 3, text.w + 6, text.h + 6};
        const float cx = disc.x + disc.w / 2.0f, cy = disc.y + disc.h / 2.0f, r = disc.w / 2.0f;
        auto pixel = [&](int x, int y) { return &frame[(size_t(y) * table->Width() + x) * 4]; };
        const uint8_t* reference = pixel(int(cx), int(cy + r * 0.7f));
        int looked = 0, other = 0;
        for (int y = int(cy - r * 0.75f); y <= int(cy + r * 0.75f); ++y)
            for (int x = int(cx - r * 0.75f); x <= int(cx + r * 0.75f); ++x) {
                const SDL_Point at{x, y};
                if (std::hypot(x - cx, y - cy) > r * 0.75f || SDL_PointInRect(&at, &text) || x < 0 || y < 0 ||
                    x >= table->Width() || y >= table->Height())
                    continue;
                ++looked;
                const uint8_t* p = pixel(x, y);
                other += std::abs(p[0] - reference[0]) > 40 || std::abs(p[1] - reference[1]) > 40 ||
                         std::abs(p[2] - reference[2]) > 40;
            }
        EXPECT_GT(looked, 0);
        EXPECT_LT(other, looked / 50) << "marks on the position badge " << Steps::Text(disc) << " beside its number "
                                      << Steps::Text(text);
    }

    // The hand-over's line stays in its box, and the box ends above the OK
    // button that stands on the window's edge.
    void ExpectHandOverTextInItsBox(VURN::NextPlayerScene& handOver) {
        VURN::Label& line = *handOver.GetTextLabel();
        EXPECT_LE(line.GetTextHeight(), line.GetHeight()) << line.GetText();
        EXPECT_LE(line.GetTextWidth(), line.GetWidth()) << line.GetText();
        VURN::ButtonRound& ok = *handOver.GetOKButton();
        const SDL_Rect box = Steps::OnWindow(*table, line, 0, 0, line.GetWidth(), line.GetHeight());
        const SDL_Rect button = Steps::OnWindow(*table, ok, 0, 0, ok.GetWidth(), ok.GetHeight());
        EXPECT_LT(box.y + box.h, button.y)
            << "the line " << Steps::Text(box) << " reaches the OK button " << Steps::Text(button);
    }

    // Ends the turn (with the confirmation that unused actions ask for),
    // passes the politics phase, or goes on after the turn's production in
    // pass-and-play when the board offers it; false when no such control shows.
    bool EndTurnOrPass() {
        if (QOR::Component* next = table->Named("continue")) {
            EXPECT_TRUE(table->Click(next));
            return true;
        }
        if (QOR::Component* end = table->Named("end_turn")) {
            EXPECT_TRUE(table->Click(end));
            QOR::Component* confirm = nullptr;
            const Brask::String confirmText = table->Text("gameStrings", "warning-end-turn");
            if (table->WaitFor([&] { return (confirm = table->Showing(confirmText)) != nullptr; }, kConfirmFrames)) {
                EXPECT_TRUE(table->Click(confirm));
            }
            return true;
        }
        if (QOR::Component* pass = table->Named("pass_politic")) {
            EXPECT_TRUE(table->Click(pass));
            return true;
        }
        return false;
    }

    // Seat `number` of the set-up made a computer of `level` through its
    // settings window: the seat clicked, the level's button, then OK.
    void ChooseComputer(VURN::MenuGameSetting& setup, int number, int level) {
        const std::string phase = "set-up, seat " + std::to_string(number);
        ASSERT_TRUE(table->Click(setup.GetPlayerByNumber(number).get())) << phase;
        VURN::MenuPlayerSettingView* view = nullptr;
        if (!table->WaitFor([&] { return (view = setup.GetPlayerSettingView()) && view->IsActive(); }, kScreenFrames)) {
            table->Missing("the settings window of the seat", phase);
            return;
        }
        table->Frames(30);
        VURN::Button* levels[] = {view->GetAiLevel0Button(), view->GetAiLevel1Button(), view->GetAiLevel2Button()};
        ASSERT_TRUE(level >= 0 && level < 3);
        if (!table->Click(levels[level])) {
            table->Missing("the button of computer level " + std::to_string(level), phase);
            return;
        }
        if (!table->Click(view->GetOkButton())) {
            table->Missing("the OK button of the seat's settings", phase);
            return;
        }
        EXPECT_TRUE(table->WaitFor([&] { return !view->IsActive(); }, kScreenFrames)) << phase;
        table->Frames(30);
    }

    // The session's queue replaced by one that keeps what each seat sends;
    // what was queued moves along.
    struct QueueOf : VURN::GameSession {
        static Brask::Ptr<Brask::BaseEventManager> Of(VURN::GameSession& session) {
            auto member = &QueueOf::eventManager;
            return session.*member;
        }
    };
    Brask::Ptr<SentEvents> KeepSentEvents(VURN::GameSession& session) {
        Brask::Ptr<SentEvents> events(new SentEvents());
        if (Brask::Ptr<Brask::BaseEventManager> old = QueueOf::Of(session))
            for (Brask::Ptr<Brask::BaseEvent> queued : old->GetEvents())
                events->AddEvent(queued);
        VURNTest::SessionManagerAccess::Set(session, Brask::Ptr<Brask::BaseEventManager>(events.get()));
        return events;
    }

    // A screenshot of the kind, taken the first time it is asked for. On
    // the no-op renderer the game is saved there instead, as
    // "moment-<run>-<kind>", for a drawn run to load and draw
    // (TableScreens.cpp).
    void ShotOnce(const std::string& shot) {
        if (!shots.insert(shot).second || !table->Screenshot(shot).empty())
            return;
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        const std::string save = "moment-" + table->Folder().filename().string() + "-" + shot;
        EXPECT_TRUE(session && session->SaveSessionToFile(save.c_str())) << "the game saved as " << save;
    }
    // Screenshots of the dialogs a game meets on its way, each the first time it shows.
    void ShootDialogs() {
        if (Steps::ShownDialog<VURN::PlayDefenseCardsDialog>(*table))
            ShotOnce("defence-dialog");
        if (Steps::ShownDialog<VURN::EventChoiceDialog>(*table))
            ShotOnce("event-choice");
        if (Steps::ShownDialog<VURN::EndOfAgeDialog>(*table))
            ShotOnce("end-of-age");
    }

    // Each seat's culture and place at the end, seat by seat.
    static std::string Standings(VURN::GameSession::EndOfGame& ending) {
        std::string out;
        int place = 0;
        for (const Brask::Ptr<VURN::Player>& seat : ending.GetResults())
            out += "place " + std::to_string(++place) + ": " + seat->GetName().c_str() + " culture " +
                   std::to_string(seat->GetPlayerImage()->culturePoints) + "\n";
        return out;
    }

    // A click on a bare spot of the board, as a person clicks to go on:
    // the first point of a grid over the screen whose tap the board itself
    // takes (the middle may hold a building or a window).
    bool ClickBoard() {
        Brask::Ptr<VURN::GameScene> board = table->Game().GetVURNGameSession()->GetVURNGameScene();
        QOR::Component* root = board ? board->GetRootArea() : nullptr;
        Brask::GestureEngine* engine = Brask::BaseApp::GetGestureEngine();
        if (!root || !engine)
            return false;
        const Brask::RectT<int> r = root->GetRectInSurfacePixels(0, 0, 0, 0, false);
        constexpr int kGrid = 8;
        for (int j = kGrid / 2; j < kGrid + kGrid / 2; ++j)
            for (int i = 1; i < kGrid; ++i) {
                const CIwFVec2 at(float(r.x) + float(r.width) * float(i) / kGrid,
                                  float(r.y) + float(r.height) * float(j % kGrid) / kGrid);
                float x = at.x, y = at.y;
                engine->ScreenToVirtual(x, y);
                if (dynamic_cast<QOR::Component*>(engine->FindAndAssignGestureAccepter(
                        x, y, Brask::TapGestureEvent_ClassName)) == root)
                    return table->Perform(root, {PointerTest::PointerAction::Kind::Tap, at, {}});
            }
        return table->Click(root);
    }

    // Whether a computer seat is searching for its move now.
    bool ComputerThinking() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        if (!session)
            return false;
        for (const Brask::Ptr<VURN::Player>& seat : session->GetAllPlayers())
            if (seat->GetAI() && seat->GetAI()->IsSearching())
                return true;
        return false;
    }

    // Where the game stands: the events applied, the state and its step.
    struct Progress {
        int events = -1;
        const QOR::State* state = nullptr;
        int step = -1;
        bool operator==(const Progress&) const = default;
    };
    // Whether the game went on since `last`, which becomes where it is now.
    bool GameMoved(Progress& last) const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        Progress now;
        if (session) {
            now.events = session->GetEventsNum();
            now.state = session->GetCurrentState().get();
            now.step = now.state ? now.state->step : -1;
        }
        const bool moved = !(now == last);
        last = now;
        return moved;
    }

    // Plays the game on the board to its end: the driven seats make every
    // move their controller picks through the pointer, close the
    // information that waits for them and pass each hand-over; the board is
    // clicked when nothing moves for a while (the pause after replayed
    // moves). False when a move cannot be made or the game gets stuck.
    bool PlayToTheEnd(std::vector<std::unique_ptr<TableSeat>>& driven, int lastRound = kWholeGame) {
        int idle = 0, moves = 0;
        std::map<std::string, int> made;
        Progress progress;
        while (!HasFailure()) {
            if (Steps::GameEnding(*table) || Round() > lastRound)
                break;
            if (VURN::NextPlayerScene* handOver = Steps::HandOver(*table)) {
                table->Frames(30);
                if (!table->Click(handOver->GetOKButton())) {
                    table->Missing("the OK of the hand-over", Phase());
                    return false;
                }
                handOvers.push_back(TurnSeat());
                idle = 0;
                continue;
            }
            TableSeat* acting = nullptr;
            VURN::Dialog* informing = nullptr;
            for (const std::unique_ptr<TableSeat>& seat : driven) {
                if (!informing && (informing = seat->Informing()))
                    acting = seat.get();
                else if (!acting && seat->Asked())
                    acting = seat.get();
            }
            if (informing) {
                ShootDialogs();
                if (!acting->Acknowledge(*informing)) {
                    table->Missing("closing the " + std::string(informing->GetQORClassName()) + ": " + acting->Problem(),
                                   acting->Situation());
                    return false;
                }
                idle = 0;
                continue;
            }
            if (acting) {
                ShootDialogs();
                Brask::Ptr<Brask::BaseEvent> move = acting->ControllerMove();
                if (!move) {
                    ADD_FAILURE() << "the controller picked no move: " << acting->Situation();
                    return false;
                }
                const size_t before = acting->Sent().size();
                const std::string kind = VURN::VURNGEvent::GetTypeName(move->GetType());
                const std::string counted = kind + Answering();
                if (!acting->Make(*move)) {
                    table->Missing(kind + ": " + acting->Problem(), acting->Situation());
                    return false;
                }
                if (acting->Sent().size() != before + 1) {
                    ADD_FAILURE() << kind << ": the board sent " << acting->Sent().size() - before << " events";
                    return false;
                }
                EXPECT_EQ(PointerTest::WireAsTheRulesReadIt(*acting->Sent().back()),
                          PointerTest::WireAsTheRulesReadIt(*move))
                    << "move " << moves << ", " << kind;
                ++made[counted];
                ++moves;
                idle = 0;
                continue;
            }
            ShootDialogs();
            // Pass-and-play goes on after the turn's production with its own
            // button; an event card drawn for everyone waits for its OK.
            QOR::Component* next = table->Named("continue");
            if (!next)
                next = table->Showing(table->Text("common", "ok"));
            if (next) {
                EXPECT_TRUE(table->Click(next));
                idle = 0;
                continue;
            }
            // A computer seat's search runs on its own thread in real time,
            // while the table's frames run unpaced: its turn is not idleness,
            // nor are the computers' turns played on the board, which take
            // longer than the wait for a stuck game when three play in a row.
            if (ComputerThinking() || GameMoved(progress)) {
                idle = 0;
                table->Frames(10);
                continue;
            }
            if (++idle > kIdleSteps * 3) {
                table->Missing("a control of the seat", driven.front()->Situation());
                return false;
            }
            if (idle % kStepsBeforeBoardClick == 0) {
                ClickBoard();
                continue;
            }
            table->Frames(10);
        }
        std::cout << "moves made with the pointer: " << moves << " (";
        for (const auto& [kind, count] : made)
            std::cout << " " << kind << " " << count;
        std::cout << " ), stopped in round " << Round() << "\n";
        return !HasFailure();
    }

    // The war decision a move answers now, for the count of moves made:
    // the castle's sacrifice or the choice of a war over technology.
    std::string Answering() const {
        using Phase = VURN::GameSession::PoliticsAndActions::Phase;
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        auto* turn = session ? dynamic_cast<VURN::GameSession::PoliticsAndActions*>(session->GetCurrentState().get())
                             : nullptr;
        if (turn && turn->GetPhase() == Phase::WarHimejiSacrifice)
            return "(castle)";
        if (turn && turn->GetPhase() == Phase::WarOverTech)
            return "(war over technology)";
        return "";
    }

    static bool ScoringDone(VURN::GameSession::EndOfGame* ending) {
        return ending && ending->GetStep() >= VURN::GameSession::EndOfGame::kResults;
    }
    // Lets the end of the game score, each final event shown passed with
    // the end-of-game dialog's continue button; false when the results
    // never come.
    bool FinishScoring() {
        for (int step = 0; step < kStartFrames / 10; ++step) {
            VURN::GameSession::EndOfGame* ending = Steps::GameEnding(*table);
            if (ScoringDone(ending))
                return true;
            VURN::EndOfGameDialog* dialog = ending ? ending->GetDialog() : nullptr;
            if (dialog && dialog->IsShown() && TableDriver::Shown(dialog->GetContinueButton()) &&
                ending->GetStep() == VURN::GameSession::EndOfGame::kFinalEventShown) {
                table->Frames(60);
                ShotOnce("final-event");
                table->Click(dialog->GetContinueButton());
                continue;
            }
            if (!table->Frames(10))
                return false;
        }
        return false;
    }
    // From the end of the game: the standings and seats are kept, the saved
    // log is loaded back and replayed to the same end, then the results
    // are clicked through to the main menu.
    void FinishGame() {
        VURN::GameSession::EndOfGame* ending = Steps::GameEnding(*table);
        ASSERT_NE(nullptr, ending);
        // The last age's impact events and the leaders' bonus score over
        // the end's first steps; the seats are compared once they are done.
        ASSERT_TRUE(FinishScoring()) << "the final scoring ends, " << Phase();
        ending = Steps::GameEnding(*table);
        Brask::Ptr<VURN::GameSession> played = table->Game().GetVURNGameSession();
        EXPECT_EQ(0, played->GetConsistencyFailureCount()) << "the seats' copies of the game agree";
        const std::string standings = Standings(*ending);
        const std::string seats = DescribeSeats(*played);
        const int events = played->GetEventsNum();
        const Brask::String name = played->GetEventSaver().GetSaveName();
        ASSERT_TRUE(played->SaveSessionToFile(name));
        ASSERT_TRUE(table->Game().LoadGameFromFile(name));
        VURN::GameSession::EndOfGame* replayed = nullptr;
        ASSERT_TRUE(table->WaitFor(
            [&] {
                Brask::Ptr<VURN::GameSession> loaded = table->Game().GetVURNGameSession();
                return loaded && loaded != played && !loaded->IsLoading() &&
                       !loaded->GetEventSaver().IsReplayPending() && loaded->GetEventsNum() == events &&
                       (replayed = Steps::GameEnding(*table)) != nullptr;
            },
            kStartFrames))
            << "the saved log replays to the end of the game";
        ASSERT_TRUE(FinishScoring()) << "the replayed game's final scoring ends, " << Phase();
        replayed = Steps::GameEnding(*table);
        ASSERT_NE(nullptr, replayed);
        EXPECT_EQ(Standings(*replayed), standings);
        EXPECT_EQ(DescribeSeats(*table->Game().GetVURNGameSession()), seats);
        std::cout << standings;
        // The results, page after page, to the main menu.
        bool graphsSeen = false;
        Steps::EndOfGameToMainMenu(*table, [&](VURN::EndOfGameDialog& dialog) {
            if (dialog.GetViewType() != VURN::EndOfGameDialog::VIEW_RESULTS)
                return;
            ShotOnce("end-of-game");
            if (!graphsSeen) {
                graphsSeen = true;
                ExpectGraphsOverTheResults(dialog);
            }
        });
        EXPECT_TRUE(graphsSeen) << "the results were shown";
    }
    // The results stand in score order (the first with the winner's glow),
    // the final scores alone, the gains under them faded; the graph button
    // shows on the screen, and the graph window it opens closes back to the
    // results.
    void ExpectGraphsOverTheResults(VURN::EndOfGameDialog& dialog) {
        const auto& panels = dialog.GetPanels();
        ASSERT_FALSE(panels.empty());
        for (size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(0, panels[i]->GetGainsLabel()->GetColor().a) << "place " << i + 1;
            if (i == 0)
                continue;
            EXPECT_GE(panels[i - 1]->GetScore(), panels[i]->GetScore()) << "place " << i + 1;
            EXPECT_LT(panels[i - 1]->GetY(), panels[i]->GetY()) << "place " << i + 1 << " below place " << i;
        }
        VURN::Button* graphs = dialog.GetGraphButton();
        ASSERT_TRUE(TableDriver::Shown(graphs));
        EXPECT_TRUE(Steps::ExpectInsideWindow(*table, graphs, "the graph button"));
        ASSERT_TRUE(table->Click(graphs));
        VURN::GraphStatsArea* window = nullptr;
        ASSERT_TRUE(table->WaitFor(
            [&] {
                for (unsigned i = 0; i < table->Game().GetScenesCount() && !window; ++i)
                    window = dynamic_cast<VURN::GraphStatsArea*>(table->Game().GetScene(i));
                return window && window->GetRootArea()->IsVisible();
            },
            kScreenFrames))
            << "the graph window opens";
        table->Frames(30);
        table->Screenshot("graphs-over-results");
        ASSERT_TRUE(table->Click(window->GetCloseButton()));
        table->Frames(60);
        table->Screenshot("results-after-graphs");
        Brask::Ptr<VURN::GameScene> scene = table->Game().GetVURNGameSession()->GetVURNGameScene();
        EXPECT_TRUE(dialog.IsShown()) << "the results are back";
        ASSERT_FALSE(scene->GetShownDialogs().empty());
        EXPECT_EQ(&dialog, scene->GetShownDialogs().back().get()) << "and they are the board's current dialog";
        EXPECT_FALSE(scene->GetPauseScene()->IsPauseMenuShown());
    }

    void PlayGame(const char* choiceKey, int lastRound, const std::function<void(VURN::MenuGameSetting&)>& seats,
                  const std::function<bool(VURN::Player&)>& drives);
    void AgainstALevelZeroComputer(int lastRound);
    void AgainstThreeLevelOneComputers(int lastRound);
    void PassAndPlayBothSeats(int lastRound);

    // Plays the game against the computer to the fourth round, as a person
    // who only ends turns and passes politics, closes revealed events with
    // OK and clicks the board when nothing moves; answers how many times the
    // end of a turn held still for a tap.
    int PlayAgainstTheComputer() {
        constexpr int kLastRound = 4;
        int waits = 0;
        const bool ran = table->Run(
            [&] {
                ASSERT_TRUE(Steps::MainMenuShown(*table));
                StartGame("custom_game");
                if (HasFatalFailure())
                    return;
                ASSERT_EQ(VURN::GameSession::GTSinglePlayer, table->Game().GetVURNGameSession()->GetGameType());
                const Brask::String okText = table->Text("common", "ok");
                bool waiting = false;
                bool sawComputerActing = false;
                int idle = 0;
                while (Round() < kLastRound && !HasFatalFailure()) {
                    if (!sawComputerActing && (sawComputerActing = ComputerActing()))
                        ExpectWaitingForTheComputer();
                    const bool waitsNow = WaitsForTap();
                    waits += waitsNow && !waiting;
                    waiting = waitsNow;
                    if (EndTurnOrPass()) {
                        idle = 0;
                        continue;
                    }
                    if (++idle > kIdleSteps * 3) {
                        table->Missing("a control of the turn", Phase());
                        break;
                    }
                    // The event revealed at the start of the computer's turn
                    // waits on its close-up for a person's OK.
                    if (QOR::Component* ok = table->Showing(okText)) {
                        EXPECT_TRUE(table->Click(ok));
                        continue;
                    }
                    if (idle % kStepsBeforeBoardClick == 0) {
                        Brask::Ptr<VURN::GameScene> board = table->Game().GetVURNGameSession()->GetVURNGameScene();
                        table->Click(board ? board->GetRootArea() : nullptr);
                        continue;
                    }
                    table->Frames(10);
                }
                EXPECT_EQ(kLastRound, Round()) << Phase();
                EXPECT_TRUE(sawComputerActing) << "the computer's actions were met";
                LeaveAndExit();
            },
            kStartFrames * 4);
        EXPECT_TRUE(ran);
        return waits;
    }
    // The computer is taking its actions (its turn's state has set up the
    // board for them).
    bool ComputerActing() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        auto* turn = session ? dynamic_cast<VURN::GameSession::PoliticsAndActions*>(session->GetCurrentState().get())
                             : nullptr;
        VURN::Player* seat = session ? session->GetTurnPlayer() : nullptr;
        return turn && seat && seat->GetAI() && turn->GetPhase() == VURN::GameSession::PoliticsAndActions::Actions;
    }
    // While the computer takes its actions this device has no turn control
    // to offer: the big turn button and undo and redo are hidden, their
    // wooden console stays, and the top bar's line says what the game waits
    // for, drawn as dark text on the bar.
    void ExpectWaitingForTheComputer() {
        Brask::Ptr<VURN::GameScene> board = table->Game().GetVURNGameSession()->GetVURNGameScene();
        ASSERT_TRUE(board);
        for (const char* control : {"end_turn", "pass_politic", "confirm", "cancel", "undo", "redo"})
            EXPECT_EQ(nullptr, table->Named(control)) << control << " shows in the computer's turn, " << Phase();
        EXPECT_NE(nullptr, table->Named("endturn_slot")) << "the console of the turn controls stays";
        QOR::BMLabel* line = board->GetInfoLabel();
        ASSERT_NE(nullptr, line);
        const Brask::String waiting =
            table->Text("gameStrings", Round() == 1 ? "hint-na-first-round" : "hint-na-round-actions");
        EXPECT_STREQ(waiting.c_str(), line->GetText()) << Phase();
        if (table->Screenshot("computer-acting").empty())
            return;
        // The text starts at the line's left: its left half holds dark
        // letters on the light bar.
        const SDL_Rect at = Steps::OnWindow(*table, *line, 0, 0, line->GetWidth() / 2, line->GetHeight());
        const std::vector<uint8_t>& frame = table->LastFrame();
        int dark = 0;
        for (int y = std::max(at.y, 0); y < std::min(at.y + at.h, table->Height()); ++y)
            for (int x = std::max(at.x, 0); x < std::min(at.x + at.w, table->Width()); ++x) {
                const uint8_t* p = &frame[(size_t(y) * table->Width() + x) * 4];
                dark += p[0] < 90 && p[1] < 90 && p[2] < 90;
            }
        EXPECT_GT(dark, 200) << "the waiting line is drawn in " << Steps::Text(at);
    }
    // The end of a turn holds still until a tap.
    bool WaitsForTap() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        auto* upkeep = session ? dynamic_cast<VURN::GameSession::EconomyAndUpdate*>(session->GetCurrentState().get())
                               : nullptr;
        return upkeep && upkeep->IsWaitingForContinue();
    }

    std::unique_ptr<TableDriver> table;
    std::set<std::string> shots;
    std::vector<std::string> handOvers;
};

} // namespace

namespace {

// The window shapes the board is laid out for: 16:10 (as 1280 x 800), 4:3
// (as 1280 x 960, the tall canvas), 16:9, an ultra-wide 2:1 and a 5:4
// narrower than 4:3. The board's canvas is 2048 units wide whatever the
// window, so the shape alone decides the layout; the windows stay under
// 1024 x 768, the display of SDL's offscreen driver, which fills the
// display with any window as large as it.
struct WindowSize {
    int width;
    int height;
};

class BoardHits : public Table {
protected:
    // The component the gesture engine gives a tap at a window point.
    static QOR::Component* TapTakerAt(CIwFVec2 at) {
        Brask::GestureEngine* engine = Brask::BaseApp::GetGestureEngine();
        if (!engine)
            return nullptr;
        float x = at.x, y = at.y;
        engine->ScreenToVirtual(x, y);
        return dynamic_cast<QOR::Component*>(engine->FindAndAssignGestureAccepter(x, y, Brask::TapGestureEvent_ClassName));
    }
    static bool Within(const QOR::Component* c, const QOR::Component* ancestor) {
        for (; c; c = c->GetParent())
            if (c == ancestor)
                return true;
        return false;
    }
    static std::string Describe(const QOR::Component* c) {
        if (!c)
            return "nothing";
        std::string text = c->GetQORClassName();
        if (!c->GetName().isEmpty())
            text += std::string(" \"") + c->GetName().c_str() + "\"";
        if (c->GetParent())
            text += " in " + std::string(c->GetParent()->GetQORClassName());
        return text;
    }
    bool OnWindow(CIwFVec2 at) const {
        return at.x >= 0 && at.y >= 0 && at.x < float(table->Width()) && at.y < float(table->Height());
    }
    // Each building and unit of the seat's tableau takes a tap where a
    // person sees it: at the middle of the ground it stands on (the lower
    // part of its picture); the blue and the yellow bank and the worker pool
    // take one at their middles.
    // The round buttons over the board, the pause menu's and the players'
    // overview's, lie over none of the seat's banks, its worker pool and
    // its action slots.
    void ExpectRoundButtonsClearOfTheSeat(VURN::GameScene& board, VURN::Player& seat) {
        VURN::TokenBanks* banks = seat.GetTokenBanks();
        ASSERT_NE(nullptr, banks);
        ASSERT_NE(nullptr, board.GetPlayersOverview());
        const std::pair<QOR::Component*, const char*> buttons[] = {
            {table->Named("pause"), "the pause button"},
            {board.GetPlayersOverview()->GetButton().get(), "the players' overview button"}};
        const std::pair<QOR::Component*, const char*> parts[] = {{banks->GetTokenBankBlue(), "blue bank"},
                                                                 {banks->GetTokenBankYellow(), "yellow bank"},
                                                                 {banks->GetTokenBankFreeWorkers(), "worker pool"},
                                                                 {board.GetActionSlots(), "action slots"}};
        for (const auto& [button, name] : buttons) {
            if (!TableDriver::Shown(button))
                continue;
            const SDL_Rect at = Steps::OnWindow(*table, *button);
            for (const auto& [part, what] : parts) {
                if (!TableDriver::Shown(part))
                    continue;
                const SDL_Rect under = Steps::OnWindow(*table, *part);
                EXPECT_FALSE(SDL_HasIntersection(&at, &under))
                    << name << " at " << Steps::Text(at) << " lies over the " << what << " at " << Steps::Text(under);
            }
        }
    }

    void ExpectHitWhereDrawn(VURN::Player& seat) {
        VURN::PlayerArea* tableau = seat.GetPlayerArea();
        ASSERT_NE(nullptr, tableau);
        int pictures = 0;
        for (const Brask::Ptr<VURN::MapObject>& place : tableau->GetMapObjects()) {
            VURN::Civil* civil = place->GetCivil();
            QOR::Component* picture = place->GetImage();
            if (!civil || !picture || !place->HasStoredCard() || !civil->IsBuildable())
                continue;
            ++pictures;
            EXPECT_TRUE(TableDriver::Shown(picture)) << civil->GetIdentifier().c_str() << " is not shown";
            const Brask::RectT<int> r = picture->GetRectInSurfacePixels(0, 0, 0, 0, false);
            const CIwFVec2 ground(float(r.x) + float(r.width) * 0.5f, float(r.y) + float(r.height) * kGroundMiddle);
            EXPECT_TRUE(OnWindow(ground)) << civil->GetIdentifier().c_str() << " stands outside the window at "
                                          << ground.x << ", " << ground.y;
            QOR::Component* taker = TapTakerAt(ground);
            EXPECT_TRUE(Within(taker, place.get()))
                << civil->GetIdentifier().c_str() << " drawn at " << ground.x << ", " << ground.y << " (picture "
                << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ") but a tap there goes to "
                << Describe(taker);
        }
        EXPECT_GE(pictures, 5) << "the starting buildings and unit stand on the tableau";
        VURN::TokenBanks* banks = seat.GetTokenBanks();
        ASSERT_NE(nullptr, banks);
        const std::pair<QOR::Component*, const char*> parts[] = {{banks->GetTokenBankBlue(), "blue bank"},
                                                                 {banks->GetTokenBankYellow(), "yellow bank"},
                                                                 {banks->GetTokenBankFreeWorkers(), "worker pool"}};
        for (const auto& [part, what] : parts) {
            ASSERT_NE(nullptr, part);
            EXPECT_TRUE(TableDriver::Shown(part)) << what << " is not shown";
            const CIwFVec2 middle = PointerTest::OnScreen(*part);
            EXPECT_TRUE(OnWindow(middle)) << what << " lies outside the window at " << middle.x << ", " << middle.y;
            // The pool takes no tap of its own: the banks' widget does, around it.
            QOR::Component* taker = TapTakerAt(middle);
            QOR::Component* owner = part == banks->GetTokenBankFreeWorkers() ? (QOR::Component*)banks : part;
            EXPECT_TRUE(Within(taker, owner)) << what << " drawn at " << middle.x << ", " << middle.y
                                              << " but a tap there goes to " << Describe(taker);
        }
    }
    // From the main menu into a game against the computer, until the seat
    // played at the table is zoomed in; null (a test failure) when not.
    VURN::Player* StartGameAtOwnSeat() {
        StartGame("custom_game");
        if (HasFatalFailure())
            return nullptr;
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        VURN::Player* seat = session ? session->GetThisVURNPlayer() : nullptr;
        EXPECT_NE(nullptr, seat);
        if (seat && !table->WaitFor([seat] { return seat->IsZoomed(); }, kScreenFrames))
            table->Missing("the seat's own tableau", "game start");
        return seat;
    }
    // The ground of a building picture fills its lower part, from 55% of
    // its height down; this is the middle of it.
    static constexpr float kGroundMiddle = 0.78f;
};

class BoardAtSize : public BoardHits, public ::testing::WithParamInterface<WindowSize> {
protected:
    // Along the window's foot, left of the plinth and under the banks, the
    // board's ground is drawn: no pixel of the strip is left in the clear
    // colour (black), as a window taller than the landscape left it.
    static void ExpectGroundAlongTheFoot(const std::string& shot, WindowSize size) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << shot;
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << shot;
        ASSERT_EQ(int(image.width), size.width);
        int cleared = 0, all = 0;
        for (int y = size.height * 95 / 100; y < size.height - 2; ++y)
            for (int x = 2; x < size.width / 5; ++x, ++all) {
                const png_byte* p = &rgb[(size_t(y) * image.width + size_t(x)) * 3];
                cleared += p[0] + p[1] + p[2] < 12 ? 1 : 0;
            }
        EXPECT_LT(cleared, all / 50) << cleared << " of " << all << " pixels of the window's foot left black";
    }
};

} // namespace

// At each window size, from the main menu into a game: the seat's own
// buildings, unit, banks and worker pool are on the screen and hit where
// they are drawn (the board at rest after its opening zoom), and along the
// window's foot the board's ground is drawn, nothing left black.
TEST_P(BoardAtSize, EveryBuildingUnitAndBankIsHitWhereItIsDrawn) {
    const WindowSize size = GetParam();
    const std::string name = "board-" + std::to_string(size.width) + "x" + std::to_string(size.height);
    table = std::make_unique<TableDriver>(name, size.width, size.height);
    table->beforeStart = Steps::SeatProfile;
    const bool ran = table->Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(*table));
            VURN::Player* seat = StartGameAtOwnSeat();
            if (!seat)
                return;
            // The landscape's fitting glides for three seconds.
            table->Frames(kFitFrames);
            const std::string shot = table->Screenshot(name);
            ExpectHitWhereDrawn(*seat);
            if (!shot.empty())
                ExpectGroundAlongTheFoot(shot, size);
            LeaveAndExit();
        },
        kStartFrames * 2);
    EXPECT_TRUE(ran);
}

// A game started in a 10:7 window, the window then sized to each shape in
// turn: the board is laid out for each as when it is made at it, the seat's
// buildings, unit and banks hit where they are drawn, and the pause button
// in the window opens the pause menu, whose resume button closes it.
TEST_F(BoardHits, EachWindowShapeTheBoardIsSizedToLaysItOutAgain) {
    const std::vector<Steps::WindowShape>& shapes = Steps::ResizedShapes();
    const bool ran = RunSizedByHand(
        "board-resized",
        [&] {
            VURN::Player* seat = StartGameAtOwnSeat();
            if (!seat)
                return;
            Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
            for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(shapes[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table->ResizeWindow(shapes[i].width, shapes[i].height));
                VURN::GameScene* board = session->GetVURNGameScene().get();
                ASSERT_NE(nullptr, board);
                const Brask::VirtualScreen& screen = *table->Game().GetVirtualScreen();
                EXPECT_EQ(int(screen.canvasHeight), int(board->GetRootArea()->GetHeight()));
                EXPECT_FLOAT_EQ(std::trunc(screen.canvasHeight), seat->GetPlayerDesk()->GetHeight());
                table->Frames(kFitFrames);
                table->Screenshot("board-" + shape);
                ExpectHitWhereDrawn(*seat);
                ExpectRoundButtonsClearOfTheSeat(*board, *seat);
                ASSERT_TRUE(Steps::ExpectInsideWindow(*table, table->Named("pause"), "the pause button"));
                ASSERT_TRUE(table->Click(table->Named("pause")));
                auto* pause = dynamic_cast<VURN::PauseScene*>(Steps::SceneOfClass(*table, VURN::PauseScene::CLASS_NAME));
                ASSERT_NE(nullptr, pause);
                ASSERT_TRUE(table->WaitFor([pause] { return TableDriver::Shown(pause->GetResumeButton()); },
                                           kScreenFrames))
                    << "the pause button opens the pause menu";
                table->Frames(30);
                table->Screenshot("board-pause-" + shape);
                Steps::ExpectInsideWindow(*table, pause->GetResumeButton(), "the pause menu's resume button");
                ASSERT_TRUE(table->Click(pause->GetResumeButton()));
                EXPECT_TRUE(table->WaitFor([pause] { return !TableDriver::Shown(pause->GetResumeButton()); },
                                           kScreenFrames))
                    << "the resume button closes the pause menu";
            }
            LeaveAndExit();
        },
        kStartFrames * 2);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardAtSize,
                         ::testing::Values(WindowSize{1000, 625}, WindowSize{1000, 750}, WindowSize{1008, 567},
                                           WindowSize{1000, 500}, WindowSize{940, 752}, WindowSize{700, 760}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

namespace {

// The avatar's frame and name plate with the badges it shows, in window
// pixels: the box the avatar is seen to take.
SDL_Rect AvatarGroupOnWindow(const TableDriver& table, VURN::Avatar& avatar) {
    SDL_Rect group{0, 0, 0, 0};
    for (QOR::Area* part : {avatar.GetFrame(), avatar.GetNamePlate(), avatar.GetRankLabel().get(),
                            avatar.GetStatusBadge()}) {
        if (!TableDriver::Shown(part))
            continue;
        const SDL_Rect at = Steps::OnWindow(table, *part);
        if (SDL_RectEmpty(&group))
            group = at;
        else
            SDL_UnionRect(&group, &at, &group);
    }
    return group;
}

} // namespace

// The main menu started in a 10:7 window, the window then sized to each
// shape in turn: the menu is laid out for each, its landscape covers the
// window, the avatar with its name plate stays clear of the title, the
// main buttons and the page arrows and comes back there from the profile
// page, and the three pages' controls lie in the window and act on a tap:
// the arrows to the profile and the extras and back, the extras' rules
// button and the profile's statistics button standing where they are seen.
TEST_F(Table, MenuLaysItselfOutForEachWindowShape) {
    const std::vector<Steps::WindowShape>& shapes = Steps::ResizedShapes();
    const bool ran = RunSizedByHand(
        "menu-resized",
        [&] {
            auto* menu = dynamic_cast<VURN::MenuScene1*>(Steps::SceneOfClass(*table, VURN::MenuScene1::CLASS_NAME));
            ASSERT_NE(nullptr, menu);
            auto toPage = [&](QOR::Component* arrow, int page) {
                if (!table->Click(arrow))
                    return false;
                return table->WaitFor(
                    [&] { return menu->GetCurrentPage() == page && !menu->GetPageStrip()->IsAnimating(); },
                    kScreenFrames);
            };
            for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(shapes[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table->ResizeWindow(shapes[i].width, shapes[i].height));
                const Brask::VirtualScreen& screen = *table->Game().GetVirtualScreen();
                EXPECT_EQ(int(screen.canvasHeight), int(menu->GetRootArea()->GetHeight()));
                EXPECT_EQ(int(screen.canvasHeight), int(menu->GetPageStrip()->GetHeight()));
                table->Frames(30);
                table->Screenshot("menu-" + shape);
                for (auto [part, what] : Steps::NamedParts{{menu->GetLocalGameButton(), "local game"},
                                          {menu->GetOnlineGameButton(), "online game"},
                                          {menu->GetToProfileButton(), "the arrow to the profile"},
                                          {menu->GetToExtrasButton(), "the arrow to the extras"},
                                          {menu->GetSettingsButton(), "the settings button"},
                                          {menu->GetVersionLabel(), "the version line"}})
                    Steps::ExpectInsideWindow(*table, part, what);
                const SDL_Rect avatar = AvatarGroupOnWindow(*table, *menu->GetAvatar());
                EXPECT_FALSE(SDL_RectEmpty(&avatar)) << "the avatar is not shown";
                for (auto [part, what] : Steps::NamedParts{{menu->GetTitleImage(), "the title plate"},
                                          {menu->GetLocalGameButton(), "local game"},
                                          {menu->GetOnlineGameButton(), "online game"},
                                          {menu->GetToProfileButton(), "the arrow to the profile"},
                                          {menu->GetToExtrasButton(), "the arrow to the extras"}}) {
                    const SDL_Rect at = Steps::OnWindow(*table, *part);
                    EXPECT_FALSE(SDL_HasIntersection(&avatar, &at))
                        << "the avatar with its name plate at " << Steps::Text(avatar) << " overlaps " << what
                        << " at " << Steps::Text(at);
                }

                ASSERT_TRUE(toPage(menu->GetToExtrasButton(), 2)) << "the arrow to the extras, " << shape;
                table->Screenshot("menu-extras-" + shape);
                for (auto [part, what] : Steps::NamedParts{{menu->GetRulesButton(), "rules"},
                                          {menu->GetCreditsButton(), "credits"},
                                          {menu->GetExtrasBackButton(), "the arrow back from the extras"}})
                    Steps::ExpectInsideWindow(*table, part, what);
                ASSERT_TRUE(toPage(menu->GetExtrasBackButton(), 1)) << "the arrow back from the extras, " << shape;

                ASSERT_TRUE(toPage(menu->GetToProfileButton(), 0)) << "the arrow to the profile, " << shape;
                table->Screenshot("menu-profile-" + shape);
                for (auto [part, what] : Steps::NamedParts{{menu->GetStatisticsButton(), "statistics"},
                                          {menu->GetAchievementsButton(), "achievements"},
                                          {menu->GetProfilesButton(), "the profiles button"},
                                          {menu->GetProfileBackButton(), "the arrow back from the profile"}})
                    Steps::ExpectInsideWindow(*table, part, what);
                ASSERT_TRUE(toPage(menu->GetProfileBackButton(), 1)) << "the arrow back from the profile, " << shape;
                const SDL_Rect back = AvatarGroupOnWindow(*table, *menu->GetAvatar());
                EXPECT_TRUE(std::abs(back.x - avatar.x) <= 1 && std::abs(back.y - avatar.y) <= 1 &&
                            std::abs(back.w - avatar.w) <= 1 && std::abs(back.h - avatar.h) <= 1)
                    << "back from the profile the avatar stands at " << Steps::Text(back) << ", laid out at "
                    << Steps::Text(avatar);
            }
            Steps::ExitProgram(*table);
        },
        kStartFrames);
    EXPECT_TRUE(ran);
}

TEST_F(Table, MenuPath) {
    table = std::make_unique<TableDriver>("menu-path");
    table->beforeStart = Steps::SeatProfile;
    const bool ran = table->Run(
        [this] {
            ASSERT_TRUE(Steps::MainMenuShown(*table)) << "the program opens the main menu";
            table->Screenshot("main-menu");
            ExpectVersionLine();
            StartGame("custom_game");
            if (HasFatalFailure())
                return;
            table->Frames(120);
            table->Screenshot("game-start");
            LeaveAndExit();
        },
        kStartFrames * 2);
    EXPECT_TRUE(ran);
}

// Two people at one machine end their turns in turn through the first two
// rounds; each turn starts with the hand-over naming its seat over a
// covered board, passed by a click on OK.
TEST_F(Table, PassAndPlay) {
    table = std::make_unique<TableDriver>("pass-and-play");
    table->beforeStart = Steps::SeatProfile;
    constexpr int kLastRound = 3;
    std::vector<std::string> turns, handedTo;
    const bool ran = table->Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(*table)) << "the program opens the main menu";
            StartGame("pass_and_play");
            if (HasFatalFailure())
                return;
            ASSERT_EQ(VURN::GameSession::GTHotSeat, table->Game().GetVURNGameSession()->GetGameType());
            // The people at the table are not named as computers.
            const std::string computer = table->Text("common", "slot_type_AI").c_str();
            for (const Brask::Ptr<VURN::Player>& seat : table->Game().GetVURNGameSession()->GetAllPlayers())
                EXPECT_EQ(std::string::npos, std::string(seat->GetName().c_str()).find(computer))
                    << "a person named " << seat->GetName().c_str();
            int idle = 0;
            bool roundTwoShown = false;
            while (Round() < kLastRound && !HasFatalFailure()) {
                if (const std::string seat = TurnSeat(); !seat.empty() && (turns.empty() || turns.back() != seat))
                    turns.push_back(seat);
                if (VURN::NextPlayerScene* handOver = Steps::HandOver(*table)) {
                    table->Frames(30); // the black fades in
                    ExpectBoardHidden(*handOver, "hand-over-" + std::to_string(handedTo.size()));
                    const std::string named = handOver->GetTextLabel()->GetText();
                    ExpectHandOverTextInItsBox(*handOver);
                    EXPECT_NE(std::string::npos, named.find(TurnSeat())) << named;
                    handedTo.push_back(TurnSeat());
                    ASSERT_TRUE(table->Click(handOver->GetOKButton()));
                    if (Round() == 2 && !roundTwoShown) {
                        roundTwoShown = true;
                        table->Frames(60);
                        table->Screenshot("board-round-2");
                        TakeFromRowByClick("card-row-menu");
                    }
                    idle = 0;
                    continue;
                }
                if (EndTurnOrPass()) {
                    idle = 0;
                    continue;
                }
                if (++idle > kIdleSteps) {
                    table->Missing("a control of the turn or the hand-over", Phase());
                    break;
                }
                table->Frames(10);
            }
            EXPECT_EQ(kLastRound, Round()) << Phase();
            LeaveAndExit();
        },
        kStartFrames * 4);
    EXPECT_TRUE(ran);
    ASSERT_EQ(4u, turns.size()) << "two rounds of two seats";
    EXPECT_NE(turns[0], turns[1]);
    EXPECT_EQ(turns[0], turns[2]);
    EXPECT_EQ(turns[1], turns[3]);
    EXPECT_EQ(turns, handedTo) << "each turn starts with the hand-over naming its seat";
}

// A person against the training computer (level 0) who only ends turns and
// passes politics: the computer's turns play on the same board, the events
// revealed in them are closed with OK, and the pause after its replayed
// moves ends with a click on the board.
TEST_F(Table, EndingTurnsAgainstTheComputer) {
    table = std::make_unique<TableDriver>("versus-computer");
    table->beforeStart = Steps::SeatProfile;
    EXPECT_EQ(0, PlayAgainstTheComputer()) << "the computer's turns replay without a wait for a tap";
}

// The same game with the computer's turns replayed "on tap": after each of
// its turns (from the first) the board holds still until a click on it,
// and every such wait ends with the click.
TEST_F(Table, EndingTurnsAgainstTheComputerReplayedOnTap) {
    table = std::make_unique<TableDriver>("versus-computer-on-tap");
    table->beforeStart = [] { Steps::SeatProfileReplaying(VURN::Profile::TRS_ON_TAP); };
    EXPECT_EQ(3, PlayAgainstTheComputer()) << "one wait after each of the computer's three turns";
}

} // namespace TableTest

namespace TableTest {

// The table's game from the main menu: its driven seats play every move
// their controller picks with the pointer until `lastRound` is over (or the
// game ends), then the game is left for the main menu, or finished and
// replayed when it ended.
void Table::PlayGame(const char* choiceKey, int lastRound, const std::function<void(VURN::MenuGameSetting&)>& seats,
                     const std::function<bool(VURN::Player&)>& drives) {
    ASSERT_TRUE(Steps::MainMenuShown(*table));
    StartGame(choiceKey, seats);
    if (HasFatalFailure())
        return;
    Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
    Brask::Ptr<SentEvents> events = KeepSentEvents(*session);
    std::vector<std::unique_ptr<TableSeat>> driven;
    for (const Brask::Ptr<VURN::Player>& seat : session->GetAllPlayers())
        if (drives(*seat))
            driven.push_back(std::make_unique<TableSeat>(*table, *seat, *events));
    ASSERT_FALSE(driven.empty());
    if (!PlayToTheEnd(driven, lastRound))
        return;
    driven.clear();
    if (!Steps::GameEnding(*table)) {
        EXPECT_EQ(0, session->GetConsistencyFailureCount()) << "the seats' copies of the game agree";
        LeaveAndExit();
        return;
    }
    FinishGame();
    if (!HasFatalFailure())
        Steps::ExitProgram(*table);
}

// Two players against a level-0 computer, seat 1 played at the table: every
// move its controller picks is made with the pointer and sent as the
// controller chose it.
void Table::AgainstALevelZeroComputer(int lastRound) {
    const bool ran = table->Run(
        [&] {
            PlayGame(
                "custom_game", lastRound, [this](VURN::MenuGameSetting& setup) { ChooseComputer(setup, 2, 0); },
                [](VURN::Player& seat) {
                    if (seat.GetAI()) {
                        EXPECT_EQ(0, seat.GetAILevel()) << "the computer's level";
                    }
                    return !seat.GetAI();
                });
            EXPECT_EQ(VURN::GameSession::GTSinglePlayer, table->Game().GetVURNGameSession()
                                                             ? table->Game().GetVURNGameSession()->GetGameType()
                                                             : VURN::GameSession::GTSinglePlayer);
        },
        kStartFrames * 40);
    EXPECT_TRUE(ran);
}

// Four players, seats 2 to 4 computers of level 1, seat 1 played at the
// table.
void Table::AgainstThreeLevelOneComputers(int lastRound) {
    int seats = 0;
    const bool ran = table->Run(
        [&] {
            PlayGame(
                "custom_game", lastRound,
                [this](VURN::MenuGameSetting& setup) {
                    for (int number = 2; number <= 4 && !HasFatalFailure(); ++number)
                        ChooseComputer(setup, number, 1);
                },
                [&seats](VURN::Player& seat) {
                    ++seats;
                    if (seat.GetAI()) {
                        EXPECT_EQ(1, seat.GetAILevel()) << "the computer's level";
                    }
                    return !seat.GetAI();
                });
        },
        // A whole game takes about 155 000 frames; a game that keeps
        // moving without ending is stopped well inside CTest's time limit.
        kStartFrames * 20);
    EXPECT_TRUE(ran);
    EXPECT_EQ(4, seats) << "four seats";
}

// Two people at one machine, both seats played at the table, each turn
// handed over through the hand-over screen.
void Table::PassAndPlayBothSeats(int lastRound) {
    const bool ran = table->Run(
        [&] { PlayGame("pass_and_play", lastRound, nullptr, [](VURN::Player&) { return true; }); }, kStartFrames * 40);
    EXPECT_TRUE(ran);
    EXPECT_GE(handOvers.size(), 3u) << "the turns were handed over";
}

TEST_F(Table, FirstRoundsAgainstALevelZeroComputer) {
    table = std::make_unique<TableDriver>("versus-level-0");
    table->beforeStart = Steps::SeatProfile;
    AgainstALevelZeroComputer(2);
}

TEST_F(Table, FirstRoundsOfPassAndPlayWithBothSeatsPlayed) {
    table = std::make_unique<TableDriver>("pass-and-play-moves");
    table->beforeStart = Steps::SeatProfile;
    PassAndPlayBothSeats(2);
}

// The same games to their end: every move sent as the controller chose it,
// no consistency report, and the saved log replays to the same standings
// and seats.
TEST_F(Table, TwoPlayersAgainstALevelZeroComputerToTheEnd) {
    table = std::make_unique<TableDriver>("versus-level-0-game");
    table->beforeStart = Steps::SeatProfile;
    AgainstALevelZeroComputer(kWholeGame);
}

// Four players, three of them level-1 computers, to the end of the game:
// from round 2 the three computers' turns played on the board in a row take
// longer than a stuck game may wait, so only a game that stops moving counts
// as stuck.
TEST_F(Table, FourPlayersAgainstThreeLevelOneComputersToTheEnd) {
    table = std::make_unique<TableDriver>("versus-level-1-four");
    table->beforeStart = Steps::SeatProfile;
    seed = kFourSeatSeed;
    AgainstThreeLevelOneComputers(kWholeGame);
}

// Both seats of a pass-and-play game played to its end, each hand-over
// shown and passed (seed 103 crosses an end of age with a zoom open).
TEST_F(Table, PassAndPlayToTheEnd) {
    table = std::make_unique<TableDriver>("pass-and-play-game");
    table->beforeStart = Steps::SeatProfile;
    PassAndPlayBothSeats(kWholeGame);
}

} // namespace TableTest
