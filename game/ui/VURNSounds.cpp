#include "VURNSounds.h"

#include "BraskBaseGame.h"
#include "BraskOptions.h"
#include "BraskSoundSystem.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"

namespace VURN {

namespace {

// "BUILD_" and the card's age, 0 for age A to 3 for age III.
Brask::String BuildName(const Civil& card) { return Brask::String::Format("BUILD_%d", (int)card.GetAge()); }

// The card object is some seat's wonder under construction.
bool IsWonderUnderConstruction(const MyCard* card) {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return false;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        PlayerArea* area = player ? player->GetPlayerArea() : nullptr;
        if (area && area->GetUnfinishedWonder().get() == card)
            return true;
    }
    return false;
}

// The active profile's choice; without a profile the turn is announced
// like every other sound.
int TurnNotification() {
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    return profile ? (int)profile->turnNotif : (int)Profile::TN_DECENT;
}

} // namespace

float Sounds::Volume() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    return options ? options->GetSoundVolume() : 0.0f;
}

void Sounds::DealCard(float delaySeconds) { PlayDelayed("DEAL_CARD", delaySeconds * 1000.0f, Volume()); }

void Sounds::DiscardCard() { Play("DISCARD", Volume()); }

void Sounds::ShowCardDetail() { Play("SHOW_CARD_DETAIL", Volume()); }

void Sounds::HideCardDetail() { Play("HIDE_CARD_DETAIL", Volume()); }

// Only technologies and finished wonders in play have a voice: cards in a
// hand, the card row or a deck, and a wonder still being built, are silent.
void Sounds::ViewCard(MyCard* card) {
    if (!card || !card->Is(CivilCard::CLASS_NAME) || !card->HasStatus(MyCard::CSInPlay))
        return;
    const Civil* civil = static_cast<CivilCard*>(card)->GetCivil();
    if (!civil || !(civil->IsTech() || civil->IsWonder()))
        return;
    if (civil->IsWonder() && IsWonderUnderConstruction(card))
        return;
    Play(civil->GetOriginalIdentifier().c_str(), Volume());
}

void Sounds::RollIn() { Play("ROLL_IN", Volume()); }

void Sounds::RollOut() { Play("ROLL_OUT", Volume()); }

// Loud: the file of "NEW_TURN" straight through the engine's player at full
// volume, past the sound volume, the list's factor and the loader's
// silences. Decent: like any other sound. None: nothing.
void Sounds::NotifyOnTurn() {
    switch (TurnNotification()) {
    case Profile::TN_DECENT:
        Play("NEW_TURN", Volume());
        break;
    case Profile::TN_LOUD:
        if (Brask::SoundSystem* system = Brask::SoundSystem::GetInstance()) {
            Brask::SoundPlayer::Options options;
            options.volume = 1.0f;
            system->GetPlayer().Play(GetNameFromConfig("NEW_TURN", nullptr), options);
        }
        break;
    default:
        break;
    }
}

void Sounds::DrawCard() { Play("DRAW_CARD", Volume()); }

void Sounds::PlayEvent() { Play("PLAY_EVENT", Volume()); }

void Sounds::RevealEvent() { Play("REVEAL_EVENT", Volume()); }

// A government sounds by the way it was taken; any other technology by its
// own identifier as stored.
void Sounds::DevelopTech(const Civil* card, bool revolution) {
    if (!card)
        return;
    if (card->IsGovernment())
        Play(revolution ? "GOVERNMENT_REVOLUTION" : "GOVERNMENT_DEVELOP", Volume());
    else
        Play(card->GetIdentifier().c_str(), Volume());
}

void Sounds::PlayLeader() { Play("PLAY_LEADER", Volume()); }

// A unit by its identifier; anything else by its age at once and its
// identifier after 1250 ms.
void Sounds::Build(const Civil* card) {
    if (!card)
        return;
    if (card->IsUnit()) {
        Play(card->GetIdentifier().c_str(), Volume());
        return;
    }
    Play(BuildName(*card).c_str(), Volume());
    PlayDelayed(card->GetIdentifier().c_str(), kBuildIdentifierDelayMs, Volume());
}

void Sounds::BuildWonderStage(const Civil* wonder) {
    if (wonder)
        Play(BuildName(*wonder).c_str(), Volume());
}

void Sounds::DestroyBuilding(const Civil* card) {
    Play(card && card->IsUnit() ? "DISBAND_UNIT" : "DESTROY_BUILDING", Volume());
}

void Sounds::FinishWonder(const Civil* wonder) {
    if (wonder)
        PlayDelayed(wonder->GetOriginalIdentifier().c_str(), kFinishWonderDelayMs, Volume());
}

void Sounds::PlayTactic() { Play("PLAY_TACTIC", Volume()); }

void Sounds::ProduceFood() { Play("PRODUCE_FOOD", Volume()); }

void Sounds::ProduceResources(Player* player) {
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    const TechSlot& mine = image->GetSlot(Civil::TT_MINE, image->GetBestTechLevel(Civil::TT_MINE));
    if (mine.civil)
        Play(mine.civil->GetIdentifier().c_str(), Volume() * 0.5f);
}

void Sounds::ColonizationStarts() { Play("COLONIZATION", Volume()); }

void Sounds::Click() { Play("BUTTON_GENERIC", Volume()); }

void Sounds::SampleSound() { Play("SAMPLE_SOUND", Volume()); }

void Sounds::ScenarioUnlock() { Play("SCENARIO_UNLOCK", Volume()); }

void Sounds::ScenarioComplete() { Play("SCENARIO_COMPLETE", Volume()); }

void Sounds::DisabledBtn() { Play("BUTTON_DISABLED", Volume()); }

} // namespace VURN
