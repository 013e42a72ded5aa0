/*
 * Builds the strip of deck slots, remembers which deck is selected and turns taps into a new
 * selection or an opened card browser. One deck index ties everything together: loadResources
 * fills deckAreas so that position equals index, IsDeck maps a tapped area back to it,
 * GetSizeOfDeck counts by it and ShowSelected picks the matching display. SetSelectedDeck only
 * stores the index and repaints the strip, so ShowSelected has to follow it for the cards to
 * change. Resume refreshes the counts and then shows the stored selection again. The browser scene
 * is created at the first tap on a card and reused afterwards.
 */
#include "VURNCardListScene.h"

#include "BraskTextureAtlasHelper.h"
#include "QORUIManager.h"
#include "VURNButton.h"
#include "VURNCardShowScene.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNTutorial.h"
#include "VURNWindow.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const CardListScene::CLASS_NAME = "CardListScene";
// Cell size of a card at full piece scale, with 2 units of spare room. GetCountCardsInRow uses the
// ratio of both values to get the height of a row from the width of a column.
const float CardListScene::widthOneCard = CivilCard::kPieceScale * 650 + 2;
const float CardListScene::heightOneCard = CivilCard::kPieceScale * 746 + 2;

namespace {

constexpr float kPanelHeight = 230;
constexpr float kPanelTop = 30;
constexpr float kDeckWidth = 140;
constexpr float kDeckHeight = 197;
constexpr float kEventsWidth = 420;
constexpr const char* kCountSlot = "CardList/VURN_prehledy_slot_na_cisla.png";
constexpr const char* kCountSlotSelected = "CardList/VURN_prehledy_slot_na_cisla_selected.png";
constexpr const char* kEventsSlot = "CardList/VURN_prehledy_slot_eventy.png";
constexpr const char* kEventsSlotSelected = "CardList/VURN_prehledy_slot_eventy_selected.png";
constexpr const char* kEventsCount = "CardList/VURN_prehledy_slot_na_cisla_eventu.png";
constexpr const char* kEventsCountSelected = "CardList/VURN_prehledy_slot_na_cisla_eventu_selected.png";
constexpr const char* kHighlight = "CardList/VURN_prehledy_zvyrazneni_balik.png";

// Indexed by deck index, so the order must follow the constants of the header. The first three
// names are equal because those indices share one area. A name also forms the file name of the
// card back: "ageMil1" gives Cards/images/ageMil1_small.png.
const char* const kDeckNames[11] = {"events_board", "events_board", "events_board", "ageMilA", "ageMil1",
                                    "ageMil2",      "ageMil3",      "ageA",         "age1",    "age2",
                                    "age3"};

// The pivot is the centre, so callers position these pictures by their middle.
Brask::Ptr<QOR::Area> Picture(const char* image, float width, float height) {
    Brask::Ptr<QOR::Area> area(QOR::Area::CreateImage(image));
    area->SetBgType(QOR::Area::BgImage);
    area->SetSize(width, height);
    area->SetPivot(0.5f, 0.5f);
    return area;
}

// False for a null event as well, which ProcessGesture then hands to the base scene outside a
// waiting tutorial.
bool IsTap(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

int DeckCount(const Deck* deck) { return deck ? deck->GetCardsCount() : 0; }

} // namespace

CardListScene::CardListScene(QOR::Scene* parent) : BaseScene(parent) {}
CardListScene::CardListScene() : BaseScene() {}
CardListScene::~CardListScene() = default;

// Compares addresses, not text: callers pass a class's CLASS_NAME constant, and a string spelled
// alike elsewhere need not match.
bool CardListScene::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

// False without a session or its config. It decides both whether slot 11 exists and how far the
// other slots move left to make room for it.
bool CardListScene::IsMixedSet() const {
    GameSession* session = GetVURNGameSession();
    const SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    return config && config->cardSet == GameSession::CS_MIX;
}

// Null without a session, and also when the session's player is not a Player, so callers have to
// check the result.
Player* CardListScene::ThisPlayer() const {
    GameSession* session = GetVURNGameSession();
    return session ? dynamic_cast<Player*>(session->GetThisPlayer().get()) : nullptr;
}

// ---- the strip -----------------------------------------------------------

void CardListScene::loadResources() {
    BaseScene::loadResources();
    // Has to come before the width of contentArea is read, since the panel is laid out from it.
    SetFullSize();
    Brask::TextureAtlasHelper::LoadAtlas("Atlases/CardList.pack", "Atlases/CardList.png", true, "");
    const float W = contentArea->GetWidth();
    const bool mixed = IsMixedSet();
    const float shift = mixed ? 50.0f : 0.0f;

    panel = QOR::Area::Create3Patch("CardList/VURN_prehledy_sloty.png", 0.33f, 0.66f);
    panel->SetSize(W - 100, kPanelHeight);
    panel->SetPivot(0.5f, 0.5f);
    // With the centred pivot the panel covers y 30 to 260: its middle lies at 230 / 2 + 30 = 145.
    panel->SetPosition(W / 2, kPanelHeight / 2 + kPanelTop);
    panel->SetTouchExtension(0, 0, 0, 80);
    contentArea->Add(panel);

    // The window's close button moves over to contentArea. The local pointer holds it while it has
    // no parent. Without a game it is scaled by 1.
    if (Window* shown = window.get())
        if (Brask::Ptr<Button> close = shown->GetCloseBtn()) {
            close->RemoveFromParent();
            Game* game = GetVURNGame();
            shown->ScaleCloseButton(game ? game->GetUIScaling() : 1.0f);
            contentArea->Add(close);
        }

    eyeButton = new Button("Cards/icons/icon_hide_eye.png", "Cards/icons/icon_show_eye.png");
    eyeButton->SetName("eye");
    eyeButton->SetSize(100, 100);
    eyeButton->SetPosition(panel->GetWidth() - 100, panel->GetHeight() - 50);
    // Normal means notes off; NotesShown reads the button's state, so the button itself is the
    // only store of this setting.
    eyeButton->SetNormal();
    eyeButton->AcceptTap(false);
    panel->Add(eyeButton);

    // The order of building matters: the events slot adds three entries, the loop adds indices 3
    // to 10 and the mixed set adds 11. Any other order would break the match between position in
    // deckAreas and deck index that IsDeck and RefreshCounts rely on.
    deckAreas.clear();
    BuildEventsSlot(shift);
    for (int i = kFirstMilitaryDeck; i <= 10; ++i)
        BuildDeckSlot(i);
    if (mixed)
        BuildDeckSlot(kWondersLeadersDeck);
    BuildTutorialFrame();
    // Paints the strip for a deck that may have been chosen before the slots existed, when
    // SetSelectedDeck could do no more than store the index.
    SetSelectedDeck(selectedDeck);
}

void CardListScene::BuildEventsSlot(float shift) {
    Brask::Ptr<QOR::Area> area(QOR::Area::CreateTransparent());
    area->SetName("events_board");
    area->SetSize(kEventsWidth, kDeckHeight);
    area->SetPivot(0.5f, 0.5f);
    // Measured inside the panel, unlike the other deck slots, which are placed in contentArea.
    area->SetPosition(panel->GetWidth() * 2 / 13 - shift, panel->GetHeight() / 2);
    area->AcceptTap(false);
    eventsSlot = Picture(kEventsSlot, 311, 190);
    area->Add(eventsSlot, kEventsWidth / 2, kDeckHeight / 2);
    futureEventsPile = QOR::Area::CreateTransparent();
    futureEventsPile->SetSize(100, 115);
    futureEventsPile->SetPivot(0.5f, 0.5f);
    area->Add(futureEventsPile, kEventsWidth / 4, kDeckHeight / 2);
    currentEventsPile = QOR::Area::CreateTransparent();
    currentEventsPile->SetSize(100, 115);
    currentEventsPile->SetPivot(0.5f, 0.5f);
    area->Add(currentEventsPile, kEventsWidth * 3 / 4, kDeckHeight / 2);
    eventsCountSlot = Picture(kEventsCount, 224, 95);
    area->Add(eventsCountSlot, kEventsWidth / 2, kDeckHeight + 8);
    // The arrows are only created here; this method gives them no parent.
    for (auto& arrow : eventArrows) {
        arrow = QOR::Area::CreateImage("GameScene/arrow_events.png");
        arrow->SetBgType(QOR::Area::BgImage);
        arrow->SetPivot(0.5f, 0.5f);
    }
    panel->Add(area);
    // The same area stands at indices 0, 1 and 2. IsDeck returns the first match, so a tap on the
    // events board always selects 0.
    for (int i = 0; i < 3; ++i)
        deckAreas.push_back(area);
    SetEventsCount();
}

void CardListScene::BuildDeckSlot(int index) {
    const bool mixed = IsMixedSet();
    Brask::Ptr<QOR::Area> deck(QOR::Area::CreateTransparent());
    deck->SetName(index == kWondersLeadersDeck ? Brask::String("wonders_leaders") : GetDeckNameByIndex(index));
    deck->SetSize(kDeckWidth, kDeckHeight);
    deck->SetPivot(0.5f, 0.5f);
    Brask::Ptr<QOR::Area> holder(QOR::Area::CreateTransparent());
    holder->SetSize(130, 148);
    holder->SetPivot(0.5f, 0.5f);
    deck->Add(holder, kDeckWidth / 2, kDeckHeight / 2);
    const float cx = holder->GetWidth() / 2, cy = holder->GetHeight() / 2;
    // Slot 11 has no entry in kDeckNames and no deck to measure, so it shows one wonder and one
    // leader picture in place of a pile.
    if (index == kWondersLeadersDeck) {
        Brask::Ptr<QOR::Area> wonder = Picture("Cards/img/card_general_wonder.png", 120, 138);
        wonder->SetName("Wonder");
        holder->Add(wonder, cx, cy - 15);
        Brask::Ptr<QOR::Area> leader = Picture("Cards/img/card_general_leader.png", 120, 138);
        leader->SetName("Leader");
        holder->Add(leader, cx, cy - 30);
    } else {
        const Brask::String name = GetDeckNameByIndex(index);
        const Brask::String picture = Brask::String::Format("Cards/images/%s_small.png", name.c_str());
        const int size = GetSizeOfDeck(index);
        // One back for every started step of five, including one for an empty deck. With 12 cards
        // k runs 0, 5, 10 and the integer halves 0, 2, 5 shift the backs, so the pile looks
        // thicker the more cards there are.
        for (int k = 0; k <= size; k += 5) {
            Brask::Ptr<QOR::Area> back = Picture(picture.c_str(), 120, 138);
            back->SetName(name);
            holder->Add(back, cx, cy - float(k / 2) - 15);
        }
    }
    Brask::Ptr<QOR::Area> badge = Picture(kCountSlot, 95, 95);
    deck->Add(badge, kDeckWidth / 2, kDeckHeight + 8);
    // Both arrays start at the first military deck: index 3 uses entry 0 and index 11 uses entry
    // 8, the last of the nine.
    const size_t slot = (size_t)(index - kFirstMilitaryDeck);
    countSlots[slot] = badge;
    stackHolders[slot] = holder;
    SetCardsCount(deck.get(), index == kWondersLeadersDeck ? kWondersLeadersCount : GetSizeOfDeck(index));
    // A step is 150 wide. Index 3 lies at x 600 and index 7 at 1250, the extra 50 separating civil
    // from military decks. In the mixed set these become 550 and 1200, index 10 lies at 1650 and
    // the wonders and leaders at 1820.
    const float step = kDeckWidth + 10;
    if (index == kWondersLeadersDeck)
        deck->SetPosition(step * 12 + 20, kDeckHeight / 2 + 50);
    else
        deck->SetPosition(float(index + 1) * step + (index >= kFirstCivilDeck ? 50.0f : 0.0f) - (mixed ? 50.0f : 0.0f),
                          kDeckHeight / 2 + 50);
    contentArea->Add(deck);
    deck->AcceptTap(false);
    deckAreas.push_back(deck);
}

void CardListScene::BuildTutorialFrame() {
    const float W = contentArea->GetWidth(), H = contentArea->GetHeight();
    // The frame is built with its text but not added to contentArea here. If there is no game or
    // text table, the label is empty and the frame still exists.
    tutorialFrame = QOR::Area::Create9Patch("common/frames/beige_middle.png", 0.33f, 0.66f, 0.33f, 0.66f);
    tutorialFrame->SetColor(CIwColour(255, 255, 255, 153));
    tutorialFrame->SetPivot(0.5f, 0.5f);
    tutorialFrame->SetSize(W * 2 / 3, H / 3);
    tutorialFrame->SetPosition(W / 2, H / 2);
    Brask::String text;
    if (Game* game = GetVURNGame())
        if (Brask::Ptr<QOR::StringManager> table = game->GetTTexts())
            text = ThisPlayer() ? table->Msg("tut-card-list", (const Brask::BraskPlayerI*)ThisPlayer())
                                : table->Msg("tut-card-list");
    Brask::Ptr<Label> label(new Label(text.c_str(), tutorialFrame->GetWidth() / 2, tutorialFrame->GetHeight() / 2,
                                      Label::STYLE_BASIC, tutorialFrame->GetWidth(), tutorialFrame->GetHeight()));
    label->SetPivot(0.5f, 0.5f);
    label->SetFontSize2Scale(50);
    tutorialFrame->Add(label);
}

// ---- selection -------------------------------------------------------------

Brask::String CardListScene::GetDeckNameByIndex(int index) {
    if (index < 0 || index > 10)
        return Brask::String();
    return Brask::String(kDeckNames[index]);
}

void CardListScene::SetSelectedDeck(int index) {
    for (size_t i = 0; i < countSlots.size(); ++i) {
        // True for at most one entry; for the events board it is false for all of them, which
        // clears the previous mark. Index 8, for example, marks entry 5.
        const bool selected = index >= kFirstMilitaryDeck && (int)i == index - kFirstMilitaryDeck;
        // The null checks cover calls before loadResources and the last entry, which stays empty
        // without the mixed set.
        if (countSlots[i])
            countSlots[i]->SetTexture(selected ? kCountSlotSelected : kCountSlot);
        if (stackHolders[i]) {
            // BgNone is what hides the highlight again; its texture may stay set.
            stackHolders[i]->SetBgType(selected ? QOR::Area::BgImage : QOR::Area::BgNone);
            if (selected)
                stackHolders[i]->SetTexture(kHighlight);
        }
    }
    const bool events = index < kFirstMilitaryDeck;
    if (eventsSlot)
        eventsSlot->SetTexture(events ? kEventsSlotSelected : kEventsSlot);
    if (eventsCountSlot)
        eventsCountSlot->SetTexture(events ? kEventsCountSelected : kEventsCount);
    selectedDeck = index;
}

void CardListScene::ShowSelected() {
    // The enlarged event and its label belong to the events board, so they are hidden before any
    // deck is shown.
    if (topEventCard)
        topEventCard->SetVisible(false);
    if (topEventLabel)
        topEventLabel->SetVisible(false);
    // Done before the new cards are shown, because showing military cards registers their tooltips
    // and a reset after that could undo it.
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->ResetUIState(this);
    // Before the scene is loaded there is nowhere to put cards; the selection stays stored until a
    // later call.
    if (!contentArea)
        return;
    if (selectedDeck >= 0 && selectedDeck < kFirstMilitaryDeck)
        ShowEvents();
    else if (selectedDeck < kFirstCivilDeck)
        ShowMilitaryCards(selectedDeck - kFirstMilitaryDeck);
    else if (selectedDeck < kWondersLeadersDeck)
        ShowCivilCards(selectedDeck - kFirstCivilDeck);
    else if (selectedDeck == kWondersLeadersDeck)
        ShowWondersAndLeaders();
}

int CardListScene::IsDeck(Brask::GestureAccepter* accepter) const {
    // Both sides are compared as GestureAccepter pointers, since the address of that base can
    // differ from the address of the area. A null accepter matches nothing.
    for (size_t i = 0; i < deckAreas.size(); ++i)
        if (accepter && accepter == static_cast<Brask::GestureAccepter*>(deckAreas[i].get()))
            return (int)i;
    return -1;
}

bool CardListScene::NotesShown() const { return eyeButton && eyeButton->GetState() == Button::Pushed; }

// ---- counts --------------------------------------------------------------

int CardListScene::GetSizeOfDeck(int index) const {
    GameSession* session = GetVURNGameSession();
    // The parent is the usual board; the running game's scene stands in when the parent is of
    // another kind. With neither, every deck counts as 0, even the wonders and leaders.
    GameScene* board = dynamic_cast<GameScene*>(GetParentScene());
    if (!board)
        board = GetVURNScene();
    if (!board)
        return 0;
    const int currentAge = session ? session->GetCurrentAge() : 0;
    if (index >= 0 && index < kFirstMilitaryDeck) {
        const EventBoard* events = board->GetEventBoard();
        if (!events)
            return 0;
        if (index == 0)
            return DeckCount(events->GetFutureEvents());
        if (index == 1)
            return DeckCount(events->GetCurrentEvents());
        return (int)events->revealedEvents.size();
    }
    if (index < kFirstCivilDeck) {
        // The age in play has its own active deck, while other ages are looked up by number. Index
        // 5 means age 2: it reads GetActMilitaryDeck during age 2 and GetMilitaryDeck(2)
        // otherwise.
        const int age = index - kFirstMilitaryDeck;
        return DeckCount(age == currentAge ? board->GetActMilitaryDeck() : board->GetMilitaryDeck(age));
    }
    if (index < kWondersLeadersDeck) {
        const int age = index - kFirstCivilDeck;
        return DeckCount(age == currentAge ? board->GetActCivilDeck() : board->GetCivilDeck(age));
    }
    return index == kWondersLeadersDeck ? kWondersLeadersCount : 0;
}

void CardListScene::SetCardsCount(QOR::Area* deckArea, int count) {
    if (!deckArea)
        return;
    // Replaces the old number by removing the last text label among the children. The loop must
    // stop right after the removal, as that can change the list it is walking.
    const auto& children = deckArea->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Is(QOR::BMLabel::CLASS_NAME)) {
            (*it)->RemoveFromParent();
            break;
        }
    Brask::Ptr<Label> label(new Label(Brask::String::Format("%d", count).c_str(), deckArea->GetWidth() / 2,
                                      deckArea->GetHeight(), Label::STYLE_BASIC, 80, 80));
    label->SetName("count");
    label->SetPivot(0.5f, 0.5f);
    deckArea->Add(label);
}

