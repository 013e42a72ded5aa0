#pragma once
// Every game event: the base with its registry and the two catalogues.
#include "VURNGameEvent.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
