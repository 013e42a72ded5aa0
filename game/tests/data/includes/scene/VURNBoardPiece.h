#pragma once
// A screen header.
