/*
 * Checks the eight spare fish classes by constructing each under scripted draws and reading its
 * wave records through a per-class accessor. Each case gives a factory, the record count, a
 * draw-mode flag, the expected records from index 3 on and a function that returns the class's
 * `m_records`. Every class is built twice, with first draw 4 and 5, to cover both headings. After
 * that, records 0–2, the unset records and `SetSwimRange` results are checked for all classes
 * alike.
 */
#include "FishAsianArowanaBlueTangGreyMulletKit.h"

using FishNeverDrawn = FishAsianArowanaBlueTangGreyMullet;

TEST_F(FishNeverDrawn, NeverDrawnClassesConstructAsGiven)
{
    // An expected record: its index into `m_records` and the exact freq, amp and step it must
    // hold.
    struct Record {
        int index;
        float freq, amp, step;
    };
    // `set` lists only the records a class gives values to; records 3–11 missing from it must be
    // zero.
    struct Case {
        std::function<std::unique_ptr<CFishBase>()> make;
        int records;
        bool drawMode;
        std::vector<Record> set;
        std::function<const FishWave*(CFishBase&)> recordsOf;
    };
    // The null pointer only carries the type T; the returned function casts the base reference to
    // T and reads that class's `m_records`.
    auto of = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::function<const FishWave*(CFishBase&)>([](CFishBase& f) { return static_cast<T&>(f).m_records; });
    };
    // The names give the divisor the files use for each constant (p16 the pi/16 value, for
    // example); they are compared for exact equality.
    const float p16 = 0.19634953f, p10 = 0.31415924f, p6 = 0.52359873f, p4 = 0.78539813f, p8 = 0.39269906f,
                p5 = 0.62831849f, p24 = 0.13089968f, p20 = 0.15707962f, p2 = 1.5707963f;
    const Case cases[] = {
        {[] { return std::make_unique<CFishSpare1>(); }, 12, false,
         {{3, p16, 0.005f, p6}, {5, p16, 0.01f, p6}, {7, p16, 0.03f, p6}, {9, p16, 0.01f, p6}, {10, p10, 0.02f, p4},
          {11, p4, 0.02f, p6}},
         of(static_cast<CFishSpare1*>(nullptr))},
        {[] { return std::make_unique<CFishSpare2>(); }, 11, true,
         {{3, p16, 0.005f, p6}, {5, p8, 0.03f, p6}, {7, p16, 0.02f, p2}, {9, p16, 0.01f, p6}, {10, p10, 0.02f, p4}},
         of(static_cast<CFishSpare2*>(nullptr))},
        {[] { return std::make_unique<CFishSpare3>(); }, 11, false,
         {{3, p16, 0.005f, p6}, {5, p16, 0.03f, p4}, {7, p16, 0.03f, p4}, {9, p16, 0.01f, p6}, {10, p10, 0.02f, p4}},
         of(static_cast<CFishSpare3*>(nullptr))},
        {[] { return std::make_unique<CFishSpare4>(); }, 11, false,
         {{3, p5, 0.005f, p8}, {4, p5, 0.005f, p8}, {5, p24, 0.04f, p8}, {7, p20, 0.01f, p8}, {8, p2, 0.02f, p6},
          {9, p4, 0.008f, p6}, {10, p4, 0.05f, p24}},
         of(static_cast<CFishSpare4*>(nullptr))},
        {[] { return std::make_unique<CFishSpare5>(); }, 12, false,
         {{3, p5, 0.01f, p8}, {4, p5, 0.01f, p8}, {5, p24, 0.05f, p8}, {6, p16, 0.05f, p6}, {7, p20, 0.02f, p8},
          {9, p4, 0.01f, p6}, {10, p2, 0.01f, p24}},
         of(static_cast<CFishSpare5*>(nullptr))},
        {[] { return std::make_unique<CFishSpare6>(); }, 12, true,
         {{3, p4, 0.004f, p8}, {4, p5, 0.004f, p8}, {5, p24, 0.05f, p8}, {6, p16, 0.01f, p6}, {7, p20, 0.0005f, p8},
          {9, p16, 0.01f, p6}, {10, p4, 0.01f, p24}},
         of(static_cast<CFishSpare6*>(nullptr))},
        {[] { return std::make_unique<CFishSpare7>(); }, 12, true,
         {{3, p4, 0.01f, p8}, {4, p5, 0.005f, p8}, {5, p24, 0.05f, p8}, {7, p20, 0.001f, p8}, {8, p2, 0.02f, p6},
          {9, p4, 0.03f, p6}, {10, p4, 0.05f, p24}, {11, p4, 0.02f, p24}},
         of(static_cast<CFishSpare7*>(nullptr))},
        {[] { return std::make_unique<CFishSpare8>(); }, 12, false,
         {{3, p16, 0.005f, p6}, {5, p16, 0.01f, p6}, {6, p16, 0.01f, p6}, {7, p4, 0.03f, p6}, {9, p16, 0.01f, p6},
          {10, p10, 0.02f, p4}, {11, p10, 0.02f, p4}},
         of(static_cast<CFishSpare8*>(nullptr))},
    };
    const int counts[8] = {CFishSpare1::RecordCount(), CFishSpare2::RecordCount(), CFishSpare3::RecordCount(),
                           CFishSpare4::RecordCount(), CFishSpare5::RecordCount(), CFishSpare6::RecordCount(),
                           CFishSpare7::RecordCount(), CFishSpare8::RecordCount()};
    const bool modes[8] = {CFishSpare1::HasDrawMode(), CFishSpare2::HasDrawMode(), CFishSpare3::HasDrawMode(),
                           CFishSpare4::HasDrawMode(), CFishSpare5::HasDrawMode(), CFishSpare6::HasDrawMode(),
                           CFishSpare7::HasDrawMode(), CFishSpare8::HasDrawMode()};
    for (int n = 0; n < 8; ++n) {
        const Case& c = cases[n];
        EXPECT_EQ(counts[n], c.records) << n + 1;
        EXPECT_EQ(modes[n], c.drawMode) << n + 1;
        // Even first draw 4 must give heading 180 and facing right; odd 5 gives heading 0 and
        // facing left.
        for (int first : {4, 5}) {
            CRuntimeRand::Reset();
            // Four values for exactly four draws; 417 comes out as the spare timer 17 in every
            // class.
            CRuntimeRand::Script({first, 22, 38, 417});
            std::unique_ptr<CFishBase> fish = c.make();
            EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
            EXPECT_EQ(fish->m_nHeading, first % 2 ? 0 : 180);
            EXPECT_EQ(fish->m_bFacingLeft, first % 2);
            EXPECT_EQ(fish->m_nSize, 4);
            EXPECT_EQ(fish->m_fSpeed, 0.29f);
            EXPECT_EQ(fish->m_nSpareTimer, 17);
            const FishWave* w = c.recordsOf(*fish);
            // Records 0–2 are shared by all eight classes: record 0 has fixed wave values, and
            // records 1 and 2 have counters 7 and 8 with amp 0.003.
            EXPECT_EQ(w[0].freq, 0.26179937f);
            EXPECT_EQ(w[0].amp, 0.1f);
            EXPECT_EQ(w[0].step, 0.78539813f);
            EXPECT_EQ(w[1].counter, 7);
            EXPECT_EQ(w[2].counter, 8);
            EXPECT_EQ(w[1].amp, 0.003f);
            EXPECT_EQ(w[2].amp, 0.003f);
            // Twelve flags, one per possible record index, marked for each listed record so the
            // loop below can find the unlisted ones.
            std::vector<bool> set(12, false);
            for (const Record& r : c.set) {
                set[static_cast<size_t>(r.index)] = true;
                EXPECT_EQ(w[r.index].freq, r.freq) << n + 1 << " record " << r.index;
                EXPECT_EQ(w[r.index].amp, r.amp) << n + 1 << " record " << r.index;
                EXPECT_EQ(w[r.index].step, r.step) << n + 1 << " record " << r.index;
            }
            for (int i = 3; i < 12; ++i)
                if (!set[static_cast<size_t>(i)]) {
                    EXPECT_EQ(w[i].freq, 0.0f) << n + 1 << " record " << i;
                    EXPECT_EQ(w[i].amp, 0.0f) << n + 1 << " record " << i;
                }
            // The bottom -22 comes back as -17, the same +5 raise the other fish get.
            fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
            EXPECT_EQ(fish->m_fSwimBottom, -17.0f);
            EXPECT_EQ(fish->m_boxExtent[1], 0.36675f);
            EXPECT_EQ(fish->m_headPoint[2], -0.0913785f);
        }
    }
}
