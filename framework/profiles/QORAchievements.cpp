/*
 * Holds the player's achievements, loads their definitions and progress, and passes changes on to
 * the file, the game services, the server and listeners. The list keeps the order and byName
 * serves lookups, both pointing at the same objects, so additions and clearing must treat them
 * together. LoadStructure builds the objects first, and UpdateProgressFromFile then lays the
 * stored progress over them. Later changes come back through OnProgressChanged, which saves and
 * reports. Batch gathers the save requests of a longer operation into one, and storedObjectives
 * parks counts until ApplyStoredProgresses spends them.
 */
#include "QORAchievements.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "QORGame.h"
#include "QORProfile.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace QOR {

// The Is methods compare these names by address, not by text, so callers must pass these very
// constants.
const char* const Achievements_ClassName = "Achievements";
const char* const AchievEvent_ClassName = "AchievEvent";
const char* const AchievementsDefinitions = "rom://achievements/achi";

namespace {

const char* const kLog = "Achievements";
// Appended to the profile folder as it stands, so the folder must bring its own trailing
// separator.
const char* const kProgressFile = "achSave/achievements";

// The achievements of the list that the test keeps, in list order.
template <typename Keep>
Achievements::List Select(const Achievements::List& list, Keep keep) {
    Achievements::List chosen;
    std::copy_if(list.begin(), list.end(), std::back_inserter(chosen), keep);
    return chosen;
}

} // namespace

bool AchievEvent::Is(const char* className) const {
    return className == AchievEvent_ClassName || Brask::DataEvent::Is(className);
}

const char* AchievEvent::GetQORClassName() const { return AchievEvent_ClassName; }

bool Achievements::Is(const char* className) const {
    return className == Achievements_ClassName || Brask::NetMessagesDataProvider::Is(className);
}

const char* Achievements::GetQORClassName() const { return Achievements_ClassName; }

Achievements::Batch::~Batch() {
    // Nested batches only lower the depth; the outermost one saves, and just when a request came
    // in meanwhile.
    if (--owner.batchDepth == 0 && owner.savePending)
        owner.SaveToFile();
}

// The first achievement of a name wins here and a later one is ignored, whereas
// AddLoadedAchievement lets the later one win.
void Achievements::AddAchievement(Brask::Ptr<Achievement> achievement) {
    if (!achievement || byName.count(achievement->GetName()))
        return;
    achievement->SetOwner(this);
    // The map takes its copy before the move below empties the pointer.
    byName[achievement->GetName()] = achievement;
    list.push_back(std::move(achievement));
}

void Achievements::AddLoadedAchievement(Brask::Ptr<Achievement> achievement) {
    if (!achievement)
        return;
    auto earlier = byName.find(achievement->GetName());
    // Done while the map still holds the earlier object, as that pointer finds it in the list. The
    // replacement goes to the end, not to the old place.
    if (earlier != byName.end())
        list.erase(std::remove(list.begin(), list.end(), earlier->second), list.end());
    achievement->SetOwner(this);
    byName[achievement->GetName()] = achievement;
    list.push_back(std::move(achievement));
}

// Gives null for a null or unknown name. The pointer is borrowed: loading the definitions again
// drops these objects, so don't keep it across a reload.
Achievement* Achievements::GetAchievement(const char* name) const {
    auto found = name ? byName.find(Brask::String(name)) : byName.end();
    return found == byName.end() ? nullptr : found->second.get();
}

Achievements::List Achievements::GetAchievements(const Brask::String& category) const {
    return Select(list, [&](const Brask::Ptr<Achievement>& a) { return a->GetCategory() == category; });
}

Achievements::List Achievements::GetVisibleAchievementsList() const {
    return Select(list, [&](const Brask::Ptr<Achievement>& a) {
        return a->IsVisible() && !hiddenCategories.count(a->GetCategory());
    });
}

Achievements::List Achievements::GetCompletedAchievementsList() const {
    // Starts from the visible ones, so a completed achievement that is invisible or in a hidden
    // category is left out.
    return Select(GetVisibleAchievementsList(), [](const Brask::Ptr<Achievement>& a) { return a->IsCompleted(); });
}

Achievements::List Achievements::GetAchievementsWithoutCategories(const std::set<Brask::String>& categories) const {
    return Select(list, [&](const Brask::Ptr<Achievement>& a) { return !categories.count(a->GetCategory()); });
}

int Achievements::GetNewCount() const {
    // The mark is set from the start, so completion is tested too; otherwise untouched
    // achievements would count as new.
    return (int)std::count_if(list.begin(), list.end(),
                              [](const Brask::Ptr<Achievement>& a) { return a->IsCompleted() && a->IsNew(); });
}

