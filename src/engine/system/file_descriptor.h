#pragma once

#include <utility>

namespace reef {

/// Owns an open file or socket of the operating system, and closes it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, NONE)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor();

    explicit operator bool() const { return descriptor_ != NONE; }
    int get() const { return descriptor_; }

private:
    static constexpr int NONE = -1;
    int descriptor_ = NONE;
};

}  // namespace reef
