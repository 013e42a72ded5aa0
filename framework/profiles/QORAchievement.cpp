/*
 * Moves one achievement's progress forward and has its owner save and report the change. Calls
 * that add objectives end in SetProgress, which lets CountedBefore swallow a replayed call, then
 * raises the count, stamps the times and notifies the owner. Merge, UpdateProgress and
 * LoadFromFile bypass that route and write the fields directly, so they neither report nor reach
 * the event log. IsCompleted joins two tests, count reached or achievedAt set, and several guards
 * here rest on it.
 */
#include "QORAchievement.h"

#include "BraskUtils.h"
#include "QORAchievements.h"
#include "QOREventSession.h"
#include "QOREvents.h"

#include <algorithm>

namespace QOR {

namespace {

int64_t Now() { return Brask::Utils::GetTimeSinceEpochMS(); }

} // namespace

void Achievement::LoadDefinition(const Brask::ConfigMapping& entry, int position) {
    name = entry.GetValueAsString("name", "");
    preDesc = entry.GetValueAsString("preDesc", "");
    postDesc = entry.GetValueAsString("postDesc", "");
    points = entry.GetValueAsInt("points", 0);
    // Without the key the count given to the constructor stays. A negative count becomes 0, which
    // IsCompleted takes as already done.
    objectivesCount = std::max(0, entry.GetValueAsInt("objectivesCount", objectivesCount));
    category = entry.GetValueAsString("category", category.c_str());
    preImage = entry.GetValueAsString("preImage", "pach.png");
    postImage = entry.GetValueAsString("postImage", "ach.png");
    hidden = entry.GetValueAsBool("hidden", hidden);
    repeatable = entry.GetValueAsBool("repeatable", repeatable);
    invisible = entry.GetValueAsBool("invisible", invisible);
    showProgressAfterAchieved = entry.GetValueAsBool("showProgressAfterAchieved", showProgressAfterAchieved);
    SetCustomDataFromConfig(entry);
    order = position;
    CheckConsistency();
}

float Achievement::Percent(int value) const {
    // Keeps 0 out of the division. Otherwise 3 of 4 gives 75, and 5 of 4 is capped from 125 to
    // 100.
    if (objectivesCount <= 0)
        return 100.0f;
    return std::min(100.0f, 100.0f / (float)objectivesCount * (float)value);
}

void Achievement::SetNew(bool value) {
    if (isNew == value)
        return;
    isNew = value;
    if (owner)
        owner->RequestSave();
}

// A call made while the running session replays its log, or one that the
// replay already met in the log, was counted in the first run.
bool Achievement::CountedBefore() {
    // Must run once per counted action, as it either uses up one logged call or sends a new one.
    Brask::Ptr<EventSession> session = GetEventSession();
    if (session && session->IsLoading())
        return true;
    if (!owner || !owner->UsesEventSystemForAchievement(this))
        return false;
    if (owner->GetLoadedAchievementCalls() >= 1) {
        owner->DecreaseLoadedAchievementCall();
        return true;
    }
    SendAchievementEvent();
    return false;
}

void Achievement::SendAchievementEvent() {
    Brask::Ptr<EventSession> session = GetEventSession();
    Brask::Ptr<Brask::Player> self = session ? session->GetThisPlayer() : nullptr;
    if (!session || !session->GetEventManager() || !self)
        return;
    Brask::Ptr<AchievementEvent> event(new AchievementEvent());
    event->playerID = self->GetID();
    session->SendEvent(Brask::Ptr<Brask::BaseEvent>(event.get()), self->GetID());
}

void Achievement::SetProgress(int value) {
    // Comes before the checks below, so a call that changes nothing is logged as well and a
    // resumed game swallows the right number.
    if (CountedBefore())
        return;
    // A lower value (a stale copy, a server's push of an older count) never
    // takes progress back: it would wipe progress the server has not been
    // sent yet. Only ResetProgress lowers it.
    if (IsCompleted() || value < progress)
        return;
    const int oldProgress = progress;
    const int oldBest = bestProgress;
    if (value >= objectivesCount) {
        // Stored before the owner is told, so its handler already finds IsCompleted true.
        progress = value;
        if (owner)
            owner->OnAchievementCompleted(this);
        // An uncompleted achievement stood below its count, so this is a sure rise:
        // OnProgressChanged follows below and its save request covers this stamp.
        achievedAt = Now();
    }
    progress = value;
    hidden = false;
    bestProgress = std::max(bestProgress, value);
    // An equal value gets this far: it reveals the achievement and lifts a lagging best, but is
    // neither stamped nor reported.
    if (value <= oldProgress)
        return;
    lastChange = Now();
    // The increase counts from the earlier best: going from 3 to 5 with a best of 3 reports 2.
    if (owner)
        owner->OnProgressChanged(this, value - oldBest);
}

void Achievement::AchieveObjective(const Brask::String& objective) {
    if (!objectives.insert(objective).second)
        return;
    AchieveObjective();
    lastChange = Now();
}

// Each step is a separate call for the event log. From 1 of 3, a count of 5 stops at 3, because a
// completed achievement refuses the rest.
void Achievement::AchieveObjectives(int count) {
    for (int i = 0; i < count; ++i)
        AchieveObjective();
}

void Achievement::AchieveObjectives(const Brask::String& objective, int count) {
    if (objectives.insert(objective).second)
        AchieveObjectives(count);
}

void Achievement::AchieveObjectivesFromAchievement(const Achievement& other) {
    for (const Brask::String& objective : other.objectives)
        AchieveObjective(objective);
}

void Achievement::SetObjectivesAchieved(int count) {
    // A count with nothing to raise is stopped here, before SetProgress could log it.
    if (count >= 1 && objectivesCount >= 1 && progress < count)
        SetProgress(count);
}

void Achievement::SetObjectivesAttempt(int count) {
    if (count >= objectivesCount) {
        SetObjectivesAchieved(count);
        return;
    }
    // With 10 objectives and a best of 4, an attempt of 6 sets the best to 6, leaves the progress
    // and reports an increase of 0.
    if (count <= bestProgress)
        return;
    bestProgress = count;
    lastChange = Now();
    if (owner)
        owner->OnProgressChanged(this, 0);
}

// May reach the objective count: IsCompleted then holds, yet achievedAt stays untouched and the
// owner hears nothing.
void Achievement::UpdateProgress(int count) {
    progress = std::max(progress, count);
    hidden = false;
}

void Achievement::UpdateProgressByObjectives(int count) {
    if (count > 0 && objectivesCount > 0)
        UpdateProgress(count);
}

void Achievement::ResetProgress() {
    if (IsCompleted())
        return;
    // Forgetting the names lets them count again after the reset.
    objectives.clear();
    // SetProgress(0) as far as the game session goes (recorded, or swallowed
    // by a replay), then the one lowering of progress that is asked for.
    if (CountedBefore())
        return;
    progress = 0;
    hidden = false;
}

void Achievement::HardcoreReset() {
    objectives.clear();
    progress = 0;
    bestProgress = 0;
    isNew = false;
}

void Achievement::Reset() {
    HardcoreReset();
    isNew = true;
    lastChange = 0;
    // Has to be cleared too, since a set achievedAt alone keeps IsCompleted true.
    achievedAt = 0;
}

void Achievement::Merge(const AchievementBrief& brief, int64_t time) {
    if (brief.name != name || IsCompleted())
        return;
    objectives.insert(brief.params.begin(), brief.params.end());
    progress = std::max(progress, brief.progress);
    bestProgress = std::max(bestProgress, brief.bestProgress);
    // Taking over the other copy's stamp completes this one even where the count falls short.
    if (achievedAt == 0)
        achievedAt = brief.achievedAt;
    hidden = false;
    isNew = false;
    MergeCustomData(brief.customData);
    lastChange = time;
}

void Achievement::Update(const AchievementBrief& brief, int64_t time) {
    if (brief.name != name)
        return;
    // New names step the progress first, then SetProgress lifts it to the brief's count: from 2,
    // one new name and a brief of 5 give 3, then 5.
    for (const Brask::String& objective : brief.params)
        AchieveObjective(objective);
    SetProgress(brief.progress);
    bestProgress = std::max(bestProgress, brief.bestProgress);
    hidden = false;
    MergeCustomData(brief.customData);
    lastChange = time;
}

void Achievement::SaveToFile(Brask::ConfigMapping& mapping) const {
    mapping.Set("progress", (int)progress);
    mapping.Set("bestprogress", (int)bestProgress);
    mapping.Set("new", isNew);
    mapping.Set("lastChange", (long long)lastChange);
    if (objectivesCount > 0)
        mapping.Set("objectivesAchieved", (int)progress);
    if (achievedAt > 0)
        mapping.Set("achievedAt", (long long)achievedAt);
    if (objectives.empty())
        return;
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (const Brask::String& objective : objectives)
        list->AddScalar(objective);
    mapping.Remove("params");
    mapping.Add("params", list);
}

void Achievement::LoadFromFile(const Brask::ConfigMapping& mapping) {
    const int achieved = mapping.GetValueAsInt("objectivesAchieved", 0);
    if (mapping.HasScalar("objectivesAchieved") && achieved >= 1 && objectivesCount >= 1) {
        progress = std::max(progress, achieved);
        hidden = false;
    } else if (mapping.HasScalar("progress")) {
        progress = std::max(progress, mapping.GetValueAsInt("progress", 0));
        hidden = false;
    }
    if (mapping.HasScalar("bestprogress"))
        bestProgress = mapping.GetValueAsInt("bestprogress", 0);
    // An entry with progress but no stamp counts as changed now; one without progress gets 0.
    if (mapping.HasScalar("lastChange"))
        lastChange = mapping.GetValueAsLLInt("lastChange", 0);
    else
        lastChange = progress >= 1 ? Now() : 0;
    if (mapping.HasScalar("achievedAt"))
        achievedAt = mapping.GetValueAsLLInt("achievedAt", 0);
    isNew = mapping.GetValueAsBool("new", isNew);
    if (!mapping.HasSeq("params"))
        return;
    // Stored names replace the held ones, but an entry without a list has returned above and keeps
    // them.
    objectives.clear();
    for (const Brask::Ptr<Brask::Config>& objective : mapping.GetValueAsSeq("params"))
        if (objective && objective->IsScalar())
            objectives.insert(objective->AsString());
}

Brask::Ptr<Brask::Config> Achievement::GetCustomData() const { return new Brask::ConfigMapping(); }

} // namespace QOR
