/*
 * Runs the closing phase of a game session as a step machine, from the last scoring to the change
 * of scene. Init gathers the age III events into the current deck and creates the dialog; OneStep
 * then scores those events one at a time, pays a leader bonus, and logs and sends the results.
 * From there taps, the server's rank reply and polling steps move the same step variable forward.
 * Leaving takes two stages: MoveOn raises a request, and the next Update carries it out through
 * LeaveGame. The sorted results list and the challenge result must be filled before
 * ResolveEoGCalls, which passes them on to statistics, usage events and the profile.
 */
#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORServerUpdateUserRankResponseMessage.h"
#include "VURNEndOfGameDialog.h"
#include "VURNFinalizeGameSessionMessage.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionRankedData.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNMilitaryCard.h"
#include "VURNBasicInfoDialog.h"
#include "VURNPlayer.h"
#include "VURNProfile.h"
#include "VURNRateUsDialog.h"
#include "VURNRulesText.h"
#include "VURNShowInfoDialogState.h"
#include "VURNSounds.h"
#include "VURNStatsUploader.h"
#include "VURNStrings.h"
#include "s3eFile.h"

#include <algorithm>

namespace VURN {

const char* const GameSession::EndOfGame::CLASS_NAME = "GameSession::EndOfGame";

namespace {

constexpr int kPollMs = 100;
constexpr int kShortPauseMs = 500;
constexpr int kLeaderBonusMs = 2000;
constexpr int kRankPollMs = 500;
constexpr int kGameSituationEnd = 8;
constexpr int kStatsAgeEnd = 5;
constexpr int kSongEndOfGame = 8;
constexpr int kSongResults = 9;
constexpr int kResignedScoreBase = -10;
constexpr int kLastAge = 4;
constexpr int kStepOffAfterChallengeDialog = 60000;
constexpr float kChallengeDialogWidth = 1400;
constexpr float kChallengeDialogHeight = 1000;
constexpr int kDarkeningLayer = 5;
constexpr float kChallengeDarkening = 0.75f;
constexpr float kDarkeningFade = 0.5f;

// One recorder serves all instances of the state. As a function-local static it is built on first
// use, so it can be set at any point of start-up without depending on the order in which globals
// are initialised.
GameSession::EndOfGame::ChallengeRecorder& challengeRecorder() {
    static GameSession::EndOfGame::ChallengeRecorder recorder;
    return recorder;
}

// A missing player or a player without an image counts as 0, so the comparisons below need no null
// tests of their own.
int cultureOf(const Player* player) {
    return player && player->GetPlayerImage() ? player->GetPlayerImage()->culturePoints : 0;
}

// Gives the pointer the interface type under which players are handed to the text functions; the
// conversion happens in the return.
const Brask::BraskPlayerI* named(const Player* player) { return player; }

// The finished game's statistics log also goes out as one usage event
// (which sends nothing unless the player agreed), for the games whose
// statistics are uploaded: challenges and watched games among them.
void SendStatisticsEvent(GameSession& session) {
    Game* game = GetVURNGame();
    if (!game || !session.GetStats() || !GameSession::UploadsStatistics(session.GetGameType()))
        return;
    game->GetAnalytics().EndOfGameStatistics(session.GetSessionId(), session.GetStats()->GetAsStr());
}

// Named apart from the other sources' helpers of the same name; the keys
// list finds the keys of its calls by that name.
namespace endOfGame {

// The key itself is the fallback text when there is no game or no common string table, so a title
// is never left blank for that reason.
Brask::String commonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->Msg(Brask::String(key)) : Brask::String(key);
}

} // namespace endOfGame

} // namespace

// Replaces the recorder for every later challenge. An empty one switches recording off, and
// CheckChallengeResult then reports -1 as the previous best.
void GameSession::EndOfGame::SetChallengeRecorder(ChallengeRecorder recorder) {
    challengeRecorder() = std::move(recorder);
}

GameSession::EndOfGame::EndOfGame(GameScene* owner) : BaseState(owner) {}

GameSession::EndOfGame::~EndOfGame() = default;

bool GameSession::EndOfGame::Is(const char* className) const {
    // This compares addresses, not characters, so a match at this level needs the CLASS_NAME
    // pointer itself; a different pointer goes on to BaseState.
    return className == CLASS_NAME || BaseState::Is(className);
}

const char* GameSession::EndOfGame::GetQORClassName() const { return CLASS_NAME; }

const GameSession::RankedData* GameSession::EndOfGame::GetRankedData() const { return rankedData.get(); }

// Each step listed here has no case of its own in OneStep: it falls to the default branch, which
// polls until a tap changes the step.
bool GameSession::EndOfGame::IsInteractive() {
    switch (step) {
    case kFinalEventShown:
    case kOnlineResults:
    case kExperienceShown:
    case kOfflineResults:
    case kRankShown:
        return true;
    default:
        return false;
    }
}

