#pragma once
// A card visual header.
