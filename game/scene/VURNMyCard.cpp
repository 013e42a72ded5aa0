#include "VURNMyCard.h"

namespace VURN {

static const char* const kMyCardClassName = "MyCard";

const char* MyCard::GetQORClassName() const { return kMyCardClassName; }

bool MyCard::Is(const char* className) const { return className == kMyCardClassName; }

} // namespace VURN
