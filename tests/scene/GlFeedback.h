#pragma once
#include <GL/gl.h>

#include <functional>
#include <vector>

// Runs a draw in feedback mode and returns its polygons' vertices. The view
// is set so that window x and y equal eye x and y, and eye z is recovered
// from depth (orthographic, -200 to 200).
struct FeedbackVertex {
    float x, y, z;
    float r, g, b, a;
    float s, t;
};

struct FeedbackPolygon {
    std::vector<FeedbackVertex> v;
};

inline std::vector<FeedbackPolygon> CapturePolygons(const std::function<void()>& draw, size_t room = 1 << 20)
{
    std::vector<GLfloat> buf(room);
    glViewport(-100, -100, 200, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR_TEXTURE, buf.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<FeedbackPolygon> out;
    auto vertex = [&](GLint& i) {
        FeedbackVertex v{};
        v.x = buf[i];
        v.y = buf[i + 1];
        v.z = 200.0f * (1.0f - 2.0f * buf[i + 2]);
        v.r = buf[i + 3];
        v.g = buf[i + 4];
        v.b = buf[i + 5];
        v.a = buf[i + 6];
        v.s = buf[i + 7];
        v.t = buf[i + 8];
        i += 11;  // texture coordinates come as four values
        return v;
    };
    for (GLint i = 0; i < n;) {
        const GLint token = static_cast<GLint>(buf[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint count = static_cast<GLint>(buf[i++]);
            FeedbackPolygon p;
            for (GLint k = 0; k < count; ++k) p.v.push_back(vertex(i));
            out.push_back(p);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            vertex(i);
            vertex(i);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            vertex(i);  // point, bitmap and pixel tokens carry one vertex
        }
    }
    return out;
}
