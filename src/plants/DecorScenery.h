#pragma once
#include <GL/gl.h>

// 45 capped tubes arranged and tinted per background scene, one list per
// arrangement (plant kind 16). Its tables carry no data, so it shows nothing.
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

    int m_nVertexScale = 200;
    GLuint m_lists[4] = {};
};
