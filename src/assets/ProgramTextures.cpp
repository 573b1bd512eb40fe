#include "assets/ProgramTextures.h"

#include "assets/AssetExtraction.h"
#include "assets/BitmapFile.h"
#include "assets/ProgramPictures.h"
#include "assets/ResourceBlob.h"
#include "assets/TextureImage.h"
#include "assets/Namespace.h"

namespace pelagora::assets {

void LoadAssetTexture(int resourceId, const std::string& folder, const std::string& baseName, AssetTextureKind kind,
                      GLuint* texture)
{
    // Without a resource of ours nothing of ours is in the folder under that
    // name: files the user keeps there are neither read nor deleted.
    if (!FindResource("RCAD", resourceId)) {
        glGenTextures(1, texture);
        glBindTexture(GL_TEXTURE_2D, *texture);
        return;
    }
    // The builder and both deletions run whether the extraction succeeded or
    // not, so that a stale picture of ours never lingers.
    ExtractAssetResource(resourceId, folder, baseName);
    std::string picture = ConvertedAssetPath(folder, baseName);
    if (kind == AssetTextureKind::Mipmap) CreateMipmapTexture(picture, texture);
    else CreateBmpTexture(picture, texture);
    DeleteTempFile(StoredAssetPath(folder, baseName));
    DeleteTempFile(picture);
}

bool LoadProgramTextures(const std::string& folder, GLuint texBackground[4], GLuint texFish[25], GLuint texPlant[18],
                         const std::function<bool()>& stop)
{
    auto stopped = [&stop] { return stop && stop(); };
    const int backgroundIds[4] = {154, 155, 261, 263};
    for (int i = 0; i < 4; ++i) {
        if (stopped()) return false;
        LoadAssetTexture(backgroundIds[i], folder, "BackGround" + std::to_string(i), AssetTextureKind::Mipmap,
                         &texBackground[i]);
    }
    ExtractAssetResource(227, folder, "Music");
    for (int i = 0; i < 25; ++i) {
        if (stopped()) return false;
        LoadAssetTexture(10000 + i, folder, "fish" + std::to_string(i), AssetTextureKind::Bmp, &texFish[i]);
    }
    for (int i = 0; i < 18; ++i) {
        if (stopped()) return false;
        LoadAssetTexture(2000 + i, folder, "cao" + std::to_string(i), AssetTextureKind::Bmp, &texPlant[i]);
    }
    return true;
}

void LoadPictureTexture(const char* name, GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    const CResourceBlob* blob = FindResource("BITMAP", ProgramPictureId(name));
    BitmapFile file;
    if (blob && ParseBitmapFile(blob->data, blob->size, file)) LoadTextureBitmap(file);
}

}  // namespace pelagora::assets
