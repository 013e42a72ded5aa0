// The end of a player's turn: production and upkeep in timed steps, the new
// actions, the optional tap before the hand-over and the start of the next
// player's round. The civilisation changes only through the seat's Do
// operations and its rules model; every step writes its lines into the game
// log and its items into the statistics log.
#include "VURNGameSessionStates.h"

#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNButtonRound.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"
#include "VURNRulesContext.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNStrings.h"
#include "VURNTokenBankTables.h"

#include <algorithm>

namespace VURN {

namespace {

// The text of "age" followed by the age as a decimal number.
Brask::String AgeName(int age) { return GameText(Brask::String::Format("age%d", age).c_str()); }

// One line of the game log, one step further in than the lines around it.
void LogIndented(GameScene* scene, const Brask::String& text) {
    if (!scene)
        return;
    QOR::LogArea* log = scene->GetLogArea();
    log->Indent();
    log->AddLogEntry(text);
    log->UnIndent();
}

// The rules card whose effect skips a military draw.
const char* const kSkipDrawEvent = "POLITICS_OF_STRENGTH";

} // namespace

// The constructor only passes the scene on to BaseState. The texts and the wait flag for the turn
// are set in Init, once the turn player can be looked up.
GameSession::EconomyAndUpdate::EconomyAndUpdate(GameScene* owner) : BaseState(owner) {}

GameSession::EconomyAndUpdate::~EconomyAndUpdate() = default;

// ---- small helpers -------------------------------------------------------------

void GameSession::EconomyAndUpdate::Delay(float ms) {
    // While a session is loaded by replaying it, every pause requested through here is dropped.
    // The steps themselves still run, so the civilisation, the log and the statistics change as
    // they do in live play.
    if (session && session->GetLoadingState() == QOR::EventSession::LOADING_REPLAY)
        return;
    BaseState::Delay(ms);
}

// Picks the longer or shorter pause by whose turn is shown: with 600 and 200, the person at this
// device gets 600 ms and anybody else 200 ms. A null player counts as somebody else.
int GameSession::EconomyAndUpdate::PauseFor(Player* player, int ownMs, int otherMs) const {
    return player && player->IsThisPlayer() ? ownMs : otherMs;
}

Brask::Ptr<Player> GameSession::EconomyAndUpdate::Turn() const { return GetTurnPlayer(); }

// Joins the prefix built in Init to the text of the current step, so Init must have run for the
// hint to say whose turn it is.
void GameSession::EconomyAndUpdate::ShowHint(const char* key) { SetInfo(hintPrefix + GameText(key)); }

// Null without a scene, a log area or a log; callers test the result before they touch the
// transcript.
QOR::Log* GameSession::EconomyAndUpdate::GameLog() const {
    QOR::LogArea* area = scene ? scene->GetLogArea() : nullptr;
    return area ? area->GetLog() : nullptr;
}

void GameSession::EconomyAndUpdate::Log(const Brask::String& text) {
    if (scene)
        scene->GetLogArea()->AddLogEntry(text);
}

void GameSession::EconomyAndUpdate::Indent() {
    if (scene)
        scene->GetLogArea()->Indent();
}

void GameSession::EconomyAndUpdate::UnIndent() {
    if (scene)
        scene->GetLogArea()->UnIndent();
}

// Drops the item when there is no session or no statistics log. The item itself is built by the
// caller beforehand.
void GameSession::EconomyAndUpdate::AddStat(Brask::Ptr<GameStatsItem> item) {
    if (session && session->GetStats())
        session->GetStats()->AddItem(item);
}

// True only in a hot-seat game while the turn player is the scene's own player. StepNewActions,
// SetStateUI and the gesture handler all ask this same question, so the button that is shown is
// also the one that ends the wait.
bool GameSession::EconomyAndUpdate::ShowContinueButton() {
    if (!session || session->GetGameType() != GTHotSeat || !scene)
        return false;
    Brask::Ptr<Player> turn = Turn();
    return turn && turn.get() == scene->GetThisPlayer();
}

// Adds a pause on top of the steps' own only where the turn replay is slowed for this player. The
// extra time is added to the session's delay between opponents' actions, so an extra of 0 still
// gives that basic delay.
void GameSession::EconomyAndUpdate::DelayForTurnReplay(Player* player, int extraMs) {
    if (!session || !SlowDownTurnReplay(player))
        return;
    Delay(session->GetDelayBetweenOpponentsActions() + extraMs);
}

// ---- life cycle ------------------------------------------------------------------

void GameSession::EconomyAndUpdate::Init() {
    QOR::State::Init();
    Brask::Ptr<Player> turn = Turn();
    // Without a turn player nothing is set up. OneStep makes the same test and does nothing
    // either, so no step works on a null player.
    if (!turn) {
        Brask::ConsoleLog::Error("Game", "The end of a turn started without a turn player");
        return;
    }
    if (scene && scene->GetThisPlayer() == turn.get()) {
        SetInfo(GameText("hint-upkeep-you"));
        // Trimming and then adding one space gives exactly one space between prefix and hint,
        // however the translated text ends.
        hintPrefix = GameText("hint-upkeep-you-prefix").Trim() + " ";
    } else {
        SetInfo(GameText("hint-upkeep-others", Named(turn.get())));
        hintPrefix = GameText("hint-upkeep-others-prefix", Named(turn.get())).Trim() + " ";
    }
    waitingForContinue = false;
    turn->UpdateInfo(false, false);
    // The feats and the statistics snapshot are taken here, before the first step, so they
    // describe the civilisation as the player left it and not after corruption, harvest or famine.
    RegisterEndOfTurnFeats(turn.get());
    if (session)
        session->PlayerStateLoggingForStats(turn.get(), false);
}

// Checks the state at the end of the turn against fixed conditions and marks the matching feats on
// the player. The conditions are independent of each other, so one turn can register several.
void GameSession::EconomyAndUpdate::RegisterEndOfTurnFeats(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    // The tactic can be null when none is in play; the helper below and the artillery test both
    // check for that before reading it.
    const Military* tactic = im.tactic;
    auto tacticIs = [&](const char* identifier) { return tactic && tactic->GetIdentifier() == identifier; };

    if (im.GetSlot(Civil::TT_INFANTRY, 2).developed && im.GetSlot(Civil::TT_INFANTRY, 2).workers >= 3)
        player->RegisterFeat("musketeers");
    // Strength from tactics is counted with and without the leader. The feat needs the two to
    // differ, so merely having the leader and an artillery tactic is not enough.
    if (im.HasALeader("KELDORN") && tactic && tactic->GetTacticArtillery() >= 1 &&
        im.CountStrengthFromCurrentTactics(UCM_ALL, false) != im.CountStrengthFromCurrentTacticsWithoutLeader(UCM_ALL))
        player->RegisterFeat("gunPeasants");
    // Holding the tactic card is not enough here or in the next check: the army must also gain at
    // least 1 strength from it.
    if (tacticIs("LEGION") && im.CountStrengthFromCurrentTactics(UCM_ALL, false) >= 1)
        player->RegisterFeat("hadLegion");
    if (tacticIs("CONQUISTADORS") && im.CountStrengthFromCurrentTactics(UCM_ALL, false) >= 1)
        player->RegisterFeat("hadConquistadors");
    if (im.HasAWonder("HIMEJI_CASTLE") && im.GetSlot(Civil::TT_INFANTRY, 1).developed &&
        im.GetSlot(Civil::TT_INFANTRY, 1).workers >= 7)
        player->RegisterFeat("sevenSamurai");
    if (im.GetBestTechLevel(Civil::TT_THEATER) == 3)
        player->RegisterFeat("hadMovies");
    // This feat works the other way round: it is taken away as soon as a turn ends with a culture
    // rating of 1 or more.
    if (im.CountCultureRating(false) >= 1)
        player->UnregisterFeat("noCult");
    if (im.HasALeader("VILANNE_PENTROSA") && im.GetPeopleInTech(Civil::TT_THEATER) >= 1)
        player->RegisterFeat("pentrosaCult");
    // Two identifiers of the leader card count for the same feat.
    if (im.HasALeader("VELTRIN_MORIANDO_TULMER") || im.HasALeader("VELTRIN_MORIANDO_TULMER_2"))
        player->RegisterFeat("tulmerCult");
    if (im.HasALeader("TELMARO")) {
        // Each of the five building types needs at least one worker; workers in four of them
        // register nothing.
        const int types[] = {Civil::TT_LAB, Civil::TT_TEMPLE, Civil::TT_LIBRARY, Civil::TT_THEATER, Civil::TT_ARENA};
        if (std::all_of(std::begin(types), std::end(types), [&](int type) { return im.GetPeopleInTech(type) >= 1; }))
            player->RegisterFeat("telmaro5");
    }
}

// Runs a single step per call. Each step method chooses its successor by setting the step field
// and asks for its own pause, so a new step must do both. The usual path follows the order of the
// cases, but an uprising jumps from kUprising to kMilitaryCards, and StepCulture can pass over the
// military cards.
void GameSession::EconomyAndUpdate::OneStep(float) {
    // This local pointer is held for the whole call because the steps work on the raw pointer
    // taken from it, even after StepNextPlayer has made somebody else the turn player.
    Brask::Ptr<Player> turn = Turn();
    if (!turn || !session)
        return;
    Player* player = turn.get();
    switch (step) {
    case kLeaderCulture: StepLeaderCulture(player); break;
    case kUprising: StepUprising(player); break;
    case kCorruption: StepCorruption(player); break;
    case kFood: StepFood(player); break;
    case kConsumption: StepConsumption(player); break;
    case kResources: StepResources(player); break;
    case kScience: StepScience(player); break;
    case kCulture: StepCulture(player); break;
    case kMilitaryCards: StepMilitaryCards(player); break;
    case kNewActions: StepNewActions(player); break;
    case kWaitForContinue: StepWait(); break;
    case kNextPlayer: StepNextPlayer(player); break;
    default: break;
    }
}

// ---- the steps -------------------------------------------------------------------

void GameSession::EconomyAndUpdate::StepLeaderCulture(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    if (SlowDownTurnReplay(player) && session->ShowTextsForOpponentsActions())
        if (QOR::Log* log = GameLog()) {
            // Recording starts empty at the first step, so the text box that UpdateInfoBox builds
            // shows the lines of this end of turn only. StepNextPlayer switches the recording off
            // under the same condition.
            log->transcriptEnabled = true;
            log->transcript = "";
        }
    GameStats* stats = session->GetStats();

    // The 3 culture are paid only while haldeckUsed is zero or less; a positive count withholds
    // them.
    if (im.HasALeader("ORVEL_HALDECK") && im.haldeckUsed <= 0) {
        player->DoChangeCulture(3);
        LogIndented(scene, GameText("log-upkeep-culture-from-leader", 3, im.leader->GetMsgName()));
        AddStat(stats->Get("HALD_CULT", 3));
    }
    if (im.HasALeader("WELMAR_TEMRIC")) {
        Indent();
        if (session->IsOneOf2StrongestPlayers(player)) {
            // The flag carries the reduced amount itself: with a flag value of 1 the player gains
            // 1 instead of 3, and the log uses the matching text. Outside the two strongest
            // players the gain is 0, which is still logged and recorded.
            const bool thirded = player->HasFlag("cultureThirded");
            const int gain = thirded ? player->GetFlagIntValue("cultureThirded") : 3;
            if (thirded)
                Log(GameText("log-upkeep-culture-from-leader-thirded", gain, im.leader->GetMsgName()));
            else
                Log(GameText("log-upkeep-culture-from-leader", 3, im.leader->GetMsgName()));
            player->DoChangeCulture(gain);
            AddStat(stats->Get("WELM_CULT", gain));
        } else {
            Log(GameText("log-upkeep-culture-from-leader0", im.leader->GetMsgName()));
            AddStat(stats->Get("WELM_CULT", 0));
        }
        UnIndent();
    }
    if (im.HasALeader("TAVIN_DUMARESK")) {
        const int n = im.GetCountBonusCultureFromDumaresk();
        // A bonus of 0 leaves the log and the culture alone, but the statistics item after this
        // block is added in either case.
        if (n >= 1) {
            Log(GameText("log-ingame-vornesk", Named(player), n, im.leader->GetMsgName()));
            player->DoChangeCulture(n);
        }
        AddStat(stats->Get("DUMARESK_CULT", n));
    }
    // The bonus depends on the card being present on the scene. With two or more technologies this
    // turn the player gains 4 culture, with fewer none; both outcomes are recorded along with the
    // number of technologies.
    if (MyCard* prize = scene ? scene->GetVorneskMedalCard() : nullptr) {
        const int techs = player->GetCountTechsThisTurn();
        if (techs >= 2) {
            player->DoChangeCulture(4);
            // The cast is made only after the class name matches. For another kind of card the log
            // line simply carries an empty name.
            Civil* card = prize->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(prize)->GetCivil() : nullptr;
            Log(GameText("log-ingame-vornesk", Named(player), 4, card ? card->GetMsgName() : Brask::String()));
            AddStat(stats->Get("VORNESK", 4, techs));
        } else {
            AddStat(stats->Get("VORNESK", 0, techs));
        }
    }
    step = kUprising;
}

void GameSession::EconomyAndUpdate::StepUprising(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    Log(GameText("log-phase-production", Named(player)));
    // This indentation stays open across several steps, so that all production lines sit under the
    // heading. StepCulture closes it after normal production, and the uprising branch below closes
    // it itself because it never reaches StepCulture.
    Indent();
    int u = im.PredictUprising();
    bool tolerated = false;
    // Under the older rules the finished "FORBIDDEN_CITY" keeps up to three
    // missing faces from revolting; the rules model then reports no uprising,
    // so the faces missing are counted here for the line that says so.
    if (session->GetVersion() < 260 && u < 1)
        if (Civil* city = im.GetWonder("FORBIDDEN_CITY")) {
            // Faces missing are those needed minus happy faces and free workers: 6 needed with 3
            // happy faces and 1 free worker leaves 2, which is tolerated and logged. With 0
            // missing no line is written, as there was nothing to tolerate.
            const int missing = im.GetSmilesNeededByPopulation() - (im.happyFaces + im.freeWorkers);
            if (missing >= 1 && missing <= 3) {
                Log(GameText("log-upkeep-revolt-forbidden-city", missing, city->GetMsgName()));
                tolerated = true;
            }
        }
    CaptionManager* captions = scene ? scene->GetCaptionManager() : nullptr;
    if (u < 1 || tolerated) {
        // The feat follows the latest end of turn: it is removed here after a quiet one and set in
        // the branch below after an uprising.
        player->UnregisterFeat("lastUprising");
        if (player->IsThisPlayer() && captions)
            captions->AddCaption("Production");
        Delay(PauseFor(player, 600, 200));
        step = kCorruption;
        return;
    }
    if (player->IsThisPlayer() && captions)
        captions->AddCaption("Uprising");
    Log(GameText("log-upkeep-revolt", u));
    UnIndent();
    // Corruption, food, consumption, resources, science and culture are lost.
    step = kMilitaryCards;
    player->RegisterFeat("lastUprising");
    // These figures go to the statistics only, to show what the uprising cost; no stock is
    // changed. Production of 5 against consumption of 2 is recorded as 3, and the value can be
    // negative when consumption is larger.
    const int food = im.CountFoodProduction(false) - im.GetCurrentConsumption();
    const int resources = im.CountResourceProduction(false) - TokenBankTables::GetCorruption(im.blueBank);
    AddStat(session->GetStats()->Get("UPRISING", u, food, resources, im.CountScienceRating(false),
                                     im.CountCultureRating(false)));
    UpdateInfoBox(player);
    Delay(600);
}

void GameSession::EconomyAndUpdate::StepCorruption(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    // The bank and the corruption due are read before DoCorruption, so the statistics item
    // describes the position that the loss was worked out from.
    const int blue = im.blueBank;
    const int corruption = TokenBankTables::GetCorruption(blue);
    // Set ahead of the early return, so a turn without corruption moves on to food with no hint,
    // log line or pause.
    step = kFood;
    if (player->DoCorruption() < 1)
        return;
    ShowHint("hint-upkeep-corruption");
    // DoCorruption leaves the split of the loss in the player image, so these are read after it. A
    // loss of 2 resources and 1 food picks the combined text, 1 food alone the food text, and 2
    // resources alone the last one.
    const int r = im.resourcesLostToCorruption, f = im.foodLostToCorruption;
    if (r >= 1 && f >= 1)
        Log(GameText("log-upkeep-corruption-res+food", r, f));
    else if (f >= 1)
        Log(GameText("log-upkeep-corruption-food", f));
    else
        Log(GameText("log-upkeep-corruption-res", r));
    player->UpdateInfo(true, false);
    Delay(PauseFor(player, 600, 300));
    GameStats* stats = session->GetStats();
    AddStat(stats->Get("PR_COR", blue, corruption, r, f));
    if (im.HasAWonder("LOUVRE") && im.louvreTokens >= 1)
        AddStat(stats->Get("LOUV_COR", corruption, r, f, (int)im.louvreTokens));
    UpdateInfoBox(player);
}

void GameSession::EconomyAndUpdate::StepFood(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    // Consumption decides who finishes the food report. With none, this step logs the harvest and
    // goes on to resources; otherwise logging waits for StepConsumption, which can report harvest
    // and meal in one line.
    const int consumption = im.GetCurrentConsumption();
    ShowHint(consumption < 1 ? "hint-upkeep-food" : "hint-upkeep-food+cons");
    if (PlaySoundsOfActions(player))
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->ProduceFood();
    // The production due is kept beside the amount really harvested. If 5 were due and only 3 came
    // in, the log gets an extra line with both numbers, and StepResources later passes on the
    // difference of 2.
    foodProduction = im.CountFoodProduction(false);
    foodHarvested = player->DoHarvest();
    player->UpdateInfo(false, false);
    if (consumption < 1) {
        // StepConsumption is passed over on this path, so its results are set to zero here;
        // StepResources reads both fields for the statistics.
        foodConsumed = 0;
        famine = 0;
        Log(GameText("log-upkeep-food-prod", Named(player), (int)im.food, GetBonusNumber(foodHarvested)));
        if (foodHarvested < foodProduction) {
            LogIndented(scene, GameText("log-upkeep-food-blue-problem", foodProduction, foodHarvested));
        }
        UpdateInfoBox(player);
        step = kResources;
    } else {
        step = kConsumption;
    }
    Delay(PauseFor(player, 800, 400));
}

void GameSession::EconomyAndUpdate::StepConsumption(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    foodConsumed = player->DoConsumption();
    // Read after DoConsumption, as the shortfall belongs to the meal just taken.
    famine = im.consumptionShortfall;
    // The line shows the net change in food: 4 harvested and 3 eaten gives a gain of 1, while 2
    // harvested and 3 eaten gives a loss of 1. Equal amounts have a text of their own.
    const int change = foodHarvested - foodConsumed;
    const char* key = change > 0 ? "log-upkeep-food-gained" : change == 0 ? "log-upkeep-food-unchanged"
                                                                          : "log-upkeep-food-lost";
    Brask::String line = GameText(key, Named(player), (int)im.food, GetBonusNumber(change));
    if (famine < 1)
        line.Append(GameText("log-upkeep-food-details", foodHarvested, foodConsumed));
    else
        line.Append(GameText("log-upkeep-food-details-famine", foodHarvested, im.GetCurrentConsumption(), foodConsumed));
    Log(line);
    if (foodHarvested < foodProduction) {
        LogIndented(scene, GameText("log-upkeep-food-blue-problem", foodProduction, foodHarvested));
    }
    // With 2 food missing and 5 culture, 5 - 8 gives -3, which is raised to 0.
    if (famine >= 1) {
        // Famine costs 4 culture per missing food; the total never drops below 0.
        im.culturePoints = std::max(0, im.culturePoints - 4 * famine);
        Log(GameText("log-upkeep-food-famine", GetBonusNumber(-famine), GetBonusNumber(-4 * famine)));
    }
    UpdateInfoBox(player);
    Delay(PauseFor(player, 800, 400));
    step = kResources;
}

void GameSession::EconomyAndUpdate::StepResources(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    ShowHint("hint-upkeep-resources");
    // Counted before production for the same comparison as with food: the amount due against the
    // amount DoProduction really yielded.
    resourceProduction = im.CountResourceProduction(false);
    resourcesProduced = player->DoProduction();
    if (PlaySoundsOfActions(player))
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->ProduceResources(player);
    Log(GameText("log-upkeep-res-prod", Named(player), (int)im.resources, GetBonusNumber(resourcesProduced)));
    if (resourcesProduced < resourceProduction) {
        LogIndented(scene, GameText("log-upkeep-res-blue-problem", resourceProduction, resourcesProduced));
    }
    GameStats* stats = session->GetStats();
    if (im.HasALeader("VIRANDA"))
        AddStat(stats->Get("VIR_CC", im.GetCivilCardColors()));
    // The food item is written only now because it needs the results of both the harvest and the
    // consumption. Those are carried over in fields, as each step runs in a call of its own.
    AddStat(stats->Get("PR_FOOD", foodProduction, foodHarvested, im.GetCurrentConsumption(), foodConsumed,
                       std::max(famine, 0)));
    // Hands over the food that was due but not harvested; the call further down does the same for
    // resources. Full production gives 0.
    session->BonusStatesForFoodProd(&im, foodProduction - foodHarvested);
    AddStat(stats->Get("PR_RES", resourceProduction, resourcesProduced));
    session->BonusStatesForResourcesProd(&im, resourceProduction - resourcesProduced);
    UpdateInfoBox(player);
    Delay(PauseFor(player, 800, 400));
    step = kScience;
}

void GameSession::EconomyAndUpdate::StepScience(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    // The rating is added to the science points, and the log then shows the new total together
    // with the gain. A rating below 1 only changes the text; the scoring call is still made.
    const int science = im.CountScienceRating(false);
    player->DoScoreScience(science);
    Log(GameText(science < 1 ? "log-upkeep-science0" : "log-upkeep-science", Named(player), (int)im.sciencePoints,
                 GetBonusNumber(science)));
    UpdateInfoBox(player);
    Delay(PauseFor(player, 400, 150));
    step = kCulture;
}

void GameSession::EconomyAndUpdate::StepCulture(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    ShowHint("hint-upkeep-science+culture");
    // Read once, so that the amount scored and the amount logged are the same.
    const int culture = im.CountCultureRating(false);
    player->DoChangeCulture(culture);
    Log(GameText(culture < 1 ? "log-upkeep-culture0" : "log-upkeep-culture", Named(player), (int)im.culturePoints,
                 GetBonusNumber(culture)));
    // A flag value of 1 looks up the text "log-upkeep-culture-thirded1", so each value the flag
    // can take needs a text with that number.
    if (player->HasFlag("cultureThirded")) {
        // One key per value of the flag; the key is looked up, never formatted.
        const Brask::String key =
            Brask::String::Format("log-upkeep-culture-thirded%d", player->GetFlagIntValue("cultureThirded"));
        LogIndented(scene, GameText(key.c_str()));
    }
    Delay(PauseFor(player, 400, 150));
    UpdateInfoBox(player);
    // Closes the indentation that StepUprising opened.
    UnIndent();
    session->TutorialSignal("production-end");
    // Nobody draws military cards after the first turn of the game, nor in
    // the early rounds of the tutorial.
    if (session->GetRound() == 1 || !session->TutorialDrawsMilitaryCards()) {
        step = kNewActions;
        // StepMilitaryCards normally ends with this replay pause; as it is passed over here, the
        // pause is made now.
        DelayForTurnReplay(player, 0);
    } else {
        step = kMilitaryCards;
    }
}

void GameSession::EconomyAndUpdate::StepMilitaryCards(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    ShowHint("hint-upkeep-military-cards");
    Log(GameText("log-upkeep-card-drawing", Named(player)));
    Indent();
    const int age = session->GetCurrentAge();
    Military* skipEvent = Rules::MilitaryCard(kSkipDrawEvent);
    // If the rules have no such card, the log falls back to the bare identifier, and the knowledge
    // recorded in the statistics is 0.
    const Brask::String skipName = skipEvent ? skipEvent->GetMsgName() : Brask::String(kSkipDrawEvent);
    const int knowledge = skipEvent ? player->KnowledgeOfEvent(skipEvent) : 0;
    GameStats* stats = session->GetStats();

    // With 3 ages to play, age 4 takes this branch and no card is drawn.
    if (age > session->GetAgesToPlay()) {
        // Past the last age there is no military deck: a skipped draw costs
        // culture instead, at most what the player holds.
        if (player->MustSkipNextMilitaryDraw()) {
            // Cleared as soon as it is used, so one event costs the player one draw and not every
            // later one. The ordinary branch below does the same.
            player->SetSkipNextMilitaryDraw(false);
            // A player with 7 culture loses 3, one with 2 loses 2, and the outer limit keeps the
            // loss from becoming negative.
            const int lost = std::max(0, std::min((int)im.culturePoints, 3));
            player->DoChangeCulture(-lost);
            Log(GameText("log-upkeep-drawing-skipped-IV", lost, AgeName(age), skipName));
            AddStat(stats->Get("E2_PSTR_LP", knowledge, 0, lost));
        } else {
            Log(GameText("log-upkeep-cards-no-age", AgeName(age)));
        }
        Delay(200);
    } else {
        const int count = im.GetMilCardsCountToDraw();
        if (im.HasALeader("PELO_RUVO"))
            AddStat(stats->Get("RUVO_MC", 2));
        if (player->MustSkipNextMilitaryDraw()) {
            player->SetSkipNextMilitaryDraw(false);
            Log(GameText("log-upkeep-drawing-skipped", skipName));
            // The number of cards that would have been drawn is recorded although none are.
            AddStat(stats->Get("E2_PSTR_LP", knowledge, count, 0));
            Delay(PauseFor(player, 400, 200));
        } else if (count >= 1) {
            const Brask::String line = GameText("log-upkeep-cards", count, AgeName(age));
            Log(line);
            // The same line is also kept in the player's own Zorrick log when there is one.
            if (player->HasZorrickLog())
                player->AddZorrickLogEntry(line);
            player->DoDrawMilitaryCards(count);
            Delay(PauseFor(player, 800, 400));
        } else {
            Log(GameText("log-upkeep-cards0"));
            Delay(PauseFor(player, 400, 200));
        }
    }
    step = kNewActions;
    UnIndent();
    session->TutorialSignal("military-drawn");
    // When texts are shown for opponents' actions, a slowed replay waits a further 1000 ms here.
    DelayForTurnReplay(player, session->ShowTextsForOpponentsActions() ? 1000 : 0);
}

void GameSession::EconomyAndUpdate::StepNewActions(Player* player) {
    PlayerImage& im = *player->GetPlayerImage();
    // The actions are refilled at the end of the player's own turn. The special military and urban
    // amounts and the extra military actions are cleared along with them, so that nothing unspent
    // is carried into the next turn.
    player->DoRefeshCivilActions();
    player->DoRefeshMilitaryActions();
    im.militaryResources = 0;
    im.militaryScience = 0;
    im.urbanResources = 0;
    im.ResetExtraMilitaryActions();

    // A headless game has nobody to tap.
    Game* game = GetVURNGame();
    const bool headless = game && game->IsHeadless();
    // In a hot-seat game the device changes hands, so the player confirms first; round 1 is
    // exempt.
    const bool passAndPlay = session->GetGameType() == GTHotSeat && session->GetRound() != 1 &&
                             IsThisPlayer(Brask::Ptr<Player>(player));
    // The second reason to wait is a turn replay set to advance on a tap. It applies offline, to
    // another player's turn or while spectating.
    const bool replayOnTap = session->GetCurrentTurnReplaySpeed() == Profile::TRS_ON_TAP && !session->IsOnline() &&
                             (!player->IsThisPlayer() || session->IsSpectate());
    // Loading by replay and a headless game rule out waiting whatever the two reasons say, since a
    // wait there would have no tap to end it.
    const bool wait = session->GetLoadingState() != QOR::EventSession::LOADING_REPLAY && !headless &&
                      (passAndPlay || replayOnTap);
    if (!wait) {
        step = kNextPlayer;
        return;
    }
    // Must be set before SetUI below, because SetStateUI shows the continue hint and enables the
    // button only while this flag is true.
    waitingForContinue = true;
    if (ShowContinueButton()) {
        if (ButtonRound* button = scene->GetControlArea() ? scene->GetControlArea()->GetContinueButton().get() : nullptr)
            button->SetVisible(true);
    } else if (scene && scene->GetRootArea()) {
        // Any tap on the board ends the wait.
        scene->GetRootArea()->AcceptTap(false);
    }
    SetUI();
    step = kWaitForContinue;
}

// Checks the flag about every 500 ms and stays in this step until the gesture handler has cleared
// it. That handler also resets the delay, so a tap need not wait for the pause to run out.
void GameSession::EconomyAndUpdate::StepWait() {
    const bool waiting = waitingForContinue;
    Delay(500);
    if (!waiting)
        step = kNextPlayer;
}

void GameSession::EconomyAndUpdate::StepNextPlayer(Player* player) {
    Indent();
    // The box is taken off this player's desk and the reference dropped, so UpdateInfoBox starts
    // with a new one at the end of the next turn.
    if (infoBox) {
        infoBox->RemoveFromParent();
        infoBox = nullptr;
    }
    if (SlowDownTurnReplay(player) && session->ShowTextsForOpponentsActions())
        if (QOR::Log* log = GameLog())
            log->transcriptEnabled = false;
    SetInfo("");
    Player* next = session->GetNextPlayer(player);
    if (!next) {
        Brask::ConsoleLog::Error("Game", "The turn player has no seat to hand the turn to");
        return;
    }
    // The session and the overview get the new turn player before the next state is created. From
    // here on Turn() returns the next player, while the player argument is still the one whose
    // turn ended.
    session->SetTurnPlayer(next);
    if (scene && scene->GetPlayersOverview()) {
        scene->GetPlayersOverview()->SetTurnPlayer(next);
        scene->UpdatePlayerOverviews();
    }
    session->SetState(Brask::Ptr<QOR::State>(new InitPlayerRound(scene, false)), true);
}

// ---- interface -------------------------------------------------------------------

void GameSession::EconomyAndUpdate::SetStateUI(bool) {
    if (!session || !scene)
        return;
    scene->SetGenericUI();
    scene->HandleAIIcons(IsInteractive());
    Brask::Ptr<Player> turn = Turn();
    // While another player's turn replays slowly, a tap anywhere cuts the
    // current pause short.
    if (turn && SlowDownTurnReplay(turn.get()) && session->GetCurrentTurnReplaySpeed() >= Profile::TRS_MEDIUM &&
        scene->GetRootArea())
        scene->GetRootArea()->AcceptTap(false);
    // Touched only during the wait itself; at other times this state leaves the continue button as
    // it is.
    if (waitingForContinue && ShowContinueButton()) {
        SetInfo(GameText("hint-hotseat-continue"));
        if (ButtonRound* button = scene->GetControlArea() ? scene->GetControlArea()->GetContinueButton().get() : nullptr) {
            button->AcceptTap(false);
            button->SetVisualState(4, false);
        }
    }
}

// Turns a tap into the end of the current pause. With the continue button in use the tap must hit
// that button; otherwise the component does not matter. False means the gesture was not used.
bool GameSession::EconomyAndUpdate::ProcessAnimLoadingEnabledGestures(Target component, Gesture gesture) {
    ButtonRound* button =
        scene && scene->GetControlArea() ? scene->GetControlArea()->GetContinueButton().get() : nullptr;
    if (ShowContinueButton() && (!button || component.get() != button))
        return false;
    if (!gesture || !gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    // StepWait sees the cleared flag and moves on. During a slowed replay the flag is already
    // false, so the same tap merely cuts the running pause short.
    waitingForContinue = false;
    if (button)
        button->SetVisible(false);
    ResetDelay(0);
    return true;
}

// Rebuilds the text box on the player's desk from the lines recorded so far. It works only under
// the condition that started the recording in StepLeaderCulture, so live turns and replays without
// texts show no box.
void GameSession::EconomyAndUpdate::UpdateInfoBox(Player* player) {
    if (!session || !scene || !SlowDownTurnReplay(player) || !session->ShowTextsForOpponentsActions())
        return;
    QOR::Log* log = GameLog();
    if (!log || log->transcript.isEmpty())
        return;
    QOR::Area* desk = player->GetPlayerDesk();
    if (!desk)
        return;
    QOR::LogArea* area = scene->GetLogArea();
    // The present box is passed in along with the whole transcript, and whatever comes back
    // becomes the current box.
    Brask::Ptr<QOR::Area> box =
        CreateLogStyleTextBox(log->transcript, area->GetWidth(), false, false, infoBox.get(), 0);
    if (!box)
        return;
    infoBox = box;
    const float scale = scene->GetUIScaling();
    box->SetScaleXY(scale, scale);
    // A box already on this desk stays where it is; any other is detached from its old parent
    // before being added.
    if (box->GetParent() != desk) {
        box->RemoveFromParent();
        desk->Add(box);
    }
    // Centres the box across the desk: a desk 1000 wide and a box 400 wide after scaling put it at
    // 300. The scale must therefore be set before the position is worked out.
    box->SetPosition((desk->GetWidth() - box->GetScaledWidth()) / 2, scene->GetCardRowBottom() + 100);
}

} // namespace VURN
