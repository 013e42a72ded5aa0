/*
 * Shows one card enlarged, with an action menu beside it and controls to browse its row or hand.
 * Show builds a copy, flies it in and ends in SetGenericUI, which brings copy, menu and controls
 * up to date with the real card; Hide closes the area, while ChangeCard swaps the card and leaves
 * it open. The real card stays in its place, greyed, and the copy follows it. Blue and yellow
 * tokens on the copy are drawn from the scene's pools, but tactic tokens are the real card's own
 * and must go back to it before the copy is dropped.
 */
#include "VURNCardDetailArea.h"

#include "VURNActionMenu.h"
#include "VURNButton.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"
#include "VURNTacticToken.h"
#include "VURNUnresolvedAction.h"

#include "BraskCamera3D.h"
#include "BraskGestureEvent.h"
#include "QORTokenBank.h"
#include "QORUIManager.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace VURN {

const char* const CardDetailArea::CLASS_NAME = "CardDetailArea";

namespace {

constexpr float kControlSize = 150;
constexpr float kFlyIn = 0.6f;
// The least room left of the copy and above and below the action menu.
constexpr float kEdgeMargin = 20;

Player* OwnerOf(const MyCard* card) { return card ? card->GetOwner<Player>() : nullptr; }

// The game's interface scale (the framework's 0.7 or 1.0 on a low canvas),
// not the board's own, which enlarges it for the table.
float UIScaling() {
    Game* game = GetVURNGame();
    return game ? game->GetUIScaling() : 1.0f;
}

float RawUIScaling() {
    Game* game = GetVURNGame();
    return game ? game->GetRawUIScaling() : 1.0f;
}

Brask::Ptr<Button> BrowsingButton(const char* picture) {
    Brask::Ptr<Button> button(new Button(picture, picture));
    button->SetSize(kControlSize, kControlSize);
    const float scale = UIScaling();
    button->SetScaleXY(scale, scale);
    return button;
}

} // namespace

// Null without a game, so callers check the table before asking it for a text.
QOR::StringManager* TTPS() {
    Game* game = GetVURNGame();
    if (!game)
        return nullptr;
    Brask::Ptr<QOR::StringManager> table = game->GetStringManager("tooltips");
    return table.get();
}

// With both scales at 1 this is 2.4; with both at 0.7 it is 0.7 x 2.4 x 0.837, about 1.41. The
// square root makes the interface scale count for less than the raw one.
float CardDetailArea::EnlargedScale() { return RawUIScaling() * 2.4f * std::sqrt(UIScaling()); }

// The scale follows the canvas's height; in a tall, narrow window that made
// the copy wider than the room left of its right edge, and it was cut at
// the window's left.
float CardDetailArea::CopyScale() const {
    const float s = EnlargedScale();
    const float width = enlargedCard ? enlargedCard->GetWidth() : 0.0f;
    // The copy's right edge is fixed, so its width may take at most kCardRightEdge less the
    // margin: were the edge at 820, a card 400 wide would be held to a scale of 2. Without a copy,
    // or with one of no width, the plain scale is returned and nothing is divided by zero.
    return width > 0 ? std::min(s, (kCardRightEdge - kEdgeMargin) / width) : s;
}

CardDetailArea::CardDetailArea() : QOR::Area(0, 0, 0, 166) {
    closeButton = new Button("common/close_frame.png", "common/close_frame_pushed.png");
    closeButton->SetSize(100, 100);
    Add(closeButton);
    prevButton = BrowsingButton("GameScene/VURN_sipka_leva.png");
    nextButton = BrowsingButton("GameScene/VURN_sipka_prava.png");
    positionBadge = new QOR::Area("GameScene/VURN_kolonie_kolecko.png", QOR::Area::BgImage);
    positionBadge->SetSize(kControlSize, kControlSize);
    const float scale = UIScaling();
    positionBadge->SetScaleXY(scale, scale);
    positionLabel = new Label("", 0, 0, Label::STYLE_LIGHT_TEXT, kControlSize, 80);
    // Black figures on the mid green badge (5 : 1): light ones read at
    // 2.4 : 1, even the paper's brown at 4.1 : 1.
    positionLabel->SetColor(0, 0, 0, 255);
    positionLabel->SetPivot(0.5f, 0.5f);
    positionBadge->Add(positionLabel);
    // The middle of the badge, raised by 10: (75, 65) in its 150 x 150 square.
    positionLabel->SetPosition(kControlSize / 2, kControlSize / 2 - 10);
    Add(prevButton);
    Add(nextButton);
    Add(positionBadge);
    // Transparent as well as invisible, so that the first animated Fade has an alpha of 0 to start
    // from.
    SetAlpha(0);
    SetVisible(false);
    BuildEditingControls();
}

