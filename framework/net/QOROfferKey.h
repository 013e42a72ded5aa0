#pragma once
// Named keys of offers, each for one application, with a process-wide
// registry of the live keys.
#include "BraskBaseEvent.h"
#include "BraskId.h"
#include "BraskString.h"

#include <cstdint>
#include <set>

namespace Brask {
struct offer_tag_;
} // namespace Brask

namespace QOR {

class OfferKey {
public:
    // The server gives the values their meaning.
    enum OfferType : int32_t {};

    // Joins the registry until destroyed.
    OfferKey(const Brask::String& name, const Brask::Id<Brask::offer_tag_>& offerId, Brask::QORApp app,
             const OfferType& type);
    OfferKey(const OfferKey&) = delete;
    OfferKey& operator=(const OfferKey&) = delete;
    virtual ~OfferKey();

    const Brask::String& GetName() const { return name; }
    const Brask::Id<Brask::offer_tag_>& GetOfferId() const { return offerId; }
    Brask::QORApp GetAppId() const { return app; }
    OfferType GetOfferType() const { return type; }

    // Of the live keys with that name and application, the one with the
    // highest address; null when none matches.
    static const OfferKey* GetKeyForName(const Brask::String& name, Brask::QORApp app);
    static std::set<const OfferKey*> GetAllOfferKeys();

    // The same application and offer id; names and types are not compared.
    bool operator==(const OfferKey& other) const { return app == other.app && offerId == other.offerId; }
    bool operator!=(const OfferKey& other) const { return !(*this == other); }

private:
    Brask::String name;
    Brask::Id<Brask::offer_tag_> offerId;
    Brask::QORApp app;
    OfferType type;
};

} // namespace QOR
