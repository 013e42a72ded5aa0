/*
 * Steps the tutorial through its numbered script, placing the emphasis frames over the action
 * slots and finding the opponent's parts on the way. The current step number is the state that
 * drives it: starting a step empties the item queue, lets the step's code fill it again and hands
 * it to the driver, and moving on raises the number and repeats this. A new game begins at step 0
 * and waits for the deal, while a loaded game gets its step from AfterLoad, which runs it through
 * the same path. The lookup helpers pass null along when the scene, session or player is absent,
 * and the offsets then fall back to fixed values.
 */
#include "VURNTutorial.h"

#include "BraskRandom.h"
#include "VURNAvatar.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNInGameActionSlots.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

#include <algorithm>
#include <array>

namespace VURN {

namespace {

// The names of the steps, by number; 158 and 159 have none.
constexpr std::array<const char*, Tutorial::kLastPhase + 1> kStepNames = {
    "init",
    // chapter 1
    "intro", "intro_cards", "intro_zoomed", "intro_unzoomed", "R1_intro", "R1_menistral", "R1_asking", "R1_end",
    "R1_production",
    // chapter 2
    "R2_intro", "R2_leader_played", "R2_check_production", "R2_farm_built", "R2_unzoomed", "R2_undone",
    "R2_mine_built", "R2_action_taken", "R2_pyramid_taken", "R2_pyramid_zoomed", "R2_pyramid_zoomed2",
    "R2_pyramid_unzoomed", "R2_log_opened", "R2_log_closed", "R2_production",
    // chapter 3
    "R3_intro", "R3_urban_growth_tapped", "R3_disabled_tapped", "R3_disabled_tapped2", "R3_urban_growth_closed",
    "R3_population_increased", "R3_buildings_zoomed", "R3_token_dragged", "R3_decision_made", "R3_decision_made2",
    "R3_buildings_unzoomed", "R3_actions_taken", "R3_production",
    // chapter 4
    "R4_intro", "R4_pyramid_built", "R4_handlimit_hit", "R4_all_undone", "R4_population_increased",
    "R4_farm_built", "R4_farm_undone", "R4_temple_built", "R4_buildings_zoomed", "R4_buildings_unzoomed",
    "R4_action_taken", "R4_production",
    // chapter 5
    "R5_intro", "R5_pyramids_step_built", "R5_pyramids_built", "R5_pyramids_built2", "R5_pyramids_built_show",
    "R5_pyramids_built_confirmed", "R5_cards_taken", "R5_production",
    // chapter 6
    "R6_intro", "R6_iron_developed", "R6_buildings_zoomed", "R6_mine_upgraded", "R6_buildings_unzoomed",
    "R6_actions_played", "R6_second_mine_upgraded", "R6_production", "R6_production1", "R6_production2",
    // chapter 7
    "R7_intro", "R7_confrontation", "R7_units_zoomed", "R7_units_unzoomed", "R7_opponent_tapped",
    "R7_opp_buildings_zoomed", "R7_opp_units_zoomed", "R7_opp_units_unzoomed", "R7_opp_government_zoomed",
    "R7_opp_government_unzoomed", "R7_return", "R7_government_zoomed", "R7_government_unzoomed",
    "R7_warriors_built", "R7_warfare_developed", "R7_spec_zoomed", "R7_swipe_done", "R7_mine_upgraded",
    "R7_back_to_cards", "R7_monarchy_taken", "R7_production", "R7_pre_opponent", "R7_opponent",
    // chapter 8
    "R8_intro", "R8_events_zoomed", "R8_event_played", "R8_event_confirmed", "R8_despotism_zoomed",
    "R8_despotism_unzoomed", "R8_monarchy_zoomed", "R8_revolution_played", "R8_revolution_undone",
    "R8_labs_upgraded", "R8_gorvadel_taken", "R8_production", "R8_pre_opponent", "R8_opponent",
    "R8_opponent_event_confirmed", "R8_opponent_log_opened", "R8_opponent_log_closed",
    // chapter 9
    "R9_intro", "R9_card_scene", "R9_card_scene_closed", "R9_event_played", "R9_event_confirmed",
    "R9_card_scene2", "R9_pre_actions", "R9_actions", "R9_opp_tapped", "R9_opp_military_tapped",
    "R9_opp_tactic_tapped", "R9_opp_tactic_closed", "R9_opp_military_closed", "R9_back_to_us",
    "R9_leader_played", "R9_leader_tapped", "R9_leader_closed", "R9_tech_played", "R9_blue_zoomed",
    "R9_blue_unzoomed", "R9_actions_spent", "R9_card_taken", "R9_discard", "R9_production", "R9_eoa",
    "R9_eoa_confirmed", "R9_opp_politics", "R9_opp_defense", "R9_opp_defended", "R10_intro",
    "R10_pre_event_played",
    // chapter 10
    "R10_event_played", "R10_col_warrior_dragged", "R10_col_bid_reduced", "R10_col_bid_reduced2",
    "R10_col_first_bid_done", "R10_col_opp_prezoomed", "R10_col_opp_zoomed", "R10_col_opp_unzoomed",
    "R10_col_second_bid_done", "R10_col_result_confirmed", "R10_col_result_confirmed1", "R10_col_card_dragged",
    "R10_col_warrior_dragged2", "R10_territory_colonized", "R10_war_confirmed", "R10_strength_increased",
    "R10_war_evaluated", "R10_war_seen", "End", nullptr, nullptr};

// The first step of chapters 1 to 10.
constexpr std::array<int, Tutorial::kChapters> kFirstSteps = {1, 10, 25, 38, 50, 58, 68, 91, 108, 139};

// The greetings of a restored tutorial, one chosen at random.
constexpr const char* kWelcomeBackKeys[] = {"tut-afterload", "tut-afterload1", "tut-afterload2"};
// In milliseconds; queued ahead of the greeting, so the line comes a second after the items before
// it.
constexpr float kWelcomeBackDelayMs = 1000;

// The fifteen board parts a new tutorial hides.
constexpr GameScene::BoardPart kHiddenAtStart[] = {
    GameScene::BP_NATION_RATINGS,  GameScene::BP_PLAYERS_OVERVIEW_BUTTON, GameScene::BP_LOG_BUTTON,
    GameScene::BP_FREE_WORKER_POOL, GameScene::BP_BLUE_BANK,              GameScene::BP_YELLOW_BANK,
    GameScene::BP_NEW_POPULATION_BUTTON, GameScene::BP_MILITARY_ACTIONS,  GameScene::BP_CIVIL_ACTIONS,
    GameScene::BP_EVENT_DECKS,     GameScene::BP_CIVIL_DECK,              GameScene::BP_MILITARY_DECK,
    GameScene::BP_DETAIL_ARROWS,   GameScene::BP_STRENGTH,                GameScene::BP_ZOOM_ARROWS,
};

} // namespace

Tutorial::Tutorial(GameScene* gameScene, GameSession* gameSession) : TutorialTools(gameScene, gameSession) {}

Tutorial::~Tutorial() = default;

// Null has two sources, a number outside 0 to 159 and the two unnamed steps within it, so a caller
// has to test the result even for a valid step.
const char* Tutorial::GetStepIdent(TutPhase step) {
    if (step < 0 || step > kLastPhase)
        return nullptr;
    return kStepNames[(size_t)step];
}

// The last chapter whose first step is not above the given step wins, which relies on kFirstSteps
// being in ascending order. Step 49 passes 1, 10, 25 and 38 and gives 4; step 50 also passes the
// fifth entry and gives 5. Steps 137 and 138 still count as chapter 9, because chapter 10 starts
// at 139.
int Tutorial::ChapterOfStep(TutPhase step) {
    int chapter = 0;
    for (int i = 0; i < kChapters; ++i)
        if (step >= kFirstSteps[(size_t)i])
            chapter = i + 1;
    return chapter;
}

Tutorial::TutPhase Tutorial::FirstStepOfChapter(int chapter) {
    // An unknown chapter yields the last step, so a jump there ends the script instead of
    // restarting it.
    if (chapter < 1 || chapter > kChapters)
        return kLastPhase;
    return kFirstSteps[(size_t)(chapter - 1)];
}

// The parts are hidden for loaded games too, before the early return: RestoreBoardForPhase mostly
// switches parts on, so it needs this hidden board to start from.
void Tutorial::InitTutorial() {
    if (GameScene* gameScene = scene.get())
        for (GameScene::BoardPart part : kHiddenAtStart)
            gameScene->SetBoardPartVisibility(part, false, false);
    GameSession* gameSession = session.get();
    // A loaded game's step is restored by AfterLoad.
    if (gameSession && gameSession->IsLoading())
        return;
    // Step 0 is not performed; its only item is the wait for the deal, after which the driver goes
    // on to step 1.
    phase = 0;
    AddWaitForSignal(TutorialSignals::kDealt);
}

void Tutorial::NextPhase() {
    // Step 159 is final: further calls neither raise the number nor run the step again.
    if (phase >= kLastPhase)
        return;
    ++phase;
    PerformPhase();
}

void Tutorial::PerformPhase() {
    const char* name = GetStepIdent(phase);
    // Steps 158 and 159 have a null name, which must not reach the report.
    ReportTutorialStep(name ? name : "");
    // Dropped first to last; the driver holds the head it is running.
    items.clear();
    // Has to follow the clearing, which would otherwise drop the items queued here, and precede
    // Proceed, which starts the driver on them.
    PerformStep();
    Proceed();
}

// Clearing the flag that AfterLoad raised keeps the greeting to one per load.
void Tutorial::DoWelcomeBack() {
    welcomeBackPending = false;
    AddDelay(kWelcomeBackDelayMs);
    // A presentation choice: never the generator of the rules.
    Brask::Random random;
    // A random value of 0.5 gives 1.5, cut to index 1. Should the generator ever return exactly 1,
    // the index would be 3, and the check below turns it into 0.
    const int k = (int)(3 * random.GetRand());
    AddLineString(FormatText(kWelcomeBackKeys[k < 0 || k > 2 ? 0 : k]));
}

namespace {
// Uses the area's own scale, not the world scale, and counts a missing area as 0 wide.
float DisplayWidth(const QOR::Area* display) { return display ? display->GetWidth() * display->GetScaleX() : 0; }

// The world x of the middle of the slots a row of the action panel shows;
// false when it shows none.
bool ShownSlotsMiddle(QOR::Area* row, float& middle) {
    if (!row)
        return false;
    // Marks whether a first slot has set both edges; comparing with the initial zeros instead
    // would stretch the span to x 0.
    bool any = false;
    float left = 0, right = 0;
    for (const auto& slot : row->GetChildren()) {
        if (!slot || !slot->IsVisible())
            continue;
        const float x = slot->GetWorldPos2(CIwFVec2(0, 0)).x;
        const float w = slot->GetWidth() * slot->GetWorldScaleX();
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + w) : x + w;
        any = true;
    }
    // Shown slots at 100 and 160, each 50 wide, span 100 to 210 and give 155. With no slot shown
    // this stores 0, so the middle counts only when the result is true.
    middle = (left + right) / 2;
    return any;
}

// The offset that puts a frame at the left of the action panel (kind 2)
// over the middle of the row's shown slots. The slots lie partly over the
// panel and partly left of it, so an offset by the row's width alone would
// frame empty board left of them; without shown slots it is that offset.
float PanelOffset(InGameActionSlots* panel, QOR::Area* row) {
    float middle = 0;
    if (!panel || !ShownSlotsMiddle(row, middle))
        return -DisplayWidth(row);
    // Marks the panel and each of its ancestors as changed before the panel's world position is
    // read below; keep that order.
    for (QOR::Component* c = panel; c; c = c->GetParent())
        ++c->values.changeCounter;
    CIwFVec2 left = panel->GetWorldPos2(CIwFVec2(0, 0));
    // With a centred pivot the position is taken as the panel's middle, so half the scaled width
    // is taken off to reach the left edge: 200 with a width of 100 becomes 150.
    if (panel->GetPivot().x == 0.5f && panel->GetPivot().y == 0.5f)
        left.x -= panel->GetWidth() * panel->GetWorldScaleX() / 2;
    // Measured from the frame's left edge, which lies kEmphasisGap left of the panel. With the
    // middle at 155 and the panel at 300, the offset is -145 plus the gap.
    return middle - (left.x - TutorialTools::kEmphasisGap);
}
} // namespace

