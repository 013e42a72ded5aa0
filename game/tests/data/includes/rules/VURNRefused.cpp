// A rules source that includes a screen header: the check must refuse it.
#include "VURNRulesContext.h"
#include "VURNBoardPiece.h"