void CardListScene::RefreshCounts() {
    SetEventsCount();
    // Starts behind the three entries of the events board, whose numbers SetEventsCount handles.
    for (size_t i = kFirstMilitaryDeck; i < deckAreas.size(); ++i)
        SetCardsCount(deckAreas[i].get(), GetSizeOfDeck((int)i));
}

int CardListScene::GetCountCardsInRow(int count) const {
    if (!contentArea)
        return 5;
    const float w = contentArea->GetWidth() - 2 * MARGIN_X;
    // The 2.6 margins make 260, which is also the panel's lower edge (30 + 230); moving or
    // resizing the panel calls for a change here too.
    const float h = contentArea->GetHeight() - 2.6f * MARGIN_Y;
    // With no height left for a row, no column count makes the rows fit and
    // the search below would never end: every card goes into one row.
    if (h <= 0)
        return std::max(5, count);
    int columns = 5;
    // A column is w / columns wide, the card is scaled to it, and the scaled height times the
    // number of rows must fit h. Twelve cards need 3 rows with 5 columns and 2 rows with 6. Once
    // every card is in one row, further columns only shrink it, so the loop ends. No cards means
    // no rows, and the answer is 5.
    while (heightOneCard * (w / float(columns) / widthOneCard) * std::ceil(float(count) / float(columns)) > h)
        ++columns;
    return columns;
}

