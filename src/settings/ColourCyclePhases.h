#pragma once

// Where the automatic front and backdrop colour cycles last stood: the scene
// writes them as the cycles advance, the aquarium dialog reads them from the
// settings file when it opens and saves them with its section.
extern float g_frontCyclePhase;
extern float g_backCyclePhase;
