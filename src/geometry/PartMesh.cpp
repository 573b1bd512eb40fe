/*
 * Draws a PartMesh. Each table point is scaled, moved by displacement rules evaluated from the
 * caller's input arrays, mirrored in y when asked, and turned by a CPartFrame whose angle a column
 * rule gives. The result goes either straight to glBegin/glEnd or into the global ArrayBatch,
 * which is drawn with glMultiDrawArrays. DrawPartMesh builds an Emitter per call, walks the row
 * pairs as strips plus an optional quad cap in the order the mirror mode picks, then flushes
 * unless a PartBatchScope is open. Scopes nest through g_batchDepth.
 */
#include "geometry/PartMesh.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// Process-wide, read at each DrawPartMesh call.
static PartDrawPath g_partDrawPath = PartDrawPath::Arrays;

void SetPartDrawPath(PartDrawPath path) { g_partDrawPath = path; }
PartDrawPath GetPartDrawPath() { return g_partDrawPath; }

static const float* ArrayOf(ValueSrc src, const PartInputs& in)
{
    switch (src) {
    case ValueSrc::Seg: return in.seg;
    case ValueSrc::Tail: return in.tail;
    case ValueSrc::Wave: return in.wave;
    default: return nullptr;
    }
}

float EvalPick(const Pick& pick, const PartInputs& in)
{
    switch (pick.src) {
    case ValueSrc::Zero: return 0.0f;
    case ValueSrc::Jitter: return in.jitter;
    case ValueSrc::Const: return pick.c;
    default: break;
    }
    const float* a = ArrayOf(pick.src, in);
    if (!a) return 0.0f;
    if (pick.j < 0) return a[pick.i];
    return (a[pick.i] + a[pick.j]) * 0.5f;
}

// Lerp and Blend are the same line in two forms with t = k * w (w = 0.25 at k = 2 gives halfway),
// which may round differently. Delta adds k * w times (b - c) to a.
float EvalRule(const ColumnRule& rule, int k, const PartInputs& in)
{
    switch (rule.kind) {
    case RuleKind::Fixed: return EvalPick(rule.a, in);
    case RuleKind::Column: {
        const float* a = ArrayOf(rule.a.src, in);
        // Jitter is tested before the null check because it has no array.
        if (rule.a.src == ValueSrc::Jitter) return in.jitter;
        if (!a) return 0.0f;
        return a[rule.a.i + (rule.mul * k) / rule.div];
    }
    case RuleKind::Map: return EvalPick(rule.map[k], in);
    case RuleKind::Lerp: {
        const float a = EvalPick(rule.a, in);
        return a + (static_cast<float>(k) * rule.w) * (EvalPick(rule.b, in) - a);
    }
    case RuleKind::Blend: {
        const float t = static_cast<float>(k) * rule.w;
        return (1.0f - t) * EvalPick(rule.a, in) + t * EvalPick(rule.b, in);
    }
    case RuleKind::Delta:
        return EvalPick(rule.a, in) +
               (static_cast<float>(k) * rule.w) * (EvalPick(rule.b, in) - EvalPick(rule.c, in));
    }
    return 0.0f;
}

// Each displacement whose row bit is set and whose column lies in col0..col1 adds value * (fx, fy,
// fz), with value scaled by size when bySize is set. Rows from 32 on get none. Mirroring negates
// the scaled table y, and fy only where negateOnMirror is set. E.g. size 2, y 0.5, fy 1, value
// 0.1, mirrored with negateOnMirror: -1 - 0.1 = -1.1.
void PartPoint(const PartMesh& mesh, const PartInputs& in, int row, int col, bool mirrored, float out[3])
{
    const PartVertex& v = mesh.table[row * mesh.cols + col];
    const float size = in.size;
    float dx = 0.0f, dy = 0.0f, dz = 0.0f;
    for (int d = 0; d < mesh.dispCount; ++d) {
        const DispRule& rule = mesh.disps[d];
        if (row >= 32 || !(rule.rows & (1u << row))) continue;
        const int last = rule.col1 < 0 ? mesh.cols - 1 : rule.col1;
        if (col < rule.col0 || col > last) continue;
        float value = EvalRule(rule.value, col, in);
        if (rule.bySize) value *= size;
        dx += rule.fx * value;
        dy += (mirrored && rule.negateOnMirror ? -rule.fy : rule.fy) * value;
        dz += rule.fz * value;
    }
    out[0] = size * v.x + dx;
    out[1] = (mirrored ? -(size * v.y) : size * v.y) + dy;
    out[2] = size * v.z + dz;
}

namespace {

// A frame's angle depends only on the column (and, per vertex, the row), and
// nothing it depends on changes while a part is drawn: every strip through a
// column would build the same matrix again, sine and cosine included. Each is
// built once per part and copied where it recurs. Per vertex, a strip uses two
// neighbouring rows: one slot per row parity.
class FrameCache {
public:
    static constexpr int kMaxCols = 64;

    explicit FrameCache(int cols)
    {
        // Only the first cols tags are reset, clamped to 64; columns from 64 on are never cached,
        // because Find misses and Store does nothing there.
        std::fill(&m_tag[0][0], &m_tag[0][0] + 2 * std::clamp(cols, 0, kMaxCols), kEmpty);
    }

