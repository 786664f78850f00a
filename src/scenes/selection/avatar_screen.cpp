// The avatar screen: a grid of cards over the button that plays, or that opens the selected avatar for videos.
#include "scenes/kit/behaviours.h"
#include "scenes/play/avatars.h"
#include "scenes/selection/selection_parts.h"
#include "scenes/selection/selection_screens.h"

namespace {

constexpr Vec2 cardSize{150, 166};
constexpr Vec2 buttonSize{390, 72};
constexpr float pictureSize = 76;

// Makes one card and ties its CharacterView to the toggle. The view gets the avatar's data and
// references to the parts it has to change later, such as the lock and the price.
CharacterView& AvatarCard(SceneObject& grid, const Avatar& avatar) {
    Toggle& toggle = CardToggle(grid, "Avatar " + avatar.id);
    SceneObject& card = toggle.Object();
    auto& view = card.Add<CharacterView>();
    view.data->id = avatar.id;
    view.data->costUnlock = avatar.videosToUnlock;
    view.player = avatar.character;
    view.playerTrail = avatar.trail;
    view.characterToggle = toggle;
    // The new state is ignored, so OnSelect runs when the card is turned off as well as when it is
    // turned on.
    toggle.onValueChanged.Subscribe(view, [&view](bool) { view.OnSelect(); });

    Card(card, "Background", Fill());
    SceneObject& selection = Box(card, "Selection");
    Glow(selection, Center({0, 6}, Vec2(cardSize.x)), Theme::coral.WithAlpha(0.45f));
    WithAccent(Card(selection, "Outline", Fill())).borderWidth = 4;
    // The glow and the outline share one box, so the toggle shows and hides them together.
    toggle.checkmark = selection;

    SceneObject& holder = Box(card, "Holder", Center({0, 8}, Vec2(pictureSize)));
    // The hop scales the holder only, so the picture moves while the lock, the price and the
    // outline stay still.
    view.anim = HopOnTrigger(holder, "Pressed", 0.08f);
    view.mainImage = Illustration(holder, "Picture", Fill(), Sprite::Load(avatar.picture));
    view.notice = Glyph(card, Icon::Lock, TopRight({26, 26}, Vec2(28)), 22, Theme::softInk);

    const Place price = Bottom(26, {112, 28});
    view.infoGroup = Disc(card, "PriceBacking", price, Theme::shade).Object();
    // Uses the same place as its backing, which keeps the price centred on it. The label is a
    // sibling of the backing, not its child, so hiding infoGroup doesn't hide the text.
    view.description = WithStarIcon(Label(card, "Price", price, Theme::caption.At(16).In(Theme::amber)));
    return view;
}

void BuildButtons(CharacterListView& list, SceneObject& footer) {
    const auto suggest = [&list] { list.SuggestChar(); };
    // The row has no size of its own and is centred, so its buttons stay in the middle when one of
    // them comes or goes.
    SceneObject& row = Row(footer, "Buttons", {.place = Center({0, 4}, {0, 0}), .spacing = 12});
    Button& suggestion = RoundButton(row, "SuggestAvatarButton", Sized(buttonSize.y), Icon::Sparkles, suggest);
    ShowWhile(suggestion.Object(), [&list] { return list.CanSuggest(); });

    const Place place = Sized(buttonSize.x, buttonSize.y);
    Button& play = PillButton(
        row, "AvatarPlayButton", place, "LetsPlay", [&list] { list.Play(); }, Emphasis::Accent);
    // Has the same size as the play button, so the list can swap one for the other through
    // playGroup and infoGroup. Its caption starts empty and is reached through infoVideo.
    Button& video = PillButton(
        row, "AvatarVideoButton", place, "", [&list] { list.ShowAdsToUnlockCharacter(1); }, Emphasis::Accent);
    list.playGroup = play.Object();
    list.infoGroup = video.Object();
    list.infoVideo = CaptionOf(video);
}

}  // namespace

CharacterListView& BuildAvatarScreen(SceneObject& layer) {
    // Three columns of 150 with two gaps of 12 make a grid 474 wide. The count of 3 is used again
    // below, where the last row is checked, and the two must agree.
    const SelectionScreen screen = BuildSelectionScreen(layer, "Avatar", 3, cardSize);
    auto& list = screen.panel.Object().Add<CharacterListView>();
    list.anim = screen.panel;
    screen.back.onClick.Subscribe(list, [&list] { list.Hide(); });
    BuildButtons(list, screen.footer);

    // The random card goes in front of the real avatars and counts towards the rows. With seven
    // avatars there are eight cards, and as 8 % 3 is 2, the coming soon card follows as the ninth.
    // With eight avatars, 9 % 3 is 0 and none is added.
    std::vector<Avatar> cards = Avatars();
    cards.insert(cards.begin(), {.id = CharacterView::randomId, .picture = randomAvatarPicture});
    // It fills the gap in the last row.
    if (cards.size() % 3 != 0) cards.push_back({.id = CharacterView::comingSoonId, .picture = comingSoonPicture});
    // The list keeps the views in the order in which they are shown, the random card first.
    for (const Avatar& avatar : cards) list.characterViewList.emplace_back(AvatarCard(screen.grid, avatar));
    return list;
}
