#pragma once
// The game's accordion (the main menu's expandable entries): the framework
// accordion taken over unchanged as a game class.
#include "QORAccordion.h"

namespace VURN {

class Accordion : public QOR::Accordion {
public:
    Accordion() = default;
    ~Accordion() override = default;

    void Expand(QOR::Component* mainItem) override { QOR::Accordion::Expand(mainItem); }
    void Collapse(QOR::Component* mainItem) override { QOR::Accordion::Collapse(mainItem); }
    // Changes nothing.
    void SetBgPosAndSize(bool) {}
};

} // namespace VURN
