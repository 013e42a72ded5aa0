#pragma once
// Registers the game's typed messages with the message factory. Called at
// start-up and by tests; registering twice changes nothing.
namespace VURN {

void RegisterGameMessages();

} // namespace VURN