// ---- scene ---------------------------------------------------------------

void CardListScene::Resume() {
    BaseScene::Resume();
    RefreshCounts();
    ShowSelected();
}

bool CardListScene::OnBackButtonTapped() {
    // An inactive scene leaves the back button unhandled; an active one closes itself and reports
    // the tap as used.
    if (!active)
        return false;
    SetSceneActive(false);
    return true;
}

void CardListScene::SetSceneActive(bool value) {
    QOR::UIManager* ui = QOR::UIManager::GetInstance();
    if (value) {
        // The parent's connections go before this scene becomes active. Closing drops this scene's
        // own connections instead and then has the session set up its interface again through
        // SetUI.
        if (ui)
            ui->ClearSceneConnections(GetParentScene());
        BaseScene::SetSceneActive(true);
        return;
    }
    if (ui)
        ui->ClearSceneConnections(this);
    BaseScene::SetSceneActive(false);
    if (GameSession* session = GetVURNGameSession())
        session->SetUI();
}

void CardListScene::EnsureBrowser() {
    // Later calls keep the existing browser, so its resources are set up once. Without a game to
    // add it to, the browser loads them directly.
    if (cardShowScene)
        return;
    cardShowScene = new CardShowScene(this);
    if (Game* game = GetVURNGame())
        game->AddScene(cardShowScene.get());
    else
        cardShowScene->loadResources();
}