void GameSession::EndOfGame::SetStateUI(bool) {
    if (!session || !scene || leftGame)
        return;
    scene->SetGenericUI();
    // A hidden dialog counts as minimised only after kStart. Init creates it hidden and StepStart
    // shows it, so without the step test the hint to come back would appear before the dialog had
    // ever been seen.
    const bool minimised = dialog && !dialog->IsShown() && step != kStart;
    SetInfo(minimised ? GameText("hint-back-to-end-of-game") : Brask::String());
    if (Player* local = minimised ? scene->GetThisPlayer() : nullptr)
        local->MakeActiveReminderPulsing();
}

void GameSession::EndOfGame::LogLine(const Brask::String& text) {
    if (session)
        session->AddLogEntry(text);
}

// ---- set-up ----------------------------------------------------------------

void GameSession::EndOfGame::Init() {
    QOR::State::Init();
    if (!session || !scene)
        return;
    // A headless run has nobody at the table: it plays on as computers do.
    Game* game = GetVURNGame();
    // Asked before the AIs are released, so the answer cannot depend on what the release changes.
    // StepFinalEvent uses it later to decide whether to wait for a tap.
    allComputer = session->AreAllPlayersAIs() || (game && game->IsHeadless());
    session->ReleaseAllAI();

    GameStats* stats = session->GetStats();
    // These entries carry age 5, one above kLastAge, and player -1, which matches no seat because
    // seats count from 0.
    stats->age = kStatsAgeEnd;
    stats->round = session->GetRound();
    stats->player = -1;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        session->PlayerStateLoggingForStats(session->GetVURNPlayer(i), true);

    // Only age III events are scored: the current events keep theirs, the
    // future events give theirs up to the current ones.
    std::vector<Brask::Ptr<MilitaryCard>>& finals = session->GetFinalEvents();
    EventBoard* board = scene->GetEventBoard();
    Deck* current = board ? board->GetCurrentEvents() : nullptr;
    Deck* future = board ? board->GetFutureEvents() : nullptr;
    // With ages 2, 3, 3 in the current deck and 3, 2 in the future deck, two cards stay, one moves
    // over, and finals and the current deck both end with three. A card that is not a
    // MilitaryCard, or has no military data, is dropped like one of another age.
    if (current) {
        for (const Brask::Ptr<QOR::Card>& card : current->GetCards()) {
            Brask::Ptr<MilitaryCard> event(dynamic_cast<MilitaryCard*>(card.get()));
            if (event && event->GetMilitary() && event->GetMilitary()->GetAge() == 3)
                finals.push_back(event);
            else
                current->RemoveCardFromDeck(card.get(), false);
        }
        if (future)
            for (const Brask::Ptr<QOR::Card>& card : future->GetCards()) {
                Brask::Ptr<MilitaryCard> event(dynamic_cast<MilitaryCard*>(card.get()));
                // Future events of other ages are simply left where they are; they are not scored,
                // because StepNextFinalEvent looks only at the current deck.
                if (!event || !event->GetMilitary() || event->GetMilitary()->GetAge() != 3)
                    continue;
                future->RemoveCardFromDeck(card.get(), false);
                current->AddCardToDeck(card.get(), false);
                finals.push_back(event);
            }
        // Shuffling comes after the merge, so the future events do not all lie together. The
        // finals list is not shuffled with the deck and so does not tell the order of reveal.
        current->ShuffleDeck();
        // The total is fixed now because StepFinalEvent takes cards out of the deck; reading the
        // count later would make the "x of y" subtitle shrink.
        finalEventsTotal = current->GetCardsCount();
    }

    dialog = new EndOfGameDialog();
    if (QOR::Area* root = scene->GetRootArea()) {
        root->Add(Brask::Ptr<QOR::Component>(dialog.get()));
        dialog->CenterDialog();
    }
    dialog->SetVisible(false);

    session->UpdateGameSituation(kGameSituationEnd, nullptr);
    // All players share this one action object, and it is also the action the dialog is attached
    // to below.
    Brask::Ptr<UnresolvedAction> over(new UnresolvedAction(UnresolvedAction::EndOfGame, nullptr));
    bool anyOnTurn = false;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* player = session->GetVURNPlayer(i)) {
            player->AddUnresolvedAction(over.get(), false);
            anyOnTurn = anyOnTurn || player->IsOnTurnOnline();
        }
    // The list is empty, so no player is named to start a turn. The call is skipped when nobody
    // was on turn or the game is offline.
    if (anyOnTurn && session->IsOnline()) {
        std::vector<Player*> none;
        session->StartMultiplePlayersTurnOnlineAndEndOthers(none);
    }

    if (InGameControlArea* controls = scene->GetControlArea()) {
        controls->SetDrawLayer(6);
        controls->SetAnimLayer(6);
    }
    SetCurrentlyResolvedAction(over.get());
    scene->SetDialogForCurrentUnresolvedAction(Brask::Ptr<Dialog>(dialog.get()));

    // This device's player strictly last before the final scoring.
    Player* local = scene->GetThisPlayer();
    if (local && local->GetPlayerImage()) {
        bool last = true;
        for (int i = 0; i < session->GetPlayersCount(); ++i) {
            Player* other = session->GetVURNPlayer(i);
            // A tie is enough to miss the feat: 40 against 55 and 41 earns it, 40 against 55 and
            // 40 does not. The test has to run in Init, since the event scoring and the leader
            // bonus change culture afterwards.
            if (other && other != local && cultureOf(other) <= cultureOf(local))
                last = false;
        }
        if (last)
            local->RegisterFeat("lastBeforeScoring");
    }
}

