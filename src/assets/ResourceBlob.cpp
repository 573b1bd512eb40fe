/*
 * Looks up the resources built into the program by a linear scan of the generated table; the first
 * entry matching both id and type string wins, and a null type finds none.
 */
#include "assets/ResourceBlob.h"

#include <cstring>
#include "assets/Namespace.h"

namespace pelagora::assets {

// Written by the asset generator at build time.
extern const CResourceBlob g_embeddedResources[];
extern const size_t g_embeddedResourceCount;

std::span<const CResourceBlob> AllResources() { return {g_embeddedResources, g_embeddedResourceCount}; }

const CResourceBlob* FindResource(const char* type, int id)
{
    if (!type) return nullptr;
    for (const CResourceBlob& r : AllResources())
        if (r.id == id && std::strcmp(r.type, type) == 0) return &r;
    return nullptr;
}

}  // namespace pelagora::assets
