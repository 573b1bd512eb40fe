// The GL and GLU entry points of the recording test binary. Linked into the
// executable, they take the place of libGL's and libGLU's for the code under
// test and for the libraries it loads (the executable exports them).
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "glrec/GlRecorder.h"

namespace {

using R = CGlRecorder;

// Values a vector parameter carries: four for colours, positions and planes, three for a direction.
int Values(GLenum pname)
{
    // The count is the number of values read from the caller's pointer. glLightfv with GL_POSITION
    // reads four, GL_SPOT_DIRECTION three, and any name not listed here, such as GL_SHININESS,
    // only one.
    switch (pname) {
    case GL_AMBIENT: case GL_DIFFUSE: case GL_SPECULAR: case GL_EMISSION: case GL_AMBIENT_AND_DIFFUSE:
    case GL_POSITION: case GL_TEXTURE_BORDER_COLOR: case GL_TEXTURE_ENV_COLOR: case GL_OBJECT_PLANE:
    case GL_EYE_PLANE: case GL_LIGHT_MODEL_AMBIENT: case GL_FOG_COLOR:
        return 4;
    case GL_SPOT_DIRECTION: case GL_COLOR_INDEXES:
        return 3;
    default:
        return 1;
    }
}

// Builds one flat argument list of the head values followed by n converted values. For example,
// glMaterialfv(GL_FRONT, GL_DIFFUSE, v) yields six arguments: face, pname, v[0] to v[3]. Exactly n
// elements are read, so the caller's array must hold that many.
template <typename T>
void IssueVector(GlOp op, std::initializer_list<double> head, const T* values, int n)
{
    std::vector<double> args(head);
    for (int i = 0; i < n; ++i)
        args.push_back(static_cast<double>(values[i]));
    R::Issue(op, args.data(), static_cast<uint32_t>(args.size()));
}

// Records the query, then fills params from the recorder's answer. An empty answer counts as an
// unknown name: it is reported through UnknownQuery and only params[0] is zeroed. Otherwise every
// returned value is written, so the caller's array must have room for all of them.
template <typename T>
void Answer(GlOp op, GLenum pname, T* params)
{
    R::RecordOnly(op, {static_cast<double>(pname)});
    const std::vector<double> values = R::Query(pname);
    if (values.empty()) {
        R::UnknownQuery(op, pname);
        params[0] = T{};
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // if constexpr picks the conversion at compile time. Integers are rounded with lround, so
        // 2.6 becomes 3 instead of 2. Booleans become GL_TRUE for any nonzero value. Floats and
        // doubles are cast directly.
        if constexpr (std::is_same_v<T, GLint>)
            params[i] = static_cast<GLint>(std::lround(values[i]));
        else if constexpr (std::is_same_v<T, GLboolean>)
            params[i] = values[i] != 0 ? GL_TRUE : GL_FALSE;
        else
            params[i] = static_cast<T>(values[i]);
    }
}

// Returns the i-th list name from the caller's array as the given type stores it. The multi-byte
// types combine bytes with the first byte most significant: GL_2_BYTES {0x01, 0x02} gives 1×256+2
// = 258, and GL_3_BYTES {1, 0, 2} gives (256+0)×256+2 = 65538. Any other type gives 0.
double ListId(GLenum type, const GLvoid* lists, GLsizei i)
{
    const auto* b = static_cast<const GLubyte*>(lists);
    switch (type) {
    case GL_BYTE: return static_cast<const GLbyte*>(lists)[i];
    case GL_UNSIGNED_BYTE: return b[i];
    case GL_SHORT: return static_cast<const GLshort*>(lists)[i];
    case GL_UNSIGNED_SHORT: return static_cast<const GLushort*>(lists)[i];
    case GL_INT: return static_cast<const GLint*>(lists)[i];
    case GL_UNSIGNED_INT: return static_cast<const GLuint*>(lists)[i];
    case GL_FLOAT: return static_cast<const GLfloat*>(lists)[i];
    case GL_2_BYTES: return b[2 * i] * 256.0 + b[2 * i + 1];
    case GL_3_BYTES: return (b[3 * i] * 256.0 + b[3 * i + 1]) * 256.0 + b[3 * i + 2];
    case GL_4_BYTES: return ((b[4 * i] * 256.0 + b[4 * i + 1]) * 256.0 + b[4 * i + 2]) * 256.0 + b[4 * i + 3];
    default: return 0;
    }
}

}   // namespace

