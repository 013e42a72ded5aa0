// A computer-opponent source that includes a screen header: the check must refuse it.
#include "VURNTableCards.h"
#include "VURNBoardPiece.h"
