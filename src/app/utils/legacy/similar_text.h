#pragma once

#include <string_view>
#include <vector>

/// How alike two texts are, byte by byte: a character of several bytes counts as several.
namespace reef::legacy::SimilarText {

/// (rows + 1) x (columns + 1) cells, of which the first row and column count up from 0 and the rest are 0.
std::vector<std::vector<int>> createMat(std::size_t rows, std::size_t columns);
/// The fewest insertions, deletions and replacements of bytes that make one text of the other.
int calcDistance(std::string_view lhs, std::string_view rhs);
/// 1 - distance / the longer length: 1 for equal texts, two empty ones included, and 0 against an empty one.
double similarity(std::string_view lhs, std::string_view rhs);

}  // namespace reef::legacy::SimilarText
