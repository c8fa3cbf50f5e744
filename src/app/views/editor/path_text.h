#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef::editor {

/// The seconds of a segment whose text names none.
inline constexpr double DEFAULT_TIME = 5;

/// A segment as the text gives it: six numbers for the first (start, control and end point), four for each later one
/// (control and end point), and its seconds.
struct TextSegment {
    std::vector<double> numbers;
    double time = DEFAULT_TIME;
};

/// Reads a path text in the editor's grammar, which is wider than the game's: blanks between any two tokens, decimals
/// and negative numbers, `time=` anywhere in a segment or not at all, and the empty path "{}". Nothing for any other
/// text. Every text that the game's path reader takes is read alike.
std::optional<std::vector<TextSegment>> readPathText(std::string_view text);

/// A point of the path in room coordinates, and the seconds of its segment when it is a control point.
struct TextPoint {
    double x = 0;
    double y = 0;
    double time = DEFAULT_TIME;
};

/// Writes the complete segments of a chain of points (path point, control point, path point, ...) in the game's form:
/// coordinates as whole numbers, their fractions dropped, and times with one decimal. Empty for fewer than 3 points.
std::string writePathText(const std::vector<TextPoint>& points);

}  // namespace reef::editor
