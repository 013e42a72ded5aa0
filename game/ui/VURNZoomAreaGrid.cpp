// The zoom area's grid: how each view lays its cards out, the tactic
// section of the army view with its arrows, and the leader card shown
// tucked under a tactic or a wonder.
#include "VURNZoomArea.h"

#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace VURN {

namespace {

const char* const kPeloRuvo = "PELO_RUVO";

// Without a game the ratio is 1.0, so each test against 0.89 in this file falls on the side that
// makes no narrowing.
float ScreenRatio() {
    Game* game = GetVURNGame();
    return game ? game->GetScreenRatio() : 1.0f;
}

// The class check comes before the static_cast, and null or another class gives null, so callers
// can test the result instead of checking the type first.
MilitaryCard* AsMilitary(QOR::Component* c) {
    return c && c->Is(MilitaryCard::ClassName()) ? static_cast<MilitaryCard*>(c) : nullptr;
}

CivilCard* AsCivil(QOR::Component* c) {
    return c && c->Is(CivilCard::ClassName()) ? static_cast<CivilCard*>(c) : nullptr;
}

bool IsTacticCard(QOR::Component* c) {
    MilitaryCard* card = AsMilitary(c);
    return card && card->GetMilitary() && card->GetMilitary()->IsTactic();
}

// The mark of a tactic that the leader PELO_RUVO improved; his card is shown
// tucked under it.
bool HasLeaderMark(MilitaryCard* card) { return card && card->IsImproved(); }

} // namespace

// Depends on viewType as well as the screen: below a ratio of 0.89 the army view gives up 180
// units more than the others. The view therefore has to be set before anything is placed.
float ZoomArea::GridWidth() const {
    float width = GetWidth() - avatarColumnWidth;
    if (ScreenRatio() < 0.89f && viewType == VTArmy)
        width -= 180;
    return width;
}

// The pitch goes in as the cell width and may come out smaller. Half of the width saved over all
// columns is returned, which keeps the packed grid centred. If the limit were 1.5, a scaled width
// of 100, a pitch of 200 and 3 columns would give a pitch of 150 and a padding of 75. The
// component's current scale is read, so it must be set first.
float ZoomArea::CalculatePadding(QOR::Component* c, float& pitch) const {
    const float scaled = c->GetWidth() * c->GetScaleX();
    if (pitch > MAX_CARD_SPACING * scaled && viewType != VTArmy) {
        const float cell = pitch;
        pitch = MAX_CARD_SPACING * scaled;
        return (cell - pitch) * float(columns) / 2;
    }
    return 0;
}

