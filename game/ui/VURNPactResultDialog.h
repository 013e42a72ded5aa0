#pragma once
// The answer to a pact offer: the pact, the two players, who takes side A
// and whether the pact was concluded or rejected.
#include "VURNResultDialog.h"

namespace VURN {

class Military;
class Player;

class PactResultDialog : public ResultDialog {
public:
    static const char* const CLASS_NAME; // "PactResultDialog"

    PactResultDialog(Military* pact, Player* offerer, Player* partner, Player* sideA, const Brask::String& title,
                     bool accepted);
    ~PactResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Military* GetPact() const { return pact; }
    bool IsAccepted() const { return accepted; }

private:
    Military* pact;
    bool accepted;
};

} // namespace VURN
