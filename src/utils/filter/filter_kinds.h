#pragma once

#include "utils/filter/filter.h"

namespace reef {

/// Grey, by the weights of red, green, blue and alpha.
struct GrayFilter : Filter {
    GrayFilter(FilterParams values, bool nomvp) : Filter({"FILTER_GRAY", "", "gray", "u_grayParam", values}, nomvp) {}
};

/// Multiplies red, green, blue and alpha, each by 0 to 1.
struct RGBFilter : Filter {
    RGBFilter(FilterParams values, bool nomvp) : Filter({"FILTER_RGB", "", "rgb", "u_colorParam", values}, nomvp) {}
};

/// Turns the hue by -180 to 180 degrees.
struct HueFilter : Filter {
    HueFilter(FilterParams values, bool nomvp) : Filter({"FILTER_HUE", "", "hue", "u_hue", values}, nomvp) {}
};

/// From -1, black, to 1, white.
struct BrightnessFilter : Filter {
    BrightnessFilter(FilterParams values, bool nomvp)
        : Filter({"FILTER_BRIGHTNESS", "", "brightness", "u_brightness", values}, nomvp) {}
};

/// From 0, grey, to 2.
struct SaturationFilter : Filter {
    SaturationFilter(FilterParams values, bool nomvp)
        : Filter({"FILTER_SATURATION", "", "saturation", "u_saturation", values}, nomvp) {}
};

/// From 0, flat grey, to 4.
struct ContrastFilter : Filter {
    ContrastFilter(FilterParams values, bool nomvp)
        : Filter({"FILTER_CONTRAST", "", "contrast", "u_contrast", values}, nomvp) {}
};

/// From -10 to 10 stops.
struct ExposureFilter : Filter {
    ExposureFilter(FilterParams values, bool nomvp)
        : Filter({"FILTER_EXPOSURE", "", "exposure", "u_exposure", values}, nomvp) {}
};

/// A thin black line round the picture.
struct OutlineFilter : Filter {
    explicit OutlineFilter(bool nomvp) : Filter({"FILTER_OUTLINE", "", "outline"}, nomvp) {}
};

/// The picture's silhouette as a faint shadow.
struct DropShadowFilter : Filter {
    explicit DropShadowFilter(bool nomvp) : Filter({"FILTER_DROP_SHADOW", "", "drop_shadow"}, nomvp) {}
};

/// The same shadow, of an ETC texture.
struct DropShadowETCFilter : Filter {
    explicit DropShadowETCFilter(bool nomvp)
        : Filter({"FILTER_DROP_ETC_SHADOW", "position_etc", "drop_shadow_etc"}, nomvp) {}
};

/// An ETC texture as it is.
struct ETCFilter : Filter {
    explicit ETCFilter(bool nomvp) : Filter({"FILTER_ETC", "position_etc", "position_etc"}, nomvp) {}
};

/// The same, through the model-view transform.
struct ETCMVPFilter : Filter {
    explicit ETCMVPFilter(bool nomvp) : Filter({"FILTER_MVP_ETC", "position_mvp_etc", "position_mvp_etc"}, nomvp) {}
};

}  // namespace reef
