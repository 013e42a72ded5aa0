#include "VURNAccordion.h"

namespace VURN {

const char* const Accordion::CLASS_NAME = "Accordion";

bool Accordion::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Accordion::Is(className);
}

} // namespace VURN