extern "C" {

// ---- vertices and current attributes ----
void glBegin(GLenum mode) { R::Issue(GlOp::glBegin, {double(mode)}); }
// Calls with no parameters record an empty argument list under their op.
void glEnd(void) { R::Issue(GlOp::glEnd, {}); }
// Float parameters go into the braced list as they are, because float to double is a widening
// conversion.
void glVertex2f(GLfloat x, GLfloat y) { R::Issue(GlOp::glVertex2f, {x, y}); }
// The pointer forms read a fixed number of elements from v. They are recorded under their own op,
// so a test can tell them apart from the scalar forms.
void glVertex2fv(const GLfloat* v) { R::Issue(GlOp::glVertex2fv, {v[0], v[1]}); }
void glVertex2d(GLdouble x, GLdouble y) { R::Issue(GlOp::glVertex2d, {x, y}); }
// Integer and enum parameters are wrapped in double(...) because converting a non-constant integer
// to double inside a braced list is a narrowing conversion, and the compiler rejects it.
void glVertex2i(GLint x, GLint y) { R::Issue(GlOp::glVertex2i, {double(x), double(y)}); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glVertex3f, {x, y, z}); }
void glVertex3fv(const GLfloat* v) { R::Issue(GlOp::glVertex3fv, {v[0], v[1], v[2]}); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glVertex3d, {x, y, z}); }
void glVertex3dv(const GLdouble* v) { R::Issue(GlOp::glVertex3dv, {v[0], v[1], v[2]}); }
void glVertex3i(GLint x, GLint y, GLint z) { R::Issue(GlOp::glVertex3i, {double(x), double(y), double(z)}); }
void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) { R::Issue(GlOp::glVertex4f, {x, y, z, w}); }
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glNormal3f, {x, y, z}); }
void glNormal3fv(const GLfloat* v) { R::Issue(GlOp::glNormal3fv, {v[0], v[1], v[2]}); }
void glNormal3d(GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glNormal3d, {x, y, z}); }
void glNormal3dv(const GLdouble* v) { R::Issue(GlOp::glNormal3dv, {v[0], v[1], v[2]}); }
void glTexCoord1f(GLfloat s) { R::Issue(GlOp::glTexCoord1f, {s}); }
void glTexCoord2f(GLfloat s, GLfloat t) { R::Issue(GlOp::glTexCoord2f, {s, t}); }
void glTexCoord2fv(const GLfloat* v) { R::Issue(GlOp::glTexCoord2fv, {v[0], v[1]}); }
void glTexCoord2d(GLdouble s, GLdouble t) { R::Issue(GlOp::glTexCoord2d, {s, t}); }
void glTexCoord2i(GLint s, GLint t) { R::Issue(GlOp::glTexCoord2i, {double(s), double(t)}); }
void glTexCoord3f(GLfloat s, GLfloat t, GLfloat r) { R::Issue(GlOp::glTexCoord3f, {s, t, r}); }
void glTexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q) { R::Issue(GlOp::glTexCoord4f, {s, t, r, q}); }
void glMultiTexCoord2f(GLenum unit, GLfloat s, GLfloat t) { R::Issue(GlOp::glMultiTexCoord2f, {double(unit), s, t}); }
void glMultiTexCoord2fv(GLenum unit, const GLfloat* v) { R::Issue(GlOp::glMultiTexCoord2fv, {double(unit), v[0], v[1]}); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { R::Issue(GlOp::glColor3f, {r, g, b}); }
void glColor3fv(const GLfloat* v) { R::Issue(GlOp::glColor3fv, {v[0], v[1], v[2]}); }
void glColor3d(GLdouble r, GLdouble g, GLdouble b) { R::Issue(GlOp::glColor3d, {r, g, b}); }
// Byte colours are recorded as their raw values from 0 to 255, not scaled to the range 0 to 1.
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) { R::Issue(GlOp::glColor3ub, {double(r), double(g), double(b)}); }
void glColor3ubv(const GLubyte* v) { R::Issue(GlOp::glColor3ubv, {double(v[0]), double(v[1]), double(v[2])}); }
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { R::Issue(GlOp::glColor4f, {r, g, b, a}); }
void glColor4fv(const GLfloat* v) { R::Issue(GlOp::glColor4fv, {v[0], v[1], v[2], v[3]}); }
void glColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) { R::Issue(GlOp::glColor4d, {r, g, b, a}); }
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    R::Issue(GlOp::glColor4ub, {double(r), double(g), double(b), double(a)});
}
void glColor4ubv(const GLubyte* v)
{
    R::Issue(GlOp::glColor4ubv, {double(v[0]), double(v[1]), double(v[2]), double(v[3])});
}
void glIndexi(GLint c) { R::Issue(GlOp::glIndexi, {double(c)}); }
// The flag is recorded as the number it holds, normally 0 or 1.
void glEdgeFlag(GLboolean flag) { R::Issue(GlOp::glEdgeFlag, {double(flag)}); }
void glMaterialf(GLenum face, GLenum pname, GLfloat v) { R::Issue(GlOp::glMaterialf, {double(face), double(pname), v}); }
void glMateriali(GLenum face, GLenum pname, GLint v)
{
    R::Issue(GlOp::glMateriali, {double(face), double(pname), double(v)});
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* v)
{
    // The number of values taken from v depends on pname: four for GL_DIFFUSE or
    // GL_AMBIENT_AND_DIFFUSE, and one for GL_SHININESS.
    IssueVector(GlOp::glMaterialfv, {double(face), double(pname)}, v, Values(pname));
}
void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) { R::Issue(GlOp::glRectf, {x1, y1, x2, y2}); }
void glRecti(GLint x1, GLint y1, GLint x2, GLint y2)
{
    R::Issue(GlOp::glRecti, {double(x1), double(y1), double(x2), double(y2)});
}

