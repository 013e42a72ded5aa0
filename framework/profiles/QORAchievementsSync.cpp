// The achievements provider's synchronisation with the game server: the
// request for changes, the merge of the server's state and the upload of
// ours, single progress messages and their acknowledgements.
#include "QORAchievements.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORGame.h"
#include "QORProfile.h"
#include "s3eTimer.h"

#include <algorithm>

namespace QOR {

const char* const AchievsUpdateEvent_ClassName = "AchievsUpdateEvent";

bool AchievsUpdateEvent::Is(const char* className) const {
    // The names are compared by address, not by text, so a caller has to pass the name constant
    // itself. The fallback to the base lets a listener that asks for an AchievEvent match this
    // event too.
    return className == AchievsUpdateEvent_ClassName || AchievEvent::Is(className);
}

const char* AchievsUpdateEvent::GetQORClassName() const { return AchievsUpdateEvent_ClassName; }

namespace {

// The brief an upload carries of one achievement: no times of its own.
AchievementBrief BriefOf(const Achievement& achievement) {
    return AchievementBrief(achievement.GetName(), achievement.GetProgress(), (int)achievement.GetBestProgress(),
                            achievement.GetObjectives(), achievement.GetCustomData(), achievement.GetAchievedAt(), 0, 0);
}

// Gives false without a running game, so id may be used only after a true result.
bool SendThroughGame(Brask::NetMessageObject& message, unsigned short* id) {
    Brask::BaseGame* running = Brask::currentGame;
    return running && running->SendMessageObject(message, id, false);
}

} // namespace

void Achievements::RegisterMessages(Brask::NetMessages& messages) {
    messages.RegisterListener(SynchronizeAchievementsMsg::CLASS_NAME, this, 0);
    messages.RegisterListener(AchievementProgressMsg::CLASS_NAME, this, 0);
    // Known names the game does not act on.
    messages.RegisterListener(AchievementProgressBulkMsg::CLASS_NAME, this, 0);
    messages.RegisterListener(AchievementProgressIncreaseMsg::CLASS_NAME, this, 0);
    messages.RegisterListener(ClaimAchievementResponseMsg::CLASS_NAME, this, 0);
}

bool Achievements::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(SynchronizeAchievementsMsg::CLASS_NAME))
        ProcessSynchronizeAchievementsMsg(static_cast<const SynchronizeAchievementsMsg&>(message));
    else if (message.Is(AchievementProgressMsg::CLASS_NAME))
        ProcessAchievementProgressMsg(static_cast<const AchievementProgressMsg&>(message));
    // The result is false for handled and unhandled messages alike.
    return false;
}

bool Achievements::IsConnectedToServer() const {
    Brask::BaseGame* running = Brask::currentGame;
    Brask::NetClient* client = running ? running->GetNetClient() : nullptr;
    return client && client->IsConnected();
}

bool Achievements::AccountOnline() const {
    return onlineAccount && onlineAccount->onlineState != Brask::BraskOnlineState::OFFLINE;
}

void Achievements::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    // Sync is switched off first, so both early ways out, no account or no active profile, leave
    // it off instead of keeping the previous account's setting.
    syncEnabled = false;
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    Game* game = GetQORGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!account || !profile)
        return;
    syncEnabled = profile->linked;
    if (syncEnabled)
        LoadAchievementChanges();
}

void Achievements::EnableSync() {
    syncEnabled = true;
    if (AccountOnline())
        LoadAchievementChanges();
}

void Achievements::ReSync() {
    lastSync = 0;
    // Acknowledgements from before would make SynchronizeAchievements treat those changes as taken
    // and leave them out, although with lastSync at 0 they have to count as new again.
    acknowledgedChange.clear();
    SaveToFile();
    if (syncEnabled && AccountOnline())
        LoadAchievementChanges();
}

void Achievements::LoadAchievementChanges() {
    RequestChangedAchievements request;
    request.lastSynchro = lastSync;
    SendThroughGame(request, nullptr);
}

void Achievements::SendAchievProgress(Achievement* achievement) {
    // Merging or updating from a server message can report progress changes; the processing flag
    // keeps them from being sent straight back.
    if (processing || !syncEnabled || !achievement)
        return;
    AchievementProgressMsg message;
    message.brief = BriefOf(*achievement);
    unsigned short id = 0;
    // The change time is noted as it was at sending. If change 100 is on its way and the
    // achievement changes again at 120, the acknowledgement covers 100 only, and 120 still counts
    // as not taken.
    if (SendThroughGame(message, &id))
        sentProgress[id] = SentProgress{Brask::Ptr<Achievement>(achievement), achievement->GetLastChange()};
}

