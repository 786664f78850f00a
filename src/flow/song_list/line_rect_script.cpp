#include "flow/song_list/line_rect_script.h"

// Measured in the parent's units, so that the line still meets both points on a card that the list has shrunk.
void LineRectScript::OnAfterUpdate() {
    SceneObject& line = Object();
    if (!pointFrom || !pointTo || !line.Parent()) return line.SetSize({0, 0});

    const Affine toParent = line.Parent()->WorldMatrix().Inverse();
    const Vec2 from = toParent.Point(pointFrom->Position());
    const Vec2 to = toParent.Point(pointTo->Position());
    length = glm::distance(from, to);
    line.SetLocalPosition((from + to) * 0.5f);
    line.SetLocalRotation(AngleOf(to - from));
    line.SetSize({length, width});
}
