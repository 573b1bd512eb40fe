#pragma once

// The geometry module's namespace, and the modules whose names it uses: exactly
// those it links.
namespace pelagora::geometry {}