CardDetailArea::~CardDetailArea() = default;

// Compares addresses, not text: an equal string stored elsewhere does not match, so callers pass
// CLASS_NAME itself.
bool CardDetailArea::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void CardDetailArea::SetSize(float width, float height) {
    QOR::Area::SetSize(width, height);
    if (closeButton)
        closeButton->SetPosition(width - 100, 0);
    // A card shown while the window changes shape is laid out for the new
    // one, as when it is shown at it; it kept its old size and ran out of
    // a lower window.
    if (!shown || !enlargedCard)
        return;
    // All three work out their places from GetHeight, so the base SetSize has to run before them.
    // The copy jumps to its new place, for an animated PlaceCopy would fly it in from the source
    // card again.
    PlaceCopy(false);
    PlaceBrowsingControls();
    PlaceActionMenu();
}

// Between BeginAnimation and CommitAnimation the new alpha is a target to fade to; without them it
// applies at once.
void CardDetailArea::Fade(bool in, bool animated) {
    if (animated)
        BeginAnimation();
    SetVisible(in);
    SetAlpha(in ? 255 : 0);
    if (animated)
        CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

// True means that the tutorial has dealt with the action and the caller must not carry it out.
// Without a session nothing is held back.
bool CardDetailArea::Tutorial(const char* action, QOR::Component* component) const {
    GameSession* session = GetVURNGameSession();
    return session && session->TutorialCheckAction(action, component) != 0;
}

// Empties one military card's tactic tokens into the other: to the copy in BuildCopy, back to the
// real card in HideCard and SetGenericUI. It does nothing for a null or a civil card, so HideCard
// can call it without looking at the kind of card.
void CardDetailArea::MoveTacticTokens(MyCard* from, MyCard* to) {
    if (!from || !to || !from->Is(MilitaryCard::ClassName()) || !to->Is(MilitaryCard::ClassName()))
        return;
    MilitaryCard* source = static_cast<MilitaryCard*>(from);
    MilitaryCard* target = static_cast<MilitaryCard*>(to);
    while (Brask::Ptr<TacticToken> token = source->RemoveTacticTokenFromVector())
        target->AddTacticToken2Vector(token.get());
    // Placed once, after the last token has arrived, so that the layout covers the full set.
    target->PlaceTacticTokens();
}

void CardDetailArea::BuildCopy() {
    if (card->Is(CivilCard::CLASS_NAME)) {
        CivilCard* source = static_cast<CivilCard*>(card.get());
        Brask::Ptr<CivilCard> copy(new CivilCard(Brask::Ptr<Civil>(source->GetCivil())));
        copy->SetOwner(source->GetOwner());
        // Has to be set before the two token updates, which work on enlargedCard and do nothing
        // while it is null.
        enlargedCard = copy;
        UpdateYellowTokensOnCard(card->GetYellowTokensCount());
        UpdateBlueTokensOnCard(card->GetBlueTokensCount());
        return;
    }
    // A card that is neither civil nor military has nothing to enlarge.
    if (!card->Is(MilitaryCard::ClassName()))
        return;
    MilitaryCard* source = static_cast<MilitaryCard*>(card.get());
    Brask::Ptr<MilitaryCard> copy(new MilitaryCard(source->GetMilitary()));
    enlargedCard = copy;
    // The pact colours are passed on only when holder, side A and side B are all known, and the
    // extra text only along with them.
    Military* military = source->GetMilitary();
    if (military && military->GetType() == Military::MCT_PACT && source->GetHolderColor() &&
        source->GetSideAColor() && source->GetSideBColor()) {
        copy->SetPactProperties(source->GetHolderColor(), source->GetSideAColor(), source->GetSideBColor());
        if (!source->GetExtraText().isEmpty())
            copy->SetExtraText(source->GetExtraText());
    }
    // The tokens are moved, not duplicated: while the copy is shown the real tactic card has none.
    if (military && military->GetType() == Military::MCT_TACTIC)
        MoveTacticTokens(source, copy.get());
}

// When animated, the cards first take the source card's centre and scale, and what is set after
// BeginAnimation is where they fly to. PresentCopy has given them a centre pivot by then, so each
// position means a card's middle.
void CardDetailArea::PlaceCopy(bool animated) {
    const float s = CopyScale();
    if (animated) {
        const CIwFVec2 from = card->GetWorldPosOfCenter2();
        enlargedCard->SetPosition(from.x, from.y);
        enlargedCard->SetScaleXY(card->GetScaleX(), card->GetScaleY());
        enlargedCard->BeginAnimation();
        if (cardUnder) {
            cardUnder->SetPosition(from.x, from.y);
            cardUnder->SetScaleXY(card->GetScaleX(), card->GetScaleY());
            cardUnder->BeginAnimation();
        }
    }
    // Half the scaled width left of the fixed right edge: a card 300 wide at scale 2 has its
    // middle 300 from that edge.
    const float centreX = kCardRightEdge - enlargedCard->GetWidth() * s / 2;
    const float centreY = GetHeight() / 2;
    enlargedCard->SetScaleXY(s, s);
    enlargedCard->SetPosition(centreX, centreY);
    enlargedCard->SetAlpha(255);
    if (cardUnder) {
        // Lower than the copy by 100, so that the copy does not simply cover it.
        cardUnder->SetPosition(centreX, centreY + 100);
        cardUnder->SetScaleXY(s, s);
        cardUnder->SetAlpha(255);
    }
    if (animated) {
        enlargedCard->CommitAnimation(kFlyIn, Brask::ANIM_EASE_CUB_INOUT);
        if (cardUnder)
            cardUnder->CommitAnimation(kFlyIn, Brask::ANIM_EASE_CUB_INOUT);
    }
}

void CardDetailArea::PlaceBrowsingControls() {
    // The interface scale may have changed since they were made.
    const float controls = UIScaling();
    for (QOR::Component* control : {static_cast<QOR::Component*>(prevButton.get()),
                                    static_cast<QOR::Component*>(nextButton.get()),
                                    static_cast<QOR::Component*>(positionBadge.get())})
        control->SetScaleXY(controls, controls);
    const float s = CopyScale();
    const float width = enlargedCard->GetWidth() * s, height = enlargedCard->GetHeight() * s;
    const float left = kCardRightEdge - width;
    const float bottom = GetHeight() / 2 + height / 2;
    const float badgeSize = positionBadge->GetWidth() * positionBadge->GetScaleX();
    positionBadge->SetPivot(0.5f, 0.5f);
    // The badge hangs 20 below the copy. Its pivot is the centre, hence the added half size: at a
    // scale of 0.7 it measures 105 and its middle is 72.5 below the copy's bottom edge.
    positionBadge->SetPosition(left + width / 2, bottom + badgeSize / 2 + 20);
    const float badgeLeft = left + width / 2 - badgeSize / 2, badgeTop = bottom + 20;
    // Both arrows reach 10 into the badge's square, one from each side, so the three read as a
    // single control.
    prevButton->SetPosition(badgeLeft - prevButton->GetWidth() * prevButton->GetScaleX() + 10, badgeTop);
    nextButton->SetPosition(badgeLeft + badgeSize - 10, badgeTop);
}

// The copy takes over the source card's view and flies to its place,
// the leader card under it (if any) along.
void CardDetailArea::PresentCopy(bool animated) {
    Brask::Ptr<Brask::Camera3D> camera(new Brask::Camera3D(GetVURNGame() ? GetVURNGame()->GetVirtualScreen() : nullptr));
    Brask::Camera* sourceCamera = card->GetCamera();
    // The copy starts with the angles and centre of the board's 3D camera, so it first appears as
    // the card lies on the table. Any other kind of source camera leaves the new camera at its
    // defaults.
    if (sourceCamera && sourceCamera->Is(Brask::Camera3D::CLASS_NAME)) {
        const Brask::Camera3D* board = static_cast<const Brask::Camera3D*>(sourceCamera);
        camera->logical.theta = board->logical.theta;
        camera->logical.phi = board->logical.phi;
        for (int i = 0; i < 3; ++i)
            camera->logical.center[i] = board->logical.center[i];
        // Without this the view would start from the camera's default and not from the board's
        // angles.
        camera->current = camera->logical;
        // A card without an owner gets no camera animation, and its copy keeps the board's angles.
        if (Player* owner = OwnerOf(card.get()))
            owner->StartCam3DAnimationTo2D(camera.get());
    }
    enlargedCard->SetCamera(camera.get());
    enlargedCard->SetStatus(card->GetStatus());
    enlargedCard->SetBig();
    enlargedCard->SetFacing(QOR::Card::FACE_UP);
    enlargedCard->SetPivot(0.5f, 0.5f);
    if (cardUnder) {
        cardUnder->SetBig();
        cardUnder->SetFacing(QOR::Card::FACE_UP);
        cardUnder->SetPivot(0.5f, 0.5f);
        // Added before the copy, so that the copy is drawn over it.
        Add(cardUnder);
    }
    Add(enlargedCard);
    PlaceCopy(animated);
}

void CardDetailArea::Show(MyCard* shownCard, bool animated, UnresolvedAction* action) {
    if (!shownCard)
        return;
    // The card and its action come first: BuildCopy, PrepareCardUnder and RefreshActionMenu all
    // read these fields and not the parameters.
    card = shownCard;
    unresolvedAction = action;
    Sounds::GetInstance()->ShowCardDetail();
    BuildCopy();
    PrepareCardUnder();
    // A card of a kind that cannot be enlarged has no copy, yet it still gets its menu.
    if (enlargedCard)
        PresentCopy(animated);
    RefreshActionMenu();
    Fade(true, animated);
    shown = true;
    Sounds::GetInstance()->ViewCard(card.get());
    const CIwColour colour = card->GetColor();
    // Greys the real card while its copy is out but keeps its alpha; HideCard sets it back to
    // white.
    card->SetColor(CIwColour(128, 128, 128, colour.a));
    if (enlargedCard)
        PlaceBrowsingControls();
    if (GameSession* session = GetVURNGameSession())
        session->AddHideable(this);
    // SetGenericUI calls Show again when the copy's Civil or Military differs from the card's.
    // BuildCopy has just made them the same, so the two do not call each other endlessly.
    SetGenericUI();
}

void CardDetailArea::PrepareCardUnder() {
    // HideCard leaves this pointer set, so it is cleared here; otherwise the next card would
    // appear with the previous one's card under it.
    cardUnder = nullptr;
    DataLoader* loader = DataLoader::GetInstance();
    if (!card || !loader)
        return;
    if (card->Is(CivilCard::CLASS_NAME)) {
        Player* owner = OwnerOf(card.get());
        PlayerImage* image = owner ? owner->GetPlayerImage() : nullptr;
        Civil* civil = static_cast<CivilCard*>(card.get())->GetCivil();
        // The status counts too: a card with the same Civil in a hand or in the row gets nothing
        // under it.
        if (card->GetStatus() == MyCard::CSInPlay && image && civil && image->pandroizedWonder == civil)
            if (Civil* pandro = loader->TouchCertainCivil("PANDRO"))
                cardUnder = new CivilCard(Brask::Ptr<Civil>(pandro));
        return;
    }
    if (card->Is(MilitaryCard::ClassName()) && static_cast<MilitaryCard*>(card.get())->IsImproved())
        if (Civil* ruvo = loader->TouchCertainCivil("PELO_RUVO"))
            cardUnder = new CivilCard(Brask::Ptr<Civil>(ruvo));
}

// Brings the copy's tokens of one colour to the given count by trading with the scene's pool. A
// copy with 3 tokens and a count of 1 gives two back; a count of 5 takes two more. Without a copy
// or a pool nothing happens.
void CardDetailArea::UpdateTokens(bool yellow, int count) {
    GameScene* scene = GetVURNScene();
    QOR::TokenBank* pool = scene ? (yellow ? scene->GetYellowTokenPool() : scene->GetBlueTokenPool()) : nullptr;
    MyCard* copy = enlargedCard.get();
    if (!copy || !pool)
        return;
    auto carried = [&] { return yellow ? copy->GetYellowTokensCount() : copy->GetBlueTokensCount(); };
    while (carried() > count) {
        Brask::Ptr<QOR::Token> token = yellow ? copy->TakeYellowToken() : copy->TakeBlueToken();
        // No token came off although the count is still too high; going on would loop for ever.
        if (!token)
            break;
        pool->PutToken(token);
    }
    while (carried() < count) {
        Brask::Ptr<QOR::Token> token = pool->TakeToken();
        // An empty pool only makes the copy show too few tokens. The trace is written for the
        // first such case, since this runs at each refresh.
        if (!token) {
            if (!poolEmptyLogged)
                IwTrace(GAME, ("Card detail: the token pool ran empty; the copy shows fewer tokens"));
            poolEmptyLogged = true;
            break;
        }
        if (yellow)
            copy->PutYellowToken(token);
        else
            copy->PutBlueToken(token);
    }
}

void CardDetailArea::UpdateYellowTokensOnCard(int count) {
    UpdateTokens(true, count);
    if (enlargedCard)
        enlargedCard->ChangeTokensVisualMode(true);
}

void CardDetailArea::UpdateBlueTokensOnCard(int count) { UpdateTokens(false, count); }

void CardDetailArea::DropActionMenu() {
    if (!actionMenu)
        return;
    actionMenu->ClearDescAndButtons();
    actionMenu->RemoveFromParent();
    actionMenu = nullptr;
}

void CardDetailArea::RefreshActionMenu() {
    // Read before DropActionMenu clears the pointer. Hide drops the menu but HideCard does not, so
    // this is true when the area opens and false when a menu is rebuilt by a refresh or by
    // browsing.
    const bool first = !actionMenu;
    DropActionMenu();
    if (!card)
        return;
    actionMenu = new ActionMenu();
    Add(actionMenu);
    // A card opened from a reminder tells what its pending action waits for.
    if (unresolvedAction)
        actionMenu->PrepareActionMenuForReminder(unresolvedAction.get(), OwnerOf(card.get()));
    else
        actionMenu->PrepareActionMenuForCard(card.get(), OwnerOf(card.get()), GetCardIndex());
    actionMenu->SetScaleXY(UIScaling(), UIScaling());
    actionMenu->ArrangeAndShow(first);
    // Measures the menu's height, so it has to follow the arranging.
    PlaceActionMenu();
    actionMenu->SetGenericUI();
}

// Beside the copy, from just above its top; on a low canvas centred in
// the height. A menu taller than the area is scaled down to fit it: its
// lower plate ran out of a low window.
void CardDetailArea::PlaceActionMenu() {
    if (!actionMenu)
        return;
    float scale = UIScaling();
    const float height = actionMenu->GetHeight();
    // In an area 700 high, a menu of 1100 is held to (700 - 40) / 1100 = 0.6. The check on the
    // height keeps an empty menu from dividing by zero.
    if (height > 0)
        scale = std::min(scale, (GetHeight() - 2 * kEdgeMargin) / height);
    actionMenu->SetScaleXY(scale, scale);
    const float copyHeight = enlargedCard ? enlargedCard->GetHeight() * CopyScale() : 0.0f;
    const float menuHeight = height * scale;
    // On a normal canvas the menu starts 30 above the copy: area 1000 and copy 800 give 500 - 400
    // - 30 = 70. On a low one it is centred but starts no higher than 90.
    float y = RawUIScaling() < 0.89f ? std::max(90.0f, (GetHeight() - menuHeight) / 2)
                                     : GetHeight() / 2 - copyHeight / 2 - 30;
    // The bottom margin may overrule the 90: a scaled menu of 660 in an area of 700 is centred at
    // 20, pushed to 90 and brought back to 20. The top margin is applied last and wins if both
    // cannot be kept.
    y = std::min(y, GetHeight() - menuHeight - kEdgeMargin);
    actionMenu->SetPosition(kMenuX, std::max(y, kEdgeMargin));
}

void CardDetailArea::RefreshBrowsingControls() {
    prevButton->AcceptTap(false);
    nextButton->AcceptTap(false);
    QOR::UIManager* ui = QOR::UIManager::GetInstance();
    QOR::StringManager* tips = TTPS();
    if (ui && tips) {
        GameScene* scene = GetVURNScene();
        for (auto [button, key, hotkey] : {std::tuple{prevButton.get(), "tooltip_prev_card", "prev"},
                                           std::tuple{nextButton.get(), "tooltip_next_card", "next"}}) {
            ui->RegisterHighlightable(button, scene);
            ui->SetTooltip(tips->Msg(key), button, scene, 1000);
            ui->RegisterTapHotkey(hotkey, button, scene);
        }
    }
    const int index = GetCardIndex(), count = GetNumOfCards();
    // The arrows disappear at the ends: of five cards the first shows "1/5" without the previous
    // arrow, the last "5/5" without the next one. With a single card the badge goes too.
    prevButton->SetVisible(index != 0 && count > 1);
    nextButton->SetVisible(index != count - 1 && count > 1);
    positionBadge->SetVisible(count > 1);
    positionLabel->SetVisible(count > 1);
    positionLabel->SetText(Brask::String::Format("%d/%d", index + 1, count).c_str());
}

void CardDetailArea::SetGenericUI() {
    AcceptTap(false);
    AcceptDoubleTap(false);
    AcceptDrag(false);
    AcceptSwipe(false);
    AcceptMouseover(false);
    if (!card)
        return;
    RefreshEditingControls();
    if (enlargedCard && !card->Is(CivilCard::CLASS_NAME)) {
        // An edit may have changed the military card under the copy.
        auto* shownMilitary = static_cast<MilitaryCard*>(card.get());
        // The cast gives null if the copy is not a military card, which also leads to a rebuild.
        auto* copyMilitary = dynamic_cast<MilitaryCard*>(enlargedCard.get());
        if (!copyMilitary || copyMilitary->GetMilitary() != shownMilitary->GetMilitary()) {
            // The tokens must be back on the real card before Show, because BuildCopy takes them
            // from there for the new copy.
            MoveTacticTokens(enlargedCard.get(), card.get());
            enlargedCard->RemoveFromParent();
            Show(card.get(), false, nullptr);
            // Show has already run SetGenericUI for the new copy, so the rest here would be done
            // twice.
            return;
        }
    }
    if (enlargedCard && card->Is(CivilCard::CLASS_NAME)) {
        Civil* shownCivil = static_cast<CivilCard*>(card.get())->GetCivil();
        Civil* copyCivil = enlargedCard->Is(CivilCard::CLASS_NAME)
                               ? static_cast<CivilCard*>(enlargedCard.get())->GetCivil()
                               : nullptr;
        if (shownCivil != copyCivil) {
            // Hands the old copy's tokens back to the pools before it is dropped; Show then draws
            // new ones for its replacement.
            UpdateYellowTokensOnCard(0);
            UpdateBlueTokensOnCard(0);
            enlargedCard->RemoveFromParent();
            Show(card.get(), false, nullptr);
            return;
        }
        // The same card is still shown, but its tokens may have changed since the last refresh.
        UpdateYellowTokensOnCard(card->GetYellowTokensCount());
        UpdateBlueTokensOnCard(card->GetBlueTokensCount());
    }
    RefreshActionMenu();
    // RefreshBrowsingControls decides the visibility by itself and would bring back controls that
    // SetVisiblePrevNextButts has hidden.
    if (prevNextVisible)
        RefreshBrowsingControls();
}

void CardDetailArea::Hide(bool animated) {
    // A second call does nothing, so the sound, the fade and the cleanup happen once per showing.
    if (!shown)
        return;
    GameScene* scene = GetVURNScene();
    if (Player* zoomed = scene ? scene->GetZoomedPlayer() : nullptr)
        if (HandManager* hands = zoomed->GetHandManager())
            hands->ArrangeHands(true, true);
    Sounds::GetInstance()->HideCardDetail();
    shown = false;
    Fade(false, animated);
    // The tokens go back to the pools before HideCard, which clears enlargedCard; after that the
    // updates would find no copy to take them from.
    UpdateYellowTokensOnCard(0);
    UpdateBlueTokensOnCard(0);
    if (GameSession* session = GetVURNGameSession())
        session->RemoveHideable(this);
    HideCard(animated);
    DropActionMenu();
}

void CardDetailArea::HideCard(bool animated) {
    if (!card)
        return;
    // Needs both pointers, so it comes before either is cleared, and before the copy flies off.
    MoveTacticTokens(enlargedCard.get(), card.get());
    if (enlargedCard && animated) {
        Brask::Camera* sourceCamera = card->GetCamera();
        Player* owner = OwnerOf(card.get());
        Brask::Camera* copyCamera = enlargedCard->GetCamera();
        // The camera is animated back only if the source card is seen by a tilted 3D camera; with
        // a theta of 0 there is no tilt to return to.
        if (owner && sourceCamera && sourceCamera->Is(Brask::Camera3D::CLASS_NAME) &&
            static_cast<Brask::Camera3D*>(sourceCamera)->logical.theta != 0 && copyCamera &&
            copyCamera->Is(Brask::Camera3D::CLASS_NAME))
            owner->StartCam3DAnimationToPlayerArea(static_cast<Brask::Camera3D*>(copyCamera));
        const CIwFVec2 to = card->GetWorldPosOfCenter2();
        for (MyCard* flying : {enlargedCard.get(), static_cast<MyCard*>(cardUnder.get())}) {
            // Skips a missing card and one that is no longer a child of this area.
            if (!flying || flying->GetParent() != this)
                continue;
            flying->SetPivot(0.5f, 0.5f);
            flying->BeginAnimation();
            flying->SetPosition(to.x, to.y);
            flying->SetScaleXY(card->GetScaleX(), card->GetScaleY());
            // The fields are cleared while the cards are still flying; this callback takes each
            // out of the area when it arrives.
            flying->SetAnimationAutoRemoveCallback();
            flying->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_CUB_INOUT);
        }
    } else if (enlargedCard) {
        enlargedCard->RemoveFromParent();
        if (cardUnder && cardUnder->GetParent() == this)
            cardUnder->RemoveFromParent();
    }
    const CIwColour colour = card->GetColor();
    card->SetColor(CIwColour(255, 255, 255, colour.a));
    enlargedCard = nullptr;
    card = nullptr;
}

