#pragma once
// Short help texts of the online lobby, each shown at most once per player
// after a short delay: on entering the lobby, on creating a game, on
// opening a session and on joining one. What was shown, and whether hints
// are wanted at all, is kept in "onlinehelp.yaml" in the active profile's
// folder. The window is the game object's ShowHintWindow. One timer and
// one pending hint: scheduling another hint replaces the pending one.
// Main thread only.
#include "BraskConfig.h"
#include "BraskStringManager.h"
#include "BraskTimer.h"
#include "BraskUtils.h"

#include <map>

namespace QOR {

class OnlineMultiplayerHint {
public:
    OnlineMultiplayerHint() = default;
    // An entry of the file: a sequence of exactly one bool, else not shown.
    explicit OnlineMultiplayerHint(const Brask::Config* entry);
    Brask::Ptr<Brask::ConfigSequence> CreateSaveConfig() const;

    Brask::String text;
    bool shown = false;
};

class OnlineMultiplayerHelp {
public:
    static const char* const FILE_NAME; // "onlinehelp.yaml"

    // Loads the file at once.
    explicit OnlineMultiplayerHelp(Brask::Ptr<Brask::StringManager> strings);
    virtual ~OnlineMultiplayerHelp() = default;
    OnlineMultiplayerHelp(const OnlineMultiplayerHelp&) = delete;
    OnlineMultiplayerHelp& operator=(const OnlineMultiplayerHelp&) = delete;

    // Schedules the hint; its text is made when shown, with the active
    // profile's gender.
    void ShowHint(const Brask::String& id, float delayMs);
    void ShowHint(const Brask::String& id, float delayMs, const Brask::Gender& gender);
    // Nothing for a hint already shown.
    void ShowHint(const Brask::String& id, const Brask::String& text, float delayMs);
    // Now, unless hints are off or it was shown.
    void ShowHint(const Brask::String& id);
    void ShowDelayedHint();

    void ShowOpenSessionHint(bool available, bool isOwner, bool isMember, bool cannotJoin, bool isLive,
                             bool inLiveGame, bool hasMission, const Brask::String& ownerLogin,
                             const Brask::Gender& playerGender, const Brask::Gender& ownerGender);
    void ShowJoinSessionHint(bool isLive, Brask::BraskOnlineState::OnlineState ownerState,
                             const Brask::String& ownerLogin, const Brask::Gender& playerGender,
                             const Brask::Gender& ownerGender);

    bool CanShowHints() const { return canShow; }
    // Switches every hint off for good; the hint window's action.
    void DoNotShowHints();
    // The active profile has an online account of rank 1.
    bool IsNewbie() const;

    void LoadFromFile();
    // A tree that is not a mapping with "canshow" changes nothing.
    void LoadFromConfig(const Brask::Config* config);
    // Atomically; false (logged) when it cannot.
    bool SaveToFile();
    Brask::Ptr<Brask::ConfigMapping> CreateSaveConfig() const;
    Brask::String GetSaveFilePath() const;

    const std::map<Brask::String, OnlineMultiplayerHint>& GetHints() const { return hints; }
    const Brask::String& GetPendingHint() const { return pendingHint; }

private:
    void Schedule(const Brask::String& id, float delayMs);

    std::map<Brask::String, OnlineMultiplayerHint> hints;
    Brask::Timer delayTimer;
    Brask::String pendingHint;
    Brask::Ptr<Brask::StringManager> strings;
    bool canShow = true;
};

} // namespace QOR