// ---- steps -----------------------------------------------------------------

void GameSession::EndOfGame::Update(float ms) {
    // The request is served here and not inside MoveOn, so the gesture handler or step that raised
    // it finishes while the session still has its players and the dialog is still attached. After
    // that leftGame keeps further frames from reaching BaseState.
    if (moveOnRequested && !leftGame) {
        LeaveGame();
        return;
    }
    if (leftGame)
        return;
    BaseState::Update(ms);
}

// Used by the steps that only a tap can end. It leaves the step unchanged, so it runs again after
// each 100 ms and switches the button back on each time; StepAfterFinalEvent is what hides it
// between events.
void GameSession::EndOfGame::WaitForUser() {
    if (dialog)
        dialog->SetContinueBtnVisible(true);
    Delay(kPollMs);
}

// Each handler does one piece of work, sets the step to follow and, where the players need time to
// look, adds a Delay. Without a session, scene or dialog nothing advances.
void GameSession::EndOfGame::OneStep(float) {
    if (!session || !scene || !dialog || leftGame)
        return;
    switch (step) {
    case kStart:
        StepStart();
        break;
    case kNextFinalEvent:
        StepNextFinalEvent();
        break;
    case kFinalEvent:
        StepFinalEvent();
        break;
    case kAfterFinalEvent:
        StepAfterFinalEvent();
        break;
    case kLeaderBonus:
        StepLeaderBonus();
        break;
    case kResults:
        StepResults();
        break;
    case kWaitForRank:
        StepWaitForRank();
        break;
    case kShowExperience:
        if (rankedData)
            dialog->EvaluateXP(*rankedData);
        // Changing the step at once makes the evaluation run a single time; later passes take the
        // default branch and wait for the button.
        step = kExperienceShown;
        break;
    case kAfterChallengeDialog:
        // The target must be replaced before MoveOn is called. It still holds kChallengeResult
        // from OnContinue, and with that value MoveOn would open the result dialog again instead
        // of leaving.
        nextScene = session->GetSessionConfig() && session->GetSessionConfig()->cardSet == CS_EXPANSION ? kChallengesExpansion
                    : session->GetSessionConfig() && session->GetSessionConfig()->cardSet == CS_MIX ? kChallengesMix
                                                                                                      : kChallenges;
        MoveOn();
        // The step does not change here, so the long delay keeps this case from repeating while
        // the scene change is under way. Should it repeat, MoveOn's first test turns the call
        // away.
        Delay(kStepOffAfterChallengeDialog);
        break;
    default:
        // The steps that wait for a tap.
        WaitForUser();
        break;
    }
}

void GameSession::EndOfGame::StepStart() {
    dialog->Show();
    if (Game* game = GetVURNGame())
        game->StartSong(Game::SongType(kSongEndOfGame), true);
    // With one player both the final events and the leader bonus are skipped, and the results
    // follow directly.
    if (session->GetPlayersCount() == 1) {
        step = kResults;
        return;
    }
    Deck* current = scene->GetEventBoard() ? scene->GetEventBoard()->GetCurrentEvents() : nullptr;
    if (!current || current->GetCardsCount() == 0) {
        step = kLeaderBonus;
        Delay(kShortPauseMs);
        return;
    }
    dialog->SetViewType(EndOfGameDialog::VIEW_FINAL_EVENTS);
    // The indent is lowered for the heading and raised again, so the heading stands one level to
    // the left of the event lines below it.
    session->UnIndent();
    Brask::String heading = GameText("log-end-game-events");
    InsertColor(heading, "ffffff");
    LogLine(heading);
    session->Indent();
    LogLine("");
    step = kNextFinalEvent;
    Delay(kShortPauseMs);
}

