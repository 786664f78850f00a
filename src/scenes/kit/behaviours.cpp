/*
 * Two small components run a stored action, one after each frame's updates and one on enabling,
 * and the functions here build on them. ShowWhile() and Headline() poll every frame, while
 * Appear() restarts its tweens on each activation. The actions hold plain references, so the
 * objects they name must live as long as the object that carries the action.
 */
#include "scenes/kit/behaviours.h"

#include <optional>

#include "base/text.h"
#include "engine/render/canvas.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace {

class FrameAction : public Component {
public:
    explicit FrameAction(Action action) : action(std::move(action)) {}

private:
    void OnAfterUpdate() override { action(); }

    Action action;
};

class EnableAction : public Component {
public:
    explicit EnableAction(Action action) : action(std::move(action)) {}

private:
    void OnEnable() override { action(); }

    Action action;
};

struct HeadlineParts {
    std::string heading;
    std::string body;
};

// Invisible padding is left out, and what the body sets in a heading's size becomes bold instead.
HeadlineParts SplitHeadline(const std::string& source) {
    constexpr float headingSize = 40;
    const RichText rich = RichText::Parse(source);
    HeadlineParts parts;
    bool isInBody = false;
    for (const TextSpan& span : rich.spans) {
        // The lowest byte of the colour is its alpha: a span in #FFFFFF00 is dropped, words and
        // line breaks included.
        if (span.look.color && (*span.look.color & 0xFF) == 0) continue;
        std::string words = rich.text.substr(span.begin, span.end - span.begin);
        if (!isInBody) {
            // Without a break, `lineEnd` is npos, so the heading takes the whole span and the
            // erase empties `words`. With "Well done\nNew record" the heading gets "Well done" and
            // the body "\nNew record", whose leading break ShowText() trims.
            const std::size_t lineEnd = words.find('\n');
            isInBody = lineEnd != std::string::npos;
            parts.heading += words.substr(0, lineEnd);
            words.erase(0, lineEnd);
        }
        // An emptied span must not be wrapped: the bare tags would count as text and keep an empty
        // body label active.
        const bool standsOut = !words.empty() && span.look.size >= headingSize;
        parts.body += standsOut ? "<b><color=#FFFFFF>" + words + "</color></b>" : words;
    }
    return parts;
}

void ShowText(Text& label, const std::string& text) {
    label.text = Trim(text);
    label.Object().SetActive(!label.text.empty());
}

}  // namespace

void EveryFrame(SceneObject& object, Action action) {
    object.Add<FrameAction>(std::move(action));
}

void WhenEnabled(SceneObject& object, Action action) {
    object.Add<EnableAction>(std::move(action));
}

void ShowWhile(SceneObject& object, std::function<bool()> condition) {
    object.SetActive(false);
    // The check runs on the parent, because an inactive object gets no frame updates and could
    // never switch itself on again.
    EveryFrame(*object.Parent(), [&object, condition = std::move(condition)] { object.SetActive(condition()); });
}

void Appear(SceneObject& object, float fromScale) {
    WhenEnabled(object, [&object, &group = object.GetOrAdd<CanvasGroup>(), fromScale] {
        // Both tweens have `group` as their target, so this stops a fade and a growth still
        // running from the last activation, before their end values can clash with the new start.
        Tweens::Kill(group);
        group.alpha = 0;
        // A control takes no click until it can be seen: one that fades in where another has just been pressed
        // would take that press's second tap.
        group.interactable = false;
        Tweens::Fade(group, 1, Theme::showSeconds).Unscaled().OnComplete([&group] { group.interactable = true; });
        if (fromScale == 1) return;
        object.SetLocalScale(fromScale);
        Tweens::Scale(object, 1, Theme::showSeconds).With(Ease::OutBack).Unscaled().Target(group);
    });
}

Text& Headline(SceneObject& holder, Text& heading, Text& body) {
    auto& source = holder.Add<Text>();
    source.SetEnabled(false);
    // SplitHeadline() has already taken the markup out of the heading, so what is left is shown as
    // it stands.
    heading.style.richText = false;
    EveryFrame(holder, [&source, &heading, &body, shown = std::optional<std::string>()]() mutable {
        // `shown` starts without a value, so the first frame splits even an empty text and hides
        // both labels. After that, the parsing is done only when the text changes.
        if (shown == source.text) return;
        shown = source.text;
        const HeadlineParts parts = SplitHeadline(source.text);
        ShowText(heading, parts.heading);
        ShowText(body, parts.body);
    });
    return source;
}
