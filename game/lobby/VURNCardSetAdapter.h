#pragma once
// The card-set choice: one entry per card set (original, rebalanced,
// expansion, mix), named "<card set title> <set>" with the set's picture.
#include "VURNSettingsAdapter.h"

namespace VURN {

// Appends the entry of card set 0 to 3; any other value appends nothing.
void PushChoiceToExpansionDropdown(std::vector<QOR::UIBIgPreviewData>& entries, int cardSet);

class CardSetAdapter : public SettingsAdapter {
public:
    static constexpr int kCardSets = 4;

    // The four card sets in order.
    CardSetAdapter();
};

} // namespace VURN
