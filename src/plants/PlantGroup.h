#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

struct PlantGrid;

// One object that draws three plant kinds (7, 8 and 10) from five shared
// parts: stems, blades, pads, filaments and a compiled blossom.
class CPlantGroup : public CPartFrame {
public:
    struct BladeRing {
        float angle;
        float upper;
        float lower;
        float step;
        unsigned char falling;
        float scale[3];
        float scaleAtLower[3];
        float scaleAtUpper[3];
    };

    CPlantGroup() = default;
    virtual ~CPlantGroup() = default;

    // Compiles the blossom list and fills the ring records.
    void Setup();
    // Kind 0 (a clump of three crowns with blossoms), 1 (a pair of rosettes)
    // or 2 (one crown), bound to tex1, tex2 and tex0 respectively.
    void Draw(int kind, GLuint tex0, GLuint tex1, GLuint tex2);
    GLuint BuildBlossomList();
    void CallBlossomList() const { glCallList(m_nBlossomList); }
    void StepRipple(float* values, int count);
    static void FillBendArray(float* values, int count, float freq, float amp);
    void SetMeshScale(int sx, int sy, int sz);

    void DrawCrownClump(int withSidePad);
    void DrawRosettePair();
    void DrawCrown();
    // Moves ring k by its step times stepScale and draws its blades round y.
    void DrawRing(int k, int blades, float yaw, float stepScale);
    // The blade width that ring k has at its current angle.
    float RingWidth(int k) const;
    void DrawRosette(bool second);
    void MoveTilt();

    void DrawStem(const float* bend, int firstRow, int endRow);
    void DrawBlade();
    void DrawPad(const float* ripple);
    void DrawFilament();

    GLuint m_nBlossomList = 0;
    int m_meshScale[3] = {10, 10, 10};
    float m_fTilt = 0.0f;
    float m_fTiltSpeed = 0.5f;
    unsigned char m_bBladesOn = 1;
    BladeRing m_rings[22] = {};

    static float s_fRipplePhase;
    static int s_nRippleCount;
    static unsigned char s_bTiltDown;

private:
    // The stem's bend and rotations, its mesh scale, then its rows.
    void Stem(float freq, float amp, int sx, int sy, int sz, int firstRow, int endRow, bool turn = true);
    void BracedStem(float freq, float amp, int sx, int sy, int sz, int firstRow, int endRow, bool turn = true);
    void ClumpCrown(float tx, float ty, float tz, int first, float stemX, float stemFreq);
    void Pad(const float* ripple, int sx, int sy, int sz);
    void BladeOffset();
    // Rows firstRow to endRow of a part straight to GL, times the mesh scale,
    // each row moved along y by bend[row] when a bend is given.
    void EmitScaled(const PlantGrid& grid, int firstRow, int endRow, const float* bend) const;
};

}  // namespace pelagora::plants
