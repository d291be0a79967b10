#pragma once

// The title dialog shown once at start-up; Continue, Enter or Esc close it.
void ShowTitleScreen();