// ---- matrices ----
void glMatrixMode(GLenum mode) { R::Issue(GlOp::glMatrixMode, {double(mode)}); }
// Matrix calls are recorded only; no matrix stack or product is kept here.
void glLoadIdentity(void) { R::Issue(GlOp::glLoadIdentity, {}); }
void glPushMatrix(void) { R::Issue(GlOp::glPushMatrix, {}); }
void glPopMatrix(void) { R::Issue(GlOp::glPopMatrix, {}); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glTranslatef, {x, y, z}); }
void glTranslated(GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glTranslated, {x, y, z}); }
void glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glRotatef, {a, x, y, z}); }
void glRotated(GLdouble a, GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glRotated, {a, x, y, z}); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glScalef, {x, y, z}); }
void glScaled(GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glScaled, {x, y, z}); }
// The matrix forms always read 16 elements and have no head arguments, so the record is the matrix
// alone.
void glMultMatrixf(const GLfloat* m) { IssueVector(GlOp::glMultMatrixf, {}, m, 16); }
void glMultMatrixd(const GLdouble* m) { IssueVector(GlOp::glMultMatrixd, {}, m, 16); }
void glLoadMatrixf(const GLfloat* m) { IssueVector(GlOp::glLoadMatrixf, {}, m, 16); }
void glLoadMatrixd(const GLdouble* m) { IssueVector(GlOp::glLoadMatrixd, {}, m, 16); }
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    R::Issue(GlOp::glOrtho, {l, r, b, t, n, f});
}
void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    R::Issue(GlOp::glFrustum, {l, r, b, t, n, f});
}
// GLU's matrix helpers are recorded as their own ops with their parameters, not turned into the
// matrices they would multiply in.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    R::Issue(GlOp::gluPerspective, {fovy, aspect, zNear, zFar});
}
void gluLookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux, GLdouble uy,
               GLdouble uz)
{
    R::Issue(GlOp::gluLookAt, {ex, ey, ez, cx, cy, cz, ux, uy, uz});
}
void gluPickMatrix(GLdouble x, GLdouble y, GLdouble w, GLdouble h, GLint* viewport)
{
    // The four viewport integers are read from the caller's array and appended after the pick
    // rectangle, giving eight arguments.
    R::Issue(GlOp::gluPickMatrix,
             {x, y, w, h, double(viewport[0]), double(viewport[1]), double(viewport[2]), double(viewport[3])});
}
void gluOrtho2D(GLdouble l, GLdouble r, GLdouble b, GLdouble t) { R::Issue(GlOp::gluOrtho2D, {l, r, b, t}); }