// Head of the scoring loop: each round goes through kFinalEvent and kAfterFinalEvent and back here
// with one card fewer, until the deck is empty. StepFinalEvent reads the board and the top card
// without testing them and relies on the check made here.
void GameSession::EndOfGame::StepNextFinalEvent() {
    Deck* current = scene->GetEventBoard() ? scene->GetEventBoard()->GetCurrentEvents() : nullptr;
    if (current && current->GetCardsCount() > 0) {
        step = kFinalEvent;
        return;
    }
    dialog->SetViewType(EndOfGameDialog::VIEW_RESULTS);
    Delay(kShortPauseMs);
    step = kLeaderBonus;
}

void GameSession::EndOfGame::StepFinalEvent() {
    ++finalEventsShown;
    dialog->SetTitle(GameText("label-final-events"));
    dialog->SetSubtitle(GameText("label-final-events-eval", finalEventsShown, finalEventsTotal));
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->RevealEvent();

    Deck* current = scene->GetEventBoard()->GetCurrentEvents();
    // The member takes hold of the card before the deck gives it up and keeps it until
    // StepAfterFinalEvent discards it.
    finalEventCard = Brask::Ptr<MilitaryCard>(dynamic_cast<MilitaryCard*>(current->GetTopCard().get()));
    Military* event = finalEventCard ? finalEventCard->GetMilitary() : nullptr;
    if (finalEventCard) {
        // The card turns face up as it slides into the dialog.
        finalEventCard->BeginAnimation();
        finalEventCard->SetBig();
        current->TakeTopCard();
        finalEventCard->SetPivot(0.5f, 0.5f);
        finalEventCard->SetFacing(QOR::Card::FACE_UP);
        // Scales the card to a height of 800: a card 1000 high gets 0.8. A height of zero falls
        // back to 800, which gives scale 1 and avoids a division by zero.
        const float height = finalEventCard->GetHeight() > 0 ? finalEventCard->GetHeight() : 800;
        finalEventCard->SetScaleXY(800 / height, 800 / height);
        dialog->Add(Brask::Ptr<QOR::Component>(finalEventCard.get()));
        finalEventCard->SetPosition(90, dialog->GetHeight() / 2 + 180);
        finalEventCard->CommitAnimation(1.0f, Brask::ANIM_EASE_CUB_INOUT);
    }

    const Brask::String name = event ? event->GetMsgName() : Brask::String();
    // The flag changes only the wording of the log line here; the evaluation below is called the
    // same way in both cases.
    if (session->HasFlag("impactMultiplier"))
        LogLine(GameText("log-end-game-event-multiplied", name, session->GetFlagIntValue("impactMultiplier")));
    else
        LogLine(GameText("log-end-game-event", name));
    // The extra indent places whatever the evaluation logs beneath the event's own line.
    session->Indent();
    if (event)
        dialog->UpdateScore(session->EvaluateAge3Event(event, true));
    session->UnIndent();
    // Taken after the evaluation, so the graph gets one point per event that already includes its
    // gains.
    RecordFinalCulture();
    LogLine("");

    // With nobody to tap, the event stays up for a set time and the loop goes on by itself.
    // Otherwise kFinalEventShown waits, and OnContinue sets the same next step.
    if (allComputer || session->IsUnattended()) {
        step = kAfterFinalEvent;
        Delay(kUnattendedEventMs);
    } else {
        step = kFinalEventShown;
    }
}

void GameSession::EndOfGame::StepAfterFinalEvent() {
    dialog->SetContinueBtnVisible(false);
    if (finalEventCard) {
        scene->DiscardRevealedEvent(finalEventCard.get());
        finalEventCard = nullptr;
    }
    dialog->HideGains();
    Delay(kShortPauseMs);
    step = kNextFinalEvent;
}

// Adds one graph point for each player still playing. The graph is keyed by the origin index and
// not by i, which is only the position among the players now in the session.
void GameSession::EndOfGame::RecordFinalCulture() {
    GraphStats* graph = session->GetGraphStats();
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* player = session->GetVURNPlayer(i); player && !player->resigned && player->GetPlayerImage())
            graph->AddFinalizationCulture(session->GetOriginPlayerIndex(player),
                                          Brask::Ptr<PlayerImage>(player->GetPlayerImage()));
}

// The leader of the end pays culture for the workers on its labs, by the
// labs' ages.
void GameSession::EndOfGame::StepLeaderBonus() {
    // Set first, so the early return for a game without this leader also leads to the results, and
    // then without the pause at the end.
    step = kResults;
    Player* holder = nullptr;
    for (int i = 0; i < session->GetPlayersCount() && !holder; ++i)
        if (Player* player = session->GetVURNPlayer(i); player && player->GetPlayerImage() &&
                                                        player->GetPlayerImage()->HasALeader("PEMMO_PRUVEL"))
            holder = player;
    if (!holder)
        return;
    dialog->SetTitle("");
    dialog->SetSubtitle(GameText("label-pemmo-pruvel-bonus"));
    PlayerImage* image = holder->GetPlayerImage();
    int bonus = 0;
    for (int age = 0; age < PlayerImage::kAges; ++age) {
        const TechSlot& lab = image->GetSlot(CivilConsts::TT_LAB, age);
        if (lab.developed && lab.civil)
            bonus += lab.GetNPeople(2) * lab.civil->GetAge();
    }
    holder->DoChangeCulture(bonus);
    dialog->AddScoreForPruvel(holder, bonus);
    LogLine(GameText("log-endgame-pruvel", named(holder), bonus, image->leader ? image->leader->GetMsgName() : ""));
    LogLine("");
    // The player has to be set before the item is added, as the entry itself is built from the
    // bonus alone.
    session->GetStats()->SetPlayerForNext(holder);
    session->GetStats()->AddItem(session->GetStats()->Get("PRUVEL_CULT", bonus));
    RecordFinalCulture();
    Delay(kLeaderBonusMs);
}

