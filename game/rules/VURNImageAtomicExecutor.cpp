/*
 * Applies the atomic changes of a transaction to player images and takes them back again. Perform
 * first works out which image each atomic is aimed at, then sends the atomics through carryOut,
 * which calls forwardChange or backwardChange and afterwards hands the same atomic to the world. A
 * forward run writes what it overwrites into the atomic's own memo fields and saved pointers, and
 * the backward run reads them, so an undo has to meet the image as the forward run left it. Civil
 * cards that leave a hand are only marked while atomics run and go together at the end; marks,
 * built and inTransaction carry that shared state.
 */
#include "VURNImageAtomicExecutor.h"

#include "VURNAtomicWorld.h"
#include "VURNCardRow.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"

#include <algorithm>
#include <climits>

namespace VURN {

namespace {

using A = Atomic::AtomicType;

// Types listed here take a civil card out of the hand through mark, and their memo3 is reserved
// for the record that removeMarked writes. A type added here must leave memo3 alone in
// forwardChange, or its undo would put a card back at a wrong index.
bool marksHandCard(int type) {
    return type == A::APlayActionCard || type == A::APlayLeader || type == A::APlayTech ||
           type == A::ADiscardCivilCard || type == A::APlayWonderFromHand;
}

// Tells a missing image (-2) from an image without a player (-1).
int32_t idOf(const PlayerImage* image) {
    if (!image)
        return -2;
    return image->GetPlayer() ? (int32_t)image->GetPlayer()->GetID() : -1;
}

// Adds to a stock that never falls below zero; the change actually made.
int32_t addFloored(int32_t& stock, int32_t amount) {
    const int32_t before = stock;
    // The sum is formed in 64 bits, so it cannot overflow before it is clamped. A stock of 3
    // changed by -5 becomes 0 and the result is -3, which is the amount an undo has to give back.
    stock = (int32_t)std::clamp<int64_t>((int64_t)stock + amount, 0, INT32_MAX);
    return stock - before;
}

// Bit 0 holds developed, bits 8 to 15 the workers and bits 16 to 23 the blue tokens: a developed
// slot with 2 workers and 1 blue token packs to 1 + 512 + 65536 = 66049. The casts through uint8_t
// keep the sign bits of a negative count out of the neighbouring fields. A null slot, as for a
// government, packs to 0.
int32_t packSlot(const TechSlot* slot) {
    if (!slot)
        return 0;
    return (slot->developed ? 1 : 0) | (int32_t)(uint8_t)slot->workers << 8 | (int32_t)(uint8_t)slot->blueTokens << 16;
}

// Reverses packSlot; the step through int8_t gives a negative count its sign back. The slot's card
// is not part of the packed value, so callers restore it separately through TechPlace::card.
void unpackSlot(TechSlot* slot, int32_t packed) {
    if (!slot)
        return;
    slot->developed = (packed & 1) != 0;
    slot->workers = (int8_t)(uint8_t)(packed >> 8);
    slot->blueTokens = (int8_t)(uint8_t)(packed >> 16);
}

// Where a technology card lies in an image: the government, a special
// technology place, or the slot of its type and age.
struct TechPlace {
    // Points at the card pointer inside the image, so writing through it changes the image. Null
    // means the card has no place there.
    Civil** card = nullptr;
    // Set only for cards that lie in a type-and-age slot; governments and special technologies
    // leave it null although card is set.
    TechSlot* slot = nullptr;
};

// The result points into the image and holds for that image only. Callers going forward must test
// card before using it; going backward the same card has already passed that test.
TechPlace placeOf(PlayerImage& image, Civil* civil) {
    TechPlace place;
    if (!civil)
        return place;
    if (civil->IsGovernment()) {
        place.card = &image.government;
    } else if (civil->IsSpecTech()) {
        // A special technology whose type lies outside 0 to 3 gets no place, which keeps the array
        // index in range.
        const int type = civil->GetSpecTechType();
        if (type >= 0 && type < 4)
            place.card = &image.specialTechs[(size_t)type];
    } else if ((place.slot = image.GetTechSlotForTech(civil))) {
        place.card = &place.slot->civil;
    }
    return place;
}

// savedObject holds different classes for different atomic types, and this cast does not check
// which. The backward case of a type must therefore read with the same class its forward case
// saved.
Civil* savedCivil(const Atomic& a) { return static_cast<Civil*>(a.savedObject.get()); }
Military* savedMilitary(const Atomic& a) { return static_cast<Military*>(a.savedObject.get()); }

void saveCivil(Atomic& a, Civil* civil) { a.savedObject = civil; }
void saveMilitary(Atomic& a, Military* military) { a.savedObject = military; }


// Without a session the version is 0, so rules that depend on a later version stay off.
int rulesVersion() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVersion() : 0;
}

// Looked up by identifier on each call. The removal case compares hand entries with this pointer,
// and a missing loader gives null, which both forward cases treat as nothing to do.
Military* kidnappingCard() {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainMilitary(Brask::String("KIDNAPPING")) : nullptr;
}

int16_t low16(int32_t v) { return (int16_t)(v & 0xFFFF); }
int16_t high16(int32_t v) { return (int16_t)((uint32_t)v >> 16); }
// Puts two small signed numbers into one memo, the first in the low half. pack16(2, -1) reads back
// as 2 through low16 and -1 through high16, so -1 can still stand for "none"; both numbers must
// fit in 16 bits.
int32_t pack16(int a, int b) { return (int32_t)((uint32_t)(uint16_t)a | (uint32_t)(uint16_t)b << 16); }

} // namespace

// ---- pieces shared with the search ------------------------------------------

int ImageAtomicExecutor::BlueTokenSlotType(int atomicType) {
    if (atomicType == A::AChangeBlueTokensFarm)
        return CivilConsts::TT_FARM;
    // Any type other than farm and mine is taken for the laboratory, so this is meant to be called
    // with one of the three blue-token types only.
    return atomicType == A::AChangeBlueTokensMine ? CivilConsts::TT_MINE : CivilConsts::TT_LAB;
}

// The sign of n chooses the direction and its size the number of steps: 2 spends two actions, -1
// gives one back, 0 does nothing. Working one action at a time leaves the bookkeeping of each step
// to the image.
void ImageAtomicExecutor::SpendActions(PlayerImage& image, int n, bool military) {
    void (PlayerImage::*spend)() = military ? &PlayerImage::SpendMilitaryAction : &PlayerImage::SpendCivilAction;
    void (PlayerImage::*unspend)() = military ? &PlayerImage::UnspendMilitaryAction : &PlayerImage::UnspendCivilAction;
    for (int i = 0; i < std::abs(n); ++i)
        (image.*(n > 0 ? spend : unspend))();
}

