#pragma once
// Offers the game server can push to a user: each names an offer and a
// game, with an active flag, a rank and free-form data.
#include "BraskConfig.h"

#include <cstdint>
#include <vector>

namespace QOR {

class UserOffer : public Brask::RefCount {
public:
    // Each key with its new-record value as default, so a missing key
    // resets the member; no "configData" empties the data.
    void Import(Brask::Config* config);
    // The four scalars always, "configData" when set.
    Brask::Ptr<Brask::ConfigMapping> Export() const;

    int32_t offerId = 0;
    int32_t gameId = 0;
    bool active = false;
    int32_t rank = 0;
    Brask::Ptr<Brask::Config> configData;
};

// A list of offers in insertion order; copies share the records.
class UserOffers : public Brask::RefCount {
public:
    using List = std::vector<Brask::Ptr<UserOffer>>;

    UserOffers() = default;
    UserOffers(const UserOffers& other) : Brask::RefCount(), offers(other.offers) {}
    UserOffers(UserOffers&& other) noexcept : Brask::RefCount() { offers.swap(other.offers); }
    UserOffers& operator=(const UserOffers& other);
    UserOffers& operator=(UserOffers&& other) noexcept;
    friend void Swap(UserOffers& a, UserOffers& b) noexcept { a.offers.swap(b.offers); }

    // Appends one record per item of a sequence; anything else adds none.
    void Import(Brask::Config* config);
    void AddUserOffer(Brask::Ptr<UserOffer> offer);
    Brask::Ptr<Brask::ConfigSequence> Export() const;
    // The first record with both ids, or none.
    Brask::Ptr<UserOffer> GetUserOffer(int offerId, int gameId) const;
    // Removes the first entry holding this very record.
    void RemoveUserOffer(Brask::Ptr<UserOffer> offer);
    int GetSize() const { return (int)offers.size(); }

    List::iterator begin() { return offers.begin(); }
    List::iterator end() { return offers.end(); }
    List::const_iterator begin() const { return offers.begin(); }
    List::const_iterator end() const { return offers.end(); }
    List::const_iterator cend() const { return offers.cend(); }

private:
    List offers;
};

} // namespace QOR
