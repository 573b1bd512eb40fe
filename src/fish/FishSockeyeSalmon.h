#pragma once
#include "fish/FishModel.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The player's fish: a red salmon of ten parts, drawn where the mouse puts it.
// Its size grows back from nothing after a hit as the grace count runs down,
// and with the score; its heading is the facing it is drawn with, turning the
// whole body at once. It belongs to no species slot.
class CFishSockeyeSalmon : public CFishModel {
public:
    CFishSockeyeSalmon();

    // Non-zero facingLeft: the fish faces -x (left on the screen); 0: +x.
    // Draws around the current origin, then steps the stored position and
    // recomputes the bounding box and head point.
    void Draw(int facingLeft) override;
    // Keeps the fish in the plane of the tank; the mouse alone places it, so
    // no wall turns it, moves it or draws a new height for it.
    void CheckWalls() override;
    void UpdateDirectionFlags();
    void Turn(float, int, int) override {}
    float Scale() const override { return m_fSize; }
    // The lower jaw's ramp, and the upper jaw's: the player's fish has no
    // mouth timer, its mouth stays as the catch rules leave it.
    void SpreadFins(float* values, int n) override;
    void FlipFins(float* values, int n) override;

    // The size from the grace count and the score: nothing at a hit on a whole
    // hundred, 6 once the grace has run out, plus 0.02 per point above the hundred.
    static float SizeFor(int graceFrames, int score);

    static int MeshCount();

protected:
    void BeforeStep() override { UpdateDirectionFlags(); }

public:
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    static PartArrayLengths Lengths(int i);

    float m_fSize = 0.0f;  // recomputed by every Draw
    int m_nGraceFrames = 0;
    int m_nScore = 0;      // the game's score, copied at each catch

    FishWave m_mouthLower;
    FishWave m_mouthUpper;
    FishWave m_dorsalWave;  // dorsal and adipose fins
    FishWave m_pectoralWave;
    FishWave m_pelvicWave;
    FishWave m_analWave;
    FishWave m_tailFinWave;
    FishWave m_spareWave;  // advanced every frame; no part reads it

    // The direction bytes UpdateDirectionFlags sets with the common ones.
    unsigned char m_bFacingRight = 0;
    unsigned char m_bPitchDown = 0;
    unsigned char m_bFacingRight2 = 0;
    unsigned char m_bTargetPitchUp = 0;
    unsigned char m_bTargetPitchDown = 0;
    unsigned char m_bHeadingZMinus = 0;
    unsigned char m_bHeadingZPlus = 0;
};

}  // namespace pelagora::fish