// Moves a component into this area and fits it to a cell of the current grid. The columns and rows
// fields must already describe that grid; column and row may be fractional, and f multiplies the
// height a card may take. A component without a size is still attached, but keeps its scale and
// position.
void ZoomArea::PlaceToGrid(QOR::Component* c, float column, float row, float f) {
    if (!c)
        return;
    // Holds a reference across the removal, since the old parent's reference could be the last
    // one.
    Brask::Ptr<QOR::Component> keep(c);
    c->RemoveFromParent();
    Add(keep);
    c->SetPivot(0.5f, 0.5f);
    const float w = c->GetWidth();
    const float h = c->GetHeight();
    if (w <= 0 || h <= 0)
        return;
    const float W = GridWidth();
    const float T = GetCardsYmax();
    const float H = GetHeight() - 200 - T;
    const float cellW = W / float(std::max(columns, 1));

    GameSession* session = GetVURNGameSession();
    Player* zoomed = player.get();
    Brask::Ptr<MilitaryCard> own = session && zoomed ? session->GetPlayerTactic(zoomed) : nullptr;
    // Two placements exist: separate cells, or rows that overlap. Three or more rows overlap,
    // except for tactics other than the player's own exclusive one. That one stands among the
    // units and follows their rule; the leader card follows it too when the exclusive tactic
    // carries his mark.
    bool ruleA = rows < 3;
    if (IsTacticCard(c) && (c != own.get() || (session && session->IsTacticCommon(own.get()))))
        ruleA = true;
    if (CivilCard* civil = AsCivil(c)) {
        if (civil->GetIdentifier() == kPeloRuvo) {
            Brask::Ptr<MilitaryCard> exclusive = session ? session->GetCurrentExclusiveTactic(zoomed) : nullptr;
            if (!HasLeaderMark(exclusive.get()))
                ruleA = true;
        }
    }

    float s, x, y;
    // The scale goes on the component before the padding is asked for, because CalculatePadding
    // measures the scaled width.
    auto pitchAndPadding = [&](float scale, float& pitch) {
        c->SetScaleXY(scale, scale);
        pitch = cellW;
        return CalculatePadding(c, pitch);
    };
    // Separate cells, at most 0.8 of the band high so that a single row does not fill it. With H =
    // 1000 and two rows, cellH is 500 and a card that is no wonder gets y = 950 in row 0 and 450
    // in row 1. The smaller of the width and height limits sets the scale.
    if (ruleA) {
        const float cellH = std::min(H / float(std::max(rows, 1)), 0.8f * H);
        s = std::min(0.96f * cellW / w, (f * cellH - 0.04f * cellW) / h);
        float pitch;
        const float padding = pitchAndPadding(s, pitch);
        x = (column + 0.5f) * pitch + padding;
        const bool wonder = AsCivil(c) && AsCivil(c)->GetCivil() && AsCivil(c)->GetCivil()->IsWonder();
        y = H - (row + 0.5f) * cellH + (wonder ? 100.0f : 200.0f);
    } else {
        // Overlapping rows: the band is cut into 2 * rows + 1 halves, a card may be three halves
        // high and rows are two halves apart. With H = 700 and three rows, half is 100, so cards
        // of up to 300 stand at y = 730, 530 and 330 and overlap by 100. Cards also shift sideways
        // by 10 per row, which staggers the stack.
        const float half = H / float(2 * rows + 1);
        s = std::min(3 * half * f / h, 0.96f * cellW / w);
        float pitch;
        const float padding = pitchAndPadding(s, pitch);
        const bool unit = AsCivil(c) && AsCivil(c)->GetCivil() && AsCivil(c)->GetCivil()->IsUnit();
        const float k = unit ? 0.7f : 0.5f;
        const float d = c->Is(MyCard::ClassName()) ? 10.0f : 0.0f;
        x = (column + k) * pitch + padding - (row - 1) * d;
        y = H - (2 * row + 1) * half + 130;
    }
    c->SetScaleXY(s, s);
    c->SetPosition(x, y);
    // A last limit on height, independent of the grid. The pivot is the centre, so shrinking here
    // leaves the card centred on the position just set.
    const float cap = 0.6f * GetHeight() * GameUIScaling();
    if (h * s > cap)
        c->SetScaleXY(cap / h, cap / h);
}

// There is one such card for the whole area: a second call with the same identifier moves it, and
// another identifier replaces it. If the civil cannot be found, the present card stays untouched.
// Callers place it before the card that covers it, because PlaceToGrid adds each component anew
// and so decides their order among the children.
void ZoomArea::PlaceCardStickedUnder(bool animate, float column, float row, const Brask::String& identifier, bool big,
                                     float scale) {
    bool fresh = false;
    if (cardStickedUnder && cardStickedUnder->GetIdentifier() == identifier) {
        if (animate)
            cardStickedUnder->BeginAnimation();
    } else {
        DataLoader* loader = DataLoader::GetInstance();
        Civil* civil = loader ? loader->TouchCertainCivil(identifier) : nullptr;
        if (!civil)
            return;
        if (cardStickedUnder)
            cardStickedUnder->RemoveFromParent();
        cardStickedUnder = new CivilCard(civil);
        // A new card starts edge-on and transparent, and its animation begins only after it has
        // been placed, so it turns up on the spot. A card kept from before begins its animation
        // ahead of the move and slides instead.
        cardStickedUnder->SetAngleXY(float(M_PI / 2), 0);
        cardStickedUnder->SetAlpha(0);
        fresh = true;
    }
    if (big)
        cardStickedUnder->SetBig();
    else
        cardStickedUnder->SetSmall();
    cardStickedUnder->SetFacing(QOR::Card::FACE_UP);
    PlaceToGrid(cardStickedUnder.get(), column, row, scale);
    if (animate && fresh)
        cardStickedUnder->BeginAnimation();
    cardStickedUnder->SetVisible(true);
    cardStickedUnder->SetAngleXY(0, 0);
    cardStickedUnder->SetAlpha(255);
}

