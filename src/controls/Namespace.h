#pragma once

// The controls module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::res {}
namespace pelagora::platform {}
namespace pelagora::controls {
using namespace pelagora::res;
using namespace pelagora::platform;
}
