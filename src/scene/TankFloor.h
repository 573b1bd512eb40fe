#pragma once
#include <GL/gl.h>

#include "geometry/FloorGrid.h"
#include "scene/ScenePicture.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

// The floor's textures, in the order of CTankFloor::kPictures.
struct FloorTextures {
    GLuint water = 0;
    GLuint rays = 0;
    GLuint lightSpots = 0;
};

// The floor of the tank: the height grid shaped for the background scene and
// one display list that draws it as tinted quad strips.
class CTankFloor {
public:
    CTankFloor() = default;
    virtual ~CTankFloor() = default;
    CTankFloor(const CTankFloor&) = delete;
    CTankFloor& operator=(const CTankFloor&) = delete;

    // The pictures the floor is drawn with, in the order they are made.
    static constexpr ScenePicture kPictures[3] = {{165, "Water"}, {164, "GuangXian"}, {262, "guangban0"}};

    // Takes the textures made just before it; without them each is a bare name.
    void Setup(int rows, int columns, int amplitude);
    void Setup(int rows, int columns, int amplitude, const FloorTextures& textures);
    // Reshapes the grid and rebuilds the list only when the scene changes.
    void ShapeForScene(int scene);
    void Draw();
    void BuildList();
    void DrawGrid();

    int Rows() const { return m_nRows; }
    int Columns() const { return m_nCols; }
    int Scene() const { return m_nScene; }
    GLuint List() const { return m_nList; }
    GLuint WaterTexture() const { return m_texWater; }
    GLuint RaysTexture() const { return m_texRays; }
    GLuint LightSpotsTexture() const { return m_texLightSpots; }

    // Height of point (i, j) for a scene 0..3 (-1: the start shape) with the given grid.
    static float Height(int scene, int i, int j, int columns, float a);

private:
    void Fill(int scene);

    int m_nRows = 1;
    int m_nCols = 1;
    int m_nAmplitude = 1;
    GLuint m_texGrid = 0;
    GLuint m_texLightSpots = 0;
    GLuint m_texWater = 0;
    GLuint m_texRays = 0;
    GLuint m_nList = 0;
    int m_nScene = 0;
};

}  // namespace pelagora::scene
