#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace reef {

/// The cache of everything that is read once from files an update may replace: data tables, texts and `global`. Each
/// is recorded under its path, so that `reload` can read it afresh. What was handed out before a reload stays valid
/// and unchanged for as long as the application lives.
class PkgMgr {
public:
    /// The module of that path, made by `T Read(std::string_view path)` on first use. A failed read caches nothing.
    template <typename T, T (*Read)(std::string_view)>
    const T& load(std::string_view path) {
        const Reader reader = [](std::string_view name) -> Value { return std::make_shared<const T>(Read(name)); };
        return *static_cast<const T*>(add(path, typeid(T), reader));
    }

    /// Reads one recorded module again.
    void reload(std::string_view path);
    /// Forgets every module and then reads each again, so that one which uses another gets the fresh one.
    void reload();

private:
    using Value = std::shared_ptr<const void>;
    using Reader = Value (*)(std::string_view path);

    /// One path may be read as several types, such as typed rows and plain JSON.
    struct Module {
        Reader read;
        Value value;
    };
    using Forms = std::map<std::type_index, Module>;

    const void* add(std::string_view path, std::type_index type, Reader read);
    void forget(Forms& forms);
    void readForgotten();

    std::map<std::string, Forms, std::less<>> modules_;
    std::vector<Value> replaced_;
};

/// The application's package registry.
PkgMgr& pkgMgr();

}  // namespace reef
