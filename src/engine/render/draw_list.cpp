/*
 * Collects triangles in batches that share a texture and a clip rectangle. Begin has to come
 * before any vertex or triangle, since these go to the last batch.
 */
#include "engine/render/draw_list.h"

namespace {

// A NaN gives 0. Counting in halves rounds without a call into the library, which every vertex would pay four times.
std::uint8_t ToByte(float share) {
    // For 0.5 the count is 255 halves, and (255 + 1) / 2 rounds it to 128.
    return share > 0 ? (static_cast<int>(Clamp01(share) * (2 * 255)) + 1) / 2 : 0;
}

}  // namespace

Pixel ToPixel(Color color, float alpha, Blending blending) {
    const float coverage = Clamp01(color.a) * alpha;
    // The colour is already multiplied by its coverage. In the usual blending for such colours, an
    // alpha of 0 adds the colour without dimming what lies beneath.
    return {ToByte(color.r * coverage), ToByte(color.g * coverage), ToByte(color.b * coverage),
            ToByte(blending == Blending::Additive ? 0 : coverage)};
}

void DrawList::Reset(Rect newViewport, Color newBackground) {
    viewport = clip = newViewport;
    background = newBackground;
    textWork = 0;
    batches.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::AdmitTextWork(std::size_t characters) {
    // About two milliseconds.
    constexpr std::size_t workInAFrame = 400;
    constexpr std::size_t overheadOfAText = 8;
    // Tested before adding, so a text is admitted whole: at 390, one of 50 characters still passes
    // and brings the sum to 448, and the next is refused unless IsStill() holds.
    if (textWork >= workInAFrame && !IsStill()) return false;
    textWork += characters + overheadOfAText;
    return true;
}

void DrawList::Begin(const Texture& texture) {
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) return;
    batches.push_back({texture, clip, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
}

int DrawList::AddVertex(Vec2 position, Pixel color, Vec2 uv) {
    // Field by field: a vertex put together on the stack and then copied stalls the processor.
    Vertex& vertex = vertices.emplace_back();
    vertex.position = position;
    vertex.color = color;
    vertex.uv = uv;
    // Numbers count from the start of the batch, not of the whole list, so they mustn't be used
    // after Begin has opened another batch.
    return batches.back().vertexCount++;
}

void DrawList::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

// The corners must follow each other around the outline, as the quad is split along a to c.
void DrawList::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void DrawList::AddGrid(int first, int columns, int rows) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // Vertices lie row by row. With `first` 10 and 3 columns, row 0 and column 1 give the
            // quad 11, 12, 15, 14. Fewer than two rows or columns add nothing.
            const int corner = first + row * columns + column;
            AddQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}