// ---- display lists ----
GLuint glGenLists(GLsizei range)
{
    // The range is recorded first; the base name handed back to the caller comes from the
    // recorder's GenLists.
    R::RecordOnly(GlOp::glGenLists, {double(range)});
    return R::GenLists(range);
}
void glNewList(GLuint list, GLenum mode)
{
    // The list brackets are the only calls here that pass false as RecordOnly's third argument.
    // Each is recorded before the recorder's own NewList or EndList runs.
    R::RecordOnly(GlOp::glNewList, {double(list), double(mode)}, false);
    R::NewList(list, mode);
}
void glEndList(void)
{
    R::RecordOnly(GlOp::glEndList, {}, false);
    R::EndList();
}
void glDeleteLists(GLuint list, GLsizei range)
{
    R::RecordOnly(GlOp::glDeleteLists, {double(list), double(range)});
    // The deleted range is recorded before the recorder's list bookkeeping drops it.
    R::DeleteLists(list, range);
}
GLboolean glIsList(GLuint list)
{
    R::RecordOnly(GlOp::glIsList, {double(list)});
    return R::IsListQuery(list);
}
void glCallList(GLuint list) { R::Issue(GlOp::glCallList, {double(list)}); }
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists)
{
    // The record is n, then type, then each name decoded by ListId. Three GL_UNSIGNED_BYTE names
    // {1, 2, 3} give {3, type, 1, 2, 3}; an n of 0 or less gives just the first two values. The
    // list base is not added to the names here.
    std::vector<double> args{double(n), double(type)};
    for (GLsizei i = 0; i < n; ++i)
        args.push_back(ListId(type, lists, i));
    R::Issue(GlOp::glCallLists, args.data(), static_cast<uint32_t>(args.size()));
}
void glListBase(GLuint base) { R::Issue(GlOp::glListBase, {double(base)}); }

// ---- enables ----
void glEnable(GLenum cap) { R::Issue(GlOp::glEnable, {double(cap)}); }
void glDisable(GLenum cap) { R::Issue(GlOp::glDisable, {double(cap)}); }
GLboolean glIsEnabled(GLenum cap)
{
    R::RecordOnly(GlOp::glIsEnabled, {double(cap)});
    // The recorder's bool is turned into GL_TRUE or GL_FALSE for the caller.
    return R::IsEnabled(cap) ? GL_TRUE : GL_FALSE;
}

