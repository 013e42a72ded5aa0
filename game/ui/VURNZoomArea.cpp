// The zoom area's panel: opening, closing, the view builders, taking cards
// off the tableau and giving them back, the token banks, the unused tactic
// tokens and swiping between views.
#include "VURNZoomArea.h"

#include "BraskVirtualScreen.h"
#include "BraskCamera3D.h"
#include "VURNButton.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNSounds.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const ZoomArea::CLASS_NAME = "ZoomArea";

float MAX_CARD_SPACING = 1.5f;

namespace {

// The views in swiping order; 3 is passed over.
const int kCycle[] = {ZoomArea::VTArmy,    ZoomArea::VTBuildings, ZoomArea::VTSpecTechs,
                      ZoomArea::VTWonders, ZoomArea::VTColonies,  ZoomArea::VTPacts};
constexpr int kCycleLength = 6;

// Finds the neighbour by comparing values, so kCycle has to stay in rising order. A view outside
// the cycle still gets one: from 3 the search goes on to the nearest listed value above or below.
// Past either end it wraps, from pacts to army and back.
int NextView(int view, bool previous) {
    if (previous) {
        if (view <= 0)
            return ZoomArea::VTPacts;
        for (int i = kCycleLength - 1; i >= 0; --i)
            if (kCycle[i] < view)
                return kCycle[i];
        return ZoomArea::VTPacts;
    }
    if (view >= ZoomArea::VTPacts)
        return ZoomArea::VTArmy;
    for (int i = 0; i < kCycleLength; ++i)
        if (kCycle[i] > view)
            return kCycle[i];
    return ZoomArea::VTArmy;
}

Brask::Ptr<Brask::StringManager> Tooltips() {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager("tooltips") : nullptr;
}

PlayerArea* TableauOf(Player* player) { return player ? player->GetPlayerArea() : nullptr; }

// A card on the tableau is drawn through a 3-D camera of its own that tilts
// it with the board; cards without one are drawn flat.
Brask::Camera3D* OwnCamera(MyCard* card) {
    Brask::Camera* camera = card ? card->GetCamera() : nullptr;
    // The panel's or the board's camera is not the card's to turn.
    if (camera && card->GetParent() && card->GetParent()->GetCamera() == camera)
        return nullptr;
    return camera && camera->Is(Brask::Camera3D::CLASS_NAME) ? static_cast<Brask::Camera3D*>(camera) : nullptr;
}

} // namespace

ZoomArea::ZoomArea() : QOR::Area(BgColor) {
    SetBgColor(0, 0, 0, 166);
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Without a screen the panel falls back to 2048 x 1536. A fractional canvas size is cut to
    // whole units.
    const float w = screen && screen->canvasWidth > 0 ? std::trunc(screen->canvasWidth) : 2048.0f;
    const float h = screen && screen->canvasHeight > 0 ? std::trunc(screen->canvasHeight) : 1536.0f;
    SetSize(w, h - 83);
    SetPosition(0, 0);
    if (screen)
        SetCamera(new Brask::Camera3D(const_cast<Brask::VirtualScreen*>(screen)));
    ReadScreenShape();
    const float u = game ? game->GetUIScaling() : 1.0f;

    tacticsFrame = QOR::Area::Create9Patch("common/ActionFrame.png", 0.33f, 0.66f, 0.33f, 0.66f);
    Add(Brask::Ptr<QOR::Component>(tacticsFrame.get()));
    tacticsFrame->SetVisible(false);

    const Brask::String text = game ? game->GetGText("label-common-tactics") : Brask::String("label-common-tactics");
    Brask::Ptr<Label> heading(new Label(text.c_str(), 0, 0, Label::Style(6), 500, 55));
    heading->SetFontSize2Scale(50);

    title = QOR::Area::Create3Patch("GameScene/dialogs/title.png", 0.33f, 0.66f);
    // The title's width follows the heading's text, so the heading must have its text and font
    // size before this line.
    title->SetSize(heading->GetTextWidth() + 170, 60);
    title->SetScaleXY(u, u);
    tacticsFrame->Add(Brask::Ptr<QOR::Component>(title.get()));
    title->CenterX();
    title->Add(Brask::Ptr<QOR::Component>(heading.get()));
    heading->CenterX();

    helpButton = new Button("common/help.png", "common/help_pushed.png");
    helpButton->SetSize(80, 80);
    helpButton->SetScaleXY(u, u);
    // Placed by its scaled width to touch the frame's right edge, so the scale has to be set
    // first: at u = 0.5 the button takes up 40 units, not 80.
    tacticsFrame->Add(Brask::Ptr<QOR::Component>(helpButton.get()),
                      tacticsFrame->GetWidth() - helpButton->GetScaledWidth(), 0);

    ownTacticArrow = new QOR::Area("GameScene/arrow.png", BgImage);
    ownTacticArrow->SetSize(44, 64);
    Add(Brask::Ptr<QOR::Component>(ownTacticArrow.get()));
    ownTacticArrow->SetVisible(false);
}

