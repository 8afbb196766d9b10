// The bench as scene geometry: its beams and legs in pine and its top
// board in chipboard, in units of the bench's own largest length.
#pragma once

#include "core/scene/Mesh.h"

class VivData;

namespace scene {

// The texture of every beam (pine) and of the bench's top (chipboard).
constexpr int BEAM_TEXTURE = 1;
constexpr int BENCH_TOP_TEXTURE = 5;

// Empty when the bench has no size.
Mesh BuildBenchScene(const VivData* model);

}  // namespace scene
