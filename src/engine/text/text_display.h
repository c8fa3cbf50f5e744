#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace reef {

/// A node that puts words on the screen. Whoever wants to know what the player can read asks this, and need not look
/// at the node's children: they are only the pieces of the same text.
class TextDisplay {
public:
    virtual ~TextDisplay() = default;

    /// The text as the player sees it: without markup, and masked where it is secret.
    virtual std::string shownText() const = 0;
    /// Whether the text needs more room than it was given.
    virtual bool overflows() const { return false; }
    /// The size that the letters are set at, in the node's own points and after any shrinking to fit its box; 0 for a
    /// node that does not set them in one size.
    virtual float letterSize() const { return 0; }
    /// Where the width, not the text, made a line end: for each such line after the first, the index of its first
    /// character among those of `shownText()`.
    virtual std::vector<std::size_t> wrapPoints() const { return {}; }
};

}  // namespace reef
