// After a saved tutorial game was replayed: the step to resume at is read
// off the board (the save holds no step), the board parts that step
// expects are shown, and the step runs again with its greeting.
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

// The defence step, and the wait before it once its dialog shows (as after
// the aggression played in the step before).
constexpr Tutorial::TutPhase kAfterLoadDefenceStep = 137;
constexpr float kAfterLoadDefenceSettleMs = 1000;

using Board = Tutorial::LoadedBoard;

int StepInChapter1(const Board& b) { return b.hand == 0 ? 1 : 8; }

int StepInChapter2(const Board& b) {
    if (!b.hasLeader)
        return 10;
    if (b.mineA == 2 && b.farmA == 2 && !b.canRedo)
        return 11;
    if (b.farmA == 3)
        return 13;
    if (b.mineA == 2)
        return 15;
    if (b.civilActions == 2)
        return 16;
    if (b.civilActions == 1)
        return 17;
    return 18;
}

int StepInChapter3(const Board& b) {
    if (b.labA == 1 && b.freeWorkers == 0)
        return 25;
    if (b.labA == 1)
        return 30;
    return b.hand < 2 ? 35 : 36;
}

int StepInChapter4(const Board& b) {
    if (b.canRedo)
        return b.freeWorkers > 0 ? 44 : !b.canUndo ? 41 : 40;
    if (b.freeWorkers == 0 && b.wonderStagesBuilt == 0 && b.farmA == 2 && b.templeA == 0)
        return 38;
    if (b.wonderStagesBuilt == 1)
        return b.hand > 3 ? 40 : 39;
    if (b.freeWorkers > 0)
        return 42;
    if (b.farmA == 3)
        return 43;
    if (b.templeA == 1 && b.hand == 2)
        return 47;
    return 48;
}

int StepInChapter5(const Board& b) {
    if (!b.hasWonderUnderConstruction)
        return (b.hand == 2 || b.hand == 3) ? 55 : 56;
    return b.wonderStagesBuilt == 0 ? 50 : 51;
}

int StepInChapter6(const Board& b) {
    if (!b.mineIDeveloped)
        return 58;
    if (b.mineI == 0)
        return 59;
    if (b.mineI == 1 && b.resources < 3)
        return 62;
    // The second mine is still to be upgraded once the action cards are
    // played, whatever they brought: the stock pile and the reserves give
    // four resources, and a count of exactly three would skip the upgrade.
    return b.mineI == 1 ? 63 : 64;
}

int StepInChapter7(const Board& b) {
    if (b.onePlayer || !b.infantryADeveloped)
        return 68;
    if (b.infantryA == 1 && b.freeWorkers == 0)
        return 71;
    if (b.infantryA == 1)
        return 80;
    if ((b.hand == 1 || b.hand == 2) && !b.hasMilitarySpecial)
        return 81;
    if (b.mineA == 1)
        return 84;
    // The government card is still to be taken: its step asks for it again,
    // else the player would end the turn without the card the revolution of
    // the next round plays.
    if (!b.othersTurn && b.actionPhase)
        return b.holdsMonarchy ? 87 : 86;
    return !b.actionPhase ? 89 : 90;
}

int StepInChapter8(const Board& b) {
    if (b.round == 7 || (!b.othersTurn && b.politicsPhase))
        return 91;
    if (b.othersTurn)
        return 104;
    if (b.civilActions == 5 && !b.canRedo)
        return 93;
    if (b.governmentOfAgeI)
        return 98;
    if (b.labIDeveloped && b.labI > 1) {
        if (b.civilActions == 1)
            return 100;
        return b.civilActions == 0 && b.actionPhase ? 101 : 103;
    }
    return 99;
}

int StepInChapter9(const Board& b) {
    if (b.round == 8 || (!b.othersTurn && b.politicsPhase))
        return 108;
    if (b.othersTurn)
        return b.militaryHand == 5 ? 137 : 138;
    if (!b.actionPhase && !b.eventEvaluation)
        return b.discardPhase ? 132 : 134;
    if (b.leaderIsTutor)
        return 114;
    if (b.civilActions == 5)
        return 124;
    if (b.civilActions == 4)
        return 126;
    if (b.infantryA < 3 || b.freeWorkers == 0)
        return 129;
    return b.civilActions == 1 ? 130 : 131;
}

} // namespace

int Tutorial::LoadedChapter(const LoadedBoard& board) {
    // Loaded during a production that ends someone else's turn (or the only
    // player's): the next chapter is the one to resume.
    if (board.inProduction && (board.onePlayer || board.othersTurn))
        return board.round + 1;
    return board.round;
}

Tutorial::TutPhase Tutorial::ChooseStepAfterLoad(const LoadedBoard& board) {
    switch (LoadedChapter(board)) {
    // A save made before round 1 restarts the first chapter rather than
    // ending the tutorial.
    case 0:
    case 1:
        return StepInChapter1(board);
    case 2:
        return StepInChapter2(board);
    case 3:
        return StepInChapter3(board);
    case 4:
        return StepInChapter4(board);
    case 5:
        return StepInChapter5(board);
    case 6:
        return StepInChapter6(board);
    case 7:
        return StepInChapter7(board);
    case 8:
        return StepInChapter8(board);
    case 9:
        return StepInChapter9(board);
    case 10:
        return 139;
    default:
        return kLastPhase;
    }
}

