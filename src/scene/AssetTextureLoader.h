#pragma once
#include <GL/gl.h>

#include <functional>
#include "scene/Namespace.h"

namespace pelagora::scene {

// Makes the texture of one built-in picture: extracts resource `id` under the
// base name into the temporary folder, builds the texture from the ".bmp",
// deletes the temporary files and returns the texture name. A missing
// resource still yields a name (with no image).
using AssetTextureLoader = std::function<GLuint(int id, const char* name)>;

// Runs the loader; without one, a bare texture name is made, as for a
// resource that is absent.
inline GLuint LoadAssetTexture(const AssetTextureLoader& loader, int id, const char* name)
{
    if (loader) return loader(id, name);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    return tex;
}

}  // namespace pelagora::scene
