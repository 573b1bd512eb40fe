#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"
#include "geometry/PartMesh.h"
#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Bed of slender stems ending in bulbs, each twisting to and fro on its own
// (plant kind 11).
class CPlantBed : public CPlantPlacement, public CPartFrame {
public:
    struct PlantStem {
        float ringAngles[31];
        float ringSpare[31];
        float sway;
        float swaySpare;
        float swayStep;
        float stepSpare;
        float heightOffset;
        float scaleSpare[3];
        bool swayUp;
        int countSpareA;
        bool flagSpare;
        int countSpareB;
        float swayLimit;
        float sizeSpare;
    };

    CPlantBed() = default;
    virtual ~CPlantBed() = default;

    // Stores the layout, compiles the layer lists and sets up the 100 stems
    // (nine draws each, stem 0 first).
    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void Draw(int mode);
    void StepSway();
    void DrawStemMesh(const float* ringAngles, const float* lift);
    void DrawBulbMesh();
    void ReduceBulbPoint(PartVertex& v, float lift) const;

    int m_meshScale[3] = {10, 10, 10};
    PlantStem m_stems[100] = {};
};

}  // namespace pelagora::plants
