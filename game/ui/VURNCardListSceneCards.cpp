// The civil and military views of the deck overview: the card components
// made once per age, where every card lies in the game, and the grid.
#include "VURNCardListScene.h"

#include "BraskTextureAtlasHelper.h"
#include "QORPlayerHand.h"
#include "QORUIManager.h"
#include "VURNButton.h"
#include "VURNConcludedPact.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNInvisibleDeck.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

namespace VURN {

namespace {

// A colour number 1-4, else -1.
int ColourOf(const Player* player) {
    if (!player)
        return -1;
    const int c = (int)player->GetPlayerColor();
    return c >= 1 && c <= 4 ? c : -1;
}

GameSession* Session() { return GetVURNGameSession(); }

// "<player> declared war on <target>", with the colours darkened for the
// light note background; empty without the game table.
Brask::String DeclaredWarNote(const UnresolvedAction& war) {
    // Every link of this chain may be null: without a game there is no text manager, and without a
    // text manager the note is an empty string.
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    if (!texts)
        return Brask::String();
    Brask::String note = texts->Msg("note-declared-war", (const Brask::BraskPlayerI*)war.GetInitiatior(),
                                    (const Brask::BraskPlayerI*)war.GetTargetPlayer());
    Player::DarkenPlayerColors(note);
    return note;
}

} // namespace

// ---- loading -------------------------------------------------------------

void CardListScene::LoadCivilCards(int age) {
    // The age indexes civilLoaded, so anything outside 0 to 3 is turned away before it can be
    // used.
    if (age < 0 || age > 3)
        return;
    // The atlas request stands before the loaded check, so it is made on each call for ages 1 to
    // 3, while the card components below are made once per age. Age 0 requests no atlas.
    if (age > 0) {
        const Brask::String pack = Brask::String::Format("Atlases/civil%d.pack", age);
        const Brask::String image = Brask::String::Format("Atlases/civil%d.jpg", age);
        Brask::TextureAtlasHelper::LoadAtlas(pack.c_str(), image.c_str(), false, "");
    }
    if (civilLoaded[(size_t)age])
        return;
    if (GameSession* session = Session())
        for (Civil* civil : session->GetCivilsInGame()) {
            // Virtual definitions get no component, so nothing later in this view can find or
            // place them.
            if (!civil || civil->GetAge() != age || civil->IsVirtual())
                continue;
            Brask::Ptr<CivilCard> card(new CivilCard(civil));
            card->SetFacing(QOR::Card::FACE_UP);
            civilCards.push_back(card);
        }
    civilLoaded[(size_t)age] = true;
}

// One flag guards both the atlas and the components here, so a second call for the same age does
// nothing. A second pass through the loop would add duplicates to militaryCards, and the marking
// code would take them for further copies of the same card.
void CardListScene::LoadMilitaryCards(int age) {
    if (age < 0 || age > 3 || militaryLoaded[(size_t)age])
        return;
    if (age > 0) {
        const Brask::String pack = Brask::String::Format("Atlases/military%d.pack", age);
        const Brask::String image = Brask::String::Format("Atlases/military%d.png", age);
        Brask::TextureAtlasHelper::LoadAtlas(pack.c_str(), image.c_str(), true, "");
    }
    if (GameSession* session = Session())
        for (Military* military : session->GetMilitariesInGame()) {
            if (!military || military->GetAge() != age)
                continue;
            Brask::Ptr<MilitaryCard> card(new MilitaryCard(military));
            card->SetFacing(QOR::Card::FACE_UP);
            militaryCards.push_back(card);
        }
    militaryLoaded[(size_t)age] = true;
}

// The components are only detached. They stay in civilCards, so a later view can add them again
// without rebuilding them.
void CardListScene::HideCivilCards() {
    for (const auto& card : civilCards)
        card->RemoveFromParent();
}

void CardListScene::HideMilitaryCards() {
    for (const auto& card : militaryCards)
        card->RemoveFromParent();
}

// Shown for ages 0 to 2, and just in the tutorial. Both grid views call this after PlaceGrid, so
// the frame is added to the content area later than the cards it goes with.
void CardListScene::ShowTutorialFrame(int age) {
    GameSession* session = Session();
    if (age > 2 || !session || !session->IsTutorial() || !tutorialFrame)
        return;
    tutorialFrame->RemoveFromParent();
    tutorialFrame->SetVisible(true);
    contentArea->Add(tutorialFrame);
}

void CardListScene::HideTutorialFrame() {
    if (!tutorialFrame)
        return;
    tutorialFrame->SetVisible(false);
    tutorialFrame->RemoveFromParent();
}

// ---- the grid ------------------------------------------------------------

float CardListScene::EventsAreaBottom() const {
    // The grid and the events board both hang from this height. With the panel at top 0 and 200
    // high it gives 100 + 98.5 = 198.5; without a panel it gives 0.
    return panel ? panel->GetTop() + panel->GetHeight() / 2 + 197.0f / 2 : 0.0f;
}

void CardListScene::PlaceGrid(const std::vector<QOR::Component*>& cards, int columns, float scale) {
    const float bottom = EventsAreaBottom();
    int col = 1, row = 1;
    for (QOR::Component* card : cards) {
        // Two units are added to each side length as a gap, before scaling, so the gap shrinks
        // with the card.
        const float w = card->GetWidth() + 2, h = card->GetHeight() + 2;
        card->SetPivot(0.5f, 0.5f);
        card->SetScaleXY(scale, scale);
        // Columns and rows count from 1 and the pivot is the card's centre. A card 100 wide at
        // scale 0.5 has a step of 51, so the centres lie 51, 102, 153 past the margin. The first
        // row's centre is half a step below MARGIN_Y + bottom, which keeps its cards clear of the
        // strip above.
        card->SetPosition(MARGIN_X + w * float(col) * scale, MARGIN_Y + (bottom - scale * h / 2) + h * float(row) * scale);
        card->AcceptTap(false);
        card->RemoveFromParent();
        contentArea->Add(card);
        if (++col > columns) {
            col = 1;
            ++row;
        }
    }
}

// ---- civil view ----------------------------------------------------------

void CardListScene::ShowCivilCards(int age) {
    // The order matters: the cards of the age must exist before SetCivilCardsPos can mark them,
    // and the marks must be set before ShowPositionInGame draws them. SetSmall runs before
    // PlaceGrid, which reads each card's width and height.
    HideMilitaryCards();
    HideEvents();
    LoadCivilCards(age);
    SetCivilCardsPos();
    civilShowList.clear();
    HideTutorialFrame();
    std::vector<QOR::Component*> placed;
    for (const auto& card : civilCards) {
        if (card->GetCivil()->GetAge() != age) {
            card->RemoveFromParent();
            continue;
        }
        civilShowList.push_back(card);
        card->ShowPositionInGame(NotesShown());
        card->SetSmall();
        placed.push_back(card.get());
    }
    // The width is shared among columns + 1 cards because PlaceGrid leaves half a card free at
    // either end. With 1000 units, 9 columns and a card 200 wide, the scale is 1000 / 10 / 200 =
    // 0.5.
    const int columns = GetCountCardsInRow((int)placed.size());
    const float w = contentArea->GetWidth() - 2 * MARGIN_X;
    PlaceGrid(placed, columns, w / float(columns + 1) / widthOneCard);
    ShowTutorialFrame(age);
}

void CardListScene::ShowWondersAndLeaders() {
    HideMilitaryCards();
    HideEvents();
    // This view spans all four ages, so each must be loaded before the positions are set.
    for (int age = 0; age < 4; ++age)
        LoadCivilCards(age);
    SetCivilCardsPos();
    civilShowList.clear();
    HideTutorialFrame();
    std::vector<QOR::Component*> placed;
    int ageA = 0;
    // civilCards is in the order in which the ages were first opened, so the outer loop is what
    // sorts the list by age. The age-0 cards are counted on the way and set the column count, so
    // they fill exactly the first row.
    for (int age = 0; age < 4; ++age)
        for (const auto& card : civilCards) {
            const Civil* civil = card->GetCivil();
            if (civil->GetAge() != age)
                continue;
            if (!civil->IsWonder() && !civil->IsLeader()) {
                card->RemoveFromParent();
                continue;
            }
            civilShowList.push_back(card);
            ageA += age == 0 ? 1 : 0;
            card->ShowPositionInGame(NotesShown());
            card->SetSmall();
            placed.push_back(card.get());
        }
    // Never zero columns: without age-A cards every card gets its own row.
    const int columns = std::max(1, ageA);
    const float W = contentArea->GetWidth(), H = contentArea->GetHeight();
    // The smaller of two limits wins: columns + 1 cards across, and a sixth of the usable height
    // for each row. If the width allows 0.5 and the height 720 / 6 / 300 = 0.4, the cards are
    // drawn at 0.4.
    const float scale = std::min((W - 2 * MARGIN_X) / float(columns + 1) / widthOneCard,
                                 (H - 2 * MARGIN_X) / 6 / heightOneCard);
    PlaceGrid(placed, columns, scale);
}

// ---- civil positions -----------------------------------------------------

void CardListScene::ResetCivilCardsPos() {
    // PIG_NONE means not yet claimed. FindAndSetPositionCivilCard passes over cards with any other
    // position, so without this reset the marks of the last view would block the new ones.
    for (const auto& card : civilCards) {
        card->SetPositionInGame(CivilCard::PIG_NONE);
        card->ShowFade(false);
    }
}

// The catch-all for cards that no search has claimed. It has to run last, since afterwards no card
// is left at PIG_NONE for a search to find.
void CardListScene::SetPositionFutureCivilDeck() {
    for (const auto& card : civilCards)
        if (card->GetPositionInGame() == CivilCard::PIG_NONE)
            card->SetPositionInGame(CivilCard::PIG_FUTURE_DECK);
}

// Claims the first unclaimed component that shows the definition. Two copies of one card therefore
// take two components, and a component keeps the first position it is given, so the order of the
// calls decides which place wins. A null definition, or one with no free component, changes
// nothing.
void CardListScene::FindAndSetPositionCivilCard(Civil* definition, CivilCard::PositionInGame position) {
    if (!definition)
        return;
    if (definition->IsRavagedWonder()) {
        // The ravaged form names its wonder: the identifier without the suffix,
        // matched whole; a search for that name inside other identifiers
        // could fade a card whose own name merely contains it.
        Brask::String base = definition->GetIdentifier();
        const int at = base.find("_RAVAGED", true);
        if (at >= 0)
            base = Brask::String(base.c_str(), at);
        // A position in the table range moves up by eight, so within that range 6 would become 14.
        // A position outside the range is used as passed.
        const int ravaged = position >= CivilCard::PIG_TABLE_RED && position <= CivilCard::PIG_TABLE_YELLOW
                                ? (int)position + 8
                                : (int)position;
        for (const auto& card : civilCards)
            if (card->GetPositionInGame() == CivilCard::PIG_NONE && card->GetCivil()->GetIdentifier() == base) {
                card->ShowFade(true);
                card->SetPositionInGame(CivilCard::PositionInGame(ravaged));
                return;
            }
    }
    // Also reached by a ravaged wonder whose plain form was not found or was already claimed; the
    // search then goes by the definition itself.
    for (const auto& card : civilCards)
        if (card->GetPositionInGame() == CivilCard::PIG_NONE && card->GetCivil() == definition) {
            card->ShowFade(true);
            card->SetPositionInGame(position);
            return;
        }
}

void CardListScene::SetCivilCardsPos() {
    ResetCivilCardsPos();
    GameSession* session = Session();
    // The parent scene is preferred when it is a game scene; otherwise the global one serves. With
    // neither, the medal, card row and discard steps are skipped and the rest still runs.
    GameScene* board = dynamic_cast<GameScene*>(GetParentScene());
    if (!board)
        board = GetVURNScene();
    if (board)
        if (auto* prize = dynamic_cast<CivilCard*>(board->GetVorneskMedalCard()))
            FindAndSetPositionCivilCard(prize->GetCivil(), CivilCard::PIG_SCIENCE_PRIZE);
    if (session)
        for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
            // The colour doubles as the position: colour 3 gives 3 for a card in hand and 3 + 4 =
            // 7 for one on the table. A player without a colour from 1 to 4 has no such position
            // and is passed over.
            const int c = ColourOf(player.get());
            if (c < 0)
                continue;
            if (HandManager* hands = player->GetHandManager())
                for (int i = 0; i < hands->GetCivilCardsCount(); ++i)
                    if (CivilCard* card = hands->GetCivilCardOnIndex(i))
                        FindAndSetPositionCivilCard(card->GetCivil(), CivilCard::PositionInGame(c));
            if (PlayerArea* area = player->GetPlayerArea())
                for (const auto& card : area->GetCivilCards())
                    FindAndSetPositionCivilCard(card->GetCivil(), CivilCard::PositionInGame(c + 4));
        }
    if (board) {
        if (Brask::Ptr<CardRow> row = board->GetCardRow())
            for (int i = 0; i < row->GetSlotCount(); ++i) {
                Brask::Ptr<CivilCard> card = row->GetCardBySlotIndex(i);
                if (!card)
                    continue;
                // The slot number picks the section of the row: slots 0 to 4 give 9, slots 5 to 8
                // give 10 and slots 9 to 12 give 11. Slot 6, for example, becomes 10.
                const int p = i <= 4 ? 9 : i <= 8 ? 10 : i <= 12 ? 11 : -1;
                FindAndSetPositionCivilCard(card->GetCivil(), CivilCard::PositionInGame(p));
            }
        if (InvisibleDeck* discard = board->GetCivilDiscard())
            for (const auto& card : discard->GetCards())
                if (auto* civil = dynamic_cast<CivilCard*>(card.get()))
                    FindAndSetPositionCivilCard(civil->GetCivil(), CivilCard::PIG_DISCARDED);
    }
    if (Deck* deck = session ? session->GetActCivilDeck() : nullptr)
        for (const auto& card : deck->GetCards())
            if (auto* civil = dynamic_cast<CivilCard*>(card.get()))
                FindAndSetPositionCivilCard(civil->GetCivil(), CivilCard::PIG_IN_DECK);
    SetPositionFutureCivilDeck();
}

