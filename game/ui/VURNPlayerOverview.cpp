/*
 * Draws one player's summary as a row of blocks: pacts, hand cards, actions, faces with workers
 * and colonies, wonders and ratings. The Create methods build their blocks detached, each with the
 * width its content needs. UpdateData then takes a common width per column, widens the blocks to
 * it and lines them up with dividers. It makes the cards and ratings itself, but the other blocks
 * must have been created before, or their columns stay empty.
 */
#include "VURNPlayerOverview.h"

#include "BraskTexture.h"
#include "VURNAreaDecorator.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

const char* const PlayerOverview::CLASS_NAME = "PlayerOverview";

namespace {

constexpr float kRowHeight = 150;
constexpr const char* kDigits = "Cards/img/big_";

using CPtr = Brask::Ptr<QOR::Component>;

bool SkipsIfaceUpdates() {
    GameSession* session = GetVURNGameSession();
    return session && session->ShouldSkipIfaceUpdates();
}

// Without a session the age is 0, which CreateCards treats as the first age.
int CurrentAge() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetCurrentAge() : 0;
}

float Width(const QOR::Area* block) { return block ? block->GetWidth() : 0.0f; }

Brask::Ptr<QOR::Area> Faces(int count, AreaDecorator::TokenType type) {
    return AreaDecorator::MakeActionsArea(count, type, true, false, 1, 0, 0.5f);
}

// Right-aligned in a block of `width`, left to right, each next one 20
// less than the previous scaled width further right.
void AddRightAligned(QOR::Area& block, const std::vector<QOR::Area*>& row, float width, float y) {
    // Widths of 100, 60 and 40 overlap by 20 twice and take 160. In a block of 300 they start at
    // 140, 220 and 260, and the last one ends at 300.
    float total = 0;
    for (QOR::Area* a : row)
        total += a->GetScaledWidth();
    // The empty row needs its own case: size() is unsigned, and 0 - 1 would wrap to a huge number.
    total -= 20.0f * (float)(row.empty() ? 0 : row.size() - 1);
    float x = width - total;
    for (QOR::Area* a : row) {
        block.Add(CPtr(a), x, y);
        x += a->GetScaledWidth() - 20;
    }
}

} // namespace

// The player is not used here; the content comes with the Create methods and UpdateData. The width
// of 850 holds until UpdateData sets the real one.
PlayerOverview::PlayerOverview(Player*) : QOR::Area(QOR::Area::BgNone) { SetSize(850, kRowHeight); }

PlayerOverview::~PlayerOverview() = default;

bool PlayerOverview::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Area::Is(className);
}

// Takes the old block out of the row and leaves the new one without a parent, so a rebuilt block
// is not shown until it is added somewhere. The pointer is never null afterwards.
void PlayerOverview::Renew(Brask::Ptr<QOR::Area>& block, float width, float height) {
    if (block)
        block->RemoveFromParent();
    block = new QOR::Area(QOR::Area::BgNone);
    block->SetSize(width, height);
}

// Without colonies the block stays empty with width 0, which CreateSmiles can add to its sums as
// it is.
void PlayerOverview::CreateColonies(Player* player) {
    Renew(colonies, 0, 80);
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    const int count = image ? (int)image->colonies.size() : 0;
    if (count < 1)
        return;
    Brask::Ptr<QOR::Area> picture(new QOR::Area("Remainders/colonization.png", QOR::Area::BgImage));
    // Height over width; it stays 1, a square picture, when the texture or its width is missing.
    float aspect = 1;
    if (Brask::Texture* t = picture->GetTexture(); t && t->getVirtualWidth() > 0)
        aspect = (float)t->getVirtualHeight() / (float)t->getVirtualWidth();
    picture->SetSize(80, 80 * aspect);
    AreaDecorator::SetNumber(count, picture.get(), 40, picture->GetHeight() / 2, kDigits, 0.35f, false, false);
    picture->SetPivot(0.5f, 0.5f);
    colonies->SetWidth(80);
    colonies->Add(CPtr(picture.get()), 35, 40);
}

