#pragma once
// Whole headless games between computer seats, recorded as games that the
// profile "Ann" started from the set-up screen: at the first event the
// profile signs in, its statistics uploader is made and the game's record
// started, so the end of the game hands its log and results over as a
// player's game would. With `resignAt` the record is resigned at that
// event; `maxEvents` can stop the game early (its record stays running).
#include "QORGame.h"
#include "QORProfiles.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNHeadlessMatch.h"
#include "VURNProfile.h"
#include "VURNStatsUploader.h"

namespace StatsTest {

inline VURN::HeadlessMatch::Result PlayRecordedGame(int players, int level, int32_t seed, int maxEvents = 50000,
                                                    int resignAt = 0) {
    VURN::HeadlessMatch::Options options;
    options.players = players;
    options.level = level;
    options.seed = seed;
    options.maxEvents = maxEvents;
    options.onEventApplied = [resignAt](VURN::GameSession& session, int event) {
        VURN::Game* game = VURN::GetVURNGame();
        if (game && event == resignAt && game->GetStatsUploader())
            game->GetStatsUploader()->ResignCustomGame();
        if (event != 1 || !game)
            return;
        Brask::Ptr<VURN::Profile> ann(new VURN::Profile());
        ann->name = "Ann";
        ann->turnReplaySpeedAI = VURN::Profile::TRS_INSTANT;
        static_cast<QOR::Game*>(game)->GetProfiles()->AddProfile(ann.get(), true);
        game->RecreatStatsUploader();
        game->GetStatsUploader()->CustomGameStared(&session);
    };
    return VURN::HeadlessMatch(options).Play();
}

} // namespace StatsTest
