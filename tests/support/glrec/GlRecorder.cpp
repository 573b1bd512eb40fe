/*
 * Records and partly simulates fixed-function OpenGL and GLU calls in one process-wide Context, so
 * tests can inspect calls, vertices, primitives, errors and state without a real GL. Each entry
 * point passes an op plus its arguments as doubles to Issue, IssuePixels or RecordOnly. Record
 * copies the arguments into an Arena and appends the call to the log. While a list is being built,
 * IssueImpl also copies list-compilable calls into that DisplayList, and unless the mode is
 * GL_COMPILE, Execute applies the call to ServerState and the matrix stacks. Execute turns
 * glBegin/glEnd and vertex calls into GlPrimitive and GlVertex records that carry snapshots of
 * matrices, caps and bindings, and replays lists through CallList. CGlRecorder's static methods
 * read the same Context back, fill in GL defaults for anything never set, and handle list,
 * texture, client-array and error-queue calls directly.
 */
#include "glrec/GlRecorder.h"

#include <GL/glu.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace {

// Flag bits in each kOps row. C makes IssueImpl copy the call into a list being built. B lets
// Execute accept the call while inBegin is set; any op without B raises GL_INVALID_OPERATION
// there.
constexpr uint8_t C = 1;   // compiled into display lists
constexpr uint8_t B = 2;   // allowed between glBegin and glEnd

// One row per GlOp, in enum order, generated by the PELAGORA_GLREC_OPS macro. name is the entry
// point's spelling, used by OpOf, NameOf and problem messages.
struct OpInfo {
    const char* name;
    uint8_t flags;
};

constexpr OpInfo kOps[] = {
#define PELAGORA_GLREC_ROW(name, flags) {#name, static_cast<uint8_t>(flags)},
    PELAGORA_GLREC_OPS(PELAGORA_GLREC_ROW)
#undef PELAGORA_GLREC_ROW
};
// Keeps the table and the enum the same length, so Info can index kOps by any value below
// GlOp::Count.
static_assert(std::size(kOps) == static_cast<size_t>(GlOp::Count));

// Indexes kOps by the enum value; op must be below GlOp::Count.
const OpInfo& Info(GlOp op) { return kOps[static_cast<size_t>(op)]; }

// Number of texture units modelled. It sizes every per-unit array, and glActiveTexture and
// glMultiTexCoord reject units at or past it.
constexpr int kUnits = 4;
// Stack limits, reported by Query and enforced by the push operations. A push at the limit raises
// GL_STACK_OVERFLOW and leaves the stack unchanged.
constexpr int kMaxModelviewDepth = 32, kMaxProjectionDepth = 32, kMaxTextureDepth = 10;
constexpr int kMaxAttribDepth = 16, kMaxNameDepth = 64, kMaxListNesting = 64;

// Caps captured per primitive as a bitmask: bit i stands for kSnapshotCaps[i], so reordering this
// list changes the meaning of every recorded mask. GlPrimitive::Enabled throws for a cap that is
// not listed here.
constexpr GLenum kSnapshotCaps[] = {
    GL_LIGHTING, GL_BLEND, GL_DEPTH_TEST, GL_FOG, GL_ALPHA_TEST, GL_CULL_FACE, GL_COLOR_MATERIAL,
    GL_NORMALIZE, GL_RESCALE_NORMAL, GL_POLYGON_OFFSET_FILL, GL_LINE_SMOOTH, GL_POINT_SMOOTH,
    GL_POLYGON_SMOOTH, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER, GL_LIGHT0, GL_LIGHT1, GL_LIGHT2,
    GL_LIGHT3, GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7, GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_MULTISAMPLE,
    GL_LINE_STIPPLE};
// The snapshot mask is a uint32_t, so there is one bit per entry and at most 32 entries.
static_assert(std::size(kSnapshotCaps) <= 32);

// Caps that belong to a texture unit, one bit each.
constexpr GLenum kTextureCaps[] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
                                   GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};

// Returns the cap's index in kTextureCaps, which is also its bit in a unit's textureCaps byte, or
// -1 for a cap kept in ServerState::caps. For example, GL_TEXTURE_GEN_S gives 4.
int TextureCapBit(GLenum cap)
{
    for (size_t i = 0; i < std::size(kTextureCaps); ++i)
        if (kTextureCaps[i] == cap)
            return static_cast<int>(i);
    return -1;
}

// Value of a cap that was never enabled or disabled: only GL_DITHER and GL_MULTISAMPLE start on.
bool CapDefault(GLenum cap) { return cap == GL_DITHER || cap == GL_MULTISAMPLE; }

// The attribute group (glPushAttrib bit) a cap belongs to besides GL_ENABLE_BIT.
GLbitfield CapGroup(GLenum cap)
{
    // The range tests rely on GL_LIGHT0..7 and GL_CLIP_PLANE0..5 being consecutive enum values.
    // PopAttrib restores a cap when the mask has GL_ENABLE_BIT or this group. Query treats a
    // nonzero group as proof that a pname is a cap.
    if (cap >= GL_LIGHT0 && cap <= GL_LIGHT7)
        return GL_LIGHTING_BIT;
    if (cap >= GL_CLIP_PLANE0 && cap <= GL_CLIP_PLANE5)
        return GL_TRANSFORM_BIT;
    switch (cap) {
    case GL_LIGHTING: case GL_COLOR_MATERIAL: return GL_LIGHTING_BIT;
    case GL_FOG: return GL_FOG_BIT;
    case GL_DEPTH_TEST: return GL_DEPTH_BUFFER_BIT;
    case GL_ALPHA_TEST: case GL_BLEND: case GL_DITHER: case GL_COLOR_LOGIC_OP: case GL_INDEX_LOGIC_OP:
        return GL_COLOR_BUFFER_BIT;
    case GL_CULL_FACE: case GL_POLYGON_OFFSET_FILL: case GL_POLYGON_OFFSET_LINE: case GL_POLYGON_OFFSET_POINT:
    case GL_POLYGON_SMOOTH: case GL_POLYGON_STIPPLE:
        return GL_POLYGON_BIT;
    case GL_NORMALIZE: case GL_RESCALE_NORMAL: return GL_TRANSFORM_BIT;
    case GL_LINE_SMOOTH: case GL_LINE_STIPPLE: return GL_LINE_BIT;
    case GL_POINT_SMOOTH: return GL_POINT_BIT;
    case GL_SCISSOR_TEST: return GL_SCISSOR_BIT;
    case GL_STENCIL_TEST: return GL_STENCIL_BUFFER_BIT;
    case GL_MULTISAMPLE: return GL_MULTISAMPLE_BIT;
    case GL_AUTO_NORMAL: return GL_EVAL_BIT;
    // 0 means only GL_ENABLE_BIT restores this cap on glPopAttrib.
    default: return 0;
    }
}

// ---- matrices (double precision, column-major) ----

GlMatrix Identity()
{
    // Value-initialisation zero-fills all sixteen entries before the diagonal is set.
    GlMatrix m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// Returns a times b in column-major order, with row i and column j at j*4+i. MultCurrent passes
// the stack top as a, so a new transform acts on vertices before the existing ones, as
// glMultMatrix does. For example, Mul(T, S) scales first and then translates.
GlMatrix Mul(const GlMatrix& a, const GlMatrix& b)
{
    GlMatrix r{};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + i] * b[j * 4 + k];
            r[j * 4 + i] = sum;
        }
    return r;
}

// Builds the axis-angle rotation, with the angle in degrees; the axis is normalised first. A zero
// axis returns identity rather than dividing by zero. Example: 90 degrees about (0,0,2) gives axis
// (0,0,1), c=0, s=1, so m[0]=0, m[1]=1, m[4]=-1, and the x axis maps onto y.
GlMatrix Rotation(double degrees, double x, double y, double z)
{
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0)
        return Identity();
    x /= len, y /= len, z /= len;
    const double a = degrees * (M_PI / 180.0), c = std::cos(a), s = std::sin(a), t = 1 - c;
    GlMatrix m = Identity();
    m[0] = x * x * t + c;     m[4] = x * y * t - z * s; m[8] = x * z * t + y * s;
    m[1] = y * x * t + z * s; m[5] = y * y * t + c;     m[9] = y * z * t - x * s;
    m[2] = x * z * t - y * s; m[6] = y * z * t + x * s; m[10] = z * z * t + c;
    return m;
}

// The offset goes in the fourth column, m[12..14], matching column-major storage.
GlMatrix Translation(double x, double y, double z)
{
    GlMatrix m = Identity();
    m[12] = x, m[13] = y, m[14] = z;
    return m;
}

GlMatrix Scaling(double x, double y, double z)
{
    GlMatrix m = Identity();
    m[0] = x, m[5] = y, m[10] = z;
    return m;
}

