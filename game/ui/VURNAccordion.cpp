/*
 * Answers class name questions through the framework accordion's own check.
 */
#include "VURNAccordion.h"

namespace VURN {

bool Accordion::Is(const char* className) const { return QOR::Accordion::Is(className); }

} // namespace VURN