void GameSession::EndOfGame::StepResults() {
    if (Game* game = GetVURNGame())
        game->StartSong(Game::SongType(kSongResults), true);
    SessionConfig* config = session->GetSessionConfig();
    const bool online = session->IsOnline();
    const bool headless = GetVURNGame() && GetVURNGame()->IsHeadless();
    const Brask::String scenario = config ? config->scenario : Brask::String();
    // The session's name comes from the server: it must not open markup.
    Brask::String sessionName = session->GetSessionName();
    sessionName.escapeHTML();
    // This title stays only for online games; both offline branches below overwrite it.
    dialog->SetTitle(sessionName);
    if (!online && scenario.isEmpty()) {
        dialog->SetTitle(endOfGame::commonText(session->GetGameType() == GTHotSeat ? "pass_and_play" : "custom_game"));
        dialog->SetSubtitle(GameText("label-final-results"));
    } else if (!online) {
        Game* game = GetVURNGame();
        Brask::Ptr<Brask::StringManager> challenges = game ? game->GetStringManager("challengeStrings") : nullptr;
        // A scenario called abc looks up sc-abc-name. Without the challenge string table that key
        // is shown as the title.
        const Brask::String key = Brask::String::Format("sc-%s-name", scenario.c_str());
        dialog->SetTitle(challenges ? challenges->Msg(key) : key);
        dialog->SetSubtitle(GameText("label-final-results-challenge"));
    } else {
        dialog->SetSubtitle(GameText("label-final-results-online"));
    }
    dialog->SetViewType(EndOfGameDialog::VIEW_RESULTS);
    dialog->MakeWinnerGlow();
    dialog->HideGains();
    dialog->SetShareBtnVisible(true);
    dialog->SetGraphBtnVisible(true);
    dialog->SetReplayBtnVisible(online && !session->IsSpectate());

    // Must run before ResolveEoGCalls, because it fills the results list that the statistics, the
    // usage event and the profile read there.
    LogFinalResults();
    session->EndOfGameAchievements();

    // Headless, offline and watched games take this branch and never enter the wait for a rank.
    if (headless || !online || session->IsSpectate()) {
        // Nobody waits for the rank at a headless table, but the server of
        // a played online game still learns its result.
        if (headless && online && !session->IsSpectate())
            SendEndGameInfoEvent();
        // A headless challenge also ends in kOfflineResults, so CheckChallengeResult is not called
        // for it and no best result is recorded.
        if (scenario.isEmpty() || headless) {
            step = kOfflineResults;
        } else {
            CheckChallengeResult(challengeResult, previousBest);
            dialog->SetContinueText(GameText("finish_btn"));
            step = kChallengeResults;
        }
        session->SetGameFinished(true);
    } else {
        if (Game* game = GetVURNGame()) {
            // The listener goes in before the result is sent, so the reply cannot arrive unheard.
            // The listening flag tells LeaveGame that there is something to remove.
            game->RegisterNetMsgListener(QOR::ServerUpdateUserRankResponseMessage_ClassName, this, 1);
            listening = true;
        }
        SendEndGameInfoEvent();
        step = kOnlineResults;
        session->SetGameFinished(true);
    }
    // Comes last because the usage event also carries challengeResult, which the challenge branch
    // above has just set.
    ResolveEoGCalls();
}

// The reply may have come while the results were still on screen, since ProcessNetMessage accepts
// it in any step; the first pass then goes straight on. Otherwise this looks again every 500 ms
// with the connecting image shown.
void GameSession::EndOfGame::StepWaitForRank() {
    if (rankedData) {
        dialog->SetConnectingImgVisible(false);
        step = kShowExperience;
        return;
    }
    Game* game = GetVURNGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    // The flag is cleared only after sending on a live connection, so while the client is not
    // connected the resend stays pending for a later pass.
    if (resendPending && client && client->GetState() == Brask::NetClient::CONNECTED) {
        SendEndGameInfoEvent();
        resendPending = false;
    }
    dialog->SetConnectingImgVisible(true);
    Delay(kRankPollMs);
}

