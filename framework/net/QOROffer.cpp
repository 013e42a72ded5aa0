/*
 * Reads offers from config trees into shared records, keeps them in a list and writes them back.
 * UserOffers::Import makes a record per sequence item and lets UserOffer::Import fill it; Export
 * goes the other way. Lookup compares the two ids, while removal compares record addresses.
 */
#include "QOROffer.h"

#include <algorithm>

namespace QOR {

void UserOffer::Import(Brask::Config* config) {
    // Offer items are mappings; anything else reads as an empty one.
    Brask::Ptr<Brask::ConfigMapping> empty;
    if (!config || !config->IsMap()) {
        empty = new Brask::ConfigMapping();
        config = empty.get();
    }
    const Brask::ConfigMapping& map = config->AsMapping();
    offerId = map.GetValueAsInt("offerId", 0);
    gameId = map.GetValueAsInt("gameId", 0);
    active = map.GetValueAsBool("active", false);
    rank = map.GetValueAsInt("rank", 0);
    // Shares the subtree with the imported config instead of flattening it, so its form survives
    // to Export.
    configData = map.HasKey("configData") ? map.GetValue("configData") : nullptr;
}

Brask::Ptr<Brask::ConfigMapping> UserOffer::Export() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("offerId", offerId);
    map->AddScalar("gameId", gameId);
    map->AddScalar("active", active);
    map->AddScalar("rank", rank);
    if (configData)
        map->Add("configData", configData.get());
    return map;
}

UserOffers& UserOffers::operator=(const UserOffers& other) {
    offers = other.offers;
    return *this;
}

UserOffers& UserOffers::operator=(UserOffers&& other) noexcept {
    // Swapping hands the old list to the other object, which releases it later; moving onto itself
    // changes nothing.
    offers.swap(other.offers);
    return *this;
}

void UserOffers::Import(Brask::Config* config) {
    if (!config || !config->IsSeq())
        return;
    // Appends without looking for duplicates: importing the same two offers twice leaves four
    // records, and GetUserOffer then finds the earlier ones. A null or non-mapping item still adds
    // a record with default values.
    for (const Brask::Ptr<Brask::Config>& item : config->AsSeq()) {
        Brask::Ptr<UserOffer> offer(new UserOffer());
        offer->Import(item.get());
        offers.push_back(offer);
    }
}

// A null pointer is stored too and counts in GetSize; Export and GetUserOffer skip it.
void UserOffers::AddUserOffer(Brask::Ptr<UserOffer> offer) { offers.push_back(offer); }

Brask::Ptr<Brask::ConfigSequence> UserOffers::Export() const {
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Brask::Ptr<UserOffer>& offer : offers)
        if (offer)
            list->Add(offer->Export().get());
    return list;
}

Brask::Ptr<UserOffer> UserOffers::GetUserOffer(int offerId, int gameId) const {
    for (const Brask::Ptr<UserOffer>& offer : offers)
        if (offer && offer->offerId == offerId && offer->gameId == gameId)
            return offer;
    return nullptr;
}

void UserOffers::RemoveUserOffer(Brask::Ptr<UserOffer> offer) {
    // Identity decides here, so another record with equal ids stays in the list. An unknown record
    // changes nothing.
    auto found = std::find_if(offers.begin(), offers.end(),
                              [&](const Brask::Ptr<UserOffer>& held) { return held.get() == offer.get(); });
    if (found != offers.end())
        offers.erase(found);
}

} // namespace QOR
