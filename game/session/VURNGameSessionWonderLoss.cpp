// A rule of scenario games: when a wonder leaves the card row untaken, the
// players whose configuration carries the wonder-loss flags are rewarded,
// some of the rewards taken from the local player.
#include "VURNGameSession.h"

#include "VURNCivil.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

namespace {

// The rewards a flagged player simply gains, in the order they are tested.
struct Gain {
    const char* flag;
    const char* key;
    void (*apply)(Player& player, int amount);
};

const Gain kGains[] = {
    {"wonderDiscCult", "log-wdisc-cult", [](Player& p, int v) { p.DoChangeCulture(v); }},
    {"wonderDiscSci", "log-wdisc-sci", [](Player& p, int v) { p.DoScoreScience(v); }},
    {"wonderDiscFood", "log-wdisc-food", [](Player& p, int v) { p.DoChangeFood(v); }},
    {"wonderDiscRes", "log-wdisc-res", [](Player& p, int v) { p.DoChangeResources(v); }},
    {"wonderDiscStr", "log-wdisc-str", [](Player& p, int v) { p.SetStrengthBonus(p.GetStrengthBonus() + v); }},
};

} // namespace

void GameSession::WonderWasDiscarded(Civil* wonder) {
    if (!wonder || wonder->GetAge() < 1 || !sessionConfig || sessionConfig->scenario.isEmpty() || IsSpectate())
        return;
    Player* local = GetThisVURNPlayer();
    if (!local)
        return;
    const Brask::String name = wonder->GetMsgName();
    bool logged = false;
    auto log = [&](const Brask::String& line) {
        AddLogEntry(line);
        logged = true;
    };
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Player* p = GetVURNPlayer(i);
        if (!p)
            continue;
        for (const Gain& gain : kGains)
            if (p->HasFlag(gain.flag)) {
                const int v = p->GetFlagIntValue(gain.flag);
                gain.apply(*p, v);
                log(GameText(gain.key, Named(p), v, name));
            }
        if (p->HasFlag("wonderDiscStealStr")) {
            // Not limited: the local player's bonus may go below 0.
            const int v = p->GetFlagIntValue("wonderDiscStealStr");
            p->SetStrengthBonus(p->GetStrengthBonus() + v);
            local->SetStrengthBonus(local->GetStrengthBonus() - v);
            log(GameText("log-wdisc-steal-str", Named(p), Named(local), v, name));
        }
        if (p->HasFlag("wonderDiscStealSci")) {
            // Never more than the local player holds.
            const PlayerImage& from = *local->GetPlayerImage();
            const int science = std::max(0, std::min(p->GetFlagIntValue("wonderDiscStealSci"), (int)from.sciencePoints));
            const int culture =
                std::max(0, std::min(p->GetFlagIntValue("wonderDiscStealCult"), (int)from.culturePoints));
            p->DoScoreScience(science);
            p->DoChangeCulture(culture);
            local->DoChangeScience(-science, false);
            local->DoChangeCulture(-culture);
            log(GameText("log-wdisc-steal-sc", Named(p), Named(local), science, culture, name));
        }
    }
    if (!logged)
        return;
    AddLogEntry("");
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* p = GetVURNPlayer(i))
            p->UpdateInfo(true, false);
}

} // namespace VURN
