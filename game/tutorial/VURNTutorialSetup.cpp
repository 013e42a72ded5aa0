// The tutorial game: its fixed decks, its two rule hooks, the scripted
// changes that arrive as tutorial-command events, the board parts it
// shows, and the guest speaker card's animations.
#include "BraskCamera3D.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNDeck.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTutorial.h"

#include <cmath>
#include <map>
#include <string>

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialSetupAgeA = 0, kTutorialSetupAgeI = 1, kAgeII = 2;
// Copies of one card added behind the scripted cards of an age, so that those decks hold far more
// cards than the script names.
constexpr int kFillerCopies = 40;
// Compared with GetCurrentChapter, so this and the next constant count chapters of the tutorial.
constexpr int kPoliticsFromRound = 8;
constexpr int kMilitaryCardsFromRound = 7;
} // namespace

// Must come before the AddCard calls for an age: they name no deck and rely on the one remembered
// in civilDeckToFill. The deck is registered with the scene under its age when there is a scene.
QOR::CardDeck* Tutorial::NewCivilDeck(int age) {
    Brask::Ptr<Deck> deck(new Deck());
    if (GameScene* gameScene = scene.get())
        gameScene->SetCivilDeck(age, deck);
    civilDeckToFill = deck.get();
    return deck.get();
}

// The military counterpart of NewCivilDeck, with its own remembered deck, so filling one kind does
// not disturb the other.
QOR::CardDeck* Tutorial::NewMilitaryDeck(int age) {
    Brask::Ptr<Deck> deck(new Deck());
    if (GameScene* gameScene = scene.get())
        gameScene->SetMilitaryDeck(age, deck);
    militaryDeckToFill = deck.get();
    return deck.get();
}

void Tutorial::PrepareCivilDeckA() {
    QOR::CardDeck* deck = NewCivilDeck(kTutorialSetupAgeA);
    // Added first and read back at once, while it is the only card in the new deck; later cards
    // would make the top card a matter of deck order.
    AddCard("TUTOR_A");
    // The tutor card on top speaks the lines.
    QOR::Component* tutor = deck ? deck->GetTopCard().get() : nullptr;
    // Both start as the tutor, and both are null if the deck yields no top card.
    speaker = tutor;
    defaultSpeaker = tutor;
    // The order of these calls is the script. Cards are named either by identifier or by a type
    // constant with an age; a type may be repeated, as AT_STOCK_PILE is, to put in another copy.
    AddCard("LIBRARY_OF_ALEXANDRIA");
    AddCard(CC::AT_STOCK_PILE, kTutorialSetupAgeA);
    AddCard(CC::AT_URBAN_GROWTH, kTutorialSetupAgeA);
    AddCard("MENISTRAL");
    AddCard("PYRAMIDS");
    AddCard("ELDOVAN");
    AddCard(CC::AT_STOCK_PILE, kTutorialSetupAgeA);
    AddCard("COLOSSUS");
    AddCard(CC::AT_CULTURAL_HERITAGE, kTutorialSetupAgeA);
    AddCard("HANGING_GARDENS");
    AddCard(CC::AT_POP_KEEP, kTutorialSetupAgeA);
    AddCard(CC::AT_PROD_DISCOUNT, kTutorialSetupAgeA);
    AddCard(CC::AT_URBAN_GROWTH, kTutorialSetupAgeA);
    AddCard("CORVAN_QUARVIN");
    AddCard(CC::AT_WONDER_DISCOUNT, kTutorialSetupAgeA);
}

