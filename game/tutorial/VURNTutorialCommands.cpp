// The two scripted changes of the tutorial game, applied when their
// tutorial-command events are (also while a saved game is replayed): the
// opponent joins the running game with a prepared tableau, and the local
// player is given warriors.
#include "BraskCamera3D.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNPlayersOverview.h"
#include "VURNTutorial.h"
#include "s3eDebug.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kOpponentSeat = 1;

Civil* CivilById(const char* id) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(Brask::String(id)) : nullptr;
}

// Finds a card that already lies on the tableau and creates none. A null area or civil gives null,
// which Tokens accepts.
Brask::Ptr<CivilCard> CardOn(PlayerArea* area, Civil* civil) { return area && civil ? area->GetCardByCivil(civil) : nullptr; }

// Puts the card of `id` into play on the seat's tableau; null (logged) when
// the catalogue lacks it.
Brask::Ptr<CivilCard> PlayOnTableau(Player& seat, const char* id, bool leader) {
    DataLoader* loader = DataLoader::GetInstance();
    Civil* civil = CivilById(id);
    PlayerImage* image = seat.GetPlayerImage();
    PlayerArea* area = seat.GetPlayerArea();
    // All four are checked before the seat is touched, so a failure here, or in creating the card
    // below, leaves the player unchanged.
    if (!loader || !civil || !image || !area) {
        IwTrace(TUTORIAL, ("the tutorial's tableau card %s cannot be put into play", id));
        return nullptr;
    }
    Brask::Ptr<CivilCard> card = loader->CreateCivilCard(civil);
    if (!card)
        return nullptr;
    // A leader and a technology enter the player's image by different calls. Only the leader's
    // card is given a camera of its own, and only when the game has a virtual screen.
    if (leader) {
        if (Game* game = GetVURNGame(); game && game->GetVirtualScreen())
            card->SetCamera(new Brask::Camera3D(game->GetVirtualScreen()));
        image->PlayLeader(civil);
    } else {
        image->DevelopTech(civil);
    }
    // The image has recorded the civil by now; the area receives the card itself. Both steps are
    // needed for the player's data and the visible board to agree.
    area->DoAddCivilCard(card);
    card->SetStatus(MyCard::CSInPlay);
    card->SetOwner(&seat);
    return card;
}

// Accepts a null card, so the result of PlayOnTableau can be passed straight in. A count of zero
// makes no call: (1, 3) changes yellow by one and blue by three, while (2, 0) leaves blue alone.
void Tokens(Player& seat, const Brask::Ptr<CivilCard>& card, int workers, int blue) {
    if (!card)
        return;
    if (workers)
        seat.DoChangeYellowTokens(card->GetCivil(), workers);
    if (blue)
        seat.DoChangeBlueTokens(card, blue);
}

// A new overview in place of the old one, with an avatar and a row for the
// seat that just joined.
void ReplacePlayersOverview(GameScene& scene) {
    // The old overview leaves its parent before the scene is given the new one, so the two are
    // never attached together.
    if (PlayersOverview* old = scene.GetPlayersOverview())
        old->RemoveFromParent();
    Brask::Ptr<PlayersOverview> overview(new PlayersOverview());
    scene.SetPlayersOverview(overview);
    if (QOR::Area* root = scene.GetRootArea())
        root->Add(Brask::Ptr<QOR::Component>(overview.get()));
    overview->CreateAvatarsAndInfos();
    overview->RegisterAvatarGestures(&scene);
    overview->SetDrawLayer(6);
    overview->SetAnimLayer(6);
    overview->Actualize();
}

} // namespace