// Builds glOrtho's matrix. Equal bounds divide by zero, so the glOrtho case checks for them first.
// Example: l=0, r=2 gives m[0]=1 and m[12]=-1, so x=0 maps to -1 and x=2 maps to 1.
GlMatrix Ortho(double l, double r, double b, double t, double n, double f)
{
    GlMatrix m = Identity();
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

// Builds glFrustum's perspective matrix. m[11]=-1 copies -z into w, and m[15] stays 0 from the
// zero fill.
GlMatrix Frustum(double l, double r, double b, double t, double n, double f)
{
    GlMatrix m{};
    m[0] = 2 * n / (r - l);
    m[5] = 2 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(f + n) / (f - n);
    m[11] = -1;
    m[14] = -2 * f * n / (f - n);
    return m;
}

// Reads the first 16 arguments as a column-major matrix, the order glLoadMatrix and glMultMatrix
// use; a must hold at least 16 values.
GlMatrix FromArgs(const double* a)
{
    GlMatrix m;
    std::copy(a, a + 16, m.begin());
    return m;
}

// ---- argument storage whose pointers stay put until cleared ----

class Arena {
public:
    // Copies n doubles and reserves extra uncopied slots after them; IssueImpl writes a blob index
    // into such a slot. Chunks are never reallocated, only added, so the returned pointer stays
    // valid until Clear. A total of zero returns nullptr without touching any chunk.
    const double* Put(const double* a, uint32_t n, uint32_t extra = 0)
    {
        const size_t need = n + extra;
        if (need == 0)
            return nullptr;
        // When the request does not fit, a new chunk is started and the space left in the old one
        // is abandoned.
        if (m_chunks.empty() || m_used + need > m_size)
            Grow(need);
        double* p = m_chunks.back().get() + m_used;
        std::copy(a, a + n, p);
        m_used += need;
        return p;
    }
    // Keeps only the newest chunk for reuse and rewinds it. Every pointer from earlier Puts
    // becomes invalid, so the GlCalls that hold them must be dropped at the same time.
    void Clear()
    {
        if (m_chunks.size() > 1) {
            auto last = std::move(m_chunks.back());
            m_chunks.clear();
            m_chunks.push_back(std::move(last));
        }
        m_used = 0;
    }

private:
    // The first chunk holds 256 doubles; each later chunk doubles the previous size, capped at
    // 1<<20 doubles, but is never smaller than need. Example: a Put of 5000 when the last chunk
    // held 256 gets max(5000, 512) = 5000.
    void Grow(size_t need)
    {
        m_size = std::max(need, m_chunks.empty() ? size_t{256} : std::min(m_size * 2, size_t{1} << 20));
        m_chunks.push_back(std::make_unique<double[]>(m_size));
        m_used = 0;
    }
    std::vector<std::unique_ptr<double[]>> m_chunks;
    size_t m_size = 0, m_used = 0;
};

// A compiled list carries its own Arena, so its arguments survive ClearRecording of the main arena
// and are replayed from there.
struct DisplayList {
    std::vector<GlCall> calls;
    Arena args;
};

// Keyed parameter values: {kind, a, b} -> up to four floats.
enum ParamKind : uint32_t { kLight, kMaterial, kLightModel, kFog, kTexEnv, kTexGen, kClipPlane };
using ParamKey = std::array<uint32_t, 4>;
using ParamMap = std::map<ParamKey, GlVec4>;

// Server-side state that glPushAttrib copies whole and PopAttrib restores group by group. Its
// initial values are the GL defaults that Query reports.
struct ServerState {
    // Only caps that were ever enabled or disabled appear here; a missing cap reads as CapDefault.
    std::map<GLenum, bool> caps;
    // One byte per unit, with bits laid out in kTextureCaps order.
    std::array<uint8_t, kUnits> textureCaps{};
    GlVec4 color{1, 1, 1, 1};
    std::array<float, 3> normal{0, 0, 1};
    // Each unit starts at (0,0,0,1), the GL default texture coordinate.
    std::array<GlVec4, kUnits> texCoord{{{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}};
    GlVec4 rasterPos{0, 0, 0, 1};
    GLenum blendSrc = GL_ONE, blendDst = GL_ZERO;
    GLenum depthFunc = GL_LESS;
    bool depthMask = true;
    double clearDepth = 1;
    GlVec4 clearColor{0, 0, 0, 0};
    int clearStencil = 0;
    GLenum alphaFunc = GL_ALWAYS;
    float alphaRef = 0;
    GLenum cullFace = GL_BACK, frontFace = GL_CCW;
    GLenum polygonMode[2] = {GL_FILL, GL_FILL};
    float polygonOffset[2] = {0, 0};
    float lineWidth = 1, pointSize = 1;
    GLenum shadeModel = GL_SMOOTH;
    std::map<GLenum, GLenum> hints;
    std::array<int, 4> scissor{0, 0, 0, 0};
    std::array<bool, 4> colorMask{true, true, true, true};
    std::array<int, 4> viewport{0, 0, 0, 0};
    double depthRange[2] = {0, 1};
    GLenum matrixMode = GL_MODELVIEW;
    GLenum colorMaterialFace = GL_FRONT_AND_BACK, colorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
    // All four maps are keyed by ParamKey. lighting holds lights, materials and the light model
    // together, told apart by the kind in the key's first element.
    ParamMap lighting, fog, texture, transform;
    // Per unit, a map from target to texture id; a missing target means texture 0.
    std::array<std::map<GLenum, GLuint>, kUnits> bindings;
    GLenum activeTexture = GL_TEXTURE0;
    GLenum stencilFunc = GL_ALWAYS, stencilFail = GL_KEEP, stencilZFail = GL_KEEP, stencilZPass = GL_KEEP;
    int stencilRef = 0;
    GLuint stencilMask = ~0u, stencilWriteMask = ~0u;
    std::map<GLenum, float> pixelTransfer;
    float zoom[2] = {1, 1};
    GLuint listBase = 0;

    // Active texture as a zero-based index. glActiveTexture only stores GL_TEXTURE0 up to
    // GL_TEXTURE0+kUnits-1, which keeps the index in range for the per-unit arrays.
    int Unit() const { return static_cast<int>(activeTexture - GL_TEXTURE0); }
};

using PixelStore = std::map<GLenum, double>;

// Pointer state for one client array, as the glXxxPointer calls set it. pointer refers to client
// memory that DrawArrays reads only during its own call.
struct ClientArray {
    bool enabled = false;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

struct ClientArrays {
    // The normal array starts with size 3; the other arrays keep size 4.
    ClientArray vertex, normal{false, 3}, color, texCoord[kUnits];
};

// One glPushClientAttrib entry: copies of the pixel-store modes and all array descriptions.
struct ClientAttribs {
    PixelStore pixelStore;
    ClientArrays arrays;
};

// Only the two alignments are stored; Store reads every other unset mode as 0.
PixelStore DefaultPixelStore() { return {{GL_PACK_ALIGNMENT, 4}, {GL_UNPACK_ALIGNMENT, 4}}; }

// All recorder state. The single instance returned by Ctx is shared by every entry point.
struct Context {
    ServerState s;
    // Each entry pairs the push mask with a full copy of ServerState; PopAttrib copies back only
    // the groups named in the mask.
    std::vector<std::pair<GLbitfield, ServerState>> attribStack;
    PixelStore pixelStore = DefaultPixelStore();
    std::vector<ClientAttribs> clientAttribStack;
    GLenum clientActiveTexture = GL_TEXTURE0;
    ClientArrays arrays;

    // Each stack starts with identity and never becomes empty, because glPopMatrix refuses to pop
    // the last entry.
    std::vector<GlMatrix> modelview{Identity()}, projection{Identity()};
    std::array<std::vector<GlMatrix>, kUnits> textureMatrix{
        {{Identity()}, {Identity()}, {Identity()}, {Identity()}}};
    // Set by any change to the modelview or projection top. EmitVertex then snapshots that matrix
    // into its table before storing the next vertex.
    bool modelviewDirty = true, projectionDirty = true;
    // These are deques because appending keeps pointers to earlier entries valid, and GlVertex
    // stores those pointers. ClearRecording empties the tables together with the vertices.
    std::deque<GlMatrix> modelviewTable, projectionTable;
    const GlMatrix* modelviewAt = nullptr;
    const GlMatrix* projectionAt = nullptr;

    // True between glBegin and glEnd; currentPrimitive indexes primitives while it is set.
    bool inBegin = false;
    size_t currentPrimitive = 0;

    // Maps list id to list. GenLists creates empty entries, and EndList replaces the entry with
    // the compiled list.
    std::map<GLuint, std::unique_ptr<DisplayList>> lists;
    std::vector<std::unique_ptr<DisplayList>> retired;   // keeps Expanded() args valid
    // Non-null only between a successful NewList and EndList; compiling holds its id, and both
    // reset to 0 afterwards.
    std::unique_ptr<DisplayList> building;
    GLuint compiling = 0, nextList = 1;
    GLenum compileMode = 0;
    // callDepth counts nested CallList replays and is bounded by kMaxListNesting. executingList is
    // the innermost list being replayed, 0 at top level; it is stamped on primitives and on
    // RecordOnly's expanded entries.
    int callDepth = 0;
    GLuint executingList = 0;
    std::vector<std::vector<uint8_t>> blobs;   // pixels of calls compiled into lists

    std::map<GLuint, GlTexture> textures;
    GLuint nextTexture = 1;
    // Stands in for GL_PROXY_TEXTURE_2D. SetLevel leaves a too-large level empty, so a width query
    // on the proxy reads 0.
    GlTexture proxy;

    GLenum renderMode = GL_RENDER;
    int nameDepth = 0;

    // args backs the pointers in calls. expanded holds the calls that were actually executed,
    // including those replayed from lists, in execution order.
    Arena args;
    std::vector<GlCall> calls, expanded;
    std::vector<GlVertex> vertices;
    std::vector<GlPrimitive> primitives;
    std::vector<GlError> errors;
    // pendingErrors holds distinct codes waiting for glGetError, oldest first. errors logs every
    // raise together with its op and call index.
    std::vector<GLenum> pendingErrors;
    std::vector<std::string> problems;
    size_t arrayDrawCalls = 0;
    // Index in calls of the call now executing, or npos when calls are not kept; RaiseError stamps
    // it on each error.
    size_t currentCall = CGlRecorder::npos;

    bool keepCalls = true, keepVertices = true;
    int maxTextureSize = 2048;
    std::map<GLenum, std::string> strings{
        {GL_VENDOR, "Pelagora"},
        {GL_RENDERER, "GL call recorder"},
        {GL_VERSION, "2.1 GL call recorder"},
        {GL_EXTENSIONS, "GL_ARB_multitexture GL_ARB_texture_non_power_of_two GL_ARB_depth_texture GL_ARB_shadow "
                        "GL_ARB_texture_env_combine GL_EXT_texture_env_combine GL_SGIS_generate_mipmap "
                        "GL_ARB_texture_border_clamp GL_EXT_texture_edge_clamp"}};
    // Counter: while it is nonzero, calls go into neither calls nor expanded. Increments may nest.
    int suppress = 0;
};

// A function-local static, constructed on first use and shared by all entry points.
Context& Ctx()
{
    static Context context;
    return context;
}

// Every raise is logged, but a code enters the pending queue only if it is not already waiting.
// Two GL_INVALID_VALUE raises before glGetError therefore yield one pending code and two log
// entries.
void RaiseError(Context& c, GLenum code, GlOp op)
{
    c.errors.push_back({code, op, c.currentCall});
    if (std::find(c.pendingErrors.begin(), c.pendingErrors.end(), code) == c.pendingErrors.end())
        c.pendingErrors.push_back(code);
}

// Records behaviour the recorder does not model, kept apart from GL errors and prefixed with the
// op's name.
void Problem(Context& c, GlOp op, const std::string& what)
{
    c.problems.push_back(std::string(Info(op).name) + ": " + what);
}

// Formats with at least four hex digits, so 0x1F is written as 0x001F.
std::string Hex(GLenum v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", v);
    return text;
}

// GL_TEXTURE picks the active unit's stack. Any other mode, including an invalid one, gets the
// modelview stack.
std::vector<GlMatrix>& Stack(Context& c, GLenum mode)
{
    switch (mode) {
    case GL_PROJECTION: return c.projection;
    case GL_TEXTURE: return c.textureMatrix[c.s.Unit()];
    default: return c.modelview;
    }
}

// Uses the same fallback to modelview as Stack, so depth limits match the stack actually used.
size_t MaxDepth(GLenum mode)
{
    return mode == GL_PROJECTION ? kMaxProjectionDepth : mode == GL_TEXTURE ? kMaxTextureDepth : kMaxModelviewDepth;
}

// Only modelview and projection are snapshotted per vertex, so texture matrix changes need no
// flag.
void MatrixChanged(Context& c)
{
    if (c.s.matrixMode == GL_MODELVIEW)
        c.modelviewDirty = true;
    else if (c.s.matrixMode == GL_PROJECTION)
        c.projectionDirty = true;
}

// Post-multiplies the top of the current mode's stack, so m applies to vertices first, as in
// glMultMatrix.
void MultCurrent(Context& c, const GlMatrix& m)
{
    GlMatrix& top = Stack(c, c.s.matrixMode).back();
    top = Mul(top, m);
    MatrixChanged(c);
}

void LoadCurrent(Context& c, const GlMatrix& m)
{
    Stack(c, c.s.matrixMode).back() = m;
    MatrixChanged(c);
}

// Multiplies the column-major matrix m by the column vector (x, y, z, w).
std::array<double, 4> Transform(const GlMatrix& m, double x, double y, double z, double w)
{
    return {m[0] * x + m[4] * y + m[8] * z + m[12] * w, m[1] * x + m[5] * y + m[9] * z + m[13] * w,
            m[2] * x + m[6] * y + m[10] * z + m[14] * w, m[3] * x + m[7] * y + m[11] * z + m[15] * w};
}

// Copies up to four arguments and leaves the rest 0; values past the fourth are ignored. Example:
// glLightf with one value becomes (v, 0, 0, 0).
GlVec4 Vec(const double* a, uint32_t n)
{
    GlVec4 v{0, 0, 0, 0};
    for (uint32_t i = 0; i < n && i < 4; ++i)
        v[i] = static_cast<float>(a[i]);
    return v;
}

// Texture caps are read from the given unit's bits. Every other cap is shared by all units, so
// unit is ignored for it.
bool IsEnabledIn(const ServerState& s, GLenum cap, int unit)
{
    const int bit = TextureCapBit(cap);
    if (bit >= 0)
        return (s.textureCaps[unit] >> bit) & 1;
    auto it = s.caps.find(cap);
    return it == s.caps.end() ? CapDefault(cap) : it->second;
}

// GL_FRONT_AND_BACK writes both faces, and GL_AMBIENT_AND_DIFFUSE writes two separate keys, so
// Material never sees the combined pname. A face other than these three writes nothing.
void SetMaterial(ServerState& s, GLenum face, GLenum pname, const GlVec4& v)
{
    const GLenum faces[2] = {GL_FRONT, GL_BACK};
    for (GLenum f : faces) {
        if (face != GL_FRONT_AND_BACK && face != f)
            continue;
        if (pname == GL_AMBIENT_AND_DIFFUSE) {
            s.lighting[{kMaterial, f, GL_AMBIENT, 0}] = v;
            s.lighting[{kMaterial, f, GL_DIFFUSE, 0}] = v;
        } else {
            s.lighting[{kMaterial, f, pname, 0}] = v;
        }
    }
}

// The colour is stored first. With GL_COLOR_MATERIAL on, it is then also written to the material
// named by colorMaterialFace and colorMaterialMode, as GL tracks it.
void SetColor(Context& c, float r, float g, float b, float a)
{
    c.s.color = {r, g, b, a};
    if (IsEnabledIn(c.s, GL_COLOR_MATERIAL, 0))
        SetMaterial(c.s, c.s.colorMaterialFace, c.s.colorMaterialMode, c.s.color);
}

// Sets bit i when kSnapshotCaps[i] is enabled. No texture caps are in that list, so passing unit 0
// does not affect the result.
uint32_t CapMask(const ServerState& s)
{
    uint32_t mask = 0;
    for (size_t i = 0; i < std::size(kSnapshotCaps); ++i)
        if (IsEnabledIn(s, kSnapshotCaps[i], 0))
            mask |= 1u << i;
    return mask;
}

// Outside glBegin this only logs a problem, not a GL error. The vertex is counted even with
// keepVertices off, so primitive counts stay correct. Each stored vertex takes the current normal,
// colour and the unit 0 and 1 texture coordinates, plus pointers to the shared matrix snapshots.
void EmitVertex(Context& c, GlOp op, double x, double y, double z, double w)
{
    if (!c.inBegin) {
        Problem(c, op, "vertex outside glBegin/glEnd");
        return;
    }
    GlPrimitive& prim = c.primitives[c.currentPrimitive];
    ++prim.vertexCount;
    if (!c.keepVertices)
        return;
    // A table entry is pushed only after a change. For example, 100 vertices under one modelview
    // share a single snapshot.
    if (c.modelviewDirty) {
        c.modelviewTable.push_back(c.modelview.back());
        c.modelviewAt = &c.modelviewTable.back();
        c.modelviewDirty = false;
    }
    if (c.projectionDirty) {
        c.projectionTable.push_back(c.projection.back());
        c.projectionAt = &c.projectionTable.back();
        c.projectionDirty = false;
    }
    GlVertex v;
    v.position[0] = static_cast<float>(x);
    v.position[1] = static_cast<float>(y);
    v.position[2] = static_cast<float>(z);
    v.position[3] = static_cast<float>(w);
    std::copy(c.s.normal.begin(), c.s.normal.end(), v.normal);
    std::copy(c.s.texCoord[0].begin(), c.s.texCoord[0].end(), v.texCoord);
    std::copy(c.s.texCoord[1].begin(), c.s.texCoord[1].end(), v.texCoord1);
    std::copy(c.s.color.begin(), c.s.color.end(), v.color);
    v.modelview = c.modelviewAt;
    v.projection = c.projectionAt;
    v.primitive = static_cast<uint32_t>(c.currentPrimitive);
    c.vertices.push_back(v);
}

// Snapshots the state at glBegin: each unit's 2D binding and texture caps, the active unit and the
// cap mask. Execute appends the call to expanded before dispatching, so expandedIndex points at
// this glBegin, or at the glRect that opened it.
void BeginPrimitive(Context& c, GLenum mode)
{
    GlPrimitive p{};
    p.mode = mode;
    p.firstVertex = static_cast<uint32_t>(c.vertices.size());
    p.vertexCount = 0;
    p.expandedIndex = c.keepCalls && !c.expanded.empty() ? c.expanded.size() - 1 : CGlRecorder::npos;
    p.list = c.executingList;
    for (int u = 0; u < kUnits; ++u) {
        auto it = c.s.bindings[u].find(GL_TEXTURE_2D);
        p.texture[u] = it == c.s.bindings[u].end() ? 0 : it->second;
        p.textureEnabled[u] = c.s.textureCaps[u];
    }
    p.activeTexture = c.s.activeTexture;
    p.enabled = CapMask(c.s);
    c.currentPrimitive = c.primitives.size();
    c.primitives.push_back(p);
    c.inBegin = true;
}

// ---- pixels ----

int Components(GLenum format)
{
    // Any format not listed counts as one component, for example GL_LUMINANCE or GL_ALPHA.
    switch (format) {
    case GL_RGB: case GL_BGR: return 3;
    case GL_RGBA: case GL_BGRA: return 4;
    case GL_LUMINANCE_ALPHA: return 2;
    default: return 1;
    }
}

// Packed types give the size of the whole pixel whatever the format. 0 makes callers skip pixel
// copies. Examples: GL_RGBA with GL_UNSIGNED_BYTE gives 4; GL_RGB with GL_FLOAT gives 12.
int BytesPerPixel(GLenum format, GLenum type)
{
    switch (type) {
    case GL_UNSIGNED_BYTE: case GL_BYTE: return Components(format);
    case GL_UNSIGNED_SHORT: case GL_SHORT: return 2 * Components(format);
    case GL_UNSIGNED_INT: case GL_INT: case GL_FLOAT: return 4 * Components(format);
    case GL_UNSIGNED_BYTE_3_3_2: case GL_UNSIGNED_BYTE_2_3_3_REV: return 1;
    case GL_UNSIGNED_SHORT_5_6_5: case GL_UNSIGNED_SHORT_5_6_5_REV: case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_4_4_4_4_REV: case GL_UNSIGNED_SHORT_5_5_5_1: case GL_UNSIGNED_SHORT_1_5_5_5_REV:
        return 2;
    case GL_UNSIGNED_INT_8_8_8_8: case GL_UNSIGNED_INT_8_8_8_8_REV: case GL_UNSIGNED_INT_10_10_10_2:
    case GL_UNSIGNED_INT_2_10_10_10_REV:
        return 4;
    default: return 0;   // GL_BITMAP and the unknown
    }
}

// An unset mode reads 0, and the stored double is truncated to int.
int Store(const Context& c, GLenum pname)
{
    auto it = c.pixelStore.find(pname);
    return it == c.pixelStore.end() ? 0 : static_cast<int>(it->second);
}

// Byte offset of (row 0, column 0) and the row stride of client memory laid out
// with the current pack or unpack modes.
void Layout(const Context& c, bool pack, int width, int bpp, size_t& offset, size_t& stride)
{
    // Alignment is at least 1, so a stored 0 cannot cause a division by zero. Example: 3 RGB
    // unsigned-byte pixels make 9 row bytes; alignment 4 pads the stride to 12, and offset is
    // skipRows*stride + skipPixels*bpp.
    const int align = std::max(1, Store(c, pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT));
    const int rowLength = Store(c, pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH);
    const int skipRows = Store(c, pack ? GL_PACK_SKIP_ROWS : GL_UNPACK_SKIP_ROWS);
    const int skipPixels = Store(c, pack ? GL_PACK_SKIP_PIXELS : GL_UNPACK_SKIP_PIXELS);
    // A row length of 0 means rows are as wide as the image.
    const size_t rowBytes = static_cast<size_t>(rowLength > 0 ? rowLength : width) * bpp;
    stride = (rowBytes + align - 1) / align * align;
    offset = skipRows * stride + static_cast<size_t>(skipPixels) * bpp;
}

// Copies an image laid out with the current unpack modes into a tight w*h*bpp buffer, one row at a
// time, dropping padding and skips. Null data, an unknown type or an empty size gives an empty
// vector, which downstream means no pixels are stored.
std::vector<uint8_t> UnpackTight(const Context& c, const void* data, int w, int h, GLenum format, GLenum type)
{
    const int bpp = BytesPerPixel(format, type);
    if (!data || bpp == 0 || w <= 0 || h <= 0)
        return {};
    size_t offset, stride;
    Layout(c, false, w, bpp, offset, stride);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * bpp);
    const auto* src = static_cast<const uint8_t*>(data) + offset;
    for (int row = 0; row < h; ++row)
        std::memcpy(&out[static_cast<size_t>(row) * w * bpp], src + row * stride, static_cast<size_t>(w) * bpp);
    return out;
}

using ScaleImageFn = GLint (*)(GLenum, GLsizei, GLsizei, GLenum, const void*, GLsizei, GLsizei, GLenum, GLvoid*);

// libGLU's own gluScaleImage, so scaled pictures are exactly what the program gets.
ScaleImageFn RealScaleImage()
{
    // RTLD_NEXT finds the next definition after this object in lookup order. The lookup runs once,
    // and the result stays null when libGLU's symbol is absent.
    static auto fn = reinterpret_cast<ScaleImageFn>(dlsym(RTLD_NEXT, "gluScaleImage"));
    return fn;
}

// GLU's rounding of a size to a power of two.
int NearestPower(int value)
{
    // Rounds to the nearest power of two, with ties going up; non-positive input gives 1. Traces:
    // 5 gives 4; 6 reaches v=3 with i=2 and gives 8; 3 gives 4.
    if (value <= 0)
        return 1;
    int i = 1;
    unsigned v = static_cast<unsigned>(value);
    for (;;) {
        if (v == 1)
            return i;
        if (v == 3)
            return i * 4;
        v >>= 1;
        i *= 2;
    }
}

// Cube map faces resolve through the GL_TEXTURE_CUBE_MAP binding of the active unit. The lookup
// creates a map entry for the bound id, texture 0 by default, if none exists. The target is set
// only when it was unset.
GlTexture* BoundTextureObject(Context& c, GLenum target)
{
    if (target == GL_PROXY_TEXTURE_2D)
        return &c.proxy;
    const GLenum bindTarget = (target >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && target <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z)
                                  ? GL_TEXTURE_CUBE_MAP : target;
    auto& bindings = c.s.bindings[c.s.Unit()];
    auto it = bindings.find(bindTarget);
    const GLuint id = it == bindings.end() ? 0 : it->second;
    GlTexture& t = c.textures[id];
    t.id = id;
    if (t.target == 0)
        t.target = bindTarget;
    return &t;
}

// For the proxy, levels are reset to level+1 empty entries and the level is filled only if it
// fits, so a too-large proxy reads width 0. A real target raises GL_INVALID_VALUE when too large.
// Otherwise levels grow to fit, other levels are kept, and the pixels are moved in.
void SetLevel(Context& c, GlOp op, GLenum target, int level, GLint ifmt, int w, int h, GLenum format, GLenum type,
              std::vector<uint8_t> pixels)
{
    if (level < 0 || w < 0 || h < 0) {
        RaiseError(c, GL_INVALID_VALUE, op);
        return;
    }
    const bool tooBig = w > c.maxTextureSize || h > c.maxTextureSize;
    if (target == GL_PROXY_TEXTURE_2D) {
        c.proxy.levels.assign(level + 1, {});
        if (!tooBig)
            c.proxy.levels[level] = {w, h, ifmt, format, type, {}};
        return;
    }
    if (tooBig) {
        RaiseError(c, GL_INVALID_VALUE, op);
        return;
    }
    GlTexture* t = BoundTextureObject(c, target);
    if (t->levels.size() <= static_cast<size_t>(level))
        t->levels.resize(level + 1);
    t->levels[level] = {w, h, ifmt, format, type, std::move(pixels)};
}

// Parameters are kept as a list of pairs: an existing pname is overwritten, otherwise one is
// appended. Parameter reads the first component.
void SetTexParameter(Context& c, GLenum target, GLenum pname, const GlVec4& v)
{
    GlTexture* t = BoundTextureObject(c, target);
    for (auto& [name, value] : t->parameters)
        if (name == pname) {
            value = v;
            return;
        }
    t->parameters.emplace_back(pname, v);
}

// a holds gluBuild2DMipmaps' arguments: target, internal format, width, height, format, type.
// Level 0 is rounded to powers of two, and each later level halves down to 1x1 without pixels.
// Example: 300x200 with a 2048 limit becomes 256x256, giving levels 0 through 8.
void BuildMipmaps(Context& c, GlOp op, const double* a, const std::vector<uint8_t>& pixels)
{
    const GLenum target = static_cast<GLenum>(a[0]), format = static_cast<GLenum>(a[4]),
                 type = static_cast<GLenum>(a[5]);
    const GLint ifmt = static_cast<GLint>(a[1]);
    const int w = static_cast<int>(a[2]), h = static_cast<int>(a[3]);
    if (w < 1 || h < 1)
        return;
    int pw = NearestPower(w), ph = NearestPower(h);
    // Both sizes are halved together until they fit, stopping at 1x1. Example: 4000x10 rounds to
    // 4096x8, then becomes 2048x4.
    while ((pw > c.maxTextureSize || ph > c.maxTextureSize) && (pw > 1 || ph > 1)) {
        pw = std::max(1, pw / 2);
        ph = std::max(1, ph / 2);
    }
    std::vector<uint8_t> level0 = pixels;
    // Scaling runs only when the size changed and pixels exist; otherwise level 0 is a plain copy.
    // If libGLU is missing, level 0 stays zero-filled.
    if ((pw != w || ph != h) && !pixels.empty()) {
        level0.assign(static_cast<size_t>(pw) * ph * BytesPerPixel(format, type), 0);
        // The pixels are tightly packed: scale with byte alignment, then put the modes back.
        const PixelStore saved = c.pixelStore;
        c.pixelStore = {{GL_PACK_ALIGNMENT, 1}, {GL_UNPACK_ALIGNMENT, 1}};
        // suppress keeps anything the scaler calls back into the recorder out of the logs. The
        // swapped pixel store makes it read and write the tight buffers with alignment 1.
        ++c.suppress;
        if (ScaleImageFn scale = RealScaleImage())
            scale(format, w, h, type, pixels.data(), pw, ph, type, level0.data());
        else
            Problem(c, op, "libGLU's gluScaleImage not found; level 0 left black");
        --c.suppress;
        c.pixelStore = saved;
    }
    SetLevel(c, op, target, 0, ifmt, pw, ph, format, type, std::move(level0));
    for (int level = 1; pw > 1 || ph > 1; ++level) {
        pw = std::max(1, pw / 2);
        ph = std::max(1, ph / 2);
        SetLevel(c, op, target, level, ifmt, pw, ph, format, type, {});
    }
}

// Precondition: the stack is not empty. Pops the last entry and copies back only the groups its
// mask names. Matrix stacks and client state are not in ServerState, so no bit restores them.
void PopAttrib(Context& c)
{
    auto [mask, saved] = std::move(c.attribStack.back());
    c.attribStack.pop_back();
    ServerState& s = c.s;
    if (mask & GL_CURRENT_BIT) {
        s.color = saved.color;
        s.normal = saved.normal;
        s.texCoord = saved.texCoord;
        s.rasterPos = saved.rasterPos;
    }
    // The union of current and saved caps lets a cap first enabled after the push be reset.
    // Example: push GL_ENABLE_BIT, enable GL_FOG, pop; GL_FOG is missing from saved, so
    // IsEnabledIn gives its default, false.
    std::vector<GLenum> caps;
    for (auto& [cap, on] : s.caps)
        caps.push_back(cap);
    for (auto& [cap, on] : saved.caps)
        caps.push_back(cap);
    for (GLenum cap : caps)
        if ((mask & GL_ENABLE_BIT) || (mask & CapGroup(cap)))
            s.caps[cap] = IsEnabledIn(saved, cap, 0);
    // Per-unit texture caps belong to both the enable group and the texture group.
    if (mask & (GL_ENABLE_BIT | GL_TEXTURE_BIT))
        s.textureCaps = saved.textureCaps;
    if (mask & GL_LIGHTING_BIT) {
        s.lighting = saved.lighting;
        s.shadeModel = saved.shadeModel;
        s.colorMaterialFace = saved.colorMaterialFace;
        s.colorMaterialMode = saved.colorMaterialMode;
    }
    if (mask & GL_FOG_BIT)
        s.fog = saved.fog;
    if (mask & GL_DEPTH_BUFFER_BIT) {
        s.depthFunc = saved.depthFunc;
        s.depthMask = saved.depthMask;
        s.clearDepth = saved.clearDepth;
    }
    if (mask & GL_COLOR_BUFFER_BIT) {
        s.alphaFunc = saved.alphaFunc;
        s.alphaRef = saved.alphaRef;
        s.blendSrc = saved.blendSrc;
        s.blendDst = saved.blendDst;
        s.clearColor = saved.clearColor;
        s.colorMask = saved.colorMask;
    }
    if (mask & GL_POLYGON_BIT) {
        s.cullFace = saved.cullFace;
        s.frontFace = saved.frontFace;
        std::copy(saved.polygonMode, saved.polygonMode + 2, s.polygonMode);
        std::copy(saved.polygonOffset, saved.polygonOffset + 2, s.polygonOffset);
    }
    // The texture group restores every unit's bindings, texture env and texgen values, and the
    // active unit.
    if (mask & GL_TEXTURE_BIT) {
        s.bindings = saved.bindings;
        s.texture = saved.texture;
        s.activeTexture = saved.activeTexture;
    }
    if (mask & GL_TRANSFORM_BIT) {
        s.matrixMode = saved.matrixMode;
        s.transform = saved.transform;
    }
    if (mask & GL_VIEWPORT_BIT) {
        s.viewport = saved.viewport;
        std::copy(saved.depthRange, saved.depthRange + 2, s.depthRange);
    }
    if (mask & GL_LINE_BIT)
        s.lineWidth = saved.lineWidth;
    if (mask & GL_POINT_BIT)
        s.pointSize = saved.pointSize;
    if (mask & GL_HINT_BIT)
        s.hints = saved.hints;
    if (mask & GL_SCISSOR_BIT)
        s.scissor = saved.scissor;
    if (mask & GL_STENCIL_BUFFER_BIT) {
        s.stencilFunc = saved.stencilFunc;
        s.stencilRef = saved.stencilRef;
        s.stencilMask = saved.stencilMask;
        s.stencilWriteMask = saved.stencilWriteMask;
        s.stencilFail = saved.stencilFail;
        s.stencilZFail = saved.stencilZFail;
        s.stencilZPass = saved.stencilZPass;
        s.clearStencil = saved.clearStencil;
    }
    if (mask & GL_PIXEL_MODE_BIT) {
        s.pixelTransfer = saved.pixelTransfer;
        std::copy(saved.zoom, saved.zoom + 2, s.zoom);
    }
    if (mask & GL_LIST_BIT)
        s.listBase = saved.listBase;
}

// Declared ahead because CallList and Execute call each other during list replay.
void Execute(Context& c, const GlCall& call, const std::vector<uint8_t>* pixels);

// An unknown id or a replay past the nesting limit does nothing, as in GL. executingList is saved
// and restored, so nested lists tag primitives with the innermost id. Pixel-carrying calls read a
// blob index from the slot just past their arguments, where -1 means no pixels.
void CallList(Context& c, GlOp op, GLuint id)
{
    if (c.callDepth >= kMaxListNesting)
        return;   // GL stops descending past its nesting limit
    auto it = c.lists.find(id);
    if (it == c.lists.end())
        return;
    const DisplayList* list = it->second.get();
    const GLuint outer = c.executingList;
    ++c.callDepth;
    c.executingList = id;
    for (const GlCall& inner : list->calls) {
        const GlOp iop = inner.op;
        const bool carries = iop == GlOp::glTexImage2D || iop == GlOp::glTexSubImage2D || iop == GlOp::gluBuild2DMipmaps;
        const std::vector<uint8_t>* blob = nullptr;
        if (carries && inner.args[inner.count] >= 0)
            blob = &c.blobs[static_cast<size_t>(inner.args[inner.count])];
        // Replays a copy, so the stored call is not changed when its list tag is set.
        GlCall replay = inner;
        replay.list = id;
        Execute(c, replay, blob);
    }
    c.executingList = outer;
    --c.callDepth;
    (void)op;
}

// Stores the value unchecked under any pname; Store and Layout read it back.
void SetPixelStore(Context& c, GLenum pname, double value) { c.pixelStore[pname] = value; }

// Applies one call to the context; pixels is a tightly packed image or null. Order: reject ops not
// allowed inside glBegin, then log to expanded, then dispatch. List calls are not logged, so
// expanded shows the list's contents instead.
void Execute(Context& c, const GlCall& call, const std::vector<uint8_t>* pixels)
{
    const GlOp op = call.op;
    const double* a = call.args;
    const uint32_t n = call.count;
    // Helpers that read argument i as float, enum or int; i must be below the call's count.
    auto F = [a](int i) { return static_cast<float>(a[i]); };
    auto E = [a](int i) { return static_cast<GLenum>(a[i]); };
    auto I = [a](int i) { return static_cast<int>(a[i]); };

    // A refused call stays in calls, since Record already ran, but is missing from expanded and
    // has no effect.
    if (c.inBegin && !(Info(op).flags & B)) {
        RaiseError(c, GL_INVALID_OPERATION, op);
        return;
    }
    if (c.keepCalls && !c.suppress && op != GlOp::glCallList && op != GlOp::glCallLists)
        c.expanded.push_back(call);

    ServerState& s = c.s;
    switch (op) {
    case GlOp::glBegin:
        BeginPrimitive(c, E(0));
        break;
    // A stray glEnd raises GL_INVALID_OPERATION but still clears inBegin.
    case GlOp::glEnd:
        if (!c.inBegin)
            RaiseError(c, GL_INVALID_OPERATION, op);
        c.inBegin = false;
        break;
    // Two-component forms use z=0, w=1. Arguments pass through F, so double-precision vertices are
    // narrowed to float before storage.
    case GlOp::glVertex2f: case GlOp::glVertex2fv: case GlOp::glVertex2d: case GlOp::glVertex2i:
        EmitVertex(c, op, F(0), F(1), 0, 1);
        break;
    case GlOp::glVertex3f: case GlOp::glVertex3fv: case GlOp::glVertex3d: case GlOp::glVertex3dv:
    case GlOp::glVertex3i:
        EmitVertex(c, op, F(0), F(1), F(2), 1);
        break;
    case GlOp::glVertex4f:
        EmitVertex(c, op, F(0), F(1), F(2), F(3));
        break;
    case GlOp::glNormal3f: case GlOp::glNormal3fv: case GlOp::glNormal3d: case GlOp::glNormal3dv:
        s.normal = {F(0), F(1), F(2)};
        break;
    // Given components fill from the start and the rest keep (0,0,0,1): glTexCoord2f(s,t) gives
    // (s,t,0,1). These forms always write unit 0, not the active unit.
    case GlOp::glTexCoord1f: case GlOp::glTexCoord2f: case GlOp::glTexCoord2fv: case GlOp::glTexCoord2d:
    case GlOp::glTexCoord2i: case GlOp::glTexCoord3f: case GlOp::glTexCoord4f: {
        GlVec4 t{0, 0, 0, 1};
        for (uint32_t i = 0; i < n; ++i)
            t[i] = F(i);
        s.texCoord[0] = t;
        break;
    }
    // Arguments are the unit enum, then s and t. A unit outside the modelled range raises
    // GL_INVALID_ENUM.
    case GlOp::glMultiTexCoord2f: case GlOp::glMultiTexCoord2fv: {
        const int unit = I(0) - GL_TEXTURE0;
        if (unit < 0 || unit >= kUnits)
            RaiseError(c, GL_INVALID_ENUM, op);
        else
            s.texCoord[unit] = {F(1), F(2), 0, 1};
        break;
    }
    case GlOp::glColor3f: case GlOp::glColor3fv: case GlOp::glColor3d:
        SetColor(c, F(0), F(1), F(2), 1);
        break;
    case GlOp::glColor4f: case GlOp::glColor4fv: case GlOp::glColor4d:
        SetColor(c, F(0), F(1), F(2), F(3));
        break;
    // Byte colours are divided by 255, so 255 becomes 1.0 and 128 about 0.502.
    case GlOp::glColor3ub: case GlOp::glColor3ubv:
        SetColor(c, F(0) / 255.0f, F(1) / 255.0f, F(2) / 255.0f, 1);
        break;
    case GlOp::glColor4ub: case GlOp::glColor4ubv:
        SetColor(c, F(0) / 255.0f, F(1) / 255.0f, F(2) / 255.0f, F(3) / 255.0f);
        break;
    // Accepted with no modelled effect.
    case GlOp::glIndexi: case GlOp::glEdgeFlag:
        break;
    // Arguments: face, pname, then the values.
    case GlOp::glMaterialf: case GlOp::glMateriali: case GlOp::glMaterialfv:
        SetMaterial(s, E(0), E(1), Vec(a + 2, n - 2));
        break;
    // A rectangle becomes a GL_POLYGON through (x1,y1), (x2,y1), (x2,y2), (x1,y2). No glBegin or
    // glEnd calls enter expanded; clearing inBegin closes the primitive directly.
    case GlOp::glRectf: case GlOp::glRecti:
        BeginPrimitive(c, GL_POLYGON);
        EmitVertex(c, op, F(0), F(1), 0, 1);
        EmitVertex(c, op, F(2), F(1), 0, 1);
        EmitVertex(c, op, F(2), F(3), 0, 1);
        EmitVertex(c, op, F(0), F(3), 0, 1);
        c.inBegin = false;
        break;

    case GlOp::glMatrixMode:
        if (E(0) != GL_MODELVIEW && E(0) != GL_PROJECTION && E(0) != GL_TEXTURE)
            RaiseError(c, GL_INVALID_ENUM, op);
        else
            s.matrixMode = E(0);
        break;
    case GlOp::glLoadIdentity:
        LoadCurrent(c, Identity());
        break;
    // Pushes a copy of the top; the new top starts equal to the old one.
    case GlOp::glPushMatrix: {
        auto& stack = Stack(c, s.matrixMode);
        if (stack.size() >= MaxDepth(s.matrixMode))
            RaiseError(c, GL_STACK_OVERFLOW, op);
        else
            stack.push_back(stack.back());
        break;
    }
    // Refuses to pop the last entry, so Stack(...).back() always exists.
    case GlOp::glPopMatrix: {
        auto& stack = Stack(c, s.matrixMode);
        if (stack.size() <= 1) {
            RaiseError(c, GL_STACK_UNDERFLOW, op);
        } else {
            stack.pop_back();
            MatrixChanged(c);
        }
        break;
    }
    case GlOp::glTranslatef: case GlOp::glTranslated:
        MultCurrent(c, Translation(a[0], a[1], a[2]));
        break;
    case GlOp::glRotatef: case GlOp::glRotated:
        MultCurrent(c, Rotation(a[0], a[1], a[2], a[3]));
        break;
    case GlOp::glScalef: case GlOp::glScaled:
        MultCurrent(c, Scaling(a[0], a[1], a[2]));
        break;
    case GlOp::glMultMatrixf: case GlOp::glMultMatrixd:
        MultCurrent(c, FromArgs(a));
        break;
    case GlOp::glLoadMatrixf: case GlOp::glLoadMatrixd:
        LoadCurrent(c, FromArgs(a));
        break;
    // glOrtho rejects equal bound pairs with GL_INVALID_VALUE; gluOrtho2D below passes its bounds
    // through unchecked.
    case GlOp::glOrtho:
        if (a[0] == a[1] || a[2] == a[3] || a[4] == a[5])
            RaiseError(c, GL_INVALID_VALUE, op);
        else
            MultCurrent(c, Ortho(a[0], a[1], a[2], a[3], a[4], a[5]));
        break;
    // Near and far must both be positive and must differ.
    case GlOp::glFrustum:
        if (a[4] <= 0 || a[5] <= 0 || a[0] == a[1] || a[2] == a[3] || a[4] == a[5])
            RaiseError(c, GL_INVALID_VALUE, op);
        else
            MultCurrent(c, Frustum(a[0], a[1], a[2], a[3], a[4], a[5]));
        break;
    case GlOp::gluOrtho2D:
        MultCurrent(c, Ortho(a[0], a[1], a[2], a[3], -1, 1));
        break;
    // Arguments: fovy, aspect, near, far. Example: 90, 1, 1, 3 gives cotangent 1, so m[0]=1,
    // m[5]=1, m[10]=-4/2=-2 and m[14]=-2*1*3/2=-3.
    case GlOp::gluPerspective: {
        const double radians = a[0] / 2 * M_PI / 180, deltaZ = a[3] - a[2], sine = std::sin(radians);
        if (deltaZ == 0 || sine == 0 || a[1] == 0)
            break;   // GLU leaves the matrix alone
        const double cotangent = std::cos(radians) / sine;
        GlMatrix m = Identity();
        m[0] = cotangent / a[1];
        m[5] = cotangent;
        m[10] = -(a[3] + a[2]) / deltaZ;
        m[11] = -1;
        m[14] = -2 * a[2] * a[3] / deltaZ;
        m[15] = 0;
        MultCurrent(c, m);
        break;
    }
    // Arguments: eye, center, up, three each. The rows side, recomputed up and -forward form the
    // rotation; then the eye is moved to the origin. A zero-length vector is left unnormalised.
    case GlOp::gluLookAt: {
        double f[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]}, up[3] = {a[6], a[7], a[8]};
        auto normalize = [](double* v) {
            const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            if (len != 0)
                v[0] /= len, v[1] /= len, v[2] /= len;
        };
        auto cross = [](const double* x, const double* y, double* out) {
            out[0] = x[1] * y[2] - x[2] * y[1];
            out[1] = x[2] * y[0] - x[0] * y[2];
            out[2] = x[0] * y[1] - x[1] * y[0];
        };
        normalize(f);
        double side[3], u[3];
        cross(f, up, side);
        normalize(side);
        cross(side, f, u);
        GlMatrix m = Identity();
        for (int j = 0; j < 3; ++j) {
            m[j * 4 + 0] = side[j];
            m[j * 4 + 1] = u[j];
            m[j * 4 + 2] = -f[j];
        }
        MultCurrent(c, Mul(m, Translation(-a[0], -a[1], -a[2])));
        break;
    }
    // Arguments: x, y, width, height, then the four viewport values. A non-positive pick size
    // leaves the matrix unchanged. The transform centres the pick region and scales it to fill
    // clip space.
    case GlOp::gluPickMatrix:
        if (a[2] <= 0 || a[3] <= 0)
            break;
        MultCurrent(c, Mul(Translation((a[6] - 2 * (a[0] - a[4])) / a[2], (a[7] - 2 * (a[1] - a[5])) / a[3], 0),
                           Scaling(a[6] / a[2], a[7] / a[3], 1)));
        break;

    // The glCallList itself is kept out of expanded; the replayed calls are appended instead.
    case GlOp::glCallList:
        CallList(c, op, static_cast<GLuint>(a[0]));
        break;
    // The first two arguments are skipped; each later one is an id offset by listBase.
    case GlOp::glCallLists:
        for (uint32_t i = 2; i < n; ++i)
            CallList(c, op, s.listBase + static_cast<GLuint>(a[i]));
        break;
    case GlOp::glListBase:
        s.listBase = static_cast<GLuint>(a[0]);
        break;

    // A texture cap toggles its bit in the active unit's byte, for example GL_TEXTURE_2D at bit 1;
    // any other cap goes into the caps map.
    case GlOp::glEnable: case GlOp::glDisable: {
        const bool on = op == GlOp::glEnable;
        const int bit = TextureCapBit(E(0));
        if (bit >= 0) {
            uint8_t& caps = s.textureCaps[s.Unit()];
            caps = on ? (caps | (1 << bit)) : (caps & ~(1 << bit));
        } else {
            s.caps[E(0)] = on;
        }
        break;
    }
    // Binding creates the texture entry if needed. Binding a named texture to a target other than
    // the one it first got raises GL_INVALID_OPERATION. Setting the target here is what makes
    // IsTextureQuery report true.
    case GlOp::glBindTexture: {
        const GLenum target = E(0);
        const GLuint id = static_cast<GLuint>(a[1]);
        GlTexture& t = c.textures[id];
        t.id = id;
        if (id != 0 && t.target != 0 && t.target != target) {
            RaiseError(c, GL_INVALID_OPERATION, op);
            break;
        }
        t.target = target;
        s.bindings[s.Unit()][target] = id;
        break;
    }
    // Arguments: target, level, internal format, width, height, an unused argument at index 5,
    // format, type.
    case GlOp::glTexImage2D:
        SetLevel(c, op, E(0), I(1), I(2), I(3), I(4), E(6), E(7), pixels ? *pixels : std::vector<uint8_t>{});
        break;
    // The level must exist and the region must lie inside it. Pixels are copied only when both
    // sides have pixels of the same size; otherwise the call silently does nothing. Destination
    // byte: ((y+row)*width + x) * bpp.
    case GlOp::glTexSubImage2D: {
        GlTexture* t = BoundTextureObject(c, E(0));
        const int level = I(1), x = I(2), y = I(3), w = I(4), h = I(5);
        if (level < 0 || static_cast<size_t>(level) >= t->levels.size()) {
            RaiseError(c, GL_INVALID_OPERATION, op);
            break;
        }
        GlTextureLevel& l = t->levels[level];
        if (x < 0 || y < 0 || x + w > l.width || y + h > l.height) {
            RaiseError(c, GL_INVALID_VALUE, op);
            break;
        }
        const int bpp = BytesPerPixel(E(6), E(7));
        if (!pixels || pixels->empty() || l.pixels.empty() || bpp != BytesPerPixel(l.format, l.type))
            break;
        for (int row = 0; row < h; ++row)
            std::memcpy(&l.pixels[(static_cast<size_t>(y + row) * l.width + x) * bpp],
                        &(*pixels)[static_cast<size_t>(row) * w * bpp], static_cast<size_t>(w) * bpp);
        break;
    }
    // Arguments: target, level, internal format, x, y, width, height. The level is sized without
    // pixels, and its format is the internal format argument.
    case GlOp::glCopyTexImage2D:
        SetLevel(c, op, E(0), I(1), I(2), I(5), I(6), E(2), GL_UNSIGNED_BYTE, {});
        break;
    // No effect modelled: no framebuffer is kept to copy from.
    case GlOp::glCopyTexSubImage2D:
        break;
    case GlOp::glTexParameteri: case GlOp::glTexParameterf: case GlOp::glTexParameterfv:
        SetTexParameter(c, E(0), E(1), Vec(a + 2, n - 2));
        break;
    // Keyed by active unit and pname; the target argument is not stored.
    case GlOp::glTexEnvi: case GlOp::glTexEnvf: case GlOp::glTexEnvfv:
        s.texture[{kTexEnv, static_cast<uint32_t>(s.Unit()), E(1), 0}] = Vec(a + 2, n - 2);
        break;
    // Keyed by active unit, coordinate and pname.
    case GlOp::glTexGeni: case GlOp::glTexGenf: case GlOp::glTexGenfv:
        s.texture[{kTexGen, static_cast<uint32_t>(s.Unit()), E(0), E(1)}] = Vec(a + 2, n - 2);
        break;
    case GlOp::glActiveTexture:
        if (E(0) < GL_TEXTURE0 || E(0) >= GL_TEXTURE0 + kUnits)
            RaiseError(c, GL_INVALID_ENUM, op);
        else
            s.activeTexture = E(0);
        break;

    case GlOp::glBlendFunc: s.blendSrc = E(0), s.blendDst = E(1); break;
    case GlOp::glDepthMask: s.depthMask = a[0] != 0; break;
    case GlOp::glDepthFunc: s.depthFunc = E(0); break;
    case GlOp::glDepthRange: s.depthRange[0] = a[0], s.depthRange[1] = a[1]; break;
    case GlOp::glAlphaFunc: s.alphaFunc = E(0), s.alphaRef = F(1); break;
    case GlOp::glCullFace: s.cullFace = E(0); break;
    case GlOp::glFrontFace: s.frontFace = E(0); break;
    case GlOp::glColorMask:
        for (int i = 0; i < 4; ++i)
            s.colorMask[i] = a[i] != 0;
        break;
    case GlOp::glPolygonMode:
        if (E(0) == GL_FRONT || E(0) == GL_FRONT_AND_BACK)
            s.polygonMode[0] = E(1);
        if (E(0) == GL_BACK || E(0) == GL_FRONT_AND_BACK)
            s.polygonMode[1] = E(1);
        break;
    case GlOp::glPolygonOffset: s.polygonOffset[0] = F(0), s.polygonOffset[1] = F(1); break;
    case GlOp::glLineWidth: s.lineWidth = F(0); break;
    case GlOp::glPointSize: s.pointSize = F(0); break;
    case GlOp::glShadeModel: s.shadeModel = E(0); break;
    case GlOp::glHint: s.hints[E(0)] = E(1); break;
    case GlOp::glScissor: s.scissor = {I(0), I(1), I(2), I(3)}; break;
    // Stores the four plane coefficients exactly as given, under the plane's enum.
    case GlOp::glClipPlane:
        s.transform[{kClipPlane, E(0), 0, 0}] = Vec(a + 1, 4);
        break;
    case GlOp::glStencilFunc: s.stencilFunc = E(0), s.stencilRef = I(1), s.stencilMask = static_cast<GLuint>(a[2]); break;
    case GlOp::glStencilOp: s.stencilFail = E(0), s.stencilZFail = E(1), s.stencilZPass = E(2); break;
    case GlOp::glStencilMask: s.stencilWriteMask = static_cast<GLuint>(a[0]); break;

    // Position and spot direction are transformed into eye space by the current modelview when the
    // call runs. Direction uses w=0, so translation has no effect on it. Example: under a
    // translation by (5,0,0), position (0,0,0,1) becomes (5,0,0,1), while (0,0,1,0) is unchanged.
    case GlOp::glLightf: case GlOp::glLighti: case GlOp::glLightfv: {
        GlVec4 v = Vec(a + 2, n - 2);
        const GlMatrix& mv = c.modelview.back();
        if (E(1) == GL_POSITION) {
            auto e = Transform(mv, v[0], v[1], v[2], v[3]);
            v = {static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2]), static_cast<float>(e[3])};
        } else if (E(1) == GL_SPOT_DIRECTION) {
            auto e = Transform(mv, v[0], v[1], v[2], 0);
            v = {static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2]), 0};
        }
        s.lighting[{kLight, E(0), E(1), 0}] = v;
        break;
    }
    // Light model values are keyed by pname alone.
    case GlOp::glLightModelf: case GlOp::glLightModeli: case GlOp::glLightModelfv:
        s.lighting[{kLightModel, E(0), 0, 0}] = Vec(a + 1, n - 1);
        break;
    case GlOp::glColorMaterial: s.colorMaterialFace = E(0), s.colorMaterialMode = E(1); break;
    case GlOp::glFogf: case GlOp::glFogi: case GlOp::glFogfv: case GlOp::glFogiv:
        s.fog[{kFog, E(0), 0, 0}] = Vec(a + 1, n - 1);
        break;

    // No effect modelled.
    case GlOp::glClear: break;
    case GlOp::glClearColor: s.clearColor = {F(0), F(1), F(2), F(3)}; break;
    case GlOp::glClearDepth: s.clearDepth = a[0]; break;
    case GlOp::glClearStencil: s.clearStencil = I(0); break;
    // A negative width or height raises GL_INVALID_VALUE and keeps the old viewport.
    case GlOp::glViewport:
        if (a[2] < 0 || a[3] < 0)
            RaiseError(c, GL_INVALID_VALUE, op);
        else
            s.viewport = {I(0), I(1), I(2), I(3)};
        break;

    // Saves the whole ServerState along with the mask; the mask is consulted only when popping.
    case GlOp::glPushAttrib:
        if (c.attribStack.size() >= kMaxAttribDepth)
            RaiseError(c, GL_STACK_OVERFLOW, op);
        else
            c.attribStack.emplace_back(static_cast<GLbitfield>(a[0]), s);
        break;
    case GlOp::glPopAttrib:
        if (c.attribStack.empty())
            RaiseError(c, GL_STACK_UNDERFLOW, op);
        else
            PopAttrib(c);
        break;

    case GlOp::glInitNames: case GlOp::glPushName: case GlOp::glPopName: case GlOp::glLoadName:
        // The name stack is ignored outside selection mode.
        if (c.renderMode != GL_SELECT)
            break;
        // Only the depth is tracked, not the names. glLoadName on an empty stack raises
        // GL_INVALID_OPERATION.
        if (op == GlOp::glInitNames)
            c.nameDepth = 0;
        else if (op == GlOp::glPushName && c.nameDepth >= kMaxNameDepth)
            RaiseError(c, GL_STACK_OVERFLOW, op);
        else if (op == GlOp::glPushName)
            ++c.nameDepth;
        else if (op == GlOp::glPopName && c.nameDepth == 0)
            RaiseError(c, GL_STACK_UNDERFLOW, op);
        else if (op == GlOp::glPopName)
            --c.nameDepth;
        else if (op == GlOp::glLoadName && c.nameDepth == 0)
            RaiseError(c, GL_INVALID_OPERATION, op);
        break;

    case GlOp::glPixelTransferf: case GlOp::glPixelTransferi: s.pixelTransfer[E(0)] = F(1); break;
    case GlOp::glPixelZoom: s.zoom[0] = F(0), s.zoom[1] = F(1); break;
    case GlOp::glDrawPixels: break;
    // Only the raster position moves, by the xmove and ymove arguments at indices 4 and 5.
    case GlOp::glBitmap:
        s.rasterPos[0] += F(4);
        s.rasterPos[1] += F(5);
        break;
    // The raster position is stored as given, without transformation.
    case GlOp::glRasterPos2f: case GlOp::glRasterPos2i: case GlOp::glRasterPos2d:
        s.rasterPos = {F(0), F(1), 0, 1};
        break;
    case GlOp::glRasterPos3f: case GlOp::glRasterPos3d:
        s.rasterPos = {F(0), F(1), F(2), 1};
        break;
    case GlOp::gluBuild2DMipmaps:
        BuildMipmaps(c, op, a, pixels ? *pixels : std::vector<uint8_t>{});
        break;
    default:
        break;   // executed at issue time (queries, lists, textures) or not modelled
    }
}

