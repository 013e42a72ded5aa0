#pragma once
// One achievement of this game: the framework's, with the card set it
// needs ("E": the expansion), the repair rules of its stored progress and
// its texts from the achievements string table.
#include "BraskStringManager.h"
#include "BraskUtils.h"
#include "QORAchievement.h"

namespace VURN {

class Achievement : public QOR::Achievement {
public:
    using QOR::Achievement::AchieveObjective;

    const Brask::String& GetSet() const { return set; }
    bool IsExpansion() const { return set == "E"; }

    void AchieveObjective(const Brask::String& objective) override;
    // The progress follows the named objectives met; the achievements that
    // count within one game (their record is the best attempt) keep no
    // unfinished progress.
    void CheckConsistency() override;
    void SetCustomDataFromConfig(const Brask::ConfigMapping& entry) override;

    // The title: the text of the achievement's name.
    Brask::String GetTitle(const Brask::StringManager& texts) const;
    // The current description, formatted with the gender and the objective count.
    Brask::String GetDescription(const Brask::StringManager& texts, Brask::Gender gender) const;

private:
    Brask::String set;
};

} // namespace VURN
