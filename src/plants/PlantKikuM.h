#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/PlantTextureLoader.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Eleven groups of three bending, rippling stalks around a vertical axis,
// with its own material and texture. Laid out and textured at start; no
// plant kind draws it.
class CPlantKikuM : public CPartScale, public CPartFrame {
public:
    struct ModelMaterial {
        float ambient[3], diffuse[3], specular[3], emission[3];
        float alpha, shininess;
        int texture;
    };
    struct ModelTexture {
        const char* name;
        GLuint id;
    };

    CPlantKikuM();
    virtual ~CPlantKikuM() = default;

    // Makes the class texture from the program's own picture "KikuM0"
    // (never from the working folder); returns 1.
    int LoadTexture(const PlantTextureLoader& load);
    void Draw();
    void SetMaterial(int index);
    void SetMaterialColor(GLenum pname, const float* rgb, float alpha);
    void StepWave(float* values, int n);
    void StepBend(float* values, int n, float limit);
    void DrawStalks(const float* bend, const float* wave);
    void DrawStem(const float* bend, const float* wave);
    void DrawBlade(const float* bend, const float* wave);

    float m_fTiltX = 0.0f;
    float m_fSpare1 = 0.0f;
    float m_fTiltZ = 0.0f;
    float m_fSpare3[3] = {};
    float m_fSway;
    unsigned char m_bSwayUp = 1;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fBendStep;
    float m_fBendValue;
    float m_fWaveStep;
    int m_nWaveCount = 0;
    int m_nBendCount = 0;
    float m_plantScale[3];

    static ModelMaterial s_materials[1];
    static ModelTexture s_textures[1];
    static constexpr int s_nPartMaterial = 0;
    static bool s_bBendUp;
};

}  // namespace pelagora::plants
