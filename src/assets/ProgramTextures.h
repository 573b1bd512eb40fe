#pragma once
#include <GL/gl.h>

#include <functional>
#include <string>
#include "assets/Namespace.h"

namespace pelagora::assets {

// How a loader turns an extracted picture into a texture.
enum class AssetTextureKind {
    Mipmap, // CreateMipmapTexture: RGBA mipmaps, pure black transparent
    Bmp,    // CreateBmpTexture: one level in the file's own format
};

// The loaders' shared pattern: extract resource id as folder + baseName, build the
// texture from the extracted picture, then delete both files. When nothing was
// extracted the texture gets a name and no image, and no file in the folder is
// read or deleted (a file of that name there is not ours).
void LoadAssetTexture(int resourceId, const std::string& folder, const std::string& baseName, AssetTextureKind kind,
                      GLuint* texture);

// Everything the view loads at start, in order: the four backgrounds (mipmapped),
// the effect sound "Music" (its .ad and .wav stay in the folder), the 25 fish
// textures and the 18 plant textures. Needs a current GL context. Asked
// before each texture, stop ends the loading (false): on a loaded machine
// the whole took more than a second.
bool LoadProgramTextures(const std::string& folder, GLuint texBackground[4], GLuint texFish[25], GLuint texPlant[18],
                         const std::function<bool()>& stop = {});

// A new texture name (bound) filled, as CreateBmpTexture would, from the program's
// own picture of that name; a name it holds no picture of leaves the texture
// without an image. No file is read.
void LoadPictureTexture(const char* name, GLuint* texture);

}  // namespace pelagora::assets
