#pragma once

// The game module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::fish {}
namespace pelagora::geometry {}
namespace pelagora::settings {}
namespace pelagora::platform {}
namespace pelagora::game {
using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::settings;
using namespace pelagora::platform;
}
