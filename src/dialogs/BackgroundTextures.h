#pragma once
#include <functional>
#include <string>
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// Makes and deletes the textures of the user's own pictures; the owner of the
// rendering context does the work with its context current.
class IBackgroundTextures {
public:
    using Done = std::function<void(unsigned int texture)>;
    virtual ~IBackgroundTextures() = default;
    // Starts making a texture of the picture file under the ticket (the
    // caller's, not 0). done runs once on the UI thread, now or later, with the
    // new texture name, or 0 when the file is not a picture that can be loaded;
    // the reason goes to the log.
    virtual void LoadBackgroundTexture(unsigned int ticket, const std::string& path, Done done) = 0;
    // The picture of the ticket is no longer wanted: its done will not run.
    virtual void CancelBackgroundTexture(unsigned int ticket) = 0;
    virtual void DeleteBackgroundTexture(unsigned int texture) = 0;
};

}  // namespace pelagora::dialogs
