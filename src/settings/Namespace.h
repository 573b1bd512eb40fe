#pragma once

// The settings module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::platform {}
namespace pelagora::settings {
using namespace pelagora::platform;
}
