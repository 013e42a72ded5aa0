// The parts of the board a tutorial hides at its start and shows step by
// step, and the instruction line under the board.
#include "VURNGameScene.h"

namespace VURN {

namespace {
constexpr float kHintBarHeight = 70;
constexpr float kHintBarWidthShare = 0.6f;
constexpr int kHintLayer = 5;
} // namespace

bool GameScene::IsBoardPartVisible(BoardPart part) const {
    switch (part) {
    case BP_CIVIL_DECK:
        return civilDeckVisible;
    case BP_MILITARY_DECK:
        return militaryDeckVisible;
    case BP_EVENT_DECKS:
        return eventDecksVisible;
    case BP_DETAIL_ARROWS:
        return detailArrowsVisible;
    default:
        return part >= 0 && part < BP_COUNT && boardPartVisible[(size_t)part];
    }
}

void GameScene::SetBoardPartVisibility(BoardPart part, bool visible, bool animated) {
    if (part < 0 || part >= BP_COUNT)
        return;
    boardPartVisible[(size_t)part] = visible;
    auto showDeck = [&](DeckType kind) {
        if (Deck* deck = GetOnScreenDeck(kind))
            deck->SetVisible(visible);
        if (QOR::AnimNumLabel* counter = GetDeckCountLabel(kind))
            counter->SetVisible(visible);
    };
    switch (part) {
    case BP_LOG_BUTTON:
        if (logButton)
            logButton->SetVisible(visible);
        break;
    case BP_CIVIL_ACTIONS:
        if (actionSlots) {
            actionSlots->civilVisible = visible;
            if (QOR::Area* slots = actionSlots->GetCivilSlots())
                slots->SetVisible(visible);
        }
        break;
    case BP_MILITARY_ACTIONS:
        if (actionSlots) {
            actionSlots->militaryVisible = visible;
            if (QOR::Area* slots = actionSlots->GetMilitarySlots())
                slots->SetVisible(visible);
        }
        break;
    case BP_CIVIL_DECK:
        civilDeckVisible = visible;
        showDeck(DT_CIVIL);
        break;
    case BP_MILITARY_DECK:
        militaryDeckVisible = visible;
        showDeck(DT_MILITARY);
        break;
    case BP_EVENT_DECKS:
        eventDecksVisible = visible;
        showDeck(DT_CURRENT_EVENTS);
        showDeck(DT_FUTURE_EVENTS);
        break;
    case BP_DETAIL_ARROWS:
        detailArrowsVisible = visible;
        if (cardDetailArea)
            cardDetailArea->SetVisiblePrevNextButts(visible, animated);
        break;
    default:
        break;
    }
}

QOR::Area* GameScene::GetHintBar() {
    QOR::Area* root = GetRootArea();
    if (!hintBar && root) {
        hintBar = QOR::Area::CreateColor(40, 30, 20, 150);
        const float width = root->GetWidth() * kHintBarWidthShare;
        hintBar->SetSize(width, kHintBarHeight);
        hintBar->SetDrawLayer(kHintLayer);
        root->Add(Brask::Ptr<QOR::Component>(hintBar.get()), (root->GetWidth() - width) / 2,
                  GetCardRowBottom() + 10);
    }
    return hintBar.get();
}

QOR::BMLabel* GameScene::GetHintLabel() {
    QOR::Area* bar = GetHintBar();
    if (!hintLabel && bar) {
        hintLabel = new QOR::BMLabel("#roboto", "", true);
        hintLabel->SetSize(bar->GetWidth() - 40, bar->GetHeight());
        hintLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        hintLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        hintLabel->SetDrawLayer(kHintLayer);
        bar->Add(Brask::Ptr<QOR::Component>(hintLabel.get()), 20, 0);
    }
    return hintLabel.get();
}

} // namespace VURN
