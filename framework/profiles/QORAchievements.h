#pragma once
// The achievements provider: the game's achievements by name, loaded from
// the definitions file; the progress file of the active profile; the
// objectives a turn stores until the game applies them (or drops them while
// a saved game is replayed); the count of achievement calls met while a
// stored session is replayed. Listeners get an AchievEvent per reported
// change.
#include "BraskDataModules.h"
#include "QORAchievement.h"
#include "QORAchievementMessages.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace QOR {

extern const char* const Achievements_ClassName;  // "Achievements"
extern const char* const AchievEvent_ClassName;   // "AchievEvent"
extern const char* const AchievementsDefinitions; // "rom://achievements/achi"
extern const char* const AchievsUpdateEvent_ClassName; // "AchievsUpdateEvent"

class AchievEvent : public Brask::DataEvent {
public:
    explicit AchievEvent(Brask::Ptr<Achievement> achievement) : achievement(std::move(achievement)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    const Brask::Ptr<Achievement>& GetAchievement() const { return achievement; }

private:
    Brask::Ptr<Achievement> achievement;
};

// After a whole synchronisation with the server; carries no achievement.
class AchievsUpdateEvent : public AchievEvent {
public:
    AchievsUpdateEvent() : AchievEvent(nullptr) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
};

class Achievements : public Brask::NetMessagesDataProvider {
public:
    using List = std::vector<Brask::Ptr<Achievement>>;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    int32_t GetLoadedAchievementCalls() const { return loadedAchievementCalls; }
    void SetLoadedAchievementCalls(int32_t value) { loadedAchievementCalls = value; }
    void IncreaseLoadedAchievementCall() { ++loadedAchievementCalls; }
    void DecreaseLoadedAchievementCall() { --loadedAchievementCalls; }

    // Registers an achievement; a later one of the same name is not found.
    void AddAchievement(Brask::Ptr<Achievement> achievement);
    // Registers a loaded definition, replacing an earlier one of its name.
    virtual void AddLoadedAchievement(Brask::Ptr<Achievement> achievement);
    // The achievement of that name; null when there is none.
    Achievement* GetAchievement(const char* name) const;
    const List& GetAllAchievements() const { return list; }
    List GetAchievements(const Brask::String& category) const;
    // Visible ones outside hidden categories, in definition order.
    virtual List GetVisibleAchievementsList() const;
    List GetCompletedAchievementsList() const;
    List GetAchievementsWithoutCategories(const std::set<Brask::String>& categories) const;
    void HideCategory(const Brask::String& category) { hiddenCategories.insert(category); }
    // Completed achievements still marked new, visible or not (the badge).
    int GetNewCount() const;
    // Clears every new mark with one save.
    void ClearNewMarks();
    int GetTotalPoints() const { return totalPoints; }

    // Objectives held back until ApplyStoredProgresses: `count` of them for
    // the achievement, or for one named objective of it. Unstoring takes
    // them back (an undone action); a count never goes below 0. No or an
    // empty objective stands for the achievement itself.
    void StoreAchievementObjectives(const char* name, int count) { StoreAchievementObjectives(name, "", count); }
    void StoreAchievementObjectives(const char* name, const char* objective, int count);
    void UnstoreAchievementObjectives(const char* name, int count) { UnstoreAchievementObjectives(name, "", count); }
    void UnstoreAchievementObjectives(const char* name, const char* objective, int count);
    // The count held back for the achievement (no or an empty objective: the whole one).
    int GetStoredObjectives(const char* name, const char* objective = "") const;
    // Gives every stored count to its achievement (names in order; unknown
    // names are dropped), then empties the store; one save for all of it.
    void ApplyStoredProgresses();
    // Empties the store without giving anything.
    void ClearStoredProgresses() { storedObjectives.clear(); }

