/*
 * Keeps a process-wide set of the addresses of live offer keys, which each key joins in its
 * constructor and leaves in its destructor. The set does not own the keys, and it has no lock.
 */
#include "QOROfferKey.h"

#include <memory>

namespace QOR {

namespace {

// Made with the first key; the keys register and leave on the main thread.
std::unique_ptr<std::set<const OfferKey*>>& OfferKeyRegistry() {
    // Being local, it exists before the first key's constructor ends, so keys with static storage
    // are destroyed before it, whatever file they are in.
    static std::unique_ptr<std::set<const OfferKey*>> registry;
    return registry;
}

} // namespace

OfferKey::OfferKey(const Brask::String& name, const Brask::Id<Brask::offer_tag_>& offerId, Brask::QORApp app,
                   const OfferType& type)
    : name(name), offerId(offerId), app(app), type(type) {
    std::unique_ptr<std::set<const OfferKey*>>& registry = OfferKeyRegistry();
    if (!registry)
        registry = std::make_unique<std::set<const OfferKey*>>();
    // Entries are ordered by address, so two keys that compare equal are both kept.
    registry->insert(this);
}

OfferKey::~OfferKey() {
    if (std::unique_ptr<std::set<const OfferKey*>>& registry = OfferKeyRegistry())
        registry->erase(this);
}

const OfferKey* OfferKey::GetKeyForName(const Brask::String& name, Brask::QORApp app) {
    const std::unique_ptr<std::set<const OfferKey*>>& registry = OfferKeyRegistry();
    // The loop runs on after a match, so the last one wins: of matches at 0x1000 and 0x2000 it
    // returns the second.
    const OfferKey* found = nullptr;
    if (registry)
        for (const OfferKey* key : *registry)
            if (key->name == name && key->app == app)
                found = key;
    return found;
}

std::set<const OfferKey*> OfferKey::GetAllOfferKeys() {
    const std::unique_ptr<std::set<const OfferKey*>>& registry = OfferKeyRegistry();
    // Returns a copy of the set, which later registrations do not change; its pointers are good
    // only while their keys live.
    return registry ? *registry : std::set<const OfferKey*>();
}

} // namespace QOR
