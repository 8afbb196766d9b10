// The vivarium as scene geometry: its boards in the board material, the
// frame of beams in pine, the front panes as glass, a glass vivarium as
// lines; exploded and trusses-only as the model says. Scene units are
// millimetres divided by the largest outer length, so the vivarium fits in
// a cube of side 1 around the origin.
#pragma once

#include "core/scene/Mesh.h"

class VivData;

namespace scene {

// Empty when the model has no size.
Mesh BuildVivScene(const VivData* model);

}  // namespace scene
