/*
 * Closes the descriptor on destruction, unless the object holds none.
 */
#include "engine/system/file_descriptor.h"

#include <unistd.h>

namespace reef {

FileDescriptor::~FileDescriptor() {
    if (*this) ::close(descriptor_);
}

}  // namespace reef