// stable receives arguments that outlive the call: the Arena copy when calls are kept, otherwise
// the caller's pointer, valid only during the call. currentCall is set first, so errors raised
// while executing point at this log entry.
void Record(Context& c, GlOp op, const double* a, uint32_t n, const double*& stable)
{
    stable = a;
    c.currentCall = CGlRecorder::npos;
    if (!c.keepCalls || c.suppress)
        return;
    stable = c.args.Put(a, n);
    c.currentCall = c.calls.size();
    c.calls.push_back({op, n, stable, 0});
}

// Order: record, copy into a list being built, then execute. In GL_COMPILE mode, compilable calls
// stop after the copy; calls without C still execute while compiling. A pixel-carrying call stores
// its own copy of the pixels in blobs and puts the index, or -1, in the slot after its arguments.
void IssueImpl(GlOp op, const double* a, uint32_t n, std::vector<uint8_t>* pixels)
{
    Context& c = Ctx();
    const double* stable;
    Record(c, op, a, n, stable);
    if (c.building && (Info(op).flags & C)) {
        // Calls that carry pixels keep them beside the list; the blob index follows the GL arguments.
        const bool carries = op == GlOp::glTexImage2D || op == GlOp::glTexSubImage2D || op == GlOp::gluBuild2DMipmaps;
        const double* listArgs = c.building->args.Put(a, n, carries ? 1 : 0);
        if (carries) {
            double blob = -1;
            if (pixels && !pixels->empty()) {
                blob = static_cast<double>(c.blobs.size());
                c.blobs.push_back(*pixels);
            }
            // The slot was reserved by Put's extra argument, so the arena memory behind listArgs
            // is writable.
            const_cast<double*>(listArgs)[n] = blob;
        }
        c.building->calls.push_back({op, n, listArgs, 0});
        if (c.compileMode == GL_COMPILE)
            return;
    }
    // Passing stable makes expanded entries outlive the caller's argument buffer whenever calls
    // are kept.
    Execute(c, {op, n, stable, 0}, pixels);
}

}   // namespace

