// One frame as coloured, textured triangles in window pixels (origin top left, y down), ready for the renderer.
#pragma once

#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/picture.h"

// An additive colour brightens what lies behind it instead of covering it.
enum class Blending { Normal, Additive };

Pixel ToPixel(Color color, float alpha = 1, Blending blending = Blending::Normal);

struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

// Consecutive triangles that share a texture and a clip rectangle.
struct Batch {
    Texture texture;
    Rect clip;
    int firstVertex = 0;
    int firstIndex = 0;
    int vertexCount = 0;
    int indexCount = 0;
};

class DrawList {
public:
    // A still is one picture rather than a frame of the running game. It waits for sprites that are being decoded and
    // draws every text at its exact size, where a frame would catch up a moment later.
    enum class Purpose { Frame, Still };

    explicit DrawList(Purpose purpose = Purpose::Frame) : purpose(purpose) {}

    // Empties the list but keeps its memory.
    void Reset(Rect viewport, Color background);

    // Call before adding the vertices of a mesh. No texture gives plain colours.
    void Begin(const Texture& texture = nullptr);
    // Returns the number by which triangles name this vertex; consecutive vertices have consecutive numbers.
    int AddVertex(Vec2 position, Pixel color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    // Joins rows × columns vertices, added row by row from `first` on.
    void AddGrid(int first, int columns, int rows);

    Rect Clip() const { return clip; }
    void SetClip(Rect pixels) { clip = pixels; }

    // Setting and painting text is slow, so a frame takes on only so many characters and leaves the rest to the next.
    // True when these may be done now.
    bool AdmitTextWork(std::size_t characters);

    bool IsStill() const { return purpose == Purpose::Still; }
    Rect Viewport() const { return viewport; }
    Color Background() const { return background; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }
    // Counted from their batch's first vertex.
    std::span<const int> Indices() const { return indices; }

private:
    Purpose purpose;
    Rect viewport;
    Rect clip;
    Color background;
    std::size_t textWork = 0;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
