#pragma once

namespace install {

// What a step of the installation leaves of GoOn, the installer's state:
// go on with the next step, or stop (Esc at a prompt, a step that failed).
// Once stopped, the installation does not go on again.
enum class [[nodiscard]] Outcome{GoOn, Stop};

}  // namespace install
