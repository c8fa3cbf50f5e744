#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

namespace reef {

class StencilClip;
struct TouchEvent;

namespace legacy {

/// Called with the new and the old key of a selection.
using SelectHandler = std::function<void(int newIndex, int oldIndex)>;

/// Where a radio button's picture is looked up.
enum class TextureResType {
    /// An image file of its own.
    LOCAL = 0,
    /// A frame of a loaded sheet.
    PLIST = 1,
};

/// How a radio button looks, and what it reports to.
struct RadioButtonParams {
    bool selected = false;
    std::string name;
    /// Its normal and pressed picture; a group fills in its own when empty.
    std::string image;
    /// Where `image` is looked up; an image file when absent, and a group fills in its own.
    std::optional<TextureResType> textureReType;
    /// No title when empty.
    std::string text;
    std::string font = DEFAULT_FONT_NAME;
    float fontSize = 22;
    Color fontColor{251, 255, 255};
    /// Hears this button's selections in place of the group's handler.
    SelectHandler handler;
};

/// A button that is selected or not, and may own a page that shows only while it is selected. An unselected button is
/// darkened over its picture's shape.
class RadioButton : public Button {
public:
    static constexpr std::uint8_t MASK_ALPHA = 70;

    explicit RadioButton(RadioButtonParams params);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setPage(Node* page) { page_ = page; }
    Node* getPage() const { return page_; }

    /// Set by the group: the button's key, and the parameters that it was made from.
    int index = 0;
    RadioButtonParams data;
    /// May be set by an owner, to hear every touch of the button after the group.
    std::function<void(RadioButton&, const TouchEvent&)> touchEvent;

protected:
    void onCreate() override;
    /// Builds the look; a button that should look different overrides it.
    virtual void buildLook();

private:
    bool selected_ = false;
    Node* page_ = nullptr;
    StencilClip* pnlMask_ = nullptr;
};

struct RadioGroupParams {
    enum Direction { DIRECTION_HORIZONTAL = 1, DIRECTION_VERTICAL = 2 };
    static constexpr float DEFAULT_SPACE = 4;

    /// By key, from 1; each entry makes one button.
    std::map<int, RadioButtonParams> buttons;
    Direction direction = DIRECTION_HORIZONTAL;
    float space = DEFAULT_SPACE;
    /// For entries without a picture.
    std::string buttonImage;
    /// For entries without a kind of picture; an image file when absent.
    std::optional<TextureResType> textureReType;
    SelectHandler handler;
    int selectedIndex = 1;
    /// Makes each button; a plain RadioButton without one.
    std::function<Ref<RadioButton>(const RadioButtonParams&)> buttonClass;
};

/// A row or a column of radio buttons of which exactly one is selected, anchored at its bottom left corner. A touch
/// that ends on a button selects it.
class RadioGroup : public Panel {
public:
    explicit RadioGroup(RadioGroupParams params);

    /// Ties each page to the button of its key, shown only while that button is selected. Keys without a button are
    /// passed over.
    void setPages(const std::map<int, Node*>& pages);
    int getSelectedIndex() const { return selectedIndex_; }
    RadioButton* getSelectedButton() const { return selectedButton_; }
    const std::map<int, RadioButton*>& getButtons() const { return btns_; }
    /// Nothing when it is the selected one already; a key without a button is an error.
    void setSelectedIndex(int index);

protected:
    void onCreate() override;

private:
    void layOutButtons();
    void touchButton(RadioButton& button, const TouchEvent& event);

    RadioGroupParams params_;
    std::map<int, RadioButton*> btns_;
    int selectedIndex_;
    RadioButton* selectedButton_ = nullptr;
};

/// A framed pop-up whose tab row, a radio group, stands on the top edge of its content.
class TabView : public PopupView {
public:
    static constexpr const char* DEFAULT_TAB_IMAGE = "common/btn_3_normal.png";
    static constexpr Vec2 TAB_OFFSET{5, 7};

    /// Without a handler, tab changes go to `onSelectIndexChanged`; tabs without a picture show the sheet frame
    /// `DEFAULT_TAB_IMAGE`, and those without a kind of picture look theirs up among the sheets' frames.
    TabView(PopupParams popup, RadioGroupParams tabs);

    RadioGroup& getTabGroup() const { return *tabGroup_; }
    void setTabPages(const std::map<int, Node*>& pages) { tabGroup_->setPages(pages); }

protected:
    virtual void onSelectIndexChanged(int /*newIndex*/, int /*oldIndex*/) {}
    void onCreate() override;
    void _doLayout() override;

private:
    RadioGroupParams tabs_;
    RadioGroup* tabGroup_ = nullptr;
    bool madeRoom_ = false;
};

}  // namespace legacy
}  // namespace reef
