#include "plants/PlantTextureLoader.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

void MakeEmptyPlantTexture(GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
}

namespace {
void LoadOne(const PlantTextureLoader& load, const char* name, GLuint* texture)
{
    if (load)
        load(name, texture);
    else
        MakeEmptyPlantTexture(texture);
}
}  // namespace

void LoadHakuMokurenTextures(const PlantTextureLoader& load, GLuint* texHakuMokuren3, GLuint* texHakuMokuren)
{
    // Never from the working folder: the pictures travel inside the program.
    LoadOne(load, "3HakuMokuren", texHakuMokuren3);
    LoadOne(load, "HakuMokuren", texHakuMokuren);
}

}  // namespace pelagora::plants