// ---- military view -------------------------------------------------------

void CardListScene::ShowMilitaryCards(int age) {
    // The civil cards, events and tutorial frame share the content area with this grid, so they
    // are taken off first.
    HideCivilCards();
    HideEvents();
    HideTutorialFrame();
    // The earlier ages are loaded too, though one age is shown: SetMilitaryCardsPos marks cards of
    // all ages and can mark only those that have a component.
    for (int a = 0; a <= age && a < 4; ++a)
        LoadMilitaryCards(a);
    SetMilitaryCardsPos();
    militaryShowList.clear();
    std::vector<QOR::Component*> placed;
    for (const auto& card : militaryCards) {
        if (card->GetAge() != age) {
            card->RemoveFromParent();
            continue;
        }
        // ShowEvents turns the leader mark on for the same components. The grid turns it off
        // again, except on events that are already past.
        if (card->HasPositionInGame(MilitaryCard::PIGLeaderMark) && !card->HasPositionInGame(MilitaryCard::PIGEventPast))
            card->SetLeaderMarkShown(false);
        // Needed because ShowEvents may have left this component face down.
        card->SetFacing(QOR::Card::FACE_UP);
        militaryShowList.push_back(card);
        card->SetListMode(true);
        card->SetSmall();
        card->ShowPositionsInGame(false);
        placed.push_back(card.get());
    }
    const int columns = GetCountCardsInRow((int)placed.size());
    const float w = contentArea->GetWidth() - 2 * MARGIN_X;
    PlaceGrid(placed, columns, w / float(columns + 1) / widthOneCard);
    if (!NotesShown())
        for (const auto& card : militaryShowList)
            card->HidePositionInGame();
    ShowTutorialFrame(age);
}

