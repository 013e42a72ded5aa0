#pragma once
// The single owner of all card definitions. Reads the civil and military
// card files once, publishes the session's cost percentages to the civil
// definitions, composes the decks of each age for a game and finds
// definitions by identifier or by kind and age.
//
// Deck composition draws only from the game object's first random
// generator, in a fixed order, so that every participant of a game deals
// the same cards from the shared seed.
#include "VURNCivil.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"

#include <string>
#include <vector>

namespace VURN {

class DataLoader : public Brask::RefCount {
public:
    DataLoader() = default;
    ~DataLoader() override;

    // The one instance: created and deleted by the game's application object.
    static DataLoader* _instance;
    static DataLoader* GetInstance() { return _instance; }

    // Refreshes the cost percentages from the running session, then reads
    // "rom://Cards/CivilCards" unless civil definitions are loaded already.
    void LoadCivilsFromYaml();
    void LoadMilitaryFromYaml();
    // Read one card file (".v2" appended) and append its definitions;
    // false when the file is missing, unreadable, damaged or not a
    // sequence, with the file's name and the reason in GetLoadError.
    bool LoadCivilsFromYaml(const char* path);
    bool LoadMilitaryFromYaml(const char* path);
    // Why the last card file read failed ("rom://Cards/CivilCards.v2: the
    // file is missing"); empty after a read that succeeded.
    const std::string& GetLoadError() const { return loadError; }
    // The same from a tree already read.
    void AddCivilsFromConfig(const Brask::Config& items);
    void AddMilitaryFromConfig(const Brask::Config& items);

    Brask::Ptr<Deck> GetCivDeck(int age, short players, GameSession::CardSet set, Deck* previous);
    Brask::Ptr<Deck> GetMilDeck(int age, short players, GameSession::CardSet set);
    Brask::Ptr<Deck> GetStartingCivilCards();

    // Deals n of the candidates into the deck; reorders the candidates when it draws.
    void AddRandomSubsetToCivilDeck(Deck* deck, std::vector<Civil*>& candidates, int n, bool preferMarked,
                                    bool preferExpansion);
    void CreateAndAddCivilCard(Deck* deck, Civil* civil);
    // A new card visual of the definition (VURNCardMaker.h), registered in
    // the running session's card registry; null for null.
    Brask::Ptr<QOR::Card> CreateCivilCard(Civil* civil);
    Brask::Ptr<QOR::Card> CreateMilitaryCard(Military* military);

    Civil* TouchCertainCivil(const Brask::String& id) const;
    Military* TouchCertainMilitary(Brask::String id) const;
    Civil* TouchCertainCivil(CivilConsts::ActionType type, int age) const;
    Civil* TouchCertainCivil(CivilConsts::TechType type, int age) const;
    Civil* TouchCertainCivil(CivilConsts::SpecTechType type, int age) const;

    const std::vector<Brask::Ptr<Civil>>& GetCivils() const { return civils; }
    const std::vector<Brask::Ptr<Military>>& GetMilitaries() const { return militaries; }

    // The copies of a civil card for a number of players: item 1 for three,
    // item 2 for four, item 0 otherwise; a missing item counts as none.
    static int CountForPlayers(const Civil& civil, int players, bool adjusted);

private:
    Brask::Ptr<Deck> getCivDeck286(int age, short players, GameSession::CardSet set, Deck* previous);
    int effectiveSet(int age, int set) const;
    void dealPreviousWondersAndLeaders(Deck* deck, Deck* previous);
    template <typename Match>
    Civil* findCivil(Match match) const;

    // The card list of one file, or null with the reason in loadError.
    Brask::Ptr<Brask::Config> readCardList(const char* path, const char* kind);

    std::vector<Brask::Ptr<Civil>> civils;
    std::vector<Brask::Ptr<Military>> militaries;
    std::string loadError;
};

} // namespace VURN
