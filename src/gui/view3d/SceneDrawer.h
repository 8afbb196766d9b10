// Draws scene geometry from its arrays: the solid faces lit and textured
// with their outlines, then the glass, translucent with depth writes off
// so that what stands behind it still shows.
#pragma once

#include "core/scene/Mesh.h"

class GLResources;

struct SceneLook {
    // The background is dark: outlines and glass edges are drawn light.
    bool dark = false;
    // How much light a glass pane stops, 0 (none: only its edges show) to
    // 1 (opaque).
    double glassopacity = 0.28;
};

void DrawScene(const scene::Mesh& mesh, const GLResources& gl, const SceneLook& look);
