/*
 * Defines the two global float cycle phases, front and back, both starting at zero.
 */
#include "settings/ColourCyclePhases.h"

// Starts at zero until something assigns it.
float g_frontCyclePhase = 0.0f;
float g_backCyclePhase = 0.0f;
