#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "utils/filter/filter.h"

namespace reef {

class Node;

/// Whether there is a filter of that name, such as "GRAY" or "DROP_SHADOW".
bool hasFilter(std::string_view name);

/// The filter of that name, with its default parameters unless some are given; giving the wrong number is an error.
/// Null, with a log line, for an unknown name.
std::unique_ptr<Filter> newFilter(std::string_view name, const std::vector<float>& params = {}, bool nomvp = true);

/// Draws the node's own pictures through a filter. An unknown name or a program that does not build changes nothing.
void setFilter(Node& node, std::string_view name, const std::vector<float>& params = {}, bool nomvp = true);
/// Back to the plain sprite program.
void clearFilter(Node& node);

/// Grey for what is locked or switched off.
void enabledGray(Node& node, bool enabled);
bool isGray(const Node& node);

}  // namespace reef
