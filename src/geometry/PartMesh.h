#pragma once
#include <cstdint>

#include "geometry/PartFrame.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// Description of one part mesh of a fish and the one routine that draws any
// part from its description. A species gives, per part, its table (rows x
// columns of points, row by row), how the part frame is turned from the
// segment angles, which value arrays move which points, and how it mirrors.

struct PartVertex {
    float x, y, z;
    float nx, ny, nz;
    float s, t;
};

// Where a value comes from: one of the per-frame arrays, the eye jitter or a constant.
enum class ValueSrc : uint8_t { Zero, Seg, Tail, Wave, Jitter, Const };

// One entry of an array, or the mean of two ((a[i] + a[j]) x 0.5).
struct Pick {
    ValueSrc src = ValueSrc::Zero;
    int8_t i = 0;
    int8_t j = -1;
    float c = 0.0f;  // the value of a Const pick
};

constexpr Pick SegAt(int i, int j = -1) { return {ValueSrc::Seg, static_cast<int8_t>(i), static_cast<int8_t>(j), 0}; }
constexpr Pick TailAt(int i, int j = -1) { return {ValueSrc::Tail, static_cast<int8_t>(i), static_cast<int8_t>(j), 0}; }
constexpr Pick WaveAt(int i, int j = -1) { return {ValueSrc::Wave, static_cast<int8_t>(i), static_cast<int8_t>(j), 0}; }
constexpr Pick JitterValue() { return {ValueSrc::Jitter, 0, -1, 0}; }
constexpr Pick ConstValue(float c) { return {ValueSrc::Const, 0, -1, c}; }

// How a value depends on the column index k.
enum class RuleKind : uint8_t {
    Fixed,   // a
    Column,  // entry off + (mul x k) / div of a's array (a.i is off)
    Map,     // map[k]
    Lerp,    // a + (k x w) x (b - a)
    Blend,   // (1 - k x w) x a + (k x w) x b
    Delta,   // a + (k x w) x (b - c)
};

struct ColumnRule {
    RuleKind kind = RuleKind::Fixed;
    Pick a{}, b{}, c{};
    float w = 0.0f;
    int8_t mul = 1, div = 1;
    const Pick* map = nullptr;
};

constexpr ColumnRule Fixed(Pick a) { return {RuleKind::Fixed, a, {}, {}, 0.0f, 1, 1, nullptr}; }
// Entry off + mul x k / div of the array of 'src' (for example SegColumn(0) = S[k]).
constexpr ColumnRule ColumnOf(ValueSrc src, int off, int mul = 1, int div = 1)
{
    return {RuleKind::Column, {src, static_cast<int8_t>(off), -1, 0}, {}, {}, 0.0f, static_cast<int8_t>(mul),
            static_cast<int8_t>(div), nullptr};
}
constexpr ColumnRule MapOf(const Pick* map) { return {RuleKind::Map, {}, {}, {}, 0.0f, 1, 1, map}; }
constexpr ColumnRule LerpOf(Pick a, Pick b, float w) { return {RuleKind::Lerp, a, b, {}, w, 1, 1, nullptr}; }
constexpr ColumnRule BlendOf(Pick a, Pick b, float w) { return {RuleKind::Blend, a, b, {}, w, 1, 1, nullptr}; }
constexpr ColumnRule DeltaOf(Pick a, Pick b, Pick c, float w) { return {RuleKind::Delta, a, b, c, w, 1, 1, nullptr}; }

enum class FrameMode : uint8_t {
    Once,       // one SetPartFrame before the part
    PerColumn,  // again before each column (in every strip)
    PerVertex,  // again before each vertex, by the rule of the vertex's row
};

struct FrameRule {
    FrameMode mode = FrameMode::Once;
    ColumnRule rule{};                  // Once (at k = 0) and PerColumn
    const ColumnRule* rowRules = nullptr;  // PerVertex: one per row
};

constexpr uint32_t kAllRows = 0xFFFFFFFFu;
constexpr uint32_t Row(int r) { return 1u << r; }

