#pragma once

// The app module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::view {}
namespace pelagora::dialogs {}
namespace pelagora::settings {}
namespace pelagora::platform {}
namespace pelagora::app {
using namespace pelagora::view;
using namespace pelagora::dialogs;
using namespace pelagora::settings;
using namespace pelagora::platform;
}