// Uses HideCard and not Hide, so the area stays visible and registered between the two cards. A
// null card leaves the current one in place, which browsing relies on when there is no neighbour.
void CardDetailArea::ChangeCard(MyCard* next, bool animated) {
    if (!next)
        return;
    // The next card is kept alive across closing the current one.
    Brask::Ptr<MyCard> keep(next);
    HideCard(animated);
    // No pending action is passed on: a reminder's menu belongs to the card it was opened for.
    Show(keep.get(), animated, nullptr);
}

int CardDetailArea::GetCardIndex() const { return CardIndexOf(card.get()); }

// A slot index for a card in the row, a place in the hand for one in hand. No card, or a card
// elsewhere, counts as the single card 0, while -1 means that the row or hand manager could not be
// asked.
int CardDetailArea::CardIndexOf(MyCard* card) {
    if (!card)
        return 0;
    if (card->GetStatus() == MyCard::CSInCardRow) {
        GameScene* scene = GetVURNScene();
        CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
        if (!row || !card->Is(CivilCard::CLASS_NAME))
            return -1;
        return row->GetSlotIndexByCard(Brask::Ptr<CivilCard>(static_cast<CivilCard*>(card)));
    }
    if (card->GetStatus() == MyCard::CSInHand) {
        Player* owner = OwnerOf(card);
        return owner && owner->GetHandManager() ? owner->GetHandManager()->GetCardIndex(card) : -1;
    }
    return 0;
}

