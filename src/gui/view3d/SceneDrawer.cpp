#include "gui/view3d/SceneDrawer.h"

#include "gui/view3d/GLResources.h"

#include <GL/gl.h>

namespace {

void Arrays(const scene::Batch& b)
{
    glVertexPointer(3, GL_FLOAT, 0, b.positions.data());
    glNormalPointer(GL_FLOAT, 0, b.normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, b.texcoords.data());
}

void Edges(const scene::Batch& b)
{
    if (b.edges.empty())
        return;
    glVertexPointer(3, GL_FLOAT, 0, b.edges.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(b.EdgeVertexCount()));
}

}  // namespace

void DrawScene(const scene::Mesh& mesh, const GLResources& gl, const SceneLook& look,
               const scene::Matrix& modelview)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // Solid faces: the material modulated by a light that comes from over
    // the viewer's shoulder, so that faces at different angles differ.
    glEnable(GL_LIGHTING);
    glColor4f(0.9f, 1.0f, 0.9f, 1.0f);
    // A closed solid hides its own faces that turn away from the eye: the
    // renderer skips them rather than shading them to be covered.
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    for (const scene::Batch& b : mesh.Batches()) {
        if (b.layer != scene::Layer::Solid || b.positions.empty())
            continue;
        if (b.closed)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        gl.Bind(b.texture);
        Arrays(b);
        // Nearest first: a software renderer then shades little that is
        // covered later.
        for (const scene::Part& part : scene::NearestFirst(b, modelview))
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(part.first),
                         static_cast<GLsizei>(part.count));
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);

    // Board edges: a thin dark line where two faces meet.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glLineWidth(1.2f);
    glColor4f(0.1f, 0.08f, 0.05f, 0.45f);
    for (const scene::Batch& b : mesh.Batches())
        if (b.layer == scene::Layer::Solid)
            Edges(b);

    // Glass after everything opaque, without writing depth.
    const float alpha = static_cast<float>(look.glassopacity);
    glColor4f(0.70f, 0.86f, 0.84f, alpha);
    for (const scene::Batch& b : mesh.Batches()) {
        if (b.layer != scene::Layer::Glass || b.positions.empty())
            continue;
        glVertexPointer(3, GL_FLOAT, 0, b.positions.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.VertexCount()));
    }
    glLineWidth(1.5f);
    if (look.dark)
        glColor4f(0.75f, 0.95f, 0.92f, 0.9f);
    else
        glColor4f(0.12f, 0.32f, 0.32f, 0.9f);
    for (const scene::Batch& b : mesh.Batches())
        if (b.layer == scene::Layer::Glass)
            Edges(b);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void DrawView(GLResources& gl, const scene::Mesh& mesh, const scene::Camera& camera, int w, int h,
              kvistborg::Colour background, const SceneLook& look)
{
    DrawView(gl, mesh, camera, w, h, scene::ViewRect{0, 0, w, h}, background, look);
}

void DrawView(GLResources& gl, const scene::Mesh& mesh, const scene::Camera& camera, int w, int h,
              const scene::ViewRect& part, kvistborg::Colour background, const SceneLook& look)
{
    glViewport(0, 0, w, h);
    gl.ApplyBackground(background);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (part.Empty())
        return;
    // GL counts rows from the bottom. The scissor keeps wide lines that
    // leave the part by a pixel out of the rest as well.
    const int bottom = h - part.top - part.height;
    glViewport(part.left, bottom, part.width, part.height);
    glScissor(part.left, bottom, part.width, part.height);
    glEnable(GL_SCISSOR_TEST);

    glMatrixMode(GL_PROJECTION);
    const scene::Matrix projection = camera.Projection(part.Aspect());
    glLoadMatrixd(projection.data());
    glMatrixMode(GL_MODELVIEW);
    // The light stands over the viewer's shoulder and stays there while the
    // scene turns.
    glLoadIdentity();
    const GLfloat ambient[] = {0.65f, 0.65f, 0.65f, 1};
    const GLfloat diffuse[] = {0.45f, 0.45f, 0.45f, 1};
    const GLfloat none[] = {0, 0, 0, 1};
    const GLfloat position[] = {0.3f, 0.8f, 0.8f, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    const scene::Matrix modelview = camera.ModelView();
    glLoadMatrixd(modelview.data());

    DrawScene(mesh, gl, look, modelview);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
}
