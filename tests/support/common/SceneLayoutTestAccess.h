#pragma once
#include "plants/SceneLayout.h"

using namespace pelagora::plants;

// Tests put picking strips where a case needs them, which the layout's own
// placing and sweep would not.
struct SceneLayoutTestAccess {
    static PlantPos (&StripsX(CSceneLayout& layout))[101] { return layout.m_stripX; }
    static PlantPos (&StripsY(CSceneLayout& layout))[51] { return layout.m_stripY; }
};
