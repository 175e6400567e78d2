#pragma once

namespace quillbee {

// Tells screen readers what the program's own controls are, in place of the plain filler they
// would otherwise be: a frame is a group named by its caption, a picture box or an image an
// image, a keypad key a button it can press, the spin button a spin button with a value, the
// text box text it can read, the help text with a caret it follows, a panel a piece of text, a
// line a separator, and a window of the program's own a frame or a dialog. Buttons, option
// buttons, check boxes and scroll bars are as Qt tells them. No control acts on a screen reader's
// action while a modal window is open in front of its window. Install once, before the first
// window is made.
void installAccessibleInterfaces();

}  // namespace quillbee