// Holds 35 cards in a fixed order and no filler. Moving one changes when the player meets it, and
// tutorial steps depend on particular cards: step 99, for example, asks for a lab of age I, which
// is listed twice here.
void Tutorial::PrepareCivilDeckI() {
    NewCivilDeck(kTutorialSetupAgeI);
    AddCard(CC::AT_RESERVES, kTutorialSetupAgeI);
    AddCard("GREAT_WALL");
    AddCard(CC::TT_MINE, kTutorialSetupAgeI);
    AddCard(CC::AT_URBAN_GROWTH, kTutorialSetupAgeI);
    AddCard(CC::TT_CAVALRY, kTutorialSetupAgeI);
    AddCard(CC::TT_ARENA, kTutorialSetupAgeI);
    AddCard(CC::AT_PROD_DISCOUNT, kTutorialSetupAgeI);
    AddCard(CC::STT_MILITARY, kTutorialSetupAgeI);
    AddCard(CC::AT_ADV_KEEP, kTutorialSetupAgeI);
    AddCard("MONARCHY");
    AddCard(CC::AT_POP_KEEP, kTutorialSetupAgeI);
    AddCard(CC::AT_MIL_DISCOUNT, kTutorialSetupAgeI);
    AddCard(CC::TT_LAB, kTutorialSetupAgeI);
    AddCard(CC::AT_RESERVES, kTutorialSetupAgeI);
    AddCard("GORVADEL_DA_MELVASI");
    AddCard("ST_PETERS_BASILICA");
    AddCard(CC::TT_THEATER, kTutorialSetupAgeI);
    AddCard(CC::AT_MIL_DISCOUNT, kTutorialSetupAgeI);
    AddCard(CC::AT_URBAN_GROWTH, kTutorialSetupAgeI);
    AddCard(CC::AT_CULTURAL_HERITAGE, kTutorialSetupAgeI);
    AddCard(CC::TT_FARM, kTutorialSetupAgeI);
    AddCard(CC::STT_EXPLORATION, kTutorialSetupAgeI);
    AddCard("SAVETTE_OF_VELLOR");
    AddCard("UNIVERSITAS_CAROLINA");
    AddCard(CC::TT_MINE, kTutorialSetupAgeI);
    AddCard(CC::AT_PROD_DISCOUNT, kTutorialSetupAgeI);
    AddCard(CC::TT_INFANTRY, kTutorialSetupAgeI);
    AddCard(CC::AT_WONDER_DISCOUNT, kTutorialSetupAgeI);
    AddCard("WELMAR_TEMRIC");
    AddCard(CC::TT_CAVALRY, kTutorialSetupAgeI);
    AddCard(CC::TT_LAB, kTutorialSetupAgeI);
    AddCard("TAJ_MAHAL");
    AddCard(CC::TT_FARM, kTutorialSetupAgeI);
    AddCard(CC::STT_CIVIL, kTutorialSetupAgeI);
    AddCard(CC::AT_ADV_KEEP, kTutorialSetupAgeI);
}

void Tutorial::PrepareCivilDeckII() {
    NewCivilDeck(kAgeII);
    AddCard("TRANSCONTINENTAL_RAILROAD");
    AddCard(CC::TT_ARENA, kAgeII);
    AddCard(CC::AT_PROD_DISCOUNT, kAgeII);
    AddCard(CC::TT_CAVALRY, kAgeII);
    AddCard(CC::TT_MINE, kAgeII);
    AddCard(CC::TT_INFANTRY, kAgeII);
    AddCard("VELTRIN_MORIANDO_TULMER");
    AddCard(CC::TT_LIBRARY, kAgeII);
    // Eight scripted cards plus forty copies of this one make a deck of 48.
    for (int i = 0; i < kFillerCopies; ++i)
        AddCard(CC::AT_MIL_DISCOUNT, kAgeII);
}

void Tutorial::PrepareMilDeckA() {
    NewMilitaryDeck(kTutorialSetupAgeA);
    for (const char* id : {"DEVELOPMENT_OF_POLITICS", "DEVELOPMENT_OF_AGRICULTURE", "DEVELOPMENT_OF_SCIENCE"})
        AddMilit(id);
}

void Tutorial::PrepareMilDeckI() {
    NewMilitaryDeck(kTutorialSetupAgeI);
    // Sixteen scripted cards; the DEFENCE_COLONISATION_1 entries between the others hold places in
    // the order, so removing one moves the later cards forward.
    for (const char* id : {"REIGN_OF_TERROR", "NEW_DEPOSITS", "CRUSADES", "FIGHTING_BAND", "INHABITED_TERRITORY_1",
                           "ENSLAVE_1", "DEFENCE_COLONISATION_1", "DEFENCE_COLONISATION_1", "REBELLION",
                           "DEFENCE_COLONISATION_1", "MEDIEVAL_ARMY", "RAID_1", "DEFENCE_COLONISATION_1",
                           "DEFENCE_COLONISATION_1", "SCIENTIFIC_BREAKTHROUGH", "DEFENCE_COLONISATION_1"})
        AddMilit(id);
    for (int i = 0; i < kFillerCopies; ++i)
        AddMilit("DEFENCE_COLONISATION_1");
}

void Tutorial::PrepareMilDeckII() {
    NewMilitaryDeck(kAgeII);
    AddMilit("WAR_OVER_TERRITORY");
    for (int i = 0; i < kFillerCopies; ++i)
        AddMilit("DEFENCE_COLONISATION_2");
}

// In chapter 7 this is still false while DrawsMilitaryCards is already true, so military cards
// come one chapter before politics.
bool Tutorial::HasPoliticalPhase() const { return GetCurrentChapter() >= kPoliticsFromRound; }

