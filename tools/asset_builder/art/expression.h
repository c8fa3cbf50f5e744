/*
 * Declares how the text of an expression becomes a value.
 */
#pragma once

#include "asset_builder/art/scope.h"

namespace reef::assets {

// Fails on unset parameters and on text left over.
Value evaluate(std::string_view expression, const Scope& scope);

}  // namespace reef::assets
