#pragma once

// The assets module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::platform {}
namespace pelagora::assets {
using namespace pelagora::platform;
}
