/*
 * Runs a species from its FishDescription. The constructor copies the body wave, and StartRecords
 * seeds each fin record from its described start. Animate walks the description's steps in order
 * and sends each op to a routine that fills the frame's seg, tail or an indexed wave array.
 * DrawParts then draws the meshes in the described order, giving each one its chosen arrays. The
 * description is held by pointer, so it must outlive the model.
 */
#include "fish/FishModel.h"

#include <cassert>
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishModel::CFishModel(const FishDescription& description) : CFishBase(description.info), m_desc(&description)
{
    // Record's fallback table has exactly seven slots, so a description with more fins would index
    // past it.
    assert(description.fins.size() <= kMaxFinWaves);
    m_tailWave = description.bodyWave;
}

void CFishModel::StartRecords()
{
    // Each start value goes through Record, so a fin that names its own member is seeded there
    // rather than in m_wave1..m_wave7.
    for (size_t k = 0; k < m_desc->fins.size(); ++k) Record(static_cast<int>(k)) = m_desc->fins[k].start;
}

FishWave& CFishModel::Record(int record)
{
    // A member pointer in the fin's description wins; otherwise record k is m_wave(k+1), so record
    // 2 is m_wave3. The record must be below fins.size(), which StepFin checks and StartRecords'
    // loop keeps.
    if (FishWave CFishModel::*named = m_desc->fins[static_cast<size_t>(record)].record) return this->*named;
    FishWave* const records[kMaxFinWaves] = {&m_wave1, &m_wave2, &m_wave3, &m_wave4, &m_wave5, &m_wave6, &m_wave7};
    return *records[record];
}

void CFishModel::StepTailWave(float* values, int n) { pelagora::fish::StepTailWave(m_tailWave, values, n, m_desc->bodyShape, Scale()); }

void CFishModel::StepFin(int record, float* values, int n)
{
    // An undescribed record returns before anything is written, so values keeps whatever it held.
    if (record < 0 || static_cast<size_t>(record) >= m_desc->fins.size()) return;
    pelagora::fish::StepWave(Record(record), values, n, m_desc->fins[static_cast<size_t>(record)].shape, Scale());
    // The hook runs after the record has advanced and filled values, so a species can adjust the
    // fresh values.
    AfterFin(record, values, n);
}

void CFishModel::Animate(FishFrame& f)
{
    for (const FishStep& s : m_desc->steps) {
        switch (s.op) {
        case FishStep::TimedJaw: FlipFins(f.wave[s.array], s.n); break;
        case FishStep::Jaw: SpreadFins(f.wave[s.array], s.n); break;
        // HeadingAtOnce below sets all n seg values straight to the heading with FillValues;
        // Heading goes through FollowHeading instead.
        case FishStep::Heading: FollowHeading(f.seg, s.n, static_cast<float>(m_nHeading)); break;
        case FishStep::Body: StepTailWave(f.tail, s.n); break;
        case FishStep::Fin: StepFin(s.record, f.wave[s.array], s.n); break;
        case FishStep::Jitter: StepJitter(); break;
        case FishStep::Own: OwnStep(s.record, f); break;
        case FishStep::HeadingAtOnce: FillValues(f.seg, s.n, static_cast<float>(m_nHeading)); break;
        }
    }
}

void CFishModel::DrawParts(const FishFrame& f)
{
    const FishDescription& d = *m_desc;
    const PartMesh* meshes = d.meshes();
    // With no order, every mesh is drawn in index order and waveOf's length is the count;
    // otherwise only the listed meshes are drawn, in the listed order.
    const size_t count = d.order.empty() ? d.waveOf.size() : d.order.size();
    for (size_t k = 0; k < count; ++k) {
        const int i = d.order.empty() ? static_cast<int>(k) : d.order[k];
        const int wave = d.waveOf[static_cast<size_t>(i)];
        // A non-negative in.seg or in.tail replaces f.seg or f.tail with that wave array; a
        // negative one keeps the frame's own array.
        const FishPartInputs in = d.inputs.empty() ? FishPartInputs{} : d.inputs[static_cast<size_t>(i)];
        BeforePart(i);
        // A mesh whose waveOf entry is negative is drawn with a null wave.
        DrawPart(meshes[i], in.seg < 0 ? f.seg : f.wave[in.seg], in.tail < 0 ? f.tail : f.wave[in.tail],
                 wave < 0 ? nullptr : f.wave[wave]);
    }
}

}  // namespace pelagora::fish
