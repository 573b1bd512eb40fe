#pragma once
#include <GL/gl.h>

#include <functional>
#include "plants/Namespace.h"

namespace pelagora::plants {

// Makes a texture name into *texture, leaves it bound to GL_TEXTURE_2D and
// fills it from the program's own embedded picture of that base name. A
// picture that is missing leaves the name without an image.
using PlantTextureLoader = std::function<void(const char* pictureName, GLuint* texture)>;

// The fallback when no loader is wired: a bound texture name without an image.
void MakeEmptyPlantTexture(GLuint* texture);

// The two decoration pictures the view keeps for the magnolia models.
void LoadHakuMokurenTextures(const PlantTextureLoader& load, GLuint* texHakuMokuren3, GLuint* texHakuMokuren);

}  // namespace pelagora::plants