int CardDetailArea::GetNumOfCards() const {
    if (!card)
        return 1;
    // Counts slots and not cards, to match the slot index of CardIndexOf; an empty slot therefore
    // leaves a gap in the numbers shown while browsing.
    if (card->GetStatus() == MyCard::CSInCardRow)
        return CardRow::GetSlotCount();
    if (card->GetStatus() == MyCard::CSInHand) {
        Player* owner = OwnerOf(card.get());
        HandManager* hands = owner ? owner->GetHandManager() : nullptr;
        if (!hands)
            return 1;
        return card->Is(CivilCard::CLASS_NAME) ? hands->GetCivilCardsCount() : hands->GetMilitaryCardsCount();
    }
    return 1;
}

namespace {

// The card of the first occupied row slot from `from` in steps of `step`.
MyCard* OccupiedSlotFrom(int from, int step) {
    GameScene* scene = GetVURNScene();
    CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
    if (!row)
        return nullptr;
    // The range check ends the search in both directions. From slot 4 in steps of -1, with 4 and 3
    // empty, it gives the card in slot 2. The step must not be 0, or an empty slot would be tested
    // for ever.
    for (int slot = from; slot >= 0 && slot < CardRow::GetSlotCount(); slot += step)
        if (Brask::Ptr<CivilCard> found = row->GetCardBySlotIndex(slot))
            return found.get();
    return nullptr;
}

} // namespace

