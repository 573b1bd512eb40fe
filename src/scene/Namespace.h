#pragma once

// The scene module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::plants {}
namespace pelagora::geometry {}
namespace pelagora::settings {}
namespace pelagora::platform {}
namespace pelagora::scene {
using namespace pelagora::plants;
using namespace pelagora::geometry;
using namespace pelagora::settings;
using namespace pelagora::platform;
}