// Military cards can hold several positions at once, so all of them are wiped before each new
// marking; otherwise old places would pile up beside the new ones.
void CardListScene::ClearMilitaryCardsPos() {
    for (const auto& card : militaryCards) {
        // A pact's colours and text must not outlive the pact.
        if (card->HasPositionInGame(MilitaryCard::PIGPact)) {
            card->RemovePactProperties();
            card->SetExtraText(Brask::String());
            card->UpdateText();
        }
        // This must follow the pact test above, which reads the very positions that are wiped
        // here.
        card->ClearPositionsInGame();
        // A war note must not outlive the war.
        card->SetPositionIconAndLabel(nullptr, Brask::String());
    }
}

// Returns the first copy that can still take the position, as judged by the card itself. This is
// how several copies of one definition are spread over different places.
Brask::Ptr<MilitaryCard> CardListScene::FindMilitaryCard(Military* definition, MilitaryCard::PositionInGame p) const {
    for (const auto& card : militaryCards)
        if (definition && card->GetMilitary() == definition && card->IsPosiblePositionInGame(p))
            return card;
    return nullptr;
}

// Adds the position beside those the card already has. Callers use the returned card to put
// further marks on the same copy, and must expect null when no copy fits.
Brask::Ptr<MilitaryCard> CardListScene::FindAndSetPositionMilitaryCard(Military* definition,
                                                                       MilitaryCard::PositionInGame p) {
    Brask::Ptr<MilitaryCard> card = FindMilitaryCard(definition, p);
    if (card)
        card->AddPositionInGame(p);
    return card;
}