    // The matrix cached for (row, col), or null; row -1 for a per-column frame.
    const float* Find(int row, int col) const
    {
        if (col < 0 || col >= kMaxCols) return nullptr;
        // Slot by row parity: a strip's rows r and r + 1 never collide, and per-column frames (row
        // -1) use slot 1. Matching the tag against the row makes an entry from two rows back miss.
        const int slot = row & 1;
        return m_tag[col][slot] == row ? m_matrix[col][slot] : nullptr;
    }
    void Store(int row, int col, const float m[16])
    {
        if (col < 0 || col >= kMaxCols) return;
        const int slot = row & 1;
        m_tag[col][slot] = row;
        std::memcpy(m_matrix[col][slot], m, sizeof m_matrix[col][slot]);
    }

private:
    // Matches no row, since rows are -1 or above.
    static constexpr int kEmpty = -2;
    int m_tag[kMaxCols][2];
    float m_matrix[kMaxCols][2][16];
};

// The vertices of one part on the arrays path, and its primitives as runs
// of one mode: what glBegin/glEnd would have been, in the same order.
class ArrayBatch {
public:
    void Clear()
    {
        m_vertices.clear();
        m_first.clear();
        m_count.clear();
        m_mode.clear();
    }
    void Begin(GLenum mode)
    {
        // Records where the primitive starts and its mode; End fills in the count from the
        // vertices added since.
        m_first.push_back(static_cast<GLint>(m_vertices.size()));
        m_count.push_back(0);
        m_mode.push_back(mode);
    }
    void End() { m_count.back() = static_cast<GLsizei>(m_vertices.size()) - m_first.back(); }
    void Add(const float p[3], const PartVertex& v, const PartVertex& tex)
    {
        m_vertices.push_back({p[0], p[1], p[2], v.nx, v.ny, v.nz, tex.s, tex.t});
    }

    void Draw() const
    {
        if (m_vertices.empty()) return;
        const PartVertex* base = m_vertices.data();
        constexpr GLsizei stride = sizeof(PartVertex);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, stride, &base->x);
        glNormalPointer(GL_FLOAT, stride, &base->nx);
        glTexCoordPointer(2, GL_FLOAT, stride, &base->s);
        // Neighbouring primitives of the same mode share one glMultiDrawArrays call, which keeps
        // their order; e.g. QUAD_STRIP, QUAD_STRIP, QUADS gives two calls.
        for (size_t run = 0; run < m_mode.size();) {
            size_t end = run + 1;
            while (end < m_mode.size() && m_mode[end] == m_mode[run]) ++end;
            glMultiDrawArrays(m_mode[run], &m_first[run], &m_count[run], static_cast<GLsizei>(end - run));
            run = end;
        }
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // After glEnd the current normal and texture coordinate are the last
        // vertex's; after an array draw GL leaves them undefined. What draws
        // next may rely on them.
        const PartVertex& last = m_vertices.back();
        glNormal3f(last.nx, last.ny, last.nz);
        glTexCoord2f(last.s, last.t);
    }

private:
    std::vector<PartVertex> m_vertices;
    std::vector<GLint> m_first;
    std::vector<GLsizei> m_count;
    std::vector<GLenum> m_mode;
};

// One GL thread; kept for its capacity. Empty outside a batch scope.
ArrayBatch g_batch;
// Number of open PartBatchScope objects.
int g_batchDepth = 0;

struct Emitter {
    CPartFrame& frame;
    const PartMesh& mesh;
    const PartInputs& in;
    ArrayBatch* batch;  // null: immediate mode
    // Reads mesh.cols, so it works only because mesh is declared, and thus bound, before cache.
    FrameCache cache{mesh.cols};

    void Begin(GLenum mode)
    {
        if (batch)
            batch->Begin(mode);
        else
            glBegin(mode);
    }
    void End()
    {
        if (batch)
            batch->End();
        else
            glEnd();
    }

    void SetFrame(float angle) { frame.SetPartFrame(angle, 0.0f, 0.0f, 1.0f); }

    // The frame of column k (of row `row` for a per-vertex frame), by `rule`.
    void SetFrameAt(const ColumnRule& rule, int row, int k)
    {
        // On a hit the stored matrix is copied in, skipping the sine and cosine.
        if (const float* m = cache.Find(row, k)) {
            std::memcpy(frame.m_partMatrix, m, sizeof frame.m_partMatrix);
            return;
        }
        // The rule gives an angle about the z axis.
        SetFrame(EvalRule(rule, k, in));
        cache.Store(row, k, frame.m_partMatrix);
    }
    void SetColumnFrame(int k) { SetFrameAt(mesh.frame.rule, -1, k); }