Civil* ImageAtomicExecutor::RavagedWonder(const Civil* wonder) {
    DataLoader* loader = DataLoader::GetInstance();
    if (!wonder || !loader)
        return nullptr;
    // The ravaged form is a card of its own, found by suffix: LOUVRE leads to LOUVRE_RAVAGED.
    Brask::String ravagedId = wonder->GetIdentifier();
    ravagedId.Append("_RAVAGED");
    return loader->TouchCertainCivil(ravagedId);
}

// Serves the default branches of forwardChange and backwardChange, so a flag listed here can be
// set and restored without a case of its own in either. Null means the type has no such flag.
bool* ImageAtomicExecutor::MarkOf(PlayerImage& im, int type) {
    switch (type) {
    case A::AUsedTradePactExchange:
        return &im.tradeRoutesUsed;
    case A::AUsedOceanLinerPopulation:
        return &im.linerUsed;
    case A::AUsedSelivorus:
        return &im.selivorusUsed;
    case A::AUsedQuarvin:
        return &im.quarvinUsed;
    case A::AUsedTulmer:
        return &im.tulmerUsed;
    case A::AAppliedPandro:
        return &im.pandroApplicable;
    case A::AAppliedMiranthe:
        return &im.mirantheApplicable;
    case A::AUsedUskavel:
        return &im.uskavelUsed;
    case A::AUsedNolvenne:
        return &im.nolvenneUsed;
    case A::ASetLeaderDiscarded:
        return &im.leaderDiscarded;
    default:
        return nullptr;
    }
}

// Both directions dereference the result without a test, so the case labels that use it and the
// cases listed here must be kept the same. A type added there alone would write through null.
int32_t* ImageAtomicExecutor::CounterOf(PlayerImage& im, int type) {
    switch (type) {
    case A::AChangeMilitaryResources:
        return &im.militaryResources;
    case A::AChangeMilitaryScience:
        return &im.militaryScience;
    case A::AChangeUrbanResources:
        return &im.urbanResources;
    case A::AChangeExtraMilitary:
        return &im.extraMilitaryActions;
    case A::AChangeYellowTokensTotal:
        return &im.yellowBank;
    case A::AChangeTotalProducedResources:
        return &im.totalProducedResources;
    case A::AChangeTotalProducedScience:
        return &im.totalProducedScience;
    default:
        return nullptr;
    }
}

// ---- walking a transaction ------------------------------------------------

PlayerImage* ImageAtomicExecutor::imageOf(int32_t playerId) {
    // Without a world no player can be looked up by id, so atomics that name another player fail
    // while those on the target's own image still work.
    return world ? world->GetImageOfPlayer(playerId) : nullptr;
}

// Returns false so that a case can report and give up in one statement; carryOut then turns that
// result into the skipped flag.
bool ImageAtomicExecutor::fail(Atomic& atomic, const char* message) {
    Brask::String text = Brask::String::Format("ImageAtomicExecutor - atomic %d: ", (int)atomic.type);
    text.Append(message);
    ReportInconsistency(text.c_str());
    return false;
}

// Runs the atomics in list order going forward and in reverse going back. acting is the image
// aimed at before the first ASetTargetPlayer and again after each AResetTargetPlayer.
void ImageAtomicExecutor::Perform(Transaction& transaction, PlayerImage& acting, bool forward, bool redo) {
    const auto& atomics = transaction.atomics;
    // The image each change is aimed at, as the forward run found it.
    std::vector<PlayerImage*> targets(atomics.size(), nullptr);
    // This pass only resolves targets and changes no image. For "set target 2, change culture,
    // reset, change science" it yields null, image 2, null and acting. Atomics that follow an
    // unknown player also get null, and the backward walk leaves out every null entry.
    PlayerImage* target = &acting;
    for (size_t i = 0; i < atomics.size(); ++i) {
        const Atomic& a = *atomics[i];
        if (a.type == A::ASetTargetPlayer) {
            target = imageOf(a.value1);
        } else if (a.type == A::AResetTargetPlayer) {
            target = &acting;
        } else {
            targets[i] = target;
        }
    }
    if (forward) {
        // While this is set, a DoOrUndo call joins the running transaction instead of clearing the
        // marks and removing cards on its own.
        inTransaction = true;
        marks.clear();
        built.clear();
        target = &acting;
        for (size_t i = 0; i < atomics.size(); ++i) {
            Atomic& a = *atomics[i];
            if (a.type == A::ASetTargetPlayer) {
                a.memo1 = idOf(target);
                target = imageOf(a.value1);
                // The changes aimed at an unknown player are left out.
                if (!target)
                    fail(a, "the target player is not in the game");
            } else if (a.type == A::AResetTargetPlayer) {
                a.memo1 = idOf(target);
                // The world is told once the changes to another player's image are complete; the
                // acting image and an unknown target are left out.
                if (target && target != &acting && world)
                    world->TargetFinished(*target);
                target = &acting;
            } else if (targets[i]) {
                carryOut(a, *targets[i], true, redo);
            } else {
                // An atomic without a target counts as not applied, the same state carryOut gives
                // one whose change failed.
                a.skipped = true;
            }
        }
        // Hand cards go only after the last atomic, because the indices stored in the atomics
        // refer to the hand as it was at the start. Removing the card at index 1 early would make
        // a later index 3 mean a different card.
        removeMarked();
        inTransaction = false;
        return;
    }
    // The cards the forward run took out of the hands come back first, so
    // every hand index means what it meant during the forward run.
    std::vector<std::pair<PlayerImage*, Atomic*>> removed;
    for (size_t i = 0; i < atomics.size(); ++i) {
        Atomic& a = *atomics[i];
        // A non-zero memo3 says that removeMarked really took a card for this atomic. One that was
        // carried out without finding its card in the hand keeps 0 and has nothing to give back.
        if (targets[i] && marksHandCard(a.type) && !a.skipped && a.memo3 != 0)
            removed.emplace_back(targets[i], &a);
    }
    restoreRemoved(removed);
    // Reverse order matters because each memo describes the image just before its own atomic, with
    // all earlier ones already applied. The decrement inside the condition lets the unsigned index
    // end at 0 without wrapping.
    for (size_t i = atomics.size(); i-- > 0;) {
        Atomic& a = *atomics[i];
        if (a.type == A::ASetTargetPlayer) {
            // Going backwards, reaching a set-target atomic means the changes after it have all
            // been undone. The next entry names the image they were aimed at; it is null when a
            // reset follows directly, and then there is nothing to announce.
            PlayerImage* finished = i + 1 < atomics.size() ? targets[i + 1] : nullptr;
            if (finished && finished != &acting && world)
                world->TargetFinished(*finished);
        } else if (a.type != A::AResetTargetPlayer && targets[i]) {
            carryOut(a, *targets[i], false, false);
        }
    }
}

