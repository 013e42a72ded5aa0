/*
 * Lays out a stored list of cards at large scale in one horizontal strip and scrolls it towards
 * the tapped card. The setters only store the lists, the age and the event data; ShowCivils or
 * ShowMilitaries then clears the strip and rebuilds it from that state, so the setters must come
 * first. loadResources has to run earlier still, because it creates the title and the scroll area.
 * The cards are moved here from whatever parent held them, and deactivating the scene empties the
 * strip and shrinks them again.
 */
#include "VURNCardShowScene.h"

#include "QORUIManager.h"
#include "VURNButton.h"
#include "VURNCardListScene.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNWindow.h"

namespace VURN {

const char* const CardShowScene::CLASS_NAME = "CardShowScene";

namespace {

// The height of a big card at the layout scale.
constexpr float kBigCardHeight = 958 * CivilCard::kPieceScale;

} // namespace

CardShowScene::CardShowScene(QOR::Scene* parent) : BaseScene(parent) {}
CardShowScene::~CardShowScene() = default;

// Compares addresses, not text, so callers must pass CLASS_NAME itself; an equal string stored
// elsewhere need not match.
bool CardShowScene::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

Brask::String CardShowScene::GetAgeString() const {
    static const char* const names[4] = {"A", "I", "II", "III"};
    return Brask::String(age >= 0 && age <= 3 ? names[age] : "A");
}

// Scales a big card to 60% of the content height: with a height of 1000 it stands 600 high, the
// same 0.6 share the Show methods use for the strip. Before there is a content area the result is
// 0, and so is StepWidth.
float CardShowScene::CardScale() const {
    const float H = contentArea ? contentArea->GetHeight() : 0;
    return 0.6f * H / kBigCardHeight;
}

float CardShowScene::StepWidth() const { return CardListScene::widthOneCard * CardScale(); }

void CardShowScene::loadResources() {
    BaseScene::loadResources();
    SetFullSize();
    const float W = contentArea->GetWidth(), H = contentArea->GetHeight();
    if (Window* shown = window.get())
        if (Brask::Ptr<Button> close = shown->GetCloseBtn()) {
            // The button moves from the window to the content area, so it has to leave its old
            // parent before it is added to the new one.
            close->RemoveFromParent();
            Game* game = GetVURNGame();
            shown->ScaleCloseButton(game ? game->GetUIScaling() : 1.0f);
            contentArea->Add(close);
        }
    titleLabel = new Label("", W / 2, 25, Label::STYLE_NICE, W * 3 / 4, 50);
    titleLabel->SetPivot(0.5f, 0.5f);
    titleLabel->SetPosition(W / 2, titleLabel->GetHeight() / 2);
    contentArea->Add(titleLabel);
    SetTitle("list_of_civil", true);

    // Read after the title text is set, so the strip is laid out below the label's actual height.
    const float titleBottom = titleLabel->GetHeight();
    scrollArea = new QOR::UIScrollArea(100, 100, 100, 1);
    scrollArea->SetPivot(0.5f, 0.5f);
    scrollArea->SetSize(W - 50, H - titleBottom - 20);
    // Centres the strip in the space under the title. With H = 600 and a title 50 high, it is 530
    // high around y = 325, leaving 10 units above and below.
    scrollArea->SetPosition(W / 2, (H + titleBottom) / 2);
    scrollArea->SetCanvasSize(scrollArea->GetWidth(), scrollArea->GetHeight());
    contentArea->Add(scrollArea);
}

// Does nothing until the label exists. Without a string manager the title becomes blank, so no
// stale title stays up.
void CardShowScene::SetTitle(const char* key, bool withAge) {
    if (!titleLabel)
        return;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    Brask::String text;
    if (texts)
        text = withAge ? texts->Msg(key, GetAgeString()) : texts->Msg(key);
    titleLabel->SetText(text.c_str());
}

// Stores without drawing. The tapped card is later found by pointer, so it must be the same object
// as in the list, and the list must hold no null cards.
void CardShowScene::SetCivil(Brask::Ptr<CivilCard> card, std::vector<Brask::Ptr<CivilCard>> list) {
    tappedCivil = card;
    civilList = std::move(list);
}

void CardShowScene::SetMilitary(Brask::Ptr<MilitaryCard> card, std::vector<Brask::Ptr<MilitaryCard>> list) {
    tappedMilitary = card;
    militaryList = std::move(list);
}

void CardShowScene::SetEventsProperties(std::vector<Brask::Ptr<QOR::Area>> pins, int count,
                                        std::vector<Brask::String> notes) {
    eventPins = std::move(pins);
    pastNoteLimit = count;
    eventNotes = std::move(notes);
}

// Detaches the card from its current parent first, as it may still hang in another view. The zero
// pivot makes x the left edge, which the step arithmetic of the callers relies on. Callers check
// that the scroll area exists.
void CardShowScene::AddToStrip(QOR::Component* component, float x) {
    component->RemoveFromParent();
    component->SetPivot(0, 0);
    component->SetPosition(x, 0);
    component->AcceptTap(false);
    scrollArea->Add(component);
}

void CardShowScene::ShowCivils() {
    SetTitle("list_of_civil", true);
    if (!scrollArea)
        return;
    scrollArea->ClearCanvas();
    if (civilList.empty())
        return;
    const float s = CardScale(), w = StepWidth(), h = 0.6f * contentArea->GetHeight();
    // The strip starts one step in. With a step of 100 and a gap of 2, cards stand at 100, 202 and
    // 304. The target stays 0 if the tapped card is not among those shown.
    float x = w, target = 0;
    for (const auto& card : civilList) {
        // Only cards of the current age are shown; the others take up no space, so the strip has
        // no holes.
        if (!card->GetCivil() || card->GetCivil()->GetAge() != age)
            continue;
        card->ShowFade(true);
        card->SetBig();
        card->SetScaleXY(s, s);
        scrollArea->SetCanvasSize(x, h);
        AddToStrip(card.get(), x);
        if (card == tappedCivil)
            target = x;
        x += w + kGap;
    }
    scrollArea->SetCanvasSize(x, h);
    // The offset is half the view width less the card's left edge: a view 800 wide and a card at
    // 202 give 198.
    scrollArea->ScrollTo(scrollArea->GetWidth() / 2 - target, 0, 0.01f, Brask::AnimEaseType(0));
}

// Unlike ShowCivils, this shows the whole stored list without filtering by age; the age only
// appears in the title of the plain view.
void CardShowScene::ShowMilitaries(bool events) {
    if (events)
        SetTitle("event_decks", false);
    else
        SetTitle("list_of_military", true);
    if (!scrollArea)
        return;
    scrollArea->ClearCanvas();
    const float s = CardScale(), w = StepWidth(), h = 0.6f * contentArea->GetHeight();
    if (militaryList.empty()) {
        scrollArea->SetCanvasSize(w, scrollArea->GetHeight());
        scrollArea->ScrollTo(scrollArea->GetWidth() / 2, 0, 0.01f, Brask::AnimEaseType(0));
        return;
    }
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    float x = w, target = 0;
    int arrows = 0, notedPast = 0;
    bool arrowPlaced = false;
    for (size_t i = 0; i < militaryList.size(); ++i) {
        MilitaryCard* card = militaryList[i].get();
        card->SetListMode(true);
        // The leader mark shows in the events view and is hidden in the plain one; past events
        // keep the mark state they had.
        if (card->HasPositionInGame(MilitaryCard::PIGLeaderMark) && !card->HasPositionInGame(MilitaryCard::PIGEventPast))
            card->SetLeaderMarkShown(events);
        card->SetBig();
        const bool current = card->HasPositionInGame(MilitaryCard::PIGEventCurrent);
        const bool past = card->HasPositionInGame(MilitaryCard::PIGEventPast);
        if (!events) {
            card->ShowPositionsInGame(true);
        } else {
            // Current and future events are always noted, past ones only up to the limit. With a
            // limit of 2, the first two past cards pass (0 < 2, 1 < 2) and the third does not,
            // since the count goes up only after this test.
            const bool noted = current || card->HasPositionInGame(MilitaryCard::PIGEventFuture) ||
                               (past && notedPast < pastNoteLimit);
            // Pins and notes belong to the card at the same index; a card
            // without a badge keeps its own position notes.
            QOR::Area* pin = i < eventPins.size() ? eventPins[i].get() : nullptr;
            if (!noted || (!pin && card->GetAge() != 0)) {
                card->ShowPositionsInGame(true);
            } else if (card->GetAge() != 0 && texts) {
                // The pin cannot be null here: the branch above has already taken cards of a
                // non-zero age without one. Current is tested before future, and what remains must
                // be past, because the card is noted.
                const char* key = current ? "note-current-event-played"
                                  : card->HasPositionInGame(MilitaryCard::PIGEventFuture) ? "note-future-event-played"
                                                                                          : "note-past-event-played";
                Brask::String note = texts->Msg(key);
                note.Append(" ");
                note.Append(i < eventNotes.size() ? eventNotes[i] : Brask::String());
                pin->RemoveFromParent();
                card->SetPositionIconAndLabel(Brask::Ptr<QOR::Area>(pin), note);
                card->AddPositionIconAndLabelToCard();
            }
            if (noted && past)
                ++notedPast;
            // For the order current, current, past, past, arrows go before the first and the third
            // card: the flag stops the second, and the count of 2 stops the fourth.
            if ((!arrowPlaced && current) || (past && arrows < 2)) {
                Brask::Ptr<QOR::Area> arrow(QOR::Area::CreateImage("GameScene/arrow_events.png"));
                arrow->SetBgType(QOR::Area::BgImage);
                arrow->SetPivot(0.5f, 0.5f);
                // An image without a width falls back to the step width, which gives a scale of 1
                // instead of a division by zero. An image 50 wide with a step of 100 is doubled.
                const float width = arrow->GetWidth() > 0 ? arrow->GetWidth() : w;
                arrow->SetScaleXY(w / width, w / width);
                arrow->SetName("arrow");
                scrollArea->Add(arrow);
                arrow->SetPosition(x + w / 2, h / 2);
                // The arrow takes a full step of its own, so its card moves one place to the
                // right.
                x += w + kGap;
                ++arrows;
                arrowPlaced = true;
            }
        }
        card->SetScaleXY(s, s);
        AddToStrip(card, x);
        x += w + kGap;
        if (card == tappedMilitary.get())
            target = x;
    }
    scrollArea->SetCanvasSize(x, scrollArea->GetHeight());
    scrollArea->ScrollTo(scrollArea->GetWidth() / 2 - target, 0, 0.01f, Brask::AnimEaseType(0));
}

void CardShowScene::SetSceneActive(bool value) {
    if (!value) {
        if (scrollArea)
            scrollArea->ClearCanvas();
        for (const auto& card : militaryList)
            card->SetSmall();
        // Covers the whole list, including cards that ShowCivils left out because of their age.
        for (const auto& card : civilList)
            card->SetSmall();
    }
    BaseScene::SetSceneActive(value);
}

bool CardShowScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    return BaseScene::ProcessGesture(accepter, event);
}

// Closes through SetSceneActive so that the cards are shrunk too; returns false, changing nothing,
// if the scene is already inactive.
bool CardShowScene::OnBackButtonTapped() {
    if (!active)
        return false;
    SetSceneActive(false);
    return true;
}

} // namespace VURN