// Unlike FindMilitaryCard, this looks for a copy that already has the position, not one that could
// take it.
Brask::Ptr<MilitaryCard> CardListScene::FindMilCardByOnePosInGame(Military* definition,
                                                                  MilitaryCard::PositionInGame p) const {
    for (const auto& card : militaryCards)
        if (definition && card->GetMilitary() == definition && card->HasPositionInGame(p))
            return card;
    return nullptr;
}

Brask::Ptr<MilitaryCard> CardListScene::FindMilCardByPosInGame(
    Military* definition, std::vector<MilitaryCard::PositionInGame>& positions) const {
    for (const auto& card : militaryCards)
        if (definition && card->GetMilitary() == definition && card->HasAllPositionsInGame(positions))
            return card;
    return nullptr;
}

// Built from militaryCards, so it holds every loaded card of the age, whatever militaryShowList
// contains. It also turns taps off and attaches a tooltip to each card it returns.
std::vector<Brask::Ptr<MilitaryCard>> CardListScene::GetMilitaryShowList(int age) {
    std::vector<Brask::Ptr<MilitaryCard>> list;
    QOR::UIManager* ui = QOR::UIManager::GetInstance();
    for (const auto& card : militaryCards) {
        if (card->GetAge() != age)
            continue;
        card->AcceptTap(false);
        if (ui)
            ui->SetTooltip(card->GetTooltip(), card.get(), this, 1000);
        list.push_back(card);
    }
    return list;
}