// ---- results ---------------------------------------------------------------

void GameSession::EndOfGame::LogFinalResults() {
    // Highest culture first; equal culture keeps seat order.
    results.clear();
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* player = session->GetVURNPlayer(i);
        if (!player)
            continue;
        auto at = std::find_if(results.begin(), results.end(),
                               [&](const Brask::Ptr<Player>& entry) { return cultureOf(entry.get()) < cultureOf(player); });
        results.insert(at, Brask::Ptr<Player>(player));
    }
    session->UnIndent();
    Brask::String heading = GameText("log-game-over");
    InsertColor(heading, "ffffff");
    LogLine(heading);
    LogLine("");
    session->Indent();
    LogPlayingPlaces();
    LogResignedPlaces();
}

// Collects neighbours of equal culture into a group and writes it out when the next culture
// differs or the list ends. This works only because the results are already sorted.
void GameSession::EndOfGame::LogPlayingPlaces() {
    GameStats* stats = session->GetStats();
    Brask::StringManager::PlayerList group;
    std::vector<Player*> groupPlayers;
    for (size_t i = 0; i < results.size(); ++i) {
        Player* player = results[i].get();
        const int culture = cultureOf(player);
        group.push_back(Brask::Ptr<Brask::BraskPlayerI>(player));
        groupPlayers.push_back(player);
        if (i + 1 < results.size() && cultureOf(results[i + 1].get()) == culture)
            continue;
        // The group's place is that of its first member.
        const int place = (int)(i + 2 - groupPlayers.size());
        const int shared = (int)groupPlayers.size() - 1;
        if (shared == 0)
            LogLine(GameText("log-player-result", named(player), place, culture));
        else
            LogLine(GameText("log-player-result-shared", place, culture, group));
        // The log has one line per group, but the statistics get an entry per member, each with
        // the same place and the number of others who share it.
        for (Player* member : groupPlayers) {
            stats->SetPlayerForNext(member);
            stats->AddItem(stats->Get("EOG_ORDER", place, shared, 0, culture));
        }
        group.clear();
        groupPlayers.clear();
    }
}

// The resigned are logged from the last to resign to the first; each one's
// place in the statistics is the number of players still in the game plus
// its index in the order of resignation (0 for the first).
void GameSession::EndOfGame::LogResignedPlaces() {
    GameStats* stats = session->GetStats();
    const auto& resigned = session->GetResignedPlayers();
    const int playing = session->GetPlayersCount();
    // The size is made signed before 1 is taken off, so an empty list starts at -1 and the loop
    // does not run.
    for (int order = (int)resigned.size() - 1; order >= 0; --order) {
        Player* player = dynamic_cast<Player*>(resigned[(size_t)order].get());
        if (!player)
            continue;
        const int place = playing + order;
        LogLine(GameText("log-player-result-resigned", named(player), GetAgeString(player->GetResignedAge())));
        stats->SetPlayerForNext(player);
        stats->AddItem(stats->Get("EOG_ORDER", place, 0, player->GetResignedAge(), 0));
    }
}

// Goes through all players, the resigned included, so the server receives one entry for each of
// them and not just for those in the results list.
Brask::Ptr<VURNFinalizeGameSessionMessage> GameSession::EndOfGame::CreateFinalizeMessage() const {
    Brask::Ptr<VURNFinalizeGameSessionMessage> message(new VURNFinalizeGameSessionMessage());
    message->SetSessionId(session->GetSessionId());
    std::vector<Brask::Ptr<Brask::PlayerStat>> stats;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        Brask::Ptr<VURNPlayerStat> stat(new VURNPlayerStat());
        stat->userId = (int32_t)player->userId;
        stat->login = player->GetName();
        if (player->resigned) {
            // The resigned get a score from their order instead of their culture: order 1 gives
            // -10 + 1 = -9. Orders below 10 stay under zero and so under a player who finished
            // with no culture.
            stat->score = kResignedScoreBase + player->GetResignedOrder();
            stat->finalAge = player->GetResignedAge();
        } else {
            stat->score = cultureOf(player.get());
            // The session's age may already be past the last one when the game ends; a value of 5
            // is sent as 4.
            stat->finalAge = std::min(session->GetCurrentAge(), kLastAge);
        }
        stats.push_back(Brask::Ptr<Brask::PlayerStat>(stat.get()));
    }
    message->SetPlayerStats(stats);
    return message;
}

// Watchers never report a result, whichever caller comes here. The counter goes up once per
// message built, before the game that sends it is looked up.
void GameSession::EndOfGame::SendEndGameInfoEvent() {
    if (session->IsSpectate())
        return;
    Brask::Ptr<VURNFinalizeGameSessionMessage> message = CreateFinalizeMessage();
    ++finalizeMessagesSent;
    if (Game* game = GetVURNGame())
        game->SendMessageObject(*message, nullptr, false);
}

