#pragma once
#include "fish/FishBase.h"
#include "fish/FishDescription.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The one fish model of the described species: it starts the body and fin
// wave records as the description gives them, runs the description's steps
// in order in Animate and draws its meshes in order. A family on it (the
// timed jaws, the lipped fish) keeps its jaw records and construction draws.
class CFishModel : public CFishBase {
public:
    static constexpr int kMaxFinWaves = 7;

    void StepTailWave(float* values, int n);
    // The fin wave records by their number in the description (the first is
    // record 0), each filling n values and advancing the record.
    void StepWave1(float* values, int n) { StepFin(0, values, n); }
    void StepWave2(float* values, int n) { StepFin(1, values, n); }
    void StepWave3(float* values, int n) { StepFin(2, values, n); }
    void StepWave4(float* values, int n) { StepFin(3, values, n); }
    void StepWave5(float* values, int n) { StepFin(4, values, n); }
    void StepWave6(float* values, int n) { StepFin(5, values, n); }
    void StepWave7(float* values, int n) { StepFin(6, values, n); }
    // A record the species does not describe steps nothing.
    void StepFin(int record, float* values, int n);

    // The jaws of the family: with the mouth's timer, and without.
    virtual void FlipFins(float* values, int n) = 0;
    virtual void SpreadFins(float* values, int n) = 0;

    FishWave m_tailWave;
    FishWave m_wave1, m_wave2, m_wave3, m_wave4, m_wave5, m_wave6, m_wave7;

protected:
    // Sets the body wave only: the draws are the family's.
    explicit CFishModel(const FishDescription& description);
    // Starts the fin records as described; the family calls it once its own
    // records are built.
    void StartRecords();

    void Animate(FishFrame& frame) override;
    void DrawParts(const FishFrame& frame) override;

    const FishDescription& Description() const { return *m_desc; }

    // A species' quirks: its own steps, and what it does to a fin record's values after the step.
    virtual void OwnStep(int /*which*/, FishFrame& /*frame*/) {}
    virtual void AfterFin(int /*record*/, float* /*values*/, int /*n*/) {}
    // Right before mesh `part` is drawn.
    virtual void BeforePart(int /*part*/) {}

private:
    FishWave& Record(int record);

    const FishDescription* m_desc;
};

}  // namespace pelagora::fish