void Achievements::ClearNewMarks() {
    // Every mark that changes asks for a save, and the batch turns them into a single one at the
    // end.
    Batch batch(*this);
    for (const Brask::Ptr<Achievement>& achievement : list)
        achievement->SetNew(false);
}

void Achievements::StoreAchievementObjectives(const char* name, const char* objective, int count) {
    // Counts add up per objective. A null objective shares the entry of the empty name, which
    // ApplyStoredProgresses takes as unnamed objectives.
    if (name)
        storedObjectives[Brask::String(name)][Brask::String(objective ? objective : "")] += count;
}

void Achievements::UnstoreAchievementObjectives(const char* name, const char* objective, int count) {
    auto byAchievement = name ? storedObjectives.find(Brask::String(name)) : storedObjectives.end();
    if (byAchievement == storedObjectives.end())
        return;
    auto stored = byAchievement->second.find(Brask::String(objective ? objective : ""));
    if (stored == byAchievement->second.end())
        return;
    // Never falls below 0: taking 7 from a stored 5 leaves 0, and the entry goes. Emptied entries
    // are removed at both levels.
    stored->second = std::max(0, stored->second - count);
    if (stored->second == 0)
        byAchievement->second.erase(stored);
    if (byAchievement->second.empty())
        storedObjectives.erase(byAchievement);
}

int Achievements::GetStoredObjectives(const char* name, const char* objective) const {
    auto byAchievement = name ? storedObjectives.find(Brask::String(name)) : storedObjectives.end();
    if (byAchievement == storedObjectives.end())
        return 0;
    auto stored = byAchievement->second.find(Brask::String(objective ? objective : ""));
    return stored == byAchievement->second.end() ? 0 : stored->second;
}

void Achievements::ApplyStoredProgresses() {
    Batch batch(*this);
    for (const auto& [name, byObjective] : storedObjectives) {
        Achievement* achievement = GetAchievement(name.c_str());
        if (!achievement)
            continue;
        for (const auto& [objective, count] : byObjective) {
            // Unnamed counts are added in full, while a named objective adds its count only if the
            // achievement has not met that name before.
            if (objective.isEmpty())
                achievement->AchieveObjectives(count);
            else
                achievement->AchieveObjectives(objective, count);
        }
    }
    // Everything parked is dropped, including counts whose achievement was not found.
    storedObjectives.clear();
}

void Achievements::Reset() {
    storedObjectives.clear();
    syncEnabled = false;
    processing = false;
    overwrite = false;
    sentProgress.clear();
    acknowledgedChange.clear();
    loadedAchievementCalls = 0;
    lastSync = 0;
    // With no folder remembered, the next save looks up the active profile again.
    progressFolder = "";
    savePending = false;
    // A successful load replaces the objects with fresh ones. If it fails, the present ones stay
    // and are reset one by one below.
    if (LoadStructureFromYaml(definitionsPath.c_str()))
        return;
    for (const Brask::Ptr<Achievement>& achievement : list)
        achievement->Reset();
}

// Supplies the object that LoadStructure fills; until LoadDefinition runs, its objective count is
// 0.
Brask::Ptr<Achievement> Achievements::CreateAchievement(const Brask::String& name) {
    return new Achievement(name);
}