// The shown card's neighbour at `index` of its row (searching in steps of
// `step`) or of its owner's civil or military hand.
MyCard* CardDetailArea::BrowsedCard(int index, int step) const {
    if (index < 0 || !card)
        return nullptr;
    if (card->GetStatus() == MyCard::CSInCardRow)
        return OccupiedSlotFrom(index, step);
    Player* owner = OwnerOf(card.get());
    HandManager* hands = owner ? owner->GetHandManager() : nullptr;
    if (card->GetStatus() != MyCard::CSInHand || !hands)
        return nullptr;
    // The step plays no part in a hand: the place at the index is asked for directly.
    return card->Is(CivilCard::CLASS_NAME) ? static_cast<MyCard*>(hands->GetCivilCardOnIndex(index))
                                           : static_cast<MyCard*>(hands->GetMilitaryCardOnIndex(index));
}

MyCard* CardDetailArea::GetPrevCard() const {
    const int index = GetCardIndex();
    // At index 0 this asks for place 0 again and gives the shown card itself. From slot 3 the
    // search starts at 2 and gives null if 2, 1 and 0 are empty.
    return index < 0 ? nullptr : BrowsedCard(index > 0 ? index - 1 : index, -1);
}

// A card the row does not hold (index -1) has the row's first card next.
MyCard* CardDetailArea::GetNextCard() const {
    const int index = GetCardIndex();
    return BrowsedCard(index < GetNumOfCards() - 1 ? index + 1 : index, 1);
}

