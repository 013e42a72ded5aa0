#pragma once
// Registers the framework's typed messages with the message factory, so
// that received ones are made by their type name. Called at start-up and by
// tests; registering twice changes nothing.
namespace QOR {

void RegisterFrameworkMessages();

} // namespace QOR