ZoomArea::~ZoomArea() = default;

bool ZoomArea::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// The room the grid leaves free: the banks' reserve by the screen's shape,
// the avatar column by the board's.
void ZoomArea::ReadScreenShape() {
    Game* game = GetVURNGame();
    // Without a game the larger reserve is used.
    bottomReserve = game && game->IsWideScreen() ? 160.0f : 310.0f;
    Brask::Ptr<GameScene> scene = GetSessionScene();
    avatarColumnWidth = scene ? scene->GetAvatarsWidth() : 0;
}

void ZoomArea::LayOutForScreen() {
    // A hidden panel only takes over the new figures; its cards are arranged when a view is next
    // filled.
    ReadScreenShape();
    if (shown)
        ArrangeZoomArea(false);
}

// ---- opening and closing --------------------------------------------------------------

void ZoomArea::Show(Player* zoomed, int type) {
    // An open panel is cleared while `player` still names the former player, because the cards and
    // banks go back to that player's tableau.
    if (shown)
        ClearZoomArea();
    viewType = type;
    player = zoomed;
    shown = true;
    SetVisible(true);
    if (Brask::Ptr<GameScene> scene = GetSessionScene())
        avatarColumnWidth = scene->GetAvatarsWidth();
    Sounds::GetInstance()->ShowCardDetail();
    // The builders read `player`, and ReturnCardsFromZoomArea works only while `shown` is set, so
    // both are assigned before this call. The result is not used: a view without cards still opens
    // the panel, empty.
    BuildView(type);
    if (PlayerArea* tableau = TableauOf(zoomed))
        tableau->SetZoomAreaShown(true);
    BeginAnimation();
    SetAlpha(255);
    AddAnimationKeyframe(0.7f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // The back key closes the panel like the session's other windows.
    if (GameSession* session = GetVURNGameSession())
        session->AddHideable(this);
}

void ZoomArea::Hide() {
    // Has to come first: returning the cards needs `shown` still true and `player` still set, and
    // giving back the banks needs the player too. With either reset earlier, the cards would not
    // find their way to the tableau.
    ClearZoomArea();
    Sounds::GetInstance()->HideCardDetail();
    if (PlayerArea* tableau = TableauOf(player.get()))
        tableau->SetZoomAreaShown(false);
    shown = false;
    player.Reset();
    BeginAnimation();
    SetAlpha(0);
    AddAnimationKeyframe(0.2f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    if (GameSession* session = GetVURNGameSession())
        session->RemoveHideable(this);
}

void ZoomArea::ClearZoomArea() {
    ReturnCardsFromZoomArea();
    if (tokenBanks)
        RemoveTokenBanks();
    // While the panel is shown, ReturnCardsFromZoomArea has already emptied the list and this loop
    // finds nothing. It matters for a panel that is not shown, where that call returns at once and
    // the listed cards would stay attached.
    for (auto& card : cards)
        if (card && card->GetParent() == this)
            card->RemoveFromParent();
    ClearUnusedTacticTokens();
    cards.clear();
    viewType = VTNone;
}

bool ZoomArea::CanSwipe() const {
    switch (viewType) {
    case VTArmy:
    case VTBuildings:
    case VTSpecTechs:
    case VTWonders:
    case VTColonies:
    case VTPacts: return true;
    default: return false;
    }
}

// ---- swiping --------------------------------------------------------------------------

bool ZoomArea::BuildView(int view) {
    switch (view) {
    case VTArmy: return PutArmyToZoomArea();
    case VTBuildings: return PutBuildingsToZoomArea();
    case VTSpecTechs: return PutSpecTechsToZoomArea();
    case VTWonders: return PutWondersToZoomArea();
    case VTColonies: return PutColoniesToZoomArea();
    case VTPacts: return PutPactsToZoomArea();
    default: return false;
    }
}

void ZoomArea::ZoomSwiped(int view, bool previous) {
    if (!TableauOf(player.get()))
        return;
    // Every player has a government, so a swipe comes to rest; a pass
    // over the six views ends it all the same.
    int target = view;
    // An empty view makes BuildView return false and the walk goes on. Swiping forward from
    // wonders with no colonies and no pacts, the first two tries fail and the third reaches the
    // army. The cards of the old view went home during the first try, through StartView.
    for (int tries = 0; tries < kCycleLength; ++tries) {
        target = NextView(target, previous);
        if (BuildView(target))
            break;
    }
    // Called after the loop, when the cards of the view finally chosen are in the list.
    if (GameSession* session = GetVURNGameSession())
        session->SetUI();
}

Brask::String ZoomArea::GetTooltip(int view, bool previous) const {
    PlayerArea* tableau = TableauOf(player.get());
    int target = view;
    // Makes the same walk as ZoomSwiped but only asks the tableau, so no card moves. The army, the
    // buildings and the special technologies are taken as never empty here. A change to what a
    // view shows has to be made in this test as well, or the tooltip will name a view that the
    // swipe passes over.
    for (int tries = 0; tries < kCycleLength; ++tries) {
        target = NextView(target, previous);
        // Without a tableau there is nothing to test, so the direct neighbour is named.
        if (!tableau)
            break;
        const bool empty = (target == VTWonders && tableau->GetFinishedWonders().empty() &&
                            !tableau->GetUnfinishedWonder()) ||
                           (target == VTColonies && tableau->GetColonies().empty()) ||
                           (target == VTPacts && tableau->GetPactsMapObjects().empty());
        if (!empty)
            break;
    }
    const char* key = "";
    switch (target) {
    case VTArmy: key = "tooltip_units"; break;
    case VTBuildings: key = "tooltip_civil_buildings"; break;
    case VTSpecTechs: key = "tooltip_spec_techs"; break;
    case VTWonders: key = "tooltip_wonders"; break;
    case VTColonies: key = "tooltip_see_colonies"; break;
    case VTPacts: key = "tooltip_pacts"; break;
    default: break;
    }
    Brask::Ptr<Brask::StringManager> tips = Tooltips();
    // Without the tooltip table the key itself is returned.
    return tips ? tips->Msg(key) : Brask::String(key);
}

// Accept...(false) means "accept": the panel, its help button and its cards
// keep taking these gestures. Stopping them would leave the help button's
// tap (the session's state answers it) and the swipe over the open panel
// (which turns the view) dead.
void ZoomArea::SetGenericUI() {
    AcceptTap(false);
    AcceptDoubleTap(false);
    AcceptDrag(false);
    AcceptMouseover(false);
    // 3 has to be excluded by hand: it has no entry in kCycle, though the two bounds alone would
    // let it through.
    if (viewType >= VTArmy && viewType <= VTPacts && viewType != 3)
        AcceptSwipe(false);
    if (helpButton)
        helpButton->AcceptTap(false);
    for (auto& card : cards)
        if (card)
            card->AcceptTap(false);
}

// ---- view builders --------------------------------------------------------------------

bool ZoomArea::Fill(int view, std::vector<Brask::Ptr<MyCard>>& list) {
    // The builders may pass null entries, for instance for a technology the player does not have;
    // they are dropped here, so `cards` gets none from a view. When nothing is left the method
    // returns before `viewType` changes, and the caller can try another view.
    std::vector<Brask::Ptr<MyCard>> found;
    for (auto& card : list)
        if (card)
            found.push_back(card);
    if (found.empty())
        return false;
    viewType = view;
    PutCardsToZoomArea(found);
    return true;
}

PlayerArea* ZoomArea::StartView(bool banks) {
    PlayerArea* tableau = TableauOf(player.get());
    if (!tableau)
        return nullptr;
    // The cards of the former view go home before the builder asks the tableau for the new ones.
    // With `banks` set, banks already held simply stay, because PutTokenBanks does nothing then. A
    // null result means there is no tableau, and nothing has been changed.
    ReturnCardsFromZoomArea();
    if (banks)
        PutTokenBanks();
    else
        RemoveTokenBanks();
    return tableau;
}

bool ZoomArea::PutArmyToZoomArea() {
    PlayerArea* tableau = StartView(true);
    if (!tableau)
        return false;
    std::vector<Brask::Ptr<MyCard>> list;
    // The tableau numbers its technology cards by type and age, four ages to a type: type value 2
    // at age 3 is card 11. With the type in the outer loop, the cards of one type stand together
    // from the earliest age on.
    for (int type = Civil::TT_INFANTRY; type <= Civil::TT_AIR_FORCE; ++type)
        for (int age = 0; age < 4; ++age)
            list.push_back(tableau->GetTechCard(age + 4 * type));
    // Tactics follow the units. They need not belong to the zoomed player, and
    // ReturnCardsFromZoomArea treats those without a place on this tableau differently.
    if (GameSession* session = GetVURNGameSession()) {
        JoinVecMyCards(session->GetCommonTactics(), list);
        JoinVecMyCards(session->GetAllExclusiveTactics(), list);
    }
    return Fill(VTArmy, list);
}

bool ZoomArea::PutBuildingsToZoomArea() {
    PlayerArea* tableau = StartView(true);
    if (!tableau)
        return false;
    std::vector<Brask::Ptr<MyCard>> list;
    for (int type = Civil::TT_FARM; type <= Civil::TT_ARENA; ++type)
        for (int age = 0; age < 4; ++age)
            list.push_back(tableau->GetTechCard(age + 4 * type));
    return Fill(VTBuildings, list);
}

bool ZoomArea::PutSpecTechsToZoomArea() {
    PlayerArea* tableau = StartView(false);
    if (!tableau)
        return false;
    std::vector<Brask::Ptr<MyCard>> list;
    JoinVecMyCards(tableau->GetSpecTechs(), list);
    // The government keeps this view from being empty, which is what lets a swipe come to rest.
    list.push_back(tableau->GetGovernment());
    return Fill(VTSpecTechs, list);
}

bool ZoomArea::PutWondersToZoomArea() {
    // Looked up here although StartView does it too, because the choice about the banks needs the
    // unfinished wonder before StartView runs.
    PlayerArea* tableau = TableauOf(player.get());
    if (!tableau)
        return false;
    // Banks held from another view go back; otherwise a wonder under construction takes them.
    StartView(!tokenBanks && tableau->GetUnfinishedWonder());
    std::vector<Brask::Ptr<MyCard>> list;
    JoinVecMyCards(tableau->GetFinishedWonders(), list);
    // Null when no wonder is being built; Fill drops it.
    list.push_back(tableau->GetUnfinishedWonder());
    return Fill(VTWonders, list);
}

bool ZoomArea::PutColoniesToZoomArea() {
    PlayerArea* tableau = StartView(false);
    if (!tableau)
        return false;
    std::vector<Brask::Ptr<MyCard>> list;
    JoinVecMyCards(tableau->GetColonies(), list);
    return Fill(VTColonies, list);
}

bool ZoomArea::PutPactsToZoomArea() {
    PlayerArea* tableau = StartView(false);
    if (!tableau)
        return false;
    std::vector<Brask::Ptr<MyCard>> list;
    // The cards are read from their places on the board. This relies on StartView having put back
    // cards that were already in the panel, since a place whose card was taken would be passed
    // over.
    for (const auto& place : tableau->GetPactsMapObjects()) {
        if (MyCard* card = place->GetStoredCard()) {
            card->SetBig();
            list.push_back(card);
        }
    }
    return Fill(VTPacts, list);
}

// ---- cards in and out -----------------------------------------------------------------

void ZoomArea::PutCardToZoomArea(Brask::Ptr<MyCard> card) {
    if (!card)
        return;
    // The card straightens from the board's tilt while it flies in.
    if (player)
        player->StartCam3DAnimationTo2D(OwnCamera(card.get()));
    card->SetVisible(true);
    if (card->Is(CivilCard::ClassName()))
        card->SetBig();
    card->SetDrawLayer(LAYER_INHERIT);
    card->SetAnimLayer(LAYER_INHERIT);
    card->SetAlpha(0);
    card->clearAnimations();
    // The animation opened here is left open on purpose: PutCardsToZoomArea commits it once
    // ArrangeZoomArea has given the card its target. Only the fade has a keyframe of its own, 0.2
    // seconds against 0.7 for the flight.
    card->BeginAnimation();
    card->SetAlpha(255);
    card->AddAnimColorKeyframe(0.2f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // The place is sought on the tableau of the card's owner, who need not be the zoomed player. A
    // card whose owner is no Player skips this step.
    if (Player* owner = dynamic_cast<Player*>(card->GetOwner()))
        if (PlayerArea* tableau = owner->GetPlayerArea())
            if (Brask::Ptr<MapObject> place = tableau->GetCardRightMapObject(card.get()))
                place->TakeCardNotTouchingBillboard();
    card->SetYellowTokensVisible(true);
    card->SetBlueTokensVisible(true);
    card->ChangeTokensVisualMode(true);
}

// Works in three passes: every card opens its animation, then the whole grid is arranged, then all
// animations are committed together. Arranging card by card would use a grid that is still
// growing.
void ZoomArea::PutCardsToZoomArea(const std::vector<Brask::Ptr<MyCard>>& list) {
    for (const auto& card : list)
        PutCardToZoomArea(card);
    cards.insert(cards.end(), list.begin(), list.end());
    ArrangeZoomArea(true);
    for (const auto& card : list)
        if (card)
            card->CommitAnimation(0.7f, Brask::ANIM_EASE_CUB_INOUT);
}

void ZoomArea::ReturnCardsFromZoomArea() {
    // Needs `shown`, so Hide must not reset the flag before the cards are back.
    if (!shown)
        return;
    PlayerArea* tableau = TableauOf(player.get());
    for (auto& card : cards) {
        if (!card)
            continue;
        Brask::Ptr<MapObject> place = tableau ? tableau->GetCardRightMapObject(card.get()) : nullptr;
        if (place) {
            const float parentScale = card->GetParent() ? card->GetParent()->GetWorldScaleX() : 1.0f;
            const float placeScale = place->GetWorldScaleX();
            if (placeScale != 0) {
                // Keeps the card's size on the screen when it changes parent: a scale of 0.8 under
                // a parent of 1 becomes 1.6 for a place of world scale 0.5. It is set before
                // BeginAnimation, so the change itself is not animated. A place of scale 0 is left
                // out to avoid the division.
                const float s = card->GetScaleX() * parentScale / placeScale;
                card->SetScaleXY(s, s);
            }
            card->BeginAnimation();
            // ... and tilts back to the board's view on its way home.
            if (Brask::Camera3D* camera = OwnCamera(card.get())) {
                camera->BeginAnimation(true);
                // `player` needs no check here: a place is found only through the player's
                // tableau.
                player->Set3DCameraOnBoard(camera);
                camera->CommitAnimation(0.7f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_LINEAR);
            }
            tableau->PutCardToRightMapObject(card.get());
        } else {
            // Not this tableau's card (a common or another player's tactic): it fades out.
            card->clearAnimations();
            card->BeginAnimation();
            card->SetAlpha(0);
        }
        // Commits the animation that either branch above has opened, the flight home or the fade.
        card->CommitAnimation(0.7f, Brask::ANIM_EASE_CUB_INOUT);
        card->ChangeTokensVisualMode(false);
    }
    cards.clear();
    if (cardStickedUnder) {
        cardStickedUnder->RemoveFromParent();
        cardStickedUnder = nullptr;
    }
}

void ZoomArea::RemoveCard(MyCard* card) {
    // Only the list changes; the card keeps its parent and its animation. A card that is not
    // listed is ignored.
    auto found = std::find(cards.begin(), cards.end(), Brask::Ptr<MyCard>(card));
    if (found != cards.end())
        cards.erase(found);
}

void ZoomArea::PutCard(MyCard* card) {
    // Only lists the card. Unlike PutCardToZoomArea, it neither takes the card from its place nor
    // animates it, and the grid is not arranged.
    if (card)
        cards.push_back(card);
}

void ZoomArea::PutCards(const std::vector<Brask::Ptr<MyCard>>& list) {
    for (const auto& card : list)
        PutCard(card.get());
}

void ZoomArea::PutCards(const std::vector<Brask::Ptr<CivilCard>>& list) {
    for (const auto& card : list)
        PutCard(card.get());
}

void ZoomArea::RemoveCards() {
    // Forgets the cards without sending them home, in contrast to ReturnCardsFromZoomArea. The
    // card stuck under another is still detached.
    cards.clear();
    if (cardStickedUnder) {
        cardStickedUnder->RemoveFromParent();
        cardStickedUnder = nullptr;
    }
}

void ZoomArea::JoinVecMyCards(const std::vector<Brask::Ptr<CivilCard>>& from, std::vector<Brask::Ptr<MyCard>>& to) {
    // Appends in the given order and leaves out null entries, so lists of several kinds can be
    // joined into one view.
    for (const auto& card : from)
        if (card)
            to.push_back(card.get());
}

void ZoomArea::JoinVecMyCards(const std::vector<Brask::Ptr<MilitaryCard>>& from,
                              std::vector<Brask::Ptr<MyCard>>& to) {
    for (const auto& card : from)
        if (card)
            to.push_back(card.get());
}

// ---- token banks ----------------------------------------------------------------------

void ZoomArea::PutTokenBanks() {
    PlayerArea* tableau = TableauOf(player.get());
    // A set `tokenBanks` means that the panel holds the banks; PutWondersToZoomArea and
    // GetCardsYmax rely on that too. Asking again while they are held changes nothing.
    if (tokenBanks || !tableau || !tableau->GetTokenBanks())
        return;
    tokenBanks = tableau->GetTokenBanks();
    tokenBanks->ChangeTokensVisualMode(true);
}

void ZoomArea::RemoveTokenBanks() {
    if (!tokenBanks)
        return;
    tokenBanks->ChangeTokensVisualMode(false);
    tokenBanks = nullptr;
    // The player puts the banks back on the board, so this has to run while `player` is set.
    // ClearZoomArea sees to that, before Hide resets the player.
    if (Player* zoomed = player.get())
        zoomed->PlaceTokenBanks(true);
}

float ZoomArea::GetCardsYmax() const {
    if (!tokenBanks)
        return bottomReserve;
    // The banks may need more room than the usual reserve: 400 high at scale 0.8 they take 320 +
    // 20 = 340, which beats a reserve of 310. Smaller banks leave the reserve as it is.
    return std::max(bottomReserve, tokenBanks->GetHeight() * tokenBanks->GetScaleY() + 20);
}

// ---- unused tactic tokens -------------------------------------------------------------

void ZoomArea::AddUnusedTacticToken(Brask::Ptr<TacticToken> token) {
    // A token already listed is ignored, so it can't take two places in the row.
    if (!token || std::find(unusedTacticTokens.begin(), unusedTacticTokens.end(), token) != unusedTacticTokens.end())
        return;
    token->RemoveFromParent();
    unusedTacticTokens.push_back(token);
    // The null tactic tells the session that the token's player now has none.
    if (GameSession* session = GetVURNGameSession())
        session->SetPlayerTactic(token->GetPlayer(), nullptr);
    ArrangeUnusedTacticTokens();
}

void ZoomArea::ArrangeUnusedTacticTokens() {
    const float y0 = tacticsFrame->GetY();
    float x = tacticsFrame->GetRight();
    const bool visible = tacticsFrame->IsVisible();
    // The row is built from the frame's right edge to the left, starting with the token added
    // last.
    for (auto it = unusedTacticTokens.rbegin(); it != unusedTacticTokens.rend(); ++it) {
        TacticToken* token = it->get();
        token->SetVisible(visible);
        // With the tactics frame hidden, the tokens are only hidden too; they get their scale and
        // parent at the next call with the frame visible.
        if (!visible)
            continue;
        // The tokens fill the strip between y = 170 and the frame's top edge. With the frame at
        // 410, a token 120 high gets (410 - 170) / 120 = 2. The frame has to be placed below 170
        // first, or the scale would be zero or negative.
        const float s = token->GetHeight() > 0 ? (y0 - 170) / token->GetHeight() : 1.0f;
        token->SetScaleXY(s, s);
        x -= token->GetWidth() * s;
        if (token->GetParent() != this)
            Add(Brask::Ptr<QOR::Component>(token), x, 170);
        else
            token->SetPosition(x, 170);
    }
}

Brask::Ptr<TacticToken> ZoomArea::TakeUnusedTacticToken(Player* owner) {
    for (auto it = unusedTacticTokens.begin(); it != unusedTacticTokens.end(); ++it) {
        if ((*it)->GetPlayer() != owner)
            continue;
        // Held in a pointer of its own, because erasing the entry gives up the list's hold on the
        // token.
        Brask::Ptr<TacticToken> token = *it;
        token->RemoveFromParent();
        unusedTacticTokens.erase(it);
        // Closes the gap in the row. The loop ends right after this, as the erase has made its
        // iterator invalid.
        ArrangeUnusedTacticTokens();
        return token;
    }
    return nullptr;
}

Brask::Ptr<TacticToken> ZoomArea::GetUnusedTacticToken(Player* owner) const {
    // Unlike TakeUnusedTacticToken, this leaves the token in the row.
    for (const auto& token : unusedTacticTokens)
        if (token->GetPlayer() == owner)
            return token;
    return nullptr;
}

void ZoomArea::SetVisibleUnusedTacticTokens(bool visible) {
    // Lasts until the next ArrangeUnusedTacticTokens, which sets the visibility by the tactics
    // frame again.
    for (auto& token : unusedTacticTokens)
        token->SetVisible(visible);
}

void ZoomArea::ClearUnusedTacticTokens() {
    for (auto& token : unusedTacticTokens) {
        token->RemoveFromParent();
        // Undoes the scale set by ArrangeUnusedTacticTokens, which would otherwise go with the
        // token to its next parent.
        token->SetScaleXY(1, 1);
    }
    unusedTacticTokens.clear();
}

} // namespace VURN
