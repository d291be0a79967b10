// Writing a whole run of bytes to a file descriptor.
#pragma once

#include <string_view>

namespace host {

// Writes all of bytes to fd, writing on where a write took only a part or
// was interrupted by a signal. False when fd takes no more (a full disk, the
// file-size limit, a closed pipe, a terminal gone). It calls nothing but
// write(2), so a signal handler may use it.
[[nodiscard]] bool WriteAll(int fd, std::string_view bytes);

}  // namespace host