// Runs one atomic outside a transaction with the same frame Perform uses: fresh marks before a
// forward change and removal after it, or the hand restored before a backward one.
void ImageAtomicExecutor::DoOrUndo(Atomic& atomic, PlayerImage& target, bool forward, bool redo) {
    // Inside a running transaction the marks belong to Perform, which removes the marked cards
    // when it is done.
    if (inTransaction) {
        carryOut(atomic, target, forward, redo);
        return;
    }
    if (forward) {
        marks.clear();
        built.clear();
        carryOut(atomic, target, true, redo);
        removeMarked();
        return;
    }
    if (marksHandCard(atomic.type) && !atomic.skipped && atomic.memo3 != 0) {
        std::vector<std::pair<PlayerImage*, Atomic*>> removed{{&target, &atomic}};
        restoreRemoved(removed);
    }
    carryOut(atomic, target, false, false);
}

void ImageAtomicExecutor::carryOut(Atomic& atomic, PlayerImage& target, bool forward, bool redo) {
    if (forward) {
        // Called for its side effect: the first atomic aimed at an image records that image's hand
        // size before anything changes it.
        builtHandSize(target);
        atomic.skipped = false;
        // Clears the record of an earlier run. On a redo, a stale value would make the next undo
        // insert a card that this run did not remove.
        atomic.memo3 = marksHandCard(atomic.type) ? 0 : atomic.memo3;
        // A refused change is flagged as skipped and not passed on to the world, so the undo
        // leaves out both halves as well.
        if (!forwardChange(atomic, target, redo)) {
            atomic.skipped = true;
            return;
        }
    } else {
        if (atomic.skipped)
            return;
        backwardChange(atomic, target);
    }
    // The part outside the images comes after the image part in both directions, so the world sees
    // an image that already holds the result.
    if (world)
        world->CarryOutOutside(atomic, target, forward, redo);
}

// ---- cards leaving the hand -------------------------------------------------

int ImageAtomicExecutor::builtHandSize(PlayerImage& image) {
    for (const Built& entry : built) {
        if (entry.image == &image)
            return entry.handSize;
    }
    // The size is fixed the first time an image is seen. With 4 cards at the start, a card taken
    // later lies at index 4 and cannot be marked in the same run.
    built.push_back({&image, (int)image.civilHand.size()});
    return built.back().handSize;
}

bool ImageAtomicExecutor::isMarked(const PlayerImage& image, int index) const {
    return std::any_of(marks.begin(), marks.end(),
                       [&](const Mark& m) { return m.image == &image && m.index == index; });
}

bool ImageAtomicExecutor::mark(PlayerImage& image, int index, Atomic& atomic) {
    // Refuses an index outside the starting hand, outside the present hand, or already marked. The
    // last test keeps one card from being used by two atomics and removed twice.
    if (index < 0 || index >= builtHandSize(image) || index >= (int)image.civilHand.size() || isMarked(image, index))
        return false;
    marks.push_back({&image, index, &atomic});
    return true;
}

// Finds the lowest copy still free, so two plays of the same card take two different copies. The
// -1 for "none" can go straight to mark, which refuses it.
int ImageAtomicExecutor::findUnmarked(PlayerImage& image, const Civil* civil) {
    const int size = std::min(builtHandSize(image), (int)image.civilHand.size());
    for (int i = 0; i < size; ++i) {
        if (image.civilHand[(size_t)i]->civil == civil && !isMarked(image, i))
            return i;
    }
    return -1;
}

void ImageAtomicExecutor::removeMarked() {
    // Highest index first within each image, so lower indices stay valid.
    std::sort(marks.begin(), marks.end(), [](const Mark& x, const Mark& y) {
        // std::less gives pointers to unrelated objects a consistent order, which the plain
        // operator does not promise. The order among images has no meaning; it only groups the
        // marks by image.
        return x.image != y.image ? std::less<PlayerImage*>()(x.image, y.image) : x.index > y.index;
    });
    for (const Mark& m : marks) {
        if (m.index >= (int)m.image->civilHand.size())
            continue;
        // This refers to the entry inside the hand, so the card and its flag must be copied into
        // the atomic before the removal below.
        const CivInHand& entry = *m.image->civilHand[(size_t)m.index];
        m.atomic->civilMemo = entry.civil;
        // The index is stored plus one, above a low bit for newlyTaken. An old card at index 0
        // gives 2 and a new one at index 2 gives 7, so the value is non-zero for any removed card
        // and 0 stays free for "no card removed".
        m.atomic->memo3 = ((m.index + 1) << 1) | (entry.newlyTaken ? 1 : 0);
        m.image->RemoveCivilFromHand(m.index);
    }
    marks.clear();
    built.clear();
}

void ImageAtomicExecutor::restoreRemoved(std::vector<std::pair<PlayerImage*, Atomic*>>& removed) {
    // Lowest index first within each image: the reverse of the removal.
    std::sort(removed.begin(), removed.end(), [](const auto& x, const auto& y) {
        // The index sits above the flag bit and differs between cards of one image, so comparing
        // whole memos compares indices. If cards 1 and 3 left a hand of four, 1 goes back first
        // and 3 then lands in its old place.
        return x.first != y.first ? std::less<PlayerImage*>()(x.first, y.first) : x.second->memo3 < y.second->memo3;
    });
    // Decodes the memo written at removal: 7 gives newlyTaken from its low bit and index (7 >> 1)
    // - 1 = 2.
    for (const auto& [image, atomic] : removed)
        image->AddCivilToHand(atomic->civilMemo, (atomic->memo3 & 1) != 0, (atomic->memo3 >> 1) - 1);
}

// ---- forwards ---------------------------------------------------------------