void GameSession::EndOfGame::CheckChallengeResult(int& result, int& previous) {
    // Both stay at -1 when the game is no challenge or the challenge was lost, so a result of 0 or
    // more means it was won.
    result = previous = -1;
    SessionConfig* config = session->GetSessionConfig();
    if (!config || config->scenario.isEmpty())
        return;
    Player* local = session->GetThisVURNPlayer();
    const int mine = cultureOf(local);
    int best = -1;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* other = session->GetVURNPlayer(i); other && other != local)
            best = std::max(best, cultureOf(other));
    if (mine < best)
        return;
    // The result is the lead over the best opponent: 82 against 75 and 60 gives 7, and 75 against
    // 75 gives 0, a tie that still counts. The recorder is called only from here, so lost games do
    // not reach it.
    result = mine - best;
    previous = challengeRecorder() ? challengeRecorder()(config->cardSet, config->scenario, result) : -1;
}

void GameSession::EndOfGame::ResolveEoGCalls() {
    session->SendGameStatistics(results);
    SendStatisticsEvent(*session);
    // Offline games are closed at once. An online game is closed only while the lobby has a record
    // of it that is not yet finished, which keeps a game already listed as finished from being
    // counted in the profile again.
    if (!session->IsOnline()) {
        OnPlayersSessionEnd();
        return;
    }
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
    auto* lobby = dynamic_cast<QOR::LobbyData*>(provider.get());
    Brask::Ptr<QOR::MultiplayerSession> record = lobby ? lobby->GetSession(session->GetSessionId()) : nullptr;
    if (record && !record->IsInFinishedState())
        OnPlayersSessionEnd();
}

// The end of the game is one usage event with the places; the profile
// counts a finished game, won when this device's player ranks first; a game
// nobody finished has no winner.
void GameSession::EndOfGame::OnPlayersSessionEnd() {
    Game* game = GetVURNGame();
    // Sent before the tests below, so a watched game produces the event too but does not touch the
    // profile.
    if (game)
        game->GetAnalytics().EndOfGame(session, results, challengeResult);
    Player* local = session->GetThisVURNPlayer();
    if (session->IsSpectate() || !local)
        return;
    // The empty test guards front(), and players are matched by ID rather than by pointer.
    const bool won = !results.empty() && results.front()->GetID() == local->GetID();
    if (Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr)
        profile->LogEndGame(won);
}

// ---- leaving ---------------------------------------------------------------

// Asked on every system: where no store page can be opened, "yes" opens
// nothing and is still kept, so the profile is not asked again.
bool GameSession::EndOfGame::AskForRating() {
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    GameScene* board = GetVURNScene();
    if (!profile || !board || !profile->ShouldAskForRating())
        return false;
    ratingDialog = game->CreateRateUsDialog();
    ratingDialog->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, board);
    board->GetRootArea()->Add(ratingDialog);
    ratingDialog->OpenWindow(true);
    return true;
}

// May be called several times before the game is left. The rating question comes first, then a
// challenge shows its result, and only a call that passes both raises the request; repeats are
// ignored while a request or the rating dialog is pending.
void GameSession::EndOfGame::MoveOn() {
    if (moveOnRequested || leftGame || ratingDialog)
        return;
    if (AskForRating())
        return; // its closing moves on again
    if (nextScene == kChallengeResult) {
        DisplayChallengesResults();
        return;
    }
    moveOnRequested = true;
}

namespace {

// The game carries the change out on its next frame, after this state's update.
void RequestSceneChange(Game& game, int32_t nextScene) {
    switch (nextScene) {
    case GameSession::EndOfGame::kLobby:
        game.GoToLobby();
        return;
    case GameSession::EndOfGame::kChallenges:
        game.GoToChallenges();
        return;
    case GameSession::EndOfGame::kChallengesExpansion:
        game.GoToChallengesExp();
        return;
    case GameSession::EndOfGame::kChallengesMix:
        game.GoToChallengesMix();
        return;
    default:
        game.KickThisPlayerFromSession();
        return;
    }
}

} // namespace

void GameSession::EndOfGame::LeaveGame() {
    moveOnRequested = false;
    // Set before anything is taken down, so gestures, steps and UI updates that arrive during or
    // after it return early.
    leftGame = true;
    if (listening) {
        if (Game* game = GetVURNGame())
            if (Brask::NetClient* client = game->GetNetClient())
                client->GetMessages().RemoveListener(this);
        listening = false;
    }
    if (dialog)
        scene->SetDialogForCurrentUnresolvedAction(nullptr);
    session->RemoveAllPlayers();
    session->SetThisPlayer(nullptr);
    if (Game* game = GetVURNGame())
        RequestSceneChange(*game, nextScene);
}