// Colonies come first because their block becomes part of this one and its width counts in the
// lower line.
void PlayerOverview::CreateSmiles(Player* player) {
    CreateColonies(player);
    Renew(smiles, 0, kRowHeight);
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    const float t = Width(colonies.get());
    const int happy = image->happyFaces;
    const int needed = image->GetSmilesNeededByPopulation();
    const int free = image->freeWorkers;
    int covered = 0, uncovered = 0;
    // Free workers cover missing faces as far as they go. With 5 needed, 2 happy and 2 free
    // workers, 3 are missing: 2 are covered and 1 is not. With enough happy faces both counts stay
    // 0.
    if (needed > happy) {
        const int missing = needed - happy;
        covered = std::min(free, missing);
        uncovered = missing - covered;
    }
    // Left to right: happy, discontent, unhappy; scaled by the height of the
    // last one made in the order discontent, unhappy, happy.
    Brask::Ptr<QOR::Area> discontent = covered >= 1 ? Faces(covered, AreaDecorator::TT_DISCONTENT_FACES) : nullptr;
    Brask::Ptr<QOR::Area> unhappy = uncovered >= 1 ? Faces(uncovered, AreaDecorator::TT_BAD_FACES) : nullptr;
    Brask::Ptr<QOR::Area> happyRow = happy >= 1 ? Faces(happy, AreaDecorator::TT_FACES) : nullptr;
    QOR::Area* last = happyRow ? happyRow.get() : unhappy ? unhappy.get() : discontent.get();
    std::vector<QOR::Area*> faces;
    for (QOR::Area* a : {happyRow.get(), discontent.get(), unhappy.get()})
        if (a) {
            // last is null only if all three rows are, and then the loop never gets here.
            const float s = 40.0f / last->GetHeight();
            a->SetScaleXY(s, s);
            faces.push_back(a);
        }
    std::vector<QOR::Area*> workers;
    // The free workers are split in two rows: with 4 free and 2 covering, 2 appear as plain tokens
    // and 2 as tinted ones.
    Brask::Ptr<QOR::Area> idle = free > covered ? Faces(free - covered, AreaDecorator::TT_YELLOW_TOKENS) : nullptr;
    Brask::Ptr<QOR::Area> covering = covered >= 1 ? Faces(covered, AreaDecorator::TT_YELLOW_DETAIL_TINTED) : nullptr;
    for (QOR::Area* a : {idle.get(), covering.get()})
        if (a) {
            // Unlike the faces, each of these rows is scaled by its own height.
            const float s = 40.0f / a->GetHeight();
            a->SetScaleXY(s, s);
            workers.push_back(a);
        }
    float J = 0;
    for (QOR::Area* a : faces)
        J += a->GetScaledWidth();
    J -= 20.0f * (float)(faces.empty() ? 0 : faces.size() - 1);
    float GI = 0;
    for (QOR::Area* a : workers)
        GI += a->GetScaledWidth();
    // The block is as wide as the wider of its two lines: the faces above, colonies and workers
    // below. The overlap of 20 between two worker rows is not taken off here, so it remains as
    // space beside the colonies.
    const float width = std::max(J, t + GI);
    smiles->SetWidth(width);
    AddRightAligned(*smiles, faces, width, 30);
    AddRightAligned(*smiles, workers, width, 100);
    smiles->Add(CPtr(colonies.get()), 0, 80);
    smiles->SetPivot(0, 0);
}

void PlayerOverview::CreateActions(Player* player) {
    Renew(actions, 0, kRowHeight);
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    Brask::Ptr<QOR::Area> civil = AreaDecorator::MakeActionsArea(image->GetCivilActionsTotal(),
                                                                 AreaDecorator::TT_CIVIL_ACTIONS, true, true, 1, 0, 0.45f);
    Brask::Ptr<QOR::Area> military = AreaDecorator::MakeActionsArea(
        image->GetMilitaryActionsTotal(), AreaDecorator::TT_MILITARY_ACTIONS, true, true, 1, 0, 0.45f);
    // Leaves the fresh block empty with width 0; the height is tested because the scale divides by
    // it.
    if (!civil || !military || civil->GetHeight() <= 0)
        return;
    const float s = 40.0f / civil->GetHeight();
    civil->SetScaleXY(s, s);
    military->SetScaleXY(s, s);
    // Both rows end at the right edge, and the wider one keeps 10 free at its left. Scaled widths
    // of 120 and 80 give a block of 130, with the rows at 10 and 50.
    const float width = std::max(civil->GetScaledWidth(), military->GetScaledWidth()) + 10;
    actions->SetWidth(width);
    actions->Add(CPtr(civil.get()), width - civil->GetScaledWidth(), 40);
    actions->Add(CPtr(military.get()), width - military->GetScaledWidth(), 90);
    actions->SetPivot(0, 0);
}

