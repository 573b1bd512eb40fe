#include "FishRedDevilDiscusRecKit.h"

// The discus never undulates: with its heading settled, two frames draw the
// same body, and each mirrored strip is the plain one with y negated and the
// stored normals.
TEST_F(RecorderTest, ModelsVDiscusBodyStandsStill)
{
    auto discus = Make<Discus>(0);
    for (int i = 0; i < 40; ++i) {
        discus->m_fPosX = 0.0f;
        discus->Draw(0);
    }
    CGlRecorder::ClearRecording();
    discus->m_fPosX = 0.0f;
    discus->Draw(0);
    std::vector<GlVertex> first;
    for (int s = 0; s < 16; ++s)
        for (const GlVertex& v : StripVertices(s)) first.push_back(v);
    CGlRecorder::ClearRecording();
    discus->m_fPosX = 0.0f;
    discus->Draw(0);
    std::vector<GlVertex> second;
    for (int s = 0; s < 16; ++s)
        for (const GlVertex& v : StripVertices(s)) second.push_back(v);
    ASSERT_EQ(first.size(), 448u);
    ASSERT_EQ(second.size(), 448u);
    for (size_t i = 0; i < first.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(first[i].position[k], second[i].position[k]) << i;
    for (int pair = 0; pair < 8; ++pair)
        for (size_t i = 0; i < 28; ++i) {
            const GlVertex& a = first[static_cast<size_t>(2 * pair) * 28 + i];
            const GlVertex& b = first[static_cast<size_t>(2 * pair + 1) * 28 + i];
            EXPECT_FLOAT_EQ(a.position[0], b.position[0]);
            EXPECT_FLOAT_EQ(a.position[1], -b.position[1]);
            EXPECT_FLOAT_EQ(a.position[2], b.position[2]);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(a.normal[k], b.normal[k]);
        }
}
