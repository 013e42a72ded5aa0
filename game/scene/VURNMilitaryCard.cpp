/*
 * Ties a card component to one military definition and answers type queries by comparing the
 * address of one shared name string, so callers pass ClassName() rather than an equal literal.
 */
#include "VURNMilitaryCard.h"

namespace VURN {

static const char* const kMilitaryCardClassName = "MilitaryCard";

MilitaryCard::MilitaryCard(Military* definition) : military(definition) {}

const char* MilitaryCard::ClassName() { return kMilitaryCardClassName; }
const char* MilitaryCard::GetQORClassName() const { return kMilitaryCardClassName; }

bool MilitaryCard::Is(const char* className) const {
    return className == kMilitaryCardClassName || MyCard::Is(className);
}

Brask::String MilitaryCard::GetIdentifier() const {
    return military ? military->GetIdentifier() : Brask::String("NO_IDENT");
}

} // namespace VURN
