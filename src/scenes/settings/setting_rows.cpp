/*
 * Assembles list screens, cards and rows from the widget kit, with shared measures so that icons,
 * captions and values line up from row to row. A list screen supplies the list, Section puts a
 * card into it, and the row functions fill that card. They return references to the widgets they
 * made, through which the callers set limits, keep pointers and subscribe.
 */
#include "scenes/settings/setting_rows.h"

namespace {

constexpr float sectionInset = 22;
constexpr float rowWidth = Theme::contentWidth - 2 * sectionInset;
constexpr float rowHeight = 56;
// The icon's box is 32 wide, which leaves 14 between it and the caption.
constexpr float captionInset = 46;
constexpr float valueWidth = 130;
constexpr Type valueType = Theme::caption.At(19).In(Theme::amber).Right();

}  // namespace

// One name serves three ends: "Settings" names the panel, is the key of its title, and makes the
// back button "SettingsBackButton".
ListScreen BuildListScreen(SceneObject& ui, const std::string& name) {
    UIAnimation& panel = ScreenPanel(ui, name, PanelRole::Popup);
    SceneObject& list =
        ScrollColumn(panel.Object(), "List", Fill({.top = Theme::topBarHeight}), Theme::gap, {.bottom = Theme::gap});
    TitleBar(panel.Object(), name, name + "BackButton", [&panel] { panel.Hide(); });
    return {panel, list};
}

SceneObject& Section(SceneObject& list, std::string name) {
    SceneObject& section =
        Column(list, std::move(name), {.place = Sized(Theme::contentWidth, 0), .padding = {0, 0, 8, 8}});
    // The card is a child of the column that it backs, so it has to float, or it would be stacked
    // as if it were a row.
    Floating(Card(section, "Card", Fill()).Object());
    return section;
}

void AddTitle(SceneObject& row, const RowTitle& title, float roomAtTheRight) {
    Glyph(row, title.icon, Left(0, {32, 40}), 26, Theme::softInk);
    const Place place = Fill({.left = captionInset, .right = roomAtTheRight, .top = 8, .bottom = 8});
    if (title.isKey) {
        LocalizedLabel(row, title.caption, place, Theme::item.Left());
    } else {
        Label(row, "Caption", place, Theme::item.Left(), title.caption);
    }
}

SceneObject& PlainRow(SceneObject& section, std::string name) {
    return Box(section, std::move(name), Sized(rowWidth, rowHeight));
}

Toggle& SwitchRow(SceneObject& section, std::string name, const RowTitle& title, bool isOn) {
    Toggle& toggle = Switch(section, std::move(name), Sized(rowWidth, rowHeight), isOn);
    AddTitle(toggle.Object(), title, 70);
    return toggle;
}

// Measured from the right edge, the arrow spans -6 to 26 and the label of ValueOf 30 to 66, so the
// 70 kept free of the caption clears both.
Button& ActionRow(SceneObject& section, std::string name, const RowTitle& title, Action onClick) {
    Button& button = TapArea(section, std::move(name), Sized(rowWidth, rowHeight), std::move(onClick));
    AddTitle(button.Object(), title, 70);
    Glyph(button.Object(), Icon::ChevronRight, Right(-6, {32, 40}), 26, Theme::faintInk);
    return button;
}

Text& ValueOf(Button& row) {
    return Label(row.Object(), "Value", Right(30, {36, 32}), valueType);
}

SliderRow RangeRow(SceneObject& section, std::string name, const RowTitle& title) {
    // The slider starts at 44, inside the 56 of the heading, so the two overlap by 12. The name is
    // copied here because it is moved into the slider below.
    SceneObject& row = Box(section, name + "Row", Sized(rowWidth, 88));
    SceneObject& heading = Box(row, "Heading", TopBar(rowHeight));
    AddTitle(heading, title, valueWidth + 8);
    return {SliderBar(row, std::move(name), Fill({.left = captionInset - 13, .right = -8, .top = 44})),
            Label(heading, "Value", Right(0, {valueWidth, 32}), valueType)};
}