// ---- textures ----
void glBindTexture(GLenum target, GLuint texture) { R::Issue(GlOp::glBindTexture, {double(target), double(texture)}); }
void glGenTextures(GLsizei n, GLuint* textures)
{
    // Names are generated before the record is made, so it holds the names actually handed back: n
    // = 2 records {2, name0, name1}.
    R::GenTextures(n, textures);
    std::vector<double> args{double(n)};
    for (GLsizei i = 0; i < n; ++i)
        args.push_back(textures[i]);
    R::RecordOnly(GlOp::glGenTextures, args.data(), static_cast<uint32_t>(args.size()));
}
void glDeleteTextures(GLsizei n, const GLuint* textures)
{
    std::vector<double> args{double(n)};
    for (GLsizei i = 0; i < n; ++i)
        args.push_back(textures[i]);
    // The record is made before the recorder's DeleteTextures runs, and holds the names exactly as
    // the caller passed them.
    R::RecordOnly(GlOp::glDeleteTextures, args.data(), static_cast<uint32_t>(args.size()));
    R::DeleteTextures(n, textures);
}
GLboolean glIsTexture(GLuint texture)
{
    R::RecordOnly(GlOp::glIsTexture, {double(texture)});
    return R::IsTextureQuery(texture);
}
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels)
{
    // The eight scalar parameters make up the record. The pixel pointer is not one of them; it is
    // handed over separately with its width, height, format and type.
    R::IssuePixels(GlOp::glTexImage2D,
                   {double(target), double(level), double(internalFormat), double(width), double(height),
                    double(border), double(format), double(type)},
                   pixels, width, height, format, type);
}
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const GLvoid* pixels)
{
    R::IssuePixels(GlOp::glTexSubImage2D,
                   {double(target), double(level), double(x), double(y), double(width), double(height),
                    double(format), double(type)},
                   pixels, width, height, format, type);
}
void glCopyTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLint x, GLint y, GLsizei width,
                      GLsizei height, GLint border)
{
    // Copies from the framebuffer are recorded only as coordinates and sizes; no pixels are read.
    R::Issue(GlOp::glCopyTexImage2D, {double(target), double(level), double(internalFormat), double(x), double(y),
                                      double(width), double(height), double(border)});
}
void glCopyTexSubImage2D(GLenum target, GLint level, GLint xo, GLint yo, GLint x, GLint y, GLsizei width,
                         GLsizei height)
{
    R::Issue(GlOp::glCopyTexSubImage2D, {double(target), double(level), double(xo), double(yo), double(x), double(y),
                                         double(width), double(height)});
}
void glTexParameteri(GLenum target, GLenum pname, GLint v)
{
    R::Issue(GlOp::glTexParameteri, {double(target), double(pname), double(v)});
}
void glTexParameterf(GLenum target, GLenum pname, GLfloat v)
{
    R::Issue(GlOp::glTexParameterf, {double(target), double(pname), v});
}
void glTexParameterfv(GLenum target, GLenum pname, const GLfloat* v)
{
    // GL_TEXTURE_BORDER_COLOR reads four floats; every other pname reads one.
    IssueVector(GlOp::glTexParameterfv, {double(target), double(pname)}, v,
                Values(pname));
}
void glTexEnvi(GLenum target, GLenum pname, GLint v) { R::Issue(GlOp::glTexEnvi, {double(target), double(pname), double(v)}); }
void glTexEnvf(GLenum target, GLenum pname, GLfloat v) { R::Issue(GlOp::glTexEnvf, {double(target), double(pname), v}); }
void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* v)
{
    // GL_TEXTURE_ENV_COLOR reads four floats; every other pname reads one.
    IssueVector(GlOp::glTexEnvfv, {double(target), double(pname)}, v,
                Values(pname));
}
void glTexGeni(GLenum coord, GLenum pname, GLint v) { R::Issue(GlOp::glTexGeni, {double(coord), double(pname), double(v)}); }
void glTexGenf(GLenum coord, GLenum pname, GLfloat v) { R::Issue(GlOp::glTexGenf, {double(coord), double(pname), v}); }
void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* v)
{
    // GL_OBJECT_PLANE and GL_EYE_PLANE read four floats; modes and other names read one.
    IssueVector(GlOp::glTexGenfv, {double(coord), double(pname)}, v,
                Values(pname));
}
void glActiveTexture(GLenum unit) { R::Issue(GlOp::glActiveTexture, {double(unit)}); }
void glClientActiveTexture(GLenum unit)
{
    // From here to the array pointers, calls are recorded with RecordOnly and also passed to the
    // recorder's client state, which the draw calls below work with.
    R::RecordOnly(GlOp::glClientActiveTexture, {double(unit)});
    R::ClientActiveTexture(unit);
}
// ---- client arrays ----
void glEnableClientState(GLenum array)
{
    R::RecordOnly(GlOp::glEnableClientState, {double(array)});
    R::EnableClientState(array, true);
}
void glDisableClientState(GLenum array)
{
    R::RecordOnly(GlOp::glDisableClientState, {double(array)});
    R::EnableClientState(array, false);
}
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    // Only size, type and stride are recorded; the array address goes solely to ArrayPointer.
    R::RecordOnly(GlOp::glVertexPointer, {double(size), double(type), double(stride)});
    R::ArrayPointer(GL_VERTEX_ARRAY, size, type, stride, pointer);
}
void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer)
{
    R::RecordOnly(GlOp::glNormalPointer, {double(type), double(stride)});
    // Normals always have three components, so the size passed to ArrayPointer is fixed at 3.
    R::ArrayPointer(GL_NORMAL_ARRAY, 3, type, stride, pointer);
}
void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    R::RecordOnly(GlOp::glTexCoordPointer, {double(size), double(type), double(stride)});
    R::ArrayPointer(GL_TEXTURE_COORD_ARRAY, size, type, stride, pointer);
}
void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    R::RecordOnly(GlOp::glColorPointer, {double(size), double(type), double(stride)});
    R::ArrayPointer(GL_COLOR_ARRAY, size, type, stride, pointer);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    // The draw-call count goes up once for each call, before the range is drawn.
    R::CountArrayDrawCall();
    R::DrawArrays(GlOp::glDrawArrays, mode, first, count);
}
void glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei drawcount)
{
    // The count goes up once per multi-draw call however many ranges it holds. With drawcount 3
    // there is one count and three DrawArrays, each tagged glMultiDrawArrays; with drawcount 0
    // there is a count and no ranges.
    R::CountArrayDrawCall();
    for (GLsizei i = 0; i < drawcount; ++i) R::DrawArrays(GlOp::glMultiDrawArrays, mode, first[i], count[i]);
}
void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params)
{
    R::RecordOnly(GlOp::glGetTexLevelParameteriv, {double(target), double(level), double(pname)});
    // params is filled by the recorder's TexLevelParameter, not from any uploaded image here.
    R::TexLevelParameter(target, level, pname, params);
}

