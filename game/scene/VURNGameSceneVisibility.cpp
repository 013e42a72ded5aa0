// The parts of the board that can be shown and hidden one by one (the
// tutorial reveals them step by step), each at once or with a short slide,
// and the token banks sliding in from the left edge.
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"

namespace VURN {

namespace {

// Off the right edge of the screen, where a hidden civil deck waits.
constexpr float kOffScreenX = 2500;
// Where the free-worker pool and the raise-population button stand while
// neither token bank shows.
constexpr float kPoolAloneX = 225;
constexpr float kButtonAloneX = 50;
constexpr int kRatingsLayer = 3;

// Makes the change at once, or as one linear key frame of ANIM_SPEED.
template <typename Change> void Animate(QOR::Component& component, bool animated, Change change) {
    if (animated)
        component.BeginAnimation();
    change();
    if (animated)
        component.AddAnimationKeyframe(GameScene::ANIM_SPEED, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

bool ShowsBank(const QOR::TokenBank* bank) { return bank && bank->IsVisible(); }

// The pool and the raise-population button stand at their home beside the
// banks when one of them shows, else alone near the left edge.
void PlaceBesideBanks(TokenBanks* banks, QOR::Component* component, float home, float alone, bool visible,
                      bool animated) {
    if (!banks || !component)
        return;
    const bool besideBanks = ShowsBank(banks->GetTokenBankBlue()) || ShowsBank(banks->GetTokenBankYellow());
    component->SetPosition(besideBanks ? home : alone, component->GetY());
    GameScene::SetCompVisibility(Brask::Ptr<QOR::Component>(component), visible, animated);
}

} // namespace

void GameScene::SetCompVisibility(Brask::Ptr<QOR::Component> component, bool visible, bool animated) {
    if (component)
        Animate(*component, animated, [&] { component->SetVisible(visible); });
}

void GameScene::SetVisibilityActions(Brask::Ptr<QOR::Area> row, bool visible, bool animated) {
    if (!row)
        return;
    if (visible)
        row->SetVisible(true);
    const float y = visible ? 0 : row->GetWidth();
    Animate(*row, animated, [&] { row->SetPosition(row->GetX(), y); });
    if (!visible)
        row->SetVisible(false);
}

TokenBanks* GameScene::GetZoomedPlayerTokenBanks() const {
    Player* player = zoomedPlayer.get();
    return player ? player->GetTokenBanks() : nullptr;
}

float GameScene::GetDeckHomeX(DeckType kind) const {
    if (!cardRow)
        return 0;
    const float u = GetUIScaling();
    float right = std::min(cardRow->GetX() + cardRow->GetScaledWidth(), 1848.0f);
    GameSession* session = Session();
    const bool mixSet = session && session->GetSessionConfig() &&
                        session->GetSessionConfig()->cardSet == GameSession::CS_MIX;
    if (mixSet)
        right -= IsWideScreen() ? 80 * u + 20 : 60 * u;
    const float left = cardRow->GetX();
    switch (kind) {
    case DT_CIVIL: return right - 60 * u;
    case DT_MILITARY: return right - 20 - 140 * u;
    case DT_CURRENT_EVENTS: return left + 150 * u + 30;
    case DT_FUTURE_EVENTS: return left + 60 * u;
    case DT_WONDERS_LEADERS: return right + 20 * u + 20;
    }
    return 0;
}

void GameScene::SetVisibilityForLogButton(bool visible, bool animated) {
    boardPartVisible[BP_LOG_BUTTON] = visible;
    if (!logButton)
        return;
    QOR::Area& button = *logButton;
    if (visible) {
        button.SetVisible(true);
        Animate(button, animated, [&] { button.SetPosition(button.GetX(), LOG_BUT_Y); });
        return;
    }
    Animate(button, animated, [&] { button.SetPosition(button.GetX(), -button.GetHeight() - LOG_BUT_Y); });
    button.SetVisible(false);
}

void GameScene::SetVisibilityForNationRatingsArea(bool visible, bool animated) {
    boardPartVisible[BP_NATION_RATINGS] = visible;
    if (!nationRatingsArea)
        return;
    NationRatingsArea& area = *nationRatingsArea;
    if (area.IsEnabled() != visible) {
        area.SetEnabled(visible);
        area.SetVisible(visible);
    }
    const float bottom = cardRow ? GetCardRowBottom() : INFO_HEIGHT * GetUIScaling();
    const float above = bottom - area.GetHeight() - 30;
    if (visible) {
        area.SetPosition(area.GetX(), above);
        Animate(area, animated, [&] { area.SetPosition(area.GetX(), bottom + 10); });
    } else {
        Animate(area, animated, [&] { area.SetPosition(area.GetX(), above); });
    }
    area.SetDrawLayer(kRatingsLayer);
    area.SetAnimLayer(kRatingsLayer);
}

void GameScene::SetVisibilityForPlayersOverviewButton(bool visible, bool animated) {
    boardPartVisible[BP_PLAYERS_OVERVIEW_BUTTON] = visible;
    if (playersOverview)
        playersOverview->SetVisibleArrowButton(visible, animated);
}

void GameScene::SetVisibilityForStrength(bool visible, bool animated) {
    boardPartVisible[BP_STRENGTH] = visible;
    if (playersOverview)
        playersOverview->SetVisibleStrength(visible, animated);
}

void GameScene::SetVisibilityForDetailArrows(bool visible, bool animated) {
    detailArrowsVisible = visible;
    if (cardDetailArea)
        cardDetailArea->SetVisiblePrevNextButts(visible, animated);
}

void GameScene::SetVisibilityForZoomArrows(bool visible, bool) { boardPartVisible[BP_ZOOM_ARROWS] = visible; }

void GameScene::SetVisibilityForBlueBank(bool visible, bool animated) {
    boardPartVisible[BP_BLUE_BANK] = visible;
    if (TokenBanks* banks = GetZoomedPlayerTokenBanks())
        MoveTokenBank(Brask::Ptr<QOR::TokenBank>(banks->GetTokenBankBlue()), visible, animated);
}

void GameScene::SetVisibilityForYellowBank(bool visible, bool animated) {
    boardPartVisible[BP_YELLOW_BANK] = visible;
    if (TokenBanks* banks = GetZoomedPlayerTokenBanks())
        MoveTokenBank(Brask::Ptr<QOR::TokenBank>(banks->GetTokenBankYellow()), visible, animated);
}

void GameScene::SetVisibilityForFreeWorkerPool(bool visible, bool animated) {
    boardPartVisible[BP_FREE_WORKER_POOL] = visible;
    // The pool's home x, not a fixed 1005: on the wide layout the blue bank
    // spans 805 to 1352, so a pool at 1005 would lie over it; the home x is
    // 1005 on the tall layout and clear of the banks on the wide one.
    if (TokenBanks* banks = GetZoomedPlayerTokenBanks())
        PlaceBesideBanks(banks, banks->GetTokenBankFreeWorkers(), banks->GetPoolHomeX(), kPoolAloneX, visible, animated);
}

void GameScene::SetVisibilityForNewPopulationButton(bool visible, bool animated) {
    boardPartVisible[BP_NEW_POPULATION_BUTTON] = visible;
    if (TokenBanks* banks = GetZoomedPlayerTokenBanks())
        PlaceBesideBanks(banks, banks->GetRaisePopulationButton().get(), banks->GetButtonHomeX(), kButtonAloneX,
                         visible, animated);
}

void GameScene::SetVisibilityForCivilActions(bool visible, bool animated) {
    boardPartVisible[BP_CIVIL_ACTIONS] = visible;
    if (!actionSlots)
        return;
    actionSlots->civilVisible = visible;
    SetVisibilityActions(Brask::Ptr<QOR::Area>(actionSlots->GetCivilSlots()), visible, animated);
}

void GameScene::SetVisibilityForMilitaryActions(bool visible, bool animated) {
    boardPartVisible[BP_MILITARY_ACTIONS] = visible;
    if (!actionSlots)
        return;
    actionSlots->militaryVisible = visible;
    SetVisibilityActions(Brask::Ptr<QOR::Area>(actionSlots->GetMilitarySlots()), visible, animated);
}

void GameScene::SetVisibilityForEventDecks(bool visible, bool animated) {
    eventDecksVisible = visible;
    auto show = [&](QOR::Component* component) {
        SetCompVisibility(Brask::Ptr<QOR::Component>(component), visible, animated);
    };
    if (eventBoard) {
        show(eventBoard.get());
        show(eventBoard->GetShiftArrow());
    }
    show(deckCountLabels[DT_CURRENT_EVENTS].get());
    show(deckCountLabels[DT_FUTURE_EVENTS].get());
    for (DeckType kind : {DT_CURRENT_EVENTS, DT_FUTURE_EVENTS})
        if (Deck* deck = onScreenDecks[kind].get()) {
            show(deck);
            show(deck->GetParent());
        }
}

void GameScene::SetVisibilityForCivilDeck(bool visible, bool animated) {
    civilDeckVisible = visible;
    if (!actualCivilDeck)
        return;
    SetCompVisibility(Brask::Ptr<QOR::Component>(actualCivilDeck.get()), visible, animated);
    // Shown, the deck comes back to where the board put it, its counter 16
    // units (scaled) left of the picture as then. A fixed x of 1680 would lay
    // the civil pile onto the military one, whose home is 1688 on a board
    // 2048 wide, and off the card row's end on a wide screen.
    const float x = civilDeckVisible ? GetDeckHomeX(DT_CIVIL) : kOffScreenX;
    QOR::Component* counter = deckCountLabels[DT_CIVIL].get();
    QOR::Component* picture = actualCivilDeck->GetParent();
    if (counter)
        counter->SetPosition(x - 16 * GetUIScaling(), counter->GetY());
    if (picture)
        picture->SetPosition(x, picture->GetY());
    SetCompVisibility(Brask::Ptr<QOR::Component>(counter), visible, animated);
    SetCompVisibility(Brask::Ptr<QOR::Component>(picture), visible, animated);
}

void GameScene::SetVisibilityForMilitaryDeck(bool visible, bool animated) {
    militaryDeckVisible = visible;
    if (!actualMilitaryDeck)
        return;
    SetCompVisibility(Brask::Ptr<QOR::Component>(actualMilitaryDeck.get()), visible, animated);
    SetCompVisibility(Brask::Ptr<QOR::Component>(deckCountLabels[DT_MILITARY].get()), visible, animated);
    SetCompVisibility(Brask::Ptr<QOR::Component>(actualMilitaryDeck->GetParent()), visible, animated);
}

void GameScene::MoveTokenBank(Brask::Ptr<QOR::TokenBank> bank, bool visible, bool animated) {
    if (!bank)
        return;
    TokenBanks* banks = GetZoomedPlayerTokenBanks();
    QOR::TokenBank* pool = banks ? banks->GetTokenBankFreeWorkers() : nullptr;
    Brask::Ptr<QOR::Area> button = banks ? banks->GetRaisePopulationButton() : nullptr;
    const float width = bank->GetWidth();
    float bankX = -width;
    float poolX = kPoolAloneX;
    float buttonX = kButtonAloneX;
    if (visible) {
        bank->SetPosition(-width, bank->GetY());
        bank->SetVisible(true);
        if (banks) {
            const bool blue = bank.get() == banks->GetTokenBankBlue();
            bankX = blue ? banks->GetBlueHomeX() : banks->GetYellowHomeX();
            if (pool && pool->IsVisible())
                poolX = banks->GetPoolHomeX();
            if (button && button->IsVisible())
                buttonX = banks->GetButtonHomeX();
        }
    }
    // The pool and the button slide only when they show and must move.
    auto follow = [&](QOR::Component* component, float x) {
        if (!component)
            return;
        if (!animated)
            component->SetPosition(x, component->GetY());
        else if (component->IsVisible() && component->GetX() != x)
            Animate(*component, true, [&] { component->SetPosition(x, component->GetY()); });
    };
    // A hidden bank stays drawn until it has left the screen.
    Animate(*bank, animated, [&] {
        bank->SetPosition(bankX, bank->GetY());
        if (!visible)
            bank->SetVisible(false);
    });
    follow(pool, poolX);
    follow(button.get(), buttonX);
}

void GameScene::RebuildPlayerOverviews() {
    if (playersOverview)
        playersOverview->RemoveFromParent();
    playersOverview = new PlayersOverview();
    if (rootArea)
        rootArea->Add(Brask::Ptr<QOR::Component>(playersOverview.get()));
    playersOverview->CreateAvatarsAndInfos();
    playersOverview->RegisterAvatarGestures(this);
}

} // namespace VURN
