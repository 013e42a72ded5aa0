// Food and resources are blue tokens lying on farms and mines (and on labs
// under "PEMMO_PRUVEL"), each worth the production of its card. Payment
// takes the cheapest tokens first and gives change; a gain places the most
// valuable tokens first. The transaction forms take the image's first save
// level, try the direct operation, turn the difference from the saved counts
// into atomic changes and restore the level.
#include "VURNPlayerImage.h"

#include "VURNTransaction.h"

#include <array>

namespace VURN {

namespace {

constexpr int kFarm = CivilConsts::TT_FARM;
constexpr int kMine = CivilConsts::TT_MINE;
constexpr int kLab = CivilConsts::TT_LAB;

// Cheapest first; the lab of age A never holds resources.
constexpr std::array<std::pair<int, int>, 7> kResourcePayOrder = {
    {{kLab, 1}, {kMine, 0}, {kLab, 2}, {kMine, 1}, {kLab, 3}, {kMine, 2}, {kMine, 3}}};

// What one token on the slot is worth.
int tokenValue(const TechSlot& slot, int type) {
    if (!slot.civil)
        return 0;
    return type == kLab ? slot.civil->GetAge() : slot.GetProduction();
}

// Takes tokens worth `remaining` off one slot; the value taken.
int payFromSlot(PlayerImage& image, int type, int age, int remaining) {
    TechSlot& slot = image.GetSlot(type, age);
    const int value = tokenValue(slot, type);
    const int tokens = slot.blueTokens;
    const int taken = value * tokens > remaining ? (remaining - 1) / value + 1 : tokens;
    slot.blueTokens = (int8_t)(slot.blueTokens - taken);
    image.blueBank += taken;
    return taken * value;
}

// Places tokens worth up to `remaining` on one developed slot; the value placed.
int gainOnSlot(PlayerImage& image, int type, int age, int remaining) {
    TechSlot& slot = image.GetSlot(type, age);
    const int value = tokenValue(slot, type);
    if (!slot.developed || value <= 0)
        return 0;
    const int placed = std::min(image.blueBank, remaining / value);
    if (placed < 1)
        return 0;
    slot.blueTokens = (int8_t)(slot.blueTokens + placed);
    image.blueBank -= placed;
    return placed * value;
}

using AddChange = void (Transaction::*)(int, int);

AddChange changeOf(int type) {
    if (type == kFarm)
        return &Transaction::AddChangeBlueTokensFarm;
    return type == kMine ? &Transaction::AddChangeBlueTokensMine : &Transaction::AddChangeBlueTokensLab;
}

// One atomic change per slot of the type whose tokens moved the asked way
// (sign < 0 lost, > 0 gained, 0 either) since the first save level was
// stored, ages A to III.
void addChanges(Transaction* transaction, const PlayerImage& image, int type, int sign) {
    for (int age = 0; age < PlayerImage::kAges; ++age) {
        const TechSlot& slot = image.GetSlot(type, age);
        const int delta = slot.blueTokens - slot.storedBlueTokens;
        if (delta == 0 || (sign < 0 && delta > 0) || (sign > 0 && delta < 0))
            continue;
        (transaction->*changeOf(type))(slot.civil ? slot.civil->GetAge() : age, delta);
    }
}

} // namespace

const std::array<int, 11> PlayerImage::kBlueTokenReleaseSlots = {
    SlotIndex(kFarm, 0), SlotIndex(kLab, 1), SlotIndex(kMine, 0), SlotIndex(kFarm, 1), SlotIndex(kLab, 2), SlotIndex(kMine, 1),
    SlotIndex(kFarm, 2), SlotIndex(kLab, 3), SlotIndex(kMine, 2), SlotIndex(kFarm, 3), SlotIndex(kMine, 3)};

// ---- direct operations ---------------------------------------------------

int PlayerImage::PayFood(int amount) {
    if (amount < 1)
        return 0;
    int remaining = amount, paid = 0;
    for (int age = 0; age < kAges && remaining >= 1; ++age) {
        if (!GetSlot(kFarm, age).developed)
            continue;
        const int taken = payFromSlot(*this, kFarm, age, remaining);
        remaining -= taken;
        paid += taken;
    }
    if (remaining < 0)
        paid -= GainFood(-remaining);
    return paid;
}

int PlayerImage::PayResources(int amount) {
    if (amount < 1)
        return 0;
    int remaining = amount, paid = 0;
    for (const auto& [type, age] : kResourcePayOrder) {
        if (remaining < 1)
            break;
        const int taken = payFromSlot(*this, type, age, remaining);
        remaining -= taken;
        paid += taken;
    }
    if (remaining < 0)
        paid -= GainResources(-remaining);
    return paid;
}

int PlayerImage::GainFood(int amount) {
    if (amount < 1)
        return 0;
    int remaining = amount;
    for (int age = kAges - 1; age >= 0 && remaining != 0; --age)
        remaining -= gainOnSlot(*this, kFarm, age, remaining);
    return amount - remaining;
}

int PlayerImage::GainResources(int amount) {
    if (amount < 1)
        return 0;
    const bool labsHoldResources = HasALeader("PEMMO_PRUVEL");
    int remaining = amount;
    for (int age = kAges - 1; age >= 0 && remaining != 0; --age) {
        if (GetSlot(kMine, age).developed)
            remaining -= gainOnSlot(*this, kMine, age, remaining);
        else if (labsHoldResources && age < kAges - 1)
            remaining -= gainOnSlot(*this, kLab, age + 1, remaining);
    }
    return amount - remaining;
}

// ---- transaction forms ---------------------------------------------------

void PlayerImage::AddFoodPaymentToTransaction(Transaction* transaction, int amount) {
    if (!transaction)
        return;
    StoreFood();
    PayFood(amount);
    addChanges(transaction, *this, kFarm, -1);
    addChanges(transaction, *this, kFarm, +1);
    RestoreFood();
}

void PlayerImage::AddResourcePaymentToTransaction(Transaction* transaction, int amount, bool keepProducedTotal) {
    if (!transaction)
        return;
    StoreResources();
    const int paid = PayResources(amount);
    if (!keepProducedTotal)
        transaction->AddChangeTotalProducedResources(-paid);
    for (int sign : {-1, +1}) {
        addChanges(transaction, *this, kMine, sign);
        addChanges(transaction, *this, kLab, sign);
    }
    RestoreResources();
}

int PlayerImage::AddFoodGainToTransaction(Transaction* transaction, int amount) {
    if (!transaction)
        return 0;
    StoreFood();
    const int gained = GainFood(amount);
    addChanges(transaction, *this, kFarm, 0);
    RestoreFood();
    return gained;
}

int PlayerImage::AddResourceGainToTransaction(Transaction* transaction, int amount) {
    if (!transaction)
        return 0;
    StoreResources();
    const int gained = GainResources(amount);
    addChanges(transaction, *this, kMine, 0);
    addChanges(transaction, *this, kLab, 0);
    transaction->AddChangeTotalProducedResources(gained);
    RestoreResources();
    return gained;
}

std::pair<int, int> PlayerImage::AddFoodAndResourceGainToTransaction(Transaction* transaction, int foodAmount,
                                                                     int resourceAmount) {
    if (!transaction)
        return {0, 0};
    StoreResourcesAndFood();
    // Resources have the first claim on the bank.
    const int resourcesGained = GainResources(resourceAmount);
    const int foodGained = GainFood(foodAmount);
    addChanges(transaction, *this, kMine, 0);
    addChanges(transaction, *this, kLab, 0);
    addChanges(transaction, *this, kFarm, 0);
    transaction->AddChangeTotalProducedResources(resourcesGained);
    RestoreResourcesAndFood();
    return {foodGained, resourcesGained};
}

int PlayerImage::GetCivilCardColors() const {
    unsigned seen = 0;
    for (const Brask::Ptr<CivInHand>& entry : civilHand) {
        const int type = entry->civil ? entry->civil->GetGeneralCivilCardType() : -1;
        if (type >= 0 && type <= 7)
            seen |= 1u << type;
    }
    return __builtin_popcount(seen);
}

// ---- missing blue tokens -------------------------------------------------

int PlayerImage::AddBlueTokenShortageSolution(Transaction* transaction, int missing, int& foodLost,
                                              int& resourcesLost) {
    foodLost = 0;
    resourcesLost = 0;
    if (missing <= 0 || !transaction)
        return std::max(missing, 0);
    for (int index : kBlueTokenReleaseSlots) {
        if (missing <= 0)
            break;
        const TechSlot& slot = techSlots[(size_t)index];
        const int type = index / kAges;
        if (!slot.civil || !slot.developed || slot.blueTokens <= 0)
            continue;
        const int taken = std::min<int>(slot.blueTokens, missing);
        const int cardAge = slot.civil->GetAge();
        (transaction->*changeOf(type))(cardAge, -taken);
        if (type == kFarm)
            foodLost += taken * slot.civil->GetFood();
        else if (type == kLab)
            resourcesLost += taken * cardAge;
        else
            resourcesLost += taken * slot.civil->GetResources();
        missing -= taken;
    }
    return missing;
}

void PlayerImage::ReleaseMissingBlueTokens(int count, std::array<int8_t, 11>* taken) {
    if (taken)
        taken->fill(0);
    if (count <= 0)
        return;
    int missing = count;
    for (size_t i = 0; i < kBlueTokenReleaseSlots.size() && missing > 0; ++i) {
        TechSlot& slot = techSlots[(size_t)kBlueTokenReleaseSlots[i]];
        if (!slot.civil || !slot.developed || slot.blueTokens <= 0)
            continue;
        const int off = std::min<int>(slot.blueTokens, missing);
        slot.blueTokens = (int8_t)(slot.blueTokens - off);
        missing -= off;
        if (taken)
            (*taken)[i] = (int8_t)off;
    }
    // The caller asks for no more than the cards hold, so the bank grows by
    // the whole count it asked for.
    blueBank += count;
}

} // namespace VURN
