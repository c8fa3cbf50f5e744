#pragma once

#include "engine/ui/layout/layout_source.h"

namespace reef {

/// The named styles of some files.
class StyleSet {
public:
    struct Style {
        LayoutSourcePtr source;
        /// Those that its file names.
        std::vector<std::string> sheets;
    };

    /// Takes the `<style>` children of a file's root.
    void addFrom(const LayoutSource& root);
    /// Null for an unknown name. A name that was defined twice is an error here, so it spoils only its own users.
    const Style* find(std::string_view name) const;

private:
    std::multimap<std::string, Style, std::less<>> styles_;
};

}  // namespace reef
