#pragma once
// The record of one game started from the set-up screen: its seats, rules,
// card set and results. The record writes every change into its own
// mapping node, which is also an element of the uploader's saved sequence,
// so saving the sequence saves the record.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "VURNGameSession.h"

#include <cstdint>
#include <map>
#include <vector>

namespace VURN {

class CustomGameStat : public Brask::RefCount {
public:
    // "user" for a human seat; computer seats hold their level as text.
    static const char* const USER;

    // An empty record over a new empty mapping.
    CustomGameStat();
    // A record read from `mapping` (kept, not copied); missing keys keep
    // their defaults. A "result" pair with a key seen before replaces it.
    explicit CustomGameStat(Brask::ConfigMapping* mapping);

    void SetRules(bool digital);
    void SetCardSet(GameSession::CardSet set);
    void SetID(int value);
    void SetRunning();
    void CancelGame();
    void SetUploaded();
    void AddPlayer(const Brask::String& player);
    // Ends the record's running state, then sets the seat's result,
    // replacing an earlier one.
    void AddResult(int key, const Brask::String& value);
    // Every seat gets "resign" (human) or "-1" (computer).
    void ResignGame();

    int GetID() const { return id; }
    bool IsUploaded() const { return uploaded; }
    bool IsRunning() const { return running; }
    bool IsDigitalRules() const { return digitalRules; }
    bool IsResigned() const { return resigned; }
    int8_t GetCardSet() const { return cardSet; }
    const std::vector<Brask::String>& GetPlayers() const { return players; }
    const std::map<int, Brask::String>& GetResults() const { return results; }
    Brask::ConfigMapping* GetConfig() const { return config.get(); }
    // Not uploaded, and cancelled, finished or resigned.
    bool WaitsForRecordUpload() const { return !uploaded && (!running || resigned); }

private:
    template <typename T> void Write(const char* key, T value) { config->Set(key, value); }
    Brask::ConfigSequence& Sequence(const char* key);

    int32_t id = 0;
    bool uploaded = false;
    Brask::Ptr<Brask::ConfigMapping> config;
    bool running = false;
    bool digitalRules = false;
    bool resigned = false;
    std::vector<Brask::String> players;
    std::map<int, Brask::String> results;
    int8_t cardSet = 0;
};

} // namespace VURN
