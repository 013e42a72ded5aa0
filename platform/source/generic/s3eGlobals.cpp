// Zeroed state blocks of the modules and the mask of which are set up.
#include <string.h>

#include "s3eDevice_internal.h"

namespace {
uint32 s_GlobalsInitialised = 0;
}

void s3eInitGlobals(int32 slot, void* block, size_t size)
{
    IwTrace(DEVICE_VERBOSE, ("s3eInitGlobals: start"));
    const uint32 bit = 1u << (slot & 31);
    // A block already set up keeps its contents: the error module shares
    // the device block and must not wipe the device state.
    if (s_GlobalsInitialised & bit)
        return;
    if (block)
        memset(block, 0, size);
    s_GlobalsInitialised |= bit;
    IwTrace(DEVICE_VERBOSE, ("s3eInitGlobals: end"));
}

void s3eFreeGlobals(int32 slot, void* block, size_t size)
{
    s_GlobalsInitialised &= ~(1u << (slot & 31));
    if (block)
        memset(block, 0, size);
}

void s3eFreeGlobals()
{
    s_GlobalsInitialised = 0;
}
