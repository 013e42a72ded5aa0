#pragma once
// The civil card component: one copy of a civil card definition. Its
// drawing (face, tokens, highlighting) comes with the board's card visuals.
#include "VURNCivil.h"
#include "VURNMyCard.h"

namespace VURN {

class CivilCard : public MyCard {
public:
    explicit CivilCard(Civil* civil);
    ~CivilCard() override = default;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    Brask::String GetIdentifier() const override;
    Civil* GetCivil() const { return civil.get(); }

private:
    Brask::Ptr<Civil> civil;
};

} // namespace VURN
