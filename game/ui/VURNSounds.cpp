#include "VURNSounds.h"

#include "BraskBaseGame.h"
#include "BraskOptions.h"
#include "VURNCivil.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURN {

float Sounds::Volume() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    return options ? options->GetSoundVolume() : 0.0f;
}

void Sounds::DealCard(float delaySeconds) { PlayDelayed("DEAL_CARD", delaySeconds * 1000.0f, Volume()); }

void Sounds::DiscardCard() { Play("DISCARD", Volume()); }

void Sounds::ShowCardDetail() { Play("SHOW_CARD_DETAIL", Volume()); }

void Sounds::HideCardDetail() { Play("HIDE_CARD_DETAIL", Volume()); }

void Sounds::RollIn() { Play("ROLL_IN", Volume()); }

void Sounds::RollOut() { Play("ROLL_OUT", Volume()); }

// Profiles keep no turn-notification choice yet: the sound plays at the
// user's sound volume like every other.
void Sounds::NotifyOnTurn() { Play("NEW_TURN", Volume()); }

void Sounds::DrawCard() { Play("DRAW_CARD", Volume()); }

void Sounds::PlayEvent() { Play("PLAY_EVENT", Volume()); }

void Sounds::RevealEvent() { Play("REVEAL_EVENT", Volume()); }

// A government changed by revolution sounds apart from a peaceful development.
void Sounds::DevelopTech(const Civil* card, bool revolution) {
    Play(card && card->IsGovernment() && revolution ? "REVOLUTION" : "DEVELOP_TECH", Volume());
}

void Sounds::PlayLeader() { Play("PLAY_LEADER", Volume()); }

// Units and buildings sound apart.
void Sounds::Build(const Civil* card) { Play(card && card->IsUnit() ? "BUILD_UNIT" : "BUILD", Volume()); }

void Sounds::BuildWonderStage(const Civil*) { Play("BUILD_WONDER", Volume()); }

void Sounds::DestroyBuilding(const Civil*) { Play("DESTROY_BUILDING", Volume()); }

void Sounds::FinishWonder(const Civil*) { Play("FINISH_WONDER", Volume()); }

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

void Sounds::DisabledBtn() { Play("BUTTON_DISABLED", Volume()); }

} // namespace VURN
