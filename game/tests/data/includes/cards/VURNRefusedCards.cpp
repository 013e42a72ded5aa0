// A card-layer source that includes a card visual header: the check must refuse it.
#include "VURNDeck.h"
#include "VURNMyCard.h"
