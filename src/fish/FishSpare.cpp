/*
 * Builds eight fish classes from one template, each keyed by N from 1 to 8. Each constructor fills
 * the tail record and the two mouth records the same way, then the class's own records from its
 * row of kSpares, and only then finishes construction. RecordCount and HasDrawMode read the same
 * row at N - 1, so N outside 1..8 reads past the table. All eight share one class info: size 4,
 * speed 0.29, 15 segments and the player's fish box.
 */
#include "fish/FishSpare.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// One record beyond the tail and the mouth: its index, the divisors of pi of
// its frequency and step, and its amplitude.
struct SpareRecord {
    int index;
    int freq;
    float amp;
    int step;
};

struct SpareClass {
    int records;
    bool drawMode;
    SpareRecord set[8];  // a record of index 0 ends the list
};

// Per class (1 to 8) the records its constructor sets.
const SpareClass kSpares[8] = {
    {12, false, {{3, 16, 0.005f, 6}, {5, 16, 0.01f, 6}, {7, 16, 0.03f, 6}, {9, 16, 0.01f, 6}, {10, 10, 0.02f, 4},
                 {11, 4, 0.02f, 6}}},
    {11, true, {{3, 16, 0.005f, 6}, {5, 8, 0.03f, 6}, {7, 16, 0.02f, 2}, {9, 16, 0.01f, 6}, {10, 10, 0.02f, 4}}},
    {11, false, {{3, 16, 0.005f, 6}, {5, 16, 0.03f, 4}, {7, 16, 0.03f, 4}, {9, 16, 0.01f, 6}, {10, 10, 0.02f, 4}}},
    {11, false, {{3, 5, 0.005f, 8}, {4, 5, 0.005f, 8}, {5, 24, 0.04f, 8}, {7, 20, 0.01f, 8}, {8, 2, 0.02f, 6},
                 {9, 4, 0.008f, 6}, {10, 4, 0.05f, 24}}},
    {12, false, {{3, 5, 0.01f, 8}, {4, 5, 0.01f, 8}, {5, 24, 0.05f, 8}, {6, 16, 0.05f, 6}, {7, 20, 0.02f, 8},
                 {9, 4, 0.01f, 6}, {10, 2, 0.01f, 24}}},
    {12, true, {{3, 4, 0.004f, 8}, {4, 5, 0.004f, 8}, {5, 24, 0.05f, 8}, {6, 16, 0.01f, 6}, {7, 20, 0.0005f, 8},
                {9, 16, 0.01f, 6}, {10, 4, 0.01f, 24}}},
    {12, true, {{3, 4, 0.01f, 8}, {4, 5, 0.005f, 8}, {5, 24, 0.05f, 8}, {7, 20, 0.001f, 8}, {8, 2, 0.02f, 6},
                {9, 4, 0.03f, 6}, {10, 4, 0.05f, 24}, {11, 4, 0.02f, 24}}},
    {12, false, {{3, 16, 0.005f, 6}, {5, 16, 0.01f, 6}, {6, 16, 0.01f, 6}, {7, 4, 0.03f, 6}, {9, 16, 0.01f, 6},
                 {10, 10, 0.02f, 4}, {11, 10, 0.02f, 4}}},
};

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    c.segments = 15;
    UsePlayerFishBox(c);
    return c;
}();

} // namespace

template <int N>
CFishSpare<N>::CFishSpare() : CFishBase(kInfo)
{
    // The tail record is the same in every class: frequency pi/12, amplitude 0.1, step pi/4.
    // Records 1 and 2 get only a random counter and an amplitude of 0.003.
    m_records[0] = {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)};
    m_records[1].counter = RandomCounter();
    m_records[1].amp = 0.003f;
    m_records[2].counter = RandomCounter();
    m_records[2].amp = 0.003f;
    // Rows that list fewer than eight records leave the rest zero-filled, so the first unlisted
    // entry has index 0 and stops the loop; class 7 lists all eight and ends when the array does.
    for (const SpareRecord& r : kSpares[N - 1].set) {
        if (r.index == 0) break;
        // The table holds divisors of pi: {5, 8, 0.03f, 6} gives frequency pi/8 and step pi/6. The
        // table's indexes run from 3 to 11, inside the twelve records.
        m_records[r.index] = {0.0f, 0, FishPiOver(r.freq), r.amp, FishPiOver(r.step)};
    }
    FinishConstruction();
}

template <int N>
int CFishSpare<N>::RecordCount()
{
    return kSpares[N - 1].records;
}

template <int N>
bool CFishSpare<N>::HasDrawMode()
{
    return kSpares[N - 1].drawMode;
}

// These instantiations match the extern declarations in the header, so all eight classes are
// compiled here.
template class CFishSpare<1>;
template class CFishSpare<2>;
template class CFishSpare<3>;
template class CFishSpare<4>;
template class CFishSpare<5>;
template class CFishSpare<6>;
template class CFishSpare<7>;
template class CFishSpare<8>;

}  // namespace pelagora::fish
