#pragma once

// The res module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::assets {}
namespace pelagora::res {
using namespace pelagora::assets;
}