// ---- value types ----

std::string_view GlCall::Name() const { return Info(op).name; }

// Multiplies the stored position by its modelview snapshot and divides by w. The pointer is set
// for every stored vertex and is invalidated by ClearRecording or Reset.
std::array<double, 3> GlVertex::Eye() const
{
    auto e = Transform(*modelview, position[0], position[1], position[2], position[3]);
    return {e[0] / e[3], e[1] / e[3], e[2] / e[3]};
}

// Texture caps read the primitive's per-unit snapshot; other caps need an entry in kSnapshotCaps,
// or the call throws.
bool GlPrimitive::Enabled(GLenum cap, int unit) const
{
    const int bit = TextureCapBit(cap);
    if (bit >= 0)
        return (textureEnabled[unit] >> bit) & 1;
    for (size_t i = 0; i < std::size(kSnapshotCaps); ++i)
        if (kSnapshotCaps[i] == cap)
            return (enabled >> i) & 1;
    throw std::invalid_argument("cap " + Hex(cap) + " is not in the primitive snapshot");
}

// Returns the first component of the parameter, or NaN when it was never set, so tests can tell
// unset from 0.
float GlTexture::Parameter(GLenum pname) const
{
    for (auto& [name, value] : parameters)
        if (name == pname)
            return value[0];
    return std::numeric_limits<float>::quiet_NaN();
}