void Tutorial::Add2ndPlayer() {
    GameSession* gameSession = session.get();
    GameScene* gameScene = scene.get();
    Player* me = Me();
    // The seat check makes a repeated command harmless: once the opponent sits there, nothing more
    // is added.
    if (!gameSession || !gameScene || !me || gameSession->GetVURNPlayer(kOpponentSeat)) {
        IwTrace(TUTORIAL, ("the second player cannot join: no game, no local player or the seat is taken"));
        return;
    }
    Brask::Ptr<Player> opp(new Player(gameSession));
    opp->local = true;
    opp->SetID(Brask::PlayerID(kOpponentSeat));
    opp->SetGender(Brask::GENDER_MALE);
    // The opponent is yellow unless the local player is, in which case it is green, so the two
    // never share a colour.
    const bool meYellow = me->GetPlayerColor() == Brask::COLOR_YELLOW;
    opp->SetPlayerColor(meYellow ? Brask::COLOR_GREEN : Brask::COLOR_YELLOW);
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    const char* colourKey = meYellow ? "green" : "yellow";
    // The colour doubles as the name. Without the common texts the bare key is used.
    opp->SetName(common ? common->Msg(colourKey) : Brask::String(colourKey));

    opp->CreateAI(0);
    gameSession->AddPlayer(opp.get());
    opp->CreateComponents();
    if (QOR::Area* desk = opp->GetPlayerDesk()) {
        // Hidden before it is attached to the root, so the opponent's board does not appear over
        // the current view.
        desk->SetVisible(false);
        if (QOR::Area* root = gameScene->GetRootArea())
            root->Add(Brask::Ptr<QOR::Component>(desk));
    }
    opp->CopyState();
    opp->UpdateInfo(true, false);
    opp->InitUnseenMilitaries(1, gameScene->GetActMilitaryDeck());
    // Has to follow AddPlayer and CreateComponents: the avatars and rows are created here and must
    // find the new seat complete.
    ReplacePlayersOverview(*gameScene);
    gameScene->DoZoomInPlayer(me);

    Player& seat = *opp;
    PlayerImage* image = seat.GetPlayerImage();
    PlayerArea* area = seat.GetPlayerArea();
    PlayOnTableau(seat, "BRANNOC_MOLVEDARI", true);
    PlayOnTableau(seat, "THEOCRACY", false);
    if (image)
        image->ChangeMilitaryActionsTotal(1);
    // The bank and population are raised before any worker is placed. The calls below put 7 yellow
    // tokens on cards and take 2 off the farm, a net gain of 5 when every card is found.
    seat.DoChangeYellowBank(2);
    seat.DoChangePopulation(4);
    DataLoader* loader = DataLoader::GetInstance();
    Civil* mineA = loader ? loader->TouchCertainCivil(CC::TT_MINE, 0) : nullptr;
    Civil* farmA = image ? image->GetSlot(CC::TT_FARM, 0).civil : nullptr;
    // The mine's card is looked up instead of played, so it gets its tokens only if the new
    // tableau already holds it.
    Tokens(seat, CardOn(area, mineA), 1, 3);
    Tokens(seat, PlayOnTableau(seat, "WARRIORS", false), 2, 0);
    Tokens(seat, PlayOnTableau(seat, "SWORDSMEN", false), 1, 0);
    Brask::Ptr<CivilCard> irrigation = PlayOnTableau(seat, "IRRIGATION", false);
    // Two workers move from the farm to irrigation. The farm gives them up first, and irrigation
    // is already in play by then.
    if (farmA)
        seat.DoChangeYellowTokens(farmA, -2);
    Tokens(seat, irrigation, 2, 2);
    Tokens(seat, PlayOnTableau(seat, "PRINTING_PRESS", false), 1, 0);
}

void Tutorial::AddWarriors() {
    Player* me = Me();
    if (!me)
        return;
    // Bank and population grow before the card is played, so the one worker placed on it below is
    // accounted for.
    me->DoChangeYellowBank(1);
    me->DoChangePopulation(1);
    Brask::Ptr<CivilCard> warriors = PlayOnTableau(*me, "WARRIORS", false);
    Tokens(*me, warriors, 1, 0);
    PlayerArea* area = MyArea();
    Brask::Ptr<MapObject> building = warriors && area ? area->GetMapObjectByCivil(warriors->GetCivil()) : nullptr;
    if (!building)
        return;
    // The board's parts take taps as the state's interface is set; the new
    // building's picture did not exist when it last was.
    RefreshSessionUI();
    // The building flies in from the upper left.
    const float x = building->GetX(), y = building->GetY(), k = building->GetScaleX();
    // The start pose is set before BeginAnimation and the final pose before CommitAnimation, so
    // the move runs between them. A building at (900, 600) with scale 1 starts at (400, 400) with
    // scale 0.6. Multiplying by k keeps whatever scale the board gave it.
    building->SetPosition(x - 500, y - 200);
    building->SetScaleXY(0.6f * k, 0.6f * k);
    building->BeginAnimation();
    building->SetPosition(x, y);
    building->SetScaleXY(k, k);
    building->CommitAnimation(1.5f, Brask::AnimEaseType(0));
}

} // namespace VURN