void CardDetailArea::SetVisiblePrevNextButts(bool visible, bool animated) {
    // Remembered for SetGenericUI. The loop below treats the four controls alike, whatever the
    // card's place; the next refresh hides the arrow that leads nowhere.
    prevNextVisible = visible;
    for (QOR::Component* control :
         {static_cast<QOR::Component*>(prevButton.get()), static_cast<QOR::Component*>(nextButton.get()),
          static_cast<QOR::Component*>(positionBadge.get()), static_cast<QOR::Component*>(positionLabel.get())}) {
        if (animated)
            control->BeginAnimation();
        control->SetVisible(visible);
        if (animated)
            control->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
}

bool CardDetailArea::ProcessGesture(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    const bool tap = event->Is(Brask::TapGestureEvent_ClassName);
    if (target.get() == this && tap) {
        // The tutorial is asked before anything closes, and the tap counts as handled either way.
        if (Tutorial("unzoom-card", card.get()))
            return true;
        Hide(true);
        if (GameScene* scene = GetVURNScene(); scene && scene->IsZoomAreaShown())
            scene->ArrangeZoomArea(false);
        return true;
    }
    // Comes after the tap on the area itself but before the arrows, so an editing control gets its
    // tap first.
    if (tap && ProcessEditTap(target.get()))
        return true;
    if ((target.get() == prevButton.get() || target.get() == nextButton.get()) && tap) {
        const bool previous = target.get() == prevButton.get();
        if (Tutorial(previous ? "card-prev" : "card-next", nullptr))
            return true;
        static_cast<Button*>(target.get())->SetPushedWithReturnToState(Button::Normal, 400);
        // Browsing switches without a flight, as an animated HideCard would leave the old copy
        // flying while the new one appears.
        ChangeCard(previous ? GetPrevCard() : GetNextCard(), false);
        return true;
    }
    if (target.get() == this && event->Is(Brask::SwipeGestureEvent_ClassName)) {
        const auto* swipe = static_cast<const Brask::SwipeGestureEvent*>(event);
        const float dx = swipe->endX - swipe->startX, dy = swipe->endY - swipe->startY;
        // The swipe must be more sideways than upright and pass the limit; a move of -300 across
        // and 40 down qualifies if -300 is below kSwipeLeft. Leftwards brings the next card, like
        // turning a page.
        if (std::fabs(dx) > std::fabs(dy) && dx < kSwipeLeft) {
            // A hidden arrow blocks the swipe as well, so swiping stops at the same ends as the
            // buttons.
            if (!Tutorial("card-next", nullptr) && nextButton->IsVisible())
                ChangeCard(GetNextCard(), false);
        } else if (std::fabs(dx) > std::fabs(dy) && dx > kSwipeRight) {
            if (!Tutorial("card-prev", nullptr) && prevButton->IsVisible())
                ChangeCard(GetPrevCard(), false);
        }
        // A swipe that is too short or too upright changes nothing but still counts as handled.
        return true;
    }
    return false;
}

} // namespace VURN