bool Achievements::LoadStructureFromYaml(const char* path) {
    Brask::Ptr<Brask::Config> root =
        Brask::ConfigLoader::Load(path, "yaml", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (LoadStructure(root.get()))
        return true;
    Brask::ConsoleLog::Error(kLog, Brask::String::Format("the achievement definitions %s do not read", path ? path : ""));
    return false;
}

bool Achievements::LoadStructure(const Brask::Config* root) {
    // Rejected before anything is cleared, so unreadable definitions leave the current
    // achievements in place.
    if (!root || !root->IsSeq())
        return false;
    byName.clear();
    list.clear();
    totalPoints = 0;
    int order = 0;
    for (const Brask::Ptr<Brask::Config>& entry : root->AsSeq()) {
        // Skipped entries use up a number too: if the second of three has no name, the others get
        // 1 and 3.
        ++order;
        if (!entry || !entry->IsMap() || !entry->HasScalar("name")) {
            Brask::ConsoleLog::Error(kLog, Brask::String::Format("achievement definition %d has no name; it is skipped", order));
            continue;
        }
        Brask::Ptr<Achievement> achievement = CreateAchievement(entry->AsMapping().GetValueAsString("name", ""));
        // Set ahead of LoadDefinition, so the owner is in place while its hooks run.
        achievement->SetOwner(this);
        achievement->LoadDefinition(entry->AsMapping(), order);
        totalPoints += achievement->GetPoints();
        AddLoadedAchievement(achievement);
    }
    return true;
}

// An empty result means there is no game or active profile, and callers then neither load nor
// save.
Brask::String Achievements::ActiveProfileFolder() const {
    Game* game = GetQORGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveProfile() : nullptr;
    return profile ? profile->GetProfileDirectory() : Brask::String();
}

void Achievements::UpdateProgressFromFile(const Brask::String& folder) {
    // Remembered even if no file is found, so later saves go to this folder. LoadFromFile never
    // lowers progress, so call Reset first when changing profiles.
    progressFolder = folder.isEmpty() ? ActiveProfileFolder() : folder;
    if (progressFolder.isEmpty())
        return;
    const Brask::String path = progressFolder + kProgressFile;
    Brask::Ptr<Brask::Config> root =
        Brask::ConfigLoader::Load(path.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!root) {
        // The plain YAML file is tried only if the main one gives nothing. With neither present,
        // progress stays as it is.
        const Brask::String yaml = path + ".save";
        if (!Brask::File::fileExists(yaml.c_str()))
            return;
        root = Brask::Config::LoadFromYaml(yaml.c_str());
    }
    if (!root || !root->IsMap()) {
        Brask::ConsoleLog::Error(
            kLog, Brask::String::Format("the progress file %s does not read; progress starts afresh", path.c_str()));
        return;
    }
    lastSync = 0;
    for (const auto& [key, value] : root->AsMap()) {
        // The two header keys sit beside the achievement names, so they are sorted out before the
        // lookup.
        if (key == "version" || !value)
            continue;
        if (key == "synchronization") {
            lastSync = value->IsScalar() ? value->AsLLInt() : 0;
            continue;
        }
        // Entries without a matching definition are ignored, and the next save, written from
        // byName, no longer contains them.
        Achievement* achievement = GetAchievement(key.c_str());
        if (achievement && value->IsMap())
            achievement->LoadFromFile(value->AsMapping());
    }
    FixConsistency();
}

void Achievements::RequestSave() {
    if (batchDepth > 0) {
        savePending = true;
        return;
    }
    SaveToFile();
}

bool Achievements::SaveToFile() {
    // Cleared first, so a save made inside a batch is not repeated at its end unless another
    // request follows.
    savePending = false;
    if (progressFolder.isEmpty())
        progressFolder = ActiveProfileFolder();
    if (progressFolder.isEmpty())
        return false;
    return SaveProgressToFile(progressFolder + kProgressFile);
}

bool Achievements::SaveProgressToFile(const Brask::String& path) {
    Brask::Ptr<Brask::ConfigMapping> root(new Brask::ConfigMapping());
    Game* game = GetQORGame();
    root->Set("version", game ? (int)game->version : 0);
    root->Set("synchronization", (long long)lastSync);
    // The file is rebuilt from all known achievements at each save, not patched.
    for (const auto& [name, achievement] : byName) {
        Brask::ConfigMapping* entry = new Brask::ConfigMapping();
        root->Add(name.c_str(), entry);
        achievement->SaveToFile(*entry);
    }
    if (Brask::ConfigLoader::Save(root.get(), path.c_str(), ""))
        return true;
    Brask::ConsoleLog::Error(
        kLog, Brask::String::Format("the progress file %s could not be saved; the older one is kept", path.c_str()));
    return false;
}

void Achievements::OnProgressChanged(Achievement* achievement, int increase) {
    // The save request goes first, so outside a batch the file is written before services and
    // listeners react.
    RequestSave();
    ReportAchievement(achievement, increase);
}

void Achievements::SendWholeProgressToGS() {
    if (Game* game = GetQORGame())
        game->GetGameSocialServices().SynchronizeAchievements(byName);
}

void Achievements::ReportAchievement(Achievement* achievement, int increase) {
    if (Game* game = GetQORGame())
        game->GetGameSocialServices().ReportAchievement(achievement, increase);
    // Invisible achievements are kept from the server only; the social services and the listeners
    // still hear of them.
    if (onlineAccount && IsConnectedToServer() && achievement->IsVisible())
        SendAchievProgress(achievement);
    // Achievement carries its own reference count, so a new pointer made from the raw one shares
    // ownership with the list.
    Brask::Ptr<AchievEvent> event(new AchievEvent(Brask::Ptr<Achievement>(achievement)));
    InvokeListeners(event.get());
}

} // namespace QOR
