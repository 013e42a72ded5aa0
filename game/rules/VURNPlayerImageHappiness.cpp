// Happy faces produced against those the population needs.
#include "VURNPlayerImage.h"

#include "VURNPlayer.h"
#include "VURNRulesContext.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <cmath>

namespace VURN {

using Rules::Is;

namespace {

// A null card counts as no faces, so callers can pass an empty slot, a missing leader or a missing
// government without testing first.
int happy(const Civil* c) { return c ? c->GetSmiles() : 0; }
// The basilica adds one face to every source that gives at least one.
int boosted(int value, int basilica) { return value < 1 ? value : value + basilica; }

// The first finished wonder that is the basilica, or null.
Civil* basilicaCard(const PlayerImage& image) { return image.GetWonder("ST_PETERS_BASILICA"); }

// The basilica's extra face is added per worker, not per building type, because the boost comes
// before the multiplication. A card with 1 face and 2 people gives (1 + 1) * 2 = 4 with the
// basilica and 2 without it. A card without faces stays at 0 however many work there.
int boostedWorkers(const PlayerImage& image, int type, int basilica) {
    int sum = 0;
    for (int age = 0; age < PlayerImage::kAges; ++age) {
        const TechSlot& slot = image.GetSlot(type, age);
        sum += boosted(happy(slot.civil), basilica) * slot.GetNPeople(UCM_ALL);
    }
    return sum;
}

} // namespace

// The tests run before the formula because the steps at the upper end are wider than two tokens:
// 17 and more need nothing, 13 to 16 need one face, 11 and 12 need two. The test for zero or less
// also holds a negative count at 8, where the formula would climb past it (-3 would give 9).
// Inside the formula's range, 8 tokens give 8 - 9 / 2 = 4.
int PlayerImage::GetSmilesNeededByPopulation(int yellow) {
    if (yellow >= 17)
        return 0;
    if (yellow >= 13)
        return 1;
    if (yellow <= 0)
        return 8;
    if (yellow >= 11)
        return 2;
    // 9-10 -> 3, 7-8 -> 4, 5-6 -> 5, 3-4 -> 6, 1-2 -> 7.
    return 8 - (yellow + 1) / 2;
}

int PlayerImage::GetSmilesNeededByPopulation() const {
    // The wonder's relief of two faces applies from version 260 on and stops at zero, so a need of
    // 1 becomes 0 and not -1.
    const int n = GetSmilesNeededByPopulation(yellowBank);
    if (HasAWonder("FORBIDDEN_CITY") && Rules::Version() >= 260)
        return std::max(0, n - 2);
    return n;
}

// Interpolates linearly between the two whole token counts around the value. For 8.5, k is 9, the
// need at 9 is 3 and at 8 it is 4, so the result is 3 + 1 * 0.5 = 3.5, or 1.5 with the wonder. A
// whole number makes the last factor 0 and gives the same need as the table.
float PlayerImage::GetSmilesNeededByPopulationAsFloat(float yellow) const {
    const int k = (int)std::ceil(yellow);
    const float down = (float)GetSmilesNeededByPopulation(k);
    const float up = (float)GetSmilesNeededByPopulation(k - 1);
    const float r = down + (up - down) * ((float)k - yellow);
    if (r > 0 && HasAWonder("FORBIDDEN_CITY"))
        return std::max(0.0f, r - 2.0f);
    return r;
}

// Trims the raw count to the range 0 to 8, the same ceiling as the highest need in the population
// table. A raw 10 is returned as 8 and a raw -1 as 0. When details are collected, a line tells the
// reader why the listed parts do not add up to the result.
int PlayerImage::CountHappines(bool details) {
    const int u = CountHappinesUntrimmed(details);
    RatingDetails* d = DetailsFor(details);
    if (u < 0) {
        if (d)
            d->AddText("det-happy-neg");
        return 0;
    }
    if (u > 8) {
        if (d)
            d->AddText("det-happy-max");
        return 8;
    }
    return u;
}

// The raw sum may be negative or above 8; callers that need the usable value go through
// CountHappines. Each helper called here writes its own detail lines, so the order of the calls is
// also the order of the explanation.
int PlayerImage::CountHappinesUntrimmed(bool details) {
    RatingDetails* d = DetailsFor(details);
    const int b = HasBasilica() ? 1 : 0;
    Civil* basilica = basilicaCard(*this);
    int sum = 0;
    const int fromLeader = leader ? boosted(happy(leader), b) : 0;
    sum += fromLeader;
    if (d && fromLeader > 0) {
        if (b)
            d->Add(fromLeader, "det-happy-leader-wonder", leader, basilica);
        else
            d->Add(fromLeader, "det-happy-leader", leader);
    }
    sum += CountHappinessFromTemples(b, details);
    sum += CountHappinessFromTheatres(b, details);
    sum += CountHappinessFromArenas(b, details);
    sum += CountHappinessFromWonders(b, details);
    sum += CountHappinessFromLabs(b, details);
    int fromColonies = 0;
    // The boost is worked out colony by colony before the sum, so each colony with faces gets its
    // own extra one. Colonies with 2, 0 and 1 faces give 3 + 0 + 2 = 5 with the basilica. The
    // details show them as one total.
    for (Military* colony : colonies) {
        const int h = colony ? colony->GetSmiles() : 0;
        fromColonies += h >= 1 ? h + b : h;
    }
    sum += fromColonies;
    if (d && fromColonies > 0) {
        if (b)
            d->AddWithCardColor(fromColonies, "det-happy-colonies-wonder", basilica, Rules::MilitaryCard("RATS"));
        else
            d->AddWithCardColor(fromColonies, "det-happy-colonies", Rules::MilitaryCard("RATS"));
    }
    // The boost looks at the government's faces alone, and its unhappiness is taken off
    // afterwards. With 1 face, 2 unhappy and the basilica this is 2 - 2 = 0; with no faces and 1
    // unhappy it is -1, as the basilica does not help a card without faces.
    const int g = government ? boosted(happy(government), b) - government->GetUnhappy() : 0;
    sum += g;
    if (d && g != 0) {
        Civil* despotism = Rules::CivilCard("DESPOTISM");
        if (g < 0)
            d->AddWithCardColor(g, "det-unhappy-government", despotism);
        else if (b)
            d->AddWithCardColor(g, "det-happy-government-wonder", basilica, despotism);
        else
            d->AddWithCardColor(g, "det-happy-government", despotism);
    }
    // The war costs two faces whichever side the player is on. The detail line names the opponent,
    // so the player is compared with the initiator to find out which of the two that is.
    if (UnresolvedAction* war = FindUnresolvedAction(UnresolvedAction::War, "WAR_HYBRID")) {
        sum -= 2;
        if (d) {
            Player* other = war->GetInitiatior() == GetPlayer() ? war->GetTargetPlayer() : war->GetInitiatior();
            d->Add(-2, "det-unhappy-war", war->GetMilitary(), other);
        }
    }
    return sum;
}

// "PELLUCK" takes one face off for each person in the temples, after the boost. Two workers on a
// card with 1 face give 4 with the basilica, less 2, so 2 in all. On cards without faces the
// result goes negative.
int PlayerImage::CountHappinessFromTemples(bool basilica, bool details) {
    const int b = basilica ? 1 : 0;
    const int s = boostedWorkers(*this, TT_TEMPLE, b);
    const int p = HasALeader("PELLUCK") ? GetPeopleInTech(TT_TEMPLE) : 0;
    if (RatingDetails* d = DetailsFor(details)) {
        Civil* slotCard = GetSlot(TT_TEMPLE, 0).civil;
        // Gain and loss are written as separate lines, so the loss is shown even when the temples
        // give nothing.
        if (s > 0) {
            if (b)
                d->AddWithCardColor(s, "det-happy-temples-wonder", basilicaCard(*this), slotCard);
            else
                d->AddWithCardColor(s, "det-happy-temples", slotCard);
        }
        if (p > 0)
            d->AddWithCardColor(-p, "det-unhappy-temples-leader", leader, slotCard);
    }
    return s - p;
}

int PlayerImage::CountHappinessFromTheatres(bool basilica, bool details) {
    const int b = basilica ? 1 : 0;
    int s = boostedWorkers(*this, TT_THEATER, b);
    bool marked = false;
    // The leader's bonus depends on the rules version. Up to 273 it is one fixed effect as soon as
    // anybody works in a theatre; from 286 on it is the number of workers on one theatre level; in
    // between there is none. It is added after the basilica's boost and so is not boosted itself.
    if (HasALeader("VILANNE_PENTROSA")) {
        const int version = Rules::Version();
        if (version <= 273 && GetPeopleInTech(TT_THEATER) >= 1) {
            s += leader->GetGenericEffect(0);
            marked = true;
        } else if (version >= 286) {
            // Only the highest manned age counts, and age 0 is not looked at. With 2 workers in
            // age 1 and 1 worker in age 2 the bonus is 1, since the loop stops at age 2.
            for (int age = 3; age >= 1; --age) {
                if (GetSlot(TT_THEATER, age).IsManned()) {
                    s += GetSlot(TT_THEATER, age).workers;
                    break;
                }
            }
        }
    }
    if (RatingDetails* d = DetailsFor(details); d && s > 0) {
        Civil* slotCard = GetSlot(TT_TEMPLE, 0).civil;
        if (b && marked)
            d->AddWithCardColor(s, "det-happy-theatres-wonder-and-leader", basilicaCard(*this), leader, slotCard);
        else if (b)
            d->AddWithCardColor(s, "det-happy-theatres-wonder", basilicaCard(*this), slotCard);
        else if (marked)
            d->AddWithCardColor(s, "det-happy-theatres-leader", leader, slotCard);
        else
            d->AddWithCardColor(s, "det-happy-theatres", slotCard);
    }
    return s;
}

int PlayerImage::CountHappinessFromArenas(bool basilica, bool details) {
    const int b = basilica ? 1 : 0;
    const int s = boostedWorkers(*this, TT_ARENA, b);
    if (RatingDetails* d = DetailsFor(details); d && s > 0) {
        Civil* slotCard = GetSlot(TT_TEMPLE, 0).civil;
        if (b)
            d->AddWithCardColor(s, "det-happy-arenas-wonder", basilicaCard(*this), slotCard);
        else
            d->AddWithCardColor(s, "det-happy-arenas", slotCard);
    }
    return s;
}

int PlayerImage::CountHappinessFromWonders(bool basilica, bool details) {
    RatingDetails* d = DetailsFor(details);
    int sum = 0;
    for (Civil* wonder : finishedWonders) {
        // This skip must come before the comparison below: with no pandroized wonder set, a null
        // entry would otherwise compare equal to it.
        if (!wonder)
            continue;
        const bool pandroized = wonder == pandroizedWonder;
        const bool isBasilica = wonder->GetOriginalIdentifier() == "ST_PETERS_BASILICA";
        // The face for a pandroized wonder is added before the basilica test, so it can turn a
        // wonder without faces into a source that is boosted: 0 + 1 + 1 = 2. The basilica never
        // boosts itself.
        int faces = happy(wonder) + (pandroized ? 1 : 0);
        if (faces > 0 && basilica && !isBasilica)
            faces += 1;
        if (d && faces > 0) {
            if (pandroized && basilica)
                d->Add(faces, "det-happy-wonder-pandroized-basilica", wonder, Rules::CivilCard("PANDRO"),
                       basilicaCard(*this));
            else if (pandroized)
                d->Add(faces, "det-happy-wonder-pandroized", wonder, Rules::CivilCard("PANDRO"));
            else if (basilica && !isBasilica)
                d->Add(faces, "det-happy-wonder-basilica", wonder, basilicaCard(*this));
            else
                d->Add(faces, "det-happy-wonder", wonder);
        }
        // Unhappiness is kept apart from the faces, so it neither blocks the boost nor is changed
        // by it.
        const int g = wonder->GetUnhappy();
        if (d && g != 0)
            d->Add(-g, "det-unhappy-wonder", wonder);
        sum += faces - g;
    }
    return sum;
}

int PlayerImage::CountHappinessFromLabs(bool basilica, bool details) {
    if (!HasALeader("DALMO_WENNICK"))
        return 0;
    // The bonus is the age of the best manned lab, not a number of workers. Age 3 gives 3, or 4
    // with the basilica. Below age 1 there is no source at all, so the basilica adds nothing
    // either.
    const int h = GetHighestMannedAge(TT_LAB);
    if (h < 1)
        return 0;
    const int r = (basilica ? 1 : 0) + h;
    if (RatingDetails* d = DetailsFor(details); d && r != 0) {
        Civil* slotCard = GetSlot(TT_LAB, 0).civil;
        if (HasBasilica())
            d->AddWithAgeAndCardColor(r, "det-happy-labs-age-leader-wonder", 1, h, leader,
                                      Rules::CivilCard("ST_PETERS_BASILICA"), slotCard);
        else
            d->AddWithAgeAndCardColor(r, "det-happy-labs-with", leader, h, slotCard);
    }
    return r;
}

int PlayerImage::CountHappyFacesFromBasilica() const {
    int n = 1 + GetPeopleInTech(TT_THEATER) + GetPeopleInTech(TT_TEMPLE) + GetPeopleInTech(TT_ARENA);
    n += happy(leader) > 0 ? 1 : 0;
    n += happy(government) > 0 ? 1 : 0;
    for (Military* colony : colonies)
        n += colony && colony->GetSmiles() >= 1 ? 1 : 0;
    // The whole "or" is the condition of the conditional expression, so a wonder that has faces
    // and is also pandroized still counts once.
    for (Civil* wonder : finishedWonders)
        n += happy(wonder) > 0 || wonder == pandroizedWonder ? 1 : 0;
    return n;
}

// The count is run for the detail lines it leaves behind, and its number is dropped. The scope has
// to be open before the count starts and stay open until the text is built.
Brask::String PlayerImage::GetHappyFacesDetails() {
    RatingDetailsScope scope(*this);
    CountHappines(true);
    return scope.Get().BuildText("det-happy-none");
}

// Uses the stored happyFaces, not a fresh count, so the result is only as current as that field. A
// need of 4 with 2 faces leaves 2 discontent; surplus faces give 0.
int PlayerImage::GetDiscontentWorkersCount() const { return std::max(0, GetSmilesNeededByPopulation() - happyFaces); }

int PlayerImage::CountAllContentWorkers() const {
    return freeWorkers + GetPeopleInTechSlotsCount(0, kSlotCount) - GetDiscontentWorkersCount();
}

} // namespace VURN
