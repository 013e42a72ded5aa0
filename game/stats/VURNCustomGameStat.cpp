/*
 * Keeps each game record twice, as plain members for quick reading and as nodes in a configuration
 * mapping for saving. The constructor fills the members from the mapping; after that, each setter
 * changes both, so a change made to only one of them would be lost or go unseen. Lists grow
 * through Sequence, which creates the node on first use.
 */
#include "VURNCustomGameStat.h"

namespace VURN {

const char* const CustomGameStat::USER = "user";

CustomGameStat::CustomGameStat() : config(new Brask::ConfigMapping()) {}

CustomGameStat::CustomGameStat(Brask::ConfigMapping* mapping) : config(mapping) {
    // A null mapping gives an empty record, so `config` is never null afterwards.
    if (!config)
        config = new Brask::ConfigMapping();
    const Brask::ConfigMapping& m = *config;
    id = m.GetValueAsInt("id", 0);
    uploaded = m.GetValueAsBool("uploaded", false);
    running = m.GetValueAsBool("running", false);
    digitalRules = m.GetValueAsBool("digi_rules", false);
    resigned = m.GetValueAsBool("resigned", false);
    cardSet = int8_t(m.GetValueAsInt("cardSet", 0));
    if (m.HasSeq("players"))
        for (const Brask::Ptr<Brask::Config>& entry : m.GetValueAsSeq("players"))
            if (entry && entry->IsScalar())
                players.push_back(entry->AsString());
    // Only pairs of two scalars are taken; other entries are skipped and stay in the mapping.
    if (m.HasSeq("result"))
        for (const Brask::Ptr<Brask::Config>& pair : m.GetValueAsSeq("result"))
            if (pair && pair->IsSeq() && pair->GetSize() == 2 && (*pair)[0].IsScalar() && (*pair)[1].IsScalar())
                results[(*pair)[0].AsInt()] = (*pair)[1].AsString();
}

// A value under the key that is not a sequence is removed first, so the key never appears twice.
Brask::ConfigSequence& CustomGameStat::Sequence(const char* key) {
    if (!config->HasSeq(key)) {
        config->Remove(key);
        config->Add(key, new Brask::ConfigSequence());
    }
    return (*config)[key].AsSequence();
}

void CustomGameStat::SetRules(bool digital) {
    digitalRules = digital;
    Write("digi_rules", digital);
}

void CustomGameStat::SetCardSet(GameSession::CardSet set) {
    cardSet = int8_t(set);
    Write("cardSet", int(set));
}

void CustomGameStat::SetID(int value) {
    id = value;
    Write("id", value);
}

void CustomGameStat::SetRunning() {
    running = true;
    Write("running", true);
}

void CustomGameStat::CancelGame() {
    running = false;
    Write("running", false);
}

void CustomGameStat::SetUploaded() {
    uploaded = true;
    Write("uploaded", true);
}

void CustomGameStat::AddPlayer(const Brask::String& player) {
    players.push_back(player);
    Sequence("players").Add(new Brask::ConfigScalar(player));
}

void CustomGameStat::AddResult(int key, const Brask::String& value) {
    CancelGame();
    // The map replaces the old value, while the saved sequence gets one more pair. On loading,
    // pairs are read in order, so the last one wins in both.
    results[key] = value;
    Brask::ConfigSequence* pair = new Brask::ConfigSequence();
    pair->Add(new Brask::ConfigScalar(key));
    pair->Add(new Brask::ConfigScalar(value));
    Sequence("result").Add(pair);
}

void CustomGameStat::ResignGame() {
    // Needed for a record without players, where the loop below never reaches AddResult.
    CancelGame();
    resigned = true;
    Write("resigned", true);
    // Players "user" and "2" give results 0: "resign" and 1: "-1".
    for (size_t i = 0; i < players.size(); ++i)
        AddResult(int(i), players[i] == USER ? "resign" : "-1");
}

} // namespace VURN
