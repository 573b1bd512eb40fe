#pragma once

// The dialogs module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::controls {}
namespace pelagora::res {}
namespace pelagora::settings {}
namespace pelagora::platform {}
namespace pelagora::dialogs {
using namespace pelagora::controls;
using namespace pelagora::res;
using namespace pelagora::settings;
using namespace pelagora::platform;
}
