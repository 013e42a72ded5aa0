#include "VURNAI.h"

namespace VURN {

// The answers send nothing until they are searched.
bool AI::ResolveWarHimejiSacrifice() { return false; }
bool AI::ResolveWarChoice() { return false; }
bool AI::ResolveEventChoice() { return false; }
bool AI::DiscardCards(int) { return false; }
void AI::ResolveAggresionDefense() {}
void AI::ResolveZorrickDecision() {}
float AI::EvaluateWarResult(Civil*) { return 0.0f; }

} // namespace VURN
