// A scrolling list of copies of a detail view, which fade out towards its ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

class GridLayoutGroup;
class HorizontalLayoutGroup;
class LayoutGroup;
class ScrollRect;
class Text;
class VerticalLayoutGroup;

class UIListView : public Component {
public:
    enum class ScrollPosision { Left, Right, Center, Top, Bottom };

    // A new copy at the end of the list, or none when the check refuses it.
    SceneObject* GetDetailView(const std::function<bool()>& isValidItem = {});

    template <class T>
    static T* GetUIView(const SceneObject* obj) {
        return obj ? obj->Get<T>() : nullptr;
    }

    void ClearList();
    // Its entry stays, and reads as absent.
    void Remove(SceneObject* ojb);
    void FillTitle(const std::string& size, const std::string& heading, const std::string& subtitle);

    void ScrollTo(ScrollPosision position);
    void ScrollVerticalToTop() { ScrollTo(ScrollPosision::Top); }
    void ScrollVerticalToBottom() { ScrollTo(ScrollPosision::Bottom); }
    void ScrollVerticalToLeft() { ScrollTo(ScrollPosision::Left); }
    void ScrollVerticalToRight() { ScrollTo(ScrollPosision::Right); }

    Ref<Text> title;
    int sizeTitle = 36;
    Ref<ScrollRect> scrollRect;
    // The copies go under the first of these three that is set.
    Ref<GridLayoutGroup> content;
    Ref<VerticalLayoutGroup> verticalContent;
    Ref<HorizontalLayoutGroup> horizontalContent;
    Template detailView;
    // Off, one copy that is not listed shows from the start.
    bool hideDetailViewAtStart = true;
    bool autoFade = true;
    bool autoFixCenter = true;
    int itemPerScreen = 4;
    // In pixels.
    float distanceToFadeMin = 50;
    float distanceToFadeMax = 50;
    Vec2 itemSize{};
    // The pixels along the screen between which an item is opaque.
    float posMin = 0;
    float posMax = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    std::string titleFormat = "<size={0}>{1}</size>\n<color=#ffffff99>{2}</color>";
    std::vector<Ref<SceneObject>> objectList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedStep() override;

private:
    LayoutGroup* Layout() const;
    void FadeItems();
};