// The choice follows the leader of the tactic's exclusive owner, not the mark on the card. Without
// a session or an owner the plain arrow is used.
void ZoomArea::SetTacticArrowTexture(QOR::Area* arrow, MilitaryCard* tactic) {
    if (!arrow)
        return;
    GameSession* session = GetVURNGameSession();
    Player* holder = session ? session->GetExclusiveTacticOwner(tactic) : nullptr;
    const bool pelo = holder && holder->GetPlayerImage()->HasALeader(kPeloRuvo);
    arrow->SetTexture(pelo ? "GameScene/arrowX.png" : "GameScene/arrow.png");
}

// The arrows form a pool that grows on demand and is reused by later layouts: index 2 on an empty
// pool creates three. New ones are hidden, so the caller has to show the arrow it asked for. The
// vector keeps ownership; a negative index gives null.
QOR::Area* ZoomArea::GetEnemyTacticArrow(int index) {
    if (index < 0)
        return nullptr;
    while ((int)enemyTacticArrows.size() <= index) {
        Brask::Ptr<QOR::Area> arrow(new QOR::Area("GameScene/arrow.png", BgImage));
        arrow->SetSize(44, 64);
        arrow->SetAngle(float(M_PI / 2));
        Add(Brask::Ptr<QOR::Component>(arrow.get()));
        arrow->SetVisible(false);
        enemyTacticArrows.push_back(arrow);
    }
    return enemyTacticArrows[(size_t)index].get();
}

// ---- arranging ------------------------------------------------------------------------

void ZoomArea::ArrangeZoomArea(bool animate) {
    // Everything a layout may add is hidden or dropped first, and each layout shows again just
    // what it needs. This also runs ahead of the early return, so an emptied view keeps no arrows
    // or frame.
    if (cardStickedUnder)
        cardStickedUnder->SetVisible(false);
    tacticsFrame->SetVisible(false);
    ownTacticArrow->SetVisible(false);
    ClearUnusedTacticTokens();
    for (auto& arrow : enemyTacticArrows)
        arrow->SetVisible(false);
    if (cards.empty() && !tokenBanks)
        return;
    // Animations begin before the layout and are committed after it, so the changes made in
    // between become one movement of 0.4. The tokens on a card have their own begin and commit,
    // which must stay paired with the card's.
    if (animate) {
        for (auto& card : cards) {
            if (!card)
                continue;
            card->BeginAnimation();
            card->BeginAnimationYellowTokens();
            card->BeginAnimationBlueTokens();
            card->SetYellowTokensInheritLayer();
            card->SetBlueTokensInheritLayer();
        }
        if (tokenBanks) {
            tokenBanks->clearAnimations();
            tokenBanks->BeginAnimation();
        }
    }
    if (tokenBanks) {
        tokenBanks->ChangeTokensVisualMode(true);
        Brask::Ptr<GameScene> scene = GetSessionScene();
        const float s = scene ? scene->GetTokenBankUIScaling() : 1.0f;
        // The scale has to be set before the position below, which subtracts the scaled height.
        tokenBanks->SetScaleXY(s, s);
        tokenBanks->SetDrawLayer(LAYER_INHERIT);
        tokenBanks->SetAnimLayer(LAYER_INHERIT);
        if (tokenBanks->GetParent() != this)
            Add(Brask::Ptr<QOR::Component>(tokenBanks.get()));
        tokenBanks->SetPosition(ScreenRatio() < 0.89f ? 20.0f : 75.0f,
                                GetHeight() - tokenBanks->GetHeight() * tokenBanks->GetScaleY());
    }
    switch (viewType) {
    case VTArmy: LayoutArmy(); break;
    case VTBuildings: LayoutBuildings(); break;
    case VTSpecTechs: LayoutSpecTechs(); break;
    case VTWonders: LayoutWonders(); break;
    case VTColonies:
    case VTPacts: LayoutRows(); break;
    default: break;
    }
    if (animate) {
        if (cardStickedUnder)
            cardStickedUnder->CommitAnimation(0.4f, Brask::ANIM_EASE_LINEAR);
        for (auto& card : cards) {
            if (!card)
                continue;
            card->CommitAnimation(0.4f, Brask::ANIM_EASE_LINEAR);
            card->CommitAnimationYellowTokens(0.4f, Brask::ANIM_EASE_LINEAR);
            card->CommitAnimationBlueTokens(0.4f, Brask::ANIM_EASE_LINEAR);
        }
        if (tokenBanks)
            tokenBanks->CommitAnimation(0.4f, Brask::ANIM_EASE_LINEAR);
    }
}

