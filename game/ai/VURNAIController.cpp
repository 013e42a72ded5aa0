#include "VURNAI.h"

namespace VURN {

// The turn steps send nothing until the controller's search drives them.
bool AI::PlayPoliticAction() { return false; }
bool AI::PlayCivilOrMilitaryAction() { return false; }

} // namespace VURN
