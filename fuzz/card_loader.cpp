// The card data loader: the input is a card file as YAML text, read as
// civil and as military definitions; then every age's decks are composed
// for two and four players in every card set, cards are looked up and
// their costs scaled by ordinary and hostile session percentages.
#include "FuzzSupport.h"

#include "VURNDataLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 18))
        return 0;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(reinterpret_cast<const char*>(data), (int)size);
    if (!tree || !tree->IsSeq())
        return 0;
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    VURN::DataLoader::_instance = loader.get();
    loader->AddCivilsFromConfig(*tree);
    loader->AddMilitaryFromConfig(*tree);
    for (const auto& civil : loader->GetCivils()) {
        loader->TouchCertainCivil(civil->GetIdentifier());
        for (int players = 2; players <= 4; ++players)
            VURN::DataLoader::CountForPlayers(*civil, players, players == 3);
    }
    for (int32_t percentage : {0, 150, -100, INT32_MAX, INT32_MIN}) {
        VURN::Civil::_techCostPercentage = VURN::Civil::_resCostPercentage = VURN::Civil::_foodCostPercentage =
            percentage;
        for (const auto& civil : loader->GetCivils()) {
            civil->GetTechnologyCost();
            civil->GetTechnologyCostRev();
            civil->GetBuildingCost();
            civil->GetWonderCosts();
            civil->GetWonderTotalCost();
        }
    }
    VURN::Civil::_techCostPercentage = VURN::Civil::_resCostPercentage = VURN::Civil::_foodCostPercentage = 0;
    for (const auto& military : loader->GetMilitaries())
        loader->TouchCertainMilitary(military->GetIdentifier());
    loader->GetStartingCivilCards();
    for (int set = VURN::GameSession::CS_ORIGINAL; set <= VURN::GameSession::CS_MIX; ++set)
        for (short players : {2, 4}) {
            Brask::Ptr<VURN::Deck> previous;
            for (int age = 0; age <= 3; ++age) {
                previous = loader->GetCivDeck(age, players, (VURN::GameSession::CardSet)set, previous.get());
                loader->GetMilDeck(age, players, (VURN::GameSession::CardSet)set);
            }
        }
    VURN::DataLoader::_instance = nullptr;
    return 0;
}