// The result over a deeper darkening than an ordinary information dialog;
// closing it pops the information state and step 15 leaves for the list.
void GameSession::EndOfGame::DisplayChallengesResults() {
    dialog->Hide(false);
    SessionConfig* config = session->GetSessionConfig();
    Brask::Ptr<BasicInfoDialog> shown(new BasicInfoDialog(Brask::String(), kChallengeDialogWidth, kChallengeDialogHeight));
    // The player count includes those who resigned. Without a configuration an empty scenario and
    // the original card set are passed.
    shown->SetChallenge(config ? config->scenario : Brask::String(), challengeResult, previousBest,
                        int(session->GetAllPlayers().size()), config ? config->cardSet : int(CS_ORIGINAL));
    shown->SetDarkeningParams(kDarkeningLayer, kChallengeDarkening, kDarkeningFade, kDarkeningFade);
    challengeDialog = shown.get();
    // Set before the information state is put on top, so the first step after that state closes is
    // the one that picks the challenge list.
    step = kAfterChallengeDialog;
    session->SetSubState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(scene, challengeDialog)), true);
}

// ---- gestures and the ranked reply ----------------------------------------

void GameSession::EndOfGame::OnContinue() {
    if (step == kChallengeResults) {
        session->GetEventSaver().MarkAutosaveFilesFinished();
        nextScene = kChallengeResult;
        MoveOn();
    } else if (step == kOfflineResults) {
        session->GetEventSaver().MarkAutosaveFilesFinished();
        SessionConfig* config = session->GetSessionConfig();
        Game* game = GetVURNGame();
        // Only pass-and-play games of hotseatType 1 delete the reload configuration, and an empty
        // path is skipped.
        if (session->GetGameType() == GTHotSeat && config && config->hotseatType == 1 && game) {
            const Brask::String path = game->GetPapReloadConfigPath();
            if (!path.isEmpty())
                s3eFileDelete(path.c_str());
        }
        nextScene = kMainMenu;
        MoveOn();
    } else if (step == kFinalEventShown) {
        step = kAfterFinalEvent;
    } else if (step >= kOnlineResults) {
        dialog->SetViewType(EndOfGameDialog::VIEW_EXPERIENCE);
        // The wait starts only the first time. A player who went back to the results and continues
        // again just changes the page, and the step keeps its place.
        if (step == kOnlineResults) {
            step = kWaitForRank;
            Delay(kShortPauseMs);
        }
    }
}

bool GameSession::EndOfGame::ProcessStateSpecificGestures(Target component, Gesture gesture) {
    if (ratingDialog && component.get() == ratingDialog.get() && gesture &&
        gesture->Is(QOR::UIWindowCloseEvent::CLASS_NAME)) {
        // Cleared before MoveOn, which returns at once while a rating dialog is set.
        ratingDialog = nullptr;
        MoveOn();
        return true;
    }
    if (!dialog || !component || leftGame || !gesture || !gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    QOR::Component* target = component.get();
    // Membership is tested before the click sound, so taps on other components stay silent and are
    // left for others to handle.
    const bool button = target == dialog->GetContinueButton() || target == dialog->GetXpBackButton() ||
                        target == dialog->GetXpContinueButton() || target == dialog->GetRankBackButton() ||
                        target == dialog->GetFinishButton();
    if (!button)
        return false;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    if (target == dialog->GetContinueButton()) {
        OnContinue();
    } else if (target == dialog->GetXpBackButton()) {
        dialog->SetViewType(EndOfGameDialog::VIEW_RESULTS);
    } else if (target == dialog->GetXpContinueButton()) {
        dialog->SetViewType(EndOfGameDialog::VIEW_RANK);
        // The rank is evaluated on the first visit only; coming back from the rank page and
        // continuing again just switches the view.
        if (step == kExperienceShown) {
            dialog->EvaluateRankUp();
            step = kRankShown;
            Delay(kShortPauseMs);
        }
    } else if (target == dialog->GetRankBackButton()) {
        dialog->SetViewType(EndOfGameDialog::VIEW_EXPERIENCE);
    } else if (target == dialog->GetFinishButton()) {
        nextScene = kLobby;
        MoveOn();
    } else {
        return false;
    }
    return true;
}

bool GameSession::EndOfGame::ProcessNetMessage(const Brask::NetMessage& message) {
    // Only the first reply is kept; a later one is reported as not handled. The name test is also
    // what allows the static_cast below.
    if (rankedData || !message.Is(QOR::ServerUpdateUserRankResponseMessage_ClassName))
        return false;
    const auto& reply = static_cast<const QOR::ServerUpdateUserRankResponseMessage&>(message);
    // The data is only stored here. StepWaitForRank finds it on its next pass and starts the
    // experience display, so the dialog does not change in the middle of message handling.
    rankedData = new RankedData(reply.GetUpdateConfig(), session);
    return true;
}

} // namespace VURN