float Tutorial::GetCivilActionsOffset(int n) const {
    GameScene* gameScene = scene.get();
    InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
    QOR::Area* row = slots ? slots->GetCivilSlots() : nullptr;
    if (n == 2)
        return PanelOffset(slots, row);
    // A row 100 wide gives -165; without a scene or row just -15 remains.
    return -1.5f * DisplayWidth(row) - 15;
}

float Tutorial::GetMilitaryActionsOffset(int n) const {
    GameScene* gameScene = scene.get();
    InGameActionSlots* slots = gameScene ? gameScene->GetActionSlots() : nullptr;
    QOR::Area* row = slots ? slots->GetMilitarySlots() : nullptr;
    if (n == 2)
        return PanelOffset(slots, row);
    // Same rule as for the civil row but with a margin of 20, so a width of 100 gives -170.
    return -1.5f * DisplayWidth(row) - 20;
}

// The opponent is the session's player 1, who joins only during the script, so callers must be
// ready for null.
Player* Tutorial::Opp() const {
    GameSession* gameSession = session.get();
    return gameSession ? gameSession->GetVURNPlayer(1) : nullptr;
}

PlayerImage* Tutorial::OppImage() const {
    Player* opp = Opp();
    return opp ? opp->GetPlayerImage() : nullptr;
}

PlayerArea* Tutorial::OppArea() const {
    Player* opp = Opp();
    return opp ? opp->GetPlayerArea() : nullptr;
}

QOR::Component* Tutorial::OppAvatar() const {
    Player* opp = Opp();
    // The avatar's full type must be visible here: a C-style cast from an incomplete class still
    // compiles, but without adjusting the pointer to its base.
    return opp ? (QOR::Component*)opp->GetPlayerAvatar().get() : nullptr;
}

QOR::Component* Tutorial::Pyramid() const { return MyMapObject("PYRAMIDS"); }

} // namespace VURN