// ---- per-fragment and rasterisation state ----
void glBlendFunc(GLenum s, GLenum d) { R::Issue(GlOp::glBlendFunc, {double(s), double(d)}); }
void glDepthMask(GLboolean flag) { R::Issue(GlOp::glDepthMask, {double(flag)}); }
void glDepthFunc(GLenum func) { R::Issue(GlOp::glDepthFunc, {double(func)}); }
void glDepthRange(GLclampd n, GLclampd f) { R::Issue(GlOp::glDepthRange, {n, f}); }
void glAlphaFunc(GLenum func, GLclampf ref) { R::Issue(GlOp::glAlphaFunc, {double(func), ref}); }
void glCullFace(GLenum mode) { R::Issue(GlOp::glCullFace, {double(mode)}); }
void glFrontFace(GLenum mode) { R::Issue(GlOp::glFrontFace, {double(mode)}); }
void glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a)
{
    R::Issue(GlOp::glColorMask, {double(r), double(g), double(b), double(a)});
}
void glPolygonMode(GLenum face, GLenum mode) { R::Issue(GlOp::glPolygonMode, {double(face), double(mode)}); }
void glPolygonOffset(GLfloat factor, GLfloat units) { R::Issue(GlOp::glPolygonOffset, {factor, units}); }
void glLineWidth(GLfloat width) { R::Issue(GlOp::glLineWidth, {width}); }
void glPointSize(GLfloat size) { R::Issue(GlOp::glPointSize, {size}); }
void glShadeModel(GLenum mode) { R::Issue(GlOp::glShadeModel, {double(mode)}); }
void glHint(GLenum target, GLenum mode) { R::Issue(GlOp::glHint, {double(target), double(mode)}); }
// Stencil, scissor and clip calls are recorded only, so no fragments are tested here.
void glScissor(GLint x, GLint y, GLsizei w, GLsizei h) { R::Issue(GlOp::glScissor, {double(x), double(y), double(w), double(h)}); }
// A clip plane always reads four doubles from eq.
void glClipPlane(GLenum plane, const GLdouble* eq) { IssueVector(GlOp::glClipPlane, {double(plane)}, eq, 4); }
void glStencilFunc(GLenum func, GLint ref, GLuint mask)
{
    R::Issue(GlOp::glStencilFunc, {double(func), double(ref), double(mask)});
}
void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass)
{
    R::Issue(GlOp::glStencilOp, {double(fail), double(zfail), double(zpass)});
}
void glStencilMask(GLuint mask) { R::Issue(GlOp::glStencilMask, {double(mask)}); }