// Column 1.45 lies just before column 2, where LayoutArmy puts the player's exclusive tactic.
// PlaceToGrid also fits the arrow to a cell, so its scale is put back to 1 afterwards.
void ZoomArea::ShowOwnTacticArrow(MilitaryCard* own) {
    ownTacticArrow->SetVisible(true);
    PlaceToGrid(ownTacticArrow.get(), 1.45f, 0, 1);
    ownTacticArrow->SetScaleXY(1, 1);
    SetTacticArrowTexture(ownTacticArrow.get(), own);
}

// Works in two passes over the same columns and rows fields: first the tactic section in columns 0
// and 1, with a row count of its own, then the units from column 2 on, with one row per age.
void ZoomArea::LayoutArmy() {
    GameSession* session = GetVURNGameSession();
    Player* zoomed = player.get();
    Brask::Ptr<MilitaryCard> own = session && zoomed ? session->GetPlayerTactic(zoomed) : nullptr;
    // Cells by age and unit type (0 infantry .. 3 air force).
    std::array<std::array<MyCard*, 4>, 4> cell{};
    std::set<int> ages;
    // Type 3 counts as present from the start, since the player's exclusive tactic is stored in
    // that column, at age 0.
    std::set<int> unitColumns{3};
    std::vector<MilitaryCard*> common, enemies;
    bool ownCommon = false;
    bool anyTactic = false;
    for (auto& card : cards) {
        if (CivilCard* civil = AsCivil(card.get())) {
            const Civil* def = civil->GetCivil();
            if (!def || !def->IsUnit() || def->GetAge() < 0 || def->GetAge() > 3)
                continue;
            const int type = def->GetTechType() - Civil::TT_INFANTRY;
            cell[(size_t)def->GetAge()][(size_t)type] = civil;
            ages.insert(def->GetAge());
            unitColumns.insert(type);
        } else if (IsTacticCard(card.get())) {
            MilitaryCard* tactic = AsMilitary(card.get());
            anyTactic = true;
            if (session && session->IsTacticExclusive(tactic)) {
                if (tactic == own.get()) {
                    cell[0][3] = tactic;
                    ages.insert(0);
                } else {
                    enemies.push_back(tactic);
                }
            } else if (session && session->IsTacticCommon(tactic)) {
                if (tactic == own.get())
                    ownCommon = true;
                else if (HasLeaderMark(tactic))
                    common.insert(common.begin(), tactic);
                else
                    common.push_back(tactic);
            }
        }
    }
    if (ages.empty() && common.empty() && enemies.empty())
        return;
    // The two extra columns belong to the tactic section. Units of types 0 and 1 give the set 0,
    // 1, 3 and so five columns.
    columns = (int)unitColumns.size() + 2;
    if (anyTactic) {
        const int n = (int)common.size();
        // When the player's own tactic is common, it is shown large beside the first two others,
        // and the rest follow three to a row from row 2: n = 5 needs 3 rows, n = 6 needs 4.
        // Otherwise they go two to a row. The one row added below is for the enemies' exclusive
        // tactics.
        const int R = ownCommon ? (n + 6) / 3 : (n + 1) / 2;
        rows = std::max(R, 2) + 1;
        const float W = GridWidth();
        const float T = GetCardsYmax();
        const float Hz = GetHeight();
        tacticsFrame->SetVisible(true);
        // The frame spans all rows but the enemies' one. With Hz - T = 900 and three rows it
        // starts at 320 and is 570 high. The title and help button are placed from its new size,
        // so they come after it.
        tacticsFrame->SetPosition(25, (Hz - T) / float(rows) + 20);
        tacticsFrame->SetSize(2 * W / float(columns) - 50, (Hz - T) * float(rows - 1) / float(rows) - 30);
        title->CenterX();
        helpButton->SetPosition(tacticsFrame->GetWidth() - helpButton->GetScaledWidth(), helpButton->GetY());
        if (own)
            own->SetBig();
        if (ownCommon && own) {
            if (HasLeaderMark(own.get()))
                PlaceCardStickedUnder(true, 0.9f, 0.38f, kPeloRuvo, true, 2);
            PlaceToGrid(own.get(), 0.9f, 0.66f, 2);
        }
        for (int j = 0; j < n; ++j) {
            MilitaryCard* tactic = common[(size_t)j];
            tactic->SetSmall();
            float c, r;
            if (ownCommon) {
                // Half-column steps fit three cards into the two columns: j = 2, 3, 4 land in row
                // 2 at columns 0, 0.5 and 1, and j = 5 starts row 3.
                c = j <= 1 ? 0.0f : float((j - 2) % 3) * 0.5f;
                r = j <= 1 ? float(j) : float((j - 2) / 3 + 2);
            } else {
                c = float(j % 2);
                r = float(j / 2);
            }
            if (HasLeaderMark(tactic)) {
                PlaceCardStickedUnder(true, c, r, kPeloRuvo, false, 1);
                PlaceToGrid(tactic, c, r + 0.16f, 1);
            } else {
                PlaceToGrid(tactic, c, r, 1);
            }
        }
        const int m = (int)enemies.size();
        for (int j = 0; j < m; ++j) {
            MilitaryCard* tactic = enemies[(size_t)j];
            tactic->SetSmall();
            // Spreads the enemies' tactics evenly from column 0 to column 1: three stand at 0, 0.5
            // and 1, a single one at 0.
            const float c = m >= 2 ? float(j) / float(m - 1) : 0.0f;
            const bool marked = HasLeaderMark(tactic);
            if (marked)
                PlaceCardStickedUnder(true, c, float(rows) - 0.35f - 0.16f, kPeloRuvo, false, 0.95f);
            PlaceToGrid(tactic, c, float(rows) - 0.35f, 0.95f);
            QOR::Area* arrow = GetEnemyTacticArrow(j);
            arrow->SetVisible(true);
            PlaceToGrid(arrow, c, float(rows) - 0.85f - (marked ? 0.16f : 0.0f), 1);
            arrow->SetScaleXY(1, 1);
            SetTacticArrowTexture(arrow, tactic);
        }
    }
    // From here on rows describes the unit grid. The tactic section above must be finished by now,
    // as PlaceToGrid would put its cards by the wrong row count.
    rows = std::max((int)ages.size(), 1);
    if (own && !ownCommon && session && session->IsTacticExclusive(own.get()))
        ShowOwnTacticArrow(own.get());
    int r = 0;
    for (int age = 0; age < 4; ++age) {
        int column = 2;
        bool placed = false;
        // Types run from 3 down to 0, and a type absent from the whole view takes no column: with
        // 0, 1 and 3 present they get columns 4, 3 and 2. An empty cell still advances the column,
        // while an age without cards takes no row.
        for (int type = 3; type >= 0; --type) {
            if (!unitColumns.count(type))
                continue;
            if (MyCard* card = cell[(size_t)age][(size_t)type]) {
                if (card == own.get() && HasLeaderMark(own.get()))
                    PlaceCardStickedUnder(true, float(column), float(r) - 0.16f, kPeloRuvo, true, 1);
                PlaceToGrid(card, float(column), float(r), 1);
                placed = true;
            }
            ++column;
        }
        if (placed)
            ++r;
    }
    // Rebuilds the list that ArrangeZoomArea cleared, with the token of each playing seat that has
    // no tactic.
    if (session) {
        std::vector<Brask::Ptr<Player>> playing;
        session->GetPlayingPlayers(playing);
        for (const Brask::Ptr<Player>& seat : playing)
            if (!seat->GetPlayerImage()->tactic)
                AddUnusedTacticToken(seat->GetTacticToken());
    }
}

