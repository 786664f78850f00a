// One card of the song list: an open song, a locked one, or a placeholder.
#pragma once

#include "base/event.h"
#include "data/records/stage.h"
#include "data/records/track.h"
#include "engine/color.h"
#include "engine/scene/scene_object.h"

class Button;
class GradientEffect;
class Image;
class LineRectScript;
class Text;

class StageViewSnap : public Component {
public:
    // An absent row or track, or an index of -1, keeps the card's own. False after a failure.
    bool FillData(StagePtr newStage = {}, TrackPtr newTrack = {}, int newIndex = -1);

    // Makes this the current song, and starts its preview.
    void SetFocus();
    // For the button.
    void Click();
    void CheckStageToPlay();

    // Where the loading card sets out from: the second child of the card's first child. May be absent.
    const SceneObject* Anchor() const;

    // Odd cards carry their texts on the left.
    bool HasTextsOnTheLeft() const { return index % 2 != 0; }

    int index = 0;
    StagePtr stage;
    TrackPtr track;

    Ref<Text> titleTextLeft;
    Ref<Text> statusTextLeft;
    Ref<SceneObject> noteObjLeft;
    Ref<Text> noteTextLeft;
    Ref<Text> titleTextRight;
    Ref<Text> statusTextRight;
    Ref<SceneObject> noteObjRight;
    Ref<Text> noteTextRight;

    Ref<Text> numbText;
    Ref<Text> isLockedIcon;
    Ref<Image> imageRank;
    Ref<Image> imageBackground;
    Ref<Image> imageGradient;
    Ref<GradientEffect> imageUIGradient;
    Ref<Image> imageInSide;
    Ref<SceneObject> imageGroup;
    Ref<SceneObject> scaleOnBeat;
    Ref<LineRectScript> line;
    Ref<Button> button;

    // After every rendering, for the parts of the card that only its scene knows.
    Event<> onRendered;

private:
    void ShowSide();
    void ShowOpenSong();
    void ShowLockedSong();
    void ShowPlaceholder();
    void ShowDisc(bool isOpen, Color color, bool isVisible);
    void ShowBadge(const std::string& lockGlyph, bool isOpen);
    void ShowTexts(const std::string& title, const std::string& status);
    std::string SongTitle() const;

    void BecomeCurrent();
    void ActAsPlaceholder();
};
