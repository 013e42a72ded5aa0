#include "VURNMyCard.h"

namespace VURN {

static const char* const kMyCardClassName = "MyCard";

const char* MyCard::ClassName() { return kMyCardClassName; }

const char* MyCard::GetQORClassName() const { return kMyCardClassName; }

bool MyCard::Is(const char* className) const { return className == kMyCardClassName || QOR::Card::Is(className); }

} // namespace VURN
