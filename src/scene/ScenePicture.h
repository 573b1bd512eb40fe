#pragma once
#include <GL/gl.h>

#include "scene/Namespace.h"

namespace pelagora::scene {

// A built-in picture a scene piece is drawn with: its resource and the base
// name its ".bmp" is extracted under. The view makes the textures.
struct ScenePicture {
    int resourceId;
    const char* name;
};

// A texture name with no image, as for a picture that is absent; what a
// piece makes for itself when it is handed no textures.
inline GLuint BareTexture()
{
    GLuint tex = 0;
    glGenTextures(1, &tex);
    return tex;
}

}  // namespace pelagora::scene
