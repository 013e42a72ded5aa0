// What became of the frames given to frame(), for measurements and tests.
#pragma once

#include <cstdint>

namespace bgfx {

// Since init: frames the back end drew and swapped, and frames it left as
// they were because they would have drawn exactly the picture the window
// already shows (same draws, vertices, uniforms, views and resources).
// Both count in frame()'s number. Of the drawn frames, `inPart` were drawn
// only over the part of the window where they differ from the shown one,
// which covered `partPixels` window pixels in all. Of the drawn frames,
// `fromBase` copied their first draws from a picture of them that the back
// end drew once, when those draws had stayed the same over a few frames.
struct FrameCounts {
  uint32_t drawn = 0;
  uint32_t unchanged = 0;
  uint32_t inPart = 0;
  uint64_t partPixels = 0;
  uint32_t fromBase = 0;
};
FrameCounts getFrameCounts();

// While paused, frames given to frame() are not drawn (they count as
// unchanged) and the window keeps its picture; the first frame after the
// pause draws the whole window. For long runs of which a few frames are
// looked at (tests' screenshots).
void setDrawingPaused(bool paused);

}  // namespace bgfx
