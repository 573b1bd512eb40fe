#pragma once
#include "plants/PlantGrid.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The ring plants' leaves as their draws emit them: model units, before any
// leaf size, each filling the box its plant's description gives.

// Four lines along the blade by thirteen columns from its base (-0.492957,
// 0.403705, -0.379808) to its tip (0.5, -0.413, 0.449); the tip column is kept
// but never drawn. x -0.499..0.5, y -0.413..0.413, z -0.449..0.449.
const PlantGrid& SyagaLeafGrid();

// One strip, the leaf's two edges, fourteen pairs from its base (-0.283128,
// 0.263121, 0.193716) to its tip near z -0.5. x -0.303..0.313,
// y -0.285..0.263121, z -0.5..0.193716.
const PlantGrid& KatakuriLeafGrid();

// Four lines along the leaf by fourteen columns from its base (0.0980393,
// 0.0957351, 0.497306) to its tip. x -0.125..0.126, y -0.096..0.096, z -0.5..0.5.
const PlantGrid& TeteTeteLeafGrid();

// Half 0 or 1 of the cupped leaf: row 0 its twelve rim points, row 1 the
// midrib points they pair with, the last the stem (0.052, 0.1, -0.012).
// Both halves together: x -0.5..0.5, y -0.466..0.465, z -0.012..0.248.
const PlantGrid& TuwabukiLeafHalf(int half);

// The rosette's leaf: edge A (row 0) and edge B, ten points each from the base
// (x 0.475) to the tip. x -0.5..0.475, y -0.267..0.267, z -0.216..0.126.
const PlantGrid& AjisaiLeafGrid();

// The bed's stem and bulb: 30 rings of 11 (each closed), the foot at y 0.5,
// the bulb closing at y -0.5. x -0.298..0.298, y -0.5..0.5, z -0.4..0.4.
const PlantGrid& BedStemGrid();

// A water hyacinth leaf, pointing along +x from the crown, z up: its swollen
// float, seven rings of nine (each closed) from the crown (x 0.015) out and up
// to the blade, and its round, cupped blade, seven rows of seven from the
// float's end to its far edge, leaning up and facing the crown. Both take
// their texture from the leaf half of the picture (t 0.06..0.42). Together:
// x 0.014..0.432, y +-0.161, z -0.010..0.311.
const PlantGrid& HoteiATFloatGrid();
const PlantGrid& HoteiATBladeGrid();

// The water hyacinth's flower spike: its stalk, six rings of seven (each
// closed) from the crown up to z 0.6 (x -0.012..0.046, y +-0.014), and one
// floret, a round six-petalled cup (row 0 its centre seven times, row 1 its
// rim, closed) facing +x, y and z +-0.034 at most, taking its colours from
// the florets of the picture's upper half (t 0.6..0.9).
const PlantGrid& HoteiATSpikeGrid();
const PlantGrid& HoteiATFloretGrid();

}  // namespace pelagora::plants