// ---- recorder ----

void CGlRecorder::Reset() { Ctx() = Context{}; }

// Drops the logs, arguments, vertices, primitives, errors, problems, retired lists and matrix
// tables. GL state, lists, textures, blobs and pending errors survive. The args arena is cleared
// in the same step as calls and expanded, since those calls point into it.
void CGlRecorder::ClearRecording()
{
    Context& c = Ctx();
    c.args.Clear();
    c.calls.clear();
    c.expanded.clear();
    c.vertices.clear();
    c.primitives.clear();
    c.errors.clear();
    c.problems.clear();
    c.arrayDrawCalls = 0;
    c.retired.clear();
    c.modelviewTable.clear();
    c.projectionTable.clear();
    c.modelviewDirty = c.projectionDirty = true;
    // The placeholder has mode GL_POINTS and a zeroed snapshot, with firstVertex 0, so vertices
    // before the coming glEnd land in primitive 0.
    if (c.inBegin) {
        // Keep an open primitive open, as the first of the new recording.
        GlPrimitive open{};
        open.mode = GL_POINTS;
        c.primitives.push_back(open);
        c.currentPrimitive = 0;
    }
}

// With calls off, nothing enters calls, expanded or the arena, and new primitives get npos as
// expandedIndex.
void CGlRecorder::SetKeepCalls(bool keep) { Ctx().keepCalls = keep; }
// With vertices off, vertices are still counted per primitive but not stored.
void CGlRecorder::SetKeepVertices(bool keep) { Ctx().keepVertices = keep; }
// The limit applies to SetLevel, to mipmap rounding and to GL_MAX_TEXTURE_SIZE queries.
void CGlRecorder::SetMaxTextureSize(int size) { Ctx().maxTextureSize = size; }
void CGlRecorder::SetString(GLenum name, std::string value) { Ctx().strings[name] = std::move(value); }

