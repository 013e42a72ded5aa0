#pragma once
// The game's accordion (the main menu's expandable entries): the framework
// accordion taken over unchanged as a game class.
#include "QORAccordion.h"

namespace VURN {

class Accordion : public QOR::Accordion {
public:
    // Its class name is the framework accordion's own constant (there is no
    // second one), so a game accordion answers every question the framework
    // one does, whichever of the two names the asker holds.
    using QOR::Accordion::CLASS_NAME;

    Accordion() = default;
    ~Accordion() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Expand(QOR::Component* mainItem) override { QOR::Accordion::Expand(mainItem); }
    void Collapse(QOR::Component* mainItem) override { QOR::Accordion::Collapse(mainItem); }
    // Changes nothing.
    void SetBgPosAndSize(bool) {}
};

} // namespace VURN
