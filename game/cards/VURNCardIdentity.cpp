#include "VURNCardIdentity.h"

#include "QORCard.h"

namespace VURN {

// The identity is a second base of the component, beside its framework card.
CardIdentity* CardIdentity::Of(QOR::Card* card) { return dynamic_cast<CardIdentity*>(card); }

} // namespace VURN