void PlayerOverview::CreateWonders(Player* player) {
    Renew(wonders, 0, kRowHeight);
    PlayerArea* area = player ? player->GetPlayerArea() : nullptr;
    if (!area)
        return;
    // The unfinished wonder, if there is one, comes after the finished ones.
    std::vector<Brask::Ptr<CivilCard>> list = area->GetFinishedWonders();
    if (Brask::Ptr<CivilCard> building = area->GetUnfinishedWonder())
        list.push_back(building);
    // Null entries go before counting, as both the step and the positions depend on the number of
    // wonders.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (list.empty())
        return;
    // Up to three wonders stand 120 apart, the width of a picture. From four on they share 430 and
    // overlap: 4 give a step of 107.5, 5 give 86.
    const float step = std::min(430.0f / (float)list.size(), 120.0f);
    for (size_t i = 0; i < list.size(); ++i) {
        Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
        picture->UpdateImagesByCard(list[i].get());
        if (picture->GetWidth() > 0) {
            const float s = 120.0f / picture->GetWidth();
            picture->SetScaleXY(s, s);
        }
        picture->SetPivot(0.5f, 0.5f);
        wonders->Add(CPtr(picture.get()), 50 + (float)i * step, kRowHeight / 2);
    }
    wonders->SetWidth(step * (float)list.size());
}

// Counts cards of the current age and the one before, civil above military. Cards of other ages
// are not shown.
void PlayerOverview::CreateCards(Player* player, float width) {
    Renew(cards, width, kRowHeight);
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    const int a = CurrentAge();
    int civilNow = 0, civilBefore = 0, militaryNow = 0, militaryBefore = 0;
    for (const Brask::Ptr<CivInHand>& entry : image->civilHand)
        if (entry->civil) {
            civilNow += entry->civil->GetAge() == a;
            civilBefore += entry->civil->GetAge() == a - 1;
        }
    for (const MilInHand& entry : image->militaryHand)
        if (entry.military) {
            militaryNow += entry.military->GetAge() == a;
            militaryBefore += entry.military->GetAge() == a - 1;
        }
    // In a column wider than 50 the left place belongs to the previous age and the current one
    // moves to 60; in a narrower one it starts at 0.
    const float nowX = width > 50 ? 60.0f : 0.0f;
    // A count of 0 or an unset path draws nothing, so the age cases below just leave out the paths
    // that do not apply.
    auto place = [&](const Brask::String& path, int count, float x, float y) {
        if (count < 1 || path.isEmpty())
            return;
        Brask::Ptr<QOR::Area> picture(new QOR::Area(path.c_str(), QOR::Area::BgImage));
        picture->SetSize(50, 50);
        AreaDecorator::SetNumber(count, picture.get(), 10, 10, kDigits, 0.35f, false, false);
        cards->Add(CPtr(picture.get()), x, y);
    };
    Brask::String civilBeforePath, civilNowPath, militaryBeforePath, militaryNowPath;
    // Age 0 has a picture for current civil cards alone, and age 1 has none for earlier military
    // cards. From age 2 on the names are formed from the number: age 3 uses age2_small and
    // age3_small.
    if (a == 0) {
        civilNowPath = "Cards/images/ageA.png";
    } else if (a == 1) {
        civilBeforePath = "Cards/images/ageA_small.png";
        civilNowPath = "Cards/images/age1_small.png";
        militaryNowPath = "Cards/images/ageMil1_small.png";
    } else {
        civilBeforePath = Brask::String::Format("Cards/images/age%d_small.png", a - 1);
        civilNowPath = Brask::String::Format("Cards/images/age%d_small.png", a);
        militaryBeforePath = Brask::String::Format("Cards/images/ageMil%d_small.png", a - 1);
        militaryNowPath = Brask::String::Format("Cards/images/ageMil%d_small.png", a);
    }
    place(civilBeforePath, civilBefore, 0, 30);
    place(civilNowPath, civilNow, nowX, 30);
    place(militaryBeforePath, militaryBefore, 0, 100);
    place(militaryNowPath, militaryNow, nowX, 100);
}

// Returns the same mark for a pact as long as its entry is in the cache. Must be given a pact, as
// it is used without a null test.
Brask::Ptr<QOR::Area> PlayerOverview::PactMark(const Brask::Ptr<ConcludedPact>& pact) {
    auto it = pactMarks.find(pact.get());
    if (it != pactMarks.end())
        return it->second.mark;
    Brask::Ptr<QOR::Area> mark = pact->ShowPactAsSignet();
    if (mark)
        ++pactMarksDrawn;
    // A null mark is stored too, so a pact that yields none is not asked again; the counter above
    // covers real marks only.
    pactMarks[pact.get()] = CachedMark{pact, mark};
    return mark;
}

