#pragma once

// The fish module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::geometry {}
namespace pelagora::platform {}
namespace pelagora::fish {
using namespace pelagora::geometry;
using namespace pelagora::platform;
}