bool Tutorial::DrawsMilitaryCards() const { return GetCurrentChapter() >= kMilitaryCardsFromRound; }

// Commands other than 1 and 2 are ignored.
void Tutorial::PerformEventCommand(int command) {
    if (command == 1)
        Add2ndPlayer();
    else if (command == 2)
        AddWarriors();
}

namespace {

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid. The keys are the names ShowUIComponent accepts, and spelling must match exactly.
const std::map<std::string, GameScene::BoardPart>& BoardPartNames() {
    static const std::map<std::string, GameScene::BoardPart> names = {
        {"ratings", GameScene::BP_NATION_RATINGS},
        {"players_button", GameScene::BP_PLAYERS_OVERVIEW_BUTTON},
        {"log", GameScene::BP_LOG_BUTTON},
        {"free_workers", GameScene::BP_FREE_WORKER_POOL},
        {"blue_bank", GameScene::BP_BLUE_BANK},
        {"yellow_bank", GameScene::BP_YELLOW_BANK},
        {"new_population", GameScene::BP_NEW_POPULATION_BUTTON},
        {"military_actions", GameScene::BP_MILITARY_ACTIONS},
        {"civil_actions", GameScene::BP_CIVIL_ACTIONS},
        {"events_deck", GameScene::BP_EVENT_DECKS},
        {"civil_deck", GameScene::BP_CIVIL_DECK},
        {"military_deck", GameScene::BP_MILITARY_DECK},
        {"detail_arrows", GameScene::BP_DETAIL_ARROWS},
        {"strength", GameScene::BP_STRENGTH},
        {"zoom_arrows", GameScene::BP_ZOOM_ARROWS},
    };
    return names;
}

} // namespace

// An unknown name or a missing scene leaves the board as it is, without any report.
void Tutorial::ShowUIComponent(Brask::String name) {
    GameScene* gameScene = scene.get();
    const auto& names = BoardPartNames();
    const auto found = names.find(std::string(name.c_str()));
    if (gameScene && found != names.end())
        gameScene->SetBoardPartVisibility(found->second, true, true);
}

void Tutorial::ShowBanks() {
    GameScene* gameScene = scene.get();
    if (!gameScene)
        return;
    // Shows the workers, both banks and the population button together. The last argument is false
    // here but true in ShowUIComponent.
    for (GameScene::BoardPart part : {GameScene::BP_FREE_WORKER_POOL, GameScene::BP_BLUE_BANK,
                                      GameScene::BP_YELLOW_BANK, GameScene::BP_NEW_POPULATION_BUTTON})
        gameScene->SetBoardPartVisibility(part, true, false);
}

// Brings the guest speaker's card in from the left edge or sends it back there. Any other name
// does nothing, as does a missing card or root area.
void Tutorial::DoAnim(Brask::String name) {
    QOR::Component* card = guestSpeakerCard.get();
    GameScene* gameScene = scene.get();
    QOR::Area* root = gameScene ? gameScene->GetRootArea() : nullptr;
    if (!card || !root)
        return;
    const float h = root->GetHeight();
    if (name == "card_peek") {
        // Only a civil card has a small form and is turned face up here; another kind of card
        // slides in as it stands.
        if (auto* civil = dynamic_cast<CivilCard*>(card)) {
            civil->SetSmall();
            civil->SetFacing(QOR::Card::FACE_UP);
        }
        card->SetPivot(0.5f, 0.5f);
        root->Add(Brask::Ptr<QOR::Component>(card));
        card->SetDrawLayer(7);
        card->SetAnimLayer(7);
        // An eighth of pi, which is a tilt of 22.5 degrees.
        card->SetAngle(-3.14159265f / 8);
        // The starting pose is set before BeginAnimation and the final position after it, so that
        // the move between them is what gets animated. On a root 800 high the card goes from
        // (-150, 280) to (50, 180).
        card->SetPosition(-150, h / 2 - 120);
        card->SetScaleXY(0.75f, 0.75f);
        card->BeginAnimation();
        card->SetPosition(50, h / 2 - 220);
        card->CommitAnimation(0.4f, Brask::AnimEaseType(0));
    } else if (name == "card_hide") {
        card->BeginAnimation();
        // This keyframe is added before SetPosition and the next one after it, so the order of
        // these calls matters. The end position is the one from which card_peek started.
        card->AddAnimPosKeyframe(0.8f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        card->SetPosition(-150, h / 2 - 120);
        card->AddAnimPosKeyframe(0.8f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        card->CommitAnimation(0, Brask::AnimEaseType(0));
        card->SetAnimationAutoRemoveCallback();
    }
}

} // namespace VURN
