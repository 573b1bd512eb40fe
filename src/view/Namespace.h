#pragma once

// The view module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::game {}
namespace pelagora::fish {}
namespace pelagora::scene {}
namespace pelagora::plants {}
namespace pelagora::dialogs {}
namespace pelagora::controls {}
namespace pelagora::res {}
namespace pelagora::assets {}
namespace pelagora::settings {}
namespace pelagora::geometry {}
namespace pelagora::platform {}
namespace pelagora::view {
using namespace pelagora::game;
using namespace pelagora::fish;
using namespace pelagora::scene;
using namespace pelagora::plants;
using namespace pelagora::dialogs;
using namespace pelagora::controls;
using namespace pelagora::res;
using namespace pelagora::assets;
using namespace pelagora::settings;
using namespace pelagora::geometry;
using namespace pelagora::platform;
}
