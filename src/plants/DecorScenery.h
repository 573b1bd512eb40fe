#pragma once
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include "plants/Namespace.h"

namespace pelagora::plants {

struct SceneryPieceTables;

// 45 capped tubes, rocks, arranged and tinted per background scene, one list
// per arrangement (plant kind 16).
class CDecorScenery {
public:
    virtual ~CDecorScenery() = default;

    void BuildLists();
    void Draw(int scene);
    GLuint BuildPieceList1();
    GLuint BuildPieceList2();
    GLuint BuildPieceList3();
    GLuint BuildPieceList4();
    void DrawPiece(int piece);

    // The piece tables' sizes: room for 46 pieces of 146 points, 146 normals
    // and 100 texture coordinates shared by all pieces.
    static constexpr int kPieceStride = 146;
    static constexpr int kVertexRoom = 46 * kPieceStride;
    static constexpr int kNormalRoom = 146;
    static constexpr int kTexCoordRoom = 100;
    static constexpr int kPieceCorners = 7 * 38 + 2 * 18;

    // One vertex a piece sends: its local number (1 to 144) and the normal
    // and texture-coordinate entries it takes.
    struct Corner {
        int16_t local, normal, texCoord;
    };
    // The vertices of a piece in the order sent: seven side strips of 38,
    // then the two caps of 18.
    static const std::array<Corner, kPieceCorners>& PieceCorners();
    // The rocks' vertex, normal and texture-coordinate tables, made once.
    static const SceneryPieceTables& PieceTables();

    int m_nVertexScale = 200;
    GLuint m_lists[4] = {};
};

}  // namespace pelagora::plants