void ZoomArea::LayoutBuildings() {
    PlayerArea* tableau = player ? player->GetPlayerArea() : nullptr;
    // Columns: farm 0, mine 1, lab 2, temple 3, then the other urban types
    // in the tableau's order.
    std::map<int, int> columnOfType{{Civil::TT_FARM, 0}, {Civil::TT_MINE, 1}, {Civil::TT_LAB, 2}, {Civil::TT_TEMPLE, 3}};
    int next = 4;
    if (tableau)
        for (int32_t type : tableau->GetBuildingTypes())
            if (!columnOfType.count(type) && next <= 6)
                columnOfType[type] = next++;
    // Types the tableau did not name take the columns left over. The limit of 6 on next keeps each
    // index inside the seven columns of the cell array; a type left without a column is not
    // placed.
    for (int type = Civil::TT_LIBRARY; type <= Civil::TT_ARENA; ++type)
        if (!columnOfType.count(type) && next <= 6)
            columnOfType[type] = next++;
    std::array<std::array<MyCard*, 7>, 4> cell{};
    std::set<int> ages, used;
    for (auto& card : cards) {
        CivilCard* civil = AsCivil(card.get());
        const Civil* def = civil ? civil->GetCivil() : nullptr;
        if (!def || !(def->IsProdBuilding() || def->IsUrbanBuilding()) || def->GetAge() < 0 || def->GetAge() > 3)
            continue;
        auto column = columnOfType.find(def->GetTechType());
        if (column == columnOfType.end())
            continue;
        cell[(size_t)def->GetAge()][(size_t)column->second] = civil;
        ages.insert(def->GetAge());
        used.insert(column->second);
    }
    columns = std::max((int)used.size(), 1);
    rows = std::max((int)ages.size(), 1);
    int r = 0;
    for (int age = 0; age < 4; ++age) {
        if (!ages.count(age))
            continue;
        // Columns and ages are closed up: with columns 0, 1 and 3 in use, column 3 is drawn at x =
        // 2. An empty cell in a used column keeps its gap, so types stay aligned across ages.
        int x = 0;
        for (int column = 0; column <= 6; ++column) {
            if (!used.count(column))
                continue;
            if (MyCard* card = cell[(size_t)age][(size_t)column])
                PlaceToGrid(card, float(x), float(r), 1);
            ++x;
        }
        ++r;
    }
}