// value(k) x (fx, fy, fz) added to the points of the chosen rows and columns.
struct DispRule {
    uint32_t rows = kAllRows;
    int8_t col0 = 0, col1 = -1;  // inclusive; -1: the last column
    ColumnRule value{};
    float fx = 0.0f, fy = 0.0f, fz = 0.0f;
    bool bySize = true;           // multiplied by the fish's size
    bool negateOnMirror = false;  // the y part changes sign on the mirrored copy
};

enum class Mirror : uint8_t {
    None,             // the table as it stands
    StripByStrip,     // each strip followed by its mirrored copy
    AllThenMirrored,  // all strips, then all again mirrored
    MirroredOnly,     // only the mirrored copy (a right part drawn from the left one's table)
};

enum class Primitive : uint8_t { QuadStrip, Quads };

// One GL_QUADS quad after the strips over four points of one row (an eye's cap).
struct QuadCap {
    int8_t row = -1;  // -1: no cap
    int8_t cols[4] = {0, 0, 0, 0};
    bool firstTexCoord = true;  // all four corners take the first corner's coordinate
};

struct PartMesh {
    const char* name = "";
    int rows = 0, cols = 0;
    const PartVertex* table = nullptr;  // rows x cols, row by row, for a fish of size 1
    FrameRule frame{};
    const DispRule* disps = nullptr;
    int dispCount = 0;
    Mirror mirror = Mirror::None;
    Primitive primitive = Primitive::QuadStrip;
    QuadCap cap{};
    bool gatedByScaleParts = false;  // drawn only while the fish's m_bScaleParts is set
};

// The per-frame inputs of a part: the arrays of Draw, the jitter and the size.
struct PartInputs {
    const float* seg = nullptr;
    const float* tail = nullptr;
    const float* wave = nullptr;
    float jitter = 0.0f;
    float size = 1.0f;
    bool scaleParts = true;
};

float EvalPick(const Pick& pick, const PartInputs& in);
float EvalRule(const ColumnRule& rule, int k, const PartInputs& in);

// How DrawPartMesh hands its vertices to GL. Both give the same primitives
// with the same vertices in the same order, so the same picture:
// Immediate issues glBegin/glEnd pairs through EmitPartVertex; Arrays
// gathers the part's vertices and draws them with glMultiDrawArrays from
// client arrays, far fewer calls per vertex. Immediate stays as the
// reference that the arrays are compared with.
enum class PartDrawPath : uint8_t { Immediate, Arrays };
void SetPartDrawPath(PartDrawPath path);
PartDrawPath GetPartDrawPath();

// Draws by the given path while it lives, then goes back to the one before.
class PartDrawPathScope {
public:
    explicit PartDrawPathScope(PartDrawPath path) : m_saved(GetPartDrawPath()) { SetPartDrawPath(path); }
    ~PartDrawPathScope() { SetPartDrawPath(m_saved); }
    PartDrawPathScope(const PartDrawPathScope&) = delete;
    PartDrawPathScope& operator=(const PartDrawPathScope&) = delete;

private:
    PartDrawPath m_saved;
};

// While one lives, the arrays path gathers every part drawn and sends them
// as one draw when it ends (a fish's parts: each array draw costs the
// renderer more than its vertices do). Whatever changes GL state between
// two parts must call FlushPartBatch first. Scopes nest; the outermost
// one draws.
class PartBatchScope {
public:
    PartBatchScope();
    ~PartBatchScope();
    PartBatchScope(const PartBatchScope&) = delete;
    PartBatchScope& operator=(const PartBatchScope&) = delete;
};
void FlushPartBatch();

// Draws the part through the frame (SetPartFrame per the part's rule, its
// vertices turned as EmitPartVertex turns them). Must be called outside
// glBegin/glEnd. The arrays path leaves the client arrays disabled and the
// current normal and texture coordinate at the last vertex's, as glEnd would.
void DrawPartMesh(CPartFrame& frame, const PartMesh& mesh, const PartInputs& in);

// The position that DrawPartMesh emits for a point before the frame turns it
// (for tests and the viewer's checks).
void PartPoint(const PartMesh& mesh, const PartInputs& in, int row, int col, bool mirrored, float out[3]);

// Number of vertices that one call emits.
int PartVertexCount(const PartMesh& mesh);

}  // namespace pelagora::geometry
