// A rule of scenario games: when a wonder leaves the card row untaken, the
// players whose configuration carries the wonder-loss flags are rewarded,
// some of the rewards taken from the local player.
#include "VURNGameSession.h"

#include "VURNCivil.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

namespace {

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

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
        if (p->HasFlag("wonderDiscCult")) {
            const int v = p->GetFlagIntValue("wonderDiscCult");
            p->DoChangeCulture(v);
            log(GameText("log-wdisc-cult", who(p), v, name));
        }
        if (p->HasFlag("wonderDiscSci")) {
            const int v = p->GetFlagIntValue("wonderDiscSci");
            p->DoScoreScience(v);
            log(GameText("log-wdisc-sci", who(p), v, name));
        }
        if (p->HasFlag("wonderDiscFood")) {
            const int v = p->GetFlagIntValue("wonderDiscFood");
            p->DoChangeFood(v);
            log(GameText("log-wdisc-food", who(p), v, name));
        }
        if (p->HasFlag("wonderDiscRes")) {
            const int v = p->GetFlagIntValue("wonderDiscRes");
            p->DoChangeResources(v);
            log(GameText("log-wdisc-res", who(p), v, name));
        }
        if (p->HasFlag("wonderDiscStr")) {
            const int v = p->GetFlagIntValue("wonderDiscStr");
            p->SetStrengthBonus(p->GetStrengthBonus() + v);
            log(GameText("log-wdisc-str", who(p), v, name));
        }
        if (p->HasFlag("wonderDiscStealStr")) {
            // Not limited: the local player's bonus may go below 0.
            const int v = p->GetFlagIntValue("wonderDiscStealStr");
            p->SetStrengthBonus(p->GetStrengthBonus() + v);
            local->SetStrengthBonus(local->GetStrengthBonus() - v);
            log(GameText("log-wdisc-steal-str", who(p), who(local), v, name));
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
            log(GameText("log-wdisc-steal-sc", who(p), who(local), science, culture, name));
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
