#pragma once

// The platform module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::platform {}