void CardListScene::OpenBrowserOnMilitary(MilitaryCard* card) {
    EnsureBrowser();
    cardShowScene->SetAge(card->GetAge());
    // The browser receives the tapped card with its whole list, and everything is handed over
    // before the scene is activated.
    cardShowScene->SetMilitary(card, militaryShowList);
    // Badges and notes go along only for deck 0 or 1 while there are no ordered ending events;
    // otherwise the browser is told to show plain military cards. The pins and notes match
    // militaryShowList entry by entry, so the three must be passed from the same state.
    const bool events = selectedDeck <= 1 && orderedEndingEvents.empty();
    if (events)
        cardShowScene->SetEventsProperties(eventPins, GetPastThisCycleCount(), eventNotes);
    cardShowScene->ShowMilitaries(events);
    cardShowScene->SetSceneActive(true);
}

void CardListScene::OpenBrowserOnCivil(CivilCard* card) {
    EnsureBrowser();
    // The age comes from the card's definition; a card without one counts as age 0.
    cardShowScene->SetAge(card->GetCivil() ? card->GetCivil()->GetAge() : 0);
    cardShowScene->SetCivil(card, civilShowList);
    cardShowScene->ShowCivils();
    cardShowScene->SetSceneActive(true);
}

bool CardListScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    GameSession* session = GetVURNGameSession();
    // While the tutorial waits for a tap it swallows every gesture: a tap moves it on, anything
    // else is dropped, and no deck or card reacts.
    if (session && session->IsTutorial() && session->GetTutorial() && session->GetTutorial()->WaitsForTap()) {
        if (IsTap(event))
            session->TutorialTakesTap();
        return true;
    }
    if (!IsTap(event))
        return BaseScene::ProcessGesture(accepter, event);
    const int deck = IsDeck(accepter);
    if (deck >= 0) {
        SetSelectedDeck(deck);
        ShowSelected();
    } else if (auto* military = dynamic_cast<MilitaryCard*>(accepter)) {
        OpenBrowserOnMilitary(military);
    } else if (auto* civil = dynamic_cast<CivilCard*>(accepter)) {
        OpenBrowserOnCivil(civil);
    } else if (eyeButton && accepter == static_cast<Brask::GestureAccepter*>(eyeButton.get())) {
        // Switching the eye redraws the selected deck, because the notes are decided while the
        // cards are shown.
        if (eyeButton->GetState() == Button::Normal)
            eyeButton->SetPushed();
        else
            eyeButton->SetNormal();
        ShowSelected();
    }
    // A tap handled above still reaches the base scene, and the base scene's answer is the one
    // returned.
    return BaseScene::ProcessGesture(accepter, event);
}

} // namespace VURN
