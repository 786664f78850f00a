/*
 * Lists the faults of the texts now on the canvases, one line per fault. ShownTexts reduces the
 * objects to the texts that can be seen and measures their letters; FindTextFaults then checks
 * each of these alone and against those drawn later. The position in the object list serves as the
 * drawing order throughout, so the list must stay unchanged during a call. Objects are only
 * borrowed, and an empty result means that no fault was found.
 */
#include "support/text_faults.h"

#include <algorithm>
#include <span>

#include "engine/controls/handler_search.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/text.h"
#include "support/screen_contents.h"

namespace {

// In units.
constexpr float tolerance = 1;
// The blank above and below the letters, as a share of the size.
constexpr float blankShare = 0.17f;
// Two limits, because a faint text can already be read while a cover must hide what is below it.
constexpr float faintestText = 0.05f;
constexpr float faintestCover = 0.45f;

struct ShownText {
    Text* text;
    // Its place in the order of drawing.
    std::size_t order;
    Rect whole;
    Rect visible;
};

// A graphic of alpha 0.5 under a group of 0.08 comes to 0.04 and so counts as unseen.
float Opacity(const Graphic& graphic) {
    return graphic.color.a * HitTest::InheritedAlpha(graphic.Object());
}

bool HasArea(Rect area) {
    // Both sides must exceed the tolerance, so texts that merely touch or share a thin strip do
    // not count as overlapping.
    return area.size.x > tolerance && area.size.y > tolerance;
}

Rect LettersOnCanvas(Text& text) {
    const Rect box = text.Object().LocalRect();
    const Vec2 size = text.Layout().Size();
    // The vertical share is turned round because y grows upwards. In a box 100 high with a text 60
    // high, a share of 0 before the text becomes 1 and lifts it by the free 40.
    const Vec2 share(ShareBefore(text.style.align), 1 - ShareBefore(text.style.verticalAlign));
    const Vec2 blank(0, text.Layout().FittedSize() * blankShare);
    // The blank comes off at both ends, hence twice in the height. At a fitted size of 40 that is
    // 6.8 below and 6.8 above.
    return HitTest::BoundsOnCanvas(text.Object(), {box.min + (box.size - size) * share + blank, size - 2.0f * blank});
}

std::vector<ShownText> ShownTexts(std::span<SceneObject* const> objects) {
    std::vector<ShownText> shown;
    for (std::size_t order = 0; order < objects.size(); ++order) {
        auto* text = FindRunning<Text>(*objects[order]);
        if (text == nullptr || text->text.empty() || Opacity(*text) < faintestText) continue;
        const Rect whole = LettersOnCanvas(*text);
        const Rect visible = whole.Intersection(HitTest::WindowOnto(text->Object()));
        // `order` is the index among all objects, not among the shown texts; Overlap cuts its
        // range out of `objects` with it.
        if (HasArea(visible)) shown.push_back({text, order, whole, visible});
    }
    return shown;
}

// What scrolls is meant to pass its edges.
bool IsCutOff(const ShownText& shown) {
    const auto* scroll = shown.text->Object().GetInParents<ScrollRect>();
    if (shown.text->Object().GetInParents<InputField>()) return false;
    const Vec2 lost = shown.whole.size - shown.visible.size;
    const bool scrollsSideways = scroll && scroll->horizontal;
    // Losing width is excused by a horizontal ScrollRect, losing height by a ScrollRect of either
    // kind.
    return (lost.x > tolerance && !scrollsSideways) || (lost.y > tolerance && !scroll);
}

bool CoversPoint(const SceneObject& object, Vec2 point) {
    const auto* image = FindRunning<Image>(object);
    // A glow or a mere frame lets the text below show through, so neither counts as a cover.
    return image && !image->glow && image->borderWidth == 0 && Opacity(*image) >= faintestCover &&
           HitTest::BoundsOnCanvas(object, object.LocalRect())
               .Intersection(HitTest::WindowOnto(object))
               .Contains(point);
}

bool Overlap(const ShownText& back, const ShownText& front, std::span<SceneObject* const> objects) {
    const Rect common = back.visible.Intersection(front.visible);
    if (!HasArea(common)) return false;
    // Looks from the back text's own object up to, but not including, the front text's. One cover
    // over the centre of the common area is enough to clear the pair. `front` must come later in
    // the order, or the unsigned difference would wrap.
    return std::ranges::none_of(objects.subspan(back.order, front.order - back.order),
                                [&](const SceneObject* between) { return CoversPoint(*between, common.Center()); });
}

std::string Describe(const ShownText& shown) {
    return PathOf(shown.text->Object()) + " \"" + shown.text->text + "\"";
}

}  // namespace

std::vector<std::string> FindTextFaults() {
    const std::vector<SceneObject*> objects = ObjectsOnCanvases();
    const std::vector<ShownText> texts = ShownTexts(objects);
    std::vector<std::string> faults;
    for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
        if (shown->text->Layout().Overflows()) faults.push_back(Describe(*shown) + " overflows its box");
        if (IsCutOff(*shown)) faults.push_back(Describe(*shown) + " is cut off");
        if (shown->text->Layout().MissingGlyphs() > 0) faults.push_back(Describe(*shown) + " has a missing glyph");
        // Starting after `shown` reports a pair once and gives Overlap its texts in drawing order.
        for (auto front = shown + 1; front != texts.end(); ++front) {
            if (Overlap(*shown, *front, objects)) faults.push_back(Describe(*shown) + " overlaps " + Describe(*front));
        }
    }
    return faults;
}
