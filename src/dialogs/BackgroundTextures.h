#pragma once
#include <string>

// Makes and deletes the textures of the user's own pictures; the owner of the
// rendering context does the work with its context current.
class IBackgroundTextures {
public:
    virtual ~IBackgroundTextures() = default;
    // A new texture name holding the picture of the file; 0 when the file is
    // not a picture that can be loaded.
    virtual unsigned int CreateBackgroundTexture(const std::string& path) = 0;
    virtual void DeleteBackgroundTexture(unsigned int texture) = 0;
};