    // Fresh definitions from the definitions file (when it reads; else the
    // achievements held are set back to no progress); nothing stored; no sync.
    virtual void Reset();
    void SetDefinitionsPath(const Brask::String& path) { definitionsPath = path; }
    // Replaces the achievements by the definitions of that file; false
    // (and nothing changed) when it does not read as a sequence.
    virtual bool LoadStructureFromYaml(const char* path);
    // The same from a definitions tree already read.
    bool LoadStructure(const Brask::Config* root);
    // Reads the progress file of the profile folder (the active profile's
    // when empty) into the achievements; later saves go to that folder.
    void UpdateProgressFromFile(const Brask::String& folder);
    // Writes the progress file of the loaded profile now (atomically).
    bool SaveToFile();
    virtual bool SaveProgressToFile(const Brask::String& path);
    // A change wants the file written: at once, or once at the end of the
    // running batch.
    void RequestSave();

    // Changes made while a batch lives are written once when it ends.
    class Batch {
    public:
        explicit Batch(Achievements& owner) : owner(owner) { ++owner.batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Achievements& owner;
    };

    // Told by the achievements.
    // True when achievement calls are recorded in the game's event log.
    virtual bool UsesEventSystemForAchievement(const Achievement*) const { return true; }
    virtual void OnAchievementCompleted(Achievement*) {}
    virtual void OnProgressChanged(Achievement* achievement, int increase);
    virtual void ReportAchievement(Achievement* achievement, int increase);
    // Every achievement by name to the social services, which bring their
    // own lists up to the local progress (a game centre's sign-in).
    void SendWholeProgressToGS();
    virtual Brask::Ptr<Achievement> CreateAchievement(const Brask::String& name);
    virtual void FixConsistency() {}

    // ---- synchronisation with the server (a linked profile) ----
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Sync follows the active profile's link; a linked one asks for changes.
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    // Turns sync on; with an account that is online, asks for the changes.
    void EnableSync();
    // Everything again, after a profile came from the server.
    void ReSync();
    // Asks the server for what changed since lastSync.
    void LoadAchievementChanges();
    // One achievement's progress to the server, kept until acknowledged;
    // nothing while a server message is applied or sync is off.
    void SendAchievProgress(Achievement* achievement);
    // The server took one of our messages.
    void OnAckMessage(uint16_t id);
    // The server's state: merged, then what changed here goes back.
    virtual void ProcessSynchronizeAchievementsMsg(const SynchronizeAchievementsMsg& message);
    // One achievement's state pushed by the server; nothing is echoed.
    virtual void ProcessAchievementProgressMsg(const AchievementProgressMsg& message);
    // Connected to the game server; the progress of a change is sent only then.
    virtual bool IsConnectedToServer() const;

    bool IsSyncEnabled() const { return syncEnabled; }
    int64_t GetLastSync() const { return lastSync; }
    void SetLastSync(int64_t value) { lastSync = value; }
    size_t GetUnacknowledgedCount() const { return sentProgress.size(); }

private:
    // A progress message on its way: the change it carries.
    struct SentProgress {
        Brask::Ptr<Achievement> achievement;
        int64_t change = 0;
    };
    void SynchronizeAchievements();
    // lastSync moves to `time` at most, never back and never past a change
    // the server has not taken.
    void AdvanceLastSync(int64_t time);
    bool AccountOnline() const;

    bool processing = false;
    bool overwrite = false;
    std::map<uint16_t, SentProgress> sentProgress;
    // Per achievement, the latest change the server acknowledged.
    std::map<Brask::String, int64_t> acknowledgedChange;

    Brask::String ActiveProfileFolder() const;

    int32_t loadedAchievementCalls = 0;
    bool syncEnabled = false;
    int batchDepth = 0;
    bool savePending = false;
    std::set<Brask::String> hiddenCategories;
    std::map<Brask::String, Brask::Ptr<Achievement>> byName;
    List list;
    int totalPoints = 0;
    int64_t lastSync = 0;
    Brask::String definitionsPath = AchievementsDefinitions;
    // The profile folder whose progress is held ("" before any load).
    Brask::String progressFolder;
    // achievement name -> objective name ("" for the achievement itself) -> count
    std::map<Brask::String, std::map<Brask::String, int>> storedObjectives;
};

} // namespace QOR
