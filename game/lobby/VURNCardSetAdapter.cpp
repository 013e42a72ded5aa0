/*
 * Turns card set numbers into dropdown entries by way of a fixed table of text keys and pictures.
 * The adapter's constructor runs through all the numbers and hands the finished list to its base;
 * other callers can append single entries with the same function, so an entry looks the same
 * either way.
 */
#include "VURNCardSetAdapter.h"

#include "VURNGame.h"

namespace VURN {

namespace {

struct CardSetEntry {
    const char* titleKey;
    const char* textKey;
    const char* picture;
};

// The position in the table is the card set's number, so the rows must keep this order.
const CardSetEntry kCardSetEntries[CardSetAdapter::kCardSets] = {
    {"card_set_orig", "card_set_orig_desc", "settings/card_set_original.png"},
    {"card_set_rebalanced", "card_set_rebalanced_desc", "settings/card_set_rebalanced.png"},
    {"card_set_expansion", "card_set_expansion_desc", "settings/card_set_expansion.png"},
    {"card_set_mix", "card_set_mix_desc", "settings/card_set_mix.png"},
};

std::vector<QOR::UIBIgPreviewData> AllCardSets() {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (int cardSet = 0; cardSet < CardSetAdapter::kCardSets; ++cardSet)
        PushChoiceToExpansionDropdown(entries, cardSet);
    return entries;
}

} // namespace

void PushChoiceToExpansionDropdown(std::vector<QOR::UIBIgPreviewData>& entries, int cardSet) {
    if (cardSet < 0 || cardSet >= CardSetAdapter::kCardSets)
        return;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    // Without a game or its common texts the key itself is shown, so an entry is still added.
    auto text = [&](const char* key) { return common ? common->GetText(key) : Brask::String(key); };
    const CardSetEntry& entry = kCardSetEntries[cardSet];
    const Brask::String title = text(entry.titleKey);
    const Brask::String name = text("card_set_title") + " " + title;
    // The first argument is the long name with the general title in front, the second the set's
    // title alone.
    entries.emplace_back(name.c_str(), title.c_str(), text(entry.textKey).c_str(), entry.picture, "");
}

CardSetAdapter::CardSetAdapter() : SettingsAdapter(AllCardSets()) {}

} // namespace VURN