    void Vertex(int row, int col, bool mirrored, const PartVertex* texFrom = nullptr)
    {
        if (mesh.frame.mode == FrameMode::PerVertex) SetFrameAt(mesh.frame.rowRules[row], row, col);
        float p[3];
        PartPoint(mesh, in, row, col, mirrored, p);
        const PartVertex& v = mesh.table[row * mesh.cols + col];
        const PartVertex& tex = texFrom ? *texFrom : v;
        if (batch) {
            float out[3];
            frame.Transform(p, out);
            batch->Add(out, v, tex);
            return;
        }
        frame.EmitPartVertex(p[0], p[1], p[2], v.nx, v.ny, v.nz, tex.s, tex.t);
    }

    void Strip(int r, bool mirrored)
    {
        // Quads emits each cell alone, as (r,k), (r+1,k), (r+1,k+1), (r,k+1), switching to column
        // k+1's frame halfway. A quad strip emits both rows of each column under that column's
        // frame.
        if (mesh.primitive == Primitive::Quads) {
            Begin(GL_QUADS);
            for (int k = 0; k + 1 < mesh.cols; ++k) {
                if (mesh.frame.mode == FrameMode::PerColumn) SetColumnFrame(k);
                Vertex(r, k, mirrored);
                Vertex(r + 1, k, mirrored);
                if (mesh.frame.mode == FrameMode::PerColumn) SetColumnFrame(k + 1);
                Vertex(r + 1, k + 1, mirrored);
                Vertex(r, k + 1, mirrored);
            }
            End();
            return;
        }
        Begin(GL_QUAD_STRIP);
        for (int k = 0; k < mesh.cols; ++k) {
            if (mesh.frame.mode == FrameMode::PerColumn) SetColumnFrame(k);
            Vertex(r, k, mirrored);
            Vertex(r + 1, k, mirrored);
        }
        End();
    }

    void Cap(bool mirrored)
    {
        const QuadCap& cap = mesh.cap;
        if (cap.row < 0) return;
        // With firstTexCoord, all four cap vertices take the texture coordinate of the cap's first
        // column.
        const PartVertex* first = &mesh.table[cap.row * mesh.cols + cap.cols[0]];
        Begin(GL_QUADS);
        for (int c = 0; c < 4; ++c) {
            if (mesh.frame.mode == FrameMode::PerColumn) SetColumnFrame(cap.cols[c]);
            Vertex(cap.row, cap.cols[c], mirrored, cap.firstTexCoord ? first : nullptr);
        }
        End();
    }
};

} // namespace

void DrawPartMesh(CPartFrame& frame, const PartMesh& mesh, const PartInputs& in)
{
    if (mesh.gatedByScaleParts && !in.scaleParts) return;
    // An empty grid returns before the flush, so it leaves a pending batch as it is.
    if (!mesh.table || mesh.rows < 1 || mesh.cols < 1) return;
    Emitter e{frame, mesh, in, g_partDrawPath == PartDrawPath::Arrays ? &g_batch : nullptr};
    // A Once frame is set a single time here; the other modes set the frame inside the strips.
    if (mesh.frame.mode == FrameMode::Once) e.SetFrame(EvalRule(mesh.frame.rule, 0, in));
    // rows - 1 strips, so a one-row mesh draws only its cap.
    const int pairs = mesh.rows - 1;
    switch (mesh.mirror) {
    case Mirror::None:
        for (int r = 0; r < pairs; ++r) e.Strip(r, false);
        e.Cap(false);
        break;
    case Mirror::MirroredOnly:
        for (int r = 0; r < pairs; ++r) e.Strip(r, true);
        e.Cap(true);
        break;
    case Mirror::StripByStrip:
        for (int r = 0; r < pairs; ++r) {
            e.Strip(r, false);
            e.Strip(r, true);
        }
        e.Cap(false);
        e.Cap(true);
        break;
    case Mirror::AllThenMirrored:
        for (int r = 0; r < pairs; ++r) e.Strip(r, false);
        e.Cap(false);
        for (int r = 0; r < pairs; ++r) e.Strip(r, true);
        e.Cap(true);
        break;
    }
    // Without an open scope each part is drawn as soon as it is built.
    if (g_batchDepth == 0) FlushPartBatch();
}

PartBatchScope::PartBatchScope() { ++g_batchDepth; }

PartBatchScope::~PartBatchScope()
{
    // Only the outermost scope flushes.
    if (--g_batchDepth == 0) FlushPartBatch();
}

void FlushPartBatch()
{
    g_batch.Draw();
    // Clear empties the vectors, and g_batch keeps their capacity for the next part.
    g_batch.Clear();
}

// Matches DrawPartMesh's emission; e.g. 4 rows, 5 columns, quad strip: 3 * 10 = 30, plus 4 for a
// cap is 34, and 68 when both sides are drawn.
int PartVertexCount(const PartMesh& mesh)
{
    const int pairs = mesh.rows > 0 ? mesh.rows - 1 : 0;
    const int perStrip = mesh.primitive == Primitive::Quads ? 4 * (mesh.cols - 1) : 2 * mesh.cols;
    int count = pairs * perStrip + (mesh.cap.row >= 0 ? 4 : 0);
    if (mesh.mirror == Mirror::StripByStrip || mesh.mirror == Mirror::AllThenMirrored) count *= 2;
    return count;
}

}  // namespace pelagora::geometry
