/*
 * Ties a card component to its shared definition and answers class and identifier queries.
 */
#include "VURNCivilCard.h"

namespace VURN {

static const char* const kCivilCardClassName = "CivilCard";

CivilCard::CivilCard(Civil* definition) : civil(definition) {}

const char* CivilCard::ClassName() { return kCivilCardClassName; }
const char* CivilCard::GetQORClassName() const { return kCivilCardClassName; }

// Compares addresses, not text, so pass the pointer from ClassName(). Other names go on to MyCard.
bool CivilCard::Is(const char* className) const {
    return className == kCivilCardClassName || MyCard::Is(className);
}

Brask::String CivilCard::GetIdentifier() const {
    return civil ? civil->GetIdentifier() : Brask::String("NO_IDENT");
}

} // namespace VURN
