// Draws scene geometry from its arrays: the solid faces lit and textured
// with their outlines, then the glass, translucent with depth writes off
// so that what stands behind it still shows.
#pragma once

#include "core/model/Types.h"
#include "core/scene/Camera.h"
#include "core/scene/Mesh.h"

class GLResources;

struct SceneLook {
    // The background is dark: outlines and glass edges are drawn light.
    bool dark = false;
    // How much light a glass pane stops, 0 (none: only its edges show) to
    // 1 (opaque).
    double glassopacity = 0.28;
};

// The modelview matrix in force is `modelview`: the solids are drawn
// nearest first.
void DrawScene(const scene::Mesh& mesh, const GLResources& gl, const SceneLook& look,
               const scene::Matrix& modelview);

// A whole view of `mesh` through `camera` in a viewport of w by h pixels:
// cleared to `background`, lit by a light over the viewer's shoulder, then
// DrawScene. Leaves the modelview matrix at the camera's.
void DrawView(GLResources& gl, const scene::Mesh& mesh, const scene::Camera& camera, int w, int h,
              kvistborg::Colour background, const SceneLook& look);
// The same, the whole view cleared but the scene drawn only into its part
// `part`, with a projection of the part's shape: nothing of it reaches
// the rest of the view.
void DrawView(GLResources& gl, const scene::Mesh& mesh, const scene::Camera& camera, int w, int h,
              const scene::ViewRect& part, kvistborg::Colour background, const SceneLook& look);
