/*
 * Builds a group of buttons of which one is selected, and a popup that uses such a group as its
 * tabs. RadioGroup makes its buttons in onCreate from a map of parameters, lays them out in key
 * order and then selects the initial one. Each change, by touch or by code, passes through
 * setSelectedIndex, which switches the shade, the draw order and the page and then calls one
 * handler. TabView fills in defaults for its group and makes room for it above the popup's
 * content.
 */
#include "app/views/legacy/radio_group.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_panel.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/text.h"

namespace reef::legacy {
namespace {

constexpr float MASK_THRESHOLD = 0.5f;
constexpr int SELECTED_Z = 1;
constexpr int TABS_Z = 1;

/// The picture from the store of its kind only: a name that the other store holds is missing here.
SpriteFramePtr pictureOfKind(std::string_view name, std::optional<TextureResType> kind) {
    if (name.empty()) return nullptr;
    // A missing kind counts as LOCAL and loads the picture by name; the other kind finds only
    // frames that are already loaded.
    if (kind.value_or(TextureResType::LOCAL) == TextureResType::LOCAL) return frameOf(textures().load(name));
    SpriteFramePtr frame = spriteFrames().find(name);
    if (!frame) warn("there is no loaded sprite frame {}", name);
    return frame;
}

}  // namespace

RadioButton::RadioButton(RadioButtonParams params) : data(std::move(params)) {}

void RadioButton::onCreate() {
    // The look comes first because the size of the button, which places the stencil and sizes the
    // shade, depends on its picture.
    buildLook();
    if (!data.name.empty()) setName(data.name);
    // The stencil is the button's own picture, so the shade follows its outline instead of filling
    // the rectangle.
    auto stencil = create<Sprite>(pictureOfKind(data.image, data.textureReType));
    stencil->setPosition(size().center());
    auto& mask = addChild(create<StencilClip>(stencil));
    mask.setAlphaThreshold(MASK_THRESHOLD);
    mask.add<ColorPanel>(Color{0, 0, 0, MASK_ALPHA}, size());
    pnlMask_ = &mask;
    // Must come after pnlMask_ is set, since setSelected uses it without a check.
    setSelected(data.selected);
}

void RadioButton::buildLook() {
    // The look finds a name in either store: it is given the name only once the store of its kind has it.
    const std::string_view image = pictureOfKind(data.image, data.textureReType) ? data.image : std::string_view{};
    setImages(image, image);
    if (data.text.empty()) return;
    setCaption(data.text);
    Text& title = caption();
    // Works on a copy of the current style, so whatever else the style holds is kept.
    TextStyle style = title.style();
    style.font = data.font;
    style.size = data.fontSize;
    style.color = data.fontColor;
    title.setStyle(std::move(style));
}

void RadioButton::setSelected(bool selected) {
    selected_ = selected;
    pnlMask_->setVisible(!selected);
}

RadioGroup::RadioGroup(RadioGroupParams params) : params_(std::move(params)), selectedIndex_(params_.selectedIndex) {}

void RadioGroup::onCreate() {
    // Checked before any button is made; an empty group fails here too, as it contains no index at
    // all.
    if (!params_.buttons.contains(params_.selectedIndex)) {
        fail("a radio group of {} buttons cannot select [{}]", params_.buttons.size(), params_.selectedIndex);
    }
    for (auto& [key, entry] : params_.buttons) {
        // The group's values fill only what an entry leaves open, so an entry's own picture and
        // kind win.
        if (entry.image.empty()) entry.image = params_.buttonImage;
        if (!entry.textureReType) entry.textureReType = params_.textureReType.value_or(TextureResType::LOCAL);
        Ref<RadioButton> made = params_.buttonClass ? params_.buttonClass(entry) : create<RadioButton>(entry);
        // Set here for both ways of making a button, so one from a custom buttonClass also carries
        // its key and the completed parameters.
        made->index = key;
        made->data = entry;
        made->onTouch([this, button = made.get()](const TouchEvent& event) { touchButton(*button, event); });
        btns_[key] = &addChild(std::move(made), 0);
    }
    layOutButtons();
    // No button is selected yet, so this goes through fully and calls the handler during creation.
    // Since selectedIndex_ already holds the same index, the handler gets equal new and old
    // values.
    setSelectedIndex(params_.selectedIndex);
}

void RadioGroup::layOutButtons() {
    const bool row = params_.direction == RadioGroupParams::DIRECTION_HORIZONTAL;
    const float space = params_.space;
    float along = 0;
    float across = 0;
    for (const auto& [key, button] : btns_) {
        const Size size = button->size();
        // The space is added after the last button as well: two buttons 100 wide with a space of
        // 10 give a row of 220, with centres at 50 and 160.
        along += (row ? size.width : size.height) + space;
        across = std::max(across, row ? size.height : size.width);
    }
    const Size whole = row ? Size{along, across} : Size{across, along};
    float passed = 0;
    for (const auto& [key, button] : btns_) {
        const Size size = button->size();
        button->setAnchor(anchor::CENTER);
        if (row) {
            button->setPosition(passed + size.width / 2, (size.height - whole.height) / 2);
            passed += size.width + space;
        } else {
            // A column fills from the top down: two buttons 40 high with a space of 10 make 100,
            // with centres at 80 and 30.
            button->setPosition(size.width / 2, whole.height - passed - size.height / 2);
            passed += size.height + space;
        }
    }
    setAnchor(anchor::BOTTOM_LEFT);
    Widget::setSize(whole);
}

void RadioGroup::setPages(const std::map<int, Node*>& pages) {
    for (const auto& [key, page] : pages) {
        const auto button = btns_.find(key);
        // Keys without a button are skipped, so pages handed over before onCreate has made the
        // buttons are all ignored.
        if (button == btns_.end()) continue;
        button->second->setPage(page);
        page->setVisible(button->second == selectedButton_);
    }
}

void RadioGroup::setSelectedIndex(int index) {
    const auto target = btns_.find(index);
    if (target == btns_.end()) fail("index in invalid: [{}]", index);
    RadioButton& button = *target->second;
    // Selecting the current button again changes nothing and calls no handler.
    if (&button == selectedButton_) return;
    if (RadioButton* previous = selectedButton_) {
        previous->setLocalZOrder(0);
        previous->setSelected(false);
        if (previous->getPage() != nullptr) previous->getPage()->setVisible(false);
    }
    selectedButton_ = &button;
    button.setLocalZOrder(SELECTED_Z);
    button.setSelected(true);
    if (button.getPage() != nullptr) button.getPage()->setVisible(true);
    // The new index is stored before a handler runs, so a handler that reads or changes the
    // selection works on the finished state.
    const int oldIndex = std::exchange(selectedIndex_, button.index);
    // A button's own handler replaces that of the group; the two are not both called.
    if (const SelectHandler& own = button.data.handler) return own(selectedIndex_, oldIndex);
    if (params_.handler) params_.handler(selectedIndex_, oldIndex);
}

void RadioGroup::touchButton(RadioButton& button, const TouchEvent& event) {
    // Selection comes first, so touchEvent sees the new state at the end of a touch; it also hears
    // the other phases, which select nothing.
    if (event.phase == TouchPhase::ended) setSelectedIndex(button.index);
    if (button.touchEvent) button.touchEvent(button, event);
}

TabView::TabView(PopupParams popup, RadioGroupParams tabs) : PopupView(std::move(popup)), tabs_(std::move(tabs)) {}

void TabView::onCreate() {
    PopupView::onCreate();
    // The defaults must be in place before the group is made, because it takes its own copy of
    // tabs_ and calls the handler for the initial tab while it is being created.
    if (!tabs_.handler)
        tabs_.handler = [this](int newIndex, int oldIndex) { onSelectIndexChanged(newIndex, oldIndex); };
    if (tabs_.buttonImage.empty()) tabs_.buttonImage = DEFAULT_TAB_IMAGE;
    if (!tabs_.textureReType) tabs_.textureReType = TextureResType::PLIST;
    // Above the frame, which is made after it.
    tabGroup_ = &addChild(create<RadioGroup>(tabs_), TABS_Z);
}

void TabView::_doLayout() {
    Panel& content = getContentPanel();
    // Layout may run more than once, and without the flag the content would lose another strip
    // each time.
    if (!madeRoom_) {
        // The content gives up a strip at its top to the tabs; its bottom edge stays.
        madeRoom_ = true;
        const float tabHeight = tabGroup_->size().height;
        content.setSize({content.size().width, content.size().height - tabHeight});
        // Half the strip makes up for the lost height when the position is the centre: 400 high at
        // y 300 with tabs of 60 becomes 340 at y 270, and the bottom edge stays at 100.
        content.setY(content.position().y - tabHeight / 2);
    }
    PopupView::_doLayout();
    // Read after the base layout, so that the tabs follow the place where the content ends up.
    const Rect shortened = content.bounds();
    const Vec2 inContent{shortened.x + TAB_OFFSET.x, shortened.top() + TAB_OFFSET.y + getContentOffsetY()};
    // The point is in the space of the content's parent and the group may hang under another node,
    // so it is converted by way of world space.
    tabGroup_->setPosition(tabGroup_->parent()->toLocal(content.parent()->toWorld(inContent)));
}

}  // namespace reef::legacy