void ZoomArea::LayoutSpecTechs() {
    // Slots by special technology type; the government takes the fifth.
    std::array<MyCard*, 5> slot{};
    int count = 0;
    for (auto& card : cards) {
        CivilCard* civil = AsCivil(card.get());
        if (!civil || !civil->GetCivil())
            continue;
        ++count;
        const int type = civil->GetCivil()->GetSpecTechType();
        slot[(size_t)(type >= 0 && type < 4 ? type : 4)] = civil;
    }
    columns = std::max(count, 1);
    rows = 1;
    int k = 0;
    // Slots 2 and 3 swap places in the display order. Empty slots are skipped without using up a
    // column.
    for (int index : {0, 1, 3, 2, 4})
        if (slot[(size_t)index])
            PlaceToGrid(slot[(size_t)index], float(k++), 0.18f, 1);
}

void ZoomArea::LayoutWonders() {
    columns = std::max((int)cards.size(), 1);
    rows = 1;
    // The wonder is recognised by its definition pointer, and the extra card is placed just before
    // it so that the wonder is added later.
    const Civil* pandro = player ? player->GetPlayerImage()->pandroizedWonder : nullptr;
    for (size_t k = 0; k < cards.size(); ++k) {
        CivilCard* civil = AsCivil(cards[k].get());
        if (civil && pandro && civil->GetCivil() == pandro)
            PlaceCardStickedUnder(true, float(k), 0, "PANDRO", true, 1);
        PlaceToGrid(cards[k].get(), float(k), 0, 1);
    }
}

void ZoomArea::LayoutRows() {
    const float ratio = ScreenRatio();
    int perRow = 5;
    if (ratio < 0.89f)
        perRow = Brask::Utils::IsUltraWideScreen() ? 7 : 6;
    const int n = (int)cards.size();
    float row;
    if (n <= perRow) {
        columns = std::max(n, 1);
        rows = 1;
        row = 0.18f;
    } else {
        columns = perRow;
        rows = n / perRow + 1;
        // Cards fill the grid from the highest row number down to 0. Twelve cards at five per row
        // give three rows: the first five in row 2, the next five in row 1 and the last two in row
        // 0.
        row = float(n / perRow);
    }
    int column = 0;
    for (auto& card : cards) {
        PlaceToGrid(card.get(), float(column), row, 1);
        if (++column == perRow) {
            column = 0;
            row -= 1;
        }
    }
}

} // namespace VURN