// Without a player the list is empty, which also empties the cache.
void PlayerOverview::CreatePactsAndAggressions(Player* player) {
    Renew(pacts, 0, kRowHeight);
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    const std::vector<Brask::Ptr<ConcludedPact>> list = image ? image->pacts : std::vector<Brask::Ptr<ConcludedPact>>{};
    // Pacts no longer in force leave the cache.
    for (auto it = pactMarks.begin(); it != pactMarks.end();)
        it = std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == it->first; })
                 ? std::next(it)
                 : pactMarks.erase(it);
    float x = 0;
    for (const Brask::Ptr<ConcludedPact>& pact : list) {
        Brask::Ptr<QOR::Area> mark = pact ? PactMark(pact) : nullptr;
        if (!mark || mark->GetHeight() <= 0)
            continue;
        // A cached mark may still belong to the block of the previous call and has to leave it
        // before it joins the new one.
        mark->RemoveFromParent();
        const float s = 80.0f / mark->GetHeight();
        mark->SetScaleXY(s, s);
        pacts->Add(CPtr(mark.get()), x, 50);
        // Marks overlap by 0.3 of their width: three of 100 stand at 0, 70 and 140. The block's
        // width becomes 210, while the last mark reaches 240.
        x += 0.7f * mark->GetScaledWidth();
    }
    pacts->SetWidth(x);
}

// Widens but never narrows, and moves the children along so that they keep their distance to the
// right edge. From 100 to 160 each child moves by 60; a second call with 160 changes nothing.
void PlayerOverview::ChangeWidth(QOR::Area* block, float width) {
    if (!block || block->GetWidth() >= width)
        return;
    const float shift = width - block->GetWidth();
    block->SetWidth(width);
    for (const Brask::Ptr<QOR::Component>& child : block->GetChildren())
        child->SetX(child->GetX() + shift);
}

Brask::Ptr<QOR::Area> PlayerOverview::Divider() {
    Brask::Ptr<QOR::Area> divider(new QOR::Area(QOR::Area::BgNone));
    divider->SetSize(30, kRowHeight);
    Brask::Ptr<QOR::Area> line(new QOR::Area("common/divider.png", QOR::Area::BgImage));
    line->SetPivot(0.5f, 0.5f);
    line->SetSize(5, kRowHeight);
    divider->Add(CPtr(line.get()), 15, 75);
    return divider;
}

// The widths belong to smiles, actions, wonders, cards and pacts, in this order. When updates are
// skipped it returns before anything is removed, so the old row stays visible.
void PlayerOverview::UpdateData(Player* player, float S, float A, float W, float C, float P) {
    if (!player || SkipsIfaceUpdates())
        return;
    // Detaches the blocks from the row; the members still hold them, and they are added again
    // below.
    RemoveAllChildren();
    ChangeWidth(pacts.get(), P);
    ChangeWidth(actions.get(), A);
    ChangeWidth(smiles.get(), S);
    ChangeWidth(wonders.get(), W);
    CreateCards(player, C);
    // Made once and then reused; each call refreshes its content.
    if (!ratings)
        ratings = new NationRatingsArea(player, true, false);
    ratings->UpdateFromPlayer(player);
    // The dividers are not part of this sum, since their number is not known yet. Columns of 850
    // in all and ratings of 400 give 1350; four dividers later raise that to 1470.
    const float F = S + A + W + C + ratings->GetWidth() + P + 100;
    SetSize(F, GetHeight());
    float x = 20;
    int dividers = 0;
    auto addBlock = [&](QOR::Area* block, float column, float dividerOffset) {
        // A column of 10 or less counts as empty and gets neither block nor divider.
        if (column <= 10 || !block)
            return;
        Add(CPtr(block), x, GetHeight() / 2 - block->GetHeight() * block->GetScaleY() / 2);
        // Moves on by the block's own width, which ChangeWidth has brought to at least the
        // column's width.
        x += block->GetScaledWidth() + dividerOffset;
        Add(CPtr(Divider().get()), x, 0);
        x += 30;
        ++dividers;
    };
    // The extra 25 gives room to the last pact mark, which extends beyond its block's width.
    addBlock(pacts.get(), P, 25);
    addBlock(cards.get(), C, 0);
    addBlock(actions.get(), A, 0);
    addBlock(smiles.get(), S, 0);
    // Added outside addBlock because no divider follows: the ratings come directly after the
    // wonders.
    if (W > 10 && wonders) {
        Add(CPtr(wonders.get()), x, 0);
        x += wonders->GetScaledWidth();
    }
    SetSize(F + 30.0f * (float)dividers, GetHeight());
    Add(CPtr(ratings.get()), x, GetHeight() / 2 - ratings->GetHeight() / 2);
}

Brask::Ptr<NationRatingsArea> PlayerOverview::GetNationsRatingsArea() const { return ratings; }

} // namespace VURN
