#pragma once

#include <map>

#include "asset_builder/art/value.h"

namespace reef::assets {

/// The language that a picture is being drawn in, and whether anything in it has depended on that.
struct Lettering {
    bool english = false;
    bool met = false;
};

/// The parameters in force at some place of a drawing: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(Lettering& lettering) : lettering_(&lettering) {}

    /// A scope inside this one, which must outlive it.
    Scope inner() const;

    void set(const std::string& name, Value value) { parameters_.insert_or_assign(name, std::move(value)); }
    const Value* find(std::string_view name) const;

    /// Takes "a=1; b={a * 2}". As defaults, the names that are in force already keep their values.
    void assign(std::string_view assignments, bool asDefaults);

    /// The text with everything in braces replaced.
    std::string substitute(std::string_view text) const;

private:
    std::string replacement(std::string_view braced) const;

    Lettering* lettering_;
    const Scope* outer_ = nullptr;
    std::map<std::string, Value, std::less<>> parameters_;
};

}  // namespace reef::assets