const std::vector<GlCall>& CGlRecorder::Calls() { return Ctx().calls; }
const std::vector<GlCall>& CGlRecorder::Expanded() { return Ctx().expanded; }

// The table is built once from kOps; its string_views refer to the static names. An unknown name
// throws std::invalid_argument.
GlOp CGlRecorder::OpOf(std::string_view name)
{
    static const std::unordered_map<std::string_view, GlOp> table = [] {
        std::unordered_map<std::string_view, GlOp> t;
        for (size_t i = 0; i < std::size(kOps); ++i)
            t.emplace(kOps[i].name, static_cast<GlOp>(i));
        return t;
    }();
    auto it = table.find(name);
    if (it == table.end())
        throw std::invalid_argument("the GL recorder has no entry point " + std::string(name));
    return it->second;
}

std::string_view CGlRecorder::NameOf(GlOp op) { return Info(op).name; }

// Counts matches by op; an unknown name throws through OpOf.
static size_t CountIn(const std::vector<GlCall>& calls, std::string_view name)
{
    const GlOp op = CGlRecorder::OpOf(name);
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [op](const GlCall& c) { return c.op == op; }));
}

size_t CGlRecorder::Count(std::string_view name) { return CountIn(Ctx().calls, name); }
size_t CGlRecorder::ExpandedCount(std::string_view name) { return CountIn(Ctx().expanded, name); }
size_t CGlRecorder::ArrayDrawCalls() { return Ctx().arrayDrawCalls; }
void CGlRecorder::CountArrayDrawCall() { ++Ctx().arrayDrawCalls; }

// Linear search starting at from; returns npos when nothing matches.
size_t CGlRecorder::Find(const std::vector<GlCall>& calls, std::string_view name, size_t from)
{
    const GlOp op = OpOf(name);
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].op == op)
            return i;
    return npos;
}

const std::vector<GlVertex>& CGlRecorder::Vertices() { return Ctx().vertices; }
const std::vector<GlPrimitive>& CGlRecorder::Primitives() { return Ctx().primitives; }

// Returns an empty span when the range runs past the stored vertices, as after recording with
// keepVertices off.
std::span<const GlVertex> CGlRecorder::VerticesOf(const GlPrimitive& p)
{
    const auto& v = Ctx().vertices;
    if (p.firstVertex + p.vertexCount > v.size())
        return {};
    return {v.data() + p.firstVertex, p.vertexCount};
}

// An unknown id returns a shared empty vector. Replaced or deleted lists move to retired, so a
// returned reference lasts until ClearRecording or Reset.
const std::vector<GlCall>& CGlRecorder::ListCalls(GLuint list)
{
    static const std::vector<GlCall> none;
    auto& lists = Ctx().lists;
    auto it = lists.find(list);
    return it == lists.end() ? none : it->second->calls;
}

bool CGlRecorder::ListExists(GLuint list) { return Ctx().lists.count(list) != 0; }
GLuint CGlRecorder::CompilingList() { return Ctx().compiling; }

// GL_TEXTURE reads the active unit's stack; any unknown mode reads modelview.
GlMatrix CGlRecorder::Matrix(GLenum mode) { return Stack(Ctx(), mode).back(); }
int CGlRecorder::StackDepth(GLenum mode) { return static_cast<int>(Stack(Ctx(), mode).size()); }
GLenum CGlRecorder::MatrixMode() { return Ctx().s.matrixMode; }
std::array<int, 4> CGlRecorder::Viewport() { return Ctx().s.viewport; }

GlVec4 CGlRecorder::CurrentColor() { return Ctx().s.color; }
std::array<float, 3> CGlRecorder::CurrentNormal() { return Ctx().s.normal; }
// at throws std::out_of_range for a unit outside the modelled range.
GlVec4 CGlRecorder::CurrentTexCoord(int unit) { return Ctx().s.texCoord.at(unit); }

// A negative unit means the active unit; the unit matters only for texture caps.
bool CGlRecorder::IsEnabled(GLenum cap, int unit)
{
    const ServerState& s = Ctx().s;
    return IsEnabledIn(s, cap, unit < 0 ? s.Unit() : unit);
}

// A negative unit means the active unit; at throws for a unit out of range.
GLuint CGlRecorder::BoundTexture(int unit, GLenum target)
{
    const ServerState& s = Ctx().s;
    const auto& b = s.bindings.at(unit < 0 ? s.Unit() : unit);
    auto it = b.find(target);
    return it == b.end() ? 0 : it->second;
}

GLenum CGlRecorder::ActiveTexture() { return Ctx().s.activeTexture; }