void CardListScene::RemoveArea(Brask::Ptr<QOR::Area> area) {
    if (area)
        area->RemoveFromParent();
}

void CardListScene::SetMilitaryCardsPos() {
    Player* me = ThisPlayer();
    const int c = ColourOf(me);
    GameSession* session = Session();
    ClearMilitaryCardsPos();
    if (!session)
        return;
    for (const auto& card : session->GetRemovedCards())
        FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGRemovedCard);
    for (const auto& card : session->GetCommonTactics())
        FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGTacticsCommon);
    // Just this player's own hand is marked; the hands of the others are not read here.
    if (me && c > 0)
        if (HandManager* hands = me->GetHandManager())
            for (int i = 0; i < hands->GetMilitaryCardsCount(); ++i)
                if (MilitaryCard* card = hands->GetMilitaryCardOnIndex(i))
                    FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PositionInGame(c));
    // Must come before the loop over the players: it empties the event lists, and
    // SetPlayersEventsPositionInGame then appends to them.
    MarkBoardEvents();
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        const int colour = ColourOf(player.get());
        const auto table = MilitaryCard::PositionInGame(colour > 0 ? colour + 4 : -1);
        SetPlayersEventsPositionInGame(player.get());
        if (PlayerArea* area = player->GetPlayerArea())
            for (const auto& colony : area->GetColonies())
                FindAndSetPositionMilitaryCard(colony->GetMilitary(), table);
        if (PlayerImage* image = player->GetPlayerImage())
            if (ConcludedPact* pact = image->GetOwnedPact())
                if (Brask::Ptr<MilitaryCard> card = FindMilitaryCard(pact->military, MilitaryCard::PIGPact)) {
                    card->SetPactProperties(pact->owner.get(), pact->sideA.get(), pact->sideB.get());
                    // The pact's own text names its two sides (darkened once,
                    // by the card).
                    card->SetExtraText(pact->GetPactDescription());
                    card->AddPositionInGame(MilitaryCard::PIGPact);
                }
        // An exclusive tactic carries two marks on one copy, the exclusive one and the player's
        // table. The player's current tactic is looked up only when there are no exclusive ones,
        // so that it does not claim a further copy.
        const auto exclusive = session->GetExclusiveTactics(player.get());
        for (const auto& tactic : exclusive)
            if (Brask::Ptr<MilitaryCard> card =
                    FindAndSetPositionMilitaryCard(tactic->GetMilitary(), MilitaryCard::PIGTacticsExclusive))
                card->AddPositionInGame(table);
        if (exclusive.empty())
            if (Brask::Ptr<MilitaryCard> tactic = player->GetTactic())
                FindAndSetPositionMilitaryCard(tactic->GetMilitary(), table);
        // The icons are read after both marks are on the card, and the note is set with them in
        // one call, since ClearMilitaryCardsPos resets the two together.
        if (PlayerImage* image = player->GetPlayerImage())
            if (UnresolvedAction* war = image->GetWarDeclaredByMe())
                if (Brask::Ptr<MilitaryCard> card =
                        FindAndSetPositionMilitaryCard(war->GetMilitary(), MilitaryCard::PIGWarDeclared)) {
                    card->AddPositionInGame(table);
                    card->SetPositionIconAndLabel(card->GetPositionIcons(), DeclaredWarNote(*war));
                }
    }
    if (me && c > 0) {
        for (const auto& card : me->GetMyMilitaryDiscard())
            FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGDiscard);
        for (const auto& card : me->GetKalvirandusList())
            FindAndSetPositionMilitaryCard(card->GetMilitary(), MilitaryCard::PIGKnownByLeader);
    }
    // Has to be last: it sorts the lists that MarkBoardEvents and the loop over the players have
    // just filled.
    OrderEvents();
}

} // namespace VURN
