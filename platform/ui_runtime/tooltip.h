// The hint box of a button: a few lines of text in a white box with a black
// frame, shown below the mouse while it rests on the button; the screen
// under it is saved and put back when the mouse moves on.
#pragma once

namespace kwxui {

class Tooltip {
public:
  // Shows the lines of `text` (separated by '\n') for a mouse at (mx, my);
  // a box shown before goes first.  Notes it in the transcript.
  void Show(const char* text, int mx, int my);
  void Hide();
  bool shown() const { return saved_ >= 0; }

private:
  int saved_ = -1;
};

}  // namespace kwxui
