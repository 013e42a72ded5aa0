#pragma once
// The action menu of a card. Here: the game texts table it formats with,
// which lives with the cards' text helpers so that the rules reach it
// without a screen header.
#include "VURNStrings.h"