bool ImageAtomicExecutor::forwardChange(Atomic& a, PlayerImage& im, bool) {
    // What value1 means depends on the type: an amount, a hand index, an age or a player id. The
    // refusals in the cases below come before the first change to an image, and new cases must
    // keep to that, because a refused atomic is not undone.
    const int32_t n = a.value1;
    switch (a.type) {
    case A::ATakeCard:
    case A::AStartWonder:
        if (!CardRow::validIndex(n) || !a.civil)
            return fail(a, "no card or no card-row slot");
        if (a.type == A::ATakeCard) {
            // The card is appended, so the present size is its index. Marked cards still count
            // here: with 4 cards, one of them played, the new card is noted at 4, moves to 3 when
            // the played one leaves, and is at 4 again once the undo has restored the hand.
            a.memo1 = (int32_t)im.civilHand.size();
            im.AddCivilToHand(a.civil, true, -1);
        } else {
            // The previous wonder and its stage count are kept together, as the undo puts both
            // back by value.
            saveCivil(a, im.wonderUnderConstruction);
            a.memo1 = im.wonderStagesBuilt;
            im.StartBuildingWonder(a.civil);
        }
        return true;
    case A::APlayActionCard:
        if (!mark(im, n, a))
            return fail(a, "bad hand index");
        // Bit 0 keeps silkRoadUsed and bit 1 newActionCardPlayed as they were before either may be
        // set below.
        a.memo1 = (im.silkRoadUsed ? 1 : 0) | (im.newActionCardPlayed ? 2 : 0);
        if (im.HasWorkingSilkRoad())
            im.silkRoadUsed = true;
        // The entry can still be read here because marking leaves the card in the hand until the
        // end of the run.
        if (im.civilHand[(size_t)n]->newlyTaken)
            im.newActionCardPlayed = true;
        return true;
    case A::APlayLeader: {
        if (!a.civil) {
            ReportInconsistency("Attempting to play leader, but action has null civil");
            return false;
        }
        // The stored index is only a first guess. If it is out of range, holds another card or is
        // already marked, the search for a free copy of the same card decides.
        int index = n;
        if (index < 0 || index >= (int)im.civilHand.size() || im.civilHand[(size_t)index]->civil != a.civil ||
            isMarked(im, index))
            index = findUnmarked(im, a.civil);
        if (!mark(im, index, a)) {
            Brask::String text("Attempting to play leader, but there is no matching card in hand: ");
            text.Append(a.civil->GetIdentifier());
            ReportInconsistency(text.c_str());
            return false;
        }
        // The old leader and kalvirandusValue are read before PlayLeader, since the undo writes
        // both back directly and does not call a reverse method.
        saveCivil(a, im.leader);
        a.memo2 = im.kalvirandusValue;
        im.PlayLeader(a.civil);
        return true;
    }
    case A::ARemoveLeaderFromPlay:
    case A::AVorneskLeaves:
        saveCivil(a, im.leader);
        a.memo1 = im.kalvirandusValue;
        im.RemoveLeader();
        return true;
    case A::APlayTech:
    case A::ARemoveTechFromPlay: {
        TechPlace place = placeOf(im, a.civil);
        if (!place.card)
            return fail(a, "the card is no technology");
        // Keeps the card this one replaces along with the slot's counts, because the undo rewrites
        // the place as a whole.
        saveCivil(a, *place.card);
        a.memo1 = packSlot(place.slot);
        if (a.type == A::APlayTech) {
            // The result of mark is deliberately not needed: a technology that is not in the hand
            // is developed all the same, its memo3 stays 0, and the undo then returns no card.
            mark(im, findUnmarked(im, a.civil), a);
            im.DevelopTech(a.civil);
        } else {
            im.RemoveTech(a.civil);
        }
        return true;
    }
    case A::AStealTech: {
        PlayerImage* victim = imageOf(n);
        TechPlace own = placeOf(im, a.civil);
        if (!victim || victim == &im || !own.card)
            return fail(a, "bad player or card");
        TechPlace theirs = placeOf(*victim, a.civil);
        // Two places change, so two cards and two slots are kept: the taker's in savedObject and
        // memo2, the victim's in civilMemo and memo1. All four are read before either image is
        // touched.
        saveCivil(a, *own.card);
        a.civilMemo = *theirs.card;
        a.memo1 = packSlot(theirs.slot);
        a.memo2 = packSlot(own.slot);
        victim->RemoveTech(a.civil);
        im.DevelopTech(a.civil);
        // The card's science cost moves from the victim's produced total to the taker's, so the
        // sum of the two stays the same.
        const int cost = a.civil->GetTechnologyCost();
        victim->totalProducedScience -= cost;
        im.totalProducedScience += cost;
        return true;
    }
    case A::APlayTactic:
    case A::APlaySharedTactic:
    case A::ADiscardMilitaryCard:
    case A::APlayWar:
    case A::APlayColonyFromHand: {
        if (n < 0 || n >= (int)im.militaryHand.size())
            return fail(a, "bad military hand index");
        // Copied by value, because the removal below erases the entry while its card may still be
        // needed for the colony.
        const MilInHand entry = im.militaryHand[(size_t)n];
        saveMilitary(a, entry.military);
        a.memo1 = entry.used ? 1 : 0;
        im.RemoveMilFromHand(n);
        // A played tactic only leaves the hand here: the adoption that
        // follows it (53) makes it the player's tactic.
        if (a.type == A::APlayColonyFromHand)
            im.AddColony(entry.military, -1);
        return true;
    }
    case A::AChangePopulation:
        // A positive n moves yellow tokens from the bank to the free workers and a negative one
        // moves them back; the sum of both stays the same.
        im.yellowBank -= n;
        im.freeWorkers += n;
        return true;
    case A::AWonderBuild:
        im.BuildWonderPhases(n);
        return true;
    case A::AFinishWonder:
        if (!im.wonderUnderConstruction)
            return fail(a, "no wonder under construction");
        // Stage count and louvreTokens are read before FinishWonder, as the undo needs both to
        // rebuild the unfinished state.
        a.memo1 = im.wonderStagesBuilt;
        a.memo2 = im.louvreTokens;
        im.FinishWonder();
        return true;
    case A::ADestroyUnfinishedWonder:
        saveCivil(a, im.wonderUnderConstruction);
        // Without a wonder the memo is 0, so neither direction moves the bank. With 2 stages
        // built, 2 blue tokens go back to the bank and the undo takes 2 out again.
        a.memo1 = im.wonderUnderConstruction ? im.wonderStagesBuilt : 0;
        im.blueBank += a.memo1;
        im.wonderUnderConstruction = nullptr;
        im.wonderStagesBuilt = 0;
        return true;
    case A::AChangeMilitaryResources:
    case A::AChangeMilitaryScience:
    case A::AChangeUrbanResources:
    case A::AChangeExtraMilitary:
    case A::AChangeYellowTokensTotal:
    case A::AChangeTotalProducedResources:
    case A::AChangeTotalProducedScience:
        *CounterOf(im, a.type) += n;
        return true;
    case A::AChangeBlueTokensFarm:
    case A::AChangeBlueTokensMine:
    case A::AChangeBlueTokensLab:
        if (n < 0 || n >= PlayerImage::kAges)
            return fail(a, "bad age");
        // Here n is the age and value2 the amount. Tokens move between bank and card: a value2 of
        // -2 takes two off the card and puts two in the bank. It has to fit in 8 bits for both
        // sides to change alike.
        im.GetSlot(BlueTokenSlotType(a.type), n).blueTokens += (int8_t)a.value2;
        im.blueBank -= a.value2;
        return true;
    case A::AChangeCardYellowTokens: {
        TechSlot* slot = im.GetCorrespondingSlot(a.civil);
        if (!slot)
            return fail(a, "the card has no slot");
        // Workers on the card and free workers change by opposite amounts, so a worker is moved
        // and not created.
        slot->workers = (int8_t)(slot->workers + n);
        im.freeWorkers -= n;
        return true;
    }
    case A::AChangeScience:
        a.memo1 = addFloored(im.sciencePoints, n);
        // A value2 above zero keeps the change out of the produced total. The undo repeats this
        // test, so value2 must not change between the two runs.
        if (a.value2 <= 0)
            im.totalProducedScience += a.memo1;
        return true;
    case A::AChangeCulture:
        a.memo1 = addFloored(im.culturePoints, n);
        return true;
    case A::ASpendCivilActions:
    case A::AChangeCivilActionsTotal:
        // The counters are kept by value, so the undo does not depend on reversing each single
        // step. memo3 is free for this use because these types take no card from the hand.
        a.memo1 = im.civilActions;
        a.memo2 = im.civilActionsSpent;
        a.memo3 = im.eventCivilActions;
        if (a.type == A::AChangeCivilActionsTotal)
            im.ChangeCivilActionsTotal(n);
        else
            SpendActions(im, n, false);
        return true;
    case A::ASpendMilitaryActions:
    case A::AChangeMilitaryActionsTotal:
        a.memo1 = im.militaryActions;
        a.memo2 = im.militaryActionsSpent;
        if (a.type == A::AChangeMilitaryActionsTotal)
            im.ChangeMilitaryActionsTotal(n);
        else
            SpendActions(im, n, true);
        return true;
    case A::AChangeBlueTokensTotal: {
        // Tokens taken off the cards for a bank that would fall below zero
        // are recorded one byte per slot of the release order.
        std::array<int8_t, 11> taken{};
        // The argument is the shortfall: a bank of 2 changed by -5 asks for 3 tokens from the
        // cards. They reach the bank first, so it ends at 2 + 3 - 5 = 0. An argument of zero or
        // less means that nothing is missing.
        im.ReleaseMissingBlueTokens(-(im.blueBank + n), &taken);
        a.memo1 = a.memo2 = a.memo3 = 0;
        // Entries 0 to 3 go into memo1, 4 to 7 into memo2 and 8 to 10 into memo3, lowest byte
        // first. Entry 5, for example, lies in bits 8 to 15 of memo2.
        for (size_t i = 0; i < taken.size(); ++i)
            (i < 4 ? a.memo1 : (i < 8 ? a.memo2 : a.memo3)) |= (int32_t)(uint8_t)taken[i] << (8 * (i % 4));
        im.blueBank += n;
        return true;
    }
    case A::ADiscardCivilCard: {
        const int index = n;
        // An index that holds no card discards nothing, and is no fault.
        if (index < 0 || index >= (int)im.civilHand.size())
            return false;
        // An index that does hold a card can still be refused, when that card is already marked or
        // joined the hand during this run; that is reported.
        return mark(im, index, a) ? true : fail(a, "bad hand index");
    }
    case A::APlayWonderFromHand: {
        if (!a.civil || !mark(im, findUnmarked(im, a.civil), a))
            return fail(a, "the wonder is not in hand");
        saveCivil(a, im.wonderUnderConstruction);
        a.memo1 = im.wonderStagesBuilt;
        im.StartBuildingWonder(a.civil);
        return true;
    }
    case A::ALeaderTaken:
        if (!a.civil)
            return fail(a, "no card");
        // Remembers whether the age was already marked, so that undoing a second leader of the
        // same age does not clear the first one's mark.
        a.memo1 = im.HadLeaderFromSameAge(a.civil) ? 1 : 0;
        im.SetLeaderTakenAtAge(a.civil, true);
        return true;
    case A::AUsedHaldeck:
        a.memo1 = im.haldeckUsed;
        im.haldeckUsed = n;
        return true;
    case A::AUsedLouvreTokens:
        a.memo1 = im.louvreUsed ? 1 : 0;
        im.DoUseLouvre();
        return true;
    case A::AAdoptTactic:
        a.militaryMemo = im.tactic;
        // Bit 0 keeps tacticImproved and bit 1 tacticAdopted. Both directions assign tacticAdopted
        // after PlayTactic, so the value set here is the one that stands.
        a.memo1 = (im.tacticImproved ? 1 : 0) | (im.tacticAdopted ? 2 : 0);
        im.PlayTactic(a.military, a.value2 == 1);
        im.tacticAdopted = true;
        return true;
    case A::ASetUlmaridMode:
        a.memo1 = im.ulmaridMode;
        im.ulmaridMode = n;
        return true;
    case A::ASetZorrickPlayer: {
        // A negative n clears the viewed player and is no error; an id of zero or more must belong
        // to a known image. The memo uses the same convention, with -1 for nobody.
        PlayerImage* viewed = n >= 0 ? imageOf(n) : nullptr;
        if (n >= 0 && !viewed)
            return fail(a, "bad player");
        a.memo1 = im.zorrickPlayer ? (int32_t)im.zorrickPlayer->GetID() : -1;
        im.zorrickPlayer = viewed ? viewed->GetPlayer() : nullptr;
        return true;
    }
    case A::ACountPlayedTech:
        ++im.techsPlayedThisTurn;
        return true;
    case A::APandroizeWonder:
        saveCivil(a, im.pandroizedWonder);
        im.pandroizedWonder = a.civil;
        return true;
    case A::AImproveTactic: {
        a.memo1 = im.tacticImproved ? 1 : 0;
        a.memo2 = 0;
        im.tacticImproved = true;
        // Up to version 259, or with no tactic or no world, only this image is improved. memo2 was
        // cleared above, so the undo then touches no other image.
        if (rulesVersion() <= 259 || !im.tactic || !world)
            return true;
        // Every other holder of the same tactic card gets the mark too.
        for (int i = 0; i < world->GetImageCount() && i < 31; ++i) {
            // One bit of memo2 stands for one image, which is why the loop ends at 31. Only images
            // improved by this atomic get a bit: images 1 and 3 give 2 + 8 = 10, and one that was
            // improved before keeps its mark on undo.
            PlayerImage* other = world->GetImageAt(i);
            if (other && other != &im && other->tactic == im.tactic && !other->tacticImproved &&
                world->SameTacticCard(im, *other)) {
                other->tacticImproved = true;
                a.memo2 |= 1 << i;
            }
        }
        return true;
    }
    case A::ADestroyColony:
        if (n < 0 || n >= (int)im.colonies.size())
            return fail(a, "bad colony index");
        saveMilitary(a, im.colonies[(size_t)n]);
        im.colonies.erase(im.colonies.begin() + n);
        return true;
    case A::AAnnexColony: {
        // n indexes the victim's colonies, and the id of the victim is in value2. The colony is
        // added at the end of the taker's list, where the undo expects to find it.
        PlayerImage* victim = imageOf(a.value2);
        if (!victim || victim == &im || n < 0 || n >= (int)victim->colonies.size())
            return fail(a, "bad player or colony index");
        saveMilitary(a, victim->colonies[(size_t)n]);
        victim->colonies.erase(victim->colonies.begin() + n);
        im.AddColony(savedMilitary(a), -1);
        return true;
    }
    case A::ARavageWonder: {
        Civil* ravaged = RavagedWonder(a.civil);
        // memo1 is 1 only if a ravaged form exists and this image has finished the wonder.
        // Otherwise the atomic counts as done without effect, and the undo does nothing.
        a.memo1 = ravaged && im.HasThisFinishedWonder(a.civil) ? 1 : 0;
        saveCivil(a, ravaged);
        if (a.memo1)
            im.ReplaceWonder(a.civil, ravaged);
        return true;
    }
    case A::ACreateUnresolvedAction:
    case A::ACreateUnresolvedActionBoth:
    case A::ACreateUnresolvedActionAsNext: {
        if (n < 0 || n >= UnresolvedAction::kTypeCount)
            return fail(a, "bad decision type");
        const auto kind = (UnresolvedAction::Type)n;
        // The value2 of an as-next decision is always 0, never a player id:
        // such a decision has the target as its only party.
        const bool asNext = a.type == A::ACreateUnresolvedActionAsNext;
        PlayerImage* other = !asNext && a.value2 >= 0 ? imageOf(a.value2) : nullptr;
        if (!asNext && a.value2 >= 0 && !other)
            return fail(a, "bad player");
        Brask::Ptr<UnresolvedAction> action;
        if (asNext)
            action = new UnresolvedAction(kind, a.military, im.GetPlayer(), nullptr, 0);
        else if (other)
            action = new UnresolvedAction(kind, a.military, im.GetPlayer(), other->GetPlayer(), 0);
        else
            action = new UnresolvedAction(kind, a.military);
        // The object itself is kept, because the undo finds the decision to remove by its identity
        // and not by its contents.
        a.savedObject = action.get();
        if (asNext)
            im.AddUnresolvedActionAfterCurrentlyResolved(action.get());
        else
            im.AddUnresolvedAction(action.get());
        // Both players queue the same object, so a step advanced through one image is also seen
        // through the other.
        if (a.type == A::ACreateUnresolvedActionBoth && other && other != &im)
            other->AddUnresolvedAction(action.get());
        return true;
    }
    case A::ACreateAggressionLootUnresolvedAction: {
        // n is the defender's id; value2 is passed on unchanged to the decision, which only the
        // target image queues.
        PlayerImage* defender = imageOf(n);
        if (!defender)
            return fail(a, "bad player");
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(UnresolvedAction::AggressionLoot, a.military,
                                                                 im.GetPlayer(), defender->GetPlayer(), a.value2));
        a.savedObject = action.get();
        im.AddUnresolvedAction(action.get());
        return true;
    }
    case A::ACreateShortageUnresolvedAction: {
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(a.military, n, a.value2));
        a.savedObject = action.get();
        // The mark of a created shortage is the building image's own: it is
        // set while the resolution is built, never by carrying this out.
        im.AddUnresolvedAction(action.get());
        return true;
    }
    case A::AResolveUnresolvedAction: {
        if (im.unresolvedActions.empty())
            return fail(a, "no decision to resolve");
        // Saved before the erase, since the undo puts this same object back at the front of the
        // queue.
        a.savedObject = im.unresolvedActions.front().get();
        // The old index cannot be worked out from the new one: both 0 and 1 end up as 0 below. It
        // is therefore kept.
        a.memo1 = im.nextUnresolvedIndex;
        im.unresolvedActions.erase(im.unresolvedActions.begin());
        im.nextUnresolvedIndex = std::max(0, im.nextUnresolvedIndex - 1);
        // The answers offered went with the decision; left behind, they
        // would read as a decision still waiting.
        im.ClearEventChoices();
        return true;
    }
    case A::AResolveWar:
        if (im.wars.empty())
            return fail(a, "no war to resolve");
        a.savedObject = im.wars.front().get();
        im.wars.erase(im.wars.begin());
        im.ClearEventChoices();
        return true;
    case A::ANextStepUnresolvedAction:
        if (!im.GetCurrentUnresolvedAction())
            return fail(a, "no decision");
        a.memo1 = im.GetCurrentUnresolvedAction()->step;
        im.GetCurrentUnresolvedAction()->NextStep();
        return true;
    case A::AChangePowerInWar: {
        UnresolvedAction* war = im.GetNextWarToBeResolved();
        if (!war)
            return fail(a, "no war");
        // Records which side's number was changed, 1 for the initiator and 2 for the other, so the
        // undo adjusts the same one without asking again.
        a.memo1 = war->GetInitiatior() == im.GetPlayer() ? 1 : 2;
        (a.memo1 == 1 ? war->firstNumber : war->secondNumber) += n;
        return true;
    }
    case A::ACancelPact: {
        PlayerImage* partner = imageOf(n);
        const int own = im.GetPactIndex(a.military);
        if (!partner || own < 0)
            return fail(a, "bad partner or no such pact");
        a.savedObject = im.pacts[(size_t)own].get();
        // The partner's position is -1 if the partner is this image itself or does not hold the
        // pact; the undo then leaves the partner alone.
        const int theirs = partner != &im ? partner->GetPactIndex(a.military) : -1;
        // Action counts of both sides are saved before the pacts are removed, so the undo can set
        // them by value whatever the removal did to them.
        a.memo1 = pack16(im.militaryActions, im.militaryActionsSpent);
        a.memo2 = pack16(partner->militaryActions, partner->militaryActionsSpent);
        a.memo3 = pack16(own, theirs);
        if (theirs >= 0)
            partner->RemovePact(a.military);
        im.RemovePact(a.military);
        return true;
    }
    case A::AUsedVitramond:
        a.memo1 = (im.vitramondUsed ? 1 : 0) | (im.vitramondActive ? 2 : 0);
        im.vitramondUsed = true;
        im.SetActiveVitramond(true);
        return true;
    case A::ABuiltOpponentWonderStage:
        a.memo1 = im.opponentWonderBuilt ? 1 : 0;
        im.opponentWonderBuilt = true;
        ++im.opponentWonderStages;
        return true;
    case A::AStealCivFromHand: {
        PlayerImage* victim = imageOf(a.value2);
        if (!victim || victim == &im || n < 0 || n >= (int)victim->civilHand.size())
            return fail(a, "bad player or hand index");
        // Held across the removal, which may drop the entry's last reference.
        const Brask::Ptr<CivInHand> entry = victim->civilHand[(size_t)n];
        a.civilMemo = entry->civil;
        // The thief receives the card as not newly taken, so the victim's flag has to be kept here
        // to be restored.
        a.memo2 = entry->newlyTaken ? 1 : 0;
        victim->RemoveCivilFromHand(n);
        a.memo1 = (int32_t)im.civilHand.size();
        im.AddCivilToHand(entry->civil, false, -1);
        return true;
    }
    case A::ASetKidnappedCivil:
        saveCivil(a, im.kidnappedCivil);
        im.kidnappedCivil = a.civil;
        return true;
    case A::ACreateKidnappingCard:
        a.memo1 = 0;
        if (Military* card = kidnappingCard()) {
            im.AddMilToHand(card, -1);
            a.memo1 = 1;
        }
        return true;
    case A::ARemoveKidnappingCard: {
        a.memo1 = 0;
        Military* card = kidnappingCard();
        // The search runs from the end and takes the last copy. memo1 holds its index plus one, so
        // 0 means that no card was found and the undo adds none.
        for (int i = (int)im.militaryHand.size() - 1; card && i >= 0; --i) {
            if (im.militaryHand[(size_t)i].military == card) {
                a.memo1 = i + 1;
                a.memo2 = im.militaryHand[(size_t)i].used ? 1 : 0;
                im.RemoveMilFromHand(i);
                break;
            }
        }
        return true;
    }
    default:
        // Types without a case end up here. Those with a flag have its old value kept before it is
        // set; the result is true even without one, so that carryOut still passes the atomic to
        // the world.
        if (bool* flag = MarkOf(im, a.type)) {
            a.memo1 = *flag ? 1 : 0;
            *flag = true;
        }
        // Every other change lies outside the images (or has no effect).
        return true;
    }
}