void Achievements::OnAckMessage(uint16_t id) {
    auto sent = sentProgress.find(id);
    if (sent == sentProgress.end())
        return;
    // Copied, because erasing the entry destroys what sent points to.
    const SentProgress taken = sent->second;
    sentProgress.erase(sent);
    int64_t& known = acknowledgedChange[taken.achievement->GetName()];
    // Acknowledgements may arrive out of order; an older one must not lower the known time.
    known = std::max(known, taken.change);
    // Comes after the entry above is updated, otherwise the change just acknowledged would itself
    // hold lastSync back.
    AdvanceLastSync(taken.change);
    SaveToFile();
}

void Achievements::AdvanceLastSync(int64_t time) {
    // A change the server has not taken (made offline, or sent and not yet
    // acknowledged) must stay above lastSync, or no synchronisation would
    // ever send it.
    int64_t bound = time;
    for (const Brask::Ptr<Achievement>& achievement : GetAllAchievements()) {
        const int64_t change = achievement->GetLastChange();
        // Invisible achievements are passed over because the upload does not pick them for having
        // changed either; counted here, one of them could hold lastSync back for good.
        if (change <= lastSync || !achievement->IsVisible())
            continue;
        auto known = acknowledgedChange.find(achievement->GetName());
        if (known != acknowledgedChange.end() && known->second >= change)
            continue;
        // With lastSync 100, time 200, an open change at 150 and an acknowledged one at 180, bound
        // becomes 149. The change at 150 thus stays above lastSync and goes out with the next
        // synchronisation.
        bound = std::min(bound, change - 1);
    }
    lastSync = std::max(lastSync, bound);
}

void Achievements::ProcessSynchronizeAchievementsMsg(const SynchronizeAchievementsMsg& message) {
    processing = true;
    {
        // The inner scope ends the batch, and with it the collected save, while processing is
        // still set.
        Batch batch(*this);
        // Briefs with unknown names are skipped. lastSync + 1 is the smallest change time that
        // SynchronizeAchievements still counts as later than lastSync.
        for (const AchievementBrief& brief : message.list)
            if (Achievement* achievement = GetAchievement(brief.name.c_str()))
                achievement->Merge(brief, lastSync + 1);
    }
    processing = false;
    overwrite = message.overwrite;
    SynchronizeAchievements();
    // Has to follow the upload, which picks changes by the old lastSync; moved earlier, it would
    // hide the local changes made up to now.
    lastSync = (int64_t)s3eTimerGetUTC();
    acknowledgedChange.clear();
    SaveToFile();
    if (Game* game = GetQORGame())
        game->GetGameSocialServices().SynchronizeAchievements(byName);
    // Its achievement is null, so listeners that handle AchievEvent in general must allow for
    // that.
    Brask::Ptr<AchievsUpdateEvent> event(new AchievsUpdateEvent());
    InvokeListeners(event.get());
}

void Achievements::SynchronizeAchievements() {
    SynchronizeAchievementsMsg upload;
    for (const auto& [name, achievement] : byName) {
        auto known = acknowledgedChange.find(name);
        const bool taken = known != acknowledgedChange.end() && known->second >= achievement->GetLastChange();
        const bool changed = achievement->GetLastChange() > lastSync && achievement->IsVisible() && !taken;
        // An overwrite request also takes in achievements that are invisible, unchanged or already
        // acknowledged, as long as their progress is at least 1.
        if (changed || (overwrite && achievement->GetProgress() >= 1))
            upload.list.push_back(BriefOf(*achievement));
    }
    // The flag serves one upload only; left set, later uploads would send everything with progress
    // again.
    overwrite = false;
    SendThroughGame(upload, nullptr);
}

void Achievements::ProcessAchievementProgressMsg(const AchievementProgressMsg& message) {
    processing = true;
    {
        Batch batch(*this);
        // Moved before the update below, which is given the new value. With sync off lastSync
        // stays as it is.
        if (syncEnabled)
            AdvanceLastSync((int64_t)s3eTimerGetUTC());
        if (Achievement* achievement = GetAchievement(message.brief.name.c_str()))
            achievement->Update(message.brief, lastSync);
        // Also when nothing changed: the moved lastSync is kept.
        RequestSave();
    }
    processing = false;
}

} // namespace QOR