// ---- lighting and fog ----
void glLightf(GLenum light, GLenum pname, GLfloat v) { R::Issue(GlOp::glLightf, {double(light), double(pname), v}); }
void glLighti(GLenum light, GLenum pname, GLint v)
{
    R::Issue(GlOp::glLighti, {double(light), double(pname), double(v)});
}
void glLightfv(GLenum light, GLenum pname, const GLfloat* v)
{
    IssueVector(GlOp::glLightfv, {double(light), double(pname)}, v,
                Values(pname));
}
void glLightModelf(GLenum pname, GLfloat v) { R::Issue(GlOp::glLightModelf, {double(pname), v}); }
void glLightModeli(GLenum pname, GLint v) { R::Issue(GlOp::glLightModeli, {double(pname), double(v)}); }
void glLightModelfv(GLenum pname, const GLfloat* v)
{
    // GL_LIGHT_MODEL_AMBIENT reads four floats; every other model pname reads one.
    IssueVector(GlOp::glLightModelfv, {double(pname)}, v, Values(pname));
}
void glColorMaterial(GLenum face, GLenum mode) { R::Issue(GlOp::glColorMaterial, {double(face), double(mode)}); }
void glFogf(GLenum pname, GLfloat v) { R::Issue(GlOp::glFogf, {double(pname), v}); }
void glFogi(GLenum pname, GLint v) { R::Issue(GlOp::glFogi, {double(pname), double(v)}); }
void glFogfv(GLenum pname, const GLfloat* v)
{
    // GL_FOG_COLOR reads four values and fog scalars read one; the integer form below goes through
    // the same template with GLint.
    IssueVector(GlOp::glFogfv, {double(pname)}, v, Values(pname));
}
void glFogiv(GLenum pname, const GLint* v)
{
    IssueVector(GlOp::glFogiv, {double(pname)}, v, Values(pname));
}

// ---- framebuffer ----
void glClear(GLbitfield mask) { R::Issue(GlOp::glClear, {double(mask)}); }
// GLclampf and GLclampd are already floating types, so they need no casts in the braced list.
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { R::Issue(GlOp::glClearColor, {r, g, b, a}); }
void glClearDepth(GLclampd depth) { R::Issue(GlOp::glClearDepth, {depth}); }
void glClearStencil(GLint s) { R::Issue(GlOp::glClearStencil, {double(s)}); }
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    R::Issue(GlOp::glViewport, {double(x), double(y), double(w), double(h)});
}
void glPushAttrib(GLbitfield mask) { R::Issue(GlOp::glPushAttrib, {double(mask)}); }
void glPopAttrib(void) { R::Issue(GlOp::glPopAttrib, {}); }
void glPushClientAttrib(GLbitfield mask)
{
    R::RecordOnly(GlOp::glPushClientAttrib, {double(mask)});
    // The client attribute stack is kept in the recorder, so pushes and pops must pair up there
    // just as they do in GL.
    R::PushClientAttrib();
}
void glPopClientAttrib(void)
{
    R::RecordOnly(GlOp::glPopClientAttrib, {});
    R::PopClientAttrib();
}

// ---- selection ----
void glSelectBuffer(GLsizei size, GLuint*) { R::RecordOnly(GlOp::glSelectBuffer, {double(size)}); }
GLint glRenderMode(GLenum mode)
{
    R::RecordOnly(GlOp::glRenderMode, {double(mode)});
    // The returned value takes the place of the number of hit records that GL gives when selection
    // mode ends.
    return R::RenderMode(mode);
}
void glInitNames(void) { R::Issue(GlOp::glInitNames, {}); }
void glPushName(GLuint name) { R::Issue(GlOp::glPushName, {double(name)}); }
void glPopName(void) { R::Issue(GlOp::glPopName, {}); }
void glLoadName(GLuint name) { R::Issue(GlOp::glLoadName, {double(name)}); }

// ---- queries ----
void glGetIntegerv(GLenum pname, GLint* params) { Answer(GlOp::glGetIntegerv, pname, params); }
void glGetFloatv(GLenum pname, GLfloat* params) { Answer(GlOp::glGetFloatv, pname, params); }
void glGetDoublev(GLenum pname, GLdouble* params) { Answer(GlOp::glGetDoublev, pname, params); }
void glGetBooleanv(GLenum pname, GLboolean* params) { Answer(GlOp::glGetBooleanv, pname, params); }
const GLubyte* glGetString(GLenum name)
{
    R::RecordOnly(GlOp::glGetString, {double(name)});
    // The string pointer comes from the recorder, so what the code under test reads, such as the
    // version, is set by the test.
    return R::String(name);
}
GLenum glGetError(void)
{
    R::RecordOnly(GlOp::glGetError, {});
    // The error comes from TakeError, so a test can plant an error for the code under test to
    // find.
    return R::TakeError();
}
// Finish and flush are recorded only; there is no work to wait for.
void glFinish(void) { R::RecordOnly(GlOp::glFinish, {}); }
void glFlush(void) { R::RecordOnly(GlOp::glFlush, {}); }