// ---- backwards --------------------------------------------------------------

void ImageAtomicExecutor::backwardChange(Atomic& a, PlayerImage& im) {
    // Reached only for atomics that were not skipped. Civil cards removed through marks are
    // already back in the hand, so the cases for those types restore everything except the hand.
    const int32_t n = a.value1;
    switch (a.type) {
    case A::ATakeCard:
        if (a.memo1 >= 0 && a.memo1 < (int)im.civilHand.size())
            im.RemoveCivilFromHand(a.memo1);
        break;
    case A::AStartWonder:
    case A::APlayWonderFromHand:
        im.wonderUnderConstruction = savedCivil(a);
        im.wonderStagesBuilt = a.memo1;
        break;
    case A::APlayActionCard:
        im.silkRoadUsed = (a.memo1 & 1) != 0;
        im.newActionCardPlayed = (a.memo1 & 2) != 0;
        break;
    case A::APlayLeader:
        im.leader = savedCivil(a);
        im.kalvirandusValue = a.memo2;
        break;
    case A::ARemoveLeaderFromPlay:
    case A::AVorneskLeaves:
        im.leader = savedCivil(a);
        im.kalvirandusValue = a.memo1;
        break;
    case A::APlayTech:
    case A::ARemoveTechFromPlay: {
        // The same card leads to the same place as in the forward run, which accepted the atomic
        // only with a place found. The card goes back first, then the slot's counts.
        TechPlace place = placeOf(im, a.civil);
        *place.card = savedCivil(a);
        unpackSlot(place.slot, a.memo1);
        break;
    }
    case A::AStealTech: {
        PlayerImage* victim = imageOf(n);
        if (!victim)
            break;
        // Both places are found again from the same card; the taker's comes back from savedObject
        // and memo2, the victim's from civilMemo and memo1.
        TechPlace own = placeOf(im, a.civil), theirs = placeOf(*victim, a.civil);
        *own.card = savedCivil(a);
        unpackSlot(own.slot, a.memo2);
        *theirs.card = a.civilMemo;
        unpackSlot(theirs.slot, a.memo1);
        const int cost = a.civil->GetTechnologyCost();
        victim->totalProducedScience += cost;
        im.totalProducedScience -= cost;
        break;
    }
    case A::APlayTactic:
    case A::APlaySharedTactic:
    case A::ADiscardMilitaryCard:
    case A::APlayWar:
    case A::APlayColonyFromHand:
        // The forward run appended the colony and later changes are already undone, so it is the
        // last one.
        if (a.type == A::APlayColonyFromHand && !im.colonies.empty())
            im.colonies.pop_back();
        im.AddMilToHand(savedMilitary(a), n);
        // The used flag is set after the insertion, as AddMilToHand does not take it. The min
        // points at the last entry if n lies beyond the hand.
        im.militaryHand[(size_t)std::min<int>(n, (int)im.militaryHand.size() - 1)].used = a.memo1 != 0;
        break;
    case A::AChangePopulation:
        im.yellowBank += n;
        im.freeWorkers -= n;
        break;
    case A::AWonderBuild:
        im.UnbuildWonderPhases(n);
        break;
    case A::AFinishWonder:
        if (im.finishedWonders.empty())
            break;
        // Relies on the reverse order: wonders finished later are already taken back, so the last
        // one is the wonder this atomic finished.
        im.wonderUnderConstruction = im.finishedWonders.back();
        im.finishedWonders.pop_back();
        im.wonderStagesBuilt = a.memo1;
        // The stage tokens leave the blue bank again, except for the wonder with the identifier
        // LOUVRE, for which the bank is not touched here.
        if (im.wonderUnderConstruction->GetIdentifier() != "LOUVRE")
            im.blueBank -= a.memo1;
        im.louvreTokens = a.memo2;
        break;
    case A::ADestroyUnfinishedWonder:
        im.wonderUnderConstruction = savedCivil(a);
        im.wonderStagesBuilt = a.memo1;
        im.blueBank -= a.memo1;
        break;
    case A::AChangeMilitaryResources:
    case A::AChangeMilitaryScience:
    case A::AChangeUrbanResources:
    case A::AChangeExtraMilitary:
    case A::AChangeYellowTokensTotal:
    case A::AChangeTotalProducedResources:
    case A::AChangeTotalProducedScience:
        *CounterOf(im, a.type) -= n;
        break;
    case A::AChangeBlueTokensFarm:
    case A::AChangeBlueTokensMine:
    case A::AChangeBlueTokensLab:
        im.GetSlot(BlueTokenSlotType(a.type), n).blueTokens -= (int8_t)a.value2;
        im.blueBank += a.value2;
        break;
    case A::AChangeCardYellowTokens:
        if (TechSlot* slot = im.GetCorrespondingSlot(a.civil)) {
            slot->workers = (int8_t)(slot->workers - n);
            im.freeWorkers += n;
        }
        break;
    // What the forward run applied is taken back, not the amount asked:
    // a loss cut at zero, undone as a gain of the whole amount, would
    // leave the player more than it had.
    case A::AChangeScience:
        addFloored(im.sciencePoints, -a.memo1);
        if (a.value2 <= 0)
            im.totalProducedScience -= a.memo1;
        break;
    case A::AChangeCulture:
        addFloored(im.culturePoints, -a.memo1);
        break;
    case A::ASpendCivilActions:
    case A::AChangeCivilActionsTotal:
        im.civilActions = a.memo1;
        im.civilActionsSpent = a.memo2;
        im.eventCivilActions = a.memo3;
        break;
    case A::ASpendMilitaryActions:
    case A::AChangeMilitaryActionsTotal:
        im.militaryActions = a.memo1;
        im.militaryActionsSpent = a.memo2;
        break;
    case A::AChangeBlueTokensTotal:
        // Undoes the example of a bank of 2 changed by -5: the 0 becomes 5, then the 3 tokens
        // recorded below go back to their cards and leave 2.
        im.blueBank -= n;
        for (int i = 0; i < 11; ++i) {
            const int32_t memo = i < 4 ? a.memo1 : (i < 8 ? a.memo2 : a.memo3);
            // The mask drops the sign bits that the shift brings in when the top byte of a memo
            // has its high bit set.
            const int taken = (memo >> (8 * (i % 4))) & 0xFF;
            im.techSlots[(size_t)PlayerImage::kBlueTokenReleaseSlots[(size_t)i]].blueTokens += (int8_t)taken;
            im.blueBank -= taken;
        }
        break;
    case A::ALeaderTaken:
        im.SetLeaderTakenAtAge(a.civil, a.memo1 != 0);
        break;
    case A::AUsedHaldeck:
        im.haldeckUsed = a.memo1;
        break;
    case A::AUsedLouvreTokens:
        im.UndoUseLouvre();
        // Assigned after UndoUseLouvre, so the remembered value has the last word.
        im.louvreUsed = a.memo1 != 0;
        break;
    case A::AAdoptTactic:
        im.PlayTactic(a.militaryMemo, (a.memo1 & 1) != 0);
        im.tacticAdopted = (a.memo1 & 2) != 0;
        break;
    case A::ASetUlmaridMode:
        im.ulmaridMode = a.memo1;
        break;
    case A::ASetZorrickPlayer: {
        PlayerImage* viewed = a.memo1 >= 0 ? imageOf(a.memo1) : nullptr;
        im.zorrickPlayer = viewed ? viewed->GetPlayer() : nullptr;
        break;
    }
    case A::ACountPlayedTech:
        --im.techsPlayedThisTurn;
        break;
    case A::APandroizeWonder:
        im.pandroizedWonder = savedCivil(a);
        break;
    case A::AImproveTactic:
        im.tacticImproved = a.memo1 != 0;
        // Uses the same image order and limit as the forward run; a bit finds its image again only
        // while the world lists the images in the same order.
        for (int i = 0; world && i < world->GetImageCount() && i < 31; ++i) {
            if (a.memo2 & (1 << i))
                if (PlayerImage* other = world->GetImageAt(i))
                    other->tacticImproved = false;
        }
        break;
    case A::ADestroyColony:
        im.AddColony(savedMilitary(a), n);
        break;
    case A::AAnnexColony:
        if (PlayerImage* victim = imageOf(a.value2)) {
            if (!im.colonies.empty())
                im.colonies.pop_back();
            // The colony returns to index n of the victim, so colony indices in earlier atomics
            // keep their meaning.
            victim->AddColony(savedMilitary(a), n);
        }
        break;
    case A::ARavageWonder:
        if (a.memo1)
            im.ReplaceWonder(savedCivil(a), a.civil);
        break;
    case A::ACreateUnresolvedAction:
    case A::ACreateUnresolvedActionBoth:
    case A::ACreateUnresolvedActionAsNext:
    case A::ACreateAggressionLootUnresolvedAction:
    case A::ACreateShortageUnresolvedAction: {
        auto* action = static_cast<UnresolvedAction*>(a.savedObject.get());
        // The decision may wait in the queue or have become a war, so both are searched. The
        // removal below is called in either case; the two reports only tell that it was not found.
        const bool queued = action && (im.HasUnresolvedAction(action) || im.IsInSpecificWar(action));
        if (!queued && a.type == A::ACreateAggressionLootUnresolvedAction)
            ReportInconsistency("Unresolved action for AggressionLoot does not exist!");
        if (!queued && a.type == A::ACreateShortageUnresolvedAction)
            ReportInconsistency("Unresolved action for BlueTokenShortage does not exist!");
        im.RemoveUnresolvedAction(action);
        if (a.type == A::ACreateUnresolvedActionBoth && a.value2 >= 0)
            if (PlayerImage* other = imageOf(a.value2); other && other != &im)
                other->RemoveUnresolvedAction(action);
        break;
    }
    case A::AResolveUnresolvedAction:
        im.AddUnresolvedActionToFront(static_cast<UnresolvedAction*>(a.savedObject.get()));
        // Set after the insertion, so the remembered index is the one that stands.
        im.nextUnresolvedIndex = a.memo1;
        break;
    case A::AResolveWar:
        im.wars.emplace(im.wars.begin(), static_cast<UnresolvedAction*>(a.savedObject.get()));
        break;
    case A::ANextStepUnresolvedAction:
        if (UnresolvedAction* current = im.GetCurrentUnresolvedAction())
            current->step = a.memo1;
        break;
    case A::AChangePowerInWar:
        if (UnresolvedAction* war = im.GetNextWarToBeResolved())
            (a.memo1 == 1 ? war->firstNumber : war->secondNumber) -= n;
        break;
    case A::ACancelPact: {
        Brask::Ptr<ConcludedPact> pact(static_cast<ConcludedPact*>(a.savedObject.get()));
        PlayerImage* partner = imageOf(n);
        // A negative high half means the partner had no such pact, so its pacts and action counts
        // stay as they are.
        if (partner && high16(a.memo3) >= 0) {
            partner->InsertPact(pact, high16(a.memo3));
            partner->militaryActions = low16(a.memo2);
            partner->militaryActionsSpent = high16(a.memo2);
        }
        im.InsertPact(pact, low16(a.memo3));
        // Set after InsertPact, so the saved counts win over any change the insertion makes.
        im.militaryActions = low16(a.memo1);
        im.militaryActionsSpent = high16(a.memo1);
        break;
    }
    case A::AUsedVitramond:
        im.vitramondUsed = (a.memo1 & 1) != 0;
        im.SetActiveVitramond((a.memo1 & 2) != 0);
        break;
    case A::ABuiltOpponentWonderStage:
        // The mark as it was: undoing a second stage keeps the first one's.
        im.opponentWonderBuilt = a.memo1 == 1;
        im.opponentWonderStages = std::max(0, im.opponentWonderStages - 1);
        break;
    case A::AStealCivFromHand:
        if (PlayerImage* victim = imageOf(a.value2)) {
            // memo1 is the index the stolen card got when it was appended to the thief's hand; it
            // goes back to index n of the victim with its old newlyTaken flag.
            im.RemoveCivilFromHand(a.memo1);
            victim->AddCivilToHand(a.civilMemo, a.memo2 != 0, n);
        }
        break;
    case A::ASetKidnappedCivil:
        im.kidnappedCivil = savedCivil(a);
        break;
    case A::ACreateKidnappingCard:
        // The forward run added the card at the end of the hand. A memo1 of 0 means no card was
        // available then, so none is removed.
        if (a.memo1 && !im.militaryHand.empty())
            im.militaryHand.pop_back();
        break;
    case A::ARemoveKidnappingCard:
        if (a.memo1) {
            im.AddMilToHand(kidnappingCard(), a.memo1 - 1);
            im.militaryHand[(size_t)std::min<int>(a.memo1 - 1, (int)im.militaryHand.size() - 1)].used =
                a.memo2 != 0;
        }
        break;
    default:
        if (bool* flag = MarkOf(im, a.type))
            *flag = a.memo1 != 0;
        break;
    }
}

} // namespace VURN