Tutorial::LoadedBoard Tutorial::ReadLoadedBoard() const {
    LoadedBoard b;
    GameSession* gameSession = session.get();
    Player* me = Me();
    PlayerImage* image = MyImage();
    if (!gameSession || !me || !image)
        return b;
    b.round = gameSession->GetRound();
    b.inProduction = dynamic_cast<GameSession::EconomyAndUpdate*>(gameSession->GetCurrentState().get()) != nullptr;
    b.onePlayer = gameSession->GetPlayersCount() == 1;
    b.othersTurn = gameSession->GetTurnPlayer() != me;
    b.actionPhase = gameSession->IsActionPhase(false);
    b.politicsPhase = gameSession->IsPoliticsPhase();
    b.eventEvaluation = gameSession->IsEventEvaluationPhase();
    // The discard phase is a phase of the politics-and-actions state: the
    // session's flag of it outlives that state into the production that
    // follows the discard (where the end of an age may come), which is not
    // the discard any more.
    b.discardPhase = gameSession->IsDiscardPhase(true) &&
                     dynamic_cast<GameSession::PoliticsAndActions*>(gameSession->GetCurrentState().get()) != nullptr;
    b.hasLeader = image->leader != nullptr;
    b.leaderIsTutor = image->leader && image->leader->GetIdentifier() == "TUTOR_A";
    b.governmentOfAgeI = image->government && image->government->GetAge() == 1;
    b.hasMilitarySpecial = image->specialTechs[CivilConsts::STT_MILITARY] != nullptr;
    b.hasWonderUnderConstruction = image->wonderUnderConstruction != nullptr;
    b.wonderStagesBuilt = image->wonderStagesBuilt;
    b.canUndo = me->CanUndo();
    b.canRedo = me->CanRedo();
    b.freeWorkers = image->freeWorkers;
    b.civilActions = image->GetCivilActions();
    b.resources = image->resources;
    b.holdsMonarchy = image->HasCivilInHand("MONARCHY");
    if (HandManager* hands = me->GetHandManager()) {
        b.hand = hands->GetCivilCardsCount();
        b.militaryHand = hands->GetMilitaryHand() ? hands->GetMilitaryHand()->GetHandSize() : 0;
    }
    auto workers = [image](int type, int age) { return image->GetSlot(type, age).GetNPeople(UCM_ALL); };
    b.farmA = workers(CivilConsts::TT_FARM, 0);
    b.mineA = workers(CivilConsts::TT_MINE, 0);
    b.labA = workers(CivilConsts::TT_LAB, 0);
    b.templeA = workers(CivilConsts::TT_TEMPLE, 0);
    b.infantryA = workers(CivilConsts::TT_INFANTRY, 0);
    b.mineI = workers(CivilConsts::TT_MINE, 1);
    b.labI = workers(CivilConsts::TT_LAB, 1);
    b.mineIDeveloped = image->GetSlot(CivilConsts::TT_MINE, 1).developed;
    b.labIDeveloped = image->GetSlot(CivilConsts::TT_LAB, 1).developed;
    b.infantryADeveloped = image->GetSlot(CivilConsts::TT_INFANTRY, 0).developed;
    return b;
}

void Tutorial::RestoreBoardForPhase(TutPhase resumed, bool civilActionsHidden) {
    GameScene* gameScene = scene.get();
    if (!gameScene)
        return;
    struct Threshold {
        GameScene::BoardPart part;
        TutPhase after;
    };
    static const Threshold kThresholds[] = {
        {GameScene::BP_MILITARY_ACTIONS, 79}, {GameScene::BP_NATION_RATINGS, 12},
        {GameScene::BP_FREE_WORKER_POOL, 12}, {GameScene::BP_LOG_BUTTON, 22},
        {GameScene::BP_CIVIL_DECK, 23},       {GameScene::BP_NEW_POPULATION_BUTTON, 29},
        {GameScene::BP_BLUE_BANK, 36},        {GameScene::BP_YELLOW_BANK, 36},
        {GameScene::BP_DETAIL_ARROWS, 61},    {GameScene::BP_STRENGTH, 70},
        {GameScene::BP_EVENT_DECKS, 91},      {GameScene::BP_ZOOM_ARROWS, 72},
    };
    // The event decks come on at step 92, where the eighth round's event is
    // played from them: a game continued after that finds them there (from
    // step 104 on only, the decks the player was choosing from were gone).
    gameScene->SetBoardPartVisibility(GameScene::BP_CIVIL_ACTIONS, !civilActionsHidden, false);
    for (const Threshold& t : kThresholds)
        if (resumed > t.after)
            gameScene->SetBoardPartVisibility(t.part, true, false);
}

void Tutorial::AfterLoad() {
    const LoadedBoard board = ReadLoadedBoard();
    const TutPhase resumed = ChooseStepAfterLoad(board);
    const bool civilActionsHidden = resumed == 1;
    phase = resumed;
    welcomeBackPending = true;
    RestoreBoardForPhase(resumed, civilActionsHidden);
    if (phase > 123)
        if (PlayerArea* area = MyArea())
            speaker = area->GetLeader().get();
    // The defence step points at the parts of the defence dialog, which a
    // loaded game shows only after the replay, once the defender is asked:
    // the tutorial waits for it as the step before does, and the defence
    // step then starts (still greeting the player) with the dialog on screen.
    if (phase == kAfterLoadDefenceStep && !ShownDefenceDialog()) {
        phase = kAfterLoadDefenceStep - 1;
        items.clear();
        AddWaitForSignal(TutorialSignals::kDefenseShown);
        AddDelay(kAfterLoadDefenceSettleMs);
        Proceed();
        return;
    }
    PerformPhase();
}

} // namespace VURN