// ---- pixels ----
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels)
{
    // The region, format and type are recorded. Then PackedSize bytes of the caller's buffer are
    // zeroed, so the buffer must hold at least that many; a null pointer is skipped.
    R::RecordOnly(GlOp::glReadPixels,
                  {double(x), double(y), double(width), double(height), double(format), double(type)});
    // There is no framebuffer: the read gives black.
    if (pixels)
        std::memset(pixels, 0, R::PackedSize(width, height, format, type));
}
void glPixelStorei(GLenum pname, GLint v)
{
    R::RecordOnly(GlOp::glPixelStorei, {double(pname), double(v)});
    // Pack and unpack settings are recorded and also kept by the recorder's PixelStore.
    R::PixelStore(pname, v);
}
void glPixelStoref(GLenum pname, GLfloat v)
{
    R::RecordOnly(GlOp::glPixelStoref, {double(pname), v});
    R::PixelStore(pname, v);
}
void glPixelTransferf(GLenum pname, GLfloat v) { R::Issue(GlOp::glPixelTransferf, {double(pname), v}); }
void glPixelTransferi(GLenum pname, GLint v) { R::Issue(GlOp::glPixelTransferi, {double(pname), double(v)}); }
void glPixelZoom(GLfloat x, GLfloat y) { R::Issue(GlOp::glPixelZoom, {x, y}); }
void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid*)
{
    // The pixel data is not read; only the size, format and type are recorded.
    R::Issue(GlOp::glDrawPixels, {double(width), double(height), double(format), double(type)});
}
void glBitmap(GLsizei width, GLsizei height, GLfloat xo, GLfloat yo, GLfloat xm, GLfloat ym, const GLubyte*)
{
    // The bitmap bits are ignored; its size, origin and move are the six recorded values.
    R::Issue(GlOp::glBitmap, {double(width), double(height), xo, yo, xm, ym});
}
void glRasterPos2f(GLfloat x, GLfloat y) { R::Issue(GlOp::glRasterPos2f, {x, y}); }
void glRasterPos2i(GLint x, GLint y) { R::Issue(GlOp::glRasterPos2i, {double(x), double(y)}); }
void glRasterPos2d(GLdouble x, GLdouble y) { R::Issue(GlOp::glRasterPos2d, {x, y}); }
void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) { R::Issue(GlOp::glRasterPos3f, {x, y, z}); }
void glRasterPos3d(GLdouble x, GLdouble y, GLdouble z) { R::Issue(GlOp::glRasterPos3d, {x, y, z}); }

// ---- GLU image helpers ----
GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                        GLenum type, const void* data)
{
    // A width or height below 1, such as 0 × 64, is recorded without its data and returns
    // GLU_INVALID_VALUE without reading data. A valid size is issued with its pixels and returns
    // 0, which GLU uses for success.
    if (width < 1 || height < 1) {
        R::RecordOnly(GlOp::gluBuild2DMipmaps, {double(target), double(internalFormat), double(width),
                                                double(height), double(format), double(type)});
        return GLU_INVALID_VALUE;
    }
    R::IssuePixels(GlOp::gluBuild2DMipmaps,
                   {double(target), double(internalFormat), double(width), double(height), double(format),
                    double(type)},
                   data, width, height, format, type);
    return 0;
}

GLint gluScaleImage(GLenum format, GLsizei wIn, GLsizei hIn, GLenum typeIn, const void* dataIn, GLsizei wOut,
                    GLsizei hOut, GLenum typeOut, GLvoid* dataOut)
{
    // The sizes and types are recorded without the data pointers; the result and the contents of
    // dataOut come from the recorder's ScaleImage.
    R::RecordOnly(GlOp::gluScaleImage, {double(format), double(wIn), double(hIn), double(typeIn), double(wOut),
                                        double(hOut), double(typeOut)});
    return R::ScaleImage(format, wIn, hIn, typeIn, dataIn, wOut, hOut, typeOut, dataOut);
}

}   // extern "C"