// Returns a pointer into a std::map, which stays valid until that texture is deleted or Reset
// runs.
const GlTexture* CGlRecorder::Texture(GLuint id)
{
    auto& t = Ctx().textures;
    auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

static GlVec4 Lookup(const ParamMap& map, const ParamKey& key, GlVec4 fallback)
{
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Unset values fall back to GL defaults: only GL_LIGHT0 has white diffuse and specular, position
// is (0,0,1,0), and spot cutoff is 180. Single-value pnames use component 0.
GlVec4 CGlRecorder::Light(GLenum light, GLenum pname)
{
    GlVec4 fallback{0, 0, 0, 1};
    if (pname == GL_POSITION)
        fallback = {0, 0, 1, 0};
    else if (pname == GL_SPOT_DIRECTION)
        fallback = {0, 0, -1, 0};
    else if ((pname == GL_DIFFUSE || pname == GL_SPECULAR) && light == GL_LIGHT0)
        fallback = {1, 1, 1, 1};
    else if (pname == GL_SPOT_CUTOFF)
        fallback = {180, 0, 0, 0};
    else if (pname == GL_CONSTANT_ATTENUATION)
        fallback = {1, 0, 0, 0};
    else if (pname == GL_SPOT_EXPONENT || pname == GL_LINEAR_ATTENUATION || pname == GL_QUADRATIC_ATTENUATION)
        fallback = {0, 0, 0, 0};
    return Lookup(Ctx().s.lighting, {kLight, light, pname, 0}, fallback);
}

// face must be GL_FRONT or GL_BACK, since SetMaterial stores each face separately. The combined
// GL_AMBIENT_AND_DIFFUSE pname is never stored, so it reads the fallback.
GlVec4 CGlRecorder::Material(GLenum face, GLenum pname)
{
    GlVec4 fallback{0, 0, 0, 1};
    if (pname == GL_AMBIENT)
        fallback = {0.2f, 0.2f, 0.2f, 1};
    else if (pname == GL_DIFFUSE)
        fallback = {0.8f, 0.8f, 0.8f, 1};
    else if (pname == GL_SHININESS)
        fallback = {0, 0, 0, 0};
    return Lookup(Ctx().s.lighting, {kMaterial, face, pname, 0}, fallback);
}

GlVec4 CGlRecorder::LightModel(GLenum pname)
{
    const GlVec4 fallback = pname == GL_LIGHT_MODEL_AMBIENT ? GlVec4{0.2f, 0.2f, 0.2f, 1} : GlVec4{0, 0, 0, 0};
    return Lookup(Ctx().s.lighting, {kLightModel, pname, 0, 0}, fallback);
}

// Enum-valued pnames such as GL_FOG_MODE are stored as floats in component 0; the default mode is
// GL_EXP.
GlVec4 CGlRecorder::Fog(GLenum pname)
{
    GlVec4 fallback{0, 0, 0, 0};
    if (pname == GL_FOG_MODE)
        fallback = {static_cast<float>(GL_EXP), 0, 0, 0};
    else if (pname == GL_FOG_DENSITY || pname == GL_FOG_END)
        fallback = {1, 0, 0, 0};
    return Lookup(Ctx().s.fog, {kFog, pname, 0, 0}, fallback);
}

// A negative unit means the active unit; the default environment mode is GL_MODULATE.
GlVec4 CGlRecorder::TexEnv(GLenum pname, int unit)
{
    const ServerState& s = Ctx().s;
    const GlVec4 fallback =
        pname == GL_TEXTURE_ENV_MODE ? GlVec4{static_cast<float>(GL_MODULATE), 0, 0, 0} : GlVec4{0, 0, 0, 0};
    return Lookup(s.texture, {kTexEnv, static_cast<uint32_t>(unit < 0 ? s.Unit() : unit), pname, 0}, fallback);
}

GlVec4 CGlRecorder::TexGen(GLenum coord, GLenum pname, int unit)
{
    const ServerState& s = Ctx().s;
    const GlVec4 fallback =
        pname == GL_TEXTURE_GEN_MODE ? GlVec4{static_cast<float>(GL_EYE_LINEAR), 0, 0, 0} : GlVec4{0, 0, 0, 0};
    return Lookup(s.texture, {kTexGen, static_cast<uint32_t>(unit < 0 ? s.Unit() : unit), coord, pname}, fallback);
}

// Answers glGet for modelled pnames as doubles, with fixed values for the simulated framebuffer's
// properties. Unlisted pnames that look like caps fall through to IsEnabledIn. Anything else
// returns an empty vector, which the caller must handle.
std::vector<double> CGlRecorder::Query(GLenum pname)
{
    Context& c = Ctx();
    const ServerState& s = c.s;
    auto matrix = [](const GlMatrix& m) { return std::vector<double>(m.begin(), m.end()); };
    auto vec = [](const auto& v) { return std::vector<double>(std::begin(v), std::end(v)); };
    switch (pname) {
    case GL_MAX_TEXTURE_SIZE: return {static_cast<double>(c.maxTextureSize)};
    case GL_MAX_TEXTURE_UNITS: return {kUnits};
    case GL_MAX_LIGHTS: return {8};
    case GL_MAX_CLIP_PLANES: return {6};
    case GL_MAX_MODELVIEW_STACK_DEPTH: return {kMaxModelviewDepth};
    case GL_MAX_PROJECTION_STACK_DEPTH: return {kMaxProjectionDepth};
    case GL_MAX_TEXTURE_STACK_DEPTH: return {kMaxTextureDepth};
    case GL_MAX_ATTRIB_STACK_DEPTH: case GL_MAX_CLIENT_ATTRIB_STACK_DEPTH: return {kMaxAttribDepth};
    case GL_MAX_NAME_STACK_DEPTH: return {kMaxNameDepth};
    case GL_MAX_LIST_NESTING: return {kMaxListNesting};
    case GL_MAX_VIEWPORT_DIMS: return {16384, 16384};
    case GL_VIEWPORT: return vec(s.viewport);
    case GL_DEPTH_RANGE: return vec(s.depthRange);
    case GL_MATRIX_MODE: return {static_cast<double>(s.matrixMode)};
    case GL_MODELVIEW_STACK_DEPTH: return {static_cast<double>(c.modelview.size())};
    case GL_PROJECTION_STACK_DEPTH: return {static_cast<double>(c.projection.size())};
    case GL_TEXTURE_STACK_DEPTH: return {static_cast<double>(c.textureMatrix[s.Unit()].size())};
    case GL_MODELVIEW_MATRIX: return matrix(c.modelview.back());
    case GL_PROJECTION_MATRIX: return matrix(c.projection.back());
    case GL_TEXTURE_MATRIX: return matrix(c.textureMatrix[s.Unit()].back());
    case GL_CURRENT_COLOR: return vec(s.color);
    case GL_CURRENT_NORMAL: return vec(s.normal);
    // Reports the active unit's current coordinate, not always unit 0.
    case GL_CURRENT_TEXTURE_COORDS: return vec(s.texCoord[s.Unit()]);
    case GL_CURRENT_RASTER_POSITION: return vec(s.rasterPos);
    // No clipping of the raster position is modelled, so it always reads as valid.
    case GL_CURRENT_RASTER_POSITION_VALID: return {1};
    case GL_TEXTURE_BINDING_1D: return {static_cast<double>(BoundTexture(-1, GL_TEXTURE_1D))};
    case GL_TEXTURE_BINDING_2D: return {static_cast<double>(BoundTexture(-1, GL_TEXTURE_2D))};
    case GL_ACTIVE_TEXTURE: return {static_cast<double>(s.activeTexture)};
    case GL_CLIENT_ACTIVE_TEXTURE: return {static_cast<double>(c.clientActiveTexture)};
    case GL_LIST_BASE: return {static_cast<double>(s.listBase)};
    case GL_LIST_INDEX: return {static_cast<double>(c.compiling)};
    case GL_LIST_MODE: return {static_cast<double>(c.compiling ? c.compileMode : 0)};
    case GL_PACK_ALIGNMENT: case GL_UNPACK_ALIGNMENT: case GL_PACK_ROW_LENGTH: case GL_UNPACK_ROW_LENGTH:
    case GL_PACK_SKIP_ROWS: case GL_UNPACK_SKIP_ROWS: case GL_PACK_SKIP_PIXELS: case GL_UNPACK_SKIP_PIXELS:
    case GL_PACK_SWAP_BYTES: case GL_UNPACK_SWAP_BYTES: case GL_PACK_LSB_FIRST: case GL_UNPACK_LSB_FIRST:
    case GL_PACK_IMAGE_HEIGHT: case GL_UNPACK_IMAGE_HEIGHT: case GL_PACK_SKIP_IMAGES: case GL_UNPACK_SKIP_IMAGES:
        // Unset modes read 0; only the two alignments have a stored default.
        return {static_cast<double>(Store(c, pname))};
    case GL_RENDER_MODE: return {static_cast<double>(c.renderMode)};
    case GL_NAME_STACK_DEPTH: return {static_cast<double>(c.nameDepth)};
    case GL_ATTRIB_STACK_DEPTH: return {static_cast<double>(c.attribStack.size())};
    case GL_CLIENT_ATTRIB_STACK_DEPTH: return {static_cast<double>(c.clientAttribStack.size())};
    case GL_RED_BITS: case GL_GREEN_BITS: case GL_BLUE_BITS: case GL_ALPHA_BITS: case GL_STENCIL_BITS: return {8};
    case GL_DEPTH_BITS: return {24};
    case GL_DOUBLEBUFFER: case GL_RGBA_MODE: return {1};
    case GL_INDEX_MODE: case GL_AUX_BUFFERS: case GL_STEREO: return {0};
    case GL_SUBPIXEL_BITS: return {8};
    case GL_BLEND_SRC: return {static_cast<double>(s.blendSrc)};
    case GL_BLEND_DST: return {static_cast<double>(s.blendDst)};
    case GL_DEPTH_FUNC: return {static_cast<double>(s.depthFunc)};
    case GL_DEPTH_WRITEMASK: return {s.depthMask ? 1.0 : 0.0};
    case GL_DEPTH_CLEAR_VALUE: return {s.clearDepth};
    case GL_COLOR_CLEAR_VALUE: return vec(s.clearColor);
    case GL_STENCIL_CLEAR_VALUE: return {static_cast<double>(s.clearStencil)};
    case GL_ALPHA_TEST_FUNC: return {static_cast<double>(s.alphaFunc)};
    case GL_ALPHA_TEST_REF: return {s.alphaRef};
    case GL_CULL_FACE_MODE: return {static_cast<double>(s.cullFace)};
    case GL_FRONT_FACE: return {static_cast<double>(s.frontFace)};
    case GL_POLYGON_MODE: return {static_cast<double>(s.polygonMode[0]), static_cast<double>(s.polygonMode[1])};
    case GL_POLYGON_OFFSET_FACTOR: return {s.polygonOffset[0]};
    case GL_POLYGON_OFFSET_UNITS: return {s.polygonOffset[1]};
    case GL_LINE_WIDTH: return {s.lineWidth};
    case GL_POINT_SIZE: return {s.pointSize};
    case GL_SHADE_MODEL: return {static_cast<double>(s.shadeModel)};
    case GL_COLOR_WRITEMASK: return vec(s.colorMask);
    case GL_SCISSOR_BOX: return vec(s.scissor);
    case GL_COLOR_MATERIAL_FACE: return {static_cast<double>(s.colorMaterialFace)};
    case GL_COLOR_MATERIAL_PARAMETER: return {static_cast<double>(s.colorMaterialMode)};
    case GL_FOG_MODE: case GL_FOG_DENSITY: case GL_FOG_START: case GL_FOG_END: case GL_FOG_INDEX:
        return {Fog(pname)[0]};
    case GL_FOG_COLOR: return vec(Fog(pname));
    case GL_LIGHT_MODEL_AMBIENT: return vec(LightModel(pname));
    case GL_LIGHT_MODEL_TWO_SIDE: case GL_LIGHT_MODEL_LOCAL_VIEWER: case GL_LIGHT_MODEL_COLOR_CONTROL:
        return {LightModel(pname)[0]};
    case GL_PERSPECTIVE_CORRECTION_HINT: case GL_FOG_HINT: case GL_LINE_SMOOTH_HINT: case GL_POINT_SMOOTH_HINT:
    case GL_POLYGON_SMOOTH_HINT: {
        auto it = s.hints.find(pname);
        return {static_cast<double>(it == s.hints.end() ? GL_DONT_CARE : it->second)};
    }
    case GL_STENCIL_FUNC: return {static_cast<double>(s.stencilFunc)};
    case GL_STENCIL_REF: return {static_cast<double>(s.stencilRef)};
    case GL_STENCIL_VALUE_MASK: return {static_cast<double>(s.stencilMask)};
    case GL_STENCIL_WRITEMASK: return {static_cast<double>(s.stencilWriteMask)};
    case GL_ZOOM_X: return {s.zoom[0]};
    case GL_ZOOM_Y: return {s.zoom[1]};
    default: break;
    }
    // A pname counts as a cap if it is a texture cap, has an attribute group, or was ever set
    // through glEnable or glDisable.
    if (TextureCapBit(pname) >= 0 || CapGroup(pname) != 0 || s.caps.count(pname))
        return {IsEnabledIn(s, pname, s.Unit()) ? 1.0 : 0.0};
    return {};
}

int CGlRecorder::NameStackDepth() { return Ctx().nameDepth; }
int CGlRecorder::AttribStackDepth() { return static_cast<int>(Ctx().attribStack.size()); }
bool CGlRecorder::InBeginEnd() { return Ctx().inBegin; }
std::span<const GLenum> CGlRecorder::SnapshotCaps() { return kSnapshotCaps; }
const std::vector<GlError>& CGlRecorder::Errors() { return Ctx().errors; }
const std::vector<std::string>& CGlRecorder::Problems() { return Ctx().problems; }

// ---- used by the entry points ----

void CGlRecorder::Issue(GlOp op, std::initializer_list<double> args)
{
    // args lives only for this call; Record copies it when calls are kept.
    IssueImpl(op, args.begin(), static_cast<uint32_t>(args.size()), nullptr);
}

void CGlRecorder::Issue(GlOp op, const double* args, uint32_t count) { IssueImpl(op, args, count, nullptr); }

// Unpacks with the current unpack modes before issuing, so a tightly packed buffer is what lists
// store and execution reads.
void CGlRecorder::IssuePixels(GlOp op, std::initializer_list<double> args, const void* data, int width, int height,
                              GLenum format, GLenum type)
{
    std::vector<uint8_t> pixels = UnpackTight(Ctx(), data, width, height, format, type);
    IssueImpl(op, args.begin(), static_cast<uint32_t>(args.size()), &pixels);
}

// For calls whose effect is handled at issue time. The call is logged; with executed true it also
// enters expanded, tagged with the list being replayed.
void CGlRecorder::RecordOnly(GlOp op, std::initializer_list<double> args, bool executed)
{
    RecordOnly(op, args.begin(), static_cast<uint32_t>(args.size()), executed);
}

void CGlRecorder::RecordOnly(GlOp op, const double* args, uint32_t count, bool executed)
{
    Context& c = Ctx();
    const double* stable;
    Record(c, op, args, count, stable);
    // The append to expanded happens before the glBegin check, so an illegal call is still listed
    // there.
    if (executed && c.keepCalls && !c.suppress)
        c.expanded.push_back({op, count, stable, c.executingList});
    if (c.inBegin && !(Info(op).flags & B))
        RaiseError(c, GL_INVALID_OPERATION, op);
}

// Reserves consecutive ids starting at nextList and creates an empty list for each. A range of 0,
// or a call inside glBegin, returns 0 without an error.
GLuint CGlRecorder::GenLists(GLsizei range)
{
    Context& c = Ctx();
    if (range < 0) {
        RaiseError(c, GL_INVALID_VALUE, GlOp::glGenLists);
        return 0;
    }
    if (range == 0 || c.inBegin)
        return 0;
    const GLuint first = c.nextList;
    for (GLsizei i = 0; i < range; ++i)
        c.lists[first + i] = std::make_unique<DisplayList>();
    c.nextList += range;
    return first;
}

// Checks in order: a zero id, a bad mode, then nesting or inside glBegin. Until EndList, IssueImpl
// copies compilable calls into building. nextList moves past the id, so GenLists never hands it
// out.
void CGlRecorder::NewList(GLuint list, GLenum mode)
{
    Context& c = Ctx();
    if (list == 0) {
        RaiseError(c, GL_INVALID_VALUE, GlOp::glNewList);
    } else if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) {
        RaiseError(c, GL_INVALID_ENUM, GlOp::glNewList);
    } else if (c.building || c.inBegin) {
        RaiseError(c, GL_INVALID_OPERATION, GlOp::glNewList);
    } else {
        c.building = std::make_unique<DisplayList>();
        c.compiling = list;
        c.compileMode = mode;
        c.nextList = std::max(c.nextList, list + 1);
    }
}

// Installs the compiled list. A list already under that id moves to retired, because expanded
// entries may still point into its arena.
void CGlRecorder::EndList()
{
    Context& c = Ctx();
    if (!c.building || c.inBegin) {
        RaiseError(c, GL_INVALID_OPERATION, GlOp::glEndList);
        return;
    }
    auto& slot = c.lists[c.compiling];
    if (slot)
        c.retired.push_back(std::move(slot));
    slot = std::move(c.building);
    c.compiling = 0;
    c.compileMode = 0;
}

// Missing ids are skipped; deleted lists are retired rather than freed, for the same reason as in
// EndList.
void CGlRecorder::DeleteLists(GLuint list, GLsizei range)
{
    Context& c = Ctx();
    if (range < 0) {
        RaiseError(c, GL_INVALID_VALUE, GlOp::glDeleteLists);
        return;
    }
    for (GLsizei i = 0; i < range; ++i) {
        auto it = c.lists.find(list + i);
        if (it != c.lists.end()) {
            c.retired.push_back(std::move(it->second));
            c.lists.erase(it);
        }
    }
}

// Skips ids already in use and creates entries with target 0, so IsTextureQuery stays false until
// a bind. ids must have room for n values.
void CGlRecorder::GenTextures(GLsizei n, GLuint* ids)
{
    Context& c = Ctx();
    if (n < 0) {
        RaiseError(c, GL_INVALID_VALUE, GlOp::glGenTextures);
        return;
    }
    for (GLsizei i = 0; i < n; ++i) {
        while (c.textures.count(c.nextTexture))
            ++c.nextTexture;
        ids[i] = c.nextTexture;
        c.textures[c.nextTexture].id = c.nextTexture;
        ++c.nextTexture;
    }
}

// Erases each texture and resets any binding to it, in every unit and target, to 0. Id 0 is
// skipped.
void CGlRecorder::DeleteTextures(GLsizei n, const GLuint* ids)
{
    Context& c = Ctx();
    for (GLsizei i = 0; i < n; ++i) {
        if (ids[i] == 0)
            continue;
        c.textures.erase(ids[i]);
        for (auto& unit : c.s.bindings)
            for (auto& [target, id] : unit)
                if (id == ids[i])
                    id = 0;
    }
}

GLboolean CGlRecorder::IsListQuery(GLuint list) { return Ctx().lists.count(list) ? GL_TRUE : GL_FALSE; }

GLboolean CGlRecorder::IsTextureQuery(GLuint id)
{
    const GlTexture* t = Texture(id);
    return id != 0 && t && t->target != 0 ? GL_TRUE : GL_FALSE;
}

// Pops the oldest pending code. Each distinct code is queued once until taken.
GLenum CGlRecorder::TakeError()
{
    auto& pending = Ctx().pendingErrors;
    if (pending.empty())
        return GL_NO_ERROR;
    const GLenum e = pending.front();
    pending.erase(pending.begin());
    return e;
}

// Always returns 0, as no hit records are produced. Inside glBegin it returns without raising or
// switching. A valid switch resets the name stack depth.
GLint CGlRecorder::RenderMode(GLenum mode)
{
    Context& c = Ctx();
    if (c.inBegin)
        return 0;
    if (mode != GL_RENDER && mode != GL_SELECT && mode != GL_FEEDBACK) {
        RaiseError(c, GL_INVALID_ENUM, GlOp::glRenderMode);
        return 0;
    }
    // No hits: picking is tested on a real context.
    c.renderMode = mode;
    c.nameDepth = 0;
    return 0;
}

// Points into the stored std::string, which stays valid until SetString replaces that name or
// Reset runs.
const GLubyte* CGlRecorder::String(GLenum name)
{
    Context& c = Ctx();
    auto it = c.strings.find(name);
    if (it == c.strings.end()) {
        RaiseError(c, GL_INVALID_ENUM, GlOp::glGetString);
        return nullptr;
    }
    return reinterpret_cast<const GLubyte*>(it->second.c_str());
}

// Reads the texture bound on the active unit, creating its map entry if needed. A missing level
// reports zeros.
void CGlRecorder::TexLevelParameter(GLenum target, GLint level, GLenum pname, GLint* out)
{
    Context& c = Ctx();
    const GlTexture* t = BoundTextureObject(c, target);
    const GlTextureLevel none{};
    const GlTextureLevel& l =
        level >= 0 && static_cast<size_t>(level) < t->levels.size() ? t->levels[level] : none;
    switch (pname) {
    case GL_TEXTURE_WIDTH: *out = l.width; break;
    case GL_TEXTURE_HEIGHT: *out = l.height; break;
    case GL_TEXTURE_INTERNAL_FORMAT: *out = l.internalFormat; break;
    case GL_TEXTURE_BORDER: *out = 0; break;
    default:
        *out = 0;
        Problem(c, GlOp::glGetTexLevelParameteriv, "unmodelled pname " + Hex(pname));
    }
}

void CGlRecorder::PixelStore(GLenum pname, double value) { SetPixelStore(Ctx(), pname, value); }
int CGlRecorder::PixelStoreValue(GLenum pname) { return Store(Ctx(), pname); }

// Saves the whole pixel store and all array descriptions, whatever mask the caller used. It shares
// the server stack's depth limit.
void CGlRecorder::PushClientAttrib()
{
    Context& c = Ctx();
    if (c.clientAttribStack.size() >= kMaxAttribDepth)
        RaiseError(c, GL_STACK_OVERFLOW, GlOp::glPushClientAttrib);
    else
        c.clientAttribStack.push_back({c.pixelStore, c.arrays});
}

// Restores both parts of the top entry, then pops it.
void CGlRecorder::PopClientAttrib()
{
    Context& c = Ctx();
    if (c.clientAttribStack.empty()) {
        RaiseError(c, GL_STACK_UNDERFLOW, GlOp::glPopClientAttrib);
        return;
    }
    c.pixelStore = c.clientAttribStack.back().pixelStore;
    c.arrays = c.clientAttribStack.back().arrays;
    c.clientAttribStack.pop_back();
}

namespace {

// The texture coordinate array is the one for the client active unit; an out-of-range unit gives
// null, as does an unknown array.
ClientArray* ArrayNamed(Context& c, GLenum array)
{
    switch (array) {
    case GL_VERTEX_ARRAY: return &c.arrays.vertex;
    case GL_NORMAL_ARRAY: return &c.arrays.normal;
    case GL_COLOR_ARRAY: return &c.arrays.color;
    case GL_TEXTURE_COORD_ARRAY: {
        const int unit = static_cast<int>(c.clientActiveTexture - GL_TEXTURE0);
        return unit >= 0 && unit < kUnits ? &c.arrays.texCoord[unit] : nullptr;
    }
    default: return nullptr;
    }
}

// Only float, double and unsigned byte components are modelled; any other type gives 0.
size_t TypeSize(GLenum type)
{
    switch (type) {
    case GL_FLOAT: return sizeof(GLfloat);
    case GL_DOUBLE: return sizeof(GLdouble);
    case GL_UNSIGNED_BYTE: return sizeof(GLubyte);
    default: return 0;
    }
}

// Element i of an array as doubles; false for a type the recorder does not model.
bool Fetch(const ClientArray& a, GLint i, double out[4])
{
    // A stride of 0 means tightly packed, size*component bytes apart. Example: with three floats
    // per element, element 2 starts at byte 24. memcpy reads without needing alignment. Components
    // past size are left untouched.
    const size_t component = TypeSize(a.type);
    if (component == 0 || !a.pointer) return false;
    const size_t stride = a.stride ? static_cast<size_t>(a.stride) : component * static_cast<size_t>(a.size);
    const auto* at = static_cast<const uint8_t*>(a.pointer) + stride * static_cast<size_t>(i);
    for (int k = 0; k < a.size; ++k) {
        if (a.type == GL_FLOAT) {
            GLfloat f;
            std::memcpy(&f, at + k * component, sizeof f);
            out[k] = f;
        } else if (a.type == GL_DOUBLE) {
            std::memcpy(&out[k], at + k * component, sizeof(double));
        } else {
            // Unsigned bytes are copied as raw 0-255 values; the glColor*ubv ops later divide them
            // by 255.
            out[k] = at[k];
        }
    }
    return true;
}

// The call ArrayElement makes for one enabled array, or Count when there is none of that size.
GlOp ElementOp(GLenum array, int unit, const ClientArray& a)
{
    // Count marks a combination with no matching immediate-mode op. Unsigned bytes are accepted
    // only for colours. Units other than 0 support only two-component coordinates.
    const bool ub = a.type == GL_UNSIGNED_BYTE;
    switch (array) {
    case GL_VERTEX_ARRAY:
        if (ub) return GlOp::Count;
        return a.size == 2 ? GlOp::glVertex2fv : a.size == 3 ? GlOp::glVertex3fv : a.size == 4 ? GlOp::glVertex4f : GlOp::Count;
    case GL_NORMAL_ARRAY: return ub ? GlOp::Count : GlOp::glNormal3fv;
    case GL_COLOR_ARRAY:
        if (a.size == 3) return ub ? GlOp::glColor3ubv : GlOp::glColor3fv;
        if (a.size == 4) return ub ? GlOp::glColor4ubv : GlOp::glColor4fv;
        return GlOp::Count;
    default:
        if (ub) return GlOp::Count;
        if (unit != 0) return a.size == 2 ? GlOp::glMultiTexCoord2fv : GlOp::Count;
        switch (a.size) {
        case 1: return GlOp::glTexCoord1f;
        case 2: return GlOp::glTexCoord2fv;
        case 3: return GlOp::glTexCoord3f;
        // Any size other than 1-3, including 4, maps to the four-component form.
        default: return GlOp::glTexCoord4f;
        }
    }
}

}   // namespace

// An unknown array raises GL_INVALID_ENUM under the enable or disable op.
void CGlRecorder::EnableClientState(GLenum array, bool on)
{
    Context& c = Ctx();
    if (ClientArray* a = ArrayNamed(c, array))
        a->enabled = on;
    else
        RaiseError(c, GL_INVALID_ENUM, on ? GlOp::glEnableClientState : GlOp::glDisableClientState);
}

// Any array other than vertex, normal or colour is reported as glTexCoordPointer. An unmodelled
// type is stored with a problem noted, and DrawArrays refuses it later. The enabled flag is kept.
void CGlRecorder::ArrayPointer(GLenum array, GLint size, GLenum type, GLsizei stride, const void* pointer)
{
    Context& c = Ctx();
    const GlOp op = array == GL_VERTEX_ARRAY ? GlOp::glVertexPointer
                    : array == GL_NORMAL_ARRAY ? GlOp::glNormalPointer
                    : array == GL_COLOR_ARRAY  ? GlOp::glColorPointer
                                               : GlOp::glTexCoordPointer;
    ClientArray* a = ArrayNamed(c, array);
    if (!a || stride < 0 || size < 1 || size > 4) {
        RaiseError(c, GL_INVALID_VALUE, op);
        return;
    }
    if (TypeSize(type) == 0) Problem(c, op, "unmodelled type " + Hex(type));
    *a = {a->enabled, size, type, stride, pointer};
}

// Expands a draw into glBegin, per-element attribute calls and glEnd through Issue, so they are
// recorded, compiled into an open list and executed like immediate mode. Inside glBegin the draw
// is only recorded. Texcoords, colour and normal come before each vertex, so the vertex takes them
// up.
void CGlRecorder::DrawArrays(GlOp op, GLenum mode, GLint first, GLsizei count)
{
    Context& c = Ctx();
    if (c.inBegin) {
        RecordOnly(op, {double(mode), double(first), double(count)});
        return;
    }
    if (first < 0 || count < 0) {
        RaiseError(c, GL_INVALID_VALUE, op);
        return;
    }
    if (count == 0) return;
    if (!c.arrays.vertex.enabled) {
        Problem(c, op, "no vertex array enabled");
        return;
    }
    // Copied: issuing the element calls may not touch the arrays, but a list
    // being compiled keeps only values.
    const ClientArrays arrays = c.arrays;
    struct Source {
        GLenum array;
        int unit;
        const ClientArray* a;
        GlOp call;
    };
    std::vector<Source> sources;
    for (int unit = 0; unit < kUnits; ++unit)
        if (arrays.texCoord[unit].enabled) sources.push_back({GL_TEXTURE_COORD_ARRAY, unit, &arrays.texCoord[unit], {}});
    if (arrays.color.enabled) sources.push_back({GL_COLOR_ARRAY, 0, &arrays.color, {}});
    if (arrays.normal.enabled) sources.push_back({GL_NORMAL_ARRAY, 0, &arrays.normal, {}});
    sources.push_back({GL_VERTEX_ARRAY, 0, &arrays.vertex, {}});
    // Every source is checked before anything is issued, so an unsupported array leaves no
    // half-built primitive.
    for (Source& s : sources) {
        s.call = ElementOp(s.array, s.unit, *s.a);
        if (s.call == GlOp::Count || TypeSize(s.a->type) == 0) {
            Problem(c, op, "unmodelled array " + Hex(s.array) + " of size " + std::to_string(s.a->size));
            return;
        }
    }
    Issue(GlOp::glBegin, {double(mode)});
    for (GLint i = first; i < first + count; ++i) {
        for (const Source& s : sources) {
            double v[5];
            int n = s.a->size;
            double* values = v;
            // glMultiTexCoord2fv takes the unit enum first, so the values shift by one slot; v has
            // five slots for that case.
            if (s.call == GlOp::glMultiTexCoord2fv) {
                v[0] = GL_TEXTURE0 + s.unit;
                values = v + 1;
                ++n;
            }
            Fetch(*s.a, i, values);
            // Example: unit 1 with two components issues {GL_TEXTURE1, s, t} with n=3.
            Issue(s.call, v, static_cast<uint32_t>(n));
        }
    }
    Issue(GlOp::glEnd, {});
}

void CGlRecorder::ClientActiveTexture(GLenum unit) { Ctx().clientActiveTexture = unit; }

// Bytes spanned by a packed image under the current pack modes: offset, plus full strides for all
// rows but the last, plus one unpadded row. Example: 3x2 RGB unsigned bytes with alignment 4 gives
// stride 12, so the total is 12+9 = 21.
size_t CGlRecorder::PackedSize(int width, int height, GLenum format, GLenum type)
{
    const int bpp = BytesPerPixel(format, type);
    if (width <= 0 || height <= 0 || bpp == 0)
        return 0;
    size_t offset, stride;
    Layout(Ctx(), true, width, bpp, offset, stride);
    return offset + (height - 1) * stride + static_cast<size_t>(width) * bpp;
}

// Notes a query pname the recorder does not answer.
void CGlRecorder::UnknownQuery(GlOp op, GLenum pname)
{
    Problem(Ctx(), op, "unmodelled pname " + Hex(pname));
}

// Forwards to libGLU's scaler. Recording is suppressed during the call, so any calls it makes into
// the recorder stay out of the logs.
GLint CGlRecorder::ScaleImage(GLenum format, GLsizei wIn, GLsizei hIn, GLenum typeIn, const void* dataIn,
                              GLsizei wOut, GLsizei hOut, GLenum typeOut, void* dataOut)
{
    ScaleImageFn scale = RealScaleImage();
    if (!scale) {
        Problem(Ctx(), GlOp::gluScaleImage, "libGLU's gluScaleImage not found");
        return GLU_INVALID_OPERATION;
    }
    // Its queries of the pixel-store modes are answered but not recorded.
    ++Ctx().suppress;
    const GLint result = scale(format, wIn, hIn, typeIn, dataIn, wOut, hOut, typeOut, dataOut);
    --Ctx().suppress;
    return result;
}

int CGlRecorder::MaxTextureSize() { return Ctx().maxTextureSize; }
bool CGlRecorder::Suppressed() { return Ctx().suppress != 0; }
// Adjusts a counter, so every Suppress(true) must be matched by a Suppress(false) before recording
// resumes.
void CGlRecorder::Suppress(bool on) { Ctx().suppress += on ? 1 : -1; }
